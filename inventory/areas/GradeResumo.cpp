#include "GradeResumo.h"

#include "Dataset.h"
#include "DatasetModel.h"
#include "GradeDataset.h"
#include "uFuncaoGrid.h"

#include <QDateTime>
#include <QHeaderView>
#include <QTableView>

namespace {

const QString kStatus = QStringLiteral("STATUS_MAPEAMENTO");
const QString kCinza = QStringLiteral("#808080");
const QString kVerdeClaro = QStringLiteral("#EAFFEA"); // the creation date's background
constexpr int kMinimo = 30;
constexpr Qt::Alignment kCentro = Qt::AlignCenter;

// The status cell's text by its word; every other cell as its column says.
class ModeloResumo : public DatasetModel
{
public:
    using DatasetModel::DatasetModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::DisplayRole && index.isValid() && dataset())
            return TextoValorInventario(dataset()->rowValue(index.row(), fieldForColumn(index.column())));
        if (role == Qt::ForegroundRole && index.isValid()) {
            Dataset *ds = dataset();
            const int campo = fieldForColumn(index.column());
            if (ds && campo >= 0 && ds->fieldDef(campo)->name.compare(kStatus, Qt::CaseInsensitive) == 0) {
                const QColor cor = CorStatusMapeamento(ds->rowValue(index.row(), campo).toString());
                if (cor.isValid())
                    return cor;
            }
        }
        return DatasetModel::data(index, role);
    }
};

struct DefColuna
{
    const char *campo;
    const char *titulo;
    int largura; // 0: the grid's default
    Qt::Alignment alinhamento;
};

QList<DefColuna> colunas(NivelResumo nivel)
{
    const bool funcional = nivel == NivelResumo::AreaFuncional;
    QList<DefColuna> c;
    if (funcional)
        c << DefColuna{"NOME_DEP", "ÁREA FUNCIONAL", 277, {}} << DefColuna{"RESP_DEP", "RESPONSÁVEL", 150, {}}
          << DefColuna{"DTACAD_DEP", "CRIAÇÃO", 81, kCentro}
          << DefColuna{"TOTAL_LOTEMAP", "OPERACIONAIS", 80, kCentro};
    else
        c << DefColuna{"TITULO_LOTEMAP", "ÁREA OPERACIONAL", 277, {}}
          << DefColuna{"RESP_LOTEMAP", "RESPONSÁVEL", 150, {}}
          << DefColuna{"DTACRI_LOTEMAP", "CRIAÇÃO", 81, kCentro};
    c << DefColuna{"TOTAL_ATIVIDADES", "ATIVIDADES", 80, kCentro}
      << DefColuna{"TOTAL_PILARES_PREVISTOS", "MAP  PREVISTOS", 80, kCentro}
      << DefColuna{"TOTAL_PILARES_MAPEADOS", "MAP REALZADOS", 80, kCentro}
      << DefColuna{"TOTAL_PONTOS_ATENCAO_5W2H", "ATENÇÃO", 80, kCentro}
      << DefColuna{"DESC_CURTAS", "DESC CURTAS", 80, kCentro}
      << DefColuna{"LOTEMAPS_SEM_ATIVIDADES", "NÃO DEFINIDAS", 80, kCentro}
      << DefColuna{"TOTAL_PILARES_GOV_PREVISTOS", "GOV PREVISTAS", 80, kCentro}
      << DefColuna{"TOTAL_PILARES_GOV_MAPEADOS", "GOV MAPEADAS", 80, kCentro}
      << DefColuna{"TOTAL_PONTOS_ATENCAO_GOV", "ATENCAO GOV", 80, kCentro}
      << DefColuna{"PEND_RETANTES", "PENDÊNCIAS", 0, kCentro}
      << DefColuna{"PERCMAP", "PERC", 0, Qt::AlignRight | Qt::AlignVCenter}
      << DefColuna{"STATUS_MAPEAMENTO", "STATUS", 0, {}};
    return c;
}

} // namespace

QString TextoValorInventario(const QVariant &valor)
{
    if (valor.typeId() == QMetaType::QDateTime && !valor.isNull() && valor.toDateTime().time() == QTime(0, 0))
        return textoValor(valor.toDateTime().date());
    return textoValor(valor);
}

QColor CorStatusMapeamento(const QString &status)
{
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
            campo,   QString::fromUtf8(d.titulo),
            kMinimo, d.alinhamento,
            kCinza,  campo.startsWith(QStringLiteral("DTAC")) ? kVerdeClaro : QString()};
        larguras << d.largura;
    }
    auto *link = new GradeDataset(grade, new ModeloResumo(resumo, grade));
    link->setColunas(lista);

    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->verticalHeader()->hide();
    grade->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: #008000; color: white; border: 0px; "
                       "border-right: 1px solid #E0E0E0; padding: 2px; }"));

    // Every new row set starts from the columns' own widths and then takes the spare width.
    auto ajustar = [grade, larguras] {
        QHeaderView *h = grade->horizontalHeader();
        for (int c = 0; c < larguras.size() && c < h->count(); ++c)
            h->resizeSection(c, larguras.at(c) > 0 ? larguras.at(c) : h->defaultSectionSize());
        AutoSizeDBGrid(grade);
    };
    QObject::connect(link->modelo(), &QAbstractItemModel::modelReset, grade, ajustar);
    return link;
}
