#pragma once
// Which base for which screen shape:
//
//   shape                                          base
//   ---------------------------------------------  ------------------------------------------
//   one window: list on "Geral", row on "Detalhe"  CadastroDialogo (FormCadastro.h)
//   the same, docked in the main window            CadastroDocado (FormCadastro.h)
//   a list whose rows open in an editor window     ListaEditorDocado / ListaEditorDialogo
//                                                  (ListaComEditor.h)
//   an ordered list (rows moved up and down)       ListaOrdenada, declared in DeclaracaoCadastro
//   the editor of one row (of a list's dataset,    EditorLinha (EditorLinha.h): Editar/Mostrar
//   or read by key into a dataset of its own)      on a dataset, EditarChave/MostrarChave by key
//
// The base of every list-and-edit window: a list of rows on page "Geral", one
// row edited on page "Detalhe", and the buttons Novo, Editar, Salvar,
// Cancelar, Excluir and Voltar. A window is its .ui, one declaration and what
// is special to it:
//
//   TfrmRiscoMedida::TfrmRiscoMedida(QWidget *parent) : CadastroDialogo(parent), ui(...)
//   {
//       ui->setupUi(this);
//       qryRM = new Dataset(nullptr, this);            // the rows listed and edited
//       ...
//       DeclaracaoCadastro d;
//       d.dataset = qryRM;
//       d.paginas = ui->pgcRM;                         // its tsGeral, tsDetalhe and
//                                                      // pnlDetalhe (enabled only while editing)
//       d.grade = ui->dbgRM;
//       d.colunas = {{"DESC_MS", "MEDIDA"}};           // or d.modelo, a model of its own
//       d.primeiroCampo = ui->cbxMedida;
//       d.pergunta = PerguntaExclusao::Vinculadss;
//       d.registro = QStringLiteral("Medida de Segurança"); // "Erro ao Salvar Medida de Segurança: "
//       d.erroAbrir = QStringLiteral("Erro ao Abrir Medidas de Segurança: ");
//       d.auditoria = {LOG_MEDIDAS_SEGURANCA, QStringLiteral("Acesso")}; // at each show
//       declarar(d);
//       binder()->bind(ui->mmDET_RM, QStringLiteral("DET_RM"));
//       registrarGlobal(frmRiscoMedida);
//   }
//   void TfrmRiscoMedida::preencherNovo() { ... the new row's keys ... }
//   void TfrmRiscoMedida::aoMostrar()     { abrirLista({{"PARAM", ...}}); }
//
// A window of several lists (the pages of an outer page control, each with
// its own Geral/Detalhe pages) declares each one in turn and picks the one the
// buttons act on with usarCadastro(); binder() is the binder of the list
// declared last until then.
//
// Two variants: CadastroDialogo, a borderless window of its own, and
// CadastroDocado, a work form docked in the main window (FormDocado: audit
// entries, side menu, datasets closed when it closes).
//
// The buttons are found by name: spbNovo, spbEditar, spbExcluir, spbVoltar
// (browse set, plus DeclaracaoCadastro::outrosNavegacao) and spbSalvar,
// spbCancelar (edit set); each is connected to the method of the same name.
//
// What the base does:
// - showing: page "Geral", browse set, the current row in the bound
//   controls, focus in the grid. A window of its own is also centred on the
//   screen, drops what was left pending first, and calls aoMostrar() before
//   the focus (a docked form's aoMostrar() runs first, from FormDocado).
// - "Novo": the window's own new-row state (novo() true), page "Detalhe",
//   edit set, panel enabled, a row appended with the tenant's ID_LICENCIADO
//   (where the dataset has it) and the order column's highest value plus one
//   (colunaOrdem), filled by preencherNovo(), focus on the first field.
//   "Editar": novo() false, the current row into edit. While a row is edited
//   the panels of ativosAoEditar and the edit controls of editaveis are
//   enabled and the search box (pesquisa) is not.
// - "Salvar": checar(); a failure shows its message (a warning, or an
//   information), focuses the field bound to its column (the widget whose
//   "dbField" is the column, else the one of that name) and leaves the row
//   in edit. Then gravar() (GravarDataset with "Erro ao Salvar
//   <registro>: " by default; a refusal leaves the row in edit as typed),
//   page "Geral", browse set, aposSalvar().
// - "Cancelar": the pending row dropped, page "Geral", browse set. After a
//   save whose outcome was unknown, only once it is settled (the server
//   back): until then "Cancelar" and Esc say so and keep the row in edit;
//   the window system's close closes it and says what it leaves.
// - "Excluir": page "Detalhe", the question (PerguntaExclusao), on Yes
//   excluir() (ExcluirRegistro with "Erro ao Excluir <registro>: "); page
//   "Geral" in every case.
// - while a row is edited the list may be dimmed (listaInativaAoEditar).
// - a window of its own: moved by dragging its title band (faixaTitulo),
//   kept wholly on the screen, and closed the same way by Esc and "Voltar":
//   what is pending is dropped; Esc or the window system's close on a row
//   holding typed input asks first (GuardaDigitado, FecharPerguntando).
//
// Helpers for what windows wire by hand otherwise: abrirLista (the list
// opened again with its parameters, its error shown), vincularOpcoes (option
// buttons bound to a column), copiarAoEscolher (a catalogue text copied into
// the row when a catalogue row is picked), valorInicial (a column as it was
// when the edit began) and registrarGlobal (the unit's frmXxx).
//
// Built on it: the activity's governance editors (EditorGovernanca), the
// catalogues (uTabelasAuxiliares, uRiscoMedida), the 5W2H subgroups and items,
// the support group (docked) and the users. Its own tests:
// tests/core/cadastro/tst_formcadastro.cpp.

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

#include <functional>

#include "ChecagemCadastro.h"
#include "FormDocado.h"
#include "GradeDataset.h"
#include "GuardaDigitado.h"
#include "InstanciaUnica.h"
#include "OrdemExibicao.h"

class CaixaCatalogo;
class QAbstractButton;
class QButtonGroup;
class DataBinder;
class Dataset;
class DatasetModel;
class EditorLinha;
class QLineEdit;
class QTabWidget;
class QTableView;

// The delete question, word for word; most windows end it "vinculados",
// others "vinculadss".
enum class PerguntaExclusao
{
    Vinculados,
    Vinculadss
};
QString TextoPerguntaExclusao(PerguntaExclusao pergunta);

struct DeclaracaoCadastro
{
    Dataset *dataset = nullptr; // the rows listed and edited
    // The pages and the panel; when left out, the children of paginas named
    // tsGeral, tsDetalhe and pnlDetalhe.
    QTabWidget *paginas = nullptr;
    QWidget *tsGeral = nullptr;
    QWidget *tsDetalhe = nullptr;
    QWidget *pnlDetalhe = nullptr; // enabled only while a row is inserted or edited
    QTableView *grade = nullptr;   // the read-only list of page "Geral"
    QList<GradeDataset::Coluna> colunas;
    DatasetModel *modelo = nullptr;   // a grid model of the window's own, used instead
    QWidget *primeiroCampo = nullptr; // focused by "Novo" and "Editar"
    QWidget *faixaTitulo = nullptr;   // the title band; dragging it moves the window
    QStringList outrosNavegacao;      // browse-set buttons besides the four
    PerguntaExclusao pergunta = PerguntaExclusao::Vinculados;
    bool modal = true;                 // how CadastroDialogo::Abrir() shows it
    bool listaInativaAoEditar = false; // the grid disabled while a row is edited
    QString registro;                  // the row's name in error texts
    QString erroSalvar;                // replaces "Erro ao Salvar <registro>: "
    QString erroIncluir;               // before the error of a row that cannot be appended
    QString erroAbrir;                 // before the error of a list that cannot be opened (abrirLista)
    struct
    {
        QString acao; // none when empty
        QString detalhe;
    } auditoria; // the audit entry written each time the window is shown
    // Typing here moves to the first row whose campoPesquisa starts with the
    // text, case as typed; disabled while a row is edited.
    QLineEdit *pesquisa = nullptr;
    QString campoPesquisa;
    QList<QWidget *> ativosAoEditar; // besides pnlDetalhe, enabled only while a row is edited
    QList<QWidget *> editaveis;      // their edit controls enabled only then (labels untouched)
    // A new row's order: the highest of the list plus one.
    QString colunaOrdem;
    // An ordered list: where its rows are stored (table, key column, the
    // list's filter), asked each time it is needed, since the filter may
    // follow the current record. Declared, the base wires spbCima and
    // spbBaixo (the current row exchanges its place with its neighbour; the
    // first up and the last down stay), a new row takes the highest number
    // stored plus one (not only of the rows listed), and the list is read
    // again standing on the row moved. chave is the key column of the
    // dataset (the row a list comes back on): the scope's key when left out;
    // colunaOrdem is then ORDEM when left out.
    std::function<EscopoOrdem()> escopoOrdem;
    QString chave;
    QString erroMover;   // before the error of a move that was refused
    QString erroExcluir; // replaces "Erro ao Excluir <registro>: "
    // The audit entry of a deletion, written once the row is gone; its detail
    // is read from the row before the deletion. None when acao is empty.
    struct
    {
        QString acao;
        std::function<QString()> detalhe;
    } auditoriaExclusao;
    // A list whose rows are edited in a window of their own (ListaOrdenada):
    // that window (the unit's frmXxx, made by the form tables).
    std::function<EditorLinha *()> editor;
    bool semMenuLateral = false; // a window of its own hides the side menu while open
    // Who may open a window of its own (AcessoAdministradorGlobal, say): asked
    // each time it is to be shown; refused, it stays hidden. Anyone when empty.
    std::function<bool()> podeAbrir;
};

// What a message about a save left unsettled ends with: "Tente de novo quando
// a conexão com o banco de dados voltar."
QString TextoTenteDeNovo();

// A save whose outcome was left unknown, how every window settles it: the
// save runs watched (GravarVigiando: incerto when its failure left the outcome
// unknown); Esc, "Cancelar" or "Voltar" drop its row only once the server
// answers (DesfechoAcertavel; false with what stays unsettled in pendencia),
// the row then read again; until then AvisarPendencia says so (an error
// ending TextoTenteDeNovo(), false: the row stays) or, for the window
// system's close (fechando), what the closed window leaves (a warning, true).
bool GravarVigiando(Dataset *ds, QObject *contexto, const std::function<bool()> &gravar, bool *incerto);
bool DesfechoAcertavel(Dataset *ds, QString *pendencia);
bool AvisarPendencia(const QString &pendencia, bool fechando);

// Opens a dataset again with these parameters, dropping what it held pending;
// a failure shows erro and the database's text. False when it did not open.
bool AbrirLista(Dataset *dataset, const QVariantMap &parametros, const QString &erro);

// What both variants share; a window derives from one of them.
class CicloCadastro
{
public:
    virtual ~CicloCadastro();

    Dataset *dataset() const { return decl().dataset; }
    // Whether the row being saved came from "Novo" (false after "Editar").
    bool novo() const { return m_novo; }
    bool editando() const;
    // Whether the row being inserted or edited holds input typed since "Novo"
    // or "Editar" (a value other than the one it started with).
    bool digitado() const;
    // A column of the row being inserted or edited as it was when "Novo" or
    // "Editar" ended (the login a user had before its edit); invalid otherwise.
    QVariant valorInicial(const QString &coluna) const;

    virtual void spbNovoClick();
    virtual void spbEditarClick();
    // True when the row passed its checks and was stored.
    virtual bool spbSalvarClick();
    virtual void spbCancelarClick();
    virtual void spbExcluirClick();
    virtual void spbVoltarClick();
    // An ordered list's current row one place up or down (escopoOrdem).
    void spbCimaClick() { mover(-1); }
    void spbBaixoClick() { mover(1); }

protected:
    explicit CicloCadastro(QWidget *janela);

    // Called from the constructor of the window, after setupUi: once, or once
    // per list of a window of several. Returns the list's index.
    int declarar(const DeclaracaoCadastro &declaracao);
    // The list the buttons act on (the first by default).
    void usarCadastro(int indice);
    int cadastroAtual() const { return m_atual; }
    const DeclaracaoCadastro &cadastro() const { return decl(); }
    // Bound to the edited dataset; typing does not start an edit.
    DataBinder *binder() const;
    // Binds option buttons to a column: the n-th button stands for the n-th
    // value (0, 1, 2... when none are given); caixa is the box they sit in.
    QButtonGroup *vincularOpcoes(QWidget *caixa, const QList<QAbstractButton *> &botoes,
                                 const QString &coluna, QVariantList valores = {});

    // Makes the window its unit's global (frmXxx) while none is set; the
    // global is emptied again when this window goes.
    template <class T> void registrarGlobal(T *&global)
    {
        m_global.registrar(global, static_cast<T *>(this));
    }

    // Fills a row just appended (ID_LICENCIADO and the order column are set).
    virtual void preencherNovo() {}
    // The checks of "Salvar"; none by default.
    virtual ChecagemCadastro checar() { return {}; }
    // Stores the row; false (with the message shown) when it was refused.
    virtual bool gravar();
    // Deletes the current row once the question was answered Yes.
    virtual bool excluir();
    // After a save that stored the row, with the browse set back.
    virtual void aposSalvar() {}
    // Switches between the browse set and the edit set, the panel and the pages.
    virtual void modoNavegacao();
    virtual void modoEdicao();
    // Enables the panels, their edit controls and the search box as declared.
    void habilitarEdicao(bool editando);
    // Drops the row in edit and the changes not yet stored. A save whose
    // outcome was left unknown is settled first (the list read again once
    // the server answers: a row it stored is listed). While that cannot be
    // done (the server away) false, with what stays unsettled in pendencia:
    // nothing is dropped, unless forcar (the window closes anyway; what a
    // window keeps to settle it later stays for its next show).
    virtual bool descartarPendente(QString *pendencia = nullptr, bool forcar = false);
    // The last save's outcome is unknown (a holder's own save may say so).
    void marcarDesfechoIncerto() { m_desfechoIncerto = true; }

    // The list declared, opened again with these parameters (AbrirLista with
    // erroAbrir), its current row shown.
    bool abrirLista(const QVariantMap &parametros = {});
    // The grid's model.
    DatasetModel *modeloGrade() const;

    // Moves an ordered list's current row passo places (-1 up, +1 down); a
    // refusal shows erroMover and the database's text. Either way the list
    // is read again on the row.
    void mover(int passo);
    // Reads the list again (its parameters kept) and stands on the row whose
    // chave is that, the first when it is invalid or gone; then
    // linhaAtualMudou(). A failure shows the database's text.
    bool lerNaLinha(const QVariant &chave = {});
    // After lerNaLinha() placed the list.
    virtual void linhaAtualMudou() {}
    // The number a new row takes in colunaOrdem: the highest stored in
    // escopoOrdem plus one when declared, else the highest listed plus one;
    // -1 with erro when the stored list cannot be read.
    int proximaOrdem(QString *erro = nullptr) const;
    // "Erro ao Excluir <registro>: ", or erroExcluir.
    QString prefixoExclusao() const;
    // Picking a row of the box's catalogue while a row is edited copies the
    // text of its campoCatalogo into the edited row's coluna (a measure's
    // detail as the start of the row's own text).
    void copiarAoEscolher(CaixaCatalogo *caixa, const QString &campoCatalogo, const QString &coluna);

    // The widget bound to a column (its "dbField"), else the one of that
    // name (a field bound to no column), or nullptr.
    QWidget *campo(const QString &coluna) const;
    // Shows the current row in the bound controls again.
    void recarregar();
    void mostrarPagina(QWidget *pagina);
    // Page "Geral", the browse set and the current row, as when shown.
    void prepararLista();
    void focarLista();

private:
    struct Lista
    {
        DeclaracaoCadastro decl;
        DataBinder *binder = nullptr;
    };
    const DeclaracaoCadastro &decl() const;

    void guardarInicio();

    QWidget *m_janela;
    QList<Lista> m_listas;
    int m_atual = 0;
    bool m_novo = false;
    QVector<QVariant> m_inicio; // the edited row's values when "Novo" or "Editar" ended
    bool m_movesLigados = false;
    bool m_desfechoIncerto = false; // the last save's outcome unknown, not yet settled
    InstanciaUnica m_global;
};

class CadastroDialogo : public QDialog, public CicloCadastro
{
    Q_OBJECT
public:
    explicit CadastroDialogo(QWidget *parent = nullptr);

    // Shows the window as declared: modal (other windows blocked, the call
    // returns at once) or not.
    void Abrir();
    // Shown only when the declaration's podeAbrir agrees.
    void setVisible(bool visible) override;
    // Closes the window, dropping what is pending; when a row holds typed
    // input, only once the user agreed (TextoPerguntaDescartar). False when
    // the window stays open.
    bool FecharPerguntando();

protected:
    // After the common show (page, buttons, current row), before the focus.
    virtual void aoMostrar() {}

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Esc closes the window as "Voltar" does, once the guard asked about a
    // row holding typed input (Esc that closes an open drop-down closes only that).
    void reject() override;

private:
    bool m_fechando = false;
    GuardaDigitado *m_guarda = nullptr;
};

class CadastroDocado : public FormDocado, public CicloCadastro
{
    Q_OBJECT
public:
    explicit CadastroDocado(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Esc is "Voltar", off while a row is edited: the guard asks only at the
    // program's end about a row holding typed input.
    GuardaDigitado *m_guarda = nullptr;
};
