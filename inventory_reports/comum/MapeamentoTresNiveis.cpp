/*
 * Prints the data mapping in three levels (pillar, subgroup, entry) from a single query. The
 * constructor builds the SQL from the scope, the pillar filter and the entry mode. montar adds
 * three nested sections with in-memory table sources. When the pillar source opens, it runs the
 * query with the caller's key and splits the ordered rows into pillar, subgroup and entry tables.
 * The subgroup and entry sections then keep only the rows whose key matches their parent's.
 */
#include "MapeamentoTresNiveis.h"

#include "Dataset.h"
#include "RelatorioInventario.h"
#include "Report.h"
#include "ReportElements.h"
#include "ReportSource.h"
#include "Servicos.h"

#include <QStringList>

#include <memory>

namespace {

// FROM and WHERE of the scope's mapping rows (M), with the item (I).
QString origem(MapeamentoTresNiveis::Escopo escopo, const QList<int> &pilares)
{
    // The LEFT JOIN keeps mapping rows whose item is missing, with the item's columns null.
    QString s =
        QStringLiteral(" FROM mapeamentodados M LEFT JOIN item5w2h I ON I.ID_ITEM5W2H = M.ID_ITEM5W2H ");
    // An activity filters the mapping rows directly; an area or a controller reaches its
    // activities through loteprocesso.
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
    // The ids are formatted from ints, so the list holds only digits and commas. {1,2,5} adds "
    // AND M.ID_GRUPO5W2H IN (1,2,5)"; an empty list adds no filter.
    if (!pilares.isEmpty()) {
        QStringList ids;
        for (int p : pilares)
            ids << QString::number(p);
        s += QStringLiteral(" AND M.ID_GRUPO5W2H IN (") + ids.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    return s;
}

// The key of a pillar, and of a subgroup inside its pillar ("1/4"); a
// missing id is a key of its own ("-").
QString chaveNivelMapeamento(const QVariant &id)
{
    // Every null id maps to "-". All rows without a pillar then share one pillar key, and all rows
    // without a subgroup in pillar 3 share the key "3/-".
    return id.isNull() ? QStringLiteral("-") : id.toString();
}

// The pillars of a printing: opening them reads the scope's entries and fills
// the subgroups and entries the lower levels walk, each by its parent's key.
class PilaresMapeamento : public TableSource
{
public:
    PilaresMapeamento(Dataset *entradas, std::function<QVariant()> chave, TableSource *subgrupos,
                      TableSource *itens)
        : m_entradas(entradas), m_chave(std::move(chave)), m_subgrupos(subgrupos), m_itens(itens)
    {
        setColumns({QStringLiteral("ID_GRUPO5W2H"), QStringLiteral("DESC_GRUPO5W2H"),
                    QStringLiteral("CHAVE_PILAR")});
        m_subgrupos->setColumns({QStringLiteral("ID_GRUPO5W2H"), QStringLiteral("ID_SUBGRUPO5W2H"),
                                 QStringLiteral("DESC_SUBGRUPO5W2H"), QStringLiteral("CHAVE_PILAR"),
                                 QStringLiteral("CHAVE_SUBGRUPO")});
        // The names PILAR and CHAVE_SUBGRUPO pair with the linkToParent calls in montar, which
        // pass the parent's key.
        m_subgrupos->filterBy(QStringLiteral("PILAR"), QStringLiteral("CHAVE_PILAR"));
        m_itens->filterBy(QStringLiteral("SUBGRUPO"), QStringLiteral("CHAVE_SUBGRUPO"));
    }

    bool open() override
    {
        Dataset *q = m_entradas;
        // Closed first so that each opening runs the query again, with the key asked for at that
        // moment.
        q->close();
        q->setParam(QStringLiteral("CHAVE"), m_chave ? m_chave() : QVariant());
        // On failure the message is kept for lastError, and the three tables keep their previous
        // rows.
        if (!q->open()) {
            m_erro = q->lastError();
            return false;
        }
        m_erro.clear();
        const int cPilar = q->fieldIndex(QStringLiteral("ID_GRUPO5W2H"));
        const int cSubgrupo = q->fieldIndex(QStringLiteral("ID_SUBGRUPO5W2H"));
        const int cNomePilar = q->fieldIndex(QStringLiteral("DESC_GRUPO5W2H"));
        const int cNomeSubgrupo = q->fieldIndex(QStringLiteral("DESC_SUBGRUPO5W2H"));
        QVector<QVariantList> pilares, subgrupos, itens;
        QString ultimoPilar, ultimoSubgrupo;
        for (q->first(); !q->eof(); q->next()) {
            const QVariant pilar = q->value(cPilar);
            const QString kPilar = chaveNivelMapeamento(pilar);
            // Rows come sorted by pillar and then subgroup, so a new level row starts whenever the
            // key differs from the previous row's. A subgroup key carries its pillar's key, so
            // subgroup 4 under pillars 1 and 2 gives two rows. Example: rows (1,4), (1,4), (1,5),
            // (2,4) give pillars 1 and 2, subgroups "1/4", "1/5" and "2/4", and four entries.
            if (pilares.isEmpty() || kPilar != ultimoPilar) {
                pilares.append({pilar, q->value(cNomePilar), kPilar});
                ultimoPilar = kPilar;
                ultimoSubgrupo.clear();
            }
            if (pilar.isNull()) // a row without a pillar shows the pillar alone
                continue;
            const QVariant subgrupo = q->value(cSubgrupo);
            const QString kSubgrupo = kPilar + QLatin1Char('/') + chaveNivelMapeamento(subgrupo);
            if (kSubgrupo != ultimoSubgrupo) {
                subgrupos.append({pilar, subgrupo, q->value(cNomeSubgrupo), kPilar, kSubgrupo});
                ultimoSubgrupo = kSubgrupo;
            }
            // Each entry copies every query column in order and appends its subgroup key last,
            // matching the columns set just after the loop.
            QVariantList linha;
            for (int i = 0; i < q->fieldCount(); ++i)
                linha.append(q->value(i));
            linha.append(kSubgrupo);
            itens.append(linha);
        }
        m_itens->setColumns(q->fieldNames() << QStringLiteral("CHAVE_SUBGRUPO"));
        // The query is closed after its rows are copied. All three tables are filled before the
        // pillar table opens, so the lower levels already hold their rows.
        q->close();
        setRows(pilares);
        m_subgrupos->setRows(subgrupos);
        m_itens->setRows(itens);
        return TableSource::open();
    }
    QString lastError() const override { return m_erro; }

private:
    Dataset *m_entradas;
    std::function<QVariant()> m_chave;
    TableSource *m_subgrupos;
    TableSource *m_itens;
    QString m_erro;
};

} // namespace

MapeamentoTresNiveis::MapeamentoTresNiveis(const Opcoes &opcoes, QObject *parent)
    : QObject(parent), m_opcoes(opcoes)
{
    // The entries of the scope with their pillar and subgroup, in the order the
    // three levels print: by pillar id, subgroup id (no subgroup first) and the
    // entry's order; the names of pillar and subgroup joined once per entry.
    const QString de = origem(opcoes.escopo, opcoes.pilares);
    // The SQL is built once from the options; only :CHAVE changes between printings.
    QString entradas;
    switch (opcoes.itens) {
    case CadaLinha:
        entradas = QStringLiteral("SELECT M.ID_GRUPO5W2H, M.ID_SUBGRUPO5W2H, M.ID_MD, I.DESC_ITEM5W2H, "
                                  "M.DET_MD AS DETALHE, M.CHK_MD, I.ORDEM") +
                   de;
        break;
    // "First" here means the lowest ID_MD, which is joined back to mapeamentodados to get that
    // row's DET_MD.
    case ItemDistinto:
        // One entry per item name: the text and flag of its first mapping row,
        // marked when any of its rows is a point of attention.
        entradas = QStringLiteral("SELECT X.ID_GRUPO5W2H, X.ID_SUBGRUPO5W2H, X.ID_MD, X.DESC_ITEM5W2H, "
                                  "D.DET_MD AS DETALHE, X.CHK_MD, X.ORDEM FROM (SELECT M.ID_GRUPO5W2H, "
                                  "M.ID_SUBGRUPO5W2H, I.DESC_ITEM5W2H, MIN(M.ID_MD) AS ID_MD, "
                                  "MAX(COALESCE(M.CHK_MD, 0)) AS CHK_MD, MIN(I.ORDEM) AS ORDEM") +
                   de +
                   QStringLiteral(" GROUP BY M.ID_GRUPO5W2H, M.ID_SUBGRUPO5W2H, I.DESC_ITEM5W2H) X "
                                  "JOIN mapeamentodados D ON D.ID_MD = X.ID_MD");
        break;
    // The detail is the item's catalogue text. Grouping also by DET_ITEM5W2H gives one entry for
    // each name and text pair.
    case ItemCatalogo:
        entradas = QStringLiteral("SELECT M.ID_GRUPO5W2H, M.ID_SUBGRUPO5W2H, MIN(M.ID_MD) AS ID_MD, "
                                  "I.DESC_ITEM5W2H, I.DET_ITEM5W2H AS DETALHE, MAX(COALESCE(M.CHK_MD, 0)) "
                                  "AS CHK_MD, MIN(I.ORDEM) AS ORDEM") +
                   de +
                   QStringLiteral(" GROUP BY M.ID_GRUPO5W2H, M.ID_SUBGRUPO5W2H, I.DESC_ITEM5W2H, "
                                  "I.DET_ITEM5W2H");
        break;
    }
    qryMapeamento = new Dataset(nullptr, this);
    // The lambda reads m_conexao when it is called, so setConnection after construction still
    // takes effect.
    qryMapeamento->followConnection([this] { return m_conexao ? m_conexao : Servicos::conexao(); });
    qryMapeamento->setObjectName(QStringLiteral("qryMapeamento"));
    // The outer query adds the pillar and subgroup names and sorts the rows. E.ORDEM is used for
    // sorting but is not printed, and ID_MD breaks ties so the order is stable.
    qryMapeamento->setSql(
        QStringLiteral("SELECT E.ID_GRUPO5W2H, G.DESC_GRUPO5W2H, E.ID_SUBGRUPO5W2H, S.DESC_SUBGRUPO5W2H, "
                       "E.DESC_ITEM5W2H, E.DETALHE, E.CHK_MD FROM (") +
        entradas +
        QStringLiteral(") E LEFT JOIN grupo5w2h G ON G.ID_GRUPO5W2H = E.ID_GRUPO5W2H "
                       "LEFT JOIN subgrupo5w2h S ON S.ID_SUBGRUPO5W2H = E.ID_SUBGRUPO5W2H "
                       "ORDER BY E.ID_GRUPO5W2H, E.ID_SUBGRUPO5W2H, E.ORDEM, E.ID_MD"));
}

ReportSection *MapeamentoTresNiveis::montar(ReportSection *onde, std::function<QVariant()> chave)
{
    using namespace BlocosRelatorio;
    using namespace RelatorioInventario;
    const double w = onde->report()->contentWidth();
    // The description column starts at 45 % of the width; what stands left of
    // it ends a gutter before, so a word that fills its line never touches the
    // description's first word.
    const double coluna = w * 0.45;
    constexpr double calha = 6;

    // The report owns the three levels' rows for its printing.
    auto fonteSubgrupos = std::make_unique<TableSource>();
    auto fonteItens = std::make_unique<TableSource>();
    auto fontePilares = std::make_unique<PilaresMapeamento>(qryMapeamento, std::move(chave),
                                                            fonteSubgrupos.get(), fonteItens.get());

    ReportSection *grupos = onde->addSubDetail(QStringLiteral("secPilares"));
    grupos->setSource(std::move(fontePilares));
    ReportBand *pilar = grupos->addDetail(18, QStringLiteral("bndPilar"));
    pilar->setBackground(QColor(0xD9, 0xE2, 0xF3));
    pilar->setKeepTogether(true);
    ReportText *nome = campo(pilar, {2, 3, coluna - 2 - calha, 12}, QStringLiteral("DESC_GRUPO5W2H"),
                             QStringLiteral("txtPilar"));
    nome->setBold(true);
    nome->setFontSize(9);
    ReportText *legenda = rotulo(pilar, {coluna, 3, w - coluna - 2, 12}, m_opcoes.legenda);
    legenda->setName(QStringLiteral("lblLegenda"));

    ReportSection *subgrupos = grupos->addSubDetail(QStringLiteral("secSubgrupos"));
    subgrupos->setSource(std::move(fonteSubgrupos));
    subgrupos->linkToParent(QStringLiteral("PILAR"), QStringLiteral("CHAVE_PILAR"));
    ReportBand *sub = subgrupos->addDetail(15, QStringLiteral("bndSubgrupo"));
    campo(sub, {8, 2, w - 8, 12}, QStringLiteral("DESC_SUBGRUPO5W2H"), QStringLiteral("txtSubgrupo"))
        ->setBold(true);

    ReportSection *itens = subgrupos->addSubDetail(QStringLiteral("secItens"));
    itens->setSource(std::move(fonteItens));
    itens->linkToParent(QStringLiteral("SUBGRUPO"), QStringLiteral("CHAVE_SUBGRUPO"));
    ReportBand *item = itens->addDetail(14, QStringLiteral("bndItem"));
    // A mark longer than two characters gets a 48-wide box, otherwise 14. "X" puts the item name
    // at x=32 and "ATENÇÃO" at x=66.
    const double wMarca = m_opcoes.marca.size() > 2 ? 48 : 14;
    ReportText *marca = rotulo(item, {16, 1, wMarca, 12}, m_opcoes.marca);
    marca->setName(QStringLiteral("txtMarca"));
    marca->setColor(Qt::red);
    const double xNome = 18 + wMarca;
    ReportText *txtItem = textoCrescente(item, {xNome, 1, coluna - xNome - calha, 12},
                                         QStringLiteral("DESC_ITEM5W2H"), QStringLiteral("txtItem"));
    textoCrescente(item, {coluna, 1, w - coluna - 2, 12}, QStringLiteral("DETALHE"),
                   QStringLiteral("txtDetalhe"));
    item->setBeforePrint([marca, txtItem](ReportBand &b, bool &) {
        // A null or zero CHK_MD gives 0, so the entry prints black with no mark.
        const bool atencao = b.value(QStringLiteral("CHK_MD")).toInt() != 0;
        marca->setVisible(atencao);
        txtItem->setColor(atencao ? QColor(Qt::red) : QColor(Qt::black));
    });
    // The pillar section is returned so a caller can set further properties on it.
    return grupos;
}
