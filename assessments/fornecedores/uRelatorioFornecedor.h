#pragma once
// "RELATÓRIO DE TERCEIROS E CONTRATOS": the landscape listing of the suppliers
// the register shows (its filter and sort), each with its contracts by title.
// Header: the open controller's name, "LEI GERAL DE PROTEÇÃO DE DADOS", the
// listing's name and, right-aligned, the register's "Exibir" text.

#include <QPointer>

#include "FormRelatorio.h"
#include "InstanciaUnica.h"

class TfrmRelatorioFornecedor : public FormRelatorio
{
    Q_OBJECT
public:
    explicit TfrmRelatorioFornecedor(QWidget *parent = nullptr);
    ~TfrmRelatorioFornecedor() override;

    // The rows to list (walked as shown, the cursor untouched) and the title.
    void setFornecedores(Dataset *fornecedores, const QString &titulo);

    std::shared_ptr<ReportDocument> Preparar(QString *erro = nullptr) override;

    Dataset *qryContrato = nullptr; // the contracts of the controller's suppliers, by title

private:
    QPointer<Dataset> m_fornecedores;
    QString m_titulo;
    InstanciaUnica m_instancia;
};

extern TfrmRelatorioFornecedor *frmRelatorioFornecedor;
