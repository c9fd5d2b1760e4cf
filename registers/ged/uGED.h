#pragma once
// The document manager: the docked register of the open controller's compliance
// documents (number, title, type, version, dates, author, reviewer, visibility,
// review status, expiry and the path and MD5 of the attached file), with its
// counters, the chart of documents per type, the type and title filters (one
// at a time: each empties the other's box; "Exibir todos" empties both), the
// opening of the attached file and the deletion.

#include "Grafico.h"

#include <QList>
#include <QPair>
#include <QVariant>
#include <QWidget>

#include "InstanciaUnica.h"
#include "ListaComEditor.h"

#include <memory>

class Dataset;
class QComboBox;
class QLineEdit;
class QTableView;
class QFrame;

namespace Ui {
class TfrmGED;
}

// The horizontal bar chart "TOTAL DOS TIPOS DE DOCUMENTOS": one flat bar per
// type in #0080C0, without legend or marks.
class GraficoTiposGED : public Grafico
{
    Q_OBJECT
public:
    explicit GraficoTiposGED(QWidget *parent = nullptr);
    void setBarras(const QList<QPair<QString, int>> &barras);
    // What the chart shows: each type and its count, in the order given.
    QList<QPair<QString, int>> barras() const;
};

class TfrmGED : public ListaEditorDocado
{
    Q_OBJECT
public:
    explicit TfrmGED(QWidget *parent = nullptr);
    ~TfrmGED() override;

    // The list: the open controller's documents joined to their type, cached
    // updates, with the calculated status word STATUS; writes go to ged.
    Dataset *qryGED = nullptr;
    // The counters TOTAL, TOTPUBLICA, TOTPRIVADA, TOTEXPIRADO.
    Dataset *qryGEDVIS = nullptr;
    // The chart: documents per type (ID_TPGED, DESC_TPGED, TOTVIS).
    Dataset *qryTOTTPDOC = nullptr;
    // The tenant's document types.
    Dataset *qryTPDOC = nullptr;

    // Re-opens the counters, the chart and the type list for the open controller.
    void AbrirTabela();

    // The status word of a STATUS_GED code: 1 "REVISANDO", 2 "REVISADO",
    // anything else "A REVISAR".
    static QString StatusTexto(const QVariant &codigo);
    // Whether an expiry date marks the row: today (Clock) or earlier.
    static bool Expirado(const QVariant &dtaexp);

    // Made in code, not in the .ui.
    GraficoTiposGED *chtTipos = nullptr;

public slots:
    void spbAbrirClick();
    void spbTodosClick();
    void spbResumoClick();

protected:
    void aoMostrar() override;
    void preencherNovo() override;
    // While the editor holds the row the register is see-through; opaque again after.
    void antesDoEditor(EditorLinha *editor) override;
    void aposEditor(bool gravado) override;
    bool confirmarExclusao() override;
    void aposExcluir(bool excluido) override;

private:
    friend class TfrmManutencaoGED;
    void cbxExibirCloseUp(int indice);
    void edtPesquisarChange(const QString &texto);
    void ordenar(int coluna);
    void setTransparente(bool transparente);

    std::unique_ptr<Ui::TfrmGED> ui;
    QVariant m_tipoFiltrado; // the type "Exibir" filters by (invalid: none)

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmGED *frmGED;
