/*
 * Decides whether a text is a web address or a local path and turns it into a QUrl for
 * AbrirNoDesktop. It warns and returns false for an empty text and for any text that yields no
 * URL.
 */
#include "IdentifyAndOpen.h"

#include "Dialogs.h"
#include "uFuncoes.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

bool IdentifyAndOpen(const QString &texto)
{
    if (texto.isEmpty()) {
        Dialogs::warning(QStringLiteral("A string fornecida está vazia."));
        return false;
    }
    // Requires http or https, a first host character other than whitespace, '/', '$', '.', '?' or
    // '#', and no whitespace anywhere after that.
    static const QRegularExpression endereco(QStringLiteral("^https?://[^\\s/$.?#].[^\\s]*$"),
                                             QRegularExpression::CaseInsensitiveOption);
    QUrl url;
    if (endereco.match(texto).hasMatch()) {
        url = QUrl(texto, QUrl::StrictMode);
    } else {
        // A folder, or a regular file without any execute bit, after following links.
        const QFileInfo info(texto);
        // A missing path leaves real empty, and the isEmpty check below then leaves url unset.
        const QString real = info.exists() ? info.canonicalFilePath() : QString();
        const QFileInfo alvo(real);
        constexpr auto execucao =
            QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther;
        if (!real.isEmpty() && (alvo.isDir() || (alvo.isFile() && !(alvo.permissions() & execucao))))
            url = QUrl::fromLocalFile(real);
    }
    // An empty url here means neither branch accepted the text.
    if (!url.isValid() || url.isEmpty()) {
        Dialogs::warning(
            QStringLiteral("A string fornecida não é um link válido nem um caminho de arquivo."));
        return false;
    }
    return AbrirNoDesktop(url);
}
