#pragma once
// Password recovery, opened modally from the login panel once a login has been
// looked up (the session's Login row stands on its central row).
//
// "Enviar" goes on only when the address typed is the login's own address (the
// central row's EMAIL_USUARIO, else its LOGIN_USUARIO; case does not matter);
// any other address is refused like a mail that could not be sent. It never
// mails a password that exists: it draws a new temporary password, stores its
// hash in the central row and in the organisation's copy of the user inside one
// transaction (one connection with qualified names when both databases live on
// one server; on two, one transaction each, the organisation's committed first
// and the central row the login reads last), mails it through the recovery
// account of the deployment settings, and commits only once the mail went out;
// otherwise the old password stays. A connection failure leaves the window open with nothing changed; any
// other outcome ends this instance and starts the program anew. "Sair" and
// closing the window end the program.

#include <QDialog>
#include <QString>

#include "InstanciaUnica.h"
#include <functional>
#include <memory>

class Connection;
class Transaction;
struct ConnectionParams;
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

    // What starts the program anew after this instance ends when no launcher
    // started it (under the launcher it is asked to, Lancador). The default
    // starts the program's own executable, without arguments, detached. Tests
    // replace it; an empty function restores the default.
    using Reinicio = std::function<void()>;
    static void setReinicio(Reinicio reinicio);

    // Whether a mail is on its way (the buttons wait for it).
    bool enviando() const { return m_enviando; }

public slots:
    void spbEntrarClick(); // "Enviar"
    void spbSairClick();   // "Sair"
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void aoEnviar(const MailResult &resultado);
    // Stores the new hash in both databases, uncommitted; false with the reason.
    // The central row is the one looked up (its key), still holding the login
    // and the e-mail it was looked up with: the mail goes to that address. Changed
    // since, nothing is written.
    bool gravarSenha(const ConnectionParams &organizacao, const ConnectionParams &central, QString *erro);
    bool confirmarSenha(QString *erro);
    void descartar();
    void reiniciar();
    void setBotoes(bool habilitados);

    std::unique_ptr<Ui::TfrmRecupearSenha> ui;
    // For this request only: the organisation's server, the central one when it
    // is another, and the uncommitted change on each.
    std::unique_ptr<Connection> m_organizacao;
    std::unique_ptr<Connection> m_central;
    std::unique_ptr<Transaction> m_txOrganizacao;
    std::unique_ptr<Transaction> m_txCentral;
    QString m_novaSenha;
    QString m_login;
    QVariant m_emailLido; // the central row's EMAIL_USUARIO as looked up
    int m_idCentral = 0;
    bool m_enviando = false;
    bool m_encerrando = false;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmRecupearSenha *frmRecupearSenha;
