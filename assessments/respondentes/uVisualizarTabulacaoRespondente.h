#pragma once
// "TABULAÇÃO CRUZADA DOS RESPONDENTES": the answers of every respondent of a
// run counted per question, the level each question takes (the most frequent,
// ties to the lower), the summary by frequency with its two pies, and
// "Atualizar", which writes the levels into the run's items with the
// consolidated figures in one transaction. Modal; kept on the screen.

#include <QDialog>

#include "InstanciaUnica.h"
#include "Respondentes.h"

class Grafico;
class QLabel;
class QTableWidget;
class QTabWidget;

class TfrmVisualizarTabulacaoRespondente : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmVisualizarTabulacaoRespondente(QWidget *parent = nullptr);
    ~TfrmVisualizarTabulacaoRespondente() override;

    // Reads the run's answers and shows the dialog modally.
    int abrir(int idCenario, const QString &titulo);
    const QList<Respondentes::LinhaTabulacao> &linhas() const { return m_linhas; }
    const Respondentes::Resumo &resumo() const { return m_resumo; }

    // "QUANTIDADE DE RESPONDENTES: " + three digits.
    static QString textoRespondentes(int n);

public slots:
    void spbAtualizarClick();
    void spbResumoClick();
    void atualizarResumo();

protected:
    void moveEvent(QMoveEvent *event) override;

private:
    void preencherGrade();

    QLabel *lblTitulo = nullptr;
    QLabel *lblRespondentes = nullptr;
    QTabWidget *pgcTabulacao = nullptr;
    QTableWidget *dbgTabulacao = nullptr;
    QTableWidget *dbgFrequencia = nullptr;
    QLabel *lblTotal = nullptr;
    QLabel *lblTotalRespondentes = nullptr;
    QLabel *lblRespondidos = nullptr;
    QLabel *lblPercentual = nullptr;
    Grafico *chtResumo = nullptr;
    Grafico *chtNiveis = nullptr;
    int m_cenario = 0;
    QString m_titulo;
    QList<Respondentes::LinhaTabulacao> m_linhas;
    Respondentes::Resumo m_resumo;

    InstanciaUnica m_instancia;
};

extern TfrmVisualizarTabulacaoRespondente *frmVisualizarTabulacaoRespondente;
