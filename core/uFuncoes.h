#pragma once
// Shared routines of the program: text helpers, CPF/CNPJ check digits, e-mail
// syntax, the reversible scrambling of stored codes, MD5 digests, opening
// addresses and files on the desktop, the browser-emulation value and the
// switching of a detail form's edit controls.
//
// All are free functions without state of their own (the URL opener is the one
// replaceable hook) and are called on the user-interface thread.

#include <QChar>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QUrl>

#include <functional>

class QWidget;

// ---- text ------------------------------------------------------------------

// The text left-padded with "0" to width characters; never cut.
QString StrZero(const QString &text, int width);
QString StrZero(qint64 value, int width);

// The text padded on the RIGHT with ch to width characters; never cut.
QString LPad(const QString &text, QChar ch, int width);

// Without trailing blanks (code 32 only; tabs stay).
QString RTrim(const QString &text);

// Without any blank anywhere (code 32 only; other white space stays).
QString AllTrim(const QString &text);

// Initials of the words, in capitals: "sistema de gestao" -> "SDG".
QString AbreviarNome(const QString &text);

// Removes ".", "-", "/" and blanks, so a formatted CPF or CNPJ can be checked.
QString SomenteDigitos(const QString &text);

// ---- check digits and syntax -----------------------------------------------

// CPF and CNPJ check-digit tests over digits only (blanks are ignored, short
// numbers are left-padded with zeros). Any other non-digit gives false.
bool cpf(const QString &text);
bool cnpj(const QString &text);

// E-mail address syntax.
bool ValidEmail(const QString &text);

// ---- scrambling and digests ------------------------------------------------

// Reversible substitution: the same call scrambles and unscrambles. Leading and
// trailing white space is dropped, and so is every character outside the
// substitution table.
QString Criptografar(const QString &text);

// MD5 of the text as 7-bit ASCII (every other character becomes "?"), as 32
// upper-case hexadecimal digits.
QString MD5Texto(const QString &text);

// MD5 of the file's bytes as 32 upper-case hexadecimal digits; for a missing
// file the text "Arquivo não encontrado, verique o endereço informado!", for a
// file that cannot be read a text beginning "Erro ao ler o arquivo: ".
QString MD5Arquivo(const QString &path);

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

// ---------------------------------------------------------------------------
// Login values: who is logged in, into which organisation and controller.
extern int nID_Usuario;        // current user id
extern int nNivel_Usuario;     // user level (0 global administrator, 1, 2; 9 reserved)
extern int nID_Licenciado;     // tenant id, always 1
extern int nID_Controlador;    // open controller, 0 when none
extern QString cBANCO;         // organisation database name
extern QString cCPFCNPJ;       // CNPJ or CPF of the logged-in organisation
extern QString cNomeLicenciado; // organisation name
extern QString cSegmento;      // economic segment of the controller opened from the register

// Hand-over values between screens.
extern QString cCHAT;          // prompt for the assistant window
extern QString cLinhaCHAT;     // text for the how-to windows
extern int nEXCLUIR;           // 1 when the last captcha was typed correctly
extern QString cFORMMGI;       // "1" when a work form was opened from an implementation-plan step
extern QString cArquivoAnexo;  // path of a file to attach or keep
extern QString cRASCUNHO;      // which field an assistant draft is saved into
extern int nTipoRopa;          // which consolidated ROPA cover to print
extern int nCompatInternet;    // 1 when the browser-emulation value could be written

// Back to the values of a program that has just started (nobody logged in).
void LimparValoresSessao();

// The word of a small code (0, 1, 2...) from its list; empty for a null, a
// non-number or a code outside the list.
QString TextoDeCodigo(const QVariant &codigo, const QStringList &textos);

// True for the global administrator (level 0); anyone else is told the window
// is theirs alone.
bool AcessoAdministradorGlobal();
