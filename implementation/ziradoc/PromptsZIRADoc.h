#pragma once
// The requests of the document analyser: one prompt per review criterion and
// the personal-data discovery prompt (lines joined by CR LF).

#include <QString>
#include <QStringList>

namespace PromptsZIRADoc {
// The criteria in the order of the radio group.
const QStringList &criterios();
// The review prompt of a criterion (0 to 3).
QString analise(int criterio);
QString descoberta();
} // namespace PromptsZIRADoc
