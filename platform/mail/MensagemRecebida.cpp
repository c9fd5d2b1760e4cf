#include "GMimeSupport.h"

#include "MensagemRecebida.h"

#include "Cp1252.h"

#include <QStringDecoder>
#include <QTimeZone>

#include <iconv.h>

#include <optional>
#include <utility>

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

// ---------------------------------------------------------------- encoded words
//
// GMime's own decoder joins the payloads of adjacent base64 words before
// decoding them, so a word ending in "=" padding (as Python's mail package and
// many portals fold long texts) hides every word after it. The words are
// decoded here instead, each on its own.

bool espaco(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

int valorHex(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

struct PalavraCodificada
{
    qsizetype fim = 0;   // just past its "?="
    QByteArray charset;  // without a language suffix
    QByteArray conteudo; // the decoded bytes
};

// The well-formed encoded word "=?charset?B|Q?text?=" starting at i.
std::optional<PalavraCodificada> lerPalavra(const QByteArray &s, qsizetype i)
{
    if (i + 1 >= s.size() || s[i] != '=' || s[i + 1] != '?')
        return std::nullopt;
    const qsizetype q1 = s.indexOf('?', i + 2);
    if (q1 < 0 || q1 == i + 2 || q1 + 2 >= s.size() || s[q1 + 2] != '?')
        return std::nullopt;
    const char codificacao = s[q1 + 1];
    const qsizetype q3 = s.indexOf('?', q1 + 3);
    if (q3 < 0 || q3 + 1 >= s.size() || s[q3 + 1] != '=')
        return std::nullopt;
    QByteArray charset = s.mid(i + 2, q1 - i - 2);
    const QByteArray texto = s.mid(q1 + 3, q3 - q1 - 3);
    for (const char c : charset + texto) {
        if (espaco(c))
            return std::nullopt;
    }
    if (const qsizetype estrela = charset.indexOf('*'); estrela >= 0)
        charset.truncate(estrela); // RFC 2231 language
    if (charset.isEmpty())
        return std::nullopt;
    PalavraCodificada p{q3 + 2, charset, {}};
    if (codificacao == 'B' || codificacao == 'b') {
        auto r = QByteArray::fromBase64Encoding(texto, QByteArray::AbortOnBase64DecodingErrors);
        if (!r)
            return std::nullopt;
        p.conteudo = std::move(r.decoded);
    } else if (codificacao == 'Q' || codificacao == 'q') {
        for (qsizetype k = 0; k < texto.size(); ++k) {
            const char c = texto[k];
            if (c == '_') {
                p.conteudo += ' ';
            } else if (c == '=') {
                const int a = k + 2 < texto.size() ? valorHex(texto[k + 1]) : -1;
                const int b = a >= 0 ? valorHex(texto[k + 2]) : -1;
                if (b < 0)
                    return std::nullopt;
                p.conteudo += char(a * 16 + b);
                k += 2;
            } else {
                p.conteudo += c;
            }
        }
    } else {
        return std::nullopt;
    }
    return p;
}

// A piece of a header: plain text as it came, or a run of encoded words
// separated by nothing but blanks, already decoded.
struct TrechoCabecalho
{
    bool codificado = false;
    QByteArray bruto; // plain text
    QString texto;    // the decoded run
};

// The header value on one line, without blanks at either end.
QByteArray desdobrado(const QByteArray &valor)
{
    QByteArray s = valor;
    s.replace("\r\n", "").replace("\n", "").replace("\r", "");
    return s.trimmed();
}

// An unfolded header value cut into pieces.
QList<TrechoCabecalho> trechosDe(const QByteArray &s)
{
    QList<TrechoCabecalho> trechos;
    QByteArray simples;
    qsizetype i = 0;
    while (i < s.size()) {
        std::optional<PalavraCodificada> p = lerPalavra(s, i);
        if (!p) {
            simples += s[i++];
            continue;
        }
        if (!simples.isEmpty())
            trechos << TrechoCabecalho{false, std::exchange(simples, {}), {}};
        // the run: words of one charset join their bytes before they are read
        // (a character may be split across two of them)
        QString texto;
        QByteArray charset = p->charset;
        QByteArray bytes = p->conteudo;
        i = p->fim;
        for (;;) {
            qsizetype j = i;
            while (j < s.size() && espaco(s[j]))
                ++j;
            std::optional<PalavraCodificada> seguinte = lerPalavra(s, j);
            if (!seguinte)
                break;
            if (seguinte->charset.compare(charset, Qt::CaseInsensitive) != 0) {
                texto += DecodificarTexto(bytes, charset);
                charset = seguinte->charset;
                bytes.clear();
            }
            bytes += seguinte->conteudo;
            i = seguinte->fim;
        }
        texto += DecodificarTexto(bytes, charset);
        trechos << TrechoCabecalho{true, {}, texto};
    }
    if (!simples.isEmpty())
        trechos << TrechoCabecalho{false, simples, {}};
    return trechos;
}

// The header value unfolded and cut into pieces.
QList<TrechoCabecalho> trechosCabecalho(const QByteArray &valor)
{
    return trechosDe(desdobrado(valor));
}

// An unstructured header (the subject) as text.
QString decodificarCabecalho(const QByteArray &valor)
{
    QString texto;
    for (const TrechoCabecalho &t : trechosCabecalho(valor))
        texto += t.codificado ? t.texto : DecodificarTexto(t.bruto, {});
    return texto;
}

// Names and comments of an address list with each run of encoded words
// rewritten as one UTF-8 word, which GMime's parser reads whole.
QByteArray frasesUnidas(const QByteArray &frase)
{
    QByteArray s;
    for (const TrechoCabecalho &t : trechosDe(frase))
        s += t.codificado
                 ? "=?UTF-8?B?" + t.texto.toUtf8().toBase64() + "?="
                 : QByteArray(t.bruto).replace("=?", "=?UTF-8?Q?=3D?=?"); // a malformed word stays text
    return s;
}

// What ends a bare word of an address list.
bool delimitaEndereco(char c)
{
    return espaco(c) || c == ',' || c == ';' || c == ':' || c == '<' || c == '>' || c == '(' || c == ')' ||
           c == '"';
}

// A structured header (an address list) with its names and comments as
// frasesUnidas gives them. The addresses themselves (between angle brackets,
// or a bare word holding an "@") go as they came: GMime reads no encoded word
// there, so neither a rewritten word nor the escape of "=?" would be undone.
QByteArray palavrasUnidas(const QByteArray &valor)
{
    const QByteArray s = desdobrado(valor);
    QByteArray unidas, frase;
    const auto endereco = [&](const QByteArray &bruto) {
        unidas += frasesUnidas(std::exchange(frase, {})) + bruto;
    };
    bool aspas = false;
    int comentario = 0;
    qsizetype i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (aspas || comentario > 0) {
            frase += c;
            if (c == '\\' && i + 1 < s.size())
                frase += s[++i];
            else if (aspas && c == '"')
                aspas = false;
            else if (!aspas && c == '(')
                ++comentario;
            else if (!aspas && c == ')')
                --comentario;
            ++i;
        } else if (c == '"' || c == '(') {
            aspas = c == '"';
            comentario = c == '(' ? 1 : 0;
            frase += s[i++];
        } else if (c == '<') {
            const qsizetype fim = s.indexOf('>', i);
            const qsizetype ate = fim < 0 ? s.size() : fim + 1;
            endereco(s.mid(i, ate - i));
            i = ate;
        } else if (const std::optional<PalavraCodificada> p = lerPalavra(s, i)) {
            frase += s.mid(i, p->fim - i); // a well-formed word, whatever it holds
            i = p->fim;
        } else if (!delimitaEndereco(c)) {
            qsizetype fim = i;
            while (fim < s.size() && !delimitaEndereco(s[fim]))
                ++fim;
            const QByteArray palavra = s.mid(i, fim - i);
            if (palavra.contains('@'))
                endereco(palavra);
            else
                frase += palavra;
            i = fim;
        } else {
            frase += s[i++];
        }
    }
    return unidas + frasesUnidas(frase);
}

// The raw value of a header of the message; empty when it has none.
QByteArray valorBruto(GMimeObject *objeto, const char *nome)
{
    GMimeHeader *h = g_mime_header_list_get_header(g_mime_object_get_header_list(objeto), nome);
    const char *v = h ? g_mime_header_get_raw_value(h) : nullptr;
    return v ? QByteArray(v) : QByteArray();
}

// A display name as a reader sees it, quoted when it holds what delimits
// addresses.
QString nomeExibido(const QString &nome)
{
    static const QString especiais = QStringLiteral("()<>[]:;@\\,.\"");
    bool citar = false;
    for (const QChar c : nome)
        citar = citar || especiais.contains(c);
    if (!citar)
        return nome;
    QString n = nome;
    n.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

// The addresses of a list as one text: "Nome <endereço>, grupo: a@b, c@d;".
QString textoEnderecos(InternetAddressList *lista)
{
    QStringList partes;
    const int n = internet_address_list_length(lista);
    for (int i = 0; i < n; ++i) {
        InternetAddress *a = internet_address_list_get_address(lista, i);
        const QString nome = textoCabecalho(internet_address_get_name(a)).simplified();
        if (INTERNET_ADDRESS_IS_MAILBOX(a)) {
            const QString endereco =
                textoCabecalho(internet_address_mailbox_get_addr(INTERNET_ADDRESS_MAILBOX(a)));
            partes << (nome.isEmpty()
                           ? endereco
                           : nomeExibido(nome) + QStringLiteral(" <") + endereco + QLatin1Char('>'));
        } else if (INTERNET_ADDRESS_IS_GROUP(a)) {
            partes << nomeExibido(nome) + QStringLiteral(": ") +
                          textoEnderecos(internet_address_group_get_members(INTERNET_ADDRESS_GROUP(a))) +
                          QLatin1Char(';');
        }
    }
    return partes.join(QStringLiteral(", "));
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
    const QByteArray de = valorBruto(GMIME_OBJECT(msg.get()), "From");
    if (gmime::Ptr<InternetAddressList> lista{
            internet_address_list_parse(opcoesLeitura(), palavrasUnidas(de).constData())})
        m.de = textoEnderecos(lista.get()).trimmed();
    if (m.de.isEmpty()) // an address GMime could not parse: the header as it came
        m.de = decodificarCabecalho(de).trimmed();
    m.assunto = decodificarCabecalho(valorBruto(GMIME_OBJECT(msg.get()), "Subject"));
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
