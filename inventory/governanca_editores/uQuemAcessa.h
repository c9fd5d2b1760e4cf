#pragma once
// The access-type catalogue (acesso) as a small editor of its own, opened from
// the access editor while an access row is being edited, not modally: the
// list, one description box, and the common editing cycle. A row saved here is
// at once in the access editor's box, since both show the activity data's
// catalogue. A type that activities still name is not deleted: the refusal is
// shown and the row stays.
//
// Typed letters lose their accents and become capitals, and Enter and the
// arrows move between the edit boxes (FiltroTeclasCatalogo).

#include <QWidget>

#include <memory>

class DataBinder;
class Dataset;
class FiltroTeclasCatalogo;

namespace Ui {
class TfrmQuemAcessa;
}

class TfrmQuemAcessa : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmQuemAcessa(QWidget *parent = nullptr);
    ~TfrmQuemAcessa() override;

    // The catalogue it edits (the activity data's qryACESSO).
    Dataset *qryACESSO = nullptr;

public slots:
    void spbNovoClick();
    void spbEditarClick();
    void spbSalvarClick();
    void spbExcluirClick();
    void spbCancelarClick();
    void spbSairClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void modoNavegacao();
    void modoEdicao();

    std::unique_ptr<Ui::TfrmQuemAcessa> ui;
    DataBinder *m_binder = nullptr;
    FiltroTeclasCatalogo *m_teclas = nullptr;
};

extern TfrmQuemAcessa *frmQuemAcessa;
