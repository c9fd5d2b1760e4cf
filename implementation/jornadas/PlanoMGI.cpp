#include "PlanoMGI.h"

#include "Connection.h"

namespace {

int g_id = 0;
QString g_titulo;

} // namespace

bool CriarProjetoMGI(Connection &c, int idJornada, QString *erro)
{
    // The journey's row is locked and a journey that already has a plan is
    // refused, so a retry after an unknown outcome writes no second plan.
    SemGemeos regra(c);
    return c.runInTransaction(
        [&] {
            // The journey's row held while its plan is written: a second copy waits and finds it.
            const auto jornada =
                c.row(QStringLiteral("SELECT ID_MGI FROM jornadamgi WHERE ID_MGI = :ID FOR UPDATE"),
                      {{QStringLiteral("ID"), idJornada}});
            if (!jornada)
                return false;
            if (jornada->isEmpty()) {
                c.setLastError(textoLinhasAfetadas(0));
                return false;
            }
            if (LinhasDoPlanoMGI(c, idJornada) != 0) {
                c.setLastError(QStringLiteral("a jornada já tem um programa"));
                return false;
            }
            return c.exec(
                QStringLiteral(
                    "INSERT INTO detjornadamgi (ID_MGI, CODIGO_DETMGI, PARENTE_DETMGI, DESC_DETMGI, "
                    "DETALHE_DETMGI, RELATORIO_DETMGI, HORAS_DETMGI, HORASREALIZADAS_DETMGI, "
                    "PRIORIDADE_DETMGI) "
                    "SELECT :ID, CODIGO_SGPD, PARENTE_SGPD, DESC_SGPD, DETALHE_SGPD, RELATORIO_SGPD, "
                    "HORAS_SGPD, 0, 0 FROM sgpd ORDER BY CODIGO_SGPD, PARENTE_SGPD"),
                {{QStringLiteral("ID"), idJornada}});
        },
        erro);
}

int LinhasDoPlanoMGI(Connection &c, int idJornada)
{
    const QVariant v = c.scalar(QStringLiteral("SELECT COUNT(*) FROM detjornadamgi WHERE ID_MGI = :ID"),
                                {{QStringLiteral("ID"), idJornada}});
    return v.isValid() ? v.toInt() : -1;
}

int JornadaAtualMGI::id()
{
    return g_id;
}

QString JornadaAtualMGI::titulo()
{
    return g_titulo;
}

void JornadaAtualMGI::definir(int id, const QString &titulo)
{
    g_id = id;
    g_titulo = titulo;
}
