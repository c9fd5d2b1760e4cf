#pragma once
// The subgroup window of the 5W2H catalogue: the subgroups of the pillar chosen
// in the pillar window (frmGrupo5W2H->qryGR5W2H), their items through the item
// window, and the pillar's listing.

#include <QDialog>
#include <QString>

#include <memory>

class DataBinder;
class DatasetModel;

namespace Ui {
class TfrmSubGrupo5W2H;
}

class TfrmSubGrupo5W2H : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmSubGrupo5W2H(QWidget *parent = nullptr);
    ~TfrmSubGrupo5W2H() override;

    // The pillar's heading.
    void setTitulo(const QString &titulo);

    // Next ORDEM of a new subgroup.
    int nOrdem = 0;

public slots:
    void spbNovoClick();
    void spbEditarClick();
    void spbSalvarClick();
    void spbExcluirClick();
    void spbCancelarClick();
    void spbVoltarClick();
    void spbItensClick();
    void spbListagemClick();

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override;

private:
    void modoNavegacao();
    void modoEdicao();
    void detalheAlterado();

    std::unique_ptr<Ui::TfrmSubGrupo5W2H> ui;
    DataBinder *m_binder = nullptr;
    DatasetModel *m_modelo = nullptr;
};

extern TfrmSubGrupo5W2H *frmSubGrupo5W2H;
