/*
 * Implements the docked business-area editor. Abrir fills the two choice boxes while m_carregando
 * is set: functional areas come from the summary and support-group people from qryGA. preparar
 * then puts qryArea on a new or an existing row, and carregar copies that row into the widgets.
 * The combo boxes write back into qryArea only when nothing is loading and the row is in edit.
 * spbSalvarClick validates and saves through SalvarAreaNegocio; on a refusal it rebuilds the row
 * with what was typed, or keeps those values in m_aRefazer for the next click. aoFechar drops that
 * state and refreshes the creation form.
 */
#include "uDetalheProjetoInventario.h"

#include "ui_uDetalheProjetoInventario.h"

#include "AreasNegocio.h"
#include "CampoData.h"
#include "Caracteres.h"
#include "Connection.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "GuardaDigitado.h"
#include "ResumoInventario.h"
#include "Servicos.h"
#include "ServicosInventario.h"
#include "Sessao.h"
#include "TextosAreas.h"
#include "uChatAtividade.h"
#include "uCriarProjetoInventario.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

TfrmDetalheProjetoInventario *frmDetalheProjetoInventario = nullptr;

namespace {

const QString kIdDetalhe = QStringLiteral("ID_LOTEMAP");
const QString kTituloDetalhe = QStringLiteral("TITULO_LOTEMAP");
const QString kObsDetalhe = QStringLiteral("OBS_LOTEMAP");
const QString kDep = QStringLiteral("ID_DEP");
const QString kRespondente = QStringLiteral("ID_GRUPOLOTEMAP");
// The character limit of the purposes text; contarObs cuts any longer text to it and shows how
// many characters remain.
constexpr int kMaxObs = 600;

// What the editor lets the user type, kept across a refused save.
const QStringList kCamposEditaveis = {QStringLiteral("TITULO_LOTEMAP"), QStringLiteral("DTACRI_LOTEMAP"),
                                      QStringLiteral("DTAVAL_LOTMAP"),  QStringLiteral("OBS_LOTEMAP"),
                                      QStringLiteral("ID_DEP"),         QStringLiteral("ID_GRUPOLOTEMAP"),
                                      QStringLiteral("RESP_LOTEMAP"),   QStringLiteral("RESPVAL_LOTEMAP")};

// Shown by spbAjudaClick; its line breaks are carriage returns.
const QString kAjudaResponsavel =
    QStringLiteral("RESPONSÁVEL LANÇAMENTO:\rMembro do Grupo de Apoio designado\rpor preencher o formulário "
                   "orientativo \rdo "
                   "Inventário de Atividades de Tratamento e \rMapeamento de Dados");

void escolher(QComboBox *cbx, const QVariant &valor)
{
    // findData returns -1 when nothing matches, so a null value and an id missing from the list
    // both leave the box with no selection.
    const int i = valor.isNull() ? -1 : cbx->findData(valor.toInt());
    cbx->setCurrentIndex(i);
}

} // namespace

TfrmDetalheProjetoInventario::TfrmDetalheProjetoInventario(QWidget *parent)
    : FormDocado(parent), ui(std::make_unique<Ui::TfrmDetalheProjetoInventario>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmDetalheProjetoInventario"));
    setAutoFillBackground(true); // it covers the list behind it

    qryArea = Servicos::novoDataset(this);
    qryArea->setObjectName(QStringLiteral("qryArea"));
    ConfigurarAreasNegocio(*qryArea);
    qryGA = Servicos::novoDataset(this);
    qryGA->setObjectName(QStringLiteral("qryGA"));
    qryGA->setSql(
        QStringLiteral("SELECT * FROM grupoapoio WHERE ID_CONTROLADOR = :PARAM ORDER BY NME_GRUPOAPOIO"));

    m_binder = new DataBinder(qryArea, this);
    m_binder->setAutoEdit(false);
    m_binder->bind(ui->edtTitulo, kTituloDetalhe);
    // The two date boxes go through CampoData rather than the binder. They write as the user types
    // and offer a calendar, and aceitarDatas checks their text at save time.
    for (auto [caixa, campo] :
         {std::pair{ui->edtCriado, "DTACRI_LOTEMAP"}, {ui->edtLimite, "DTAVAL_LOTMAP"}}) {
        auto *dia = new CampoData(caixa, QString::fromLatin1(campo), CampoData::Escrita::AoDigitar, this);
        dia->setDataset(qryArea);
        dia->comCalendario();
    }
    m_binder->bind(ui->mmObs, kObsDetalhe);
    m_binder->bind(ui->edtResp, QStringLiteral("RESP_LOTEMAP"));
    m_binder->bind(ui->edtRespVal, QStringLiteral("RESPVAL_LOTEMAP"));
    // The two choices list rows read at each opening.
    connect(ui->cbxDep, &QComboBox::currentIndexChanged, this, [this] {
        // Index -1 writes nothing, so clearing a box or leaving it without a match keeps the
        // field's stored value.
        if (!m_carregando && qryArea->isEditing() && ui->cbxDep->currentIndex() >= 0)
            qryArea->setValue(kDep, ui->cbxDep->currentData());
    });
    connect(ui->cbxResponsavel, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_carregando && qryArea->isEditing() && ui->cbxResponsavel->currentIndex() >= 0)
            qryArea->setValue(kRespondente, ui->cbxResponsavel->currentData());
    });
    // Every change of the purposes text is counted again and may be cut.
    connect(ui->mmObs, &QPlainTextEdit::textChanged, this, &TfrmDetalheProjetoInventario::contarObs);

    connect(ui->spbSalvar, &QPushButton::clicked, this, &TfrmDetalheProjetoInventario::spbSalvarClick);
    connect(ui->spbVoltar, &QPushButton::clicked, this, &TfrmDetalheProjetoInventario::spbVoltarClick);
    connect(ui->spbChat, &QToolButton::clicked, this, &TfrmDetalheProjetoInventario::spbChatClick);
    connect(ui->spbAjuda, &QToolButton::clicked, this, &TfrmDetalheProjetoInventario::spbAjudaClick);

    // Esc (its "Voltar") and the program's end ask before typed input goes.
    m_guarda = new GuardaDigitado(this);

    setDatasets({qryArea, qryGA});
    m_instancia.registrar(frmDetalheProjetoInventario, this);
}

TfrmDetalheProjetoInventario::~TfrmDetalheProjetoInventario() = default;

// ---------------------------------------------------------------- opening

void TfrmDetalheProjetoInventario::Abrir(int idDep, int idLotemap)
{
    m_idDep = idDep;
    m_id = idLotemap;
    // Each opening starts clean: no area stored yet, no insert of unknown outcome, and no typed
    // values waiting to be replayed.
    m_salvo = 0;
    m_nova.esquecer();
    m_aRefazer.clear();
    Connection *c = Servicos::conexao();
    // Without a connection the boxes are not refilled and the editor is not shown.
    if (!c)
        return;

    // The flag stays set while the boxes are cleared and refilled, so the index changes this fires
    // are not written into qryArea.
    m_carregando = true;
    ui->cbxDep->clear();
    QString erro;
    for (const LinhaResumo &l : LerResumo(*c, NivelResumo::AreaFuncional, nID_Controlador, &erro))
        ui->cbxDep->addItem(l.nome, l.id);
    ui->cbxResponsavel->clear();
    ui->cbxResponsavel->addItem(QString(), 0); // nobody named yet
    qryGA->close();
    qryGA->setParam(QStringLiteral("PARAM"), nID_Controlador);
    if (qryGA->open())
        for (qryGA->first(); !qryGA->eof(); qryGA->next())
            ui->cbxResponsavel->addItem(qryGA->value(QStringLiteral("NME_GRUPOAPOIO")).toString(),
                                        qryGA->value(QStringLiteral("ID_GRUPOAPOIO")).toInt());
    m_carregando = false;

    // An idLotemap of 0 or less opens a new area. On a failure the dataset's last error is shown
    // and the method returns before show().
    if (!preparar(idLotemap <= 0)) {
        Dialogs::error(TextosAreas::ERRO_CADASTRAR_AREA + qryArea->lastError());
        return;
    }
    // The assistant button is visible only when the session uses the assistant.
    ui->spbChat->setVisible(Sessao::usaAssistente());
    show();
    raise();
    m_guarda->marcar(); // the area as read (or a new one), also when the editor was open
    ui->edtTitulo->setFocus();
}

bool TfrmDetalheProjetoInventario::preparar(bool nova)
{
    // Any edit or pending update left by an earlier opening or a failed save is dropped before the
    // row is set up again.
    if (qryArea->isEditing())
        qryArea->cancel();
    qryArea->cancelUpdates();
    bool ok = false;
    if (nova)
        ok = NovaAreaNegocio(*qryArea, m_idDep);
    else
        ok = AbrirAreasNegocio(*qryArea, m_idDep) && qryArea->locate(kIdDetalhe, m_id) && qryArea->edit();
    // not read (the server away): the fields keep what they show
    if (ok)
        carregar();
    return ok;
}

// The flag keeps the combo handlers from writing back the values being selected. contarObs runs
// afterwards, so the counter matches the loaded text.
void TfrmDetalheProjetoInventario::carregar()
{
    m_carregando = true;
    m_binder->load();
    escolher(ui->cbxDep, qryArea->value(kDep));
    escolher(ui->cbxResponsavel, qryArea->value(kRespondente));
    m_carregando = false;
    contarObs();
}

void TfrmDetalheProjetoInventario::contarObs()
{
    const QString texto = ui->mmObs->toPlainText();
    // For example, 610 characters are cut to 600. setPlainText fires textChanged again, and that
    // second call finds 600 and shows 0.
    const qsizetype n = Caracteres::contar(texto);
    if (n > kMaxObs) {
        ui->mmObs->setPlainText(Caracteres::cortar(texto, kMaxObs));
        ui->mmObs->moveCursor(QTextCursor::End);
        return; // counted again by the change
    }
    ui->lblContador->setText(QString::number(kMaxObs - n));
}

// Gives the widget that takes focus for a validation failure. Any field not listed here, dates and
// choice boxes included, falls back to the title.
QWidget *TfrmDetalheProjetoInventario::controleDe(const QString &campo) const
{
    if (campo == kObsDetalhe)
        return ui->mmObs;
    if (campo == QStringLiteral("RESP_LOTEMAP"))
        return ui->edtResp;
    if (campo == QStringLiteral("RESPVAL_LOTEMAP"))
        return ui->edtRespVal;
    return ui->edtTitulo;
}

// ---------------------------------------------------------------- saving

void TfrmDetalheProjetoInventario::spbSalvarClick()
{
    // A failed save whose row could not be restored left its typed values behind. This click first
    // rebuilds the row, new or existing, replays those values and reloads the widgets, then saves
    // as usual. If rebuilding fails again, the values stay kept.
    if (!qryArea->isEditing() && !m_aRefazer.isEmpty()) {
        // A copy is taken because m_aRefazer is cleared before the values are replayed.
        const QVariantMap digitado = m_aRefazer;
        if (!preparar(m_refazerNova)) {
            Dialogs::error(TextosAreas::ERRO_CADASTRAR_AREA + qryArea->lastError());
            return;
        }
        m_aRefazer.clear();
        for (auto it = digitado.cbegin(); it != digitado.cend(); ++it)
            qryArea->setValue(it.key(), it.value());
        carregar();
    }
    // With no row in edit or insert there is nothing to save.
    if (!qryArea->isEditing())
        return;
    // a date box holding a text that is no date: refused, the row as typed
    if (!CampoData::aceitarDatas(qryArea))
        return;
    if (const std::optional<FalhaAreaNegocio> falha = ValidarAreaNegocio(*qryArea)) {
        Dialogs::warning(falha->texto);
        controleDe(falha->campo)->setFocus();
        return;
    }
    // The state and the typed values are taken before the save, so a refusal can rebuild the same
    // kind of row and put the values back.
    const bool nova = qryArea->state() == Dataset::Insert;
    QVariantMap digitado;
    for (const QString &campo : kCamposEditaveis)
        digitado.insert(campo, qryArea->value(campo));

    // m_nova is passed so the save can record a new row whose outcome is unknown; it is forgotten
    // at each opening and at each close.
    const ResultadoSalvarArea r = SalvarAreaNegocio(*qryArea, &m_nova);
    if (!r.salvo) {
        // The editor stays with what was typed, ready for another try.
        Dialogs::error(r.erro);
        // If the row can be rebuilt, the typed values go back into it at once; otherwise they wait
        // in m_aRefazer together with whether the row was new.
        if (preparar(nova)) {
            for (auto it = digitado.cbegin(); it != digitado.cend(); ++it)
                qryArea->setValue(it.key(), it.value());
            carregar();
        } else {
            m_aRefazer = digitado;
            m_refazerNova = nova;
        }
        ui->edtTitulo->setFocus();
        return;
    }
    // m_salvo is read before close() because aoFechar passes it to the creation form.
    m_salvo = qryArea->value(kIdDetalhe).toInt();
    if (Connection *c = qryArea->connection())
        c->commit();
    close();
}

void TfrmDetalheProjetoInventario::spbVoltarClick()
{
    close();
}

void TfrmDetalheProjetoInventario::aoFechar()
{
    // Runs on every close, saved or not; when nothing was stored, Atualizar receives 0.
    m_nova.esquecer();
    m_aRefazer.clear();
    qryArea->cancelUpdates();
    if (frmCriarProjetoInventario && frmCriarProjetoInventario->isVisible())
        frmCriarProjetoInventario->Atualizar(m_salvo);
}

// ---------------------------------------------------------------- help and the assistant

void TfrmDetalheProjetoInventario::spbAjudaClick()
{
    Dialogs::information(kAjudaResponsavel);
}

void TfrmDetalheProjetoInventario::spbChatClick()
{
    const QString nome = ui->edtTitulo->text();
    // The prompt needs a title. It combines that title with the functional area's NOME_DEP.
    if (nome.trimmed().isEmpty()) {
        Dialogs::information(QStringLiteral("Escreva um argumento..."));
        ui->edtTitulo->setFocus();
        return;
    }
    const QString dep = Inventario::areaFuncional(m_idDep).texto(QStringLiteral("NOME_DEP"));
    AbrirChat(QStringLiteral("Faça um resumo com 500 caracteres sobre o setor De: ") + nome +
                  QStringLiteral(" do DEPARTAMENTO ") + dep,
              QStringLiteral("Sugestão para definição do setor / área de: ") + nome,
              QStringLiteral("ÁREA : ") + nome, this, true);
}
