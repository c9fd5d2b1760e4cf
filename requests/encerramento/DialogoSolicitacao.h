#pragma once
// What the extension and closing dialogs of a request in progress share: the
// row editor opened by key (EditorLinha) on the request, read afresh by id
// into a row of its own and written only if nobody changed it meanwhile; a
// borderless window centred on the screen, shown over the request manager,
// which it blocks without making it wait; and the request's data in read-only
// boxes found by name:
//
//   edtCategoria, edtResponsavel, edtSolicitacao, edtEmail, edtOrigem, edtNome,
//   edtSobrenome (when the form has it), edtDataSolicitacao, edtDataLimite.
//
// A derived dialog fills its own fields in mostrarCampos(); its first field
// takes the focus. `gravado` tells the manager the request was stored (its
// list and counters are read again at once), `terminado` that the dialog
// closed. "Cancelar" and "Voltar" drop what was not stored; Esc and the window
// system's close drop it once the user agreed (GuardaDigitado). While a
// message is on its way the buttons are off, and Esc and the close wait.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>

#include "EditorLinha.h"

class Dataset;
class QAbstractButton;

class DialogoSolicitacao : public EditorLinha
{
    Q_OBJECT
public:
    // prefixoErro: the refusal of the dialog's store ("Erro ao Salvar ...: ").
    explicit DialogoSolicitacao(const QString &prefixoErro, QWidget *parent = nullptr);
    ~DialogoSolicitacao() override;

    // Reads the request, puts it in edit and shows the dialog modally; returns
    // at once. `categoria` and `direito` are the texts the manager's list shows
    // for it. False (with the message shown) when the request cannot be read.
    bool Abrir(int idSolicitacao, const QString &categoria, const QString &direito);
    int idSolicitacao() const { return m_id; }

    Dataset *qryST = nullptr; // the request (solicitacaotitular, by id)

signals:
    void gravado();
    void terminado();

public slots:
    void reject() override;

protected:
    // The dialog's own fields, once the row is in edit.
    virtual void mostrarCampos() = 0;

    void showEvent(QShowEvent *event) override;
    void done(int resultado) override;
    void ligar(DataBinder &binder) override;
    void aoAbrir() override;
    // Disables the buttons while a message is on its way, and brings them back.
    void ocupado(bool sim);
    // After the request was stored: nothing typed is left, and `gravado`.
    void gravou();

    QString direito() const { return m_direito; }
    // The log and the deadline as read when the dialog opened.
    QString logLido() const { return m_logLido; }
    QDate limiteLido() const { return m_limiteLido; }
    // The moment the dialog opened (the extension's log line).
    QDateTime aberto() const { return m_aberto; }

private:
    int m_id = 0;
    QString m_categoria;
    QString m_direito;
    QString m_logLido;
    QDate m_limiteLido;
    QDateTime m_aberto;
    QList<QPointer<QAbstractButton>> m_ligados;
    bool m_ocupado = false;
};

// Shows a borderless window of the requests modally.
void MostrarModal(QWidget *janela);

// A DATETIME column's day.
QDate DiaDe(const QVariant &valor);
