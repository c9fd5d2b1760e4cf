#pragma once
// The backup window: lists the copies of the organisation database made so far
// and makes a new one with the system's dump tool into the backup folder of the
// settings row. A copy is recorded in the table `backup`, and its file named,
// only once its dump completed.

#include <QDialog>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include "InstanciaUnica.h"
#include <memory>

class Dataset;
class QTemporaryFile;
class DatasetModel;

namespace Ui {
class TfrmBackupRestore;
}

// The dump's name without extension: "BKP_PRIVANTO_" and the number with at
// least three digits (1 -> "BKP_PRIVANTO_001", 1000 -> "BKP_PRIVANTO_1000").
QString NomeBackup(int numero);

// How the dump tool is started: never through a shell, the database name as
// one argument, the password only in the child's environment (MYSQL_PWD).
struct ComandoDump
{
    QString programa; // empty when no dump tool is beside the program or on PATH
    QStringList argumentos;
    QProcessEnvironment ambiente;
};

struct DestinoDump
{
    QString host;
    int porta = 3306;
    QString socket; // a local socket file instead of TCP, when set
    QString usuario;
    QString senha;
    QString banco;
};

// "mariadb-dump" (else "mysqldump") found beside the program or on PATH, with its arguments and environment.
ComandoDump MontarComandoDump(const DestinoDump &destino);

class TfrmBackupRestore : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmBackupRestore(QWidget *parent = nullptr);
    ~TfrmBackupRestore() override;

    // The copies made, on the organisation connection.
    Dataset *qryBKP = nullptr;

    // Whether a dump is running (the window cannot be left meanwhile).
    bool emAndamento() const { return m_emAndamento; }

public slots:
    // "Copiar": asks, runs the dump and lists the copy once it completed.
    void SpeedButton1Click();
    // "Voltar".
    void Button2Click();
    void done(int result) override;
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    // Runs the dump into the temporary file; empty when it completed, else
    // what the user is told (why it failed).
    QString executarDump(QTemporaryFile &saida, const DestinoDump &destino);

    std::unique_ptr<Ui::TfrmBackupRestore> ui;
    DatasetModel *m_modelo = nullptr;
    bool m_emAndamento = false;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmBackupRestore *frmBackupRestore;
