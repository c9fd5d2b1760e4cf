#pragma once
// The access code of a business area (CodigoAcesso.h): stored sealed in
// PSW_LOTEMAP. A new area gets a code when it is first saved and "Trocar Senha"
// draws another; a plain save keeps the code already mailed.
//
// Entering an area asks for the code from every user but the global
// administrator, when the area has one. Five wrong codes in a row lock that
// area's entry for the rest of the session (audit entry "BLOQUEOU ÁREA DE
// NEGÓCIO").
//
// The operations act on the open controller's areas only (nID_Controlador).

#include "CodigoAcesso.h"

#include <QString>

#include <optional>

class Connection;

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

// "ENTRAR" of the access panel: compares the typed text with the area's code
// exactly and counts wrong codes per area; a match clears the count.
EntradaArea ConferirCodigoAcesso(Connection &conexao, int idLotemap, const QString &digitado);
