#pragma once
// The current diagnostic model and its current area of attention, by id. The
// model list makes a model current when the user stands on it, the areas list
// an area; the areas and controls lists, the editors, the import window and
// the listing read the ids here and fetch what they need by id, never through
// another window's dataset.
//
//   DiagnosticoAtual::instancia().definirModelo(idModelo);
//   ...
//   const int modelo = DiagnosticoAtual::instancia().modelo();
//
// The two levels hang together: making an area current makes its model
// current; choosing another model forgets the area. Models belong to the
// organisation (the tenant), not to a controller, so opening another
// controller keeps them; the run, its area and the run opened for answering
// belong to the controller they were chosen under and are forgotten (with
// mudou()) when another controller's workspace opens or the workspace closes.

#include <QObject>

class Connection;

struct SelecaoDiagnostico
{
    int modelo = 0; // modelomaturidade.ID_MODMATURIDADE
    int area = 0;   // grupomaturidade.ID_GRUMATURIDADE
    bool operator==(const SelecaoDiagnostico &) const = default;
};

class DiagnosticoAtual : public QObject
{
    Q_OBJECT
public:
    static DiagnosticoAtual &instancia();

    int modelo() const { return m_selecao.modelo; }
    int area() const { return m_selecao.area; }
    SelecaoDiagnostico capturar() const { return m_selecao; }

    // Each returns false, changing nothing, when the row is not one of the
    // tenant's (or cannot be read); 0 forgets that level and the one below.
    bool definirModelo(int idModelo);
    bool definirArea(int idArea);
    // Forgets the model, the area and the run below, and the current supplier.
    void limpar();

    // The current diagnostic run of the open controller (lotediagnostico), the
    // current area of that run (its ID_SUBGRUDIAGNOSTICO: with the run it names
    // one run area) and the run opened for answering (nID_LoteDiagnostico). The
    // run list makes a run current, "Abrir" opens it; the workspace, the
    // respondents, the dashboards, the plans and the reports read them here.
    int cenario() const { return m_cenario.cenario; }
    int areaCenario() const { return m_cenario.area; }
    int lote() const { return m_cenario.lote; }
    // False, changing nothing, when the run is not the open controller's (or
    // the area not the run's); 0 forgets the run and its area.
    bool definirCenario(int idCenario);
    bool definirAreaCenario(int idArea);
    // The run becomes the current one and the one opened for answering.
    bool abrirCenario(int idCenario);
    // Forgets the run, its area and the run opened for answering (the model
    // and its area stay).
    void esquecerCenario();

    // The current supplier of the open controller (fornecedor: the row the
    // supplier register stands on) and the due-diligence run of that supplier
    // opened for answering. The contracts, the runs and the answering screens
    // read them here. False, changing nothing, when the supplier is not the
    // open controller's (or the run not the supplier's); 0 forgets it. A new
    // supplier forgets the run.
    int fornecedor() const { return m_fornecedor.fornecedor; }
    int diligencia() const { return m_fornecedor.diligencia; }
    bool definirFornecedor(int idFornecedor);
    bool abrirDiligencia(int idLote);

    // Tests and tools: the connection to read from (nullptr: Servicos::conexao()).
    void setConnection(Connection *connection) { m_conn = connection; }

signals:
    void mudou();

private:
    DiagnosticoAtual();
    void controladorMudou();
    Connection *conexao() const;
    void aplicar(const SelecaoDiagnostico &nova);

    SelecaoDiagnostico m_selecao;
    struct
    {
        int cenario = 0;
        int area = 0;
        int lote = 0;
        int controlador = 0; // the controller the run was chosen under
    } m_cenario;
    struct
    {
        int fornecedor = 0;
        int diligencia = 0;
    } m_fornecedor;
    Connection *m_conn = nullptr;
};
