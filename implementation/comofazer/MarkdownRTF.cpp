/*
 * Turns Markdown-like assistant text into a 7-bit RTF document and loads it into a QTextEdit.
 * MarkdownParaRTF splits on any line break and trims each line with aparar. It hands each
 * non-empty line to linhaRtf, which picks the line kind, escapes the text and then pairs "**"
 * before "*". FormatarTextoDBRichEdit rebuilds the editor from its own plain text.
 */
#include "MarkdownRTF.h"

#include "Rtf.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTextEdit>

namespace {

// Blanks and control characters off both ends.
QString aparar(const QString &linha)
{
    qsizetype inicio = 0;
    qsizetype fim = linha.size();
    // Every code point up to 0x20 counts as blank, tabs and control characters included. A line of
    // only such characters comes back empty and becomes a bare paragraph.
    while (inicio < fim && linha.at(inicio).unicode() <= 0x20)
        ++inicio;
    while (fim > inicio && linha.at(fim - 1).unicode() <= 0x20)
        --fim;
    return linha.mid(inicio, fim - inicio);
}

QString texto(const QString &s)
{
    return QString::fromLatin1(Rtf::escape(s));
}

QString linhaRtf(const QString &linha)
{
    static const QRegularExpression numerado(QStringLiteral("^\\d+\\.\\s"));
    QString f;
    bool item = false;
    // Each heading marker is tested with its blank, so "#### " never matches "### " (its fourth
    // character is "#"), and "###x" stays plain text.
    if (linha.startsWith(QLatin1String("### "))) {
        f = QStringLiteral("\\b %1\\b0\\par").arg(texto(linha.mid(4)));
    } else if (linha.startsWith(QLatin1String("#### "))) {
        f = QStringLiteral("\\b %1\\b0\\par").arg(texto(linha.mid(5)));
    } else if (numerado.match(linha).hasMatch()) {
        f = QStringLiteral("\\pard\\tab %1\\par").arg(texto(linha));
        item = true;
    } else if (linha.startsWith(QLatin1String("- "))) {
        f = QStringLiteral("\\pard\\tab \\bullet  %1\\par").arg(texto(linha.mid(2)));
        item = true;
    } else {
        f = texto(linha);
    }
    // Only lines that are not items get a blank before the closing \par added below. A plain line
    // "Texto" ends as "Texto \par", while an item "- a" ends as "\pard\tab \bullet  a\par\par".
    if (!item)
        f += QLatin1Char(' ');
    // This runs on already escaped text, so the control words put in stay unescaped. "**" goes
    // first, or each bold marker would be read as two italic ones. For example, "- **Nota**"
    // becomes "\pard\tab \bullet  \b Nota\b0 \par\par".
    f = ReplaceMarkdownFormat(f, QStringLiteral("**"), QStringLiteral("\\b "));
    f = ReplaceMarkdownFormat(f, QStringLiteral("*"), QStringLiteral("\\i "));
    return f + QStringLiteral("\\par");
}

} // namespace

QString ReplaceMarkdownFormat(const QString &texto, const QString &marcador, const QString &abertura)
{
    // The closing word is the opening one trimmed, plus "0 ": "\b " gives "\b0 " and "\i " gives
    // "\i0 ".
    const QString fechamento = abertura.trimmed() + QStringLiteral("0 ");
    QString t = texto;
    qsizetype desde = 0;
    for (;;) {
        const qsizetype inicio = t.indexOf(marcador, desde);
        if (inicio < 0)
            break;
        const qsizetype dentro = inicio + marcador.size();
        const qsizetype fim = t.indexOf(marcador, inicio + 1);
        if (fim < 0)
            break;
        if (fim <= dentro) {
            // markers side by side enclose nothing: an unmatched "**" seen
            // by the "*" pass stays as it is
            desde = fim + marcador.size();
            continue;
        }
        t = t.left(inicio) + abertura + t.mid(dentro, fim - dentro) + fechamento +
            t.mid(fim + marcador.size());
        // Scanning resumes at inicio: the text before it is unchanged, and the inserted control
        // words hold no marker.
        desde = inicio;
    }
    return t;
}

QByteArray MarkdownParaRTF(const QString &markdown)
{
    static const QRegularExpression quebra(QStringLiteral("\r\n|\n|\r"));
    QStringList saida{QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Segoe UI;}}"),
                      QStringLiteral("\\viewkind4\\uc1\\pard\\fs20\\f0 ")};
    for (const QString &bruta : markdown.split(quebra)) {
        const QString linha = aparar(bruta);
        saida << (linha.isEmpty() ? QStringLiteral("\\par") : linhaRtf(linha));
    }
    saida << QStringLiteral("}");
    return saida.join(QStringLiteral("\r\n")).toLatin1();
}

void CarregarRTFnoDBRichEdit(QTextEdit *editor, const QByteArray &rtf)
{
    editor->setAcceptRichText(true);
    editor->clear();
    Rtf::toDocument(rtf, editor->document());
}

void FormatarTextoDBRichEdit(QTextEdit *editor)
{
    const QString atual = editor->toPlainText();
    if (aparar(atual).isEmpty())
        return;
    CarregarRTFnoDBRichEdit(editor, MarkdownParaRTF(atual));
}
