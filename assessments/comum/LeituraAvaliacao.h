#pragma once
// Small reading steps the diagnostic models and runs share.

#include "DefinirErro.h"

#include <QString>
#include <QVariantMap>

#include <functional>

class Connection;
class InsercaoIncerta;
class Dataset;
struct EscopoOrdem;

// Opens the dataset again with this statement and these parameters; false
// when it did not open (its lastError() says why).
bool ReabrirDataset(Dataset &ds, const QString &sql, const QVariantMap &params);

// The key the connection's last INSERT gave its row, 0 when there is none.
int UltimaChaveInserida(Connection &c);

// Copies one row to the end of an ordered list, in one transaction: preparar
// reads what the copy needs (it may lock rows), adds it to the parameters and
// returns the INSERT ... SELECT, or an empty text (with falha) to give up; the
// parameters then carry :ORDEM, the list's next number. Exactly one row must
// go in. Returns its key, or 0 with erro. With lote, a copy whose outcome was
// left unknown is looked up first (InsercaoIncerta): found stored, its key is
// returned and nothing is copied again.
int CopiarParaFimDaLista(Connection &conexao, const EscopoOrdem &escopo,
                         const std::function<QString(QVariantMap &params, QString &falha)> &preparar,
                         QString *erro = nullptr, InsercaoIncerta *lote = nullptr);
