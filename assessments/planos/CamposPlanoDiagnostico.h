#pragma once
// The plan controls of a diagnostic control, shared by the plan dialog and
// the monitor's edit panel: the person in charge, the three dates and the
// status, on the current row of a dataset of itemdiagnostico rows.
//
// Picking a status while the row is edited does what the plan rules say:
// "ABERTO" empties the dates and the person and sets the response to
// "INDEFINIDO", "ANDAMENTO" empties the completion date, "CONCLUÍDO" proposes
// the deadline (as typed) as completion date. "Concluído em" and its label are
// shown only while the row's status is "CONCLUÍDO". The date boxes are typed
// as dd/mm/yyyy and reach the row only through gravarDatas(), after the checks.

#include <QDate>
#include <QObject>
#include <QPointer>

#include "ChecagemCadastro.h"
#include "Dataset.h"
#include "RegrasPlanoDiagnostico.h"

class CaixaCatalogo;
class CampoData;
class QComboBox;
class QLineEdit;
class QWidget;

struct ControlesPlanoDiag
{
    QComboBox *responsavel = nullptr;
    QComboBox *status = nullptr;
    QLineEdit *inicio = nullptr;
    QLineEdit *limite = nullptr;
    QLineEdit *conclusao = nullptr;
    QWidget *rotuloConclusao = nullptr;
};

class CamposPlanoDiagnostico : public QObject
{
    Q_OBJECT
public:
    // pessoas: the controller's support group (ID_GRUPOAPOIO, NME_GRUPOAPOIO),
    // the picker's list. andamentoAoEscolher: picking a person sets "ANDAMENTO".
    CamposPlanoDiagnostico(const ControlesPlanoDiag &controles, Dataset *pessoas, bool andamentoAoEscolher,
                           QObject *parent);

    // The row the controls show and write.
    void setDataset(Dataset *dataset);
    Dataset *dataset() const { return m_ds; }
    // Shows the current row in every control.
    void mostrar();

    // What the checks read: the row's status, response and person, the dates as typed.
    PlanoDiagnostico::PlanoDigitado digitado() const;
    // Writes the typed dates into the row being edited; with datasDeHoje the
    // start and the deadline are hoje.
    void gravarDatas(bool datasDeHoje, const QDate &hoje);
    // A failed check as the list-and-edit windows show it (focus on its control).
    static ChecagemCadastro checagem(const PlanoDiagnostico::ChecagemPlano &c);

private:
    void mostrarStatus();
    void statusEscolhido(const QString &status);

    ControlesPlanoDiag m_c;
    QPointer<Dataset> m_ds;
    QPointer<Dataset> m_pessoas;
    CaixaCatalogo *m_pessoa = nullptr;
    CampoData *m_inicio = nullptr;
    CampoData *m_limite = nullptr;
    CampoData *m_conclusao = nullptr;
    QList<QMetaObject::Connection> m_ligacoes;
    bool m_andamentoAoEscolher = false;
};
