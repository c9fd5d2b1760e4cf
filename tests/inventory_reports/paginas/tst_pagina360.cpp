// The 360 chart pages: the bytes of each page kind (golden files), the data
// lines and their escaping, the file a controller's pages go to, the query of
// each diagram on a real server, and the pages loaded in headless Chromium with
// a stand-in chart loader that records the rows it is handed.

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "Configuracao.h"
#include "Connection.h"
#include "Consultas360.h"
#include "Cp1252.h"
#include "NavegadorTeste.h"
#include "Pagina360.h"
#include "ProvisaoTeste.h"
#include "TestDb.h"

// Lets Diagrama360 serve as a column type in the data-driven rows and in QFETCH.
Q_DECLARE_METATYPE(Diagrama360)

namespace {
// Controller of every fixture row the diagrams should show. Rows of Outro (102) must never appear
// in its results.
const int Controlador = 101;
const int Outro = 102;

// Names that break a page that pastes them in as they are.
const QString AreaDificil = QStringLiteral("Serviços d'Água </script> \\ → fim");
// Its apostrophes would close a quoted script string if the name were pasted in raw; navegador
// checks that the page's "injetado" flag stays false.
const QString OrgInjecao = QStringLiteral("'); window.injetado = 1; ('");
// Stored as item 211 in subgroup 21, mapped only by activity 42, and used as the item filter in
// the "rastreio titular" row.
const QString ItemInjecao = QStringLiteral("Funcionários <script>window.injetado = 1</script>");

// "de|para|peso" with the weight the diagram writes.
QString formata(Diagrama360 d, const Ligacao360 &l)
{
    // For example, {"Consentimento", "Admissão", 17} under BasesLegais becomes
    // "Consentimento|Admissão|17", while any Fluxo row ends in "|0.1".
    switch (d) {
    case Diagrama360::Fluxo:
    case Diagrama360::Rastreabilidade:
        return l.de + u'|' + l.para + QStringLiteral("|0.1");
    case Diagrama360::BasesLegais:
        return l.de + u'|' + l.para + u'|' + QString::number(l.idAtividade);
    case Diagrama360::Transferencias:
        // The map drops para, so a country row reads "GERMANY||1". This matches how navegador
        // joins the two values it receives.
        return l.de + QStringLiteral("||1");
    default:
        return l.de + u'|' + l.para + QStringLiteral("|5");
    }
}

QStringList linhasDaPagina(const QByteArray &bytes)
{
    // The page is decoded with the same single-byte code page it is written in, then split on
    // CRLF, so lines can be compared as text.
    return Cp1252::decode(bytes).split(QStringLiteral("\r\n"));
}

QString dadosTeste()
{
    return qEnvironmentVariable("PRIVANTO_TEST_DATA");
}
} // namespace

class TestPagina360 : public QObject
{
    Q_OBJECT

    std::unique_ptr<Connection> m_server;
    // Connection to the provisioned organization database. Every query test runs against it.
    std::unique_ptr<Connection> m_org;
    // Provisioning request. Its bancoCentral and bancoOrganizacao name the two databases that
    // cleanupTestCase drops.
    PedidoProvisao m_pedido;
    // Data folder that the data-folder environment variable points to. GravarPagina360 writes
    // pages here, and the expected paths are built from it.
    QTemporaryDir m_dados;

    // QVERIFY here returns only from this helper; the test is still marked failed.
    void sql(const QStringList &comandos) { QVERIFY(TestDb::exec(m_pedido.bancoOrganizacao, comandos)); }

    // The rows the fixture gives each diagram, in the diagram's order.
    static QStringList esperado(Diagrama360 d, int pilar, const QString &item)
    {
        const QString rh = QStringLiteral("Recursos Humanos");
        switch (d) {
        case Diagrama360::Fluxo:
            // Subgroup 21 of pillar 2 is mapped only by activity 42, whose area 32 holds
            // AreaDificil, so there is one row.
            if (pilar == 2)
                return {QStringLiteral("COLABORADORES|") + AreaDificil + QStringLiteral("|0.1")};
            if (pilar != 1)
                return {};
            // Pillar 1 rows for controller 101: activity 41 maps items 111 and 113, activity 17
            // maps 112, and activity 42 maps 114. That gives DADOS PESSOAIS to RH twice (41 and
            // 17), DADOS SENSÍVEIS to RH from 41, and DADOS SENSÍVEIS to area 32 from 42. Mapping
            // 6 belongs to activity 43 of controller 102 and is left out.
            return {QStringLiteral("DADOS PESSOAIS|") + rh + QStringLiteral("|0.1"),
                    QStringLiteral("DADOS PESSOAIS|") + rh + QStringLiteral("|0.1"),
                    QStringLiteral("DADOS SENSÍVEIS|") + rh + QStringLiteral("|0.1"),
                    QStringLiteral("DADOS SENSÍVEIS|") + AreaDificil + QStringLiteral("|0.1")};
        case Diagrama360::Rastreabilidade:
            if (pilar == 2 && item == ItemInjecao)
                return {AreaDificil + QStringLiteral("|Atendimento 'VIP'|0.1")};
            // "Nome" exists as item 111 (subgroup 11) and as item 114 (subgroup 12), both in
            // pillar 1. Activity 41 maps the first and activity 42 the second, so both activities
            // appear. With pillar 2, "Nome" gives no rows.
            if (pilar == 1 && item == QStringLiteral("Nome"))
                return {rh + QStringLiteral("|Folha de pagamento|0.1"),
                        AreaDificil + QStringLiteral("|Atendimento 'VIP'|0.1")};
            return {};
        case Diagrama360::BasesLegais:
            // The third value is the activity ID. Blprocesso links 17 and 42 to base 51 and 41 to
            // base 52. Row 43 belongs to controller 102.
            return {QStringLiteral("Consentimento|Admissão|17"),
                    QStringLiteral("Consentimento|Atendimento 'VIP'|42"),
                    QStringLiteral("Execução de contrato|Folha de pagamento|41")};
        case Diagrama360::RiscosAtividades:
            // One row per risk of controller 101. Risk 82 has a NULL ID_LOTEMAP, so its target is
            // empty. Risk 84 belongs to controller 102.
            return {QStringLiteral("BAIXO|") + rh + QStringLiteral("|5"),
                    QStringLiteral("MODERADO|") + rh + QStringLiteral("|5"), QStringLiteral("MUITO ALTO||5")};
        case Diagrama360::AvaliacaoRiscos:
            // One row per measure: risk 81 has three measures, so BAIXO appears three times; risk
            // 82 has one; risk 83 has none and is absent.
            return {QStringLiteral("BAIXO|Acesso indevido|5"), QStringLiteral("BAIXO|Acesso indevido|5"),
                    QStringLiteral("BAIXO|Acesso indevido|5"), QStringLiteral("MUITO ALTO|Vazamento|5")};
        case Diagrama360::Transferencias:
            // Activities 41 and 42 go to country 5 and activity 17 to country 14. Activity 17
            // counts even though its ID_GT is NULL.
            return {QStringLiteral("GERMANY||1"), QStringLiteral("GERMANY||1"),
                    QStringLiteral("ARGENTINA||1")};
        case Diagrama360::Terceiros:
            // One row per third party of controller 101. Activity 42's party is OrgInjecao, so the
            // injection string reaches a real page.
            return {rh + QStringLiteral("|Advocacia|5"), rh + QStringLiteral("|Contabilidade Ltda|5"),
                    AreaDificil + u'|' + OrgInjecao + QStringLiteral("|5")};
        case Diagrama360::Compartilhamentos:
            // Activity 17 has no sharing row, and activity 43 belongs to the other controller, so
            // there are two rows.
            return {rh + QStringLiteral("|Receita Federal|5"), AreaDificil + QStringLiteral("|INSS|5")};
        }
        return {};
    }

    // Shared by consultas and navegador, so the database query and the loaded page are checked
    // against the same esperado rows.
    static void casosDeDiagrama()
    {
        QTest::addColumn<Diagrama360>("diagrama");
        QTest::addColumn<int>("pilar");
        QTest::addColumn<QString>("item");
        QTest::newRow("fluxo pilar 1") << Diagrama360::Fluxo << 1 << QString();
        QTest::newRow("fluxo pilar 2") << Diagrama360::Fluxo << 2 << QString();
        // Pillar 7 has no subgroups, so the expected list is empty; the page must still load and
        // report no rows.
        QTest::newRow("fluxo pilar sem linhas") << Diagrama360::Fluxo << 7 << QString();
        QTest::newRow("rastreio de itens de mesmo nome")
            << Diagrama360::Rastreabilidade << 1 << QStringLiteral("Nome");
        QTest::newRow("rastreio titular") << Diagrama360::Rastreabilidade << 2 << ItemInjecao;
        QTest::newRow("rastreio de item de outro pilar")
            << Diagrama360::Rastreabilidade << 2 << QStringLiteral("Nome");
        QTest::newRow("bases legais") << Diagrama360::BasesLegais << 0 << QString();
        QTest::newRow("riscos x atividades") << Diagrama360::RiscosAtividades << 0 << QString();
        QTest::newRow("avaliacao de riscos") << Diagrama360::AvaliacaoRiscos << 0 << QString();
        QTest::newRow("transferencias") << Diagrama360::Transferencias << 0 << QString();
        QTest::newRow("terceiros") << Diagrama360::Terceiros << 0 << QString();
        QTest::newRow("compartilhamentos") << Diagrama360::Compartilhamentos << 0 << QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dados.isValid());
        qputenv("PRIVANTO_DATA_DIR", m_dados.path().toUtf8());
        m_server = std::make_unique<Connection>(QStringLiteral("p360-server"));
        QVERIFY(m_server->open(TestDb::serverParams()));
        m_pedido.senhaAdmin = QStringLiteral("segredo");
        const ResultadoProvisao r = ProvisionaTeste(*m_server, m_pedido, QStringLiteral("p360"));
        QVERIFY2(r.ok, qPrintable(r.erro));
        m_org = std::make_unique<Connection>(QStringLiteral("p360-org"));
        QVERIFY(m_org->open(TestDb::serverParams(m_pedido.bancoOrganizacao)));

        // Backslashes and apostrophes are doubled for the SQL literal so that the stored title
        // equals AreaDificil exactly, which is what esperado compares against.
        const QString area32 = QString(AreaDificil)
                                   .replace(QStringLiteral("\\"), QStringLiteral("\\\\"))
                                   .replace(QStringLiteral("'"), QStringLiteral("''"));
        const QString org = QString(OrgInjecao).replace(QStringLiteral("'"), QStringLiteral("''"));
        // Has no apostrophe or backslash, so it goes into the literal unchanged.
        const QString item = ItemInjecao;
        sql({QStringLiteral("INSERT INTO controlador (ID_CONTROLADOR, ID_LICENCIADO, NME_CONTROLADOR) VALUES "
                            "(101, 1, 'Controlador'), (102, 1, 'Outro')"),
             QStringLiteral(
                 "INSERT INTO subgrupo5w2h (ID_SUBGRUPO5W2H, ID_LICENCIADO, ID_GRUPO5W2H, "
                 "DESC_SUBGRUPO5W2H) VALUES (11, 1, 1, 'DADOS PESSOAIS'), (12, 1, 1, 'DADOS SENSÍVEIS'), "
                 "(21, 1, 2, 'COLABORADORES')"),
             QStringLiteral(
                 "INSERT INTO item5w2h (ID_ITEM5W2H, ID_LICENCIADO, ID_GRUPO5W2H, ID_SUBGRUPO5W2H, "
                 "DESC_ITEM5W2H) VALUES (111, 1, 1, 11, 'Nome'), (112, 1, 1, 11, 'CPF'), "
                 "(113, 1, 1, 12, 'Biometria'), (114, 1, 1, 12, 'Nome'), (211, 1, 2, 21, '%1')")
                 .arg(item),
             QStringLiteral(
                 "INSERT INTO lotemapeamento (ID_LOTEMAP, ID_LICENCIADO, ID_CONTROLADOR, TITULO_LOTEMAP) "
                 "VALUES (31, 1, 101, 'Recursos Humanos'), (32, 1, 101, '%1'), (33, 1, 102, 'Alheia')")
                 .arg(area32),
             QStringLiteral(
                 "INSERT INTO loteprocesso (ID_PROCESSO, ID_LICENCIADO, ID_LOTEMAP, ID_CONTROLADOR, "
                 "TITULO_PROCESSO) VALUES (41, 1, 31, 101, 'Folha de pagamento'), "
                 "(42, 1, 32, 101, 'Atendimento ''VIP'''), (17, 1, 31, 101, 'Admissão'), "
                 "(43, 1, 33, 102, 'Alheia')"),
             QStringLiteral(
                 "INSERT INTO mapeamentodados (ID_MD, ID_PROCESSO, ID_GRUPO5W2H, ID_SUBGRUPO5W2H, "
                 "ID_ITEM5W2H) VALUES (1, 41, 1, 11, 111), (2, 41, 1, 12, 113), (3, 17, 1, 11, 112), "
                 "(4, 42, 1, 12, 114), (5, 42, 2, 21, 211), (6, 43, 1, 11, 111)"),
             QStringLiteral("INSERT INTO baseslegais (ID_BL, ID_LICENCIADO, DESC_BL) VALUES "
                            "(51, 1, 'Consentimento'), (52, 1, 'Execução de contrato')"),
             QStringLiteral("INSERT INTO blprocesso (ID_PROCESSO, ID_LOTEMAP, ID_CONTROLADOR, ID_BL) VALUES "
                            "(41, 31, 101, 52), (42, 32, 101, 51), (17, 31, 101, 51), (43, 33, 102, 51)"),
             QStringLiteral("INSERT INTO riscoprivacidade (ID_RP, ID_LICENCIADO, DESC_RP) VALUES "
                            "(61, 1, 'Acesso indevido'), (62, 1, 'Vazamento')"),
             QStringLiteral("INSERT INTO medidaseguranca (ID_MS, ID_LICENCIADO, DESC_MS) VALUES "
                            "(71, 1, 'Criptografia'), (72, 1, 'Controle de acesso'), (73, 1, 'Backup')"),
             // 81: three measures; 82: no business area; 83: no measure
             QStringLiteral(
                 "INSERT INTO rpprocesso (ID_RPPROCESSO, ID_PROCESSO, ID_LOTEMAP, ID_CONTROLADOR, ID_RP, "
                 "PROB_RPPROCESSO, IMPAC_RPPROCESSO, RISCO_RPPROCESSO) VALUES "
                 "(81, 41, 31, 101, 61, 2, 2, 'BAIXO'), (82, 42, NULL, 101, 62, 5, 5, 'MUITO ALTO'), "
                 "(83, 17, 31, 101, 62, 3, 3, 'MODERADO'), (84, 43, 33, 102, 61, 1, 1, 'MUITO BAIXO')"),
             QStringLiteral("INSERT INTO medidasrpprocesso (ID_RPPROCESSO, ID_MS) VALUES "
                            "(81, 73), (81, 71), (81, 72), (82, 71), (84, 71)"),
             QStringLiteral("INSERT INTO garantiatransferencia (ID_GT, ID_LICENCIADO, DESC_GT) VALUES "
                            "(91, 1, 'Cláusulas padrão')"),
             QStringLiteral(
                 "INSERT INTO gtprocesso (ID_PROCESSO, ID_CONTROLADOR, ID_GT, ID_PAISES, ORGANIZACAO_GT) "
                 "VALUES (41, 101, 91, 5, 'Org B'), (42, 101, 91, 5, 'Org A'), (17, 101, NULL, 14, 'Org C'), "
                 "(43, 102, 91, 14, 'Org D')"),
             QStringLiteral(
                 "INSERT INTO terprocesso (ID_PROCESSO, ID_LOTEMAP, ID_CONTROLADOR, ORG_TERPROCESSO) "
                 "VALUES (41, 31, 101, 'Contabilidade Ltda'), (42, 32, 101, '%1'), "
                 "(17, 31, 101, 'Advocacia'), (43, 33, 102, 'Alheia')")
                 .arg(org),
             QStringLiteral(
                 "INSERT INTO comprocesso (ID_PROCESSO, ID_LOTEMAP, ID_CONTROLADOR, ORG_COMPROCESSO) "
                 "VALUES (41, 31, 101, 'Receita Federal'), (42, 32, 101, 'INSS'), "
                 "(43, 33, 102, 'Alheia')")});
        // Checks that country IDs 5 and 14 carry the names the Transferencias expectations use, in
        // that ID order.
        QCOMPARE(
            m_org
                ->scalar(QStringLiteral("SELECT GROUP_CONCAT(NAME_PAISES ORDER BY ID_PAISES) FROM paises "
                                        "WHERE ID_PAISES IN (5, 14)"))
                .toString(),
            QStringLiteral("GERMANY,ARGENTINA"));
    }

    void cleanupTestCase()
    {
        // Closes the organization connection before its database is dropped.
        m_org.reset();
        TestDb::dropDatabase(m_pedido.bancoCentral);
        TestDb::dropDatabase(m_pedido.bancoOrganizacao);
    }

    // ---- the page, from rows

    void linhaDeDados_data()
    {
        QTest::addColumn<Diagrama360>("diagrama");
        QTest::addColumn<QString>("de");
        QTest::addColumn<QString>("para");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("linha");
        // A weight of 0.1 is written as ".1", with two spaces before it and no space after.
        QTest::newRow("peso 0,1") << Diagrama360::Fluxo << QStringLiteral("DADOS PESSOAIS")
                                  << QStringLiteral("Recursos Humanos") << qint64(0)
                                  << QStringLiteral("       [ 'DADOS PESSOAIS', 'Recursos Humanos',  .1], ");
        QTest::newRow("peso 5") << Diagrama360::Terceiros << QStringLiteral("RH")
                                << QStringLiteral("Advocacia") << qint64(0)
                                << QStringLiteral("       [ 'RH', 'Advocacia', 5 ], ");
        // The BasesLegais weight is the activity ID, written with no space: 17 becomes ",17]".
        QTest::newRow("peso do id da atividade")
            << Diagrama360::BasesLegais << QStringLiteral("Consentimento") << QStringLiteral("Admissão")
            << qint64(17) << QStringLiteral("       [ 'Consentimento', 'Admissão',17], ");
        QTest::newRow("para vazio") << Diagrama360::RiscosAtividades << QStringLiteral("MUITO ALTO")
                                    << QString() << qint64(0)
                                    << QStringLiteral("       [ 'MUITO ALTO', '', 5 ], ");
        // A map row holds only the source and a quoted '1', followed by a trailing comma.
        QTest::newRow("mapa") << Diagrama360::Transferencias << QStringLiteral("GERMANY") << QString()
                              << qint64(0) << QStringLiteral("       [ 'GERMANY', '1',], ");
        QTest::newRow("apóstrofo e barra")
            << Diagrama360::Compartilhamentos << QStringLiteral("d'Água \\ fim") << QStringLiteral("x")
            << qint64(0) << QStringLiteral("       [ 'd\\'Água \\\\ fim', 'x', 5 ], ");
        // The "<" of "</script>" is written as \x3C, so the HTML parser cannot end the script
        // early. CR and LF become \r and \n, and a tab becomes \x09.
        QTest::newRow("fim de script e quebras")
            << Diagrama360::Terceiros << QStringLiteral("a</script>b") << QStringLiteral("1\r\n2\t3")
            << qint64(0) << QStringLiteral("       [ 'a\\x3C/script>b', '1\\r\\n2\\x093', 5 ], ");
        QTest::newRow("fora da página de código")
            << Diagrama360::Terceiros << QStringLiteral("→ € 😀") << QStringLiteral("ok") << qint64(0)
            << QStringLiteral("       [ '\\u2192 € \\uD83D\\uDE00', 'ok', 5 ], ");
    }

    void linhaDeDados()
    {
        QFETCH(Diagrama360, diagrama);
        QFETCH(QString, de);
        QFETCH(QString, para);
        QFETCH(qint64, id);
        QFETCH(QString, linha);
        Pagina360 p;
        p.diagrama = diagrama;
        p.linhas = {{de, para, id}};
        const QStringList linhas = linhasDaPagina(EscreverPagina360(p));
        // The expected data line only has to appear somewhere among the page's lines.
        QVERIFY2(linhas.contains(linha), qPrintable(linhas.join(u'\n')));
    }

    void paginaGravadaByteAByte_data()
    {
        QTest::addColumn<Diagrama360>("diagrama");
        QTest::addColumn<QString>("arquivo");
        QTest::newRow("fluxo") << Diagrama360::Fluxo << QStringLiteral("fluxo.html");
        QTest::newRow("rastreabilidade")
            << Diagrama360::Rastreabilidade << QStringLiteral("rastreabilidade.html");
        QTest::newRow("bases legais") << Diagrama360::BasesLegais << QStringLiteral("bases_legais.html");
        QTest::newRow("avaliacao de riscos") << Diagrama360::AvaliacaoRiscos << QStringLiteral("riscos.html");
        QTest::newRow("transferencias")
            << Diagrama360::Transferencias << QStringLiteral("transferencias.html");
    }

    void paginaGravadaByteAByte()
    {
        QFETCH(Diagrama360, diagrama);
        QFETCH(QString, arquivo);
        Pagina360 p;
        p.diagrama = diagrama;
        // Two rows plus an item and a licensee containing &, <, > and accents, so the golden bytes
        // fix the escaping of every field.
        p.linhas = {{QStringLiteral("Serviços"), QStringLiteral("Gestão d'Água"), 17},
                    {QStringLiteral("GERMANY"), QStringLiteral("<b>"), 4}};
        p.item = QStringLiteral("Nome & <Sobrenome>");
        p.licenciado = QStringLiteral("Organização Exemplo");
        p.carregador = QStringLiteral("https://carregador.exemplo/loader.js");
        const QByteArray bytes = EscreverPagina360(p);

        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        // The accented letter takes one byte, so the page is written in the single-byte code page
        // that linhasDaPagina decodes.
        QVERIFY(bytes.contains("Servi\xE7os"));
        QVERIFY(bytes.endsWith("</html>\r\n"));
        // Every LF belongs to a CRLF pair.
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
        QVERIFY(!bytes.contains("charset"));

        QFile golden(dadosTeste() + QStringLiteral("/") + arquivo);
        // On a first run the golden file is written and the test fails on purpose, so the file
        // gets checked before it becomes the reference.
        if (!golden.exists()) {
            QVERIFY(golden.open(QIODevice::WriteOnly));
            golden.write(bytes);
            QFAIL("golden file written: check it and run again");
        }
        QVERIFY(golden.open(QIODevice::ReadOnly));
        QCOMPARE(bytes, golden.readAll());
    }

    void consultaVaziaAindaGravaPagina()
    {
        // Controller 9999 owns no rows; the query must still succeed and return an empty list.
        const Linhas360 r = LinhasDiagrama360(Diagrama360::BasesLegais, {9999, 1, QString()}, m_org.get());
        QVERIFY2(r.ok, qPrintable(r.erro));
        QVERIFY(r.linhas.isEmpty());
        Pagina360 p;
        p.diagrama = Diagrama360::BasesLegais;
        p.licenciado = QStringLiteral("Organização");
        const QByteArray bytes = EscreverPagina360(p);
        // With no rows, the addRows block is still written, empty.
        QVERIFY(bytes.contains("        data.addRows([\r\n        ]);\r\n"));
        QVERIFY(bytes.contains("Licenciado: Organiza\xE7\xE3o</font></p>\r\n  </body>\r\n</html>\r\n"));

        // cArqhtml is set by GravarPagina360 to the path it wrote. Clearing it first proves that
        // this call set it.
        cArqhtml.clear();
        QString erro;
        QVERIFY2(GravarPagina360(bytes, QStringLiteral("Vazio"), &erro), qPrintable(erro));
        // The file name is a fixed prefix, then the controller name, then ".html", inside the data
        // folder.
        QCOMPARE(cArqhtml, m_dados.filePath(QStringLiteral("Privanto_tmp_Vazio.html")));
        QFile f(cArqhtml);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bytes);
        f.close();

        // the next diagram of the same controller replaces the file
        p.diagrama = Diagrama360::Transferencias;
        // Same controller name, same file: the second page must replace the first rather than add
        // to it.
        const QByteArray segunda = EscreverPagina360(p);
        QVERIFY(GravarPagina360(segunda, QStringLiteral("Vazio"), &erro));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), segunda);
    }

    void nomeDoArquivo_data()
    {
        QTest::addColumn<QString>("controlador");
        QTest::addColumn<QString>("arquivo");
        QTest::newRow("nome comum") << QStringLiteral("Clínica São José")
                                    << QStringLiteral("Privanto_tmp_Clínica São José.html");
        // Each dot becomes an underscore, so "S.A." becomes "S_A_".
        QTest::newRow("pontos") << QStringLiteral("ACME S.A.")
                                << QStringLiteral("Privanto_tmp_ACME S_A_.html");
        // Each of the six dots and slashes before "etc" and the one after it become underscores,
        // so the name cannot climb out of the data folder.
        QTest::newRow("subir de pasta")
            << QStringLiteral("../../etc/x") << QStringLiteral("Privanto_tmp_______etc_x.html");
        QTest::newRow("barra invertida") << QStringLiteral("a\\b") << QStringLiteral("Privanto_tmp_a_b.html");
        QTest::newRow("controle") << QStringLiteral("a\nb") << QStringLiteral("Privanto_tmp_a_b.html");
        // A name of 100 characters is cut to its first 75.
        QTest::newRow("nome longo") << QString(100, QChar(u'ã'))
                                    << QStringLiteral("Privanto_tmp_") + QString(75, QChar(u'ã')) +
                                           QStringLiteral(".html");
        // An empty controller name still gives a usable file name, made of the prefix alone.
        QTest::newRow("vazio") << QString() << QStringLiteral("Privanto_tmp_.html");
    }

    void nomeDoArquivo()
    {
        QFETCH(QString, controlador);
        QFETCH(QString, arquivo);
        QCOMPARE(NomeArquivoPagina360(controlador), arquivo);
        QString erro;
        // Writing a one-byte page under each name proves that the name can be created in the data
        // folder and that cArqhtml points to it.
        QVERIFY2(GravarPagina360("x", controlador, &erro), qPrintable(erro));
        QCOMPARE(cArqhtml, m_dados.filePath(arquivo));
        QVERIFY(QFile::exists(m_dados.filePath(arquivo)));
    }

    void pastaQueNaoAceitaArquivo()
    {
        // where the data folder should be there is a file
        const QString estorvo = m_dados.filePath(QStringLiteral("estorvo"));
        QFile f(estorvo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // A regular file sits where the data folder should be, so writing must fail.
        qputenv("PRIVANTO_DATA_DIR", estorvo.toUtf8());
        cArqhtml = QStringLiteral("antes");
        QString erro;
        const bool gravou = GravarPagina360("x", QStringLiteral("C"), &erro);
        // The variable is restored before any check, so a failing QVERIFY cannot leave later tests
        // writing into the file.
        qputenv("PRIVANTO_DATA_DIR", m_dados.path().toUtf8());
        QVERIFY(!gravou);
        QVERIFY2(erro.startsWith(QStringLiteral("Não foi possível gravar a página ")), qPrintable(erro));
        // On failure cArqhtml keeps its previous value.
        QCOMPARE(cArqhtml, QStringLiteral("antes"));
    }

    // ---- the rows, from the database

    void consultas_data() { casosDeDiagrama(); }

    void consultas()
    {
        QFETCH(Diagrama360, diagrama);
        QFETCH(int, pilar);
        QFETCH(QString, item);
        // The filter is controller, pillar and item. r.ok must hold even for rows that expect no
        // result.
        const Linhas360 r = LinhasDiagrama360(diagrama, {Controlador, pilar, item}, m_org.get());
        QVERIFY2(r.ok, qPrintable(r.erro));
        QStringList obtido;
        for (const Ligacao360 &l : r.linhas)
            obtido << formata(diagrama, l);
        QCOMPARE(obtido, esperado(diagrama, pilar, item));
    }

    // ---- the page in a browser

    void navegador_data() { casosDeDiagrama(); }

    void navegador()
    {
        QFETCH(Diagrama360, diagrama);
        QFETCH(int, pilar);
        QFETCH(QString, item);
        const Linhas360 r = LinhasDiagrama360(diagrama, {Controlador, pilar, item}, m_org.get());
        QVERIFY2(r.ok, qPrintable(r.erro));
        Pagina360 p;
        p.diagrama = diagrama;
        p.linhas = r.linhas;
        p.item = item;
        p.licenciado = QStringLiteral("Organização d'Exemplo");
        // The loader is a local script in the test data folder, so the page loads without network,
        // and RegistroNoChromium reads back what the script was given.
        p.carregador = QUrl::fromLocalFile(dadosTeste() + QStringLiteral("/carregador_stub.js")).toString();
        QString erro;
        // Saving under AreaDificil as the controller name also exercises the file naming of an
        // awkward name through a real load.
        QVERIFY2(GravarPagina360(EscreverPagina360(p), AreaDificil, &erro), qPrintable(erro));

        const QJsonObject registro = RegistroNoChromium(cArqhtml);
        QVERIFY(!registro.isEmpty());
        // None of the injected names may run as script inside the page.
        QCOMPARE(registro.value(QStringLiteral("injetado")).toBool(), false);
        QCOMPARE(registro.value(QStringLiteral("titulo")).toString(), TituloDiagrama360(diagrama, item));
        const bool mapa = diagrama == Diagrama360::Transferencias;
        QCOMPARE(registro.value(QStringLiteral("tipo")).toString(),
                 mapa ? QStringLiteral("GeoChart") : QStringLiteral("Sankey"));
        QCOMPARE(registro.value(QStringLiteral("elemento")).toString(),
                 mapa ? QStringLiteral("regions_div")
                      : (diagrama == Diagrama360::Fluxo || diagrama == Diagrama360::Rastreabilidade
                             ? QStringLiteral("DiagramaFluxo")
                             : QStringLiteral("sankey_basic")));
        if (mapa) {
            QCOMPARE(registro.value(QStringLiteral("colunas")).toArray(),
                     (QJsonArray{QStringLiteral("País"), QStringLiteral("Total")}));
        } else {
            const QJsonArray colunas = registro.value(QStringLiteral("colunas")).toArray();
            QCOMPARE(colunas.size(), 3);
            // The third column, the weight, must be declared as a number.
            QCOMPARE(colunas.at(2).toArray().at(0).toString(), QStringLiteral("number"));
            const QJsonArray cores = registro.value(QStringLiteral("opcoes"))
                                         .toObject()
                                         .value(QStringLiteral("sankey"))
                                         .toObject()
                                         .value(QStringLiteral("node"))
                                         .toObject()
                                         .value(QStringLiteral("colors"))
                                         .toArray();
            const bool cinza =
                diagrama == Diagrama360::RiscosAtividades || diagrama == Diagrama360::AvaliacaoRiscos;
            // The two risk diagrams pass one colour; every other Sankey diagram passes eight.
            QCOMPARE(cores.size(), cinza ? 1 : 8);
        }
        QStringList recebido;
        for (const QJsonValue &v : registro.value(QStringLiteral("linhas")).toArray()) {
            const QJsonArray a = v.toArray();
            if (mapa) {
                QCOMPARE(a.size(), 2);
                // The second value arrives as the string '1' written in the page, so joining with
                // "||" gives "GERMANY||1", as formata does.
                recebido << a.at(0).toString() + QStringLiteral("||") + a.at(1).toString();
            } else {
                QCOMPARE(a.size(), 3);
                // QString::number turns 0.1 into "0.1", 5 into "5" and 17 into "17", matching the
                // weights in esperado.
                recebido << a.at(0).toString() + u'|' + a.at(1).toString() + u'|' +
                                QString::number(a.at(2).toDouble());
            }
        }
        QCOMPARE(recebido, esperado(diagrama, pilar, item));
    }
};

// Runs the tests without a GUI application; the pages are loaded by an external browser process.
QTEST_GUILESS_MAIN(TestPagina360)
#include "tst_pagina360.moc"
