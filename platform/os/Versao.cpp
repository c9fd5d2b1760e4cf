#include "Versao.h"

#include <QByteArrayView>
#include <QFile>

#include <cctype>

#ifndef PRIVANTO_VERSAO
#error "PRIVANTO_VERSAO must be defined by the build"
#endif

namespace {

// Kept in the program even where nothing reads it.
[[gnu::used]] const char kMarcador[] = "PRIVANTO_VERSION_MARKER=" PRIVANTO_VERSAO;
constexpr qsizetype kTamanhoPrefixo = qsizetype(sizeof("PRIVANTO_VERSION_MARKER=")) - 1;

// The search uses the marker's own prefix, so a program holds one copy of it.
QByteArrayView prefixo()
{
    return QByteArrayView(kMarcador, kTamanhoPrefixo);
}

bool terminaVersao(char c)
{
    return c == '\0' || c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// "a.b.c.d" at the start of the bytes, ended by a terminator or the end.
QString versaoEm(QByteArrayView bytes)
{
    qsizetype fim = 0;
    while (fim < bytes.size() && fim < 32 && (std::isdigit(uchar(bytes[fim])) || bytes[fim] == '.'))
        ++fim;
    if (fim < bytes.size() && !terminaVersao(bytes[fim]))
        return {};
    const QList<QByteArray> partes = bytes.first(fim).toByteArray().split('.');
    if (partes.size() != 4)
        return {};
    QStringList numeros;
    for (const QByteArray &p : partes) {
        bool ok = false;
        const uint n = p.toUInt(&ok);
        if (p.isEmpty() || p.size() > 5 || !ok || n > 0xFFFF)
            return {};
        numeros << QString::number(n);
    }
    return numeros.join(QLatin1Char('.'));
}

} // namespace

QString Versao::doPrograma()
{
    return QString::fromLatin1(kMarcador + kTamanhoPrefixo);
}

QString Versao::doArquivo(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly) || f.size() <= 0)
        return {};
    QByteArray lido;
    QByteArrayView bytes;
    if (const uchar *m = f.map(0, f.size()))
        bytes = QByteArrayView(reinterpret_cast<const char *>(m), f.size());
    else {
        lido = f.readAll();
        bytes = lido;
    }
    // The first occurrence that states a valid version.
    for (qsizetype i = bytes.indexOf(prefixo()); i >= 0; i = bytes.indexOf(prefixo(), i + 1)) {
        const QString v = versaoEm(bytes.sliced(i + kTamanhoPrefixo));
        if (!v.isEmpty())
            return v;
    }
    return {};
}
