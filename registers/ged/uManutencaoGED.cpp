/*
 * Builds the non-modal editor for one row of the document register. The constructor wires the two
 * date fields, the visibility list and the status button group. aoAbrir copies the current row of
 * dataset() into the widgets, checar walks the required fields in screen order, and gravar writes
 * the widgets back before EditorLinha::gravar stores the row. Choosing an attachment reads the
 * file's MD5 and writes the path and digest into the row at once, outside gravar. The type list is
 * refilled on each opening from frmGED's qryTPDOC, and after a successful save frmGED reopens its
 * table.
 */
#include "uManutencaoGED.h"

#include "ui_uManutencaoGED.h"

#include "CampoData.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "Gravacao.h"
#include "uFuncoes.h"
#include "uGED.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

// The unit's global, set through m_instancia.registrar in the constructor and named in
// ModuloRegistros' form list.
TfrmManutencaoGED *frmManutencaoGED = nullptr;

namespace {

// Accepts exactly 32 uppercase hexadecimal digits and nothing around them, so a digest in
// lowercase or with a trailing newline fails.
bool hexadecimal32(const QString &texto)
{
    // Static, so the pattern is compiled once and shared by every call.
    static const QRegularExpression re(QStringLiteral("^[0-9A-F]{32}$"));
    return re.match(texto).hasMatch();
}

} // namespace

TfrmManutencaoGED::TfrmManutencaoGED(QWidget *parent)
    : EditorLinha(QStringLiteral("Erro ao salvar o documento: "), parent),
      ui(std::make_unique<Ui::TfrmManutencaoGED>())
{
    // setupUi must run first, because every ui-> widget used below is created by it.
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmManutencaoGED"));
    // Both dates are required; they reach the row when it is saved.
    m_criacao =
        new CampoData(ui->edtDtaCriacao, QStringLiteral("DTACRI_GED"), CampoData::Escrita::AoGravar, this);
    m_criacao->setMensagens(QStringLiteral("ATENÇÃO\r Data da Criação do Documento inválida"),
                            QStringLiteral("ATENÇÃO\r Data da Criação do Documento deve ser Informado"));
    m_expiracao =
        new CampoData(ui->edtDtaExpiracao, QStringLiteral("DTAEXP_GED"), CampoData::Escrita::AoGravar, this);
    m_expiracao->setMensagens(QStringLiteral("ATENÇÃO\r Data de Expiração do Documento inválida"),
                              QStringLiteral("ATENÇÃO\r Data de Expiração do Documento deve ser Informado"));
    // The two fixed texts are what VISIBILIDADE_GED holds: aoAbrir looks up the stored, trimmed
    // text among them and gravar writes the current text back.
    ui->cbxVisibilidade->addItems({QStringLiteral("PRIVADA"), QStringLiteral("PÚBLICA")});

    // The ids 0, 1 and 2 are the STATUS_GED values: aoAbrir checks the button whose id equals the
    // stored status, and gravar writes checkedId().
    rgStatus = new QButtonGroup(this);
    rgStatus->setObjectName(QStringLiteral("rgStatus"));
    rgStatus->addButton(ui->rbARevisar, 0);
    rgStatus->addButton(ui->rbRevisando, 1);
    rgStatus->addButton(ui->rbRevisado, 2);

    ligarBotoes();
    connect(ui->spbAnexar, &QPushButton::clicked, this, &TfrmManutencaoGED::spbAnexarClick);

    m_instancia.registrar(frmManutencaoGED, this);
}

TfrmManutencaoGED::~TfrmManutencaoGED() = default;

QWidget *TfrmManutencaoGED::primeiroCampo() const
{
    return ui->cbxTipo;
}

void TfrmManutencaoGED::aoAbrir()
{
    Dataset *ds = dataset();
    ui->cbxTipo->clear();
    // The types are re-read from frmGED's qryTPDOC on each opening, with the id as item data. With
    // no frmGED, or with the query closed, the box stays empty and any stored type shows as no
    // selection. The loop leaves qryTPDOC's cursor at its end.
    if (Dataset *tipos = frmGED ? frmGED->qryTPDOC : nullptr; tipos && tipos->isActive())
        for (tipos->first(); !tipos->eof(); tipos->next())
            ui->cbxTipo->addItem(tipos->value(QStringLiteral("DESC_TPGED")).toString().trimmed(),
                                 tipos->value(QStringLiteral("ID_TPGED")));
    const QVariant tipo = ds->value(QStringLiteral("ID_TPGED"));
    // findData compares the int id. A stored type missing from the list gives -1, a blank box, and
    // gravar then writes NULL for it.
    ui->cbxTipo->setCurrentIndex(tipo.isNull() ? -1 : ui->cbxTipo->findData(tipo.toInt()));
    const QString vis = ds->value(QStringLiteral("VISIBILIDADE_GED")).toString().trimmed();
    // A stored "PÚBLICA " trims to "PÚBLICA" and selects index 1. A text matching neither item
    // gives -1.
    ui->cbxVisibilidade->setCurrentIndex(vis.isEmpty() ? -1 : ui->cbxVisibilidade->findText(vis));
    ui->edtNro->setText(ds->value(QStringLiteral("NRO_GED")).toString());
    ui->edtVersao->setText(ds->value(QStringLiteral("VERSAO_GED")).toString());
    ui->edtTitulo->setText(ds->value(QStringLiteral("TIT_GED")).toString());
    // Each CampoData is given the dataset before mostrar, so it reads the row being opened and not
    // the previous one.
    for (CampoData *dia : {m_criacao, m_expiracao}) {
        dia->setDataset(ds);
        dia->mostrar();
    }
    ui->edtRedator->setText(ds->value(QStringLiteral("CRIADOR_GED")).toString());
    ui->edtRevisor->setText(ds->value(QStringLiteral("REVISOR_GED")).toString());
    ui->mmDetalhe->setPlainText(textoValor(ds->value(QStringLiteral("DET_GED"))));
    const QVariant status = ds->value(QStringLiteral("STATUS_GED"));
    // Exclusivity is lifted while setting the buttons: an exclusive group cannot uncheck its
    // checked button, so a NULL or unknown status such as 5 would otherwise leave the previous
    // row's choice shown.
    rgStatus->setExclusive(false);
    for (QAbstractButton *b : rgStatus->buttons())
        b->setChecked(!status.isNull() && rgStatus->id(b) == status.toInt());
    rgStatus->setExclusive(true);
    ui->edtAnexo->setText(ds->value(QStringLiteral("LOCALELETRONICO_GED")).toString());
}

bool TfrmManutencaoGED::gravar()
{
    Dataset *ds = dataset();
    // -1 means no type was chosen.
    const int tipo = ui->cbxTipo->currentIndex();
    // An optional key left empty is NULL, never 0.
    ds->setValue(QStringLiteral("ID_TPGED"), tipo < 0 ? QVariant() : ui->cbxTipo->itemData(tipo));
    ds->setValue(QStringLiteral("VISIBILIDADE_GED"), ui->cbxVisibilidade->currentIndex() < 0
                                                         ? QVariant()
                                                         : QVariant(ui->cbxVisibilidade->currentText()));
    ds->setValue(QStringLiteral("NRO_GED"), ui->edtNro->text());
    ds->setValue(QStringLiteral("VERSAO_GED"), ui->edtVersao->text());
    ds->setValue(QStringLiteral("TIT_GED"), ui->edtTitulo->text());
    m_criacao->gravar();
    m_expiracao->gravar();
    ds->setValue(QStringLiteral("CRIADOR_GED"), ui->edtRedator->text());
    ds->setValue(QStringLiteral("REVISOR_GED"), ui->edtRevisor->text());
    // The detail is stored as UTF-8 bytes. aoAbrir reads it back through textoValor.
    ds->setValue(QStringLiteral("DET_GED"), ui->mmDetalhe->toPlainText().toUtf8());
    // A status outside the three buttons stays as stored.
    if (rgStatus->checkedId() >= 0)
        ds->setValue(QStringLiteral("STATUS_GED"), rgStatus->checkedId());
    // The widget values are already in the row at this point, so a refused save leaves them in the
    // row as well as on screen.
    if (!EditorLinha::gravar())
        return false; // a refused change stays on screen, still being edited
    // After a save, frmGED reopens its table so its list and counters take the saved values.
    if (frmGED)
        frmGED->AbrirTabela();
    return true;
}

// Returns the message and the objectName of the first empty or refused field, in screen order. An
// empty result means every check passed. Text made only of spaces counts as empty.
ChecagemCadastro TfrmManutencaoGED::checar()
{
    const auto vazio = [](const QString &texto) { return texto.trimmed().isEmpty(); };
    if (vazio(ui->edtNro->text()))
        return {QStringLiteral("ATENÇÃO\r O Número do Documento deve ser Informado"),
                ui->edtNro->objectName()};
    if (vazio(ui->edtTitulo->text()))
        return {QStringLiteral("ATENÇÃO\r O Título do Documento deve ser Informado"),
                ui->edtTitulo->objectName()};
    if (vazio(ui->edtVersao->text()))
        return {QStringLiteral("ATENÇÃO\r A Versão do Documento deve ser Informada"),
                ui->edtVersao->objectName()};
    // recusa() returns the invalid-date or required-date message set in the constructor, or an
    // empty text when the box is acceptable.
    for (const CampoData *dia : {m_criacao, m_expiracao})
        if (const QString recusa = dia->recusa(); !recusa.isEmpty())
            return {recusa, dia->caixa()->objectName()};
    if (vazio(ui->edtRedator->text()))
        return {QStringLiteral("ATENÇÃO\rNome do Redator do Documento deve ser Informado"),
                ui->edtRedator->objectName()};
    if (vazio(ui->edtRevisor->text()))
        return {QStringLiteral("ATENÇÃO\rNome do Revisor do Documento deve ser Informado"),
                ui->edtRevisor->objectName()};
    if (vazio(ui->mmDetalhe->toPlainText()))
        return {QStringLiteral("ATENÇÃO\rDescrição do Documento deve ser Informado"),
                ui->mmDetalhe->objectName()};
    return {};
}

// Has an effect only while the row is being edited.
void TfrmManutencaoGED::spbAnexarClick()
{
    Dataset *ds = dataset();
    if (!ds || !ds->isEditing())
        return;
    const QString caminho =
        Dialogs::openFile(QStringLiteral("Adicionar Documento"), {}, QStringLiteral("Todos (*)"));
    // An empty path is taken as a cancelled choice and changes nothing.
    if (caminho.isEmpty())
        return;
    // The digest is taken now; a file that cannot be read attaches nothing.
    const QString md5 = MD5Arquivo(caminho);
    // MD5Arquivo's result is either a digest or a text to show. Anything that is not 32 uppercase
    // hex digits is shown as the error, and the row and the attachment box are left as they were.
    if (!hexadecimal32(md5)) {
        Dialogs::error(md5);
        return;
    }
    // The path and the digest go into the row now, not in gravar, and are stored with the next
    // save.
    ds->setValue(QStringLiteral("LOCALELETRONICO_GED"), caminho);
    ds->setValue(QStringLiteral("MD5_GED"), md5);
    ui->edtAnexo->setText(caminho);
}
