/*
 * Lists the controllers granted to the logged-in user and opens the chosen one through
 * AbrirControlador. exec runs FormShow first, which opens qryPermissao for nID_Usuario and does
 * not show the dialog when nothing is granted. A choice made by button or double click closes the
 * dialog as accepted only when the controller opened. Sair clears the central mark and closes as
 * rejected.
 */
#include "uSelecionarControlador.h"
#include "JanelaPropria.h"
#include "Servicos.h"
#include "ui_uSelecionarControlador.h"

#include "Connection.h"
#include "Dataset.h"
#include "DatasetModel.h"
#include "Dialogs.h"
#include "Sessao.h"
#include "uControladorAtual.h"
#include "uFuncoes.h"
#include "uLogAcoes.h"
#include "uRepositorio.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>

TfrmSelecionarControlador *frmSelecionarControlador = nullptr;

namespace {
} // namespace

TfrmSelecionarControlador::TfrmSelecionarControlador(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmSelecionarControlador>())
{
    ui->setupUi(this);
    new JanelaPropria(this, JanelaPropria::SemCentrar);

    qryPermissao = Servicos::novoDataset(this);
    qryPermissao->setObjectName(QStringLiteral("qryPermissao"));
    qryPermissao->setSql(QStringLiteral(
        "SELECT P.ID_USUARIO, P.ID_CONTROLADOR, C.NME_CONTROLADOR, C.DPO_CONTROLADOR FROM usucontrolador P "
        "JOIN controlador C ON C.ID_CONTROLADOR = P.ID_CONTROLADOR "
        "WHERE P.ID_USUARIO = :PARAM "
        "ORDER BY C.NME_CONTROLADOR"));
    m_modelo = new DatasetModel(qryPermissao, this);
    // Only the name and the DPO are shown; the ids stay in the dataset for spbSelecionarClick.
    m_modelo->setColumns({QStringLiteral("NME_CONTROLADOR"), QStringLiteral("DPO_CONTROLADOR")});
    ui->dbgPermissao->setModel(m_modelo);
    ui->dbgPermissao->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    connect(ui->spbSelecionar, &QPushButton::clicked, this, &TfrmSelecionarControlador::spbSelecionarClick);
    connect(ui->spbSair, &QPushButton::clicked, this, &TfrmSelecionarControlador::spbSairClick);
    connect(ui->dbgPermissao, &QTableView::doubleClicked, this,
            &TfrmSelecionarControlador::spbSelecionarClick);

    m_instancia.registrar(frmSelecionarControlador, this);
}

TfrmSelecionarControlador::~TfrmSelecionarControlador() = default;

int TfrmSelecionarControlador::exec()
{
    if (!FormShow())
        return QDialog::Rejected;
    return QDialog::exec();
}

bool TfrmSelecionarControlador::FormShow()
{
    RegistrarLog(LOG_ENTRADA, LOG_DET_ACESSO_SELECAO_AGENTE);
    // The dataset is closed before binding, so each showing reads the grants again for the current
    // user.
    qryPermissao->close();
    qryPermissao->setParam(QStringLiteral("PARAM"), nID_Usuario);
    const bool aberta = qryPermissao->open();
    if (!aberta || qryPermissao->isEmpty()) {
        Dialogs::information(QStringLiteral(
            "Não há permissão para esse usuário.\rEntre em contato com o administrador do sistema."));
        qryPermissao->close();
        // The program ends: the login is no longer in use.
        resetarMarcaCentral();
        return false;
    }
    // Gives the two shown columns their display labels; a field that is not found is skipped.
    for (const auto &[campo, titulo] : {std::pair{"NME_CONTROLADOR", "AGENTE DE TRATAMENTO"},
                                        std::pair{"DPO_CONTROLADOR", "ENCARREGADO DE DADOS (DPO)"}})
        if (FieldDef *d = qryPermissao->fieldDef(qryPermissao->fieldIndex(QString::fromLatin1(campo))))
            d->displayLabel = QString::fromLatin1(titulo);
    // Selecting the first row lets a choice be made without clicking a row first.
    ui->dbgPermissao->selectionModel()->setCurrentIndex(
        m_modelo->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ui->dbgPermissao->setFocus();
    return true;
}

void TfrmSelecionarControlador::spbSelecionarClick()
{
    const QModelIndex atual = ui->dbgPermissao->currentIndex();
    // The grid row is mapped back to the dataset's row before the id is read; an invalid index or
    // a failed move does nothing.
    if (!atual.isValid() || !qryPermissao->moveTo(atual.row()))
        return;
    // false selects the picker path, with the name-only label. If opening fails, the picker stays
    // open for another choice.
    if (!AbrirControlador(qryPermissao->value(QStringLiteral("ID_CONTROLADOR")).toInt(), false))
        return;
    done(QDialog::Accepted);
}

void TfrmSelecionarControlador::spbSairClick()
{
    resetarMarcaCentral();
    RegistrarLog(LOG_SAIDA, LOG_DET_SELECAO_AGENTE);
    done(QDialog::Rejected);
}

void TfrmSelecionarControlador::reject() {}

void TfrmSelecionarControlador::resetarMarcaCentral()
{
    Sessao::desmarcarCentral();
}
