/*
 * Sets up libcurl's process-wide state once, and adds an extra PEM file to a handle's trusted CAs
 * by giving libcurl one in-memory bundle: the system bundle followed by that file.
 */
#include "CurlTls.h"

#include <QFile>

#include <mutex>

void curltls::iniciar()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool curltls::confiarTambem(CURL *handle, const QString &arquivoCa, QByteArray *blob)
{
    QFile extra(arquivoCa);
    if (!extra.open(QIODevice::ReadOnly))
        return false;
    // The blob takes the place of the system bundle, so it carries both.
    blob->clear();
    char *sistema = nullptr;
    // When libcurl reports no default bundle path, or the file at that path cannot be read, the
    // blob holds only the extra file.
    if (curl_easy_getinfo(handle, CURLINFO_CAINFO, &sistema) == CURLE_OK && sistema) {
        QFile sys(QString::fromLocal8Bit(sistema));
        if (sys.open(QIODevice::ReadOnly))
            *blob = sys.readAll();
    }
    blob->append('\n');
    blob->append(extra.readAll());
    curl_blob b{blob->data(), size_t(blob->size()), CURL_BLOB_NOCOPY};
    curl_easy_setopt(handle, CURLOPT_CAINFO_BLOB, &b);
    return true;
}
