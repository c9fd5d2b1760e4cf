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
    // Every way out (Voltar, Esc, the frame) drops an unsent request.
    void reject() override;

private:
    void ligar();
    void mostrarLista();
    void mostrarDetalhe(bool editavel);
    void somenteLeitura(bool sim);
    void descartarPendentes();
    QStringList textosDetalhe() const;
    bool pendenteDigitado() const;

    std::unique_ptr<Ui::TfrmHistoricoAtendimento> ui;
    QPointer<Dataset> m_qryHC;
    DatasetModel *m_modelo = nullptr;
    DataBinder *m_binder = nullptr;
    GuardaDigitado *m_guarda = nullptr;
    QStringList m_padraoNova; // the new request's boxes as "Nova" filled them
    QButtonGroup *m_status = nullptr;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmHistoricoAtendimento *frmHistoricoAtendimento;
