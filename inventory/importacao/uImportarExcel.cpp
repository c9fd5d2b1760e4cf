/*
 * Imports activity sheets from a marked workbook into the business area current when the dialog
 * was shown. The file button opens the workbook, checks the mark in A4 of sheet 1 and lists the
 * candidate sheets; Salvar opens the file again, loads the catalogues once and runs
 * ImportarAbaAtividade for each selected activity sheet in list order, logging what was read. The
 * run stops at the first sheet without the mark or that fails, and the sheets imported before it
 * stay. m_aba, with the file, position and area kept beside it, lets a retry of a sheet whose
 * outcome was left unknown look that sheet up first.
 */
#include "uImportarExcel.h"
#include "ui_uImportarExcel.h"

#include "Clock.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "ImportacaoPlanilha.h"
#include "InventarioAtual.h"
#include "Planilha.h"
#include "Servicos.h"
#include "ServicosInventario.h"
#include "uGridAtividade.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QStringList>

TfrmImportarExcel *frmImportarExcel = nullptr;

namespace {
const QString kFiltro = QStringLiteral("PRIVANTO Plan (*.xls *.xlsx)");
const QString kSemMarca = QStringLiteral("Esta planilha não faz parte do sistema PRIVANTO");
} // namespace

TfrmImportarExcel::TfrmImportarExcel(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmImportarExcel>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmImportarExcel"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    connect(ui->Button2, &QPushButton::clicked, this, &TfrmImportarExcel::Button2Click);
    connect(ui->btnSalvar, &QPushButton::clicked, this, &TfrmImportarExcel::btnSalvarClick);
    connect(ui->Button1, &QPushButton::clicked, this, &TfrmImportarExcel::Button1Click);
    m_instancia.registrar(frmImportarExcel, this);
}

TfrmImportarExcel::~TfrmImportarExcel() = default;

void TfrmImportarExcel::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmImportarExcel::FormShow()
{
    const SelecaoInventario s = InventarioAtual::instancia().capturar();
    m_area = s.area;
    m_controlador = s.controlador;
    ui->lblArea->setText(Inventario::areaNegocio(m_area).texto(QStringLiteral("TITULO_LOTEMAP")));
    // Salvar stays disabled until a marked workbook has been chosen in this show.
    ui->btnSalvar->setEnabled(false);
    ui->lstAbas->clear();
    ui->mmLog->clear();
    m_arquivo.clear();
    ui->pbAbas->setRange(0, 100);
    ui->pbAbas->setValue(0);
    ui->pbPassos->setRange(0, 100);
    ui->pbPassos->setValue(0);
}

void TfrmImportarExcel::log(const QString &linha)
{
    ui->mmLog->appendPlainText(linha);
}

void TfrmImportarExcel::logLista(const QString &titulo, const QStringList &linhas, int passo)
{
    if (passo >= 0)
        ui->pbPassos->setValue(passo);
    log(titulo);
    for (const QString &l : linhas)
        log(l);
}

void TfrmImportarExcel::Button2Click()
{
    const QString arquivo = Dialogs::openFile(QStringLiteral("Abrir"), {}, kFiltro);
    // Cancelling disables Salvar, so a file picked earlier cannot be imported after a cancelled
    // pick.
    if (arquivo.isEmpty()) {
        Dialogs::information(QStringLiteral("Ação de importação abortada."));
        ui->btnSalvar->setEnabled(false);
        return;
    }
    Planilha p;
    QString erro;
    if (!p.abrir(arquivo, &erro)) {
        Dialogs::error(QStringLiteral("Erro: ") + erro);
        return;
    }
    // A workbook without the mark keeps the previous file and sheet list.
    if (p.celula(1, 4, QStringLiteral("A")) != ImportacaoPlanilha::MARCA) {
        Dialogs::warning(kSemMarca);
        return;
    }
    // Only the path is kept; Salvar reopens the workbook and reads it again.
    m_arquivo = arquivo;
    ui->btnSalvar->setEnabled(true);
    ui->lstAbas->clear();
    ui->mmLog->clear();
    ui->lstAbas->addItems(ImportacaoPlanilha::EntradasAbas(p));
}

void TfrmImportarExcel::btnSalvarClick()
{
    Connection *c = Servicos::conexao();
    Planilha p;
    QString erro;
    if (!c || !p.abrir(m_arquivo, &erro)) {
        Dialogs::error(QStringLiteral("Erro: ") +
                       (c ? erro : QStringLiteral("Sem conexão com o banco de dados")));
        return;
    }
    CatalogosImportacao catalogos;
    // Catalogues are loaded once per run and shared by every sheet.
    if (!catalogos.carregar(*c, &erro)) {
        Dialogs::error(QStringLiteral("Erro: ") + erro);
        return;
    }
    const DestinoImportacao destino{m_area, m_controlador, nID_Licenciado, Clock::today()};

    ui->pbAbas->setRange(0, qMax(0, ui->lstAbas->count() - 1));
    QString interrupcao; // why the import stopped, with the sheet
    QStringList cortes;  // every text cut to its column, with its sheet
    int importadas = 0;
    // Unselected entries are skipped; a non-empty interrupcao ends the loop.
    for (int i = 0; i < ui->lstAbas->count() && interrupcao.isEmpty(); ++i) {
        QListWidgetItem *entrada = ui->lstAbas->item(i);
        if (!entrada->isSelected())
            continue;
        // The position comes from the entry's first four digits, e.g. "0003: name" gives 3.
        const int posicao = ImportacaoPlanilha::PosicaoEntrada(entrada->text());
        ui->pbAbas->setValue(posicao);
        const AbaAtividade aba = LerAbaAtividade(p, posicao);
        const QString nomeAba = entrada->text().left(4);
        // A sheet without the mark stops the whole run, not only that sheet.
        if (!aba.temMarca()) {
            interrupcao = QStringLiteral("Importação interrompida na aba %1: %2").arg(nomeAba, kSemMarca);
            log(interrupcao);
            break;
        }
        // Sheets whose B3 is not the business-area label are skipped silently and not counted.
        if (!aba.ehAtividade())
            continue;

        // Clearing per sheet leaves in the log only the last sheet read.
        ui->mmLog->clear();
        for (const QString &l :
             {QStringLiteral("================================="),
              QStringLiteral("======>> AREA DE NEGÓCIO <<======"), aba.area,
              QStringLiteral("======>> ATIVIDADE  <<======"), aba.titulo,
              QStringLiteral("======>> FINALIDADE "), aba.finalidade, QStringLiteral("======>> RESPONSÁVEL "),
              aba.responsavel, QStringLiteral("======>> DATA "), aba.data})
            log(l);
        QCoreApplication::processEvents();

        // the sheet whose import was left unknown, imported again, is looked up first
        const bool mesma =
            m_aba.pendente() && m_abaArquivo == m_arquivo && m_abaPosicao == posicao && m_abaArea == m_area;
        // Any other sheet starts with an empty InsercaoIncerta, so a pending lookup never applies
        // to the wrong sheet.
        InsercaoIncerta lote = mesma ? m_aba : InsercaoIncerta();
        const ResultadoImportacaoAba r = ImportarAbaAtividade(*c, aba, destino, catalogos, &lote);
        // Retrying the same sheet always overwrites the stored state, so a lookup that no longer
        // pends clears it; a new sheet is stored only when it is left pending.
        if (mesma || lote.pendente()) {
            m_aba = lote;
            m_abaArquivo = m_arquivo;
            m_abaPosicao = posicao;
            m_abaArea = m_area;
        }
        if (!r.ok()) {
            interrupcao = QStringLiteral("Importação interrompida na aba %1: %2").arg(nomeAba, r.erro);
            log(interrupcao);
            break;
        }
        ++importadas;
        ui->pbPassos->setValue(10);
        static const char *const kTitulos[] = {"======>> DADOS ",        "======>> TITULAR",
                                               "======>> ARMAZENAMENTO", "======>> ORIGEM",
                                               "======>> TRATAMENTO",    "======>> RETENCAO"};
        static const int kPassos[] = {20, 35, 35, 45, 55, 65};
        // The k-th pillar list takes the k-th title and step; pillars 1, 2, 4, 5, 6 and 7 in that
        // order match the six titles.
        for (int k = 0; k < aba.pilares.size(); ++k)
            logLista(QString::fromUtf8(kTitulos[k]), aba.pilares[k].second, kPassos[k]);
        logLista(QStringLiteral("======>> ACESSO"), aba.acessos, 75);
        logLista(QStringLiteral("======>> MEDIDAS"), aba.medidas, 85);
        logLista(QStringLiteral("======>> CICLO "), aba.linhasCiclo, 95);
        logLista(QStringLiteral("======>> CICLO "), aba.linhasCiclo2, 100);
        for (const QString &aviso : r.avisos) {
            log(aviso);
            // Each cut text is also kept with its sheet, e.g. "Aba 0003: ...", because the log is
            // cleared at the next sheet.
            cortes << QStringLiteral("Aba %1: %2").arg(nomeAba, aviso);
        }
        for (const QString &risco : r.riscosSemCatalogo)
            Dialogs::warning(QStringLiteral("Risco não encontrado no catálogo: ") + risco);
        QCoreApplication::processEvents();
    }

    // Salvar is disabled after any run, so importing again requires choosing the file again.
    ui->btnSalvar->setEnabled(false);
    // The activity grid is refreshed only if at least one sheet landed and it shows this area.
    if (importadas > 0 && frmGridAtividade && frmGridAtividade->area() == m_area)
        frmGridAtividade->AtualizarLista();
    // The log is emptied sheet by sheet: the message names what was cut in
    // the sheets that landed.
    if (!interrupcao.isEmpty()) {
        // The log stays with the sheet that failed; the sheets before it are kept.
        Dialogs::error(cortes.isEmpty()
                           ? interrupcao
                           : interrupcao + QStringLiteral("\n\n") + cortes.join(QLatin1Char('\n')));
        return;
    }
    // The summary lists every cut text from all sheets before the log is emptied and the dialog
    // closes.
    Dialogs::done(QStringLiteral("Importação concluída"), cortes);
    ui->mmLog->clear();
    close();
}

void TfrmImportarExcel::Button1Click()
{
    close();
}
