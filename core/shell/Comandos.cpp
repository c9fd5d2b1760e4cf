#include "Comandos.h"

#include "Modulos.h"

#include <QAction>

namespace {

// Rides on a wired action: what its screen gives the command.
class AlvoComando : public QObject
{
public:
    AlvoComando(std::function<QVariant()> f, QObject *dono) : QObject(dono), alvo(std::move(f))
    {
        setObjectName(QStringLiteral("alvoComando"));
    }
    std::function<QVariant()> alvo;
};

AlvoComando *alvoDe(const QAction *acao)
{
    return acao->findChild<AlvoComando *>(QStringLiteral("alvoComando"), Qt::FindDirectChildrenOnly);
}

} // namespace

bool ExecutarComando(const QString &nome)
{
    const std::function<bool()> executar = Modulos::comando(nome);
    return executar && executar();
}

bool ExecutarComando(const QString &nome, const QVariant &alvo)
{
    if (!alvo.isValid())
        return ExecutarComando(nome);
    const std::function<bool(const QVariant &)> executar = Modulos::comandoPara(nome);
    return executar && executar(alvo);
}

QVariant AlvoDoComando(const QAction *acao)
{
    const AlvoComando *a = alvoDe(acao);
    return a && a->alvo ? a->alvo() : QVariant();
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
        QObject::connect(acao, &QAction::triggered, acao, [acao] {
            ExecutarComando(acao->property(kPropriedadeComando).toString(), AlvoDoComando(acao));
        });
    return acao;
}

QAction *LigarComando(QAction *acao, const QString &nome, std::function<QVariant()> alvo)
{
    if (AlvoComando *a = alvoDe(acao))
        a->alvo = std::move(alvo);
    else
        new AlvoComando(std::move(alvo), acao);
    return LigarComando(acao, nome);
}
