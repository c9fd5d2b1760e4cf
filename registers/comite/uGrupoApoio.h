#pragma once
// The privacy committee and support group of the open controller: the docked
// register of its members (table grupoapoio), their editing and order, the
// printed member listing and the way to the committee nomination term.

#include "FormDocado.h"

#include <memory>

class DataBinder;
class Dataset;
class QButtonGroup;
class QTableView;

namespace Ui {
class TfrmGrupoApoio;
}

class TfrmGrupoApoio : public FormDocado
{
    Q_OBJECT
public:
    explicit TfrmGrupoApoio(QWidget *parent = nullptr);
    ~TfrmGrupoApoio() override;

    // "SELECT * FROM grupoapoio WHERE ID_CONTROLADOR = :PARAM ORDER BY ORDEM",
    // cached updates, with the calculated kind text TIPOCOMITE. The listing and
    // the nomination term print from it.
    Dataset *qryGA = nullptr;
    QTableView *dbgGA = nullptr;

    // The printed kind of a COMITE_GRUPOAPOIO value ("" for any other value).
    static QString TipoComite(const QVariant &codigo);

public slots:
    void spbNovoClick();
    void spbEditarClick();
    void spbExcluirClick();
    void spbSalvarClick();
    void spbCancelarClick();
    void spbImprimirClick();
    void spbTermoClick();
    void spbVoltarClick();
    void spbCimaClick();
    void spbBaixoClick();

protected:
    void aoMostrar() override;
    // Pending deletions reach the database.
    void aoFechar() override;

private:
    void mover(int passo);
    // Stores the member being edited and the pending changes (GravarDataset); a
    // refusal shows "Erro ao Cadastrar Novo Membro do Grupo: " and the
    // database's text.
    bool gravar();
    void modoEdicao(bool editando);

    std::unique_ptr<Ui::TfrmGrupoApoio> ui;
    DataBinder *m_binder = nullptr;
    QButtonGroup *m_atribuicao = nullptr;
};

extern TfrmGrupoApoio *frmGrupoApoio;
