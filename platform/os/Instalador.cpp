/*
 * Replaces a program file by writing the new bytes to a mkostemp file in the same folder, syncing
 * it and setting its mode. It then hard-links or copies the current file to its ".anterior" name,
 * renames the temporary over the target and syncs the folder. Every failure after the temporary
 * exists goes through desistir, which unlinks it and reports the saved errno text. aoPassar is
 * called after each of the three steps, and only when that step succeeded. Leftover temporaries
 * from earlier runs are deleted first by matching the hidden ".name.novo-" prefix.
 */
#include "Instalador.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes are issued in pieces of at most 1 MiB; a 2.5 MiB payload takes at least three write
// calls, more if the system returns short writes.
constexpr qsizetype kBloco = 1024 * 1024;

QString sistema(int codigo)
{
    return qt_error_string(codigo);
}

QString prefixoTemporario(const QString &nome)
{
    return QLatin1Char('.') + nome + QStringLiteral(".novo-");
}

// Temporary files of earlier runs that died before their rename.
void removerRestos(const QString &pasta, const QString &nome)
{
    QDir dir(pasta);
    const QStringList restos = dir.entryList({prefixoTemporario(nome) + QLatin1Char('*')},
                                             QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &r : restos)
        dir.remove(r);
}

bool gravarTudo(int fd, const QByteArray &dados)
{
    qsizetype feito = 0;
    // A short write just advances feito and loops again; EINTR retries the same piece, and any
    // other error stops with errno left for the caller.
    while (feito < dados.size()) {
        const qsizetype bloco = std::min(kBloco, dados.size() - feito);
        const ssize_t n = ::write(fd, dados.constData() + feito, size_t(bloco));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        feito += n;
    }
    return true;
}

void sincronizarPasta(const QString &pasta)
{
    // Syncing the directory makes the rename itself durable; a failure here is ignored because the
    // replacement has already happened.
    const int fd = ::open(QFile::encodeName(pasta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

QString Instalador::copiaAnterior(const QString &programa)
{
    return programa + QStringLiteral(".anterior");
}

bool Instalador::substituirPrograma(const QString &destino, const QByteArray &dados, QString *erro,
                                    const std::function<void(Etapa)> &aoPassar)
{
    const QFileInfo info(destino);
    const QString pasta = info.absolutePath();
    const QString alvo = info.absoluteFilePath();
    removerRestos(pasta, info.fileName());

    // The temporary sits in the target's own folder so the later rename stays on one file system;
    // mkostemp fills in the six X's.
    QByteArray modelo = QFile::encodeName(pasta + QLatin1Char('/') + prefixoTemporario(info.fileName()) +
                                          QStringLiteral("XXXXXX"));
    const int fd = ::mkostemp(modelo.data(), O_CLOEXEC);
    if (fd < 0) {
        *erro = QStringLiteral("não foi possível criar o arquivo temporário em %1: %2")
                    .arg(pasta, sistema(errno));
        return false;
    }
    const QString temporario = QFile::decodeName(modelo);
    auto desistir = [&](const QString &texto, int codigo) {
        ::unlink(modelo.constData());
        *erro = texto + QStringLiteral(": ") + sistema(codigo);
        return false;
    };

    // The new program keeps the old one's permissions, and can always be run by its owner.
    mode_t modo = 0755;
    struct stat antigo;
    const bool existe = ::stat(QFile::encodeName(alvo).constData(), &antigo) == 0;
    if (existe)
        modo = (antigo.st_mode & 07777) | S_IRUSR | S_IWUSR | S_IXUSR;

    const bool gravou = gravarTudo(fd, dados);
    // errno is saved at once because close and unlink below may overwrite it.
    int codigo = errno;
    if (!gravou) {
        ::close(fd);
        return desistir(QStringLiteral("não foi possível gravar %1").arg(temporario), codigo);
    }
    if (::fsync(fd) != 0 || ::fchmod(fd, modo) != 0) {
        codigo = errno;
        ::close(fd);
        return desistir(QStringLiteral("não foi possível gravar %1").arg(temporario), codigo);
    }
    if (::close(fd) != 0)
        return desistir(QStringLiteral("não foi possível gravar %1").arg(temporario), errno);
    if (aoPassar)
        aoPassar(Etapa::Gravado);

    if (existe) {
        // A second name for the old program: it stays reachable after the rename.
        const QByteArray copia = QFile::encodeName(copiaAnterior(alvo));
        // Any old backup is removed first because link fails on an existing name; ENOENT just
        // means there was none.
        if (::unlink(copia.constData()) != 0 && errno != ENOENT)
            return desistir(
                QStringLiteral("não foi possível substituir a cópia anterior %1").arg(copiaAnterior(alvo)),
                errno);
        // Where a hard link cannot be made, a full copy of the current program is made instead.
        if (::link(QFile::encodeName(alvo).constData(), copia.constData()) != 0 &&
            !QFile::copy(alvo, copiaAnterior(alvo)))
            return desistir(
                QStringLiteral("não foi possível guardar a cópia anterior %1").arg(copiaAnterior(alvo)),
                errno);
    }
    if (aoPassar)
        aoPassar(Etapa::Guardado);

    if (::rename(modelo.constData(), QFile::encodeName(alvo).constData()) != 0)
        return desistir(QStringLiteral("não foi possível substituir %1").arg(alvo), errno);
    sincronizarPasta(pasta);
    if (aoPassar)
        aoPassar(Etapa::Trocado);
    return true;
}
