#include "ModeloAtencao.h"

#include "Dataset.h"

ModeloAtencao::ModeloAtencao(Dataset *dataset, RegraAtencao regra, QObject *parent)
    : DatasetModel(dataset, parent), m_regra(std::move(regra))
{
}

bool ModeloAtencao::atencao(int linha) const
{
    Dataset *ds = dataset();
    if (!ds)
        return false;
    const int campo = ds->fieldIndex(m_regra.campo);
    if (campo < 0)
        return false;
    const QVariant v = ds->rowValue(linha, campo);
    return !v.isNull() && (v.toInt() != 0) == m_regra.atencaoQuando;
}

void ModeloAtencao::setFundo(const QColor &fundo)
{
    if (fundo == m_fundo)
        return;
    m_fundo = fundo;
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                         {Qt::BackgroundRole, Qt::ForegroundRole});
}

QVariant ModeloAtencao::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::BackgroundRole && role != Qt::ForegroundRole))
        return DatasetModel::data(index, role);
    const bool marcada = atencao(index.row());
    if (role == Qt::BackgroundRole)
        return marcada ? QColor(255, 128, 128) : m_fundo;
    return marcada ? QColor(Qt::white) : QColor(Qt::gray);
}
