#pragma once
// The controller's mail settings: its mail account, its request mailbox
// (sending and incoming side) and the eight standard mail texts, with a
// connection test for each account. Registered as "frmConfigAgente" and opened,
// not modally, by the controllers register's "Config" button.
//
// The window takes the id of the register's current row when it opens and
// edits that controller row through its own dataset until "Ok", so the
// register may be scrolled or re-opened meanwhile without moving the row being
// edited. Passwords are stored sealed with the installation key; the password
// fields open blank and a blank field keeps the stored password.

#include <QByteArray>
#include <QString>
#include <QWidget>

#include "InstanciaUnica.h"
#include <memory>

class DataBinder;
class Dataset;
class QCloseEvent;
class QLineEdit;
class QShowEvent;
struct ContaEmail;
struct MailResult;

namespace Ui {
class TfrmConfigAgente;
}

class TfrmConfigAgente : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmConfigAgente(QWidget *parent = nullptr);
    ~TfrmConfigAgente() override;

    // The controller row being edited ("SELECT * FROM controlador WHERE
    // ID_CONTROLADOR = :PARAM", cached updates); closed while the window is.
    Dataset *qryConfigAgente = nullptr;
    int idControlador() const { return m_id; }
    // Opens the window on the mail settings of controller id.
    void abrir(int idControlador);

    // Whether a connection test is running (its buttons and "Ok" wait).
    bool testando() const { return m_testes > 0; }

signals:
    // The settings of controller id were stored.
    void salvo(int idControlador);

public slots:
    void FormShow();
    // "Textos Padrões E-Mails" and "Configurar Gerais": switch card and panel colours.
    void spbIncluirClick();
    void SpeedButton6Click();
    // "Testar Conexão" of the controller mail account and of the request mailbox.
    void SpeedButton7Click();
    void SpeedButton8Click();
    void btnOKClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    enum class Resultado
    {
        Ok,
        Diferentes,
        SemChave
    };
    // Stores the typed password, sealed, into the field; a blank pair keeps it.
    Resultado gravarSenha(QLineEdit *senha, QLineEdit *confirma, const QString &campo);
    void TestarConexao();
    void TestarConexaoDSAR();
    void testarImapDSAR(const ContaEmail &conta);
    void inicioTeste();
    void fimTeste();
    void selecionarCard(bool textos);
    void limparSenhas();

    std::unique_ptr<Ui::TfrmConfigAgente> ui;
    DataBinder *m_binder = nullptr;
    int m_id = 0;
    int m_idPedido = 0; // the controller abrir() was given
    int m_testes = 0;
    bool m_aberto = false;
    bool m_salvo = false;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmConfigAgente *frmConfigAgente;
