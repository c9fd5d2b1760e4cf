#pragma once
// The access codes that guard an entry (a business area, a diagnostic
// respondent): eight decimal digits, from 00000000 to 99999999, drawn from the
// program's random source (the system's cryptographic generator unless a test
// replaced it). A code is shown to the managers and mailed, so it is stored
// sealed with the installation's key, never in the clear.
//
// Five wrong codes in a row lock that entry for the rest of the login session;
// the count is kept per kind of entry and row.

#include <QString>

#include <optional>

inline constexpr int DIGITOS_CODIGO_AREA = 8;
inline constexpr int TENTATIVAS_CODIGO_AREA = 5;

namespace TextosCodigoAcesso {
inline const QString SEM_CHAVE_SIGILO = QStringLiteral(
    "A chave de sigilo desta instalação não está configurada (seguranca/chave_sigilo ou PRIVANTO_SEAL_KEY); "
    "a senha da área não pode ser gravada.");
} // namespace TextosCodigoAcesso

// A fresh code.
QString SortearCodigoAcesso();

// The code sealed for storing; empty, with erro, without an installation key.
QString SelarCodigoAcesso(const QString &codigo, QString *erro = nullptr);

// The code of a stored value: a sealed value opens with the installation
// key; a value kept by an earlier version (scrambled with Criptografar) is
// unscrambled; empty stays empty (the entry has no code). No value when a sealed
// value does not open.
std::optional<QString> AbrirCodigoAcesso(const QString &gravado);

enum class EntradaArea
{
    Liberada,       // the code matched (or none is asked)
    CodigoInvalido, // "Senha Inválida"
    Bloqueada,      // five wrong codes in a row: refused for the session
    Indisponivel,   // the stored code cannot be opened, or the entry's row is not the open controller's
};

// Forgets the counts and locks (a new session; tests).
void EsquecerTentativasCodigo();

// The count of wrong codes in a row behind every access panel, for the login
// session, kept per kind of entry ("area", a diagnostic respondent, ...) and row.
// Whether the row's entry is locked.
bool CodigoBloqueado(const QString &tipo, int id);
// Counts one wrong code; true when it is the fifth in a row, which locks the
// entry (the caller writes the audit entry).
bool ContarCodigoErrado(const QString &tipo, int id);
// A right code clears the count.
void AcertarCodigo(const QString &tipo, int id);
