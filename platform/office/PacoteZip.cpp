/*
 * Wraps libzip over a package held in memory. The constructor opens the bytes read-only with
 * consistency checks; ler reads one entry whole, up to MaximoEntrada; comEntradas builds a new
 * archive in which some entries are replaced. The zip source reads straight from m_bytes's data
 * without taking ownership, so m_bytes must live as long as m_zip. When opening fails, m_zip stays
 * null, m_erro holds libzip's message, and entradas, contem and ler return empty or false.
 */
#include "PacoteZip.h"

#include <zip.h>

#include <cstdio>
#include <vector>

namespace office {

namespace {
// Package parts we read ourselves are small XML files; anything bigger is
// not what we are looking for.
constexpr qint64 MaximoEntrada = 16 * 1024 * 1024;

QString textoErro(zip_error_t *e)
{
    return QString::fromUtf8(zip_error_strerror(e));
}
} // namespace

PacoteZip::PacoteZip(const QByteArray &bytes) : m_bytes(bytes)
{
    zip_error_t erro;
    zip_error_init(&erro);
    // The last-but-one argument 0 tells libzip not to free the buffer, which belongs to m_bytes.
    zip_source_t *fonte =
        zip_source_buffer_create(m_bytes.constData(), zip_uint64_t(m_bytes.size()), 0, &erro);
    if (fonte) {
        // On failure the archive did not take the source, so it is freed here; on success
        // zip_discard in the destructor frees it.
        m_zip = zip_open_from_source(fonte, ZIP_RDONLY | ZIP_CHECKCONS, &erro);
        if (!m_zip)
            zip_source_free(fonte);
    }
    if (!m_zip)
        m_erro = textoErro(&erro);
    zip_error_fini(&erro);
}

PacoteZip::~PacoteZip()
{
    if (m_zip)
        zip_discard(m_zip);
}

QStringList PacoteZip::entradas() const
{
    QStringList nomes;
    if (!m_zip)
        return nomes;
    // Entries whose name cannot be read are skipped, so the list may be shorter than the entry
    // count.
    const zip_int64_t n = zip_get_num_entries(m_zip, 0);
    for (zip_int64_t i = 0; i < n; ++i)
        if (const char *nome = zip_get_name(m_zip, zip_uint64_t(i), ZIP_FL_ENC_GUESS))
            nomes << QString::fromUtf8(nome);
    return nomes;
}

bool PacoteZip::contem(const QString &nome) const
{
    return m_zip && zip_name_locate(m_zip, nome.toUtf8().constData(), ZIP_FL_ENC_GUESS) >= 0;
}

QByteArray PacoteZip::ler(const QString &nome, bool *ok) const
{
    if (ok)
        *ok = false;
    if (!m_zip)
        return {};
    // Names are looked up as UTF-8; a missing entry returns empty with *ok false.
    const zip_int64_t i = zip_name_locate(m_zip, nome.toUtf8().constData(), ZIP_FL_ENC_GUESS);
    if (i < 0)
        return {};
    zip_file_t *f = zip_fopen_index(m_zip, zip_uint64_t(i), 0);
    if (!f)
        return {};
    QByteArray dados;
    char bloco[16384];
    bool bom = true;
    for (;;) {
        const zip_int64_t n = zip_fread(f, bloco, sizeof bloco);
        // A read error, or growth past MaximoEntrada (say a 20 MiB part), gives an empty result
        // and *ok false, not a truncated part.
        if (n < 0 || dados.size() + n > MaximoEntrada) {
            bom = false;
            break;
        }
        if (n == 0)
            break;
        dados.append(bloco, qsizetype(n));
    }
    zip_fclose(f); // reports a checksum mismatch found at the end
    if (!bom)
        return {};
    if (ok)
        *ok = true;
    return dados;
}

QByteArray PacoteZip::comEntradas(const QByteArray &bytes, const QHash<QString, QByteArray> &novas,
                                  QString *erro)
{
    // Each failure path sets *erro when given and returns an empty array, which callers test for.
    const auto falhar = [erro](const QString &texto) {
        if (erro)
            *erro = texto;
        return QByteArray();
    };
    PacoteZip origem(bytes);
    if (!origem.valido())
        return falhar(origem.erro());

    // A new archive in an empty buffer: each entry copied from the original,
    // or taken from novas. (Writing back into the original's own buffer makes
    // libzip 1.7 free memory it does not own.)
    zip_error_t ze;
    zip_error_init(&ze);
    zip_source_t *destino = zip_source_buffer_create(nullptr, 0, 0, &ze);
    // ZIP_TRUNCATE starts an empty archive in the new buffer.
    zip_t *z = destino ? zip_open_from_source(destino, ZIP_TRUNCATE, &ze) : nullptr;
    if (!z) {
        if (destino)
            zip_source_free(destino);
        const QString texto = textoErro(&ze);
        zip_error_fini(&ze);
        return falhar(texto);
    }
    zip_error_fini(&ze);
    // The extra reference keeps destino alive after zip_close so the written bytes can be read
    // back below.
    zip_source_keep(destino);

    bool bom = true;
    const zip_int64_t n = zip_get_num_entries(origem.m_zip, 0);
    for (zip_int64_t i = 0; bom && i < n; ++i) {
        const char *nome = zip_get_name(origem.m_zip, zip_uint64_t(i), 0);
        if (!nome)
            continue;
        const auto nova = novas.constFind(QString::fromUtf8(nome));
        // Replaced entries are read from the QByteArray in novas and the rest are copied from
        // origem's archive; both are read when zip_close writes, so novas and origem must outlive
        // that call.
        zip_source_t *s = nova != novas.cend()
                              ? zip_source_buffer(z, nova->constData(), zip_uint64_t(nova->size()), 0)
                              : zip_source_zip(z, origem.m_zip, zip_uint64_t(i), 0, 0, -1);
        // If zip_file_add fails it has not taken the source, so the source is freed here and the
        // loop stops.
        const zip_int64_t indice = s ? zip_file_add(z, nome, s, 0) : -1;
        if (indice < 0) {
            if (s)
                zip_source_free(s);
            bom = false;
        } else {
            // The copy lives only in memory for the next reader: no deflating.
            zip_set_file_compression(z, zip_uint64_t(indice), ZIP_CM_STORE, 0);
        }
    }
    // zip_close writes the whole archive into destino; after a failure z is discarded and the
    // extra reference on destino is dropped.
    if (!bom || zip_close(z) < 0) {
        const QString texto = QString::fromUtf8(zip_strerror(z));
        zip_discard(z);
        zip_source_free(destino);
        return falhar(texto);
    }

    QByteArray saida;
    if (zip_source_open(destino) == 0) {
        // The size is found by seeking to the end, and the data is then read from the start in one
        // call; a short read clears the output.
        if (zip_source_seek(destino, 0, SEEK_END) == 0) {
            const zip_int64_t tamanho = zip_source_tell(destino);
            if (tamanho > 0 && zip_source_seek(destino, 0, SEEK_SET) == 0) {
                saida.resize(qsizetype(tamanho));
                if (zip_source_read(destino, saida.data(), zip_uint64_t(tamanho)) != tamanho)
                    saida.clear();
            }
        }
        zip_source_close(destino);
    }
    zip_source_free(destino);
    // An empty package is reported as a failure like any other.
    if (saida.isEmpty())
        return falhar(QStringLiteral("falha ao regravar o pacote"));
    return saida;
}

} // namespace office
