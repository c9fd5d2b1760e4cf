// The legal-bases editor through its window, and with it the common cycle of
// every governance editor: the show, "Novo" with the ownership columns, the
// catalogue's text copied on a choice, the "Amparo Legal" counter, the
// attention rows, "Cancelar", the delete question, a refused save, the window
// kept on screen and the assistant prompt.

#include "TelasGovernanca.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTabWidget>

#include "uBLProcesso.h"
#include "uChatAtividade.h"
#include "uEditarAtividade.h"
#include "uGridAtividade.h"

class TestBLProcesso : public QObject
{
    Q_OBJECT

    TelasGovernanca m_t;

    QString pagina(QWidget *j) { return w<QTabWidget>(j, "pgcBL")->currentWidget()->objectName(); }

    // Which of the six buttons are enabled, in the order of the bar.
    QString botoes(QWidget *j)
    {
        QString s;
        for (const char *b : {"spbNovo", "spbEditar", "spbSalvar", "spbExcluir", "spbCancelar", "spbVoltar"})
            s += w<QPushButton>(j, b)->isEnabled() ? u'1' : u'0';
        return s;
    }

    int linha(const QVariant &ok, const QString &det = QStringLiteral("det"))
    {
        return m_t.base.inserir(QStringLiteral("blprocesso"), {{QStringLiteral("ID_LICENCIADO"), 1},
                                                               {QStringLiteral("ID_PROCESSO"), m_t.atv},
                                                               {QStringLiteral("ID_BL"), m_t.blContrato},
                                                               {QStringLiteral("DET_BLPROCESSO"), det},
                                                               {QStringLiteral("OK_BLPROCESSO"), ok}});
    }

    void reabrir() { QVERIFY(DadosAtividade::instancia().AtualizarMapeamento()); }

private slots:
    void initTestCase()
    {
        m_t.umaVez = true; // one program for every function
        QVERIFY(m_t.preparar(QStringLiteral("blproc")));
    }
    void cleanupTestCase() { m_t.descartar(); }
    void init() { QVERIFY(m_t.iniciarAtividade()); }
    void cleanup()
    {
        m_t.base.exec(QStringLiteral("ALTER TABLE planoacaoinventario DROP CONSTRAINT IF EXISTS CK_TESTE"));
        m_t.fecharJanelas();
        QCOMPARE(m_t.m_r->unexpected(), 0);
        m_t.terminar();
    }

    // The activity editor opens it from the legal-bases panel; it shows in
    // browse mode on "Geral" with the activity's title, pending rows in red.
    void opensFromTheActivityEditorInBrowseMode()
    {
        linha(0);
        linha(1);
        frmGridAtividade->show();
        QVERIFY(frmGridAtividade->qryAtividadeGrid->locate(QStringLiteral("ID_PROCESSO"), m_t.atv));
        clica(frmGridAtividade, "spbAbrir");
        clica(frmEditarAtividade, "spbEditar");
        m_t.m_r->clear();
        w<QPushButton>(frmEditarAtividade, "spbBL")->click();
        QCoreApplication::processEvents();

        QVERIFY(frmBLProcesso->isVisible());
        QCOMPARE(frmBLProcesso->windowModality(), Qt::ApplicationModal);
        QCOMPARE(pagina(frmBLProcesso), QStringLiteral("tsGeral"));
        QCOMPARE(botoes(frmBLProcesso), QStringLiteral("110101"));
        QVERIFY(!w<QWidget>(frmBLProcesso, "pnlDetalhe")->isEnabled());
        QCOMPARE(w<QLabel>(frmBLProcesso, "lblAtividade")->text(), QStringLiteral("Folha de pagamento"));
        auto *grade = w<QTableView>(frmBLProcesso, "dbgBL");
        QCOMPARE(grade->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("BASE LEGAL"));
        QCOMPARE(TelasInventario::coluna(grade, 0), (QStringList{QStringLiteral("ART. 7º, V - CONTRATO"),
                                                                 QStringLiteral("ART. 7º, V - CONTRATO")}));
        QCOMPARE(grade->model()->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 128, 128));
        QVERIFY(!grade->model()->index(1, 0).data(Qt::BackgroundRole).isValid());
    }

    // "Novo": edit set, panel enabled, ownership columns and a clear flag; a
    // choice in the box replaces the detail with the catalogue's text, each
    // time; saved, the row is listed in red until ticked and saved again.
    void newRowAndCatalogueText()
    {
        TfrmBLProcesso *j = m_t.abrir<TfrmBLProcesso>("frmBLProcesso");
        aperta(j, "spbNovo");
        QCOMPARE(pagina(j), QStringLiteral("tsDetalhe"));
        QCOMPARE(botoes(j), QStringLiteral("001010"));
        QVERIFY(w<QWidget>(j, "pnlDetalhe")->isEnabled());
        QVERIFY(j->novo());
        QVERIFY(!w<QCheckBox>(j, "chkOK_BLPROCESSO")->isChecked());
        Dataset *ds = j->dataset();
        QCOMPARE(ds->state(), Dataset::Insert);
        QCOMPARE(ds->value(QStringLiteral("ID_PROCESSO")).toInt(), m_t.atv);
        QCOMPARE(ds->value(QStringLiteral("ID_LOTEMAP")).toInt(), m_t.area);
        QCOMPARE(ds->value(QStringLiteral("ID_CONTROLADOR")).toInt(), m_t.ctl);
        QCOMPARE(ds->value(QStringLiteral("ID_LICENCIADO")).toInt(), 1);

        digita(j, "mmoDET_BLPROCESSO", QStringLiteral("digitado"));
        escolhe(j, "cbxBL", QStringLiteral("ART. 7º, V - CONTRATO"));
        QCOMPARE(w<QPlainTextEdit>(j, "mmoDET_BLPROCESSO")->toPlainText(),
                 QStringLiteral("Execução de contrato"));
        escolhe(j, "cbxBL", QStringLiteral("ART. 7º, I - CONSENTIMENTO"));
        QCOMPARE(w<QPlainTextEdit>(j, "mmoDET_BLPROCESSO")->toPlainText(),
                 QStringLiteral("Consentimento do titular"));
        aperta(j, "spbSalvar");
        QCOMPARE(pagina(j), QStringLiteral("tsGeral"));
        QCOMPARE(botoes(j), QStringLiteral("110101"));
        QCOMPARE(
            m_t.base
                .valor(QStringLiteral("SELECT CONCAT(ID_BL, '|', DET_BLPROCESSO, '|', OK_BLPROCESSO, '|', "
                                      "ID_PROCESSO, '|', ID_LOTEMAP, '|', ID_CONTROLADOR) FROM blprocesso"))
                .toString(),
            QStringLiteral("%1|Consentimento do titular|0|%2|%3|%4")
                .arg(m_t.blConsentimento)
                .arg(m_t.atv)
                .arg(m_t.area)
                .arg(m_t.ctl));
        auto *modelo = w<QTableView>(j, "dbgBL")->model();
        QCOMPARE(modelo->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 128, 128));

        aperta(j, "spbEditar");
        QVERIFY(!j->novo());
        marca(j, "chkOK_BLPROCESSO", true);
        aperta(j, "spbSalvar");
        QVERIFY(!modelo->index(0, 0).data(Qt::BackgroundRole).isValid());
        QCOMPARE(m_t.base.conta(QStringLiteral("SELECT OK_BLPROCESSO FROM blprocesso")), 1);
    }

    // The counter: 1000 empty, recomputed on every change, 0 at the limit;
    // the memo takes no more than 1000 characters.
    void amparoLegalCounter_data()
    {
        QTest::addColumn<int>("tamanho");
        QTest::addColumn<QString>("contador");
        QTest::addColumn<int>("guardado");
        QTest::newRow("vazio") << 0 << "1000" << 0;
        QTest::newRow("um") << 1 << "999" << 1;
        QTest::newRow("limite") << 1000 << "0" << 1000;
        QTest::newRow("acima") << 1001 << "0" << 1000;
    }

    void amparoLegalCounter()
    {
        QFETCH(int, tamanho);
        QFETCH(QString, contador);
        QFETCH(int, guardado);
        TfrmBLProcesso *j = m_t.abrir<TfrmBLProcesso>("frmBLProcesso");
        QCOMPARE(w<QLabel>(j, "lblContador")->text(), QStringLiteral("1000"));
        aperta(j, "spbNovo");
        escolhe(j, "cbxBL", QStringLiteral("ART. 7º, I - CONSENTIMENTO"));
        digita(j, "mmoLEICOMP_BLPROCESSO", QString(tamanho, u'á'));
        QCOMPARE(w<QLabel>(j, "lblContador")->text(), contador);
        aperta(j, "spbSalvar");
        QCOMPARE(m_t.base.conta(QStringLiteral("SELECT CHAR_LENGTH(COALESCE(LEICOMP_BLPROCESSO, '')) FROM "
                                               "blprocesso")),
                 guardado);
    }

    // "Cancelar" drops the new row; "Excluir" asks, No keeps the row, Yes
    // deletes it; the window is back on "Geral" either way.
    void cancelAndDelete()
    {
        linha(1, QStringLiteral("fica"));
        reabrir();
        TfrmBLProcesso *j = m_t.abrir<TfrmBLProcesso>("frmBLProcesso");
        aperta(j, "spbNovo");
        aperta(j, "spbCancelar");
        QCOMPARE(j->dataset()->state(), Dataset::Browse);
        QCOMPARE(j->dataset()->recordCount(), 1);
        QCOMPARE(pagina(j), QStringLiteral("tsGeral"));

        const QString pergunta =
            QStringLiteral("ATENÇÃO! \rPode haver movimentações vinculadas a este registro.\rA "
                           "exlusão causará a perda total das lançamentos vinculados");
        QString paginaNaPergunta;
        m_t.m_r->answerWith([&](const DialogRequest &) {
            paginaNaPergunta = pagina(j);
            return QVariant(false);
        });
        aperta(j, "spbExcluir");
        QCOMPARE(m_t.m_r->texts(), QStringList{pergunta});
        QCOMPARE(paginaNaPergunta, QStringLiteral("tsDetalhe"));
        QCOMPARE(pagina(j), QStringLiteral("tsGeral"));
        QCOMPARE(m_t.base.conta(QStringLiteral("SELECT COUNT(*) FROM blprocesso")), 1);
        QCOMPARE(j->dataset()->recordCount(), 1);

        m_t.m_r->answerYes();
        aperta(j, "spbExcluir");
        QCOMPARE(m_t.base.conta(QStringLiteral("SELECT COUNT(*) FROM blprocesso")), 0);
        QCOMPARE(j->dataset()->recordCount(), 0);
        QCOMPARE(pagina(j), QStringLiteral("tsGeral"));
    }

    // A refused save (here its plan item) shows the database's text and
    // leaves the row in edit as typed, nothing stored. Closing then drops it
    // and recounts the activity editor's evidence and plan items.
    void refusedSaveStaysInEdit()
    {
        m_t.chaves(true);
        m_t.base.exec(QStringLiteral("ALTER TABLE planoacaoinventario ADD CONSTRAINT CK_TESTE CHECK "
                                     "(STATUS_PLANOINV <> 'A FAZER')"));
        TfrmBLProcesso *j = m_t.abrir<TfrmBLProcesso>("frmBLProcesso");
        aperta(j, "spbNovo");
        escolhe(j, "cbxBL", QStringLiteral("ART. 7º, I - CONSENTIMENTO"));
        digita(j, "mmoDET_BLPROCESSO", QStringLiteral("sem base"));
        aperta(j, "spbSalvar");
        m_t.base.exec(QStringLiteral("ALTER TABLE planoacaoinventario DROP CONSTRAINT CK_TESTE"));
        QCOMPARE(m_t.m_r->texts(DialogKind::Error).size(), 1);
        QVERIFY(m_t.m_r->texts(DialogKind::Error)
                    .first()
                    .startsWith(QStringLiteral("Erro ao Salvar Base Legal: ")));
        QCOMPARE(m_t.base.conta(QStringLiteral("SELECT COUNT(*) FROM blprocesso")), 0);
        QCOMPARE(j->dataset()->state(), Dataset::Insert);
        QCOMPARE(w<QPlainTextEdit>(j, "mmoDET_BLPROCESSO")->toPlainText(), QStringLiteral("sem base"));
        QCOMPARE(botoes(j), QStringLiteral("001010"));
        QCOMPARE(m_t.planos(), QStringList());

        m_t.base.inserir(QStringLiteral("evatividade"), {{QStringLiteral("ID_PROCESSO"), m_t.atv}});
        int anexos = -1;
        QObject ouvinte; // the connection ends with this test
        QObject::connect(&DadosAtividade::instancia(), &DadosAtividade::totaisMudaram, &ouvinte,
                         [&](int a, int) { anexos = a; });
        QVERIFY(!w<QPushButton>(j, "spbVoltar")->isEnabled());
        j->close(); // as when another activity becomes current
        QVERIFY(!j->isVisible());
        QCOMPARE(j->dataset()->state(), Dataset::Browse);
        QCOMPARE(j->dataset()->recordCount(), 0);
        QCOMPARE(anexos, 1);
    }

    // Moved past an edge, the window comes back onto the screen: left and top
    // at least the screen's, right and bottom edges pulled inside (as far as
    // the window fits).
    void staysOnScreen_data()
    {
        QTest::addColumn<QPoint>("para");
        QTest::newRow("esquerda e topo") << QPoint(-300, -200);
        QTest::newRow("direita e baixo") << QPoint(100000, 100000);
    }

    void staysOnScreen()
    {
        QFETCH(QPoint, para);
        TfrmBLProcesso *j = m_t.abrir<TfrmBLProcesso>("frmBLProcesso");
        j->move(para);
        const QRect tela = j->screen()->geometry();
        const QRect g = j->frameGeometry();
        const QPoint esperado(para.x() < 0 ? tela.left() : qMax(tela.left(), tela.right() - g.width() + 1),
                              para.y() < 0 ? tela.top() : qMax(tela.top(), tela.bottom() - g.height() + 1));
        QCOMPARE(g.topLeft(), esperado);
    }

    // The assistant is asked which basis suits the activity of the area.
    void assistantPrompt()
    {
        TfrmBLProcesso *j = m_t.abrir<TfrmBLProcesso>("frmBLProcesso");
        QCOMPARE(w<QPushButton>(j, "spbHipoteses")->toolTip(), QStringLiteral("Consultar ZIRA"));
        aperta(j, "spbHipoteses");
        QCOMPARE(cCHAT,
                 QStringLiteral("Qual é a base legal mais apropriada para a atividade de tratamento de dados "
                                "descrita a seguir: Processo: FOLHA da atividade: Folha de pagamento? "
                                "Considere as opções previstas pela LGPD. Justifique cada uma delas"));
        QVERIFY(frmChatAtividade->isVisible());
        QCOMPARE(frmChatAtividade->windowTitle(), QStringLiteral("ZIRA Assistente"));
        QCOMPARE(w<QLabel>(frmChatAtividade, "lblTITULO")->text(),
                 QStringLiteral("ATIVIDADE : Folha de pagamento"));
        frmChatAtividade->close();
    }
};

QTEST_MAIN(TestBLProcesso)
#include "tst_blprocesso.moc"
