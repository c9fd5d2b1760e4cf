/*
 * Opens files, web and mail addresses and folders for the user through one replaceable opener,
 * turning each outcome into a shell-style code whose known failures show a text from kShellErros.
 * Local paths are checked before opening: only existing regular files without an execute bit pass,
 * or existing folders for OpenMyFolder. The file also writes a browser emulation setting and
 * switches the edit controls of a detail form on or off together. It also checks the session's
 * global administrator right.
 */
#include "uFuncoes.h"
#include "ArquivoGravado.h"

#include "Dialogs.h"
#include "Sessao.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QTextBrowser>
#include <QTextEdit>
#include <QVariant>
#include <QWidget>

#include <exception>
#include <iterator>
#include <utility>

namespace {

// A shell error code paired with the text shown for it.
struct ShellErro
{
    int code;
    const char16_t *text;
};

// Texts shown for the shell's error codes; a code missing here shows nothing.
const ShellErro kShellErros[] = {
    {0, u"O sistema operacional está sem memória ou recursos."},
    {2, u"O arquivo especificado não foi encontrado"},
    {3, u"O caminho especificado não foi encontrado."},
    {5, u"Windows 95 apenas: O sistema operacional negou acesso ao arquivo especificado"},
    {8, u"Apenas Windows 95: Não havia memória suficiente para concluir a operaçãon."},
    {10, u"Versão errada do Windows"},
    {11, u"O arquivo .EXE é inválido (não Win32 .EXE ou erro na imagem .EXE))"},
    {12, u"O aplicativo foi projetado para um sistema operacional diferente"},
    {13, u"O aplicativo foi projetado para MS-DOS 4.0"},
    {15, u"Tentativa de carregar um programa em modo real"},
    {16, u"Tentativa de carregar uma segunda instância de um aplicativo com segmentos de dados não somente "
         u"leitura."},
    {19, u"Tentativa de carregar um arquivo de aplicativo compactado."},
    {20, u" Falha no arquivo de biblioteca de vínculo dinâmico (DLL)."},
    {26, u"Ocorreu uma violação de compartilhamento.."},
    {27, u"A associação do nome do arquivo está incompleta ou inválida"},
    {28, u"A transação DDE não pôde ser concluída porque a solicitação expirou."},
    {29, u" A transação DDE falhou."},
    {30, u"A transação DDE não pôde ser completada porque outras transações DDE estavam sendo processadas.."},
    {31, u"Não há nenhum aplicativo associado à extensão de nome de arquivo fornecida.."},
    {32, u"Windows 95 apenas: A biblioteca de vínculo dinâmico especificada não foi encontrada."},
};

// Returned on success; OpenMyURL and OpenMyFolder look up a text only for codes of 32 or less.
constexpr int kShellOk = 33; // anything above 32 is success

// A function-local static built on first use; while it is empty, openWithDesktop falls back to
// QDesktopServices.
UrlOpener &currentOpener()
{
    static UrlOpener opener;
    return opener;
}

bool openWithDesktop(const QUrl &url)
{
    const UrlOpener &opener = currentOpener();
    if (opener)
        return opener(url);
    return QDesktopServices::openUrl(url);
}

// A local path: only an existing regular file without any execute bit, after
// following symbolic links.
int openLocalFile(const QString &path)
{
    if (path.isEmpty())
        return SHELL_ERRO_ARQUIVO_NAO_ENCONTRADO;
    const QFileInfo info(path);
    if (!info.exists()) {
        // A missing file in an existing folder reports the file as not found; a missing folder
        // reports the path as not found.
        return info.absoluteDir().exists() ? SHELL_ERRO_ARQUIVO_NAO_ENCONTRADO
                                           : SHELL_ERRO_CAMINHO_NAO_ENCONTRADO;
    }
    const QString real = info.canonicalFilePath();
    const QFileInfo target(real);
    constexpr auto anyExec =
        QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    // Folders, executables and paths whose real target cannot be resolved are refused with the
    // no-association code, as is a failed open.
    if (real.isEmpty() || !target.isFile() || (target.permissions() & anyExec))
        return SHELL_ERRO_SEM_ASSOCIACAO;
    return openWithDesktop(QUrl::fromLocalFile(real)) ? kShellOk : SHELL_ERRO_SEM_ASSOCIACAO;
}

int openTarget(const QString &given)
{
    const QString text = given.trimmed();
    if (text.isEmpty())
        return SHELL_ERRO_ARQUIVO_NAO_ENCONTRADO;

    // A scheme has two or more characters, so "C:" never counts as one.
    static const QRegularExpression schemeRx(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]+):"));
    const QRegularExpressionMatch m = schemeRx.match(text);
    if (!m.hasMatch())
        return openLocalFile(text);

    const QString scheme = m.captured(1).toLower();
    const QUrl url(text, QUrl::TolerantMode);
    if (scheme == u"http" || scheme == u"https") {
        // An http or https address without a host is reported as not found rather than opened.
        if (!url.isValid() || url.host().isEmpty())
            return SHELL_ERRO_ARQUIVO_NAO_ENCONTRADO;
        return openWithDesktop(url) ? kShellOk : SHELL_ERRO_SEM_ASSOCIACAO;
    }
    if (scheme == u"mailto") {
        if (!url.isValid())
            return SHELL_ERRO_ARQUIVO_NAO_ENCONTRADO;
        return openWithDesktop(url) ? kShellOk : SHELL_ERRO_SEM_ASSOCIACAO;
    }
    // A file: URL is turned back into a local path and passes the same checks as a plain path.
    if (scheme == u"file")
        return url.isValid() && url.isLocalFile() ? openLocalFile(url.toLocalFile())
                                                  : SHELL_ERRO_ARQUIVO_NAO_ENCONTRADO;
    // Any other scheme is refused, unless the text is the name of a file here.
    if (QFileInfo::exists(text))
        return openLocalFile(text);
    return SHELL_ERRO_SEM_ASSOCIACAO;
}

} // namespace

QString ShellErrorText(int code)
{
    // A linear search over the table; a code the table lacks gives an empty text, and callers then
    // show nothing.
    for (const ShellErro &e : kShellErros) {
        if (e.code == code)
            return QString::fromUtf16(e.text);
    }
    return {};
}

bool AbrirNoDesktop(const QUrl &url)
{
    return openWithDesktop(url);
}

UrlOpener SetUrlOpener(UrlOpener opener)
{
    // The previous opener is returned so a caller can put it back later.
    return std::exchange(currentOpener(), std::move(opener));
}

void OpenMyURL(const QString &url)
{
    // Exceptions raised while opening become an error dialog; one that is not a std::exception
    // shows the text for code 0.
    try {
        const int code = openTarget(url);
        if (code <= 32) {
            const QString text = ShellErrorText(code);
            if (!text.isEmpty())
                Dialogs::error(text);
        }
    } catch (const std::exception &e) {
        Dialogs::error(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        Dialogs::error(ShellErrorText(0));
    }
}

void OpenMyFolder(const QString &pasta)
{
    const QFileInfo info(pasta.trimmed());
    const QString real = info.canonicalFilePath();
    int code = SHELL_ERRO_CAMINHO_NAO_ENCONTRADO;
    // Only a path that resolves to an existing folder is opened; anything else, files included,
    // reports the path as not found.
    if (!pasta.trimmed().isEmpty() && !real.isEmpty() && QFileInfo(real).isDir())
        code = openWithDesktop(QUrl::fromLocalFile(real)) ? kShellOk : SHELL_ERRO_SEM_ASSOCIACAO;
    if (code <= 32) {
        const QString text = ShellErrorText(code);
        if (!text.isEmpty())
            Dialogs::error(text);
    }
}

void AvisarArquivoGravado(const QString &mensagem, const QString &arquivo)
{
    const QFileInfo info(arquivo);
    // Lines are split with carriage returns; Yes opens the folder holding the file, not the file
    // itself.
    if (Dialogs::question(mensagem + QStringLiteral("\rArquivo: ") +
                          QDir::toNativeSeparators(info.absoluteFilePath()) +
                          QStringLiteral("\r\rAbrir a pasta do arquivo?")))
        OpenMyFolder(info.absolutePath());
}

// ---- browser emulation -----------------------------------------------------

int SetIEEmulation(int version)
{
    int value;
    // Versions 7 to 10 map to their own values; every other version, 11 included, takes 11001.
    switch (version) {
    case 7:
        value = 7000;
        break;
    case 8:
        value = 8888;
        break;
    case 9:
        value = 9999;
        break;
    case 10:
        value = 10001;
        break;
    default:
        value = 11001;
        break;
    }
    // The setting's key is named after the executable's file name; without an application instance
    // a fixed name is used.
    const QString exe = QCoreApplication::instance()
                            ? QFileInfo(QCoreApplication::applicationFilePath()).fileName()
                            : QStringLiteral("PRIVANTO");
    QSettings settings;
    // Stored through a default-constructed QSettings, so where it lands depends on the
    // application's organization and application names and on the platform.
    settings.setValue(QStringLiteral("FeatureControl/FEATURE_BROWSER_EMULATION/") + exe, value);
    return value;
}

// ---- detail forms ----------------------------------------------------------

namespace {

bool isBound(const QWidget *w)
{
    // A control counts as bound when its dbField property holds a non-empty text.
    return !w->property("dbField").toString().isEmpty();
}

// Line edits and the like inside a combo box, spin box, date edit or item view
// belong to that control and are not switched on their own.
bool isInnerPart(const QWidget *w, const QWidget *form)
{
    // Walks the ancestors up to, but not including, the form.
    for (const QWidget *p = w->parentWidget(); p && p != form; p = p->parentWidget()) {
        if (qobject_cast<const QComboBox *>(p) || qobject_cast<const QAbstractSpinBox *>(p) ||
            qobject_cast<const QAbstractItemView *>(p))
            return true;
    }
    return false;
}

bool isEditControl(QWidget *w, const QWidget *form)
{
    if (isInnerPart(w, form))
        return false;
    // Line edits, plain text edits and spin boxes are switched whether bound or not.
    if (qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QSpinBox *>(w) ||
        qobject_cast<QDoubleSpinBox *>(w))
        return true;
    // A QTextBrowser is also a QTextEdit, but it is left out.
    if (qobject_cast<QTextEdit *>(w))
        return !qobject_cast<QTextBrowser *>(w);
    // Combo boxes, group boxes and radio groups are switched only when bound.
    if (!isBound(w))
        return false;
    if (qobject_cast<QComboBox *>(w) || qobject_cast<QGroupBox *>(w))
        return true;
    // A bound container holding a button group is a radio group.
    return w->findChild<QButtonGroup *>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

void setEditControlsEnabled(QWidget *form, bool enabled)
{
    if (!form)
        return;
    // findChildren is recursive, so controls inside nested containers are reached as well.
    const QList<QWidget *> children = form->findChildren<QWidget *>();
    for (QWidget *w : children) {
        if (isEditControl(w, form))
            w->setEnabled(enabled);
    }
}

} // namespace

void DisableEditComponents(QWidget *form)
{
    setEditControlsEnabled(form, false);
}

void EnableEditComponents(QWidget *form)
{
    setEditControlsEnabled(form, true);
}

bool AcessoAdministradorGlobal()
{
    // Any other session gets the warning and a false result.
    if (Sessao::administradorGlobal())
        return true;
    Dialogs::warning(QStringLiteral("ATENÇÃO! \rAcesso permitido somente ao ADMINISTRADOR GLOBAL"));
    return false;
}
