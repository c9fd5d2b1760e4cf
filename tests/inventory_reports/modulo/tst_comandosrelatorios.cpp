// The report commands the inventory screens run by name: each is offered by
// the reporting subsystem, prints its report from the current rows and leaves
// them where they were.

#include <QTest>

#include "../RelatoriosTeste.h"
#include "Comandos.h"
#include "ComandosInventario.h"
#include "ModuloRelatoriosInventario.h"
#include "Modulos.h"
#include "ReportPreview.h"

using namespace RelatoriosTeste;

// The reporting module is registered once and all of its forms are created before the data-driven
// command test runs each row.
class TestComandosRelatorios : public QObject
{
    Q_OBJECT
    FixturaRelatorios f;
    // Parent widget passed to every form the module creates.
    QWidget m_principal;

private slots:
    void initTestCase()
    {
        QVERIFY(f.montar(QStringLiteral("comandosrel")));
        const Modulos::Modulo m = ModuloRelatoriosInventario();
        Modulos::registrar(m);
        // Every form of the module must be created, or the test case stops before any command
        // runs.
        for (const Modulos::Form &form : m.forms)
            QVERIFY(form.criar(&m_principal));
    }
    void cleanupTestCase()
    {
        ReportPreview::setShowHook({});
        // The hook is cleared first and the module registry emptied afterwards, before the
        // fixture's data is discarded.
        Modulos::limpar();
        f.descartar();
    }

    void comandos_data()
    {
        using namespace ComandosInventario;
        QTest::addColumn<QString>("comando");
        QTest::addColumn<QString>("titulo"); // the first text of the report
        const auto linha = [](const QString &c, const char *t) {
            // The row is named after the command itself, so a failure names the command that
            // produced it.
            QTest::newRow(qPrintable(c)) << c << QString::fromUtf8(t);
        };
        linha(SUPER_ROPA_AREA, "SUPER ROPA - REGISTRO DAS ATIVIDADES DE TRATAMENTO");
        linha(SUPER_ROPA_DEPARTAMENTO, "SUPER ROPA - REGISTRO DAS ATIVIDADES DE TRATAMENTO");
        linha(SUPER_ROPA_GLOBAL, "SUPER ROPA - REGISTRO DAS ATIVIDADES DE TRATAMENTO GLOBAL");
        linha(MD_PROJETOS, "MAPEAMENTO DE DADOS DA ÁREA DE NEGÓCIO");
        linha(MD_GLOBAL, "MAPEAMENTO DE DADOS GLOBAL");
        linha(PROPRIEDADES_GERAL, "RELATÓRIO DE TRATAMENTO DE DADOS PESSOAIS");
        linha(LISTAGEM_AREA, "RELAÇÃO DAS ATIVIDADES DE TRATAMENTO");
        linha(LISTAGEM_TITULAR, "LISTAGEM DAS ÁREAS DE NEGÓCIO");
        // Several commands share a title, so a match only proves that the right family of report
        // was printed.
        linha(LISTAGEM_TITULAR_BL, "LISTAGEM DAS ÁREAS DE NEGÓCIO");
        linha(BASES_LEGAIS, "LISTAGEM DAS ATIVIDADES DE TRATAMENTO E BASES LEGAIS");
        linha(EVIDENCIAS, "LISTAGEM DAS ATIVIDADES DE TRATAMENTO E EVIDÊNCIAS");
        linha(RISCOS_COM_MEDIDAS, "RELAÇÃO DOS RISCOS POR ATIVIDADE");
        linha(RISCOS_SIMPLIFICADO, "RELAÇÃO DOS RISCOS POR ATIVIDADE");
        linha(RISCO_AREA, "RELAÇÃO DOS RISCOS POR ATIVIDADE");
    }
    void comandos()
    {
        QFETCH(QString, comando);
        QFETCH(QString, titulo);
        abrir(f, 5, 11, 21);
        // A snapshot taken before the command and compared afterwards: running a report must leave
        // the current inventory selection exactly where it was.
        const SelecaoInventario antes = InventarioAtual::instancia().capturar();
        std::shared_ptr<ReportDocument> doc;
        ReportPreview::setShowHook([&doc](std::shared_ptr<ReportDocument> d) { doc = d; });
        QVERIFY(ExecutarComando(comando));
        QVERIFY(doc);
        // On failure, the message shows the report's first eight texts joined by "|".
        QVERIFY2(doc->texts().contains(titulo), qPrintable(doc->texts().mid(0, 8).join(u'|')));
        QCOMPARE(InventarioAtual::instancia().capturar(), antes);
    }

    // This command is only checked for being registered; it is never run.
    void seletorOferecido() { QVERIFY(Modulos::comando(ComandosInventario::TRATAMENTO_TITULAR)); }
};

QTEST_MAIN(TestComandosRelatorios)
#include "tst_comandosrelatorios.moc"
