#pragma once
// "Enviar Form" of the business-area window: the area's respondent (the support
// group person ID_GRUPOLOTEMAP of the same controller) gets the area's name,
// its access code and its deadline by e-mail, through the central sending
// account ("Não Responder: " + the controller's name), TLS verified as for
// every mail of the program.

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "ContaEmail.h"
#include "MailMessage.h"

class Connection;

struct DadosRespondente
{
    QString nome;        // NME_GRUPOAPOIO
    QString email;       // EMAIL_GRUPOAPOIO
    QString area;        // TITULO_LOTEMAP
    QString codigo;      // the access code, empty when the area has none
    QDate prazo;         // DTAVAL_LOTMAP
    QString controlador; // NME_CONTROLADOR of the current controller
};

// What the message of an area of the open controller carries. No value, with
// erro, when the area is not there or its code cannot be opened.
std::optional<DadosRespondente> LerDadosRespondente(Connection &conexao, int idLotemap,
                                                    QString *erro = nullptr);

// The body lines after the message's opening blank line.
QStringList CorpoRespondente(const DadosRespondente &dados);
// The whole message from the account.
MailMessage MensagemRespondente(const ContaEmail &conta, const DadosRespondente &dados);

// The press of "Enviar Form" but its progress bar: asks the question; on No
// shows "Operação abortada..."; on Yes sends off the user-interface thread and
// then shows "Envio da Senha Efetuado com Sucesso! " when the message went out,
// or the connection or sending warning alone when it did not. `fim` runs at the
// end with whether the message went out (not at all when `contexto` goes
// first). Users of levels 2 and above may not send.
void EnviarRespondentes(int idLotemap, QObject *contexto, std::function<void(bool enviado)> fim);
