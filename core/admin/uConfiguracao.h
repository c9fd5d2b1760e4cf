#pragma once
// The general settings window: the organisation's settings row (the main
// window's ConfigOrganizacao) with the backup and activity-version folders and the
// seven switches that let the governance editors create action-plan items.
// Registered as "frmConfiguração".

#include <QDialog>
#include <QPointer>
#include <QString>

#include "InstanciaUnica.h"
#include <memory>

class Dataset;
class DataBinder;

namespace Ui {
class TfrmConfiguracao;
}

class TfrmConfiguracao : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmConfiguracao(QWidget *parent = nullptr);
    ~TfrmConfiguracao() override;

    // The folder picker of both links: true and the path when a folder was chosen.
    bool SelectFolder(QString &pasta, const QString &inicial = {});

    void setVisible(bool visible) override;

public slots:
    void FormShow();
    // The link under the backup folder.
    void Label15Click();
    // The link under the activity-version folder.
    void Label1Click();
    void btnOKClick();
    void Button1Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Closing by the frame (or Esc) cancels the edit: no half-made change stays behind.
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    Dataset *qryConfig() const;
    void escolherPasta(const QString &campo);
    void cancelarEdicao();

    std::unique_ptr<Ui::TfrmConfiguracao> ui;
    DataBinder *m_binder = nullptr;
    QPointer<QObject> m_vinculado; // the dataset the controls are bound to

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmConfiguracao *frmConfiguracao;
