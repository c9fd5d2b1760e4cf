/*
 * Fills diagnostic model 1 with `areas` areas and `areas * controlesPorArea` controls through two
 * batched inserts joined by `&&`, so the controls are inserted only when the areas' insert returns
 * true. Control `i` belongs to area `i / controlesPorArea + 1`, which matches the area ids
 * 1..areas inserted first.
 */
#pragma once
// The areas and controls of diagnostic model 1 for the benchmarks: texts of
// realistic length (300-character area details, 280 and 600-character control
// texts, a 4 KB plan), the controls numbered within their area.

#include "BenchBanco.h"
#include "BenchServidor.h"
#include "Connection.h"

inline bool InserirAreasEControles(Connection &c, int areas, int controlesPorArea)
{
    // The 600-character and 4 KB texts are built once and captured by reference, while the 300 and
    // 280-character texts are rebuilt for every row.
    const QString t600 = TextoRepetido(600);
    const QString plano = TextoRepetido(4096);
    return inserirEmLotes(
               c,
               QStringLiteral("INSERT INTO grupomaturidade (ID_GRUMATURIDADE, ID_MODMATURIDADE, "
                              "DESC_GRUMATURIDADE, DET_GRUMATURIDADE, ORDEM, ID_LICENCIADO) VALUES "),
               areas,
               [&](int i) {
                   // `%1` fills the id, the description number and ORDEM alike, so area `i` gets
                   // id, name and order `i + 1`.
                   return QStringLiteral("(%1, 1, 'Área %1', '%2', %1, 1)")
                       .arg(i + 1)
                       .arg(TextoRepetido(300));
               }) &&
           inserirEmLotes(
               c,
               QStringLiteral("INSERT INTO itemmaturidade (ID_MODMATURIDADE, ID_GRUMATURIDADE, "
                              "DESC_ITEMMATURIDADE, DET_ITEMMATURIDADE, CONSEQ_ITEMMATURIDADE, "
                              "SUGEST_ITEMMATURIDADE, PLANO_ITEMMATURIDADE, PROB_ITEMMATURIDADE, "
                              "IMPAC_ITEMMATURIDADE, RISCO_ITEMMATURIDADE, ORDEM, ID_LICENCIADO) VALUES "),
               areas * controlesPorArea, [&](int i) {
                   // Each `arg` fills the lowest placeholder left: with 10 controls per area, `i =
                   // 23` gives area 3, description 'Controle 23' plus 280 characters, the
                   // 600-character text for detail, consequence and suggestion, the 4 KB plan, and
                   // ORDEM 4.
                   return QStringLiteral("(1, %1, 'Controle %2 %3', '%4', '%4', '%4', '%5', 3, 4, 12, %6, 1)")
                       .arg(i / controlesPorArea + 1)
                       .arg(i)
                       .arg(TextoRepetido(280))
                       .arg(t600, plano)
                       .arg(i % controlesPorArea + 1);
               });
}
