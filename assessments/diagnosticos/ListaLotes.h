#pragma once
// The docked list of the runs of one kind (the diagnostics of the open
// controller, the due diligences of the current supplier): the runs in a grid
// whose "RESPOSTAS" column is drawn as the bar of each run's answered controls
// (BarraRespostas.h) and whose late runs, when the kind counts them, are
// painted light red; the dates read whole; the per-run answer counts and the
// areas of the run opened; the panel above the grid where the current run is
// edited. A kind builds its own window (.ui) and buttons, hands its grid over
// and says what its buttons do:
//
//   TfrmCriarX::TfrmCriarX(QWidget *parent)
//       : ListaLotes({"ID_LOTEX", "OBS_LOTEX", {}, "TITULO_LOTEX", "RESPEDI_LOTEX", "RESPVAL_LOTEX"}, parent)
//   {
//       ui->setupUi(this);
//       montarGrade(ui->dbgCenario, {{"TITULO_LOTEX", "TÍTULO", 30}, ...}, {"DTACRI_LOTEX"});
//       montarEdicao(new CampoData(ui->edtLimite, "DTAVAL_LOTEX", CampoData::Escrita::AoDigitar, this));
//       binder()->bind(..., "STATUS_LOTEX");             // what else the panel edits
//   }
//   void TfrmCriarX::aoMostrar() { ... Abrir(qryMaturidade); lerRespostas(); }
//   void TfrmCriarX::editar() { if (...) abrirEdicao(); }
//   void TfrmCriarX::salvar() { gravarEdicao("Erro ao Salvar ...: "); }
//
// The panel (pnlEdicao) holds edtTitulo, edtRespEdicao, edtRespValidacao and
// the run's deadline box, the buttons btnSalvar and btnVoltarEdicao; the list
// the buttons spbNovo, spbEditar, spbExcluir, spbAbrir and spbVoltar. All are
// found by name. While the panel is open the buttons above the list (the
// frame pnlTopo) are off, a double click on the grid opens nothing, and Esc
// is the panel's "Voltar", asked first when something was typed in it
// (GuardaDigitado).

#include <QHash>
#include <QStringList>

#include "FormDocado.h"
#include "GradeDataset.h"

class CampoData;
class DataBinder;
class Dataset;
class GuardaDigitado;
class QLineEdit;
class QTableView;

class ListaLotes : public FormDocado
{
    Q_OBJECT
public:
    ~ListaLotes() override;

    Dataset *qryCenario = nullptr;    // the runs
    Dataset *qryMaturidade = nullptr; // per run: NAORESP, RESP
    Dataset *qryAREADIAG = nullptr;   // the areas of the run last opened

    // The width of the green part of a run's bar, -1 when it has no count row.
    int larguraBarra(int idLote) const;

protected:
    struct Tipo
    {
        QString id;     // the run's key
        QString barra;  // the column drawn as the bar
        QString atraso; // a count of late respondents (the row painted light red); empty: none
        // the columns edited in the panel
        QString titulo;
        QString respEdicao;
        QString respValidacao;
    };
    ListaLotes(const Tipo &tipo, QWidget *parent);

    // The grid over qryCenario; the date fields get the width of dd/mm/yyyy.
    void montarGrade(QTableView *grade, QList<GradeDataset::Coluna> colunas, const QStringList &datas);
    // Reads the bars from qryMaturidade (opened by the kind) and repaints them.
    void lerRespostas();
    // The key of the current run, 0 when none.
    int atual() const;

    // Wires the edit panel and the buttons: the title and the two responsible
    // persons bound to the run (binder() binds the kind's other fields), the
    // deadline box on the runs; spbNovo, spbEditar, spbExcluir, spbAbrir run
    // the methods below, btnSalvar salvar(), btnVoltarEdicao voltarEdicao(),
    // spbVoltar closes the window.
    void montarEdicao(CampoData *caixaPrazo);
    DataBinder *binder() const { return m_binder; }
    CampoData *prazo() const { return m_prazo; }

    virtual void novo() = 0;
    virtual void editar() = 0;
    virtual void salvar() = 0;
    virtual void excluir() = 0;
    virtual void abrir() = 0;
    // The panel's "Voltar": the edit dropped with what a refused save left
    // pending, the panel hidden, the run as stored, the focus in the grid.
    void voltarEdicao();

    // The current run into edit, its values in the panel, the panel shown and
    // the focus on the title; false when there is no run or it cannot be edited.
    bool abrirEdicao();
    // Stores the run edited (GravarDataset, erro before the database's text):
    // stored, the panel is hidden and the focus goes to the grid; refused, the
    // panel stays as typed and false.
    bool gravarEdicao(const QString &erro);
    // Hides the panel, the focus in the grid.
    void fecharEdicao();

    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

    Tipo m_tipo;

private:
    QTableView *m_grade = nullptr;
    QWidget *m_painel = nullptr;
    QWidget *m_topo = nullptr;
    QLineEdit *m_titulo = nullptr;
    DataBinder *m_binder = nullptr;
    CampoData *m_prazo = nullptr;
    GuardaDigitado *m_guarda = nullptr;
    QHash<int, std::pair<int, int>> m_respostas; // run -> RESP, NAORESP
};
