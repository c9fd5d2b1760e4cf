/*
 * Sets up and tears down test databases for the results tests and writes diagnostic and
 * due-diligence rows straight into their tables. preparar provisions the databases, opens the
 * organisation connection and inserts controller 501; descartar releases that connection and drops
 * both databases. Between tests, limpar empties the run tables. A test then builds a run with
 * cenario, areas with area, and items with item, whose values nivel can derive; fornecedor,
 * diligencia, areaDiligencia and itemDiligencia do the same for due diligence. Every write goes
 * through exec on conexao(), and inserir returns the new row's id or 0 on failure.
 */
#pragma once
// A throw-away organisation database with diagnostic runs and due-diligence
// runs written straight into their tables, for the results screens and reports.

#include <QDate>
#include <QTest>

#include <memory>
#include <optional>

#include "Clock.h"
#include "Connection.h"
#include "FuncoesBase.h"
#include "ProvisaoTeste.h"
#include "TestDb.h"

class FixturaResultados
{
public:
    std::unique_ptr<Connection> org;
    Connection *externa = nullptr; // a GUI test's organisation connection, in place of org
    // externa wins when set; otherwise org must already have been opened by preparar, since an
    // empty org would be dereferenced here.
    Connection &conexao() { return externa ? *externa : *org; }
    PedidoProvisao pedido;
    // Written as ID_CONTROLADOR by cenario, area, item and fornecedor; it matches the 501 row that
    // preparar and controladorAlfa insert.
    int controlador = 501;

    bool preparar(const QString &prefixo)
    {
        // Set before provisioning; every insert below hard-codes ID_LICENCIADO 1 to match.
        nID_Licenciado = 1;
        // The prefix plus a suffix gives the server and organisation connections distinct names.
        Connection servidor(prefixo + QStringLiteral("-server"));
        if (!servidor.open(TestDb::serverParams()))
            return false;
        // pedido.bancoOrganizacao and pedido.bancoCentral are read after this call, to open the
        // organisation database and later to drop both.
        const ResultadoProvisao r = ProvisionaTeste(servidor, pedido, prefixo);
        if (!r.ok) {
            qWarning("%s", qPrintable(r.erro));
            return false;
        }
        org = std::make_unique<Connection>(prefixo + QStringLiteral("-org"));
        if (!org->open(TestDb::serverParams(pedido.bancoOrganizacao)))
            return false;
        // The controller name carries an ampersand and double quotes, and its manager and DPO
        // names are filled.
        return exec(
            QStringLiteral("INSERT INTO controlador (ID_CONTROLADOR, NME_CONTROLADOR, RESP_CONTROLADOR, "
                           "DPO_CONTROLADOR, ID_LICENCIADO) VALUES (501, 'ACME & FILHOS \"LTDA\"', "
                           "'ANA REPRESENTANTE', 'DORA DPO', 1)"));
    }
    void descartar()
    {
        // org is released before the two databases are dropped.
        org.reset();
        TestDb::dropDatabase(pedido.bancoCentral);
        TestDb::dropDatabase(pedido.bancoOrganizacao);
    }
    void limpar()
    {
        // Children go before parents: items, then areas, then runs, for diagnostics and then due
        // diligence, ending with suppliers. A failing DELETE is only logged by exec. The
        // controlador table is left alone, so preparar's row survives.
        for (const char *t : {"itemdiagnostico", "subgrupodiagnostico", "lotediagnostico", "evdiagnostico",
                              "itemdiligence", "subgrupodiligence", "lotediligence", "fornecedor"})
            exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    }

    // The start of a screen test: no runs, 10/03/2026 09:00, and controller 501 "ALFA".
    void controladorAlfa()
    {
        // Controllers are removed before limpar, so only the "ALFA" row exists afterwards.
        exec(QStringLiteral("DELETE FROM controlador"));
        limpar();
        Clock::setNow([] { return QDateTime(QDate(2026, 3, 10), QTime(9, 0)); });
        exec(QStringLiteral("INSERT INTO controlador (ID_CONTROLADOR, NME_CONTROLADOR, ID_LICENCIADO) "
                            "VALUES (501, 'ALFA', 1)"));
    }

    bool exec(const QString &sql, const QVariantMap &p = {})
    {
        if (conexao().exec(sql, p))
            return true;
        // Logs the driver's error together with the statement that caused it.
        qWarning("%s :: %s", qPrintable(conexao().lastError()), qPrintable(sql));
        return false;
    }
    int inserir(const QString &sql, const QVariantMap &p = {})
    {
        // A failed insert yields 0, which callers can test with > 0.
        if (!exec(sql, p))
            return 0;
        // LAST_INSERT_ID is read on the same connection that ran the insert.
        return conexao().scalar(QStringLiteral("SELECT LAST_INSERT_ID()")).toInt();
    }

    int cenario(const QString &titulo, const QString &responsavel = QStringLiteral("RESP ANTIGO"))
    {
        return inserir(
            QStringLiteral(
                "INSERT INTO lotediagnostico (ID_LICENCIADO, ID_CONTROLADOR, TITULO_LOTEDIAGNOSTICO, "
                "RESP_LOTEDIAGNOSTICO, RESPEDI_LOTEDIAGNOSTICO, RESPVAL_LOTEDIAGNOSTICO, "
                "DTACRI_LOTEDIAGNOSTICO, DTAEDI_LOTEDIAGNOSTICO) VALUES (1, :C, :T, :R, "
                "'EDITOR UM', 'VALIDADOR DOIS', '2026-01-05', '2026-02-10')"),
            {{QStringLiteral("C"), controlador},
             {QStringLiteral("T"), titulo},
             {QStringLiteral("R"), responsavel}});
    }
    void area(int idCenario, int idArea, const QString &nome, int ordem)
    {
        // QVERIFY only returns from this helper. The calling test records the failure but keeps
        // running.
        QVERIFY(exec(QStringLiteral("INSERT INTO subgrupodiagnostico (ID_LICENCIADO, ID_CONTROLADOR, "
                                    "ID_LOTEDIAGNOSTICO, ID_SUBGRUDIAGNOSTICO, DESC_SUBGRUDIAGNOSTICO, "
                                    "DET_SUBGRUDIAGNOSTICO, ORDEM) VALUES (1, :CT, :C, :A, :N, :D, :O)"),
                     {{QStringLiteral("CT"), controlador},
                      {QStringLiteral("C"), idCenario},
                      {QStringLiteral("A"), idArea},
                      {QStringLiteral("N"), nome},
                      {QStringLiteral("D"), QStringLiteral("Sobre ") + nome},
                      {QStringLiteral("O"), ordem}}));
    }
    // By default, an item at level 9 with risk 0, residual 0.0, action 2, impact 3, and a NULL
    // status and NULL dates.
    struct Item
    {
        int nivel = 9;
        int risco = 0;
        std::optional<double> residual = 0.0; // none: NULL, an item not planned yet
        int acao = 2;
        QString status; // empty: NULL
        QDate limite;
        QDate inicio;
        QDate conclusao;
        int artigo = 1;
        int impacto = 3;
        int pessoa = 0;
    };
    int item(int idCenario, int idArea, int ordem, const QString &questao, const Item &i)
    {
        // An invalid QDate becomes a typed null QVariant, so the column is written as NULL rather
        // than as a date.
        const auto data = [](const QDate &d) {
            return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
        };
        // Probability is 6 - level for levels 1 to 5 and 0 otherwise. For example, level 2 gives
        // 4, and levels 6 and 9 give 0. Risk, however, is taken from i.risco as given, so a caller
        // that overrides risco changes the risk but not the probability.
        const int prob = i.nivel >= 1 && i.nivel <= 5 ? 6 - i.nivel : 0;
        return inserir(
            QStringLiteral(
                "INSERT INTO itemdiagnostico (ID_LICENCIADO, ID_CONTROLADOR, ID_LOTEDIAGNOSTICO, "
                "ID_SUBGRUDIAGNOSTICO, ORDEM, ITEM_DIAGNOSTICO, DET_DIAGNOSTICO, DESCCON_DIAGNOSTICO, "
                "DESCSUG_DIAGNOSTICO, OBSCONS_DIAGNOSTICO, OBS_DIAGNOSTICO, ID_MATURIDADE, "
                "PROB_DIAGNOSTICO, IMPAC_DIAGNOSTICO, RISCO_DIAGNOSTICO, ID_ACAO, RESIDUAL_ACAO, "
                "STATUS_DIAGNOSTICO, INIACAO_DIAGNOSTICO, FIMACAO_DIAGNOSTICO, "
                "CONCLUSAOACAO_DIAGNOSTICO, ID_ITEMESCOPOLGPD, ID_GRUPOAPOIO) VALUES (1, :CT, :C, :A, :O, "
                ":Q, :E, :OB, :SU, :AN, :AP, :N, :P, :I, :R, :AC, :RS, :S, :DI, :DL, :DC, :AR, :GA)"),
            {{QStringLiteral("CT"), controlador},
             {QStringLiteral("C"), idCenario},
             {QStringLiteral("A"), idArea},
             {QStringLiteral("O"), ordem},
             {QStringLiteral("Q"), questao},
             {QStringLiteral("E"), QStringLiteral("EXPLICA ") + questao},
             {QStringLiteral("OB"), QStringLiteral("OBSERVA ") + questao},
             {QStringLiteral("SU"), QStringLiteral("SUGERE ") + questao},
             {QStringLiteral("AN"), QStringLiteral("ANOTA ") + questao},
             {QStringLiteral("AP"), QStringLiteral("PLANEJA ") + questao},
             {QStringLiteral("N"), i.nivel},
             {QStringLiteral("P"), prob},
             {QStringLiteral("I"), i.impacto},
             {QStringLiteral("R"), i.risco},
             {QStringLiteral("AC"), i.acao},
             {QStringLiteral("RS"),
              i.residual ? QVariant(*i.residual) : QVariant(QMetaType(QMetaType::Double))},
             {QStringLiteral("S"),
              i.status.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(i.status)},
             {QStringLiteral("DI"), data(i.inicio)},
             {QStringLiteral("DL"), data(i.limite)},
             {QStringLiteral("DC"), data(i.conclusao)},
             {QStringLiteral("AR"), i.artigo},
             {QStringLiteral("GA"), i.pessoa}});
    }
    static Item nivel(int n, const QString &status = {})
    {
        Item i;
        i.nivel = n;
        i.status = status;
        // Risk is probability times the default impact of 3, and the residual is half of it. For
        // example, level 4 gives (6-4)*3 = 6 and a residual of 3.0, while level 9 gives 0 and 0.0.
        i.risco = n >= 1 && n <= 5 ? (6 - n) * 3 : 0;
        i.residual = i.risco * 0.5;
        return i;
    }

    // ---------------------------------------------------------------- due diligence

    int fornecedor(const QString &nome)
    {
        // Each supplier is inserted with STATUS_FORNECEDOR 0 under the current controlador.
        return inserir(
            QStringLiteral("INSERT INTO fornecedor (ID_CONTROLADOR, NME_FORNECEDOR, STATUS_FORNECEDOR) "
                           "VALUES (:C, :N, 0)"),
            {{QStringLiteral("C"), controlador}, {QStringLiteral("N"), nome}});
    }
    int diligencia(int idFornecedor, const QString &titulo)
    {
        // Editors, dates and STATUS_LOTEDIL 0 are fixed, so only the supplier and the title vary.
        return inserir(
            QStringLiteral("INSERT INTO lotediligence (ID_FORNECEDOR, TITULO_LOTEDIL, RESPEDI_LOTEDIL, "
                           "RESPVAL_LOTEDIL, DTACRI_LOTEDIL, DTAEDI_LOTEDIL, STATUS_LOTEDIL) VALUES "
                           "(:F, :T, 'EDITORA DD', 'VALIDADOR DD', '2026-01-05', '2026-02-10', 0)"),
            {{QStringLiteral("F"), idFornecedor}, {QStringLiteral("T"), titulo}});
    }
    void areaDiligencia(int idLote, int idArea, const QString &nome, int ordem)
    {
        // Every due-diligence area is placed under group 1.
        QVERIFY(exec(QStringLiteral("INSERT INTO subgrupodiligence (ID_LOTEDIL, ID_GRUPODIL, ID_SUBGRUPODIL, "
                                    "DESC_SBDIL, DET_SBDIL, ORDEM) VALUES (:L, 1, :A, :N, :D, :O)"),
                     {{QStringLiteral("L"), idLote},
                      {QStringLiteral("A"), idArea},
                      {QStringLiteral("N"), nome},
                      {QStringLiteral("D"), QStringLiteral("Sobre ") + nome},
                      {QStringLiteral("O"), ordem}}));
    }
    // A control answered at nivel with the model's impact: probability 6 - level
    // (0 when not applicable or unanswered), risk probability x impact.
    int itemDiligencia(int idLote, int idArea, int ordem, const QString &questao, int nivel, int impacto = 3)
    {
        // For example, level 2 with impact 3 gives probability 4 and risk 12, while level 6 or 9
        // gives 0 and 0.
        const int prob = nivel >= 1 && nivel <= 5 ? 6 - nivel : 0;
        return inserir(
            QStringLiteral(
                "INSERT INTO itemdiligence (ID_LOTEDIL, ID_SUBGRUPODIL, ORDEM, ITEM_DIL, DET_DIL, "
                "ID_MATURIDADE, PROB_DIL, IMPAC_DIL, RISCO_DIL, OBSCONS_DIL) VALUES (:L, :A, :O, :Q, "
                ":E, :N, :P, :I, :R, :OB)"),
            {{QStringLiteral("L"), idLote},
             {QStringLiteral("A"), idArea},
             {QStringLiteral("O"), ordem},
             {QStringLiteral("Q"), questao},
             {QStringLiteral("E"), QStringLiteral("EXPLICA ") + questao},
             {QStringLiteral("N"), nivel},
             {QStringLiteral("P"), prob},
             {QStringLiteral("I"), impacto},
             {QStringLiteral("R"), prob * impacto},
             {QStringLiteral("OB"), QStringLiteral("OBSERVA ") + questao}});
    }
};
