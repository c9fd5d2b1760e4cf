#include <QApplication>

#include "Configuracao.h"
#include "CriarFormularios.h"
#include "MailConfig.h"
#include "TraducaoQt.h"
#include "uMenuPRIVANTO.h"
#include "uRepositorio.h"

int main(int argc, char **argv)
{
    // The 360 view's embedded web pages share the program's GL contexts.
    // Dates and numbers in Brazilian Portuguese, the file pickers' dates included.
    AdotarPortuguesBrasil(argv);
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("privanto"));
    QApplication::setApplicationName(QStringLiteral("PRIVANTO"));
    // Standard dialogs and buttons in Portuguese; without Qt's translations they stay in English.
    if (!InstalarTraducaoQt())
        qWarning("PRIVANTO: Qt's Portuguese translations were not found (package qt6-translations-l10n)");

    // Mail: the key that opens stored passwords and the extra CA file, from the deployment settings.
    MailConfig mail;
    mail.sealKey = Configuracao::valor(Configuracao::ChaveSigilo).toUtf8();
    mail.extraCaFile = Configuracao::valor(Configuracao::ArquivoCA);
    MailConfig::setCurrent(mail);

    // Every form once, the main window first: its creation opens the
    // organisation connection that the others name.
    TfrmRepositorio repositorio;
    TfrmMenuPRIVANTO menu;
    if (!menu.conectado())
        return 1;
    CriarFormularios(&menu);
    menu.showMaximized();
    return app.exec();
}
