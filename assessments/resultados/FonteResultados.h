#pragma once
// What the results screens and reports of a maturity assessment read: the
// items of one run (or of all runs of a controller), the run's areas, the run
// titles, the people in charge and the lookups. Reading it is the only SQL of
// the results; every figure is computed from it (Resultados.h). A diagnostic
// run and a supplier's due-diligence run keep the same kind of rows in their
// own tables: each has its loader below, and everything after it is shared.
//
//   FonteResultados f;
//   if (!CarregarFonteDiagnostico(*Servicos::conexao(), EscopoFonte::cenario(idLote), f, &erro)) ...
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
    int cenario = 0;    // 0: every run of the controller
    bool textos = true; // the items' question, explanation and notes (the dashboards show none)
    static EscopoFonte cenarioUnico(int licenciado, int controlador, int idCenario)
    {
        return {licenciado, controlador, idCenario};
    }
    static EscopoFonte controladorInteiro(int licenciado, int controlador)
    {
        return {licenciado, controlador, 0};
    }
    EscopoFonte semTextos() const
    {
        EscopoFonte e = *this;
        e.textos = false;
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
