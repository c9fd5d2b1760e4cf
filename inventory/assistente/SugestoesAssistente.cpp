/*
 * Turns cleaned assistant answers into rows for functional areas, business areas and activities.
 * Each Inserir function first counts the rows it expects, then runs its inserts inside
 * emTransacao, which hands them to the window's InsercaoIncerta record. The work lambda returns
 * false at the first failed statement, leaving the message in r.erro. Functional areas take every
 * non-blank line whole; the other two use only lines LerNomeFinalidade can split. Names are cut to
 * the column width before insertion.
 */
#include "SugestoesAssistente.h"

#include "AreasNegocio.h"
#include "Atividades.h"
#include "Caracteres.h"
#include "Connection.h"
#include "ConsultasInventario.h"
#include "Cp1252.h"
#include "InsercaoIncerta.h"
#include "Markdown.h"

#include <algorithm>

using ConsultasInventario::executar;
using ConsultasInventario::primeiraLinha;

namespace {

// The width every suggested name is cut to, in all three inserts.
constexpr int kLarguraNomeSugestao = 60;
// The width a business area's purpose is cut to; an activity's purpose is sent uncut.
constexpr int kLarguraObsArea = 600;

// One "Salvar" in one transaction, through the window's record of its last
// unknown outcome: found stored by the last "Salvar", nothing runs again and
// the rows it would make (previstas) count as stored.
template <typename F>
ResultadoSugestoes emTransacao(Connection &conexao, InsercaoIncerta &registro, int previstas, F &&trabalho)
{
    ResultadoSugestoes r;
    switch (registro.gravar(
        conexao,
        [&] {
            // Reset on entry so the count starts at zero whenever the work runs.
            r.inseridas = 0;
            return trabalho(r);
        },
        &r.erro)) {
    case InsercaoIncerta::Gravou:
        break;
    // An earlier Salvar already stored these rows. The record is cleared and the expected count is
    // reported, because nothing ran this time.
    case InsercaoIncerta::JaGravada:
        registro.esquecer();
        r.inseridas = previstas;
        break;
    // Whatever the lambda counted before it failed is discarded.
    case InsercaoIncerta::Falhou:
        r.inseridas = 0;
        break;
    }
    return r;
}

// The lines "NAME = purpose" of an answer.
int comFinalidade(const QStringList &linhas)
{
    // Counts exactly the lines the inserts accept, so the expected count for the already-stored
    // case equals what the loop would insert.
    return int(std::count_if(linhas.cbegin(), linhas.cend(),
                             [](const QString &l) { return LerNomeFinalidade(l).has_value(); }));
}

} // namespace

QString LimparSugestao(JanelaSugestao janela, const QString &resposta)
{
    return janela == JanelaSugestao::AreasNegocio ? Markdown::removeMarksBeforeHyphen(resposta)
                                                  : Markdown::removeEmphasisAndHeadings(resposta);
}

std::optional<NomeFinalidade> LerNomeFinalidade(const QString &linha)
{
    const QString texto = linha.trimmed();
    const qsizetype igual = texto.indexOf(QLatin1Char('='));
    // Example: "  VENDAS = atender clientes = extra " gives nome "VENDAS" and finalidade "atender
    // clientes = extra". A blank line, or one with no "=", gives nothing.
    if (texto.isEmpty() || igual < 0)
        return std::nullopt;
    return NomeFinalidade{texto.left(igual).trimmed(), texto.mid(igual + 1).trimmed()};
}

QString NomeAreaFuncional(const QString &linha)
{
    // Round trip through Cp1252, so the name holds only what that conversion keeps.
    QString nome = Cp1252::decode(Cp1252::encode(linha));
    // Only ASCII a to z are raised, by subtracting 32; accented letters such as "ç" stay lower
    // case.
    for (QChar &c : nome)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return nome;
}

ResultadoSugestoes InserirAreasFuncionais(Connection &conexao, InsercaoIncerta &registro, int idControlador,
                                          const QStringList &linhas, const QDate &hoje)
{
    // The expected count is the non-blank lines, the same lines the loop inserts.
    const int previstas = int(std::count_if(linhas.cbegin(), linhas.cend(),
                                            [](const QString &l) { return !l.trimmed().isEmpty(); }));
    return emTransacao(conexao, registro, previstas, [&](ResultadoSugestoes &r) {
        for (const QString &linha : linhas) {
            if (linha.trimmed().isEmpty())
                continue;
            // Any statement that does not affect exactly one row stops the loop and fails the
            // whole Salvar.
            if (executar(conexao,
                         QStringLiteral(
                             "INSERT INTO departamento (ID_CONTROLADOR, DTACAD_DEP, DTAEDI_DEP, NOME_DEP, "
                             "RESP_DEP) VALUES (:C, :HOJE, :HOJE, :NOME, :RESP)"),
                         {{QStringLiteral("C"), idControlador},
                          {QStringLiteral("HOJE"), hoje.startOfDay()},
                          {QStringLiteral("NOME"),
                           Caracteres::cortar(NomeAreaFuncional(linha), kLarguraNomeSugestao)},
                          {QStringLiteral("RESP"), QStringLiteral("GESTOR A ÁREA FUNCIONAL")}},
                         &r.erro) != 1)
                return false;
            ++r.inseridas;
        }
        return true;
    });
}

ResultadoSugestoes InserirAreasNegocio(Connection &conexao, InsercaoIncerta &registro, int idLicenciado,
                                       int idControlador, int idDep, const QStringList &linhas)
{
    return emTransacao(conexao, registro, comFinalidade(linhas), [&](ResultadoSugestoes &r) {
        for (const QString &linha : linhas) {
            const std::optional<NomeFinalidade> nf = LerNomeFinalidade(linha);
            if (!nf)
                continue;
            if (executar(
                    conexao,
                    QStringLiteral("INSERT INTO lotemapeamento (ID_LICENCIADO, ID_CONTROLADOR, ID_DEP, "
                                   "DTACRI_LOTEMAP, TITULO_LOTEMAP, OBS_LOTEMAP, RESP_LOTEMAP) VALUES "
                                   "(:ID_LIC, :ID_CTRL, :ID_DEP, CURRENT_DATE, :TITULO, :FINALIDADE, :RESP)"),
                    {{QStringLiteral("ID_LIC"), idLicenciado},
                     {QStringLiteral("ID_CTRL"), idControlador},
                     {QStringLiteral("ID_DEP"), idDep},
                     {QStringLiteral("TITULO"), Caracteres::cortar(nf->nome, kLarguraNomeSugestao)},
                     {QStringLiteral("FINALIDADE"), Caracteres::cortar(nf->finalidade, kLarguraObsArea)},
                     {QStringLiteral("RESP"), QStringLiteral("GESTOR DE ÁREA")}},
                    &r.erro) != 1)
                return false;
            // The new area's key is needed for its WHY subgroup. A missing key, or a negative
            // result from GravarGemeoWhy, fails the transaction.
            const QVariant chave = conexao.lastInsertId();
            if (!chave.isValid() || GravarGemeoWhy(conexao, chave.toInt(), &r.erro) < 0)
                return false;
            ++r.inseridas;
        }
        return true;
    });
}

ResultadoSugestoes InserirAtividades(Connection &conexao, InsercaoIncerta &registro, int idLicenciado,
                                     int idControlador, int idLotemap, const QStringList &linhas,
                                     const QDate &hoje)
{
    return emTransacao(conexao, registro, comFinalidade(linhas), [&](ResultadoSugestoes &r) {
        // The area's row is locked so that the numbers are not taken twice.
        const std::optional<QVariantList> dono = primeiraLinha(
            conexao,
            QStringLiteral("SELECT ID_CONTROLADOR FROM lotemapeamento WHERE ID_LOTEMAP = :A FOR UPDATE"),
            {{QStringLiteral("A"), idLotemap}}, &r.erro);
        // An absent result stops the work; no message is added here.
        if (!dono)
            return false;
        // An empty row, or one owned by a different controller, is refused, so activities cannot
        // be attached to another controller's area.
        if (dono->isEmpty() || dono->at(0).toInt() != idControlador) {
            r.erro = QStringLiteral("a área de negócio não pertence ao agente de tratamento aberto");
            return false;
        }
        // The subgroup and the next order number are read after the lock. A negative subgroup
        // skips ProximaOrdem and fails with the subgroup's error.
        const int subgrupo = GemeoWhy(conexao, idLotemap, &r.erro);
        int ordem = subgrupo < 0 ? -1 : ProximaOrdem(conexao, idLotemap, &r.erro);
        if (ordem < 0)
            return false;
        for (const QString &linha : linhas) {
            const std::optional<NomeFinalidade> nf = LerNomeFinalidade(linha);
            if (!nf)
                continue;
            // Activities take consecutive ordem values in line order, starting at ProximaOrdem's
            // result. A subgroup of 0 is stored as a null Int. The validity date is hoje plus 30
            // days, so 1 March gives 31 March. The purpose is sent uncut, as UTF-8 bytes.
            if (executar(conexao,
                         QStringLiteral(
                             "INSERT INTO loteprocesso (ID_LICENCIADO, ID_CONTROLADOR, ID_LOTEMAP, "
                             "DTACRI_PROCESSO, TITULO_PROCESSO, FINALIDADE_PROCESSO, RESP_PROCESSO, "
                             "ID_SUBGRUPO5W2H, ORDEM, DTAEDI_PROCESSO, DTAVAL_PROCESSO, ID_AGENTE) VALUES "
                             "(:ID_LIC, :ID_CTRL, :ID_DEP, CURRENT_DATE, :TITULO, :FINALIDADE, :RESP, "
                             ":ID5W2H, :ORDEM, CURRENT_DATE, :VAL, :AGENTE)"),
                         {{QStringLiteral("ID_LIC"), idLicenciado},
                          {QStringLiteral("ID_CTRL"), idControlador},
                          {QStringLiteral("ID_DEP"), idLotemap},
                          {QStringLiteral("TITULO"), Caracteres::cortar(nf->nome, kLarguraNomeSugestao)},
                          {QStringLiteral("FINALIDADE"), nf->finalidade.toUtf8()},
                          {QStringLiteral("RESP"), QStringLiteral("GESTOR DE ÁREA")},
                          {QStringLiteral("ID5W2H"),
                           subgrupo > 0 ? QVariant(subgrupo) : QVariant(QMetaType(QMetaType::Int))},
                          {QStringLiteral("ORDEM"), ordem++},
                          {QStringLiteral("VAL"), hoje.addDays(30)},
                          {QStringLiteral("AGENTE"), 0}},
                         &r.erro) != 1)
                return false;
            ++r.inseridas;
        }
        return true;
    });
}
