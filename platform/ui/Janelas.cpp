/*
 * Three small window helpers: pulling a window back inside its screen, enabling a list form's
 * browse or edit buttons by object name, and a show/hide toggle for a password box. The only state
 * they keep is one static re-entry flag.
 */
#include "Janelas.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>

#include <algorithm>

void MantemNaTela(QWidget *janela)
{
    static bool ajustando = false; // the move below comes back here
    if (ajustando || !janela || !janela->isVisible())
        return;
    const QScreen *tela = janela->screen();
    if (!tela)
        return;
    const QRect area = tela->geometry();
    const QRect g = janela->frameGeometry();
    QPoint p = g.topLeft();
    // Right and bottom are fixed first and left and top last, so a window larger than the screen
    // keeps its top-left corner visible. Example: on a 1920-wide screen, an 800-wide frame at x
    // 1500 goes to 1919 - 800 + 1 = 1120.
    if (g.right() > area.right())
        p.setX(area.right() - g.width() + 1);
    if (g.bottom() > area.bottom())
        p.setY(area.bottom() - g.height() + 1);
    p.setX(std::max(p.x(), area.left()));
    p.setY(std::max(p.y(), area.top()));
    if (p != g.topLeft()) {
        ajustando = true;
        janela->move(p);
        ajustando = false;
    }
}

void AlternaBotoesEdicao(QWidget *form, bool editando, const QStringList &outrosDeNavegacao)
{
    if (!form)
        return;
    auto liga = [form](const QString &nome, bool ligado) {
        if (QWidget *b = form->findChild<QWidget *>(nome))
            b->setEnabled(ligado);
    };
    for (const QString &nome : QStringList{QStringLiteral("spbNovo"), QStringLiteral("spbEditar"),
                                           QStringLiteral("spbExcluir"), QStringLiteral("spbVoltar")} +
                                   outrosDeNavegacao)
        liga(nome, !editando);
    liga(QStringLiteral("spbSalvar"), editando);
    liga(QStringLiteral("spbCancelar"), editando);
}

void LigarMostrarSenha(QAbstractButton *botao, QLineEdit *senha)
{
    QObject::connect(botao, &QAbstractButton::clicked, senha, [senha] {
        senha->setEchoMode(senha->echoMode() == QLineEdit::Password ? QLineEdit::Normal
                                                                    : QLineEdit::Password);
    });
}
