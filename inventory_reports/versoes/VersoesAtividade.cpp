/*
 * Takes and checks versions of a processing activity. Copiar locks the activity's row, draws a
 * file name that is free both on disk and in loginventario, numbers the version one past the
 * activity's highest, prints the cover form to PDF with linhasCapa's lines, hashes the file and
 * inserts the row, all inside one InsercaoIncerta recording so a copy whose outcome was left
 * unknown is reused rather than repeated. pasta and caminho turn a controller and a stored name
 * into paths, and Checar compares a stored file's MD5 with the registered one.
 */
#include "VersoesAtividade.h"

#include "Caracteres.h"
#include "Clock.h"
#include "Connection.h"
#include "ControladorAtual.h"
#include "FuncoesBase.h"
#include "InsercaoIncerta.h"
#include "InventarioAtual.h"
#include "RelatorioInventario.h"
#include "Servicos.h"
#include "ServicosInventario.h"
#include "TextosAtividades.h"
#include "uLogAcoes.h"
#include "uRelatorioCapaIDP.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace VersoesAtividade {

namespace {

// A null connection means the service's default one, which may itself be null, so callers still
// test the result.
Connection *conexaoDe(Connection *c)
{
    return c ? c : Servicos::conexao();
}

} // namespace

QString pasta(int idControlador, Connection *conexao)
{
    Connection *c = conexaoDe(conexao);
    if (!c)
        return {};
    // The root comes from the first configwmq row by ID_LICENCIADO; no connection or a blank
    // setting yields an empty path, which callers treat as having no versions folder.
    QString base = c->scalar(QStringLiteral("SELECT PASTA_ATV FROM configwmq ORDER BY ID_LICENCIADO LIMIT 1"))
                       .toString()
                       .trimmed();
    if (base.isEmpty())
        return {};
    // Backslashes become slashes and trailing slashes go, so "D:\ATV\" with controller 57 gives
    // "D:/ATV/0057/LOGINVENTARIO"; the loop stops at one character, so a root "/" is kept.
    base.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (base.size() > 1 && base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QLatin1Char('/') + QStringLiteral("%1").arg(idControlador, 4, 10, QLatin1Char('0')) +
           QStringLiteral("/LOGINVENTARIO");
}

// "LOGINV_57_312.PDF" and "\LOGINV_57_312.PDF" both become "/LOGINV_57_312.PDF" before the folder
// is put in front.
QString caminho(int idControlador, const QString &nomeGuardado, Connection *conexao)
{
    QString nome = nomeGuardado.trimmed();
    nome.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!nome.startsWith(QLatin1Char('/')))
        nome.prepend(QLatin1Char('/'));
    return pasta(idControlador, conexao) + nome;
}

// The moment uses a fixed pattern rather than the locale; the empty middle entry is a blank cover
// line.
QStringList linhasCapa(int versao)
{
    const QDateTime agora = Clock::now();
    return {QStringLiteral("Log de Inventário: Versão: ") + QString::number(versao) + QStringLiteral(" - ") +
                agora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")),
            QString(), QStringLiteral("Pelo Usuário: ") + DadosRelatorioInventario::atuais().usuario};
}

CopiaVersao Copiar(int idProcesso, Connection *conexao, InsercaoIncerta *lote)
{
    CopiaVersao r;
    Connection *c = conexaoDe(conexao);
    // An idProcesso of 0 or below means the activity open in InventarioAtual.
    const int id = idProcesso > 0 ? idProcesso : InventarioAtual::instancia().atividade();
    const RegistroInventario atv = Inventario::atividade(id, c);
    if (!c || !atv.valido()) {
        r.erro = QStringLiteral("A atividade de tratamento não foi encontrada.");
        return r;
    }
    const int ctl = atv.inteiro(QStringLiteral("ID_CONTROLADOR"));
    const QString dir = pasta(ctl, c);
    if (dir.isEmpty()) {
        r.erro = TextosAtividades::SEM_PASTA_VERSOES;
        return r;
    }
    if (!QDir().mkpath(dir)) {
        r.erro = QStringLiteral("Não foi possível criar a pasta de versões: ") + dir;
        return r;
    }
    // The activity's row stays locked until the new version's row is in: two
    // copies of one activity take their numbers (and names) one after the other.
    const QString erroRegistro = QStringLiteral("Erro ao registrar a cópia: ");
    QString titulo;
    bool gravado = false;
    QString erroTransacao;
    InsercaoIncerta avulsa(QStringLiteral("loginventario"), QStringLiteral("ID_LOGINVENTARIO"));
    // With a caller's lote, its remembered outcome is consulted and kept across calls; otherwise a
    // local recording lives only for this call.
    InsercaoIncerta &registro = lote ? *lote : avulsa;
    const InsercaoIncerta::Resultado resultado = registro.gravar(
        *c,
        [&] {
            const QVariantMap porId{{QStringLiteral("ID"), id}};
            // An invalid result from the locking read ends the copy with the connection's last
            // error.
            if (!c->scalar(QStringLiteral(
                               "SELECT ID_PROCESSO FROM loteprocesso WHERE ID_PROCESSO = :ID FOR UPDATE"),
                           porId)
                     .isValid()) {
                r.erro = erroRegistro + c->lastError();
                return false;
            }
            // A name no file and no row uses yet.
            for (int tentativa = 0; tentativa < 1000 && r.nome.isEmpty(); ++tentativa) {
                // Up to 1000 draws; a name counts as taken if its file exists or any row stores it
                // with either separator, e.g. "/LOGINV_57_312.PDF" or "\LOGINV_57_312.PDF".
                const QString nome = QStringLiteral("/LOGINV_%1_%2.PDF").arg(id).arg(Random::bounded(10000));
                const bool usado =
                    QFileInfo::exists(dir + nome) ||
                    c->scalar(QStringLiteral(
                                  "SELECT COUNT(*) FROM loginventario WHERE PATH_LOGINVENTARIO IN (:A, :B)"),
                              {{QStringLiteral("A"), nome},
                               {QStringLiteral("B"), QString(nome).replace(u'/', u'\\')}})
                            .toInt() > 0;
                if (!usado)
                    r.nome = nome;
            }
            if (r.nome.isEmpty()) {
                r.erro = QStringLiteral("Não há nome livre para a cópia na pasta ") + dir;
                return false;
            }
            r.arquivo = dir + r.nome;
            // A locking read: the rows other copies committed while this one waited count.
            const QVariant ultima =
                c->scalar(QStringLiteral("SELECT COALESCE(MAX(ORDEM), 0) + 1 FROM "
                                         "loginventario WHERE ID_PROCESSO = :ID FOR UPDATE"),
                          porId);
            if (!ultima.isValid()) {
                r.erro = erroRegistro + c->lastError();
                return false;
            }
            // With versions 1, 2 and 3 stored, the new one is 4; with none, COALESCE gives 0 + 1 =
            // 1.
            r.versao = ultima.toInt();

            // Uses the open cover form when there is one, otherwise a private one that is
            // destroyed when this lambda returns.
            TfrmRelatorioCapaIDP *capa = frmRelatorioCapaIDP;
            std::unique_ptr<TfrmRelatorioCapaIDP> propria;
            if (!capa) {
                propria = std::make_unique<TfrmRelatorioCapaIDP>();
                capa = propria.get();
            }
            // The version lines are set only around SalvarPdf and cleared right after, whether or
            // not it succeeded, so a later print of a shared form carries no version stamp.
            capa->rlLog = linhasCapa(r.versao);
            QString erro;
            const bool salvo = capa->SalvarPdf(r.arquivo, id, &erro);
            capa->rlLog.clear();
            if (!salvo) {
                r.erro = QStringLiteral("Erro ao gravar a cópia: ") + erro;
                return false;
            }
            // From here a file exists on disk; the failure branch uses this flag to decide whether
            // to delete it.
            gravado = true;
            // An empty hash is taken as an unreadable file, so no row is stored without one.
            r.hash = MD5Arquivo(r.arquivo);
            if (r.hash.isEmpty()) {
                r.erro = QStringLiteral("Erro ao gravar a cópia: o arquivo gravado não pôde ser lido: ") +
                         r.arquivo;
                return false;
            }
            titulo = atv.texto(QStringLiteral("TITULO_PROCESSO"));
            // The title is cut to 60 characters, and the user is stored as NULL when nID_Usuario
            // is not positive; the locks taken above are still held during the insert.
            if (!c->exec(QStringLiteral(
                             "INSERT INTO loginventario (ID_PROCESSO, ORDEM, ID_USUARIO, "
                             "TITULO_LOGINVENTARIO, DTAHORA_LOGINVENTARIO, PATH_LOGINVENTARIO, "
                             "HASH_LOGINVENTARIO) VALUES (:ID, :ORDEM, :USU, :TIT, :DTA, :PATH, :HASH)"),
                         {{QStringLiteral("ID"), id},
                          {QStringLiteral("ORDEM"), r.versao},
                          {QStringLiteral("USU"), nID_Usuario > 0 ? QVariant(nID_Usuario) : QVariant()},
                          {QStringLiteral("TIT"), Caracteres::cortar(titulo, 60)},
                          {QStringLiteral("DTA"), Clock::now()},
                          {QStringLiteral("PATH"), r.nome},
                          {QStringLiteral("HASH"), r.hash}})) {
                r.erro = erroRegistro + c->lastError();
                return false;
            }
            return true;
        },
        &erroTransacao);
    // On JaGravada the row keyed by registro.chave() is read back, and its stored name, number and
    // hash fill the result.
    if (resultado == InsercaoIncerta::JaGravada) {
        // stored by the last try: that version, its file kept then
        const std::optional<SqlRow> versao = c->row(
            QStringLiteral("SELECT PATH_LOGINVENTARIO, ORDEM, HASH_LOGINVENTARIO FROM loginventario WHERE "
                           "ID_LOGINVENTARIO = :V"),
            {{QStringLiteral("V"), registro.chave()}});
        if (!versao || versao->isEmpty()) {
            r.erro = erroRegistro + c->lastError();
            return r;
        }
        // esquecer runs only once the row was found; on a failed read the recording is left as it
        // was.
        registro.esquecer();
        r.nome = versao->value(0).toString();
        r.arquivo = dir + r.nome;
        r.versao = versao->value(1).toInt();
        r.hash = versao->value(2).toString();
        titulo = atv.texto(QStringLiteral("TITULO_PROCESSO"));
    } else if (resultado == InsercaoIncerta::Falhou) {
        if (r.erro.isEmpty()) // the transaction could not begin or commit
            r.erro = erroRegistro + erroTransacao;
        // No row names the file: it goes, so the folder holds versions only;
        // a commit whose outcome is unknown may have stored one naming it.
        if (gravado && !registro.pendente())
            QFile::remove(r.arquivo);
        return r;
    }
    // The audit entry is written both for a new copy and for one recovered as JaGravada.
    RegistrarLog(LOG_CRIOU_LOG_INVENTARIO,
                 QStringLiteral("Agente: ") +
                     ControladorAtual::instancia().texto(QStringLiteral("NME_CONTROLADOR")) +
                     QStringLiteral(" - ") + titulo);
    r.ok = true;
    return r;
}

QString Checar(const QString &nomeGuardado, const QString &hashGuardado, int idControlador,
               Connection *conexao)
{
    // A blank stored name returns the message without touching the file system.
    if (nomeGuardado.trimmed().isEmpty())
        return QStringLiteral("Não há anexo adicionado neste inventário");
    // The file is hashed at caminho's path, so names stored with "\" or without the leading "/"
    // are found too.
    const QString verificado = MD5Arquivo(caminho(idControlador, nomeGuardado, conexao));
    const QString inicio = QStringLiteral("HASH ORIGINAL: ") + hashGuardado + QLatin1Char('\r') +
                           QStringLiteral("HASH VERIFICADO: ") + verificado + QLatin1Char('\r');
    // Two "\r"-ended hash lines, then a blank line and the verdict; the comparison is exact,
    // letter case included.
    return inicio + (hashGuardado == verificado ? QStringLiteral("\rVALIDADO COM SUCESSO")
                                                : QStringLiteral("\rATENÇÃO!!! HASH NÃO VALIDADO"));
}

} // namespace VersoesAtividade
