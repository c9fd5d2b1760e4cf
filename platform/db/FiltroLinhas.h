#pragma once
// Which rows a client-side filter keeps (Dataset::setFilter): conditions on
// the values of a row, every one of them met.

#include <QList>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

// One condition of a client-side filter. The value is data: it is compared,
// never parsed.
struct FilterCondition
{
    enum Op
    {
        Equals,
        NotEquals,
        Contains,
        StartsWith,
        Less,
        Greater,
        IsNull,
        NotNull
    };
    QString field;
    Op op = Equals;
    QVariant value;
    bool caseInsensitive = true;
};

// Whether a row's values meet every condition. fieldIndex gives the position
// in values of a condition's field, -1 when there is none (the row is then
// not kept). A null value meets only IsNull and fails every other test.
bool meetsConditions(const QList<FilterCondition> &conditions, const QVector<QVariant> &values,
                     const std::function<int(const QString &)> &fieldIndex);
