// Replaces a program and dies at the named step, as a power cut or a kill would.
//   troca_interrompida <program> <file with the new bytes> gravado|guardado

#include <QCoreApplication>
#include <QFile>

#include <csignal>

#include "Instalador.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    QFile novo(args.at(2));
    if (!novo.open(QIODevice::ReadOnly))
        return 2;
    const Instalador::Etapa morrerEm =
        args.at(3) == QLatin1String("gravado") ? Instalador::Etapa::Gravado : Instalador::Etapa::Guardado;
    QString erro;
    Instalador::substituirPrograma(args.at(1), novo.readAll(), &erro, [morrerEm](Instalador::Etapa etapa) {
        if (etapa == morrerEm)
            std::raise(SIGKILL);
    });
    return 3; // not reached when the step came
}
