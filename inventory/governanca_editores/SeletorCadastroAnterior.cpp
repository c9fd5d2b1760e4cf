/*
 * Lists a controller's earlier rows of one governance table and copies the chosen one into a
 * caller's row. The constructor builds the grid and the query from the declaration. Preencher()
 * opens the list for a controller, runs the dialog modally and, on acceptance, copies the declared
 * columns. spbVoltarClick() decides whether there is anything to accept. The query is closed after
 * each Preencher.
 */
#include "SeletorCadastroAnterior.h"

#include "ui_SeletorCadastroAnterior.h"

#include "Dataset.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "GradeDataset.h"
#include "JanelaPropria.h"
#include "Servicos.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

SeletorCadastroAnterior::SeletorCadastroAnterior(const DefinicaoCadastroAnterior &definicao,
                                                 const QString &nomeObjeto, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::SeletorCadastroAnterior>()), m_def(definicao)
{
    ui->setupUi(this);
    setObjectName(nomeObjeto);
    new JanelaPropria(this, JanelaPropria::SemCentrar);
    setWindowTitle(m_def.titulo);
    ui->lblTitulo->setText(m_def.titulo);
    ui->dbgCadastro->verticalHeader()->hide();
    ui->dbgCadastro->horizontalHeader()->hide();
    ui->dbgCadastro->horizontalHeader()->setStretchLastSection(true);

    // One row per name: the latest of the controller's rows that carry it.
    qryCadastro = Servicos::novoDataset(this);
    qryCadastro->setObjectName(QStringLiteral("qryCadastro"));
    // The subquery keeps, for each name, only the row with the highest key: names "A" with keys 3
    // and 7 show just key 7. <=> is MySQL's null-safe equality, so rows with no name form one
    // group too. The controller is bound twice, as PARAM and PARAM1.
    qryCadastro->setSql(QStringLiteral("SELECT CAD.* FROM %1 CAD WHERE CAD.ID_CONTROLADOR = :PARAM "
                                       "AND CAD.%2 = (SELECT MAX(X.%2) FROM %1 X "
                                       "WHERE X.ID_CONTROLADOR = :PARAM1 AND X.%3 <=> CAD.%3) "
                                       "ORDER BY CAD.%3")
                            .arg(m_def.tabela, m_def.chave, m_def.campoNome));
    m_grade = new GradeDataset(ui->dbgCadastro, qryCadastro);
    m_grade->setColunas({{m_def.campoNome}});

    connect(ui->spbVoltar, &QPushButton::clicked, this, &SeletorCadastroAnterior::spbVoltarClick);
    connect(ui->dbgCadastro, &QTableView::doubleClicked, this, &SeletorCadastroAnterior::spbVoltarClick);
}

SeletorCadastroAnterior::~SeletorCadastroAnterior() = default;

bool SeletorCadastroAnterior::abrirLista(int controlador)
{
    // Closing first makes the open rerun the query with the new controller.
    qryCadastro->close();
    qryCadastro->setParam(QStringLiteral("PARAM"), controlador);
    qryCadastro->setParam(QStringLiteral("PARAM1"), controlador);
    if (!qryCadastro->open()) {
        Dialogs::error(qryCadastro->lastError());
        return false;
    }
    return true;
}

bool SeletorCadastroAnterior::Preencher(Dataset *destino, int controlador)
{
    // A controller of 0 or below falls back to nID_Controlador. destino must already be inserting
    // or editing, or nothing is shown.
    if (!destino || !destino->isEditing() || !abrirLista(controlador > 0 ? controlador : nID_Controlador))
        return false;
    ui->dbgCadastro->setFocus();
    const bool escolhido = exec() == Accepted;
    if (escolhido)
        for (const QString &campo : m_def.campos)
            destino->setValue(campo, qryCadastro->value(campo));
    qryCadastro->close();
    return escolhido;
}

void SeletorCadastroAnterior::spbVoltarClick()
{
    // An empty list has nothing to give: the row being edited keeps what it holds.
    if (!qryCadastro->isActive() || qryCadastro->isEmpty() || qryCadastro->recNo() < 0) {
        reject();
        return;
    }
    accept();
}
