#pragma once
// The editor of one row of a list (a functional area, a controller, a
// document, a diagnostic model, its areas and controls): it edits the row the
// list's dataset is inserting or editing. "Salvar" runs the checks, then
// stores it; a failed check shows its message and focuses its field, and a
// change the database refuses stays in the editor, as typed, with "Erro ao
// ...: " and the database's text. "Voltar" drops it; Esc and the window
// system's close drop it too, once the user agreed when something was typed
// (GuardaDigitado). After a save whose outcome was unknown, "Voltar",
// "Cancelar" and Esc drop it only once the server answers (the row then read
// again): until then they say so and the editor stays open; the window
// system's close closes it and says what it leaves (see GravarVigiando).
//
//   class TfrmDetalheAreaNegocio : public EditorLinha
//   {
//       void ligar(DataBinder &b) override { b.bind(ui->edtDESC, "DESC_GRUMATURIDADE"); ... }
//       QWidget *primeiroCampo() const override { return ui->edtDESC; }
//   };
//   ...
//   if (frmDetalheAreaNegocio->Editar(qrySubGruMat) == QDialog::Accepted) ...
//
// Editar() shows it modally; Mostrar() shows it without waiting (a row looked
// at from the list). A row shown without an edit in progress is only read:
// the fields of the panel named pnlCampos and "Salvar" are disabled; an
// editor without that panel has each of its input boxes and buttons disabled
// instead, but for "Voltar"/"Cancelar" and the buttons it names with
// agirSobreLido(). The buttons are spbSalvar and spbVoltar (or spbCancelar).
// Listeners of the editor's end use QDialog::finished.
//
// Opened by key, the editor works on a row of its own: it reads the row of
// that key (one query, the key bound), or starts a new row (the tenant's
// ID_LICENCIADO where the row has it, then preencherNovo()), and edits it.
// A row of that key that is no longer there is said ("<erro>registro não
// encontrado") and nothing opens.
//
//   TfrmX::TfrmX(QWidget *parent) : EditorLinha(QStringLiteral("Erro ao Salvar X: "), parent)
//   {
//       qryX = Servicos::novoDataset(this);
//       qryX->setSql(QStringLiteral("SELECT * FROM x WHERE ID_X = :ID"));
//       qryX->setUpdateTable(QStringLiteral("x"), QStringLiteral("ID_X"));
//       qryX->setCachedUpdates(true);
//       lerPorChave(qryX, QStringLiteral("ID"), QStringLiteral("Erro ao abrir X: "));
//   }
//   frmX->EditarChave(id);   // modal; a null key: a new row
//
// A new row stored together with more writes (a protocol made from the new
// key, say) goes through gravarNovo(): when anything fails, nothing is kept
// and the editor shows a new row again, as typed. Opened by key: the request
// editor of the data-subject requests and the base of their extension and
// closing dialogs, the functional-area editor.
// Built on it, on a list's row, besides those named above: the supplier and
// the contract details.

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>

#include "ChecagemCadastro.h"

class DataBinder;
class Dataset;
class GuardaDigitado;

class EditorLinha : public QDialog
{
    Q_OBJECT
public:
    // prefixoErro: "Erro ao Salvar ...: ".
    EditorLinha(const QString &prefixoErro, QWidget *parent = nullptr);

    // Edits the row the dataset is inserting or editing (browsing: shown
    // read-only); Accepted once it is stored.
    int Editar(Dataset *ds);
    // The same without waiting.
    void Mostrar(Dataset *ds);
    // The row of that key read into the editor's own dataset (lerPorChave),
    // or a new row when the key is null, edited modally; Accepted once stored.
    int EditarChave(const QVariant &chave);
    // The same without waiting (the end is told by QDialog::finished); false
    // when the row could not be read and nothing opened.
    bool MostrarChave(const QVariant &chave);

    Dataset *dataset() const { return m_ds; }
    // Whether the editor was opened on a row being inserted or edited.
    bool editando() const { return m_editando; }
    // Whether the row edited is a new one (opened by a null key, or appended).
    bool novo() const { return m_novo; }
    // The key of the editor's row (after "Salvar", a new row's new key).
    QVariant chave() const;

    // Leaves the editor as Esc does (forcar: as the window system's close
    // does, closing it even on a save whose outcome is unknown). False when
    // it stays open.
    bool sair(bool forcar);

public slots:
    void spbSalvarClick();
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    // Binds the editor's fields to the dataset (once per dataset).
    virtual void ligar(DataBinder &binder) = 0;
    virtual QWidget *primeiroCampo() const = 0;
    // After the row's values were shown, before the editor opens.
    virtual void aoAbrir() {}
    // The checks before storing; the first that fails stops "Salvar".
    virtual ChecagemCadastro checar() { return {}; }
    // Stores the row (GravarDataset with the prefix); false leaves it in edit.
    virtual bool gravar();
    // A new row read by key: its defaults, after ID_LICENCIADO.
    virtual void preencherNovo() {}
    // After "Salvar" stored the row: the editor closes, Accepted. An editor
    // that offers a next step on the stored row in the same window (mailing
    // it, say) stays open instead: the row is then only read (its fields and
    // "Salvar" off, see agirSobreLido), and nothing typed is asked about until
    // it opens again.
    virtual void aposGravar() { accept(); }
    // A button that acts on the row only read (the next step on a stored row):
    // it stays as the editor leaves it when the fields go off.
    void agirSobreLido(QWidget *botao);
    // Connects spbSalvar and spbVoltar: call after setupUi.
    void ligarBotoes();
    // The editor's own dataset, read by key: its statement names the key as
    // the parameter parametro; erroAbrir comes before a read's error. A key
    // no longer there is told by naoEncontrado (a warning) when given.
    void lerPorChave(Dataset *ds, const QString &parametro, const QString &erroAbrir,
                     const QString &naoEncontrado = {});
    // Shown without waiting, the editor still blocks every other window.
    void setBloqueiaAoMostrar(bool bloqueia) { m_bloqueiaAoMostrar = bloqueia; }
    // Stores a new row and what completar writes after it (the new key is the
    // dataset's lastInsertId) in one transaction. When anything fails nothing
    // is kept, the editor holds a new row again with what was typed (nothing
    // is read for it: the server may be away), and prefixoErro and the reason
    // are shown. False then. When the commit's outcome could not be known,
    // the new key is kept: the next call looks it up first. Stored, the
    // editor's row is written on that one as the fields show it, completar
    // not run again; not stored, the row is inserted; still unknown, nothing
    // is written and it is said again.
    bool gravarNovo(const std::function<bool()> &completar);
    DataBinder *binder() const { return m_binder; }
    // The guard of typed input (set aside while the window refuses to close,
    // a message on its way, say).
    GuardaDigitado *guarda() const { return m_guarda; }
    const QString &prefixoErro() const { return m_prefixoErro; }

private:
    void vincular(Dataset *ds);
    // The fields (pnlCampos, else each input box and button) and "Salvar" on or off.
    void permitirEdicao(bool sim);
    bool preparar(Dataset *ds);
    bool lerChave(const QVariant &chave);
    // A new row again, holding what was typed (gravarNovo), the row of chave
    // the undone transaction had written forgotten.
    void voltarNovo(const QVariantMap &digitado, const QVariant &chave);

    QString m_prefixoErro;
    Dataset *m_proprio = nullptr; // read by key
    QString m_parametro;
    QString m_erroAbrir;
    QString m_naoEncontrado;
    QVariant m_naoConfirmada;           // a new row's key whose commit's outcome is unknown
    QVariantMap m_enviadoNaoConfirmada; // the row as it was sent then
    bool m_novo = false;
    bool m_desfechoIncerto = false;   // the last save's outcome unknown, not yet settled
    bool m_fechandoPelaBarra = false; // reject() from the window system's close
    bool m_bloqueiaAoMostrar = false;
    Dataset *m_ds = nullptr;
    DataBinder *m_binder = nullptr;
    bool m_editando = false;
    GuardaDigitado *m_guarda = nullptr;
    QList<QPointer<QWidget>> m_sobreLido;  // agirSobreLido
    QList<QPointer<QWidget>> m_desligados; // turned off by permitirEdicao(false)
};
