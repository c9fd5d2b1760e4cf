#pragma once
// The request answer form: one HTML page per request that the area
// responsible opens in a browser, answers (attended or not, and an opinion)
// and returns to the DPO through his own mail program, as a "mailto:" the
// page builds. Written in Windows-1252 without byte-order mark or charset
// declaration, lines ended by CR LF. Every value goes in escaped for where
// it stands (page text, or a script string), so a name holding quotes,
// backslashes, line breaks or markup shows as typed and reaches the mail
// body intact. The page navigates only through its function abrirEndereco.

#include <QByteArray>
#include <QDate>
#include <QString>

struct DadosFormulario
{
    QString controlador; // NME_CONTROLADOR
    QString emailDpo;    // EMAILDPO_CONTROLADOR, the mail's recipient
    QString responsavel; // NME_GRUPOAPOIO
    QString protocolo;   // PROTOCOLO_SOLICITACAO
    QString nome;        // NOME_SOLICITACAO
    QString sobrenome;   // SOBRENOME_SOLICITACAO
    QString email;       // EMAIL_SOLICITACAO
    QString categoria;   // the category's description
    QString direito;     // the right's description
    QDate pedido;        // DTAPED_SOLICITACAO
    QString observacoes; // OBS_SOLICITACAO, as text
};

QByteArray EscreverFormularioResposta(const DadosFormulario &dados);

// "PRIVANTO_DSAR" + the responsible's name + "_" + the protocol + ".html",
// each made safe as a piece of a file name.
QString NomeFormularioResposta(const QString &responsavel, const QString &protocolo);
