/*
 * Runs one exchange with the request mailbox and holds the text rules of a portal request. Ler
 * logs in when asked and marks the given UIDs seen. It then counts all and unseen messages, and
 * fetches each unseen UID the caller does not already know. Each fetched message is parsed and
 * turned into text by TextoMensagem; CamposDoTexto accepts or rejects it, and its attachments are
 * written by GravarAnexo. The window calls CamposDoTexto again on the stored text when it inserts
 * a request, so both sides parse it the same way.
 */
#include "LeituraPortal.h"

#include "AppPaths.h"
#include "Caracteres.h"
#include "ImapClient.h"
#include "MensagemRecebida.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace Portal {

namespace {

// TAMANHO_TEXTO caps each field value, the sender and the subject at 100 characters; ROTULO is the
// count of leading label characters skipped on a field line.
constexpr int TAMANHO_TEXTO = 100;
constexpr int ROTULO = 6;

QString semInicioEmBranco(const QString &texto)
{
    // Only leading whitespace is dropped; trailing blanks stay.
    qsizetype i = 0;
    while (i < texto.size() && texto.at(i).isSpace())
        ++i;
    return texto.mid(i);
}

// Whether the file holds exactly these bytes.
bool mesmoConteudo(const QString &caminho, const QByteArray &conteudo)
{
    QFile f(caminho);
    // A size mismatch, or a file that cannot be opened, counts as different content. GravarAnexo
    // then treats the name as taken and tries the next one.
    if (f.size() != conteudo.size() || !f.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 BLOCO = 1 << 20;
    // Reads in 1 MiB blocks. For a 2.5 MiB file that is 1 + 1 + 0.5. An empty read, or one running
    // past the expected length, means the contents differ.
    for (qint64 lido = 0; lido < conteudo.size();) {
        const QByteArray parte = f.read(BLOCO);
        if (parte.isEmpty() || lido + parte.size() > conteudo.size() ||
            QByteArrayView(parte) != QByteArrayView(conteudo).sliced(lido, parte.size()))
            return false;
        lido += parte.size();
    }
    return true;
}

} // namespace

QString TextoMensagem(const MensagemRecebida &m)
{
    // With no text parts, the whole body stands in for the message text.
    if (m.textos.isEmpty())
        return semInicioEmBranco(m.corpo);
    QString texto;
    // Parts are joined with no separator between them, each one without its leading blanks.
    for (const ParteTexto &t : m.textos)
        texto += semInicioEmBranco(t.texto);
    return texto;
}

QStringList Linhas(const QString &texto)
{
    // CRLF comes first in the alternation, so "\r\n" counts as one break rather than two.
    static const QRegularExpression quebra(QStringLiteral("\r\n|\n|\r"));
    QStringList linhas = texto.split(quebra);
    // Only one trailing empty line is removed: "a\nb\n" gives two lines, "a\n\n" gives ["a", ""],
    // and an empty text gives no lines.
    if (!linhas.isEmpty() && linhas.constLast().isEmpty())
        linhas.removeLast(); // a final line break closes the last line
    return linhas;
}

std::optional<Campos> CamposDoTexto(const QString &texto)
{
    const QStringList linhas = Linhas(texto);
    if (linhas.size() < LINHAS_MINIMAS)
        return std::nullopt;
    // Indices are zero-based, so 2, 8 and 9 are the third, ninth and tenth lines. A line
    // "ABCDEFvalue" yields "value", cut to 100 characters.
    auto valor = [&linhas](int n) { return linhas.at(n).mid(ROTULO, TAMANHO_TEXTO); };
    return Campos{valor(2), valor(8), valor(9)};
}

QString NomeAnexo(const QString &enviado)
{
    QString nome = enviado;
    // Takes the later of either separator; when there is none, the index is -1 and mid(0) keeps
    // the whole name.
    const qsizetype barra = std::max(nome.lastIndexOf(QLatin1Char('/')), nome.lastIndexOf(QLatin1Char('\\')));
    nome = nome.mid(barra + 1).trimmed();
    const qsizetype ponto = nome.lastIndexOf(QLatin1Char('.'));
    // Requiring ponto > 0 makes a leading-dot name a base with no extension. "x\\rel.final.pdf"
    // gives the base "rel.final" and the extension "pdf".
    QString base = ponto > 0 ? nome.left(ponto) : nome;
    QString extensao = ponto > 0 ? nome.mid(ponto + 1) : QString();
    // a name with a drive ("C:x") or other punctuation stays one plain name
    base.replace(QLatin1Char(':'), QLatin1Char('_'));
    extensao.replace(QLatin1Char(':'), QLatin1Char('_'));
    // The base is cut to 120 characters and the extension to 20, after nomeArquivoSeguro.
    base = Caracteres::cortar(AppPaths::nomeArquivoSeguro(base), 120).trimmed();
    extensao = Caracteres::cortar(AppPaths::nomeArquivoSeguro(extensao), 20).trimmed();
    // A name that sanitises to nothing becomes "anexo", keeping its extension if it has one.
    if (base.isEmpty())
        base = QStringLiteral("anexo");
    return extensao.isEmpty() ? base : base + QLatin1Char('.') + extensao;
}

QString GravarAnexo(const QString &pasta, const QString &nome, const QByteArray &conteudo, QString *erro)
{
    const QString seguro = NomeAnexo(nome);
    // The sanitised name is split again at its last dot: "rel.final.pdf" gives "rel.final" and
    // "pdf". With no complete base name, the whole name is used and no suffix is added.
    const QFileInfo info(seguro);
    const QString base = info.completeBaseName().isEmpty() ? seguro : info.completeBaseName();
    const QString sufixo = info.completeBaseName().isEmpty() ? QString() : info.suffix();
    const QDir dir(pasta);
    // Candidates run "x.pdf", "x (1).pdf", "x (2).pdf" and so on, up to n = 9999.
    for (int n = 0; n < 10000; ++n) {
        QString candidato = n == 0 ? base : QStringLiteral("%1 (%2)").arg(base).arg(n);
        if (!sufixo.isEmpty())
            candidato += QLatin1Char('.') + sufixo;
        QFile arquivo(dir.filePath(candidato));
        // NewOnly: a file that appeared meanwhile is never written over
        if (!arquivo.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // the same bytes under this name: this attachment, written when the
            // message was fetched before (the window opened again, say)
            if (arquivo.exists() && mesmoConteudo(arquivo.fileName(), conteudo))
                return arquivo.fileName();
            if (arquivo.exists())
                continue;
            *erro = arquivo.errorString() + QStringLiteral(": ") + arquivo.fileName();
            return {};
        }
        // A short write or failed flush deletes the partial file before returning empty.
        if (arquivo.write(conteudo) != conteudo.size() || !arquivo.flush()) {
            *erro = arquivo.errorString() + QStringLiteral(": ") + arquivo.fileName();
            arquivo.remove();
            return {};
        }
        return arquivo.fileName();
    }
    *erro = QStringLiteral("Nomes esgotados para o anexo ") + seguro;
    return {};
}

Leitura Ler(ImapClient &cliente, bool conectar, bool ler, const QSet<quint32> &conhecidas,
            const QList<quint32> &marcarVistas, const QString &pastaAnexos)
{
    Leitura r;
    // With conectar false, the client counts as logged in by an earlier exchange, and conectou is
    // set without trying.
    if (conectar) {
        r.tentouConectar = true;
        r.falhaConexao = cliente.login();
        if (!r.falhaConexao.ok())
            return r;
    }
    r.conectou = true;
    // Marking comes before reading. Only UIDs the server accepted go into marcadas; the caller
    // keeps the rest for its next exchange.
    for (const quint32 uid : marcarVistas) {
        if (cliente.setSeen(uid).ok())
            r.marcadas << uid;
    }
    // With ler false, the exchange only logs in and marks messages.
    if (!ler)
        return r;
    QList<quint32> todas;
    r.falhaLeitura = cliente.listUids(&todas);
    if (!r.falhaLeitura.ok())
        return r;
    // total is set only after the full listing succeeds, so it stays -1 when the listing fails.
    r.total = int(todas.size());
    QList<quint32> naoLidas;
    if (!cliente.listUids(&naoLidas, ImapClient::Selection::Unseen).ok()) {
        // A failed unseen search sets buscaFalhou and stops, without touching falhaLeitura.
        r.buscaFalhou = true;
        return r;
    }
    r.naoLidas = int(naoLidas.size());
    for (const quint32 uid : std::as_const(naoLidas)) {
        // Known UIDs were already listed or set aside, so they are never fetched twice in one
        // opening.
        if (conhecidas.contains(uid))
            continue;
        QByteArray bruta;
        // A fetch failure stops the poll; the messages already in novas, and the attachments
        // already written, are still returned.
        r.falhaLeitura = cliente.fetch(uid, &bruta);
        if (!r.falhaLeitura.ok())
            return r;
        const MensagemRecebida m = LerMensagemRecebida(bruta);
        bruta.clear();
        const QString texto = TextoMensagem(m);
        // A text under 10 lines is not fetched for its attachments. Its subject and sender are
        // reported, and its UID is returned so the caller can skip it from now on.
        if (!CamposDoTexto(texto)) {
            r.ignoradas << m.assunto + QStringLiteral(" - ") + m.de;
            r.uidsIgnorados << uid;
            continue;
        }
        for (const AnexoRecebido &a : m.anexos) {
            QString erro;
            const QString caminho = GravarAnexo(pastaAnexos, a.nome, a.conteudo, &erro);
            if (caminho.isEmpty()) {
                // A failed attachment write is returned as a MailResult failure carrying the write
                // error, and the poll stops.
                r.falhaLeitura = MailResult::failure(MailResult::Status::SendFailed, erro);
                return r;
            }
            r.anexos << caminho;
        }
        r.novas << Mensagem{uid,
                            int(r.novas.size()),
                            Caracteres::cortar(m.de, TAMANHO_TEXTO),
                            m.data,
                            Caracteres::cortar(m.assunto, TAMANHO_TEXTO),
                            texto};
    }
    return r;
}

} // namespace Portal
