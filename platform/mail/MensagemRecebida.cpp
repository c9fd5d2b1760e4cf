#include "GMimeSupport.h"

#include "MensagemRecebida.h"

#include "Cp1252.h"

#include <QStringDecoder>
#include <QTimeZone>

#include <iconv.h>

#include <optional>

namespace {

// The decoded content of a part (transfer encoding undone), as bytes.
QByteArray conteudoParte(GMimePart *parte)
{
    GMimeDataWrapper *wrapper = g_mime_part_get_content(parte);
    if (!wrapper)
        return {};
    gmime::Ptr<GMimeStream> destino(g_mime_stream_mem_new());
    g_mime_data_wrapper_write_to_stream(wrapper, destino.get());
    GByteArray *bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(destino.get()));
    return bytes ? QByteArray(reinterpret_cast<const char *>(bytes->data), qsizetype(bytes->len))
                 : QByteArray();
}

bool utf8Valido(const QByteArray &bytes)
{
    QStringDecoder d(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString texto = d.decode(bytes);
    Q_UNUSED(texto)
    return !d.hasError();
}

// The bytes converted from the charset; no value when iconv does not know it
// or the bytes do not fit it.
std::optional<QString> porIconv(const QByteArray &bytes, const QByteArray &charset)
{
    iconv_t cd = g_mime_iconv_open("UTF-8", charset.constData());
    if (cd == iconv_t(-1))
        return std::nullopt;
    QByteArray saida(bytes.size() * 4 + 16, Qt::Uninitialized);
    char *in = const_cast<char *>(bytes.constData());
    size_t inLeft = size_t(bytes.size());
    char *out = saida.data();
    size_t outLeft = size_t(saida.size());
    bool ok = true;
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &out, &outLeft) == size_t(-1)) {
            ok = false; // an invalid or incomplete sequence (four bytes out per byte in always fit)
            break;
        }
    }
    g_mime_iconv_close(cd);
    if (!ok)
        return std::nullopt;
    saida.truncate(saida.size() - qsizetype(outLeft));
    return QString::fromUtf8(saida);
}

QString comoTexto(GMimePart *parte)
{
    const char *charset = g_mime_object_get_content_type_parameter(GMIME_OBJECT(parte), "charset");
    return DecodificarTexto(conteudoParte(parte), charset ? QByteArray(charset) : QByteArray());
}

QString textoCabecalho(const char *valor)
{
    return valor ? QString::fromUtf8(valor) : QString();
}

void percorrer(GMimeObject *objeto, MensagemRecebida &m)
{
    if (!objeto)
        return;
    if (GMIME_IS_MULTIPART(objeto)) {
        GMimeMultipart *multi = GMIME_MULTIPART(objeto);
        const int n = g_mime_multipart_get_count(multi);
        for (int i = 0; i < n; ++i)
            percorrer(g_mime_multipart_get_part(multi, i), m);
        return;
    }
    if (GMIME_IS_MESSAGE_PART(objeto)) {
        // A forwarded message travels whole, as an attachment of its own.
        GMimeMessage *interna = g_mime_message_part_get_message(GMIME_MESSAGE_PART(objeto));
        if (!interna)
            return;
        gmime::Ptr<GMimeStream> destino(g_mime_stream_mem_new());
        g_mime_object_write_to_stream(GMIME_OBJECT(interna), nullptr, destino.get());
        GByteArray *bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(destino.get()));
        const char *nome = g_mime_object_get_content_disposition_parameter(objeto, "filename");
        m.anexos << AnexoRecebido{
            textoCabecalho(nome), QStringLiteral("message/rfc822"),
            bytes ? QByteArray(reinterpret_cast<const char *>(bytes->data), qsizetype(bytes->len))
                  : QByteArray()};
        return;
    }
    if (!GMIME_IS_PART(objeto))
        return;
    GMimePart *parte = GMIME_PART(objeto);
    GMimeContentType *tipo = g_mime_object_get_content_type(objeto);
    const bool texto = tipo && g_mime_content_type_is_type(tipo, "text", "*");
    const char *nome = g_mime_part_get_filename(parte);
    if (texto && !g_mime_part_is_attachment(parte) && !nome) {
        const char *sub = g_mime_content_type_get_media_subtype(tipo);
        m.textos << ParteTexto{QString::fromUtf8(sub ? sub : "plain").toLower(), comoTexto(parte)};
        return;
    }
    gchar *mime = tipo ? g_mime_content_type_get_mime_type(tipo) : nullptr;
    m.anexos << AnexoRecebido{textoCabecalho(nome), QString::fromUtf8(mime ? mime : "").toLower(),
                              conteudoParte(parte)};
    g_free(mime);
}

GMimeParserOptions *opcoesLeitura()
{
    // Header text without a charset of its own: UTF-8 when it reads as such,
    // else Windows-1252.
    static GMimeParserOptions *opcoes = [] {
        GMimeParserOptions *o = g_mime_parser_options_new();
        const char *alternativas[] = {"UTF-8", "windows-1252", nullptr};
        g_mime_parser_options_set_fallback_charsets(o, alternativas);
        g_mime_parser_options_set_address_compliance_mode(o, GMIME_RFC_COMPLIANCE_LOOSE);
        g_mime_parser_options_set_parameter_compliance_mode(o, GMIME_RFC_COMPLIANCE_LOOSE);
        g_mime_parser_options_set_rfc2047_compliance_mode(o, GMIME_RFC_COMPLIANCE_LOOSE);
        return o;
    }();
    return opcoes;
}

} // namespace

QString DecodificarTexto(const QByteArray &bytes, const QByteArray &charset)
{
    if (utf8Valido(bytes))
        return QString::fromUtf8(bytes);
    const QByteArray nome = charset.trimmed();
    if (!nome.isEmpty()) {
        if (const std::optional<QString> s = porIconv(bytes, nome))
            return *s;
    }
    return Cp1252::decode(bytes);
}

MensagemRecebida LerMensagemRecebida(const QByteArray &mensagem)
{
    gmime::ensureInit();
    MensagemRecebida m;
    gmime::Ptr<GMimeStream> origem(
        g_mime_stream_mem_new_with_buffer(mensagem.constData(), size_t(mensagem.size())));
    gmime::Ptr<GMimeParser> parser(g_mime_parser_new_with_stream(origem.get()));
    g_mime_parser_set_format(parser.get(), GMIME_FORMAT_MESSAGE);
    gmime::Ptr<GMimeMessage> msg(g_mime_parser_construct_message(parser.get(), opcoesLeitura()));
    if (!msg)
        return m; // not even a header: nothing could be read
    if (InternetAddressList *de = g_mime_message_get_from(msg.get())) {
        if (internet_address_list_length(de) > 0) {
            gchar *texto = internet_address_list_to_string(de, nullptr, FALSE);
            m.de = textoCabecalho(texto).trimmed();
            g_free(texto);
        }
    }
    if (m.de.isEmpty()) // an address GMime could not parse: the header as it came
        m.de = textoCabecalho(g_mime_object_get_header(GMIME_OBJECT(msg.get()), "From")).trimmed();
    m.assunto = textoCabecalho(g_mime_message_get_subject(msg.get()));
    if (GDateTime *data = g_mime_message_get_date(msg.get()))
        m.data = QDateTime::fromSecsSinceEpoch(
            g_date_time_to_unix(data), QTimeZone(int(g_date_time_get_utc_offset(data) / G_TIME_SPAN_SECOND)));
    GMimeObject *raiz = g_mime_message_get_mime_part(msg.get());
    percorrer(raiz, m);
    if (raiz && GMIME_IS_PART(raiz)) {
        // the body of a single-part message, whatever its type
        const bool texto = !m.textos.isEmpty();
        m.corpo = texto ? m.textos.constFirst().texto : comoTexto(GMIME_PART(raiz));
    }
    return m;
}
