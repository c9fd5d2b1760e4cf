#pragma once
// The process flow of the current activity, docked over the activity editor:
// its ordered steps (fluxoprocesso) with the step panel to add and edit them,
// moves up and down, and the picture of its flow diagram, a JPEG file the
// activity row names by its path (PATHIMG_PROCESSO). The picture is shown while
// that file exists; nothing is copied.

#include <memory>

#include "FormDocado.h"
#include "InstanciaUnica.h"

class DataBinder;
class Dataset;
class GuardaDigitado;

namespace Ui {
class TfrmFluxoAtividade;
}

class TfrmFluxoAtividade : public FormDocado
{
    Q_OBJECT
public:
    explicit TfrmFluxoAtividade(QWidget *parent = nullptr);
    ~TfrmFluxoAtividade() override;

    // The activity's steps by ORDEM (DadosAtividade::qryFLUXO).
    Dataset *qryFLUXO() const;
    // The picture file shown; empty when none is.
    QString imagemMostrada() const { return m_imagem; }

public slots:
    void spbNovaClick();
    void spbEditarClick();
    void spbExcluirClick();
    void spbSalvarPassoClick();
    void spbCancelarPassoClick();
    void spbCimaClick();
    void spbBaixoClick();
    void spbCarregarClick();
    void spbImprimirClick();
    void spbVoltarClick();

protected:
    void aoMostrar() override;
    void aoFechar() override;

private:
    void mostrarPainel(bool mostrar);
    void mostrarImagem(const QString &caminho);
    void mover(bool acima);

    std::unique_ptr<Ui::TfrmFluxoAtividade> ui;
    DataBinder *m_binder = nullptr;
    GuardaDigitado *m_guarda = nullptr;
    QString m_imagem;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmFluxoAtividade *frmFluxoAtividade;
