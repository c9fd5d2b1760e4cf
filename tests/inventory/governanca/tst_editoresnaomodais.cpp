// The editors shown not modally (transfers, processors, sharing, access): two
// windows open at once keeping their own new-row state, the transfer's checks
// and country, the pickers filling the row being edited, the processor's
// e-mail, due date and contract copy, and the access-type catalogue reached
// from the access box. Their action-plan items are in tst_editoresplano.

#include "Sessao.h"
#include "TelasGovernanca.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "DadosAtividade.h"
#include "uACProcesso.h"
#include "uCOMProcesso.h"
#include "uCadCompartilhamento.h"
#include "uCadOperador.h"
#include "uCadTransferencia.h"
#include "uGTProcesso.h"
#include "uQuemAcessa.h"
#include "uTERProcesso.h"

// Qt Test cases that drive the governance editors shown side by side, pressing their buttons by
// object name and checking both the widgets and the database rows through SQL. All cases share one
// TelasGovernanca fixture, prepared once in initTestCase and released in cleanupTestCase. Before
// each case, init starts an activity, reseeds the access and transfer-guarantee catalogues with
// one row each, and refreshes the cached catalogue datasets. After each case, cleanup closes the
// windows and fails the case if any dialog appeared that the case did not expect. Each case
// therefore starts from the same catalogue rows, whatever earlier cases saved.
class TestEditoresNaoModais : public QObject
{
    Q_OBJECT

    TelasGovernanca m_t;

    // Set anew in every init from the id returned by the insert, so it always names the single
    // guarantee row that exists during the current case.
    int m_gt = 0; // the guarantee of the catalogue

    // Runs a one-value query and passes the result through textoValor, so results compare as
    // strings; for example, a COUNT(*) is compared with "0".
    QString valor(const QString &sql) { return textoValor(m_t.base.valor(sql)); }

private slots:
    void initTestCase()
    {
        m_t.umaVez = true; // one program for every function
        // A failure here stops the whole test case, because every later function depends on the
        // prepared program and base.
        QVERIFY(m_t.preparar(QStringLiteral("ednmod")));
    }
    void cleanupTestCase() { m_t.descartar(); }
    void init()
    {
        QVERIFY(m_t.iniciarAtividade());
        // Both tables are emptied before reseeding, so every case sees exactly "RH" and one
        // guarantee. Without this, a type saved by an earlier case (such as DIRETORIA) would
        // change box counts and grid contents.
        m_t.base.exec(QStringLiteral("DELETE FROM acesso"));
        m_t.base.exec(QStringLiteral("DELETE FROM garantiatransferencia"));
        m_t.base.inserir(QStringLiteral("acesso"), {{QStringLiteral("ID_LICENCIADO"), 1},
                                                    {QStringLiteral("DESC_ACESSO"), QStringLiteral("RH")}});
        m_gt = m_t.base.inserir(QStringLiteral("garantiatransferencia"),
                                {{QStringLiteral("ID_LICENCIADO"), 1},
                                 {QStringLiteral("DESC_GT"), QStringLiteral("CLÁUSULAS PADRÃO")}});
        DadosAtividade &d = DadosAtividade::instancia();
        // The combo boxes are filled from these datasets, so they are refreshed after the reseed;
        // otherwise they could still list rows deleted above.
        for (Dataset *catalogo : {d.qryACESSO, d.qryTERMOS})
            QVERIFY(catalogo->refresh());
    }
    void cleanup()
    {
        m_t.fecharJanelas();
        // The access catalogue window is closed separately, and only when it exists, since a case
        // may never open it.
        if (frmQuemAcessa)
            frmQuemAcessa->close();
        // Checked before terminar, so a leftover or unanswered dialog fails the case that caused
        // it.
        QCOMPARE(m_t.m_r->unexpected(), 0);
        m_t.terminar();
    }

    // A catalogue row added since the lists were read (in a catalogue window, or
    // by another user) is offered when the activity editor re-opens its sets and
    // when an editor is shown again.
    void catalogueRowsAddedSinceAreOffered_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caixa");
        // Two names packed into one string and split with section(); for example,
        // "paises|NOME_PAISES" gives table "paises" and column "NOME_PAISES".
        QTest::addColumn<QString>("catalogo"); // table|description column
        QTest::newRow("legal bases") << "frmBLProcesso"
                                     << "cbxBL"
                                     << "baseslegais|DESC_BL";
        QTest::newRow("measures") << "frmMSProcesso"
                                  << "cbxMS"
                                  << "medidaseguranca|DESC_MS";
        QTest::newRow("guarantees") << "frmGTProcesso"
                                    << "cbxGT"
                                    << "garantiatransferencia|DESC_GT";
        // The guarantee and country boxes both live on frmGTProcesso, so that form is tested
        // twice, once per box.
        QTest::newRow("countries") << "frmGTProcesso"
                                   << "cbxPAISES"
                                   << "paises|NOME_PAISES";
        QTest::newRow("access") << "frmACProcesso"
                                << "cbxACESSO"
                                << "acesso|DESC_ACESSO";
    }

    void catalogueRowsAddedSinceAreOffered()
    {
        QFETCH(QString, form);
        QFETCH(QString, caixa);
        QFETCH(QString, catalogo);
        // The table and column are taken apart once, then used by the insert helper and by the
        // final DELETE.
        const QString tabela = catalogo.section(u'|', 0, 0), coluna = catalogo.section(u'|', 1, 1);
        auto acrescenta = [&](const QString &texto) {
            QVariantMap linha{{QStringLiteral("ID_LICENCIADO"), 1}, {coluna, texto}};
            // The countries table also needs NAME_PAISES and an explicit key. The query takes the
            // smallest id whose successor is free; for example, with ids 1, 2, 3 and 5 the
            // candidates are 4 and 6, and MIN gives 4.
            if (tabela == QStringLiteral("paises")) {
                linha.insert(QStringLiteral("NAME_PAISES"), texto);
                // its one-byte key: the lowest free one, as a cluster's step of 3 runs past the end
                linha.insert(
                    QStringLiteral("ID_PAISES"),
                    m_t.base.valor(QStringLiteral("SELECT MIN(P.ID_PAISES + 1) FROM paises P WHERE NOT "
                                                  "EXISTS (SELECT 1 FROM paises Q WHERE Q.ID_PAISES = "
                                                  "P.ID_PAISES + 1)")));
            }
            m_t.base.inserir(tabela, linha);
        };
        // The box pointer is taken while the editor is open and kept after close(); the later
        // checks read the same widget, so the count taken here is the baseline for both additions.
        auto *e = m_t.abrir(qPrintable(form));
        auto *box = w<QComboBox>(e, qPrintable(caixa));
        const int antes = box->count();
        e->close();

        acrescenta(QStringLiteral("NOVO NO CATÁLOGO"));
        // First path: the row must appear after AtualizarMapeamento, without reopening the editor.
        QVERIFY(DadosAtividade::instancia().AtualizarMapeamento());
        QVERIFY(box->findText(QStringLiteral("NOVO NO CATÁLOGO")) >= 0);

        acrescenta(QStringLiteral("OUTRO NO CATÁLOGO"));
        // Second path: the editor is shown again after the second insert, and the same box must
        // now offer that row too.
        m_t.abrir(qPrintable(form));
        QVERIFY(box->findText(QStringLiteral("OUTRO NO CATÁLOGO")) >= 0);
        // Both added rows and nothing else; for example, a box that held 3 entries must now hold
        // 5, so neither refresh duplicated an entry.
        QCOMPARE(box->count(), antes + 2);
        // init only resets acesso and garantiatransferencia, so rows added to the other catalogues
        // are removed here by their shared suffix before the next data row runs.
        m_t.base.exec(QStringLiteral("DELETE FROM %1 WHERE %2 LIKE '%NO CATÁLOGO'").arg(tabela, coluna));
    }

    // A sharing row made by "Novo" and an access row opened by "Editar", both
    // windows open: each save applies its own editor's state.
    void twoOpenEditorsKeepTheirOwnNewRowState()
    {
        // An access row is saved first so that spbEditar later has a row to open; m_t.chaves is
        // off only around this setup.
        m_t.chaves(false);
        auto *ac = m_t.abrir<TfrmACProcesso>("frmACProcesso");
        aperta(ac, "spbNovo");
        escolhe(ac, "cbxACESSO", QStringLiteral("RH"));
        marca(ac, "chkOK_ACPROCESSO", true);
        aperta(ac, "spbSalvar");
        m_t.chaves(true);

        auto *com = m_t.abrir<TfrmCOMProcesso>("frmCOMProcesso");
        // Both windows must be visible and non-modal, or the interleaved presses below could not
        // reach both.
        QVERIFY(ac->isVisible() && com->isVisible());
        QVERIFY(!ac->isModal() && !com->isModal());
        aperta(com, "spbNovo");
        // Editar on the access window comes after Novo on the sharing window; this interleaving is
        // what each save must survive.
        aperta(ac, "spbEditar");
        acrescenta(w<QLineEdit>(com, "edtORG_COMPROCESSO"), QStringLiteral("RECEITA"));
        marca(com, "chkOK_COMPROCESSO", true);
        digita(ac, "mmoDET_ACPROCESSO", QStringLiteral("por perfil"));
        // the edited access row is saved after the sharing editor pressed "Novo"
        aperta(ac, "spbSalvar");
        // Saving the edited access row adds no action-plan item, even though the sharing editor's
        // new row is still pending.
        QCOMPARE(m_t.planos(), QStringList());
        aperta(com, "spbSalvar");
        // Only the sharing row, with its attention box checked, gives one item; it names the
        // organisation typed in that editor.
        QCOMPARE(m_t.planos(),
                 QStringList{QStringLiteral(" PONTO DE ATENÇÃO DO COMPARTILHAMENTO COM: RECEITA||A FAZER")});
        QCOMPARE(m_t.m_r->texts(), QStringList());
    }

    // "Salvar" checks organisation, country and guarantee in that order; the
    // country chosen gives the list its Portuguese name.
    void transferChecksAndCountry()
    {
        auto *gt = m_t.abrir<TfrmGTProcesso>("frmGTProcesso");
        aperta(gt, "spbNovo");
        // Each entry pairs the message with the widget that must get focus. The loop then fills
        // only that field, so the next save stops at the next check in order.
        const struct
        {
            const char *texto;
            const char *foco;
        } falhas[] = {
            {"Informe o nome da organização de destino", "edtORGANIZACAO_GT"},
            {"Selecione o país destino para a transferência", "cbxPAISES"},
            {"Selecione o termo para a garantia da transferência internacional", "cbxGT"},
        };
        for (const auto &f : falhas) {
            m_t.m_r->clear();
            aperta(gt, "spbSalvar");
            QCOMPARE(m_t.m_r->texts(), QStringList{QString::fromUtf8(f.texto)});
            QCOMPARE(gt->focusWidget(), w<QWidget>(gt, f.foco));
            // A refused save leaves the editor in edit mode, so the typed input is kept for the
            // next attempt.
            QVERIFY(gt->editando());
            if (qstrcmp(f.foco, "edtORGANIZACAO_GT") == 0)
                acrescenta(w<QLineEdit>(gt, "edtORGANIZACAO_GT"), QStringLiteral("ACME GMBH"));
            else if (qstrcmp(f.foco, "cbxPAISES") == 0)
                escolhe(gt, "cbxPAISES", QStringLiteral("ALEMANHA"));
            else
                escolhe(gt, "cbxGT", QStringLiteral("CLÁUSULAS PADRÃO"));
        }
        m_t.m_r->clear();
        aperta(gt, "spbSalvar");
        QCOMPARE(m_t.m_r->texts(), QStringList());
        QVERIFY(!gt->editando());
        // The list's second column shows the chosen country's name.
        QCOMPARE(TelasInventario::coluna(w<QTableView>(gt, "dbgGT"), 1),
                 QStringList{QStringLiteral("ALEMANHA")});
        // The boolean comparison inside CONCAT yields 1 only when the stored country key equals
        // the one the test expects.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT(ORGANIZACAO_GT, '|', PAIS_GT, '|', ID_PAISES = 5) "
                                      "FROM gtprocesso")),
                 QStringLiteral("ACME GMBH|ALEMANHA|1"));
    }

    // The pickers fill the row being edited from the controller's earlier rows;
    // the transfer's and the sharing's attention flags stay as they were.
    void pickersFillTheRowBeingEdited()
    {
        // A second activity of the same controller holds the earlier rows, so the pickers have
        // something to list that is not the current activity's own row.
        const int outra = m_t.base.atividade(m_t.area, QStringLiteral("Recrutamento"), QStringLiteral("x"));
        // The earlier transfer row is stored with OK_GTPROCESSO 1, so the unchecked box after
        // picking shows that the flag was not copied.
        m_t.base.exec(
            QStringLiteral("INSERT INTO gtprocesso (ID_PROCESSO, ID_CONTROLADOR, ORGANIZACAO_GT, "
                           "COMPORG_GT, LINK_GT, ID_PAISES, PAIS_GT, ID_GT, OK_GTPROCESSO) "
                           "VALUES (%1, %2, 'NUVEM KK', 'Hospedagem', 'https://nuvem', 134, 'JAPÃO', "
                           "%3, 1)")
                .arg(outra)
                .arg(m_t.ctl)
                .arg(m_gt));
        m_t.base.exec(
            QStringLiteral("INSERT INTO comprocesso (ID_PROCESSO, ID_CONTROLADOR, ORG_COMPROCESSO, "
                           "FIN_COMPROCESSO, OK_COMPROCESSO) VALUES (%1, %2, 'RECEITA', 'Fiscal', 0)")
                .arg(outra)
                .arg(m_t.ctl));

        auto *gt = m_t.abrir<TfrmGTProcesso>("frmGTProcesso");
        aperta(gt, "spbNovo");
        // The callback is registered before spbConsultar is pressed, so it runs when the list
        // opens. It checks that only the earlier row is listed, then leaves the list with
        // spbVoltar.
        quandoAbrir([] {
            QCOMPARE(TelasInventario::coluna(w<QTableView>(frmCadTransferencia, "dbgCadastro"), 0),
                     QStringList{QStringLiteral("NUVEM KK")});
            aperta(frmCadTransferencia, "spbVoltar");
        });
        aperta(gt, "spbConsultar");
        QCOMPARE(w<QLineEdit>(gt, "edtORGANIZACAO_GT")->text(), QStringLiteral("NUVEM KK"));
        QCOMPARE(w<QComboBox>(gt, "cbxPAISES")->currentText(), QStringLiteral("JAPÃO"));
        QCOMPARE(w<QComboBox>(gt, "cbxGT")->currentText(), QStringLiteral("CLÁUSULAS PADRÃO"));
        QVERIFY(!w<QCheckBox>(gt, "chkOK_GTPROCESSO")->isChecked());
        aperta(gt, "spbSalvar");
        // The fields not shown on screen (COMPORG_GT, LINK_GT) were copied from the earlier row,
        // while the flag saved is the editor's own 0.
        QCOMPARE(valor(QStringLiteral(
                           "SELECT CONCAT(COMPORG_GT, '|', LINK_GT, '|', OK_GTPROCESSO) FROM gtprocesso "
                           "WHERE ID_PROCESSO = %1")
                           .arg(m_t.atv)),
                 QStringLiteral("Hospedagem|https://nuvem|0"));

        // closing the list with Escape keeps what was typed
        auto *com = m_t.abrir<TfrmCOMProcesso>("frmCOMProcesso");
        aperta(com, "spbNovo");
        acrescenta(w<QLineEdit>(com, "edtORG_COMPROCESSO"), QStringLiteral("DIGITADO"));
        marca(com, "chkOK_COMPROCESSO", true);
        // respondeModal runs the first action and handles the modal window with the second;
        // reject() closes it the way Escape does.
        QVERIFY(respondeModal([com] { aperta(com, "spbConsultar"); },
                              [](QWidget *j) { qobject_cast<QDialog *>(j)->reject(); }));
        QCOMPARE(w<QLineEdit>(com, "edtORG_COMPROCESSO")->text(), QStringLiteral("DIGITADO"));
        QVERIFY(respondeModal([com] { aperta(com, "spbConsultar"); },
                              [](QWidget *j) { aperta(j, "spbVoltar"); }));
        // Leaving with spbVoltar copies the earlier sharing row's organisation and purpose, yet
        // the box checked by hand stays checked although that row's flag is 0.
        QCOMPARE(w<QLineEdit>(com, "edtORG_COMPROCESSO")->text(), QStringLiteral("RECEITA"));
        QCOMPARE(w<QPlainTextEdit>(com, "mmoFIN_COMPROCESSO")->toPlainText(), QStringLiteral("Fiscal"));
        QVERIFY(w<QCheckBox>(com, "chkOK_COMPROCESSO")->isChecked());
        // Cancelling discards the picked row, so no sharing row is left for later cases.
        aperta(com, "spbCancelar");
    }

    // Opening another controller's workspace closes the floating editors,
    // asking first for one holding typed input; one kept open goes on with its
    // own controller: its picker lists that controller's earlier rows.
    void anotherWorkspaceClosesTheEditors()
    {
        // Creates an area, an activity and a transfer row named by org for the given controller,
        // giving each controller its own earlier row for the picker.
        auto anterior = [this](int ctl, const QString &org) {
            const int area = m_t.base.area(ctl, 0, QStringLiteral("ÁREA ") + org);
            const int atv = m_t.base.atividade(area, QStringLiteral("Atividade ") + org, QStringLiteral("x"));
            m_t.base.exec(
                QStringLiteral("INSERT INTO gtprocesso (ID_PROCESSO, ID_CONTROLADOR, ORGANIZACAO_GT) "
                               "VALUES (%1, %2, '%3')")
                    .arg(atv)
                    .arg(ctl)
                    .arg(org));
        };
        const int beta = m_t.base.controlador(QStringLiteral("BETA"));
        const int gama = m_t.base.controlador(QStringLiteral("GAMA"));
        anterior(m_t.ctl, QStringLiteral("PRÓPRIA"));
        anterior(beta, QStringLiteral("ALHEIA"));
        Sessao::definirNivel(0);

        auto *ac = m_t.abrir<TfrmACProcesso>("frmACProcesso");
        auto *gt = m_t.abrir<TfrmGTProcesso>("frmGTProcesso");
        aperta(gt, "spbNovo");
        digita(gt, "edtORGANIZACAO_GT", QStringLiteral("DIGITADO"));
        // The queued answer No goes to the discard question: the transfer editor, which holds
        // typed input, stays open, while the access editor, which holds none, closes without
        // asking.
        m_t.m_r->answerNo();
        QVERIFY(AbrirControlador(beta, true));
        QVERIFY(!ac->isVisible());
        QVERIFY(gt->isVisible() && gt->editando());
        QCOMPARE(w<QLineEdit>(gt, "edtORGANIZACAO_GT")->text(), QStringLiteral("DIGITADO"));
        // Exactly one question was asked, so the access editor closed silently.
        QCOMPARE(m_t.m_r->texts(DialogKind::Question), QStringList{TextoPerguntaDescartar()});

        QStringList listados;
        quandoAbrir([&listados] {
            listados = TelasInventario::coluna(w<QTableView>(frmCadTransferencia, "dbgCadastro"), 0);
            aperta(frmCadTransferencia, "spbVoltar");
        });
        aperta(gt, "spbConsultar");
        // Although BETA's workspace is now open, the kept editor lists only its own controller's
        // row, not BETA's "ALHEIA".
        QCOMPARE(listados, QStringList{QStringLiteral("PRÓPRIA")});
        QCOMPARE(w<QLineEdit>(gt, "edtORGANIZACAO_GT")->text(), QStringLiteral("PRÓPRIA"));

        m_t.m_r->clear();
        m_t.m_r->answerYes();
        // This time the answer is Yes, so the editor closes and its unsaved row is dropped; the
        // count of 0 shows nothing was written for the activity.
        QVERIFY(AbrirControlador(gama, true));
        QVERIFY(!gt->isVisible());
        QCOMPARE(m_t.m_r->texts(DialogKind::Question), QStringList{TextoPerguntaDescartar()});
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM gtprocesso WHERE ID_PROCESSO = %1").arg(m_t.atv)),
                 QStringLiteral("0"));
    }

    // The e-mail must be valid when given; the due date is typed dd/mm/yyyy;
    // the picker copies the review flag and the contract's path.
    void processorEmailDueDateAndPicker()
    {
        auto *ter = m_t.abrir<TfrmTERProcesso>("frmTERProcesso");
        aperta(ter, "spbNovo");
        acrescenta(w<QLineEdit>(ter, "edtORG_TERPROCESSO"), QStringLiteral("NUVEM LTDA"));
        // "gestor@" has no domain part, so the save is refused and focus goes to the e-mail field.
        acrescenta(w<QLineEdit>(ter, "edtEMAIL_TERPROCESSO"), QStringLiteral("gestor@"));
        aperta(ter, "spbSalvar");
        QCOMPARE(m_t.m_r->texts(), QStringList{QStringLiteral("E-mail Inválido")});
        QCOMPARE(ter->focusWidget(), w<QWidget>(ter, "edtEMAIL_TERPROCESSO"));
        QVERIFY(ter->editando());
        // The e-mail is cleared rather than corrected, because an empty e-mail is accepted.
        w<QLineEdit>(ter, "edtEMAIL_TERPROCESSO")->selectAll();
        QTest::keyClick(w<QLineEdit>(ter, "edtEMAIL_TERPROCESSO"), Qt::Key_Delete);

        auto *venc = w<QLineEdit>(ter, "edtVENCTO_TERPROCESSO");
        // The digits are typed from the start of the field. 31022027 is 31/02/2027, a day February
        // lacks, so this save is refused.
        venc->setFocus();
        venc->setCursorPosition(0);
        acrescenta(w<QLineEdit>(ter, "edtVENCTO_TERPROCESSO"), QStringLiteral("31022027"));
        m_t.m_r->clear();
        aperta(ter, "spbSalvar");
        QCOMPARE(m_t.m_r->texts(), QStringList{QStringLiteral("Data de Vencimento do Contrato inválida")});
        venc->setCursorPosition(0);
        // 28022027 is accepted: the base stores 2027-02-28 and the field shows 28/02/2027.
        // COALESCE makes a null or an empty e-mail both compare as ''.
        acrescenta(w<QLineEdit>(ter, "edtVENCTO_TERPROCESSO"), QStringLiteral("28022027"));
        m_t.m_r->clear();
        aperta(ter, "spbSalvar");
        QCOMPARE(m_t.m_r->texts(), QStringList());
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT(ORG_TERPROCESSO, '|', VENCTO_TERPROCESSO, '|', "
                                      "COALESCE(EMAIL_TERPROCESSO, '')) FROM terprocesso")),
                 QStringLiteral("NUVEM LTDA|2027-02-28|"));
        QCOMPARE(venc->text(), QStringLiteral("28/02/2027"));

        // The flag and path are set directly in the base, so the saved row becomes the picker's
        // source for the new row below.
        m_t.base.exec(
            QStringLiteral("UPDATE terprocesso SET LGPD_TERPROCESSO = 1, PATH_TERPROCESSO = '/c/x.pdf'"));
        aperta(ter, "spbNovo");
        QVERIFY(respondeModal([ter] { aperta(ter, "spbConsultar"); },
                              [](QWidget *j) { aperta(j, "spbVoltar"); }));
        QVERIFY(w<QCheckBox>(ter, "chkLGPD_TERPROCESSO")->isChecked());
        // The picked due date matches the saved one, and the path reaches the dataset field
        // although it has no widget shown here.
        QCOMPARE(venc->text(), QStringLiteral("28/02/2027"));
        QCOMPARE(textoValor(ter->dataset()->value(QStringLiteral("PATH_TERPROCESSO"))),
                 QStringLiteral("/c/x.pdf"));
        aperta(ter, "spbCancelar");
    }

    // "Anexar Contrato" stores the path at once and shows the copy; the page
    // shows existing regular files only, never an address or a program.
    void contractCopy()
    {
        // The directory and both files are removed when it goes out of scope at the end of the
        // case.
        QTemporaryDir pasta;
        const QString texto = pasta.filePath(QStringLiteral("contrato.txt"));
        const QString programa = pasta.filePath(QStringLiteral("contrato.sh"));
        for (const QString &f : {texto, programa}) {
            QFile a(f);
            QVERIFY(a.open(QIODevice::WriteOnly));
            a.write("CLÁUSULA PRIMEIRA");
        }
        // Same content as the text file, but executable by its owner, so only the file type can
        // cause its refusal later.
        QFile(programa).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        auto *ter = m_t.abrir<TfrmTERProcesso>("frmTERProcesso");
        // no processor yet: nothing to attach to
        aperta(ter, "spbAnexar");
        QCOMPARE(m_t.m_r->texts(), QStringList());
        aperta(ter, "spbNovo");
        acrescenta(w<QLineEdit>(ter, "edtORG_TERPROCESSO"), QStringLiteral("NUVEM LTDA"));
        aperta(ter, "spbSalvar");

        // The path is queued as the answer to the file dialog that Anexar opens.
        m_t.m_r->answerPath(texto);
        aperta(ter, "spbAnexar");
        // The path is written at once, and the editor does not enter edit mode.
        QCOMPARE(valor(QStringLiteral("SELECT PATH_TERPROCESSO FROM terprocesso")), texto);
        QVERIFY(!ter->editando());
        QCOMPARE(w<QTextBrowser>(ter, "wbContrato")->toPlainText(), QStringLiteral("CLÁUSULA PRIMEIRA"));

        // a text copy is read as every imported text file: in its own code
        // page, or refused naming the line of the fault, never garbled
        const struct
        {
            const char *arquivo, *mostrado;
        } copias[] = {
            {"cp1252.txt", "Relatório de ação\nÁrea: Compras\nFim"},
            {"utf16le_marca.txt", "Relatório de ação\nÁrea: Compras 😀\nFim"},
            {"utf8_letra_partida_sem_indefinido.txt",
             "O arquivo não pode ser mostrado: linha 3: o arquivo está em UTF-8 (\"ó\" na linha 1), mas esta "
             "linha tem um caractere danificado: o byte A7 (hexadecimal) não forma um caractere UTF-8"},
        };
        // Each sample is copied from PRIVANTO_TESTS_ROOT into the temporary directory, so it is an
        // existing regular file. The third sample still returns true but shows the refusal text
        // instead of its content.
        for (const auto &[arquivo, mostrado] : copias) {
            const QString copia = pasta.filePath(QString::fromLatin1(arquivo));
            QVERIFY(QFile::copy(qEnvironmentVariable("PRIVANTO_TESTS_ROOT") +
                                    QStringLiteral("/platform/text/data/importados/") +
                                    QString::fromLatin1(arquivo),
                                copia));
            QVERIFY(ter->MostrarContrato(copia));
            QCOMPARE(w<QTextBrowser>(ter, "wbContrato")->toPlainText().trimmed(),
                     QString::fromUtf8(mostrado));
        }
        // The plain text file is shown again, so the refusals below can be checked against it.
        QVERIFY(ter->MostrarContrato(texto));

        // An executable, a URL, a missing file and a directory must each return false.
        for (const QString &recusado : {programa, QStringLiteral("https://example.com/c.pdf"),
                                        pasta.filePath(QStringLiteral("sumiu.pdf")), pasta.path()})
            QVERIFY2(!ter->MostrarContrato(recusado), qPrintable(recusado));
        // After the refusals, the page still names the last file it accepted, by canonical path.
        QCOMPARE(ter->contratoMostrado(), QFileInfo(texto).canonicalFilePath());

        // the page shows the stored path when it is selected
        m_t.base.exec(QStringLiteral("UPDATE terprocesso SET PATH_TERPROCESSO = '%1'").arg(programa));
        ter->dataset()->refresh();
        w<QTabWidget>(ter, "pgcTER")->setCurrentWidget(w<QWidget>(ter, "tsCopia"));
        QCOMPARE(ter->contratoMostrado(), QFileInfo(texto).canonicalFilePath());
        // ModeloReferencia is static and is checked only for its heading lines.
        QVERIFY(TfrmTERProcesso::ModeloReferencia().startsWith(QStringLiteral(
            " MODELO DE CLÁUSULAS CONTRATUAIS ADEQUADAS À LGPD \n TEXTO SOMENTE REFERENCIAL \n")));
    }

    // The button beside the access box opens the catalogue window; a type
    // saved there is offered by the box at once.
    void accessTypeFromTheCatalogueWindow()
    {
        auto *ac = m_t.abrir<TfrmACProcesso>("frmACProcesso");
        // Before Novo, either the button or the detail panel is disabled.
        QVERIFY(!w<QWidget>(ac, "spbQuemAcessa")->isEnabled() || !w<QWidget>(ac, "pnlDetalhe")->isEnabled());
        aperta(ac, "spbNovo");
        aperta(ac, "spbQuemAcessa");
        QVERIFY(frmQuemAcessa->isVisible());
        aperta(frmQuemAcessa, "spbNovo");
        // The catalogue window is activated and awaited, so the typed keys reach its field and not
        // the access editor.
        QApplication::setActiveWindow(frmQuemAcessa);
        QVERIFY(QTest::qWaitForWindowActive(frmQuemAcessa));
        w<QLineEdit>(frmQuemAcessa, "edtDESC_ACESSO")->setFocus();
        // Typed in lower case; the box must offer it in upper case.
        acrescenta(w<QLineEdit>(frmQuemAcessa, "edtDESC_ACESSO"), QStringLiteral("diretoria"));
        aperta(frmQuemAcessa, "spbSalvar");
        QCOMPARE(m_t.m_r->texts(), QStringList());
        // Offered at once, without reopening the access editor.
        QVERIFY(w<QComboBox>(ac, "cbxACESSO")->findText(QStringLiteral("DIRETORIA")) >= 0);
        escolhe(ac, "cbxACESSO", QStringLiteral("DIRETORIA"));
        aperta(ac, "spbSalvar");
        // The grid lists only the row just saved; the catalogue's "RH" entry has no access row in
        // this activity.
        QCOMPARE(TelasInventario::coluna(w<QTableView>(ac, "dbgAC"), 0),
                 QStringList{QStringLiteral("DIRETORIA")});
    }
};

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestEditoresNaoModais)
#include "tst_editoresnaomodais.moc"
