/*
 * Loads what the result views need into a FonteResultados, for a diagnostic scope or for one due
 * diligence batch: runs, areas, either item rows or their grouped sums, and the tenant's lookups.
 * CarregarFonteDiagnostico takes a single run through :LOTE when e.cenario is nonzero, and
 * otherwise every run of the controller and tenant, through one condition on alias T that each
 * scope query shares. When e.somadoEm is valid it reads the sums from sqlSomas instead of the
 * items and stops before people and evidences. Both loaders clear the output first and stop at the
 * first failing query, passing the connection's last error to DefinirErro. The lookup methods scan
 * the lists and return pointers into them.
 */
#include "FonteResultados.h"

#include <QMap>
#include <QVariantMap>

#include "Connection.h"
#include "LeituraAvaliacao.h"

namespace {

QString textoLinha(const SqlRow &r, const char *coluna)
{
    // A null column gives an empty string through QVariant::toString.
    const QVariant v = r.value(QString::fromLatin1(coluna));
    // BLOB notes come back as bytes
    return v.typeId() == QMetaType::QByteArray ? QString::fromUtf8(v.toByteArray()) : v.toString();
}

int inteiroLinha(const SqlRow &r, const char *coluna)
{
    // A null value reads as 0.
    return r.value(QString::fromLatin1(coluna)).toInt();
}

// The runs of the scope as a condition on a table aliased T.
QString condicaoCenarios(const EscopoFonte &e)
{
    // Every query built on this condition must alias its scoped table as T and have :LOTE, or :CTL
    // and :LIC, bound.
    return e.cenario ? QStringLiteral("T.ID_LOTEDIAGNOSTICO = :LOTE")
                     : QStringLiteral("T.ID_LOTEDIAGNOSTICO IN (SELECT L.ID_LOTEDIAGNOSTICO FROM "
                                      "lotediagnostico L WHERE L.ID_CONTROLADOR = :CTL AND "
                                      "L.ID_LICENCIADO = :LIC)");
}

// The run, area and control rows as both loaders select them (the columns
// aliased to these names), and the tenant's lookups.
CenarioResultado lerCenarioFonte(const SqlRow &r)
{
    CenarioResultado x;
    x.id = inteiroLinha(r, "ID");
    x.titulo = textoLinha(r, "TITULO");
    x.responsavel = textoLinha(r, "RESPONSAVEL");
    x.editor = textoLinha(r, "EDITOR");
    x.validador = textoLinha(r, "VALIDADOR");
    // A null or unreadable date gives an invalid QDate.
    x.criacao = r.value(QStringLiteral("CRIACAO")).toDate();
    x.revisao = r.value(QStringLiteral("REVISAO")).toDate();
    x.fornecedor = textoLinha(r, "FORNECEDOR");
    return x;
}

AreaResultado lerAreaFonte(const SqlRow &r)
{
    // Aggregate initialisation: the field order of AreaResultado must match LOTE, AREA, NOME,
    // DETALHE, ORDEM.
    return AreaResultado{inteiroLinha(r, "LOTE"), inteiroLinha(r, "AREA"), textoLinha(r, "NOME"),
                         textoLinha(r, "DETALHE"), inteiroLinha(r, "ORDEM")};
}

ItemResultado lerItemFonte(const SqlRow &r)
{
    ItemResultado x;
    x.chave = inteiroLinha(r, "CHAVE");
    x.cenario = inteiroLinha(r, "LOTE");
    x.area = inteiroLinha(r, "AREA");
    x.ordem = inteiroLinha(r, "ORDEM");
    const QVariant nivel = r.value(QStringLiteral("NIVEL"));
    // A null level becomes 9, the same value NIVEL_SOMA's COALESCE gives, so item rows and sums
    // count unanswered items alike.
    x.nivel = nivel.isNull() ? 9 : nivel.toInt();
    x.questao = textoLinha(r, "QUESTAO");
    x.explicacao = textoLinha(r, "EXPLICACAO");
    x.observacao = textoLinha(r, "OBSERVACAO");
    x.sugestao = textoLinha(r, "SUGESTAO");
    x.anotacao = textoLinha(r, "ANOTACAO");
    x.anotacaoPlano = textoLinha(r, "ANOTACAOPLANO");
    x.probabilidade = inteiroLinha(r, "PROB");
    x.impacto = inteiroLinha(r, "IMPACTO");
    x.risco = inteiroLinha(r, "RISCO");
    const QVariant residual = r.value(QStringLiteral("RESIDUAL"));
    // A null residual is not assigned, so the field keeps its own default rather than becoming 0.
    if (!residual.isNull())
        x.residual = residual.toDouble();
    x.acao = inteiroLinha(r, "ACAO");
    x.status = textoLinha(r, "STATUS");
    // The plan dates are kept as raw QVariants; converting them is left to the reader of the item.
    x.inicio = r.value(QStringLiteral("INICIO"));
    x.limite = r.value(QStringLiteral("LIMITE"));
    x.conclusao = r.value(QStringLiteral("CONCLUSAO"));
    x.pessoa = inteiroLinha(r, "PESSOA");
    x.artigo = inteiroLinha(r, "ARTIGO");
    return x;
}

// The sums of the dashboards over the items of the scope (aliased T), the
// level of an empty answer being 9 and statuses compared byte for byte, as
// the items read one by one are. Parameters: :HOJE and the three statuses.
// One statement, one pass over the items (their rows are wide: reading them
// is the cost): the sums per run, area, article and response, which the
// loader folds into the sums per area, per article and per response.
const QString NIVEL_SOMA = QStringLiteral("COALESCE(T.ID_MATURIDADE, 9)");

QString somaSe(const QString &condicao, const QString &valor = QStringLiteral("1"))
{
    // A CASE without ELSE yields NULL for rows that do not match, so SUM skips them, and a group
    // with no match sums to NULL, which COALESCE turns into 0. CAST AS SIGNED makes the result an
    // integer instead of the DECIMAL that MySQL's SUM returns. With the default value "1" the sum
    // counts the matching rows.
    return QStringLiteral("CAST(COALESCE(SUM(CASE WHEN %1 THEN %2 END), 0) AS SIGNED)").arg(condicao, valor);
}

QString statusIgual(const char *parametro)
{
    // BINARY on both sides compares bytes, so case and accents must match exactly. Only the
    // parameter name is spliced into the text; the status itself is bound.
    return QStringLiteral("BINARY T.STATUS_DIAGNOSTICO = BINARY :") + QString::fromLatin1(parametro);
}

// The columns in the order lerSomaGrupo reads them.
QString sqlSomas(const QString &cond)
{
    const QString semNA = NIVEL_SOMA + QStringLiteral(" <> 6");
    // Residuals are summed as hundredths rounded per item, for example 0.25 becomes 25, which
    // keeps every sum an integer.
    const QString centesimos = QStringLiteral("ROUND(T.RESIDUAL_ACAO * 100)");
    // An item is in the plan when its level is 1 to 5 and its status is not empty. CHAR_LENGTH of
    // a NULL status is NULL, so those items are left out.
    const QString plano =
        NIVEL_SOMA + QStringLiteral(" BETWEEN 1 AND 5 AND CHAR_LENGTH(T.STATUS_DIAGNOSTICO) > 0");
    const QString e = QStringLiteral(" AND ");
    // a deadline the items' reading would take as a date: no zero year, month or day
    const QString atrasada =
        plano + QStringLiteral(" AND NOT (") + statusIgual("CONCLUIDO") +
        QStringLiteral(") AND T.FIMACAO_DIAGNOSTICO < :HOJE AND YEAR(T.FIMACAO_DIAGNOSTICO) > 0 AND "
                       "MONTH(T.FIMACAO_DIAGNOSTICO) > 0 AND DAYOFMONTH(T.FIMACAO_DIAGNOSTICO) > 0");
    // The first four columns are the grouping keys. lerSomaGrupo reads only the first two, and the
    // loader reads columns 2 and 3 itself as the article and the action.
    QStringList colunas{QStringLiteral("T.ID_LOTEDIAGNOSTICO"), QStringLiteral("T.ID_SUBGRUDIAGNOSTICO"),
                        QStringLiteral("T.ID_ITEMESCOPOLGPD"), QStringLiteral("T.ID_ACAO"),
                        QStringLiteral("COUNT(*)")};
    // One count for each of levels 1 to 5, read into porNivel in order. porNivel must hold five
    // entries, or every later column shifts.
    for (int n = 1; n <= 5; ++n)
        colunas << somaSe(NIVEL_SOMA + QStringLiteral(" = %1").arg(n));
    colunas << somaSe(NIVEL_SOMA + QStringLiteral(" = 6")) << somaSe(NIVEL_SOMA + QStringLiteral(" = 9"))
            << somaSe(semNA) << somaSe(semNA, QStringLiteral("T.RISCO_DIAGNOSTICO"))
            << somaSe(semNA + QStringLiteral(" AND T.RESIDUAL_ACAO IS NOT NULL")) << somaSe(semNA, centesimos)
            << somaSe(semNA + e + statusIgual("CONCLUIDO"), centesimos) << somaSe(plano)
            << somaSe(plano + e + statusIgual("ABERTO")) << somaSe(plano + e + statusIgual("ANDAMENTO"))
            << somaSe(plano + e + statusIgual("CONCLUIDO")) << somaSe(atrasada);
    // Grouping by run, area, article and action gives one row per combination. The loader merges
    // these rows back into sums per area.
    return QStringLiteral("SELECT ") + colunas.join(QStringLiteral(", ")) +
           QStringLiteral(" FROM itemdiagnostico T WHERE ") + cond +
           QStringLiteral(" GROUP BY T.ID_LOTEDIAGNOSTICO, T.ID_SUBGRUDIAGNOSTICO, T.ID_ITEMESCOPOLGPD, "
                          "T.ID_ACAO");
}

// One row of sqlSomas: the sums of its run and area, from column 4 on.
SomaGrupo lerSomaGrupo(const SqlRow &r)
{
    // Columns are read by position with a running index that jumps from 2 to 4, past the article
    // and action. The reads must therefore follow sqlSomas column by column.
    int i = 0;
    const auto proximo = [&r, &i] { return r.value(i++).toLongLong(); };
    SomaGrupo g;
    g.cenario = int(proximo());
    g.area = int(proximo());
    i = 4;
    g.total = int(proximo());
    for (int &n : g.porNivel)
        n = int(proximo());
    g.naoAplicaveis = int(proximo());
    g.naoRespondidos = int(proximo());
    g.semNA = int(proximo());
    // Risk and the hundredth sums stay 64-bit; the counts are narrowed to int.
    g.risco = proximo();
    g.comResidual = int(proximo());
    g.residualCentesimos = proximo();
    g.realizadoCentesimos = proximo();
    g.status.totalAcao = int(proximo());
    g.status.aberto = int(proximo());
    g.status.andamento = int(proximo());
    g.status.concluido = int(proximo());
    g.status.atrasada = int(proximo());
    return g;
}

bool carregarSomasFonte(Connection &c, const QString &cond, QVariantMap p, SomasResultados &s)
{
    // The status texts are bound here, with CONCLUIDO bound to the accented text, so stored
    // statuses must match these strings byte for byte.
    p.insert(QStringLiteral("ABERTO"), QStringLiteral("ABERTO"));
    p.insert(QStringLiteral("ANDAMENTO"), QStringLiteral("ANDAMENTO"));
    p.insert(QStringLiteral("CONCLUIDO"), QStringLiteral("CONCLUÍDO"));
    QMap<QPair<int, int>, SomaGrupo> grupos;
    QMap<QPair<int, int>, SomaArtigo> artigos;
    const bool ok = c.forEachRow(sqlSomas(cond), p, [&](const SqlRow &r) {
        const SomaGrupo parte = lerSomaGrupo(r);
        // operator[] default-constructs a group the first time a key is seen, so the keys are set
        // before adding. g += parte merges rows of the same run and area that differ only in
        // article or action.
        SomaGrupo &g = grupos[{parte.cenario, parte.area}];
        g.cenario = parte.cenario;
        g.area = parte.area;
        g += parte;
        // articles and responses count the items not at level 6
        if (parte.semNA) {
            const int artigo = r.value(2).toInt();
            SomaArtigo &a = artigos[{artigo, parte.cenario}];
            a.artigo = artigo;
            a.cenario = parte.cenario;
            a.quantidade += parte.semNA;
            a.risco += parte.risco;
            a.comResidual += parte.comResidual;
            a.residualCentesimos += parte.residualCentesimos;
            // s.acoes counts the items not at level 6 per action id; a NULL action reads as id 0.
            s.acoes[r.value(3).toInt()] += parte.semNA;
        }
        return true;
    });
    // QMap values come out in key order: groups by run then area, articles by article then run.
    s.grupos = grupos.values();
    s.artigos = artigos.values();
    // Sums read before a failure stay in s; the caller assigns s to f.somas only when this returns
    // true.
    return ok;
}

// The level names and weights and the probability and impact names of the tenant (:LIC).
bool carregarNiveisFonte(Connection &c, const QVariantMap &p, FonteResultados &f)
{
    // Levels are read in id order. The probability/impact query runs only when the first query
    // succeeds, because of the &&.
    return c.forEachRow(
               QStringLiteral("SELECT ID_MATURIDADE, DESC_MATURIDADE, DET_MATURIDADE, PESO_MATURIDADE "
                              "FROM maturidade WHERE ID_LICENCIADO = :LIC ORDER BY ID_MATURIDADE"),
               p,
               [&f](const SqlRow &r) {
                   f.niveis << NivelResultado{inteiroLinha(r, "ID_MATURIDADE"),
                                              textoLinha(r, "DESC_MATURIDADE"),
                                              textoLinha(r, "DET_MATURIDADE"),
                                              r.value(QStringLiteral("PESO_MATURIDADE")).toDouble()};
                   return true;
               }) &&
           c.forEachRow(
               QStringLiteral("SELECT ID_PROBIMPACTO, DESC_PROBABILIDADE, DESC_IMPACTO FROM probimpacto "
                              "WHERE ID_LICENCIADO = :LIC"),
               p, [&f](const SqlRow &r) {
                   f.probImpacto.insert(inteiroLinha(r, "ID_PROBIMPACTO"),
                                        {textoLinha(r, "DESC_PROBABILIDADE"), textoLinha(r, "DESC_IMPACTO")});
                   return true;
               });
}

} // namespace

// Each lookup scans its list and returns nullptr when nothing matches. The pointers point into the
// list and are valid only while that list is unchanged.
const CenarioResultado *FonteResultados::cenario(int id) const
{
    for (const CenarioResultado &c : cenarios)
        if (c.id == id)
            return &c;
    return nullptr;
}

const AreaResultado *FonteResultados::area(int idCenario, int idArea) const
{
    for (const AreaResultado &a : areas)
        if (a.cenario == idCenario && a.area == idArea)
            return &a;
    return nullptr;
}

const NivelResultado *FonteResultados::nivel(int id) const
{
    for (const NivelResultado &n : niveis)
        if (n.id == id)
            return &n;
    return nullptr;
}

QHash<int, double> FonteResultados::pesos() const
{
    // QHash::insert replaces an existing entry, so a repeated level id keeps the weight of the
    // last row read.
    QHash<int, double> out;
    for (const NivelResultado &n : niveis)
        out.insert(n.id, n.peso);
    return out;
}

bool CarregarFonteDiagnostico(Connection &c, const EscopoFonte &e, FonteResultados &f, QString *erro)
{
    // The output is cleared first, so after a failure it holds only what this call read before the
    // failing query.
    f = FonteResultados();
    const QVariantMap p{{QStringLiteral("LOTE"), e.cenario},
                        {QStringLiteral("CTL"), e.controlador},
                        {QStringLiteral("LIC"), e.licenciado}};
    const QString cond = condicaoCenarios(e);
    const auto falha = [&c, erro] {
        DefinirErro(erro, c.lastError());
        return false;
    };

    // FORNECEDOR is selected as an empty string so that lerCenarioFonte reads the same columns it
    // reads for due diligence.
    if (!c.forEachRow(
            QStringLiteral("SELECT T.ID_LOTEDIAGNOSTICO AS ID, T.TITULO_LOTEDIAGNOSTICO AS TITULO, "
                           "T.RESP_LOTEDIAGNOSTICO AS RESPONSAVEL, T.RESPEDI_LOTEDIAGNOSTICO AS EDITOR, "
                           "T.RESPVAL_LOTEDIAGNOSTICO AS VALIDADOR, T.DTACRI_LOTEDIAGNOSTICO AS CRIACAO, "
                           "T.DTAEDI_LOTEDIAGNOSTICO AS REVISAO, '' AS FORNECEDOR "
                           "FROM lotediagnostico T WHERE ") +
                cond + QStringLiteral(" ORDER BY T.ID_LOTEDIAGNOSTICO"),
            p, [&f](const SqlRow &r) {
                f.cenarios << lerCenarioFonte(r);
                return true;
            }))
        return falha();

    if (!c.forEachRow(
            QStringLiteral("SELECT T.ID_LOTEDIAGNOSTICO AS LOTE, T.ID_SUBGRUDIAGNOSTICO AS AREA, "
                           "T.DESC_SUBGRUDIAGNOSTICO AS NOME, T.DET_SUBGRUDIAGNOSTICO AS DETALHE, T.ORDEM "
                           "FROM subgrupodiagnostico T WHERE ") +
                cond + QStringLiteral(" ORDER BY T.ID_LOTEDIAGNOSTICO, T.ORDEM, T.ID_SUBDIAGNOSTICO"),
            p, [&f](const SqlRow &r) {
                f.areas << lerAreaFonte(r);
                return true;
            }))
        return falha();

    // A valid e.somadoEm makes the sums replace the item rows, and the people and evidences below
    // are skipped.
    const bool somado = e.somadoEm.isValid();
    if (somado) {
        SomasResultados s;
        QVariantMap ps = p;
        // :HOJE is the date that late actions are judged against.
        ps.insert(QStringLiteral("HOJE"), e.somadoEm);
        if (!carregarSomasFonte(c, cond, ps, s))
            return falha();
        // f.somas is assigned only after every sum row has been read successfully.
        f.somas = s;
    } else if (!c.forEachRow(
                   QStringLiteral("SELECT T.ID_CHAVEDIAGNOSTICO AS CHAVE, T.ID_LOTEDIAGNOSTICO AS LOTE, "
                                  "T.ID_SUBGRUDIAGNOSTICO AS AREA, T.ORDEM, T.ID_MATURIDADE AS NIVEL, "
                                  "T.ITEM_DIAGNOSTICO AS QUESTAO, T.DET_DIAGNOSTICO AS EXPLICACAO, "
                                  "T.DESCCON_DIAGNOSTICO AS OBSERVACAO, T.DESCSUG_DIAGNOSTICO AS SUGESTAO, "
                                  "T.OBSCONS_DIAGNOSTICO AS ANOTACAO, T.OBS_DIAGNOSTICO AS ANOTACAOPLANO, ") +
                       QStringLiteral(
                           "T.PROB_DIAGNOSTICO AS PROB, "
                           "T.IMPAC_DIAGNOSTICO AS IMPACTO, "
                           "T.RISCO_DIAGNOSTICO AS RISCO, T.RESIDUAL_ACAO AS RESIDUAL, T.ID_ACAO AS ACAO, "
                           "T.STATUS_DIAGNOSTICO AS STATUS, T.INIACAO_DIAGNOSTICO AS INICIO, "
                           "T.FIMACAO_DIAGNOSTICO AS LIMITE, "
                           "T.CONCLUSAOACAO_DIAGNOSTICO AS CONCLUSAO, T.ID_GRUPOAPOIO AS PESSOA, "
                           "T.ID_ITEMESCOPOLGPD AS ARTIGO FROM itemdiagnostico T WHERE ") +
                       cond +
                       QStringLiteral(" ORDER BY T.ID_LOTEDIAGNOSTICO, T.ID_SUBGRUDIAGNOSTICO, T.ORDEM, "
                                      "T.ID_CHAVEDIAGNOSTICO"),
                   p, [&f](const SqlRow &r) {
                       f.itens << lerItemFonte(r);
                       return true;
                   }))
        return falha();

    if (!carregarNiveisFonte(c, p, f))
        return falha();

    if (!c.forEachRow(
            QStringLiteral("SELECT ID_ACAO, DESC_ACAO, RESIDUAL_ACAO FROM acao WHERE ID_LICENCIADO = :LIC"),
            p, [&f](const SqlRow &r) {
                f.acoes.insert(
                    inteiroLinha(r, "ID_ACAO"),
                    {textoLinha(r, "DESC_ACAO"), r.value(QStringLiteral("RESIDUAL_ACAO")).toDouble()});
                return true;
            }))
        return falha();

    if (!c.forEachRow(QStringLiteral("SELECT I.ID_ITEMESCOPOLGPD, I.ID_ESCOPOLGPD, I.ARTIGO_ESCOPOLGPD, "
                                     "I.DESC_ESCOPOLGPD FROM itemescopolgpd I WHERE I.ID_LICENCIADO = :LIC"),
                      p, [&f](const SqlRow &r) {
                          const int id = inteiroLinha(r, "ID_ITEMESCOPOLGPD");
                          f.artigos.insert(id, {id, inteiroLinha(r, "ID_ESCOPOLGPD"),
                                                textoLinha(r, "ARTIGO_ESCOPOLGPD"),
                                                textoLinha(r, "DESC_ESCOPOLGPD")});
                          return true;
                      }))
        return falha();

    // The summed path ends here, returning without people or evidences.
    if (somado)
        return true;
    if (!c.forEachRow(QStringLiteral("SELECT ID_GRUPOAPOIO, NME_GRUPOAPOIO FROM grupoapoio WHERE "
                                     "ID_LICENCIADO = :LIC AND ID_CONTROLADOR = :CTL"),
                      p, [&f](const SqlRow &r) {
                          f.pessoas.insert(inteiroLinha(r, "ID_GRUPOAPOIO"), textoLinha(r, "NME_GRUPOAPOIO"));
                          return true;
                      }))
        return falha();

    // Evidences are read only when a single run is selected, and are listed per item key in
    // evidence id order.
    if (e.cenario &&
        !c.forEachRow(
            QStringLiteral("SELECT E.ID_CHAVEDIAGNOSTICO, E.TIT_EVDIAGNOSTICO, E.PATH_EVDIAGNOSTICO, "
                           "E.LNK_EVDIAGNOSTICO FROM evdiagnostico E JOIN itemdiagnostico T ON "
                           "T.ID_CHAVEDIAGNOSTICO = E.ID_CHAVEDIAGNOSTICO WHERE ") +
                cond + QStringLiteral(" ORDER BY E.ID_EVDIAGNOSTICO"),
            p, [&f](const SqlRow &r) {
                // operator[] creates the item's evidence list on its first evidence.
                f.evidencias[inteiroLinha(r, "ID_CHAVEDIAGNOSTICO")] << EvidenciaResultado{
                    textoLinha(r, "TIT_EVDIAGNOSTICO"), textoLinha(r, "PATH_EVDIAGNOSTICO"),
                    textoLinha(r, "LNK_EVDIAGNOSTICO")};
                return true;
            }))
        return falha();
    return true;
}

bool CarregarFonteDiligencia(Connection &c, int licenciado, int idLote, FonteResultados &f, QString *erro)
{
    // Loads one batch: its row, its areas, its items and the tenant's levels and
    // probability/impact names. No sums, actions, articles, people or evidences are read.
    f = FonteResultados();
    const QVariantMap p{{QStringLiteral("LOTE"), idLote}, {QStringLiteral("LIC"), licenciado}};
    const auto falha = [&c, erro] {
        DefinirErro(erro, c.lastError());
        return false;
    };
    // The four loads are chained with ||, so evaluation stops at the first failure and falha
    // reports it.
    if (!c.forEachRow(QStringLiteral("SELECT T.ID_LOTEDIL AS ID, T.TITULO_LOTEDIL AS TITULO, "
                                     "T.RESPEDI_LOTEDIL AS RESPONSAVEL, T.RESPEDI_LOTEDIL AS EDITOR, "
                                     "T.RESPVAL_LOTEDIL AS VALIDADOR, T.DTACRI_LOTEDIL AS CRIACAO, "
                                     "T.DTAEDI_LOTEDIL AS REVISAO, F.NME_FORNECEDOR AS FORNECEDOR "
                                     "FROM lotediligence T LEFT JOIN fornecedor F ON "
                                     "F.ID_FORNECEDOR = T.ID_FORNECEDOR WHERE T.ID_LOTEDIL = :LOTE"),
                      p,
                      [&f](const SqlRow &r) {
                          f.cenarios << lerCenarioFonte(r);
                          return true;
                      }) ||
        !c.forEachRow(
            QStringLiteral("SELECT T.ID_LOTEDIL AS LOTE, T.ID_SUBGRUPODIL AS AREA, T.DESC_SBDIL AS NOME, "
                           "T.DET_SBDIL AS DETALHE, T.ORDEM FROM subgrupodiligence T "
                           "WHERE T.ID_LOTEDIL = :LOTE ORDER BY T.ORDEM, T.ID_SBDIL"),
            p,
            [&f](const SqlRow &r) {
                f.areas << lerAreaFonte(r);
                return true;
            }) ||
        !c.forEachRow(
            QStringLiteral(
                "SELECT T.ID_CHAVEDIL AS CHAVE, T.ID_LOTEDIL AS LOTE, T.ID_SUBGRUPODIL AS AREA, T.ORDEM, "
                "T.ID_MATURIDADE AS NIVEL, T.ITEM_DIL AS QUESTAO, T.DET_DIL AS EXPLICACAO, "
                "T.DESCCON_DIL AS OBSERVACAO, T.DESCSUG_DIL AS SUGESTAO, T.OBSCONS_DIL AS ANOTACAO, "
                "T.PROB_DIL AS PROB, T.IMPAC_DIL AS IMPACTO, T.RISCO_DIL AS RISCO "
                "FROM itemdiligence T WHERE T.ID_LOTEDIL = :LOTE "
                "ORDER BY T.ID_SUBGRUPODIL, T.ORDEM, T.ID_CHAVEDIL"),
            p,
            [&f](const SqlRow &r) {
                f.itens << lerItemFonte(r);
                return true;
            }) ||
        !carregarNiveisFonte(c, p, f))
        return falha();
    return true;
}
