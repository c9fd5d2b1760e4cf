/*
 * Edits or shows one controller row of the dataset handed over by EditorLinha. ligar binds the
 * widgets and the status radio group to its columns, and aoAbrir enables the fields only while the
 * row is in edit. The logo label also works as a picker that stores an image file's bytes in
 * LOGOMARCA_CONTROLADOR. Before saving, checar validates the three identity numbers and the two
 * e-mails in table order. gravar then trims the name, reduces the numbers to digits, and passes
 * the store to the controllers register when the dataset is its qryAgente.
 */
#include "uDetalheAgente.h"
#include "ui_uDetalheAgente.h"

#include "DataBinder.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "uAgenteTratamento.h"
#include "uFuncoes.h"
#include "uValidaDocumento.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>

TfrmDetalheAgente *frmDetalheAgente = nullptr;

namespace {

const QString kNomeControlador = QStringLiteral("NME_CONTROLADOR");
const QString kLogo = QStringLiteral("LOGOMARCA_CONTROLADOR");

// The numbers checked before saving and kept as digits only.
struct Documento
{
    QString campo;
    QString quem;    // who the number belongs to, as the messages name them
    bool somenteCPF; // the column holds 11 characters: a CPF and nothing else
};
// checar reports errors in this order, and ligar binds the first two entries by index, so
// reordering changes which edit shows which column.
const Documento kDocumentos[] = {
    {QStringLiteral("CNPJCPF_CONTROLADOR"), QStringLiteral("Agente de Tratamento"), false},
    {QStringLiteral("CPFRESP_CONTROLADOR"), QStringLiteral("Responsável"), true},
    {QStringLiteral("CNPJCPFDPO_CONTROLADOR"), QUEM_DPO, false}, // not shown in this window
};

} // namespace

TfrmDetalheAgente::TfrmDetalheAgente(QWidget *parent)
    : EditorLinha(QStringLiteral("Erro ao Cadastrar Novo Agente de Tratamento: "), parent),
      ui(std::make_unique<Ui::TfrmDetalheAgente>())
{
    ui->setupUi(this);
    // Clearing the frameless flag gives the window a normal frame and title bar.
    setWindowFlags(windowFlags() & ~Qt::FramelessWindowHint);
    rgStatus = new QButtonGroup(this);
    rgStatus->setObjectName(QStringLiteral("grpStatus"));
    for (QAbstractButton *b : {ui->rbStatus0, ui->rbStatus1, ui->rbStatus2, ui->rbStatus3})
        rgStatus->addButton(b, rgStatus->buttons().size());
    // Lets eventFilter turn clicks on the logo label into imgLogoClick.
    ui->imgLogo->installEventFilter(this);
    ligarBotoes();
    m_instancia.registrar(frmDetalheAgente, this);
}

TfrmDetalheAgente::~TfrmDetalheAgente() = default;

void TfrmDetalheAgente::ligar(DataBinder &b)
{
    b.setAutoEdit(false);
    b.bind(ui->edtNome, kNomeControlador);
    b.bind(ui->edtCNPJCPF, kDocumentos[0].campo);
    b.bind(ui->edtResp, QStringLiteral("RESP_CONTROLADOR"));
    b.bind(ui->edtCPFResp, kDocumentos[1].campo);
    b.bind(ui->edtEmailResp, QStringLiteral("EMAILRESP_CONTROLADOR"));
    b.bind(ui->edtDPO, QStringLiteral("DPO_CONTROLADOR"));
    b.bind(ui->edtEmailDPO, QStringLiteral("EMAILDPO_CONTROLADOR"));
    b.bind(ui->edtDetalheTE, QStringLiteral("DETALHE_TE"));
    b.bind(rgStatus, ui->rgStatus, QStringLiteral("STATUS_CONTROLADOR"), {0, 1, 2, 3});
    // The logo is redrawn when the row moves or the dataset changes state, for example when a
    // cancel brings back the old bytes.
    connect(dataset(), &Dataset::currentChanged, this, &TfrmDetalheAgente::mostrarLogo);
    connect(dataset(), &Dataset::stateChanged, this, &TfrmDetalheAgente::mostrarLogo);
}

QWidget *TfrmDetalheAgente::primeiroCampo() const
{
    return ui->edtNome;
}

void TfrmDetalheAgente::aoAbrir()
{
    mostrarLogo();
    editando() ? EnableEditComponents(this) : DisableEditComponents(this);
    // The logo is clickable only in edit, and eventFilter checks this enabled state.
    ui->imgLogo->setEnabled(editando());
}

void TfrmDetalheAgente::mostrarLogo()
{
    QImage imagem;
    // An inactive dataset or unreadable bytes leave the image null, which clears the label.
    if (dataset() && dataset()->isActive())
        imagem.loadFromData(dataset()->value(kLogo).toByteArray());
    if (imagem.isNull())
        ui->imgLogo->clear();
    else
        ui->imgLogo->setPixmap(QPixmap::fromImage(
            imagem.scaled(ui->imgLogo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

bool TfrmDetalheAgente::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->imgLogo && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && ui->imgLogo->isEnabled()) {
        imgLogoClick();
        // Returning true consumes the click so the label does not handle it too.
        return true;
    }
    return EditorLinha::eventFilter(watched, event);
}

void TfrmDetalheAgente::imgLogoClick()
{
    // A file is picked only while the row is in edit, even if the label is enabled.
    if (!dataset() || !dataset()->isEditing())
        return;
    const QString arquivo = Dialogs::openFile(QStringLiteral("Logomarca"), QString(),
                                              QStringLiteral("Imagens (*.png *.jpg *.jpeg *.bmp *.gif)"));
    if (arquivo.isEmpty())
        return;
    QFile f(arquivo);
    QByteArray dados;
    // A file that cannot be opened leaves dados empty, which the next check reports as an error.
    if (f.open(QIODevice::ReadOnly))
        dados = f.readAll();
    // The file's own bytes are stored, so a JPEG stays a JPEG; it must be a picture.
    QImage imagem;
    if (dados.isEmpty() || !imagem.loadFromData(dados)) {
        Dialogs::error(QStringLiteral("Erro ao carregar a imagem: ") + arquivo);
        return;
    }
    dataset()->setValue(kLogo, dados);
    mostrarLogo();
}

ChecagemCadastro TfrmDetalheAgente::checar()
{
    for (const Documento &d : kDocumentos) {
        const QString valor = dataset()->value(d.campo).toString();
        const QString erro = d.somenteCPF ? ValidaCPF(valor, d.quem) : ValidaCNPJCPF(valor, d.quem);
        if (!erro.isEmpty())
            return {erro, d.campo};
    }
    const struct
    {
        QString campo;
        QString msg;
    } emails[] = {
        {QStringLiteral("EMAILRESP_CONTROLADOR"), QStringLiteral("E-mail do Responsável Legal Inválido")},
        {QStringLiteral("EMAILDPO_CONTROLADOR"), MSG_EMAIL_DPO_INVALIDO},
    };
    for (const auto &e : emails) {
        const QString email = dataset()->value(e.campo).toString();
        // An empty e-mail is allowed; only a filled one must be valid.
        if (!email.isEmpty() && !ValidEmail(email))
            return {e.msg, e.campo};
    }
    // An empty result means every check passed.
    return {};
}

bool TfrmDetalheAgente::gravar()
{
    Dataset *ds = dataset();
    if (const QVariant nome = ds->value(kNomeControlador); !nome.isNull())
        ds->setValue(kNomeControlador, RTrim(nome.toString()));
    for (const Documento &d : kDocumentos)
        if (const QVariant v = ds->value(d.campo); !v.isNull() && !v.toString().isEmpty())
            ds->setValue(d.campo, SomenteDigitos(v.toString()));
    // Storing through the register's AtualizarTabela also reloads the current record when this is
    // the open controller.
    if (frmAgenteTratamento && frmAgenteTratamento->qryAgente == ds)
        return frmAgenteTratamento->AtualizarTabela();
    return EditorLinha::gravar();
}
