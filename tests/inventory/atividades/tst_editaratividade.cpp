// The activity editor through its widgets: the three states and what each
// enables, " Editar" with and without a versions folder, the checks of
// "Salvar" in their order, "Voltar" and "Cancelar", the counters, the attention
// rows, and "Mapear".

#include "TelasAtividades.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

#include "DadosAtividade.h"
#include "DataDigitada.h"
#include "Dataset.h"
#include "TextosAtividades.h"
#include "uEditarAtividade.h"
#include "uGridAtividade.h"

using Estado = TfrmEditarAtividade::Estado;

// Qt Test fixture that drives TfrmEditarAtividade through its named child widgets. m_t holds the
// database helper (base) and a dialog recorder (m_r); any answer the recorder gives must be queued
// before the click that asks the question. cleanup requires m_r->unexpected() to be 0 after each
// slot.
class TestEditarAtividade : public QObject
{
    Q_OBJECT

    TelasInventario m_t;
    // Id of "Folha de pagamento", recreated by init with responsible "Ana" and ORDEM 1.
    int m_atv = 0;

    // Opens the activity the way the list does.
    TfrmEditarAtividade *abre(int atv)
    {
        // The editor is opened from the list, as a user would open it, so the list is shown and
        // its dataset positioned on the activity first.
        frmGridAtividade->show();
        // If the activity is not found, this only warns. spbAbrir then opens whatever row is
        // current, and the later checks fail.
        if (!frmGridAtividade->qryAtividadeGrid->locate(QStringLiteral("ID_PROCESSO"), atv))
            qWarning("activity %d not listed", atv);
        clica(frmGridAtividade, "spbAbrir");
        // Lets the events posted by the click run before the editor is inspected.
        QCoreApplication::processEvents();
        return frmEditarAtividade;
    }

    // Reports whether the editor's control with this name is enabled; T is the widget type asked
    // for.
    template <typename T> static bool ligado(const char *nome)
    {
        return w<T>(frmEditarAtividade, nome)->isEnabled();
    }

    // The enabling of the controls that tell the states apart.
    QString botoes()
    {
        // Builds eleven button digits, a '|', then three panel digits. Browse gives
        // "10011001111|000": Editar, Logs, Relatórios, Mapear, Anexos, Plano and Diagrama are on;
        // Salvar, Cancelar, Riscos and Princípios are off; no panel is enabled.
        QString s;
        for (const char *b :
             {"spbEditar", "spbSalvar", "spbCancelar", "spbLogs", "spbRelatorios", "spbRiscos",
              "spbPrincipios", "spbMapear", "spbAnexos", "spbPlano", "spbDiagrama"})
            s += ligado<QPushButton>(b) ? u'1' : u'0';
        s += u'|';
        for (const char *p : {"pnlAtividade", "pnlMapeamento", "pnlGovernanca"})
            s += ligado<QWidget>(p) ? u'1' : u'0';
        return s;
    }

    // Reads the stored value of a loteprocesso column for m_atv as text, so checks see what
    // reached the database rather than what the widgets show. A null reads as an empty string.
    QString gravado(const char *coluna)
    {
        return m_t.base
            .valor(QStringLiteral("SELECT %1 FROM loteprocesso WHERE ID_PROCESSO = :P")
                       .arg(QLatin1String(coluna)),
                   {{QStringLiteral("P"), m_atv}})
            .toString();
    }

private slots:
    void initTestCase() { QVERIFY(m_t.preparar(QStringLiteral("editatv"))); }
    void cleanupTestCase() { m_t.descartar(); }
    void init()
    {
        // iniciar must succeed before each slot; then the activity that every slot opens is
        // created.
        QVERIFY(m_t.iniciar());
        m_atv = m_t.base.atividade(
            m_t.area, QStringLiteral("Folha de pagamento"),
            QStringLiteral("Pagar os salários dos empregados"),
            {{QStringLiteral("RESP_PROCESSO"), QStringLiteral("Ana")}, {QStringLiteral("ORDEM"), 1}});
    }
    void cleanup()
    {
        // Checked before terminar, so a slot that left the recorder with an unexpected dialog
        // fails.
        QCOMPARE(m_t.m_r->unexpected(), 0);
        m_t.terminar();
    }

    // Showing: browse state, header, audit entry, counters.
    void showing()
    {
        // Two evatividade rows make the attachments button read "Anexos - 2". The plan has no
        // rows, so it reads "Plano de Ação: 0".
        m_t.base.inserir(QStringLiteral("evatividade"), {{QStringLiteral("ID_PROCESSO"), m_atv}});
        m_t.base.inserir(QStringLiteral("evatividade"), {{QStringLiteral("ID_PROCESSO"), m_atv}});
        TfrmEditarAtividade *f = abre(m_atv);
        QVERIFY(f->isVisible());
        QCOMPARE(f->estado(), Estado::Navegacao);
        // In browse, only buttons that do not change the activity are on, and no panel can be
        // edited.
        QCOMPARE(botoes(), QStringLiteral("10011001111|000"));
        QCOMPARE(w<QLabel>(f, "lblCabecalho")->text(),
                 QStringLiteral("INVENTÁRIO DA ATIVIDADE DE TRATAMENTO DE DADOS PESSOAIS: FOLHA"));
        QCOMPARE(w<QLineEdit>(f, "edtTITULO_PROCESSO")->text(), QStringLiteral("Folha de pagamento"));
        QCOMPARE(w<QPushButton>(f, "spbAnexos")->text(), QStringLiteral("Anexos - 2"));
        QCOMPARE(w<QPushButton>(f, "spbPlano")->text(), QStringLiteral("Plano de Ação: 0"));
        QVERIFY(!w<QWidget>(f, "pnlCopia")->isVisible());
        // The audit entry joins agent, area and title with carriage returns.
        QVERIFY(m_t.base.logs().contains(QStringLiteral("ENTROU NA ATIVIDADE|AGENTE: ") + m_t.agente() +
                                         QStringLiteral("\rÁREA DE NEGÓCIO: FOLHA\rFolha de pagamento")));
    }

    // Without a versions folder: the message, no audit entry, and the checks
    // pass: Trabalho.
    void editWithoutFolder()
    {
        TfrmEditarAtividade *f = abre(m_atv);
        // The log is cleared after opening, so only what spbEditar writes is checked.
        m_t.base.limparLog();
        clica(f, "spbEditar");
        // With no versions folder configured, the only message is SEM_PASTA_VERSOES and no audit
        // entry is written.
        QCOMPARE(m_t.m_r->texts(), QStringList{TextosAtividades::SEM_PASTA_VERSOES});
        QVERIFY(m_t.base.logs().isEmpty());
        // The stored responsible "Ana" passes the checks, so the editor goes straight to Trabalho.
        QCOMPARE(f->estado(), Estado::Trabalho);
        // Trabalho: Salvar and every button from Logs onwards are on, Editar and Cancelar are off,
        // and all three panels can be edited.
        QCOMPARE(botoes(), QStringLiteral("01011111111|111"));
        // The creation date can be edited here, whereas a new activity handed over from the list
        // leaves it closed.
        QVERIFY(w<QLineEdit>(f, "dtpDTACRI_PROCESSO")->isEnabled());
    }

    // With a folder: the audit entry; an empty responsible stops in Edicao,
    // then typing it and "Salvar" store it and reach Trabalho.
    void editChecksThenSave()
    {
        // With PASTA_ATV set, spbEditar writes the audit entry and asks about a copy first. The
        // responsible is emptied so the checks fail.
        m_t.base.exec(QStringLiteral("UPDATE configwmq SET PASTA_ATV = '/tmp/versoes'"));
        m_t.base.exec(QStringLiteral("UPDATE loteprocesso SET RESP_PROCESSO = NULL"));
        TfrmEditarAtividade *f = abre(m_atv);
        m_t.base.limparLog();
        // Queued before the click, so the copy question is answered No.
        m_t.m_r->answerNo(); // no version copy first
        clica(f, "spbEditar");
        QCOMPARE(m_t.base.logs(), QStringList{QStringLiteral(
                                      "ABRIU EDIÇÃO ATIVIDADE DE TRATAMENTO|ALFA\r ÁREA DE NEGÓCIO: FOLHA\r "
                                      "ATIVIDADE DE TRATAMENTO: Folha de pagamento")});
        // Two messages: the copy question, then the empty responsible.
        QCOMPARE(m_t.m_r->texts().size(), 2);
        QVERIFY(m_t.m_r->texts().first().startsWith(QStringLiteral("ATENÇÃO! \rANTES DE ALTERAR")));
        QCOMPARE(m_t.m_r->texts().last(), QStringLiteral("Informe o nome do responsável pela atividade"));
        QCOMPARE(f->estado(), Estado::Edicao);
        // Edicao: Salvar and Cancelar are on, and only the activity panel can be edited; the
        // mapping and governance panels stay closed.
        QCOMPARE(botoes(), QStringLiteral("01100001111|100"));

        // each check in turn, in the editor's order
        digita(frmEditarAtividade, "edtTITULO_PROCESSO", QString());
        // The title and purpose are emptied as well, so three saves in turn reveal the order of
        // the checks: responsible, then title, then purpose.
        w<QPlainTextEdit>(f, "mmoFINALIDADE_PROCESSO")->clear();
        // Drops the messages spbEditar produced, so only the three check messages are compared.
        m_t.m_r->clear();
        clica(f, "spbSalvar");
        digita(frmEditarAtividade, "edtRESP_PROCESSO", QStringLiteral("Bia"));
        clica(f, "spbSalvar");
        digita(frmEditarAtividade, "edtTITULO_PROCESSO", QStringLiteral("Folha mensal"));
        clica(f, "spbSalvar");
        QCOMPARE(m_t.m_r->texts(),
                 (QStringList{"Informe o nome do responsável pela atividade",
                              "Informe o nome da Atividade de Tratamento",
                              "Informe a Finalidade / Prpósito para o Tratamento da Atividade de "
                              "Tratamento"}));
        QCOMPARE(f->estado(), Estado::Edicao);
        // Nothing was stored while a check was failing.
        QCOMPARE(gravado("TITULO_PROCESSO"), QStringLiteral("Folha de pagamento"));
        QTest::keyClicks(w<QPlainTextEdit>(f, "mmoFINALIDADE_PROCESSO"), QStringLiteral("Nova finalidade"));
        // The counter shows how many of the 600 characters are left: "Nova finalidade" has 15, so
        // 585.
        QCOMPARE(w<QLabel>(f, "lblContador")->text(), QStringLiteral("585"));
        clica(f, "spbSalvar");
        QCOMPARE(f->estado(), Estado::Trabalho);
        QCOMPARE(gravado("TITULO_PROCESSO"), QStringLiteral("Folha mensal"));
        QCOMPARE(gravado("RESP_PROCESSO"), QStringLiteral("Bia"));
        QCOMPARE(QString::fromUtf8(m_t.base
                                       .valor(QStringLiteral("SELECT FINALIDADE_PROCESSO FROM loteprocesso "
                                                             "WHERE ID_PROCESSO = :P"),
                                              {{QStringLiteral("P"), m_atv}})
                                       .toByteArray()),
                 QStringLiteral("Nova finalidade"));
        // the save sets no column itself
        QVERIFY(m_t.base.valor(QStringLiteral("SELECT DTAEDI_PROCESSO FROM loteprocesso")).isNull());
    }

    // "Próxima Revisão" typed whole over the date it shows, selected or from
    // Home, is the date stored; an impossible one is refused in the
    // program's words, the editor keeping it in edit, and nothing is stored.
    void typedReviewDateIsStored_data()
    {
        QTest::addColumn<bool>("selecionado");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QDate>("gravada"); // invalid: refused
        // Typing over the selected text and typing from Home must both store the typed date.
        QTest::newRow("over the date selected") << true << "20/03/2027" << QDate(2027, 3, 20);
        QTest::newRow("from Home") << false << "20/03/2027" << QDate(2027, 3, 20);
        // A day that does not exist in its month must be refused whichever way it is typed.
        QTest::newRow("impossible, from Home") << false << "31/02/2027" << QDate();
        QTest::newRow("impossible, over the date selected") << true << "31/02/2027" << QDate();
    }
    void typedReviewDateIsStored()
    {
        QFETCH(bool, selecionado);
        QFETCH(QString, digitado);
        QFETCH(QDate, gravada);
        // The stored date is shown in dd/MM/yyyy form, and the typed text must take its place.
        m_t.base.exec(QStringLiteral("UPDATE loteprocesso SET DTAVAL_PROCESSO = '2027-03-14'"));
        TfrmEditarAtividade *f = abre(m_atv);
        clica(f, "spbEditar");
        QCOMPARE(f->estado(), Estado::Trabalho);
        m_t.m_r->clear();
        auto *revisao = w<QLineEdit>(f, "dtpDTAVAL_PROCESSO");
        QCOMPARE(revisao->text(), QStringLiteral("14/03/2027"));
        revisao->setFocus();
        // Either the whole text is selected, or the cursor is put at the start, before the full
        // date is typed.
        if (selecionado)
            revisao->selectAll();
        else
            QTest::keyClick(revisao, Qt::Key_Home);
        QTest::keyClicks(revisao, digitado);
        clica(f, "spbSalvar");
        // Accepted: no message, the field shown in dd/MM/yyyy and the column stored in ISO form.
        if (gravada.isValid()) {
            QCOMPARE(m_t.m_r->texts(), QStringList());
            QCOMPARE(revisao->text(), gravada.toString(QStringLiteral("dd/MM/yyyy")));
            QCOMPARE(gravado("DTAVAL_PROCESSO"), gravada.toString(Qt::ISODate));
            return;
        }
        // Refused: the text MensagemDataInvalida builds for this field and input, the typed text
        // kept, focus back on the field, the dataset still editing and the stored date unchanged.
        QCOMPARE(m_t.m_r->texts(),
                 QStringList{MensagemDataInvalida(QStringLiteral("Próxima Revisão"), digitado)});
        QCOMPARE(revisao->text(), digitado);
        QCOMPARE(f->focusWidget(), static_cast<QWidget *>(revisao));
        QVERIFY(DadosAtividade::instancia().qryAtividade->isEditing());
        QCOMPARE(gravado("DTAVAL_PROCESSO"), QStringLiteral("2027-03-14"));
    }

    // "Voltar": nothing typed closes without checks; a typed empty name keeps
    // the editor open; "Cancelar" drops what was typed.
    void leaving()
    {
        // The responsible is null, yet leaving the browse state runs no check.
        m_t.base.exec(QStringLiteral("UPDATE loteprocesso SET RESP_PROCESSO = NULL"));
        TfrmEditarAtividade *f = abre(m_atv);
        clica(f, "spbVoltar");
        QVERIFY(!f->isVisible());
        QVERIFY(m_t.m_r->texts().isEmpty());
        QVERIFY(frmGridAtividade->isVisible());

        abre(m_atv);
        // With no versions folder and no responsible, spbEditar shows messages, which are cleared
        // before the next step.
        clica(f, "spbEditar");
        m_t.m_r->clear();
        // A responsible is typed so that, on leaving, the only failing check is the emptied title.
        digita(frmEditarAtividade, "edtRESP_PROCESSO", QStringLiteral("Caio"));
        digita(frmEditarAtividade, "edtTITULO_PROCESSO", QString());
        // Voltar during editing runs the save checks: the editor stays open and shows the title
        // message.
        clica(f, "spbVoltar");
        QVERIFY(f->isVisible());
        QCOMPARE(m_t.m_r->texts(), QStringList{QStringLiteral("Informe o nome da Atividade de Tratamento")});
        QVERIFY(w<QPushButton>(f, "spbCancelar")->isEnabled());
        // Cancelar drops the typed responsible and the emptied title, closes the editor and leaves
        // the dataset in Browse.
        clica(f, "spbCancelar");
        QVERIFY(!f->isVisible());
        QVERIFY(gravado("RESP_PROCESSO").isEmpty());
        QCOMPARE(gravado("TITULO_PROCESSO"), QStringLiteral("Folha de pagamento"));
        QCOMPARE(DadosAtividade::instancia().qryAtividade->state(), Dataset::Browse);
    }

    // Another user's session holds the activity: "Salvar" says the record is
    // in use and nothing was stored, what was typed stays in the editor, and
    // "Salvar" once the row is free stores it once.
    void saveWhileAnotherSessionHoldsTheActivity()
    {
        // the program's connection with a short lock wait
        ConnectionParams p = m_t.base.org->params();
        // A lock wait of 1 makes the blocked save fail quickly instead of waiting on the other
        // session's row lock.
        p.lockWaitTimeout = 1;
        QVERIFY(m_t.base.org->open(p));
        // A second connection locks the activity's row with SELECT ... FOR UPDATE inside an open
        // transaction, as another user's session would.
        Connection outra(QStringLiteral("outra-sessao"));
        QVERIFY(outra.open(TestDb::serverParams(m_t.base.pedido.bancoOrganizacao)));
        QVERIFY(outra.beginTransaction());
        QVERIFY(outra.exec(
            QStringLiteral("SELECT ID_PROCESSO FROM loteprocesso WHERE ID_PROCESSO = :P FOR UPDATE"),
            {{QStringLiteral("P"), m_atv}}));

        TfrmEditarAtividade *f = abre(m_atv);
        clica(f, "spbEditar");
        m_t.m_r->clear();
        digita(frmEditarAtividade, "edtTITULO_PROCESSO", QStringLiteral("Folha mensal"));
        clica(f, "spbSalvar");
        // Exactly one message, carrying the record-in-use text. The editor stays open with the
        // typed title and Salvar on, and the stored title is unchanged.
        QCOMPARE(m_t.m_r->texts().size(), 1);
        QVERIFY2(m_t.m_r->texts().first().contains(textoRegistroEmUso()),
                 qPrintable(m_t.m_r->texts().first()));
        QVERIFY(f->isVisible());
        QVERIFY(w<QPushButton>(f, "spbSalvar")->isEnabled());
        QCOMPARE(w<QLineEdit>(f, "edtTITULO_PROCESSO")->text(), QStringLiteral("Folha mensal"));
        QCOMPARE(gravado("TITULO_PROCESSO"), QStringLiteral("Folha de pagamento"));

        // Rolling back releases the lock, so the same save can now go through.
        QVERIFY(outra.rollback());
        m_t.m_r->clear();
        clica(f, "spbSalvar");
        // The retry shows no message; if one appears, the joined texts are printed.
        QVERIFY2(m_t.m_r->texts().isEmpty(), qPrintable(m_t.m_r->texts().join(u'|')));
        QCOMPARE(f->estado(), Estado::Trabalho);
        QCOMPARE(gravado("TITULO_PROCESSO"), QStringLiteral("Folha mensal"));
        // The retry updated the existing row rather than inserting a second one.
        QCOMPARE(m_t.base.conta(QStringLiteral("SELECT COUNT(*) FROM loteprocesso")), 1);
    }

    // Attention rows on light red with white text; a null flag is a plain row.
    void attentionRows()
    {
        // CPF with flag 1 is an attention row; NOME's flag is null and must read as a plain row.
        m_t.base.mapeamento(m_atv, 1, QStringLiteral("a"), 1, m_t.base.item(1, QStringLiteral("CPF")));
        m_t.base.mapeamento(m_atv, 1, QStringLiteral("b"), QVariant(),
                            m_t.base.item(1, QStringLiteral("NOME")));
        // An unconfirmed legal basis (OK 0) is an attention row, while a measure with OK 0 stays
        // plain.
        m_t.base.inserir(QStringLiteral("blprocesso"), {{QStringLiteral("ID_PROCESSO"), m_atv},
                                                        {QStringLiteral("ID_LICENCIADO"), 1},
                                                        {QStringLiteral("OK_BLPROCESSO"), 0}});
        m_t.base.inserir(QStringLiteral("msprocesso"),
                         {{QStringLiteral("ID_PROCESSO"), m_atv}, {QStringLiteral("OK_MSPROCESSO"), 0}});
        TfrmEditarAtividade *f = abre(m_atv);
        QAbstractItemModel *p1 = w<QTableView>(f, "dbgPilar1")->model();
        // Pillar 1 lists CPF before NOME.
        QCOMPARE(TelasInventario::coluna(w<QTableView>(f, "dbgPilar1"), 0), (QStringList{"CPF", "NOME"}));
        // Attention rows get a (255,128,128) background with white text; plain rows in browse get
        // (242,242,242).
        QCOMPARE(p1->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 128, 128));
        QCOMPARE(p1->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
        QCOMPARE(p1->index(1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(242, 242, 242));
        QCOMPARE(w<QTableView>(f, "dbgBL")->model()->index(0, 0).data(Qt::BackgroundRole).value<QColor>(),
                 QColor(255, 128, 128));
        QCOMPARE(w<QTableView>(f, "dbgMS")->model()->index(0, 0).data(Qt::BackgroundRole).value<QColor>(),
                 QColor(242, 242, 242));
        // In Trabalho, a plain row's background turns white. The message spbEditar shows without a
        // versions folder is cleared.
        clica(f, "spbEditar");
        m_t.m_r->clear();
        QCOMPARE(p1->index(1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    }

    // "Mapear": the question, the panel, the copy with its gauge, the grids re-read.
    void copyOfTheAreaMapping()
    {
        // Another activity of the same area, with CLIENTE under pillar 2, gives the copy one
        // source row.
        const int outra = m_t.base.atividade(m_t.area, QStringLiteral("Outra"), QVariant());
        m_t.base.mapeamento(outra, 2, QStringLiteral("cliente"), 0,
                            m_t.base.item(2, QStringLiteral("CLIENTE")));
        TfrmEditarAtividade *f = abre(m_atv);
        // Answering No to the question leaves the copy panel hidden.
        m_t.m_r->answerNo();
        clica(f, "spbMapear");
        QVERIFY(!w<QWidget>(f, "pnlCopia")->isVisible());
        m_t.m_r->answerYes();
        clica(f, "spbMapear");
        // The question shown is PERGUNTA_MAPEAR; answering Yes shows the panel with the gauge at
        // 0.
        QCOMPARE(m_t.m_r->texts().last(), TextosAtividades::PERGUNTA_MAPEAR);
        QVERIFY(w<QWidget>(f, "pnlCopia")->isVisible());
        QCOMPARE(w<QProgressBar>(f, "ggCopia")->value(), 0);
        // Confirming runs the copy, hides the panel and leaves the gauge at 100. The pillar-2 grid
        // is re-read and lists CLIENTE.
        clica(f, "spbConfirmarCopia");
        QVERIFY(!w<QWidget>(f, "pnlCopia")->isVisible());
        QCOMPARE(w<QProgressBar>(f, "ggCopia")->value(), 100);
        QCOMPARE(TelasInventario::coluna(w<QTableView>(f, "dbgPilar2"), 0), QStringList{"CLIENTE"});
        // "Cancelar" of the panel only hides it
        m_t.m_r->answerYes();
        clica(f, "spbMapear");
        clica(f, "spbCancelarCopia");
        QVERIFY(!w<QWidget>(f, "pnlCopia")->isVisible());
        // Only the confirmed copy wrote anything: one row for the activity.
        QCOMPARE(m_t.base.conta(QStringLiteral("SELECT COUNT(*) FROM mapeamentodados WHERE ID_PROCESSO = :P"),
                                {{QStringLiteral("P"), m_atv}}),
                 1);
    }
};

// QTEST_MAIN supplies main(); the .moc include serves the Q_OBJECT class declared in this .cpp.
QTEST_MAIN(TestEditarAtividade)
#include "tst_editaratividade.moc"
