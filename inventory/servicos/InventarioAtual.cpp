/*
 * Keeps the one current selection of controller, functional area, business area and activity. Each
 * level is changed only after reading its row by id and checking that it belongs to the open
 * controller. Every change goes through aplicar, which stores the ids and emits mudou only when
 * they differ from the stored ones. The singleton is made on first use and never deleted. At
 * construction it listens to ControladorAtual::mudou and clears the selection when the
 * controller's id no longer matches.
 */
#include "InventarioAtual.h"

#include "Connection.h"
#include "ControladorAtual.h"
#include "FuncoesBase.h"
#include "Servicos.h"

namespace {

// The first row of a statement with one parameter :ID, or nothing.
QVariantList linha(Connection *c, const QString &sql, int id)
{
    if (!c)
        return {};
    const std::optional<SqlRow> valores = c->row(sql, {{QStringLiteral("ID"), id}});
    return valores ? valores->values() : QVariantList();
}

} // namespace

InventarioAtual::InventarioAtual()
{
    connect(&ControladorAtual::instancia(), &ControladorAtual::mudou, this,
            &InventarioAtual::controladorMudou);
}

InventarioAtual &InventarioAtual::instancia()
{
    static InventarioAtual *unico = new InventarioAtual;
    return *unico;
}

Connection *InventarioAtual::conexao() const
{
    return m_conn ? m_conn : Servicos::conexao();
}

void InventarioAtual::aplicar(const SelecaoInventario &nova)
{
    // Equal selections are dropped, so setting the same ids again does not emit mudou a second
    // time.
    if (nova == m_selecao)
        return;
    m_selecao = nova;
    emit mudou();
}

void InventarioAtual::limpar()
{
    aplicar({});
}

void InventarioAtual::controladorMudou()
{
    if (ControladorAtual::instancia().id() != m_selecao.controlador)
        limpar();
}

bool InventarioAtual::definirAreaFuncional(int idDep)
{
    if (idDep == 0) {
        aplicar({nID_Controlador, 0, 0, 0});
        return true;
    }
    const QVariantList v =
        linha(conexao(), QStringLiteral("SELECT ID_CONTROLADOR FROM departamento WHERE ID_DEP = :ID"), idDep);
    // With no open controller (nID_Controlador <= 0) every row is refused, as is a missing row or
    // a row of another controller.
    if (v.isEmpty() || nID_Controlador <= 0 || v.at(0).toInt() != nID_Controlador)
        return false;
    SelecaoInventario s{nID_Controlador, idDep, 0, 0};
    // Worked case: from {5, 12, 30, 88} with controller 5, definirAreaFuncional(12) keeps area 30
    // and activity 88, while definirAreaFuncional(13) gives {5, 13, 0, 0}.
    if (m_selecao.controlador == nID_Controlador && m_selecao.areaFuncional == idDep) {
        s.area = m_selecao.area;
        s.atividade = m_selecao.atividade;
    }
    aplicar(s);
    return true;
}

bool InventarioAtual::definirArea(int idLotemap)
{
    if (idLotemap == 0) {
        aplicar({m_selecao.controlador, m_selecao.areaFuncional, 0, 0});
        return true;
    }
    const QVariantList v = linha(
        conexao(), QStringLiteral("SELECT ID_CONTROLADOR, ID_DEP FROM lotemapeamento WHERE ID_LOTEMAP = :ID"),
        idLotemap);
    if (v.isEmpty() || nID_Controlador <= 0 || v.at(0).toInt() != nID_Controlador)
        return false;
    SelecaoInventario s{nID_Controlador, v.at(1).toInt(), idLotemap, 0};
    if (m_selecao.controlador == nID_Controlador && m_selecao.area == idLotemap)
        s.atividade = m_selecao.atividade;
    aplicar(s);
    return true;
}

bool InventarioAtual::definirAtividade(int idProcesso)
{
    if (idProcesso == 0) {
        aplicar({m_selecao.controlador, m_selecao.areaFuncional, m_selecao.area, 0});
        return true;
    }
    const QVariantList v =
        linha(conexao(),
              QStringLiteral("SELECT L.ID_CONTROLADOR, L.ID_DEP, L.ID_LOTEMAP FROM loteprocesso P "
                             "JOIN lotemapeamento L ON L.ID_LOTEMAP = P.ID_LOTEMAP "
                             "WHERE P.ID_PROCESSO = :ID"),
              idProcesso);
    if (v.isEmpty() || nID_Controlador <= 0 || v.at(0).toInt() != nID_Controlador)
        return false;
    // The functional and business areas come from the row, so the upper levels always follow the
    // chosen activity.
    aplicar({nID_Controlador, v.at(1).toInt(), v.at(2).toInt(), idProcesso});
    return true;
}
