#pragma once
// The access code of a business area: eight decimal digits, from 00000000 to
// 99999999, drawn from the program's random source (the system's cryptographic
// generator unless a test replaced it). It is shown to the managers and mailed
// to the area's respondent, so it is stored sealed with the installation's key
// in PSW_LOTEMAP, never in the clear. A new area gets a code when it is first
// saved and "Trocar Senha" draws another; a plain save keeps the code already
// mailed.
//
// Entering an area asks for the code from every user but the global
// administrator, when the area has one. Five wrong codes in a row lock that
// area's entry for the rest of the session (audit entry "BLOQUEOU ÁREA DE
// NEGÓCIO").
//
// The operations act on the open controller's areas only (nID_Controlador).

#include <QString>

#include <optional>

class Connection;

inline constexpr int DIGITOS_CODIGO_AREA = 8;
inline constexpr int TENTATIVAS_CODIGO_AREA = 5;

// A fresh code.
QString SortearCodigoAcesso();

// The code sealed for PSW_LOTEMAP; empty, with erro, without an installation key.
QString SelarCodigoAcesso(const QString &codigo, QString *erro = nullptr);

// The code of a stored PSW_LOTEMAP: a sealed value opens with the installation
// key; a value kept by an earlier version (scrambled with Criptografar) is
// unscrambled; empty stays empty (the area has no code). No value when a sealed
// value does not open.
std::optional<QString> AbrirCodigoAcesso(const QString &gravado);

// Whether the user level may manage business areas (new, edit, delete, the
// dashboard, reports, codes and the respondent e-mail): levels 0 and 1.
bool PodeGerirAreas(int nivel);
// The same for the logged-in user (no for nobody).
bool PodeGerirAreas();

// "Trocar Senha": draws, stores and returns a new code. No value, with erro,
// when the user may not manage areas, there is no key, or the area is not one
// of the open controller's.
std::optional<QString> TrocarCodigoAcesso(Connection &conexao, int idLotemap, QString *erro = nullptr);

// "Mostrar Senha": the area's code (empty when it has none), for users who may
// manage areas.
std::optional<QString> LerCodigoAcesso(Connection &conexao, int idLotemap, QString *erro = nullptr);

// Whether entering the area asks for its code: the user is not the global
// administrator and the area has a code.
bool AreaPedeCodigo(Connection &conexao, int idLotemap);

enum class EntradaArea
{
    Liberada,       // the code matched (or none is asked)
    CodigoInvalido, // "Senha Inválida"
    Bloqueada,      // five wrong codes in a row: refused for the session
    Indisponivel,   // the stored code cannot be opened, or the area is not the open controller's
};

// "ENTRAR" of the access panel: compares the typed text with the area's code
// exactly and counts wrong codes per area; a match clears the count.
EntradaArea ConferirCodigoAcesso(Connection &conexao, int idLotemap, const QString &digitado);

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
