#pragma once
// Shared routines without a screen: text helpers, CPF/CNPJ check digits, e-mail
// syntax, the reversible scrambling of stored codes, MD5 digests, and the login
// and hand-over values of the session.

#include <QChar>
#include <QString>
#include <QStringList>
#include <QVariant>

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

// ---------------------------------------------------------------------------
// Login values: who is logged in, into which organisation and controller.
extern int nID_Usuario;    // current user id
extern int nNivel_Usuario; // user level (0 global administrator, 1, 2; 9 reserved)
// The level while nobody is logged in: no right at all.
inline constexpr int NIVEL_NINGUEM = -1;
extern int nID_Licenciado;      // tenant id, always 1
extern int nID_Controlador;     // open controller, 0 when none
extern QString cBANCO;          // organisation database name
extern QString cCPFCNPJ;        // CNPJ or CPF of the logged-in organisation
extern QString cNomeLicenciado; // organisation name
extern QString cSegmento;       // economic segment of the controller opened from the register

// Hand-over values between screens.
extern QString cCHAT;         // prompt for the assistant window
extern QString cLinhaCHAT;    // text for the how-to windows
extern int nEXCLUIR;          // 1 when the last captcha was typed correctly
extern QString cFORMMGI;      // "1" when a work form was opened from an implementation-plan step
extern QString cArquivoAnexo; // path of a file to attach or keep
extern QString cRASCUNHO;     // which field an assistant draft is saved into
extern int nTipoRopa;         // which consolidated ROPA cover to print
extern int nCompatInternet;   // 1 when the browser-emulation value could be written

// Back to the values of a program that has just started (nobody logged in).
void LimparValoresSessao();

// The word of a small code (0, 1, 2...) from its list; empty for a null, a
// non-number or a code outside the list.
QString TextoDeCodigo(const QVariant &codigo, const QStringList &textos);
