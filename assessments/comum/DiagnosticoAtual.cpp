/*
 * Keeps the process-wide current selection at three levels: diagnostic model and area, the
 * controller's diagnostic run with its area and opened run, and supplier with its due-diligence
 * run. Each definir or abrir method checks a non-zero id through linhaEscolhida before storing it.
 * The check is scoped by nID_Licenciado and, for runs and suppliers, by nID_Controlador or the
 * current supplier. A refused id returns false and changes nothing. Accepted changes emit mudou().
 * ControladorAtual::mudou drops the run level unless the controller id is the same one the run was
 * chosen under.
 */
#include "DiagnosticoAtual.h"

#include "Connection.h"
#include "ControladorAtual.h"
#include "FuncoesBase.h"
#include "Servicos.h"

namespace {

// The row a chosen key reads, or nothing: no connection, a refused read or no
// such row (a key of another tenant, controller or supplier). A connection
// lost earlier is opened again by the read.
std::optional<SqlRow> linhaEscolhida(Connection *c, const QString &sql, const QVariantMap &params)
{
    // With no connection, the check fails and the calling definir method returns false with its
    // state kept.
    if (!c)
        return std::nullopt;
    std::optional<SqlRow> r = c->row(sql, params);
    // A refused read and an empty row both count as not found.
    if (!r || r->isEmpty())
        return std::nullopt;
    return r;
}

} // namespace

DiagnosticoAtual &DiagnosticoAtual::instancia()
{
    // Allocated on first use and never deleted.
    static DiagnosticoAtual *unico = new DiagnosticoAtual;
    return *unico;
}

DiagnosticoAtual::DiagnosticoAtual()
{
    // Connected in the constructor, so the run level follows controller changes from the first
    // instancia() call onward.
    connect(&ControladorAtual::instancia(), &ControladorAtual::mudou, this,
            &DiagnosticoAtual::controladorMudou);
}

void DiagnosticoAtual::controladorMudou()
{
    // The record is read again after a save of the same controller: the run stays.
    if (ControladorAtual::instancia().id() != m_cenario.controlador)
        esquecerCenario();
}

void DiagnosticoAtual::esquecerCenario()
{
    // With nothing of the run held, no signal is sent; the controlador field on its own does not
    // count.
    if (!m_cenario.cenario && !m_cenario.lote && !m_cenario.area)
        return;
    m_cenario = {};
    emit mudou();
}

Connection *DiagnosticoAtual::conexao() const
{
    // A connection given to setConnection takes precedence over the service connection.
    return m_conn ? m_conn : Servicos::conexao();
}

void DiagnosticoAtual::aplicar(const SelecaoDiagnostico &nova)
{
    // An equal selection sends no signal, so listeners are not refreshed for nothing.
    if (nova == m_selecao)
        return;
    m_selecao = nova;
    emit mudou();
}

void DiagnosticoAtual::limpar()
{
    // limpar emits here only when aplicar({}) below will stay silent, because the model selection
    // is already empty. Otherwise aplicar emits. In every case there is at most one mudou() per
    // call.
    const bool tinhaCenario = m_cenario.cenario || m_cenario.lote || m_fornecedor.fornecedor;
    m_cenario = {};
    m_fornecedor = {};
    if (tinhaCenario && m_selecao == SelecaoDiagnostico{})
        emit mudou();
    aplicar({});
}

bool DiagnosticoAtual::definirModelo(int idModelo)
{
    // Zero clears the model and the area without reading the database.
    if (idModelo == 0) {
        aplicar({});
        return true;
    }
    // If the same model is chosen again, its current area is kept and nothing is read.
    if (idModelo == m_selecao.modelo)
        return true;
    const std::optional<SqlRow> r = linhaEscolhida(
        conexao(),
        QStringLiteral("SELECT ID_MODMATURIDADE FROM modelomaturidade WHERE ID_MODMATURIDADE = :ID "
                       "AND ID_LICENCIADO = :LIC"),
        {{QStringLiteral("ID"), idModelo}, {QStringLiteral("LIC"), nID_Licenciado}});
    if (!r)
        return false;
    // A new model starts with no area; for example, choosing model 7 stores {7, 0}.
    aplicar({idModelo, 0});
    return true;
}

bool DiagnosticoAtual::definirArea(int idArea)
{
    if (idArea == 0) {
        // Zero keeps the model and forgets only the area.
        aplicar({m_selecao.modelo, 0});
        return true;
    }
    if (idArea == m_selecao.area)
        return true;
    const std::optional<SqlRow> r = linhaEscolhida(
        conexao(),
        QStringLiteral("SELECT ID_MODMATURIDADE FROM grupomaturidade WHERE ID_GRUMATURIDADE = :ID "
                       "AND ID_LICENCIADO = :LIC"),
        {{QStringLiteral("ID"), idArea}, {QStringLiteral("LIC"), nID_Licenciado}});
    if (!r)
        return false;
    // The model is taken from the area's own row. Choosing area 12 of model 7 stores {7, 12},
    // whatever model was current before.
    aplicar({r->value(0).toInt(), idArea});
    return true;
}

bool DiagnosticoAtual::definirCenario(int idCenario)
{
    // If the same run is chosen again, its area and lote are left as they are.
    if (idCenario == m_cenario.cenario)
        return true;
    if (idCenario != 0) {
        const std::optional<SqlRow> r = linhaEscolhida(
            conexao(),
            QStringLiteral(
                "SELECT ID_LOTEDIAGNOSTICO FROM lotediagnostico WHERE ID_LOTEDIAGNOSTICO = :ID AND "
                "ID_CONTROLADOR = :CONTROLADOR AND ID_LICENCIADO = :LIC"),
            {{QStringLiteral("ID"), idCenario},
             {QStringLiteral("CONTROLADOR"), nID_Controlador},
             {QStringLiteral("LIC"), nID_Licenciado}});
        if (!r)
            return false;
    }
    // A new run, or 0, drops the run's area. controlador records nID_Controlador so that
    // controladorMudou can tell a re-read of the same controller from another controller.
    m_cenario.cenario = idCenario;
    m_cenario.area = 0;
    m_cenario.controlador = idCenario ? nID_Controlador : 0;
    emit mudou();
    return true;
}

bool DiagnosticoAtual::definirAreaCenario(int idArea)
{
    if (idArea == m_cenario.area)
        return true;
    if (idArea != 0) {
        // An area needs a current run; with none, the call fails before any read.
        if (m_cenario.cenario <= 0)
            return false;
        const std::optional<SqlRow> r = linhaEscolhida(
            conexao(),
            QStringLiteral(
                "SELECT ID_SUBDIAGNOSTICO FROM subgrupodiagnostico WHERE ID_LOTEDIAGNOSTICO = :RUN "
                "AND ID_SUBGRUDIAGNOSTICO = :ID AND ID_LICENCIADO = :LIC"),
            {{QStringLiteral("RUN"), m_cenario.cenario},
             {QStringLiteral("ID"), idArea},
             {QStringLiteral("LIC"), nID_Licenciado}});
        if (!r)
            return false;
    }
    m_cenario.area = idArea;
    emit mudou();
    return true;
}

bool DiagnosticoAtual::abrirCenario(int idCenario)
{
    if (!definirCenario(idCenario))
        return false;
    // Set only when definirCenario accepted the id; no extra signal is sent for it.
    m_cenario.lote = idCenario;
    return true;
}

bool DiagnosticoAtual::definirFornecedor(int idFornecedor)
{
    if (idFornecedor == m_fornecedor.fornecedor)
        return true;
    if (idFornecedor != 0) {
        const std::optional<SqlRow> r = linhaEscolhida(
            conexao(),
            QStringLiteral(
                "SELECT ID_FORNECEDOR FROM fornecedor WHERE ID_FORNECEDOR = :ID AND ID_CONTROLADOR = "
                ":CONTROLADOR"),
            {{QStringLiteral("ID"), idFornecedor}, {QStringLiteral("CONTROLADOR"), nID_Controlador}});
        if (!r)
            return false;
    }
    // A new supplier resets the due-diligence run to 0.
    m_fornecedor = {idFornecedor, 0};
    emit mudou();
    return true;
}

bool DiagnosticoAtual::abrirDiligencia(int idLote)
{
    if (idLote != 0) {
        // A due-diligence run needs a current supplier, and the row must belong to that supplier.
        if (m_fornecedor.fornecedor <= 0)
            return false;
        const std::optional<SqlRow> r = linhaEscolhida(
            conexao(),
            QStringLiteral("SELECT ID_LOTEDIL FROM lotediligence WHERE ID_LOTEDIL = :ID AND "
                           "ID_FORNECEDOR = :FORNECEDOR"),
            {{QStringLiteral("ID"), idLote}, {QStringLiteral("FORNECEDOR"), m_fornecedor.fornecedor}});
        if (!r)
            return false;
    }
    // If the run checked is already the open one, nothing is emitted.
    if (idLote != m_fornecedor.diligencia) {
        m_fornecedor.diligencia = idLote;
        emit mudou();
    }
    return true;
}
