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
// The list-and-edit cycle is CadastroDialogo's (core/cadastro/FormCadastro.h:
// buttons, pages, checks with the focus on the failing field, centring,
// dragging by the title band, kept on screen). What this layer adds:
// - show: the current activity, business area and controller are taken and
//   kept while the window is open (contexto()); the activity's title goes to
//   Declaracao::lblAtividade; the catalogues the boxes list are read again.
//   A window left open when another activity becomes current closes,
//   dropping what was pending. When another controller's workspace is opened
//   it closes too, asking first when a row holds typed input
//   (FecharPerguntando); kept open, it goes on writing into its own activity,
//   and its pickers list its own controller's rows.
// - "Novo": the ownership columns and the attention flag 0 (preencherNovo()).
// - "Salvar": the table's checks (ChecarGovernanca); then the row and the plan
//   item its rule asks for are stored in one transaction (SalvarGovernanca,
//   with novo() and the settings switch read at that moment); a refusal shows
//   "Erro ao Salvar <registro>: " and the database's text and leaves the row
//   in edit as typed. Without a table, the row alone (GravarDataset).
// - the list paints the points of attention (Declaracao::pintarAtencao).
// - closing: the activity editor recounts its evidence and plan items when
//   declared.
//
// The window is declared in inventory/modulo/ModuloAtividades.cpp; the
// activity editor opens the governance windows by form name and shows each
// with Abrir(). Its tests build on tests/inventory/governanca/TelasGovernanca.h,
// and an editor that makes plan items adds its line to the table of
// tst_editoresplano.cpp. Nearby: SeletorCatalogo (pickers that add catalogue
// rows to the activity) and NovoCatalogo (a new catalogue row).

#include <QColor>
#include <QComboBox>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

#include "DatasetModel.h"
#include "FormCadastro.h"
#include "GradeDataset.h"
#include "PlanoGovernanca.h"
#include "RegrasGovernanca.h"

class Connection;
class Dataset;
class InsercaoIncerta;
class QLabel;

// The current activity, its business area, the open controller and the tenant.
ContextoAtividade ContextoAtual();
// A plan switch as it reads now: the main window's open settings row, else
// the stored row through conexao (off when neither can be read).
bool ChavePlanoAtual(Governanca tabela, Connection *conexao);

class EditorGovernanca : public CadastroDialogo
{
    Q_OBJECT
public:
    struct Declaracao : DeclaracaoCadastro
    {
        // The plan rule, attention flag and checks of a governance table; none
        // for the windows that only follow the cycle.
        std::optional<Governanca> tabela;
        // A row that is a point of attention painted RGB(255, 128, 128).
        bool pintarAtencao = false;
        QLabel *lblAtividade = nullptr; // receives the activity's TITULO_PROCESSO
        bool recontarAoFechar = false;  // the activity editor recounts evidence and plan items
    };

    explicit EditorGovernanca(QWidget *parent = nullptr);
    ~EditorGovernanca() override;

    const Declaracao &declaracao() const { return m_gov; }
    // The activity, business area, controller and tenant taken at show.
    const ContextoAtividade &contexto() const { return m_contexto; }
    // The settings switch of the editor's table as it reads now (the open
    // settings row of the main window, else the stored one); false without a table.
    bool chaveLigada() const;
    // The outcome of the last "Salvar" that reached the database.
    const GravacaoGovernanca &ultimaGravacao() const { return m_gravacao; }

protected:
    // Called once from the constructor of the editor, after setupUi.
    void declarar(const Declaracao &declaracao);

    // Fills a row just appended: ID_LICENCIADO, ID_PROCESSO, ID_LOTEMAP,
    // ID_CONTROLADOR (where the dataset has them) and the attention flag 0.
    void preencherNovo() override;
    // The checks of "Salvar"; by default the table's (ChecarGovernanca).
    ChecagemGovernanca checar() override;
    // The row and the plan item its rule asks for, in one transaction.
    bool gravar() override;

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // A new row dropped: an outcome left unknown is settled (the list read
    // again once the server answers) and forgotten with it.
    bool descartarPendente(QString *pendencia = nullptr, bool forcar = false) override;
    // The plan item an action on the row of that key makes ("Salvar" of an
    // edit, the "Plano de Ação" button): an item whose save's outcome was left
    // unknown is looked up by the same action on the same row, and forgotten
    // by any other.
    enum class AcaoItem
    {
        Edicao,
        Botao
    };
    InsercaoIncerta *itemIncerto(AcaoItem acao, const QVariant &chave);

private:
    void atividadeMudou(int idProcesso);
    void controladorMudou();

    Declaracao m_gov;
    ContextoAtividade m_contexto;
    GravacaoGovernanca m_gravacao;
    // the new row typed: a save whose outcome was not known is looked up by the next
    std::unique_ptr<InsercaoIncerta> m_nova;
    std::unique_ptr<InsercaoIncerta> m_item;
};

// A grid model that paints the rows that are points of attention of a
// governance table on RGB(255, 128, 128); the others keep the grid's colours.
class ModeloAtencaoGovernanca : public DatasetModel
{
    Q_OBJECT
public:
    ModeloAtencaoGovernanca(Dataset *dataset, Governanca tabela, QObject *parent = nullptr);
};
