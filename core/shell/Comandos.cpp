#include "Comandos.h"

#include "Modulos.h"

#include <QAction>

bool ExecutarComando(const QString &nome)
{
    const std::function<void()> executar = Modulos::comando(nome);
    if (!executar)
        return false;
    executar();
    return true;
}

QAction *LigarComando(QAction *acao, const QString &nome)
{
    acao->setEnabled(bool(Modulos::comando(nome)));
    QObject::connect(acao, &QAction::triggered, acao, [nome] { ExecutarComando(nome); });
    return acao;
}
