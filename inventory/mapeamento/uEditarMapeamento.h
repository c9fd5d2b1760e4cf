#pragma once
// The data-mapping editor of the current activity, one window per pillar: the
// pillar's catalogue on the left (search, order toggle, moves, "Novo Item"),
// the activity's mapped rows of the pillar on the right (DadosAtividade), and
// "Incluir", "Remover", the detail panel and the assistant's prompt. Every
// change is stored at once.
//
// Pillar 1 opens modally; the others open on their own beside the activity
// editor, each window keeping the pillar and the activity it was opened for.

#include <QDialog>
#include <QList>
#include <QString>

#include <memory>

#include "InsercaoIncerta.h"

class DataBinder;
class Dataset;
class DatasetModel;

namespace Ui {
class TfrmEditarMapeamento;
}

class GuardaDigitado;

class TfrmEditarMapeamento : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmEditarMapeamento(QWidget *parent = nullptr);
    ~TfrmEditarMapeamento() override;

    // Opens the editor of the pillar for the current activity: pillar 1 modally
    // (returns when it closes), the others on their own (one window each).
    static void Abrir(int pilar, QWidget *junto = nullptr);
    // The window of a pillar (pillar 1: frmEditarMapeamento), made with the
    // other forms from the form tables; none for a pillar that is not mapped.
    static TfrmEditarMapeamento *Janela(int pilar);
    // Closes every window shown on its own.
    static void FecharJanelas();

    int pilar() const { return m_pilar; }
    int atividade() const { return m_atividade; }

    // The pillar's catalogue (every item5w2h row of the pillar) and subgroups.
    Dataset *qryITEM = nullptr;
    Dataset *qrySUB5W2H = nullptr;
    // The activity's mapped rows of the pillar (DadosAtividade::pilar).
    Dataset *mapeados() const;

public slots:
    void spbIncluirClick();
    void spbRemoverClick();
    void spbEditarDetalheClick();
    void spbOkClick();
    void spbNovoItemClick();
    void spbSalvarItemClick();
    void spbCancelarItemClick();
    void spbOrdemClick();
    void spbCimaClick();
    void spbBaixoClick();
    void spbConsultarClick();
    void spbVoltarClick();

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override;
    void moveEvent(QMoveEvent *event) override;

private:
    void preparar(int pilar);
    void incluir(const QList<int> &linhas);
    void mover(int passo);
    void pesquisar(const QString &texto);
    void ordenarPorOrdem();

    std::unique_ptr<Ui::TfrmEditarMapeamento> ui;
    DatasetModel *m_modeloItens = nullptr;
    DatasetModel *m_modeloMapeados = nullptr;
    DataBinder *m_binderDetalhe = nullptr;
    DataBinder *m_binderItem = nullptr;
    int m_pilar = 0;
    int m_atividade = 0;
    // an "Incluir" whose outcome was left unknown, and what it added
    InsercaoIncerta m_inclusao;
    bool m_alfabetica = false;
    QString m_prompt; // the assistant's prompt for this pillar and activity, set at show
    GuardaDigitado *m_guarda = nullptr;
    void guardarPainel(bool aberto);
};

extern TfrmEditarMapeamento *frmEditarMapeamento;
// The windows of the other mapped pillars (2, 4, 5, 6 and 7), by pillar.
extern TfrmEditarMapeamento *frmEditarMapeamentoPilar[8];
