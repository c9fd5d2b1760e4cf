#pragma once
// Downloads over HTTPS: one GET that receives the whole body, for the
// companion files and the program updates.
//
// Only https addresses are fetched; the peer's certificate is verified against
// the system CA store plus the extra CA file. A redirect is followed only to
// the same server (scheme, host and port); a redirect elsewhere is refused. A
// body counts as received only when it arrived whole, with the length the
// server announced. A transfer that receives nothing for a while is abandoned.
//
// The calls block; run them on a worker thread. They read no setting: fill the
// options with OpcoesDownload::daConfiguracao() where settings may be read.

#include <QByteArray>
#include <QString>

#include <atomic>

struct OpcoesDownload
{
    int conexaoMs = 15000;   // time to connect
    int paradoSegundos = 30; // a transfer that receives no byte for this long is abandoned
    qint64 maximoBytes = 512ll * 1024 * 1024;
    int maximoRedirecionamentos = 5;
    QString arquivoCa; // extra CA certificates (PEM), trusted besides the system store

    // The defaults with the deployment's extra CA file.
    static OpcoesDownload daConfiguracao();
};

struct ResultadoDownload
{
    enum class Erro
    {
        Nenhum,
        Configuracao,     // no usable address or CA file: nothing was fetched
        Rede,             // could not connect, connection lost
        TempoEsgotado,    // nothing arrived for too long
        Tls,              // the server's certificate was not accepted
        Http,             // the server answered with a status other than 200
        Redirecionamento, // a redirect to another server, or too many
        Incompleto,       // the body ended before its announced length
        GrandeDemais,     // larger than allowed
        Assinatura,       // no key, no signature, or a signature that does not hold
        Cancelado,
    };

    Erro erro = Erro::Nenhum;
    QByteArray corpo;
    QByteArray assinatura; // baixarAssinado: the signature file's text
    int statusHttp = 0;
    QString textoStatus; // the status line's reason ("Not Found"), else "HTTP <code>"
    QString textoErro;   // in Portuguese, says why

    bool ok() const { return erro == Erro::Nenhum; }
};

namespace Download {

ResultadoDownload baixar(const QString &url, const OpcoesDownload &opcoes,
                         const std::atomic_bool *cancelar = nullptr);

// The file at `url` and its detached signature at `url` + ".sig", checked
// against `chavePublica` (base64). Succeeds only when the signature holds; the
// key is checked before anything is fetched.
ResultadoDownload baixarAssinado(const QString &url, const QString &chavePublica,
                                 const OpcoesDownload &opcoes, const std::atomic_bool *cancelar = nullptr);

// "<url>.sig": where a file's signature lies.
QString enderecoAssinatura(const QString &url);

} // namespace Download
