#include "LeitoresZIRADoc.h"

#include "Cp1252.h"
#include "DocumentoTexto.h"
#include "Planilha.h"
#include "Rtf.h"

#include <QFile>
#include <QStringList>

namespace LeitoresZIRADoc {

namespace {

// The file's text: RTF read as such, anything else as every imported text
// file is read (UTF-8 or Windows-1252, an undefined byte refused).
bool lerTexto(const QString &caminho, QString *texto, QString *erro)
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
    const Cp1252::ImportedText lido = Cp1252::decodeImported(bytes);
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
    if (!lerTexto(caminho, &bruto, erro))
        return false;
    *texto = semMarcacao(bruto);
    return true;
}

bool texto(const QString &caminho, QString *texto, QString *erro)
{
    return lerTexto(caminho, texto, erro);
}

} // namespace LeitoresZIRADoc
