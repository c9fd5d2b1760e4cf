/*
 * Sets up the summary grid of the functional-area and business-area lists. colunas lists each
 * level's fields with titles, starting widths, alignment and minimum widths. MontarGradeResumo
 * turns them into GradeDataset columns (grey text, creation date on pale green) and installs the
 * custom header. It also attaches ModeloResumo, which formats values and colours the status word.
 * A lambda tied to the dataset's reset restores the starting widths, then lets AutoSizeDBGrid
 * share out the spare width.
 */
#include "GradeResumo.h"

#include "Dataset.h"
#include "DatasetModel.h"
#include "GradeDataset.h"
#include "uFuncaoGrid.h"

#include <QDateTime>
#include <QHeaderView>
#include <QPainter>
#include <QTableView>

namespace {

// The field whose foreground colour follows its word.
const QString kStatus = QStringLiteral("STATUS_MAPEAMENTO");
const QString kCinza = QStringLiteral("#808080");
const QString kVerdeClaro = QStringLiteral("#EAFFEA"); // the creation date's background
// The default minimum width of a column.
constexpr int kMinimo = 30;
// Starting widths that let the sixteen columns fit a 1280-pixel work area once spread.
constexpr int kLarguraNome = 196;
constexpr int kResponsavel = 110;
constexpr int kNumero = 72;
// A date, "100,00%" and "Não Mapeado" stay whole when the columns give up width.
constexpr int kMinimoData = 84;
constexpr int kMinimoPerc = 62;
constexpr int kMinimoStatus = 96;
constexpr Qt::Alignment kCentro = Qt::AlignCenter;

// Values as the inventory shows them; the status cell's text coloured by its word.
class ModeloResumo : public DatasetModel
{
public:
    ModeloResumo(Dataset *ds, QObject *parent) : DatasetModel(ds, parent)
    {
        // The status cell's text colour comes from CorStatusMapeamento. Unknown words give an
        // invalid colour, which leaves the model's default.
        addColorRule({.column = kStatus,
                      .foregroundOf = [](const QVariant &v) { return CorStatusMapeamento(v.toString()); }});
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        // Display text is built from the dataset's raw row value through TextoValorInventario, so
        // midnight date-times read as dates. Other roles and invalid indexes go to the base model.
        if (role == Qt::DisplayRole && index.isValid() && dataset())
            return TextoValorInventario(dataset()->rowValue(index.row(), fieldForColumn(index.column())));
        return DatasetModel::data(index, role);
    }
};

// The title row: white titles on green, broken into lines where they
// hold blanks, so that the sixteen columns fit the work area.
class CabecalhoResumo : public QHeaderView
{
public:
    explicit CabecalhoResumo(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
    {
        QFont f = font();
        // A 7-point font keeps sixteen titles readable at the narrow starting widths.
        f.setPointSizeF(7);
        setFont(f);
        setSectionsClickable(false);
        setHighlightSections(false);
    }

protected:
    QSize sizeHint() const override
    {
        QSize s = QHeaderView::sizeHint();
        // The height fits two text lines plus 8 pixels of margin. With a font height of 10 pixels,
        // the header is 28 pixels tall.
        s.setHeight(2 * fontMetrics().height() + 8);
        return s;
    }

    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override
    {
        if (!rect.isValid())
            return;
        painter->save();
        // Green fill with a light grey line on the right edge to separate sections.
        painter->fillRect(rect, QColor(0x00, 0x80, 0x00));
        painter->setPen(QColor(0xE0, 0xE0, 0xE0));
        painter->drawLine(rect.topRight(), rect.bottomRight());
        painter->setPen(Qt::white);
        painter->setFont(font());
        const QString titulo =
            model() ? model()->headerData(logicalIndex, Qt::Horizontal).toString() : QString();
        // Inset by 2 pixels on each side. Word wrap splits titles at their blanks, so "MAP
        // PREVISTOS" takes two lines.
        painter->drawText(rect.adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap, titulo);
        painter->restore();
    }
};

struct DefColuna
{
    // Field names are read with fromLatin1 and titles with fromUtf8, because only the titles hold
    // accented letters.
    const char *campo;
    const char *titulo;
    // Restored on each reset, before the spare width is shared out.
    int largura; // starting width
    Qt::Alignment alinhamento;
    int minimo = kMinimo; // what the spreading never goes below
};

// The functional level starts with four columns (name, responsible, DTACAD_DEP, TOTAL_LOTEMAP);
// the business level starts with three (title, responsible, DTACRI_LOTEMAP). Twelve shared columns
// follow, giving 16 columns for the functional level and 15 for the business level.
QList<DefColuna> colunas(NivelResumo nivel)
{
    const bool funcional = nivel == NivelResumo::AreaFuncional;
    QList<DefColuna> c;
    if (funcional)
        c << DefColuna{"NOME_DEP", "ÁREA FUNCIONAL", kLarguraNome, {}}
          << DefColuna{"RESP_DEP", "RESPONSÁVEL", kResponsavel, {}}
          << DefColuna{"DTACAD_DEP", "CRIAÇÃO", 84, kCentro, kMinimoData}
          << DefColuna{"TOTAL_LOTEMAP", "OPERACIONAIS", kNumero, kCentro};
    else
        c << DefColuna{"TITULO_LOTEMAP", "ÁREA OPERACIONAL", kLarguraNome, {}}
          << DefColuna{"RESP_LOTEMAP", "RESPONSÁVEL", kResponsavel, {}}
          << DefColuna{"DTACRI_LOTEMAP", "CRIAÇÃO", 84, kCentro, kMinimoData};
    // DESC_CURTAS, PEND_RETANTES and PERCMAP are not SQL columns; they are fields the dataset
    // calculates.
    c << DefColuna{"TOTAL_ATIVIDADES", "ATIVIDADES", kNumero, kCentro}
      << DefColuna{"TOTAL_PILARES_PREVISTOS", "MAP  PREVISTOS", kNumero, kCentro}
      << DefColuna{"TOTAL_PILARES_MAPEADOS", "MAP REALZADOS", kNumero, kCentro}
      << DefColuna{"TOTAL_PONTOS_ATENCAO_5W2H", "ATENÇÃO", kNumero, kCentro}
      << DefColuna{"DESC_CURTAS", "DESC CURTAS", kNumero, kCentro}
      << DefColuna{"LOTEMAPS_SEM_ATIVIDADES", "NÃO DEFINIDAS", kNumero, kCentro}
      << DefColuna{"TOTAL_PILARES_GOV_PREVISTOS", "GOV PREVISTAS", kNumero, kCentro}
      << DefColuna{"TOTAL_PILARES_GOV_MAPEADOS", "GOV MAPEADAS", kNumero, kCentro}
      << DefColuna{"TOTAL_PONTOS_ATENCAO_GOV", "ATENCAO GOV", kNumero, kCentro}
      << DefColuna{"PEND_RETANTES", "PENDÊNCIAS", kNumero, kCentro}
      << DefColuna{"PERCMAP", "PERC", 66, Qt::AlignRight | Qt::AlignVCenter, kMinimoPerc}
      << DefColuna{"STATUS_MAPEAMENTO", "STATUS", 100, {}, kMinimoStatus};
    return c;
}

} // namespace

QString TextoValorInventario(const QVariant &valor)
{
    // Only a non-null date-time at exactly 00:00 is cut to its date. One at 14:30 goes to
    // textoValor whole, with its time.
    if (valor.typeId() == QMetaType::QDateTime && !valor.isNull() && valor.toDateTime().time() == QTime(0, 0))
        return textoValor(valor.toDateTime().date());
    return textoValor(valor);
}

QColor CorStatusMapeamento(const QString &status)
{
    // The words are matched exactly and case-sensitively; "mapeado" gets no colour.
    if (status == QStringLiteral("Mapeado"))
        return QColor(0x00, 0x80, 0x00);
    if (status == QStringLiteral("Não Mapeado"))
        return QColor(0xFF, 0x00, 0x00);
    if (status == QStringLiteral("Parcial"))
        return QColor(0xFF, 0x80, 0x80);
    return {};
}

GradeDataset *MontarGradeResumo(QTableView *grade, Dataset *resumo, NivelResumo nivel)
{
    const QList<DefColuna> defs = colunas(nivel);
    QList<GradeDataset::Coluna> lista;
    QList<int> larguras;
    for (const DefColuna &d : defs) {
        const QString campo = QString::fromLatin1(d.campo);
        lista << GradeDataset::Coluna{
            campo,    QString::fromUtf8(d.titulo),
            d.minimo, d.alinhamento,
            kCinza,   campo.startsWith(QStringLiteral("DTAC")) ? kVerdeClaro : QString()};
        // Starting widths are kept apart from the minimums handed to the link, in the same order
        // as the columns.
        larguras << d.largura;
    }
    // The header and the model are both parented to the grid, so they are destroyed with it.
    grade->setHorizontalHeader(new CabecalhoResumo(grade));
    auto *link = new GradeDataset(grade, new ModeloResumo(resumo, grade));
    link->setColunas(lista);

    grade->verticalHeader()->hide();

    // Every new row set starts from the columns' own widths and then takes the spare width.
    auto ajustar = [grade, larguras] {
        QHeaderView *h = grade->horizontalHeader();
        // The loop stops at the shorter of the width list and the header's section count, so a
        // reset with fewer fields does not resize missing sections.
        for (int c = 0; c < larguras.size() && c < h->count(); ++c)
            h->resizeSection(c, larguras.at(c));
        AutoSizeDBGrid(grade);
    };
    // After the link has given the new fields their minimum widths.
    QObject::connect(resumo, &Dataset::reset, grade, ajustar);
    return link;
}
