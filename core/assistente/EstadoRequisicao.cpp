/*
 * Builds and updates the request-status band of the assistant windows, plus the notice label and
 * paragraph appending used around an answer. CriarPainelEstado makes the band: a frame that fills
 * its background, holding one label. MostrarEstadoRequisicao recolours it, sets the text and lays
 * the window out again. MostrarFalhaRequisicao first cuts the reason to the room larguraDaFaixa
 * finds in the band's parent bar.
 */
#include "EstadoRequisicao.h"

#include "RequisicaoAssistente.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <QLabel>
#include <QLayout>
#include <QList>
#include <QPalette>

#include <algorithm>

void MostrarEstadoRequisicao(QWidget *painel, QLabel *rotulo, const QColor &cor, const QString &texto)
{
    // The Window colour shows because CriarPainelEstado turns on autoFillBackground for the band.
    QPalette p = painel->palette();
    p.setColor(QPalette::Window, cor);
    painel->setPalette(p);
    rotulo->setText(texto);
    // Clearing the hint keeps an earlier failure's reason from outliving it;
    // MostrarFalhaRequisicao sets its hint only after this call.
    rotulo->setToolTip(QString());
    // The band's own layout takes the new width; the window has to be told.
    painel->updateGeometry();
    // From the window down to the band: a bar whose own size stays the same
    // still hands the band its new width.
    QList<QLayout *> cadeia;
    // Collects the layouts from the band up to its window; prepending puts the outermost first, so
    // activation runs from the window down.
    for (QWidget *w = painel; w; w = w->parentWidget()) {
        if (w->layout())
            cadeia.prepend(w->layout());
        if (w->isWindow())
            break;
    }
    for (QLayout *l : std::as_const(cadeia))
        l->activate();
}

namespace {

// The width the band's text may take without the window growing: what the
// band's bar leaves beside its other widgets (the text of a sent request at
// least).
int larguraDaFaixa(QWidget *painel, QLabel *rotulo)
{
    // Lower bound: the received text's width in the label's font.
    const int minima = rotulo->fontMetrics().horizontalAdvance(RequisicaoAssistente::TextoRecebida);
    QWidget *barra = painel->parentWidget();
    QLayout *l = barra ? barra->layout() : nullptr;
    // With no bar layout, or a bar not yet sized (width 0), only the lower bound is used.
    if (!l || barra->width() <= 0)
        return minima;
    int ocupada = l->contentsMargins().left() + l->contentsMargins().right();
    // Visible siblings add their size hint plus one spacing. Example: bar margins 9+9, siblings of
    // 80 and 120 with spacing 6, band margins 8+8 give 246 occupied, so a 600-wide bar leaves
    // 600-246-8 = 346.
    for (int i = 0; i < l->count(); ++i) {
        QWidget *w = l->itemAt(i)->widget();
        if (w && w != painel && !w->isHidden())
            ocupada += w->sizeHint().width() + std::max(l->spacing(), 0);
    }
    const QLayout *lp = painel->layout();
    if (lp)
        ocupada += lp->contentsMargins().left() + lp->contentsMargins().right();
    return std::max(minima, barra->width() - ocupada - 8);
}

} // namespace

void MostrarFalhaRequisicao(QWidget *painel, QLabel *rotulo, const QString &motivo)
{
    // The cut text goes to the label; the whole reason becomes the hint after
    // MostrarEstadoRequisicao has cleared it.
    const QString texto =
        rotulo->fontMetrics().elidedText(motivo, Qt::ElideRight, larguraDaFaixa(painel, rotulo));
    MostrarEstadoRequisicao(painel, rotulo, RequisicaoAssistente::CorFalhou, texto);
    rotulo->setToolTip(motivo);
}

// The label reaches the caller through rotulo, and both are parented under pai. The label's black
// text is set by style sheet, so it does not follow the palette that MostrarEstadoRequisicao
// recolours.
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
    // Plain text, so the notice is never read as rich text.
    aviso->setTextFormat(Qt::PlainText);
    aviso->setWordWrap(true);
    aviso->setStyleSheet(QStringLiteral("QLabel { background: #FFFF80; color: #800000; padding: 4px 8px; }"));
    return aviso;
}

void AcrescentarParagrafo(QTextEdit *editor, const QString &texto)
{
    QTextCursor c(editor->document());
    c.movePosition(QTextCursor::End);
    // A block break only when text is already there, so the first paragraph does not start after
    // an empty line.
    if (!editor->document()->isEmpty())
        c.insertBlock();
    c.insertText(texto);
}
