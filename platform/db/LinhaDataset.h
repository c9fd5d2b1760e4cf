#pragma once
// One row a Dataset holds: its values, what the database holds of it as last
// read or written, and its change not yet written.

#include <QVariant>
#include <QVector>

struct LinhaDataset
{
    enum Status
    {
        Unchanged,
        Inserted,
        Modified,
        Deleted
    };
    QVector<QVariant> values;
    QVector<QVariant> original; // values as last read from or written to the database
    Status status = Unchanged;
    quint64 changeSeq = 0; // order of pending changes
    bool dead = false;     // deleted for good
    // A write whose outcome is not known, looked up before the row is
    // written again: an insert's key the server gave the row then, or the
    // key of a row changed or deleted.
    QVariant uncertainKey;
    QVector<QVariant> uncertainSent; // the values sent then

    // After the failed write of trial, a change or a delete of this row
    // without cached updates: an outcome left unknown, and the row as its
    // write compared it, stay with this row for its next write.
    void keepUncertain(const LinhaDataset &trial)
    {
        original = trial.original;
        uncertainKey = trial.uncertainKey;
        uncertainSent = trial.uncertainSent;
    }
};
