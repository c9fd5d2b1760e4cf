/*
 * Builds the synthetic ROPA report of one activity on PaginaCadeia. The constructor creates eight
 * queries keyed by the activity id :ID. montar reads the activity row through qryLOTEPROCESSO into
 * the page header, then adds body subsections for the pillars and six governance lists, each
 * setting its :ID in a before-open hook. While the report prints, the pillar band calls
 * ItensDoPilar once per pillar row, reusing qryITENS. Preparar chains contexto, montar and
 * prepare, and Visualizar prepares with id 0.
 */
#include "uRelROPA2.h"

#include "ReportFormat.h"

#include "Dataset.h"
#include "Report.h"
#include "ReportDocument.h"
#include "ReportElements.h"
#include "Rtf.h"

using namespace BlocosRelatorio;
using namespace MolduraRelatorio;
using namespace RelatorioInventario;

TfrmRelROPA2 *frmRelROPA2 = nullptr;

namespace {

// A heading with its small icon.
ReportBand *titulo(ReportSection *sec, double w, const QString &texto)
{
    // The band is 22 high: a 12 by 12 icon at x 0, the heading text from x 16 across w - 16, and a
    // rule at y 20 under both.
    ReportBand *b = sec->addHeader(22, QStringLiteral("bndTitulo"));
    b->addImage({0, 5, 12, 12}, marcaRodape(), QStringLiteral("imgIcone"));
    ReportText *t = b->addText({16, 4, w - 16, 15}, texto, QStringLiteral("lblTitulo"));
    t->setBold(true);
    t->setFontSize(9);
    b->addLine({0, 20}, {w, 20}, QPen(QColor(0x1F, 0x3A, 0x5F), 0.8));
    return b;
}

// Describes one governance section: its heading, its dataset and the column names of its name
// line, detail line and optional third line. A null extra means no third line and a shorter band.
struct Lista
{
    const char *titulo;
    Dataset *ds;
    const char *nome;
    const char *detalhe;
    const char *extra;
};

} // namespace

TfrmRelROPA2::TfrmRelROPA2(QWidget *parent) : PaginaCadeia(QStringLiteral("rptGeral"), parent)
{
    setObjectName(QStringLiteral("frmRelROPA2"));
    // The inner DISTINCT gives each pillar group used by the activity once. The LEFT JOIN keeps a
    // group id even when grupo5w2h has no row for it, leaving the name null.
    qryPILAR = consulta(
        QStringLiteral("qryPILAR"),
        QStringLiteral("SELECT X.ID_GRUPO5W2H, G.DESC_GRUPO5W2H FROM (SELECT DISTINCT M.ID_GRUPO5W2H "
                       "FROM mapeamentodados M WHERE M.ID_PROCESSO = :ID) X LEFT JOIN grupo5w2h G "
                       "ON G.ID_GRUPO5W2H = X.ID_GRUPO5W2H ORDER BY X.ID_GRUPO5W2H"));
    // Grouping by name prints a name mapped several times only once. MIN picks the lowest subgroup
    // and order for sorting, and the IS NOT NULL filter drops mapping rows whose item has no name
    // or no catalogue row.
    qryITENS =
        consulta(QStringLiteral("qryITENS"),
                 QStringLiteral("SELECT I.DESC_ITEM5W2H, MIN(M.ID_SUBGRUPO5W2H) AS SUBGRUPO, MIN(I.ORDEM) AS "
                                "ORDEM FROM mapeamentodados M LEFT JOIN item5w2h I ON I.ID_ITEM5W2H = "
                                "M.ID_ITEM5W2H WHERE M.ID_PROCESSO = :ID AND M.ID_GRUPO5W2H = :GRUPO AND "
                                "I.DESC_ITEM5W2H IS NOT NULL GROUP BY I.DESC_ITEM5W2H ORDER BY SUBGRUPO, "
                                "ORDEM, I.DESC_ITEM5W2H"));
    // Each list query orders by its own link id. BL, MS and AC join a catalogue for the
    // description, while GT, COM and TER use only their own columns.
    qryBL = consulta(
        QStringLiteral("qryBL"),
        QStringLiteral("SELECT B.*, L.DESC_BL FROM blprocesso B LEFT JOIN baseslegais L ON L.ID_BL = "
                       "B.ID_BL WHERE B.ID_PROCESSO = :ID ORDER BY B.ID_BLPROCESSO"));
    qryMS = consulta(QStringLiteral("qryMS"),
                     QStringLiteral("SELECT M.*, S.DESC_MS FROM msprocesso M LEFT JOIN medidaseguranca S ON "
                                    "S.ID_MS = M.ID_MS WHERE M.ID_PROCESSO = :ID ORDER BY M.ID_MSPROCESSO"));
    qryGT =
        consulta(QStringLiteral("qryGT"), QStringLiteral("SELECT G.* FROM gtprocesso G WHERE G.ID_PROCESSO = "
                                                         ":ID ORDER BY G.ID_GTPROCESSO"));
    qryCOM = consulta(QStringLiteral("qryCOM"),
                      QStringLiteral("SELECT C.* FROM comprocesso C WHERE C.ID_PROCESSO = "
                                     ":ID ORDER BY C.ID_COMPROCESSO"));
    qryTER = consulta(QStringLiteral("qryTER"),
                      QStringLiteral("SELECT T.* FROM terprocesso T WHERE T.ID_PROCESSO = "
                                     ":ID ORDER BY T.ID_TERPROCESSO"));
    qryAC = consulta(
        QStringLiteral("qryAC"),
        QStringLiteral("SELECT A.*, C.DESC_ACESSO FROM acprocesso A LEFT JOIN acesso C ON C.ID_ACESSO "
                       "= A.ID_ACESSO WHERE A.ID_PROCESSO = :ID ORDER BY A.ID_ACPROCESSO"));
    registrarGlobal(frmRelROPA2, this);
}

// Opens qryITENS for one activity and pillar, appends each name followed by "; ", and closes the
// query so the next call can set new parameters. For example, items A and B give "A; B; ". A
// failed open returns an empty string, the same as a pillar with no items.
QString TfrmRelROPA2::ItensDoPilar(int idProcesso, int pilar)
{
    qryITENS->setParam(QStringLiteral("ID"), idProcesso);
    qryITENS->setParam(QStringLiteral("GRUPO"), pilar);
    if (!qryITENS->open())
        return {};
    QString linha;
    for (qryITENS->first(); !qryITENS->eof(); qryITENS->next())
        linha += texto(qryITENS->value(0)) + QStringLiteral("; ");
    qryITENS->close();
    return linha;
}

Report *TfrmRelROPA2::montar(const ContextoCadeia &ctx)
{
    Report &r = novoRelatorio();
    r.setTitle(QStringLiteral("ROPA - REGISTRO DAS ATIVIDADES DE TRATAMENTO SINTÉTICO"));
    const double w = r.contentWidth();
    const DadosRelatorioInventario &d = ctx.dados;
    linhaAtividade(r, ctx);
    // The activity's values are read when the report starts and written into the header.
    qryLOTEPROCESSO->setParam(QStringLiteral("nPARAM0"), ctx.idProcesso);
    qryLOTEPROCESSO->open();
    // valor returns an empty QVariant when the query is closed or has no row, so the header prints
    // blanks instead of reading a missing record.
    auto valor = [this](const char *campoAtv) {
        return qryLOTEPROCESSO->isActive() && !qryLOTEPROCESSO->isEmpty()
                   ? qryLOTEPROCESSO->value(QString::fromLatin1(campoAtv))
                   : QVariant();
    };
    // Accepts a datetime or a date column; a datetime is cut to its date first. Any other value
    // goes through toDate, which gives an invalid date for an empty QVariant.
    auto dataCurta = [](const QVariant &v) {
        const QDate dt = v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
        return ReportFormat::date(dt);
    };

    // The 150-high header holds the strip from 0 to 18, the logo from 22 to 82, label rows at 42,
    // 54, 66 and 78, a rule at 94, activity rows at 98, 111 and 124, and a closing rule at 142.
    ReportBand *cab = r.addPageHeader(150, QStringLiteral("bndCabecalho"));
    cab->addImage({0, 0, w, 18}, faixaCapa(), QStringLiteral("imgFaixa"))->setFit(ReportImage::Stretch);
    cab->addImage({0, 22, 80, 60}, d.logo, QStringLiteral("imgLogo"))->setFit(ReportImage::Shrink);
    // x 86 starts right of the 80-wide logo; c 150 is the label column, so values start at x + c =
    // 236.
    const double x = 86, c = 150;
    ReportText *t = cab->addText({x, 22, w - x, 16},
                                 QStringLiteral("ROPA - REGISTRO DAS ATIVIDADES DE TRATAMENTO SINTÉTICO"),
                                 QStringLiteral("lblTitulo"));
    t->setBold(true);
    t->setFontSize(10);
    rotulo(cab, {x, 42, c, 11}, QStringLiteral("AGENTE DE TRATAMENTO"));
    rotulo(cab, {x + c, 42, w - x - c, 11}, d.controlador, false);
    rotulo(cab, {x, 54, c, 11}, QStringLiteral("ENCARREGADO DE DADOS"));
    rotulo(cab, {x + c, 54, w - x - c, 11}, d.dpo, false);
    rotulo(cab, {x, 66, c, 11}, QStringLiteral("E-MAIL DO ENCARREGADO"));
    rotulo(cab, {x + c, 66, w - x - c, 11}, d.emailDpo, false);
    // The area title spans the whole right column with no label of its own.
    rotulo(cab, {x, 78, w - x, 11}, d.tituloArea, false)->setName(QStringLiteral("txtArea"));
    cab->addLine({0, 94}, {w, 94}, QPen(Qt::black, 0.8));
    rotulo(cab, {0, 98, 90, 12}, QStringLiteral("ATIVIDADE:"));
    rotulo(cab, {90, 98, w - 90, 12}, texto(valor("TITULO_PROCESSO")), false)
        ->setName(QStringLiteral("txtAtividade"));
    rotulo(cab, {0, 111, 90, 12}, QStringLiteral("RESPONSÁVEL:"));
    rotulo(cab, {90, 111, w - 90, 12}, texto(valor("RESP_PROCESSO")), false)
        ->setName(QStringLiteral("txtResponsavel"));
    rotulo(cab, {0, 124, 90, 12}, QStringLiteral("DATA DE CRIAÇÃO"));
    rotulo(cab, {90, 124, 70, 12}, dataCurta(valor("DTACRI_PROCESSO")), false)
        ->setName(QStringLiteral("txtCriacao"));
    rotulo(cab, {165, 124, 75, 12}, QStringLiteral("ATUALIZAÇÃO:"));
    rotulo(cab, {240, 124, 70, 12}, dataCurta(valor("DTAEDI_PROCESSO")), false)
        ->setName(QStringLiteral("txtAtualizacao"));
    rotulo(cab, {315, 124, 100, 12}, QStringLiteral("PAPEL DO AGENTE:"));
    rotulo(cab, {415, 124, w - 415, 12}, textoPapel(valor("ID_AGENTE"), true), false)
        ->setName(QStringLiteral("txtPapel"));
    cab->addLine({0, 142}, {w, 142}, QPen(Qt::black, 0.8));
    rodape(r, d, QStringLiteral("PÁG: "));

    // 1: purpose, detailed description and the mapping heading
    ReportBand *fin = r.body()->addDetail(16, QStringLiteral("bndFinalidade"));
    textoCrescente(fin, {0, 2, w, 12}, QStringLiteral("FINALIDADE_PROCESSO"),
                   QStringLiteral("txtFinalidade"));
    ReportBand *det =
        r.body()->addSubDetail(QStringLiteral("bndDetalhe"))->addDetail(16, QStringLiteral("bndDetalhe"));
    textoCrescente(det, {0, 2, w, 12}, QStringLiteral("DETBL_PROCESSO"), QStringLiteral("txtDetalhe"));

    // 2: one line of item names per pillar
    const int id = ctx.idProcesso;
    ReportSection *pilares = r.body()->addSubDetail(QStringLiteral("secPilares"));
    pilares->setDataset(qryPILAR, true);
    Dataset *qp = qryPILAR;
    // The parameter is set in the before-open hook, just before the section opens its dataset; the
    // lambda captures the dataset pointer and the id by value.
    pilares->setBeforeOpen([qp, id](ReportSection &) { qp->setParam(QStringLiteral("ID"), id); });
    // Printing even when empty keeps the heading when the activity has no mapped pillar.
    pilares->setPrintIfEmpty(true);
    titulo(pilares, w, QStringLiteral("MAPEAMENTO DE DADOS"));
    ReportBand *pilar = pilares->addDetail(30, QStringLiteral("bndPilar"));
    campo(pilar, {0, 2, w, 12}, QStringLiteral("DESC_GRUPO5W2H"), QStringLiteral("txtPilar"))->setBold(true);
    // The item line is an empty label filled per row rather than a field, because its text comes
    // from a second query. Word wrap, auto stretch and top alignment let a long list grow
    // downward.
    ReportText *itens = rotulo(pilar, {10, 15, w - 10, 12}, {}, false);
    itens->setName(QStringLiteral("txtItens"));
    itens->setWordWrap(true);
    itens->setAutoStretch(true);
    itens->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Runs before each pillar row prints: it takes the row's ID_GRUPO5W2H and fills itens through
    // ItensDoPilar for the same activity id. The bool argument is left untouched.
    pilar->setBeforePrint([this, itens, id](ReportBand &b, bool &) {
        itens->setText(ItensDoPilar(id, b.value(QStringLiteral("ID_GRUPO5W2H")).toInt()));
    });

    // 3 to 8: the governance lists
    const Lista listas[] = {
        {"HIPÓTESES DE TRATAMENTO (BASES LEGAIS)", qryBL, "DESC_BL", "DET_BLPROCESSO", "LEICOMP_BLPROCESSO"},
        {"MEDIDAS DE SEGURANÇAS TÉCNICAS E ADMINISTRATIVAS EM USO", qryMS, "DESC_MS", "DET_MSPROCESSO",
         nullptr},
        {"TRANSFERÊNCIA INTERNACIONAL DE DADOS", qryGT, "ORGANIZACAO_GT", "COMPORG_GT", nullptr},
        {"COMPARTILHAMENTO DE DADOS", qryCOM, "ORG_COMPROCESSO", "FIN_COMPROCESSO", nullptr},
        {"CONTRATO COM TERCEIROS (OPERADORES)", qryTER, "ORG_TERPROCESSO", "OBJ_TERPROCESSO", nullptr},
        {"QUEM TEM ACESSO AOS DADOS", qryAC, "DESC_ACESSO", "DET_ACPROCESSO", nullptr},
    };
    // Each list becomes a subsection named by its heading, following the same pattern as the
    // pillars: before-open hook, print-if-empty and heading.
    for (const Lista &l : listas) {
        ReportSection *sec = r.body()->addSubDetail(QString::fromUtf8(l.titulo));
        sec->setDataset(l.ds, true);
        Dataset *ds = l.ds;
        sec->setBeforeOpen([ds, id](ReportSection &) { ds->setParam(QStringLiteral("ID"), id); });
        sec->setPrintIfEmpty(true);
        titulo(sec, w, QString::fromUtf8(l.titulo));
        // A band with a third line is 42 high, to fit a row at y 28; the others are 29 high,
        // enough for the detail row at y 15.
        ReportBand *e = sec->addDetail(l.extra ? 42 : 29, QStringLiteral("bndEntrada"));
        campo(e, {0, 2, w, 12}, QString::fromLatin1(l.nome), QStringLiteral("txtNome"))->setBold(true);
        ReportText *dt = textoCrescente(e, {10, 15, w - 10, 12}, QString::fromLatin1(l.detalhe),
                                        QStringLiteral("txtDetalhe"));
        if (ds == qryGT) // the purpose of a transfer is kept as rich text
            dt->setFormatter([](const QVariant &v) {
                return Rtf::toPlainText(v.typeId() == QMetaType::QByteArray ? v.toByteArray()
                                                                            : v.toString().toUtf8());
            });
        // Only the legal-bases entry sets extra, so only that section prints LEICOMP_BLPROCESSO.
        if (l.extra)
            textoCrescente(e, {10, 28, w - 10, 12}, QString::fromLatin1(l.extra), QStringLiteral("txtExtra"));
    }
    return &r;
}

std::shared_ptr<ReportDocument> TfrmRelROPA2::Preparar(int idProcesso, QString *erro)
{
    ContextoCadeia ctx;
    return contexto(idProcesso, &ctx, erro) ? montar(ctx)->prepare(erro) : nullptr;
}

bool TfrmRelROPA2::Visualizar(QWidget *parent)
{
    QString erro;
    return mostrar(Preparar(0, &erro), erro, parent);
}
