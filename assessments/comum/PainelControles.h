#pragma once
// The list of controls a consultant or a respondent answers: one row per
// control with its number, its question, the six answer panels "1" to "5" and
// "NA", and the "Plano" and "Detalhes" panels. A fixed number of rows (13) is
// kept on screen and rebound to the controls as the list scrolls, one control
// per wheel notch, so that an area of hundreds of controls costs no more than
// one of thirteen. The diagnostic workspace, the respondent's answering and the
// due-diligence workspace use it; each decides what an answer writes.
//
//   auto *painel = new PainelControles(this);
//   painel->setControles(linhas);                       // id, order, question, level
//   connect(painel, &PainelControles::respondido, this, [](int id, int nivel) { ... });
//   painel->setNivel(id, 3);                            // after the answer is stored
//
// The answer panels of a row are painted by its level (Paletas).

#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QScrollBar;

struct ControlePainel
{
    int id = 0;
    int ordem = 0;
    QString pergunta;
    int nivel = 9;
};

class PainelControles : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kLinhasVisiveis = 13;

    explicit PainelControles(QWidget *parent = nullptr);

    void setControles(const QList<ControlePainel> &controles);
    const QList<ControlePainel> &controles() const { return m_controles; }
    // Changes the level of one control (repaints its row when shown).
    void setNivel(int id, int nivel);
    // The control in focus (the last one clicked or chosen), 0 when none.
    int atual() const { return m_atual; }
    void setAtual(int id);
    // Shows or hides the "Plano" panels.
    void setPlanoVisivel(bool visivel);
    // The "NA" panel offered or not.
    void setNaVisivel(bool visivel);

    // The first control shown and how far the list can scroll.
    int primeiro() const;
    void rolar(int linhas);
    // The row of the screen that shows the control, or -1.
    int linhaDe(int id) const;
    // The panels of a row of the screen (tests and the layout check).
    QPushButton *botaoResposta(int linha, int nivel) const;
    QPushButton *botaoPlano(int linha) const;
    QPushButton *botaoDetalhes(int linha) const;

signals:
    void respondido(int id, int nivel);
    void planoPedido(int id);
    void detalhesPedidos(int id);
    void atualMudou(int id);

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    struct Linha
    {
        QWidget *painel = nullptr;
        QLabel *ordem = nullptr;
        QLabel *pergunta = nullptr;
        QList<QPushButton *> respostas; // "1".."5", "NA"
        QPushButton *plano = nullptr;
        QPushButton *detalhes = nullptr;
        int id = 0;
    };

    void rebind();
    void pintar(Linha &l, int nivel);
    void escolher(int linha);

    QList<Linha> m_linhas;
    QList<ControlePainel> m_controles;
    QScrollBar *m_barra = nullptr;
    int m_atual = 0;
    bool m_plano = true;
    bool m_na = true;
};
