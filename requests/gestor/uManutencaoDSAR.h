#pragma once
// The request editor: a borderless window over the request manager where the
// DPO types a new data-subject request or corrects one. It works on a row of
// its own (read afresh by id when it opens, or a new one of the open
// controller), shown modally; the manager lists and acts on what it saved.
//
// "Salvar" runs the checks in order (origin, first name, e-mail, a valid
// e-mail, the confirmation typed alike, the request date, the right), then
// fixes the deadline (recomputed for a new request or a changed date or right;
// an edit of other fields keeps the stored one, extensions included), the
// first log lines of a new request and the protocol, and stores the row: a new
// request and its protocol in one transaction (refused, the new request stays
// as typed). It then asks whether to mail the authentication request and
// closes; `terminado` tells the manager what became of it. "Cancelar" drops
// what was typed; Esc and the window system's close drop it once the user
// agreed (GuardaDigitado).

#include <QVariant>

#include <memory>

#include "EditorLinha.h"
#include "InstanciaUnica.h"

class CaixaCatalogo;
class CampoData;
class DataBinder;
class Dataset;

namespace Ui {
class TfrmManutencaoDSAR;
}

class TfrmManutencaoDSAR : public EditorLinha
{
    Q_OBJECT
public:
    enum class Resultado
    {
        Cancelado,
        Salvo,
        // saved, and the authentication e-mail was asked for a new request
        SalvoEnviarAutenticacao,
    };
    Q_ENUM(Resultado)

    explicit TfrmManutencaoDSAR(QWidget *parent = nullptr);
    ~TfrmManutencaoDSAR() override;

    // Shows the editor modally on the request (0: a new request of the open
    // controller); returns at once, `terminado` follows.
    void Abrir(int idSolicitacao);
    // The request being edited, or the one just saved.
    int idSolicitacao() const { return m_id; }
    bool novo() const { return m_novo; }

    Dataset *qryEdicao = nullptr; // the request edited (solicitacaotitular, by id)
    Dataset *qryCAT = nullptr;    // the categories the controller maps, with their responsibles
    Dataset *qryDT = nullptr;     // the tenant's rights

public slots:
    // Drops what was typed and closes, as "Cancelar" does.
    void spbCancelarClick() { reject(); }
    void spbAnexoClick();

signals:
    void terminado(TfrmManutencaoDSAR::Resultado resultado);

protected:
    void showEvent(QShowEvent *event) override;
    void done(int resultado) override;
    void ligar(DataBinder &binder) override;
    QWidget *primeiroCampo() const override;
    void preencherNovo() override;
    void aoAbrir() override;
    ChecagemCadastro checar() override;
    bool gravar() override;

private:
    void categoriaEscolhida(const QVariant &idItem);
    void mostrarAnexo();

    std::unique_ptr<Ui::TfrmManutencaoDSAR> ui;
    CampoData *m_data = nullptr;
    CaixaCatalogo *m_categoria = nullptr;
    CaixaCatalogo *m_direito = nullptr;
    int m_id = 0;
    bool m_novo = false;
    QVariant m_direitoLido; // the right as stored when the editor opened
    Resultado m_resultado = Resultado::Cancelado;
    InstanciaUnica m_instancia;
};

extern TfrmManutencaoDSAR *frmManutencaoDSAR;
