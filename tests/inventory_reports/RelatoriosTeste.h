#pragma once
// Helpers of the report tests of the inventory: the fixture's controller open
// with a current functional area, business area or activity, a report
// prepared, and what the document shows.

#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

#include "../platform/report/ReportTestSupport.h"
#include "FixturaRelatorios.h"
#include "FormRelatorio.h"
#include "ReportDocument.h"

namespace RelatoriosTeste {

// The fixture's controller opened by an administrator, with these current rows
// (0: none).
inline void abrir(FixturaRelatorios &f, int areaFuncional, int area = 0, int atividade = 0)
{
    f.abrirControlador(FixturaRelatorios::Controlador, 0);
    InventarioAtual &ia = InventarioAtual::instancia();
    if (areaFuncional)
        QVERIFY(ia.definirAreaFuncional(areaFuncional));
    if (area)
        QVERIFY(ia.definirArea(area));
    if (atividade)
        QVERIFY(ia.definirAtividade(atividade));
}

// The document the report prepares; none, with its message warned, when it fails.
inline std::shared_ptr<ReportDocument> preparar(FormRelatorio *rel)
{
    QString erro;
    auto doc = rel->Preparar(&erro);
    if (!doc)
        qWarning("%s", qPrintable(erro));
    return doc;
}

// Every text of the document, one per line.
inline QString textos(const ReportDocument &doc)
{
    return doc.texts().join(u'\n');
}

// How many texts are exactly t.
inline int conta(const ReportDocument &doc, const QString &t)
{
    return int(doc.texts().count(t));
}

// The background of the first text item that shows t (invalid when none).
inline QColor fundo(const ReportDocument &doc, const QString &t, int pagina = -1)
{
    for (int p = 0; p < doc.pageCount(); ++p) {
        if (pagina >= 0 && p != pagina)
            continue;
        for (const ReportItem &i : doc.pages.at(p).items)
            if (i.kind == ReportItem::Text && i.text == t)
                return i.background;
    }
    return {};
}

// The text pdftotext reads back from the document written as a PDF.
inline QString pdf(const ReportDocument &doc)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("relatorio.pdf"));
    QString erro;
    if (!doc.savePdf(arquivo, &erro))
        return QStringLiteral("<falha: ") + erro + u'>';
    return ReportTest::pdfText(arquivo);
}

// The text with every run of blanks made one blank (pdftotext spaces words by position).
inline QString simples(QString t)
{
    return t.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
}

} // namespace RelatoriosTeste
