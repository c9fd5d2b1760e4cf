/*
 * Fetches a whole HTTPS body into memory with libcurl, one request per hop. baixar checks the
 * address and loops over umPedido, which does a single GET with redirects off and reports a 3xx
 * target through its out-parameter; baixar then checks each target against the first server and
 * counts the hops. For each request, the write, header and progress callbacks share a Recebido to
 * cap the body and keep the last status reason, and they honour the caller's cancel flag.
 * baixarAssinado runs baixar twice, for the file and for its .sig, and checks the pair with
 * Assinatura.
 */
#include "Download.h"

#include "Assinatura.h"
#include "Configuracao.h"
#include "CurlTls.h"

#include <QUrl>

#include <curl/curl.h>

namespace {

// Size cap for a signature file; it replaces maximoBytes for the .sig fetch in baixarAssinado.
constexpr qint64 kMaximoAssinatura = 4096;

// State for one request, filled by the write and header callbacks and read by umPedido after the
// transfer.
struct Recebido
{
    QByteArray corpo;
    qint64 maximo = 0;
    // Set by aoReceber when it refuses data, so that a CURLE_WRITE_ERROR can be told apart as an
    // oversize body.
    bool grandeDemais = false;
    QString motivo; // reason phrase of the last status line
};

size_t aoReceber(char *dados, size_t tamanho, size_t n, void *contexto)
{
    auto *r = static_cast<Recebido *>(contexto);
    const size_t total = tamanho * n;
    // Catches bodies whose length was not announced, which MAXFILESIZE cannot refuse up front.
    // Returning 0 instead of total makes libcurl stop with CURLE_WRITE_ERROR. For example, with
    // maximo 4096 and 4000 bytes held, a 200-byte chunk gives 4200 > 4096 and is refused.
    if (r->corpo.size() + qint64(total) > r->maximo) {
        r->grandeDemais = true;
        return 0;
    }
    r->corpo.append(dados, qsizetype(total));
    return total;
}

size_t aoCabecalho(char *dados, size_t tamanho, size_t n, void *contexto)
{
    auto *r = static_cast<Recebido *>(contexto);
    const size_t total = tamanho * n;
    const QByteArray linha = QByteArray(dados, qsizetype(total)).trimmed();
    // Each status line overwrites the reason, so after an interim "HTTP/1.1 100 Continue" the
    // final response's reason is kept. A line with no reason, such as "HTTP/2 200", leaves it
    // empty, and umPedido then falls back to "HTTP <code>".
    if (linha.startsWith("HTTP/")) {
        // "HTTP/1.1 404 Not Found": the words after the code
        const QList<QByteArray> partes = linha.split(' ');
        r->motivo = QString::fromLatin1(partes.mid(2).join(' ')).simplified();
    }
    return total;
}

int aoProgredir(void *contexto, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto *cancelar = static_cast<const std::atomic_bool *>(contexto);
    // A nonzero return makes libcurl abort with CURLE_ABORTED_BY_CALLBACK, which umPedido reports
    // as Cancelado. A null flag never cancels.
    return cancelar && cancelar->load() ? 1 : 0;
}

ResultadoDownload falha(ResultadoDownload::Erro erro, const QString &texto)
{
    ResultadoDownload r;
    r.erro = erro;
    r.textoErro = texto;
    return r;
}

bool mesmoServidor(const QUrl &a, const QUrl &b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port(443) == b.port(443);
}

bool enderecoValido(const QUrl &u)
{
    // Refuses any scheme but https, a missing host, and user credentials embedded in the address.
    return u.isValid() && u.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 &&
           !u.host().isEmpty() && u.userInfo().isEmpty();
}

// One GET, no redirect followed; `local` tells where a redirect points.
ResultadoDownload umPedido(const QUrl &url, const OpcoesDownload &o, const std::atomic_bool *cancelar,
                           QUrl *local)
{
    curltls::iniciar();
    CURL *h = curl_easy_init();
    if (!h)
        return falha(ResultadoDownload::Erro::Rede,
                     QStringLiteral("Não foi possível conectar ao servidor de download: sem recursos."));
    // Cleans up the handle on every return path below, the early failures included.
    struct Limpeza
    {
        CURL *h;
        ~Limpeza() { curl_easy_cleanup(h); }
    } limpeza{h};

    const QByteArray endereco = url.toEncoded();
    char erroCurl[CURL_ERROR_SIZE] = {0};
    Recebido recebido;
    recebido.maximo = o.maximoBytes;
    curl_easy_setopt(h, CURLOPT_URL, endereco.constData());
    // Limits libcurl itself to https. Redirects are left to baixar, which checks each target.
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(h, CURLOPT_USERAGENT, "PRIVANTO");
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(h, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(o.conexaoMs));
    // Abandons the transfer when less than 1 byte per second arrives for paradoSegundos. libcurl
    // reports that as CURLE_OPERATION_TIMEDOUT, hence TempoEsgotado.
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, long(o.paradoSegundos));
    // Refuses at once a body whose announced length exceeds the maximum (CURLE_FILESIZE_EXCEEDED);
    // aoReceber applies the same cap to what actually arrives.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(o.maximoBytes));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, aoReceber);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &recebido);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, aoCabecalho);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &recebido);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, erroCurl);
    // Progress must be on for the transfer-info callback to be called, and the cancel check runs
    // in that callback.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, aoProgredir);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, const_cast<std::atomic_bool *>(cancelar));

    // Declared before the transfer so that the CA blob, which libcurl uses without copying, lives
    // until perform returns.
    QByteArray certificados;
    if (!o.arquivoCa.isEmpty() && !curltls::confiarTambem(h, o.arquivoCa, &certificados))
        return falha(ResultadoDownload::Erro::Configuracao,
                     QStringLiteral("O arquivo de certificados \"%1\" não pôde ser lido.").arg(o.arquivoCa));

    const CURLcode rc = curl_easy_perform(h);
    // Uses libcurl's own message when it wrote one, since it is more specific; otherwise the
    // generic text for the code.
    const QString detalhe = QString::fromUtf8(*erroCurl ? erroCurl : curl_easy_strerror(rc)).simplified();
    // Stays -1 when the server announced no length, which turns off the length check further down.
    curl_off_t anunciado = -1;
    curl_easy_getinfo(h, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &anunciado);
    switch (rc) {
    case CURLE_OK:
        break;
    case CURLE_ABORTED_BY_CALLBACK:
        return falha(ResultadoDownload::Erro::Cancelado, QStringLiteral("O download foi cancelado."));
    case CURLE_OPERATION_TIMEDOUT:
        return falha(ResultadoDownload::Erro::TempoEsgotado,
                     QStringLiteral("O servidor de download não respondeu a tempo: %1").arg(detalhe));
    case CURLE_PARTIAL_FILE:
        return falha(ResultadoDownload::Erro::Incompleto,
                     QStringLiteral("O arquivo chegou incompleto (%1 de %2 bytes).")
                         .arg(recebido.corpo.size())
                         .arg(qint64(anunciado)));
    case CURLE_FILESIZE_EXCEEDED:
        return falha(ResultadoDownload::Erro::GrandeDemais,
                     QStringLiteral("O arquivo é maior que o permitido (%1 bytes).").arg(o.maximoBytes));
    case CURLE_WRITE_ERROR:
        if (recebido.grandeDemais)
            return falha(ResultadoDownload::Erro::GrandeDemais,
                         QStringLiteral("O arquivo é maior que o permitido (%1 bytes).").arg(o.maximoBytes));
        // A write error without the oversize flag is handled like any other failure below.
        [[fallthrough]];
    default:
        // These codes concern the certificate or the TLS handshake. Every other failure is
        // reported as a network error.
        if (rc == CURLE_PEER_FAILED_VERIFICATION || rc == CURLE_SSL_CONNECT_ERROR ||
            rc == CURLE_SSL_CACERT_BADFILE || rc == CURLE_SSL_CERTPROBLEM || rc == CURLE_SSL_ISSUER_ERROR)
            return falha(ResultadoDownload::Erro::Tls,
                         QStringLiteral(
                             "Não foi possível estabelecer uma conexão segura com o servidor de download: %1")
                             .arg(detalhe));
        return falha(ResultadoDownload::Erro::Rede,
                     QStringLiteral("Não foi possível conectar ao servidor de download: %1").arg(detalhe));
    }

    ResultadoDownload r;
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    r.statusHttp = int(status);
    r.textoStatus = recebido.motivo.isEmpty() ? QStringLiteral("HTTP %1").arg(status) : recebido.motivo;
    // A 3xx is returned with no error and its target in *local, and baixar decides whether to
    // follow it. A 3xx without a Location leaves *local empty.
    if (status >= 300 && status < 400) {
        char *destino = nullptr;
        curl_easy_getinfo(h, CURLINFO_REDIRECT_URL, &destino);
        *local = destino ? QUrl::fromEncoded(QByteArray(destino)) : QUrl();
        return r;
    }
    // Any other status is an HTTP error, 2xx codes such as 204 included.
    if (status != 200) {
        r.erro = ResultadoDownload::Erro::Http;
        r.textoErro =
            QStringLiteral("O servidor de download respondeu %1 %2.").arg(status).arg(r.textoStatus);
        return r;
    }
    // A body is accepted only when its size matches the announced length. For example, announced
    // 1000 and received 600 gives "incompleto (600 de 1000 bytes)".
    if (anunciado >= 0 && anunciado != curl_off_t(recebido.corpo.size())) {
        r.erro = ResultadoDownload::Erro::Incompleto;
        r.textoErro = QStringLiteral("O arquivo chegou incompleto (%1 de %2 bytes).")
                          .arg(recebido.corpo.size())
                          .arg(qint64(anunciado));
        return r;
    }
    r.corpo = std::move(recebido.corpo);
    return r;
}

} // namespace

OpcoesDownload OpcoesDownload::daConfiguracao()
{
    OpcoesDownload o;
    // Only the CA file comes from the deployment setting; every other field keeps its default.
    o.arquivoCa = Configuracao::valor(Configuracao::ArquivoCA);
    return o;
}

QString Download::enderecoAssinatura(const QString &url)
{
    QUrl u(url.trimmed());
    u.setPath(u.path() + QStringLiteral(".sig"));
    return u.toString();
}

ResultadoDownload Download::baixar(const QString &url, const OpcoesDownload &opcoes,
                                   const std::atomic_bool *cancelar)
{
    if (url.trimmed().isEmpty())
        return falha(ResultadoDownload::Erro::Configuracao,
                     QStringLiteral("O endereço de download não está configurado."));
    // StrictMode makes a malformed address invalid instead of repairing it, so enderecoValido
    // refuses it.
    const QUrl origem(url.trimmed(), QUrl::StrictMode);
    if (!enderecoValido(origem))
        return falha(ResultadoDownload::Erro::Configuracao,
                     QStringLiteral("O endereço de download não é um endereço https válido: %1")
                         .arg(origem.toDisplayString(QUrl::RemoveUserInfo)));
    QUrl atual = origem;
    // Each pass makes one request. The loop ends on a final answer, an error or a refused
    // redirect.
    for (int saltos = 0;; ++saltos) {
        QUrl local;
        ResultadoDownload r = umPedido(atual, opcoes, cancelar, &local);
        // Errors and non-3xx answers are final; only a 3xx moves on to the next hop.
        if (!r.ok() || r.statusHttp < 300 || r.statusHttp >= 400)
            return r;
        if (!local.isValid() || local.isEmpty()) {
            r.erro = ResultadoDownload::Erro::Http;
            r.textoErro = QStringLiteral("O servidor de download respondeu %1 %2 sem indicar outro endereço.")
                              .arg(r.statusHttp)
                              .arg(r.textoStatus);
            return r;
        }
        const QUrl proximo = atual.resolved(local);
        // Each target is compared with the first address, not with the previous hop, so a chain of
        // redirects cannot drift to another server. The message shows only the scheme, host and
        // port.
        if (!enderecoValido(proximo) || !mesmoServidor(origem, proximo))
            return falha(
                ResultadoDownload::Erro::Redirecionamento,
                QStringLiteral("O servidor de download redirecionou para outro servidor (%1), o que não é "
                               "aceito.")
                    .arg(proximo.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery |
                                                 QUrl::RemoveFragment)));
        // Checked after the target is validated. With maximoRedirecionamentos 5, hops 0 to 4 are
        // followed and a sixth redirect is refused, so at most six requests are made.
        if (saltos >= opcoes.maximoRedirecionamentos)
            return falha(ResultadoDownload::Erro::Redirecionamento,
                         QStringLiteral("O servidor de download redirecionou vezes demais."));
        atual = proximo;
    }
}

ResultadoDownload Download::baixarAssinado(const QString &url, const QString &chavePublica,
                                           const OpcoesDownload &opcoes, const std::atomic_bool *cancelar)
{
    // The key is checked first, so nothing is downloaded when no signature could be verified.
    if (chavePublica.trimmed().isEmpty())
        return falha(ResultadoDownload::Erro::Assinatura,
                     QStringLiteral("A chave pública de atualização não está configurada."));
    ResultadoDownload programa = baixar(url, opcoes, cancelar);
    if (!programa.ok())
        return programa;
    OpcoesDownload opcoesAssinatura = opcoes;
    opcoesAssinatura.maximoBytes = kMaximoAssinatura;
    // The signature address is derived from the address the caller gave, not from any redirect
    // target.
    const ResultadoDownload assinatura = baixar(enderecoAssinatura(url), opcoesAssinatura, cancelar);
    if (!assinatura.ok()) {
        // A cancel stays Cancelado so that callers can tell it from a signature problem. The
        // file's HTTP status is kept for reporting.
        ResultadoDownload r = falha(
            assinatura.erro == ResultadoDownload::Erro::Cancelado ? ResultadoDownload::Erro::Cancelado
                                                                  : ResultadoDownload::Erro::Assinatura,
            QStringLiteral("A assinatura do arquivo não pôde ser obtida: %1").arg(assinatura.textoErro));
        r.statusHttp = programa.statusHttp;
        return r;
    }
    QString erro;
    if (!Assinatura::verificar(programa.corpo, assinatura.corpo, chavePublica, &erro)) {
        ResultadoDownload r = falha(ResultadoDownload::Erro::Assinatura, erro);
        r.statusHttp = programa.statusHttp;
        return r;
    }
    // On success the caller gets both the body and the bytes of the signature file.
    programa.assinatura = assinatura.corpo;
    return programa;
}
