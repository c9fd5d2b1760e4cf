#pragma once
// The item window of the 5W2H catalogue: the items of the subgroup chosen in
// the subgroup window (frmGrupo5W2H->qryIT5W2H), kept numbered 1..n in their
// order, each with its detail text, legal basis and legal support.

#include <QDialog>

#include <memory>

class DataBinder;
class DatasetModel;

namespace Ui {
class TfrmItem5W2H;
}

class TfrmItem5W2H : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmItem5W2H(QWidget *parent = nullptr);
    ~TfrmItem5W2H() override;

public slots:
    void spbNovoClick();
    void spbEditarClick();
    void spbSalvarClick();
    void spbExcluirClick();
    void spbCancelarClick();
    void spbVoltarClick();
    // Numbers the subgroup's items 1, 2, 3 ... in their order, in one
    // transaction; false (and the message shown) when it failed.
    bool Renumerar();

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override;

private:
    void modoNavegacao();
    void modoEdicao();
    void carregaBasesLegais();
    void mostraBaseLegal();

    std::unique_ptr<Ui::TfrmItem5W2H> ui;
    DataBinder *m_binder = nullptr;
    DatasetModel *m_modelo = nullptr;
};

extern TfrmItem5W2H *frmItem5W2H;
