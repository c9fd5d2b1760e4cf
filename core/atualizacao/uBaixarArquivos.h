#pragma once
// The companion files PRIVANTO needs besides its own executable, checked when
// the main window is first shown, and the download window that gets them.
//
// On this system the companions are the database client and dump tools (from
// the system's packages, found beside the program or on PATH) and the updater
// PRIVANTO_UPDATE beside the program. The updater is fetched over HTTPS from
// the download server's "/arquivos/" path and installed only when its
// signature holds against the release key of the deployment settings; a
// missing tool cannot be fetched as a file and is named with the Debian
// package that provides it.

#include <QDialog>
#include <QFutureWatcher>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

#include "Download.h"

namespace Ui {
class TfrmBaixarArquivos;
}

// The updater's file name beside the program.
inline constexpr const char *kArquivoAtualizador = "PRIVANTO_UPDATE";

class TfrmBaixarArquivos : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmBaixarArquivos(QWidget *parent = nullptr);
    ~TfrmBaixarArquivos() override;

    // "Configurar Agora": goes through every companion, fetching the updater.
    void spbDownloadClick();
    // "Sair": asks whether to leave PRIVANTO.
    void spbCancelarClick();
    // The user chose to leave PRIVANTO.
    bool saiu() const { return m_saiu; }

private:
    void Log(const QString &texto);
    void passo(int indice);
    void aoBaixar();
    void terminar();

    std::unique_ptr<Ui::TfrmBaixarArquivos> ui;
    QFutureWatcher<ResultadoDownload> *m_tarefa = nullptr;
    std::shared_ptr<std::atomic_bool> m_cancelar;
    bool m_saiu = false;
    bool m_falhou = false;
};

// The companion check of the show sequence: for each companion that is
// missing, in order, the download window, modally. Returns false when the user
// left PRIVANTO from the window (the program is ending).
bool VerificarArquivos();

// The folder the check and the window work in: the running program's folder,
// or another one (tests); an empty text restores the program's folder.
void setPastaProgramaComplementos(const QString &pasta);
