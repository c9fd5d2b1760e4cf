// The privacy committee and support group register, docked in the work area:
// showing and closing, members added, edited, deleted and moved.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "ComiteTeste.h"
#include "Dataset.h"
#include "uControladorAtual.h"
#include "uFuncoes.h"

namespace {

} // namespace

// Each test opens a fresh program through init. Members are written straight into the database,
// and results are checked both on the form and in the stored rows.
class TestGrupoApoio : public ComiteTeste
{
    Q_OBJECT

    // "NAME:ORDER" of the open controller's members as stored, in list order.
    QStringList gravados()
    {
        QStringList out;
        // The rows are read straight from the database, not from the form's dataset. ID_GRUPOAPOIO
        // breaks ties, so equal ORDEM values still give a fixed order.
        const std::optional<SqlRows> lidas = m_org->rows(
            QStringLiteral("SELECT NME_GRUPOAPOIO, ORDEM FROM grupoapoio WHERE ID_CONTROLADOR = :C "
                           "ORDER BY ORDEM, ID_GRUPOAPOIO"),
            {{QStringLiteral("C"), m_ctl}});
        // A failed query gives an empty list, which then fails any comparison that expects
        // members.
        if (lidas)
            for (const SqlRow &q : *lidas)
                out << q.value(0).toString() + u':' + q.value(1).toString();
        return out;
    }

    QString pagina(TfrmGrupoApoio *f)
    {
        // The current page tells which screen is up: tsGeral for the list, tsDetalhe for the
        // member form.
        auto *p = w<QTabWidget>(f, "pgcGA");
        return p->currentWidget()->objectName();
    }

    bool modoEdicao(TfrmGrupoApoio *f)
    {
        // All five conditions must hold together.
        return w<QPushButton>(f, "spbSalvar")->isEnabled() && w<QPushButton>(f, "spbCancelar")->isEnabled() &&
               !w<QPushButton>(f, "spbNovo")->isEnabled() && !w<QPushButton>(f, "spbVoltar")->isEnabled() &&
               w<QWidget>(f, "pnlDetalhe")->isEnabled();
    }

    bool modoNavegacao(TfrmGrupoApoio *f)
    {
        // A state that matches neither this check nor modoEdicao counts as neither mode.
        for (const char *b : {"spbNovo", "spbEditar", "spbExcluir", "spbImprimir", "spbTermo", "spbVoltar"})
            if (!w<QPushButton>(f, b)->isEnabled())
                return false;
        return !w<QPushButton>(f, "spbSalvar")->isEnabled() &&
               !w<QPushButton>(f, "spbCancelar")->isEnabled() && !w<QWidget>(f, "pnlDetalhe")->isEnabled();
    }

    void preenche(TfrmGrupoApoio *f, const QString &nome, const QString &funcao, const QString &email)
    {
        digita(w<QLineEdit>(f, "edtNome"), nome);
        digita(w<QLineEdit>(f, "edtFuncao"), funcao);
        digita(w<QLineEdit>(f, "edtEmail"), email);
    }

private slots:
    void initTestCase()
    {
        m_pedido.senhaAdmin = QStringLiteral("segredo");
        QVERIFY(provisionar(QStringLiteral("grupoapoio")));
    }

    void cleanupTestCase() { descartar(); }

    void init() { abrirProgramaComite(); }

    void cleanup()
    {
        const int inesperados = m_r->unexpected();
        restaurar();
        QCOMPARE(inesperados, 0);
    }

    // ---------------------------------------------------------------- showing and closing

    void mostraEFecha_data()
    {
        QTest::addColumn<bool>("peloMGI");
        QTest::addColumn<int>("larguraFinal");
        // In the first row the form is opened from the side menu. In the second it is shown
        // directly with cFORMMGI already set to "1".
        QTest::newRow("side menu") << false << 300;
        QTest::newRow("implementation manager") << true << 0;
    }

    void mostraEFecha()
    {
        QFETCH(bool, peloMGI);
        QFETCH(int, larguraFinal);
        // B is inserted first with ORDEM 2, so A in row 0 shows the grid sorts by ORDEM. OUTRO
        // belongs to m_outro, which leaves two rows.
        membro(m_ctl, {QStringLiteral("B"), 2, 1});
        membro(m_ctl, {QStringLiteral("A"), 1, 0});
        membro(m_outro, {QStringLiteral("OUTRO"), 1, 0});
        TfrmGrupoApoio *f = nullptr;
        if (peloMGI) {
            cFORMMGI = QStringLiteral("1");
            f = frmGrupoApoio;
            f->show();
        } else {
            cFORMMGI = QStringLiteral("1");
            f = abre(); // the side-menu entry resets the hand-over value
            QCOMPARE(cFORMMGI, QStringLiteral("0"));
        }
        QVERIFY(f->isVisible());
        // The side panel is collapsed to width 0 while the form is up, whichever way it was
        // opened.
        QCOMPARE(m_menu->pnlLateral->width(), 0);
        QCOMPARE(pagina(f), QStringLiteral("tsGeral"));
        QVERIFY(modoNavegacao(f));
        // Only the open controller's members, by ORDEM.
        QAbstractItemModel *m = w<QTableView>(f, "dbgGA")->model();
        QCOMPARE(m->rowCount(), 2);
        QCOMPARE(m->index(0, 1).data().toString(), QStringLiteral("A"));
        QCOMPARE(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("NOME DO MEMBRO"));
        clica(f, "spbVoltar");
        QVERIFY(!f->isVisible());
        // After closing, the panel's maximum width is 300 when the form came from the menu. It
        // stays 0 when the form came from the manager.
        QCOMPARE(m_menu->pnlLateral->maximumWidth(), larguraFinal);
        const QString det = QStringLiteral("Acesso ao Cadastro de Equipe de Trabalho");
        // Log entries read "ACTION|detail". Both entering and leaving are logged.
        QVERIFY(logs().contains(QStringLiteral("ENTROU COMITE DE PRIVACIDADE|") + det));
        QVERIFY(logs().contains(QStringLiteral("SAIU COMITE DE PRIVACIDADE|") + det));
    }

    // ---------------------------------------------------------------- new and edit

    void novoMembro_data()
    {
        QTest::addColumn<QList<int>>("ordens");
        QTest::addColumn<int>("esperado");
        // A new member gets the controller's highest ORDEM plus one. With no members that is 1;
        // with 1, 2 and 5 it is 5+1=6, and gaps are not filled.
        QTest::newRow("first member") << QList<int>{} << 1;
        QTest::newRow("after 1 2 5") << QList<int>{1, 2, 5} << 6;
    }

    void novoMembro()
    {
        QFETCH(QList<int>, ordens);
        QFETCH(int, esperado);
        for (int o : ordens)
            membro(m_ctl, {QStringLiteral("M%1").arg(o), o, 0});
        // The expected 1 or 6, not 51, shows that only m_ctl's members count.
        membro(m_outro, {QStringLiteral("ALHEIO"), 50, 0}); // another controller's numbers do not count
        TfrmGrupoApoio *f = abre();
        clica(f, "spbNovo");
        QCOMPARE(pagina(f), QStringLiteral("tsDetalhe"));
        QVERIFY(modoEdicao(f));
        // A new member starts with rbComite checked.
        QVERIFY(w<QRadioButton>(f, "rbComite")->isChecked());
        preenche(f, QStringLiteral("NOVO"), QStringLiteral("DPO"), QStringLiteral("novo@empresa.com.br"));
        // rbInterno is stored as COMITE_GRUPOAPOIO 2; the check comes further down.
        clica(f, "rbInterno");
        digita(w<QPlainTextEdit>(f, "mmDetalhe"), QStringLiteral("coordena o grupo"));
        clica(f, "spbSalvar");
        QCOMPARE(m_r->texts(), QStringList());
        QCOMPARE(pagina(f), QStringLiteral("tsGeral"));
        QVERIFY(modoNavegacao(f));
        const std::optional<SqlRows> linhas =
            m_org->rows(QStringLiteral("SELECT ID_LICENCIADO, ID_CONTROLADOR, ORDEM, COMITE_GRUPOAPOIO, "
                                       "FUNCAO_GRUPOAPOIO, EMAIL_GRUPOAPOIO, DET_GRUPOAPOIO FROM grupoapoio "
                                       "WHERE NME_GRUPOAPOIO = 'NOVO'"));
        QVERIFY2(linhas, qPrintable(m_org->lastError()));
        QCOMPARE(linhas->size(), 1);
        const SqlRow &q = linhas->at(0);
        QCOMPARE(q.value(0).toInt(), 1);
        QCOMPARE(q.value(1).toInt(), m_ctl);
        QCOMPARE(q.value(2).toInt(), esperado);
        QCOMPARE(q.value(3).toInt(), 2);
        QCOMPARE(q.value(4).toString(), QStringLiteral("DPO"));
        QCOMPARE(q.value(5).toString(), QStringLiteral("novo@empresa.com.br"));
        // The detail memo comes back as bytes and is decoded as UTF-8 before comparing.
        QCOMPARE(QString::fromUtf8(q.value(6).toByteArray()), QStringLiteral("coordena o grupo"));
    }

    void validacao_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("funcao");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("mensagem"); // empty: stored
        QTest::addColumn<QString>("foco");
        // The e-mail format fails here, and the row after it shows that e-mail is checked before
        // the function.
        QTest::newRow("bad e-mail") << "N"
                                    << "F"
                                    << "sem-arroba"
                                    << "E-mail do Inválido"
                                    << "edtEmail";
        QTest::newRow("bad e-mail before empty function") << "N"
                                                          << ""
                                                          << "x@"
                                                          << "E-mail do Inválido"
                                                          << "edtEmail";
        // An empty e-mail and one of only spaces both give the required-field message, so blanks
        // count as empty.
        QTest::newRow("empty e-mail") << "N"
                                      << "F"
                                      << ""
                                      << "O E-mail é preenchimento obrigatório"
                                      << "edtEmail";
        QTest::newRow("blank e-mail") << "N"
                                      << "F"
                                      << "   "
                                      << "O E-mail é preenchimento obrigatório"
                                      << "edtEmail";
        // The function is checked only once the e-mail is valid.
        QTest::newRow("empty function, valid e-mail") << "N"
                                                      << ""
                                                      << "a@b.com"
                                                      << "A função é preenchimento obrigatório"
                                                      << "edtFuncao";
        // An empty name raises no message and the member is stored.
        QTest::newRow("empty name") << ""
                                    << "F"
                                    << "a@b.com"
                                    << ""
                                    << "";
    }

    void validacao()
    {
        QFETCH(QString, nome);
        QFETCH(QString, funcao);
        QFETCH(QString, email);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        TfrmGrupoApoio *f = abre();
        // Making the main window active lets focusWidget report the field that validation focused.
        m_menu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_menu.get()));
        clica(f, "spbNovo");
        preenche(f, nome, funcao, email);
        clica(f, "spbSalvar");
        // This counts rows across all controllers, so the expected 0 or 1 rests on the table being
        // empty when the test starts.
        const int gravadosAgora = org(QStringLiteral("SELECT COUNT(*) FROM grupoapoio")).toInt();
        if (mensagem.isEmpty()) {
            QCOMPARE(m_r->texts(), QStringList());
            QCOMPARE(gravadosAgora, 1);
            QVERIFY(modoNavegacao(f));
            return;
        }
        QCOMPARE(m_r->texts(), QStringList{mensagem});
        QCOMPARE(gravadosAgora, 0);
        QVERIFY(modoEdicao(f));
        QCOMPARE(pagina(f), QStringLiteral("tsDetalhe"));
        QCOMPARE(QApplication::focusWidget(), w<QWidget>(f, qPrintable(foco)));
        // After a rejected save the typed e-mail is still in place.
        QCOMPARE(w<QLineEdit>(f, "edtEmail")->text(), email); // the input stays
    }

    void editarECancelar()
    {
        // The cancel path runs first: the name goes back to the stored ANTES and nothing is
        // written. The save path follows.
        const int id = membro(m_ctl, {QStringLiteral("ANTES"), 1, 0});
        TfrmGrupoApoio *f = abre();
        clica(f, "spbEditar");
        QVERIFY(modoEdicao(f));
        digita(w<QLineEdit>(f, "edtNome"), QStringLiteral("CANCELADO"));
        clica(f, "spbCancelar");
        QVERIFY(modoNavegacao(f));
        QCOMPARE(pagina(f), QStringLiteral("tsGeral"));
        QCOMPARE(w<QLineEdit>(f, "edtNome")->text(), QStringLiteral("ANTES"));

        clica(f, "spbEditar");
        digita(w<QLineEdit>(f, "edtNome"), QStringLiteral("DEPOIS"));
        clica(f, "rbExterno");
        clica(f, "spbSalvar");
        QVERIFY(modoNavegacao(f));
        // "DEPOIS/1" pairs the new name with rbExterno, which is stored as 1.
        QCOMPARE(org(QStringLiteral("SELECT CONCAT(NME_GRUPOAPOIO, '/', COMITE_GRUPOAPOIO) FROM grupoapoio "
                                    "WHERE ID_GRUPOAPOIO = :I"),
                     {{QStringLiteral("I"), id}})
                     .toString(),
                 QStringLiteral("DEPOIS/1"));
    }

    // A write the database refuses shows its text and keeps the member on screen.
    void gravacaoRecusada()
    {
        // The trigger makes every insert fail with SQLSTATE 45000 and the given text.
        // abrirProgramaComite drops it as well, so a failed run does not leave it behind.
        execOrg(QStringLiteral("CREATE TRIGGER trg_recusa BEFORE INSERT ON grupoapoio FOR EACH ROW "
                               "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'recusado pelo banco'"));
        TfrmGrupoApoio *f = abre();
        clica(f, "spbNovo");
        preenche(f, QStringLiteral("TEIMOSO"), QStringLiteral("F"), QStringLiteral("t@e.com"));
        clica(f, "spbSalvar");
        QCOMPARE(m_r->texts().size(), 1);
        // The shown message is the fixed prefix followed by the database's text.
        QVERIFY(m_r->texts().first().startsWith(QStringLiteral("Erro ao Cadastrar Novo Membro do Grupo: ")));
        QVERIFY(m_r->texts().first().contains(QStringLiteral("recusado pelo banco")));
        QVERIFY(modoEdicao(f));
        QCOMPARE(w<QLineEdit>(f, "edtNome")->text(), QStringLiteral("TEIMOSO"));
        execOrg(QStringLiteral("DROP TRIGGER trg_recusa"));
        // After the trigger is dropped, the same save succeeds without retyping. It gets ORDEM 1
        // because the controller has no other members.
        clica(f, "spbSalvar");
        QVERIFY(modoNavegacao(f));
        QCOMPARE(gravados(), QStringList{QStringLiteral("TEIMOSO:1")});
    }

    // ---------------------------------------------------------------- deleting

    void excluir()
    {
        const int a = membro(m_ctl, {QStringLiteral("A"), 1, 0});
        membro(m_ctl, {QStringLiteral("B"), 2, 0});
        // An action-plan item points at member A, so deleting A has a linked row to deal with.
        execOrg(QStringLiteral(
                    "INSERT INTO planoacaoinventario (TITULO_PLANOINV, ID_GRUPOAPOIO, STATUS_PLANOINV) "
                    "VALUES ('ITEM', :G, 'A FAZER')"),
                {{QStringLiteral("G"), a}});
        TfrmGrupoApoio *f = abre();
        // The cursor is put on A before deleting.
        QVERIFY(f->qryGA->locate(QStringLiteral("ID_GRUPOAPOIO"), a));
        const QString pergunta =
            QStringLiteral("ATENÇÃO! \rPode haver movimentações vinculadas a este registro.\r"
                           "A exlusão causará a perda total das lançamentos vinculadss");
        // The first question is answered No. Both rows stay and the list page stays up.
        m_r->answerNo();
        clica(f, "spbExcluir");
        QCOMPARE(m_r->texts(), QStringList{pergunta});
        QCOMPARE(f->qryGA->recordCount(), 2);
        QCOMPARE(pagina(f), QStringLiteral("tsGeral"));

        // Yes is given only if tsDetalhe is current when the question is asked. So the deletion
        // goes through only when the form shows the member's details before asking.
        m_r->answerWith([this](const DialogRequest &) {
            return QVariant(pagina(frmGrupoApoio) == QStringLiteral("tsDetalhe"));
        });
        clica(f, "spbExcluir");
        // The dataset holds one row while the database still holds two.
        QCOMPARE(f->qryGA->recordCount(), 1);
        QCOMPARE(gravados().size(), 2); // pending until the form closes
        clica(f, "spbVoltar");
        // After closing, only B remains, and it keeps ORDEM 2 without being renumbered.
        QCOMPARE(gravados(), QStringList{QStringLiteral("B:2")});
        // The action-plan item stays, without its responsible member.
        QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM planoacaoinventario WHERE TITULO_PLANOINV = 'ITEM' "
                                    "AND ID_GRUPOAPOIO IS NULL"))
                     .toInt(),
                 1);
    }

    // ---------------------------------------------------------------- moving

    void mover_data()
    {
        QTest::addColumn<QList<int>>("ordens"); // members A, B, C... with these numbers
        QTest::addColumn<int>("linha");
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QStringList>("depois");
        QTest::addColumn<QString>("atual"); // the row the cursor stays on
        // Moving the first member up or the last one down changes nothing.
        QTest::newRow("first up") << QList<int>{1, 2, 3} << 0 << "spbCima" << QStringList{"A:1", "B:2", "C:3"}
                                  << "A";
        QTest::newRow("last down") << QList<int>{1, 2, 3} << 2 << "spbBaixo"
                                   << QStringList{"A:1", "B:2", "C:3"} << "C";
        // A middle move swaps ORDEM with the neighbour, and the cursor follows the moved member.
        QTest::newRow("middle down") << QList<int>{1, 2, 3} << 1 << "spbBaixo"
                                     << QStringList{"A:1", "C:2", "B:3"} << "B";
        QTest::newRow("middle up") << QList<int>{1, 2, 3} << 1 << "spbCima"
                                   << QStringList{"B:1", "A:2", "C:3"} << "B";
        // With a gap, the two members exchange their ORDEM values: A 1 and B 3 become B 1 and A 3.
        QTest::newRow("gap 1 and 3") << QList<int>{1, 3} << 0 << "spbBaixo" << QStringList{"B:1", "A:3"}
                                     << "A";
        // With equal numbers, the moved member gets one more: both at 2 end as B 2 and A 3.
        QTest::newRow("equal numbers")
            << QList<int>{2, 2} << 0 << "spbBaixo" << QStringList{"B:2", "A:3"} << "A";
    }

    void mover()
    {
        QFETCH(QList<int>, ordens);
        QFETCH(int, linha);
        QFETCH(QString, botao);
        QFETCH(QStringList, depois);
        QFETCH(QString, atual);
        // The members are named A, B, C... by index, each with the ORDEM given for it.
        for (int i = 0; i < ordens.size(); ++i)
            membro(m_ctl, {QString(QChar(u'A' + i)), ordens.at(i), 0});
        TfrmGrupoApoio *f = abre();
        QVERIFY(f->qryGA->moveTo(linha));
        // Checking the name at row linha confirms that the dataset's order matches ordens.
        QCOMPARE(f->qryGA->value(QStringLiteral("NME_GRUPOAPOIO")).toString(), QString(QChar(u'A' + linha)));
        clica(f, qPrintable(botao));
        QCOMPARE(gravados(), depois);
        QCOMPARE(f->qryGA->value(QStringLiteral("NME_GRUPOAPOIO")).toString(), atual);
        QStringList naGrade;
        // The grid shows the name in column 1 and ORDEM in column 0. It must list the same order
        // as the database after the move.
        for (int r = 0; r < w<QTableView>(f, "dbgGA")->model()->rowCount(); ++r)
            naGrade << w<QTableView>(f, "dbgGA")->model()->index(r, 1).data().toString() + u':' +
                           w<QTableView>(f, "dbgGA")->model()->index(r, 0).data().toString();
        QCOMPARE(naGrade, depois);
    }
};

QTEST_MAIN(TestGrupoApoio)
#include "tst_grupoapoio.moc"
