#pragma once
// Writes one row of a Dataset to its table by its key: the INSERT, UPDATE or
// DELETE of the row's change run on the connection, and the settling of a
// write whose outcome was left unknown (its reply lost) before the row is
// written again. It tells the dataset what came of it instead of signalling.
//
//   GravadorLinha g(tabela);
//   if (!g.grava(row)) show(g.erro());

#include "Field.h"
#include "LinhaDataset.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVector>

#include <functional>
#include <optional>

class Connection;
class QSqlQuery;

// The table a dataset's rows are written to, and its fields as they map to it.
struct TabelaGravada
{
    Connection *conexao = nullptr;
    QString tabela;
    QString campoChave;                        // the key column (auto-increment)
    const QVector<FieldDef> *campos = nullptr; // the dataset's fields, the query's columns first
    int camposDados = 0;                       // how many of them are the query's columns
    QStringList somenteLeitura;                // columns never written, upper-case
    QStringList *colunas = nullptr;            // the table's columns, upper-case; read when empty
    bool todasColunas = false; // an UPDATE or DELETE also names every column as read (DatasetGuarda.h)
    // Computes a row's calculated and lookup fields.
    std::function<void(QVector<QVariant> &)> derivados;
};

class GravadorLinha
{
public:
    explicit GravadorLinha(TabelaGravada tabela);

    // Writes the row's change (Inserted, Modified or Deleted) in one statement.
    // Written, the row is Unchanged and holds what the table holds (a new row
    // its key and the values the server set; a deleted row is dead). A row
    // whose earlier outcome is unknown (uncertainKey) is settled first (see
    // acerta). A write whose reply was lost counts as done when its row reads
    // back as written; its outcome still unknown, the row keeps its key and
    // what was sent in uncertainKey and uncertainSent, and it fails.
    bool grava(LinhaDataset &row);
    // Before a write of a row whose earlier outcome is unknown
    // (uncertainKey): that row read, under a lock. An insert stored: the row
    // becomes a change of it (what was typed since is written on it); not
    // there, it is inserted. A change stored (the row holds what it sent): the
    // row is written on what it holds. A delete whose row is gone: done (the
    // row Unchanged). Unreadable: false with textoNaoConfirmado() and nothing
    // is written.
    bool acerta(LinhaDataset &row);
    // After a write whose reply was lost: whether the row, read again by its
    // key, holds what was written (a deleted row: is gone). False when the key
    // is not known or the row cannot be read.
    // insertedKey: an insert's key when the row's own is not set.
    bool gravadaComoEscrita(LinhaDataset::Status status, const QVector<QVariant> &values,
                            const QVector<QVariant> &original, const QVariant &insertedKey = {});

    // What the last grava or acerta left. The failure's text when it failed.
    const QString &erro() const { return m_erro; }
    // A write whose reply was lost read back as written: no failure stands.
    bool confirmada() const { return m_confirmada; }
    // The key of the row inserted, or found stored by an earlier insert.
    const std::optional<QVariant> &chaveInserida() const { return m_chaveInserida; }
    // Whether a new row was found stored by an earlier save.
    bool achouGravada() const { return m_achouGravada; }

private:
    void recomeca();
    bool falha(const QString &texto);
    bool gravaLinha(LinhaDataset &row);
    bool acertaLinha(LinhaDataset &row);
    bool colunasConhecidas();
    // Runs one write of a row; when its reply was lost, true if the row reads
    // back as written (see gravadaComoEscrita), else fails with the
    // connection's text. A write whose outcome is left unknown gives the key
    // of its row in uncertainKey (an insert's, read back and found: that key
    // and confirmed).
    bool executa(QSqlQuery &q, const QString &sql, const QVariantList &values, LinhaDataset::Status status,
                 const QVector<QVariant> &rowValues, const QVector<QVariant> &original, bool *confirmed,
                 QVariant *uncertainKey);
    const QVector<FieldDef> &campos() const { return *m_t.campos; }
    int indice(const QString &nome) const; // -1 when missing; case-insensitive
    void derivados(QVector<QVariant> &values) const;

    TabelaGravada m_t;
    QString m_erro;
    bool m_confirmada = false;
    std::optional<QVariant> m_chaveInserida;
    bool m_achouGravada = false;
};
