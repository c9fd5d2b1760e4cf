#pragma once
// The base of a list whose rows are edited in a window of their own (an
// EditorLinha): the list shows the rows, "Novo" starts a new row and
// "Editar" the current one, each in the editor; "Excluir" asks, then deletes
// the current row; "Voltar" closes. A window is its .ui, one declaration and
// what is special to it:
//
//   TfrmJornadaMGI::TfrmJornadaMGI(QWidget *parent) : ListaEditorDocado(parent), ui(...)
//   {
//       ui->setupUi(this);
//       qryMGI = Servicos::novoDataset(this);       // the rows listed
//       ...
//       DeclaracaoListaEditor d;
//       d.dataset = qryMGI;
//       d.grade = ui->dbgMGI;
//       d.colunas = {{"TITULO_MGI", "NOME DA JORNADA"}, ...};
//       d.editor = QStringLiteral("frmDetalheJornadaMGI"); // its name in the form tables
//       d.semLinhasEditar = QStringLiteral("Não há MODELO MGI criado");
//       d.pergunta = kPerguntaExclusaoMGI;
//       d.erroExcluir = QStringLiteral("Erro ao Excluir Jornada MGI: ");
//       declarar(d);
//   }
//   void TfrmJornadaMGI::preencherNovo() { ... the new row's values ... }
//   void TfrmJornadaMGI::aoMostrar()     { abrirLista({{"PARAM", nID_Controlador}}); }
//
// Two ways to edit:
// - on the list's row (the default): "Novo" appends a row to the list's
//   dataset (the tenant's ID_LICENCIADO where it has it, then
//   preencherNovo()), "Editar" puts the current row into edit
//   (prepararEdicao()), and the editor edits that row (EditorLinha::Editar,
//   or Mostrar when editorModal is false: the widgets of inativosComEditor
//   then wait until it closes);
// - by key (porChave): the editor reads the row itself (EditorLinha::
//   EditarChave, a null key for "Novo"); the list is read again once it
//   stored.
// Either way, once the editor stored the row the list stands on it (its key,
// the column chave; a new row too), with the filter and the order in force,
// and aposEditor() follows (also after an editor left without storing).
//
// The buttons are found by name: spbNovo, spbEditar, spbExcluir and spbVoltar,
// each connected to the method of the same name; a double click on the list
// edits when editarAoDuploClique. "Editar" and "Excluir" on an empty list (or
// a list without a current row) show semLinhasEditar / semLinhasExcluir when
// given and do nothing else. "Excluir": the question (pergunta), then
// confirmarExclusao() (a captcha, say), then excluir() (ExcluirRegistro with
// erroExcluir); aposExcluir() runs whatever the answer.
//
// Two variants: ListaEditorDocado, a work form docked in the main window
// (FormDocado), and ListaEditorDialogo, a window of its own (centred when
// shown, kept on the screen, closed by Esc as by "Voltar"; a row pending in
// the list is dropped when it closes).
//
// Built on it: the implementation journeys, the occurrences of a plan row,
// the document manager, the controllers register, the supplier register and
// the supplier's contracts; by key, the functional areas (a summary listed,
// the area edited).
// Its own tests: tests/core/cadastro/tst_listacomeditor.cpp.

#include <QDialog>
#include <QList>
#include <QMetaObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include "FormDocado.h"
#include "GradeDataset.h"

class Dataset;
class DatasetModel;
class EditorLinha;
class QTableView;

struct DeclaracaoListaEditor
{
    Dataset *dataset = nullptr; // the rows listed
    QTableView *grade = nullptr;
    QList<GradeDataset::Coluna> colunas;
    DatasetModel *modelo = nullptr; // a grid model of the window's own, used instead
    // The editor: its name in the form tables (the form made at start-up).
    QString editor;
    bool porChave = false;              // the editor reads the row by its key itself
    QString chave;                      // the list's key column; the dataset's key field when empty
    bool editorModal = true;            // false: the editor is shown without waiting
    QList<QWidget *> inativosComEditor; // disabled while an editor shown without waiting is open
    bool editarAoDuploClique = false;
    QString semLinhasEditar;  // told by "Editar" on a list without a current row
    QString semLinhasExcluir; // told by "Excluir" then
    QString pergunta;         // the delete question; TextoPerguntaExclusao(Vinculados) when empty
    QString erroIncluir;      // before the error of a row that cannot be appended
    QString erroEditar;       // before the error of a row that cannot be put into edit
    QString erroExcluir;      // before the error of a refused delete
    QString erroAbrir;        // before the error of a list that cannot be opened (abrirLista)
};

// What both variants share; a window derives from one of them.
class CicloListaEditor
{
public:
    virtual ~CicloListaEditor();

    Dataset *dataset() const { return m_decl.dataset; }
    // Whether the list stands on a row.
    bool temLinha() const;
    // The key of the list's current row; invalid when it has none.
    QVariant chaveAtual() const;

    virtual void spbNovoClick();
    virtual void spbEditarClick();
    virtual void spbExcluirClick();
    virtual void spbVoltarClick();

protected:
    explicit CicloListaEditor(QWidget *janela);

    // Called from the constructor of the window, after setupUi.
    void declarar(const DeclaracaoListaEditor &declaracao);
    const DeclaracaoListaEditor &lista() const { return m_decl; }

    // The list opened again with these parameters (AbrirLista with erroAbrir).
    bool abrirLista(const QVariantMap &parametros = {});
    // The list read again on the row of that key (its current row when the
    // key is invalid); a failure is shown.
    bool releitura(const QVariant &chave = {});

    // The editor, from the form tables; nullptr when this build has none.
    virtual EditorLinha *editor() const;
    // A row just appended to the list's dataset (ID_LICENCIADO set).
    virtual void preencherNovo() {}
    // The current row just put into edit, before the editor opens.
    virtual void prepararEdicao() {}
    // Before the editor opens (a title of its own, say).
    virtual void antesDoEditor(EditorLinha *) {}
    // After the editor closed: stored (the list on the stored row) or not.
    virtual void aposEditor(bool /*gravado*/) {}
    // Asked after the question was answered Yes; true by default.
    virtual bool confirmarExclusao() { return true; }
    // Deletes the current row (ExcluirRegistro with erroExcluir).
    virtual bool excluir();
    // After "Excluir", whatever the answer; excluido when the row went.
    virtual void aposExcluir(bool /*excluido*/) {}

    // The editor shown on the row being inserted or edited (on the list's
    // row), or on that key (porChave; a null key: a new row).
    void abrirEditor(const QVariant &chave = {});
    // Drops the row pending in the list (the editor's too). An editor shown
    // without waiting, on a save whose outcome is unknown with the server
    // away, stays open and says so (EditorLinha::sair): false, nothing
    // dropped, unless forcar (the window system's close).
    bool descartarPendente(bool forcar = false);

private:
    void editorFechado(int resultado, const QVariant &chaveAntes);
    void esperarEditor(bool esperando);

    QWidget *m_janela;
    DeclaracaoListaEditor m_decl;
    QMetaObject::Connection m_fim; // the end of an editor shown without waiting
};

class ListaEditorDocado : public FormDocado, public CicloListaEditor
{
    Q_OBJECT
public:
    explicit ListaEditorDocado(QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;
};

class ListaEditorDialogo : public QDialog, public CicloListaEditor
{
    Q_OBJECT
public:
    explicit ListaEditorDialogo(QWidget *parent = nullptr);

protected:
    // After the show (centred), before the focus goes to the list.
    virtual void aoMostrar() {}

    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    // Every way out (Esc, "Voltar", the window system's close) drops what is
    // pending; an editor left open on an unsettled save keeps it open but for
    // the window system's close.
    void done(int resultado) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool m_pelaBarra = false; // done() from the window system's close
};
