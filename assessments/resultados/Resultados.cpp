#include "Resultados.h"

#include <QMap>

#include <algorithm>
#include <cmath>

#include "FuncoesBase.h"
#include "GraficoDados.h"
#include "Radar.h"

namespace {

const QString ACAO_ABERTO = QStringLiteral("ABERTO");
const QString ACAO_ANDAMENTO = QStringLiteral("ANDAMENTO");
const QString ACAO_CONCLUIDO = QStringLiteral("CONCLUÍDO");

struct GrupoResultado
{
    int cenario = 0, area = 0;
    int ordem = 0; // where the group stands: the area's ORDEM, or the run's id
    QString nome;
    QList<const ItemResultado *> itens;
};

// The items by group, in the order of the groups (area ORDEM, or run id).
QList<GrupoResultado> agruparItens(const FonteResultados &f, AgrupamentoResultados ag)
{
    QMap<QPair<int, int>, GrupoResultado> grupos;
    for (const ItemResultado &it : f.itens) {
        const QPair<int, int> chave(it.cenario, ag == AgrupamentoResultados::PorArea ? it.area : 0);
        GrupoResultado &g = grupos[chave];
        if (g.itens.isEmpty()) {
            g.cenario = chave.first;
            g.area = chave.second;
            if (ag == AgrupamentoResultados::PorArea) {
                const AreaResultado *a = f.area(it.cenario, it.area);
                g.nome = a ? a->nome : QString();
                g.ordem = a ? a->ordem : 0;
            } else {
                const CenarioResultado *c = f.cenario(it.cenario);
                g.nome = c ? c->titulo : QString();
                g.ordem = it.cenario;
            }
        }
        g.itens << &it;
    }
    QList<GrupoResultado> out = grupos.values();
    std::stable_sort(out.begin(), out.end(), [](const GrupoResultado &a, const GrupoResultado &b) {
        return std::tie(a.cenario, a.ordem, a.area) < std::tie(b.cenario, b.ordem, b.area);
    });
    if (ag == AgrupamentoResultados::PorArea)
        std::stable_sort(out.begin(), out.end(),
                         [](const GrupoResultado &a, const GrupoResultado &b) { return a.ordem < b.ordem; });
    return out;
}

QList<int> niveisDosItens(const QList<const ItemResultado *> &itens)
{
    QList<int> out;
    for (const ItemResultado *it : itens)
        out << it->nivel;
    return out;
}

StatusPlano contarStatusPlano(const QList<const ItemResultado *> &itens, const QDate &hoje)
{
    StatusPlano s;
    for (const ItemResultado *it : itens) {
        if (!Pontuacao::avaliado(it->nivel) || it->status.isEmpty())
            continue;
        ++s.totalAcao;
        if (it->status == ACAO_ABERTO)
            ++s.aberto;
        else if (it->status == ACAO_ANDAMENTO)
            ++s.andamento;
        else if (it->status == ACAO_CONCLUIDO)
            ++s.concluido;
        const QDate limite = it->limite.toDate();
        if (it->status != ACAO_CONCLUIDO && !it->limite.isNull() && limite.isValid() && limite < hoje)
            ++s.atrasada;
    }
    return s;
}

double mediaOuZero(double soma, int n)
{
    return n ? soma / n : 0;
}

} // namespace

int StatusPlano::perFazer() const
{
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
    PainelResultados p;
    QList<const ItemResultado *> todos;
    for (const ItemResultado &it : f.itens)
        todos << &it;

    // answers and the overall figure
    p.respostas.total = int(todos.size());
    QMap<int, int> porNivel;
    for (const ItemResultado *it : todos) {
        if (Pontuacao::avaliado(it->nivel)) {
            ++p.respostas.respondidos;
            ++porNivel[it->nivel];
        } else if (it->nivel == Pontuacao::NaoAplicavel) {
            ++p.respostas.naoAplicaveis;
        } else if (it->nivel == Pontuacao::NaoRespondido) {
            ++p.respostas.naoRespondidos;
        }
    }
    p.maturidade = Pontuacao::percentualMaturidade(niveisDosItens(todos));
    const int mediaGeral = Pontuacao::referenciasGrafico(p.maturidade).media;
    for (auto it = porNivel.cbegin(); it != porNivel.cend(); ++it) {
        const NivelResultado *n = f.nivel(it.key());
        p.niveis << LinhaNivel{it.key(), n ? n->nome : QString(), it.value()};
    }

    const QList<GrupoResultado> grupos = agruparItens(f, ag);
    for (const GrupoResultado &g : grupos) {
        // maturity: groups with rated items, fewest rated items first
        QList<const ItemResultado *> avaliados, semNA;
        for (const ItemResultado *it : g.itens) {
            if (Pontuacao::avaliado(it->nivel))
                avaliados << it;
            if (it->nivel != Pontuacao::NaoAplicavel)
                semNA << it;
        }
        if (!avaliados.isEmpty()) {
            LinhaMaturidade m;
            m.cenario = g.cenario;
            m.area = g.area;
            m.nome = g.nome;
            m.quantidade = int(avaliados.size());
            m.feito = Pontuacao::percentualMaturidade(niveisDosItens(avaliados)).value_or(0);
            m.perc = TextoPercentual(m.feito);
            m.abreviado = AbreviarNome(g.nome).left(6);
            m.mediaGeral = mediaGeral;
            p.porMaturidade << m;

            LinhaPlano l{g.cenario, g.area, g.nome, contarStatusPlano(avaliados, hoje)};
            p.planos << l;
        }
        // risks: every group with items not at level 6
        if (!semNA.isEmpty()) {
            LinhaRisco r;
            r.cenario = g.cenario;
            r.area = g.area;
            r.nome = g.nome;
            if (ag == AgrupamentoResultados::PorArea)
                r.sigla = AbreviarNome(g.nome).left(4);
            double somaRisco = 0, somaResidual = 0, somaRealizado = 0;
            int nResidual = 0, nRealizado = 0;
            for (const ItemResultado *it : semNA) {
                somaRisco += it->risco;
                if (it->residual) {
                    somaResidual += *it->residual;
                    ++nResidual;
                    somaRealizado += it->status == ACAO_CONCLUIDO ? *it->residual : 0;
                    ++nRealizado;
                }
            }
            r.media = mediaOuZero(somaRisco, int(semNA.size()));
            r.residual = mediaOuZero(somaResidual, nResidual);
            r.realizado = mediaOuZero(somaRealizado, nRealizado);
            r.riscoMedio = Pontuacao::classeRiscoInerente(r.media);
            r.riscoResidual = Pontuacao::classeRiscoResidual(r.residual);
            p.riscos << r;
        }
    }
    // fewest rated items first; equal counts keep the groups' order
    std::stable_sort(
        p.porMaturidade.begin(), p.porMaturidade.end(),
        [](const LinhaMaturidade &a, const LinhaMaturidade &b) { return a.quantidade < b.quantidade; });

    // articles of the law, responses and the plan over the items
    struct Soma
    {
        double risco = 0, residual = 0;
        int n = 0, nResidual = 0;
    };
    QMap<std::tuple<int, QString, int, int>, Soma> porArtigo; // chapter, article, article id, run
    QHash<int, int> porAcao;
    for (const ItemResultado *it : todos) {
        if (it->nivel == Pontuacao::NaoAplicavel)
            continue;
        if (f.acoes.contains(it->acao))
            ++porAcao[it->acao];
        const auto artigo = f.artigos.constFind(it->artigo);
        if (artigo == f.artigos.cend())
            continue;
        Soma &s = porArtigo[{artigo->capitulo, artigo->artigo, artigo->id,
                             ag == AgrupamentoResultados::PorCenario ? it->cenario : 0}];
        s.risco += it->risco;
        ++s.n;
        if (it->residual) {
            s.residual += *it->residual;
            ++s.nResidual;
        }
    }
    for (auto it = porArtigo.cbegin(); it != porArtigo.cend(); ++it) {
        const ArtigoResultado &a = f.artigos.value(std::get<2>(it.key()));
        LinhaArtigo l;
        l.artigo = a.id;
        l.cenario = std::get<3>(it.key());
        l.capitulo = QString::number(a.capitulo);
        l.codigo = a.artigo;
        l.descricao = a.descricao;
        l.mediaRisco = mediaOuZero(it->risco, it->n);
        l.mediaResidual = mediaOuZero(it->residual, it->nResidual);
        l.classeRisco = Pontuacao::classeArtigoInerente(l.mediaRisco);
        l.classeResidual = Pontuacao::classeArtigoResidual(l.mediaResidual);
        p.artigos << l;
    }
    for (auto it = porAcao.cbegin(); it != porAcao.cend(); ++it)
        p.acoes << LinhaAcao{f.acoes.value(it.key()).nome, it.value()};
    std::sort(p.acoes.begin(), p.acoes.end(), [](const LinhaAcao &a, const LinhaAcao &b) {
        return std::tie(a.quantidade, a.nome) < std::tie(b.quantidade, b.nome);
    });
    p.status = contarStatusPlano(todos, hoje);
    return p;
}
