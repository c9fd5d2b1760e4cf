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
    acao->setEnabled(bool(Modulos::comando(nome)));
    QObject::connect(acao, &QAction::triggered, acao, [nome] { ExecutarComando(nome); });
    return acao;
}
