/*
 * Builds one frame per phase, 1 to FasesMGI, each holding the phase button and one label per name
 * array given, and adds each frame to the layout. It returns the panels in phase order. Clicking a
 * panel's button calls aoEscolher with that panel's phase.
 */
#include "PaineisFaseMGI.h"

#include "CodigoMGI.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

const NomesFaseMGI kBotoes{"btnPreparar", "btnOrganizar", "btnImplementar", "btnSustentar", "btnEncerrar"};

} // namespace

QList<PainelFaseMGI> MontarPaineisFaseMGI(QBoxLayout *layout, const QList<NomesFaseMGI> &rotulos,
                                          const std::function<void(int fase)> &aoEscolher)
{
    QList<PainelFaseMGI> paineis;
    for (int fase = 1; fase <= FasesMGI; ++fase) {
        PainelFaseMGI p;
        p.painel = new QFrame(layout->parentWidget());
        p.painel->setObjectName(QStringLiteral("pnlFase%1").arg(fase));
        auto *lay = new QVBoxLayout(p.painel);
        lay->setContentsMargins(4, 2, 4, 2);
        lay->setSpacing(0);
        p.botao = new QPushButton(NomeFaseMGI(fase), p.painel);
        p.botao->setObjectName(QString::fromLatin1(kBotoes.at(fase - 1)));
        lay->addWidget(p.botao);
        for (const NomesFaseMGI &nomes : rotulos) {
            auto *l = new QLabel(QStringLiteral("0"), p.painel);
            l->setObjectName(QString::fromLatin1(nomes.at(fase - 1)));
            l->setAlignment(Qt::AlignCenter);
            lay->addWidget(l);
            p.rotulos << l;
        }
        layout->addWidget(p.painel);
        // The lambda keeps its own copies of aoEscolher and fase, so each button still reports its
        // own phase after the loop ends. With the button as context, the connection ends when the
        // button goes.
        QObject::connect(p.botao, &QPushButton::clicked, p.botao, [aoEscolher, fase] { aoEscolher(fase); });
        paineis << p;
    }
    return paineis;
}
