#pragma once
// The current functional area, business area and activity of the inventory, by
// id. The lists make a row current when the user selects or enters it; the
// other windows and the reports read the ids here and fetch what they need by
// id (ServicosInventario.h), never through another window's dataset.
//
//   InventarioAtual::instancia().definirArea(idLotemap);
//   ...
//   const int area = InventarioAtual::instancia().area();
//
// A window that stays open while its opener stays usable takes the ids it
// works on when it opens and keeps them:
//
//   m_selecao = InventarioAtual::instancia().capturar();
//
// The three levels hang together: making a business area current makes its
// functional area current; making an activity current makes its business area
// and functional area current; choosing another functional area forgets the
// business area and activity, another business area forgets the activity.
// Opening another controller (ControladorAtual) forgets everything.

#include <QMetaType>
#include <QObject>

class Connection;

struct SelecaoInventario
{
    int controlador = 0;
    int areaFuncional = 0; // departamento.ID_DEP
    int area = 0;          // lotemapeamento.ID_LOTEMAP
    int atividade = 0;     // loteprocesso.ID_PROCESSO
    bool operator==(const SelecaoInventario &) const = default;
};
// What a screen gives a report or window it opens for its chosen row
// (QVariant::fromValue, see Comandos.h).
Q_DECLARE_METATYPE(SelecaoInventario)

class InventarioAtual : public QObject
{
    Q_OBJECT
public:
    static InventarioAtual &instancia();

    int controlador() const { return m_selecao.controlador; }
    int areaFuncional() const { return m_selecao.areaFuncional; }
    int area() const { return m_selecao.area; }
    int atividade() const { return m_selecao.atividade; }
    // A copy of the ids as they are now.
    SelecaoInventario capturar() const { return m_selecao; }

    // Each returns false, changing nothing, when the row is not one of the open
    // controller's (or cannot be read); 0 forgets that level and those below.
    bool definirAreaFuncional(int idDep);
    bool definirArea(int idLotemap);
    bool definirAtividade(int idProcesso);
    void limpar();

    // Tests and tools: the connection to read from (nullptr: Servicos::conexao()).
    void setConnection(Connection *connection) { m_conn = connection; }

signals:
    void mudou();

private:
    InventarioAtual();
    Connection *conexao() const;
    void aplicar(const SelecaoInventario &nova);
    void controladorMudou();

    SelecaoInventario m_selecao;
    Connection *m_conn = nullptr;
};
