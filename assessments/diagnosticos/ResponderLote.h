#pragma once
// The docked window where a run is answered area by area, for both kinds of
// run (a diagnostic, a due diligence): the area's name, description and
// position, the controls of the area in the answer panels (PainelControles),
// a click storing the answer at once, the "Respostas" gauge over the whole
// run, "Ajuda" (the maturity legend), the list of unanswered controls and the
// commands the window offers by name (greyed until a module offers them):
// "Visão 360º" and "Folha Resposta" of the run on spbVisao and spbFolha. A
// kind builds its window (.ui) and gives its columns, the reads and writes of
// its run and the names of its two commands:
//
//   TfrmResponderX::TfrmResponderX(QWidget *parent)
//       : ResponderLote({"ID_CHAVEX", ..., &X::AbrirItens, ..., "frmVisaoCenarioX", "frmCapaX"}, parent)
//   {
//       ui->setupUi(this);
//       ligarPartes();
//   }
//
// The parts are found by name: lblArea, mmDescricao, lblPosicaoArea,
// ggRespostas (Medidor), pnlControles (PainelControles), spbAjuda, spbVoltar,
// spbNaoRespondidos, spbAnterior, spbProximo, spbVisao and spbFolha.

#include <utility>

#include "FormDocado.h"

class Connection;
class Dataset;
class Medidor;
class PainelControles;
class QAbstractButton;
class QAction;
class QLabel;
class QPlainTextEdit;

class ResponderLote : public FormDocado
{
    Q_OBJECT
public:
    ~ResponderLote() override;

    Dataset *qryITEMDIAG = nullptr;       // the controls of the current area
    Dataset *qryAREADIAG = nullptr;       // the run's areas by ORDEM
    Dataset *qryControleAberto = nullptr; // the run's controls still at level 9

    // Refreshes the "Respostas" gauge over the whole run.
    void MontaGrafResposta();
    // Records an answer (1..6) on the control, as its panel does.
    void Responder(int idChave, int nivel);

public slots:
    void spbNaoRespondidosClick();
    void spbAjudaClick();

protected:
    // The run's columns, reads and writes, and commands.
    struct Tipo
    {
        QString chave;    // a control's key
        QString area;     // an area's key
        QString pergunta; // a control's question
        QString nomeArea; // an area's name
        QString detArea;  // an area's description
        // What the kind reads and writes, of the run lote().
        bool (*abrirItens)(Dataset &itens, int idLote, int idArea) = nullptr;
        bool (*abrirNaoRespondidos)(Dataset &abertos, int idLote) = nullptr;
        bool (*responder)(Connection &conexao, int idChave, int nivel, QString *erro) = nullptr;
        // The run's controls below level 9, and all of them.
        std::pair<int, int> (*contarRespostas)(Connection &conexao, int idLote) = nullptr;
        // The commands of the run's 360º view and of its answer sheet.
        QString visao;
        QString folha;
    };
    ResponderLote(const Tipo &tipo, QWidget *parent);
    // Wires the parts of the window, once its .ui is set up.
    void ligarPartes();

    // An action running the named command, greyed while no module offers it.
    QAction *comando(const QString &texto, const QString &nome);
    // Looks every command up again (one offered since the last showing is enabled).
    void religarComandos();

    // Opens the current area of qryAREADIAG: its texts, its controls, the gauge.
    void abrirArea();
    // first (-2), previous (-1), next (+1) or last (+2) area.
    void irParaArea(int passo);
    // Reads the area's controls again, standing on idFoco (0: where it stood), and moves the gauge.
    void recarregarItens(int idFoco);
    void carregarPainel();

    // The run answered.
    virtual int lote() const = 0;
    // Shows the kind's dialog over qryControleAberto.
    virtual void mostrarNaoRespondidos() = 0;
    // After an area is opened (0 when there is none).
    virtual void areaAberta(int idArea) { Q_UNUSED(idArea); }
    // Before the controls are read again over what the kind's panel edits
    // (another area opens, the quick entry of the unanswered controls opens):
    // the edit dropped and its panel closed, true; false keeps the edit, the
    // area and the text, and nothing is read or opened.
    virtual bool podeDeixarEdicao() { return true; }

private:
    struct Partes
    {
        QLabel *lblArea = nullptr;
        QPlainTextEdit *mmDescricao = nullptr;
        QLabel *lblPosicaoArea = nullptr;
        Medidor *ggRespostas = nullptr;
        PainelControles *pnlControles = nullptr;
        QAbstractButton *spbAjuda = nullptr;
        QAbstractButton *spbVoltar = nullptr;
        QAbstractButton *spbNaoRespondidos = nullptr;
        QAbstractButton *spbAnterior = nullptr;
        QAbstractButton *spbProximo = nullptr;
    };

    Partes m_partes;
    Tipo m_tipo;
    QList<QAction *> m_comandos;
};
