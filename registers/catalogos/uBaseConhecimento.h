#pragma once
// The shared knowledge base: questions and the assistant's answers kept in the
// central directory (table baseconhecimento), seen by every organisation. Users
// list and search the entries, read and copy an answer, and ask new questions;
// each answer received is stored at once as a new entry, not yet curated,
// under the question that asked for it.

#include <QDialog>
#include <QString>

#include "InstanciaUnica.h"
#include <memory>

class ChatClient;
class Dataset;
class DatasetModel;
class QWidget;

namespace Ui {
class TfrmBaseConhecimento;
}

class TfrmBaseConhecimento : public QDialog
{
    Q_OBJECT
public:
    // Answer tokens of each question.
    static constexpr int LimiteTokens = 4000;

    explicit TfrmBaseConhecimento(QWidget *parent = nullptr);
    ~TfrmBaseConhecimento() override;

    // Time limit of each request in milliseconds (0: the client's default).
    void setTempoLimite(int ms) { m_tempoLimite = ms; }
    bool requisicaoEmAndamento() const;

    // Datasets.
    Dataset *qryBC = nullptr;
    DatasetModel *dtsBC = nullptr;

public slots:
    void FormShow();
    void spbListaClick();
    void spbDetalheClick();
    void pnlInserirPromptClick();
    void spbCopiarClick();
    void spbVoltarClick();
    void spbPesquisarClick();
    void edtPesquisarChange(const QString &texto);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void OpenAIChat1ChatResponse(const QString &texto);
    void OpenAIChat1Error(const QString &erro);
    void mostraErro(const QString &erro);
    void edtPromptEdited(const QString &texto);
    void mostraDetalhe();
    void GravarConsulta(const QString &titulo, const QString &resposta);

    std::unique_ptr<Ui::TfrmBaseConhecimento> ui;
    ChatClient *OpenAIChat1 = nullptr;
    QString m_promptEnviado; // the question of the request on its way
    int m_tempoLimite = 0;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmBaseConhecimento *frmBaseConhecimento;
