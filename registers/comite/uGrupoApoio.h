#pragma once
// The privacy committee and support group of the open controller: the docked
// register of its members (table grupoapoio), their editing and order, the
// printed member listing and the way to the committee nomination term.

#include <QWidget>

#include <memory>

class DataBinder;
class Dataset;
class DatasetModel;
class QButtonGroup;
class QCloseEvent;
class QShowEvent;
class QTableView;

namespace Ui {
class TfrmGrupoApoio;
}

class TfrmGrupoApoio : public QWidget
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
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormShow();
    void mover(int passo);
    // Applies the pending changes and refreshes; a refusal shows
    // "Erro ao Cadastrar Novo Membro do Grupo: " and the database's text.
    bool gravar();
    void modoEdicao(bool editando);
    void sincronizarGrade();

    std::unique_ptr<Ui::TfrmGrupoApoio> ui;
    DatasetModel *m_modelo = nullptr;
    DataBinder *m_binder = nullptr;
    QButtonGroup *m_atribuicao = nullptr;
    bool m_sincronizando = false;
};

extern TfrmGrupoApoio *frmGrupoApoio;
