/*
 * Manages the business areas (table lotemapeamento) under one functional area, each paired, when
 * one exists, with a twin subgroup in the 5W2H catalogue that carries its title and description.
 * The window's dataset is opened by AbrirAreasNegocio, filled by NovaAreaNegocio, checked by
 * ValidarAreaNegocio and stored by SalvarAreaNegocio. SalvarAreaNegocio writes the area row and
 * its twin in one transaction, and for new rows it goes through InsercaoIncerta so that a retry
 * after an unknown outcome edits the stored row instead of inserting again. Deletion and
 * renumbering work on the connection directly, lock the rows they touch, and rely on GemeoWhy to
 * find the twin before the area row changes.
 */
#include "AreasNegocio.h"

#include "Clock.h"
#include "CodigoAcessoArea.h"
#include "Connection.h"
#include "ConsultasInventario.h"
#include "Dataset.h"
#include "FuncoesBase.h"
#include "InsercaoIncerta.h"
#include "InventarioAtual.h"
#include "Servicos.h"
#include "ServicosInventario.h"
#include "TextosAreas.h"
#include "uLogAcoes.h"

using ConsultasInventario::executar;
using ConsultasInventario::primeiraLinha;

namespace {

const QString kTituloArea = QStringLiteral("TITULO_LOTEMAP");
const QString kObsArea = QStringLiteral("OBS_LOTEMAP");

// A value read as QByteArray is decoded as UTF-8; any other type goes through QVariant::toString.
// This keeps validation and the twin's name working on text.
QString texto(const Dataset &ds, const QString &campo)
{
    const QVariant v = ds.value(campo);
    return v.typeId() == QMetaType::QByteArray ? QString::fromUtf8(v.toByteArray()) : v.toString();
}

// Gives the twin idGemeo (0: a new one) the area's name and description and
// links it to the area. The twin's key, or -1.
int gravarGemeo(Connection &c, int idLotemap, int idGemeo, const QString &nome, const QString &descricao,
                QString *erro)
{
    // A positive key updates that subgroup; 0 inserts a new one.
    if (idGemeo > 0) {
        if (executar(
                c,
                QStringLiteral("UPDATE subgrupo5w2h SET DESC_SUBGRUPO5W2H = :NOME, DET_SUBGRUPO5W2H = :DET "
                               "WHERE ID_SUBGRUPO5W2H = :ID"),
                {{QStringLiteral("NOME"), nome},
                 {QStringLiteral("DET"), descricao},
                 {QStringLiteral("ID"), idGemeo}},
                erro) < 0)
            return -1;
    } else {
        // The new subgroup goes into group 3 for the licensee. Exactly one row must be inserted,
        // and its key comes from lastInsertId.
        if (executar(
                c,
                QStringLiteral("INSERT INTO subgrupo5w2h (ID_LICENCIADO, ID_GRUPO5W2H, DESC_SUBGRUPO5W2H, "
                               "DET_SUBGRUPO5W2H) VALUES (:LIC, 3, :NOME, :DET)"),
                {{QStringLiteral("LIC"), nID_Licenciado},
                 {QStringLiteral("NOME"), nome},
                 {QStringLiteral("DET"), descricao}},
                erro) != 1)
            return -1;
        const QVariant id = c.lastInsertId();
        if (!id.isValid())
            return -1;
        idGemeo = id.toInt();
    }
    // <=> is null-safe equality, so the link is written only when it differs, including when the
    // area's link is NULL. An unchanged link matches no rows, and that still succeeds because only
    // a negative result fails.
    if (executar(c,
                 QStringLiteral("UPDATE lotemapeamento SET ID_SUBGRUPO5W2H = :S WHERE ID_LOTEMAP = :ID "
                                "AND NOT (ID_SUBGRUPO5W2H <=> :S)"),
                 {{QStringLiteral("S"), idGemeo}, {QStringLiteral("ID"), idLotemap}}, erro) < 0)
        return -1;
    // The twin's key, whether it was updated or created.
    return idGemeo;
}

} // namespace

// ---------------------------------------------------------------- dataset

void ConfigurarAreasNegocio(Dataset &qryArea)
{
    // TOTALATV counts every activity of an area, and TOTATRASADO counts those whose
    // DTAVAL_PROCESSO is before :HOJE. The joins only add display columns. Rows come in ORDEM and
    // then key order, which NovaAreaNegocio relies on.
    qryArea.setSql(QStringLiteral(
        "SELECT LM.*, GA.NME_GRUPOAPOIO, GA.EMAIL_GRUPOAPOIO, DEP.NOME_DEP, "
        "(SELECT COUNT(*) FROM loteprocesso P WHERE P.ID_LOTEMAP = LM.ID_LOTEMAP) AS TOTALATV, "
        "(SELECT COUNT(*) FROM loteprocesso P WHERE P.ID_LOTEMAP = LM.ID_LOTEMAP AND P.DTAVAL_PROCESSO < "
        ":HOJE) "
        "AS TOTATRASADO "
        "FROM lotemapeamento LM "
        "LEFT JOIN grupoapoio GA ON GA.ID_GRUPOAPOIO = LM.ID_GRUPOLOTEMAP AND GA.ID_CONTROLADOR = "
        "LM.ID_CONTROLADOR "
        "LEFT JOIN departamento DEP ON DEP.ID_DEP = LM.ID_DEP "
        "WHERE LM.ID_DEP = :PARAMO ORDER BY LM.ORDEM, LM.ID_LOTEMAP"));
    qryArea.setUpdateTable(QStringLiteral("lotemapeamento"), QStringLiteral("ID_LOTEMAP"));
    // The joined and computed columns are marked read-only, leaving only lotemapeamento's own
    // columns for the cached updates keyed on ID_LOTEMAP.
    qryArea.setReadOnlyFields({QStringLiteral("NME_GRUPOAPOIO"), QStringLiteral("EMAIL_GRUPOAPOIO"),
                               QStringLiteral("NOME_DEP"), QStringLiteral("TOTALATV"),
                               QStringLiteral("TOTATRASADO")});
    qryArea.setCachedUpdates(true);
}

bool AbrirAreasNegocio(Dataset &qryArea, int idDep)
{
    // The dataset is configured on first open, so callers need not call ConfigurarAreasNegocio
    // themselves.
    if (qryArea.sql().isEmpty())
        ConfigurarAreasNegocio(qryArea);
    // The dataset is closed before its parameters change. :HOJE is refreshed on every open, so the
    // overdue count follows the current day.
    qryArea.close();
    qryArea.setParam(QStringLiteral("PARAMO"), idDep);
    qryArea.setParam(QStringLiteral("HOJE"), Clock::today());
    return qryArea.open();
}

bool NovaAreaNegocio(Dataset &qryArea, int idDep)
{
    // The list is reopened first, so rows stored meanwhile from other windows count towards the
    // new order.
    if (!AbrirAreasNegocio(qryArea, idDep))
        return false;
    // The new order is one past the last row's ORDEM: with orders 1, 2 and 5 the new area gets 6,
    // and an empty list gives 1.
    int ordem = 1;
    if (!qryArea.isEmpty()) {
        qryArea.last();
        ordem = qryArea.value(QStringLiteral("ORDEM")).toInt() + 1;
    }
    if (!qryArea.append())
        return false;
    const QDate hoje = Clock::today();
    qryArea.setValue(QStringLiteral("ID_LICENCIADO"), nID_Licenciado);
    qryArea.setValue(QStringLiteral("ID_CONTROLADOR"), nID_Controlador);
    qryArea.setValue(QStringLiteral("ORDEM"), ordem);
    qryArea.setValue(QStringLiteral("DTACRI_LOTEMAP"), hoje);
    qryArea.setValue(QStringLiteral("DTAEDI_LOTMAP"), hoje);
    // The validity date starts 30 days after today. The two responsible fields get default texts
    // that the user may change before validation.
    qryArea.setValue(QStringLiteral("DTAVAL_LOTMAP"), hoje.addDays(30));
    qryArea.setValue(QStringLiteral("ID_DEP"), idDep);
    qryArea.setValue(QStringLiteral("RESP_LOTEMAP"), TextosAreas::CONSULTORIA);
    qryArea.setValue(QStringLiteral("RESPVAL_LOTEMAP"), TextosAreas::GESTOR_AREA);
    return true;
}

std::optional<FalhaAreaNegocio> ValidarAreaNegocio(const Dataset &qryArea)
{
    // The fields are checked in this order, and the first one empty after trimming is returned
    // with its name and message. For example, a title of only spaces fails with TITULO_OBRIGATORIO
    // even when the description is also empty.
    const std::pair<QString, QString> regras[] = {
        {kTituloArea, TextosAreas::TITULO_OBRIGATORIO},
        {kObsArea, TextosAreas::DESCRICAO_OBRIGATORIA},
        {QStringLiteral("RESP_LOTEMAP"), TextosAreas::RESPONSAVEL_OBRIGATORIO},
        {QStringLiteral("RESPVAL_LOTEMAP"), TextosAreas::VALIDACAO_OBRIGATORIA},
    };
    for (const auto &[campo, mensagem] : regras) {
        if (texto(qryArea, campo).trimmed().isEmpty())
            return FalhaAreaNegocio{campo, mensagem};
    }
    return std::nullopt;
}

// ---------------------------------------------------------------- save

namespace {

// The new area the last "Salvar" stored after all: the dataset edits it
// from now on, with what was typed since (its code and order stay).
bool editarAreaGravada(Dataset &qryArea, const QVariant &chave, QString *erro)
{
    // Only data fields are copied. The key, the sealed code, the order and the twin link stay as
    // they were stored with the row.
    QVariantMap digitado;
    for (int i = 0; i < qryArea.fieldCount(); ++i) {
        const FieldDef *def = qryArea.fieldDef(i);
        const QString nome = def->name.toUpper();
        if (def->kind == FieldDef::Data && nome != QLatin1String("ID_LOTEMAP") &&
            nome != QLatin1String("PSW_LOTEMAP") && nome != QLatin1String("ORDEM") &&
            nome != QLatin1String("ID_SUBGRUPO5W2H"))
            digitado.insert(def->name, qryArea.value(i));
    }
    // Read before cancel, which drops the appended row together with its values.
    const int dep = qryArea.value(QStringLiteral("ID_DEP")).toInt();
    if (qryArea.isEditing())
        qryArea.cancel();
    // Pending cached inserts are discarded, so the earlier insert is not applied a second time.
    qryArea.cancelUpdates();
    // The list is reopened for the same functional area, and the stored row is found by key and
    // put into edit. The typed values are then written back over it.
    if (!AbrirAreasNegocio(qryArea, dep) || !qryArea.locate(QStringLiteral("ID_LOTEMAP"), chave) ||
        !qryArea.edit()) {
        *erro = qryArea.lastError().isEmpty() ? TextosAreas::SEM_AREA : qryArea.lastError();
        return false;
    }
    for (auto it = digitado.cbegin(); it != digitado.cend(); ++it)
        qryArea.setValue(it.key(), it.value());
    return true;
}

} // namespace

ResultadoSalvarArea SalvarAreaNegocio(Dataset &qryArea, InsercaoIncerta *incerta)
{
    ResultadoSalvarArea r;
    Connection *c = qryArea.connection();
    // Captured before post changes the state; it chooses between the new-area and edit paths
    // below.
    const bool nova = qryArea.state() == Dataset::Insert;
    if (!c || !qryArea.isEditing()) {
        r.erro = TextosAreas::ERRO_CADASTRAR_AREA + TextosAreas::SEM_AREA;
        return r;
    }
    const int controlador = qryArea.value(QStringLiteral("ID_CONTROLADOR")).toInt();
    // The row's controller must be the open one, so a row from any other controller is refused.
    if (!PodeGerirAreas() || controlador <= 0 || controlador != nID_Controlador) {
        r.erro = TextosAreas::ERRO_CADASTRAR_AREA + TextosAreas::SEM_PERMISSAO;
        return r;
    }

    int gemeo = 0;
    QString erro;
    if (nova) {
        // A new area gets a random access code. Only its sealed form goes into PSW_LOTEMAP; the
        // plain code is returned in r.codigo and cleared again if the save fails.
        const QString codigo = SortearCodigoAcesso();
        const QString selado = SelarCodigoAcesso(codigo, &erro);
        if (selado.isEmpty()) {
            r.erro = TextosAreas::ERRO_CADASTRAR_AREA + erro;
            return r;
        }
        qryArea.setValue(QStringLiteral("PSW_LOTEMAP"), selado);
        r.codigo = codigo;
    } else {
        // Found while the area still has its previous name.
        gemeo = GemeoWhy(*c, qryArea.value(QStringLiteral("ID_LOTEMAP")).toInt(), &erro);
        // 0 means no twin was found, so gravarGemeo will insert one; -1 is a failed lookup.
        if (gemeo < 0) {
            r.erro = TextosAreas::ERRO_CADASTRAR_AREA + erro;
            return r;
        }
    }

    // The area and its twin are one write: both stored, or neither.
    QString prefixo = TextosAreas::ERRO_CADASTRAR_AREA;
    // erro is reused after the lookups, so it is cleared to keep an earlier message out of the
    // final error.
    erro.clear();
    const auto gravar = [&] {
        if (!qryArea.post() || !qryArea.applyUpdates()) {
            erro = qryArea.lastError();
            return false;
        }
        // From here on the area row is stored, so a later failure reports the base-insert or
        // base-update text instead of the registration text.
        prefixo = nova ? TextosAreas::ERRO_CADASTRAR_BASE : TextosAreas::ERRO_ATUALIZAR_BASE;
        const int id = qryArea.value(QStringLiteral("ID_LOTEMAP")).toInt();
        // The twin takes the area's current title and description, and the area's key, which is
        // read from the dataset after applyUpdates.
        return gravarGemeo(*c, id, gemeo, texto(qryArea, kTituloArea), texto(qryArea, kObsArea), &erro) >= 0;
    };
    // A new area whose last save's outcome is unknown is looked up first (the
    // area is the transaction's first row).
    InsercaoIncerta avulsa(QStringLiteral("lotemapeamento"), QStringLiteral("ID_LOTEMAP"));
    // A caller-owned InsercaoIncerta lasts between saves, so a retry after an unknown outcome can
    // find the stored row. Without one, a local record lasts only for this call.
    InsercaoIncerta &registro = incerta ? *incerta : avulsa;
    // An edit inserts only the twin it looked up missing (GemeoWhy); a new area goes through registro.
    const auto editar = [&] {
        SemGemeos regra(*c);
        return c->runInTransaction(gravar, &erro) ? InsercaoIncerta::Gravou : InsercaoIncerta::Falhou;
    };
    // New rows go through registro.gravar and edits through a plain transaction; both paths yield
    // Gravou, JaGravada or Falhou.
    switch (nova ? registro.gravar(*c, gravar, &erro) : editar()) {
    case InsercaoIncerta::Gravou:
        r.salvo = true;
        // The record is forgotten after a success, so a later new area is not matched against this
        // one.
        registro.esquecer();
        break;
    case InsercaoIncerta::JaGravada: {
        // stored by the last "Salvar", its twin with it: what was typed since is an edit of it
        if (!editarAreaGravada(qryArea, registro.chave(), &erro)) {
            r.erro = TextosAreas::ERRO_CADASTRAR_AREA + erro;
            return r;
        }
        // The dataset is now in edit state, so this recursive call takes the edit path and cannot
        // reach JaGravada again.
        const ResultadoSalvarArea editada = SalvarAreaNegocio(qryArea);
        if (editada.salvo)
            registro.esquecer();
        return editada;
    }
    case InsercaoIncerta::Falhou:
        break;
    }
    // Only Falhou reaches here without salvo, and the prefix tells whether the area row itself or
    // only the twin failed.
    if (!r.salvo) {
        r.erro = prefixo + erro;
        r.codigo.clear();
    }
    return r;
}

// ---------------------------------------------------------------- order

bool RenumerarAreas(Connection &conexao, int idDep, QString *erro)
{
    // Every area of the functional area is locked and numbered 1 to n in its current order. For
    // example, orders 0, 0 and 3 on keys 7, 4 and 9 sort as 4, 7, 9 and become 1, 2 and 3.
    return conexao.runInTransaction(
        [&] {
            const std::optional<QVariantList> ids = ConsultasInventario::coluna(
                conexao,
                QStringLiteral("SELECT ID_LOTEMAP FROM lotemapeamento WHERE ID_DEP = "
                               ":D ORDER BY ORDEM, ID_LOTEMAP FOR UPDATE"),
                {{QStringLiteral("D"), idDep}}, erro);
            if (!ids)
                return false;
            for (int i = 0; i < ids->size(); ++i) {
                // Only a negative result fails, so an UPDATE that matches no row still succeeds.
                if (executar(conexao,
                             QStringLiteral("UPDATE lotemapeamento SET ORDEM = :N WHERE ID_LOTEMAP = :ID"),
                             {{QStringLiteral("N"), i + 1}, {QStringLiteral("ID"), ids->at(i)}}, erro) < 0)
                    return false;
            }
            return true;
        },
        erro);
}

bool NumerarAreasSemOrdem(Connection &conexao, int idDep, QString *erro)
{
    // Only the smallest order is read, without a lock; the renumbering takes its own locks.
    const std::optional<QVariantList> primeira = primeiraLinha(
        conexao,
        QStringLiteral(
            "SELECT ORDEM FROM lotemapeamento WHERE ID_DEP = :D ORDER BY ORDEM, ID_LOTEMAP LIMIT 1"),
        {{QStringLiteral("D"), idDep}}, erro);
    if (!primeira)
        return false;
    // Nothing is done when there are no areas or when the first order is not 0. A NULL order also
    // reads as 0 through toInt and so triggers renumbering.
    if (primeira->isEmpty() || primeira->at(0).toInt() != 0)
        return true;
    return RenumerarAreas(conexao, idDep, erro);
}

// ---------------------------------------------------------------- deletion

int AreasInternas::excluir(Connection &conexao, int idLotemap, QString *erro)
{
    // The twin is looked up before the row goes, because GemeoWhy reads it through the area's own
    // row.
    const int gemeo = GemeoWhy(conexao, idLotemap, erro);
    if (gemeo < 0)
        return -1;
    const int n = executar(conexao, QStringLiteral("DELETE FROM lotemapeamento WHERE ID_LOTEMAP = :ID"),
                           {{QStringLiteral("ID"), idLotemap}}, erro);
    // Returns the deleted count, which is 0 for a missing area. There is no cleanup when nothing
    // was deleted or no twin exists.
    if (n <= 0 || gemeo == 0)
        return n;
    // The twin goes when no area or activity refers to it any more; its
    // activity items go with it unless a mapping row uses them.
    const QVariantMap p{{QStringLiteral("S"), gemeo}};
    // A twin is free when no area and no activity point at it any more; the same condition guards
    // both deletes below.
    const QString livre =
        QStringLiteral("NOT EXISTS (SELECT 1 FROM lotemapeamento L WHERE L.ID_SUBGRUPO5W2H = :S) "
                       "AND NOT EXISTS (SELECT 1 FROM loteprocesso P WHERE P.ID_SUBGRUPO5W2H = :S)");
    // Items go first because the subgroup delete requires that none of its items remain. An item
    // still used by mapeamentodados therefore keeps its subgroup in place.
    if (executar(conexao,
                 QStringLiteral("DELETE I FROM item5w2h I WHERE I.ID_SUBGRUPO5W2H = :S AND ") + livre +
                     QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM mapeamentodados M "
                                    "WHERE M.ID_ITEM5W2H = I.ID_ITEM5W2H)"),
                 p, erro) < 0)
        return -1;
    // Only subgroups of group 3 are removed.
    if (executar(
            conexao,
            QStringLiteral("DELETE FROM subgrupo5w2h WHERE ID_SUBGRUPO5W2H = :S AND ID_GRUPO5W2H = 3 AND ") +
                livre +
                QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM item5w2h I WHERE I.ID_SUBGRUPO5W2H = :S)"),
            p, erro) < 0)
        return -1;
    return n;
}

bool ExcluirAreaNegocio(Connection &conexao, int idLotemap, QString *erro)
{
    if (!PodeGerirAreas()) {
        if (erro)
            *erro = TextosAreas::SEM_PERMISSAO;
        return false;
    }
    QString titulo;
    const bool ok = conexao.runInTransaction(
        [&] {
            // Locks the area row and confirms it belongs to the open controller; its ID_DEP is
            // needed for the renumbering afterwards.
            const std::optional<QVariantList> area = primeiraLinha(
                conexao,
                QStringLiteral("SELECT ID_DEP, TITULO_LOTEMAP FROM lotemapeamento "
                               "WHERE ID_LOTEMAP = :ID AND ID_CONTROLADOR = :C FOR UPDATE"),
                {{QStringLiteral("ID"), idLotemap}, {QStringLiteral("C"), nID_Controlador}}, erro);
            if (!area || area->isEmpty()) {
                if (area && erro)
                    *erro = TextosAreas::SEM_AREA;
                return false;
            }
            const int idDep = area->at(0).toInt();
            titulo = area->at(1).toString();
            // Anything other than one deleted row rolls back, with the missing-area text when erro
            // is still empty.
            if (AreasInternas::excluir(conexao, idLotemap, erro) != 1) {
                if (erro && erro->isEmpty())
                    *erro = TextosAreas::SEM_AREA;
                return false;
            }
            // The remaining areas of the same functional area are renumbered in this transaction,
            // so the gap closes: orders 1, 2 and 3 minus the second become 1 and 2.
            return RenumerarAreas(conexao, idDep, erro);
        },
        erro);
    if (!ok)
        return false;
    RegistrarLog(TextosAreas::LOG_EXCLUIU_AREA_NEGOCIO,
                 LogDetalheExclusao(Inventario::rotuloAgente(), titulo));
    InventarioAtual &atual = InventarioAtual::instancia();
    // If the deleted area was the selected one, the selection resets to 0.
    if (atual.area() == idLotemap)
        atual.definirArea(0);
    return true;
}

// ---------------------------------------------------------------- twin

int GemeoWhy(Connection &conexao, int idLotemap, QString *erro)
{
    // COALESCE first takes the subgroup the area links to, if it still exists. Otherwise it takes
    // the smallest group-3 subgroup of the licensee that is named like the area's title, is used
    // by one of this area's activities and is linked to no other area. Failing both, it gives 0.
    const std::optional<QVariantList> v = primeiraLinha(
        conexao,
        QStringLiteral(
            "SELECT COALESCE("
            "(SELECT S.ID_SUBGRUPO5W2H FROM subgrupo5w2h S WHERE S.ID_SUBGRUPO5W2H = L.ID_SUBGRUPO5W2H), "
            "(SELECT MIN(S.ID_SUBGRUPO5W2H) FROM subgrupo5w2h S WHERE S.ID_GRUPO5W2H = 3 "
            "AND S.ID_LICENCIADO = :LIC AND S.DESC_SUBGRUPO5W2H = L.TITULO_LOTEMAP "
            "AND EXISTS (SELECT 1 FROM loteprocesso P WHERE P.ID_SUBGRUPO5W2H = S.ID_SUBGRUPO5W2H "
            "AND P.ID_LOTEMAP = L.ID_LOTEMAP) "
            "AND NOT EXISTS (SELECT 1 FROM lotemapeamento O WHERE O.ID_SUBGRUPO5W2H = S.ID_SUBGRUPO5W2H "
            "AND O.ID_LOTEMAP <> L.ID_LOTEMAP)), 0) "
            "FROM lotemapeamento L WHERE L.ID_LOTEMAP = :ID"),
        {{QStringLiteral("LIC"), nID_Licenciado}, {QStringLiteral("ID"), idLotemap}}, erro);
    if (!v)
        return -1;
    // A missing area row also gives 0, so the caller sees no twin rather than an error.
    return v->isEmpty() ? 0 : v->at(0).toInt();
}

// The twin is looked up first (GemeoWhy), and a retry finds the one stored.
int GravarGemeoWhy(Connection &conexao, int idLotemap, QString *erro)
{
    const int id = GemeoWhy(conexao, idLotemap, erro);
    if (id < 0)
        return -1;
    // The title and description are read from the stored row, not from any dataset.
    const std::optional<QVariantList> area = primeiraLinha(
        conexao,
        QStringLiteral("SELECT TITULO_LOTEMAP, OBS_LOTEMAP FROM lotemapeamento WHERE ID_LOTEMAP = :ID"),
        {{QStringLiteral("ID"), idLotemap}}, erro);
    if (!area || area->isEmpty()) {
        if (area && erro)
            *erro = TextosAreas::SEM_AREA;
        return -1;
    }
    // the twin and the area's link to it: both stored, or neither
    int gemeo = -1;
    SemGemeos regra(conexao); // a retry finds the twin stored (GemeoWhy above)
    const bool ok = conexao.runInTransaction(
        [&] {
            // Updates the twin when id is positive and inserts one when it is 0, then links the
            // area to it.
            gemeo = gravarGemeo(conexao, idLotemap, id, area->at(0).toString(), area->at(1).toString(), erro);
            return gemeo >= 0;
        },
        erro);
    return ok ? gemeo : -1;
}

// ---------------------------------------------------------------- counter

QString AtividadesTotais(Dataset &qryAreaGrid)
{
    // fetchAll runs first, so the sum covers every row and not only those fetched so far.
    qryAreaGrid.fetchAll();
    // A missing column gives -1, which ends the loop at once and leaves the total at 0.
    const int campo = qryAreaGrid.fieldIndex(QStringLiteral("TOTAL_ATIVIDADES"));
    qint64 total = 0;
    for (int i = 0; campo >= 0 && i < qryAreaGrid.fetchedCount(); ++i)
        total += qryAreaGrid.rowValue(i, campo).toLongLong();
    return StrZero(total, 4);
}
