/*
 * Computes the results panel from a FonteResultados. CalcularPainel uses the database's sums when
 * the source holds them and otherwise sums the items here with the same rules. agruparSomas then
 * folds those per-area sums into groups by area or by run. From the groups come the answer counts,
 * maturity, plan counters, risk averages, article rows and response counts. Residual risks travel
 * as whole hundredths, so sums stay exact and each average divides once at the end.
 */
#include "Resultados.h"

#include <QMap>

#include <algorithm>
#include <cmath>

#include "FuncoesBase.h"
#include "GraficoDados.h"
#include "Radar.h"

namespace {

// Statuses are compared exactly. Any other non-empty status counts in TOTALACAO but in none of the
// three counters.
const QString ACAO_ABERTO = QStringLiteral("ABERTO");
const QString ACAO_ANDAMENTO = QStringLiteral("ANDAMENTO");
const QString ACAO_CONCLUIDO = QStringLiteral("CONCLUÍDO");

// The residual of an item in hundredths (DECIMAL(4,2) read as a double).
qint64 centesimosResultado(double residual)
{
    // Rounding to nearest rather than truncating keeps a stored 2.35 that reads as slightly under
    // at 235.
    return std::llround(residual * 100.0);
}

double mediaCentesimos(qint64 centesimos, int n)
{
    // Zero when nothing is counted. For example, 735 hundredths over 3 items gives 2.45.
    return n ? double(centesimos) / 100.0 / n : 0;
}

// The maturity percentage of the rated items counted per level 1 to 5; the
// scale's rule stays in Pontuacao.
std::optional<double> maturidadeDasContagens(const int (&porNivel)[5])
{
    // Expands the counts back into levels so Pontuacao gets the same input as from the items:
    // {2,0,1,0,0} gives [1,1,3].
    QList<int> niveis;
    for (int n = 0; n < 5; ++n)
        niveis.insert(niveis.size(), porNivel[n], n + 1);
    return Pontuacao::percentualMaturidade(niveis);
}

// The sums of the dashboards made from the items read one by one.
SomasResultados somarItensResultados(const FonteResultados &f, const QDate &hoje)
{
    // QMap keys (run, area) and (article, run) make values() come out in those orders.
    QMap<QPair<int, int>, SomaGrupo> grupos;
    QMap<QPair<int, int>, SomaArtigo> artigos;
    SomasResultados s;
    for (const ItemResultado &it : f.itens) {
        SomaGrupo &g = grupos[{it.cenario, it.area}];
        g.cenario = it.cenario;
        g.area = it.area;
        ++g.total;
        // A level that is neither rated, not applicable nor unanswered counts only in total.
        if (Pontuacao::avaliado(it.nivel))
            ++g.porNivel[it.nivel - 1];
        else if (it.nivel == Pontuacao::NaoAplicavel)
            ++g.naoAplicaveis;
        else if (it.nivel == Pontuacao::NaoRespondido)
            ++g.naoRespondidos;

        // Only rated items with a status enter the plan counters; an unrated item's status is
        // ignored.
        if (Pontuacao::avaliado(it.nivel) && !it.status.isEmpty()) {
            StatusPlano &st = g.status;
            ++st.totalAcao;
            if (it.status == ACAO_ABERTO)
                ++st.aberto;
            else if (it.status == ACAO_ANDAMENTO)
                ++st.andamento;
            else if (it.status == ACAO_CONCLUIDO)
                ++st.concluido;
            // A null deadline, or one that does not convert to a valid date, is never late. The
            // deadline must fall strictly before hoje, so one due today is not late.
            const QDate limite = it.limite.toDate();
            if (it.status != ACAO_CONCLUIDO && !it.limite.isNull() && limite.isValid() && limite < hoje)
                ++st.atrasada;
        }

        // Not-applicable items stop here: they count in the answers but not in risk, articles or
        // responses.
        if (it.nivel == Pontuacao::NaoAplicavel)
            continue;
        ++g.semNA;
        g.risco += it.risco;
        // Keyed by the article as the item holds it; CalcularPainel later drops articles missing
        // from f.artigos.
        SomaArtigo &a = artigos[{it.artigo, it.cenario}];
        a.artigo = it.artigo;
        a.cenario = it.cenario;
        ++a.quantidade;
        a.risco += it.risco;
        // Only items with a residual enter comResidual. The realised sum takes the residual only
        // when the action is completed.
        if (it.residual) {
            const qint64 c = centesimosResultado(*it.residual);
            ++g.comResidual;
            g.residualCentesimos += c;
            if (it.status == ACAO_CONCLUIDO)
                g.realizadoCentesimos += c;
            ++a.comResidual;
            a.residualCentesimos += c;
        }
        // Every non-N/A item counts under its ID_ACAO, including 0 for items with no action.
        ++s.acoes[it.acao];
    }
    s.grupos = grupos.values();
    s.artigos = artigos.values();
    return s;
}

struct GrupoResultado
{
    SomaGrupo soma;
    int ordem = 0; // where the group stands: the area's ORDEM, or the run's id
    QString nome;
};

// The sums by group (an area of a run, or a run), in the order of the groups
// (area ORDEM, or run id).
QList<GrupoResultado> agruparSomas(const FonteResultados &f, const SomasResultados &s,
                                   AgrupamentoResultados ag)
{
    // By run, every area of a run folds into one (run, 0) entry. The first SomaGrupo seen gives
    // its name and order, and its area is reset to 0.
    QMap<QPair<int, int>, GrupoResultado> grupos;
    for (const SomaGrupo &sg : s.grupos) {
        const QPair<int, int> chave(sg.cenario, ag == AgrupamentoResultados::PorArea ? sg.area : 0);
        const auto existente = grupos.find(chave);
        if (existente != grupos.end()) {
            existente->soma += sg;
            continue;
        }
        GrupoResultado &g = grupos[chave];
        g.soma = sg;
        g.soma.area = chave.second;
        if (ag == AgrupamentoResultados::PorArea) {
            const AreaResultado *a = f.area(sg.cenario, sg.area);
            g.nome = a ? a->nome : QString();
            g.ordem = a ? a->ordem : 0;
        } else {
            const CenarioResultado *c = f.cenario(sg.cenario);
            g.nome = c ? c->titulo : QString();
            g.ordem = sg.cenario;
        }
    }
    QList<GrupoResultado> out = grupos.values();
    // Orders by run, then group ORDEM, then area id, so groups with equal ORDEM keep a fixed
    // order.
    std::stable_sort(out.begin(), out.end(), [](const GrupoResultado &a, const GrupoResultado &b) {
        return std::tie(a.soma.cenario, a.ordem, a.soma.area) <
               std::tie(b.soma.cenario, b.ordem, b.soma.area);
    });
    // By area, a second stable sort on ORDEM alone brings equal ORDEM from several runs together
    // in run order: (run 1, ORDEM 1), (run 2, ORDEM 1), (run 1, ORDEM 2), (run 2, ORDEM 2).
    if (ag == AgrupamentoResultados::PorArea)
        std::stable_sort(out.begin(), out.end(),
                         [](const GrupoResultado &a, const GrupoResultado &b) { return a.ordem < b.ordem; });
    return out;
}

} // namespace

int StatusPlano::perFazer() const
{
    // For example, 1 open of 8 actions is 12.5, returned as 12.
    return percentualPar(aberto, totalAcao);
}
int StatusPlano::perFazendo() const
{
    return percentualPar(andamento, totalAcao);
}
int StatusPlano::perConcluido() const
{
    return percentualPar(concluido, totalAcao);
}
int StatusPlano::perAtrasado() const
{
    return percentualPar(atrasada, totalAcao);
}

StatusPlano &StatusPlano::operator+=(const StatusPlano &o)
{
    totalAcao += o.totalAcao;
    aberto += o.aberto;
    andamento += o.andamento;
    concluido += o.concluido;
    atrasada += o.atrasada;
    return *this;
}

// Counts rated items only (levels 1 to 5); not-applicable and unanswered items are left out.
int SomaGrupo::avaliados() const
{
    int n = 0;
    for (int q : porNivel)
        n += q;
    return n;
}

// Adds every counter, plan counters included. cenario and area stay as this side's, which
// agruparSomas relies on when it folds areas.
SomaGrupo &SomaGrupo::operator+=(const SomaGrupo &o)
{
    total += o.total;
    for (int n = 0; n < 5; ++n)
        porNivel[n] += o.porNivel[n];
    naoAplicaveis += o.naoAplicaveis;
    naoRespondidos += o.naoRespondidos;
    semNA += o.semNA;
    risco += o.risco;
    comResidual += o.comResidual;
    residualCentesimos += o.residualCentesimos;
    realizadoCentesimos += o.realizadoCentesimos;
    status += o.status;
    return *this;
}

QString PainelResultados::textoMaturidade() const
{
    return maturidade ? TextoPercentual(*maturidade) : QStringLiteral("-");
}

std::optional<Pontuacao::Faixa> PainelResultados::faixa() const
{
    if (!maturidade)
        return std::nullopt;
    return Pontuacao::faixaMaturidade(*maturidade);
}

int PainelResultados::conclusao() const
{
    return percentualPar(status.concluido, status.totalAcao);
}

PainelResultados CalcularPainel(const FonteResultados &f, AgrupamentoResultados ag, const QDate &hoje)
{
    // Both paths yield the same SomasResultados, so everything below is shared.
    const SomasResultados s = f.somas ? *f.somas : somarItensResultados(f, hoje);
    PainelResultados p;

    // answers, the levels and the overall figure
    SomaGrupo todos;
    for (const SomaGrupo &g : s.grupos)
        todos += g;
    p.respostas.total = todos.total;
    p.respostas.respondidos = todos.avaliados();
    p.respostas.naoAplicaveis = todos.naoAplicaveis;
    p.respostas.naoRespondidos = todos.naoRespondidos;
    p.maturidade = maturidadeDasContagens(todos.porNivel);
    // Computed once and copied into every maturity row.
    const int mediaGeral = Pontuacao::referenciasGrafico(p.maturidade).media;
    // Only levels with items get a row: counts {0,3,0,2,0} give rows for levels 2 and 4.
    for (int n = 1; n <= 5; ++n)
        if (todos.porNivel[n - 1]) {
            const NivelResultado *nr = f.nivel(n);
            p.niveis << LinhaNivel{n, nr ? nr->nome : QString(), todos.porNivel[n - 1]};
        }
    p.status = todos.status;

    for (const GrupoResultado &g : agruparSomas(f, s, ag)) {
        const SomaGrupo &sg = g.soma;
        // maturity and plan: groups with rated items
        if (sg.avaliados()) {
            LinhaMaturidade m;
            m.cenario = sg.cenario;
            m.area = sg.area;
            m.nome = g.nome;
            m.quantidade = sg.avaliados();
            // A group with rated items but no percentage shows 0.
            m.feito = maturidadeDasContagens(sg.porNivel).value_or(0);
            m.perc = TextoPercentual(m.feito);
            m.abreviado = AbreviarNome(g.nome).left(6);
            m.mediaGeral = mediaGeral;
            p.porMaturidade << m;
            p.planos << LinhaPlano{sg.cenario, sg.area, g.nome, sg.status};
        }
        // risks: every group with items not at level 6. RESIDUAL averages the
        // residuals there are; REALIZADO counts the residual of completed
        // actions over all those items, the others (no residual yet, or an
        // action not completed) counting 0
        if (sg.semNA) {
            LinhaRisco r;
            r.cenario = sg.cenario;
            r.area = sg.area;
            r.nome = g.nome;
            if (ag == AgrupamentoResultados::PorArea)
                r.sigla = AbreviarNome(g.nome).left(4);
            // Risks 12, 6 and 9 over 3 items give 9.0. Residuals 2.00 and 3.00 on two of them give
            // RESIDUAL 2.5, and if only the 2.00 is completed, REALIZADO is 200/100/3, about 0.67.
            r.media = double(sg.risco) / sg.semNA;
            r.residual = mediaCentesimos(sg.residualCentesimos, sg.comResidual);
            r.realizado = mediaCentesimos(sg.realizadoCentesimos, sg.semNA);
            r.riscoMedio = Pontuacao::classeRiscoInerente(r.media);
            r.riscoResidual = Pontuacao::classeRiscoResidual(r.residual);
            p.riscos << r;
        }
    }
    // fewest rated items first; equal counts keep the groups' order
    std::stable_sort(
        p.porMaturidade.begin(), p.porMaturidade.end(),
        [](const LinhaMaturidade &a, const LinhaMaturidade &b) { return a.quantidade < b.quantidade; });

    // articles of the law (known ones), by chapter, article and, in the overview, run
    QMap<std::tuple<int, QString, int, int>, SomaArtigo> porArtigo;
    // Articles missing from f.artigos are skipped. The key sorts by chapter, then article text as
    // a string (so "10" comes before "2"), then id, then run in the overview and 0 otherwise.
    for (const SomaArtigo &sa : s.artigos) {
        const auto artigo = f.artigos.constFind(sa.artigo);
        if (artigo == f.artigos.cend())
            continue;
        // By area, all runs fold together into one row per article.
        const int cenario = ag == AgrupamentoResultados::PorCenario ? sa.cenario : 0;
        SomaArtigo &a = porArtigo[{artigo->capitulo, artigo->artigo, artigo->id, cenario}];
        a.quantidade += sa.quantidade;
        a.risco += sa.risco;
        a.comResidual += sa.comResidual;
        a.residualCentesimos += sa.residualCentesimos;
    }
    for (auto it = porArtigo.cbegin(); it != porArtigo.cend(); ++it) {
        // Every key here names a known article, since unknown ones never entered porArtigo.
        const ArtigoResultado &a = f.artigos.value(std::get<2>(it.key()));
        LinhaArtigo l;
        l.artigo = a.id;
        l.cenario = std::get<3>(it.key());
        l.capitulo = QString::number(a.capitulo);
        l.codigo = a.artigo;
        l.descricao = a.descricao;
        l.mediaRisco = it->quantidade ? double(it->risco) / it->quantidade : 0;
        l.mediaResidual = mediaCentesimos(it->residualCentesimos, it->comResidual);
        l.classeRisco = Pontuacao::classeArtigoInerente(l.mediaRisco);
        l.classeResidual = Pontuacao::classeArtigoResidual(l.mediaResidual);
        p.artigos << l;
    }
    // the known responses, fewest items first
    for (auto it = s.acoes.cbegin(); it != s.acoes.cend(); ++it)
        if (f.acoes.contains(it.key()))
            p.acoes << LinhaAcao{f.acoes.value(it.key()).nome, it.value()};
    // Ties on count are ordered by name, so the order does not depend on QHash iteration.
    std::sort(p.acoes.begin(), p.acoes.end(), [](const LinhaAcao &a, const LinhaAcao &b) {
        return std::tie(a.quantidade, a.nome) < std::tie(b.quantidade, b.nome);
    });
    return p;
}
