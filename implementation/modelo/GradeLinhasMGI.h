#pragma once
// The row list of a phase of the implementation model or of a journey's plan:
// a grid over the rows with the row buttons of each row in its last column,
// task rows in bold black on #ADD2F1, action rows in grey on white, the
// selected row on #EEF5FD, and one row scrolled per notch of the mouse wheel
// (forward scrolls up). A row button moves the dataset to its row, then acts.
// The buttons are widgets, so only the rows on screen (and a few around them)
// carry theirs: a plan of thousands of rows opens as fast as one of ten.
//
//   auto *g = new GradeLinhasMGI(ui->dbDados, qryMODELO, QStringLiteral("CODIGO_SGPD"), this);
//   g->setColunas({{"NIVEL", "NÍVEL", 70}, ..., {"OPCOES", "OPÇÕES", 150}});
//   g->setBotoes({{"pnlEditar", "Editar a TAREFA ou AÇÃO", "Editar", true, true, [this] { ... }}});

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>

#include "GradeDataset.h"

class Dataset;
class QTableView;

class GradeLinhasMGI : public QObject
{
    Q_OBJECT
public:
    struct Botao
    {
        QString nome;
        QString dica;
        QString texto;
        bool emTarefa = true;
        bool emAcao = true;
        std::function<void()> acao;
    };

    GradeLinhasMGI(QTableView *grade, Dataset *dataset, const QString &campoCodigo,
                   QObject *parent = nullptr);

    // The columns shown; the last one holds the row buttons.
    void setColunas(const QList<GradeDataset::Coluna> &colunas);
    void setBotoes(const QList<Botao> &botoes);
    // Colours by value that come before the row's own (a late status in red).
    void setRegrasPrimeiras(const QList<DatasetModel::ColorRule> &regras);
    // The panel of row buttons of a row, built if it was not (nullptr when
    // there is no such row).
    QWidget *botoesDaLinha(int linha);
    GradeDataset *grade() const { return m_grade; }
    // Builds the row buttons again (after the rows changed).
    void reconstruir();

protected:
    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    void agendar();
    void aplicarRegras();
    void preencherVisiveis();
    QWidget *painelDaLinha(int linha);

    QPointer<QTableView> m_view;
    QPointer<Dataset> m_ds;
    QString m_campoCodigo;
    GradeDataset *m_grade = nullptr;
    QList<Botao> m_botoes;
    QList<DatasetModel::ColorRule> m_primeiras;
    bool m_agendado = false;
    QSet<int> m_linhasComPainel;
};

// The fields every row list shows, on a dataset of the model or of a plan:
// NIVEL (the code through the mask), TAREFA and ACAO (the description in the
// column of its kind) and OPCOES (the column of the row buttons). Declare
// before the dataset opens; tag is the tables' tag ("SGPD", "DETMGI").
void AdicionarCamposLinhaMGI(Dataset *ds, const QString &tag);
