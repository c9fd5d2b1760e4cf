#pragma once
// The two e-mails to an area responsible (a support-group member who carries
// requests out in a business area): the listing by activity and legal basis
// as a PDF through the central sending account, or that PDF and one answer
// form per request through the request mailbox. Both go to the responsible's
// e-mail with the guidance body; the PDF and the forms are written into a
// private temporary folder of their own and removed whatever became of the
// sending.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "FormularioResposta.h"

class Dataset;

namespace EmailArea {

struct Responsavel
{
    int id = 0; // ID_GRUPOAPOIO; 0: none chosen
    QString nome;
    QString email;
};

// What the body signs with, of the open controller.
struct Assinatura
{
    QString controlador;    // NME_CONTROLADOR
    QString dpo;            // DPO_CONTROLADOR
    QString emailDpo;       // EMAILDPO_CONTROLADOR
    QString textoRelatorio; // TXT_MAILREL
    static Assinatura atual();
};

// The message that stops an area e-mail (no responsible chosen, no request
// to send), or nothing when it may go.
QString Verificar(const Responsavel &responsavel, int solicitacoes);

// The guidance body after the opening blank line; the report-only e-mail has
// one blank line more after the greeting.
QStringList Orientacao(const QString &responsavel, const Assinatura &assinatura, bool somenteRelatorio);

// The answer form of a row of a request list (its columns and the lookups
// CATEGORIA and DESCDT).
DadosFormulario FormularioDaLinha(const Dataset &lista, int linha, const Responsavel &responsavel,
                                  const Assinatura &assinatura);

// "Enviar Relatório Detalhado das Solicitações": the PDF of the list's rows
// through the central sending account. Shows how it went, then runs `fim` on
// `contexto`'s thread (not at all when `contexto` goes first).
void EnviarRelatorio(const Responsavel &responsavel, std::shared_ptr<Dataset> lista, QObject *contexto,
                     std::function<void()> fim);

// "Enviar Relatório Detalhado e os Formulários de Respostas": connects to the
// request mailbox first (a failure is shown and nothing is written), then
// sends the PDF and one answer form per row of the list.
void EnviarFormularios(const Responsavel &responsavel, std::shared_ptr<Dataset> lista, QObject *contexto,
                       std::function<void()> fim);

} // namespace EmailArea
