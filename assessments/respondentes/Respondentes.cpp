/*
 * Stores and reads a run's respondents: rows of tabdiagnostico, each with one answer row in
 * respdiagnostico per distinct question text, every query limited to the tenant nID_Licenciado.
 * Criar draws and seals an access code, checks that the person belongs to the run's controller,
 * and inserts the respondent with unanswered rows at level 9. ConferirCodigo later checks a typed
 * code against a block counter. LerDadosQuestionario feeds the questionnaire page and
 * ImportarArquivo stores its returned file; both list items in kOrdemItens order, so the n-th
 * question line reaches its answer row through RespostasDosItens. Tabular, GravarTabulacao and
 * Resumir consolidate a whole run.
 */
#include "Respondentes.h"

#include "Connection.h"
#include "Dataset.h"
#include "FuncoesBase.h"
#include "InsercaoIncerta.h"
#include "LeituraAvaliacao.h"
#include "Pontuacao.h"
#include "Servicos.h"
#include "Sessao.h"
#include "TextosRespondentes.h"
#include "uLogAcoes.h"

#include <QLocale>

namespace Respondentes {

namespace {

// Name of the bound tenant parameter; every query here binds it to nID_Licenciado, so rows of
// another tenant are never read or changed.
const QString kLicRespondente = QStringLiteral("LIC");
// Kind of code handed to CodigoBloqueado, AcertarCodigo and ContarCodigoErrado, which keeps
// respondent counters apart from those of other kinds.
const QString kTipoCodigo = QStringLiteral("respondente");

// The run's items in the order of the page: model, area, order.
const QString kOrdemItens = QStringLiteral("I.ID_GRUDIAGNOSTICO, I.ID_SUBGRUDIAGNOSTICO, I.ORDEM, "
                                           "I.ID_CHAVEDIAGNOSTICO");

// Sets the error text and returns false, so a bool function can fail in one statement.
bool falhar(QString *erro, const QString &texto)
{
    DefinirErro(erro, texto);
    return false;
}

// The respondent's run and person, when it is the tenant's.
std::optional<SqlRow> respondente(Connection &c, int id)
{
    // Both joins are LEFT JOINs, so a respondent whose person or run row is gone is still found,
    // with empty name, email and title.
    std::optional<SqlRow> r = c.row(
        QStringLiteral("SELECT T.ID_LOTEDIAGNOSTICO, T.PSW_TABDIAGNOSTICO, T.DTALIM_TABDIAGNOSTICO, "
                       "G.NME_GRUPOAPOIO, G.EMAIL_GRUPOAPOIO, G.FUNCAO_GRUPOAPOIO, L.TITULO_LOTEDIAGNOSTICO "
                       "FROM tabdiagnostico T LEFT JOIN grupoapoio G ON G.ID_GRUPOAPOIO = T.ID_GRUPOAPOIO "
                       "LEFT JOIN lotediagnostico L ON L.ID_LOTEDIAGNOSTICO = T.ID_LOTEDIAGNOSTICO "
                       "WHERE T.ID_TABDIAGNOSTICO = :ID AND T.ID_LICENCIADO = :LIC"),
        {{QStringLiteral("ID"), id}, {kLicRespondente, nID_Licenciado}});
    // A query failure and an empty row both count as "not found", so callers only test the
    // optional.
    if (!r || r->isEmpty())
        return std::nullopt;
    return r;
}

// Maps a level to its slot in Contagens: levels 1 to 6 go to slots 0 to 5 and level 9 (unanswered)
// to slot 6; for example level 4 lands in slot 3.
int indiceNivel(int nivel)
{
    return nivel == 9 ? 6 : nivel - 1;
}

} // namespace

// Sets up the grid of a run's respondents; Abrir calls it only once, while the dataset's SQL is
// still empty.
void Configurar(Dataset &q)
{
    // TOTSIM counts answers below level 9, that is, answered ones; TOTAL counts every answer row
    // of the respondent.
    q.setSql(QStringLiteral(
        "SELECT T.*, G.NME_GRUPOAPOIO, G.FUNCAO_GRUPOAPOIO, G.EMAIL_GRUPOAPOIO, "
        "(SELECT COUNT(*) FROM respdiagnostico R WHERE R.ID_TABDIAGNOSTICO = T.ID_TABDIAGNOSTICO AND "
        "R.ID_MATURIDADE < 9) AS TOTSIM, (SELECT COUNT(*) FROM respdiagnostico R WHERE R.ID_TABDIAGNOSTICO = "
        "T.ID_TABDIAGNOSTICO) AS TOTAL FROM tabdiagnostico T LEFT JOIN grupoapoio G ON G.ID_GRUPOAPOIO = "
        "T.ID_GRUPOAPOIO WHERE T.ID_LOTEDIAGNOSTICO = :CENARIO AND T.ID_LICENCIADO = :LIC "
        "ORDER BY G.NME_GRUPOAPOIO, T.ID_TABDIAGNOSTICO"));
    // Edits are written only to tabdiagnostico by its key; the joined person fields and the two
    // counts are marked read-only because they have no column there.
    q.setUpdateTable(QStringLiteral("tabdiagnostico"), QStringLiteral("ID_TABDIAGNOSTICO"));
    q.setReadOnlyFields({QStringLiteral("NME_GRUPOAPOIO"), QStringLiteral("FUNCAO_GRUPOAPOIO"),
                         QStringLiteral("EMAIL_GRUPOAPOIO"), QStringLiteral("TOTSIM"),
                         QStringLiteral("TOTAL")});
    // Shows progress as answered over total; a respondent with 3 of 10 answered shows "3 / 10".
    q.addCalculatedField(QStringLiteral("RESPOSTAS"), QMetaType(QMetaType::QString), [](const Dataset &d) {
        return d.value(QStringLiteral("TOTSIM")).toString() + QStringLiteral(" / ") +
               d.value(QStringLiteral("TOTAL")).toString();
    });
    // Status 1, which Finalizar sets, reads as concluded; every other value reads as open.
    q.addCalculatedField(QStringLiteral("STATUS"), QMetaType(QMetaType::QString), [](const Dataset &d) {
        return d.value(QStringLiteral("STATUS_TABDIAGNOSTICO")).toInt() == 1 ? TextosRespondentes::CONCLUIDO
                                                                             : TextosRespondentes::ABERTO;
    });
    // Edits stay in the dataset until it is applied, not written row by row.
    q.setCachedUpdates(true);
}

// Reopens with the same SQL, binding only the tenant and the run, so Configurar's calculated
// fields and settings are kept.
bool Abrir(Dataset &q, int idCenario)
{
    if (q.sql().isEmpty())
        Configurar(q);
    return ReabrirDataset(q, q.sql(),
                          {{kLicRespondente, nID_Licenciado}, {QStringLiteral("CENARIO"), idCenario}});
}

// Lists the support-group people of one controller, the people Criar accepts for a respondent of
// that controller's run.
bool AbrirGrupoApoio(Dataset &qryGA, int idControlador)
{
    return ReabrirDataset(
        qryGA,
        QStringLiteral("SELECT ID_GRUPOAPOIO, NME_GRUPOAPOIO, FUNCAO_GRUPOAPOIO, EMAIL_GRUPOAPOIO "
                       "FROM grupoapoio WHERE ID_CONTROLADOR = :C AND ID_LICENCIADO = :LIC "
                       "ORDER BY NME_GRUPOAPOIO, ID_GRUPOAPOIO"),
        {{QStringLiteral("C"), idControlador}, {kLicRespondente, nID_Licenciado}});
}

// Only open respondents (status 0) with a valid limit are late, and the limit day itself already
// counts: limit and today both on the 10th gives true.
bool Atrasado(const QDate &limite, int status, const QDate &hoje)
{
    return status == 0 && limite.isValid() && limite <= hoje;
}

// Checks run in this order and the first failure is returned with the field to focus; with both
// dates invalid the creation date is named. Equal creation and limit dates pass.
Checagem Checar(const QDate &criacao, const QDate &limite, int idPessoa)
{
    if (!criacao.isValid())
        return {TextosRespondentes::SEM_DATA_CRIACAO, Campo::Criacao};
    if (!limite.isValid())
        return {TextosRespondentes::SEM_DATA_LIMITE, Campo::Limite};
    if (criacao > limite)
        return {TextosRespondentes::LIMITE_ANTES_CRIACAO, Campo::Limite};
    if (idPessoa <= 0)
        return {TextosRespondentes::SEM_PESSOA, Campo::Pessoa};
    return {};
}

// Returns the new respondent's key, or 0 on failure with erro set; codigo gets the plain code to
// hand over, while only its sealed form is stored.
int Criar(Connection &c, const NovoRespondente &n, QString *codigo, QString *erro, InsercaoIncerta *lote)
{
    const QString novo = SortearCodigoAcesso();
    // An empty sealed code means sealing failed and nothing is inserted.
    const QString selado = SelarCodigoAcesso(novo, erro);
    if (selado.isEmpty())
        return 0;
    // The person must be one of the run's controller's support group.
    const QVariant dono = c.scalar(
        QStringLiteral("SELECT COUNT(*) FROM grupoapoio G JOIN lotediagnostico L ON L.ID_CONTROLADOR = "
                       "G.ID_CONTROLADOR WHERE G.ID_GRUPOAPOIO = :P AND L.ID_LOTEDIAGNOSTICO = :CENARIO AND "
                       "L.ID_LICENCIADO = :LIC"),
        {{QStringLiteral("P"), n.pessoa},
         {QStringLiteral("CENARIO"), n.cenario},
         {kLicRespondente, nID_Licenciado}});
    // Exactly one matching row is required; a failed query yields 0 and reports the database error
    // instead of the ownership message.
    if (dono.toInt() != 1) {
        DefinirErro(erro, c.lastError().isEmpty() ? TextosRespondentes::PESSOA_DE_OUTRO : c.lastError());
        return 0;
    }
    int id = 0;
    // With no batch given, a local InsercaoIncerta records this single insert; a caller's lote
    // keeps its record across repeated calls.
    InsercaoIncerta avulsa(QStringLiteral("tabdiagnostico"), QStringLiteral("ID_TABDIAGNOSTICO"));
    InsercaoIncerta &registro = lote ? *lote : avulsa;
    const InsercaoIncerta::Resultado r = registro.gravar(
        c,
        [&] {
            // The devolution date is stored as NULL when it is not valid.
            if (!c.exec(QStringLiteral("INSERT INTO tabdiagnostico (ID_LICENCIADO, ID_LOTEDIAGNOSTICO, "
                                       "ID_GRUPOAPOIO, DTA_TABDIAGNOSTICO, DTALIM_TABDIAGNOSTICO, "
                                       "DTADEV_TABDIAGNOSTICO, PSW_TABDIAGNOSTICO, STATUS_TABDIAGNOSTICO) "
                                       "VALUES (:LIC, :CENARIO, :P, :CRI, :LIM, :DEV, :PSW, :ST)"),
                        {{kLicRespondente, nID_Licenciado},
                         {QStringLiteral("CENARIO"), n.cenario},
                         {QStringLiteral("P"), n.pessoa},
                         {QStringLiteral("CRI"), n.criacao},
                         {QStringLiteral("LIM"), n.limite},
                         {QStringLiteral("DEV"), n.devolucao.isValid() ? QVariant(n.devolucao) : QVariant()},
                         {QStringLiteral("PSW"), selado},
                         {QStringLiteral("ST"), n.status}}))
                return false;
            // The answer rows below need the new key, so a missing key ends the insert as failed.
            id = UltimaChaveInserida(c);
            if (id <= 0)
                return false;
            // One row per distinct question text: the first item of that text in the run's order.
            return c.exec(
                QStringLiteral(
                    "INSERT INTO respdiagnostico (ID_LICENCIADO, ID_TABDIAGNOSTICO, ID_MATURIDADE, "
                    "OBS_RESPDIANOSTICO, ID_CHAVEDIAGNOSTICO, ORDEM_RESPDIAGNOSTICO) "
                    "SELECT :LIC, :T, 9, '', I.ID_CHAVEDIAGNOSTICO, I.ORDEM FROM itemdiagnostico I "
                    "WHERE I.ID_LOTEDIAGNOSTICO = :CENARIO AND I.ID_LICENCIADO = :LIC AND NOT EXISTS ("
                    "SELECT 1 FROM itemdiagnostico J WHERE J.ID_LOTEDIAGNOSTICO = I.ID_LOTEDIAGNOSTICO AND "
                    "J.ID_LICENCIADO = I.ID_LICENCIADO AND J.ITEM_DIAGNOSTICO = I.ITEM_DIAGNOSTICO AND "
                    "(J.ID_GRUDIAGNOSTICO, J.ID_SUBGRUDIAGNOSTICO, J.ORDEM, J.ID_CHAVEDIAGNOSTICO) < "
                    "(I.ID_GRUDIAGNOSTICO, I.ID_SUBGRUDIAGNOSTICO, I.ORDEM, I.ID_CHAVEDIAGNOSTICO)) "
                    "ORDER BY ") +
                    kOrdemItens,
                {{kLicRespondente, nID_Licenciado},
                 {QStringLiteral("T"), id},
                 {QStringLiteral("CENARIO"), n.cenario}});
        },
        erro);
    // The respondent was already inserted earlier, so its key comes from the record, which is then
    // cleared for the next insert.
    if (r == InsercaoIncerta::JaGravada) {
        // stored by the last "Salvar", with the code sealed then
        id = registro.chave().toInt();
        registro.esquecer();
        // The code sealed in that earlier insert differs from the one drawn in this call, so the
        // stored one is opened and returned instead of novo.
        if (codigo)
            *codigo = Codigo(c, id).value_or(QString());
        return id;
    }
    if (r != InsercaoIncerta::Gravou)
        return 0;
    if (codigo)
        *codigo = novo;
    return id;
}

std::optional<QString> Codigo(Connection &c, int idRespondente)
{
    // Goes through respondente, so a respondent of another tenant has no code.
    const std::optional<SqlRow> r = respondente(c, idRespondente);
    if (!r)
        return std::nullopt;
    return AbrirCodigoAcesso(r->value(QStringLiteral("PSW_TABDIAGNOSTICO")).toString());
}

// Checks the block first, so even the right code is refused while the respondent is blocked.
EntradaArea ConferirCodigo(Connection &c, int idRespondente, const QString &digitado)
{
    if (CodigoBloqueado(kTipoCodigo, idRespondente))
        return EntradaArea::Bloqueada;
    const std::optional<SqlRow> r = respondente(c, idRespondente);
    if (!r)
        return EntradaArea::Indisponivel;
    const std::optional<QString> codigo =
        AbrirCodigoAcesso(r->value(QStringLiteral("PSW_TABDIAGNOSTICO")).toString());
    // A respondent without a code (made before codes were kept) is not entered with one.
    if (!codigo || codigo->isEmpty())
        return EntradaArea::Indisponivel;
    // A right code resets the counter before entry is allowed.
    if (digitado == *codigo) {
        AcertarCodigo(kTipoCodigo, idRespondente);
        return EntradaArea::Liberada;
    }
    // A false return means the wrong code did not reach the block, so only the code is refused; a
    // true one means this attempt blocked the respondent.
    if (!ContarCodigoErrado(kTipoCodigo, idRespondente))
        return EntradaArea::CodigoInvalido;
    // Logs the agent, the run's title and the person's name, separated by carriage returns.
    RegistrarLog(LOG_AREA_RESPONDENTE,
                 TextosRespondentes::LOG_BLOQUEOU + Sessao::rotuloAgente() + QLatin1Char('\r') +
                     r->value(QStringLiteral("TITULO_LOTEDIAGNOSTICO")).toString() + QLatin1Char('\r') +
                     r->value(QStringLiteral("NME_GRUPOAPOIO")).toString());
    return EntradaArea::Bloqueada;
}

// Fills the page data from the database only; the logo, its link and the chart library are left
// empty for the caller to set.
std::optional<DadosQuestionario> LerDadosQuestionario(Connection &c, int idRespondente, QString *erro)
{
    const std::optional<SqlRow> r = respondente(c, idRespondente);
    if (!r) {
        DefinirErro(erro, c.lastError().isEmpty() ? TextosRespondentes::SEM_RESPONDENTE : c.lastError());
        return std::nullopt;
    }
    DadosQuestionario d;
    d.agente = Sessao::rotuloAgente();
    d.titulo = r->value(QStringLiteral("TITULO_LOTEDIAGNOSTICO")).toString();
    d.nome = r->value(QStringLiteral("NME_GRUPOAPOIO")).toString();
    d.email = r->value(QStringLiteral("EMAIL_GRUPOAPOIO")).toString();
    d.setor = r->value(QStringLiteral("FUNCAO_GRUPOAPOIO")).toString();
    d.prazo = r->value(QStringLiteral("DTALIM_TABDIAGNOSTICO")).toDate();
    // The items come in kOrdemItens order, the same order RespostasDosItens uses, so the page's
    // n-th question and the n-th answer row stand for the same item.
    const bool ok = c.forEachRow(
        QStringLiteral("SELECT S.DESC_SUBGRUDIAGNOSTICO, I.ITEM_DIAGNOSTICO, I.DESCSUG_DIAGNOSTICO "
                       "FROM itemdiagnostico I LEFT JOIN subgrupodiagnostico S ON S.ID_LOTEDIAGNOSTICO = "
                       "I.ID_LOTEDIAGNOSTICO AND S.ID_SUBGRUDIAGNOSTICO = I.ID_SUBGRUDIAGNOSTICO "
                       "WHERE I.ID_LOTEDIAGNOSTICO = :CENARIO AND I.ID_LICENCIADO = :LIC ORDER BY ") +
            kOrdemItens,
        {{QStringLiteral("CENARIO"), r->value(QStringLiteral("ID_LOTEDIAGNOSTICO"))},
         {kLicRespondente, nID_Licenciado}},
        [&](const SqlRow &l) {
            // Columns are read by position: area, question text, explanation.
            d.itens << ItemQuestionario{l.value(0).toString(), l.value(1).toString(), l.value(2).toString()};
            return true;
        });
    // A failed query returns no data at all, so a half-filled item list is never used.
    if (!ok) {
        DefinirErro(erro, c.lastError());
        return std::nullopt;
    }
    return d;
}

std::optional<Pessoa> LerPessoa(Connection &c, int idRespondente)
{
    const std::optional<SqlRow> r = respondente(c, idRespondente);
    if (!r)
        return std::nullopt;
    // The email is trimmed because LerArquivoQuestionario compares it with the address written in
    // the file.
    return Pessoa{r->value(QStringLiteral("NME_GRUPOAPOIO")).toString(),
                  r->value(QStringLiteral("EMAIL_GRUPOAPOIO")).toString().trimmed(),
                  r->value(QStringLiteral("FUNCAO_GRUPOAPOIO")).toString()};
}

// Returns one value per item of the run in page order: the lowest answer row of the respondent
// with that item's text, or 0 when there is none. Items sharing a text get the same row, matching
// the one row per text made by Criar.
QList<int> RespostasDosItens(Connection &c, int idRespondente)
{
    QList<int> out;
    c.forEachRow(QStringLiteral(
                     "SELECT (SELECT MIN(R.ID_RESPDIAGNOSTICO) FROM respdiagnostico R JOIN itemdiagnostico J "
                     "ON J.ID_CHAVEDIAGNOSTICO = R.ID_CHAVEDIAGNOSTICO WHERE R.ID_TABDIAGNOSTICO = "
                     "T.ID_TABDIAGNOSTICO AND J.ITEM_DIAGNOSTICO = I.ITEM_DIAGNOSTICO) FROM tabdiagnostico T "
                     "JOIN itemdiagnostico I ON I.ID_LOTEDIAGNOSTICO = T.ID_LOTEDIAGNOSTICO AND "
                     "I.ID_LICENCIADO = T.ID_LICENCIADO WHERE T.ID_TABDIAGNOSTICO = :T AND "
                     "T.ID_LICENCIADO = :LIC ORDER BY ") +
                     kOrdemItens,
                 {{QStringLiteral("T"), idRespondente}, {kLicRespondente, nID_Licenciado}},
                 [&](const SqlRow &l) {
                     out << l.value(0).toInt();
                     return true;
                 });
    return out;
}

// The whole file is checked by LerArquivoQuestionario against the person's email and the item
// count before anything is written.
bool ImportarArquivo(Connection &c, int idRespondente, const QByteArray &bytes, QString *erro,
                     QStringList *cortadas)
{
    const std::optional<Pessoa> pessoa = LerPessoa(c, idRespondente);
    if (!pessoa)
        return falhar(erro, TextosRespondentes::SEM_RESPONDENTE);
    const QList<int> linhas = RespostasDosItens(c, idRespondente);
    const LeituraQuestionario lido = LerArquivoQuestionario(bytes, pessoa->email, int(linhas.size()));
    if (!lido.ok())
        return falhar(erro, lido.mensagem());
    const bool gravou = c.runInTransaction(
        [&] {
            for (const RespostaQuestionario &r : lido.respostas) {
                // QList::value gives 0 for an index past the list, so such an item is skipped like
                // one without a row.
                const int id = linhas.value(r.item);
                if (id <= 0)
                    continue; // an item without an answer row of its text
                // The respondent key is part of the condition, so a row of another respondent is
                // never changed.
                if (!c.exec(
                        QStringLiteral("UPDATE respdiagnostico SET ID_MATURIDADE = :N, OBS_RESPDIANOSTICO = "
                                       ":OBS WHERE ID_RESPDIAGNOSTICO = :ID AND ID_TABDIAGNOSTICO = :T"),
                        {{QStringLiteral("N"), r.nivel},
                         {QStringLiteral("OBS"), r.observacao},
                         {QStringLiteral("ID"), id},
                         {QStringLiteral("T"), idRespondente}}))
                    return false;
            }
            return true;
        },
        erro);
    // Cut observations are reported only when the answers were stored.
    if (gravou && cortadas)
        *cortadas = lido.cortadas;
    return gravou;
}

// With soNaoRespondidas only level 9 rows are listed, ordered by question text; otherwise every
// answer row comes in page order.
QList<LinhaResposta> Linhas(Connection &c, int idRespondente, bool soNaoRespondidas)
{
    QList<LinhaResposta> out;
    c.forEachRow(
        QStringLiteral(
            "SELECT R.ID_RESPDIAGNOSTICO, I.ORDEM, I.ITEM_DIAGNOSTICO, I.DET_DIAGNOSTICO, "
            "R.ID_MATURIDADE, R.OBS_RESPDIANOSTICO FROM respdiagnostico R JOIN itemdiagnostico I ON "
            "I.ID_CHAVEDIAGNOSTICO = R.ID_CHAVEDIAGNOSTICO WHERE R.ID_TABDIAGNOSTICO = :T AND "
            "R.ID_LICENCIADO = :LIC") +
            (soNaoRespondidas ? QStringLiteral(" AND R.ID_MATURIDADE = 9 ORDER BY I.ITEM_DIAGNOSTICO, "
                                               "R.ID_RESPDIAGNOSTICO")
                              : QStringLiteral(" ORDER BY ") + kOrdemItens),
        {{QStringLiteral("T"), idRespondente}, {kLicRespondente, nID_Licenciado}}, [&](const SqlRow &l) {
            out << LinhaResposta{l.value(0).toInt(),    l.value(1).toInt(), l.value(2).toString(),
                                 l.value(3).toString(), l.value(4).toInt(), l.value(5).toString()};
            return true;
        });
    return out;
}

bool GravarResposta(Connection &c, int idRespondente, int idResposta, int nivel,
                    const std::optional<QString> &observacao, QString *erro)
{
    // Accepts the levels Pontuacao::respondido allows plus NaoRespondido; anything else is refused
    // before the update.
    if (!Pontuacao::respondido(nivel) && nivel != Pontuacao::NaoRespondido)
        return falhar(erro, TextosRespondentes::NIVEL_FORA);
    QString sql = QStringLiteral("UPDATE respdiagnostico SET ID_MATURIDADE = :N");
    QVariantMap p{{QStringLiteral("N"), nivel},
                  {QStringLiteral("ID"), idResposta},
                  {QStringLiteral("T"), idRespondente},
                  {kLicRespondente, nID_Licenciado}};
    // Without an observation the column is left as it is; with one it is cut to TAMANHO_OBSERVACAO
    // characters.
    if (observacao) {
        sql += QStringLiteral(", OBS_RESPDIANOSTICO = :OBS");
        p.insert(QStringLiteral("OBS"), observacao->left(TAMANHO_OBSERVACAO));
    }
    sql +=
        QStringLiteral(" WHERE ID_RESPDIAGNOSTICO = :ID AND ID_TABDIAGNOSTICO = :T AND ID_LICENCIADO = :LIC");
    if (!c.exec(sql, p))
        return falhar(erro, c.lastError());
    return true;
}

Totais ContarRespostas(Connection &c, int idRespondente)
{
    // The comparison inside SUM counts answered rows; COALESCE makes it 0 for a respondent without
    // rows, where SUM gives NULL.
    const std::optional<SqlRow> r = c.row(
        QStringLiteral("SELECT COUNT(*), COALESCE(SUM(ID_MATURIDADE < 9), 0) FROM respdiagnostico WHERE "
                       "ID_TABDIAGNOSTICO = :T AND ID_LICENCIADO = :LIC"),
        {{QStringLiteral("T"), idRespondente}, {kLicRespondente, nID_Licenciado}});
    // A failed query gives empty totals.
    if (!r || r->isEmpty())
        return {};
    return {r->value(0).toInt(), r->value(1).toInt()};
}

// Marks the respondent concluded with today as return date; Configurar's STATUS column then reads
// it as concluded.
bool Finalizar(Connection &c, int idRespondente, const QDate &hoje, QString *erro)
{
    if (!c.execOne(
            QStringLiteral("UPDATE tabdiagnostico SET DTADEV_TABDIAGNOSTICO = :HOJE, "
                           "STATUS_TABDIAGNOSTICO = 1 WHERE ID_TABDIAGNOSTICO = :T AND ID_LICENCIADO = :LIC"),
            {{QStringLiteral("HOJE"), hoje},
             {QStringLiteral("T"), idRespondente},
             {kLicRespondente, nID_Licenciado}}))
        return falhar(erro, c.lastError());
    return true;
}

// Returns the level with the highest count, slot i standing for niveis[i]; ties keep the earlier
// slot since only a larger count replaces it. Counts {0,2,2,0,0,0,5} give 9; all zero gives 1.
int NivelMaisFrequente(const Contagens &k)
{
    static const int niveis[7] = {1, 2, 3, 4, 5, 6, 9};
    int nivel = 1;
    int maior = k[0];
    for (int i = 1; i < 7; ++i)
        if (k[i] > maior) {
            maior = k[i];
            nivel = niveis[i];
        }
    return nivel;
}

// Merges all respondents of a run into one row per question text, counting how many chose each
// level.
QList<LinhaTabulacao> Tabular(Connection &c, int idCenario)
{
    QList<LinhaTabulacao> out;
    QHash<QString, qsizetype> porTexto;
    // Every answer of the run, in order; one row per question text, keyed by
    // the first answer row of the text.
    c.forEachRow(
        QStringLiteral("SELECT R.ID_CHAVEDIAGNOSTICO, R.ORDEM_RESPDIAGNOSTICO, R.OBS_RESPDIANOSTICO, "
                       "I.ITEM_DIAGNOSTICO, R.ID_MATURIDADE FROM respdiagnostico R JOIN tabdiagnostico T ON "
                       "T.ID_TABDIAGNOSTICO = R.ID_TABDIAGNOSTICO JOIN itemdiagnostico I ON "
                       "I.ID_CHAVEDIAGNOSTICO = R.ID_CHAVEDIAGNOSTICO WHERE T.ID_LOTEDIAGNOSTICO = :CENARIO "
                       "AND T.ID_LICENCIADO = :LIC ORDER BY R.ORDEM_RESPDIAGNOSTICO, R.ID_RESPDIAGNOSTICO"),
        {{QStringLiteral("CENARIO"), idCenario}, {kLicRespondente, nID_Licenciado}}, [&](const SqlRow &l) {
            // The first answer row met for a text, in ORDEM_RESPDIAGNOSTICO then row order,
            // supplies the item key, order and observation of its row; later rows with that text
            // only add to its counts.
            const QString texto = l.value(3).toString();
            auto it = porTexto.constFind(texto);
            if (it == porTexto.cend()) {
                LinhaTabulacao t;
                t.chave = l.value(0).toInt();
                t.ordem = l.value(1).toInt();
                t.observacao = l.value(2).toString();
                t.pergunta = texto;
                // The map keeps the row's position in out, which stays valid while rows are
                // appended.
                it = porTexto.insert(texto, out.size());
                out << t;
            }
            const int nivel = l.value(4).toInt();
            // Levels outside the accepted ones are not counted anywhere.
            if (Pontuacao::respondido(nivel) || nivel == Pontuacao::NaoRespondido)
                ++out[*it].contagens[indiceNivel(nivel)];
            return true;
        });
    // The most frequent level is worked out only after every row has been counted.
    for (LinhaTabulacao &t : out)
        t.maior = NivelMaisFrequente(t.contagens);
    return out;
}

// Counts a run's answers per level, with the tenant's description of each level.
Resumo Resumir(Connection &c, int idCenario)
{
    Resumo r;
    const QVariantMap p{{QStringLiteral("CENARIO"), idCenario}, {kLicRespondente, nID_Licenciado}};
    c.forEachRow(
        QStringLiteral("SELECT R.ID_MATURIDADE, M.DESC_MATURIDADE, COUNT(*) FROM respdiagnostico R JOIN "
                       "tabdiagnostico T ON T.ID_TABDIAGNOSTICO = R.ID_TABDIAGNOSTICO LEFT JOIN maturidade "
                       "M ON M.ID_MATURIDADE = R.ID_MATURIDADE AND M.ID_LICENCIADO = T.ID_LICENCIADO "
                       "WHERE T.ID_LOTEDIAGNOSTICO = :CENARIO AND T.ID_LICENCIADO = :LIC "
                       "GROUP BY R.ID_MATURIDADE, M.DESC_MATURIDADE ORDER BY R.ID_MATURIDADE"),
        p, [&](const SqlRow &l) {
            const int nivel = l.value(0).toInt();
            const int n = l.value(2).toInt();
            r.frequencias << Frequencia{nivel, l.value(1).toString(), n};
            // Level 9 adds to the unanswered total and every other level to the answered total;
            // both also add to the overall total.
            r.total += n;
            (nivel == 9 ? r.naoRespondidas : r.respondidas) += n;
            return true;
        });
    // Respondents are counted apart, so one without answer rows still counts.
    r.respondentes =
        c.scalar(QStringLiteral("SELECT COUNT(*) FROM tabdiagnostico WHERE ID_LOTEDIAGNOSTICO = :CENARIO AND "
                                "ID_LICENCIADO = :LIC"),
                 p)
            .toInt();
    return r;
}

// Percentage of answered rows in Brazilian format with two decimals; 3 answered of 8 gives 37.5,
// shown as "37,50%". Removing '.' drops any group separator and no answers at all gives "0,00%".
QString PercentualRespondido(const Resumo &r)
{
    const int todos = r.respondidas + r.naoRespondidas;
    const double v = todos > 0 ? r.respondidas * 100.0 / todos : 0.0;
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2).remove(QLatin1Char('.')) +
           QLatin1Char('%');
}

// Writes each merged row's level back to its item; all rows go in one transaction and the first
// failed update stops the loop with false.
bool GravarTabulacao(Connection &c, int idCenario, const QList<LinhaTabulacao> &linhas, QString *erro)
{
    return c.runInTransaction(
        [&] {
            for (const LinhaTabulacao &t : linhas) {
                // When pontuarConsolidado gives figures for the level, probability, impact, risk
                // and residual are updated too; otherwise those columns keep their values.
                const std::optional<Pontuacao::FigurasConsolidadas> f =
                    Pontuacao::pontuarConsolidado(t.maior);
                QVariantMap p{{QStringLiteral("N"), t.maior},
                              {QStringLiteral("ID"), t.chave},
                              {QStringLiteral("CENARIO"), idCenario},
                              {kLicRespondente, nID_Licenciado}};
                QString sql = QStringLiteral("UPDATE itemdiagnostico SET ID_MATURIDADE = :N");
                if (f) {
                    sql +=
                        QStringLiteral(", PROB_DIAGNOSTICO = :P, IMPAC_DIAGNOSTICO = :I, RISCO_DIAGNOSTICO = "
                                       ":R, RESIDUAL_ACAO = :RES");
                    p.insert(QStringLiteral("P"), f->probabilidade);
                    p.insert(QStringLiteral("I"), f->impacto);
                    p.insert(QStringLiteral("R"), f->risco);
                    p.insert(QStringLiteral("RES"), f->residual);
                }
                sql +=
                    QStringLiteral(" WHERE ID_CHAVEDIAGNOSTICO = :ID AND ID_LOTEDIAGNOSTICO = :CENARIO AND "
                                   "ID_LICENCIADO = :LIC");
                if (!c.exec(sql, p))
                    return false;
            }
            return true;
        },
        erro);
}

// Lists a run's respondents with their creation and limit dates, ordered by person name and then
// key.
QList<Participante> Participantes(Connection &c, int idCenario)
{
    QList<Participante> out;
    c.forEachRow(
        QStringLiteral("SELECT T.ID_TABDIAGNOSTICO, G.NME_GRUPOAPOIO, G.FUNCAO_GRUPOAPOIO, "
                       "T.DTA_TABDIAGNOSTICO, T.DTALIM_TABDIAGNOSTICO FROM tabdiagnostico T LEFT JOIN "
                       "grupoapoio G ON G.ID_GRUPOAPOIO = T.ID_GRUPOAPOIO WHERE T.ID_LOTEDIAGNOSTICO = "
                       ":CENARIO AND T.ID_LICENCIADO = :LIC ORDER BY G.NME_GRUPOAPOIO, T.ID_TABDIAGNOSTICO"),
        {{QStringLiteral("CENARIO"), idCenario}, {kLicRespondente, nID_Licenciado}}, [&](const SqlRow &l) {
            out << Participante{l.value(0).toInt(), l.value(1).toString(), l.value(2).toString(),
                                l.value(3).toDate(), l.value(4).toDate()};
            return true;
        });
    return out;
}

// Lists one respondent's answers with question text, level and observation, in answer row order.
QList<RespostaImpressa> RespostasImpressas(Connection &c, int idRespondente)
{
    QList<RespostaImpressa> out;
    c.forEachRow(
        QStringLiteral("SELECT R.ORDEM_RESPDIAGNOSTICO, I.ITEM_DIAGNOSTICO, R.ID_MATURIDADE, "
                       "R.OBS_RESPDIANOSTICO FROM respdiagnostico R JOIN itemdiagnostico I ON "
                       "I.ID_CHAVEDIAGNOSTICO = R.ID_CHAVEDIAGNOSTICO WHERE R.ID_TABDIAGNOSTICO = :T AND "
                       "R.ID_LICENCIADO = :LIC ORDER BY R.ID_RESPDIAGNOSTICO"),
        {{QStringLiteral("T"), idRespondente}, {kLicRespondente, nID_Licenciado}}, [&](const SqlRow &l) {
            out << RespostaImpressa{l.value(0).toInt(), l.value(1).toString(), l.value(2).toInt(),
                                    l.value(3).toString()};
            return true;
        });
    return out;
}

} // namespace Respondentes
