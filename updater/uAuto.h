#pragma once
// The updater's one window: shows the installed and the published version of
// PRIVANTO, downloads the newest PRIVANTO over HTTPS in the background,
// installs it when its signature holds and it is newer, and starts PRIVANTO
// again whenever the window closes (through scripts/run-privanto when that
// started PRIVANTO, so it comes back on the launcher's database server).

#include <QFuture>
#include <QString>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>

#include "Download.h"

class Connection;
class Dataset;

namespace Ui {
class TfrmAutoAtualizar;
}

class TfrmAutoAtualizar : public QWidget
{
    Q_OBJECT
public:
    // pastaPrograma: the folder of PRIVANTO (the updater's own folder when empty).
    explicit TfrmAutoAtualizar(const QString &pastaPrograma = {}, QWidget *parent = nullptr);
    ~TfrmAutoAtualizar() override;

    Connection *FDGestor = nullptr;
    Dataset *qryVER = nullptr;

    bool AbrirBancoGestor();
    void FormShow();
    // "Atualizar Agora": starts the download task.
    void btnAtualizarClick();
    // "Sair": cancels and closes.
    void btnSairClick();

    // -1 when a is older than b, 1 when newer, 0 when equal; parts compare as numbers.
    static int CompareVersions(const QString &a, const QString &b);
    // The version the file's marker states, or empty.
    static QString GetFileVersion(const QString &caminho);
    // Installs the downloaded program over the installed one, asking first.
    void CopiarArquivo(const QString &origem, const QString &destino);

    QString programaInstalado() const; // <program folder>/PRIVANTO
    QString programaBaixado() const;   // <program folder>/ATUALIZAR/PRIVANTO

    // How PRIVANTO is started when the window closes; tests replace it.
    void setIniciarPrograma(std::function<bool(const QString &programa)> iniciar);
    // How long the copy waits for a running PRIVANTO to end.
    void setEsperaPrograma(int ms) { m_esperaMs = ms; }
    // Transfer limits (the stall time); the CA file comes from the settings.
    void setOpcoesDownload(const OpcoesDownload &opcoes) { m_opcoes = opcoes; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The four steps the download task queues to this window.
    void baixando();
    void concluirDownload();
    void erroStatus(const QString &textoStatus);
    void erroExcecao(const QString &texto);

    std::unique_ptr<Ui::TfrmAutoAtualizar> ui;
    QString m_pasta;
    std::function<bool(const QString &)> m_iniciar;
    int m_esperaMs = 30000;
    OpcoesDownload m_opcoes;
    QFuture<void> m_tarefa;
    std::shared_ptr<std::atomic_bool> m_cancelar;
    bool m_mostrado = false;
    bool m_reiniciado = false;
};

extern TfrmAutoAtualizar *frmAutoAtualizar;
