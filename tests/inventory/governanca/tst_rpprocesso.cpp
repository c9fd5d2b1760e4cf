// The risks of an activity through their windows: the risks editor (grid,
// colours, sorting, the "Plano de Ação" button, the risk's catalogue values,
// the level word, the measures copied once), the risk picker (search, double
// click, "Incluir", "Remover", the detail panel), the new catalogue risk and
// the measures of one risk.

#include "GuardaDigitado.h"
#include "TelasGovernanca.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "uMSProcesso.h"
#include "uNovaMedidaProcesso.h"
#include "uNovoRisco.h"
#include "uRPProcesso.h"
#include "uRiscoMedidaProcesso.h"
#include "uSelecionarRiscos.h"

// Exercises an activity's risk windows on one shared fixture. Rows are seeded straight into
// rpprocesso or created through the windows. Each test then compares grids, combo boxes and dialog
// texts with what riscos(), planos() and direct queries read back. The picker, new-risk and
// new-measure forms are global objects, so cleanup closes them by hand. It then checks that no
// unexpected dialog appeared and ends the activity before the next test starts a new one.
class TestRPProcesso : public QObject
{
    Q_OBJECT

    TelasGovernanca m_t;

    // Inserts one risk of the current activity for licensee 1 with OK_RPPROCESSO 0 and the level
    // word stored exactly as given, not computed; the returned value is later compared with the
    // row's ID_RPPROCESSO.
    int risco(int rp, const QVariant &prob, const QVariant &impacto, const QString &nivel)
    {
        return m_t.base.inserir(QStringLiteral("rpprocesso"), {{QStringLiteral("ID_LICENCIADO"), 1},
                                                               {QStringLiteral("ID_PROCESSO"), m_t.atv},
                                                               {QStringLiteral("ID_RP"), rp},
                                                               {QStringLiteral("OK_RPPROCESSO"), 0},
                                                               {QStringLiteral("PROB_RPPROCESSO"), prob},
                                                               {QStringLiteral("IMPAC_RPPROCESSO"), impacto},
                                                               {QStringLiteral("RISCO_RPPROCESSO"), nivel}});
    }

    // Reads the activity's risks in insertion order as name|level|measure ids, the ids
    // comma-joined in the order added, e.g. VAZAMENTO DE DADOS|MODERADO|backup,cripto; a risk
    // without measures ends in an empty part.
    QStringList riscos()
    {
        QStringList r;
        Dataset ds(m_t.base.org.get());
        ds.setSql(QStringLiteral(
            "SELECT C.DESC_RP, R.RISCO_RPPROCESSO, (SELECT GROUP_CONCAT(M.ID_MS ORDER BY M.ID_MEDRPPROCESSO) "
            "FROM medidasrpprocesso M WHERE M.ID_RPPROCESSO = R.ID_RPPROCESSO) FROM rpprocesso R JOIN "
            "riscoprivacidade C ON C.ID_RP = R.ID_RP WHERE R.ID_PROCESSO = :P ORDER BY R.ID_RPPROCESSO"));
        ds.setParam(QStringLiteral("P"), m_t.atv);
        // On a failed query the error text becomes the only element, so the comparison that
        // follows fails and shows it.
        if (!ds.open())
            return {ds.lastError()};
        for (ds.first(); !ds.eof(); ds.next())
            r << textoValor(ds.value(0)) + u'|' + textoValor(ds.value(1)) + u'|' + textoValor(ds.value(2));
        return r;
    }

    static QStringList coluna(QTableView *g, int c) { return TelasInventario::coluna(g, c); }

    // Reloads the shared activity data so rows inserted directly into the database appear in
    // windows opened afterwards.
    void reabrir() { QVERIFY(DadosAtividade::instancia().AtualizarMapeamento()); }

    // Selects catalogue rows of the picker by name.
    void seleciona(const QStringList &nomes)
    {
        auto *g = w<QTableView>(frmSelecionarRiscos, "dbgCatalogo");
        // Cleared first so only the named rows end up selected; names absent from column 0 are
        // skipped.
        g->clearSelection();
        for (int i = 0; i < g->model()->rowCount(); ++i)
            if (nomes.contains(g->model()->index(i, 0).data().toString()))
                g->selectionModel()->select(g->model()->index(i, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    void pesquisa(const QString &texto)
    {
        // Cleared before typing so each search starts from an empty box rather than extending the
        // last text.
        w<QLineEdit>(frmSelecionarRiscos, "edtPesquisa")->clear();
        acrescenta(w<QLineEdit>(frmSelecionarRiscos, "edtPesquisa"), texto);
    }

private slots:
    void initTestCase()
    {
        m_t.umaVez = true; // one program for every function
        QVERIFY(m_t.preparar(QStringLiteral("rpproc")));
    }
    void cleanupTestCase() { m_t.descartar(); }
    void init() { QVERIFY(m_t.iniciarAtividade()); }
    void cleanup()
    {
        m_t.fecharJanelas();
        for (QWidget *j :
             std::initializer_list<QWidget *>{frmSelecionarRiscos, frmNovoRisco, frmNovaMedidaProcesso})
            j->close();
        // Checked after every window is closed, so a dialog raised while closing also counts.
        QCOMPARE(m_t.m_r->unexpected(), 0);
        m_t.terminar();
    }

    // The grid: titles, words, their colours, sorting by name and by level;
    // "Plano de Ação" only with the switch on.
    void gridColoursAndSorting()
    {
        // Inserted out of name order, so the grid's alphabetical order comes from the window and
        // not from insertion.
        risco(m_t.rpVazamento, 3, 3, QStringLiteral("MODERADO"));
        risco(m_t.rpAcesso, 5, 5, QStringLiteral("MUITO ALTO"));
        risco(m_t.rpPerda, 1, 2, QStringLiteral("MUITO BAIXO"));
        reabrir();
        m_t.chaves(true);
        TfrmRPProcesso *j = m_t.abrir<TfrmRPProcesso>("frmRPProcesso");
        QVERIFY(w<QPushButton>(j, "spbPlano")->isVisible());
        auto *g = w<QTableView>(j, "dbgRP");
        QAbstractItemModel *m = g->model();
        QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("IDENTIFICAÇÃO DO RISCO"));
        QCOMPARE(m->headerData(3, Qt::Horizontal).toString(), QStringLiteral("RISCO"));
        // Column 1 shows the probability as a feminine word and column 2 the impact as a masculine
        // one: 5 is MUITO ALTA or MUITO ALTO, 3 MODERADA or MODERADO, 1 MUITO BAIXA, 2 BAIXO.
        QCOMPARE(coluna(g, 0),
                 (QStringList{QStringLiteral("ACESSO INDEVIDO"), QStringLiteral("PERDA DE DADOS"),
                              QStringLiteral("VAZAMENTO DE DADOS")}));
        QCOMPARE(coluna(g, 1), (QStringList{QStringLiteral("MUITO ALTA"), QStringLiteral("MUITO BAIXA"),
                                            QStringLiteral("MODERADA")}));
        QCOMPARE(coluna(g, 2), (QStringList{QStringLiteral("MUITO ALTO"), QStringLiteral("BAIXO"),
                                            QStringLiteral("MODERADO")}));
        // Row 2 is VAZAMENTO DE DADOS: moderate cells get (255,174,136) with white text, MUITO
        // ALTO in row 0 gets (242,0,0), BAIXO in row 1 gets (159,255,207) with grey text, and the
        // name column has no background.
        const QModelIndex moderada = m->index(2, 1);
        QCOMPARE(moderada.data(Qt::BackgroundRole).value<QColor>(), QColor(255, 174, 136));
        QCOMPARE(moderada.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
        QCOMPARE(m->index(2, 3).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 174, 136));
        QCOMPARE(m->index(0, 3).data(Qt::BackgroundRole).value<QColor>(), QColor(242, 0, 0));
        QCOMPARE(m->index(1, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(159, 255, 207));
        QCOMPARE(m->index(1, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(126, 126, 126));
        QCOMPARE(int(m->index(0, 1).data(Qt::TextAlignmentRole).toInt() & Qt::AlignHCenter),
                 int(Qt::AlignHCenter));
        QVERIFY(!m->index(0, 0).data(Qt::BackgroundRole).isValid());

        // Column 3 sorts by the level text alphabetically, so MODERADO precedes MUITO ALTO and
        // MUITO BAIXO rather than following severity.
        emit g->horizontalHeader()->sectionClicked(3);
        QCOMPARE(coluna(g, 3), (QStringList{QStringLiteral("MODERADO"), QStringLiteral("MUITO ALTO"),
                                            QStringLiteral("MUITO BAIXO")}));
        emit g->horizontalHeader()->sectionClicked(1); // not a sorting column
        QCOMPARE(coluna(g, 3).first(), QStringLiteral("MODERADO"));
        // Sorting back by name puts ACESSO INDEVIDO first, the risk the plan items below name.
        emit g->horizontalHeader()->sectionClicked(0);
        QCOMPARE(coluna(g, 0).first(), QStringLiteral("ACESSO INDEVIDO"));

        // each press of "Plano de Ação" appends one more item for the current risk
        aperta(j, "spbPlano");
        aperta(j, "spbPlano");
        QCOMPARE(m_t.planos().size(), 2);
        QVERIFY(m_t.planos().first().startsWith(
            QStringLiteral("AVALIAR A IMPLEMENTAÇÃO DAS SUGESTÕES SOBRE O RISCO: ACESSO INDEVIDO|")));

        // The switch is turned off and the window reopened; with it off the button is hidden.
        j->close();
        m_t.chaves(false);
        j = m_t.abrir<TfrmRPProcesso>("frmRPProcesso");
        QVERIFY(!w<QPushButton>(j, "spbPlano")->isVisible());
    }

    // The level word from the probability and impact chosen in the window.
    void levelWordOfTheChoice_data()
    {
        QTest::addColumn<QString>("probabilidade");
        QTest::addColumn<QString>("impacto");
        QTest::addColumn<QString>("nivel");
        // Row names give probability x impact as numbers: ALTA 4, BAIXO 2, MODERADA or MODERADO 3,
        // ALTO 4, MUITO ALTA or MUITO ALTO 5.
        QTest::newRow("4x2") << "ALTA"
                             << "BAIXO"
                             << "BAIXO";
        QTest::newRow("3x3") << "MODERADA"
                             << "MODERADO"
                             << "MODERADO";
        QTest::newRow("4x3") << "ALTA"
                             << "MODERADO"
                             << "MODERADO";
        QTest::newRow("4x4") << "ALTA"
                             << "ALTO"
                             << "ALTO";
        QTest::newRow("5x4") << "MUITO ALTA"
                             << "ALTO"
                             << "ALTO";
        QTest::newRow("5x5") << "MUITO ALTA"
                             << "MUITO ALTO"
                             << "MUITO ALTO";
        // With no probability chosen, impact BAIXO still yields MUITO BAIXO.
        QTest::newRow("sem probabilidade") << ""
                                           << "BAIXO"
                                           << "MUITO BAIXO";
    }

    void levelWordOfTheChoice()
    {
        QFETCH(QString, probabilidade);
        QFETCH(QString, impacto);
        QFETCH(QString, nivel);
        TfrmRPProcesso *j = m_t.abrir<TfrmRPProcesso>("frmRPProcesso");
        aperta(j, "spbNovo");
        // PERDA DE DADOS brings no probability and impact 2, so each row sets its probability only
        // where given and always its impact; the word must match both in the table and in grid
        // column 3.
        escolhe(j, "cbxRP", QStringLiteral("PERDA DE DADOS")); // no probability, impact 2
        if (!probabilidade.isEmpty())
            escolhe(j, "cbxProbabilidade", probabilidade);
        escolhe(j, "cbxImpacto", impacto);
        aperta(j, "spbSalvar");
        QCOMPARE(m_t.base.valor(QStringLiteral("SELECT RISCO_RPPROCESSO FROM rpprocesso")).toString(), nivel);
        QCOMPARE(coluna(w<QTableView>(j, "dbgRP"), 3), QStringList{nivel});
    }

    // "Novo": nothing chosen is refused with its message and the focus on the
    // risk box; the choice brings the catalogue's opinion, probability and
    // impact; the first save copies the suggested measures, a save after
    // "Editar" copies none again.
    void newRiskWithItsMeasuresOnce()
    {
        TfrmRPProcesso *j = m_t.abrir<TfrmRPProcesso>("frmRPProcesso");
        aperta(j, "spbNovo");
        // Saving with no risk is refused with one message, focus on the risk box, and the dataset
        // still in Insert.
        aperta(j, "spbSalvar");
        QCOMPARE(m_t.m_r->texts(), QStringList{QStringLiteral("Selecione um tipo de risco")});
        QCOMPARE(j->focusWidget(), w<QComboBox>(j, "cbxRP"));
        QCOMPARE(j->dataset()->state(), Dataset::Insert);

        // Text typed first is replaced by the catalogue's opinion once the risk is chosen,
        // together with its probability ALTA and impact MODERADO.
        digita(j, "mmoDET_RPPROCESSO", QStringLiteral("digitado"));
        escolhe(j, "cbxRP", QStringLiteral("VAZAMENTO DE DADOS"));
        QCOMPARE(w<QPlainTextEdit>(j, "mmoDET_RPPROCESSO")->toPlainText(),
                 QStringLiteral("vazamento de dados"));
        QCOMPARE(w<QComboBox>(j, "cbxProbabilidade")->currentText(), QStringLiteral("ALTA"));
        QCOMPARE(w<QComboBox>(j, "cbxImpacto")->currentText(), QStringLiteral("MODERADO"));
        // ALTA with MODERADO stores MODERADO, as in the 4x3 row, and copies the catalogue's two
        // measures in order.
        aperta(j, "spbSalvar");
        QCOMPARE(
            riscos(),
            QStringList{
                QStringLiteral("VAZAMENTO DE DADOS|MODERADO|%1,%2").arg(m_t.msBackup).arg(m_t.msCripto)});

        // After Editar, impact MUITO ALTO turns the level into ALTO, yet the measure ids stay the
        // same two and are not copied again.
        aperta(j, "spbEditar");
        escolhe(j, "cbxImpacto", QStringLiteral("MUITO ALTO"));
        aperta(j, "spbSalvar");
        QCOMPARE(
            riscos(),
            QStringList{QStringLiteral("VAZAMENTO DE DADOS|ALTO|%1,%2").arg(m_t.msBackup).arg(m_t.msCripto)});
        // No plan item here; this test never turns the switch on.
        QCOMPARE(m_t.planos(), QStringList());
    }

    // The search keeps the names that contain the text typed, in capitals,
    // a quote and a percent sign included as themselves.
    void pickerSearch_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QStringList>("lista");
        // The empty search lists all five risks, the fixture's three and the two added by the
        // test, in name order.
        QTest::newRow("vazio") << ""
                               << ""
                               << QStringList{QStringLiteral("ACESSO INDEVIDO"),
                                              QStringLiteral("PERDA DE DADOS"),
                                              QStringLiteral("RISCO 100 CRITICO"),
                                              QStringLiteral("RISCO 100% 'CRITICO'"),
                                              QStringLiteral("VAZAMENTO DE DADOS")};
        // Lower-case input is shown in capitals in the box and matches by containment.
        QTest::newRow("minúsculas") << "dados"
                                    << "DADOS"
                                    << QStringList{QStringLiteral("PERDA DE DADOS"),
                                                   QStringLiteral("VAZAMENTO DE DADOS")};
        // Percent sign and quote are matched literally; only the name containing 100% ' is kept.
        QTest::newRow("aspas e porcento") << "100% '"
                                          << "100% '" << QStringList{QStringLiteral("RISCO 100% 'CRITICO'")};
        // No name contains an underscore, so the list is empty; it does not act as a one-character
        // wildcard.
        QTest::newRow("sublinhado") << "_"
                                    << "_" << QStringList();
    }

    void pickerSearch()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, caixa);
        QFETCH(QStringList, lista);
        m_t.risco(QStringLiteral("RISCO 100% 'CRITICO'"), 1, 1);
        m_t.risco(QStringLiteral("RISCO 100 CRITICO"), 1, 1);
        reabrir();
        TfrmRPProcesso *j = m_t.abrir<TfrmRPProcesso>("frmRPProcesso");
        aperta(j, "spbSelecionar");
        QVERIFY(frmSelecionarRiscos->isVisible());
        pesquisa(digitado);
        QCOMPARE(w<QLineEdit>(frmSelecionarRiscos, "edtPesquisa")->text(), caixa);
        QCOMPARE(coluna(w<QTableView>(frmSelecionarRiscos, "dbgCatalogo"), 0), lista);
        // closing the picker undoes the search for the editor's risk box
        aperta(frmSelecionarRiscos, "spbVoltar");
        QCOMPARE(w<QComboBox>(j, "cbxRP")->count(), 5);
    }

    // A double click adds the risk alone; "Incluir" of three adds three, each
    // with its measures and (switch on) its item, and again on a second press;
    // "Remover" deletes at once; the edit image edits the opinion.
    void pickerAddsRisks()
    {
        m_t.chaves(true);
        TfrmRPProcesso *j = m_t.abrir<TfrmRPProcesso>("frmRPProcesso");
        aperta(j, "spbSelecionar");
        TfrmSelecionarRiscos *s = frmSelecionarRiscos;
        QVERIFY(!w<QWidget>(s, "pnlDetalhe")->isVisible());
        auto *catalogo = w<QTableView>(s, "dbgCatalogo");
        // A double click adds the row's risk alone, with no measures and no plan item, while
        // Incluir below gives the same ACESSO INDEVIDO its measure.
        emit catalogo->doubleClicked(catalogo->model()->index(0, 0)); // ACESSO INDEVIDO
        QCOMPARE(riscos(), QStringList{QStringLiteral("ACESSO INDEVIDO|MUITO ALTO|")});
        QCOMPARE(m_t.planos(), QStringList());

        catalogo->clearSelection();
        aperta(s, "spbIncluir"); // nothing selected: nothing added
        QCOMPARE(riscos().size(), 1);
        seleciona({QStringLiteral("VAZAMENTO DE DADOS"), QStringLiteral("ACESSO INDEVIDO"),
                   QStringLiteral("PERDA DE DADOS")});
        // Rows added from here on are compared by slicing riscos() from this count.
        const int antes = riscos().size();
        aperta(s, "spbIncluir");
        // Added in name order, not selection order, each with the catalogue's measures; PERDA DE
        // DADOS has none.
        const QStringList tres{
            QStringLiteral("ACESSO INDEVIDO|MUITO ALTO|%1").arg(m_t.msPerfis),
            QStringLiteral("PERDA DE DADOS|MUITO BAIXO|"),
            QStringLiteral("VAZAMENTO DE DADOS|MODERADO|%1,%2").arg(m_t.msBackup).arg(m_t.msCripto)};
        QCOMPARE(riscos().mid(antes), tres);
        QCOMPARE(m_t.planos().size(), 3);
        QCOMPARE(coluna(w<QTableView>(s, "dbgSelecionados"), 0).size(), antes + 3);
        // A second press adds the same three again; duplicates are not refused, and three more
        // plan items follow.
        aperta(s, "spbIncluir");
        QCOMPARE(riscos().mid(antes + 3), tres);
        QCOMPARE(m_t.planos().size(), 6);

        const int total = riscos().size();
        auto *selecionados = w<QTableView>(s, "dbgSelecionados");
        // Removing the first selected row deletes one risk at once, with no question asked.
        selecionados->setCurrentIndex(selecionados->model()->index(0, 0));
        aperta(s, "spbRemover");
        QCOMPARE(riscos().size(), total - 1);
        QCOMPARE(m_t.m_r->texts(), QStringList());

        aperta(s, "spbEditarItem");
        QVERIFY(w<QWidget>(s, "pnlDetalhe")->isVisible());
        const QString descricao = w<QLabel>(s, "lblDESC_RP")->text();
        QVERIFY(!descricao.isEmpty());
        // 250 characters are typed but 200 are stored, so the opinion is cut at 200.
        digita(s, "mmoDET_RPPROCESSO", QString(250, u'x'));
        aperta(s, "spbOk");
        QVERIFY(!w<QWidget>(s, "pnlDetalhe")->isVisible());
        QCOMPARE(m_t.base.conta(
                     QStringLiteral("SELECT COUNT(*) FROM rpprocesso WHERE DET_RPPROCESSO = REPEAT('x', "
                                    "200)")),
                 1);
    }

    // The new catalogue risk: its checks in order, then the risk is in the
    // picker's list and the editor's box at once; "Cancelar" adds nothing.
    void newCatalogueRisk()
    {
        TfrmRPProcesso *j = m_t.abrir<TfrmRPProcesso>("frmRPProcesso");
        aperta(j, "spbSelecionar");
        aperta(frmSelecionarRiscos, "spbNovoRisco");
        TfrmNovoRisco *n = frmNovoRisco;
        QVERIFY(n->isVisible());
        const QString obrigatorio = QStringLiteral("Descrição do risco é preenchimento obrigatório");
        // Each press shows only the first failing check: empty description, then empty detail with
        // the same message, then probability, then impact.
        aperta(n, "spbSalvar");
        acrescenta(w<QLineEdit>(n, "edtDESC_RP"), QStringLiteral("FRAUDE"));
        aperta(n, "spbSalvar");
        digita(n, "mmoDET_RP", QStringLiteral("uso indevido"));
        aperta(n, "spbSalvar");
        escolhe(n, "cbxPROB_RP", QStringLiteral("ALTA"));
        aperta(n, "spbSalvar");
        QCOMPARE(m_t.m_r->texts(),
                 (QStringList{obrigatorio, obrigatorio,
                              QStringLiteral("Selecione um nível de PROBABILIDADE do risco acontecer"),
                              QStringLiteral("Selecione um nível de IMPACTO se o risco se confirmar")}));
        escolhe(n, "cbxIMPAC_RP", QStringLiteral("ALTO"));
        aperta(n, "spbSalvar");
        QVERIFY(!n->isVisible());
        // ALTA and ALTO are both stored as 4, the licensee as 1, and RISCO_RP is left empty.
        QCOMPARE(m_t.base
                     .valor(QStringLiteral("SELECT CONCAT(DESC_RP, '|', DET_RP, '|', PROB_RP, '|', IMPAC_RP, "
                                           "'|', ID_LICENCIADO, '|', COALESCE(RISCO_RP, '')) FROM "
                                           "riscoprivacidade WHERE DESC_RP = 'FRAUDE'"))
                     .toString(),
                 QStringLiteral("FRAUDE|uso indevido|4|4|1|"));
        QVERIFY(
            coluna(w<QTableView>(frmSelecionarRiscos, "dbgCatalogo"), 0).contains(QStringLiteral("FRAUDE")));
        QVERIFY(w<QComboBox>(j, "cbxRP")->findText(QStringLiteral("FRAUDE")) >= 0);

        aperta(frmSelecionarRiscos, "spbNovoRisco");
        aperta(n, "spbCancelar");
        // Four catalogue risks, the fixture's three plus FRAUDE; after Cancelar qryRISCO is
        // browsing, not editing.
        QCOMPARE(m_t.base.conta(QStringLiteral("SELECT COUNT(*) FROM riscoprivacidade")), 4);
        QCOMPARE(DadosAtividade::instancia().qryRISCO->state(), Dataset::Browse);

        // Esc asks before the half-typed risk goes; Yes drops it as "Cancelar"
        // does: the next "Novo Risco" starts on a clean row, without an error
        aperta(frmSelecionarRiscos, "spbNovoRisco");
        acrescenta(w<QLineEdit>(n, "edtDESC_RP"), QStringLiteral("VAZAMENTO"));
        m_t.m_r->answerYes();
        QTest::keyClick(n, Qt::Key_Escape);
        QVERIFY(!n->isVisible());
        QVERIFY(m_t.m_r->texts(DialogKind::Question).contains(TextoPerguntaDescartar()));
        QCOMPARE(DadosAtividade::instancia().qryRISCO->state(), Dataset::Browse);
        // Counted after Esc, so the next check proves the new Novo Risco raised no message.
        const int mensagens = int(m_t.m_r->texts().size());
        aperta(frmSelecionarRiscos, "spbNovoRisco");
        QVERIFY(n->isVisible());
        QCOMPARE(m_t.m_r->texts().size(), mensagens);
        QVERIFY(w<QLineEdit>(n, "edtDESC_RP")->text().isEmpty());
        aperta(n, "spbCancelar");
        QCOMPARE(m_t.base.conta(QStringLiteral("SELECT COUNT(*) FROM riscoprivacidade")), 4);
    }

    // The measures of one risk: its title, the measure required, the
    // catalogue's text on a choice, the "vinculadss" question, and a new
    // catalogue measure from "+".
    void measuresOfARisk()
    {
        // The row id is kept to check the stored measure's ID_RPPROCESSO.
        const int r = risco(m_t.rpAcesso, 5, 5, QStringLiteral("MUITO ALTO"));
        reabrir();
        TfrmRPProcesso *j = m_t.abrir<TfrmRPProcesso>("frmRPProcesso");
        aperta(j, "spbMedidas");
        TfrmRiscoMedidaProcesso *m = frmRiscoMedidaProcesso;
        QVERIFY(m->isVisible());
        // No space follows the colon in the title.
        QCOMPARE(w<QLabel>(m, "lblTitulo")->text(),
                 QStringLiteral("MEDIDAS DE SEGURANÇA SUGERIDAS AO RISCO:ACESSO INDEVIDO"));
        aperta(m, "spbNovo");
        aperta(m, "spbSalvar");
        QCOMPARE(m_t.m_r->texts(), QStringList{QStringLiteral("Selecione uma medida de mitigação")});
        // Choosing BACKUP fills the detail with the catalogue text Copiar.
        escolhe(m, "cbxMS", QStringLiteral("BACKUP"));
        QCOMPARE(w<QPlainTextEdit>(m, "mmoDET_MEDRPPROCESSO")->toPlainText(), QStringLiteral("Copiar"));
        aperta(m, "spbSalvar");
        // Stored as risk row id, measure id, the fixture's controller id, licensee 1 and the
        // detail text.
        QCOMPARE(
            m_t.base
                .valor(QStringLiteral("SELECT CONCAT(ID_RPPROCESSO, '|', ID_MS, '|', ID_CONTROLADOR, '|', "
                                      "ID_LICENCIADO, '|', DET_MEDRPPROCESSO) FROM medidasrpprocesso"))
                .toString(),
            QStringLiteral("%1|%2|%3|1|Copiar").arg(r).arg(m_t.msBackup).arg(m_t.ctl));
        QCOMPARE(coluna(w<QTableView>(m, "dbgMedidas"), 0), QStringList{QStringLiteral("BACKUP")});

        m_t.m_r->clear();
        // No keeps the measure; the question text is compared character for character.
        m_t.m_r->answerNo();
        aperta(m, "spbExcluir");
        QCOMPARE(m_t.m_r->texts(),
                 QStringList{QStringLiteral("ATENÇÃO! \rPode haver movimentações vinculadas a este "
                                            "registro.\rA exlusão causará a perda total das "
                                            "lançamentos vinculadss")});
        QCOMPARE(m_t.base.conta(QStringLiteral("SELECT COUNT(*) FROM medidasrpprocesso")), 1);

        aperta(m, "spbNovo");
        // The + button is pressed while the measure row is in Insert, and the measure saved there
        // is offered in cbxMS at once.
        aperta(m, "spbNovaMedida");
        TfrmNovaMedidaProcesso *n = frmNovaMedidaProcesso;
        QVERIFY(n->isVisible());
        acrescenta(w<QLineEdit>(n, "edtDESC_MS"), QStringLiteral("ANONIMIZAÇÃO"));
        aperta(n, "spbSalvar");
        QVERIFY(!n->isVisible());
        escolhe(m, "cbxMS", QStringLiteral("ANONIMIZAÇÃO"));
        aperta(m, "spbSalvar");
        // The grid lists measures by name, so ANONIMIZAÇÃO precedes BACKUP.
        QCOMPARE(coluna(w<QTableView>(m, "dbgMedidas"), 0),
                 (QStringList{QStringLiteral("ANONIMIZAÇÃO"), QStringLiteral("BACKUP")}));
        // These measure saves produce no plan item.
        QCOMPARE(m_t.planos(), QStringList());
    }
};

QTEST_MAIN(TestRPProcesso)
#include "tst_rpprocesso.moc"
