#pragma once
// The printed DPO designation term: the header with the term's title lines,
// the controller and its legal representative and the controller's logo; the
// term's text (RTF or plain); and the signature block with the controller, the
// legal representative, the DPO, the print date written out in Portuguese and
// the document stamp that ties the printed term to the controller and the day.
//
// The report prints the designation window's qryAGENTE (its one row, the open
// controller's, stored just before), as the window holds it and without moving
// it (another dataset can be set for tools and tests). The form is never
// shown: the report "rptGeral" is built for each printing and previewed.

#include <QDate>
#include <QString>

#include "FormRelatorio.h"
#include "InstanciaUnica.h"
#include <memory>

class Dataset;
class ReportDocument;

class TfrmRelTermoDPO : public FormRelatorio
{
    Q_OBJECT
public:
    explicit TfrmRelTermoDPO(QWidget *parent = nullptr);
    ~TfrmRelTermoDPO() override;

    // The row printed (the designation window's qryAGENTE unless set).
    void setDataset(Dataset *dataset);
    Dataset *dataset() const;

    // Lays the term out (print job title "LISTAGEM GERAL"); null with erro set
    // on failure.
    std::shared_ptr<ReportDocument> Preparar(QString *erro = nullptr) override;

    // The date as the signature block prints it: "sexta-feira, 13 de dezembro
    // de 2024" (Portuguese names, whatever the system's locale).
    static QString DataPorExtenso(const QDate &data);
    // The document stamp: MD5Texto of the controller's CNPJ/CPF as stored,
    // immediately followed by the printed date text.
    static QString CarimboDocumento(const QString &cnpjcpf, const QString &dataTexto);

private:
    Dataset *m_ds = nullptr;
    bool m_dsFixado = false;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmRelTermoDPO *frmRelTermoDPO;
