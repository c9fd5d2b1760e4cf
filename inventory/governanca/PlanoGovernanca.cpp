/*
 * Saves an activity's governance rows together with the action-plan items their rules call for.
 * RegraPlanoDe supplies the table, key, catalogue and flag column names that are spliced into the
 * SQL. LerItemPlano reads a stored row into an ItemPlano, and AcrescentarItemPlano inserts that
 * item into planoacaoinventario. SalvarGovernanca runs the post, the write, the plan item and, for
 * a new risk, its measures through InsercaoIncerta::gravar, which reports Gravou, JaGravada or
 * Falhou. After a refusal, restaura puts the dataset back in insert or edit with the values that
 * guarda copied beforehand.
 */
#include "PlanoGovernanca.h"

#include "Connection.h"
#include "Dataset.h"
#include "FuncoesBase.h"
#include "InsercaoIncerta.h"
#include "RiscosAtividade.h"

namespace {

QString nomeCampo(const char *nome)
{
    return QString::fromLatin1(nome);
}

// A value typed into the dataset, by field name, for putting it back.
struct Digitado
{
    // inserindo tells restaura whether to append a new row or to locate an existing one. chave is
    // the key at copy time, and valores holds the data fields other than the key.
    bool inserindo = false;
    QVariant chave;
    QList<QPair<QString, QVariant>> valores;
};

// Only fields of kind Data are copied. The key is skipped by a case-insensitive name match, so
// putting the values back never overwrites a key.
Digitado guarda(Dataset &ds, const RegraPlano &r)
{
    Digitado d;
    d.inserindo = ds.state() == Dataset::Insert;
    d.chave = ds.value(nomeCampo(r.chave));
    for (int i = 0; i < ds.fieldCount(); ++i) {
        const FieldDef *f = ds.fieldDef(i);
        if (f && f->kind == FieldDef::Data && f->name.compare(nomeCampo(r.chave), Qt::CaseInsensitive) != 0)
            d.valores << qMakePair(f->name, ds.value(i));
    }
    return d;
}

// After a refused save: the stored rows as they are, and the row being saved
// back in insert or edit with what was typed.
void restaura(Dataset &ds, const Digitado &d)
{
    if (ds.isEditing())
        return; // refused before anything was written: still as typed
    // Discarding the cached updates and refreshing shows the stored rows before the row being
    // saved is reopened.
    ds.cancelUpdates();
    ds.refresh();
    if (d.inserindo) {
        if (!ds.append())
            return;
    } else if (!ds.locate(ds.keyField(), d.chave) || !ds.edit()) {
        return;
    }
    for (const auto &[nome, valor] : d.valores)
        ds.setValue(nome, valor);
}

} // namespace

bool ChavePlanoLigada(const Dataset &configuracao, Governanca tabela)
{
    const QVariant v = configuracao.value(nomeCampo(RegraPlanoDe(tabela).chavePlano));
    // A null value or 0 counts as off; any other number counts as on.
    return !v.isNull() && v.toInt() != 0;
}

bool ChavePlanoLigada(Connection &conexao, Governanca tabela)
{
    // Reads the switch from the first settings row by ID_LICENCIADO. The column name comes from
    // the rules table.
    const QVariant v =
        conexao.scalar(QStringLiteral("SELECT %1 FROM configwmq ORDER BY ID_LICENCIADO LIMIT 1")
                           .arg(nomeCampo(RegraPlanoDe(tabela).chavePlano)));
    return !v.isNull() && v.toInt() != 0;
}

bool LerItemPlano(Connection &conexao, Governanca tabela, const QVariant &chave, ItemPlano *item,
                  QString *erro)
{
    const RegraPlano &r = RegraPlanoDe(tabela);
    // The rule has a catalogue when its catalogue name is a non-empty string.
    const bool catalogo = *r.catalogo;
    // Example: for Medida this selects G.OK_MSPROCESSO AS FLAG, C.DESC_MS AS NOME and
    // G.DET_MSPROCESSO AS DESCRICAO. A risk has no flag column, so its FLAG is NULL.
    QString sql =
        QStringLiteral("SELECT G.ID_PROCESSO, %1 AS FLAG, %2.%3 AS NOME, G.%4 AS DESCRICAO")
            .arg(*r.campoAtencao ? QStringLiteral("G.") + nomeCampo(r.campoAtencao) : QStringLiteral("NULL"),
                 catalogo ? QStringLiteral("C") : QStringLiteral("G"), nomeCampo(r.campoNome),
                 nomeCampo(r.campoDescricao));
    if (tabela == Governanca::Terceiro)
        sql += QStringLiteral(", G.VENCTO_TERPROCESSO AS VENCTO");
    sql += QStringLiteral(" FROM %1 G").arg(nomeCampo(r.tabelaSql));
    // A row whose catalogue entry is missing still makes its item (with no name).
    if (catalogo)
        sql += QStringLiteral(" LEFT JOIN %1 C ON C.%2 = G.%2")
                   .arg(nomeCampo(r.catalogo), nomeCampo(r.chaveCatalogo));
    sql += QStringLiteral(" WHERE G.%1 = :CHAVE").arg(nomeCampo(r.chave));

    const std::optional<SqlRow> linha = conexao.row(sql, {{QStringLiteral("CHAVE"), chave}});
    if (!linha) {
        if (erro)
            *erro = conexao.lastError();
        return false;
    }
    // A query that ran but matched no row is reported with the text for zero affected rows.
    if (linha->isEmpty()) {
        if (erro)
            *erro = textoLinhasAfetadas(0);
        return false;
    }
    auto valor = [&](const char *nome) { return linha->value(QString::fromLatin1(nome)); };
    item->idProcesso = valor("ID_PROCESSO");
    item->flag = valor("FLAG");
    const QVariant nome = valor("NOME");
    // A name that arrives as bytes is decoded as UTF-8; any other type goes through toString.
    const QString textoNome =
        nome.typeId() == QMetaType::QByteArray ? QString::fromUtf8(nome.toByteArray()) : nome.toString();
    item->titulo = TituloItemPlano(tabela, textoNome);
    if (tabela == Governanca::Terceiro)
        item->descricao = DescricaoContrato(valor("DESCRICAO").toString(), valor("VENCTO"));
    else
        item->descricao = valor("DESCRICAO");
    return true;
}

QVariant AcrescentarItemPlano(Connection &conexao, const ItemPlano &item, QString *erro,
                              InsercaoIncerta *lote)
{
    QVariant id;
    // Without lote, a local InsercaoIncerta is used, so nothing about the outcome outlives this
    // call.
    InsercaoIncerta avulsa(QStringLiteral("planoacaoinventario"), QStringLiteral("ID_PLANOINV"));
    InsercaoIncerta &registro = lote ? *lote : avulsa;
    const InsercaoIncerta::Resultado r = registro.gravar(
        conexao,
        [&] {
            if (!conexao.exec(QStringLiteral("INSERT INTO planoacaoinventario (ID_PROCESSO, TITULO_PLANOINV, "
                                             "STATUS_PLANOINV, DESCRI_PLANOINV) VALUES (:PROCESSO, :TITULO, "
                                             ":STATUS, :DESCRICAO)"),
                              {{QStringLiteral("PROCESSO"), item.idProcesso},
                               {QStringLiteral("TITULO"), item.titulo},
                               {QStringLiteral("STATUS"), QStringLiteral("A FAZER")},
                               {QStringLiteral("DESCRICAO"), item.descricao}}))
                return false;
            // An invalid lastInsertId makes the insert count as failed inside gravar.
            id = conexao.lastInsertId();
            return id.isValid();
        },
        erro);
    if (r == InsercaoIncerta::JaGravada) { // made by the last click
        id = registro.chave();
        registro.esquecer();
        return id;
    }
    // Falhou gives an invalid QVariant, with the error text left in erro.
    return r == InsercaoIncerta::Gravou ? id : QVariant();
}

ChecagemGovernanca ChecarGovernanca(const Dataset &ds, Governanca tabela)
{
    // A choice in a lookup box is a key; nothing chosen is null (or 0).
    auto semEscolha = [&](const char *campo) {
        const QVariant v = ds.value(nomeCampo(campo));
        return v.isNull() || v.toInt() == 0;
    };
    auto vazio = [&](const char *campo) { return ds.value(nomeCampo(campo)).toString().trimmed().isEmpty(); };
    auto falha = [](const char *mensagem, const char *campo) {
        return ChecagemGovernanca{QString::fromUtf8(mensagem), nomeCampo(campo)};
    };
    // The checks run in order and the first failure returns. An empty result means every check
    // passed. For Terceiro, an empty e-mail passes.
    switch (tabela) {
    case Governanca::Risco:
        if (semEscolha("ID_RP"))
            return falha("Selecione um tipo de risco", "ID_RP");
        break;
    case Governanca::Transferencia:
        if (vazio("ORGANIZACAO_GT"))
            return falha("Informe o nome da organização de destino", "ORGANIZACAO_GT");
        if (semEscolha("ID_PAISES"))
            return falha("Selecione o país destino para a transferência", "ID_PAISES");
        if (semEscolha("ID_GT"))
            return falha("Selecione o termo para a garantia da transferência internacional", "ID_GT");
        break;
    case Governanca::Terceiro: {
        const QString email = ds.value(QStringLiteral("EMAIL_TERPROCESSO")).toString();
        if (!email.isEmpty() && !ValidEmail(email))
            return falha("E-mail Inválido", "EMAIL_TERPROCESSO");
        break;
    }
    default:
        break;
    }
    return {};
}

GravacaoGovernanca SalvarGovernanca(Dataset &ds, Governanca tabela, bool novo, bool chaveLigada,
                                    InsercaoIncerta *incerta, InsercaoIncerta *itemEdicao)
{
    GravacaoGovernanca g;
    const RegraPlano &r = RegraPlanoDe(tabela);
    Connection *c = ds.connection();
    if (!c) {
        g.erro = QStringLiteral("Sem conexão com o banco de dados");
        return g;
    }
    // The level word is recomputed only while the dataset is editing, and before guarda runs, so
    // the value put back after a refusal is the computed one.
    if (tabela == Governanca::Risco && ds.isEditing())
        ds.setValue(QStringLiteral("RISCO_RPPROCESSO"),
                    NivelRiscoAtividade(ds.value(QStringLiteral("PROB_RPPROCESSO")),
                                        ds.value(QStringLiteral("IMPAC_RPPROCESSO"))));
    // The copy is taken before any post, because post and applyUpdates can leave the dataset in
    // browse with the typed values gone.
    const Digitado digitado = guarda(ds, r);

    auto falha = [&](const QString &texto) {
        g.erro = texto;
        return false;
    };
    // The order matters. The key can only be read after applyUpdates, and LerItemPlano reads the
    // stored row, so the item shows what was written, including names joined from the catalogue.
    const auto gravar = [&] {
        if (ds.isEditing() && !ds.post())
            return falha(ds.lastError());
        if (!ds.applyUpdates())
            return falha(ds.lastError());
        g.chave = ds.value(nomeCampo(r.chave));
        if (g.chave.isNull())
            return falha(QStringLiteral("Registro sem chave: %1").arg(nomeCampo(r.chave)));
        // CarregarMedidas returns -1 only on failure; loading 0 measures counts as success.
        if (tabela == Governanca::Risco && novo && CarregarMedidas(*c, g.chave, &g.erro) < 0)
            return false;
        ItemPlano item;
        if (!LerItemPlano(*c, tabela, g.chave, &item, &g.erro))
            return false;
        if (SalvarGeraItem(tabela, chaveLigada, novo, item.flag)) {
            g.idPlano = AcrescentarItemPlano(*c, item, &g.erro);
            if (!g.idPlano.isValid())
                return false;
        }
        return true;
    };
    // A new row whose last save's outcome is unknown is looked up first (the
    // row is the transaction's first insert); an edit's first insert is the
    // plan item its rule makes on every save, looked up the same way.
    InsercaoIncerta avulsa(ds.updateTable(), ds.keyField());
    InsercaoIncerta itemAvulso(QStringLiteral("planoacaoinventario"), QStringLiteral("ID_PLANOINV"));
    // A new row is looked up in its own table by the dataset's key field. An edit is looked up in
    // planoacaoinventario, because the edit's only insert is the plan item. Without an
    // editor-owned InsercaoIncerta, a local one is used.
    InsercaoIncerta &registro =
        novo ? (incerta ? *incerta : avulsa) : (itemEdicao ? *itemEdicao : itemAvulso);
    const InsercaoIncerta::Resultado resultado = registro.gravar(*c, gravar, &g.erro);
    if (resultado == InsercaoIncerta::JaGravada && !novo) {
        // The last "Salvar" stored the edit and its plan item: what was typed
        // since is written on the row alone.
        registro.esquecer();
        const bool escrito = c->runInTransaction(
            [&] {
                if (ds.isEditing() && !ds.post())
                    return falha(ds.lastError());
                // When applyUpdates fails, falha records the error and yields false.
                return ds.applyUpdates() || falha(ds.lastError());
            },
            &g.erro);
        if (!escrito) {
            restaura(ds, digitado);
            return g;
        }
        g.chave = ds.value(nomeCampo(r.chave));
        ds.refresh();
        return g;
    }
    if (resultado == InsercaoIncerta::JaGravada) {
        // Stored by the last "Salvar", with what its rule made then: what
        // was typed since is written on that row alone.
        Digitado sobre = digitado;
        // The values typed since are replayed as an edit of the row found stored, never as a
        // second insert.
        sobre.inserindo = false;
        sobre.chave = registro.chave();
        if (ds.isEditing())
            ds.cancel();
        restaura(ds, sobre);
        // If locate landed on another row or edit failed, the key comparison fails and the row is
        // restored as it was typed.
        if (!ds.isEditing() || ds.value(ds.keyField()).toLongLong() != sobre.chave.toLongLong()) {
            g.erro = ds.lastError().isEmpty() ? QStringLiteral("registro não encontrado") : ds.lastError();
            restaura(ds, digitado);
            return g;
        }
        if (!ds.post() || !ds.applyUpdates()) {
            g.erro = ds.lastError();
            if (ds.isEditing())
                ds.cancel();
            restaura(ds, digitado);
            return g;
        }
        // Forgetting the kept key means the next save is not looked up again.
        registro.esquecer();
        g.chave = sobre.chave;
        ds.refresh();
        return g;
    }
    if (resultado == InsercaoIncerta::Gravou)
        registro.esquecer();
    // The key and plan id are cleared so the caller sees no partial result beside g.erro.
    if (resultado == InsercaoIncerta::Falhou) {
        restaura(ds, digitado);
        g.chave.clear();
        g.idPlano.clear();
        return g;
    }
    ds.refresh(); // brings the names joined from the catalogue
    return g;
}

GravacaoGovernanca PlanoDeAcao(Connection &conexao, Governanca tabela, const QVariant &chave,
                               bool chaveLigada, InsercaoIncerta *lote)
{
    GravacaoGovernanca g;
    g.chave = chave;
    // With the switch off, g returns with an empty erro and no idPlano, which means no item rather
    // than an error.
    if (!chaveLigada)
        return g;
    ItemPlano item;
    if (!LerItemPlano(conexao, tabela, chave, &item, &g.erro))
        return g;
    if (!BotaoGeraItem(tabela, chaveLigada, item.flag))
        return g;
    // lote is passed on so that a click repeated after an unknown outcome finds the stored item.
    g.idPlano = AcrescentarItemPlano(conexao, item, &g.erro, lote);
    return g;
}
