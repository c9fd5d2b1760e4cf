#pragma once
// The organisation picker shown when a login belongs to several organisations.

#include <QDialog>

class Dataset;
class GradeDataset;
class QTableView;
class QPushButton;

class TfrmSelecionarLicenciado : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmSelecionarLicenciado(QWidget *parent = nullptr);

    // Lists the rows of the central login query; "Selecionar" accepts with the
    // chosen row current, "Sair do Sistema" rejects (the program ends).
    int Selecionar(Dataset *qryUSUCLI);

    QTableView *dbgLicenciados = nullptr;
    QPushButton *spbSelecionar = nullptr;
    QPushButton *spbSairSistema = nullptr;

private:
    GradeDataset *m_grade = nullptr;
};
