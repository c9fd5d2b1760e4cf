#pragma once
// The action-plan windows' tests: the program with every form, a controller
// open, its business area FOLHA current, and a few ways of typing into the
// windows as a person does.

#include "../../inventory/atividades/TelasTeste.h"
#include "FixturaPlanos.h"

#include <QComboBox>
#include <QLineEdit>

// Picks the entry of a closed list with the arrow keys, as the keyboard does.
inline bool escolhe(QWidget *form, const char *nome, const QString &texto)
{
    auto *c = w<QComboBox>(form, nome);
    const int alvo = c->findText(texto);
    if (alvo < 0)
        return false;
    while (c->currentIndex() != alvo)
        QTest::keyClick(c, c->currentIndex() < alvo ? Qt::Key_Down : Qt::Key_Up);
    return c->currentText() == texto;
}

// Empties a box and types into it (digits only for the date boxes).
inline void digita(QWidget *form, const char *nome, const QString &texto)
{
    auto *e = w<QLineEdit>(form, nome);
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    e->setCursorPosition(0);
    if (!texto.isEmpty())
        QTest::keyClicks(e, texto);
}

inline QVariant coluna(BaseInventario &b, int acao, const char *campo)
{
    return b.valor(
        QStringLiteral("SELECT %1 FROM planoacaoinventario WHERE ID_PLANOINV = :A").arg(QLatin1String(campo)),
        {{QStringLiteral("A"), acao}});
}
