#pragma once
// The audit entries of an organisation database, as tests compare them.

#include <QStringList>

#include "Connection.h"
#include "Dataset.h"

// Every audit entry, oldest first, as "ACTION|DETAIL"; the error alone when the
// table cannot be read.
inline QStringList RegistrosAuditoria(Connection &org)
{
    Dataset ds(&org);
    if (!ds.open(
            QStringLiteral("SELECT TABELA_LOGACESSO, LOG_LOGACESSO FROM logacesso ORDER BY ID_LOGACESSO")))
        return {ds.lastError()};
    QStringList out;
    for (ds.first(); !ds.eof(); ds.next())
        out << ds.value(0).toString() + u'|' + QString::fromUtf8(ds.value(1).toByteArray());
    return out;
}
