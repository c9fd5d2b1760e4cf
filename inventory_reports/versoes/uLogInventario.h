#pragma once
// "HISTÓRICO DE ATUALIZAÇÕES DOS INVENTÁRIOS DE ATIVIDADE DE TRATAMENTO": the
// versions of the current activity (VersoesAtividade), modal, opened by the
// activity editor's "Log's". Lists them (page "Geral"), keeps an observation
// per version (page "Detalhe"), takes a new copy, checks a stored PDF against
// its MD5, opens it, and deletes a version's row (its file stays).

#include "InstanciaUnica.h"
#include <QDialog>

class DataBinder;
class Dataset;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;

class TfrmLogInventario : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmLogInventario(QWidget *parent = nullptr);
    ~TfrmLogInventario() override;

    // The version rows of the current activity (the activity list's query).
    Dataset *qryEVATIVIDADE() const;

    QLabel *lblArea = nullptr;
    QLabel *lblAtividade = nullptr;
    QTabWidget *pgcLog = nullptr; // "Geral", "Detalhe"
    QTableView *dbgLog = nullptr;
    QLineEdit *edtPATH_LOGINVENTARIO = nullptr;
    QPlainTextEdit *mmoOBS_LOGINVENTARIO = nullptr;
    QPushButton *spbChecar = nullptr;
    QPushButton *spbCopia = nullptr;
    QPushButton *spbEditar = nullptr;
    QPushButton *spbSalvar = nullptr;
    QPushButton *spbExcluir = nullptr;
    QPushButton *spbCancelar = nullptr;
    QPushButton *spbVisualizar = nullptr;
    QPushButton *spbVoltar = nullptr;

    // Shows it modally for the current activity.
    void Abrir();

public slots:
    void spbChecarClick();
    void spbCopiaClick();
    void spbEditarClick();
    void spbSalvarClick();
    void spbCancelarClick();
    void spbExcluirClick();
    void spbVisualizarClick();

protected:
    void moveEvent(QMoveEvent *event) override;

private:
    void navegacao(bool navegando);
    int controlador() const;

    DataBinder *m_binder = nullptr;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmLogInventario *frmLogInventario;

// "Editar" of the activity editor: asks whether to take a version of the current
// activity first and takes it; false only when the copy was asked for and failed
// (the error was shown).
bool OferecerVersaoAntesDaEdicao();
