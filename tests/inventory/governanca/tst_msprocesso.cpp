// The security measures of an activity through their windows: the editor
// (the catalogue's text on a choice, the attention tick, "Plano de Ação" for
// a measure marked inefficient only) and the measure picker.

#include "TelasGovernanca.h"

#include <QLabel>
#include <QLineEdit>

#include "uMSProcesso.h"
#include "uNovaMedidaProcesso.h"
#include "uSelecionarMS.h"

// Runs one program for all functions. Cleanup also closes the picker and the new-measure window,
// which are global forms that would otherwise stay open into the next function.
class TestMSProcesso : public QObject
{
    Q_OBJECT

    TelasGovernanca m_t;

    // The activity's measures joined with the catalogue, so each row shows the measure's name
    // rather than its ID_MS.
    QStringList medidas()
    {
        QStringList r;
        Dataset ds(m_t.base.org.get());
        ds.setSql(
            QStringLiteral("SELECT C.DESC_MS, M.DET_MSPROCESSO, M.OK_MSPROCESSO, M.ID_LOTEMAP, "
                           "M.ID_CONTROLADOR FROM msprocesso M JOIN medidaseguranca C ON C.ID_MS = M.ID_MS "
                           "WHERE M.ID_PROCESSO = :P ORDER BY M.ID_MSPROCESSO"));
        ds.setParam(QStringLiteral("P"), m_t.atv);
        if (!ds.open())
            return {ds.lastError()};
        for (ds.first(); !ds.eof(); ds.next()) {
            QStringList c;
            for (int i = 0; i < ds.fieldCount(); ++i)
                c << textoValor(ds.value(i));
            // Fields joined in select order: name, opinion, tick, area (ID_LOTEMAP) and
            // controller.
            r << c.join(u'|');
        }
        return r;
    }

    QString linha(const QString &nome, const QString &det, int ok)
    {
        // Every stored measure is expected to carry the activity's area and controller. For
        // example linha("BACKUP", "Copiar", 1) gives "BACKUP|Copiar|1|" followed by m_t.area, '|'
        // and m_t.ctl.
        return QStringLiteral("%1|%2|%3|%4|%5").arg(nome, det).arg(ok).arg(m_t.area).arg(m_t.ctl);
    }

private slots:
    void initTestCase()
    {
        m_t.umaVez = true; // one program for every function
        QVERIFY(m_t.preparar(QStringLiteral("msproc")));
    }
    void cleanupTestCase() { m_t.descartar(); }
    void init() { QVERIFY(m_t.iniciarAtividade()); }
    void cleanup()
    {
        m_t.fecharJanelas();
        // The picker and new-measure windows are closed after the governance windows, and before
        // the check for unexpected dialogs.
        for (QWidget *j : std::initializer_list<QWidget *>{frmSelecionarMS, frmNovaMedidaProcesso})
            j->close();
        QCOMPARE(m_t.m_r->unexpected(), 0);
        m_t.terminar();
    }

    // "Novo": the catalogue's text on a choice, the tick stored as 1; saving
    // makes no plan item, whatever the switch.
    void newMeasureMarkedInefficient()
    {
        m_t.chaves(true);
        TfrmMSProcesso *j = m_t.abrir<TfrmMSProcesso>("frmMSProcesso");
        aperta(j, "spbNovo");
        digita(j, "mmoDET_MSPROCESSO", QStringLiteral("digitado"));
        escolhe(j, "cbxMS", QStringLiteral("BACKUP"));
        // The text typed before the choice is replaced by the catalogue's text for BACKUP.
        QCOMPARE(w<QPlainTextEdit>(j, "mmoDET_MSPROCESSO")->toPlainText(), QStringLiteral("Copiar"));
        marca(j, "chkOK_MSPROCESSO", true);
        aperta(j, "spbSalvar");
        // The tick is stored as 1, and no plan item is made even though the switch is on.
        QCOMPARE(medidas(), QStringList{linha(QStringLiteral("BACKUP"), QStringLiteral("Copiar"), 1)});
        QCOMPARE(m_t.planos(), QStringList());
        QCOMPARE(TelasInventario::coluna(w<QTableView>(j, "dbgMS"), 0),
                 QStringList{QStringLiteral("BACKUP")});
    }

    // "Plano de Ação": shown only with the switch on; an item only for a
    // measure marked inefficient, one more on each press.
    void planButtonForInefficientMeasures_data()
    {
        QTest::addColumn<bool>("ligada");
        QTest::addColumn<int>("ineficiente");
        QTest::addColumn<int>("itens");
        // Ticked means inefficient: with the switch on, the two presses below make two items.
        QTest::newRow("ineficiente, ligada") << true << 1 << 2;
        QTest::newRow("eficiente, ligada") << true << 0 << 0;
        // With the switch off the button is hidden and both presses make nothing.
        QTest::newRow("ineficiente, desligada") << false << 1 << 0;
    }

    void planButtonForInefficientMeasures()
    {
        QFETCH(bool, ligada);
        QFETCH(int, ineficiente);
        QFETCH(int, itens);
        m_t.base.inserir(QStringLiteral("msprocesso"),
                         {{QStringLiteral("ID_LICENCIADO"), 1},
                          {QStringLiteral("ID_PROCESSO"), m_t.atv},
                          {QStringLiteral("ID_MS"), m_t.msCripto},
                          {QStringLiteral("DET_MSPROCESSO"), QStringLiteral("fraca")},
                          {QStringLiteral("OK_MSPROCESSO"), ineficiente}});
        // The measure was inserted straight into the base, so the mapping is reloaded before the
        // window opens.
        QVERIFY(DadosAtividade::instancia().AtualizarMapeamento());
        m_t.chaves(ligada);
        TfrmMSProcesso *j = m_t.abrir<TfrmMSProcesso>("frmMSProcesso");
        QCOMPARE(w<QPushButton>(j, "spbPlano")->isVisible(), ligada);
        aperta(j, "spbPlano");
        aperta(j, "spbPlano");
        const QString item =
            QStringLiteral("PONTO DE ATENÇÃO MEDIDA INEFICIENTE: CRIPTOGRAFIA|fraca|A FAZER");
        // QStringList(itens, item) holds itens copies of the item: two, or none.
        QCOMPARE(m_t.planos(), QStringList(itens, item));
    }

    // The picker: a double click adds the measure with the catalogue's text
    // and no attention point; "Incluir" adds each selected one, again on a
    // second press; the search matches literally; "Nova Medida" lists the new
    // measure at once; the panel edits the opinion and the tick.
    void pickerAddsMeasures()
    {
        m_t.chaves(true);
        TfrmMSProcesso *j = m_t.abrir<TfrmMSProcesso>("frmMSProcesso");
        aperta(j, "spbSelecionar");
        TfrmSelecionarMS *s = frmSelecionarMS;
        QVERIFY(s->isVisible());
        auto *catalogo = w<QTableView>(s, "dbgCatalogo");
        QCOMPARE(TelasInventario::coluna(catalogo, 0),
                 (QStringList{QStringLiteral("BACKUP"), QStringLiteral("CONTROLE DE ACESSO"),
                              QStringLiteral("CRIPTOGRAFIA")}));
        // Row 2 of the catalogue, which is listed by name, is CRIPTOGRAFIA. The double click adds
        // it with the catalogue's text and tick 0.
        emit catalogo->doubleClicked(catalogo->model()->index(2, 0));
        QCOMPARE(medidas(), QStringList{linha(QStringLiteral("CRIPTOGRAFIA"), QStringLiteral("Cifrar"), 0)});

        catalogo->clearSelection();
        // Selects rows 0 and 2 (BACKUP and CRIPTOGRAFIA) together.
        for (int r : {0, 2})
            catalogo->selectionModel()->select(catalogo->model()->index(r, 0),
                                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
        aperta(s, "spbIncluir");
        aperta(s, "spbIncluir");
        const QString backup = linha(QStringLiteral("BACKUP"), QStringLiteral("Copiar"), 0);
        const QString cripto = linha(QStringLiteral("CRIPTOGRAFIA"), QStringLiteral("Cifrar"), 0);
        // Each "Incluir" adds both selected measures again. One measure from the double click plus
        // two presses of two gives five rows, in this order.
        QCOMPARE(medidas(), (QStringList{cripto, backup, cripto, backup, cripto}));
        QCOMPARE(m_t.planos(), QStringList());
        QCOMPARE(TelasInventario::coluna(w<QTableView>(s, "dbgSelecionados"), 0).size(), 5);

        acrescenta(w<QLineEdit>(s, "edtPesquisa"), QStringLiteral("e de"));
        // Typed letters show in capitals, and "E DE" matches only the catalogue name that contains
        // it.
        QCOMPARE(w<QLineEdit>(s, "edtPesquisa")->text(), QStringLiteral("E DE"));
        QCOMPARE(TelasInventario::coluna(catalogo, 0), QStringList{QStringLiteral("CONTROLE DE ACESSO")});
        w<QLineEdit>(s, "edtPesquisa")->clear();
        acrescenta(w<QLineEdit>(s, "edtPesquisa"), QStringLiteral("%"));
        // "%" is matched as a literal character, not as a wildcard, so nothing is listed.
        QCOMPARE(TelasInventario::coluna(catalogo, 0), QStringList());
        w<QLineEdit>(s, "edtPesquisa")->clear();
        // clear() does not emit textEdited, so the signal is sent by hand to list the whole
        // catalogue again.
        emit w<QLineEdit>(s, "edtPesquisa")->textEdited(QString());

        aperta(s, "spbNovaMedida");
        QVERIFY(frmNovaMedidaProcesso->isVisible());
        acrescenta(w<QLineEdit>(frmNovaMedidaProcesso, "edtDESC_MS"), QStringLiteral("AUDITORIA"));
        aperta(frmNovaMedidaProcesso, "spbSalvar");
        // The new measure shows in the catalogue without the picker being reopened.
        QVERIFY(TelasInventario::coluna(catalogo, 0).contains(QStringLiteral("AUDITORIA")));

        aperta(s, "spbEditarItem");
        QVERIFY(w<QWidget>(s, "pnlDetalhe")->isVisible());
        // The panel opens on the first added item, the CRIPTOGRAFIA row from the double click.
        QCOMPARE(w<QLabel>(s, "lblDESC_MS")->text(), QStringLiteral("CRIPTOGRAFIA"));
        digita(s, "mmoDET_MSPROCESSO", QStringLiteral("revista"));
        marca(s, "chkOK_MSPROCESSO", true);
        aperta(s, "spbOk");
        QVERIFY(!w<QWidget>(s, "pnlDetalhe")->isVisible());
        // The opinion and the tick change on that same first row.
        QCOMPARE(medidas().first(), linha(QStringLiteral("CRIPTOGRAFIA"), QStringLiteral("revista"), 1));

        aperta(s, "spbRemover");
        // One of the five rows is removed, and no question is asked.
        QCOMPARE(medidas().size(), 4);
        QCOMPARE(m_t.m_r->texts(), QStringList());
    }
};

QTEST_MAIN(TestMSProcesso)
#include "tst_msprocesso.moc"
