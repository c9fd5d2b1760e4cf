/*
 * Holds the data access for due-diligence runs of a supplier: the SQL for runs, per-run answer
 * counts, areas, items and unanswered items, the checks and copy map used to create a run from a
 * maturity model, and storing one answer with its figures. Item datasets share one base SELECT
 * joined to maturidade and one update setup on itemdiligence with cached updates. Creating a run
 * builds the lotediligence row and hands it with MapaDiligencia to Diagnosticos::CopiarModelo,
 * which fills subgrupodiligence and itemdiligence from the model. Counts treat ID_MATURIDADE 9 as
 * unanswered and anything below it as answered.
 */
#include "Diligencias.h"

#include "Connection.h"
#include "Dataset.h"
#include "FuncoesBase.h"
#include "LeituraAvaliacao.h"
#include "Pontuacao.h"
#include "TextosDiagnosticos.h"
#include "TextosDiligencia.h"

namespace Diligencias {

namespace {

const QString kLoteDil = QStringLiteral("LOTE");

// The trailing space lets callers append their own "AND ..." filter and ORDER BY.
const QString kSelectItensDil = QStringLiteral(
    "SELECT R.*, M.DESC_MATURIDADE FROM itemdiligence R JOIN maturidade M ON M.ID_MATURIDADE = "
    "R.ID_MATURIDADE WHERE R.ID_LOTEDIL = :LOTE ");

// DESC_MATURIDADE comes from the join, so it is read-only; writes go to itemdiligence by
// ID_CHAVEDIL and are held until applied.
void configurarItensDil(Dataset &ds)
{
    ds.setUpdateTable(QStringLiteral("itemdiligence"), QStringLiteral("ID_CHAVEDIL"));
    ds.setReadOnlyFields({QStringLiteral("DESC_MATURIDADE")});
    ds.setCachedUpdates(true);
}

} // namespace

// For example 2 gives "APROVADO SEM RESTRIÇÕES"; null, non-numeric, negative or values from 4 up
// give an empty string.
QString StatusTexto(const QVariant &v)
{
    static const char *const kPalavras[] = {"EM ANÁLISE", "REPROVADO", "APROVADO SEM RESTRIÇÕES",
                                            "APROVADO COM RESTRIÇÕES"};
    bool ok = false;
    const int n = v.toInt(&ok);
    return !v.isNull() && ok && n >= 0 && n < 4 ? QString::fromUtf8(kPalavras[n]) : QString();
}

// ---------------------------------------------------------------- the lists

void ConfigurarCenarios(Dataset &qryCenario)
{
    qryCenario.setSql(QStringLiteral(
        "SELECT C.* from lotediligence C where C.ID_FORNECEDOR = :FORNECEDOR ORDER BY C.ID_LOTEDIL"));
    qryCenario.setUpdateTable(QStringLiteral("lotediligence"), QStringLiteral("ID_LOTEDIL"));
    qryCenario.setCachedUpdates(true);
    // STATUS is computed per row from STATUS_LOTEDIL through StatusTexto.
    qryCenario.addCalculatedField(
        QStringLiteral("STATUS"), QMetaType(QMetaType::QString),
        [](const Dataset &d) { return QVariant(StatusTexto(d.value(QStringLiteral("STATUS_LOTEDIL")))); });
}

bool AbrirCenarios(Dataset &qryCenario, int idFornecedor)
{
    // The dataset is configured on its first open, when it still has no SQL.
    if (qryCenario.sql().isEmpty())
        ConfigurarCenarios(qryCenario);
    return ReabrirDataset(qryCenario, qryCenario.sql(), {{QStringLiteral("FORNECEDOR"), idFornecedor}});
}

bool AbrirRespostas(Dataset &qryMaturidade, int idFornecedor)
{
    // Summing a comparison counts the rows where it holds: a run of 10 items with 3 at level 9
    // gives NAORESP 3 and RESP 7; a level above 9 would count in neither.
    return ReabrirDataset(
        qryMaturidade,
        QStringLiteral(
            "SELECT I.ID_LOTEDIL, SUM(I.ID_MATURIDADE = 9) AS NAORESP, SUM(I.ID_MATURIDADE < 9) AS "
            "RESP FROM itemdiligence I JOIN lotediligence L ON L.ID_LOTEDIL = I.ID_LOTEDIL WHERE "
            "L.ID_FORNECEDOR = :FORNECEDOR GROUP BY I.ID_LOTEDIL ORDER BY I.ID_LOTEDIL"),
        {{QStringLiteral("FORNECEDOR"), idFornecedor}});
}

bool AbrirAreas(Dataset &qryAREADIAG, int idLote)
{
    return ReabrirDataset(
        qryAREADIAG,
        QStringLiteral("SELECT * FROM subgrupodiligence WHERE ID_LOTEDIL = :LOTE ORDER BY ORDEM, ID_SBDIL"),
        {{kLoteDil, idLote}});
}

bool AbrirItens(Dataset &qryITEMDIAG, int idLote, int idArea)
{
    // The update setup is applied on every open, before the query runs.
    configurarItensDil(qryITEMDIAG);
    return ReabrirDataset(qryITEMDIAG,
                          kSelectItensDil +
                              QStringLiteral("AND R.ID_SUBGRUPODIL = :AREA ORDER BY R.ORDEM, R.ID_CHAVEDIL"),
                          {{kLoteDil, idLote}, {QStringLiteral("AREA"), idArea}});
}

bool AbrirNaoRespondidos(Dataset &qryControleAberto, int idLote)
{
    configurarItensDil(qryControleAberto);
    // Unanswered items are ordered by their question text, then key, across all areas of the run.
    return ReabrirDataset(qryControleAberto,
                          kSelectItensDil +
                              QStringLiteral("AND R.ID_MATURIDADE = 9 ORDER BY R.ITEM_DIL, R.ID_CHAVEDIL"),
                          {{kLoteDil, idLote}});
}

// ---------------------------------------------------------------- a new run

Checagem ChecarNova(const NovaDiligencia &nova)
{
    using namespace TextosDiligencia;
    // Checks run in this order and the first failure is returned with its field; an empty Checagem
    // means every field passed.
    if (nova.titulo.trimmed().isEmpty())
        return {SEM_TITULO, Campo::Titulo};
    if (nova.respEdicao.trimmed().isEmpty())
        return {SEM_RESP_EDICAO, Campo::RespEdicao};
    if (nova.respValidacao.trimmed().isEmpty())
        return {SEM_RESP_VALIDACAO, Campo::RespValidacao};
    if (nova.idModelo <= 0)
        return {TextosDiagnosticos::SEM_MODELO, Campo::Modelo};
    return {};
}

const Diagnosticos::MapaCopia &MapaDiligencia()
{
    // Built once, on the first call, and shared by every later call.
    static const Diagnosticos::MapaCopia mapa = [] {
        Diagnosticos::MapaCopia m;
        m.tabelaCenario = QStringLiteral("lotediligence");
        m.modelo = QStringLiteral("SELECT ID_MODMATURIDADE FROM modelomaturidade WHERE ID_MODMATURIDADE = "
                                  ":MODELO AND ID_LICENCIADO = :LIC");
        Diagnosticos::NivelCopia areas = Diagnosticos::AreasDoModelo(QStringLiteral("subgrupodiligence"));
        areas.colunas = {
            {QStringLiteral("ID_LOTEDIL"), QStringLiteral(":CENARIO")},
            {QStringLiteral("ID_GRUPODIL"), QStringLiteral("ID_MODMATURIDADE")},
            {QStringLiteral("ID_SUBGRUPODIL"), QStringLiteral("ID_GRUMATURIDADE")},
            // The run's area name holds 60 characters; a longer model name is cut.
            {QStringLiteral("DESC_SBDIL"), QStringLiteral("LEFT(DESC_GRUMATURIDADE, 60)")},
            {QStringLiteral("DET_SBDIL"), QStringLiteral("LEFT(DET_GRUMATURIDADE, 100)")},
            {QStringLiteral("ORDEM"), QStringLiteral("ORDEM")},
        };
        Diagnosticos::NivelCopia itens = Diagnosticos::ControlesDoModelo(QStringLiteral("itemdiligence"));
        // Every copied item starts at NaoRespondido with the model's probability, impact, risk and
        // plan; OBSCONS_DIL gets a single space.
        itens.colunas = {
            {QStringLiteral("ID_LOTEDIL"), QStringLiteral(":CENARIO")},
            {QStringLiteral("ID_SUBGRUPODIL"), QStringLiteral("ID_GRUMATURIDADE")},
            {QStringLiteral("ID_ITEMDIL"), QStringLiteral("ID_ITEMMATURIDADE")},
            {QStringLiteral("ITEM_DIL"),
             Diagnosticos::SemBrancosFinais(QStringLiteral("DESC_ITEMMATURIDADE"))},
            {QStringLiteral("DET_DIL"), Diagnosticos::SemBrancosFinais(QStringLiteral("DET_ITEMMATURIDADE"))},
            {QStringLiteral("DESCCON_DIL"),
             Diagnosticos::SemBrancosFinais(QStringLiteral("CONSEQ_ITEMMATURIDADE"))},
            {QStringLiteral("DESCSUG_DIL"),
             Diagnosticos::SemBrancosFinais(QStringLiteral("SUGEST_ITEMMATURIDADE"))},
            {QStringLiteral("ID_MATURIDADE"), QString::number(Pontuacao::NaoRespondido)},
            {QStringLiteral("PROB_DIL"), QStringLiteral("PROB_ITEMMATURIDADE")},
            {QStringLiteral("IMPAC_DIL"), QStringLiteral("IMPAC_ITEMMATURIDADE")},
            {QStringLiteral("RISCO_DIL"), QStringLiteral("RISCO_ITEMMATURIDADE")},
            {QStringLiteral("OBSCONS_DIL"), QStringLiteral("' '")},
            {QStringLiteral("PLANO_DIL"), QStringLiteral("PLANO_ITEMMATURIDADE")},
            {QStringLiteral("ORDEM"), QStringLiteral("ORDEM")},
        };
        m.niveis = {areas, itens};
        return m;
    }();
    return mapa;
}

int CriarDiligencia(Connection &conexao, const NovaDiligencia &nova, int idFornecedor, const QDate &hoje,
                    const std::function<void(int)> &progresso, QString *erro)
{
    // Both dates are set to today and status 0, which StatusTexto shows as "EM ANÁLISE".
    const QVariantMap linha{
        {QStringLiteral("ID_FORNECEDOR"), idFornecedor},
        {QStringLiteral("DTACRI_LOTEDIL"), hoje},
        {QStringLiteral("DTAEDI_LOTEDIL"), hoje},
        {QStringLiteral("STATUS_LOTEDIL"), 0},
        {QStringLiteral("TITULO_LOTEDIL"), nova.titulo},
        {QStringLiteral("RESPEDI_LOTEDIL"), nova.respEdicao},
        {QStringLiteral("RESPVAL_LOTEDIL"), nova.respValidacao},
    };
    // linha supplies the fixed columns of the new run row; the areas and items follow the map's
    // two levels, areas first.
    return Diagnosticos::CopiarModelo(conexao, MapaDiligencia(), nova.idModelo, 0, linha, progresso, erro);
}

// ---------------------------------------------------------------- answers

bool Responder(Connection &conexao, int idChave, int nivel, QString *erro)
{
    QString falha;
    // Reading the impact and writing the figures happen in one transaction, and FOR UPDATE locks
    // the item row so another answer cannot change it in between.
    const bool ok = conexao.runInTransaction(
        [&] {
            const QVariant impacto = conexao.scalar(
                QStringLiteral("SELECT COALESCE(IMPAC_DIL, 0) FROM itemdiligence WHERE ID_CHAVEDIL = :ID FOR "
                               "UPDATE"),
                {{QStringLiteral("ID"), idChave}});
            if (!impacto.isValid()) {
                // The "not found" text is only used when the connection reports no error of its
                // own, so a query error is not replaced by it.
                if (conexao.lastError().isEmpty())
                    falha = QStringLiteral("controle não encontrado");
                return false;
            }
            // No response here: the factor is 1 and the residual is not kept.
            const std::optional<Pontuacao::Figuras> f =
                Pontuacao::pontuarResposta(nivel, impacto.toInt(), 1.0);
            // A level the scoring rejects yields no figures; returning false ends the transaction
            // with nothing written.
            if (!f) {
                falha = QStringLiteral("nível de maturidade inválido");
                return false;
            }
            // Only the level, probability and risk are written; the stored impact is kept.
            return conexao.execOne(
                QStringLiteral("UPDATE itemdiligence SET ID_MATURIDADE = :NIVEL, PROB_DIL = "
                               ":PROB, RISCO_DIL = :RISCO WHERE ID_CHAVEDIL = :ID"),
                {{QStringLiteral("NIVEL"), nivel},
                 {QStringLiteral("PROB"), f->probabilidade},
                 {QStringLiteral("RISCO"), f->risco},
                 {QStringLiteral("ID"), idChave}});
        },
        &falha);
    // The reason collected in falha reaches the caller only on failure.
    if (!ok)
        DefinirErro(erro, falha);
    return ok;
}

Respostas ContarRespostas(Connection &conexao, int idLote)
{
    // Answered first, unanswered second; COALESCE turns a run with no items into 0 and 0 instead
    // of nulls.
    const std::optional<SqlRow> r = conexao.row(
        QStringLiteral("SELECT COALESCE(SUM(ID_MATURIDADE < 9), 0), COALESCE(SUM(ID_MATURIDADE = 9), "
                       "0) FROM itemdiligence WHERE ID_LOTEDIL = :LOTE"),
        {{kLoteDil, idLote}});
    // No row gives a default Respostas.
    if (!r || r->isEmpty())
        return {};
    return {r->value(0).toInt(), r->value(1).toInt()};
}

} // namespace Diligencias
