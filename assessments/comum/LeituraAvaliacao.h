#pragma once
// Small reading steps the diagnostic models and runs share.

#include "DefinirErro.h"

#include <QString>
#include <QVariantMap>

class Connection;
class Dataset;

// Opens the dataset again with this statement and these parameters; false
// when it did not open (its lastError() says why).
bool ReabrirDataset(Dataset &ds, const QString &sql, const QVariantMap &params);

// The key the connection's last INSERT gave its row, 0 when there is none.
int UltimaChaveInserida(Connection &c);
