// The pickers of the transfer, processor and sharing editors: the controller's
// earlier rows one per name, and what "Voltar" copies into the row being
// edited; closing the list or an empty list copies nothing.

#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>

#include "Dataset.h"
#include "FixturaGovernanca.h"
#include "FuncoesBase.h"
#include "GuiTeste.h"
#include "Servicos.h"
#include "uCadCompartilhamento.h"
#include "uCadOperador.h"
#include "uCadTransferencia.h"

namespace {

// Each value picks the editor whose picker a data row drives; cria turns it into that editor's
// form.
enum class Seletor
{
    Transferencia,
    Operador,
    Compartilhamento
};

// Returns the form through its SeletorCadastroAnterior base, so the test can call definicao and
// Preencher the same way for all three editors; the final empty return is reached only for a value
// outside the three enumerators.
std::unique_ptr<SeletorCadastroAnterior> cria(Seletor s)
{
    switch (s) {
    case Seletor::Transferencia:
        return std::make_unique<TfrmCadTransferencia>();
    case Seletor::Operador:
        return std::make_unique<TfrmCadOperador>();
    case Seletor::Compartilhamento:
        return std::make_unique<TfrmCadCompartilhamento>();
    }
    return {};
}

// Reads column 0 of every model row as text, in model order; an empty model gives an empty list,
// which is what the empty-list case compares against.
QStringList nomes(QTableView *grade)
{
    QStringList r;
    for (int i = 0; i < grade->model()->rowCount(); ++i)
        r << grade->model()->index(i, 0).data().toString();
    return r;
}

} // namespace

// Lets QTest::addColumn<Seletor> and QFETCH store the enum in the test data table.
Q_DECLARE_METATYPE(Seletor)

class TestCadastroAnterior : public QObject
{
    Q_OBJECT

    FixturaGovernanca m_f;

    // The row an editor is inserting, with what was typed so far.
    std::unique_ptr<Dataset> emEdicao(const QString &tabela, const QString &chave,
                                      const QVariantMap &digitado)
    {
        // Selects only activity 21's rows, so the appended row is the one being inserted beside
        // them.
        auto ds = std::make_unique<Dataset>(m_f.org.get());
        ds->setSql(QStringLiteral("SELECT * FROM %1 WHERE ID_PROCESSO = 21").arg(tabela));
        ds->setUpdateTable(tabela, chave);
        // With cached updates, the appended row and the typed values stay in the dataset and reach
        // the server only on a post; the test ends with cancel, so nothing is written.
        ds->setCachedUpdates(true);
        // A failed open or append only logs a warning; the assertions that follow then fail on the
        // values instead.
        if (!ds->open() || !ds->append())
            qWarning("%s", qPrintable(ds->lastError()));
        // Values are set after append, so they land in the new row the picker will fill.
        for (auto it = digitado.begin(); it != digitado.end(); ++it)
            ds->setValue(it.key(), it.value());
        return ds;
    }

private slots:
    // Adds controller 8 with its own mapping batch 12 and activity 23, so the data rows can
    // include an earlier row the picker must leave out; the fixture's connection is handed to
    // Servicos before any picker is built.
    void initTestCase()
    {
        QVERIFY(m_f.abre(QStringLiteral("govcad")));
        QVERIFY(m_f.sql(
            {QStringLiteral("INSERT INTO controlador (ID_CONTROLADOR, NME_CONTROLADOR) VALUES (8, 'OUTRO')"),
             QStringLiteral("INSERT INTO lotemapeamento (ID_LOTEMAP, ID_CONTROLADOR, ID_DEP, TITULO_LOTEMAP) "
                            "VALUES (12, 8, 5, 'OUTRA')"),
             QStringLiteral("INSERT INTO loteprocesso (ID_PROCESSO, ID_LOTEMAP, ID_CONTROLADOR, "
                            "TITULO_PROCESSO) VALUES (23, 12, 8, 'DE OUTRO')")}));
        Servicos::definirConexoes(m_f.org.get(), nullptr);
    }

    void cleanupTestCase()
    {
        // Connections are cleared before the fixture closes the database they point at.
        Servicos::definirConexoes(nullptr, nullptr);
        m_f.fecha();
    }

    void init()
    {
        LimparValoresSessao();
        // Controller 7 owns activities 21 and 22; the pickers are expected to list only its rows.
        nID_Controlador = 7;
        // Each data row starts with the three tables empty, because the test's first step checks
        // the empty list.
        QVERIFY(m_f.sql({QStringLiteral("DELETE FROM gtprocesso"), QStringLiteral("DELETE FROM terprocesso"),
                         QStringLiteral("DELETE FROM comprocesso")}));
    }

    // In each row, the second name in alphabetical order is the ZETA one, and of its two rows the
    // one inserted later, on activity 22, is expected. Flags such as OK_GTPROCESSO and
    // OK_COMPROCESSO keep the typed value (0 and 1) rather than the earlier row's, while
    // LGPD_TERPROCESSO takes the earlier row's 1.
    void listsEarlierRowsAndCopiesTheChosenOne_data()
    {
        QTest::addColumn<Seletor>("seletor");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QStringList>("linhas"); // VALUES of earlier rows, in the order made
        QTest::addColumn<QVariantMap>("digitado");
        QTest::addColumn<QVariantMap>("esperado"); // the row after "Voltar" on the second name

        // Activities 21 and 22 belong to the controller 7, 23 to another one.
        QTest::newRow("transfers")
            << Seletor::Transferencia << "gtprocesso"
            << "ID_GTPROCESSO"
            << QStringList{"INSERT INTO gtprocesso (ID_PROCESSO, ID_CONTROLADOR, ORGANIZACAO_GT, COMPORG_GT, "
                           "LINK_GT, ID_PAISES, PAIS_GT, ID_GT, OK_GTPROCESSO) VALUES "
                           "(21, 7, 'ZETA GMBH', 'Antiga', 'https://old', 5, 'ALEMANHA', 71, 1), "
                           "(22, 7, 'ALFA KK', 'Nuvem', 'https://alfa', 134, 'JAPÃO', 71, 1), "
                           "(22, 7, 'ZETA GMBH', 'Atual', 'https://zeta', 5, 'ALEMANHA', 71, 1), "
                           "(23, 8, 'BETA INC', 'De outro', NULL, 5, 'ALEMANHA', 71, 1)"}
            << QVariantMap{{"ORGANIZACAO_GT", "DIGITADA"}, {"OK_GTPROCESSO", 0}}
            << QVariantMap{{"ORGANIZACAO_GT", "ZETA GMBH"},
                           {"COMPORG_GT", "Atual"},
                           {"LINK_GT", "https://zeta"},
                           {"ID_PAISES", 5},
                           {"PAIS_GT", "ALEMANHA"},
                           {"ID_GT", 71},
                           {"OK_GTPROCESSO", 0}};
        // Expected: ZETA LTDA's later row ('Ponto', 'Relógio', due 2027-12-31, number '3'), with
        // the due date checked as a QDate and LGPD copied as 1 over the typed 0.
        QTest::newRow("processors")
            << Seletor::Operador << "terprocesso"
            << "ID_TERPROCESSO"
            << QStringList{"INSERT INTO terprocesso (ID_PROCESSO, ID_CONTROLADOR, ORG_TERPROCESSO, "
                           "SERV_TERPROCESSO, OBJ_TERPROCESSO, VENCTO_TERPROCESSO, LGPD_TERPROCESSO, "
                           "EMAIL_TERPROCESSO, PATH_TERPROCESSO, NRO_TERPROCESSO) VALUES "
                           "(21, 7, 'ZETA LTDA', 'Folha', 'Antigo', '2025-01-31', 0, 'a@zeta.com', "
                           "'/old.pdf', '1'), "
                           "(22, 7, 'ALFA SA', 'Nuvem', 'Hospedagem', '2026-06-30', 1, 'b@alfa.com', "
                           "'/alfa.pdf', '2'), "
                           "(22, 7, 'ZETA LTDA', 'Ponto', 'Relógio', '2027-12-31', 1, 'c@zeta.com', "
                           "'/contratos/zeta.pdf', '3'), "
                           "(23, 8, 'BETA ME', 'Outro', 'Outro', NULL, 0, NULL, NULL, '4')"}
            << QVariantMap{{"ORG_TERPROCESSO", "DIGITADA"}, {"LGPD_TERPROCESSO", 0}}
            << QVariantMap{{"ORG_TERPROCESSO", "ZETA LTDA"},
                           {"SERV_TERPROCESSO", "Ponto"},
                           {"OBJ_TERPROCESSO", "Relógio"},
                           {"VENCTO_TERPROCESSO", QDate(2027, 12, 31)},
                           {"LGPD_TERPROCESSO", 1},
                           {"EMAIL_TERPROCESSO", "c@zeta.com"},
                           {"PATH_TERPROCESSO", "/contratos/zeta.pdf"},
                           {"NRO_TERPROCESSO", "3"}};
        // Expected: only the organisation and purpose of ZETA ORG's later row ('Atual');
        // OK_COMPROCESSO stays at the typed 1, although every earlier row has 0.
        QTest::newRow("sharing")
            << Seletor::Compartilhamento << "comprocesso"
            << "ID_COMPROCESSO"
            << QStringList{"INSERT INTO comprocesso (ID_PROCESSO, ID_CONTROLADOR, ORG_COMPROCESSO, "
                           "FIN_COMPROCESSO, OK_COMPROCESSO) VALUES "
                           "(21, 7, 'ZETA ORG', 'Antiga', 0), (22, 7, 'ALFA ORG', 'Fiscal', 0), "
                           "(22, 7, 'ZETA ORG', 'Atual', 0), (23, 8, 'BETA ORG', 'De outro', 0)"}
            << QVariantMap{{"ORG_COMPROCESSO", "DIGITADA"}, {"OK_COMPROCESSO", 1}}
            << QVariantMap{
                   {"ORG_COMPROCESSO", "ZETA ORG"}, {"FIN_COMPROCESSO", "Atual"}, {"OK_COMPROCESSO", 1}};
    }

    void listsEarlierRowsAndCopiesTheChosenOne()
    {
        QFETCH(Seletor, seletor);
        QFETCH(QString, tabela);
        QFETCH(QString, chave);
        QFETCH(QStringList, linhas);
        QFETCH(QVariantMap, digitado);
        QFETCH(QVariantMap, esperado);
        const auto picker = cria(seletor);
        // campoNome is the column that names a row, e.g. ORGANIZACAO_GT for transfers; it is the
        // value shown in the list and checked after each close.
        const QString nome = picker->definicao().campoNome;
        // Columns read back as byte arrays are decoded as UTF-8, so a value such as 'Relógio'
        // compares equal to the expected text.
        auto texto = [](const QVariant &v) {
            return v.typeId() == QMetaType::QByteArray ? QString::fromUtf8(v.toByteArray()) : v.toString();
        };

        // An empty list: "Voltar" leaves what was typed.
        auto vazio = emEdicao(tabela, chave, digitado);
        // The callback is registered before Preencher and acts on the list while it is shown: here
        // it checks that the list is empty and presses Voltar.
        quandoAbrir([&] {
            QCOMPARE(nomes(w<QTableView>(picker.get(), "dbgCadastro")), QStringList());
            clica(picker.get(), "spbVoltar");
        });
        // Preencher returns false when nothing was copied, and the picker is hidden again by the
        // time it returns.
        QVERIFY(!picker->Preencher(vazio.get()));
        QVERIFY(!picker->isVisible());
        QCOMPARE(vazio->value(nome).toString(), digitado.value(nome).toString());

        // Earlier rows are inserted only after the empty case, so that case sees all three tables
        // empty.
        QVERIFY(m_f.sql(linhas));
        // A fresh edited row, because the empty case's dataset still holds its own appended row.
        auto ds = emEdicao(tabela, chave, digitado);

        // Escape closes the list and copies nothing.
        QStringList listados;
        quandoAbrir([&] {
            listados = nomes(w<QTableView>(picker.get(), "dbgCadastro"));
            QTest::keyClick(w<QTableView>(picker.get(), "dbgCadastro"), Qt::Key_Escape);
        });
        // Escape closes without copying, so Preencher gives false and the typed 'DIGITADA' stays.
        QVERIFY(!picker->Preencher(ds.get()));
        // Four rows give two names: ZETA's two rows (activities 21 and 22) show once, controller
        // 8's BETA row is left out, and ALFA sorts before ZETA.
        QCOMPARE(listados.size(), 2);
        QVERIFY2(listados.at(0).startsWith(QLatin1String("ALFA")), qPrintable(listados.join(u',')));
        QVERIFY2(listados.at(1).startsWith(QLatin1String("ZETA")), qPrintable(listados.join(u',')));
        QCOMPARE(ds->value(nome).toString(), QStringLiteral("DIGITADA"));

        // The second name, chosen and confirmed: the latest row of that name.
        quandoAbrir([&] {
            // Down moves the current row from the first name, ALFA, to the second, ZETA, before
            // Voltar confirms it.
            QTest::keyClick(w<QTableView>(picker.get(), "dbgCadastro"), Qt::Key_Down);
            clica(picker.get(), "spbVoltar");
        });
        QVERIFY(picker->Preencher(ds.get()));
        // After a copy, the row is still in insert/edit state, so the editor can still post or
        // cancel it.
        QVERIFY(ds->isEditing());
        for (auto it = esperado.begin(); it != esperado.end(); ++it) {
            const QVariant v = ds->value(it.key());
            // Dates are compared as QDate, since their text form from the server need not match
            // the expected value's.
            if (it.value().typeId() == QMetaType::QDate)
                QCOMPARE(v.toDate(), it.value().toDate());
            else
                QVERIFY2(texto(v) == it.value().toString(),
                         qPrintable(it.key() + QStringLiteral(": ") + texto(v)));
        }
        // Discards the appended row; with cached updates nothing was sent, so the next data row
        // starts from emptied tables in init.
        ds->cancel();
    }
};

QTEST_MAIN(TestCadastroAnterior)
#include "tst_cadastroanterior.moc"
