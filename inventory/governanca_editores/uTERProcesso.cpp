/*
 * Edits the activity's third-party contracts, the rows of qryTERC, through the EditorGovernanca
 * base as a non-modal window. Besides the bound text boxes, a CampoData turns the typed due date
 * into a stored date, and checar adds that field's refusal after the base's own checks. Each row
 * may carry a path to a copy of the contract: "Anexar" picks and saves the path, and every tab
 * change re-reads it. MostrarContrato shows an accepted file as an image, as plain text, or not at
 * all. A fixed model of contract clauses fills a reference text box.
 */
#include "uTERProcesso.h"

#include "ui_uTERProcesso.h"

#include "CampoData.h"
#include "CamposTexto.h"
#include "Cp1252.h"
#include "DadosAtividade.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "Gravacao.h"
#include "uCadOperador.h"
#include "uFuncoes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>
#include <QPushButton>
#include <QUrl>

TfrmTERProcesso *frmTERProcesso = nullptr;

namespace {

const QString kVencimento = QStringLiteral("VENCTO_TERPROCESSO");
const QString kCaminho = QStringLiteral("PATH_TERPROCESSO");
constexpr qint64 kMaiorTexto = 1024 * 1024; // a text copy larger than this is shown cut

// A plain-text copy as every imported text file is read (its own code page,
// or why it cannot be shown); a longer one is shown up to kMaiorTexto bytes,
// a character the limit cuts left out.
QString textoDaCopia(const QString &caminho)
{
    // A file that will not open gives an empty string, not an error message.
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Reads at most kMaiorTexto, which is 1,048,576 bytes. cortado is true only when bytes remain
    // after that.
    const QByteArray bytes = f.read(kMaiorTexto);
    const bool cortado = !f.atEnd();
    Cp1252::ImportedText lido = Cp1252::decodeImported(bytes);
    // Example: for a 2,000,000-byte file whose first 1,048,576 bytes fail to decode, the loop
    // tries 1,048,575 bytes, then 1,048,574, then 1,048,573, and keeps the first that decodes. It
    // stops as soon as one succeeds.
    for (int sobra = 1; cortado && !lido.ok() && sobra < 4; ++sobra)
        if (const Cp1252::ImportedText sem = Cp1252::decodeImported(bytes.chopped(sobra)); sem.ok())
            lido = sem;
    // If no attempt decodes, the view shows the refusal message instead of the file.
    return lido.ok() ? lido.text : QStringLiteral("O arquivo não pode ser mostrado: ") + lido.message();
}

} // namespace

TfrmTERProcesso::TfrmTERProcesso(QWidget *parent)
    : EditorGovernanca(parent), ui(std::make_unique<Ui::TfrmTERProcesso>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmTERProcesso"));

    Declaracao d;
    d.tabela = Governanca::Terceiro;
    d.dataset = DadosAtividade::instancia().qryTERC;
    d.paginas = ui->pgcTER;
    d.tsGeral = ui->tsGeral;
    d.tsDetalhe = ui->tsDetalhe;
    d.pnlDetalhe = ui->pnlDetalhe;
    d.grade = ui->dbgTER;
    d.colunas = {{QStringLiteral("ORG_TERPROCESSO"), QStringLiteral("ORGANIZAÇÃO")},
                 {QStringLiteral("SERV_TERPROCESSO"), QStringLiteral("SERVIÇO")}};
    d.primeiroCampo = ui->edtORG_TERPROCESSO;
    d.faixaTitulo = ui->pnlTitulo;
    d.outrosNavegacao = {QStringLiteral("spbAnexar")};
    d.pergunta = PerguntaExclusao::Vinculadss;
    d.modal = false;
    d.recontarAoFechar = true;
    d.registro = QStringLiteral("Contrato");
    declarar(d);

    binder()->bind(ui->edtORG_TERPROCESSO, QStringLiteral("ORG_TERPROCESSO"));
    binder()->bind(ui->edtSERV_TERPROCESSO, QStringLiteral("SERV_TERPROCESSO"));
    binder()->bind(ui->edtNRO_TERPROCESSO, QStringLiteral("NRO_TERPROCESSO"));
    binder()->bind(ui->mmoOBJ_TERPROCESSO, QStringLiteral("OBJ_TERPROCESSO"));
    binder()->bind(ui->edtEMAIL_TERPROCESSO, QStringLiteral("EMAIL_TERPROCESSO"));
    binder()->bind(ui->chkLGPD_TERPROCESSO, QStringLiteral("LGPD_TERPROCESSO"));
    LimitarTexto(ui->mmoOBJ_TERPROCESSO, nullptr, LIMITE_OBJETO);

    // The due date is typed as dd/mm/yyyy and stored as a date: an incomplete
    // or impossible date is held as none and refused by "Salvar".
    m_vencimento = new CampoData(ui->edtVENCTO_TERPROCESSO, kVencimento, CampoData::Escrita::AoDigitar, this);
    m_vencimento->setMensagens(QStringLiteral("Data de Vencimento do Contrato inválida"));
    m_vencimento->setDataset(d.dataset);

    ui->rchModelo->setPlainText(ModeloReferencia());
    // Opening stays disabled until MostrarContrato accepts a file, which is also the only place
    // m_contrato is set.
    ui->spbAbrirContrato->setEnabled(false);
    // Any tab change re-reads the current row's path, so moving to another page shows that row's
    // copy.
    connect(ui->pgcTER, &QTabWidget::currentChanged, this, &TfrmTERProcesso::paginaMudou);
    connect(ui->spbAnexar, &QPushButton::clicked, this, &TfrmTERProcesso::spbAnexarClick);
    connect(ui->spbConsultar, &QPushButton::clicked, this, &TfrmTERProcesso::spbConsultarClick);
    connect(ui->spbAbrirContrato, &QPushButton::clicked, this, &TfrmTERProcesso::spbAbrirContratoClick);

    m_instancia.registrar(frmTERProcesso, this);
}

TfrmTERProcesso::~TfrmTERProcesso() = default;

ChecagemGovernanca TfrmTERProcesso::checar()
{
    // The base checks run first and win. Only a row that passes them is checked for an invalid due
    // date, which is reported on VENCTO_TERPROCESSO.
    ChecagemGovernanca c = EditorGovernanca::checar();
    if (!c.ok())
        return c;
    if (const QString recusa = m_vencimento->recusa(); !recusa.isEmpty())
        return {recusa, kVencimento};
    return c;
}

// ---------------------------------------------------------------- picker

void TfrmTERProcesso::spbConsultarClick()
{
    // Nothing is reloaded when the operator form has no live instance or when Preencher returns
    // false.
    if (frmCadOperador && frmCadOperador->Preencher(dataset(), contexto().idControlador))
        recarregar();
}

// ---------------------------------------------------------------- copy of the
// contract

bool TfrmTERProcesso::MostrarContrato(const QString &caminho)
{
    const QString nome = caminho.trimmed();
    if (nome.isEmpty() || QUrl(nome).scheme().size() > 1)
        return false;
    const QFileInfo info(nome);
    // canonicalFilePath resolves links and relative parts, and it is empty for a file that does
    // not exist. So a missing file is refused, as are directories and any file with an execute
    // bit.
    const QString real = info.canonicalFilePath();
    const QFileInfo alvo(real);
    constexpr auto executavel =
        QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    if (real.isEmpty() || !alvo.isFile() || (alvo.permissions() & executavel))
        return false;

    m_contrato = real;
    ui->lblArquivoContrato->setText(QDir::toNativeSeparators(real));
    ui->spbAbrirContrato->setEnabled(true);
    const QMimeType tipo = QMimeDatabase().mimeTypeForFile(alvo);
    // An image needs both an image/ MIME type and a format QImageReader recognises, and it is
    // shown through an img tag with an escaped file URL. Text of the text/plain family goes
    // through textoDaCopia. Any other type clears the view, though the file can still be opened
    // with the button.
    if (tipo.name().startsWith(QLatin1String("image/")) && !QImageReader::imageFormat(real).isEmpty()) {
        ui->wbContrato->setHtml(
            QStringLiteral("<img src=\"%1\">").arg(QUrl::fromLocalFile(real).toString().toHtmlEscaped()));
    } else if (tipo.inherits(QStringLiteral("text/plain"))) {
        ui->wbContrato->setPlainText(textoDaCopia(real));
    } else {
        ui->wbContrato->clear();
    }
    return true;
}

void TfrmTERProcesso::paginaMudou()
{
    Dataset *ds = dataset();
    // Runs only with an open dataset and a current row. The result of MostrarContrato is not used
    // here.
    if (ds && ds->isActive() && ds->recNo() >= 0)
        MostrarContrato(textoValor(ds->value(kCaminho)));
}

void TfrmTERProcesso::spbAbrirContratoClick()
{
    // OpenMyURL gets the canonical path kept by the last MostrarContrato that accepted a file.
    if (!m_contrato.isEmpty())
        OpenMyURL(m_contrato);
}

void TfrmTERProcesso::spbAnexarClick()
{
    Dataset *ds = dataset();
    // Nothing to attach the copy to while the activity has no processor.
    if (!ds || !ds->isActive() || ds->isEmpty() || ds->recNo() < 0 || ds->isEditing())
        return;
    // Any file type may be chosen here; what can be shown is decided only later, in
    // MostrarContrato.
    const QString arquivo =
        Dialogs::openFile(QStringLiteral("Cópia do Contrato"), {}, QStringLiteral("Todos os arquivos (*)"));
    // Cancelling the dialog or a failed edit leaves the row untouched.
    if (arquivo.isEmpty() || !ds->edit())
        return;
    // The stored path is absolute with native separators, so later reads do not depend on the
    // current directory.
    const QString caminho = QDir::toNativeSeparators(QFileInfo(arquivo).absoluteFilePath());
    ds->setValue(kCaminho, caminho);
    // The copy is shown only after GravarDataset reports success.
    if (!GravarDataset(ds, QStringLiteral("Erro ao Salvar Contrato: "), SeRecusado::Descartar))
        return;
    MostrarContrato(caminho);
}

// ---------------------------------------------------------------- model of
// clauses

QString TfrmTERProcesso::ModeloReferencia()
{
    // Returns one fixed literal that does not depend on any row; the constructor puts it into
    // rchModelo once.
    return QStringLiteral(" MODELO DE CLÁUSULAS CONTRATUAIS ADEQUADAS À LGPD \n"
                          " TEXTO SOMENTE REFERENCIAL \n"
                          " O PRIVANTO E SEU DESENVOLVEDOR NÃO TEM QUALQUER RESPONSABILIDADE PELO "
                          "USO INDEVIDO.\n"
                          "\n"
                          "DA PROTEÇÃO DE DADOS\n"
                          "\n"
                          "1. A CONTRATADA obriga-se a atuar em conformidade com a legislação "
                          "vigente sobre proteção de dados "
                          "pessoais, em especial a Lei 13.709/2018, e, no tratamento dos dados a "
                          "que tiver acesso em razão deste "
                          "contrato, a:\n"
                          "(i) tratar os dados pessoais somente conforme as instruções da "
                          "CONTRATANTE e informá-la imediatamente "
                          "caso não possa mais cumpri-las, hipótese em que a CONTRATANTE poderá "
                          "rescindir este contrato sem "
                          "qualquer ônus;\n"
                          "(ii) manter medidas de segurança administrativas, técnicas e físicas "
                          "adequadas para proteger os dados "
                          "pessoais;\n"
                          "(iii) acessar os dados somente dentro do escopo e na medida necessária "
                          "à sua autorização;\n"
                          "(iv) garantir a confidencialidade dos dados pessoais por meio de "
                          "acordos de confidencialidade e do "
                          "treinamento de seus colaboradores.\n"
                          "\n"
                          "2. A CONTRATADA não divulgará dados pessoais a terceiros sem o "
                          "consentimento prévio e por escrito da "
                          "CONTRATANTE.\n"
                          "2.1. Quando a lei obrigar a CONTRATADA a entregar dados pessoais a uma "
                          "autoridade pública, ela "
                          "informará a CONTRATANTE previamente.\n"
                          "2.3. A CONTRATADA notificará a CONTRATANTE em até 24 (vinte e quatro) "
                          "horas de qualquer violação, "
                          "ainda que suspeita, das regras de proteção de dados pessoais e de "
                          "qualquer outra violação de "
                          "segurança.\n"
                          "2.4. A CONTRATADA responderá pelos prejuízos, danos, multas e "
                          "penalidades que resultem do "
                          "descumprimento destas cláusulas.\n");
}
