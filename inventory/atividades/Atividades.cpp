/*
 * Handles the processing activities of a business area in loteprocesso, always scoped to the open
 * controller (nID_Controlador) and tenant (nID_Licenciado). Display order goes through an
 * EscopoOrdem built by EscopoAtividades, which the renumbering, moving and next-number calls
 * share. Deletion locks the activity, collects its own WHY item (pillar 3), deletes the activity,
 * prunes that item and renumbers the area, all in one transaction. A new activity follows a fixed
 * sequence: NovaAtividade fills an appended dataset row with defaults, the user edits it,
 * ValidarNovaAtividade checks it, and GravarNovaAtividade stores it through InsercaoIncerta. If
 * InsercaoIncerta finds a previous uncertain save already stored, GravarNovaAtividade updates that
 * row instead of inserting.
 */
#include "Atividades.h"

#include "AreasNegocio.h"
#include "Caracteres.h"
#include "Clock.h"
#include "CodigoAcessoArea.h"
#include "Connection.h"
#include "ConsultasInventario.h"
#include "Dataset.h"
#include "DefinirErro.h"
#include "FuncoesBase.h"
#include "InsercaoIncerta.h"
#include "InventarioAtual.h"
#include "OrdemExibicao.h"
#include "Servicos.h"
#include "ServicosInventario.h"
#include "Sessao.h"
#include "TextosAtividades.h"
#include "uLogAcoes.h"

#include <QStringList>

using ConsultasInventario::executar;
using ConsultasInventario::primeiraLinha;

namespace {

// A null field counts as empty here because TextoCampo turns null into an empty string, so null,
// "" and "   " all fail the check.
bool vazio(const Dataset &ds, const QString &campo)
{
    return TextoCampo(ds.value(campo)).trimmed().isEmpty();
}

// A null, zero or negative subgroup becomes a typed Int null, so the column is written as NULL and
// `<=>` comparisons match areas with no WHY subgroup. For example, 0 or -1 give NULL and 7 gives
// 7.
QVariant subgrupoOuNulo(const QVariant &v)
{
    return v.isNull() || v.toInt() <= 0 ? QVariant(QMetaType(QMetaType::Int)) : QVariant(v.toInt());
}

} // namespace

QString TextoCampo(const QVariant &valor)
{
    if (valor.isNull())
        return {};
    // BLOB columns arrive as byte arrays and are decoded as UTF-8. Every other type goes through
    // QVariant's own toString.
    return valor.typeId() == QMetaType::QByteArray ? QString::fromUtf8(valor.toByteArray())
                                                   : valor.toString();
}

// ---------------------------------------------------------------- order

EscopoOrdem EscopoAtividades(int idLotemap)
{
    // The rows of loteprocesso keyed by ID_PROCESSO, restricted to one area by binding its
    // ID_LOTEMAP as A.
    return {QStringLiteral("loteprocesso"),
            QStringLiteral("ID_PROCESSO"),
            QStringLiteral("ID_LOTEMAP = :A"),
            {{QStringLiteral("A"), idLotemap}}};
}

bool AtualizarOrdem(Connection &conexao, int idLotemap, QString *erro)
{
    return RenumerarOrdem(conexao, EscopoAtividades(idLotemap), erro);
}

bool MoverAtividade(Connection &conexao, int idProcesso, int passo, QString *erro)
{
    // The controller filter makes an activity of another controller look exactly like a missing
    // one.
    const std::optional<QVariantList> linha =
        primeiraLinha(conexao,
                      QStringLiteral("SELECT ID_LOTEMAP FROM loteprocesso WHERE ID_PROCESSO = :ID "
                                     "AND ID_CONTROLADOR = :C"),
                      {{QStringLiteral("ID"), idProcesso}, {QStringLiteral("C"), nID_Controlador}}, erro);
    // No value means the query itself failed. An empty row means no activity of this controller
    // has that key.
    if (!linha)
        return false;
    if (linha->isEmpty()) {
        DefinirErro(erro, TextosAtividades::ATIVIDADE_NAO_ENCONTRADA);
        return false;
    }
    // The move stays inside the activity's own area, so passo exchanges it only with neighbours of
    // that area.
    return MoverNaOrdem(conexao, EscopoAtividades(linha->at(0).toInt()), idProcesso, passo, erro);
}

// ---------------------------------------------------------------- deletion

bool ExcluirAtividade(Connection &conexao, int idProcesso, QString *erro)
{
    // The permission check runs before any database access, so a refused user leaves nothing
    // locked or changed.
    if (!PodeGerirAreas()) {
        DefinirErro(erro, TextosAtividades::SEM_PERMISSAO);
        return false;
    }
    QString titulo;
    const bool ok = conexao.runInTransaction(
        [&] {
            // FOR UPDATE holds the activity's row until the transaction ends, so the title and
            // subgroup read here stay valid for the deletes below.
            const std::optional<QVariantList> linha = primeiraLinha(
                conexao,
                QStringLiteral("SELECT TITULO_PROCESSO, ID_LOTEMAP, ID_SUBGRUPO5W2H FROM loteprocesso "
                               "WHERE ID_PROCESSO = :ID AND ID_CONTROLADOR = :C FOR UPDATE"),
                {{QStringLiteral("ID"), idProcesso}, {QStringLiteral("C"), nID_Controlador}}, erro);
            if (!linha)
                return false;
            if (linha->isEmpty()) {
                DefinirErro(erro, TextosAtividades::ATIVIDADE_NAO_ENCONTRADA);
                return false;
            }
            titulo = linha->at(0).toString();
            const int area = linha->at(1).toInt();
            // The subgroup is normalised before use, so an area without a WHY subgroup is compared
            // as NULL by the `<=>` tests in both queries.
            const QVariant subgrupo = subgrupoOuNulo(linha->at(2));

            // The WHY item goes with the activity only when the activity's own mapping
            // rows hold its key and it carries the activity's name: an item of that text
            // another user added to the catalogue is never found by the text alone.
            const std::optional<QVariantList> proprios = ConsultasInventario::coluna(
                conexao,
                QStringLiteral("SELECT DISTINCT I.ID_ITEM5W2H FROM mapeamentodados M "
                               "JOIN item5w2h I ON I.ID_ITEM5W2H = M.ID_ITEM5W2H "
                               "WHERE M.ID_PROCESSO = :ID AND I.ID_GRUPO5W2H = 3 AND I.ID_LICENCIADO = :LIC "
                               "AND I.ID_SUBGRUPO5W2H <=> :S AND I.DESC_ITEM5W2H = :T FOR UPDATE"),
                {{QStringLiteral("ID"), idProcesso},
                 {QStringLiteral("LIC"), nID_Licenciado},
                 {QStringLiteral("S"), subgrupo},
                 {QStringLiteral("T"), titulo}},
                erro);
            // The item keys must be read before the delete below, because the schema's cascades
            // remove the activity's mapping rows that lead to them.
            if (!proprios)
                return false;

            // Exactly one row must go. When executar reports another count without a message, the
            // not-found text is used so the caller always gets a reason.
            if (executar(conexao, QStringLiteral("DELETE FROM loteprocesso WHERE ID_PROCESSO = :ID"),
                         {{QStringLiteral("ID"), idProcesso}}, erro) != 1) {
                if (erro && erro->isEmpty())
                    *erro = TextosAtividades::ATIVIDADE_NAO_ENCONTRADA;
                return false;
            }
            // Each of those goes when no activity of that name remains under the
            // subgroup and no mapping row uses it any more.
            for (const QVariant &item : *proprios) {
                // A negative count is a failure. A count of 0 only means the item is still used or
                // still named by another activity, so it is kept.
                if (executar(
                        conexao,
                        QStringLiteral(
                            "DELETE I FROM item5w2h I WHERE I.ID_ITEM5W2H = :I AND I.DESC_ITEM5W2H = :T "
                            "AND NOT EXISTS (SELECT 1 FROM loteprocesso P WHERE P.ID_SUBGRUPO5W2H <=> :S "
                            "AND P.TITULO_PROCESSO = :T) "
                            "AND NOT EXISTS (SELECT 1 FROM mapeamentodados M "
                            "WHERE M.ID_ITEM5W2H = I.ID_ITEM5W2H)"),
                        {{QStringLiteral("I"), item.toInt()},
                         {QStringLiteral("S"), subgrupo},
                         {QStringLiteral("T"), titulo}},
                        erro) < 0)
                    return false;
            }
            // Renumbering runs in the same transaction, so a deleted middle activity turns 1, 2, 4
            // into 1, 2, 3 with nothing visible in between.
            return AtualizarOrdem(conexao, area, erro);
        },
        erro);
    if (!ok)
        return false;

    // The audit entry and the reset of the current activity happen only after the transaction has
    // succeeded. titulo was captured inside the transaction for this entry.
    RegistrarLog(LOG_EXCLUIU_ATIVIDADE, LogDetalheAreaNegocio(Inventario::rotuloAgente(), titulo));
    if (InventarioAtual::instancia().atividade() == idProcesso)
        InventarioAtual::instancia().definirAtividade(0);
    return true;
}

// ---------------------------------------------------------------- new activity

int ProximaOrdem(Connection &conexao, int idLotemap, QString *erro)
{
    return ProximaOrdem(conexao, EscopoAtividades(idLotemap), erro);
}

bool NovaAtividade(Dataset &qryAtividade, int idLotemap, QString *erro)
{
    Connection *c = qryAtividade.connection();
    // The defaults are written into the dataset, so it must have a connection and be open.
    if (!c || !qryAtividade.isActive()) {
        DefinirErro(erro, QStringLiteral("Sem conexão com o banco de dados"));
        return false;
    }
    const std::optional<QVariantList> area =
        primeiraLinha(*c, QStringLiteral("SELECT ID_CONTROLADOR FROM lotemapeamento WHERE ID_LOTEMAP = :A"),
                      {{QStringLiteral("A"), idLotemap}}, erro);
    if (!area)
        return false;
    // The area must exist and belong to the open controller. An nID_Controlador of 0 or less means
    // no controller is open, and that is refused too.
    if (area->isEmpty() || nID_Controlador <= 0 || area->at(0).toInt() != nID_Controlador) {
        DefinirErro(erro, TextosAtividades::SEM_AREA);
        return false;
    }
    // A negative GemeoWhy result is a failure, so ProximaOrdem is skipped and the -1 makes the
    // call return false. The number taken here is only provisional, because GravarNovaAtividade
    // takes it again under lock.
    const int gemeo = GemeoWhy(*c, idLotemap, erro);
    const int ordem = gemeo < 0 ? -1 : ProximaOrdem(*c, idLotemap, erro);
    if (ordem < 0)
        return false;
    // Any pending edit is dropped so that append starts a clean row.
    if (qryAtividade.isEditing())
        qryAtividade.cancel();
    if (!qryAtividade.append()) {
        DefinirErro(erro, qryAtividade.lastError());
        return false;
    }
    const QDate hoje = Clock::today();
    qryAtividade.setValue(QStringLiteral("ID_CONTROLADOR"), nID_Controlador);
    qryAtividade.setValue(QStringLiteral("ID_LICENCIADO"), nID_Licenciado);
    qryAtividade.setValue(QStringLiteral("ID_LOTEMAP"), idLotemap);
    // The area's WHY subgroup (gemeo) passes through subgrupoOuNulo, so an area without one gets
    // NULL.
    qryAtividade.setValue(QStringLiteral("ID_SUBGRUPO5W2H"), subgrupoOuNulo(gemeo));
    qryAtividade.setValue(QStringLiteral("ID_AGENTE"), 0);
    qryAtividade.setValue(QStringLiteral("CRI_PROCESSO"), 0);
    qryAtividade.setValue(QStringLiteral("DTACRI_PROCESSO"), hoje);
    qryAtividade.setValue(QStringLiteral("DTAEDI_PROCESSO"), hoje);
    // The first review is due 30 days after creation.
    qryAtividade.setValue(QStringLiteral("DTAVAL_PROCESSO"), hoje.addDays(30));
    qryAtividade.setValue(QStringLiteral("ORDEM"), ordem);
    qryAtividade.setValue(QStringLiteral("RESP_PROCESSO"), TextosAtividades::GESTOR_AREA);
    return true;
}

std::optional<FalhaAtividade> ValidarNovaAtividade(const Dataset &qryAtividade)
{
    // The checks run in the dialog's order and the first failure is returned, so an empty name is
    // reported even when the purpose is empty as well.
    if (vazio(qryAtividade, QStringLiteral("TITULO_PROCESSO")))
        return FalhaAtividade{QStringLiteral("TITULO_PROCESSO"), TextosAtividades::NOVO_NOME_OBRIGATORIO};
    if (vazio(qryAtividade, QStringLiteral("FINALIDADE_PROCESSO")))
        return FalhaAtividade{QStringLiteral("FINALIDADE_PROCESSO"),
                              TextosAtividades::NOVO_FINALIDADE_OBRIGATORIA};
    if (vazio(qryAtividade, QStringLiteral("RESP_PROCESSO")))
        return FalhaAtividade{QStringLiteral("RESP_PROCESSO"),
                              TextosAtividades::NOVO_RESPONSAVEL_OBRIGATORIO};
    const QVariant revisao = qryAtividade.value(QStringLiteral("DTAVAL_PROCESSO"));
    // The review date may arrive as a date-time, in which case only its date part is checked. A
    // null or invalid date fails.
    const QDate data =
        revisao.typeId() == QMetaType::QDateTime ? revisao.toDateTime().date() : revisao.toDate();
    if (revisao.isNull() || !data.isValid())
        return FalhaAtividade{QStringLiteral("DTAVAL_PROCESSO"), TextosAtividades::NOVO_REVISAO_OBRIGATORIA};
    return std::nullopt;
}

std::optional<FalhaAtividade> ValidarAtividade(const Dataset &qryAtividade)
{
    // The editor checks the responsible first, unlike the dialog, and does not check the review
    // date.
    if (vazio(qryAtividade, QStringLiteral("RESP_PROCESSO")))
        return FalhaAtividade{QStringLiteral("RESP_PROCESSO"), TextosAtividades::RESPONSAVEL_OBRIGATORIO};
    if (vazio(qryAtividade, QStringLiteral("TITULO_PROCESSO")))
        return FalhaAtividade{QStringLiteral("TITULO_PROCESSO"), TextosAtividades::NOME_OBRIGATORIO};
    if (vazio(qryAtividade, QStringLiteral("FINALIDADE_PROCESSO")))
        return FalhaAtividade{QStringLiteral("FINALIDADE_PROCESSO"),
                              TextosAtividades::FINALIDADE_OBRIGATORIA};
    return std::nullopt;
}

int GravarNovaAtividade(Dataset &qryAtividade, QString *erro, InsercaoIncerta *nova)
{
    Connection *c = qryAtividade.connection();
    // Only a row still being inserted can be stored. Any other state is reported as activity not
    // found.
    if (!c || qryAtividade.state() != Dataset::Insert) {
        DefinirErro(erro, TextosAtividades::ATIVIDADE_NAO_ENCONTRADA);
        return -1;
    }
    const int area = qryAtividade.value(QStringLiteral("ID_LOTEMAP")).toInt();
    const int controlador = qryAtividade.value(QStringLiteral("ID_CONTROLADOR")).toInt();
    // The row's controller must be the open one. Without this, a row prepared under another
    // controller could be stored.
    if (controlador <= 0 || controlador != nID_Controlador) {
        DefinirErro(erro, TextosAtividades::SEM_PERMISSAO);
        return -1;
    }

    // The columns typed in the dialog: the display number and the WHY
    // subgroup are the transaction's own.
    auto colunasDigitadas = [&](QStringList *colunas, QStringList *marcas, QVariantMap *valores, int ordem) {
        // Only data fields are written, and never the key. With ordem below 0 (the update path)
        // ORDEM and the subgroup are left out, so the stored values stay. Null values are skipped
        // so the database defaults apply. Each bind mark comes from the field's index, so a field
        // at index 3 called TITULO_PROCESSO gives column TITULO_PROCESSO and mark C3.
        for (int i = 0; i < qryAtividade.fieldCount(); ++i) {
            const FieldDef *def = qryAtividade.fieldDef(i);
            const QString nome = def->name.toUpper();
            if (def->kind != FieldDef::Data || nome == QLatin1String("ID_PROCESSO"))
                continue;
            if (ordem < 0 && (nome == QLatin1String("ORDEM") || nome == QLatin1String("ID_SUBGRUPO5W2H")))
                continue;
            QVariant v = qryAtividade.value(i);
            if (nome == QLatin1String("ORDEM"))
                v = ordem;
            else if (nome == QLatin1String("ID_SUBGRUPO5W2H"))
                v = subgrupoOuNulo(v);
            if (v.isNull())
                continue;
            const QString marca = QStringLiteral("C%1").arg(i);
            *colunas << nome;
            *marcas << marca;
            valores->insert(marca, v);
        }
    };

    InsercaoIncerta avulsa(QStringLiteral("loteprocesso"), QStringLiteral("ID_PROCESSO"));
    // With no nova from the caller, a local record is used, so an unknown outcome is not
    // remembered across calls.
    InsercaoIncerta &registro = nova ? *nova : avulsa;
    int id = -1;
    const InsercaoIncerta::Resultado resultado = registro.gravar(
        *c,
        [&] {
            // The area's row is locked so that two new activities never take one number.
            const std::optional<QVariantList> dono = primeiraLinha(
                *c,
                QStringLiteral("SELECT ID_CONTROLADOR FROM lotemapeamento WHERE ID_LOTEMAP = :A FOR UPDATE"),
                {{QStringLiteral("A"), area}}, erro);
            if (!dono)
                return false;
            // The area must still exist and belong to the same controller once its row is locked.
            if (dono->isEmpty() || dono->at(0).toInt() != controlador) {
                DefinirErro(erro, TextosAtividades::SEM_AREA);
                return false;
            }
            // The display number is taken while the area's row is locked, so two saves cannot get
            // the same ORDEM.
            const int ordem = ProximaOrdem(*c, area, erro);
            if (ordem < 0)
                return false;

            QStringList colunas, marcas;
            QVariantMap valores;
            colunasDigitadas(&colunas, &marcas, &valores, ordem);
            // With columns A,B and marks C1,C2 the statement is "INSERT INTO loteprocesso (A,B)
            // VALUES (:C1,:C2)". The leading ":" in the template supplies the first mark's colon.
            if (executar(*c,
                         QStringLiteral("INSERT INTO loteprocesso (%1) VALUES (:%2)")
                             .arg(colunas.join(QLatin1Char(',')), marcas.join(QStringLiteral(",:"))),
                         valores, erro) != 1)
                return false;
            // Without a generated key the WHY item and the measures cannot be linked, so the
            // transaction is abandoned.
            const QVariant chave = c->lastInsertId();
            if (!chave.isValid())
                return false;
            // The WHY item is written in pillar 3 with ORDEM 0 and the purpose as its detail in
            // UTF-8 bytes, the same form TextoCampo reads back.
            id = chave.toInt();

            // The WHY item: named after the activity, under the area's WHY subgroup.
            if (executar(*c,
                         QStringLiteral(
                             "INSERT INTO item5w2h (ID_LICENCIADO, ID_GRUPO5W2H, ID_SUBGRUPO5W2H, "
                             "DESC_ITEM5W2H, DET_ITEM5W2H, ORDEM) VALUES (:PARAM0, 3, :PARAM2, :PARAM3, "
                             ":PARAM4, 0)"),
                         {{QStringLiteral("PARAM0"), nID_Licenciado},
                          {QStringLiteral("PARAM2"),
                           subgrupoOuNulo(qryAtividade.value(QStringLiteral("ID_SUBGRUPO5W2H")))},
                          {QStringLiteral("PARAM3"),
                           TextoCampo(qryAtividade.value(QStringLiteral("TITULO_PROCESSO")))},
                          {QStringLiteral("PARAM4"),
                           TextoCampo(qryAtividade.value(QStringLiteral("FINALIDADE_PROCESSO"))).toUtf8()}},
                         erro) != 1)
                return false;

            // The catalogue's default measures, not yet checked.
            if (executar(
                    *c,
                    QStringLiteral(
                        "INSERT INTO msprocesso (ID_LICENCIADO, ID_PROCESSO, ID_LOTEMAP, ID_CONTROLADOR, "
                        "ID_MS, DET_MSPROCESSO, OK_MSPROCESSO) "
                        "SELECT :LIC, :P, :A, :C, MS.ID_MS, MS.DET_MS, 0 FROM medidaseguranca MS "
                        "WHERE MS.PADRAO_MS = 1 ORDER BY MS.DESC_MS, MS.ID_MS"),
                    {{QStringLiteral("LIC"), nID_Licenciado},
                     {QStringLiteral("P"), id},
                     {QStringLiteral("A"), area},
                     {QStringLiteral("C"), controlador}},
                    erro) < 0)
                return false;
            // A count of 0 on the measure insert is accepted, because a catalogue with no default
            // measures is valid.
            return true;
        },
        erro);
    // Once the save is known to be stored, the remembered key is forgotten, so the next call
    // inserts afresh.
    if (resultado == InsercaoIncerta::Gravou) {
        registro.esquecer();
        return id;
    }
    if (resultado == InsercaoIncerta::Falhou)
        return -1;
    // The last "Salvar" stored it after all: what was typed since is written
    // on that activity, and nothing more is added.
    id = registro.chave().toInt();
    // This is the update path, reached when InsercaoIncerta found an earlier uncertain save
    // stored. The -1 keeps that activity's ORDEM and subgroup.
    QStringList colunas, marcas, atribuicoes;
    QVariantMap valores;
    colunasDigitadas(&colunas, &marcas, &valores, -1);
    for (int i = 0; i < colunas.size(); ++i)
        atribuicoes << colunas.at(i) + QStringLiteral(" = :") + marcas.at(i);
    // Both the key and the controller filter the update, so exactly one row must match for it to
    // succeed.
    valores.insert(QStringLiteral("ID"), id);
    valores.insert(QStringLiteral("CTL"), controlador);
    if (executar(
            *c,
            QStringLiteral("UPDATE loteprocesso SET %1 WHERE ID_PROCESSO = :ID AND ID_CONTROLADOR = :CTL")
                .arg(atribuicoes.join(QLatin1Char(','))),
            valores, erro) != 1)
        return -1;
    registro.esquecer();
    return id;
}

QString AcrescentarSugestao(const QString &finalidade, const QString &sugestao, int limite)
{
    QString texto = finalidade;
    const QString linha = sugestao.trimmed();
    // The suggestion is trimmed and added on a new line, or stands alone when the purpose is
    // empty. An empty suggestion leaves the text unchanged.
    if (!linha.isEmpty())
        texto = texto.isEmpty() ? linha : texto + QLatin1Char('\n') + linha;
    // A negative limite skips the cut. Otherwise Caracteres::cortar applies the limit to the
    // combined text.
    if (limite >= 0)
        texto = Caracteres::cortar(texto, limite);
    return texto;
}

bool DireitoModulo(const QString &campo)
{
    // The check is passed straight to the session's rights.
    return Sessao::direito(campo);
}
