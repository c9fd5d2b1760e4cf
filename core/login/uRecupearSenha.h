#pragma once
// Password recovery, opened modally from the login panel once a login has been
// looked up (the main window's qryUSUCLI stands on its central row).
//
// "Enviar" never mails a password that exists, and never mails the address
// typed here: it draws a new temporary password, mails it through the recovery
// account of the deployment settings to the login's own address (the central
// row's EMAIL_USUARIO, else its LOGIN_USUARIO), and only once the mail went out
// stores it hashed in the central row and in the organisation's copy of the
// user. A connection failure leaves the window open with nothing changed; any
// other outcome ends this instance and starts the program anew. "Sair" and
// closing the window end the program.

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class Connection;
class QLineEdit;
class QShowEvent;
struct MailResult;

namespace Ui {
class TfrmRecupearSenha;
}

class TfrmRecupearSenha : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmRecupearSenha(QWidget *parent = nullptr);
    ~TfrmRecupearSenha() override;

    // What starts the program anew after this instance ends. The default starts
    // the program's own executable, without arguments, detached. Tests replace
    // it; an empty function restores the default.
    using Reinicio = std::function<void()>;
    static void setReinicio(Reinicio reinicio);

    // Whether a mail is on its way (the buttons wait for it).
    bool enviando() const { return m_enviando; }

    QLineEdit *edtEmail = nullptr;

public slots:
    void spbEntrarClick(); // "Enviar"
    void spbSairClick();   // "Sair"
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void aoEnviar(const MailResult &resultado);
    bool gravarSenha(QString *erro);
    void descartar();
    void reiniciar();
    void setBotoes(bool habilitados);

    std::unique_ptr<Ui::TfrmRecupearSenha> ui;
    std::unique_ptr<Connection> m_organizacao; // the organisation database, for this request only
    QString m_novaSenha;
    QString m_login;
    int m_idCentral = 0;
    bool m_enviando = false;
    bool m_encerrando = false;
};

extern TfrmRecupearSenha *frmRecupearSenha;
