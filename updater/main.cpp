// PRIVANTO_UPDATE: replaces PRIVANTO beside it with the newest signed release
// and starts PRIVANTO again.

#include <QApplication>

#include "Versao.h"
#include "uAuto.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("privanto"));
    QApplication::setApplicationName(QStringLiteral("PRIVANTO_UPDATE"));
    QApplication::setApplicationVersion(Versao::doPrograma());

    TfrmAutoAtualizar janela;
    janela.show();
    return app.exec();
}
