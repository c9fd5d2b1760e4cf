#pragma once
// "E-mail" of an action monitor: the list as shown, as a PDF attached to a
// message to the picked person, through the open controller's mail account
// signed "COMITE DE PRIVACIDADE". The PDF is written into a private temporary
// folder of its own (so two sendings never share a file) under the name the
// person receives, and removed once the sending ended, sent or not. Each
// monitor gives its own subject, body lines and audit entry (EnvioEmailPlano);
// the inventory's are made from DadosEmailPlano.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

#include "ContaEmail.h"
#include "MailMessage.h"
#include "RegrasPlano.h"

struct DadosEmailPlano
{
    int idPessoa = 0;       // ID_GRUPOAPOIO
    QString nome;           // NME_GRUPOAPOIO
    QString email;          // EMAIL_GRUPOAPOIO
    QString controlador;    // NME_CONTROLADOR
    QString textoRelatorio; // the controller's closing text of report e-mails (TXT_MAILREL)
    QString area;           // TITULO_LOTEMAP
    PlanoAcao::Filtro filtro = PlanoAcao::Filtro::Todas;
    bool listaVazia = false; // the list shown holds no action: nothing is sent
};

// One sending: to whom, what it says and what the audit log keeps of it.
struct EnvioEmailPlano
{
    int idPessoa = 0; // ID_GRUPOAPOIO, part of the attachment's name
    QString email;    // EMAIL_GRUPOAPOIO
    QString assunto;
    QStringList corpo; // the body lines after the message's opening blank line
    QString acaoLog;   // the audit entry's action; empty: no entry
    QString detalheLog;
    bool listaVazia = false; // the list holds nothing: it is not sent
};

// The body lines the plan e-mails share: "Prezado " + the person's name, the
// line that tells which actions the list holds, the request to keep up with
// them and the closing signed by the committee, the controller and its
// closing text of report e-mails.
QStringList CorpoEmailPlano(const QString &nome, const QString &linhaFiltro, const QString &controlador,
                            const QString &textoRelatorio);
// The inventory monitor's sending (body, subject and audit entry).
EnvioEmailPlano EnvioEmailInventario(const DadosEmailPlano &dados);
// The message from the account, with the file attached when it exists.
MailMessage MensagemEmailPlano(const ContaEmail &conta, const EnvioEmailPlano &envio, const QString &anexo);
// "PRIVANTO_TMP" + the person's id + a number from 0 to 9999 + ".PDF".
QString NomeAnexoPlano(int idPessoa);
// The folder that holds the temporary folders of the attachments.
QString PastaTemporariaPlano();

// Writes the PDF into the given file; false and the reason when it cannot.
using GeradorPdf = std::function<bool(const QString &arquivo, QString *erro)>;

// Without an address, or with an empty list: the message, and nothing is
// written or sent. Otherwise the
// audit entry (when there is one), the PDF, the message sent off the
// user-interface thread and then "Relatório enviado com sucesso!" or the
// connection or sending warning. `fim` runs at the end with whether the
// message went out (not at all when `contexto` goes first; the file is
// removed all the same).
void EnviarEmailPlano(const EnvioEmailPlano &envio, const GeradorPdf &gerarPdf, QObject *contexto,
                      std::function<void(bool enviado)> fim);
// The inventory monitor's sending.
void EnviarEmailPlano(const DadosEmailPlano &dados, const GeradorPdf &gerarPdf, QObject *contexto,
                      std::function<void(bool enviado)> fim);
