#pragma once
// "CADASTRO DE RESPONDENTES DO DIAGNÓSTICO": the respondents of the current run
// (DiagnosticoAtual::cenario), docked. A new respondent gets its answer rows
// and access code in one transaction, then its questionnaire page and the
// invitation by e-mail. From the list the user opens a respondent's answers
// (behind its access code), resends the invitation, prints the individual
// answers and opens the cross tabulation.

#include <memory>

#include "FormDocado.h"
#include "InsercaoIncerta.h"
#include "InstanciaUnica.h"

class CaixaCatalogo;
class CampoData;
class GuardaDigitado;
class DataBinder;
class Dataset;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

class TfrmRespondentesDiagnostico : public FormDocado
{
    Q_OBJECT
public:
    explicit TfrmRespondentesDiagnostico(QWidget *parent = nullptr);
    ~TfrmRespondentesDiagnostico() override;

    Dataset *qryRESPDIAG = nullptr; // the run's respondents
    Dataset *qryGA = nullptr;       // the controller's support group

    // The respondent the answering form works on.
    int respondenteAtual() const;
    int cenario() const { return m_cenario; }
    void esconderAcesso();
    // Re-reads the list, standing on the same respondent.
    void recarregar();

public slots:
    void spbNovoClick();
    void spbEditarClick();
    void spbSalvarClick();
    void spbCancelarClick();
    void spbExcluirClick();
    void spbReEnviarClick();
    void spbAbrirClick();
    void btnEntrarClick();
    void spbTabulacaoClick();
    void spbImprimirClick();

protected:
    void aoMostrar() override;
    void aoFechar() override;

private:
    void estados();
    void mostrarResponder();

    QTableView *dbgRespondentes = nullptr;
    QFrame *pnlDetalhe = nullptr;
    QFrame *pnlAcesso = nullptr;
    QComboBox *cbxRespondente = nullptr;
    QLineEdit *edtCriacao = nullptr;
    QLineEdit *edtLimite = nullptr;
    QLineEdit *edtTabulacao = nullptr;
    QComboBox *cbxStatus = nullptr;
    QLineEdit *edtSenha = nullptr;
    QLabel *lblTituloAcesso = nullptr;
    QPushButton *spbNovo = nullptr, *spbEditar = nullptr, *spbSalvar = nullptr, *spbCancelar = nullptr,
                *spbExcluir = nullptr, *spbReEnviar = nullptr, *spbAbrir = nullptr, *spbTabulacao = nullptr,
                *spbImprimir = nullptr, *spbVoltar = nullptr;
    DataBinder *m_binder = nullptr;
    CaixaCatalogo *m_pessoa = nullptr;
    CampoData *m_criacao = nullptr;
    CampoData *m_limite = nullptr;
    CampoData *m_devolucao = nullptr;
    int m_cenario = 0;
    QString m_titulo;
    bool m_novo = false;
    // the respondent typed: a save whose outcome was not known is looked up by the next
    InsercaoIncerta m_incerta{QStringLiteral("tabdiagnostico"), QStringLiteral("ID_TABDIAGNOSTICO")};
    // asks at the program's end about a respondent being typed (Esc is "Voltar", off meanwhile)
    GuardaDigitado *m_guarda = nullptr;

    InstanciaUnica m_instancia;
};

extern TfrmRespondentesDiagnostico *frmRespondentesDiagnostico;
