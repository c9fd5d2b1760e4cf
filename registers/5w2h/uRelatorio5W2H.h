#pragma once
// The listing of one 5W2H pillar: each subgroup with its detail text, then its
// items with theirs; for pillar 3 also each item's legal basis and legal
// support. Printed in the shared listing frame.

#include <QObject>
#include <QString>

#include "InstanciaUnica.h"
#include <memory>

class Dataset;
class QWidget;
class ReportDocument;

class TfrmRelatorio5W2H : public QObject
{
    Q_OBJECT
public:
    explicit TfrmRelatorio5W2H(QObject *parent = nullptr);
    ~TfrmRelatorio5W2H() override;

    // The report's own queries: the pillar's subgroups and a subgroup's items.
    Dataset *qryGR5W2H = nullptr;
    Dataset *qryIT5W2H = nullptr;

    // Lays out the listing of the pillar under the title; null and the
    // reason in erro on failure.
    std::shared_ptr<ReportDocument> Preparar(const QString &titulo, int pilar, QString *erro = nullptr);
    // Lists the pillar of the current subgroup (frmGrupo5W2H->qryGR5W2H, or
    // the pillar chosen last) and shows the preview.
    bool Imprimir(const QString &titulo, QWidget *parent = nullptr);

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmRelatorio5W2H *frmRelatorio5W2H;
