// The due-diligence runs of a supplier through their screens: the new-run
// dialog's checks and copy, a refused copy leaving nothing, the answer bars,
// the edit panel, the deletion and the level gate.

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "Clock.h"
#include "Dataset.h"
#include "DiagnosticoAtual.h"
#include "DiligenciaTeste.h"
#include "Sessao.h"
#include "TextosDiagnosticos.h"
#include "TextosDiligencia.h"
#include "TextosFornecedores.h"
#include "uCriarLoteDiligence.h"

class TestDiligencias : public DiligenciaTeste
{
    Q_OBJECT

    // A model with one area (its name and description given) of n controls
    // with trailing blanks; none: no area.
    int modelo(const QString &titulo, int controles, const QString &area = QStringLiteral("Área"),
               const QString &detalhe = {})
    {
        // A negative count, as the -1 in barrasEdicaoExclusao, takes modeloVazio and gives a model
        // with no area at all; zero still goes through ModeloTeste::modelo like any other count.
        if (controles < 0)
            return modeloVazio(titulo);
        // Each question ends in three blanks so that novaDiligencia can check the copy trims them
        // ("Pergunta 1"), and every control carries the plan text "Plano".
        return ModeloTeste::modelo(titulo,
                                   {.quantos = controles,
                                    .pergunta = QStringLiteral("Pergunta %1   "),
                                    .plano = QStringLiteral("Plano")},
                                   area, detalhe);
    }

    QStringList lotes()
    {
        // The titles of every run in the table, oldest id first; an empty list after a refused
        // copy shows that no run was left behind.
        return coluna(QStringLiteral("SELECT TITULO_LOTEDIL FROM lotediligence ORDER BY ID_LOTEDIL"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(provisionar(QStringLiteral("diligencias")));
        QVERIFY(abrirPrograma({.menuLateral = true, .manter = true}));
    }

    void cleanupTestCase() { descartar(); }

    void init()
    {
        // A test that stops between creating and dropping the trigger would leave it in place, and
        // it would then refuse every later control insert; dropping it here first keeps each
        // test's copies working.
        execOrg(QStringLiteral("DROP TRIGGER IF EXISTS recusa_item"));
        QVERIFY(prepararFornecedor());
        // Only this test's access-log entries are left, so logs() checks see just what the test
        // itself caused.
        execOrg(QStringLiteral("DELETE FROM logacesso"));
    }

    void cleanup()
    {
        fecharTelas();
        QCOMPARE(m_r->unexpected(), 0);
        restaurar();
    }

    // The checks in order and the missing model; the copy of the model chosen
    // (texts without trailing blanks, level 9, the model's figures and plan,
    // a blank observation, an 80-character area name cut to 60); a refused
    // control insert leaving no run and the dialog open.
    void novaDiligencia()
    {
        // An 80-character area name and a 150-character description: the copy keeps 60 characters
        // of the name and 100 of the description, as checked near the end.
        const QString area80 = QString(80, QLatin1Char('A'));
        modelo(QStringLiteral("ALFA 100%"), 2, area80, QString(150, QLatin1Char('d')));
        modelo(QStringLiteral("BETA"), 1);
        TfrmCriarDiligence *f = abrirLista();
        QVERIFY(f && f->isVisible());
        QCOMPARE(w<QLabel>(f, "lblTitulo")->text(), QStringLiteral("DUE DILIGENCE: GAMA"));
        // Opening the list writes its own entry ("ENTROU NA ÁREA DE DILIGENCE"); clearing it lets
        // the refused copy below be shown to log nothing.
        execOrg(QStringLiteral("DELETE FROM logacesso"));
        bool aberto = false;
        // Each case fills one more field than the one before and expects the message for the first
        // field still blank: title, then editing owner, then validation owner.
        const QList<std::pair<QStringList, QString>> recusas{
            {{}, TextosDiligencia::SEM_TITULO},
            {{QStringLiteral("T")}, TextosDiligencia::SEM_RESP_EDICAO},
            {{QStringLiteral("T"), QStringLiteral("E")}, TextosDiligencia::SEM_RESP_VALIDACAO},
        };
        for (const auto &[campos, mensagem] : recusas) {
            m_r->clear();
            noDialogo(frmCriarLoteDiligence, TextosDiligencia::TITULO_NOVO, {}, {}, campos, &aberto);
            clica(f, "spbNovo");
            // After a refusal the dialog stays open, and only the one message has been shown.
            QVERIFY(aberto);
            QCOMPARE(m_r->texts(), QStringList{mensagem});
        }
        const QStringList ok{QStringLiteral("Avaliação 2026"), QStringLiteral("Ana"), QStringLiteral("Bia")};
        m_r->clear();
        // All three fields are filled but no model is chosen, so the only refusal left is the
        // missing model.
        noDialogo(frmCriarLoteDiligence, TextosDiligencia::TITULO_NOVO, QStringLiteral("zzz"), {}, ok,
                  &aberto);
        clica(f, "spbNovo");
        QVERIFY(aberto);
        QCOMPARE(m_r->texts(), QStringList{TextosDiagnosticos::SEM_MODELO});

        // Raising SQLSTATE 45000 before each itemdiligence insert makes the copy fail partway
        // through; the checks below find no run, no area and no log entry, so nothing of the
        // failed copy is kept.
        execOrg(QStringLiteral("CREATE TRIGGER recusa_item BEFORE INSERT ON itemdiligence FOR EACH ROW "
                               "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'recusado'"));
        m_r->clear();
        noDialogo(frmCriarLoteDiligence, TextosDiligencia::TITULO_NOVO, QStringLiteral("100%"),
                  QStringLiteral("ALFA 100%"), ok, &aberto);
        clica(f, "spbNovo");
        QVERIFY(aberto);
        QCOMPARE(m_r->texts().size(), 1);
        QVERIFY(m_r->texts().first().startsWith(TextosDiligencia::ERRO_CRIAR));
        QCOMPARE(lotes(), QStringList{});
        QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM subgrupodiligence")).toInt(), 0);
        QCOMPARE(logs(), QStringList{});
        execOrg(QStringLiteral("DROP TRIGGER recusa_item"));

        m_r->clear();
        // With the trigger gone and "ALFA 100%" chosen, the copy goes through: the dialog closes
        // and no message is shown.
        noDialogo(frmCriarLoteDiligence, TextosDiligencia::TITULO_NOVO, {}, QStringLiteral("ALFA 100%"), ok,
                  &aberto);
        clica(f, "spbNovo");
        QVERIFY(!aberto);
        QCOMPARE(m_r->texts(), QStringList{});
        QCOMPARE(lotes(), QStringList{QStringLiteral("Avaliação 2026")});
        QCOMPARE(f->qryCenario->value(QStringLiteral("STATUS")).toString(), QStringLiteral("EM ANÁLISE"));
        QVERIFY(logs().contains(QStringLiteral("NOVO LOTE DILIGENCE|AGENTE: ") + Sessao::rotuloAgente() +
                                QStringLiteral(": Avaliação 2026")));
        // The table holds exactly one run now, so this reads that run.
        const std::optional<SqlRow> run = m_org->row(QStringLiteral(
            "SELECT ID_FORNECEDOR, DTACRI_LOTEDIL, DTAEDI_LOTEDIL, STATUS_LOTEDIL, RESPEDI_LOTEDIL, "
            "RESPVAL_LOTEDIL FROM lotediligence"));
        QCOMPARE(run->value(0).toInt(), m_fornecedor);
        QCOMPARE(run->value(1).toDate(), QDate(2026, 3, 10));
        QCOMPARE(run->value(2).toDate(), QDate(2026, 3, 10));
        // Status 0 is the one the list shows as "EM ANÁLISE".
        QCOMPARE(run->value(3).toInt(), 0);
        QCOMPARE(run->value(4).toString(), QStringLiteral("Ana"));
        const std::optional<SqlRow> area =
            m_org->row(QStringLiteral("SELECT DESC_SBDIL, CHAR_LENGTH(DET_SBDIL) FROM subgrupodiligence"));
        QCOMPARE(area->value(0).toString(), area80.left(60));
        QCOMPARE(area->value(1).toInt(), 100);
        const std::optional<SqlRows> itens = m_org->rows(QStringLiteral(
            "SELECT ITEM_DIL, ID_MATURIDADE, PROB_DIL, IMPAC_DIL, RISCO_DIL, OBSCONS_DIL, PLANO_DIL, "
            "ORDEM FROM itemdiligence ORDER BY ORDEM"));
        QVERIFY(itens);
        QCOMPARE(itens->size(), 2);
        const SqlRow &i = itens->at(0);
        QCOMPARE(i.value(0).toString(), QStringLiteral("Pergunta 1"));
        // Each copied control starts at maturity 9, with the model's probability 5 and impact 4
        // and their product 20 as the risk.
        QCOMPARE(i.value(1).toInt(), 9);
        QCOMPARE(i.value(2).toInt(), 5);
        QCOMPARE(i.value(3).toInt(), 4);
        QCOMPARE(i.value(4).toInt(), 20);
        // The observation is stored as a single blank, not left empty.
        QCOMPARE(i.value(5).toString(), QStringLiteral(" "));
        QCOMPARE(i.value(6).toString(), QStringLiteral("Plano"));
        QCOMPARE(i.value(7).toInt(), 1);
    }

    // The bars, read when the window is shown: none for a run without controls,
    // full for a run all "not applicable"; the edit panel; the deletion asks
    // without a captcha and takes the areas and controls along.
    void barrasEdicaoExclusao()
    {
        // The empty model gives lv no controls; lna gets all four controls set to 6 ("not
        // applicable"); lum gets only its first control answered with 2.
        const int vazio = modelo(QStringLiteral("VAZIO"), -1);
        const int m = modelo(QStringLiteral("M"), 4);
        const int lv = lote(vazio, QStringLiteral("Sem controles"));
        const int lna = lote(m, QStringLiteral("Todos NA"));
        const int lum = lote(m, QStringLiteral("Um de quatro"));
        execOrg(QStringLiteral("UPDATE itemdiligence SET ID_MATURIDADE = 6 WHERE ID_LOTEDIL = :L"),
                {{QStringLiteral("L"), lna}});
        execOrg(
            QStringLiteral("UPDATE itemdiligence SET ID_MATURIDADE = 2 WHERE ID_LOTEDIL = :L ORDER BY ORDEM "
                           "LIMIT 1"),
            {{QStringLiteral("L"), lum}});
        TfrmCriarDiligence *f = abrirLista();
        foto(m_menu.get(), QStringLiteral("d35-lista-diligence.png"));
        QVERIFY(
            logs().contains(QStringLiteral("ENTROU NA ÁREA DE DILIGENCE|AGENTE: ") + Sessao::rotuloAgente()));
        QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM itemdiligence WHERE ID_LOTEDIL = :L"),
                     {{QStringLiteral("L"), lv}})
                     .toInt(),
                 0);
        // -1 means no bar for a run without controls; all four answered fills 200; one of four
        // gives 200 / 4 = 50.
        QCOMPARE(f->larguraBarra(lv), -1);
        QCOMPARE(f->larguraBarra(lna), 200);
        QCOMPARE(f->larguraBarra(lum), 50);

        // The bar column, widened to 210, is grabbed and sampled 10 pixels below each row's top.
        // Row 0 (no bar) is not the empty grey at x 100, row 1 is green at x 120, and row 2 is
        // green at 45 but grey at 55, either side of its 50-pixel bar.
        auto *grade = w<QTableView>(f, "dbgCenario");
        const int col = grade->model()->columnCount() - 1;
        grade->resize(1300, 300);
        grade->setColumnWidth(col, 210);
        const QImage img = grade->viewport()->grab().toImage();
        const auto pixel = [&](int linha, int x) {
            const QRect r = grade->visualRect(grade->model()->index(linha, col));
            return img.pixelColor(r.left() + x, r.top() + 10);
        };
        QVERIFY(pixel(0, 100) != QColor(0xF7, 0xF7, 0xF7));
        QCOMPARE(pixel(1, 120), QColor(0x00, 0xF2, 0x00));
        QCOMPARE(pixel(2, 45), QColor(0x00, 0xF2, 0x00));
        QCOMPARE(pixel(2, 55), QColor(0xF7, 0xF7, 0xF7));

        QVERIFY(f->qryCenario->locate(QStringLiteral("ID_LOTEDIL"), lum));
        clica(f, "spbEditar");
        QVERIFY(w<QWidget>(f, "pnlEdicao")->isVisible());
        // The eight digits typed are read back as the date 20/04/2026.
        digita(f, "edtValidacao", QStringLiteral("20042026"));
        // Status 3 is stored and shown as "APROVADO COM RESTRIÇÕES".
        clica(f, "rbStatus3");
        foto(m_menu.get(), QStringLiteral("d35-edicao-diligence.png"));
        clica(f, "btnSalvar");
        QVERIFY(!w<QWidget>(f, "pnlEdicao")->isVisible());
        const std::optional<SqlRow> r = m_org->row(
            QStringLiteral("SELECT STATUS_LOTEDIL, DTAVAL_LOTEDIL FROM lotediligence WHERE ID_LOTEDIL = :L"),
            {{QStringLiteral("L"), lum}});
        QCOMPARE(r->value(0).toInt(), 3);
        QCOMPARE(r->value(1).toDate(), QDate(2026, 4, 20));
        QCOMPARE(f->qryCenario->value(QStringLiteral("STATUS")).toString(),
                 QStringLiteral("APROVADO COM RESTRIÇÕES"));

        // The confirmation is the only thing asked: no captcha comes before the run, its areas and
        // its controls are deleted.
        m_r->answerYes();
        clica(f, "spbExcluir");
        QCOMPARE(m_r->texts(), QStringList{TextosFornecedores::PERGUNTA_EXCLUIR});
        QCOMPARE(lotes(), (QStringList{QStringLiteral("Sem controles"), QStringLiteral("Todos NA")}));
        QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM itemdiligence WHERE ID_LOTEDIL = :L"),
                     {{QStringLiteral("L"), lum}})
                     .toInt(),
                 0);
        // The log entry puts the run's title on a line of its own after the agent, separated by
        // "\r".
        QVERIFY(logs().contains(QStringLiteral("CENÁRIO DE DILIGENCE|EXCLUIU: ") + Sessao::rotuloAgente() +
                                QStringLiteral("\rUm de quatro")));
    }

    // A user above level 1 sees the runs and can open, create, edit or delete none.
    void nivelDois()
    {
        lote(modelo(QStringLiteral("M"), 1), QStringLiteral("Run"));
        TfrmCriarDiligence *f = abrirLista();
        // The window is closed before the level changes and shown again afterwards, so the buttons
        // are set from the new level when it shows.
        f->close();
        Sessao::definirNivel(2);
        f->show();
        QCoreApplication::processEvents();
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->qryCenario->recordCount(), 1);
        // At level 2 the run is still listed, but opening, creating, editing and deleting are all
        // disabled.
        for (const char *b : {"spbNovo", "spbEditar", "spbExcluir", "spbAbrir"})
            QVERIFY2(!w<QPushButton>(f, b)->isEnabled(), b);
    }
};

QTEST_MAIN(TestDiligencias)
#include "tst_diligencias.moc"
