#pragma once
// The request benchmarks' controller: controller 1 of tenant 1 with nine
// rights (ids 1..9, 15 days each) and twenty data-subject categories (ids
// 1..20). Foreign-key checks stay off for the requests the caller inserts next.

#include "BenchServidor.h"
#include "Clock.h"
#include "ControladorAtual.h"
#include "FuncoesBase.h"
#include "Servicos.h"

inline bool BaseSolicitacoesBench(Connection &c)
{
    bool ok = c.execRaw(QStringLiteral("SET FOREIGN_KEY_CHECKS = 0"));
    ok = ok &&
         c.execRaw(QStringLiteral("INSERT INTO controlador (ID_CONTROLADOR, ID_LICENCIADO, NME_CONTROLADOR) "
                                  "VALUES (1, 1, 'CONTROLADOR DO BENCH')"));
    ok =
        ok && inserirEmLotes(c,
                             QStringLiteral("INSERT INTO direitostitular (ID_DT, ID_LICENCIADO, DESC_DT, "
                                            "PRAZO_DT) VALUES "),
                             9, [](int i) { return QStringLiteral("(%1, 1, 'DIREITO %1', 15)").arg(i + 1); });
    return ok &&
           inserirEmLotes(c,
                          QStringLiteral("INSERT INTO item5w2h (ID_ITEM5W2H, ID_LICENCIADO, ID_GRUPO5W2H, "
                                         "DESC_ITEM5W2H) VALUES "),
                          20, [](int i) { return QStringLiteral("(%1, 1, 2, 'CATEGORIA %1')").arg(i + 1); });
}

// The program at controller 1 of tenant 1 over c, its clock at 9:00 of hoje.
inline void ProgramaSolicitacoesBench(Connection &c, const QDate &hoje)
{
    nID_Licenciado = 1;
    nID_Controlador = 1;
    Clock::setNow([hoje] { return QDateTime(hoje, QTime(9, 0)); });
    Servicos::definirConexoes(&c, nullptr);
    ControladorAtual::instancia().setConnection(&c);
    ControladorAtual::instancia().ler(1);
}
