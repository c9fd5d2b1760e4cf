#pragma once
// Inside the workbook reader: a zip package held in memory, read and patched
// with libzip. Not for use outside platform/office.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

struct zip;

namespace office {

class PacoteZip
{
public:
    // Opens the archive with libzip's consistency checks. A truncated or
    // damaged archive leaves valido() false with libzip's reason in erro().
    explicit PacoteZip(const QByteArray &bytes);
    ~PacoteZip();
    PacoteZip(const PacoteZip &) = delete;
    PacoteZip &operator=(const PacoteZip &) = delete;

    bool valido() const { return m_zip != nullptr; }
    QString erro() const { return m_erro; }
    QStringList entradas() const;
    bool contem(const QString &nome) const;
    // The entry's uncompressed bytes; *ok false when it is missing or cannot
    // be inflated (bad data, wrong checksum).
    QByteArray ler(const QString &nome, bool *ok = nullptr) const;

    // A copy of the archive with the named entries' content replaced. Empty,
    // with *erro set, if libzip could not write it.
    static QByteArray comEntradas(const QByteArray &bytes, const QHash<QString, QByteArray> &novas,
                                  QString *erro);

private:
    QByteArray m_bytes; // the archive reads from this buffer
    struct zip *m_zip = nullptr;
    QString m_erro;
};

} // namespace office
