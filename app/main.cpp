#include <QApplication>

#include "uFormularios.h"
#include "uMenuPRIVANTO.h"
#include "uRepositorio.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("privanto"));
    QApplication::setApplicationName(QStringLiteral("PRIVANTO"));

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
