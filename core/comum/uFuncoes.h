#pragma once
// Shared routines of the program's screens: opening addresses and files on the
// desktop, the browser-emulation value, the switching of a detail form's edit
// controls, and the global administrator's check. The routines without a screen
// (text, check digits, digests, session values) come with FuncoesBase.h.
//
// All are free functions without state of their own (the URL opener is the one
// replaceable hook) and are called on the user-interface thread.

#include "FuncoesBase.h"

#include <QUrl>

#include <functional>

class QWidget;

// ---- the desktop -----------------------------------------------------------

// Opens an http, https or mailto address, or an existing regular file that is
// not executable, with the desktop's handler. Anything else is refused and
// nothing runs. Failures are shown through Dialogs::error with the text of
// their code (ShellErrorText); nothing is raised.
void OpenMyURL(const QString &url);

// Text shown for a shell error code; empty for a code that shows nothing.
QString ShellErrorText(int code);

// The codes OpenMyURL reports.
inline constexpr int SHELL_ERRO_ARQUIVO_NAO_ENCONTRADO = 2;
inline constexpr int SHELL_ERRO_CAMINHO_NAO_ENCONTRADO = 3;
inline constexpr int SHELL_ERRO_SEM_ASSOCIACAO = 31;

// What actually hands an address to the desktop. Returns true when it was
// handed over. The default uses QDesktopServices::openUrl.
using UrlOpener = std::function<bool(const QUrl &)>;
// Replaces the opener and returns the previous one; an empty function restores
// the default.
UrlOpener SetUrlOpener(UrlOpener opener);
// Hands an address the caller has already checked to the desktop through the
// opener above; true when it was handed over.
bool AbrirNoDesktop(const QUrl &url);

// ---- browser emulation -----------------------------------------------------

// Maps the version (7 -> 7000, 8 -> 8888, 9 -> 9999, 10 -> 10001, other -> 11001),
// stores it in the user's settings under
// "FeatureControl/FEATURE_BROWSER_EMULATION/<executable file name>" and returns it.
int SetIEEmulation(int version);

// ---- detail forms ----------------------------------------------------------

// Switch the edit controls among the form's descendants: line edits, text and
// plain-text edits, spin boxes, and combo boxes and radio groups bound to a
// field (dynamic property "dbField" not empty). Check boxes, unbound combo
// boxes, buttons, item views, date/time edits and text browsers are left alone.
void DisableEditComponents(QWidget *form);
void EnableEditComponents(QWidget *form);

// True for the global administrator (level 0); anyone else is told the window
// is theirs alone.
bool AcessoAdministradorGlobal();
