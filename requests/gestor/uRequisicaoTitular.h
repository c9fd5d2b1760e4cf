#pragma once
// The request manager: the docked work form that lists the open controller's
// data-subject requests with their computed columns, shows the eight counters,
// filters and sorts the list, and runs the steps of a request's life that go
// through it: new request and edit (the editor, uManutencaoDSAR), the
// authentication request, its confirmation or rejection (each with its e-mail,
// sent off the user-interface thread with the buttons disabled meanwhile) and
// reopening, the extension and answer gates, the attachments, the mail program
// and the listing of data subjects and activities.
//
// Every write of the list names the row's values as read (setWhereAllColumns
// of DatasetGuarda.h): a row that another user changed meanwhile is a refused
// write, shown, and the list read again.

#include <QDate>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "EmailArea.h"
#include "FormDocado.h"
#include "InstanciaUnica.h"

class Dataset;
class DatasetModel;
class DialogoSolicitacao;
class GradeDataset;
class QAction;
class QMenu;
class RelatorioSolicitacoes;

namespace Ui {
class TfrmRequisicaoTitular;
}

class TfrmRequisicaoTitular : public FormDocado
{
    Q_OBJECT
public:
    explicit TfrmRequisicaoTitular(QWidget *parent = nullptr);
    ~TfrmRequisicaoTitular() override;

    // The controller's requests with the computed columns, the lookups
    // CATEGORIA and DESCDT and the status text STATUSDSAR; its current row is
    // the current request.
    Dataset *qryCadST = nullptr;
    Dataset *qryCatTIT = nullptr;   // the tenant's data-subject categories
    Dataset *qryDT = nullptr;       // the tenant's rights
    Dataset *qryRESP = nullptr;     // the controller's area responsibles
    Dataset *qryEMAILTIT = nullptr; // the controller's staged portal e-mails

    // The eight counters, from the server.
    void TotalizarStatus();
    // The status filter's items ("TODAS AS REQUISIÇÕES" first).
    static const QStringList &ItensExibir();

public slots:
    void spbTodosClick();
    void spbNovaClick();
    void spbEditarClick();
    void spbReagendarClick();
    void spbResponderClick();
    void spbPesquisarProtocoloClick();
    void spbPesquisarEmailClick();
    void spbCaixaPostalClick();
    void spbPainelClick();
    void spbDashboardClick(); // the dashboard, over the manager
    void spbVerificarClick(); // the portal mailbox reader, beside it
    void EnviarAutenticacao();
    void ConfirmarAutenticacao();
    void RejeitarAutenticacao();
    void ReabrirSolicitacao();
    void AbrirAnexoSolicitacao(); // "Abrir Anexo" of the request menu
    void AnexoSolicitacao();      // "Abrir" > "Anexo da Solicitação"
    void AnexoResposta();         // "Abrir" > "Anexo da Resposta"
    void AbrirLog();              // "Abrir Log de Atividades"
    void ImprimirDetalhado();     // "Imprimir" > the listing with the request logs
    void ImprimirPorAtividade();  // "Imprimir" > the listing by activity and legal basis
    void EnviarRelatorioArea();   // "Enviar" > the listing to the chosen area responsible
    void EnviarFormulariosArea(); // "Enviar" > the listing and the answer forms to the responsible

signals:
    // A step that sends mail (to the data subject or an area responsible) ended, sent or not.
    void passoTerminado();

protected:
    void aoMostrar() override;

private:
    enum class Passo
    {
        Autenticacao,
        Confirmacao,
        Rejeicao
    };
    void montarMenus();
    void montarGrade();
    // The whole list, or the requests whose e-mail contains the text.
    bool abrirLista(const std::optional<QString> &email = std::nullopt);
    void aplicarFiltro();
    // No status or responsible filter, in force and in the boxes.
    void mostrarSemFiltro();
    // No responsible filter, in force, in the box or for "Enviar".
    void deixarResponsavel();
    // A status or responsible chosen: the searches and their boxes go.
    void deixarPesquisas();
    void ordenar(int coluna);
    void abrirEditor(int idSolicitacao);
    void editorTerminou(int resultado);
    // Opens the extension or closing dialog on the current request.
    void abrirDialogo(DialogoSolicitacao *dialogo);
    // After a dialog of the request stored it or closed: the list read again
    // on it, and the counters.
    void dialogoGravou();
    void dialogoTerminou(int id);
    int statusAtual() const;
    int idAtual() const;
    // The authentication step of the request `id` (the list's current one, or
    // the one the editor just stored, shown by the list or not).
    void pedirAutenticacao(int id);
    // The confirmation or rejection of the list's current request.
    void confirmarOuRejeitar(Passo passo);
    // The request `id` of the open controller with the list's columns, read
    // afresh into a dataset of its own; nothing (with the error shown) when it
    // cannot be read.
    std::shared_ptr<Dataset> lerSolicitacao(int id);
    // Sends the step's e-mail to the request read, then writes the step on it.
    void enviarPasso(Passo passo, const std::shared_ptr<Dataset> &pedido);
    void gravarPasso(Passo passo, const std::shared_ptr<Dataset> &pedido);
    // Puts the current row in edit, lets `mudar` set its fields and stores it;
    // a refused write is shown and the list read again.
    bool gravarLinha(const std::function<void(Dataset *)> &mudar);
    void ocupado(bool sim);
    void abrirArquivo(const QString &campo, const QString &semAnexo);
    // The list's statement, lookups and computed columns on a request dataset.
    void configurarLista(Dataset *ds);
    // Which rows the list shows for a status filter item and a responsible (0: any).
    static std::function<bool(const Dataset &)> filtroLista(int item, int responsavel, const QDate &hoje);
    void imprimirListagem(RelatorioSolicitacoes *relatorio);
    // The chosen responsible's requests under the status filter in force, in
    // the list's order, read afresh; nothing (with the message shown and the
    // responsible list focused) when there is none to send.
    std::shared_ptr<Dataset> listaDoResponsavel();

    std::unique_ptr<Ui::TfrmRequisicaoTitular> ui;
    GradeDataset *m_grade = nullptr;
    QMenu *m_menuOpcoes = nullptr;
    QMenu *m_menuImprimir = nullptr;
    QMenu *m_menuAbrir = nullptr;
    QMenu *m_menuEnviar = nullptr;
    QString m_protocolo;                // the protocol search in force; empty: none
    int m_responsavel = 0;              // the responsible filter in force; 0: none
    bool m_filtroProtocolo = false;     // the protocol's conditions are in force
    EmailArea::Responsavel m_escolhido; // the responsible the box shows, whom "Enviar" mails
    int m_exibir = 0;                   // the status filter's item in force
    // An e-mail search found nothing: empty until "Todos", a status or a responsible.
    bool m_vazioAteTodos = false;
    bool m_porEmail = false; // the list holds an e-mail search's requests only
    InstanciaUnica m_instancia;
};

extern TfrmRequisicaoTitular *frmRequisicaoTitular;
