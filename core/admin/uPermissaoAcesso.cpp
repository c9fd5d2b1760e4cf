/*
 * Manages which controllers the user selected in the users window may work in. Two datasets feed
 * two grids: the organisation's controllers on the left, and the user's grants, joined with the
 * controller name, on the right. On each show, both get the current connection and are reopened
 * with the licensee and user parameters. Adding a grant appends a row built from the left cursor
 * and stores it at once; removing one deletes the right cursor's row.
 */
#include "uPermissaoAcesso.h"
#include "Servicos.h"
#include "ui_uPermissaoAcesso.h"

#include "Connection.h"
#include "Dataset.h"
#include "DatasetModel.h"
#include "Dialogs.h"
#include "GradeDataset.h"
#include "Gravacao.h"
#include "uFuncoes.h"
#include "uUsuario.h"

#include <QHeaderView>

TfrmPermissaoAcesso *frmPermissaoAcesso = nullptr;

namespace {

// Keeps a grid's selected row and its dataset's cursor together; the last
// column takes the grid's width.
void ligarGrade(QTableView *grade, DatasetModel *modelo)
{
    // The GradeDataset is parented to nothing named here; it is created only for its link between
    // grid and model.
    new GradeDataset(grade, modelo);
    grade->horizontalHeader()->setStretchLastSection(true);
}

void rotular(Dataset *ds, const QString &campo, const QString &titulo)
{
    // The label is set only when the field has a definition, so it is applied after a successful
    // open.
    if (FieldDef *d = ds->fieldByName(campo).def())
        d->displayLabel = titulo;
}

} // namespace

TfrmPermissaoAcesso::TfrmPermissaoAcesso(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmPermissaoAcesso>())
{
    ui->setupUi(this);

    // Created without a connection; FormShow gives both datasets the current one each time the
    // window is shown.
    qryUsuarioAgente = new Dataset(nullptr, this);
    qryUsuarioAgente->setObjectName(QStringLiteral("qryUsuarioAgente"));
    qryUsuarioAgente->setSql(QStringLiteral("SELECT UC.*, C.NME_CONTROLADOR FROM usucontrolador UC "
                                            "JOIN controlador C ON C.ID_CONTROLADOR = UC.ID_CONTROLADOR "
                                            "WHERE UC.ID_LICENCIADO = :PARAM0 AND UC.ID_USUARIO = :PARAM1 "
                                            "ORDER BY C.NME_CONTROLADOR"));
    qryUsuarioAgente->setUpdateTable(QStringLiteral("usucontrolador"), QStringLiteral("ID_USUCONTROLADOR"));
    // NME_CONTROLADOR comes from the join, not from usucontrolador, so it is kept out of the
    // writes to the grant table.
    qryUsuarioAgente->setReadOnlyFields({QStringLiteral("NME_CONTROLADOR")});
    qryUsuarioAgente->setCachedUpdates(true);

    qryControlador = new Dataset(nullptr, this);
    qryControlador->setObjectName(QStringLiteral("qryControlador"));
    qryControlador->setSql(QStringLiteral("SELECT ID_CONTROLADOR, NME_CONTROLADOR FROM controlador "
                                          "WHERE ID_LICENCIADO = :PARAM ORDER BY NME_CONTROLADOR"));

    // The model over the controllers feeds the left grid, dbgAgente; the model over the grants
    // feeds dbgPermissao.
    m_modeloAgente = new DatasetModel(qryControlador, this);
    m_modeloAgente->setColumns({QStringLiteral("NME_CONTROLADOR")});
    ligarGrade(ui->dbgAgente, m_modeloAgente);
    m_modeloPermissao = new DatasetModel(qryUsuarioAgente, this);
    m_modeloPermissao->setColumns({QStringLiteral("NME_CONTROLADOR")});
    ligarGrade(ui->dbgPermissao, m_modeloPermissao);

    connect(ui->SpeedButton2, &QToolButton::clicked, this, &TfrmPermissaoAcesso::SpeedButton2Click);
    connect(ui->SpeedButton1, &QToolButton::clicked, this, &TfrmPermissaoAcesso::SpeedButton1Click);
    connect(ui->Button1, &QPushButton::clicked, this, &TfrmPermissaoAcesso::Button1Click);

    m_instancia.registrar(frmPermissaoAcesso, this);
}

TfrmPermissaoAcesso::~TfrmPermissaoAcesso() = default;

void TfrmPermissaoAcesso::setVisible(bool visible)
{
    // Only the hidden-to-shown change is checked. If the check fails, the dialog stays hidden and
    // nothing is loaded.
    if (visible && !isVisible()) {
        if (!AcessoAdministradorGlobal())
            return;
        QDialog::setVisible(true);
        FormShow();
        return;
    }
    QDialog::setVisible(visible);
}

void TfrmPermissaoAcesso::FormShow()
{
    // With no users window, no row selected or a row being inserted, the user is 0. The label is
    // then blank and the grant list matches user 0.
    m_idUsuario = frmUsuario ? frmUsuario->usuarioSelecionado() : 0;
    ui->lblUsuario->setText(m_idUsuario && frmUsuario
                                ? frmUsuario->qryUsuario->value(QStringLiteral("NOME_USUARIO")).toString()
                                : QString());
    Connection *conn = Servicos::conexao();
    qryUsuarioAgente->setConnection(conn);
    qryControlador->setConnection(conn);

    // Closed first so the new parameters take effect when it reopens.
    qryUsuarioAgente->close();
    qryUsuarioAgente->setParam(QStringLiteral("PARAM0"), nID_Licenciado);
    qryUsuarioAgente->setParam(QStringLiteral("PARAM1"), m_idUsuario);
    if (qryUsuarioAgente->open())
        rotular(qryUsuarioAgente, QStringLiteral("NME_CONTROLADOR"), QStringLiteral("PERMISSÃO"));
    else
        Dialogs::error(QStringLiteral("Erro ao Abrir Permissões: ") + qryUsuarioAgente->lastError());

    qryControlador->close();
    qryControlador->setParam(QStringLiteral("PARAM"), nID_Licenciado);
    if (qryControlador->open())
        rotular(qryControlador, QStringLiteral("NME_CONTROLADOR"), QStringLiteral("AGENTE DE TRATAMENTO"));
    else
        Dialogs::error(QStringLiteral("Erro ao Abrir Agentes de Tratamento: ") + qryControlador->lastError());
    ui->dbgAgente->setFocus();
}

void TfrmPermissaoAcesso::SpeedButton2Click()
{
    // Adding needs a stored user, both lists open, and a controller under the left cursor.
    if (m_idUsuario == 0 || !qryUsuarioAgente->isActive() || !qryControlador->isActive() ||
        qryControlador->recNo() < 0)
        return;
    const QVariant controlador = qryControlador->value(QStringLiteral("ID_CONTROLADOR"));
    // A second grant of the same controller would outlive the removal of the first.
    if (qryUsuarioAgente->locate(QStringLiteral("ID_CONTROLADOR"), controlador)) {
        Dialogs::information(
            QStringLiteral("ATENÇÃO! \rEste Agente de Tratamento já está permitido para o usuário"));
        return;
    }
    qryUsuarioAgente->append();
    qryUsuarioAgente->setValue(QStringLiteral("ID_LICENCIADO"), nID_Licenciado);
    qryUsuarioAgente->setValue(QStringLiteral("ID_USUARIO"), m_idUsuario);
    qryUsuarioAgente->setValue(QStringLiteral("ID_CONTROLADOR"), controlador);
    // The name is copied only for the grid's display, since the field is read-only for writes.
    qryUsuarioAgente->setValue(QStringLiteral("NME_CONTROLADOR"),
                               qryControlador->value(QStringLiteral("NME_CONTROLADOR")));
    // The grid shows only what is stored.
    GravarDataset(qryUsuarioAgente, QStringLiteral("Erro ao Cadastrar Nova Permissão: "),
                  SeRecusado::Descartar);
}

void TfrmPermissaoAcesso::SpeedButton1Click()
{
    // An empty grant list has no current row to remove.
    if (!qryUsuarioAgente->isActive() || qryUsuarioAgente->recNo() < 0)
        return;
    ExcluirRegistro(qryUsuarioAgente, QStringLiteral("Erro ao Excluir Permissão: "));
}

void TfrmPermissaoAcesso::Button1Click()
{
    close();
}
