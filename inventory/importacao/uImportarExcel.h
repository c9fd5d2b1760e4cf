#pragma once
// "Importar Planilha": filled-in copies of the inventory workbook (one activity
// per sheet) imported into the business area current when the window opened.
// "Abrir" lists the workbook's activity sheets, "Importar" imports the chosen
// ones, each sheet whole or not at all; the log shows the sheet being imported.

#include <QDialog>
#include <QString>

#include "InsercaoIncerta.h"
#include "InstanciaUnica.h"
#include <memory>

namespace Ui {
class TfrmImportarExcel;
}

class TfrmImportarExcel : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmImportarExcel(QWidget *parent = nullptr);
    ~TfrmImportarExcel() override;

    // The business area the sheets go to (taken when the window is shown).
    int area() const { return m_area; }

public slots:
    void Button2Click();   // "Abrir"
    void btnSalvarClick(); // "Importar"
    void Button1Click();   // "Cancelar"

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void log(const QString &linha);
    void logLista(const QString &titulo, const QStringList &linhas, int passo = -1);

    std::unique_ptr<Ui::TfrmImportarExcel> ui;
    QString m_arquivo;
    int m_area = 0;
    int m_controlador = 0;
    // the sheet whose import was left unknown: its file, position and area
    InsercaoIncerta m_aba;
    QString m_abaArquivo;
    int m_abaPosicao = 0;
    int m_abaArea = 0;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmImportarExcel *frmImportarExcel;
