#pragma once
// The docked list of the runs of one kind (the diagnostics of the open
// controller, the due diligences of the current supplier): the runs in a grid
// whose "RESPOSTAS" column is drawn as the bar of each run's answered controls
// (BarraRespostas.h) and whose late runs, when the kind counts them, are
// painted light red; the dates read whole; the per-run answer counts and the
// areas of the run opened. A kind builds its own window (.ui) and buttons and
// hands its grid over:
//
//   TfrmCriarX::TfrmCriarX(QWidget *parent) : ListaLotes({"ID_LOTEX", "OBS_LOTEX", {}}, parent)
//   {
//       ui->setupUi(this);
//       montarGrade(ui->dbgCenario, {{"TITULO_LOTEX", "TÍTULO", 30}, ...}, {"DTACRI_LOTEX"});
//   }
//   void TfrmCriarX::aoMostrar() { ... Abrir(qryMaturidade); lerRespostas(); }

#include <QHash>
#include <QStringList>

#include "FormDocado.h"
#include "GradeDataset.h"

class Dataset;
class QTableView;

class ListaLotes : public FormDocado
{
    Q_OBJECT
public:
    ~ListaLotes() override;

    Dataset *qryCenario = nullptr;    // the runs
    Dataset *qryMaturidade = nullptr; // per run: NAORESP, RESP
    Dataset *qryAREADIAG = nullptr;   // the areas of the run last opened

    // The width of the green part of a run's bar, -1 when it has no count row.
    int larguraBarra(int idLote) const;

protected:
    struct Tipo
    {
        QString id;     // the run's key
        QString barra;  // the column drawn as the bar
        QString atraso; // a count of late respondents (the row painted light red); empty: none
    };
    ListaLotes(const Tipo &tipo, QWidget *parent);

    // The grid over qryCenario; the date fields get the width of dd/mm/yyyy.
    void montarGrade(QTableView *grade, QList<GradeDataset::Coluna> colunas, const QStringList &datas);
    // Reads the bars from qryMaturidade (opened by the kind) and repaints them.
    void lerRespostas();
    // The key of the current run, 0 when none.
    int atual() const;

    Tipo m_tipo;

private:
    QTableView *m_grade = nullptr;
    QHash<int, std::pair<int, int>> m_respostas; // run -> RESP, NAORESP
};
