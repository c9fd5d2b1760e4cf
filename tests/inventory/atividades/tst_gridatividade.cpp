// The activity list through its widgets: the summary columns and colours, the
// buttons by user level, opening, deleting and reordering activities, and the
// new-activity dialog up to the editor.

#include "SaidaTeste.h"
#include "Sessao.h"
#include "TelasAtividades.h"

#include "../assistente/AssistenteTeste.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include "ChatPeer.h"
#include "DataDigitada.h"
#include "Dataset.h"
#include "GuardaDigitado.h"
#include "SqlText.h"
#include "TestDb.h"
#include "TextosAtividades.h"
#include "uDetalheCriarAtividade.h"
#include "uEditarAtividade.h"
#include "uGridAtividade.h"
#include "uOrganizarAtividades.h"

namespace {
// Grid columns.
enum
{
    // Zero-based indexes of dbgAtividade's columns in display order, from ORDEM to STATUS. The
    // fifteen entries match the fifteen titles checked in showing.
    ORDEM,
    ATIVIDADE,
    CRIACAO,
    EDICAO,
    REVISAR,
    MAP_PREV,
    MAP_REAL,
    ATENCAO,
    CURTAS,
    GOV_PREV,
    GOV_MAP,
    ATENCAO_GOV,
    PENDENCIAS,
    PERC,
    STATUS
};
} // namespace

// Qt Test fixture that drives TfrmGridAtividade, the list of one area's activities. Checks for a
// dialog opened by a click are handed to quandoAbrir before that click, and m_t's recorder m_r
// answers the questions the list and its dialogs ask.
class TestGridAtividade : public QObject
{
    Q_OBJECT

    TelasInventario m_t;

    // Shows the global list and processes pending events, so whatever showing posts has run before
    // the slot inspects the list.
    TfrmGridAtividade *abre()
    {
        frmGridAtividade->show();
        QCoreApplication::processEvents();
        return frmGridAtividade;
    }

    // Each activity as "TITULO=ORDEM" in id order. Reordering and renumbering are checked against
    // the stored ORDEM, whatever order the grid uses.
    QStringList ordens()
    {
        return TestDb::linhas(
            *m_t.base.org,
            QStringLiteral(
                "SELECT CONCAT(TITULO_PROCESSO, '=', ORDEM) FROM loteprocesso ORDER BY ID_PROCESSO"),
            {}, QString());
    }

private slots:
    void initTestCase() { QVERIFY(m_t.preparar(QStringLiteral("gridatv"))); }
    void cleanupTestCase() { m_t.descartar(); }
    // Every slot starts from a fresh m_t.iniciar().
    void init() { QVERIFY(m_t.iniciar()); }
    void cleanup()
    {
        // Every slot must end with m_r->unexpected() at 0, checked before terminar.
        QCOMPARE(m_t.m_r->unexpected(), 0);
        m_t.terminar();
    }

    // The summary as the grid shows it, one activity per case.
    void summary_data()
    {
        QTest::addColumn<QString>("caso");
        // Each row names a case; "caso" selects how the activity is built in summary.
        QTest::addColumn<QStringList>(
            "esperado"); // MAP REALZADOS, ATENÇÃO, DESC CURTAS, PENDÊNCIAS, PERC, STATUS
        // An activity with nothing mapped counts 12 pending items and shows "-" for the
        // percentage.
        QTest::newRow("empty") << "vazia" << QStringList{"0", "0", "0", "12", "-", "Não Mapeado"};
        // A short name adds one short description and one pending item (13); a short name and a
        // short purpose add two of each (14).
        QTest::newRow("empty, short name")
            << "nome curto" << QStringList{"0", "0", "1", "13", "-", "Não Mapeado"};
        QTest::newRow("empty, short name and purpose")
            << "curtas" << QStringList{"0", "0", "2", "14", "-", "Não Mapeado"};
        // atividadeCompleta gives six mapped rows and nothing pending: "100,00%" and "Mapeado".
        QTest::newRow("complete") << "completa" << QStringList{"6", "0", "0", "0", "100,00%", "Mapeado"};
        // One of the complete activity's rows has a blank detail with its flag set. The counts
        // become five mapped, one attention point and two pending, and the status "Parcial".
        QTest::newRow("blank-only detail")
            << "em branco" << QStringList{"5", "1", "0", "2", "84,62%", "Parcial"};
    }
    void summary()
    {
        QFETCH(QString, caso);
        QFETCH(QStringList, esperado);
        // The long name and purpose are not counted as short; "Folha" and "Pagar" are.
        const QString longo = QStringLiteral("Pagamento da folha mensal");
        const QString proposito = QStringLiteral("Pagar os salários dos empregados em dia e por lei");
        if (caso == QLatin1String("vazia"))
            m_t.base.atividade(m_t.area, longo, proposito);
        else if (caso == QLatin1String("nome curto"))
            m_t.base.atividade(m_t.area, QStringLiteral("Folha"), proposito);
        else if (caso == QLatin1String("curtas"))
            m_t.base.atividade(m_t.area, QStringLiteral("Folha"), QStringLiteral("Pagar"));
        else {
            const int atv = m_t.base.atividadeCompleta(m_t.area, longo);
            if (caso == QLatin1String("em branco"))
                m_t.base.exec(QStringLiteral("UPDATE mapeamentodados SET DET_MD = '   ', CHK_MD = 1 "
                                             "WHERE ID_PROCESSO = :A AND ID_GRUPO5W2H = 6"),
                              {{QStringLiteral("A"), atv}});
        }
        TfrmGridAtividade *f = abre();
        QStringList lidos;
        // Reads the first grid row of each checked column; value(0) gives an empty string if the
        // grid has no row.
        for (int c : {MAP_REAL, ATENCAO, CURTAS, PENDENCIAS, PERC, STATUS})
            lidos << TelasInventario::coluna(w<QTableView>(f, "dbgAtividade"), c).value(0);
        QCOMPARE(lidos, esperado);
        // Six mappings and six governance items are planned in every case.
        QCOMPARE(TelasInventario::coluna(w<QTableView>(f, "dbgAtividade"), MAP_PREV), QStringList{"6"});
        QCOMPARE(TelasInventario::coluna(w<QTableView>(f, "dbgAtividade"), GOV_PREV), QStringList{"6"});
        const QColor status = w<QTableView>(f, "dbgAtividade")
                                  ->model()
                                  ->index(0, STATUS)
                                  .data(Qt::ForegroundRole)
                                  .value<QColor>();
        // Status colour: dark green for "Mapeado", (255,128,128) for "Parcial", red for "Não
        // Mapeado".
        QCOMPARE(status, esperado.last() == QLatin1String("Mapeado")   ? QColor(Qt::darkGreen)
                         : esperado.last() == QLatin1String("Parcial") ? QColor(255, 128, 128)
                                                                       : QColor(Qt::red));
    }

    // Header, titles, the review date red from its day on, the audit entry.
    void showing()
    {
        // One activity is due for revision today and one tomorrow. They are ordered 1 and 2, so
        // grid row 0 is the one due today.
        m_t.base.atividade(m_t.area, QStringLiteral("Vence hoje"), QVariant(),
                           {{QStringLiteral("DTAVAL_PROCESSO"), m_t.hoje}, {QStringLiteral("ORDEM"), 1}});
        m_t.base.atividade(
            m_t.area, QStringLiteral("Vence amanhã"), QVariant(),
            {{QStringLiteral("DTAVAL_PROCESSO"), m_t.hoje.addDays(1)}, {QStringLiteral("ORDEM"), 2}});
        TfrmGridAtividade *f = abre();
        QCOMPARE(w<QLabel>(f, "lblCabecalho")->text(),
                 QStringLiteral("LISTA DE ATIVIDADES DE TRATAMENTO DE DADOS: FOLHA"));
        QAbstractItemModel *m = w<QTableView>(f, "dbgAtividade")->model();
        QStringList titulos;
        for (int c = 0; c < m->columnCount(); ++c)
            titulos << m->headerData(c, Qt::Horizontal).toString();
        // The titles are compared exactly as the program spells them.
        QCOMPARE(titulos, (QStringList{"ORDEM", "ATIVIDADE", "CRIAÇÃO", "EDIÇÃO", "REVISAR", "MAP  PREVISTOS",
                                       "MAP REALZADOS", "ATENÇÃO", "DESC CURTAS", "GOV PREVISTAS",
                                       "GOV MAPEADAS", "ATENCAO GOV", "PENDÊNCIAS", "PERC", "STATUS"}));
        // The revision date turns red on its day; a date one day later stays black.
        QCOMPARE(m->index(0, REVISAR).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        QCOMPARE(m->index(1, REVISAR).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
        QCOMPARE(m_t.base.logs(), QStringList{QStringLiteral("ENTROU LISTA DE ATIVIDADES|AGENTE: ") +
                                              m_t.agente() + QStringLiteral("\rÁREA DE NEGÓCIO: FOLHA")});
        // At the session's default level, delete is on and the dashboard button is hidden.
        QVERIFY(w<QPushButton>(f, "spbExcluir")->isEnabled());
        QVERIFY(!w<QPushButton>(f, "spbDash")->isVisible());
        QCOMPARE(w<QPushButton>(f, "spbImportar")->toolTip(),
                 QStringLiteral("Permite importar atividades já mapeadas"));
    }

    // Level 2 neither deletes nor opens the area's plan; the rest stays. The
    // reserved level 9 keeps both, nobody has neither.
    void levelTwo()
    {
        // Three levels in turn: 2, the reserved 9, and NIVEL_NINGUEM.
        for (int nivel : {2, 9, int(NIVEL_NINGUEM)}) {
            // The list is closed before the level changes, so abre shows it again under the new
            // level.
            frmGridAtividade->close();
            Sessao::definirNivel(nivel);
            TfrmGridAtividade *f = abre();
            // Only level 9 enables delete and the area's plan; levels 2 and NIVEL_NINGUEM lose
            // both.
            QVERIFY(w<QPushButton>(f, "spbExcluir")->isEnabled() == (nivel == 9));
            QVERIFY(w<QPushButton>(f, "spbPlano")->isEnabled() == (nivel == 9));
            // These five buttons stay enabled at every level tried; the button name is printed on
            // failure.
            for (const char *b : {"spbNova", "spbAbrir", "spbImportar", "spbRelatorios", "spbReordenar"})
                QVERIFY2(w<QPushButton>(f, b)->isEnabled(), b);
        }
    }

    // An empty list says so; the selected activity opens in the editor.
    void opening()
    {
        TfrmGridAtividade *f = abre();
        // With no activity, spbAbrir only shows the message and opens no editor.
        clica(f, "spbAbrir");
        QCOMPARE(m_t.m_r->texts(),
                 QStringList{QStringLiteral("ATENÇÃO\rNão há atividade de tratamento cadastrada.")});
        QVERIFY(!frmEditarAtividade->isVisible());

        m_t.base.atividade(m_t.area, QStringLiteral("Primeira atividade"), QVariant(),
                           {{QStringLiteral("ORDEM"), 1}});
        const int segunda = m_t.base.atividade(m_t.area, QStringLiteral("Segunda atividade"), QVariant(),
                                               {{QStringLiteral("ORDEM"), 2}});
        // Re-reads the grid, so the two activities inserted after the list was shown appear in it.
        f->AtualizarLista();
        QVERIFY(f->qryAtividadeGrid->locate(QStringLiteral("ID_PROCESSO"), segunda));
        clica(f, "spbAbrir");
        QVERIFY(frmEditarAtividade->isVisible());
        // Opening sets the current activity in both DadosAtividade and InventarioAtual, and the
        // editor starts in its browse state.
        QCOMPARE(DadosAtividade::instancia().atividade(), segunda);
        QCOMPARE(InventarioAtual::instancia().atividade(), segunda);
        QCOMPARE(frmEditarAtividade->estado(), TfrmEditarAtividade::Estado::Navegacao);
        // the report menu makes the selected activity current
        clica(frmEditarAtividade, "spbVoltar");
        // Back in the list, the first activity is selected rather than the one just opened.
        QVERIFY(f->qryAtividadeGrid->locate(QStringLiteral("ORDEM"), 1));
        // The report button makes the selected activity the current row of DadosAtividade's
        // dataset.
        clica(f, "spbRelatorios");
        QCOMPARE(
            DadosAtividade::instancia().qryAtividade->value(QStringLiteral("TITULO_PROCESSO")).toString(),
            QStringLiteral("Primeira atividade"));
        // The popup opened by spbRelatorios is closed before the slot ends.
        f->ppRelat->close();
    }

    // The question, then the captcha; only both delete, renumber and log.
    void deleting()
    {
        m_t.base.atividade(m_t.area, QStringLiteral("A"), QVariant(), {{QStringLiteral("ORDEM"), 1}});
        const int b =
            m_t.base.atividade(m_t.area, QStringLiteral("B"), QVariant(), {{QStringLiteral("ORDEM"), 2}});
        m_t.base.atividade(m_t.area, QStringLiteral("C"), QVariant(), {{QStringLiteral("ORDEM"), 3}});
        // B gets a mapping row, so the delete is seen to remove it too.
        m_t.base.mapeamento(b, 1, QStringLiteral("x"));
        TfrmGridAtividade *f = abre();
        // Drops the entry written when the list was shown, so only deletion entries are checked.
        m_t.base.limparLog();
        QVERIFY(f->qryAtividadeGrid->locate(QStringLiteral("ID_PROCESSO"), b));

        // First attempt: No to the question. Second attempt: Yes, then a failed captcha. Neither
        // attempt changes anything.
        m_t.m_r->answerNo();
        clica(f, "spbExcluir");
        m_t.m_r->answerYes();
        m_t.m_r->answerCaptcha(false);
        clica(f, "spbExcluir");
        QCOMPARE(ordens(), (QStringList{"A=1", "B=2", "C=3"}));
        QVERIFY(m_t.base.logs().isEmpty());
        // The global nEXCLUIR is still 0 after the refused attempts.
        QCOMPARE(nEXCLUIR, 0);

        // Yes and a passed captcha: B and its mapping rows are deleted, and C is renumbered from 3
        // to 2 so no gap is left.
        m_t.m_r->answerYes();
        m_t.m_r->answerCaptcha(true);
        clica(f, "spbExcluir");
        QCOMPARE(ordens(), (QStringList{"A=1", "C=2"}));
        QCOMPARE(m_t.base.conta(QStringLiteral("SELECT COUNT(*) FROM mapeamentodados")), 0);
        QCOMPARE(TelasInventario::coluna(w<QTableView>(f, "dbgAtividade"), ATIVIDADE),
                 (QStringList{"A", "C"}));
        QCOMPARE(m_t.base.logs(), QStringList{QStringLiteral("EXCLUIU ATIVIDADE|AGENTE: ") + m_t.agente() +
                                              QStringLiteral("\rÁREA DE NEGÓCIO: B")});
        // Records in order: the first question (answered No), the second question (Yes), then the
        // captcha whose lines are checked.
        const QList<DialogRecord> &rec = m_t.m_r->records();
        QCOMPARE(rec.at(0).request.text, TextosAtividades::PERGUNTA_EXCLUIR_ATIVIDADE);
        QCOMPARE(rec.at(2).request.lines,
                 (QStringList{"Você está solicitando a exclusão", "de uma ATIVIDADE DE TRATAMENTO INTEIRA",
                              "TODOS OS LANÇAMENTOS SERÃO PERDIDOS"}));
    }

    // "Reordenar": moves stored at once; the list shows the new order.
    void reordering()
    {
        m_t.base.atividade(m_t.area, QStringLiteral("A"), QVariant(), {{QStringLiteral("ORDEM"), 1}});
        m_t.base.atividade(m_t.area, QStringLiteral("B"), QVariant(), {{QStringLiteral("ORDEM"), 2}});
        m_t.base.atividade(m_t.area, QStringLiteral("C"), QVariant(), {{QStringLiteral("ORDEM"), 3}});
        TfrmGridAtividade *f = abre();
        // The dialog is modal, so its checks are handed to quandoAbrir before the click that opens
        // it, and they run while the dialog is up.
        quandoAbrir([] {
            TfrmOrganizarAtividades *o = frmOrganizarAtividades;
            QVERIFY(o->isVisible() && o->isModal());
            QCOMPARE(o->windowTitle(), QStringLiteral("Reorganizar as Atividades de Tratamento"));
            // spbCima on the first row changes nothing.
            clica(o, "spbCima"); // first row: nothing
            QVERIFY(o->qryOrganizar->locate(QStringLiteral("TITULO_PROCESSO"), QStringLiteral("C")));
            // Moving C up exchanges it with B, and C stays the current record, now at recNo 1.
            clica(o, "spbCima");
            QCOMPARE(o->qryOrganizar->value(QStringLiteral("TITULO_PROCESSO")).toString(),
                     QStringLiteral("C"));
            QCOMPARE(o->qryOrganizar->recNo(), 1);
            // Closing the dialog returns to the list; ordens then shows the move was already
            // stored.
            clica(o, "spbVoltar");
        });
        clica(f, "spbReordenar");
        // B and C exchanged the ORDEM values 2 and 3, A is untouched, and the grid was re-read in
        // the new order.
        QCOMPARE(ordens(), (QStringList{"A=1", "B=3", "C=2"}));
        QCOMPARE(TelasInventario::coluna(w<QTableView>(f, "dbgAtividade"), ATIVIDADE),
                 (QStringList{"A", "C", "B"}));
    }

    // "Nova": the dialog with the defaults; "Voltar" stores nothing.
    void newActivityLeft()
    {
        TfrmGridAtividade *f = abre();
        quandoAbrir([] {
            TfrmDetalheCriarAtividade *d = frmDetalheCriarAtividade;
            QVERIFY(d->isVisible());
            // Defaults: the responsible "GESTOR DE ÁREA", the counter at 600 for an empty purpose,
            // a proposed revision date, and the first agent option checked.
            QCOMPARE(w<QLineEdit>(d, "edtRESP_PROCESSO")->text(), QStringLiteral("GESTOR DE ÁREA"));
            QCOMPARE(w<QLabel>(d, "lblContador")->text(), QStringLiteral("600"));
            QCOMPARE(w<QLineEdit>(d, "dtpDTAVAL_PROCESSO")->text(), QStringLiteral("09/04/2026"));
            QVERIFY(w<QRadioButton>(d, "rbAgente0")->isChecked());
            // A typed title must not be stored when the dialog is left by Voltar.
            QTest::keyClicks(w<QLineEdit>(d, "edtTITULO_PROCESSO"), QStringLiteral("Descartada"));
            clica(d, "spbVoltar");
        });
        clica(f, "spbNova");
        QCOMPARE(m_t.base.conta(QStringLiteral("SELECT COUNT(*) FROM loteprocesso")), 0);
        // No item5w2h rows either. Saving a new activity also writes items, as the trigger on
        // item5w2h in newActivitySaved shows.
        QCOMPARE(m_t.base.conta(QStringLiteral("SELECT COUNT(*) FROM item5w2h")), 0);
        QVERIFY(!frmEditarAtividade->isVisible());
        // The activity dataset is left in Browse, not in an insert.
        QCOMPARE(DadosAtividade::instancia().qryAtividade->state(), Dataset::Browse);
    }

    // Esc and the title bar ask before a typed title goes: No keeps the dialog
    // and the text, Yes drops it; with nothing typed they close unasked.
    void newActivityExitAsks_data() { linhasSaida(); }
    void newActivityExitAsks()
    {
        // linhasSaida supplies the esc and resposta columns.
        QFETCH(bool, esc);
        QFETCH(int, resposta);
        TfrmGridAtividade *f = abre();
        QStringList perguntas;
        bool ficou = false;
        QString texto;
        quandoAbrir([&] {
            TfrmDetalheCriarAtividade *d = frmDetalheCriarAtividade;
            // A negative resposta means nothing is typed, the case in which leaving must not ask.
            if (resposta >= 0)
                QTest::keyClicks(w<QLineEdit>(d, "edtTITULO_PROCESSO"), QStringLiteral("Meio digitado"));
            // sai leaves by Esc or by the title bar and returns the questions that m_r recorded.
            perguntas = sai(d, esc, resposta, *m_t.m_r);
            ficou = d->isVisible();
            texto = w<QLineEdit>(d, "edtTITULO_PROCESSO")->text();
            // If the dialog stayed open, Voltar closes it so the flow started by spbNova can end.
            if (ficou)
                clica(d, "spbVoltar");
        });
        clica(f, "spbNova");
        QCOMPARE(perguntas, perguntasDaSaida(resposta));
        // The dialog stays only for answer 0 (No), and then the half-typed title is still there.
        QCOMPARE(ficou, resposta == 0);
        if (resposta == 0)
            QCOMPARE(texto, QStringLiteral("Meio digitado"));
        QCOMPARE(m_t.base.conta(QStringLiteral("SELECT COUNT(*) FROM loteprocesso")), 0);
        QCOMPARE(DadosAtividade::instancia().qryAtividade->state(), Dataset::Browse);
    }

    // The checks in their order; a refused insert stores nothing and opens no
    // editor; a good one opens the editor, its header saved (Trabalho).
    void newActivitySaved()
    {
        // A default measure (PADRAO_MS 1), which the new activity receives as one msprocesso row.
        m_t.base.inserir(
            QStringLiteral("medidaseguranca"),
            {{QStringLiteral("DESC_MS"), QStringLiteral("BACKUP")}, {QStringLiteral("PADRAO_MS"), 1}});
        TfrmGridAtividade *f = abre();
        bool recusou = false;
        quandoAbrir([this, &recusou] {
            TfrmDetalheCriarAtividade *d = frmDetalheCriarAtividade;
            // Saves with nothing, then with a title, then with a purpose, giving the checks in
            // order: name, purpose, responsible.
            clica(d, "spbSalvar");
            QTest::keyClicks(w<QLineEdit>(d, "edtTITULO_PROCESSO"), QStringLiteral("Folha de pagamento"));
            clica(d, "spbSalvar");
            w<QPlainTextEdit>(d, "mmoFINALIDADE_PROCESSO")
                ->setPlainText(QStringLiteral("Pagar os empregados"));
            // 600 minus the 19 characters of "Pagar os empregados" gives 581.
            QCOMPARE(w<QLabel>(d, "lblContador")->text(), QStringLiteral("581"));
            // The default responsible is deleted, so the third check fails.
            w<QLineEdit>(d, "edtRESP_PROCESSO")->selectAll();
            QTest::keyClick(w<QLineEdit>(d, "edtRESP_PROCESSO"), Qt::Key_Delete);
            clica(d, "spbSalvar");
            QTest::keyClicks(w<QLineEdit>(d, "edtRESP_PROCESSO"), QStringLiteral("Ana"));
            // refused by the database: nothing stored, the dialog stays
            m_t.base.exec(QStringLiteral("CREATE TRIGGER recusa_teste BEFORE INSERT ON item5w2h FOR EACH ROW "
                                         "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'item recusado'"));
            // Any insert into item5w2h now fails. The count afterwards shows that the activity row
            // is not kept either, so the whole save is undone.
            clica(d, "spbSalvar");
            // Recorded here and checked after the dialog ends, because this lambda runs inside the
            // click on spbNova.
            recusou = d->isVisible() && !frmEditarAtividade->isVisible();
            m_t.base.exec(QStringLiteral("DROP TRIGGER recusa_teste"));
            QCOMPARE(m_t.base.conta(QStringLiteral("SELECT COUNT(*) FROM loteprocesso")), 0);
            // With the trigger gone, the same save succeeds and hands the activity to the editor.
            clica(d, "spbSalvar");
        });
        clica(f, "spbNova");
        QVERIFY(recusou);
        const QStringList textos = m_t.m_r->texts();
        // The three check messages are compared exactly as the program words them.
        QCOMPARE(textos.mid(0, 3), (QStringList{"ATENÇÃO\r O nome da atividade deve ser Informada",
                                                "ATENÇÃO\r A finnalidade do tratamento deve ser Informada",
                                                "ATENÇÃO\r O Responsável pelatividade deve ser Informado"}));
        // The fourth message starts with the save error text and carries the database's message.
        QVERIFY2(textos.value(3).startsWith(QStringLiteral("Erro ao Cadastrar Nova Atividade: ")) &&
                     textos.value(3).contains(QStringLiteral("item recusado")),
                 qPrintable(textos.value(3)));
        // The successful save adds no message.
        QCOMPARE(textos.size(), 4);

        QCOMPARE(m_t.base.conta(QStringLiteral("SELECT COUNT(*) FROM loteprocesso")), 1);
        const int id = m_t.base.conta(QStringLiteral("SELECT ID_PROCESSO FROM loteprocesso"));
        // The default measure was attached to the new activity.
        QCOMPARE(m_t.base.conta(QStringLiteral("SELECT COUNT(*) FROM msprocesso WHERE ID_PROCESSO = :P"),
                                {{QStringLiteral("P"), id}}),
                 1);
        QCOMPARE(m_t.base.valor(QStringLiteral("SELECT RESP_PROCESSO FROM loteprocesso")).toString(),
                 QStringLiteral("Ana"));
        QVERIFY(frmEditarAtividade->isVisible());
        QCOMPARE(DadosAtividade::instancia().atividade(), id);
        // The new activity reaches the editor in Trabalho, with its header already saved.
        QCOMPARE(frmEditarAtividade->estado(), TfrmEditarAtividade::Estado::Trabalho);
        // the hand-over leaves the dates of creation and update closed
        QVERIFY(w<QLineEdit>(frmEditarAtividade, "edtTITULO_PROCESSO")->isEnabled());
        QVERIFY(!w<QLineEdit>(frmEditarAtividade, "dtpDTACRI_PROCESSO")->isEnabled());
        // The list was re-read and shows the new activity.
        QCOMPARE(TelasInventario::coluna(w<QTableView>(f, "dbgAtividade"), ATIVIDADE),
                 QStringList{"Folha de pagamento"});
    }

    // "Próxima Revisão" of a new activity: an impossible date typed over the
    // one proposed is refused in the program's words (the date is required:
    // no word of leaving it empty), an empty box as required, and nothing is
    // stored; a whole date typed from Home is the date stored.
    void newActivityReviewDate()
    {
        TfrmGridAtividade *f = abre();
        quandoAbrir([this] {
            TfrmDetalheCriarAtividade *d = frmDetalheCriarAtividade;
            QTest::keyClicks(w<QLineEdit>(d, "edtTITULO_PROCESSO"), QStringLiteral("Folha de pagamento"));
            QTest::keyClicks(w<QPlainTextEdit>(d, "mmoFINALIDADE_PROCESSO"), QStringLiteral("Pagar"));
            auto *revisao = w<QLineEdit>(d, "dtpDTAVAL_PROCESSO");
            // The proposed date is selected, and a day that does not exist is typed over it.
            revisao->setFocus();
            revisao->selectAll();
            QTest::keyClicks(revisao, QStringLiteral("31/02/2027"));
            clica(d, "spbSalvar");
            // Refused: focus returns to the date field and nothing is stored.
            QCOMPARE(d->focusWidget(), static_cast<QWidget *>(revisao));
            revisao->selectAll();
            // An emptied field is refused as required, with NOVO_REVISAO_OBRIGATORIA.
            QTest::keyClick(revisao, Qt::Key_Delete);
            clica(d, "spbSalvar");
            QVERIFY(d->isVisible());
            QCOMPARE(m_t.base.conta(QStringLiteral("SELECT COUNT(*) FROM loteprocesso")), 0);
            // From Home, the full date is typed into the empty field and the save goes through.
            QTest::keyClick(revisao, Qt::Key_Home);
            QTest::keyClicks(revisao, QStringLiteral("20/03/2027"));
            clica(d, "spbSalvar");
        });
        clica(f, "spbNova");
        // Only two messages: the invalid-date text built with false as its third argument, then
        // the required-date text.
        QCOMPARE(m_t.m_r->texts(), (QStringList{MensagemDataInvalida(QStringLiteral("Próxima Revisão"),
                                                                     QStringLiteral("31/02/2027"), false),
                                                TextosAtividades::NOVO_REVISAO_OBRIGATORIA}));
        QCOMPARE(m_t.base.valor(QStringLiteral("SELECT DTAVAL_PROCESSO FROM loteprocesso")).toDate(),
                 QDate(2027, 3, 20));
    }

    // The purpose suggestion: the prompt with the name as typed, the answer on a
    // new line at the end of the purpose, never past 600 characters.
    void purposeSuggestion()
    {
        // Points the assistant at the chat peer's "modelo-atividades" model. The slot fails at
        // once if the peer is not running.
        QVERIFY2(AssistenteTeste::apontar(m_t, QStringLiteral("modelo-atividades")),
                 "the chat peer is not running (use scripts/test-services)");
        // Requests already logged by the peer are counted, so only this slot's request is checked.
        const int antes = int(ChatPeer::registros(QStringLiteral("modelo-atividades")).size());

        TfrmGridAtividade *f = abre();
        QString finalidade;
        quandoAbrir([&] {
            TfrmDetalheCriarAtividade *d = frmDetalheCriarAtividade;
            // Sets the dialog's time limit to 10000; the wait below allows up to 15000 ms.
            d->setTempoLimite(10000);
            // With no title yet, the dialog shows a prompt message and sends nothing.
            clica(d, "spbConsultar"); // no name: nothing is sent
            QTest::keyClicks(w<QLineEdit>(d, "edtTITULO_PROCESSO"), QStringLiteral("Folha"));
            auto *memo = w<QPlainTextEdit>(d, "mmoFINALIDADE_PROCESSO");
            // The purpose already holds 590 characters, ten short of the 600 limit.
            memo->setPlainText(QString(590, QLatin1Char('a')));
            clica(d, "spbConsultar");
            // Waits until the consultation has finished.
            QTRY_VERIFY_WITH_TIMEOUT(!d->consultando(), 15000);
            // The purpose is read from the dataset, which shows the answer was written there.
            finalidade = DadosAtividade::instancia()
                             .qryAtividade->value(QStringLiteral("FINALIDADE_PROCESSO"))
                             .toString();
            clica(d, "spbVoltar");
        });
        clica(f, "spbNova");
        QCOMPARE(m_t.m_r->texts(), QStringList{QStringLiteral("Escreva um argumento...")});
        const QStringList pedidos = ChatPeer::registros(QStringLiteral("modelo-atividades"));
        // Exactly one new request: the one sent once a title was typed.
        QCOMPARE(int(pedidos.size()), antes + 1);
        const QJsonObject corpo = ChatPeer::registro(pedidos.last()).value(QStringLiteral("body")).toObject();
        // The prompt carries the title exactly as typed.
        QCOMPARE(corpo.value(QStringLiteral("messages"))
                     .toArray()
                     .at(0)
                     .toObject()
                     .value(QStringLiteral("content"))
                     .toString(),
                 QStringLiteral("Faça um resumo com 200 caracteres sobre a finalidade em se tratar dados "
                                "pessoais de: Folha"));
        // The request sends temperature 1.0 and max_tokens 4000.
        QCOMPARE(corpo.value(QStringLiteral("temperature")).toDouble(), 1.0);
        QCOMPARE(corpo.value(QStringLiteral("max_tokens")).toInt(), 4000);
        // The answer is appended on a new line and cut at 600 characters: 590 'a', one newline and
        // the nine characters "ECO: Faça" make exactly 600.
        QCOMPARE(finalidade.size(), 600);
        QVERIFY(finalidade.startsWith(QString(590, QLatin1Char('a')) + QStringLiteral("\nECO: Faça")));
    }
};

QTEST_MAIN(TestGridAtividade)
#include "tst_gridatividade.moc"
