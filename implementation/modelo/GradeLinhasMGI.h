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
//   g->setGrupos({{"EM HORAS", "HPRE", "HDIF"}});   // one heading over the columns HPRE to HDIF

#include <QHash>
#include <QHeaderView>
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

    // A heading over a run of neighbouring columns, from the column of the
    // field primeira to that of ultima, above their own titles.
    struct Grupo
    {
        QString titulo;
        QString primeira;
        QString ultima;
    };

    // The columns shown; the last one holds the row buttons.
    void setColunas(const QList<GradeDataset::Coluna> &colunas);
    // The group headings over the columns (declared after the columns).
    void setGrupos(const QList<Grupo> &grupos);
    void setBotoes(const QList<Botao> &botoes);
    // Colours by value that come before the row's own (a late status in red).
    void setRegrasPrimeiras(const QList<DatasetModel::ColorRule> &regras);
    // The panel of row buttons of a row, built if it was not (nullptr when
    // there is no such row).
    QWidget *botoesDaLinha(int linha);
    GradeDataset *grade() const { return m_grade; }
    // The row button whose click is being answered (nullptr outside a click).
    QWidget *botaoAcionado() const { return m_acionado; }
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
    QPointer<QWidget> m_acionado;
};

// The title row of a row list: a column under a group heading shows its own
// title on the lower half, the heading drawn once across its group's columns
// on the upper half; a column outside every group takes both halves.
class CabecalhoGruposMGI : public QHeaderView
{
    Q_OBJECT
public:
    explicit CabecalhoGruposMGI(QWidget *parent = nullptr);

    // The group heading by field name.
    void setGrupos(const QHash<QString, QString> &grupoDoCampo);
    // The group heading over a column (empty outside every group).
    QString grupo(int logicalIndex) const;

protected:
    QSize sizeHint() const override;
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    QHash<QString, QString> m_grupoDoCampo;
};

// The fields every row list shows, on a dataset of the model or of a plan:
// NIVEL (the code through the mask), TAREFA and ACAO (the description in the
// column of its kind) and OPCOES (the column of the row buttons). Declare
// before the dataset opens; tag is the tables' tag ("SGPD", "DETMGI").
void AdicionarCamposLinhaMGI(Dataset *ds, const QString &tag);
