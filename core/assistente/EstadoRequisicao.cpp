#include "EstadoRequisicao.h"

#include "RequisicaoAssistente.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <QLabel>
#include <QLayout>
#include <QPalette>

void MostrarEstadoRequisicao(QWidget *painel, QLabel *rotulo, const QColor &cor, const QString &texto)
{
    QPalette p = painel->palette();
    p.setColor(QPalette::Window, cor);
    painel->setPalette(p);
    rotulo->setText(texto);
    rotulo->setToolTip(QString());
    // The band's own layout takes the new width; the window has to be told.
    painel->updateGeometry();
    if (QLayout *l = painel->window()->layout())
        l->activate();
}

void MostrarFalhaRequisicao(QWidget *painel, QLabel *rotulo, const QString &motivo)
{
    constexpr int larguraMaxima = 420;
    MostrarEstadoRequisicao(painel, rotulo, RequisicaoAssistente::CorFalhou,
                            rotulo->fontMetrics().elidedText(motivo, Qt::ElideRight, larguraMaxima));
    rotulo->setToolTip(motivo);
}

QFrame *CriarPainelEstado(QWidget *pai, QLabel **rotulo)
{
    auto *painel = new QFrame(pai);
    painel->setObjectName(QStringLiteral("pnlChat"));
    painel->setAutoFillBackground(true);
    auto *l = new QHBoxLayout(painel);
    l->setContentsMargins(8, 2, 8, 2);
    *rotulo = new QLabel(painel);
    (*rotulo)->setObjectName(QStringLiteral("lblRequisicao"));
    (*rotulo)->setStyleSheet(QStringLiteral("color: black;"));
    l->addWidget(*rotulo);
    return painel;
}

QLabel *CriarAvisoAssistente(QWidget *pai)
{
    auto *aviso =
        new QLabel(QStringLiteral("ATENÇÃO! O ZIRA é um Assistente de Inteligência Artificial.\n"
                                  "O seu uso é de inteira responsabilidade do usuário. Analise cada "
                                  "caso e use com moderação. \n"
                                  "Na dúvida, consulte outras fontes."),
                   pai);
    aviso->setObjectName(QStringLiteral("lblAviso"));
    aviso->setTextFormat(Qt::PlainText);
    aviso->setWordWrap(true);
    aviso->setStyleSheet(QStringLiteral("QLabel { background: #FFFF80; color: #800000; padding: 4px 8px; }"));
    return aviso;
}

void AcrescentarParagrafo(QTextEdit *editor, const QString &texto)
{
    QTextCursor c(editor->document());
    c.movePosition(QTextCursor::End);
    if (!editor->document()->isEmpty())
        c.insertBlock();
    c.insertText(texto);
}
