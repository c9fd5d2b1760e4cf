#pragma once
// What the extension and closing dialogs of a request in progress share: a
// borderless window centred on the screen, shown modally over the request
// manager, working on a row of its own (the request read afresh by id, written
// only if nobody changed it meanwhile), and the request's data in read-only
// boxes found by name:
//
//   edtCategoria, edtResponsavel, edtSolicitacao, edtEmail, edtOrigem, edtNome,
//   edtSobrenome (when the form has it), edtDataSolicitacao, edtDataLimite.
//
// A derived dialog fills its own fields in aoAbrir() and says where the focus
// goes; `gravado` tells the manager the request was stored (its list and
// counters are read again at once), `terminado` that the dialog closed. Esc and
// the window system's close drop what was typed once the user agreed
// (GuardaDigitado).

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>

class Dataset;
class GuardaDigitado;
class QAbstractButton;

class DialogoSolicitacao : public QDialog
{
    Q_OBJECT
public:
    explicit DialogoSolicitacao(QWidget *parent = nullptr);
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

protected:
    // The dialog's own fields, once the row is in edit.
    virtual void aoAbrir() = 0;
    // The box that takes the focus when the dialog shows.
    virtual QWidget *focoInicial() = 0;

    void showEvent(QShowEvent *event) override;
    void reject() override;
    // Drops what was not stored, hides and tells the manager.
    void fechar();
    // Disables the buttons while a message is on its way, and brings them back.
    void ocupado(bool sim);
    // After the request was stored: nothing typed is left, and `gravado`.
    void gravou();

    QString direito() const { return m_direito; }
    // The log and the deadline as read when the dialog opened.
    QByteArray logLido() const { return m_logLido; }
    QDate limiteLido() const { return m_limiteLido; }
    // The moment the dialog opened (the extension's log line).
    QDateTime aberto() const { return m_aberto; }

private:
    int m_id = 0;
    QString m_direito;
    QByteArray m_logLido;
    QDate m_limiteLido;
    QDateTime m_aberto;
    QList<QPointer<QAbstractButton>> m_ligados;
    bool m_ocupado = false;
    GuardaDigitado *m_guarda = nullptr;
};

// Shows a borderless window of the requests modally.
void MostrarModal(QWidget *janela);

// A DATETIME column's day.
QDate DiaDe(const QVariant &valor);
