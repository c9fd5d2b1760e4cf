#pragma once
// Removal of Markdown marks from assistant answers, before they are shown as
// plain text. Each screen applies its own rule; nothing else of the text
// changes (blanks, list hyphens and numbers stay).

#include <QString>

namespace Markdown {

// Every run of asterisks, then every run of number signs, wherever it stands:
// "**bold**" -> "bold", "## Head" -> " Head", "C#" -> "C".
QString removeEmphasisAndHeadings(const QString &text);

// Only a run of asterisks, then a run of number signs, directly followed by a
// hyphen, together with that hyphen: "**- NAME" -> " NAME"; other asterisks
// and number signs stay ("**NAME**" is unchanged).
QString removeMarksBeforeHyphen(const QString &text);

} // namespace Markdown
