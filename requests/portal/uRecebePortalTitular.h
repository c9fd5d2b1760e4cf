#pragma once
// The portal mailbox reader: a window of its own, opened without blocking from
// the request manager, that reads the open controller's request mailbox every
// 10 seconds while it is open and lists the unseen portal requests; "Inserir
// no DSAR" stages them in the manager's qryEMAILTIT.
//
// It takes the controller and its mailbox when it opens and keeps them. Every
// exchange with the server runs off the user-interface thread, one at a time
// (a tick finding one still running, or a message of the last one still open,
// waits for the next). Messages are read with BODY.PEEK, so they stay unseen
// until staged; a staged message leaves the list and is marked \Seen. A poll
// lists only messages not listed yet; a text under 10 lines is left unseen
// and named below the list. A lost connection is tried again at the next tick.

#include <QWidget>

#include <memory>

#include "InstanciaUnica.h"
#include "LeituraPortal.h"

class GradeDataset;
class ImapClient;
class QStandardItemModel;
class QTimer;

namespace Ui {
class TfrmRecebePortalTitular;
}

class TfrmRecebePortalTitular : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmRecebePortalTitular(QWidget *parent = nullptr);
    ~TfrmRecebePortalTitular() override;

    // Shows the window on the open controller's mailbox (or brings it forward).
    void Abrir();

    // The listed messages, in list order (columns ID, SOLICITADO EM, SOLICITANTE, ASSUNTO).
    QStandardItemModel *cdsPedido = nullptr;
    const QList<Portal::Mensagem> &pedidos() const { return m_pedidos; }
    QTimer *tmrDSAR = nullptr;
    // Whether an exchange with the server is running.
    bool lendo() const { return m_lendo; }

signals:
    // An exchange with the server ended and its result is on screen.
    void leituraTerminada();

public slots:
    void spbInserirClick();
    void BaixarDSAR(); // one tick

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void iniciarLeitura(bool ler);
    void leituraConcluida(const Portal::Leitura &r, int geracao);
    void listar(const Portal::Mensagem &m);
    void mostrarMensagemAtual();
    void status(const QString &texto);
    // Shows a message of a poll; no poll starts while it is open.
    void avisar(const QString &texto);

    std::unique_ptr<Ui::TfrmRecebePortalTitular> ui;
    GradeDataset *m_gradeStaged = nullptr;
    std::shared_ptr<ImapClient> m_cliente;
    QList<Portal::Mensagem> m_pedidos;
    QSet<quint32> m_conhecidas;    // listed or left aside during this opening
    QList<quint32> m_marcarVistas; // staged, not yet marked \Seen
    QString m_pastaAnexos;
    int m_controlador = 0;
    int m_geracao = 0; // a result of an earlier opening is dropped
    bool m_conectado = false;
    bool m_avisouDesconexao = false;
    bool m_lendo = false;
    bool m_avisoAberto = false;
    InstanciaUnica m_instancia;
};

extern TfrmRecebePortalTitular *frmRecebePortalTitular;
