#include "LeitoresZIRADoc.h"

#include "DocumentoTexto.h"
#include "Planilha.h"
#include "Rtf.h"

#include <QFile>
#include <QStringList>

namespace LeitoresZIRADoc {

namespace {

// The file's text as a stored plain text reads (UTF-8, else Windows-1252).
bool lerTexto(const QString &caminho, QString *texto, QString *erro)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
        *erro = f.errorString();
        return false;
    }
    *texto = Rtf::toPlainText(f.readAll());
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
