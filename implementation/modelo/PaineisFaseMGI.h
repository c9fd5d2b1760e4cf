#pragma once
// The five phase panels of the model editor and the manager: each a button
// with the phase caption and, under it, labels named per phase (hours, share
// of the hours, share concluded...). The button selects the phase.
//
//   m_fases = MontarPaineisFaseMGI(ui->layFases, {kLblHoras, kLblPerc}, [this](int f) { SelecionarFase(f);
//   }); m_fases.at(0).rotulos.at(1)->setText("12%");   // lblPPerc

#include <QList>

#include <array>
#include <functional>

class QBoxLayout;
class QFrame;
class QLabel;
class QPushButton;

struct PainelFaseMGI
{
    QFrame *painel = nullptr;
    QPushButton *botao = nullptr;
    QList<QLabel *> rotulos;
};

// The object names of one kind of label, phase 1 to 5.
using NomesFaseMGI = std::array<const char *, 5>;

// The hours and the share of each phase, as the model editor and the manager name their labels.
inline constexpr NomesFaseMGI kLblHorasFase{"lblPreparar", "lblOrganizar", "lblImplementar", "lblGovernar",
                                            "lblEncerrar"};
inline constexpr NomesFaseMGI kLblPercFase{"lblPPerc", "lblOPerc", "lblIPerc", "lblGPerc", "lblEPerc"};

QList<PainelFaseMGI> MontarPaineisFaseMGI(QBoxLayout *layout, const QList<NomesFaseMGI> &rotulos,
                                          const std::function<void(int fase)> &aoEscolher);
