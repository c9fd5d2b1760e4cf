/*
 * Shows the current business area's processing activities as a docked list. The constructor builds
 * the activity-level summary dataset, binds it to the grid through a colour-ruled model, builds
 * the report menu and wires each button to a slot. Each time the form is shown, aoMostrar takes
 * the area from InventarioAtual, resets the buttons and rights, and re-reads the list through
 * AtualizarLista, which puts the cursor back on the same ID_PROCESSO. Opening or creating an
 * activity first loads it into the DadosAtividade singleton and only then hands over to the editor
 * windows. The slots that delete or reorder activities re-read the list and emit
 * atividadesAlteradas.
 */
#include "uGridAtividade.h"

#include "Comandos.h"
#include "ComandosInventario.h"

#include "ui_uGridAtividade.h"

#include "Atividades.h"
#include "Clock.h"
#include "Connection.h"
#include "DadosAtividade.h"
#include "Dataset.h"
#include "DatasetModel.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "GradeDataset.h"
#include "InventarioAtual.h"
#include "PromptsListaAtividades.h"
#include "ResumoInventario.h"
#include "Servicos.h"
#include "ServicosInventario.h"
#include "Sessao.h"
#include "TextosAtividades.h"
#include "uCriarAtividade.h"
#include "uCriarRopa.h"
#include "uDetalheCriarAtividade.h"
#include "uEditarAtividade.h"
#include "uFuncaoGrid.h"
#include "uImportar5W2H.h"
#include "uImportarExcel.h"
#include "uLogAcoes.h"
#include "uOrganizarAtividades.h"
#include "ucaptchaText.h"

#include <QColor>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

// Other windows reach the list through this pointer; m_instancia.registrar in the constructor
// points it at the form.
TfrmGridAtividade *frmGridAtividade = nullptr;

namespace {

// The key column: idSelecionado reads it from the current row, and AtualizarLista searches for it
// to put the cursor back after a re-read.
const QString kId = QStringLiteral("ID_PROCESSO");

// STATUS coloured by its word, REVISAR red from its day on, the attention
// counts red while above 0.
DatasetModel *modeloAtividades(Dataset *ds, QObject *parent)
{
    // The model is parented to the form that calls this, so it is freed with that form; every rule
    // below names its column by field, not by grid position.
    auto *m = new DatasetModel(ds, parent);
    const QString status = QStringLiteral("STATUS_MAPEAMENTO");
    m->addColorRule({.column = status,
                     .when = DatasetModel::equals(QStringLiteral("Mapeado")),
                     .foreground = QColor(Qt::darkGreen)});
    m->addColorRule({.column = status,
                     .when = DatasetModel::equals(QStringLiteral("Parcial")),
                     .foreground = QColor(255, 128, 128)});
    // Unlike the two STATUS rules before it, this one carries no when condition.
    m->addColorRule({.column = status, .foreground = QColor(Qt::red)});
    // Turns a DATETIME or a DATE value into a plain QDate so both compare with Clock::today(); for
    // example, a DTAVAL of today at 15:00 gives today, which already counts as due and shows red.
    const auto dia = [](const QVariant &v) {
        return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
    };
    // The when test keeps null values and values that give no valid date out of the comparison, so
    // an activity with no revision day is left to the grid's default colour.
    m->addColorRule({.column = QStringLiteral("DTAVAL_PROCESSO"),
                     .when = [dia](const QVariant &v) { return !v.isNull() && dia(v).isValid(); },
                     .foregroundOf =
                         [dia](const QVariant &v) {
                             return dia(v) <= Clock::today() ? QColor(Qt::red) : QColor(Qt::black);
                         }});
    // toLongLong turns a null count into 0, so an empty total shows black; a count of 3 shows red.
    for (const char *total : {"TOTAL_PONTOS_ATENCAO_5W2H", "TOTAL_PONTOS_ATENCAO_GOV"})
        m->addColorRule({.column = QString::fromLatin1(total), .foregroundOf = [](const QVariant &v) {
                             return v.toLongLong() > 0 ? QColor(Qt::red) : QColor(Qt::black);
                         }});
    return m;
}

// The field and heading of each grid column, in display order; entry 1, TITULO_PROCESSO, is the
// one the constructor and aoMostrar treat as the flexible name column.
const struct
{
    const char *campo;
    const char *titulo;
} kColunas[] = {{"ORDEM", "ORDEM"},
                {"TITULO_PROCESSO", "ATIVIDADE"},
                {"DTACRI_PROCESSO", "CRIAÇÃO"},
                {"DTAEDI_PROCESSO", "EDIÇÃO"},
                {"DTAVAL_PROCESSO", "REVISAR"},
                {"TOTAL_PILARES_5W2H_PREVISTOS", "MAP  PREVISTOS"},
                {"TOTAL_PILARES_5W2H_MAPEADOS", "MAP REALZADOS"},
                {"TOTAL_PONTOS_ATENCAO_5W2H", "ATENÇÃO"},
                {"DESC_CURTAS", "DESC CURTAS"},
                {"TOTAL_PILARES_GOV_PREVISTOS", "GOV PREVISTAS"},
                {"TOTAL_PILARES_GOV_MAPEADOS", "GOV MAPEADAS"},
                {"TOTAL_PONTOS_ATENCAO_GOV", "ATENCAO GOV"},
                {"PEND_RETANTES", "PENDÊNCIAS"},
                {"PERCMAP", "PERC"},
                {"STATUS_MAPEAMENTO", "STATUS"}};

} // namespace

TfrmGridAtividade::TfrmGridAtividade(QWidget *parent)
    : FormDocado(parent), ui(std::make_unique<Ui::TfrmGridAtividade>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmGridAtividade"));

    qryAtividadeGrid = Servicos::novoDataset(this);
    qryAtividadeGrid->setObjectName(QStringLiteral("qryAtividadeGrid"));
    // Sets the dataset up for the activity level of the inventory summary; AtualizarLista later
    // opens it with the same level and the current area.
    ConfigurarResumo(*qryAtividadeGrid, NivelResumo::Atividade);

    QList<GradeDataset::Coluna> colunas;
    for (const auto &c : kColunas) {
        // The activity's name takes the room the counters leave; each counter
        // is as wide as its heading.
        const bool nome = colunas.size() == 1;
        colunas << GradeDataset::Coluna{QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo),
                                        nome ? 30 : 0, nome ? Qt::Alignment() : Qt::AlignCenter};
    }
    (new GradeDataset(ui->dbgAtividade, modeloAtividades(qryAtividadeGrid, this)))->setColunas(colunas);
    // A double-click on a row runs the same slot as the Abrir button.
    connect(ui->dbgAtividade, &QTableView::doubleClicked, this, &TfrmGridAtividade::spbAbrirClick);

    // No code in this file shows the button again.
    ui->spbDash->hide();
    montarMenu();

    connect(ui->spbNova, &QPushButton::clicked, this, &TfrmGridAtividade::spbNovaClick);
    connect(ui->spbAbrir, &QPushButton::clicked, this, &TfrmGridAtividade::spbAbrirClick);
    connect(ui->spbExcluir, &QPushButton::clicked, this, &TfrmGridAtividade::spbExcluirClick);
    connect(ui->spbReordenar, &QPushButton::clicked, this, &TfrmGridAtividade::spbReordenarClick);
    connect(ui->spbRelatorios, &QPushButton::clicked, this, &TfrmGridAtividade::spbRelatoriosClick);
    connect(ui->spbVoltar, &QPushButton::clicked, this, &TfrmGridAtividade::spbVoltarClick);
    // Both import windows are reached through global pointers; while a pointer is null, a click
    // does nothing.
    connect(ui->spbImportar, &QPushButton::clicked, this, [] {
        if (frmImportar5W2H)
            frmImportar5W2H->exec();
    });
    connect(ui->spbPlanilha, &QPushButton::clicked, this, [] {
        if (frmImportarExcel)
            frmImportarExcel->show();
    });
    connect(ui->spbAtividadesIA, &QPushButton::clicked, this, &TfrmGridAtividade::spbAtividadesIAClick);
    connect(ui->spbRopaIA, &QPushButton::clicked, this, &TfrmGridAtividade::spbRopaIAClick);
    connect(ui->spbPlano, &QPushButton::clicked, this,
            [] { ExecutarComando(ComandosInventario::PLANO_AREA); });

    setDatasets({qryAtividadeGrid});
    setGradeAjustada(ui->dbgAtividade);
    // Registration comes last, once the form is fully built, so the global pointer only ever
    // refers to a finished form.
    m_instancia.registrar(frmGridAtividade, this);
}

TfrmGridAtividade::~TfrmGridAtividade() = default;

void TfrmGridAtividade::montarMenu()
{
    ppRelat = new QMenu(this);
    ppRelat->setObjectName(QStringLiteral("ppRelat"));
    namespace C = ComandosInventario;
    // Each entry's text becomes a menu action bound to its report command; the lambda calls
    // selecaoRelatorio each time it runs, so the payload reflects the area and row at that moment
    // rather than when the menu was built.
    const struct
    {
        const char *texto;
        const QString &comando;
    } relatorios[] = {
        {"ROPA / RIPD Detalhado Conferência da Atividade", C::ROPA_DETALHADO},
        {"ROPA - Registro das Atividades de Tratamento Sintético da Atividade", C::ROPA_SINTETICO},
        {"Super ROPA - Inventário das Atividades de Tratamento e Mapeamento de Dados por Área de "
         "Negócio",
         C::SUPER_ROPA_AREA},
        {"Mapeamento de Dados por Atividade de Tratamento", C::MD_ATIVIDADE},
        {"Atividade de Tratamento x Hipóteses de Tratamento", C::BASES_LEGAIS},
        {"Atividades de Tratamento e Registro de Evidências", C::EVIDENCIAS},
        {"Atividades de Tratamento com Sugestões para o Plano de Ação", C::PLANO_SUGESTOES},
        {"Relação dos Riscos por Atividades com Medidas de Mitigação", C::RISCOS_COM_MEDIDAS},
        {"Relação dos Riscos por Atividades Simplificada", C::RISCOS_SIMPLIFICADO},
        {"Análise dos Riscos da Área de Negócio", C::RISCO_AREA},
        {"Relatório de Tratamento de Dados Pessoais por Área de Negócio", C::PROPRIEDADES_GERAL}};
    // The reports belong to the reporting subsystem, reached by command name.
    for (const auto &r : relatorios)
        LigarComando(ppRelat->addAction(QString::fromUtf8(r.texto)), r.comando,
                     [this] { return QVariant::fromValue(selecaoRelatorio()); });
}

void TfrmGridAtividade::aoMostrar()
{
    // Read on every show, so a form that is reused follows whichever business area is current now;
    // AtualizarLista below depends on it.
    m_area = InventarioAtual::instancia().area();
    // Everything is re-enabled first, so a restriction from an earlier show does not carry over
    // once the session may manage activities; spbRopaIA is handled only by the visibility step
    // below.
    for (QPushButton *b : {ui->spbNova, ui->spbExcluir, ui->spbAbrir, ui->spbImportar, ui->spbPlano,
                           ui->spbRelatorios, ui->spbAtividadesIA})
        b->setEnabled(true);
    // Level 2 neither deletes activities nor opens the area's action plan.
    if (!Sessao::podeGerir()) {
        ui->spbExcluir->setEnabled(false);
        ui->spbPlano->setEnabled(false);
    }
    const RegistroInventario area = Inventario::areaNegocio(m_area);
    const QString titulo = area.texto(QStringLiteral("TITULO_LOTEMAP"));
    ui->lblCabecalho->setText(TextosAtividades::CABECALHO_LISTA + titulo);
    // Runs after m_area and the header are set, because AbrirResumo filters by m_area.
    AtualizarLista();
    RegistrarLog(LOG_ENTROU_LISTA_ATIVIDADES, LogDetalheAreaNegocio(Inventario::rotuloAgente(), titulo));
    // The assistant's suggestions and draft, for a user with the assistant right.
    for (QPushButton *b : {ui->spbAtividadesIA, ui->spbRopaIA})
        b->setVisible(Sessao::usaAssistente());
    // Every column except 1, the activity name, is fitted to its contents, so the name keeps the
    // room that AutoSizeDBGrid then hands out.
    QHeaderView *cabecalho = ui->dbgAtividade->horizontalHeader();
    for (int c = 0; c < cabecalho->count(); ++c)
        if (c != 1)
            ui->dbgAtividade->resizeColumnToContents(c);
    AutoSizeDBGrid(ui->dbgAtividade);
}

void TfrmGridAtividade::aoFechar()
{
    emit fechada();
}

void TfrmGridAtividade::AtualizarLista()
{
    // Read before the dataset is reopened, while the old row is still current; 0 means nothing was
    // selected, and then the re-read list is left where the reopen puts it.
    const int selecionado = idSelecionado();
    // On failure the error is shown and locate is skipped, so the list stays closed.
    if (!AbrirResumo(*qryAtividadeGrid, NivelResumo::Atividade, m_area)) {
        Dialogs::error(TextosAtividades::ERRO_ABRIR_LISTA + qryAtividadeGrid->lastError());
        return;
    }
    if (selecionado > 0)
        qryAtividadeGrid->locate(kId, selecionado);
}

void TfrmGridAtividade::AtualizarOrdem()
{
    QString erro;
    // Without a connection nothing is renumbered and no error is shown; the list is still re-read
    // and the signal still emitted.
    if (Connection *c = Servicos::conexao(); c && !::AtualizarOrdem(*c, m_area, &erro))
        Dialogs::error(TextosAtividades::ERRO_REORDENAR + erro);
    AtualizarLista();
    emit atividadesAlteradas();
}

int TfrmGridAtividade::idSelecionado() const
{
    // An inactive dataset or a negative record number means no current row; the callers below test
    // for a positive id before acting on it.
    if (!qryAtividadeGrid->isActive() || qryAtividadeGrid->recNo() < 0)
        return 0;
    return qryAtividadeGrid->value(kId).toInt();
}

void TfrmGridAtividade::spbNovaClick()
{
    DadosAtividade &dados = DadosAtividade::instancia();
    QString erro;
    // The singleton is reset to no activity before NovaAtividade adds the new record to its
    // qryAtividade; if the reset fails, NovaAtividade is not called. When NovaAtividade leaves
    // erro empty, the singleton's own last error is shown instead.
    if (!dados.AbrirAtividade(0) || !NovaAtividade(*dados.qryAtividade, m_area, &erro)) {
        Dialogs::error(TextosAtividades::ERRO_CADASTRAR_ATIVIDADE +
                       (erro.isEmpty() ? dados.lastError() : erro));
        return;
    }
    // Without the detail dialog, the pending new record is cancelled so it is not left in the
    // singleton's dataset for later windows to read.
    if (frmDetalheCriarAtividade)
        frmDetalheCriarAtividade->exec();
    else
        dados.qryAtividade->cancel();
}

void TfrmGridAtividade::spbAbrirClick()
{
    const int id = idSelecionado();
    if (id <= 0) {
        Dialogs::information(TextosAtividades::SEM_ATIVIDADE);
        return;
    }
    DadosAtividade &dados = DadosAtividade::instancia();
    // When the activity cannot be opened, the list is re-read so it shows what the database now
    // holds.
    if (!dados.AbrirAtividade(id)) {
        Dialogs::error(TextosAtividades::ERRO_ABRIR_ATIVIDADE + dados.lastError());
        AtualizarLista();
        return;
    }
    // show and raise bring an editor that is already open to the front instead of opening a second
    // one.
    if (frmEditarAtividade) {
        frmEditarAtividade->show();
        frmEditarAtividade->raise();
    }
}

void TfrmGridAtividade::spbExcluirClick()
{
    const int id = idSelecionado();
    if (id <= 0)
        return;
    // Deleting takes three steps in a row: the yes/no question, the captcha and then the database
    // call; refusing at any step leaves everything untouched.
    if (!Dialogs::question(TextosAtividades::PERGUNTA_EXCLUIR_ATIVIDADE))
        return;
    if (!ConfirmarCaptcha(TextosAtividades::CAPTCHA_ATIVIDADE_1, TextosAtividades::CAPTCHA_ATIVIDADE_2,
                          TextosAtividades::CAPTCHA_ATIVIDADE_3))
        return;
    QString erro;
    Connection *c = Servicos::conexao();
    // A missing connection is reported like a failed delete, with an empty error text.
    if (!c || !ExcluirAtividade(*c, id, &erro)) {
        Dialogs::error(TextosAtividades::ERRO_EXCLUIR_ATIVIDADE + erro);
        AtualizarLista();
        return;
    }
    DadosAtividade &dados = DadosAtividade::instancia();
    // If the deleted activity was the singleton's current one, it is reset to none so later
    // windows do not read a record that no longer exists.
    if (dados.atividade() == id)
        dados.AbrirAtividade(0);
    AtualizarLista();
    emit atividadesAlteradas();
}

void TfrmGridAtividade::spbReordenarClick()
{
    // Mostrar runs the dialog modally, so the list is re-read only after the user has finished
    // reordering.
    if (frmOrganizarAtividades)
        frmOrganizarAtividades->Mostrar(m_area);
    AtualizarLista();
    emit atividadesAlteradas();
}

SelecaoInventario TfrmGridAtividade::selecaoRelatorio() const
{
    SelecaoInventario s;
    s.controlador = InventarioAtual::instancia().controlador();
    // The functional area is the business area's ID_DEP; atividade is 0 when the list has no
    // current row.
    s.areaFuncional = Inventario::areaNegocio(m_area).inteiro(QStringLiteral("ID_DEP"));
    s.area = m_area;
    s.atividade = idSelecionado();
    return s;
}

void TfrmGridAtividade::spbRelatoriosClick()
{
    const int id = idSelecionado();
    // The selected activity is loaded into the singleton before the menu opens; the menu pops up
    // at the fixed screen position (600, 120), not next to the button.
    if (id > 0)
        DadosAtividade::instancia().AbrirAtividade(id);
    ppRelat->popup(QPoint(600, 120));
}

void TfrmGridAtividade::spbAtividadesIAClick()
{
    const RegistroInventario area = Inventario::areaNegocio(m_area);
    const QString nomeDep = area.texto(QStringLiteral("NOME_DEP"));
    const QString titulo = area.texto(QStringLiteral("TITULO_LOTEMAP"));
    // The prompt is built from cSegmento, the area's NOME_DEP and TITULO_LOTEMAP; the two other
    // strings are the window's heading lines.
    frmCriarAtividade->Abrir(PromptAtividades(cSegmento, nomeDep, titulo),
                             QStringLiteral("SUGESTÃO DE ATIVIDADES DE TRATAMENTO EM: ") + nomeDep,
                             QStringLiteral("ÁREA OPERACIONAL: ") + titulo);
}

void TfrmGridAtividade::spbRopaIAClick()
{
    // The draft needs a selected activity; with none, the click does nothing and shows no message.
    const int id = idSelecionado();
    if (id <= 0)
        return;
    const RegistroInventario area = Inventario::areaNegocio(m_area);
    // The activity record gives the title and FINALIDADE; together with the area's two fields they
    // make up the prompt.
    const RegistroInventario atv = Inventario::atividade(id);
    frmCriarRopa->Abrir(PromptRopaAtividade(cSegmento, area.texto(QStringLiteral("NOME_DEP")),
                                            area.texto(QStringLiteral("TITULO_LOTEMAP")),
                                            atv.texto(QStringLiteral("TITULO_PROCESSO")),
                                            atv.texto(QStringLiteral("FINALIDADE"))),
                        QStringLiteral("Rascunho de um ROPA"), QString());
}

void TfrmGridAtividade::spbVoltarClick()
{
    close();
}
