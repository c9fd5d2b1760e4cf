#include "LeituraAvaliacao.h"

#include "Connection.h"
#include "Dataset.h"

bool ReabrirDataset(Dataset &ds, const QString &sql, const QVariantMap &params)
{
    ds.close();
    if (ds.sql() != sql)
        ds.setSql(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        ds.setParam(it.key(), it.value());
    return ds.open();
}

int UltimaChaveInserida(Connection &c)
{
    const QVariant id = c.scalar(QStringLiteral("SELECT LAST_INSERT_ID()"));
    return id.isValid() ? id.toInt() : 0;
}
