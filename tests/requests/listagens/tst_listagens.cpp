// The two request listings over the manager's list, read back with
// pdftotext: the day counts of each row, the log under each request, the
// areas, activities and legal bases of a request's category, and the frame.

#include "../../platform/report/ReportTestSupport.h"
#include "../gestor/FixturaSolicitacoes.h"

#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "RegrasSolicitacao.h"
#include "ReportDocument.h"
#include "ReportPreview.h"
#include "uRelatorioDSARDetalhado.h"
#include "uRelatorioDSARResponsavel.h"

using namespace Solicitacao;

// Tests the two request listings printed over the manager's list. texto prints a listing over the
// list as it stands and returns its text, and colunas pulls one row's values out of that text.
// initTestCase adds a category mapped to no activity, three legal bases and the links between
// activities and legal bases that the by-activity test reads. The tests check the day counts per
// row, the detailed listing with its page frame and responsible filter, and the by-activity
// listing. They also check both "Imprimir" menu items through a preview hook that captures the
// document instead of showing it.
class TestListagens : public FixturaSolicitacoes
{
    Q_OBJECT

    // The text of the listing printed over the manager's list as it stands.
    QString texto(RelatorioSolicitacoes *relatorio)
    {
        // The list is attached only while Preparar runs and is detached before any early return,
        // so every call leaves the report with no list.
        relatorio->setLista(frmRequisicaoTitular->qryCadST);
        QString erro;
        const auto doc = relatorio->Preparar(&erro);
        relatorio->setLista(nullptr);
        // On failure the error is logged and an empty string is returned; the tests catch this
        // through isEmpty or through missing text.
        if (!doc) {
            qWarning().noquote() << erro;
            return {};
        }
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath(QStringLiteral("listagem.pdf"));
        if (!doc->savePdf(pdf, &erro)) {
            qWarning().noquote() << erro;
            return {};
        }
        // The temporary folder and its PDF are removed when pasta goes out of scope, after the
        // text has been extracted.
        return ReportTest::pdfText(pdf);
    }

    // The values after the responsible's name in its row: registration, limit,
    // PREVISÃO DIAS, closing (may be empty), ATRASO, REALIZADO DIAS, status.
    static QStringList colunas(const QString &texto, const QString &responsavel)
    {
        // Two dates, a non-space token, an optional closing date, then three tokens. "RESPC
        // 01/02/2025 16/02/2025 15 13/02/2025 0 12 CONCLUIDO" yields seven values. Without a
        // closing date the optional group is unmatched and captured as an empty string, so the
        // list still has seven entries, the fourth empty.
        static const QRegularExpression re(QStringLiteral(
            "(\\d\\d/\\d\\d/\\d{4})\\s+(\\d\\d/\\d\\d/\\d{4})\\s+(\\S+)\\s+(?:(\\d\\d/\\d\\d/\\d{4})\\s+)?"
            "(\\S+)\\s+(\\S+)\\s+(\\S+)"));
        for (const QString &l : texto.split(QLatin1Char('\n'))) {
            // The name must be followed by a space. Matching starts at the name, so dates earlier
            // in the line are not taken; the first line that matches wins, and no match gives an
            // empty list.
            const qsizetype i = l.indexOf(responsavel + QLatin1Char(' '));
            if (i < 0)
                continue;
            const QRegularExpressionMatch m = re.match(l, i);
            if (m.hasMatch())
                return m.capturedTexts().mid(1);
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(prepararBase(QStringLiteral("listdsar")));
        execOrg(
            QStringLiteral("INSERT INTO item5w2h (ID_ITEM5W2H, ID_LICENCIADO, ID_GRUPO5W2H, ID_SUBGRUPO5W2H, "
                           "DESC_ITEM5W2H) VALUES (9052, 1, 2, 9040, 'VISITANTES')"));
        execOrg(QStringLiteral("INSERT INTO baseslegais (ID_BL, ID_LICENCIADO, DESC_BL) VALUES "
                               "(1, 1, 'ART. 7 I CONSENTIMENTO'), (2, 1, 'ART. 7 II OBRIGACAO LEGAL'), "
                               "(3, 1, 'ART. 7 V CONTRATO')"));
        // Folha (RH, EMPREGADOS) has three legal bases, Cotação (COMPRAS,
        // FORNECEDORES) one, Suporte (TI, EMPREGADOS) none.
        execOrg(
            QStringLiteral("INSERT INTO blprocesso (ID_LICENCIADO, ID_PROCESSO, ID_LOTEMAP, ID_CONTROLADOR, "
                           "ID_BL) VALUES (1, 30, 20, 7, 1), (1, 30, 20, 7, 2), (1, 30, 20, 7, 3), "
                           "(1, 31, 21, 7, 3)"));
    }
    void cleanupTestCase() { descartar(); }
    void init() { QVERIFY(iniciar()); }
    void cleanup() { restaurar(); }

    // Today is 10/03/2025. Each row's counts, whatever the status.
    void dayCounts()
    {
        // com builds the field map with the responsible and merges in any extra fields, such as
        // the closing date.
        auto com = [](const char *resp, const QVariantMap &mais = {}) {
            QVariantMap v{{QStringLiteral("RESP_SOLICITACAO"), QString::fromLatin1(resp)}};
            v.insert(mais);
            return v;
        };
        const QString enc = QStringLiteral("DTAENC_SOLICITACAO");
        pedido(Andamento, QDate(2025, 2, 28), QDate(2025, 3, 15), com("RESPA"));
        pedido(Andamento, QDate(2025, 2, 20), QDate(2025, 3, 5), com("RESPB"));
        pedido(Concluido, QDate(2025, 2, 1), QDate(2025, 2, 16), com("RESPC", {{enc, QDate(2025, 2, 13)}}));
        pedido(Rejeitado, QDate(2025, 3, 1), QDate(2025, 3, 16), com("RESPD", {{enc, QDate(2025, 3, 2)}}));
        pedido(Concluido, QDate(2025, 1, 1), QDate(2025, 1, 16), com("RESPE", {{enc, QDate(2025, 1, 20)}}));
        pedido(Novo, QDate(2025, 3, 10), QDate(2025, 3, 10), com("RESPF"));
        // The manager is opened only after all the inserts, and its list is what texto prints
        // over.
        gestor();
        const QString t = texto(frmRelatorioDSARDetalhado);
        QVERIFY(!t.isEmpty());
        // With today as 10/03, RESPA runs 28/02 to 15/03: 15 days planned, not late. RESPB is 13
        // days planned and 10-5=5 days late. RESPC closed on 13/02: 12 days taken, in time. RESPE
        // closed on 20/01, 4 days after 16/01, taking 19 days. Rejected RESPD prints "-" for both
        // counts.
        const QStringList esperado[] = {
            {"28/02/2025", "15/03/2025", "15", "", "0", "-", "ANDAMENTO"},            // due in 5 days
            {"20/02/2025", "05/03/2025", "13", "", "5", "-", "ANDAMENTO"},            // 5 days late
            {"01/02/2025", "16/02/2025", "15", "13/02/2025", "0", "12", "CONCLUIDO"}, // in time
            {"01/03/2025", "16/03/2025", "15", "02/03/2025", "-", "-", "REJEITADO"},
            {"01/01/2025", "16/01/2025", "15", "20/01/2025", "4", "19", "CONCLUIDO"}, // 4 days late
            {"10/03/2025", "10/03/2025", "0", "", "0", "-", "NOVO"}};                 // due today
        const char *resp[] = {"RESPA", "RESPB", "RESPC", "RESPD", "RESPE", "RESPF"};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(colunas(t, QString::fromLatin1(resp[i])), esperado[i]);
    }

    // The detailed listing: the frame on every page, each request's requester,
    // notes and whole log (a long one running over pages); rows as the list
    // is filtered.
    void detailedListing()
    {
        QString log;
        for (int i = 1; i <= 120; ++i)
            log += QStringLiteral("linha %1 do histórico\r").arg(i);
        // 120 log lines make this request's history run onto a second page.
        pedido(Andamento, QDate(2025, 3, 1), QDate(2025, 3, 16),
               {{QStringLiteral("NOME_SOLICITACAO"), QStringLiteral("ANA")},
                {QStringLiteral("EMAIL_SOLICITACAO"), QStringLiteral("ana@exemplo.test")},
                {QStringLiteral("ID_GRUPOAPOIO"), BIA},
                {QStringLiteral("OBS_SOLICITACAO"), QStringLiteral("Quero cópia dos meus dados")},
                {QStringLiteral("JUSTIFICA_SOLICITACAO"), QStringLiteral("Identidade conferida")},
                {QStringLiteral("LOG_SOLICITACAO"), log}});
        pedido(Novo, QDate(2025, 3, 2), QDate(2025, 3, 17),
               {{QStringLiteral("NOME_SOLICITACAO"), QStringLiteral("BRUNO")},
                {QStringLiteral("ID_GRUPOAPOIO"), CAIO}});
        gestor();
        const QString t = texto(frmRelatorioDSARDetalhado);
        // pdftotext ends each page with a form feed; SkipEmptyParts drops the empty piece after
        // the last one, and blank pages are skipped below.
        const QStringList paginas = t.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QVERIFY2(paginas.size() >= 2, qPrintable(t));
        for (const QString &p : paginas) {
            if (p.trimmed().isEmpty())
                continue;
            for (const char *parte : {"PRIVANTO (R)", "LEI GERAL DE PROTEÇÃO DE DADOS",
                                      "LISTAGEM DETALHADA DAS REQUISIÇÕES", "LICENCIADO:", "USUÁRIO:"})
                QVERIFY2(p.contains(QString::fromUtf8(parte)), parte);
        }
        for (const char *parte :
             {"CATEGORIA DO TITULAR", "PREVISÃO", "REALIZADO", "ANA SOUZA", "ana@exemplo.test", "OBSERVAÇÕES",
              "Quero cópia dos meus dados", "ANOTAÇÕES DO DPO - ENCARREGADO DE DADOS", "Identidade conferida",
              "HISTÓRICO DO ATENDIMENTO", "linha 1 do histórico", "linha 120 do histórico", "BRUNO SOUZA"})
            QVERIFY2(t.contains(QString::fromUtf8(parte)), parte);
        // The requester-name heading belongs only to the by-activity listing, where it is checked.
        QVERIFY(!t.contains(QStringLiteral("NOME DO SOLICITANTE")));

        // Filtered by a responsible: only that responsible's requests.
        escolhe(frmRequisicaoTitular, "cbxResponsavel", QStringLiteral("Caio"));
        const QString caio = texto(frmRelatorioDSARDetalhado);
        QVERIFY(caio.contains(QStringLiteral("BRUNO SOUZA")));
        QVERIFY(!caio.contains(QStringLiteral("ANA SOUZA")));
    }

    // By activity: one line per legal basis of each activity mapping the
    // request's category; an activity without a legal basis is left out, and a
    // category mapped nowhere prints the heading alone.
    void byActivityListing()
    {
        // According to the rows expected below, this category maps the activity Folha. Suporte has
        // no legal basis and must be left out, and Cotação belongs to another category.
        pedido(Andamento, QDate(2025, 3, 1), QDate(2025, 3, 16),
               {{QStringLiteral("NOME_SOLICITACAO"), QStringLiteral("ANA")},
                {QStringLiteral("ID_TITULAR"), 9050}});
        gestor();
        QString t = texto(frmRelatorioDSARResponsavel);
        for (const char *parte :
             {"LISTAGEM DETALHADA DAS REQUISIÇÕES POR ATIVIDADE X HIPÓTESES DE TRATAMENTO",
              "NOME DO SOLICITANTE", "ÁREAS DE NEGÓCIOS RELACIONADAS", "ATIVIDADES DE TRATAMENTO",
              "HIPÓTESES DE TRATAMENTO", "LICENCIADO:"})
            QVERIFY2(t.contains(QString::fromUtf8(parte)), parte);
        QStringList linhas;
        for (const QString &l : t.split(QLatin1Char('\n')))
            if (l.contains(QStringLiteral("Folha")))
                linhas << l.simplified();
        // The three links of process 30 give one line each: area, activity and legal basis, in the
        // order of the legal bases.
        QCOMPARE(linhas, (QStringList{QStringLiteral("RH Folha ART. 7 I CONSENTIMENTO"),
                                      QStringLiteral("RH Folha ART. 7 II OBRIGACAO LEGAL"),
                                      QStringLiteral("RH Folha ART. 7 V CONTRATO")}));
        QVERIFY(!t.contains(QStringLiteral("Suporte")));
        QVERIFY(!t.contains(QStringLiteral("Cotação")));
        QVERIFY(!t.contains(QStringLiteral("HISTÓRICO DO ATENDIMENTO")));

        // Every request is moved to the category added in initTestCase, which has no activity
        // link. After the list is reloaded, the listing must print the heading and the category
        // with no activity.
        execOrg(QStringLiteral("UPDATE solicitacaotitular SET ID_TITULAR = 9052"));
        spbTodos();
        t = texto(frmRelatorioDSARResponsavel);
        QVERIFY(t.contains(QStringLiteral("ÁREAS DE NEGÓCIOS RELACIONADAS")));
        QVERIFY(t.contains(QStringLiteral("VISITANTES")));
        for (const char *atividade : {"Folha", "Suporte", "Cotação"})
            QVERIFY2(!t.contains(QString::fromUtf8(atividade)), atividade);
    }

    // Both "Imprimir" items preview their listing over the list as it stands,
    // and the list is on its first row afterwards.
    void printMenu_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("with logs") << QStringLiteral("Listagem das Solicitações Com Log de Acompanhamento")
                                   << QStringLiteral("LISTAGEM DETALHADA DAS REQUISIÇÕES");
        QTest::newRow("by activity")
            << QStringLiteral("Listagem das Solicitações Completa Por Titular x Hipóteses de Tratamento")
            << QStringLiteral("LISTAGEM DETALHADA DAS REQUISIÇÕES POR ATIVIDADE X HIPÓTESES DE TRATAMENTO");
    }
    void printMenu()
    {
        QFETCH(QString, item);
        QFETCH(QString, titulo);
        // Three requests give the list rows to move over; it is put on the last row so the check
        // that it ends on row 0 means the item moved it.
        for (int i = 0; i < 3; ++i)
            pedido(Andamento, QDate(2025, 3, 1), QDate(2025, 3, 16));
        std::shared_ptr<ReportDocument> visto;
        // The hook stores the document instead of showing a preview; if no preview is requested,
        // visto stays null and the check below fails.
        ReportPreview::setShowHook([&visto](std::shared_ptr<ReportDocument> d) { visto = std::move(d); });
        gestor();
        frmRequisicaoTitular->qryCadST->last();
        bool achou = false;
        for (QAction *a : w<QMenu>(frmRequisicaoTitular, "pmnImprimir")->actions())
            if (a->text() == item) {
                QVERIFY(a->isEnabled());
                a->trigger();
                achou = true;
            }
        QVERIFY(achou);
        QVERIFY(visto);
        QCOMPARE(visto->title, titulo);
        // The first page must be laid out in landscape.
        QCOMPARE(visto->pages.first().orientation, QPageLayout::Landscape);
        QCOMPARE(frmRequisicaoTitular->qryCadST->recNo(), 0);
    }

private:
    static void spbTodos() { frmRequisicaoTitular->spbTodosClick(); }
};

QTEST_MAIN(TestListagens)
#include "tst_listagens.moc"
