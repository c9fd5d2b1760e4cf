#pragma once
// Opens the link of a plan-row occurrence: an http or https address, an
// existing folder, or an existing regular file that is not executable, handed
// to the desktop (SetUrlOpener replaces it in tests). Anything else is refused
// with its message and nothing runs.

#include <QString>

// True when the text was handed to the desktop and the desktop took it.
bool IdentifyAndOpen(const QString &texto);
