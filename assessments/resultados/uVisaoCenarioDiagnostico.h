#pragma once
// The results dashboard of a diagnostic run (frmVisaoCenarioDiagnostico) and,
// as the same screen over every run of the open controller, the overview of
// all diagnostics (frmVisaoGeralDiagnostico). A left column with the three
// card choices, the maturity box and band, the answers pie and gauge and the
// plan summary; three cards: maturity (levels pie, qualitative table, bars
// per area, radar), heat map (risks per area and per article) and action plan
// (responses, completion gauge, totals and statuses per area). Everything is
// built when the screen is shown and only read.
//
// The due-diligence dashboard (frmVisaoCenarioDiligence) is the same screen
// over the run of a supplier opened for answering, reduced to the maturity box,
// the answers pie and gauge and the maturity card.

#include <QImage>
#include <QWidget>

#include <functional>

#include "FormDocado.h"
#include "InstanciaUnica.h"
#include "Resultados.h"

class Grafico;
class Medidor;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QToolButton;

// A picture scaled to fill its box, keeping its proportions, smooth and
// centred; "copiar" puts the whole picture on the clipboard.
class QuadroImagem : public QWidget
{
    Q_OBJECT
public:
    explicit QuadroImagem(QWidget *parent = nullptr);
    const QImage &imagem() const { return m_imagem; }
    // mostrada: the part of the picture that fills the box (empty: all of it).
    void setImagem(const QImage &imagem, const QRect &mostrada = {});
    // A picture drawn for the box's size, drawn again whenever the box changes size.
    void setDesenho(std::function<QImage(const QSize &)> desenho);
    QToolButton *botaoCopiar() const { return m_copiar; }
    // Where the shown part lands in the box (empty without a picture).
    QRect areaDesenhada() const;

signals:
    void copiado();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QImage m_imagem;
    QRect m_mostrada;
    std::function<QImage(const QSize &)> m_desenho;
    QToolButton *m_copiar = nullptr;
};

// What the screen shows the results of.
enum class VisaoResultados
{
    Cenario,    // the diagnostic run opened
    Geral,      // every diagnostic run of the open controller
    Diligencia, // the due-diligence run opened: no navigation, heat map or plan
};

class TfrmVisaoCenarioDiagnostico : public FormDocado
{
    Q_OBJECT
public:
    explicit TfrmVisaoCenarioDiagnostico(QWidget *parent = nullptr);

    // Tests read what the screen shows.
    const PainelResultados &painel() const { return m_painel; }
    bool geral() const { return m_modo == VisaoResultados::Geral; }
    VisaoResultados modo() const { return m_modo; }
    QLabel *lblTitulo = nullptr;
    QLabel *lblResponsavel = nullptr;
    // Null in the due-diligence dashboard: the navigation, the plan summary, cards 1 and 2.
    QList<QPushButton *> navegacao; // "Visão da Maturidade", heat map, plan summary
    QLabel *lblPercentual = nullptr;
    QLabel *pnlFaixa = nullptr;
    Grafico *chtRespostas = nullptr;
    Medidor *ggRespostas = nullptr;
    Grafico *chtResumoPlano = nullptr;
    QStackedWidget *cartoes = nullptr;
    Grafico *chtNiveis = nullptr;
    QuadroImagem *imgTabela = nullptr;
    Grafico *chtMaturidade = nullptr;
    QuadroImagem *imgRadar = nullptr;
    Grafico *chtRiscoArea = nullptr;
    QTableWidget *grdRiscoArea = nullptr;
    Grafico *chtRiscoArtigo = nullptr;
    QTableWidget *grdRiscoArtigo = nullptr;
    Grafico *chtEstrategias = nullptr;
    Medidor *ggConclusao = nullptr;
    Grafico *chtTotalAcoes = nullptr;
    Grafico *chtStatusAcoes = nullptr;
    QPushButton *spbVoltar = nullptr;

public slots:
    void mostrarCartao(int cartao);

protected:
    TfrmVisaoCenarioDiagnostico(VisaoResultados modo, QWidget *parent);
    void aoMostrar() override;

private:
    void montar();
    void preencher();
    void preencherGrades();

    bool carregarFonte(FonteResultados &f, QString *erro) const;

    VisaoResultados m_modo = VisaoResultados::Cenario;
    PainelResultados m_painel;
    InstanciaUnica m_instancia;
};

class TfrmVisaoGeralDiagnostico : public TfrmVisaoCenarioDiagnostico
{
    Q_OBJECT
public:
    explicit TfrmVisaoGeralDiagnostico(QWidget *parent = nullptr);

private:
    InstanciaUnica m_instanciaGeral;
};

extern TfrmVisaoCenarioDiagnostico *frmVisaoCenarioDiagnostico;
extern TfrmVisaoGeralDiagnostico *frmVisaoGeralDiagnostico;
