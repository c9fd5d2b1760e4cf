/*
 * Builds and runs the SQL behind the maturity diagnostics: the run lists and their counters, the
 * checks and creation of a new run, the answers to a run's controls and the upkeep of their order.
 * Every statement binds the tenant through :LIC to nID_Licenciado. A new run flows from
 * ChecarNovoCenario to CriarCenario, which reads the model's strategy and hands a run row to
 * CopiarModelo; CopiarModelo then replays MapaDiagnostico's levels as INSERT ... SELECT
 * statements. Each Abrir function sets up its dataset once through a Configurar function, then
 * reopens it with fresh parameters. The Figuras functions recompute probability, risk and residual
 * on a row being edited before it is saved.
 */
#include "Diagnosticos.h"

#include "Connection.h"
#include "DataDigitada.h"
#include "Dataset.h"
#include "FuncoesBase.h"
#include "LeituraAvaliacao.h"
#include "Pontuacao.h"
#include "TextosDiagnosticos.h"

#include <QStringList>

namespace Diagnosticos {

namespace {

// The name of the tenant parameter; every query here binds it to nID_Licenciado, so no statement
// reads or writes another tenant's rows.
const QString kLic = QStringLiteral("LIC");

// Turns one copy level into a single INSERT ... SELECT, keeping destination columns and source
// expressions in the same order. For example, destino subgrupodiagnostico with the pair (ORDEM,
// ORDEM), read from grupomaturidade, gives "INSERT INTO subgrupodiagnostico (ORDEM) SELECT ORDEM
// FROM grupomaturidade WHERE ... ORDER BY ID_GRUMATURIDADE".
QString sqlNivel(const NivelCopia &n)
{
    QStringList destino, origem;
    for (const auto &[coluna, expressao] : n.colunas) {
        destino << coluna;
        origem << expressao;
    }
    // The multi-argument arg fills %1 to %6 in a single pass, so a % sequence inside a column
    // expression or filter is not substituted again.
    return QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 WHERE %5 ORDER BY %6")
        .arg(n.destino, destino.join(QStringLiteral(", ")), origem.join(QStringLiteral(", ")), n.origem,
             n.filtro, n.ordem);
}

// The runs of the controller, for the per-run counters.
const QString kCenariosDoControlador =
    QStringLiteral("SELECT ID_LOTEDIAGNOSTICO FROM lotediagnostico WHERE ID_CONTROLADOR = :CONTROLADOR AND "
                   "ID_LICENCIADO = :LIC");

} // namespace

// ---------------------------------------------------------------- the lists

void ConfigurarCenarios(Dataset &qryCenario)
{
    // The three counters are correlated subqueries over tabdiagnostico. TOTATRASADO counts
    // respondents still at status 0 whose deadline is strictly before :HOJE, so a deadline of
    // today does not count as late.
    qryCenario.setSql(QStringLiteral(
        "SELECT L.*, (SELECT COUNT(*) FROM tabdiagnostico T WHERE T.ID_LOTEDIAGNOSTICO = "
        "L.ID_LOTEDIAGNOSTICO) "
        "AS TOTALRESP, (SELECT COUNT(*) FROM tabdiagnostico T WHERE T.ID_LOTEDIAGNOSTICO = "
        "L.ID_LOTEDIAGNOSTICO AND T.DTALIM_TABDIAGNOSTICO < :HOJE AND T.STATUS_TABDIAGNOSTICO = 0) AS "
        "TOTATRASADO, (SELECT COUNT(*) FROM tabdiagnostico T WHERE T.ID_LOTEDIAGNOSTICO = "
        "L.ID_LOTEDIAGNOSTICO AND T.STATUS_TABDIAGNOSTICO = 1) AS TOTCONCLUIDO FROM lotediagnostico L WHERE "
        "L.ID_CONTROLADOR = :CONTROLADOR AND L.ID_LICENCIADO = :LIC ORDER BY L.ID_LOTEDIAGNOSTICO"));
    // Writes go to lotediagnostico by its key; the subquery totals are marked read-only below
    // because they are not columns of that table.
    qryCenario.setUpdateTable(QStringLiteral("lotediagnostico"), QStringLiteral("ID_LOTEDIAGNOSTICO"));
    qryCenario.setReadOnlyFields(
        {QStringLiteral("TOTALRESP"), QStringLiteral("TOTATRASADO"), QStringLiteral("TOTCONCLUIDO")});
    // STATUS is computed in memory from OK_LOTEDIAGNOSTICO. Only the value 1 reads as concluded;
    // 0, NULL or any other value reads as open.
    qryCenario.addCalculatedField(QStringLiteral("STATUS"), QMetaType(QMetaType::QString),
                                  [](const Dataset &d) {
                                      return d.value(QStringLiteral("OK_LOTEDIAGNOSTICO")).toInt() == 1
                                                 ? TextosDiagnosticos::STATUS_CONCLUIDO
                                                 : TextosDiagnosticos::STATUS_ABERTO;
                                  });
    // Changes stay in the dataset until the caller applies them.
    qryCenario.setCachedUpdates(true);
}

bool AbrirCenarios(Dataset &qryCenario, int idControlador, const QDate &hoje)
{
    // The SQL is set up only on the first call; later calls reuse it and rebind the controller and
    // today's date.
    if (qryCenario.sql().isEmpty())
        ConfigurarCenarios(qryCenario);
    return ReabrirDataset(qryCenario, qryCenario.sql(),
                          {{kLic, nID_Licenciado},
                           {QStringLiteral("CONTROLADOR"), idControlador},
                           {QStringLiteral("HOJE"), hoje}});
}

bool AbrirMaturidade(Dataset &qryMaturidade, int idControlador)
{
    // SUM over a comparison counts the rows where it holds. Level 9 is unanswered and anything
    // below 9 is answered. The controller filter arrives through the embedded run subquery, so
    // :CONTROLADOR and :LIC must both be bound here.
    return ReabrirDataset(
        qryMaturidade,
        QStringLiteral("SELECT ID_LOTEDIAGNOSTICO, SUM(ID_MATURIDADE = 9) AS NAORESP, SUM(ID_MATURIDADE < 9) "
                       "AS RESP FROM itemdiagnostico WHERE ID_LICENCIADO = :LIC AND ID_LOTEDIAGNOSTICO IN "
                       "(%1) GROUP BY ID_LOTEDIAGNOSTICO ORDER BY ID_LOTEDIAGNOSTICO")
            .arg(kCenariosDoControlador),
        {{kLic, nID_Licenciado}, {QStringLiteral("CONTROLADOR"), idControlador}});
}

bool AbrirStatusAcao(Dataset &qryStatusAcao, int idControlador, const QDate &hoje)
{
    // COALESCE makes a NULL status count as not concluded, so an item without a status but past
    // FIMACAO_DIAGNOSTICO counts as late.
    return ReabrirDataset(
        qryStatusAcao,
        QStringLiteral(
            "SELECT ID_LOTEDIAGNOSTICO, COUNT(*) AS TOTALACAO, SUM(ID_MATURIDADE = 6) AS NAOAPLICAVEL, "
            "SUM(ID_MATURIDADE = 9) AS NAORESPONDIDO, SUM(STATUS_DIAGNOSTICO = 'ABERTO') AS ABERTO, "
            "SUM(STATUS_DIAGNOSTICO = 'ANDAMENTO') AS ANDAMENTO, SUM(COALESCE(STATUS_DIAGNOSTICO, '') "
            "<> 'CONCLUÍDO' AND FIMACAO_DIAGNOSTICO < :HOJE) AS ATRASADA, SUM(STATUS_DIAGNOSTICO = "
            "'CONCLUÍDO') AS CONCLUIDO FROM itemdiagnostico WHERE ID_LICENCIADO = :LIC AND "
            "ID_MATURIDADE < 6 AND ID_LOTEDIAGNOSTICO IN (%1) GROUP BY ID_LOTEDIAGNOSTICO ORDER BY "
            "ID_LOTEDIAGNOSTICO")
            .arg(kCenariosDoControlador),
        {{kLic, nID_Licenciado},
         {QStringLiteral("CONTROLADOR"), idControlador},
         {QStringLiteral("HOJE"), hoje}});
}

bool AbrirAreasCenario(Dataset &qryAREADIAG, int idCenario)
{
    // ORDEM comes first and ID_SUBDIAGNOSTICO breaks ties, so areas with equal ORDEM keep a stable
    // order.
    return ReabrirDataset(
        qryAREADIAG,
        QStringLiteral("SELECT * FROM subgrupodiagnostico WHERE ID_LOTEDIAGNOSTICO = :CENARIO AND "
                       "ID_LICENCIADO = :LIC ORDER BY ORDEM, ID_SUBDIAGNOSTICO"),
        {{kLic, nID_Licenciado}, {QStringLiteral("CENARIO"), idCenario}});
}

// Integer arithmetic truncates. For example, resp 3 and naoResp 1 give 600 / 4 = 150 pixels, and
// resp 1 with naoResp 2 gives 200 / 3 = 66.
int LarguraBarraRespostas(int resp, int naoResp)
{
    const int total = resp + naoResp;
    // A run with no counted items gets 0 instead of dividing by zero.
    return total > 0 ? resp * 200 / total : 0;
}

// ---------------------------------------------------------------- a new run

ChecagemCenario ChecarNovoCenario(const NovoCenario &novo, const QDate &hoje)
{
    using namespace TextosDiagnosticos;
    // The checks stop at the first failure so that only one message and one focus field come back.
    // With both an empty title and an empty date, only the title is reported.
    if (novo.titulo.trimmed().isEmpty())
        return {SEM_TITULO, CampoCenario::Titulo};
    if (novo.respEdicao.trimmed().isEmpty())
        return {SEM_RESP_EDICAO, CampoCenario::RespEdicao};
    if (novo.respValidacao.trimmed().isEmpty())
        return {SEM_RESP_VALIDACAO, CampoCenario::RespValidacao};
    // A partial or impossible date is no date either: nothing is stored from it.
    const DataDigitada limite = DataDigitada::ler(novo.dataLimite);
    // "vazia" means nothing was typed; a text that was typed but does not parse is caught by the
    // next check with its own message.
    if (limite.vazia)
        return {SEM_DATA_LIMITE, CampoCenario::DataLimite};
    if (!limite.data.isValid())
        return {MensagemDataInvalida(ROTULO_DATA_LIMITE, limite.texto.trimmed(), false),
                CampoCenario::DataLimite};
    // The comparison is strict, so a deadline equal to hoje passes.
    if (limite.data < hoje)
        return {DATA_LIMITE_PASSADA, CampoCenario::DataLimite};
    // 0 and negative ids both mean no model was picked in the grid.
    if (novo.idModelo <= 0)
        return {SEM_MODELO, CampoCenario::Modelo};
    return {};
}

// ---------------------------------------------------------------- the copy

QString SemBrancosFinais(const QString &coluna)
{
    // The POSIX class [[:space:]] anchored at $ strips trailing spaces, tabs and line breaks only;
    // "abc \n" becomes "abc" and leading blanks stay.
    return QStringLiteral("REGEXP_REPLACE(%1, '[[:space:]]+$', '')").arg(coluna);
}

namespace {

// A level read from the model :MODELO of the tenant :LIC, in the model's order.
NivelCopia nivelDoModelo(const QString &destino, const QString &origem, const QString &ordem)
{
    NivelCopia n;
    n.destino = destino;
    n.origem = origem;
    // :MODELO and :LIC here are bound from the parameters that CopiarModelo passes to each level.
    n.filtro = QStringLiteral("ID_MODMATURIDADE = :MODELO AND ID_LICENCIADO = :LIC");
    n.ordem = ordem;
    return n;
}

} // namespace

NivelCopia AreasDoModelo(const QString &destino)
{
    return nivelDoModelo(destino, QStringLiteral("grupomaturidade"), QStringLiteral("ID_GRUMATURIDADE"));
}

NivelCopia ControlesDoModelo(const QString &destino)
{
    return nivelDoModelo(destino, QStringLiteral("itemmaturidade"), QStringLiteral("ID_ITEMMATURIDADE"));
}

const MapaCopia &MapaDiagnostico()
{
    // Built once on first use and shared afterwards. C++ initialises a function-local static only
    // once, even when several threads call the function at the same time.
    static const MapaCopia mapa = [] {
        MapaCopia m;
        m.tabelaCenario = QStringLiteral("lotediagnostico");
        m.modelo = QStringLiteral("SELECT RESP_MODMATURIDADE FROM modelomaturidade WHERE "
                                  "ID_MODMATURIDADE = :MODELO AND ID_LICENCIADO = :LIC");
        // Areas come before controls in niveis, so progress reports 30 while areas are copied and
        // 80 while controls are copied.
        NivelCopia areas = AreasDoModelo(QStringLiteral("subgrupodiagnostico"));
        // Expressions beginning with ':' are parameters from CopiarModelo; the other entries are
        // source columns or SQL expressions evaluated on each model row.
        areas.colunas = {
            {QStringLiteral("ID_CONTROLADOR"), QStringLiteral(":CONTROLADOR")},
            {QStringLiteral("ID_LICENCIADO"), QStringLiteral(":LIC")},
            {QStringLiteral("ID_LOTEDIAGNOSTICO"), QStringLiteral(":CENARIO")},
            {QStringLiteral("ID_GRUDIAGNOSTICO"), QStringLiteral("ID_MODMATURIDADE")},
            {QStringLiteral("ID_SUBGRUDIAGNOSTICO"), QStringLiteral("ID_GRUMATURIDADE")},
            {QStringLiteral("DESC_SUBGRUDIAGNOSTICO"), QStringLiteral("DESC_GRUMATURIDADE")},
            {QStringLiteral("DET_SUBGRUDIAGNOSTICO"), QStringLiteral("LEFT(DET_GRUMATURIDADE, 100)")},
            {QStringLiteral("ORDEM"), QStringLiteral("ORDEM")},
        };
        // The new items start with the level written as the NaoRespondido number and response 5 as
        // literals, with no status column set.
        NivelCopia itens = ControlesDoModelo(QStringLiteral("itemdiagnostico"));
        itens.colunas = {
            {QStringLiteral("ID_LICENCIADO"), QStringLiteral(":LIC")},
            {QStringLiteral("ID_CONTROLADOR"), QStringLiteral(":CONTROLADOR")},
            {QStringLiteral("ID_LOTEDIAGNOSTICO"), QStringLiteral(":CENARIO")},
            {QStringLiteral("ID_GRUDIAGNOSTICO"), QStringLiteral("ID_MODMATURIDADE")},
            {QStringLiteral("ID_SUBGRUDIAGNOSTICO"), QStringLiteral("ID_GRUMATURIDADE")},
            {QStringLiteral("ID_ITEMDIAGNOSTICO"), QStringLiteral("ID_ITEMMATURIDADE")},
            {QStringLiteral("ORDEM"), QStringLiteral("ORDEM")},
            {QStringLiteral("ITEM_DIAGNOSTICO"), SemBrancosFinais(QStringLiteral("DESC_ITEMMATURIDADE"))},
            {QStringLiteral("DET_DIAGNOSTICO"), SemBrancosFinais(QStringLiteral("DET_ITEMMATURIDADE"))},
            {QStringLiteral("DESCCON_DIAGNOSTICO"),
             SemBrancosFinais(QStringLiteral("CONSEQ_ITEMMATURIDADE"))},
            {QStringLiteral("DESCSUG_DIAGNOSTICO"),
             SemBrancosFinais(QStringLiteral("SUGEST_ITEMMATURIDADE"))},
            {QStringLiteral("ID_MATURIDADE"), QString::number(Pontuacao::NaoRespondido)},
            {QStringLiteral("ID_ACAO"), QStringLiteral("5")},
            {QStringLiteral("ID_ITEMESCOPOLGPD"), QStringLiteral("ID_ITEMESCOPOLGPD")},
            {QStringLiteral("PROB_DIAGNOSTICO"), QStringLiteral("PROB_ITEMMATURIDADE")},
            {QStringLiteral("IMPAC_DIAGNOSTICO"), QStringLiteral("IMPAC_ITEMMATURIDADE")},
            {QStringLiteral("RISCO_DIAGNOSTICO"), QStringLiteral("RISCO_ITEMMATURIDADE")},
            {QStringLiteral("PLANO_DIAGNOSTICO"), QStringLiteral("PLANO_ITEMMATURIDADE")},
        };
        m.niveis = {areas, itens};
        return m;
    }();
    return mapa;
}

// The new-run dialogs (DialogoNovoLote) call it inside their InsercaoIncerta::gravar.
int CopiarModelo(Connection &conexao, const MapaCopia &mapa, int idModelo, int idControlador,
                 const QVariantMap &linhaCenario, const std::function<void(int)> &progresso, QString *erro)
{
    // Index i is capped at 1, so a mapping with more than two levels reports 80 for every level
    // after the first.
    static const int kPassos[] = {30, 80};
    const auto avisar = [&](int passo) {
        if (progresso)
            progresso(passo);
    };
    int cenario = 0;
    QString falha;
    const bool ok = conexao.runInTransaction(
        [&] {
            QVariantMap params{{QStringLiteral("MODELO"), idModelo},
                               {QStringLiteral("CONTROLADOR"), idControlador},
                               {kLic, nID_Licenciado}};
            // An empty optional is taken here as a failed query, and an empty row as a model not
            // found under this tenant; only the second case sets its own message.
            const std::optional<SqlRow> modelo = conexao.row(mapa.modelo, params);
            if (!modelo)
                return false;
            if (modelo->isEmpty()) {
                falha = QStringLiteral("modelo não encontrado");
                return false;
            }
            QStringList colunas, valores;
            QVariantMap valoresLinha;
            int n = 0;
            // QVariantMap iterates in key order. Columns, placeholders and values are filled in
            // the same loop, so the nth column always matches :Vn. For example, keys A and B give
            // "(A, B) VALUES (:V0, :V1)".
            for (auto it = linhaCenario.begin(); it != linhaCenario.end(); ++it, ++n) {
                // Generated names keep the placeholders independent of the column names.
                const QString p = QStringLiteral("V%1").arg(n);
                colunas << it.key();
                valores << QLatin1Char(':') + p;
                valoresLinha.insert(p, it.value());
            }
            if (!conexao.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(mapa.tabelaCenario, colunas.join(QStringLiteral(", ")),
                                       valores.join(QStringLiteral(", "))),
                              valoresLinha))
                return false;
            // The run's key is read right after its insert; a key of 0 or less counts as a failure
            // so that no level is copied under an unknown run.
            cenario = UltimaChaveInserida(conexao);
            if (cenario <= 0)
                return false;
            // CENARIO joins the parameters only now, because the levels' :CENARIO expressions need
            // the key that was just generated.
            params.insert(QStringLiteral("CENARIO"), cenario);
            for (int i = 0; i < mapa.niveis.size(); ++i) {
                avisar(kPassos[qMin(i, 1)]);
                if (!conexao.exec(sqlNivel(mapa.niveis.at(i)), params))
                    return false;
            }
            return true;
        },
        &falha);
    if (!ok) {
        DefinirErro(erro, falha);
        return 0;
    }
    // 100 is reported only after the transaction has succeeded; a failed copy ends with its last
    // step number and a 0 return.
    avisar(100);
    return cenario;
}

// The new-run dialog (DialogoNovoLote) calls it inside its InsercaoIncerta::gravar.
int CriarCenario(Connection &conexao, const NovoCenario &novo, int idControlador, const QDate &hoje,
                 const std::function<void(int)> &progresso, QString *erro)
{
    // The run takes its model's response strategy: read in the same transaction
    // as the copy, so that the run and its items agree.
    int cenario = 0;
    QString falha;
    const bool ok = conexao.runInTransaction(
        [&] {
            // COALESCE turns a NULL strategy into 0, so an invalid result means either that the
            // model row is missing or that the query failed.
            const QVariant estrategia = conexao.scalar(
                QStringLiteral("SELECT COALESCE(RESP_MODMATURIDADE, 0) FROM modelomaturidade WHERE "
                               "ID_MODMATURIDADE = :MODELO AND ID_LICENCIADO = :LIC"),
                {{QStringLiteral("MODELO"), novo.idModelo}, {kLic, nID_Licenciado}});
            if (!estrategia.isValid()) {
                // An error from the connection is kept as the failure text; only a silent empty
                // result is reported as a missing model.
                if (conexao.lastError().isEmpty())
                    falha = QStringLiteral("modelo não encontrado");
                return false;
            }
            // STATUS_LOTEDIAGNOSTICO is 0 when a plan is wanted and 1 otherwise. The deadline is
            // parsed again from the typed text, so it assumes the checks of ChecarNovoCenario were
            // passed beforehand.
            const QVariantMap linha{
                {QStringLiteral("ID_LICENCIADO"), nID_Licenciado},
                {QStringLiteral("ID_CONTROLADOR"), idControlador},
                {QStringLiteral("ID_MODMATURIDADE"), novo.idModelo},
                {QStringLiteral("DTACRI_LOTEDIAGNOSTICO"), hoje},
                {QStringLiteral("DTAEDI_LOTEDIAGNOSTICO"), hoje},
                {QStringLiteral("DTAVAL_LOTEDIAGNOSTICO"), DataDigitada::ler(novo.dataLimite).valor()},
                {QStringLiteral("STATUS_LOTEDIAGNOSTICO"), novo.gerarPlano ? 0 : 1},
                {QStringLiteral("OK_LOTEDIAGNOSTICO"), 0},
                {QStringLiteral("TITULO_LOTEDIAGNOSTICO"), novo.titulo},
                {QStringLiteral("RESPEDI_LOTEDIAGNOSTICO"), novo.respEdicao},
                {QStringLiteral("RESPVAL_LOTEDIAGNOSTICO"), novo.respValidacao},
                {QStringLiteral("PLANORESP_LOTEDIAGNOSTICO"), estrategia.toInt()},
            };
            // Run and items are created inside this same transaction, so the strategy written
            // matches the model that was copied.
            cenario = CopiarModelo(conexao, MapaDiagnostico(), novo.idModelo, idControlador, linha, progresso,
                                   &falha);
            return cenario > 0;
        },
        &falha);
    if (!ok) {
        DefinirErro(erro, falha);
        return 0;
    }
    return cenario;
}

bool ExcluirCenario(Connection &conexao, int idCenario, int idControlador, QString *erro)
{
    // The controller and tenant conditions make an id belonging to another controller delete
    // nothing, and execOne then reports failure with the connection's error.
    const bool ok = conexao.execOne(
        QStringLiteral("DELETE FROM lotediagnostico WHERE ID_LOTEDIAGNOSTICO = :ID AND ID_CONTROLADOR = "
                       ":CONTROLADOR AND ID_LICENCIADO = :LIC"),
        {{QStringLiteral("ID"), idCenario},
         {QStringLiteral("CONTROLADOR"), idControlador},
         {kLic, nID_Licenciado}});
    if (!ok)
        DefinirErro(erro, conexao.lastError());
    return ok;
}

// ---------------------------------------------------------------- answers

double FatorAcao(Connection &conexao, const QVariant &idAcao)
{
    // A missing acao row and a NULL RESIDUAL_ACAO both give 1.0, so the residual then equals the
    // risk.
    const QVariant f = conexao.scalar(
        QStringLiteral("SELECT RESIDUAL_ACAO FROM acao WHERE ID_ACAO = :ACAO AND ID_LICENCIADO = :LIC"),
        {{QStringLiteral("ACAO"), idAcao}, {kLic, nID_Licenciado}});
    return f.isValid() && !f.isNull() ? f.toDouble() : 1.0;
}

bool Responder(Connection &conexao, int idChave, int nivel, QString *erro)
{
    QString falha;
    const bool ok = conexao.runInTransaction(
        [&] {
            // FOR UPDATE locks the item until the transaction ends, so two answers to the same
            // item are applied one after the other. Column 0 is the impact and column 1 the
            // response, following the SELECT list.
            const std::optional<SqlRow> item =
                conexao.row(QStringLiteral("SELECT IMPAC_DIAGNOSTICO, ID_ACAO FROM itemdiagnostico WHERE "
                                           "ID_CHAVEDIAGNOSTICO = :ID AND ID_LICENCIADO = :LIC FOR UPDATE"),
                            {{QStringLiteral("ID"), idChave}, {kLic, nID_Licenciado}});
            if (!item)
                return false;
            if (item->isEmpty()) {
                falha = QStringLiteral("controle não encontrado");
                return false;
            }
            // Not applicable consults no response: its figures are all 0.
            const double fator = nivel == Pontuacao::NaoAplicavel ? 0.0 : FatorAcao(conexao, item->value(1));
            const std::optional<Pontuacao::Figuras> f =
                Pontuacao::pontuarResposta(nivel, item->value(0).toInt(), fator);
            // pontuarResposta gives nothing for a level it does not score, so no row is touched
            // for an invalid level.
            if (!f) {
                falha = QStringLiteral("nível de maturidade inválido");
                return false;
            }
            return conexao.execOne(
                QStringLiteral("UPDATE itemdiagnostico SET ID_MATURIDADE = :NIVEL, PROB_DIAGNOSTICO = :PROB, "
                               "RISCO_DIAGNOSTICO = :RISCO, RESIDUAL_ACAO = :RESIDUAL WHERE "
                               "ID_CHAVEDIAGNOSTICO = :ID AND ID_LICENCIADO = :LIC"),
                {{QStringLiteral("NIVEL"), nivel},
                 {QStringLiteral("PROB"), f->probabilidade},
                 {QStringLiteral("RISCO"), f->risco},
                 {QStringLiteral("RESIDUAL"), f->residual},
                 {QStringLiteral("ID"), idChave},
                 {kLic, nID_Licenciado}});
        },
        &falha);
    if (!ok)
        DefinirErro(erro, falha);
    return ok;
}

Progresso ProgressoCenario(Connection &conexao, int idCenario)
{
    // SUM over zero rows is NULL, so COALESCE makes a run without items return {0, 0} instead of a
    // null count.
    const std::optional<SqlRow> r = conexao.row(
        QStringLiteral("SELECT COALESCE(SUM(ID_MATURIDADE < 9), 0), COUNT(*) FROM itemdiagnostico WHERE "
                       "ID_LOTEDIAGNOSTICO = :ID AND ID_LICENCIADO = :LIC"),
        {{QStringLiteral("ID"), idCenario}, {kLic, nID_Licenciado}});
    // A failed or empty query also gives {0, 0}.
    if (!r || r->isEmpty())
        return {};
    return {r->value(0).toInt(), r->value(1).toInt()};
}

EscopoOrdem EscopoItens(int idCenario, int idArea)
{
    // The table, its key, a filter with named parameters and their values. ProximaOrdem,
    // RenumerarOrdem and CopiarParaFimDaLista all work within this one area.
    return {
        QStringLiteral("itemdiagnostico"),
        QStringLiteral("ID_CHAVEDIAGNOSTICO"),
        QStringLiteral("ID_LICENCIADO = :LIC AND ID_LOTEDIAGNOSTICO = :CENARIO AND "
                       "ID_SUBGRUDIAGNOSTICO = :AREA"),
        {{kLic, nID_Licenciado}, {QStringLiteral("CENARIO"), idCenario}, {QStringLiteral("AREA"), idArea}}};
}

void ConfigurarItens(Dataset &qryITEMDIAG)
{
    // The LEFT JOIN keeps items whose level has no maturidade row, with DESC_MATURIDADE NULL; that
    // joined column is read-only because it is not in itemdiagnostico.
    qryITEMDIAG.setSql(QStringLiteral(
        "SELECT I.*, M.DESC_MATURIDADE FROM itemdiagnostico I LEFT JOIN maturidade M ON M.ID_MATURIDADE = "
        "I.ID_MATURIDADE AND M.ID_LICENCIADO = I.ID_LICENCIADO WHERE I.ID_LICENCIADO = :LIC AND "
        "I.ID_LOTEDIAGNOSTICO = :CENARIO AND I.ID_SUBGRUDIAGNOSTICO = :AREA ORDER BY I.ORDEM, "
        "I.ID_CHAVEDIAGNOSTICO"));
    qryITEMDIAG.setUpdateTable(QStringLiteral("itemdiagnostico"), QStringLiteral("ID_CHAVEDIAGNOSTICO"));
    qryITEMDIAG.setReadOnlyFields({QStringLiteral("DESC_MATURIDADE")});
    qryITEMDIAG.setCachedUpdates(true);
}

bool AbrirItens(Dataset &qryITEMDIAG, int idCenario, int idArea)
{
    if (qryITEMDIAG.sql().isEmpty())
        ConfigurarItens(qryITEMDIAG);
    return ReabrirDataset(
        qryITEMDIAG, qryITEMDIAG.sql(),
        {{kLic, nID_Licenciado}, {QStringLiteral("CENARIO"), idCenario}, {QStringLiteral("AREA"), idArea}});
}

bool RemoverControle(Connection &conexao, int idCenario, int idArea, int idChave, bool excluir, QString *erro)
{
    const EscopoOrdem escopo = EscopoItens(idCenario, idArea);
    return conexao.runInTransaction(
        [&] {
            if (excluir) {
                // The deleted key gets its own parameter name so it does not clash with the
                // scope's :LIC, :CENARIO and :AREA.
                QVariantMap params = escopo.params;
                params.insert(QStringLiteral("ID_EXCLUIDO"), idChave);
                // The scope filter means a key from another area or run deletes nothing, and the
                // transaction fails.
                if (!conexao.execOne(QStringLiteral("DELETE FROM itemdiagnostico WHERE ID_CHAVEDIAGNOSTICO = "
                                                    ":ID_EXCLUIDO AND %1")
                                         .arg(escopo.filtro),
                                     params))
                    return false;
            }
            // Renumbering runs even when excluir is false, which only closes gaps in ORDEM.
            return RenumerarOrdem(conexao, escopo, erro);
        },
        erro);
}

// ---------------------------------------------------------------- item tools

void ConfigurarNaoRespondidos(Dataset &qryControleAberto)
{
    // Level 9 only, ordered by area first so that each area's unanswered controls appear together
    // in their ORDEM.
    qryControleAberto.setSql(QStringLiteral(
        "SELECT * FROM itemdiagnostico WHERE ID_LICENCIADO = :LIC AND ID_LOTEDIAGNOSTICO = :CENARIO AND "
        "ID_MATURIDADE = 9 ORDER BY ID_SUBGRUDIAGNOSTICO, ORDEM, ID_CHAVEDIAGNOSTICO"));
    qryControleAberto.setUpdateTable(QStringLiteral("itemdiagnostico"),
                                     QStringLiteral("ID_CHAVEDIAGNOSTICO"));
    qryControleAberto.setCachedUpdates(true);
}

bool AbrirNaoRespondidos(Dataset &qryControleAberto, int idCenario)
{
    if (qryControleAberto.sql().isEmpty())
        ConfigurarNaoRespondidos(qryControleAberto);
    return ReabrirDataset(qryControleAberto, qryControleAberto.sql(),
                          {{kLic, nID_Licenciado}, {QStringLiteral("CENARIO"), idCenario}});
}

void RiscoDoControle(Dataset &ds)
{
    // Both values go through toInt, so a NULL becomes 0. For example, probability 3 and impact 4
    // give 12, and a missing probability gives 0.
    ds.setValue(QStringLiteral("RISCO_DIAGNOSTICO"),
                ds.value(QStringLiteral("PROB_DIAGNOSTICO")).toInt() *
                    ds.value(QStringLiteral("IMPAC_DIAGNOSTICO")).toInt());
}

namespace {

// Level 6, or a level 1 to 5 on a control without a probability of 1 to 5 (a
// control of a model built in the program's editor has none; one left at 0 by
// an earlier "not applicable"): the figures the answer panels give, probability,
// risk and residual written whole. False (nothing written) otherwise: the
// stored probability stands.
bool figurasPelaPontuacao(Connection &conexao, Dataset &ds)
{
    const int nivel = ds.value(QStringLiteral("ID_MATURIDADE")).toInt();
    const QVariant prob = ds.value(QStringLiteral("PROB_DIAGNOSTICO"));
    // Missing, or outside 1..5: a probability of 0 or 7 counts as none.
    const bool semProbabilidade = prob.isNull() || prob.toInt() < 1 || prob.toInt() > 5;
    // Scoring continues only for NaoAplicavel, or for an assessed level whose control has no
    // usable probability; every other case keeps the stored probability.
    if (nivel != Pontuacao::NaoAplicavel && !(Pontuacao::avaliado(nivel) && semProbabilidade))
        return false;
    // Not applicable consults no response: its figures are all 0.
    const double fator =
        nivel == Pontuacao::NaoAplicavel ? 0.0 : FatorAcao(conexao, ds.value(QStringLiteral("ID_ACAO")));
    const std::optional<Pontuacao::Figuras> f =
        Pontuacao::pontuarResposta(nivel, ds.value(QStringLiteral("IMPAC_DIAGNOSTICO")).toInt(), fator);
    if (!f)
        return false;
    ds.setValue(QStringLiteral("PROB_DIAGNOSTICO"), f->probabilidade);
    ds.setValue(QStringLiteral("RISCO_DIAGNOSTICO"), f->risco);
    ds.setValue(QStringLiteral("RESIDUAL_ACAO"), f->residual);
    return true;
}

} // namespace

void FigurasDoDetalhe(Connection &conexao, Dataset &ds)
{
    // At level 9 the plan is reset first, so the FatorAcao lookups below read the reset response 5
    // and not the previous one.
    if (ds.value(QStringLiteral("ID_MATURIDADE")).toInt() == Pontuacao::NaoRespondido) {
        for (const char *coluna : {"FIMACAO_DIAGNOSTICO", "CONCLUSAOACAO_DIAGNOSTICO", "ID_GRUPOAPOIO"})
            ds.setValue(QLatin1String(coluna), QVariant());
        ds.setValue(QStringLiteral("ID_ACAO"), 5);
        ds.setValue(QStringLiteral("STATUS_DIAGNOSTICO"), TextosDiagnosticos::STATUS_ABERTO);
    }
    if (figurasPelaPontuacao(conexao, ds))
        return;
    // Fallback path: the risk comes from the stored probability, then the residual is that risk
    // times the response's factor.
    RiscoDoControle(ds);
    ds.setValue(QStringLiteral("RESIDUAL_ACAO"),
                Pontuacao::residual(ds.value(QStringLiteral("RISCO_DIAGNOSTICO")).toInt(),
                                    FatorAcao(conexao, ds.value(QStringLiteral("ID_ACAO")))));
}

void FigurasDaLista(Connection &conexao, Dataset &ds)
{
    // The list applies the same scoring rule but leaves the residual unchanged when only the risk
    // is recomputed.
    if (!figurasPelaPontuacao(conexao, ds))
        RiscoDoControle(ds);
}

namespace {

// The model (ID_GRUDIAGNOSTICO) of one area of a run, invalid when the area is
// not the run's.
QVariant modeloDaArea(Connection &conexao, int idCenario, int idArea)
{
    // LIMIT 1 takes a single model even if the area id appears on more than one row of the run.
    return conexao.scalar(
        QStringLiteral("SELECT ID_GRUDIAGNOSTICO FROM subgrupodiagnostico WHERE "
                       "ID_LOTEDIAGNOSTICO = :CENARIO AND ID_SUBGRUDIAGNOSTICO = :AREA AND "
                       "ID_LICENCIADO = :LIC LIMIT 1"),
        {{QStringLiteral("CENARIO"), idCenario}, {QStringLiteral("AREA"), idArea}, {kLic, nID_Licenciado}});
}

// The controller of a run, invalid when the run is not the tenant's.
QVariant controladorDoCenario(Connection &conexao, int idCenario)
{
    // An invalid result means either that no run has this id for the tenant or that the query
    // failed.
    return conexao.scalar(QStringLiteral("SELECT ID_CONTROLADOR FROM lotediagnostico WHERE "
                                         "ID_LOTEDIAGNOSTICO = :CENARIO AND ID_LICENCIADO = :LIC"),
                          {{QStringLiteral("CENARIO"), idCenario}, {kLic, nID_Licenciado}});
}

} // namespace

std::optional<QVariantMap> NovoControle(Connection &conexao, int idCenario, int idArea, QString *erro)
{
    const QVariant modelo = modeloDaArea(conexao, idCenario, idArea);
    const QVariant controlador = controladorDoCenario(conexao, idCenario);
    // Both lookups must succeed before an order number is reserved; the connection's error, if
    // any, takes precedence over the not-found text.
    if (!modelo.isValid() || !controlador.isValid()) {
        DefinirErro(erro, conexao.lastError().isEmpty() ? QStringLiteral("área de atenção não encontrada")
                                                        : conexao.lastError());
        return std::nullopt;
    }
    QString falha;
    const int ordem = ProximaOrdem(conexao, EscopoItens(idCenario, idArea), &falha);
    // ProximaOrdem signals failure with a negative value.
    if (ordem < 0) {
        DefinirErro(erro, falha);
        return std::nullopt;
    }
    // The number after the last row's (nothing reads it back).
    const QVariant ultimo = conexao.scalar(
        QStringLiteral("SELECT ID_ITEMDIAGNOSTICO FROM itemdiagnostico WHERE ID_LICENCIADO = :LIC ORDER BY "
                       "ID_CHAVEDIAGNOSTICO DESC LIMIT 1"),
        {{kLic, nID_Licenciado}});
    // ID_ITEMDIAGNOSTICO is one more than the tenant's newest row by key, across all runs; with no
    // rows, the invalid result converts to 0, which gives 1.
    return QVariantMap{
        {QStringLiteral("ID_LICENCIADO"), nID_Licenciado},
        {QStringLiteral("ID_CONTROLADOR"), controlador},
        {QStringLiteral("ID_LOTEDIAGNOSTICO"), idCenario},
        {QStringLiteral("ID_GRUDIAGNOSTICO"), modelo},
        {QStringLiteral("ID_SUBGRUDIAGNOSTICO"), idArea},
        {QStringLiteral("ID_ITEMDIAGNOSTICO"), ultimo.toInt() + 1},
        {QStringLiteral("ORDEM"), ordem},
        {QStringLiteral("ID_MATURIDADE"), int(Pontuacao::NaoImplementado)},
        {QStringLiteral("STATUS_DIAGNOSTICO"), TextosDiagnosticos::STATUS_ABERTO},
        {QStringLiteral("ID_ACAO"), 5},
        {QStringLiteral("PROB_DIAGNOSTICO"), 5},
        {QStringLiteral("IMPAC_DIAGNOSTICO"), 4},
    };
}

int ImportarControle(Connection &conexao, int idOrigem, int idCenario, int idArea, QString *erro,
                     InsercaoIncerta *lote)
{
    const EscopoOrdem escopo = EscopoItens(idCenario, idArea);
    // The lambda receives the parameters that CopiarParaFimDaLista provides and returns the INSERT
    // to run. An empty string together with falha aborts the copy.
    return CopiarParaFimDaLista(
        conexao, escopo,
        [&](QVariantMap &params, QString &falha) {
            const QVariant modelo = modeloDaArea(conexao, idCenario, idArea);
            const QVariant controlador = controladorDoCenario(conexao, idCenario);
            if (!modelo.isValid() || !controlador.isValid()) {
                falha = conexao.lastError().isEmpty() ? QStringLiteral("área de atenção não encontrada")
                                                      : conexao.lastError();
                // An empty statement is the failure signal, with falha carrying the reason.
                return QString();
            }
            // The number after the area's last control's, as ORDEM is.
            const QVariant ultimo =
                conexao.scalar(QStringLiteral("SELECT ID_ITEMDIAGNOSTICO FROM itemdiagnostico WHERE %1 ORDER "
                                              "BY ORDEM DESC, ID_CHAVEDIAGNOSTICO DESC LIMIT 1")
                                   .arg(escopo.filtro),
                               params);
            params.insert(QStringLiteral("CONTROLADOR"), controlador);
            params.insert(QStringLiteral("MODELO"), modelo);
            params.insert(QStringLiteral("ITEM"), ultimo.toInt() + 1);
            params.insert(QStringLiteral("ORIGEM"), idOrigem);
            params.insert(QStringLiteral("ABERTO"), TextosDiagnosticos::STATUS_ABERTO);
            // :LIC, :CENARIO, :AREA and :ORDEM come from the parameters already provided; the
            // SELECT matches the source control by id and tenant, and when nothing matches, no row
            // is copied.
            return QStringLiteral(
                "INSERT INTO itemdiagnostico (ID_LICENCIADO, ID_CONTROLADOR, ID_LOTEDIAGNOSTICO, "
                "ID_GRUDIAGNOSTICO, ID_SUBGRUDIAGNOSTICO, ID_ITEMDIAGNOSTICO, ORDEM, ID_MATURIDADE, "
                "STATUS_DIAGNOSTICO, ID_ACAO, ITEM_DIAGNOSTICO, DET_DIAGNOSTICO, DESCSUG_DIAGNOSTICO, "
                "ID_ITEMESCOPOLGPD, PROB_DIAGNOSTICO, IMPAC_DIAGNOSTICO, RISCO_DIAGNOSTICO, "
                "PLANO_DIAGNOSTICO) "
                "SELECT :LIC, :CONTROLADOR, :CENARIO, :MODELO, :AREA, :ITEM, :ORDEM, 9, :ABERTO, 5, "
                "DESC_ITEMMATURIDADE, DET_ITEMMATURIDADE, SUGEST_ITEMMATURIDADE, ID_ITEMESCOPOLGPD, "
                "PROB_ITEMMATURIDADE, IMPAC_ITEMMATURIDADE, RISCO_ITEMMATURIDADE, PLANO_ITEMMATURIDADE FROM "
                "itemmaturidade WHERE ID_ITEMMATURIDADE = :ORIGEM AND ID_LICENCIADO = :LIC");
        },
        erro);
}

void ConfigurarEvidencias(Dataset &qryEvidencias)
{
    // ID_EVDIAGNOSTICO orders the evidence rows of one control.
    qryEvidencias.setSql(QStringLiteral("SELECT * FROM evdiagnostico WHERE ID_CHAVEDIAGNOSTICO = :CHAVE AND "
                                        "ID_LICENCIADO = :LIC ORDER BY ID_EVDIAGNOSTICO"));
    qryEvidencias.setUpdateTable(QStringLiteral("evdiagnostico"), QStringLiteral("ID_EVDIAGNOSTICO"));
    qryEvidencias.setCachedUpdates(true);
}

bool AbrirEvidencias(Dataset &qryEvidencias, int idChave)
{
    if (qryEvidencias.sql().isEmpty())
        ConfigurarEvidencias(qryEvidencias);
    return ReabrirDataset(qryEvidencias, qryEvidencias.sql(),
                          {{kLic, nID_Licenciado}, {QStringLiteral("CHAVE"), idChave}});
}

int ContarEvidencias(Connection &conexao, int idChave)
{
    // An invalid scalar converts to 0, so a failed query reads as no evidence.
    return conexao
        .scalar(QStringLiteral("SELECT COUNT(*) FROM evdiagnostico WHERE ID_CHAVEDIAGNOSTICO = :CHAVE AND "
                               "ID_LICENCIADO = :LIC"),
                {{QStringLiteral("CHAVE"), idChave}, {kLic, nID_Licenciado}})
        .toInt();
}

bool AbrirRespostasRespondentes(Dataset &qryRespondentes, int idChave)
{
    // The inner JOIN keeps only answers that have a tabdiagnostico row. The LEFT JOINs keep
    // answers with a missing group or level, with NULL names.
    return ReabrirDataset(
        qryRespondentes,
        QStringLiteral(
            "SELECT R.ID_RESPDIAGNOSTICO, G.NME_GRUPOAPOIO, M.DESC_MATURIDADE, R.OBS_RESPDIANOSTICO "
            "FROM respdiagnostico R JOIN tabdiagnostico T ON T.ID_TABDIAGNOSTICO = "
            "R.ID_TABDIAGNOSTICO LEFT JOIN grupoapoio G ON G.ID_GRUPOAPOIO = T.ID_GRUPOAPOIO LEFT "
            "JOIN maturidade M ON M.ID_MATURIDADE = R.ID_MATURIDADE AND M.ID_LICENCIADO = "
            "R.ID_LICENCIADO WHERE R.ID_CHAVEDIAGNOSTICO = :CHAVE AND R.ID_LICENCIADO = :LIC ORDER "
            "BY R.ID_RESPDIAGNOSTICO"),
        {{kLic, nID_Licenciado}, {QStringLiteral("CHAVE"), idChave}});
}

} // namespace Diagnosticos
