/*
 * Builds the parts of one 5W2H pillar's data mapping: the pillar's question and assistant prompt
 * from the kPilares table, the queries and parameter that load the pillar's catalogue and
 * subgroups, the scopes used to swap catalogue items, the inserting of chosen catalogue items as
 * mapping rows of an activity, and the new catalogue item with its check. A pillar is mappable
 * only if it has a row in kPilares. PerguntaPilar, PromptMapeamento, IncluirItens and NovoItem
 * fall back or fail for other numbers. ConfigurarItensPilar and ConfigurarSubgruposPilar set the
 * SQL once, and AbrirPilar then binds a pillar and reopens a query.
 */
#include "MapeamentoDados.h"

#include "Atividades.h"
#include "Connection.h"
#include "ConsultasInventario.h"
#include "Dataset.h"
#include "FuncoesBase.h"
#include "InsercaoIncerta.h"
#include "OrdemExibicao.h"
#include "TextosAtividades.h"

#include <QStringList>

using ConsultasInventario::executar;
using ConsultasInventario::primeiraLinha;

namespace {

// The parameter name written as :PARAM0 in both queries below; AbrirPilar binds the pillar to it,
// so this name and the SQL text must stay in step.
const QString kParamMapeamento = QStringLiteral("PARAM0");

// One set of prompt texts per mapped pillar: pergunta is the window's question, tarefa is spliced
// into the first prompt line, and lista and formato each become a prompt line of their own.
struct TextosPilar
{
    int pilar;
    const char *pergunta;
    const char *tarefa;
    const char *lista;
    const char *formato;
};

// Pillar 3 has no row, and that alone keeps it out of PilarMapeavel, PerguntaPilar and
// PromptMapeamento; adding a row makes a pillar mappable everywhere.
const TextosPilar kPilares[] = {
    {1, "QUAIS SÃO OS DADOS?", "mapear OS DADOS E A a finalidade do tratamento de dados pessoais",
     "Liste os tipos de dados, e para cada uma, descreva a finalidade do tratamento de dados pessoais "
     "realizado no "
     "seu contexto.",
     "Formato da resposta: NOME DO DADO = Finalidade do tratamento de dados pessoais"},
    {2, "QUEM SÃO OS TITULARES?",
     "listar OS TITULARES DE DADOS E A a finalidade do tratamento de dados pessoais",
     "Liste  OS TITULARES DE DADOS, e para cada uma, descreva a finalidade do tratamento de dados pessoais "
     "realizado no seu contexto.",
     "Formato da resposta: TITULARES = Finalidade do tratamento de dados pessoais"},
    {4, "ONDE FICAM ARMAZENADOS?",
     "mapear OS LOCAIS DE ARMAZENAMENTO DE DADOS E A a finalidade do tratamento de dados pessoais",
     "Liste OS LOCAIS DE ARMAZENAMENTO DE DADOS, e para cada uma, descreva a finalidade do tratamento de "
     "dados "
     "pessoais realizado no seu contexto.",
     "Formato da resposta: ARMAZENAMENTO = Finalidade do tratamento de dados pessoais"},
    {5, "QUANDO SÃO COLETADOS?",
     "mapear ORIGEM DA COLETA DOS DADOS OU OS MEIOS DA COLETA E A a finalidade do tratamento de dados "
     "pessoais",
     "Liste a ORIGEM DA COLETA DOS DADOS OU OS MEIOS DA COLETA, e para cada uma, descreva a finalidade do "
     "tratamento de dados pessoais realizado no seu contexto.",
     "Formato da resposta: ORIGEM = Finalidade do tratamento de dados pessoais"},
    {6, "COMO SÃO TRATADOS?",
     "mapear A LISTA DE ATIVOS DE TRATAMENTO DOS DADOS, SOFTWARES E PROCEDIMENTOS DE TRATAMENTO DE DADOS E A "
     "a "
     "finalidade do tratamento de dados pessoais",
     "Liste os ATIVOS DE TRATAMENTO DOS DADOS, SOFTWARES E PROCEDIMENTOS DE TRATAMENTO DE DADOS, e para cada "
     "uma, "
     "descreva a finalidade do tratamento de dados pessoais realizado no seu contexto.",
     "Formato da resposta: COMO SÃO TRATADOS = Finalidade do tratamento de dados pessoais"},
    {7, "QUANTO TEMPO FICAM RETIDOS?",
     "mapear TEMPOS / PERÍODOS DE RETENÇÃO DOS DADOS E A a finalidade DA RETENÇÃO de dados pessoais",
     "Liste os TEMPOS / PERÍODOS DE RETENÇÃO DOS DADOS, e para cada uma, descreva a finalidade do tratamento "
     "de "
     "dados pessoais realizado no seu contexto.",
     "Formato da resposta: PERÍODO = Finalidade do tratamento de dados pessoais"},
};

// Linear search by number; the pointer refers to the static table and stays valid, and nullptr
// means the pillar is not mapped (3 or 8, for example).
const TextosPilar *textos(int pilar)
{
    for (const TextosPilar &t : kPilares)
        if (t.pilar == pilar)
            return &t;
    return nullptr;
}

// Appended after a subject that depends on the pillar (see PromptMapeamento), which is why it
// starts with a space.
const QString kRegraNome = QStringLiteral(
    " deve estar em letras MAIÚSCULAS e ter no máximo 59 caracteres. A descrição da finalidade deve estar em "
    "caixa baixa, com apenas a primeira letra maiúscula. Não adicione explicações adicionais, não use "
    "enumeração, e não insira símbolos como #, -, * ou similares.");

// Wraps valor in double quotes and ends the sentence: citado("A área funcional analisada é: ",
// "Compras") gives A área funcional analisada é: "Compras".
QString citado(const QString &texto, const QString &valor)
{
    return texto + QLatin1Char('"') + valor + QStringLiteral("\".");
}

} // namespace

bool PilarMapeavel(int pilar)
{
    return textos(pilar) != nullptr;
}

QString PerguntaPilar(int pilar)
{
    const TextosPilar *t = textos(pilar);
    return t ? QString::fromUtf8(t->pergunta) : TextosMapeamento::PERGUNTA_PADRAO;
}

QString PromptMapeamento(int pilar, const QString &segmento, const QString &areaFuncional,
                         const QString &atividade)
{
    const TextosPilar *t = textos(pilar);
    // An unmapped pillar gives an empty prompt rather than a partial one.
    if (!t)
        return {};
    QStringList linhas;
    linhas << citado(
        QStringLiteral("Você está atuando como consultor de proteção de dados no contexto da LGPD "
                       "(Lei Geral de Proteção de Dados Pessoais).\r\nSua tarefa é ") +
            QString::fromUtf8(t->tarefa) +
            QStringLiteral(" da área operacional (também chamada de subprocesso) e funcional  "
                           "específica de uma empresa do seguinte segmento: "),
        segmento);
    if (pilar == 6)
        linhas << citado(QStringLiteral("O nome do Departamento (área funcional) é: "), areaFuncional);
    linhas << citado(QStringLiteral("A área funcional analisada é: "), areaFuncional);
    linhas << citado(QStringLiteral("A área operacional analisada é: "), atividade);
    linhas << QString::fromUtf8(t->lista);
    linhas << QString::fromUtf8(t->formato);
    // The subject placed before kRegraNome: pillar 1 names the data item, and the other pillars
    // use a generic name.
    const QString sujeito = pilar == 1   ? QStringLiteral("O nome da DO DADO")
                            : pilar == 4 ? QStringLiteral("O nome ")
                                         : QStringLiteral("O nome");
    linhas << sujeito + kRegraNome;
    // Pillars 4 and 6 each exclude what the other lists: storage leaves out software, and
    // treatment leaves out storage places.
    if (pilar == 4)
        linhas << QStringLiteral(
            " Desconsidere softwares, aplicativos e plataformas. Esses serão listados no items "
            "COMO SÃO TRATADOS");
    if (pilar == 6)
        linhas << QStringLiteral(
            "Desconsidere LOCAIS DE ARMAZENAMENTO, COMO BANCO DE DADOS. Considere somente o "
            "TRATAMENTO MANUAL, EM SISTEMAS PRÓPRIOS, PLANILHAS, AUTOMATIZADO E OUTROS "
            "TRATAMENTOS. Desconsidere os locais de armazenamento");
    // Joined with CR LF and no trailing break: pillar 2 gives six lines, pillar 4 gives seven and
    // pillar 6 gives eight.
    return linhas.join(QStringLiteral("\r\n"));
}

void ConfigurarItensPilar(Dataset &qryITEM)
{
    // The WHERE clause does not filter on subgroup, so the items of every subgroup come back
    // together. ORDEM counts within a subgroup, so the key breaks ties between equal ORDEM values
    // of different subgroups.
    qryITEM.setSql(
        QStringLiteral("SELECT * FROM item5w2h WHERE ID_GRUPO5W2H = :PARAM0 ORDER BY ORDEM, ID_ITEM5W2H"));
    qryITEM.setUpdateTable(QStringLiteral("item5w2h"), QStringLiteral("ID_ITEM5W2H"));
    // NovoItem's appended row stays local until it is saved, and AbrirPilar's cancelUpdates can
    // drop it.
    qryITEM.setCachedUpdates(true);
}

void ConfigurarSubgruposPilar(Dataset &qrySUB5W2H)
{
    qrySUB5W2H.setSql(QStringLiteral(
        "SELECT * FROM subgrupo5w2h WHERE ID_GRUPO5W2H = :PARAM0 ORDER BY ORDEM, ID_SUBGRUPO5W2H"));
}

bool AbrirPilar(Dataset &ds, int pilar)
{
    // The query is closed and any pending new item is discarded before the parameter changes, so
    // an unsaved row is not carried into the reopened pillar.
    ds.close();
    ds.cancelUpdates();
    ds.setParam(kParamMapeamento, pilar);
    return ds.open();
}

EscopoOrdem EscopoItensPilar(int pilar)
{
    return {QStringLiteral("item5w2h"),
            QStringLiteral("ID_ITEM5W2H"),
            QStringLiteral("ID_GRUPO5W2H = :G"),
            {{QStringLiteral("G"), pilar}}};
}

EscopoOrdem EscopoItensSubgrupo(int pilar, const QVariant &subgrupo)
{
    EscopoOrdem e = EscopoItensPilar(pilar);
    // <=> is MySQL's null-safe equality, so a null subgroup matches the items that have no
    // subgroup, which a plain = would never match.
    e.filtro += QStringLiteral(" AND ID_SUBGRUPO5W2H <=> :S");
    e.params.insert(QStringLiteral("S"), subgrupo);
    return e;
}

int IncluirItens(Connection &conexao, int idProcesso, int pilar, const QList<int> &itens, QString *erro,
                 InsercaoIncerta *lote)
{
    // Stores the message when the caller asked for one and yields false, so the transaction lambda
    // can return falha(...) directly.
    auto falha = [erro](const QString &texto) {
        if (erro)
            *erro = texto;
        return false;
    };
    if (!PilarMapeavel(pilar)) {
        // An unmapped pillar fails before any database access.
        falha(QStringLiteral("Pilar %1 não é mapeado.").arg(pilar));
        return -1;
    }
    int total = 0;
    // the batch's first row stands for it
    InsercaoIncerta avulsa(QStringLiteral("mapeamentodados"));
    // Without a caller's lote, a local record is used and discarded on return, so only a lote kept
    // by the caller carries an unknown outcome over to a later call.
    InsercaoIncerta &registro = lote ? *lote : avulsa;
    const InsercaoIncerta::Resultado r = registro.gravar(
        conexao,
        [&] {
            // Checks that the activity belongs to the current controller: nullopt is treated as a
            // query failure, and an empty row means there is no such activity.
            const std::optional<QVariantList> atividade = primeiraLinha(
                conexao,
                QStringLiteral("SELECT 1 FROM loteprocesso WHERE ID_PROCESSO = :P AND ID_CONTROLADOR = :C"),
                {{QStringLiteral("P"), idProcesso}, {QStringLiteral("C"), nID_Controlador}}, erro);
            if (!atividade)
                return false;
            if (atividade->isEmpty())
                return falha(TextosAtividades::ATIVIDADE_NAO_ENCONTRADA);
            for (int item : itens) {
                // INSERT ... SELECT copies the catalogue row's pillar, subgroup, key and detail;
                // the pillar condition makes an item of another pillar insert zero rows. Example:
                // items {10, 11} of the pillar give n = 1 twice and a total of 2; if 11 belongs to
                // another pillar, n = 0 and the whole call fails.
                const int n = executar(
                    conexao,
                    QStringLiteral("INSERT INTO mapeamentodados (ID_LICENCIADO, ID_PROCESSO, ID_GRUPO5W2H, "
                                   "ID_SUBGRUPO5W2H, ID_ITEM5W2H, DET_MD, CHK_MD) "
                                   "SELECT :LIC, :P, I.ID_GRUPO5W2H, I.ID_SUBGRUPO5W2H, I.ID_ITEM5W2H, "
                                   "I.DET_ITEM5W2H, 0 "
                                   "FROM item5w2h I WHERE I.ID_ITEM5W2H = :I AND I.ID_GRUPO5W2H = :G"),
                    {{QStringLiteral("LIC"), nID_Licenciado},
                     {QStringLiteral("P"), idProcesso},
                     {QStringLiteral("I"), item},
                     {QStringLiteral("G"), pilar}},
                    erro);
                if (n < 0)
                    return false;
                if (n != 1)
                    return falha(QStringLiteral("O item %1 não pertence a este pilar.").arg(item));
                total += n;
            }
            return true;
        },
        erro);
    if (r == InsercaoIncerta::JaGravada) {
        registro.esquecer(); // stored by the last "Incluir", all of it
        return 0;
    }
    // Any outcome other than Gravou or JaGravada is reported as -1.
    return r == InsercaoIncerta::Gravou ? total : -1;
}

bool NovoItem(Dataset &qryITEM, int pilar, QString *erro)
{
    // Requires an open catalogue that is not already editing (one new item at a time) and a mapped
    // pillar.
    if (!qryITEM.isActive() || qryITEM.isEditing() || !PilarMapeavel(pilar)) {
        if (erro)
            *erro = qryITEM.lastError();
        return false;
    }
    int ordem = 1;
    // The new ORDEM follows the last listed row: a last ORDEM of 7 gives 8, and an empty list
    // gives 1.
    if (!qryITEM.isEmpty()) {
        qryITEM.last();
        ordem = qryITEM.value(QStringLiteral("ORDEM")).toInt() + 1;
    }
    if (!qryITEM.append()) {
        if (erro)
            *erro = qryITEM.lastError();
        return false;
    }
    // The tenant and pillar are set here; the subgroup is left for the user to pick.
    qryITEM.setValue(QStringLiteral("ID_LICENCIADO"), nID_Licenciado);
    qryITEM.setValue(QStringLiteral("ID_GRUPO5W2H"), pilar);
    qryITEM.setValue(QStringLiteral("ORDEM"), ordem);
    return true;
}

std::optional<QString> ValidarNovoItem(const Dataset &qryITEM, const Dataset &qrySUB5W2H)
{
    // A name of blanks counts as empty.
    if (TextoCampo(qryITEM.value(QStringLiteral("DESC_ITEM5W2H"))).trimmed().isEmpty())
        return TextosMapeamento::NOME_ITEM_OBRIGATORIO;
    const QVariant sub = qryITEM.value(QStringLiteral("ID_SUBGRUPO5W2H"));
    if (sub.isNull())
        return std::nullopt;
    // Only a subgroup of the item's own pillar.
    const int campo = qrySUB5W2H.fieldIndex(QStringLiteral("ID_SUBGRUPO5W2H"));
    // Scans the fetched subgroup rows of the open pillar; a missing key column or no match gives
    // SUBGRUPO_OBRIGATORIO. Example: subgroup 12 fails when the fetched keys are 3 and 5.
    for (int i = 0; campo >= 0 && i < qrySUB5W2H.fetchedCount(); ++i)
        if (qrySUB5W2H.rowValue(i, campo).toInt() == sub.toInt())
            return std::nullopt;
    return TextosMapeamento::SUBGRUPO_OBRIGATORIO;
}
