// Saving an activity's governance rows with their action-plan items, and the
// risks of an activity: level word, suggested measures, the picker's "Incluir".

#include <QDate>
#include <QTest>

#include "Dataset.h"
#include "FixturaGovernanca.h"
#include "PlanoGovernanca.h"
#include "RegrasGovernanca.h"
#include "RiscosAtividade.h"

// Lets Governanca be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Governanca)

namespace {

// Holds a single quote, a percent sign, accented letters and a line break, so saves and plan items
// must keep the text exactly as typed.
const QString kTexto = QStringLiteral("Parecer com 'aspas', 100% e acentuação\nsegunda linha");

// The editors' datasets: the activity's rows of one table, names joined from the catalogue.
struct Editor
{
    // Row label used in the names of the data-driven rows.
    const char *nome;
    Governanca tabela;
    // The editor's query, bound through :PARAM to the activity's process id; the joins add the
    // catalogue's description.
    const char *sql;
    // Table and key column that the save writes to.
    const char *tabelaSql;
    const char *chave;
    // The joined catalogue column, made read-only so saves don't try to write it; empty for
    // editors whose query joins nothing.
    const char *somenteLeitura;
};

// Seven editors, one per Governanca value handled by flagDe and preenche; the save test builds its
// rows from this table.
const Editor kEditores[] = {
    {"bases legais", Governanca::BaseLegal,
     "SELECT G.*, C.DESC_BL FROM blprocesso G JOIN baseslegais C ON C.ID_BL = G.ID_BL "
     "WHERE G.ID_PROCESSO = :PARAM AND G.ID_LICENCIADO = 1",
     "blprocesso", "ID_BLPROCESSO", "DESC_BL"},
    {"riscos", Governanca::Risco,
     "SELECT G.*, C.DESC_RP FROM rpprocesso G JOIN riscoprivacidade C ON C.ID_RP = G.ID_RP "
     "WHERE G.ID_PROCESSO = :PARAM AND G.ID_LICENCIADO = 1 ORDER BY C.DESC_RP",
     "rpprocesso", "ID_RPPROCESSO", "DESC_RP"},
    {"medidas", Governanca::Medida,
     "SELECT G.*, C.DESC_MS FROM msprocesso G JOIN medidaseguranca C ON C.ID_MS = G.ID_MS "
     "WHERE G.ID_PROCESSO = :PARAM",
     "msprocesso", "ID_MSPROCESSO", "DESC_MS"},
    {"transferencias", Governanca::Transferencia, "SELECT * FROM gtprocesso WHERE ID_PROCESSO = :PARAM",
     "gtprocesso", "ID_GTPROCESSO", ""},
    {"terceiros", Governanca::Terceiro, "SELECT * FROM terprocesso WHERE ID_PROCESSO = :PARAM", "terprocesso",
     "ID_TERPROCESSO", ""},
    {"compartilhamentos", Governanca::Compartilhamento,
     "SELECT * FROM comprocesso WHERE ID_PROCESSO = :PARAM", "comprocesso", "ID_COMPROCESSO", ""},
    {"acessos", Governanca::Acesso,
     "SELECT G.*, C.DESC_ACESSO FROM acprocesso G JOIN acesso C ON C.ID_ACESSO = G.ID_ACESSO "
     "WHERE G.ID_PROCESSO = :PARAM",
     "acprocesso", "ID_ACPROCESSO", "DESC_ACESSO"},
};

const Editor &editor(Governanca t)
{
    for (const Editor &e : kEditores)
        if (e.tabela == t)
            return e;
    // Reached only for a value missing from the table, which gets the first editor instead of a
    // failure.
    return kEditores[0];
}

// The attention flag of each table, as the check box writes it.
QString flagDe(Governanca t)
{
    // Each case names the column that editor's check box writes; risks have no box, so they get an
    // empty name and callers skip the flag.
    switch (t) {
    case Governanca::BaseLegal:
        return QStringLiteral("OK_BLPROCESSO");
    case Governanca::Risco:
        return {};
    case Governanca::Medida:
        return QStringLiteral("OK_MSPROCESSO");
    case Governanca::Transferencia:
        return QStringLiteral("OK_GTPROCESSO");
    case Governanca::Terceiro:
        return QStringLiteral("LGPD_TERPROCESSO");
    case Governanca::Compartilhamento:
        return QStringLiteral("OK_COMPROCESSO");
    case Governanca::Acesso:
        return QStringLiteral("OK_ACPROCESSO");
    }
    // Reached only for values outside the enum.
    return {};
}

// Fills what the editor's detail page holds; detalhe goes to the text the item copies.
void preenche(Dataset &ds, Governanca t, const QString &detalhe)
{
    // Shortens the setValue calls below.
    auto v = [&](const char *campo, const QVariant &valor) {
        ds.setValue(QString::fromLatin1(campo), valor);
    };
    // The catalogue ids used here exist in the fixture; the expected titles in the save test carry
    // their names, such as "RH" for access 61.
    switch (t) {
    case Governanca::BaseLegal:
        v("ID_BL", 31);
        v("DET_BLPROCESSO", detalhe);
        break;
    case Governanca::Risco:
        v("ID_RP", 41);
        v("DET_RPPROCESSO", detalhe);
        // Probability 4 and impact 3 give the level "MODERADO", as in the riskRule row "4x3".
        v("PROB_RPPROCESSO", 4);
        v("IMPAC_RPPROCESSO", 3);
        break;
    case Governanca::Medida:
        v("ID_MS", 51);
        v("DET_MSPROCESSO", detalhe);
        break;
    case Governanca::Transferencia:
        v("ORGANIZACAO_GT", QStringLiteral("ACME INC"));
        v("ID_GT", 71);
        v("COMPORG_GT", detalhe);
        break;
    case Governanca::Terceiro:
        v("ORG_TERPROCESSO", QStringLiteral("NUVEM LTDA"));
        v("SERV_TERPROCESSO", detalhe);
        // This due date reappears in the contract line that third-party plan items add to their
        // description.
        v("VENCTO_TERPROCESSO", QDate(2026, 12, 31));
        break;
    case Governanca::Compartilhamento:
        v("ORG_COMPROCESSO", QStringLiteral("RECEITA FEDERAL"));
        v("FIN_COMPROCESSO", detalhe);
        break;
    case Governanca::Acesso:
        v("ID_ACESSO", 61);
        v("DET_ACPROCESSO", detalhe);
        break;
    }
}

} // namespace

class TestPlanoGovernanca : public QObject
{
    Q_OBJECT

    FixturaGovernanca m_f;

    std::unique_ptr<Dataset> abreEditor(Governanca t, bool cache = true)
    {
        // Builds a dataset set up as the editor's own, so the save functions get it in the form
        // the window would pass it.
        const Editor &e = editor(t);
        auto ds = std::make_unique<Dataset>(m_f.org.get());
        ds->setSql(QString::fromLatin1(e.sql));
        ds->setParam(QStringLiteral("PARAM"), m_f.atividade.idProcesso);
        ds->setUpdateTable(QString::fromLatin1(e.tabelaSql), QString::fromLatin1(e.chave));
        // Skipped for editors with an empty name; a C string is non-empty when its first character
        // is not the terminator.
        if (*e.somenteLeitura)
            ds->setReadOnlyFields({QString::fromLatin1(e.somenteLeitura)});
        // cache chooses between cached updates applied later and direct writes; the refused-item
        // test runs both.
        ds->setCachedUpdates(cache);
        // A failed open only warns; the test then fails at the first step that needs the dataset.
        if (!ds->open())
            qWarning("%s", qPrintable(ds->lastError()));
        return ds;
    }

    // "Novo": the ownership columns and the flag the editor starts with.
    void novo(Dataset &ds, Governanca t)
    {
        // Risks get OK_RPPROCESSO set to 0 here, since flagDe has no column for them; the other
        // editors start with their check box clear.
        QVERIFY(ds.append());
        ds.setValue(QStringLiteral("ID_LICENCIADO"), m_f.atividade.idLicenciado);
        ds.setValue(QStringLiteral("ID_PROCESSO"), m_f.atividade.idProcesso);
        ds.setValue(QStringLiteral("ID_LOTEMAP"), m_f.atividade.idLotemap);
        ds.setValue(QStringLiteral("ID_CONTROLADOR"), m_f.atividade.idControlador);
        ds.setValue(t == Governanca::Risco ? QStringLiteral("OK_RPPROCESSO") : flagDe(t), 0);
    }

    // A stored row of the activity, then opened with "Editar".
    void existente(Dataset &ds, Governanca t, bool marcadaAntes)
    {
        // The row is stored with the detail "antigo" and the given flag, applied, then refreshed
        // so it carries its key and catalogue name, and finally put in edit, as "Editar" leaves
        // it.
        novo(ds, t);
        preenche(ds, t, QStringLiteral("antigo"));
        if (!flagDe(t).isEmpty())
            ds.setValue(flagDe(t), marcadaAntes ? 1 : 0);
        QVERIFY(ds.post());
        QVERIFY(ds.applyUpdates());
        QVERIFY(ds.refresh());
        QVERIFY(ds.edit());
    }

    void chaves(bool ligada)
    {
        // All seven plan switches in configwmq are set together to 1 or 0; init turns them off
        // before each test.
        QVERIFY(m_f.sql({QStringLiteral("UPDATE configwmq SET BL_PLANO = %1, MS_PLANO = %1, RP_PLANO = %1, "
                                        "TER_PLANO = %1, TG_PLANO = %1, COM_PLANO = %1, AC_PLANO = %1")
                             .arg(ligada ? 1 : 0)}));
    }

    QStringList planos()
    {
        // Each plan item as one line of its columns, in creation order, to compare with lines
        // built by plano.
        return m_f.linhas(QStringLiteral(
            "SELECT ID_PROCESSO, TITULO_PLANOINV, DESCRI_PLANOINV, STATUS_PLANOINV, DTAINI_PLANOINV, "
            "DTALIM_PLANOINV, DTACON_PLANOINV, ID_GRUPOAPOIO, ID_LICENCIADO FROM planoacaoinventario "
            "ORDER BY ID_PLANOINV"));
    }

    static QString plano(const QString &titulo, const QString &descricao)
    {
        // Process 21 is the fixture activity; the item has status "A FAZER", and its three dates,
        // its member and its licensee are empty, which gives the five trailing separators. For
        // example, plano("T", "D") gives "21|T|D|A FAZER|||||".
        return QStringLiteral("21|") + titulo + u'|' + descricao + QStringLiteral("|A FAZER|||||");
    }

private slots:
    void initTestCase() { QVERIFY(m_f.abre(QStringLiteral("govplano"))); }
    void cleanupTestCase() { m_f.fecha(); }

    void init()
    {
        // Every governance table and the plan items are emptied, the risk measures before the
        // risks, so each test counts only its own rows.
        QVERIFY(m_f.sql(
            {QStringLiteral("DELETE FROM planoacaoinventario"), QStringLiteral("DELETE FROM blprocesso"),
             QStringLiteral("DELETE FROM medidasrpprocesso"), QStringLiteral("DELETE FROM rpprocesso"),
             QStringLiteral("DELETE FROM msprocesso"), QStringLiteral("DELETE FROM gtprocesso"),
             QStringLiteral("DELETE FROM terprocesso"), QStringLiteral("DELETE FROM comprocesso"),
             QStringLiteral("DELETE FROM acprocesso")}));
        chaves(false);
    }

    // Every editor that makes plan items: switch on/off, new/edited, check box
    // ticked/clear. The item's title and description, or none.
    void saveMakesThePlanItemOfItsRule_data()
    {
        // Seven editors times switch on or off, new or edited, and box ticked or clear give 56
        // rows.
        QTest::addColumn<Governanca>("tabela");
        QTest::addColumn<bool>("ligada");
        QTest::addColumn<bool>("novo");
        QTest::addColumn<bool>("marcada");
        QTest::addColumn<QString>("titulo"); // empty: no item
        QTest::addColumn<QString>("descricao");

        // The carriage return starts the contract line that third-party items append to the
        // description.
        const QString contrato = QStringLiteral("\rVENCIMENTO DO CONTRATO: 31/12/2026");
        for (const Editor &e : kEditores) {
            for (const bool ligada : {true, false}) {
                for (const bool novo : {true, false}) {
                    for (const bool marcada : {false, true}) {
                        QString titulo;
                        QString descricao = kTexto;
                        switch (e.tabela) {
                        case Governanca::BaseLegal:
                            // Base legal: only a new row with the box clear makes an item, and the
                            // transfer rule below is the same.
                            if (novo && !marcada)
                                titulo = QStringLiteral(
                                    "DETALHAR ATRIBUIÇÃO DA BASE LEGAL: ART. 7º, I - CONSENTIMENTO");
                            break;
                        case Governanca::Risco: // every save, new or edited; risks have no check box
                            titulo = QStringLiteral(
                                "AVALIAR A IMPLEMENTAÇÃO DAS SUGESTÕES SOBRE O RISCO: VAZAMENTO DE DADOS");
                            break;
                        case Governanca::Medida: // only its button makes items
                            break;
                        case Governanca::Transferencia:
                            if (novo && !marcada)
                                titulo = QStringLiteral(" AVALIAR OS TERMOS DE GARANTIA DE TRANSFERÊNCIA "
                                                        "INTERNACIONAL DE: ACME INC");
                            break;
                        case Governanca::Terceiro:
                            // Third party has the same rule; its expected description always
                            // carries the contract line, even in rows where no item is expected.
                            if (novo && !marcada)
                                titulo = QStringLiteral("REVISÃO DE CONTRATO: NUVEM LTDA");
                            descricao = kTexto + contrato;
                            break;
                        case Governanca::Compartilhamento:
                            // Sharing: only a new row with the box ticked makes an item, and the
                            // access rule below is the same.
                            if (novo && marcada)
                                titulo = QStringLiteral(
                                    " PONTO DE ATENÇÃO DO COMPARTILHAMENTO COM: RECEITA FEDERAL");
                            break;
                        case Governanca::Acesso:
                            if (novo && marcada)
                                titulo = QStringLiteral(" PONTO DE ATENÇÃO DE ACESSO: RH");
                            break;
                        }
                        // With the switch off, no editor makes an item, whatever its rule.
                        if (!ligada)
                            titulo.clear();
                        QTest::addRow("%s %s %s %s", e.nome, ligada ? "ligada" : "desligada",
                                      novo ? "novo" : "editado", marcada ? "marcada" : "desmarcada")
                            << e.tabela << ligada << novo << marcada << titulo << descricao;
                    }
                }
            }
        }
    }

    void saveMakesThePlanItemOfItsRule()
    {
        QFETCH(Governanca, tabela);
        QFETCH(bool, ligada);
        QFETCH(bool, novo);
        QFETCH(bool, marcada);
        QFETCH(QString, titulo);
        QFETCH(QString, descricao);

        chaves(ligada);
        Dataset config(m_f.org.get());
        QVERIFY(config.open(QStringLiteral("SELECT * FROM configwmq")));
        // The switch is read through both overloads, from an open configwmq dataset and from the
        // connection, and both must agree with what chaves wrote.
        QCOMPARE(ChavePlanoLigada(config, tabela), ligada);
        QCOMPARE(ChavePlanoLigada(*m_f.org, tabela), ligada);

        auto ds = abreEditor(tabela);
        if (novo)
            this->novo(*ds, tabela);
        else
            existente(*ds, tabela, !marcada);
        preenche(*ds, tabela, kTexto);
        const QString flag = flagDe(tabela);
        if (!flag.isEmpty())
            ds->setValue(flag, marcada ? 1 : 0);

        // The switch passed in is the one read back from configwmq.
        const GravacaoGovernanca g = SalvarGovernanca(*ds, tabela, novo, ChavePlanoLigada(config, tabela));
        QVERIFY2(g.ok(), qPrintable(g.erro));
        // A successful save leaves the row browsing, and the key in the dataset equals the one
        // returned.
        QCOMPARE(ds->state(), Dataset::Browse);
        QCOMPARE(ds->value(QString::fromLatin1(editor(tabela).chave)), g.chave);
        // Exactly one row, so an edit updated the stored row instead of adding another.
        QCOMPARE(
            m_f.conta(
                QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(editor(tabela).tabelaSql))),
            1);
        if (!flag.isEmpty())
            QCOMPARE(ds->value(flag).toInt(), marcada ? 1 : 0);
        if (*editor(tabela).somenteLeitura) // the catalogue's name is there after the save
            QVERIFY(!ds->value(QString::fromLatin1(editor(tabela).somenteLeitura)).toString().isEmpty());

        if (titulo.isEmpty()) {
            // No item expected: idPlano stays invalid and the table stays empty. Otherwise there
            // is exactly one item with the expected title and description.
            QVERIFY(!g.idPlano.isValid());
            QCOMPARE(planos(), QStringList());
        } else {
            QVERIFY(g.idPlano.isValid());
            QCOMPARE(planos(), QStringList{plano(titulo, descricao)});
        }
    }

    // The button of the risks and measures editors; the other editors have none.
    void buttonMakesThePlanItem_data()
    {
        QTest::addColumn<Governanca>("tabela");
        QTest::addColumn<bool>("ligada");
        QTest::addColumn<int>("flag");
        QTest::addColumn<QString>("titulo");

        const QString risco =
            QStringLiteral("AVALIAR A IMPLEMENTAÇÃO DAS SUGESTÕES SOBRE O RISCO: VAZAMENTO DE DADOS");
        const QString medida = QStringLiteral("PONTO DE ATENÇÃO MEDIDA INEFICIENTE: CRIPTOGRAFIA");
        // The risk button ignores the flag, while the measure button makes an item only for a
        // measure flagged 1 with the switch on.
        QTest::newRow("risco ligada") << Governanca::Risco << true << 0 << risco;
        QTest::newRow("risco desligada") << Governanca::Risco << false << 0 << QString();
        QTest::newRow("medida ineficiente ligada") << Governanca::Medida << true << 1 << medida;
        QTest::newRow("medida eficiente ligada") << Governanca::Medida << true << 0 << QString();
        QTest::newRow("medida ineficiente desligada") << Governanca::Medida << false << 1 << QString();
        // Base legal has no button, so PlanoDeAcao makes nothing for it.
        QTest::newRow("base legal sem botão") << Governanca::BaseLegal << true << 0 << QString();
    }

    void buttonMakesThePlanItem()
    {
        QFETCH(Governanca, tabela);
        QFETCH(bool, ligada);
        QFETCH(int, flag);
        QFETCH(QString, titulo);

        auto ds = abreEditor(tabela);
        novo(*ds, tabela);
        preenche(*ds, tabela, kTexto);
        if (!flagDe(tabela).isEmpty())
            ds->setValue(flagDe(tabela), flag);
        // Saved with the switch off, so only the button makes items.
        const GravacaoGovernanca salvo = SalvarGovernanca(*ds, tabela, true, false);
        QVERIFY2(salvo.ok(), qPrintable(salvo.erro));

        const GravacaoGovernanca g = PlanoDeAcao(*m_f.org, tabela, salvo.chave, ligada);
        QVERIFY2(g.ok(), qPrintable(g.erro));
        // The item's description is the row's detail text.
        QCOMPARE(planos(), titulo.isEmpty() ? QStringList() : QStringList{plano(titulo, kTexto)});
        // each press makes one more
        PlanoDeAcao(*m_f.org, tabela, salvo.chave, ligada);
        // Nothing prevents duplicates: a second press adds a second item, and a row that made none
        // still makes none.
        QCOMPARE(planos().size(), titulo.isEmpty() ? 0 : 2);
    }

    // A refused plan item takes the governance row with it: nothing is kept, and
    // the row is back in insert or edit with what was typed, ready to save again.
    void refusedItemKeepsNothingAndTheTypedRow_data()
    {
        QTest::addColumn<bool>("novo");
        QTest::addColumn<bool>("cache");
        QTest::newRow("novo, cached") << true << true;
        QTest::newRow("novo, direto") << true << false;
        QTest::newRow("editado, cached") << false << true;
        QTest::newRow("editado, direto") << false << false;
    }

    void refusedItemKeepsNothingAndTheTypedRow()
    {
        QFETCH(bool, novo);
        QFETCH(bool, cache);
        auto ds = abreEditor(Governanca::Risco, cache);
        if (novo)
            this->novo(*ds, Governanca::Risco);
        else
            existente(*ds, Governanca::Risco, false);
        preenche(*ds, Governanca::Risco, kTexto);
        // A check that refuses status "A FAZER" makes inserting the plan item fail during the
        // save.
        QVERIFY(m_f.sql({QStringLiteral("ALTER TABLE planoacaoinventario ADD CONSTRAINT CK_TESTE CHECK "
                                        "(STATUS_PLANOINV <> 'A FAZER')")}));
        const GravacaoGovernanca g = SalvarGovernanca(*ds, Governanca::Risco, novo, true);
        // Dropped before any assertion, since a failing QVERIFY returns at once and would
        // otherwise leave the constraint for later tests. The second save below must also not meet
        // it.
        QVERIFY(m_f.sql({QStringLiteral("ALTER TABLE planoacaoinventario DROP CONSTRAINT CK_TESTE")}));
        QVERIFY(!g.ok());
        // The error carries the database's message, which names the constraint.
        QVERIFY(g.erro.contains(QStringLiteral("CK_TESTE")));
        QCOMPARE(ds->state(), novo ? Dataset::Insert : Dataset::Edit);
        QCOMPARE(textoValor(ds->value(QStringLiteral("DET_RPPROCESSO"))), kTexto);
        // Nothing was written: a new risk left no row, and an edited one still holds "antigo".
        QCOMPARE(m_f.linhas(QStringLiteral("SELECT DET_RPPROCESSO FROM rpprocesso")),
                 novo ? QStringList() : QStringList{QStringLiteral("antigo")});
        // Measures copied for a new risk were undone together with it.
        QCOMPARE(m_f.conta(QStringLiteral("SELECT COUNT(*) FROM medidasrpprocesso")), 0);
        QCOMPARE(planos(), QStringList());

        const GravacaoGovernanca again = SalvarGovernanca(*ds, Governanca::Risco, novo, true);
        QVERIFY2(again.ok(), qPrintable(again.erro));
        QCOMPARE(m_f.linhas(QStringLiteral("SELECT DET_RPPROCESSO FROM rpprocesso")), QStringList{kTexto});
        // The save now goes through. A new risk of catalogue 41 gets its two suggested measures,
        // an edited one gets none, and one item is made in both cases.
        QCOMPARE(m_f.conta(QStringLiteral("SELECT COUNT(*) FROM medidasrpprocesso")), novo ? 2 : 0);
        QCOMPARE(planos().size(), 1);
    }

    void refusedRowMakesNoItem()
    {
        auto ds = abreEditor(Governanca::BaseLegal);
        novo(*ds, Governanca::BaseLegal);
        preenche(*ds, Governanca::BaseLegal, kTexto);
        ds->setValue(QStringLiteral("ID_BL"), 999); // no such legal basis
        const GravacaoGovernanca g = SalvarGovernanca(*ds, Governanca::BaseLegal, true, true);
        QVERIFY(!g.ok());
        // The row was refused before any item was made, so idPlano is invalid.
        QVERIFY(!g.idPlano.isValid());
        // The row stays in insert with 999 kept, so it can be corrected and saved again.
        QCOMPARE(ds->state(), Dataset::Insert);
        QCOMPARE(ds->value(QStringLiteral("ID_BL")).toInt(), 999);
        QCOMPARE(m_f.conta(QStringLiteral("SELECT COUNT(*) FROM blprocesso")), 0);
        QCOMPARE(planos(), QStringList());
    }

    void checksBeforeSaving_data()
    {
        QTest::addColumn<Governanca>("tabela");
        QTest::addColumn<QVariantMap>("valores");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("campo");
        // A transfer that passes every check; sem copies it with one field replaced, by a null
        // value unless one is given.
        const QVariantMap transferencia{{QStringLiteral("ORGANIZACAO_GT"), QStringLiteral("ACME")},
                                        {QStringLiteral("ID_PAISES"), 1},
                                        {QStringLiteral("ID_GT"), 71}};
        auto sem = [&](const QString &campo, const QVariant &valor = {}) {
            QVariantMap m = transferencia;
            m[campo] = valor;
            return m;
        };
        // An empty message and field mean the row passes; otherwise the field names where the
        // problem is.
        QTest::newRow("risk not chosen")
            << Governanca::Risco << QVariantMap{{QStringLiteral("ID_RP"), QVariant()}}
            << "Selecione um tipo de risco"
            << "ID_RP";
        QTest::newRow("risk chosen") << Governanca::Risco << QVariantMap{{QStringLiteral("ID_RP"), 41}} << ""
                                     << "";
        QTest::newRow("transfer complete") << Governanca::Transferencia << transferencia << ""
                                           << "";
        QTest::newRow("no organisation")
            << Governanca::Transferencia << sem(QStringLiteral("ORGANIZACAO_GT"), QStringLiteral("  "))
            << "Informe o nome da organização de destino"
            << "ORGANIZACAO_GT";
        QTest::newRow("no country") << Governanca::Transferencia << sem(QStringLiteral("ID_PAISES"))
                                    << "Selecione o país destino para a transferência"
                                    << "ID_PAISES";
        QTest::newRow("no guarantee") << Governanca::Transferencia << sem(QStringLiteral("ID_GT"))
                                      << "Selecione o termo para a garantia da transferência internacional"
                                      << "ID_GT";
        QTest::newRow("bad e-mail") << Governanca::Terceiro
                                    << QVariantMap{{QStringLiteral("EMAIL_TERPROCESSO"),
                                                    QStringLiteral("gestor@")}}
                                    << "E-mail Inválido"
                                    << "EMAIL_TERPROCESSO";
        // An empty e-mail passes; only a malformed one is refused.
        QTest::newRow("no e-mail") << Governanca::Terceiro
                                   << QVariantMap{{QStringLiteral("EMAIL_TERPROCESSO"), QString()}} << ""
                                   << "";
        // Base legal has no checks, even with nothing chosen.
        QTest::newRow("legal basis without checks")
            << Governanca::BaseLegal << QVariantMap{{QStringLiteral("ID_BL"), QVariant()}} << ""
            << "";
    }

    void checksBeforeSaving()
    {
        QFETCH(Governanca, tabela);
        QFETCH(QVariantMap, valores);
        QFETCH(QString, mensagem);
        QFETCH(QString, campo);
        auto ds = abreEditor(tabela);
        novo(*ds, tabela);
        // Only the listed fields are set over the new row.
        for (auto it = valores.begin(); it != valores.end(); ++it)
            ds->setValue(it.key(), it.value());
        const ChecagemGovernanca c = ChecarGovernanca(*ds, tabela);
        QCOMPARE(c.mensagem, mensagem);
        QCOMPARE(c.campo, campo);
    }

    void riskRule_data()
    {
        QTest::addColumn<QVariant>("probabilidade");
        QTest::addColumn<QVariant>("impacto");
        QTest::addColumn<QString>("nivel");
        auto linha = [](const char *nome, QVariant p, QVariant i, const char *nivel) {
            QTest::newRow(nome) << p << i << QString::fromUtf8(nivel);
        };
        // The rows cover each level from "MUITO BAIXO" to "MUITO ALTO"; "4x2" and "4x3" fall on
        // either side of the line between "BAIXO" and "MODERADO".
        linha("1x3", 1, 3, "MUITO BAIXO");
        linha("2x2", 2, 2, "BAIXO");
        linha("4x2", 4, 2, "BAIXO");
        linha("3x3", 3, 3, "MODERADO");
        linha("4x3", 4, 3, "MODERADO");
        linha("4x4", 4, 4, "ALTO");
        linha("5x4", 5, 4, "ALTO");
        linha("5x5", 5, 5, "MUITO ALTO");
        // A missing value, or one that is not a number such as impact "x", gives the lowest level.
        linha("sem probabilidade", QVariant(), 5, "MUITO BAIXO");
        linha("sem impacto", 5, QVariant(), "MUITO BAIXO");
        linha("vazio", QVariant(), QVariant(), "MUITO BAIXO");
        linha("texto", QStringLiteral("4"), QStringLiteral("x"), "MUITO BAIXO");
    }

    void riskRule()
    {
        QFETCH(QVariant, probabilidade);
        QFETCH(QVariant, impacto);
        QFETCH(QString, nivel);
        QCOMPARE(NivelRiscoAtividade(probabilidade, impacto), nivel);
    }

    // A new risk gets the catalogue's suggested measures on its first save and
    // its level word from its own probability and impact; saving it again after
    // "Editar" recomputes the level and copies nothing more.
    void newRiskGetsItsMeasuresOnce()
    {
        auto ds = abreEditor(Governanca::Risco);
        novo(*ds, Governanca::Risco);
        preenche(*ds, Governanca::Risco, kTexto);
        // Saved as new with the switch off, so the risk gets its measures but no plan item.
        GravacaoGovernanca g = SalvarGovernanca(*ds, Governanca::Risco, true, false);
        QVERIFY2(g.ok(), qPrintable(g.erro));
        const QString medidas = QStringLiteral(
            "SELECT M.ID_RPPROCESSO, M.ID_MS, M.ID_LOTEMAP, M.ID_CONTROLADOR, M.ID_LICENCIADO, "
            "M.DET_MEDRPPROCESSO FROM medidasrpprocesso M ORDER BY M.ID_MEDRPPROCESSO");
        const QString r = g.chave.toString();
        // Catalogue risk 41 suggests measures 52 and 51. They are copied in that order, with the
        // row's lotemap 11, controller 7 and licensee 1 and with their texts.
        const QStringList esperadas{r + QStringLiteral("|52|11|7|1|Cópia diária"),
                                    r + QStringLiteral("|51|11|7|1|Cifrar a base")};
        QCOMPARE(m_f.linhas(medidas), esperadas);
        // Comes from probability 4 and impact 3, set by preenche.
        QCOMPARE(m_f.linhas(QStringLiteral("SELECT RISCO_RPPROCESSO FROM rpprocesso")),
                 QStringList{QStringLiteral("MODERADO")});

        QVERIFY(ds->edit());
        ds->setValue(QStringLiteral("IMPAC_RPPROCESSO"), 5);
        // Saved as edited: impact 5 raises the level to "ALTO" in both the dataset and the table,
        // and the measures stay the two copied first.
        g = SalvarGovernanca(*ds, Governanca::Risco, false, false);
        QVERIFY2(g.ok(), qPrintable(g.erro));
        QCOMPARE(m_f.linhas(medidas), esperadas);
        QCOMPARE(ds->value(QStringLiteral("RISCO_RPPROCESSO")).toString(), QStringLiteral("ALTO"));
        QCOMPARE(m_f.linhas(QStringLiteral("SELECT RISCO_RPPROCESSO FROM rpprocesso")),
                 QStringList{QStringLiteral("ALTO")});
        QCOMPARE(planos(), QStringList());
    }

    // Double-click on the picker's catalogue: the risk alone, level from the
    // catalogue's probability and impact, no measures, no plan item.
    void addedRiskComesAlone()
    {
        // The switch is on, yet adding from the picker makes no item.
        chaves(true);
        QString erro;
        const QVariant chave = AdicionarRisco(*m_f.org, m_f.atividade, 42, &erro);
        QVERIFY2(chave.isValid(), qPrintable(erro));
        // Catalogue risk 42 has probability 5 and impact 5, which give "MUITO ALTO"; the flag is 0
        // and the detail is empty.
        QCOMPARE(
            m_f.linhas(QStringLiteral("SELECT ID_RPPROCESSO, ID_LICENCIADO, ID_PROCESSO, ID_LOTEMAP, "
                                      "ID_CONTROLADOR, ID_RP, OK_RPPROCESSO, PROB_RPPROCESSO, "
                                      "IMPAC_RPPROCESSO, RISCO_RPPROCESSO, DET_RPPROCESSO FROM rpprocesso")),
            QStringList{chave.toString() + QStringLiteral("|1|21|11|7|42|0|5|5|MUITO ALTO|")});
        QCOMPARE(m_f.conta(QStringLiteral("SELECT COUNT(*) FROM medidasrpprocesso")), 0);
        QCOMPARE(planos(), QStringList());
        // An unknown catalogue id gives an invalid key and fills in the error.
        QVERIFY(!AdicionarRisco(*m_f.org, m_f.atividade, 999, &erro).isValid());
        QVERIFY(!erro.isEmpty());
    }

    void includeThreeRisks_data()
    {
        QTest::addColumn<bool>("ligada");
        QTest::newRow("ligada") << true;
        QTest::newRow("desligada") << false;
    }

    // "Incluir" of three catalogue risks: three activity risks, each with its
    // level, its suggested measures and (switch on) one plan item.
    void includeThreeRisks()
    {
        QFETCH(bool, ligada);
        const InclusaoRiscos r = IncluirRiscos(*m_f.org, m_f.atividade, {41, 42, 43}, ligada);
        QVERIFY2(r.ok(), qPrintable(r.erro));
        QCOMPARE(r.chaves.size(), 3);
        // Each risk gets its level and its catalogue's measures; 43 suggests none, so its list is
        // empty.
        QCOMPARE(
            m_f.linhas(QStringLiteral(
                "SELECT R.ID_RP, R.RISCO_RPPROCESSO, R.OK_RPPROCESSO, R.ID_PROCESSO, "
                "(SELECT GROUP_CONCAT(M.ID_MS ORDER BY M.ID_MEDRPPROCESSO) FROM medidasrpprocesso M "
                "WHERE M.ID_RPPROCESSO = R.ID_RPPROCESSO) FROM rpprocesso R ORDER BY R.ID_RPPROCESSO")),
            (QStringList{QStringLiteral("41|MODERADO|0|21|52,51"), QStringLiteral("42|MUITO ALTO|0|21|53"),
                         QStringLiteral("43|MUITO BAIXO|0|21|")}));
        const QString prefixo = QStringLiteral("AVALIAR A IMPLEMENTAÇÃO DAS SUGESTÕES SOBRE O RISCO: ");
        // With the switch on there is one item per risk, in the order of the ids, each with an
        // empty description.
        QCOMPARE(planos(), ligada ? (QStringList{plano(prefixo + QStringLiteral("VAZAMENTO DE DADOS"), {}),
                                                 plano(prefixo + QStringLiteral("ACESSO INDEVIDO"), {}),
                                                 plano(prefixo + QStringLiteral("PERDA DE DADOS"), {})})
                                  : QStringList());
        QCOMPARE(r.planos.size(), ligada ? 3 : 0);
    }

    void includeIsAllOrNothing()
    {
        // An unknown id in the middle fails the whole call: the valid ids around it leave no risk,
        // no measure and no item.
        const InclusaoRiscos r = IncluirRiscos(*m_f.org, m_f.atividade, {41, 999, 42}, true);
        QVERIFY(!r.ok());
        QVERIFY(r.chaves.isEmpty());
        QCOMPARE(m_f.conta(QStringLiteral("SELECT COUNT(*) FROM rpprocesso")), 0);
        QCOMPARE(m_f.conta(QStringLiteral("SELECT COUNT(*) FROM medidasrpprocesso")), 0);
        QCOMPARE(planos(), QStringList());
        // An empty list succeeds and adds nothing.
        QVERIFY(IncluirRiscos(*m_f.org, m_f.atividade, {}, true).ok());
        QCOMPARE(m_f.conta(QStringLiteral("SELECT COUNT(*) FROM rpprocesso")), 0);
    }
};

QTEST_MAIN(TestPlanoGovernanca)
#include "tst_planogovernanca.moc"
