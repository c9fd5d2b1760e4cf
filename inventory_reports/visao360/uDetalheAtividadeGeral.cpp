/*
 * Shows one transfer row read-only. Preencher copies the dataset's current row into labels, line
 * edits and rich-text viewers, and Mostrar fills them and then runs the dialog modally. texto
 * reads a control back by its object name. The global frmDetalheAtividadeGeral points at this
 * instance while it lives, and the URL button opens the link field only for web schemes.
 */
#include "uDetalheAtividadeGeral.h"

#include "ui_uDetalheAtividadeGeral.h"

#include "Atividades.h"
#include "Dataset.h"
#include "JanelaPropria.h"
#include "Rtf.h"
#include "uFuncoes.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QUrl>

TfrmDetalheAtividadeGeral *frmDetalheAtividadeGeral = nullptr;

TfrmDetalheAtividadeGeral::TfrmDetalheAtividadeGeral(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmDetalheAtividadeGeral>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmDetalheAtividadeGeral"));
    new JanelaPropria(this, JanelaPropria::SemCentrar);
    setModal(true);
    connect(ui->spbVoltar, &QPushButton::clicked, this, &QDialog::close);
    connect(ui->spbAbrirURL, &QPushButton::clicked, this, &TfrmDetalheAtividadeGeral::spbAbrirURLClick);
    m_instancia.registrar(frmDetalheAtividadeGeral, this);
}

TfrmDetalheAtividadeGeral::~TfrmDetalheAtividadeGeral() = default;

void TfrmDetalheAtividadeGeral::Preencher(Dataset *ds)
{
    // A row exists only when the dataset is open and positioned (recNo not negative). Otherwise
    // valor returns a null QVariant, and every field below ends up empty.
    const bool linha = ds && ds->isActive() && ds->recNo() >= 0;
    const auto valor = [&](const char *campo) {
        return linha ? ds->value(QString::fromLatin1(campo)) : QVariant();
    };
    const auto comoData = [&](const char *campo) {
        // A null or invalid date gives an empty field. A valid one shows day, month and four-digit
        // year, separated by slashes.
        const QDate d = valor(campo).toDate();
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    };
    const auto rico = [&](QTextBrowser *b, const char *campo) {
        const QVariant v = valor(campo);
        // clear() runs first, so a viewer that was filled for an earlier row is emptied before the
        // new content is set.
        b->clear();
        Rtf::setContent(b->document(), v.toByteArray());
    };
    ui->lblTITULO_PROCESSO->setText(valor("TITULO_PROCESSO").toString());
    ui->edtRESP_PROCESSO->setText(valor("RESP_PROCESSO").toString());
    ui->edtDTACRI_PROCESSO->setText(comoData("DTACRI_PROCESSO"));
    ui->edtDTAEDI_PROCESSO->setText(comoData("DTAEDI_PROCESSO"));
    rico(ui->mmoFINALIDADE_PROCESSO, "FINALIDADE_PROCESSO");
    ui->edtORGANIZACAO_GT->setText(valor("ORGANIZACAO_GT").toString());
    ui->edtNOME_PAISES->setText(valor("NOME_PAISES").toString());
    rico(ui->mmoCOMPORG_GT, "COMPORG_GT");
    ui->edtDESC_GT->setText(valor("DESC_GT").toString());
    ui->edtLINK_GT->setText(valor("LINK_GT").toString());
}

void TfrmDetalheAtividadeGeral::Mostrar(Dataset *ds)
{
    Preencher(ds);
    exec();
}

QString TfrmDetalheAtividadeGeral::texto(const QString &controle) const
{
    // Controls are tried in this order, so if a name matched more than one type, a line edit would
    // win over a viewer and a viewer over a label. A name that matches nothing gives an empty
    // string.
    if (auto *e = findChild<QLineEdit *>(controle))
        return e->text();
    if (auto *b = findChild<QTextBrowser *>(controle))
        return b->toPlainText();
    if (auto *l = findChild<QLabel *>(controle))
        return l->text();
    return {};
}

void TfrmDetalheAtividadeGeral::spbAbrirURLClick()
{
    const QString link = ui->edtLINK_GT->text().trimmed();
    if (link.isEmpty())
        return;
    // Only web addresses: the link is data typed by users.
    const QUrl url(link);
    const QString esquema = url.scheme().toLower();
    if (esquema != QStringLiteral("http") && esquema != QStringLiteral("https"))
        return;
    OpenMyURL(link);
}
