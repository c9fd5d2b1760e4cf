#include "Comandos.h"

#include "Modulos.h"

#include <QAction>

bool ExecutarComando(const QString &nome)
{
    const std::function<bool()> executar = Modulos::comando(nome);
    return executar && executar();
}

QAction *LigarComando(QAction *acao, const QString &nome)
{
    // The command's name rides on the action: wiring it again (to look the
    // command up once more, or to point it at another name) keeps one
    // connection, so a trigger runs the command once.
    const bool ligada = acao->property(kPropriedadeComando).isValid();
    acao->setProperty(kPropriedadeComando, nome);
    acao->setEnabled(bool(Modulos::comando(nome)));
    if (!ligada)
        QObject::connect(acao, &QAction::triggered, acao,
                         [acao] { ExecutarComando(acao->property(kPropriedadeComando).toString()); });
    return acao;
}
