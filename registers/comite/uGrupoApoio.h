#pragma once
// The privacy committee and support group of the open controller: the docked
// register of its members (table grupoapoio), their editing and order, the
// printed member listing and the way to the committee nomination term.

#include "FormCadastro.h"
#include "InstanciaUnica.h"

#include <memory>

class Dataset;
class QButtonGroup;

namespace Ui {
class TfrmGrupoApoio;
}

class TfrmGrupoApoio : public CadastroDocado
{
    Q_OBJECT
public:
    explicit TfrmGrupoApoio(QWidget *parent = nullptr);
    ~TfrmGrupoApoio() override;

    // "SELECT * FROM grupoapoio WHERE ID_CONTROLADOR = :PARAM ORDER BY ORDEM",
    // cached updates, with the calculated kind text TIPOCOMITE. The listing and
    // the nomination term print from it.
    Dataset *qryGA = nullptr;

    // The printed kind of a COMITE_GRUPOAPOIO value ("" for any other value).
    static QString TipoComite(const QVariant &codigo);

public slots:
    void spbImprimirClick();
    void spbTermoClick();
    void spbCimaClick();
    void spbBaixoClick();

protected:
    void aoMostrar() override;
    // Pending deletions reach the database.
    void aoFechar() override;
    // The next number after the highest one of the controller's members.
    void preencherNovo() override;
    // A valid e-mail and the function are required.
    ChecagemCadastro checar() override;
    // A refusal leaves the member on screen to be corrected, from its name.
    bool gravar() override;
    // The member leaves the list; the database sees it when the form closes.
    bool excluir() override;
    // A change the database refused is dropped with the edit.
    bool descartarPendente(QString *pendencia = nullptr, bool forcar = false) override;

private:
    void mover(int passo);

    std::unique_ptr<Ui::TfrmGrupoApoio> ui;
    QButtonGroup *m_atribuicao = nullptr;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmGrupoApoio *frmGrupoApoio;
