/*
 * Extracts plain text from Word files. LerDocumentoTexto checks the path and size and peeks at the
 * first bytes. A ZIP package goes to lerDocx, which streams word/document.xml out of the package;
 * a compound file goes to lerDoc, which runs catdoc in a private temporary folder and takes its
 * standard output. Every failure returns false through falhar with a Portuguese reason. The catdoc
 * time limit is a file-level value set by setTempoLimiteCatdoc and read by each later lerDoc.
 */
#include "DocumentoTexto.h"

#include "PacoteZip.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

const QByteArray kZip("PK\x03\x04", 4);
const QByteArray kComposto("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
// Files above 200 MiB are refused before any byte is read.
constexpr qint64 kTamanhoMaximo = 200LL * 1024 * 1024;
int g_tempoCatdoc = 30000;

bool falhar(QString *erro, const QString &texto)
{
    if (erro)
        *erro = texto;
    return false;
}

bool lerDocx(const QByteArray &bytes, QString *texto, QString *erro)
{
    const office::PacoteZip pacote(bytes);
    if (!pacote.valido())
        return falhar(erro,
                      QStringLiteral("o documento está danificado ou incompleto (%1).").arg(pacote.erro()));
    bool ok = false;
    const QByteArray xml = pacote.ler(QStringLiteral("word/document.xml"), &ok);
    if (!ok)
        return falhar(erro,
                      QStringLiteral("o arquivo não é um documento do Word (falta word/document.xml)."));

    QXmlStreamReader r(xml);
    QString saida;
    QString paragrafo;
    bool dentroTexto = false;
    while (!r.atEnd()) {
        const QXmlStreamReader::TokenType t = r.readNext();
        if (t == QXmlStreamReader::StartElement) {
            const QStringView nome = r.name();
            // Compares local names, so prefixed tags such as w:t match. Only the text of t is
            // kept: deleted text and field instructions also open a text element, but they set the
            // flag false, so their characters are skipped.
            if (nome == u"t" || nome == u"delText" || nome == u"instrText")
                dentroTexto = nome == u"t";
            else if (nome == u"tab")
                paragrafo += QLatin1Char('\t');
            else if (nome == u"br" || nome == u"cr")
                paragrafo += QLatin1Char('\n');
        } else if (t == QXmlStreamReader::EndElement) {
            const QStringView nome = r.name();
            if (nome == u"t" || nome == u"delText" || nome == u"instrText") {
                dentroTexto = false;
            } else if (nome == u"p") {
                saida += paragrafo + QLatin1Char('\n');
                paragrafo.clear();
            }
        } else if (t == QXmlStreamReader::Characters && dentroTexto) {
            paragrafo += r.text();
        }
    }
    if (r.hasError())
        return falhar(erro, QStringLiteral("o documento está danificado (%1).").arg(r.errorString()));
    // For example, paragraphs "A" and "B" give "A\nB\n", and the final newline is chopped to give
    // "A\nB".
    saida += paragrafo;
    if (saida.endsWith(QLatin1Char('\n')))
        saida.chop(1);
    *texto = saida;
    return true;
}

bool lerDoc(const QString &caminho, QString *texto, QString *erro)
{
    const QString programa = QStandardPaths::findExecutable(QStringLiteral("catdoc"));
    if (programa.isEmpty())
        return falhar(erro,
                      QStringLiteral("o leitor de documentos .doc não está instalado (pacote catdoc)."));
    QTemporaryDir pasta;
    if (!pasta.isValid())
        return falhar(erro, QStringLiteral("não foi possível criar uma pasta temporária."));
    QProcess p;
    p.setProgram(programa);
    p.setArguments({QStringLiteral("-d"), QStringLiteral("utf-8"), QStringLiteral("-w"),
                    QFileInfo(caminho).absoluteFilePath()});
    p.setWorkingDirectory(pasta.path());
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // TMPDIR points at the private folder, so catdoc's temporary files go there and are removed
    // along with pasta when it goes out of scope.
    ambiente.insert(QStringLiteral("TMPDIR"), pasta.path());
    p.setProcessEnvironment(ambiente);
    // With no input attached, catdoc cannot wait on stdin.
    p.setStandardInputFile(QProcess::nullDevice());
    p.start();
    if (!p.waitForStarted(5000))
        return falhar(
            erro,
            QStringLiteral("o leitor de documentos .doc não pôde ser iniciado (%1).").arg(p.errorString()));
    // On timeout the process is killed and reaped before returning.
    if (!p.waitForFinished(g_tempoCatdoc)) {
        p.kill();
        p.waitForFinished(5000);
        return falhar(erro, QStringLiteral("o leitor de documentos .doc não terminou no tempo limite."));
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        const QString motivo = QString::fromUtf8(p.readAllStandardError()).trimmed();
        return falhar(
            erro, motivo.isEmpty()
                      ? QStringLiteral("o leitor de documentos .doc recusou o arquivo.")
                      : QStringLiteral("o leitor de documentos .doc recusou o arquivo (%1).").arg(motivo));
    }
    QString saida = QString::fromUtf8(p.readAllStandardOutput());
    saida.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    *texto = saida;
    return true;
}

} // namespace

void setTempoLimiteCatdoc(int ms)
{
    g_tempoCatdoc = ms;
}

bool LerDocumentoTexto(const QString &caminho, QString *texto, QString *erro)
{
    const QFileInfo info(caminho);
    if (caminho.isEmpty() || !info.isFile())
        return falhar(erro, QStringLiteral("arquivo não encontrado: %1").arg(caminho));
    if (info.size() > kTamanhoMaximo)
        return falhar(erro, QStringLiteral("o arquivo é grande demais para ser lido."));
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return falhar(erro, f.errorString());
    // peek leaves the read position at 0, so readAll below still gets the whole file. Any ZIP goes
    // to lerDocx, which fails when word/document.xml is missing.
    const QByteArray inicio = f.peek(8);
    if (inicio.startsWith(kZip))
        return lerDocx(f.readAll(), texto, erro);
    // Closed before catdoc opens the same path itself.
    f.close();
    if (inicio.startsWith(kComposto))
        return lerDoc(caminho, texto, erro);
    return falhar(erro, QStringLiteral("o arquivo não é um documento do Word (.doc ou .docx)."));
}
