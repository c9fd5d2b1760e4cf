/*
 * Decides whether one row passes a client-side filter. It tests each condition in order and
 * returns false at the first that fails, so conditions combine with AND and an empty list keeps
 * every row. IsNull and NotNull are settled before any value test. The other operators go through
 * compareValues or a text comparison.
 */
#include "FiltroLinhas.h"

#include "ValoresBanco.h"

bool meetsConditions(const QList<FilterCondition> &conditions, const QVector<QVariant> &values,
                     const std::function<int(const QString &)> &fieldIndex)
{
    for (const FilterCondition &c : conditions) {
        const int i = fieldIndex(c.field);
        if (i < 0)
            return false;
        const QVariant &v = values.at(i);
        switch (c.op) {
        case FilterCondition::IsNull:
            if (!v.isNull())
                return false;
            continue;
        case FilterCondition::NotNull:
            if (v.isNull())
                return false;
            continue;
        default:
            break;
        }
        if (v.isNull())
            return false;
        // cs serves only the text tests; Equals, NotEquals, Less and Greater pass the flag to
        // compareValues instead.
        const Qt::CaseSensitivity cs = c.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
        switch (c.op) {
        case FilterCondition::Equals:
            if (compareValues(v, c.value, c.caseInsensitive) != 0)
                return false;
            break;
        case FilterCondition::NotEquals:
            if (compareValues(v, c.value, c.caseInsensitive) == 0)
                return false;
            break;
        case FilterCondition::Contains:
            // Contains and StartsWith compare both sides as text, so the number 123 contains the
            // condition value 2.
            if (!valueAsText(v).contains(valueAsText(c.value), cs))
                return false;
            break;
        case FilterCondition::StartsWith:
            if (!valueAsText(v).startsWith(valueAsText(c.value), cs))
                return false;
            break;
        case FilterCondition::Less:
            // Less keeps the row only when compareValues is negative; an equal value fails just as
            // a larger one does.
            if (compareValues(v, c.value, c.caseInsensitive) >= 0)
                return false;
            break;
        case FilterCondition::Greater:
            if (compareValues(v, c.value, c.caseInsensitive) <= 0)
                return false;
            break;
        // Any other op passes here; IsNull and NotNull were already settled above.
        default:
            break;
        }
    }
    return true;
}
