// The business-area screen: numbering and the list, who may do what, new and
// edited areas in the detail editor with their checks and their twin in the
// 5W2H catalogue, the deletion with the captcha, the access code (the panel,
// wrong codes and the lock, showing and changing it) and the respondent e-mail.

#include "Sessao.h"
#include "TelasTeste.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>

#include "DataDigitada.h"
#include "Dataset.h"
#include "TextosAreas.h"
#include "uChatAtividade.h"
#include "uCriarProjetoInventario.h"
#include "uDepartamento.h"
#include "uDetalheProjetoInventario.h"
#include "uGridAtividade.h"
#include "uLogAcoes.h"
#include "uMensagem.h"

// Each test starts from an emptied inventory with a controller named ALFA and its RH functional
// area, created afresh by init(). cleanup() fails the test when unexpected() reports anything left
// over, so every dialog a test triggers must be one it accounted for.
class TestCriarProjetoInventario : public QObject
{
    Q_OBJECT

    BaseTelas m_b;
    // Id of the controller created in init(); it is reset for every test, so the helpers below
    // always act on the current test's rows.
    int m_ctl = 0;
    // Id of the RH functional area created in init(). abre() locates it and ordem() filters by it,
    // so both need init() to have run first.
    int m_dep = 0;

    // Reaches the screen the way a user would: the menu's inventory entry, then the department row
    // for m_dep, then its open button. It returns the global form pointer, the same instance the
    // other helpers read.
    TfrmCriarProjetoInventario *abre()
    {
        m_b.m_menu->entrada(QStringLiteral("pnlInventario"))->click();
        frmDepartamento->qryDEP->locate(QStringLiteral("ID_DEP"), m_dep);
        clica(frmDepartamento, "spbAbrir");
        return frmCriarProjetoInventario;
    }

    // Reads column 0 of the grid's model row by row, so the list follows the grid's display order.
    // showingAndLeaving() shows that this order is by title (COMPRAS, ESTOQUE, VENDAS), not by
    // ORDEM.
    QStringList titulos()
    {
        QStringList out;
        QAbstractItemModel *m = w<QTableView>(frmCriarProjetoInventario, "dbgDados")->model();
        for (int r = 0; r < m->rowCount(); ++r)
            out << m->index(r, 0).data().toString();
        return out;
    }

    // The areas of the functional area as TITULO=ORDEM, by ORDEM.
    QStringList ordem()
    {
        QStringList out;
        // Reads the table directly instead of the grid, so it checks what was stored, including
        // ORDEM values the grid does not sort by.
        const std::optional<SqlRows> lidas = m_b.org->rows(
            QStringLiteral(
                "SELECT TITULO_LOTEMAP, ORDEM FROM lotemapeamento WHERE ID_DEP = :D ORDER BY ORDEM"),
            {{QStringLiteral("D"), m_dep}});
        // A failed query gives an empty list, so the comparison that follows fails instead of
        // dereferencing an empty optional.
        for (const SqlRow &q : lidas ? *lidas : SqlRows())
            out << q.value(0).toString() + u'=' + q.value(1).toString();
        return out;
    }

    // QVERIFY inside a helper only returns from the helper. The failure is still recorded, but the
    // calling test keeps running on whatever row was current.
    void seleciona(const QString &titulo)
    {
        QVERIFY(frmCriarProjetoInventario->qryAreaGrid->locate(QStringLiteral("TITULO_LOTEMAP"), titulo));
    }

    // Returns PSW_LOTEMAP exactly as stored. newArea() passes it through AbrirCodigoAcesso to get
    // the code, and editingKeepsTwinAndCode() compares the stored form directly.
    QString gravado(int area)
    {
        return m_b
            .valor(QStringLiteral("SELECT PSW_LOTEMAP FROM lotemapeamento WHERE ID_LOTEMAP = :A"),
                   {{QStringLiteral("A"), area}})
            .toString();
    }

    // Fills the editor's required fields.
    void preenche(TfrmDetalheProjetoInventario *d, const QString &nome)
    {
        // Only title and description are filled. Responsible and validator keep the editor's
        // defaults (CONSULTORIA and GESTOR DE ÁREA, see newArea), which already pass the save
        // checks.
        digita(w<QLineEdit>(d, "edtTitulo"), nome);
        digita(w<QPlainTextEdit>(d, "mmObs"),
               QStringLiteral("Compras de insumos e contratos com fornecedores"));
    }

    // The message window's title and text while it is up (it is modal), then closes it.
    void leMensagem(QString *titulo, QString *texto)
    {
        // The callback must be registered before the click that opens the window, because a modal
        // window blocks that click until it closes. The pointers are captured by value, so the
        // caller's strings must outlive the click.
        quandoAbrir([=] {
            QVERIFY(frmMensagens && frmMensagens->isVisible());
            *titulo = w<QLabel>(frmMensagens, "pnlCAB")->text();
            *texto = w<QTextEdit>(frmMensagens, "mmMSG")->toPlainText();
            // Closing the window here is what lets the triggering click return to the test.
            clica(frmMensagens, "btnVoltar");
        });
    }

private slots:
    // If the base cannot start with "telasarea", every test in the run fails at once.
    void initTestCase() { QVERIFY(m_b.iniciar(QStringLiteral("telasarea"))); }
    void cleanupTestCase() { m_b.descartar(); }

    // The order matters: the inventory is cleared before new rows are made, the department needs
    // the controller's id, and entrar comes last with that controller.
    void init()
    {
        m_b.limparInventario();
        m_b.abrirJanela();
        m_ctl = m_b.controlador(QStringLiteral("ALFA"));
        m_dep = m_b.departamento(m_ctl, QStringLiteral("RH"));
        m_b.entrar(m_ctl, 1);
    }

    void cleanup()
    {
        // Checked before the window closes, so anything left over from this test is charged to
        // this test.
        QCOMPARE(m_b.m_r->unexpected(), 0);
        m_b.fecharJanela();
    }

    // ---------------------------------------------------------------- the list

    // Areas without an order are numbered in the order read; the list goes by
    // title; the counter adds up the activities; leaving refreshes the
    // functional areas' counters and leaves the side menu collapsed.
    void showingAndLeaving()
    {
        // VENDAS gets two activities, COMPRAS one and ESTOQUE none, so the counter should read 2 +
        // 1 + 0 = 3.
        const int vendas = m_b.area(m_ctl, m_dep, QStringLiteral("VENDAS"));
        m_b.atividade(vendas, QStringLiteral("Pedidos de clientes"), QStringLiteral("x"));
        m_b.atividade(vendas, QStringLiteral("Trocas e devoluções"), QStringLiteral("x"));
        m_b.atividade(m_b.area(m_ctl, m_dep, QStringLiteral("COMPRAS")), QStringLiteral("Cotação"), {});
        // None of the three areas is given an ORDEM, so they must be numbered 1, 2, 3 in creation
        // order.
        m_b.area(m_ctl, m_dep, QStringLiteral("ESTOQUE"));
        // The agent label is read before the screen opens because both log entries checked at the
        // end carry it.
        const QString agente = Inventario::rotuloAgente();
        TfrmCriarProjetoInventario *f = abre();
        QVERIFY(f->isVisible());
        QCOMPARE(ordem(), (QStringList{"VENDAS=1", "COMPRAS=2", "ESTOQUE=3"}));
        QCOMPARE(titulos(), (QStringList{"COMPRAS", "ESTOQUE", "VENDAS"}));
        // The total is zero-padded to four digits: 3 activities show as "0003".
        QCOMPARE(w<QLabel>(f, "lblTotal")->text(), QStringLiteral("0003"));
        QCOMPARE(w<QTableView>(f, "dbgDados")->model()->headerData(0, Qt::Horizontal).toString(),
                 QStringLiteral("ÁREA OPERACIONAL"));
        QCOMPARE(w<QTableView>(f, "dbgDados")->model()->columnCount(), 15);

        // LOGÍSTICA is created while the screen is open, so it is absent from the grid. The
        // department counter reading 4 after leaving therefore shows the counters were re-read on
        // the way out.
        m_b.area(m_ctl, m_dep, QStringLiteral("LOGÍSTICA"));
        clica(f, "spbVoltar");
        QVERIFY(!f->isVisible());
        QVERIFY(frmDepartamento->isVisible());
        QCOMPARE(m_b.m_menu->pnlLateral->maximumWidth(), 0);
        QCOMPARE(frmDepartamento->qryDEP->value(QStringLiteral("TOTAL_LOTEMAP")).toInt(), 4);
        const QStringList logs = m_b.logs();
        // The entry log may be anywhere in the list, but the exit log must be the very last entry.
        QVERIFY(logs.contains(LOG_ENTROU_AREAS_NEGOCIO + u'|' + LogDetalheAgente(agente)));
        QCOMPARE(logs.last(), LOG_SAIU_AREAS_NEGOCIO + u'|' + LogDetalheAgente(agente));
    }

    // Levels 0 and 1 manage the areas; levels 2 and above only enter them.
    void gating_data()
    {
        // nivel is passed to Sessao::definirNivel; gere is whether the management buttons are
        // expected to be usable.
        QTest::addColumn<int>("nivel");
        QTest::addColumn<bool>("gere");
        QTest::newRow("global administrator") << 0 << true;
        QTest::newRow("level 1") << 1 << true;
        QTest::newRow("level 2") << 2 << false;
        QTest::newRow("level 3") << 3 << false;
    }
    void gating()
    {
        QFETCH(int, nivel);
        QFETCH(bool, gere);
        // One area exists so the buttons are judged on a non-empty list.
        m_b.area(m_ctl, m_dep, QStringLiteral("COMPRAS"));
        Sessao::definirNivel(nivel);
        TfrmCriarProjetoInventario *f = abre();
        for (const char *b : {"spbNovo", "spbEditar", "spbExcluir", "spbRelatorios"})
            QCOMPARE(w<QWidget>(f, b)->isEnabled(), gere);
        // Opening an area stays enabled at every level, including 2 and 3.
        QVERIFY(w<QWidget>(f, "spbAbrir")->isEnabled());
        QCOMPARE(w<QWidget>(f, "spbDashboard")->isEnabled(), gere);
        // The code and e-mail buttons are hidden rather than disabled for levels that cannot
        // manage.
        for (const char *b : {"spbTrocarSenha", "spbMostrarSenha", "spbEnviarForm"})
            QCOMPARE(w<QWidget>(f, b)->isVisible(), gere);
        QVERIFY(!w<QWidget>(f, "spbAreasOperacionais")->isVisible()); // no assistant right
    }

    // Every row action on an empty list says there is no area.
    void emptyList()
    {
        TfrmCriarProjetoInventario *f = abre();
        // Six row actions are clicked on a list with no areas.
        for (const char *b :
             {"spbEditar", "spbAbrir", "spbTrocarSenha", "spbMostrarSenha", "spbEnviarForm", "spbExcluir"})
            clica(f, b);
        // Each of the six clicks must give exactly one SEM_AREA message.
        QCOMPARE(m_b.m_r->texts(), QStringList(6, TextosAreas::SEM_AREA));
        // Editing on an empty list must not open the detail editor.
        QVERIFY(!frmDetalheProjetoInventario->isVisible());
    }

    // ---------------------------------------------------------------- the editor

    // A new area after ORDEM 3: the defaults, the four checks in order, then
    // the stored row with its access code and its WHY twin.
    void newArea()
    {
        // Areas with ORDEM 1 to 3 already exist, so the new area must get ORDEM 4.
        for (int i = 1; i <= 3; ++i)
            m_b.area(m_ctl, m_dep, QStringLiteral("AREA %1").arg(i), {{QStringLiteral("ORDEM"), i}});
        TfrmCriarProjetoInventario *f = abre();
        clica(f, "spbNovo");
        TfrmDetalheProjetoInventario *d = frmDetalheProjetoInventario;
        QVERIFY(d->isVisible());
        // The editor is embedded in the main menu window rather than opened as a separate
        // top-level window.
        QCOMPARE(d->window(), static_cast<QWidget *>(m_b.m_menu.get()));
        QCOMPARE(w<QLineEdit>(d, "edtResp")->text(), QStringLiteral("CONSULTORIA"));
        QCOMPARE(w<QLineEdit>(d, "edtRespVal")->text(), QStringLiteral("GESTOR DE ÁREA"));
        // Creation date defaults to today, and the deadline on the next line to today plus 30
        // days, both shown as dd/MM/yyyy.
        QCOMPARE(w<QLineEdit>(d, "edtCriado")->text(), Clock::today().toString(QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(w<QLineEdit>(d, "edtLimite")->text(),
                 Clock::today().addDays(30).toString(QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(w<QComboBox>(d, "cbxDep")->currentText(), QStringLiteral("RH"));
        // The description counter starts at 600 characters left.
        QCOMPARE(w<QLabel>(d, "lblContador")->text(), QStringLiteral("600"));

        // Each failing save stops at the first missing field. The four saves here leave title,
        // then description, then responsible, then validator empty, in that order.
        clica(d, "spbSalvar");
        digita(w<QLineEdit>(d, "edtTitulo"), QStringLiteral("COMPRAS"));
        clica(d, "spbSalvar");
        digita(w<QPlainTextEdit>(d, "mmObs"), QStringLiteral("Compras de insumos"));
        // "Compras de insumos" is 18 characters, so the counter drops from 600 to 582.
        QCOMPARE(w<QLabel>(d, "lblContador")->text(), QStringLiteral("582"));
        digita(w<QLineEdit>(d, "edtResp"), QString());
        clica(d, "spbSalvar");
        digita(w<QLineEdit>(d, "edtResp"), QStringLiteral("Ana"));
        digita(w<QLineEdit>(d, "edtRespVal"), QString());
        clica(d, "spbSalvar");
        // The messages must come in the order the checks run, one per failed save.
        QCOMPARE(m_b.m_r->texts(),
                 (QStringList{TextosAreas::TITULO_OBRIGATORIO, TextosAreas::DESCRICAO_OBRIGATORIA,
                              TextosAreas::RESPONSAVEL_OBRIGATORIO, TextosAreas::VALIDACAO_OBRIGATORIA}));
        QVERIFY(d->isVisible());
        // After the last refusal, focus is on the field that failed, the validator.
        QCOMPARE(d->focusWidget(), static_cast<QWidget *>(w<QLineEdit>(d, "edtRespVal")));

        digita(w<QLineEdit>(d, "edtRespVal"), QStringLiteral("Bruno"));
        clica(d, "spbSalvar");
        QVERIFY(!d->isVisible());
        QVERIFY(f->isVisible());
        // Saving returns to the list with the side menu collapsed, as leaving does.
        QCOMPARE(m_b.m_menu->pnlLateral->maximumWidth(), 0);
        QCOMPARE(f->qryAreaGrid->value(QStringLiteral("TITULO_LOTEMAP")).toString(),
                 QStringLiteral("COMPRAS"));
        const int id = f->qryAreaGrid->value(QStringLiteral("ID_LOTEMAP")).toInt();
        // One concatenated query checks ORDEM, both names and the deadline. The date comes back in
        // ISO form, hence Qt::ISODate in the expected text.
        QCOMPARE(
            m_b.valor(QStringLiteral("SELECT CONCAT(ORDEM, '|', RESP_LOTEMAP, '|', RESPVAL_LOTEMAP, '|', "
                                     "DTAVAL_LOTMAP) FROM lotemapeamento WHERE ID_LOTEMAP = :A"),
                      {{QStringLiteral("A"), id}})
                .toString(),
            QStringLiteral("4|Ana|Bruno|") + Clock::today().addDays(30).toString(Qt::ISODate));
        // The stored code decodes to an 8-character access code.
        QVERIFY(AbrirCodigoAcesso(gravado(id)).value_or(QString()).size() == 8);
        // The twin is a 5W2H subgroup in group 3 with the area's title as its description, linked
        // through ID_SUBGRUPO5W2H.
        QCOMPARE(m_b.conta(QStringLiteral("SELECT COUNT(*) FROM subgrupo5w2h S JOIN lotemapeamento L ON "
                                          "L.ID_SUBGRUPO5W2H = S.ID_SUBGRUPO5W2H WHERE L.ID_LOTEMAP = :A AND "
                                          "S.ID_GRUPO5W2H = 3 AND S.DESC_SUBGRUPO5W2H = 'COMPRAS'"),
                           {{QStringLiteral("A"), id}}),
                 1);
    }

    // Renaming an area renames its twin, which keeps its key; the code stays.
    void editingKeepsTwinAndCode()
    {
        m_b.area(m_ctl, m_dep, QStringLiteral("COMPRAS"));
        TfrmCriarProjetoInventario *f = abre();
        clica(f, "spbNovo");
        preenche(frmDetalheProjetoInventario, QStringLiteral("VENDAS"));
        clica(frmDetalheProjetoInventario, "spbSalvar");
        const int id = f->qryAreaGrid->value(QStringLiteral("ID_LOTEMAP")).toInt();
        const QString codigo = gravado(id);
        // conta is used here to read the twin's id, not a count.
        const int gemeo =
            m_b.conta(QStringLiteral("SELECT ID_SUBGRUPO5W2H FROM lotemapeamento WHERE ID_LOTEMAP = :A"),
                      {{QStringLiteral("A"), id}});
        QVERIFY(gemeo > 0);

        seleciona(QStringLiteral("VENDAS"));
        clica(f, "spbEditar");
        TfrmDetalheProjetoInventario *d = frmDetalheProjetoInventario;
        QCOMPARE(w<QLineEdit>(d, "edtTitulo")->text(), QStringLiteral("VENDAS"));
        digita(w<QLineEdit>(d, "edtTitulo"), QStringLiteral("VENDAS ONLINE"));
        clica(d, "spbSalvar");
        QCOMPARE(titulos(), (QStringList{"COMPRAS", "VENDAS ONLINE"}));
        // Renaming leaves the stored access code untouched.
        QCOMPARE(gravado(id), codigo);
        QCOMPARE(
            m_b.valor(QStringLiteral("SELECT DESC_SUBGRUPO5W2H FROM subgrupo5w2h WHERE ID_SUBGRUPO5W2H = :S"),
                      {{QStringLiteral("S"), gemeo}})
                .toString(),
            QStringLiteral("VENDAS ONLINE"));
        // A successful rename produces no message at all.
        QCOMPARE(m_b.m_r->texts(), QStringList());

        // "Voltar" drops what was typed.
        clica(f, "spbEditar");
        digita(w<QLineEdit>(d, "edtTitulo"), QStringLiteral("DESCARTADO"));
        // "Voltar" closes without saving, so the grid keeps the earlier titles.
        clica(d, "spbVoltar");
        QVERIFY(!d->isVisible());
        QCOMPARE(titulos(), (QStringList{"COMPRAS", "VENDAS ONLINE"}));
    }

    // "Data Limite" typed whole over the date it shows, selected or from
    // Home, is the date stored; an impossible one is refused in the
    // program's words, the editor keeping it, and nothing is stored.
    void typedDeadlineIsStored_data()
    {
        // selecionado chooses between typing over the whole selected date and typing from Home; an
        // invalid gravada marks the row as one that must be refused.
        QTest::addColumn<bool>("selecionado");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QDate>("gravada"); // invalid: refused
        QTest::newRow("over the date selected") << true << "20/03/2027" << QDate(2027, 3, 20);
        QTest::newRow("from Home") << false << "20/03/2027" << QDate(2027, 3, 20);
        QTest::newRow("impossible, from Home") << false << "31/02/2027" << QDate();
        QTest::newRow("impossible, over the date selected") << true << "31/02/2027" << QDate();
    }
    void typedDeadlineIsStored()
    {
        QFETCH(bool, selecionado);
        QFETCH(QString, digitado);
        QFETCH(QDate, gravada);
        // Every required field is pre-filled, so the date is the only thing that can make the save
        // fail.
        const int id = m_b.area(m_ctl, m_dep, QStringLiteral("COMPRAS"),
                                {{QStringLiteral("DTAVAL_LOTMAP"), QDate(2027, 3, 14)},
                                 {QStringLiteral("OBS_LOTEMAP"), QStringLiteral("Compras de insumos")},
                                 {QStringLiteral("RESP_LOTEMAP"), QStringLiteral("Ana")},
                                 {QStringLiteral("RESPVAL_LOTEMAP"), QStringLiteral("Bruno")}});
        TfrmCriarProjetoInventario *f = abre();
        seleciona(QStringLiteral("COMPRAS"));
        clica(f, "spbEditar");
        TfrmDetalheProjetoInventario *d = frmDetalheProjetoInventario;
        auto *limite = w<QLineEdit>(d, "edtLimite");
        // The stored deadline 2027-03-14 is shown as 14/03/2027 before typing.
        QCOMPARE(limite->text(), QStringLiteral("14/03/2027"));
        limite->setFocus();
        if (selecionado)
            limite->selectAll();
        else
            QTest::keyClick(limite, Qt::Key_Home);
        QTest::keyClicks(limite, digitado);
        clica(d, "spbSalvar");
        const QDate guardada =
            m_b.valor(QStringLiteral("SELECT DTAVAL_LOTMAP FROM lotemapeamento WHERE ID_LOTEMAP = :A"),
                      {{QStringLiteral("A"), id}})
                .toDate();
        // Accepted case: no message, the editor closed and the typed date stored.
        if (gravada.isValid()) {
            QCOMPARE(m_b.m_r->texts(), QStringList());
            QVERIFY(!d->isVisible());
            QCOMPARE(guardada, gravada);
            return;
        }
        // Refused case: one message built by MensagemDataInvalida from the field label and the
        // exact text typed.
        QCOMPARE(m_b.m_r->texts(),
                 QStringList{MensagemDataInvalida(QStringLiteral("Data Limite"), digitado)});
        QVERIFY(d->isVisible());
        QCOMPARE(limite->text(), digitado);
        QCOMPARE(d->focusWidget(), static_cast<QWidget *>(limite));
        // The stored deadline is still the original one, so nothing was written.
        QCOMPARE(guardada, QDate(2027, 3, 14));
        // put right, it is stored
        limite->selectAll();
        // Eight digits without slashes are typed, and the stored result must be 2027-02-28.
        QTest::keyClicks(limite, QStringLiteral("28022027"));
        clica(d, "spbSalvar");
        QVERIFY(!d->isVisible());
        QCOMPARE(m_b.valor(QStringLiteral("SELECT DTAVAL_LOTMAP FROM lotemapeamento WHERE ID_LOTEMAP = :A"),
                           {{QStringLiteral("A"), id}})
                     .toDate(),
                 QDate(2027, 2, 28));
    }

    // Another user's session holds the area: the rename says the record is in
    // use and nothing was stored, the editor keeps what was typed, and the
    // same "Salvar" once the row is free renames it and its twin once.
    void renameWhileAnotherSessionHoldsTheArea()
    {
        // the program's connection with a short lock wait
        ConnectionParams p = m_b.org->params();
        // A one-second lock wait makes the blocked update give up quickly. The program's
        // connection is reopened with it.
        p.lockWaitTimeout = 1;
        QVERIFY(m_b.org->open(p));
        TfrmCriarProjetoInventario *f = abre();
        clica(f, "spbNovo");
        preenche(frmDetalheProjetoInventario, QStringLiteral("VENDAS"));
        clica(frmDetalheProjetoInventario, "spbSalvar");
        const int id = f->qryAreaGrid->value(QStringLiteral("ID_LOTEMAP")).toInt();
        auto subgrupos = [&](const QString &nome) {
            return m_b.conta(QStringLiteral("SELECT COUNT(*) FROM subgrupo5w2h WHERE DESC_SUBGRUPO5W2H = :N"),
                             {{QStringLiteral("N"), nome}});
        };
        QCOMPARE(subgrupos(QStringLiteral("VENDAS")), 1);

        // A second connection, opened outside the program, stands in for another user's session.
        Connection outra(QStringLiteral("outra-sessao"));
        QVERIFY(outra.open(TestDb::serverParams(m_b.org->databaseName())));
        QVERIFY(outra.beginTransaction());
        // SELECT ... FOR UPDATE inside an open transaction holds the row lock until rollback.
        QVERIFY(outra.row(
            QStringLiteral("SELECT ID_LOTEMAP FROM lotemapeamento WHERE ID_LOTEMAP = :A FOR UPDATE"),
            {{QStringLiteral("A"), id}}));
        seleciona(QStringLiteral("VENDAS"));
        clica(f, "spbEditar");
        TfrmDetalheProjetoInventario *d = frmDetalheProjetoInventario;
        digita(w<QLineEdit>(d, "edtTitulo"), QStringLiteral("VENDAS ONLINE"));
        // Cleared so the check below sees only what this save produced.
        m_b.m_r->clear();
        clica(d, "spbSalvar");
        QCOMPARE(m_b.m_r->texts().size(), 1);
        // The message must contain the record-in-use text; the full text is printed if it does
        // not.
        QVERIFY2(m_b.m_r->texts().first().contains(textoRegistroEmUso()),
                 qPrintable(m_b.m_r->texts().first()));
        QVERIFY(d->isVisible());
        // The typed title stays in the editor after the refusal.
        QCOMPARE(w<QLineEdit>(d, "edtTitulo")->text(), QStringLiteral("VENDAS ONLINE"));
        QCOMPARE(m_b.valor(QStringLiteral("SELECT TITULO_LOTEMAP FROM lotemapeamento WHERE ID_LOTEMAP = :A"),
                           {{QStringLiteral("A"), id}})
                     .toString(),
                 QStringLiteral("VENDAS"));
        // Neither the area nor its twin was renamed, so the two are written together or not at
        // all.
        QCOMPARE(subgrupos(QStringLiteral("VENDAS ONLINE")), 0);

        // Rolling back releases the lock, so the same "Salvar" can now succeed.
        QVERIFY(outra.rollback());
        m_b.m_r->clear();
        clica(d, "spbSalvar");
        QVERIFY2(m_b.m_r->texts().isEmpty(), qPrintable(m_b.m_r->texts().join(u'|')));
        QVERIFY(!d->isVisible());
        QCOMPARE(titulos(), QStringList{QStringLiteral("VENDAS ONLINE")});
        // A single row shows the retry updated the area instead of inserting a copy.
        QCOMPARE(m_b.conta(QStringLiteral("SELECT COUNT(*) FROM lotemapeamento")), 1);
        QCOMPARE(subgrupos(QStringLiteral("VENDAS ONLINE")), 1);
        // The twin was renamed, not duplicated: one VENDAS ONLINE and no VENDAS left.
        QCOMPARE(subgrupos(QStringLiteral("VENDAS")), 0);
    }

    // A save the database refuses keeps the editor open with the input; the next try stores it once.
    void refusedSaveKeepsTheEditor()
    {
        TfrmCriarProjetoInventario *f = abre();
        // The trigger makes every insert into lotemapeamento fail with SQLSTATE 45000 and the text
        // "recusado pelo banco".
        m_b.exec(QStringLiteral("CREATE TRIGGER trg_recusa_area BEFORE INSERT ON lotemapeamento FOR EACH ROW "
                                "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'recusado pelo banco'"));
        clica(f, "spbNovo");
        TfrmDetalheProjetoInventario *d = frmDetalheProjetoInventario;
        preenche(d, QStringLiteral("COMPRAS"));
        clica(d, "spbSalvar");
        // The trigger is dropped before any assertion, because a failing QCOMPARE returns at once
        // and would otherwise leave it in place.
        m_b.exec(QStringLiteral("DROP TRIGGER trg_recusa_area"));
        QCOMPARE(m_b.m_r->texts().size(), 1);
        // The message starts with the program's own text and carries the database's reason.
        QVERIFY(m_b.m_r->texts().first().startsWith(TextosAreas::ERRO_CADASTRAR_AREA));
        QVERIFY(m_b.m_r->texts().first().contains(QStringLiteral("recusado pelo banco")));
        QVERIFY(d->isVisible());
        QCOMPARE(w<QLineEdit>(d, "edtTitulo")->text(), QStringLiteral("COMPRAS"));
        // The description typed by preenche survives the refusal unchanged.
        QCOMPARE(w<QPlainTextEdit>(d, "mmObs")->toPlainText(),
                 QStringLiteral("Compras de insumos e contratos com fornecedores"));

        clica(d, "spbSalvar");
        QVERIFY(!d->isVisible());
        QCOMPARE(titulos(), QStringList{QStringLiteral("COMPRAS")});
        // The refused insert left no row behind, and the retry stored exactly one.
        QCOMPARE(m_b.conta(QStringLiteral("SELECT COUNT(*) FROM lotemapeamento")), 1);
    }

    void editorAssistantAndHelp()
    {
        TfrmCriarProjetoInventario *f = abre();
        clica(f, "spbNovo");
        TfrmDetalheProjetoInventario *d = frmDetalheProjetoInventario;
        // The assistant with an empty title gives "Escreva um argumento...", and help gives a text
        // broken with \r.
        clica(d, "spbChat");
        clica(d, "spbAjuda");
        QCOMPARE(
            m_b.m_r->texts(),
            (QStringList{QStringLiteral("Escreva um argumento..."),
                         QStringLiteral("RESPONSÁVEL LANÇAMENTO:\rMembro do Grupo de Apoio designado\rpor "
                                        "preencher o formulário orientativo \rdo Inventário de Atividades de "
                                        "Tratamento e \rMapeamento de Dados")}));
        digita(w<QLineEdit>(d, "edtTitulo"), QStringLiteral("COMPRAS"));
        QString titulo;
        bool modal = false;
        // Captured by reference and run while the assistant is up, to check that it is modal and
        // to read its title.
        quandoAbrir([&] {
            modal = QApplication::activeModalWidget() == frmChatAtividade;
            titulo = w<QLabel>(frmChatAtividade, "lblTITULO")->text();
            clica(frmChatAtividade, "btnVoltar");
        });
        clica(d, "spbChat");
        QVERIFY(modal);
        QCOMPARE(titulo, QStringLiteral("ÁREA : COMPRAS"));
        // cCHAT holds the prompt built from the area title and the department name.
        QCOMPARE(
            cCHAT,
            QStringLiteral("Faça um resumo com 500 caracteres sobre o setor De: COMPRAS do DEPARTAMENTO RH"));
        clica(d, "spbVoltar");
    }

    // ---------------------------------------------------------------- deleting

    void deleting()
    {
        // Three areas with ORDEM 1 to 3 let the renumbering after deletion be checked.
        for (int i = 1; i <= 3; ++i)
            m_b.area(m_ctl, m_dep, QStringLiteral("AREA %1").arg(i), {{QStringLiteral("ORDEM"), i}});
        TfrmCriarProjetoInventario *f = abre();
        // The three captcha lines are expected as one message joined by newlines.
        const QStringList captcha{TextosAreas::CAPTCHA_AREA_1 + u'\n' + TextosAreas::CAPTCHA_AREA_2 + u'\n' +
                                  TextosAreas::CAPTCHA_AREA_3};
        seleciona(QStringLiteral("AREA 2"));
        // First try: the confirmation is answered No. Second try: Yes, but the captcha is failed.
        m_b.m_r->answerNo();
        clica(f, "spbExcluir");
        m_b.m_r->answerYes();
        m_b.m_r->answerCaptcha(false);
        clica(f, "spbExcluir");
        // Neither refusal deleted anything.
        QCOMPARE(titulos().size(), 3);
        QCOMPARE(
            m_b.m_r->texts(),
            (QStringList{TextosAreas::PERGUNTA_EXCLUIR_AREA, TextosAreas::PERGUNTA_EXCLUIR_AREA} << captcha));

        m_b.m_r->clear();
        // AREA 2 is selected again before the next try.
        seleciona(QStringLiteral("AREA 2"));
        m_b.m_r->answerYes();
        m_b.m_r->answerCaptcha(true);
        clica(f, "spbExcluir");
        QCOMPARE(m_b.m_r->texts(), QStringList{TextosAreas::PERGUNTA_EXCLUIR_AREA} << captcha);
        QCOMPARE(titulos(), (QStringList{"AREA 1", "AREA 3"}));
        // Remaining areas are renumbered without a gap: AREA 3 moves from ORDEM 3 to 2.
        QCOMPARE(ordem(), (QStringList{"AREA 1=1", "AREA 3=2"}));
    }

    // ---------------------------------------------------------------- the access code

    // A level-1 user types the code of an area that has one; wrong codes say
    // so, the fifth in a row locks the area for the session.
    void accessPanel()
    {
        const int compras = m_b.area(m_ctl, m_dep, QStringLiteral("COMPRAS"));
        const int vendas = m_b.area(m_ctl, m_dep, QStringLiteral("VENDAS"));
        const int livre = m_b.area(m_ctl, m_dep, QStringLiteral("ESTOQUE"));
        // TrocarCodigoAcesso gives COMPRAS and VENDAS a code. ESTOQUE never gets one, so it must
        // open without the panel.
        const QString codigoCompras = *TrocarCodigoAcesso(*m_b.org, compras);
        const QString codigoVendas = *TrocarCodigoAcesso(*m_b.org, vendas);
        TfrmCriarProjetoInventario *f = abre();
        // The code field echoes each character as '*'.
        QCOMPARE(w<QLineEdit>(f, "edtSenha")->echoMode(), QLineEdit::Password);
        QCOMPARE(w<QLineEdit>(f, "edtSenha")
                     ->style()
                     ->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, w<QLineEdit>(f, "edtSenha")),
                 int('*'));

        seleciona(QStringLiteral("VENDAS"));
        clica(f, "spbAbrir");
        QVERIFY(w<QFrame>(f, "pnlSenha")->isVisible());
        QCOMPARE(w<QLabel>(f, "lblSenhaArea")->text(), QStringLiteral("VENDAS"));
        digita(w<QLineEdit>(f, "edtSenha"), codigoVendas);
        clica(f, "spbEntrar");
        QVERIFY(!w<QFrame>(f, "pnlSenha")->isVisible());
        // The right code closes the panel and makes VENDAS the current area.
        QCOMPARE(InventarioAtual::instancia().area(), vendas);

        seleciona(QStringLiteral("COMPRAS"));
        clica(f, "spbAbrir");
        // The code field is emptied when the panel opens for another area.
        QVERIFY(w<QLineEdit>(f, "edtSenha")->text().isEmpty());
        // Five wrong codes in a row, "00000000" to "00000004".
        for (int i = 0; i < 5; ++i) {
            digita(w<QLineEdit>(f, "edtSenha"), QStringLiteral("0000000%1").arg(i));
            clica(f, "spbEntrar");
        }
        // The first four each say the code is wrong; the fifth locks COMPRAS and closes the panel.
        QCOMPARE(m_b.m_r->texts(), QStringList(4, TextosAreas::SENHA_INVALIDA)
                                       << TextosAreas::SENHA_BLOQUEADA);
        QVERIFY(!w<QFrame>(f, "pnlSenha")->isVisible());
        m_b.m_r->clear();
        clica(f, "spbAbrir");
        digita(w<QLineEdit>(f, "edtSenha"), codigoCompras);
        // Once locked, even the correct code is refused, and VENDAS stays the current area.
        clica(f, "spbEntrar");
        QCOMPARE(m_b.m_r->texts(), QStringList{TextosAreas::SENHA_BLOQUEADA});
        QCOMPARE(InventarioAtual::instancia().area(), vendas);
        // The lock is logged as the latest entry.
        QVERIFY(m_b.logs().last().startsWith(TextosAreas::LOG_BLOQUEOU_AREA_NEGOCIO + u'|'));

        // "SAIR" leaves the panel; an area without a code opens at once.
        m_b.m_r->clear();
        seleciona(QStringLiteral("VENDAS"));
        clica(f, "spbAbrir");
        clica(f, "spbSair");
        QVERIFY(!w<QFrame>(f, "pnlSenha")->isVisible());
        seleciona(QStringLiteral("ESTOQUE"));
        clica(f, "spbAbrir");
        QVERIFY(!w<QFrame>(f, "pnlSenha")->isVisible());
        QCOMPARE(InventarioAtual::instancia().area(), livre);

        // The global administrator is never asked.
        Sessao::definirNivel(0);
        seleciona(QStringLiteral("VENDAS"));
        clica(f, "spbAbrir");
        QVERIFY(!w<QFrame>(f, "pnlSenha")->isVisible());
        QCOMPARE(InventarioAtual::instancia().area(), vendas);
        QCOMPARE(m_b.m_r->texts(), QStringList());
    }

    // Closing the activity list re-reads the areas' totals, the entered area kept current.
    void closingTheListRefreshesTotals()
    {
        m_b.area(m_ctl, m_dep, QStringLiteral("COMPRAS"));
        const int vendas = m_b.area(m_ctl, m_dep, QStringLiteral("VENDAS"));
        // Level 0 skips the access panel so the activity list opens directly.
        Sessao::definirNivel(0);
        TfrmCriarProjetoInventario *f = abre();
        seleciona(QStringLiteral("VENDAS"));
        clica(f, "spbAbrir");
        QVERIFY(frmGridAtividade->isVisible());
        // The activity is added in the database while the list is open, so only a re-read can show
        // it.
        m_b.atividade(vendas, QStringLiteral("Pedidos de clientes"), {});
        // After closing, VENDAS is still selected and the total reads "0001".
        clica(frmGridAtividade, "spbVoltar");
        QCOMPARE(f->qryAreaGrid->value(QStringLiteral("TITULO_LOTEMAP")).toString(),
                 QStringLiteral("VENDAS"));
        QCOMPARE(w<QLabel>(f, "lblTotal")->text(), QStringLiteral("0001"));
    }

    // "Mostrar Senha" shows the area's code, "Trocar Senha" a new one it stores.
    void showAndChangeCode()
    {
        const int id = m_b.area(m_ctl, m_dep, QStringLiteral("COMPRAS"));
        const QString antes = *TrocarCodigoAcesso(*m_b.org, id);
        TfrmCriarProjetoInventario *f = abre();
        QString titulo, texto;
        // Registered before the click because the message window is modal.
        leMensagem(&titulo, &texto);
        clica(f, "spbMostrarSenha");
        QCOMPARE(titulo, TextosAreas::TITULO_SENHA);
        // The message text is a newline followed by the stored code.
        QCOMPARE(texto, u'\n' + antes);

        leMensagem(&titulo, &texto);
        clica(f, "spbTrocarSenha");
        // The new code is read back from the database, not from the message.
        const QString depois = *LerCodigoAcesso(*m_b.org, id);
        QVERIFY(depois != antes);
        // The message shows the fixed heading, then a blank line, then the new stored code.
        QCOMPARE(texto, QStringLiteral("\nNOVA SENHA CRIADA\n\n") + depois);
        QCOMPARE(m_b.m_r->texts(), QStringList());
    }

    // ---------------------------------------------------------------- the respondent e-mail

    // The button asks first, with the progress bar shown; No sends nothing.
    void respondentEmailAbort()
    {
        m_b.area(m_ctl, m_dep, QStringLiteral("COMPRAS"));
        TfrmCriarProjetoInventario *f = abre();
        QVERIFY(!w<QProgressBar>(f, "pbEnvio")->isVisible());
        bool barra = false;
        // Runs while the question is up: it records whether the progress bar is visible and
        // answers No.
        m_b.m_r->answerWith([&](const DialogRequest &) {
            barra = w<QProgressBar>(f, "pbEnvio")->isVisible();
            return QVariant(false);
        });
        clica(f, "spbEnviarForm");
        QVERIFY(barra);
        // Answering No gives the abort message and sends nothing.
        QCOMPARE(m_b.m_r->texts(), (QStringList{TextosAreas::PERGUNTA_ENVIAR, TextosAreas::ENVIO_ABORTADO}));
        QVERIFY(!w<QProgressBar>(f, "pbEnvio")->isVisible());
        // The bar is hidden again and the button re-enabled, so the user can retry.
        QVERIFY(w<QWidget>(f, "spbEnviarForm")->isEnabled());
    }
};

// QTEST_MAIN supplies main(), creates the application and runs each private slot as a test, with
// init() and cleanup() around it. The .moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(TestCriarProjetoInventario)
#include "tst_criarprojetoinventario.moc"
