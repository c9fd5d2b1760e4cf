/*
 * Prepares the model listing from a dataset already open on the model rows. The hours of each
 * phase and each task are read first. Preparar then builds the header, a group that breaks on the
 * phase digit, and a detail band whose before-print hook sets each row's code, weight, background
 * and hours. One class serves both listings, with m_completa choosing the titles, the band height
 * and the detail field; the simple subclass differs only in its registration.
 */
#include "uListagemMGI.h"

#include "CodigoMGI.h"
#include "Connection.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "ListingFrame.h"
#include "RegrasMGI.h"
#include "Report.h"
#include "ReportDocument.h"
#include "ReportElements.h"
#include "ReportPreview.h"
#include "Servicos.h"
#include "Sessao.h"

#include <QHash>

TfrmListagemMGI *frmListagemMGI = nullptr;
TfrmListagemMGISimples *frmListagemMGISimples = nullptr;

TfrmListagemMGI::TfrmListagemMGI(QWidget *parent, bool completa) : QWidget(parent), m_completa(completa)
{
    hide();
    // Only the complete window registers here; the simple subclass passes false and registers
    // itself under its own global.
    if (completa) {
        setObjectName(QStringLiteral("frmListagemMGI"));
        m_instancia.registrar(frmListagemMGI, this);
    }
}

TfrmListagemMGI::~TfrmListagemMGI() = default;

TfrmListagemMGISimples::TfrmListagemMGISimples(QWidget *parent) : TfrmListagemMGI(parent, false)
{
    setObjectName(QStringLiteral("frmListagemMGISimples"));
    m_instancia.registrar(frmListagemMGISimples, this);
}

std::shared_ptr<ReportDocument> TfrmListagemMGI::Preparar(Dataset *qryCheck, const QString &total,
                                                          QString *erro)
{
    Connection *c = Servicos::conexao();
    // No connection, no dataset and a closed dataset all end with the same message and no
    // document.
    if (!c || !qryCheck || !qryCheck->isActive()) {
        if (erro)
            *erro = QStringLiteral("nenhum registro a imprimir");
        return {};
    }
    // The sums of each phase and each task, by the first one and three digits.
    std::array<qint64, 5> fases{};
    // A failed read is not reported, since erro is null, and leaves every phase at 0. Task sums
    // from all phases go into one hash, whose keys cannot clash because each begins with its phase
    // digit.
    HorasPorFaseMGI(*c, TabelaMGI::Modelo(), &fases, nullptr);
    QHash<QString, qint64> tarefas;
    for (int fase = 1; fase <= FasesMGI; ++fase)
        tarefas.insert(HorasPorTarefaMGI(*c, TabelaMGI::Modelo(), fase));

    m_rpt = std::make_unique<Report>(QStringLiteral("rptMGI"));
    Report *r = m_rpt.get();
    r->setTitle(m_completa ? QStringLiteral("LISTAGEM DO MODELO MGI COMPLETA")
                           : QStringLiteral("LISTAGEM DO MODELO MGI SIMPLES"));
    ListingFrame::apply(*r, r->title(), Sessao::nomeOrganizacao(), Sessao::nomeUsuario());
    const double w = r->contentWidth();
    ReportBand *cab = r->addColumnHeader(34, QStringLiteral("bndSubtitulo"));
    cab->addText({0, 2, w - 200, 12},
                 m_completa ? QStringLiteral("MODELO GESTOR DA IMPLEMENTAÇÃO (MGI)")
                            : QStringLiteral("MODELO PARA GESTÃO DA IMPLEMENTAÇÃO (MGI)"),
                 QStringLiteral("lblSubtitulo"))
        ->setBold(true);
    // The subtitle takes the width less 200; the total, as passed in, sits right-aligned in the
    // last 200, above the rule at 30.
    cab->addValue({w - 200, 2, 200, 12}, QStringLiteral("CARGA HORÁRIA TOTAL: ") + total,
                  QStringLiteral("lblTotal"))
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cab->addLine({0, 30}, {w, 30});

    ReportSection *corpo = r->body();
    corpo->setDataset(qryCheck);
    // Each phase on a page of its own.
    ReportGroup *fase = corpo->addGroup(
        [qryCheck] { return QVariant(qryCheck->value(QStringLiteral("CODIGO_SGPD")).toString().left(1)); });
    fase->setNewPage(true);
    // The complete band is 32 high to fit the detail field placed at 16, under the description;
    // the simple band holds only the first line.
    ReportBand *linha = corpo->addDetail(m_completa ? 32 : 16, QStringLiteral("bndLinha"));
    ReportText *codigo = linha->addText({0, 2, 60, 12}, QString(), QStringLiteral("txtCodigo"));
    ReportText *desc =
        linha->addField({64, 2, w - 124, 12}, QStringLiteral("DESC_SGPD"), QStringLiteral("txtDesc"));
    desc->setWordWrap(true);
    desc->setAutoStretch(true);
    desc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ReportText *horas = linha->addText({w - 56, 2, 56, 12}, QString(), QStringLiteral("txtHoras"));
    horas->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (m_completa) {
        ReportText *det = linha->addField({64, 16, w - 124, 12}, QStringLiteral("DETALHE_SGPD"),
                                          QStringLiteral("txtDetalhe"));
        det->setWordWrap(true);
        det->setAutoStretch(true);
        det->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        det->setFontSize(8);
    }
    // A phase row shows its phase sum, a task row its task sum and an action its own HORAS_SGPD.
    // Phase 1's line reads fases[0], and task 103's line reads tarefas["103"].
    linha->setBeforePrint([codigo, desc, horas, fases, tarefas](ReportBand &band, bool &) {
        const CodigoMGI cod(band.value(QStringLiteral("CODIGO_SGPD")).toString());
        qint64 h = band.value(QStringLiteral("HORAS_SGPD")).toLongLong();
        QColor fundo(Qt::white);
        if (cod.fase()) {
            h = fases.at(cod.numeroFase() - 1);
            fundo = QColor(0xDF, 0xDF, 0xDF);
        } else if (cod.tarefa()) {
            h = tarefas.value(cod.prefixoTarefa());
            fundo = QColor(0xF2, 0xF2, 0xF2);
        }
        const bool negrito = cod.fase() || cod.tarefa();
        band.setBackground(fundo);
        codigo->setText(cod.mascarado());
        codigo->setBold(negrito);
        desc->setBold(negrito);
        horas->setBold(negrito);
        horas->setText(QString::number(h));
    });
    QString falha;
    auto doc = r->prepare(&falha);
    if (!doc && erro)
        *erro = falha;
    // The rows go back to the first.
    qryCheck->first();
    return doc;
}

bool TfrmListagemMGI::Visualizar(Dataset *qryCheck, const QString &total, QWidget *parent)
{
    QString erro;
    const std::shared_ptr<ReportDocument> doc = Preparar(qryCheck, total, &erro);
    // On failure the error dialog takes the place of the preview, and false goes back.
    if (!doc) {
        Dialogs::error(QStringLiteral("Erro ao preparar o relatório: ") + erro);
        return false;
    }
    ReportPreview::present(doc, parent);
    return true;
}
