/*
 * Reads and writes the functional areas a controller keeps in table departamento. The dataset
 * helpers configure a cached-update query keyed on ID_DEP and stamp dates on the row the caller
 * has just appended or put into edit, so they belong after append or edit and before post. The two
 * connection-level operations each run in one transaction that first locks a row with FOR UPDATE.
 * Only after commit do they touch the audit log or the shared InventarioAtual selection.
 */
#include "AreasFuncionais.h"

#include "AreasNegocio.h"
#include "Clock.h"
#include "CodigoAcessoArea.h"
#include "Connection.h"
#include "ConsultasInventario.h"
#include "Dataset.h"
#include "FuncoesBase.h"
#include "InventarioAtual.h"
#include "Servicos.h"
#include "ServicosInventario.h"
#include "TextosAreas.h"
#include "uLogAcoes.h"

using ConsultasInventario::executar;
using ConsultasInventario::primeiraLinha;

namespace {

// Dates of this table keep no time of day.
QDateTime hoje()
{
    // Midnight of Clock::today(), so every date stamped on the same day compares equal.
    return QDateTime(Clock::today(), QTime(0, 0));
}

} // namespace

void ConfigurarAreaFuncional(Dataset &ds)
{
    // The parameter name is appended after ":", so the SQL cannot drift from kParamAreaFuncional;
    // with "ID" the text ends in "= :ID".
    ds.setSql(QStringLiteral("SELECT * FROM departamento WHERE ID_DEP = :") + kParamAreaFuncional);
    ds.setUpdateTable(QStringLiteral("departamento"), QStringLiteral("ID_DEP"));
    ds.setCachedUpdates(true);
}

bool NovaAreaFuncional(Dataset &ds, int controlador)
{
    // The && chain stops at the first setValue that fails, so a false return can leave
    // ID_CONTROLADOR set without the dates.
    return ds.setValue(QStringLiteral("ID_CONTROLADOR"), controlador) &&
           ds.setValue(QStringLiteral("DTACAD_DEP"), hoje()) &&
           ds.setValue(QStringLiteral("DTAEDI_DEP"), hoje());
}

bool EditarAreaFuncional(Dataset &ds)
{
    return ds.setValue(QStringLiteral("DTAEDI_DEP"), hoje());
}

int GarantirAreaFuncionalGeral(Connection &conexao, int controlador, QString *erro)
{
    // Stays -1 unless the body sets 0 (an area exists) or the new key, and the ok check at the end
    // turns any rollback back into -1.
    int geral = -1;
    // it inserts only while the controller (locked) has no functional area
    SemGemeos regra(conexao);
    const bool ok = conexao.runInTransaction(
        [&] {
            // The controller's row is locked so that two windows cannot both create one.
            const std::optional<QVariantList> existe =
                primeiraLinha(conexao,
                              QStringLiteral("SELECT C.ID_CONTROLADOR, (SELECT COUNT(*) FROM departamento D "
                                             "WHERE D.ID_CONTROLADOR = C.ID_CONTROLADOR) "
                                             "FROM controlador C WHERE C.ID_CONTROLADOR = :C FOR UPDATE"),
                              {{QStringLiteral("C"), controlador}}, erro);
            // A failed query has already written erro; an empty row means the controller key does
            // not exist.
            if (!existe)
                return false;
            if (existe->isEmpty()) {
                if (erro)
                    *erro = TextosAreas::SEM_DEPARTAMENTO;
                return false;
            }
            // Column 1 is the area count. The controller row is locked, so a concurrent call
            // waits, then counts the first call's area and returns 0.
            if (existe->at(1).toInt() > 0) {
                geral = 0;
                return true;
            }
            // Exactly one row must be inserted; the same :HOJE fills the registration, edit and
            // revision dates.
            if (executar(conexao,
                         QStringLiteral("INSERT INTO departamento (ID_CONTROLADOR, DTACAD_DEP, DTAEDI_DEP, "
                                        "DTAREV_DEP, NOME_DEP, RESP_DEP) VALUES (:C, :HOJE, :HOJE, :HOJE, "
                                        ":NOME, :RESP)"),
                         {{QStringLiteral("C"), controlador},
                          {QStringLiteral("HOJE"), hoje()},
                          {QStringLiteral("NOME"), TextosAreas::GERAL},
                          {QStringLiteral("RESP"), TextosAreas::GESTOR_AREA}},
                         erro) != 1)
                return false;
            const QVariant id = conexao.lastInsertId();
            if (!id.isValid())
                return false;
            geral = id.toInt();
            // Matching zero business areas still succeeds, since only a negative result fails.
            return executar(conexao,
                            QStringLiteral("UPDATE lotemapeamento SET ID_DEP = :D WHERE ID_CONTROLADOR = :C"),
                            {{QStringLiteral("D"), geral}, {QStringLiteral("C"), controlador}}, erro) >= 0;
        },
        erro);
    return ok ? geral : -1;
}

// A deletion: its areas' rows are deleted, none inserted.
bool ExcluirAreaFuncional(Connection &conexao, int idDep, QString *erro)
{
    if (!PodeGerirAreas()) {
        if (erro)
            *erro = TextosAreas::SEM_PERMISSAO;
        return false;
    }
    QString nome;
    const bool ok = conexao.runInTransaction(
        [&] {
            // Both keys are bound once and reused. The controller filter makes an idDep of another
            // controller read as missing.
            const QVariantMap p{{QStringLiteral("D"), idDep}, {QStringLiteral("C"), nID_Controlador}};
            const std::optional<QVariantList> dep = primeiraLinha(
                conexao,
                QStringLiteral(
                    "SELECT NOME_DEP FROM departamento WHERE ID_DEP = :D AND ID_CONTROLADOR = :C FOR UPDATE"),
                p, erro);
            // An empty row means there is no such area for this controller. A missing optional
            // means the query failed and erro is already set, so it is left as is.
            if (!dep || dep->isEmpty()) {
                if (dep && erro)
                    *erro = TextosAreas::SEM_DEPARTAMENTO;
                return false;
            }
            nome = dep->at(0).toString();
            // The business areas are locked in key order and removed one by one through
            // AreasInternas::excluir before the departamento row itself.
            const std::optional<QVariantList> areas = ConsultasInventario::coluna(
                conexao,
                QStringLiteral(
                    "SELECT ID_LOTEMAP FROM lotemapeamento WHERE ID_DEP = :D ORDER BY ID_LOTEMAP FOR UPDATE"),
                p, erro);
            if (!areas)
                return false;
            for (const QVariant &area : *areas) {
                if (AreasInternas::excluir(conexao, area.toInt(), erro) < 0)
                    return false;
            }
            // Any count other than one deleted row rolls everything back; an empty erro gets the
            // missing-area text.
            if (executar(conexao, QStringLiteral("DELETE FROM departamento WHERE ID_DEP = :D"), p, erro) !=
                1) {
                if (erro && erro->isEmpty())
                    *erro = TextosAreas::SEM_DEPARTAMENTO;
                return false;
            }
            return true;
        },
        erro);
    if (!ok)
        return false;
    RegistrarLog(LOG_DEPARTAMENTO, LogDetalheExclusao(Inventario::rotuloAgente(), nome));
    InventarioAtual &atual = InventarioAtual::instancia();
    // If the deleted area was the selected one, the selection resets to 0, so nothing points at a
    // removed key.
    if (atual.areaFuncional() == idDep)
        atual.definirAreaFuncional(0);
    return true;
}
