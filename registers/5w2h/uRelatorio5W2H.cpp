/*
 * Builds and previews the listing of one 5W2H pillar from two queries of its own: the pillar's
 * subgroups in name order, and each subgroup's items in ORDEM order with the legal-basis
 * description joined in. Preparar lays out the report in three levels: a subgroup band, then an
 * item sub-detail tied to the subgroup, then a legal-basis band shown only for pillar 3. It sets
 * the licensee and pillar parameters just before printing. Imprimir takes the pillar from the
 * pillar window's current row, falling back to n5W2H_CAD, and passes the prepared document to the
 * preview or shows why preparing failed.
 */
#include "uRelatorio5W2H.h"
#include "Servicos.h"

#include "Connection.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "ListingFrame.h"
#include "MenuLateral.h"
#include "Report.h"
#include "ReportPreview.h"
#include "Sessao.h"
#include "uFuncoes.h"
#include "uGrupo5W2H.h"

TfrmRelatorio5W2H *frmRelatorio5W2H = nullptr;

TfrmRelatorio5W2H::TfrmRelatorio5W2H(QObject *parent) : QObject(parent)
{
    // PARAM is the licensee and PARAM1 the pillar (ID_GRUPO5W2H); both are set in the before-print
    // hook, not here.
    qryGR5W2H = Servicos::novoDataset(this);
    qryGR5W2H->setSql(QStringLiteral("SELECT * FROM subgrupo5w2h "
                                     "WHERE ID_LICENCIADO = :PARAM AND ID_GRUPO5W2H = :PARAM1 "
                                     "ORDER BY DESC_SUBGRUPO5W2H"));
    qryIT5W2H = Servicos::novoDataset(this);
    // The LEFT JOIN keeps items with no matching legal basis, whose DESC_BL then comes back null;
    // PARAM2, the subgroup, is filled per subgroup by the sub-detail link below.
    qryIT5W2H->setSql(QStringLiteral("SELECT I.*, B.DESC_BL FROM item5w2h I "
                                     "LEFT JOIN baseslegais B ON B.ID_BL = I.ID_BL "
                                     "WHERE I.ID_LICENCIADO = :PARAM AND I.ID_GRUPO5W2H = :PARAM1 "
                                     "AND I.ID_SUBGRUPO5W2H = :PARAM2 ORDER BY ORDEM"));
    m_instancia.registrar(frmRelatorio5W2H, this);
}

TfrmRelatorio5W2H::~TfrmRelatorio5W2H() = default;

std::shared_ptr<ReportDocument> TfrmRelatorio5W2H::Preparar(const QString &titulo, int pilar, QString *erro)
{
    const QString organizacao = Sessao::nomeOrganizacao();
    const QString usuario = Sessao::nomeUsuario();

    Report rpt(QStringLiteral("rptGeral"));
    rpt.setTitle(QStringLiteral("LISTAGEM DO MODELO 5W2H"));
    ListingFrame::apply(rpt, titulo.isEmpty() ? QStringLiteral("LISTAGEM DO MODELO 5W2H") : titulo,
                        organizacao, usuario);
    const double w = rpt.contentWidth();

    // The lambda captures pilar by value, so each prepared report prints the pillar passed to its
    // own Preparar call. The item query gets only licensee and pillar here; its subgroup key comes
    // from linkToParent.
    rpt.setBeforePrint([this, pilar](Report &, bool &) {
        qryGR5W2H->close();
        qryGR5W2H->setParam(QStringLiteral("PARAM"), nID_Licenciado);
        qryGR5W2H->setParam(QStringLiteral("PARAM1"), pilar);
        qryIT5W2H->setParam(QStringLiteral("PARAM"), nID_Licenciado);
        qryIT5W2H->setParam(QStringLiteral("PARAM1"), pilar);
    });

    ReportSection *subgrupos = rpt.body();
    subgrupos->setDataset(qryGR5W2H, true);
    // The band is 34 high: the name sits at y 4 (height 14) and the detail at y 20 (height 12).
    // The word-wrapped, auto-stretching detail grows the band when its text needs more lines.
    ReportBand *sub = subgrupos->addDetail(34, QStringLiteral("bndSubGrupo"));
    ReportText *nome = sub->addField(QRectF(0, 4, w, 14), QStringLiteral("DESC_SUBGRUPO5W2H"),
                                     QStringLiteral("txtSubGrupo"));
    nome->setBold(true);
    nome->setFontSize(10);
    ReportText *det = sub->addField(QRectF(0, 20, w, 12), QStringLiteral("DET_SUBGRUPO5W2H"),
                                    QStringLiteral("txtDetSubGrupo"));
    det->setWordWrap(true);
    det->setAutoStretch(true);

    ReportSection *itens = subgrupos->addSubDetail(QStringLiteral("sdItens"));
    itens->setDataset(qryIT5W2H, true);
    // Binds the item query's PARAM2 to the current subgroup's ID_SUBGRUPO5W2H, so each subgroup
    // lists only its own items.
    itens->linkToParent(QStringLiteral("PARAM2"), QStringLiteral("ID_SUBGRUPO5W2H"));
    // Items are indented 20 from the left and so are w - 20 wide.
    ReportBand *item = itens->addDetail(28, QStringLiteral("bndItem"));
    ReportText *desc =
        item->addField(QRectF(20, 2, w - 20, 12), QStringLiteral("DESC_ITEM5W2H"), QStringLiteral("txtItem"));
    desc->setBold(true);
    ReportText *detItem = item->addField(QRectF(20, 15, w - 20, 12), QStringLiteral("DET_ITEM5W2H"),
                                         QStringLiteral("txtDetItem"));
    detItem->setWordWrap(true);
    detItem->setAutoStretch(true);

    // Pillar 3 (activities) also prints each item's legal basis and support.
    ReportSection *legal = itens->addSubDetail(QStringLiteral("sdBaseLegal"));
    // The section sets no dataset here; its two fields, DESC_BL and LEICOMP_ITEM5W2H, are columns
    // of the items query.
    ReportBand *bl = legal->addDetail(14, QStringLiteral("bndBaseLegal"));
    bl->setVisible(pilar == 3);
    // After the 20 indent, the basis takes 40% and the support 60% of what is left. With w = 520,
    // the basis spans 20..220 (200 wide) and the support 220..520 (300 wide).
    ReportText *base =
        bl->addField(QRectF(20, 1, (w - 20) * 0.4, 12), QStringLiteral("DESC_BL"), QStringLiteral("txtBL"));
    base->setWordWrap(true);
    base->setAutoStretch(true);
    ReportText *amparo = bl->addField(QRectF(20 + (w - 20) * 0.4, 1, (w - 20) * 0.6, 12),
                                      QStringLiteral("LEICOMP_ITEM5W2H"), QStringLiteral("txtAmparo"));
    amparo->setWordWrap(true);
    amparo->setAutoStretch(true);

    return rpt.prepare(erro);
}

bool TfrmRelatorio5W2H::Imprimir(const QString &titulo, QWidget *parent)
{
    // The pillar window's row is used only when its query is open, has rows and is not being
    // edited; otherwise the pillar chosen last (n5W2H_CAD) is printed.
    int pilar = n5W2H_CAD;
    if (frmGrupo5W2H) {
        Dataset *gr = frmGrupo5W2H->qryGR5W2H;
        if (gr->isActive() && !gr->isEmpty() && !gr->isEditing())
            pilar = gr->value(QStringLiteral("ID_GRUPO5W2H")).toInt();
    }
    QString erro;
    std::shared_ptr<ReportDocument> doc = Preparar(titulo, pilar, &erro);
    if (!doc) {
        // On failure the reason from Preparar is shown and nothing is previewed.
        Dialogs::error(QStringLiteral("Erro ao preparar o relatório: ") + erro);
        return false;
    }
    ReportPreview::present(doc, parent);
    return true;
}
