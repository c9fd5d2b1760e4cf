#pragma once
// The support-requests window: the organisation's requests to the support team,
// newest first, and a new request typed and sent from here. It works on the main
// window's support-history dataset (central connection, the logged-in
// organisation account's rows, cached updates). Nothing but the row leaves the
// window: no mail or notice is sent.

#include <QDialog>
#include <QPointer>

#include "Dataset.h"
#include "InstanciaUnica.h"

#include <memory>

class Dataset;
class DataBinder;
class DatasetModel;
class GuardaDigitado;
class QButtonGroup;
class QCloseEvent;
class QShowEvent;

namespace Ui {
class TfrmHistoricoAtendimento;
}

class TfrmHistoricoAtendimento : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmHistoricoAtendimento(QWidget *parent = nullptr);
    ~TfrmHistoricoAtendimento() override;

    // The dataset the window works on (the main window's), or nullptr.
    Dataset *qryHC() const { return m_qryHC; }

public slots:
    void FormShow();
    void edtPesquisaChange(const QString &texto);
    void dbgDadosTitleClick(int coluna);
    void dbgDadosDblClick();
    void Button4Click();
    void Button3Click();
    void btnNovaClick();
    void btnEnviarClick();
    void btnVoltarClick();

protected:
    void showEvent(QShowEvent *event) override;
    // Every way out (Voltar, Esc, the frame) drops an unsent request. A send
    // whose outcome is unknown keeps it until the server answers (the list
    // then read again); the frame closes anyway, saying what it leaves.
    void reject() override;
    void closeEvent(QCloseEvent *event) override;

private:
    void ligar();
    void mostrarLista();
    void mostrarDetalhe(bool editavel);
    void somenteLeitura(bool sim);
    // False (nothing dropped, the reason said) while a send's outcome is
    // unknown and the server away, unless forcar.
    bool descartarPendentes(bool forcar = false);
    QStringList textosDetalhe() const;
    bool pendenteDigitado() const;

    std::unique_ptr<Ui::TfrmHistoricoAtendimento> ui;
    QPointer<Dataset> m_qryHC;
    DatasetModel *m_modelo = nullptr;
    DataBinder *m_binder = nullptr;
    GuardaDigitado *m_guarda = nullptr;
    QStringList m_padraoNova; // the new request's boxes as "Nova" filled them
    QButtonGroup *m_status = nullptr;
    bool m_desfechoIncerto = false; // the last send's outcome unknown, not yet settled
    bool m_pelaBarra = false;       // reject() from the window system's close

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmHistoricoAtendimento *frmHistoricoAtendimento;
