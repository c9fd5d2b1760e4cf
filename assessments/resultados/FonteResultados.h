#pragma once
// What the results screens and reports of a maturity assessment read: the
// items of one run (or of all runs of a controller), the run's areas, the run
// titles, the people in charge and the lookups. Reading it is the only SQL of
// the results; every figure is computed from it (Resultados.h). A diagnostic
// run and a supplier's due-diligence run keep the same kind of rows in their
// own tables: each has its loader below, and everything after it is shared.
//
// The dashboards need only sums of the items per area of a run (SomasResultados);
// a summed scope has the database add them up in one pass instead of handing
// over every item.
//
//   FonteResultados f;
//   if (!CarregarFonteDiagnostico(*Servicos::conexao(), EscopoFonte::cenarioUnico(lic, ctl, idLote), f,
//                                 &erro)) ...
//   // or: CarregarFonteDiligencia(*Servicos::conexao(), nID_Licenciado, idLoteDil, f, &erro)
//   const PainelResultados p = CalcularPainel(f, AgrupamentoResultados::PorArea, Clock::today());

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

class Connection;

// One control of a run, with what the results read of it.
struct ItemResultado
{
    int chave = 0;   // ID_CHAVEDIAGNOSTICO
    int cenario = 0; // the run
    int area = 0;    // the area id inside the run's model (ID_SUBGRUDIAGNOSTICO, ID_SUBGRUPODIL)
    int ordem = 0;
    int nivel = 9; // ID_MATURIDADE; 9 when empty
    QString questao, explicacao, observacao, sugestao;
    QString anotacao;      // OBSCONS_DIAGNOSTICO: the notes of the assessment
    QString anotacaoPlano; // OBS_DIAGNOSTICO: the notes of the action plan
    int probabilidade = 0, impacto = 0, risco = 0;
    std::optional<double> residual; // RESIDUAL_ACAO
    int acao = 0;                   // ID_ACAO, 0 when none
    QString status;                 // STATUS_DIAGNOSTICO, empty when none
    QVariant inicio, limite, conclusao;
    int pessoa = 0; // ID_GRUPOAPOIO
    int artigo = 0; // ID_ITEMESCOPOLGPD
};

// An area of attention as its run keeps it.
struct AreaResultado
{
    int cenario = 0;
    int area = 0;
    QString nome, detalhe;
    int ordem = 0;
};

struct CenarioResultado
{
    int id = 0;
    QString titulo;
    QString responsavel; // RESP_LOTEDIAGNOSTICO
    QString editor, validador;
    QDate criacao, revisao;
    QString fornecedor; // a due-diligence run: its supplier's NME_FORNECEDOR
};

struct ArtigoResultado
{
    int id = 0;
    int capitulo = 0;
    QString artigo;    // ARTIGO_ESCOPOLGPD
    QString descricao; // the article's DESC_ESCOPOLGPD
};

struct NivelResultado
{
    int id = 0;
    QString nome, descricao;
    double peso = 0;
};

struct AcaoResultado
{
    QString nome;
    double fator = 0;
};

struct EvidenciaResultado
{
    QString titulo, caminho, link;
};

// The action-plan counters of a set of items, over its rated items (levels 1
// to 5): TOTALACAO = items with an action status; a late item (deadline before
// today, status not "CONCLUÍDO") counts in ATRASADA as well as in its status.
struct StatusPlano
{
    int totalAcao = 0, aberto = 0, andamento = 0, concluido = 0, atrasada = 0;
    // x 100 / TOTALACAO to the nearest whole number, halves to even; 0 without actions
    int perFazer() const;
    int perFazendo() const;
    int perConcluido() const;
    int perAtrasado() const;
    StatusPlano &operator+=(const StatusPlano &o);
};

// The items of one area of a run (cenario, area) as the dashboards sum them.
// Residual risks are DECIMAL(4,2): summed in hundredths, they add up exactly.
struct SomaGrupo
{
    int cenario = 0, area = 0;
    int total = 0;
    int porNivel[5] = {}; // items at levels 1 to 5
    int naoAplicaveis = 0, naoRespondidos = 0;
    // the items not at level 6
    int semNA = 0;
    qint64 risco = 0;
    int comResidual = 0; // those with a residual risk
    qint64 residualCentesimos = 0;
    qint64 realizadoCentesimos = 0; // the residuals of the items whose action is "CONCLUÍDO"
    StatusPlano status;

    int avaliados() const;
    SomaGrupo &operator+=(const SomaGrupo &o);
};

// The items not at level 6 that point to one article of the law, in one run.
struct SomaArtigo
{
    int artigo = 0, cenario = 0;
    int quantidade = 0;
    qint64 risco = 0;
    int comResidual = 0;
    qint64 residualCentesimos = 0;
};

struct SomasResultados
{
    QList<SomaGrupo> grupos;   // by run, area
    QList<SomaArtigo> artigos; // by article, run (ID_ITEMESCOPOLGPD as the items hold it)
    QHash<int, int> acoes;     // the items not at level 6 by ID_ACAO (as the items hold it)
};

struct FonteResultados
{
    QList<CenarioResultado> cenarios; // by id
    QList<AreaResultado> areas;       // by run, then ORDEM
    QList<ItemResultado> itens;       // by run, area, ORDEM
    QList<NivelResultado> niveis;     // the tenant's maturidade rows by id
    QHash<int, AcaoResultado> acoes;  // by ID_ACAO
    QHash<int, ArtigoResultado> artigos;
    QHash<int, QString> pessoas;                      // NME_GRUPOAPOIO by id
    QHash<int, QList<EvidenciaResultado>> evidencias; // by item key, in key order
    QHash<int, QPair<QString, QString>> probImpacto;  // names of probability and impact by 1..5
    // A summed scope: the sums the database made as of that day; itens is then empty.
    std::optional<SomasResultados> somas;

    const CenarioResultado *cenario(int id) const;
    const AreaResultado *area(int cenario, int area) const;
    const NivelResultado *nivel(int id) const;
    QHash<int, double> pesos() const;
};

// What to read: one run, or every run of a controller.
struct EscopoFonte
{
    int licenciado = 0;
    int controlador = 0;
    int cenario = 0; // 0: every run of the controller
    // Summed: the database sums the items for the dashboards (late actions as of
    // this day) and no item, evidence or person in charge is read.
    QDate somadoEm;
    static EscopoFonte cenarioUnico(int licenciado, int controlador, int idCenario)
    {
        return {licenciado, controlador, idCenario, {}};
    }
    static EscopoFonte controladorInteiro(int licenciado, int controlador)
    {
        return {licenciado, controlador, 0, {}};
    }
    EscopoFonte somados(const QDate &hoje) const
    {
        EscopoFonte e = *this;
        e.somadoEm = hoje;
        return e;
    }
};

// Reads the rows of the scope from the organisation database; false with the
// database's error in *erro when a statement fails (f is then incomplete).
bool CarregarFonteDiagnostico(Connection &c, const EscopoFonte &escopo, FonteResultados &f,
                              QString *erro = nullptr);

// Reads one due-diligence run (lotediligence with its supplier's name, its
// subgrupodiligence areas and itemdiligence controls) and the tenant's lookups
// into the same rows. The run's responsavel is RESPEDI_LOTEDIL; its controls
// have no plan, response, article or evidence.
bool CarregarFonteDiligencia(Connection &c, int licenciado, int idLote, FonteResultados &f,
                             QString *erro = nullptr);
