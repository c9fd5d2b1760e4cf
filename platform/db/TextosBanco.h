#pragma once
// What the data layer tells the user when a save or a read fails for a reason
// of the connection's (the kinds a Connection tells apart, lastFailure()), or
// finds other rows than the one it meant.

#include <QString>

// What a write inside a transaction reports when the connection was lost and
// opened again: the server dropped the whole transaction.
QString textoConexaoRestabelecida();
// What a statement reports when the connection was lost and could not be opened again.
QString textoSemConexao();
// What a write or a commit reports when the connection was lost before its
// reply came: the server may or may not have stored it.
QString textoNaoConfirmado();
// What a save reports when a row it needs is held by another session (the
// lock wait ran out, or the server chose it to end a deadlock): nothing of it
// was stored.
QString textoRegistroEmUso();
// What a read reports when a row it needs is held by another session.
QString textoRegistroEmUsoLeitura();

// Why a write meant for one row was refused, given the rows it found.
QString textoLinhasAfetadas(int rows);
