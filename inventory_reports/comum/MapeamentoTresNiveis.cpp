#include "MapeamentoTresNiveis.h"

#include "Dataset.h"
#include "RelatorioInventario.h"
#include "Report.h"
#include "ReportElements.h"
#include "Servicos.h"

#include <QStringList>

namespace {

// FROM and WHERE of the scope's mapping rows (M), with the item (I).
QString origem(MapeamentoTresNiveis::Escopo escopo, const QList<int> &pilares)
{
    QString s =
        QStringLiteral(" FROM mapeamentodados M LEFT JOIN item5w2h I ON I.ID_ITEM5W2H = M.ID_ITEM5W2H ");
    switch (escopo) {
    case MapeamentoTresNiveis::Atividade:
        s += QStringLiteral("WHERE M.ID_PROCESSO = :CHAVE");
        break;
    case MapeamentoTresNiveis::AreaNegocio:
        s += QStringLiteral(
            "JOIN loteprocesso P ON P.ID_PROCESSO = M.ID_PROCESSO WHERE P.ID_LOTEMAP = :CHAVE");
        break;
    case MapeamentoTresNiveis::Controlador:
        s += QStringLiteral(
            "JOIN loteprocesso P ON P.ID_PROCESSO = M.ID_PROCESSO WHERE P.ID_CONTROLADOR = :CHAVE");
        break;
    }
    if (!pilares.isEmpty()) {
        QStringList ids;
        for (int p : pilares)
            ids << QString::number(p);
        s += QStringLiteral(" AND M.ID_GRUPO5W2H IN (") + ids.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    return s;
}

} // namespace

MapeamentoTresNiveis::MapeamentoTresNiveis(const Opcoes &opcoes, QObject *parent)
    : QObject(parent), m_opcoes(opcoes)
{
    const QString de = origem(opcoes.escopo, opcoes.pilares);
    qryGrupo = new Dataset(nullptr, this);
    qryGrupo->setObjectName(QStringLiteral("qryGrupo"));
    qryGrupo->setSql(QStringLiteral("SELECT X.ID_GRUPO5W2H, G.DESC_GRUPO5W2H FROM (SELECT DISTINCT "
                                    "M.ID_GRUPO5W2H") +
                     de +
                     QStringLiteral(") X LEFT JOIN grupo5w2h G ON G.ID_GRUPO5W2H = X.ID_GRUPO5W2H ORDER BY "
                                    "X.ID_GRUPO5W2H"));
    qrySubgrupo = new Dataset(nullptr, this);
    qrySubgrupo->setObjectName(QStringLiteral("qrySubgrupo"));
    qrySubgrupo->setSql(QStringLiteral("SELECT X.ID_SUBGRUPO5W2H, S.DESC_SUBGRUPO5W2H FROM (SELECT DISTINCT "
                                       "M.ID_SUBGRUPO5W2H") +
                        de +
                        QStringLiteral(" AND M.ID_GRUPO5W2H = :GRUPO) X LEFT JOIN subgrupo5w2h S ON "
                                       "S.ID_SUBGRUPO5W2H = X.ID_SUBGRUPO5W2H ORDER BY X.ID_SUBGRUPO5W2H"));
    const QString doSubgrupo =
        de + QStringLiteral(" AND M.ID_GRUPO5W2H = :GRUPO AND M.ID_SUBGRUPO5W2H <=> :SUBGRUPO");
    QString itens;
    switch (opcoes.itens) {
    case CadaLinha:
        itens = QStringLiteral("SELECT M.ID_MD, I.DESC_ITEM5W2H, M.DET_MD AS DETALHE, M.CHK_MD") +
                doSubgrupo + QStringLiteral(" ORDER BY I.ORDEM, M.ID_MD");
        break;
    case ItemDistinto:
        // One entry per item name: the text and flag of its first mapping row,
        // marked when any of its rows is a point of attention.
        itens =
            QStringLiteral("SELECT X.DESC_ITEM5W2H, D.DET_MD AS DETALHE, X.CHK_MD FROM (SELECT "
                           "I.DESC_ITEM5W2H, MIN(M.ID_MD) AS ID_MD, MAX(COALESCE(M.CHK_MD, 0)) AS CHK_MD, "
                           "MIN(I.ORDEM) AS ORDEM") +
            doSubgrupo +
            QStringLiteral(" GROUP BY I.DESC_ITEM5W2H) X JOIN mapeamentodados D ON D.ID_MD = X.ID_MD "
                           "ORDER BY X.ORDEM, X.ID_MD");
        break;
    case ItemCatalogo:
        itens =
            QStringLiteral("SELECT I.DESC_ITEM5W2H, I.DET_ITEM5W2H AS DETALHE, MAX(COALESCE(M.CHK_MD, 0)) "
                           "AS CHK_MD, MIN(I.ORDEM) AS ORDEM, MIN(M.ID_MD) AS ID_MD") +
            doSubgrupo + QStringLiteral(" GROUP BY I.DESC_ITEM5W2H, I.DET_ITEM5W2H ORDER BY ORDEM, ID_MD");
        break;
    }
    qryItem = new Dataset(nullptr, this);
    qryItem->setObjectName(QStringLiteral("qryItem"));
    qryItem->setSql(itens);
}

ReportSection *MapeamentoTresNiveis::montar(ReportSection *onde, std::function<QVariant()> chave)
{
    using namespace RelatorioInventario;
    Connection *c = m_conexao ? m_conexao : Servicos::conexao();
    for (Dataset *ds : {qryGrupo, qrySubgrupo, qryItem})
        if (ds->connection() != c)
            ds->setConnection(c);
    const double w = onde->report()->contentWidth();
    auto comChave = [chave](Dataset *ds) {
        return [ds, chave](ReportSection &) {
            ds->setParam(QStringLiteral("CHAVE"), chave ? chave() : QVariant());
        };
    };

    ReportSection *grupos = onde->addSubDetail(QStringLiteral("secPilares"));
    grupos->setDataset(qryGrupo, true);
    grupos->setBeforeOpen(comChave(qryGrupo));
    ReportBand *pilar = grupos->addDetail(18, QStringLiteral("bndPilar"));
    pilar->setBackground(QColor(0xD9, 0xE2, 0xF3));
    pilar->setKeepTogether(true);
    ReportText *nome =
        campo(pilar, {2, 3, w * 0.45, 12}, QStringLiteral("DESC_GRUPO5W2H"), QStringLiteral("txtPilar"));
    nome->setBold(true);
    nome->setFontSize(9);
    ReportText *legenda = rotulo(pilar, {w * 0.45, 3, w * 0.55 - 2, 12}, m_opcoes.legenda);
    legenda->setName(QStringLiteral("lblLegenda"));

    ReportSection *subgrupos = grupos->addSubDetail(QStringLiteral("secSubgrupos"));
    subgrupos->setDataset(qrySubgrupo, true);
    subgrupos->setBeforeOpen(comChave(qrySubgrupo));
    subgrupos->linkToParent(QStringLiteral("GRUPO"), QStringLiteral("ID_GRUPO5W2H"));
    ReportBand *sub = subgrupos->addDetail(15, QStringLiteral("bndSubgrupo"));
    campo(sub, {8, 2, w - 8, 12}, QStringLiteral("DESC_SUBGRUPO5W2H"), QStringLiteral("txtSubgrupo"))
        ->setBold(true);

    ReportSection *itens = subgrupos->addSubDetail(QStringLiteral("secItens"));
    itens->setDataset(qryItem, true);
    itens->setBeforeOpen(comChave(qryItem));
    itens->linkToParent(QStringLiteral("GRUPO"), QStringLiteral("ID_GRUPO5W2H"));
    itens->linkToParent(QStringLiteral("SUBGRUPO"), QStringLiteral("ID_SUBGRUPO5W2H"));
    ReportBand *item = itens->addDetail(14, QStringLiteral("bndItem"));
    const double wMarca = m_opcoes.marca.size() > 2 ? 48 : 14;
    ReportText *marca = rotulo(item, {16, 1, wMarca, 12}, m_opcoes.marca);
    marca->setName(QStringLiteral("txtMarca"));
    marca->setColor(Qt::red);
    const double xNome = 18 + wMarca;
    ReportText *txtItem = textoCrescente(item, {xNome, 1, w * 0.45 - xNome, 12},
                                         QStringLiteral("DESC_ITEM5W2H"), QStringLiteral("txtItem"));
    textoCrescente(item, {w * 0.45, 1, w * 0.55 - 2, 12}, QStringLiteral("DETALHE"),
                   QStringLiteral("txtDetalhe"));
    item->setBeforePrint([marca, txtItem](ReportBand &b, bool &) {
        const bool atencao = b.value(QStringLiteral("CHK_MD")).toInt() != 0;
        marca->setVisible(atencao);
        txtItem->setColor(atencao ? QColor(Qt::red) : QColor(Qt::black));
    });
    return grupos;
}
