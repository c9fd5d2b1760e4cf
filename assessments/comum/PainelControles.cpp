/*
 * Shows a list of controls using a fixed pool of kLinhasVisiveis row widgets. The scroll bar's
 * value is the index of the first control shown. rebind copies m_controles[value + i] into row i
 * and hides rows past the end. Each row's buttons capture the row index and read the id the row
 * holds when clicked, so they follow every rebind. A click first calls escolher, which may emit
 * atualMudou, and then emits respondido, planoPedido or detalhesPedidos. pintar colours the answer
 * buttons by level through Paletas.
 */
#include "PainelControles.h"

#include "Paletas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

// These are the button labels and the level each one sends; "NA" sends 6, which botaoResposta maps
// back to index 5.
const char *const kTextos[] = {"1", "2", "3", "4", "5", "NA"};
const int kNiveis[] = {1, 2, 3, 4, 5, 6};

void corDeFundo(QPushButton *b, const QColor &cor)
{
    // An invalid colour clears the stylesheet, so the button returns to its default look.
    b->setStyleSheet(cor.isValid() ? QStringLiteral("background-color: %1;").arg(cor.name()) : QString());
}

} // namespace

PainelControles::PainelControles(QWidget *parent) : QWidget(parent)
{
    auto *lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    auto *lista = new QWidget(this);
    auto *grade = new QVBoxLayout(lista);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->setSpacing(2);
    // The rows are created only here; scrolling never adds or deletes widgets.
    for (int i = 0; i < kLinhasVisiveis; ++i) {
        Linha l;
        l.painel = new QWidget(lista);
        // The object name is the selector of the highlight stylesheet in rebind, so the highlight
        // colours the row panel and not its child buttons.
        l.painel->setObjectName(QStringLiteral("pnlControle%1").arg(i));
        auto *h = new QHBoxLayout(l.painel);
        h->setContentsMargins(2, 0, 2, 0);
        h->setSpacing(2);
        l.ordem = new QLabel(l.painel);
        l.ordem->setFixedWidth(28);
        l.ordem->setAlignment(Qt::AlignCenter);
        l.pergunta = new QLabel(l.painel);
        l.pergunta->setWordWrap(true);
        l.pergunta->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        l.pergunta->setMaximumHeight(34);
        h->addWidget(l.ordem);
        h->addWidget(l.pergunta, 1);
        for (int n = 0; n < 6; ++n) {
            auto *b = new QPushButton(QLatin1String(kTextos[n]), l.painel);
            b->setObjectName(QStringLiteral("btnResposta%1_%2").arg(i).arg(QLatin1String(kTextos[n])));
            b->setFixedSize(34, 26);
            b->setFocusPolicy(Qt::NoFocus);
            // i is the screen row. The id is read when the button is clicked, so a row emptied by
            // rebind (id 0) emits no answer.
            connect(b, &QPushButton::clicked, this, [this, i, nivel = kNiveis[n]] {
                escolher(i);
                if (m_linhas.at(i).id)
                    emit respondido(m_linhas.at(i).id, nivel);
            });
            l.respostas << b;
            h->addWidget(b);
        }
        // "NA" keeps its own colour.
        corDeFundo(l.respostas.last(), QColor(0xFF, 0xFF, 0xC0));
        l.plano = new QPushButton(QStringLiteral("Plano"), l.painel);
        l.plano->setToolTip(QStringLiteral("Atribuir responsabilidades do plano de ação"));
        l.detalhes = new QPushButton(QStringLiteral("Detalhes"), l.painel);
        l.detalhes->setToolTip(QStringLiteral("Abrir e registrar documentos e links de evidências"));
        for (QPushButton *b : {l.plano, l.detalhes}) {
            b->setFixedHeight(26);
            b->setFocusPolicy(Qt::NoFocus);
            h->addWidget(b);
        }
        connect(l.plano, &QPushButton::clicked, this, [this, i] {
            escolher(i);
            if (m_linhas.at(i).id)
                emit planoPedido(m_linhas.at(i).id);
        });
        connect(l.detalhes, &QPushButton::clicked, this, [this, i] {
            escolher(i);
            if (m_linhas.at(i).id)
                emit detalhesPedidos(m_linhas.at(i).id);
        });
        grade->addWidget(l.painel);
        m_linhas << l;
    }
    grade->addStretch(1);
    m_barra = new QScrollBar(Qt::Vertical, this);
    m_barra->setObjectName(QStringLiteral("sbControles"));
    m_barra->setSingleStep(1);
    // The page step equals the number of visible rows, so one page moves a full screen.
    m_barra->setPageStep(kLinhasVisiveis);
    connect(m_barra, &QScrollBar::valueChanged, this, [this] { rebind(); });
    lay->addWidget(lista, 1);
    lay->addWidget(m_barra);
    rebind();
}

void PainelControles::setControles(const QList<ControlePainel> &controles)
{
    m_controles = controles;
    // The range ends where the last control fills the bottom row. For example, 20 controls give 0
    // to 7, and 13 or fewer give 0 to 0.
    m_barra->setRange(0, qMax(0, int(m_controles.size()) - kLinhasVisiveis));
    bool achou = false;
    for (const ControlePainel &c : m_controles)
        achou = achou || c.id == m_atual;
    // If the focused id is not in the new list, focus moves to the first control, or to 0 when the
    // list is empty; no atualMudou is sent for this.
    if (!achou)
        m_atual = m_controles.isEmpty() ? 0 : m_controles.first().id;
    rebind();
}

void PainelControles::setNivel(int id, int nivel)
{
    for (ControlePainel &c : m_controles)
        if (c.id == id)
            c.nivel = nivel;
    // Only a control that is on screen is repainted here; an off-screen one takes its colour at
    // the next rebind.
    if (const int linha = linhaDe(id); linha >= 0)
        pintar(m_linhas[linha], nivel);
}

void PainelControles::setAtual(int id)
{
    if (id == m_atual)
        return;
    m_atual = id;
    // The control in focus is brought into view.
    for (int i = 0; i < m_controles.size(); ++i)
        if (m_controles.at(i).id == id && (i < primeiro() || i >= primeiro() + kLinhasVisiveis))
            m_barra->setValue(i);
    rebind();
    emit atualMudou(id);
}

void PainelControles::setPlanoVisivel(bool visivel)
{
    m_plano = visivel;
    rebind();
}

void PainelControles::setNaVisivel(bool visivel)
{
    m_na = visivel;
    rebind();
}

int PainelControles::primeiro() const
{
    return m_barra->value();
}

void PainelControles::rolar(int linhas)
{
    m_barra->setValue(m_barra->value() + linhas);
}

int PainelControles::linhaDe(int id) const
{
    for (int i = 0; i < m_linhas.size(); ++i)
        if (m_linhas.at(i).id == id && id != 0)
            return i;
    return -1;
}

QPushButton *PainelControles::botaoResposta(int linha, int nivel) const
{
    // Levels 1 to 5 map to indices 0 to 4 and level 6 to index 5; any other level gives nullptr.
    const int n = nivel == 6 ? 5 : nivel - 1;
    return linha >= 0 && linha < m_linhas.size() && n >= 0 && n < 6 ? m_linhas.at(linha).respostas.at(n)
                                                                    : nullptr;
}

QPushButton *PainelControles::botaoPlano(int linha) const
{
    return linha >= 0 && linha < m_linhas.size() ? m_linhas.at(linha).plano : nullptr;
}

QPushButton *PainelControles::botaoDetalhes(int linha) const
{
    return linha >= 0 && linha < m_linhas.size() ? m_linhas.at(linha).detalhes : nullptr;
}

void PainelControles::wheelEvent(QWheelEvent *event)
{
    const int passo = event->angleDelta().y();
    // Each wheel event moves exactly one control, whatever its delta: a positive delta shows
    // earlier controls. The bar clamps the value to its range.
    if (passo != 0)
        rolar(passo > 0 ? -1 : 1);
    event->accept();
}

void PainelControles::rebind()
{
    const int inicio = primeiro();
    for (int i = 0; i < m_linhas.size(); ++i) {
        Linha &l = m_linhas[i];
        const int k = inicio + i;
        // Rows past the end of the list are hidden and take id 0, which their buttons treat as
        // holding no control.
        if (k >= m_controles.size()) {
            l.id = 0;
            l.painel->hide();
            continue;
        }
        const ControlePainel &c = m_controles.at(k);
        l.id = c.id;
        l.ordem->setText(QString::number(c.ordem));
        l.pergunta->setText(c.pergunta);
        l.pergunta->setToolTip(c.pergunta);
        l.plano->setVisible(m_plano);
        l.respostas.last()->setVisible(m_na);
        l.painel->setStyleSheet(
            c.id == m_atual ? QStringLiteral("#%1 { background: #DDE8F5; }").arg(l.painel->objectName())
                            : QString());
        pintar(l, c.nivel);
        l.painel->show();
    }
}

void PainelControles::pintar(Linha &l, int nivel)
{
    // paineisPintados gives how many of "1" to "5" take the level colour; the remaining ones are
    // cleared.
    const int pintados = Paletas::paineisPintados(nivel);
    const QColor cor = Paletas::corNivelResposta(nivel);
    for (int n = 0; n < 5; ++n)
        corDeFundo(l.respostas.at(n), n < pintados ? cor : QColor());
}

void PainelControles::escolher(int linha)
{
    const int id = m_linhas.at(linha).id;
    // Clicking an empty row, or the control already in focus, changes nothing and sends no
    // atualMudou.
    if (id && id != m_atual) {
        m_atual = id;
        rebind();
        emit atualMudou(id);
    }
}
