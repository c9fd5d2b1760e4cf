#pragma once
// The controllers register: the docked list of the organisation's controllers,
// with the status and name filters (one at a time: each empties the other's
// box), the detail window for new and edited
// controllers, the economic-segment panel, the mail settings, the deletion and
// the opening of a controller's workspace.

#include "InstanciaUnica.h"
#include "ListaComEditor.h"

#include <memory>

class DataBinder;
class Dataset;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QFrame;

namespace Ui {
class TfrmAgenteTratamento;
}

class TfrmAgenteTratamento : public ListaEditorDocado
{
    Q_OBJECT
public:
    explicit TfrmAgenteTratamento(QWidget *parent = nullptr);
    ~TfrmAgenteTratamento() override;

    // The list: "SELECT * FROM controlador WHERE ID_LICENCIADO = :PARAM ORDER BY
    // NME_CONTROLADOR", cached updates, with the calculated status word STATUS.
    // Its row is the list's cursor only: the open workspace's controller is
    // ControladorAtual.
    Dataset *qryAgente = nullptr;

    // Stores qryAgente's row and pending changes (GravarDataset: an edit in
    // progress is posted first). A refusal shows "Erro ao Cadastrar Novo Agente
    // de Tratamento: " and the database's text, keeps the change pending (in
    // edit when it was being edited) and returns false. Saving the open
    // controller's row re-reads the current record.
    bool AtualizarTabela();

    // The status word of a STATUS_CONTROLADOR code ("" outside 0 to 3).
    static QString StatusTexto(const QVariant &codigo);

    // The prompt the assistant is asked for the economic segment of a description.
    static QString PromptSegmento(const QString &descricao);

public slots:
    void dbgAgenteDblClick();
    void spbSegmentoClick();
    void spbConfigClick();
    void spbAbrirClick();
    void spbSalvarSegmentoClick();
    void spbVoltarSegmentoClick();
    // Asks the assistant for the economic segment: builds the prompt in cCHAT.
    // Its button stays hidden until the assistant window is wired in here.
    void spbZIRASegmentoClick();

protected:
    void aoMostrar() override;
    void preencherNovo() override;
    // While the detail window holds the row the register is see-through.
    void antesDoEditor(EditorLinha *editor) override;
    void aposEditor(bool gravado) override;
    bool confirmarExclusao() override;
    bool excluir() override;

private slots:
    void detalheFechado();

private:
    bool m_ouveConfig = false;
    void cbxExibirCloseUp(int indice);
    void edtPesquisarChange(const QString &texto);
    void aplicarFiltro();
    void mostrarSegmento(bool mostrar);
    void setTransparente(bool transparente);

    std::unique_ptr<Ui::TfrmAgenteTratamento> ui;
    DataBinder *m_binder = nullptr;
    enum class Filtro
    {
        Nenhum,
        Status,
        Nome
    } m_filtro = Filtro::Nenhum;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmAgenteTratamento *frmAgenteTratamento;
