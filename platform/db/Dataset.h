#pragma once
// A query's rows held on the client with a cursor, edit states and writes to
// one table by its key: what every screen reads and writes rows through.
//
//   Dataset ds(&conn);
//   ds.setSql("SELECT * FROM controlador WHERE ID_LICENCIADO = :PARAM");
//   ds.setParam("PARAM", 1);
//   ds.setUpdateTable("controlador", "ID_CONTROLADOR");
//   ds.open();
//   ds.append(); ds.setValue("NME_CONTROLADOR", name);
//   if (!ds.post() || !ds.applyUpdates()) show("Erro ao salvar: " + ds.lastError());

#include "Field.h"
#include "FiltroLinhas.h"
#include "LinhaDataset.h"
#include "ValoresBanco.h"

#include <QDate>
#include <QDateTime>
#include <QMetaType>
#include <QObject>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

#include <functional>
#include <memory>

class Connection;
class GravadorLinha;

class Dataset : public QObject
{
    Q_OBJECT
public:
    enum State
    {
        Inactive,
        Browse,
        Insert,
        Edit
    };
    Q_ENUM(State)
    enum LocateOption
    {
        NoLocateOptions = 0,
        CaseInsensitive = 1,
        PartialKey = 2
    };
    Q_DECLARE_FLAGS(LocateOptions, LocateOption)

    static constexpr int RowsetSize = 200;

    explicit Dataset(Connection *connection = nullptr, QObject *parent = nullptr);
    ~Dataset() override;

    void setConnection(Connection *connection);
    // The connection asked for again at each open() and refresh(): a dataset
    // of the organisation's data follows the organisation the user is in,
    // whichever connection was current when it was made. The rows read stay
    // with the connection they came from until the next read; setConnection()
    // ends the following.
    void followConnection(std::function<Connection *()> source);
    Connection *connection() const;

    // --- statement and parameters
    void setSql(const QString &sql);
    QString sql() const { return m_sql; }
    QStringList paramNames() const;
    void setParam(const QString &name, const QVariant &value);
    QVariant param(const QString &name) const;
    void clearParams();

    // --- where writes go: one table and its key column (auto-increment)
    void setUpdateTable(const QString &table, const QString &keyField);
    QString updateTable() const { return m_table; }
    QString keyField() const { return m_keyField; }
    // Columns never written (e.g. ones joined in from other tables).
    void setReadOnlyFields(const QStringList &fields);
    // Cached updates: post keeps the change, applyUpdates writes it.
    void setCachedUpdates(bool cached) { m_cached = cached; }
    bool cachedUpdates() const { return m_cached; }
    // A calculated or lookup field; declare before open.
    void addCalculatedField(const QString &name, QMetaType type, std::function<QVariant(const Dataset &)> fn);
    void addLookupField(const QString &name, const QString &keyField, Dataset *lookup,
                        const QString &lookupKeyField, const QString &resultField);

    // --- life cycle
    bool open();
    bool open(const QString &sql)
    {
        setSql(sql);
        return open();
    }
    void close();
    bool isActive() const { return m_state != Inactive; }
    State state() const { return m_state; }
    bool isEditing() const { return m_state == Insert || m_state == Edit; }
    // Re-runs the query and returns to the row with the same key (or the same position).
    bool refresh();
    QString lastError() const { return m_lastError; }

    // --- fields
    int fieldCount() const { return int(m_fields.size()); }
    FieldDef *fieldDef(int index);
    const FieldDef *fieldDef(int index) const;
    int fieldIndex(const QString &name) const; // -1 when missing; case-insensitive
    Field field(int index) { return Field(this, index); }
    Field fieldByName(const QString &name); // warns when missing
    Field findField(const QString &name);   // silent
    QStringList fieldNames() const;

    QVariant value(const QString &name) const;
    QVariant value(int field) const;
    bool setValue(const QString &name, const QVariant &value);
    bool setValue(int field, const QVariant &value);
    QVariant rowValue(int row, int field) const; // a visible row by position

    // --- cursor
    int recordCount(); // fetches every row
    int fetchedCount() const { return int(m_view.size()); }
    bool isEmpty();
    int recNo() const { return m_cur; } // 0-based position, -1 when empty
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    void first();
    void last();
    void next();
    void prior();
    bool moveTo(int row);
    bool locate(const QString &fields, const QVariantList &values, LocateOptions options = NoLocateOptions);
    bool locate(const QString &field, const QVariant &value, LocateOptions options = NoLocateOptions)
    {
        return locate(field, QVariantList{value}, options);
    }

    // --- on-demand fetch
    bool canFetchMore() const;
    int fetchMore(); // the next rowset; returns how many rows came
    void fetchAll();

    // --- editing
    bool append();
    bool edit();
    bool post();
    void cancel();
    bool remove(); // deletes the current row
    // Writes the pending changes in one transaction: all of them, or on a
    // failure none, every one left pending as it was. When the outcome of a
    // write cannot be known (the commit's reply lost, the row unreadable), the
    // next apply (or post) of that row reads it first. A new row, by the key
    // the server gave it: stored, the row is that one and what was typed since
    // is written on it; not stored, it is inserted. A changed row holding what
    // that write sent: it was stored, and what was typed since is written on
    // it; holding anything else (what was read before, another user's change),
    // the write goes as it is and a row another user changed is told so. A
    // deleted row found gone is done. Still unknown, nothing is written and it
    // fails again.
    bool applyUpdates();
    // The new row being inserted is one an earlier save may have stored
    // under that key, its outcome unknown (sent: the values sent then, by
    // column): its post or apply looks that key up first, as after an apply
    // whose outcome was unknown. False when no row is being inserted.
    bool setUncertainInsert(const QVariant &key, const QVariantMap &sent);
    // Whether the last save found a new row stored by an earlier one (what the
    // row holds now was written on that one): the last post, remove or
    // applyUpdates that had something to write; each of them starts it over.
    bool foundStored() const { return m_foundStored; }
    // Drops the row of that key from the rows read, sending nothing: a row
    // taken as written by a transaction that was then undone. False when no
    // such row was read.
    bool forgetRow(const QVariant &key);
    void commitUpdates() {} // applied changes are already merged
    void cancelUpdates();
    bool hasPendingUpdates() const;
    bool isModified() const { return m_bufferModified; }
    QVariant lastInsertId() const { return m_lastInsertId; }

    // --- client filter and sort (every row is fetched first)
    void setFilter(const QList<FilterCondition> &conditions);
    void setFilterFunction(std::function<bool(const Dataset &)> fn);
    void clearFilter();
    bool filtered() const { return !m_filter.isEmpty() || bool(m_filterFn); }
    // "NAME;OTHER DESC"
    bool setSort(const QString &sort);
    QString sort() const { return m_sortText; }

    // Whether a write is allowed (browse/insert/edit with an update table set).
    bool canModify() const;

signals:
    void stateChanged(Dataset::State state);
    void currentChanged(int row);
    // the row set is about to be / was replaced (open, close, refresh, filter, sort)
    void aboutToReset();
    void reset();
    void rowsAboutToBeAppended(int first, int last);
    void rowsAppended();
    void rowAboutToBeRemoved(int row);
    void rowRemoved();
    void rowChanged(int row);
    // a value of the edit buffer changed (for bound controls)
    void fieldChanged(int field);
    void beforePost();
    void afterPost();
    void error(const QString &message);

private:
    friend class Field;
    using Row = LinhaDataset;

    bool exec(QSqlQuery &q, const QString &sql, const QVariantMap &params);
    // Takes a new result: fields, first rowset (every row when filtered or sorted).
    void carrega(std::unique_ptr<QSqlQuery> q);
    void setState(State s);
    void fail(const QString &message);
    void buildFields();
    Row readRow();
    void computeDerived(QVector<QVariant> &values);
    QVariant lookupValue(const FieldDef &def, const QVector<QVariant> &values) const;
    bool matchesFilter(const QVector<QVariant> &values);
    void rebuildView();
    void setCursor(int row);
    // The row's change written to the table (see GravadorLinha::grava); a
    // failure said with fail().
    bool writeRow(Row &row);
    // A row whose earlier outcome is unknown settled before its write (see
    // GravadorLinha::acerta).
    bool settleUncertain(Row &row);
    // After a write whose reply was lost: whether the row reads back as
    // written (see GravadorLinha::gravadaComoEscrita).
    bool storedAsWritten(Row::Status status, const QVector<QVariant> &values,
                         const QVector<QVariant> &original);
    // The writer of this dataset's rows, to its table as the dataset stands.
    GravadorLinha gravador();
    // Takes on what a call of the writer left (the key of a new row, a row
    // found stored; its failure told with fail(), or a failure undone by a
    // write read back as written) and returns ok.
    bool absorve(const GravadorLinha &gravador, bool ok);
    const QVector<QVariant> &currentValues() const;
    bool needsAllRows() const { return filtered() || !m_sortKeys.isEmpty(); }

    void takeFollowedConnection();

    Connection *m_conn = nullptr;
    std::function<Connection *()> m_source;
    QString m_sql;
    QVariantMap m_params; // upper-case names
    QString m_table;
    QString m_keyField;
    QStringList m_readOnly;
    QStringList m_tableColumns; // upper-case, when known
    bool m_cached = false;

    State m_state = Inactive;
    QString m_lastError;
    QVector<FieldDef> m_fields;
    QVector<FieldDef> m_extraFields; // declared calculated/lookup fields
    int m_dataFieldCount = 0;
    std::unique_ptr<QSqlQuery> m_query; // open result while rows remain to fetch
    bool m_allFetched = true;
    bool m_resetting = false; // rows change under a reset: no row signals

    QVector<Row> m_rows;
    QVector<int> m_view; // visible rows, indices into m_rows
    int m_cur = -1;
    bool m_eof = true;
    bool m_bof = true;

    QVector<QVariant> m_buffer; // edit buffer
    bool m_bufferModified = false;
    int m_editRow = -1; // m_rows index under edit; -1 while inserting
    quint64 m_changeSeq = 0;
    QVariant m_lastInsertId;
    // the row being inserted without cached updates: Row::uncertainKey and uncertainSent
    QVariant m_uncertainInsertKey;
    QVector<QVariant> m_uncertainInsertSent;
    bool m_foundStored = false; // see foundStored()

    QList<FilterCondition> m_filter;
    std::function<bool(const Dataset &)> m_filterFn;
    const QVector<QVariant> *m_evalValues = nullptr; // row under evaluation by calc/filter functions
    QString m_sortText;
    QVector<QPair<int, bool>> m_sortKeys; // field, descending
    bool resolveSort();
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Dataset::LocateOptions)
