/*
 * Narrows a catalogue to the rows whose column contains typed text. It does this either by
 * filtering an already open dataset in memory, or by reopening the dataset from the server with a
 * parameterised LIKE. An empty text removes the narrowing in both cases.
 */
#include "PesquisaCatalogo.h"

#include "Dataset.h"
#include "SqlText.h"

void FiltrarContendo(Dataset &dataset, const QString &campo, const QString &texto)
{
    if (texto.isEmpty()) {
        dataset.clearFilter();
        return;
    }
    dataset.setFilter({{campo, FilterCondition::Contains, texto, true}});
}

bool AbrirCatalogoContendo(Dataset &dataset, const QString &tabela, const QString &campo,
                           const QString &texto)
{
    // Table and column names go through quoteIdentifier; the typed text only ever goes into the
    // BUSCA parameter, shaped by likeContains.
    const QString coluna = quoteIdentifier(campo);
    dataset.close();
    dataset.clearParams();
    if (texto.isEmpty()) {
        dataset.setSql(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(quoteIdentifier(tabela), coluna));
    } else {
        dataset.setSql(QStringLiteral("SELECT * FROM %1 WHERE %2 LIKE :BUSCA ORDER BY %2")
                           .arg(quoteIdentifier(tabela), coluna));
        dataset.setParam(QStringLiteral("BUSCA"), likeContains(texto));
    }
    return dataset.open();
}
