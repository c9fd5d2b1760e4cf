/*
 * Edits the evidence rows of the current activity as a modal EditorGovernanca over qryEVAtividade,
 * binding title, remarks and link. The link field stays locked in browse mode. The document button
 * writes a chosen file's absolute path, and the external-link button unlocks the field with a
 * prompt. Both act only while the row is being edited. The open-attachment button hands the
 * trimmed link to OpenMyURL.
 */
#include "uEvAtividade.h"

#include "ui_uEvAtividade.h"

#include "CamposTexto.h"
#include "DadosAtividade.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "Servicos.h"
#include "TextosAvaliacaoAtividade.h"
#include "uFuncoes.h"

#include <QFileInfo>

TfrmEvAtividade *frmEvAtividade = nullptr;

namespace {

const QString kLink = QStringLiteral("LNK_EVATV");

} // namespace

TfrmEvAtividade::TfrmEvAtividade(QWidget *parent)
    : EditorGovernanca(parent), ui(std::make_unique<Ui::TfrmEvAtividade>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmEvAtividade"));

    Declaracao d;
    d.dataset = DadosAtividade::instancia().qryEVAtividade;
    d.paginas = ui->pgcEV;
    d.tsGeral = ui->tsGeral;
    d.tsDetalhe = ui->tsDetalhe;
    d.pnlDetalhe = ui->pnlDetalhe;
    d.grade = ui->dbgEV;
    d.colunas = {{QStringLiteral("TIT_EVATV"), QStringLiteral("NOME DA ATIVIDADE")}};
    d.primeiroCampo = ui->edtTIT_EVATV;
    d.faixaTitulo = ui->pnlTitulo;
    d.outrosNavegacao = {QStringLiteral("spbAbrirAnexo")};
    d.modal = true;
    d.recontarAoFechar = true;
    d.registro = QStringLiteral("Evidência");
    declarar(d);

    binder()->bind(ui->edtTIT_EVATV, QStringLiteral("TIT_EVATV"));
    binder()->bind(ui->mmoOBS_EVATV, QStringLiteral("OBS_EVATV"));
    binder()->bind(ui->edtLNK_EVATV, kLink);
    LimitarTexto(ui->mmoOBS_EVATV, nullptr, LIMITE_DETALHAMENTO);

    connect(ui->spbDocumento, &QPushButton::clicked, this, &TfrmEvAtividade::spbDocumentoClick);
    connect(ui->spbLinkExterno, &QPushButton::clicked, this, &TfrmEvAtividade::spbLinkExternoClick);
    connect(ui->spbAbrirAnexo, &QPushButton::clicked, this, &TfrmEvAtividade::spbAbrirAnexoClick);

    m_instancia.registrar(frmEvAtividade, this);
}

TfrmEvAtividade::~TfrmEvAtividade() = default;

void TfrmEvAtividade::aoMostrar()
{
    // Each showing of the form writes a log entry using the evidence texts.
    RegistrarLog(TextosAvaliacao::LOG_EVIDENCIAS, TextosAvaliacao::LOG_EVIDENCIAS_DETALHE);
}

void TfrmEvAtividade::modoNavegacao()
{
    EditorGovernanca::modoNavegacao();
    // The link is typed only after "Adicionar Link Externo".
    ui->edtLNK_EVATV->setEnabled(false);
}

void TfrmEvAtividade::spbDocumentoClick()
{
    Dataset *ds = dataset();
    // Outside edit mode the button does nothing, so no file dialog opens.
    if (!ds->isEditing())
        return;
    const QString arquivo = Dialogs::openFile(QString(), QString(), TextosAvaliacao::FILTRO_ANEXO);
    if (arquivo.isEmpty())
        return;
    // The absolute path is stored, so a file chosen through a relative location still resolves
    // later.
    ds->setValue(kLink, QFileInfo(arquivo).absoluteFilePath());
    recarregar();
}

void TfrmEvAtividade::spbLinkExternoClick()
{
    Dataset *ds = dataset();
    if (!ds->isEditing())
        return;
    ui->edtLNK_EVATV->setEnabled(true);
    // The prompt text fills the link field as a hint; it is selected below so the first keystroke
    // replaces it.
    ds->setValue(kLink, TextosAvaliacao::PROMPT_LINK);
    recarregar();
    // Typing replaces the prompt.
    ui->edtLNK_EVATV->selectAll();
    ui->edtLNK_EVATV->setFocus();
}

void TfrmEvAtividade::spbAbrirAnexoClick()
{
    Dataset *ds = dataset();
    const QString link =
        ds->isActive() && ds->recNo() >= 0 ? ds->value(kLink).toString().trimmed() : QString();
    if (link.isEmpty()) {
        Dialogs::information(TextosAvaliacao::SEM_ANEXO);
        return;
    }
    OpenMyURL(link);
}
