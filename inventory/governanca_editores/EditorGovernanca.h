#pragma once
// The base of the small windows that edit an activity's governance rows (legal
// bases, risks, security measures, transfers, processors, sharing, access) and
// of the windows that follow the same cycle on other rows of the activity (the
// measures of a risk, evidence). An editor is its .ui, one declaration and
// what is special to it:
//
//   TfrmGTProcesso::TfrmGTProcesso(QWidget *parent) : EditorGovernanca(parent), ui(...)
//   {
//       ui->setupUi(this);
//       setObjectName(QStringLiteral("frmGTProcesso"));
//       Declaracao d;
//       d.tabela = Governanca::Transferencia;          // plan rule, flag, checks
//       d.dataset = DadosAtividade::instancia().qryGT;  // the activity editor's rows
//       d.paginas = ui->pgcGT;                          // with tsGeral and tsDetalhe
//       d.tsGeral = ui->tsGeral;
//       d.tsDetalhe = ui->tsDetalhe;
//       d.pnlDetalhe = ui->pnlDetalhe;                  // enabled only while editing
//       d.grade = ui->dbgGT;
//       d.colunas = {{"ORGANIZACAO_GT", "TRANSFERÊNCIA"}, {"PAIS_GT"}};
//       d.primeiroCampo = ui->edtORGANIZACAO_GT;
//       d.faixaTitulo = ui->pnlTitulo;                  // drags the borderless window
//       d.modal = false;                                // shown with Abrir()
//       d.recontarAoFechar = true;                      // the activity editor's counters
//       d.registro = QStringLiteral("Transferência");   // "Erro ao Salvar Transferência: "
//       declarar(d);
//       binder()->bind(ui->edtORGANIZACAO_GT, QStringLiteral("ORGANIZACAO_GT"));
//       new CaixaCatalogo(ui->cbxPais, dados.qryPAISES, "NOME_PAISES", "ID_PAISES",
//                         d.dataset, "ID_PAISES", this);
//   }
//
// The buttons are found by name: spbNovo, spbEditar, spbExcluir, spbVoltar
// (browse set, plus Declaracao::outrosNavegacao) and spbSalvar, spbCancelar
// (edit set); each is connected to the slot of the same name here.
//
// What the base does, for every editor:
// - show: centred on the screen, page "Geral", browse set, focus in the grid;
//   the current activity, business area and controller are taken then and
//   kept while the window is open (contexto()); the activity's title goes to
//   Declaracao::lblAtividade. A window left open when another activity
//   becomes current closes, dropping what was pending.
// - "Novo": the editor's own new-row state (novo() true), page "Detalhe",
//   edit set, panel enabled, a row appended with the ownership columns and the
//   attention flag 0 (preencherNovo()), focus on the first field.
//   "Editar": novo() false, the current row into edit.
// - "Salvar": checar() (the table's checks by default); a failure shows its
//   message, focuses the field bound to it (the widget whose "dbField" is the
//   column) and leaves the row in edit. Then the row and the plan item its
//   rule asks for are stored in one transaction (SalvarGovernanca, with
//   novo() and the settings switch read at that moment); a refusal shows
//   "Erro ao Salvar <registro>: " and the database's text and leaves the row
//   in edit as typed. Without a table, the row alone (GravarDataset).
//   aposSalvar() runs after a save that succeeded.
// - "Cancelar": the pending row dropped, page "Geral", browse set.
// - "Excluir": page "Detalhe", the question (Declaracao::pergunta picks the
//   text ending "vinculados" or "vinculadss"), on Yes the row deleted; page
//   "Geral" in every case.
// - moving: the window stays wholly on the screen.
// - closing: what is pending is dropped; the activity editor recounts its
//   evidence and plan items when declared.
//
// The window is declared in inventory/modulo/ModuloAtividades.cpp; the
// activity editor opens the governance windows by form name and shows each
// with Abrir(). Its tests build on tests/inventory/governanca/TelasGovernanca.h,
// and an editor that makes plan items adds its line to the table of
// tst_editoresplano.cpp. Nearby: SeletorCatalogo (pickers that add catalogue
// rows to the activity) and NovoCatalogo (a new catalogue row).

#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

#include "DatasetModel.h"
#include "GradeDataset.h"
#include "PlanoGovernanca.h"
#include "RegrasGovernanca.h"

class Connection;
class DataBinder;
class Dataset;
class QLabel;
class QTabWidget;
class QTableView;

// The delete question, word for word; most editors end it "vinculados", the
// editors of processors, sharing and a risk's measures "vinculadss".
enum class PerguntaExclusao
{
    Vinculados,
    Vinculadss
};
QString TextoPerguntaExclusao(PerguntaExclusao pergunta);

// The current activity, its business area, the open controller and the tenant.
ContextoAtividade ContextoAtual();
// A plan switch as it reads now: the main window's open settings row, else
// the stored row through conexao (off when neither can be read).
bool ChavePlanoAtual(Governanca tabela, Connection *conexao);

class EditorGovernanca : public QDialog
{
    Q_OBJECT
public:
    struct Declaracao
    {
        // The plan rule, attention flag and checks of a governance table; none
        // for the windows that only follow the cycle.
        std::optional<Governanca> tabela;
        Dataset *dataset = nullptr; // the rows edited (an activity editor's dataset)
        QTabWidget *paginas = nullptr;
        QWidget *tsGeral = nullptr;
        QWidget *tsDetalhe = nullptr;
        QWidget *pnlDetalhe = nullptr; // enabled only while a row is inserted or edited
        QTableView *grade = nullptr;   // the read-only list of page "Geral"
        QList<GradeDataset::Coluna> colunas;
        // A row that is a point of attention painted RGB(255, 128, 128).
        bool pintarAtencao = false;
        // A grid model of the editor's own (colours by cell), used instead.
        DatasetModel *modelo = nullptr;
        QWidget *primeiroCampo = nullptr; // focused by "Novo" and "Editar"
        QWidget *faixaTitulo = nullptr;   // the title band; dragging it moves the window
        QLabel *lblAtividade = nullptr;   // receives the activity's TITULO_PROCESSO
        QStringList outrosNavegacao;      // browse-set buttons besides the four
        PerguntaExclusao pergunta = PerguntaExclusao::Vinculados;
        bool modal = true;             // how Abrir() shows it
        bool recontarAoFechar = false; // the activity editor recounts evidence and plan items
        QString registro;              // the row's name in error texts
    };

    explicit EditorGovernanca(QWidget *parent = nullptr);
    ~EditorGovernanca() override;

    // Shows the window as declared: modal (other windows blocked, the call
    // returns at once) or not.
    void Abrir();

    Dataset *dataset() const { return m_decl.dataset; }
    const Declaracao &declaracao() const { return m_decl; }
    // Whether the row being saved came from "Novo" (false after "Editar").
    bool novo() const { return m_novo; }
    bool editando() const;
    // The activity, business area, controller and tenant taken at show.
    const ContextoAtividade &contexto() const { return m_contexto; }
    // The settings switch of the editor's table as it reads now (the open
    // settings row of the main window, else the stored one); false without a table.
    bool chaveLigada() const;
    // The outcome of the last "Salvar" that reached the database.
    const GravacaoGovernanca &ultimaGravacao() const { return m_gravacao; }

public slots:
    void spbNovoClick();
    void spbEditarClick();
    // True when the row passed its checks and was stored.
    bool spbSalvarClick();
    void spbCancelarClick();
    void spbExcluirClick();
    void spbVoltarClick();

protected:
    // Called once from the constructor of the editor, after setupUi.
    void declarar(const Declaracao &declaracao);
    // Bound to the edited dataset; typing does not start an edit.
    DataBinder *binder() const { return m_binder; }

    // Fills a row just appended: ID_LICENCIADO, ID_PROCESSO, ID_LOTEMAP,
    // ID_CONTROLADOR (where the dataset has them) and the attention flag 0.
    virtual void preencherNovo();
    // The checks of "Salvar"; by default the table's (ChecarGovernanca).
    virtual ChecagemGovernanca checar();
    // After the common show (page, buttons, focus, context).
    virtual void aoMostrar() {}
    // After a save that stored the row (and its plan item, when one was made).
    virtual void aposSalvar(const GravacaoGovernanca &) {}
    // Switches between the browse set and the edit set, the panel and the pages.
    virtual void modoNavegacao();
    virtual void modoEdicao();

    // The widget bound to a column (its "dbField"), or nullptr.
    QWidget *campo(const QString &coluna) const;
    // Shows the current row in the bound controls again.
    void recarregar();

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void descartarPendente();
    void atividadeMudou(int idProcesso);

    Declaracao m_decl;
    DataBinder *m_binder = nullptr;
    bool m_novo = false;
    ContextoAtividade m_contexto;
    GravacaoGovernanca m_gravacao;
    QPoint m_arrasto;
    bool m_arrastando = false;
};

// A grid model that paints the rows that are points of attention of a
// governance table on RGB(255, 128, 128); the others keep the grid's colours.
class ModeloAtencaoGovernanca : public DatasetModel
{
    Q_OBJECT
public:
    ModeloAtencaoGovernanca(Dataset *dataset, Governanca tabela, QObject *parent = nullptr);
};
