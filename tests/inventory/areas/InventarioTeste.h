/*
 * Builds the shared fixture for the inventory tests. BaseInventario provisions an organisation
 * database and a central one through ProvisionaTeste, opens its own connections to both, and
 * points the program's services, current controller and current inventory selection at them. Tests
 * then seed rows with the builders. Every builder goes through inserir, which returns the new key,
 * and results are read back with valor and conta. preparar, or abrir followed by
 * definirConexoesPrograma, must run before any builder. fechar detaches the program's singletons
 * before the connections are destroyed, and descartar also drops both databases.
 */
#pragma once
// The inventory tests' database: an organisation database provisioned by the
// program, reached through a connection whose session runs with the mode most
// MySQL servers ship (ONLY_FULL_GROUP_BY on), set as the program's connection,
// and small builders of inventory rows.

#include <QStringList>
#include <QTest>
#include <QVariantMap>

#include <memory>

#include "AuditoriaTeste.h"
#include "Connection.h"
#include "ControladorAtual.h"
#include "FuncoesBase.h"
#include "InventarioAtual.h"
#include "ProvisaoTeste.h"
#include "Servicos.h"
#include "Sessao.h"
#include "TestDb.h"
#include "uRepositorio.h"

// Given to setAfterConnect on the organisation connection only. Queries the program runs in these
// tests must therefore satisfy full GROUP BY and strict inserts, even if they would pass on a
// lenient server.
inline const QString MODO_SQL_ESTRITO = QStringLiteral(
    "ONLY_FULL_GROUP_BY,STRICT_TRANS_TABLES,NO_ZERO_IN_DATE,NO_ZERO_DATE,ERROR_FOR_DIVISION_BY_ZERO,"
    "NO_ENGINE_SUBSTITUTION");

// The six governance tables: table, flag column, a flag value that is not a
// point of attention and one that is.
struct TabelaGovernanca
{
    // Table name, spliced unquoted into the INSERT that inserir builds.
    const char *tabela;
    const char *flag;
    // The polarity differs per table: blprocesso, terprocesso and gtprocesso use 1 for "fine",
    // while msprocesso, comprocesso and acprocesso use 0.
    int semAtencao;
    int comAtencao;
};
// atividadeCompleta walks every entry, so an activity it makes gets exactly six governance rows,
// one per table.
inline const TabelaGovernanca TABELAS_GOVERNANCA[] = {
    {"blprocesso", "OK_BLPROCESSO", 1, 0},     {"msprocesso", "OK_MSPROCESSO", 0, 1},
    {"terprocesso", "LGPD_TERPROCESSO", 1, 0}, {"comprocesso", "OK_COMPROCESSO", 0, 1},
    {"acprocesso", "OK_ACPROCESSO", 0, 1},     {"gtprocesso", "OK_GTPROCESSO", 1, 0},
};

// Owns the connections and the provisioning request for one test class. The connections live until
// fechar resets them.
class BaseInventario
{
public:
    // Filled by ProvisionaTeste in preparar, or copied in abrir. Its database names are what
    // descartar drops.
    PedidoProvisao pedido;
    // Every builder, exec and query helper runs on this connection. central is only opened and
    // handed to Servicos.
    std::unique_ptr<Connection> org;
    std::unique_ptr<Connection> central;
    // Created only by preparar and pointed at org. When abrir is called on its own, this stays
    // null.
    std::unique_ptr<TfrmRepositorio> repositorio;

    // Provisions the databases and makes them the program's; false on failure.
    bool preparar(const QString &prefixo)
    {
        // Server-level connection used only for provisioning; it lives only in this scope.
        Connection servidor(prefixo + QStringLiteral("-server"));
        if (!servidor.open(TestDb::serverParams()))
            return false;
        // On failure the reason is only logged, so a caller's QVERIFY sees nothing but false.
        const ResultadoProvisao r = ProvisionaTeste(servidor, pedido, prefixo);
        if (!r.ok) {
            qWarning("%s", qPrintable(r.erro));
            return false;
        }
        if (!abrir(pedido, prefixo))
            return false;
        repositorio = std::make_unique<TfrmRepositorio>();
        repositorio->setConnection(org.get());
        definirConexoesPrograma();
        return true;
    }

    // Connections to databases provisioned elsewhere (the program's fixture).
    bool abrir(const PedidoProvisao &provisionado, const QString &prefixo)
    {
        // The request is copied so that descartar drops the right databases even when they were
        // provisioned elsewhere.
        pedido = provisionado;
        org = std::make_unique<Connection>(prefixo + QStringLiteral("-inv-org"));
        org->setAfterConnect({QStringLiteral("SET SESSION sql_mode = '%1'").arg(MODO_SQL_ESTRITO)});
        central = std::make_unique<Connection>(prefixo + QStringLiteral("-inv-central"));
        // With &&, central is not opened when org fails, and false comes back in either case.
        return org->open(TestDb::serverParams(pedido.bancoOrganizacao)) &&
               central->open(TestDb::serverParams(pedido.bancoCentral));
    }

    // The program's services, current controller and inventory selection on
    // these connections.
    void definirConexoesPrograma()
    {
        Servicos::definirConexoes(org.get(), central.get());
        ControladorAtual::instancia().setConnection(org.get());
        InventarioAtual::instancia().setConnection(org.get());
    }

    void fechar()
    {
        // Singletons are detached before the connections below are destroyed, so none keeps a
        // pointer to a freed connection. The controller's state is cleared before its connection
        // is removed.
        InventarioAtual::instancia().setConnection(nullptr);
        ControladorAtual::instancia().limpar();
        ControladorAtual::instancia().setConnection(nullptr);
        Servicos::definirConexoes(nullptr, nullptr);
        // repositorio holds org's pointer, so it goes before org.
        repositorio.reset();
        org.reset();
        central.reset();
    }

    void descartar()
    {
        // fechar runs first so the tests hold no open connection on the databases being dropped.
        fechar();
        TestDb::dropDatabase(pedido.bancoCentral);
        TestDb::dropDatabase(pedido.bancoOrganizacao);
    }

    // Opens the controller's workspace the way the register does, as a user of
    // the level.
    void abrirControlador(int id, int nivel)
    {
        // Resets the session globals, then sets user 1, the level, the organisation database name
        // and the controller id before ler reads the controller. The inventory selection is
        // cleared last so nothing from a previous test survives.
        LimparValoresSessao();
        nID_Usuario = 1;
        Sessao::definirNivel(nivel);
        cBANCO = pedido.bancoOrganizacao;
        nID_Controlador = id;
        ControladorAtual::instancia().ler(id);
        InventarioAtual::instancia().limpar();
    }

    void exec(const QString &sql, const QVariantMap &params = {})
    {
        // On failure, reports the database error with the SQL in brackets. QVERIFY2 returns only
        // from this helper, so the calling test carries on after a failed statement.
        QVERIFY2(org->exec(sql, params), qPrintable(org->lastError() + QStringLiteral(" [") + sql + u']'));
    }

    QVariant valor(const QString &sql, const QVariantMap &params = {}) { return org->scalar(sql, params); }
    // A NULL result or no row converts to 0.
    int conta(const QString &sql, const QVariantMap &params = {}) { return valor(sql, params).toInt(); }

    // Inserts a row and returns its key.
    int inserir(const QString &tabela, const QVariantMap &valores)
    {
        // Columns and :name placeholders both come from the map's keys in its sorted order, so the
        // two lists line up, and values are then bound by name. For example, {ID_DEP: 2, NOME_DEP:
        // "X"} gives INSERT INTO t (ID_DEP,NOME_DEP) VALUES (:ID_DEP,:NOME_DEP).
        QStringList colunas, marcas;
        for (auto it = valores.cbegin(); it != valores.cend(); ++it) {
            colunas << it.key();
            marcas << u':' + it.key();
        }
        if (!org->exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(tabela, colunas.join(u','), marcas.join(u',')),
                       valores)) {
            qWarning("%s", qPrintable(org->lastError()));
            // 0 means failure. Builders that don't check it pass 0 on as a key to the next row.
            return 0;
        }
        // LAST_INSERT_ID is per connection, so this is the key of the insert just made on org.
        return org->scalar(QStringLiteral("SELECT LAST_INSERT_ID()")).toInt();
    }

    int controlador(const QString &nome)
    {
        // Every seeded row belongs to licensee 1.
        return inserir(QStringLiteral("controlador"),
                       {{QStringLiteral("NME_CONTROLADOR"), nome}, {QStringLiteral("ID_LICENCIADO"), 1}});
    }
    int departamento(int ctl, const QString &nome)
    {
        return inserir(QStringLiteral("departamento"),
                       {{QStringLiteral("ID_CONTROLADOR"), ctl}, {QStringLiteral("NOME_DEP"), nome}});
    }
    int area(int ctl, int dep, const QString &titulo, const QVariantMap &extra = {})
    {
        QVariantMap v = extra;
        v.insert(QStringLiteral("ID_LICENCIADO"), 1);
        v.insert(QStringLiteral("ID_CONTROLADOR"), ctl);
        // A dep of 0 or less stores NULL, giving an area with no functional area; defaultArea
        // depends on this.
        v.insert(QStringLiteral("ID_DEP"), dep > 0 ? QVariant(dep) : QVariant());
        v.insert(QStringLiteral("TITULO_LOTEMAP"), titulo);
        return inserir(QStringLiteral("lotemapeamento"), v);
    }
    int atividade(int area, const QString &titulo, const QVariant &finalidade, const QVariantMap &extra = {})
    {
        QVariantMap v = extra;
        v.insert(QStringLiteral("ID_LICENCIADO"), 1);
        v.insert(QStringLiteral("ID_LOTEMAP"), area);
        // The controller is read from the area, so activity and area always agree; an unknown area
        // stores a NULL controller.
        v.insert(QStringLiteral("ID_CONTROLADOR"),
                 valor(QStringLiteral("SELECT ID_CONTROLADOR FROM lotemapeamento WHERE ID_LOTEMAP = :A"),
                       {{QStringLiteral("A"), area}}));
        v.insert(QStringLiteral("TITULO_PROCESSO"), titulo);
        v.insert(QStringLiteral("FINALIDADE_PROCESSO"), finalidade);
        return inserir(QStringLiteral("loteprocesso"), v);
    }
    // A 5W2H item of a pillar (its subgroup made on the way).
    int item(int pilar, const QString &nome)
    {
        // The subgroup is inserted first because the item stores its key. Each call makes a new
        // subgroup, even for a name already used.
        const int sub =
            inserir(QStringLiteral("subgrupo5w2h"), {{QStringLiteral("ID_LICENCIADO"), 1},
                                                     {QStringLiteral("ID_GRUPO5W2H"), pilar},
                                                     {QStringLiteral("DESC_SUBGRUPO5W2H"), nome}});
        return inserir(QStringLiteral("item5w2h"), {{QStringLiteral("ID_LICENCIADO"), 1},
                                                    {QStringLiteral("ID_GRUPO5W2H"), pilar},
                                                    {QStringLiteral("ID_SUBGRUPO5W2H"), sub},
                                                    {QStringLiteral("DESC_ITEM5W2H"), nome}});
    }
    // chk defaults to 0 and item to NULL, meaning a detail with no catalogue item.
    int mapeamento(int atv, int pilar, const QVariant &detalhe, const QVariant &chk = 0,
                   const QVariant &item = {})
    {
        return inserir(QStringLiteral("mapeamentodados"), {{QStringLiteral("ID_LICENCIADO"), 1},
                                                           {QStringLiteral("ID_PROCESSO"), atv},
                                                           {QStringLiteral("ID_GRUPO5W2H"), pilar},
                                                           {QStringLiteral("ID_ITEM5W2H"), item},
                                                           {QStringLiteral("DET_MD"), detalhe},
                                                           {QStringLiteral("CHK_MD"), chk}});
    }
    void governanca(int atv, const TabelaGovernanca &t, const QVariant &flag)
    {
        // Only the activity key and the flag are set; the rest of the row takes the table's
        // defaults.
        inserir(QString::fromLatin1(t.tabela),
                {{QStringLiteral("ID_PROCESSO"), atv}, {QString::fromLatin1(t.flag), flag}});
    }
    // An activity with the six pillars, a row in every governance table, no
    // attention point and texts that are long enough.
    int atividadeCompleta(int area, const QString &titulo = QStringLiteral("Pagamento da folha mensal"))
    {
        const int atv =
            atividade(area, titulo, QStringLiteral("Pagar os salários dos empregados em dia e por lei"));
        // Pillar 3 is not mapped here. The six pillars each get one detail row, so one complete
        // activity means six mapeamentodados rows.
        for (int pilar : {1, 2, 4, 5, 6, 7})
            mapeamento(atv, pilar, QStringLiteral("detalhe do pilar"));
        for (const TabelaGovernanca &t : TABELAS_GOVERNANCA)
            governanca(atv, t, t.semAtencao);
        return atv;
    }

    // The audit entries (action|detail) since the last limparLog().
    QStringList logs() { return RegistrosAuditoria(*org); }
    // logs() counts only entries written after this delete.
    void limparLog() { exec(QStringLiteral("DELETE FROM logacesso")); }

    // Everything of the inventory, for a clean start.
    void limparInventario()
    {
        // Only these tables are deleted directly. The other inventory tables start empty only
        // through what the schema does when their controller is removed.
        exec(QStringLiteral("DELETE FROM controlador"));
        exec(QStringLiteral("DELETE FROM item5w2h"));
        exec(QStringLiteral("DELETE FROM subgrupo5w2h"));
        limparLog();
    }
};
