#pragma once
// The edit controls of one action (planoacaoinventario row) shared by the plan
// window of an activity and the monitor's action dialog: title, detail,
// status, responsible person and the three dates, on the current row of a
// dataset.
//
// Title, detail and status are bound to the row. The responsible picker stores
// the person's id when one is picked. The date boxes are typed as dd/mm/yyyy
// and reach the row only through gravarDatas(), after the checks: a box may
// hold a partial or impossible date, which is told to the user rather than
// stored.

#include <QObject>
#include <QPointer>

#include "Dataset.h"
#include "RegrasPlano.h"

class CampoData;
class DataBinder;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

struct ControlesAcao
{
    QLineEdit *titulo = nullptr;
    QPlainTextEdit *detalhe = nullptr;
    QComboBox *status = nullptr;
    QComboBox *responsavel = nullptr;
    QLineEdit *inicio = nullptr;
    QLineEdit *limite = nullptr;
    QLineEdit *conclusao = nullptr;
};

class CamposAcao : public QObject
{
    Q_OBJECT
public:
    // limiteDetalhe: the detail's length limit in characters (0: none).
    CamposAcao(const ControlesAcao &controles, int limiteDetalhe, QObject *parent);

    // The row the controls show and write (the dataset may change between showings).
    void setDataset(Dataset *dataset);
    Dataset *dataset() const { return m_ds; }
    // The picker's people: NME_GRUPOAPOIO and ID_GRUPOAPOIO of every row of pessoas.
    void carregarResponsaveis(Dataset *pessoas);
    // Shows the current row in every control.
    void mostrar();

    // Choosing "A FAZER" while editing empties the person and the three dates.
    void setLimparAoVoltarAFazer(bool limpar) { m_limparAFazer = limpar; }

    // What the checks read: the status and person of the row, the dates as typed.
    PlanoAcao::DadosAcao dados() const;
    // Writes the typed dates into the row (the row must be in edit).
    void gravarDatas();
    // Puts the focus on the control of a field.
    void focar(PlanoAcao::CampoAcao campo);

private:
    void mostrarResponsavel();
    void mostrarDatas();
    void statusEscolhido(const QString &status);

    ControlesAcao m_c;
    QPointer<Dataset> m_ds;
    DataBinder *m_binder = nullptr;
    QList<QMetaObject::Connection> m_ligacoes;
    CampoData *m_inicio = nullptr;
    CampoData *m_limite = nullptr;
    CampoData *m_conclusao = nullptr;
    bool m_limparAFazer = false;
};
