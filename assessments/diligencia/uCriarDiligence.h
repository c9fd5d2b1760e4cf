#pragma once
// "DUE DILIGENCE:" and the supplier's name: the due-diligence runs of the
// current supplier (DiagnosticoAtual::fornecedor), docked, each with a bar of
// its answered controls (read when the window is shown). A run is created
// from a model (TfrmCriarLoteDiligence), edited in the panel above the grid,
// deleted after a question and opened for answering. Users above level 1 see
// the runs and nothing more.

#include <memory>

#include "InstanciaUnica.h"
#include "ListaLotes.h"

class Dataset;

namespace Ui {
class TfrmCriarDiligence;
}

class TfrmCriarDiligence : public ListaLotes
{
    Q_OBJECT
public:
    explicit TfrmCriarDiligence(QWidget *parent = nullptr);
    ~TfrmCriarDiligence() override;

    // qryCenario: the supplier's runs with STATUS

    // The supplier's name as the heading shows it.
    QString nomeFornecedor() const { return m_nome; }

protected:
    void aoMostrar() override;
    void novo() override;
    void editar() override;
    void salvar() override;
    void excluir() override;
    void abrir() override;

private:
    void abrirRespostas();
    // Levels 0 and 1, no run in edit, and a run chosen (else SEM_CENARIO is shown).
    bool loteEscolhido();

    std::unique_ptr<Ui::TfrmCriarDiligence> ui;
    QString m_nome;
    InstanciaUnica m_instancia;
};

extern TfrmCriarDiligence *frmCriarDiligence;
