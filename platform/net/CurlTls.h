#pragma once
// libcurl plumbing shared by the HTTPS clients of this library (not part of its
// interface).

#include <QByteArray>
#include <QString>

#include <curl/curl.h>

namespace curltls {

// libcurl's global start, once per process.
void iniciar();

// Makes the handle trust the system CA bundle plus the extra CA file (PEM).
// `blob` holds the certificates and must outlive the transfer. False when the
// extra file cannot be read.
bool confiarTambem(CURL *handle, const QString &arquivoCa, QByteArray *blob);

} // namespace curltls
