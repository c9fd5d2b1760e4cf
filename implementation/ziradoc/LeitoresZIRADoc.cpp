#include "LeitoresZIRADoc.h"

#include "Cp1252.h"
#include "DocumentoTexto.h"
#include "Planilha.h"
#include "Rtf.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace LeitoresZIRADoc {

namespace {

// The code page an HTML page names in its first 1,024 bytes, where a browser
// looks for it (<meta charset="..."> or the content type's "charset="); empty
// when it names none.
QByteArray charsetDeclarado(const QByteArray &pagina)
{
    static const QRegularExpression meta(
        QStringLiteral("<meta[^>]*charset\\s*=\\s*[\"']?\\s*([A-Za-z0-9_.:-]+)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = meta.match(QString::fromLatin1(pagina.left(1024)));
    return m.hasMatch() ? m.captured(1).toLatin1() : QByteArray();
}

// The file's text: RTF read as such, an HTML page in the code page it names,
// anything else as every imported text file is read (UTF-8 or Windows-1252,
// an undefined byte refused).
bool lerTexto(const QString &caminho, QString *texto, QString *erro, bool pagina = false)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
        *erro = f.errorString();
        return false;
    }
    const QByteArray bytes = f.readAll();
    if (Rtf::isRtf(bytes)) {
        *texto = Rtf::toPlainText(bytes);
        return true;
    }
    const QByteArray declarado = pagina ? charsetDeclarado(bytes) : QByteArray();
    const Cp1252::ImportedText lido =
        declarado.isEmpty() ? Cp1252::decodeImported(bytes) : Cp1252::decodeDeclared(bytes, declarado);
    if (!lido.ok()) {
        *erro = lido.message();
        return false;
    }
    *texto = Rtf::toPlainText(lido.text.toUtf8()); // valid UTF-8: read as such
    return true;
}

} // namespace

bool documento(const QString &caminho, QString *texto, QString *erro)
{
    return LerDocumentoTexto(caminho, texto, erro);
}

bool planilha(const QString &caminho, QString *texto, QString *erro)
{
    Planilha p;
    if (!p.abrir(caminho, erro))
        return false;
    QStringList linhas;
    for (const Planilha::Celula &c : p.celulasPreenchidas(1))
        if (!c.texto.trimmed().isEmpty())
            linhas << c.texto + QLatin1Char('\t');
    *texto = linhas.join(QLatin1Char('\n'));
    return true;
}

QString semMarcacao(const QString &html)
{
    QString saida;
    saida.reserve(html.size());
    bool dentro = false;
    for (const QChar ch : html) {
        if (dentro) {
            dentro = ch != QLatin1Char('>');
        } else if (ch == QLatin1Char('<')) {
            dentro = true;
        } else {
            saida += ch;
        }
    }
    return saida;
}

bool html(const QString &caminho, QString *texto, QString *erro)
{
    QString bruto;
    if (!lerTexto(caminho, &bruto, erro, true))
        return false;
    *texto = semMarcacao(bruto);
    return true;
}

bool texto(const QString &caminho, QString *texto, QString *erro)
{
    return lerTexto(caminho, texto, erro);
}

} // namespace LeitoresZIRADoc
