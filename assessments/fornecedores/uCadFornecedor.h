#pragma once
// "CADASTRO DE TERCEIROS / OPERADORES": the third parties and processors of the
// open controller, docked. Each row shows its DPO, its dates and its status
// (coloured); a row due for revision is marked. The list is sorted by a click
// on a column title and filtered by status ("Exibir") or by name
// ("Pesquisar"), one filter at a time: each empties the other's box. From here a supplier is created and
// edited (TfrmDetalheFornecedor), annotated, deleted after a question and the
// captcha, and its contracts and due-diligence runs are opened; the 360 panel
// sums up the controller's contracts and "Imprimir" lists the rows shown. The
// row the user stands on is the current supplier (DiagnosticoAtual).

#include <memory>

#include "InstanciaUnica.h"
#include "ListaComEditor.h"

class DataBinder;
class GuardaDigitado;
class Dataset;
class Grafico;
class QComboBox;

namespace Ui {
class TfrmCadFornecedor;
}

class TfrmCadFornecedor : public ListaEditorDocado
{
    Q_OBJECT
public:
    explicit TfrmCadFornecedor(QWidget *parent = nullptr);
    ~TfrmCadFornecedor() override;

    Dataset *qryFornecedor = nullptr; // the controller's suppliers by name, with STATUS
    Dataset *qryPAISES = nullptr;     // countries by name
    Dataset *qryTERMOS = nullptr;     // international-transfer guarantees by name

    // Saves what the observations panel posted; false (with "Erro ao
    // Cadastrar Novo Fornecedor: ") when the database refused.
    bool AtualizarTabela();
    // Fills the 360 panel: the contract figures of the controller and the
    // number of suppliers the list shows.
    void Totalizadores();

    Grafico *charAnalise() const;
    Grafico *charVencido() const;
    // The status box's current text (the listing's title).
    QString textoExibir() const;

public slots:
    void spbObservacoesClick();
    void spbAvaliacaoClick();
    void spbContratosClick();
    void spbVisaoClick();
    void spbImprimirClick();
    void btnSalvarObsClick();
    void btnVoltarObsClick();
    void dbgFornecedorDblClick();
    void cbxExibirChange(int indice);
    void edtPesquisarChange(const QString &texto);

protected:
    void aoMostrar() override;
    void aoFechar() override;
    void preencherNovo() override;
    void aposEditor(bool gravado) override;
    // The captcha after the question.
    bool confirmarExclusao() override;
    // The audit line, then the delete.
    bool excluir() override;
    void aposExcluir(bool excluido) override;

private:
    void ordenar(int coluna);
    int atual() const;
    // The current supplier handed on, the 360 panel brought up to date.
    void fornecedorMudou();
    // A window of the current supplier (its runs, its contracts), in front.
    void abrirDoFornecedor(QWidget *janela);
    // The observations panel hidden, the list and its buttons usable again.
    void fecharObservacoes();

    std::unique_ptr<Ui::TfrmCadFornecedor> ui;
    DataBinder *m_obs = nullptr;
    // the observations typed and not saved: asked about at the program's end
    // (the panel's "Voltar" is the user's choice; Esc does not leave the panel)
    GuardaDigitado *m_guarda = nullptr;
    InstanciaUnica m_instancia;
};

extern TfrmCadFornecedor *frmCadFornecedor;
