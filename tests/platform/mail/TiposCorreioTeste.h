#pragma once
// The mail types the tests pass as data columns and signal arguments.

#include "ContaEmail.h"
#include "MailConfig.h"
#include "MailResult.h"

#include <QMetaType>

Q_DECLARE_METATYPE(MailResult::Status)
Q_DECLARE_METATYPE(ContaEmail)
Q_DECLARE_METATYPE(MailConfig)
