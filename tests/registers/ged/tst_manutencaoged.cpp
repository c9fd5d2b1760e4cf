// The document editor, opened from the document manager: its required fields,
// a new document with or without its attachment and type, the attachment kept
// or replaced on an edit, and a refused write.

#include <QButtonGroup>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "Dataset.h"
#include "GedTeste.h"
#include "uControladorAtual.h"

class TestManutencaoGED : public GedTeste
{
    Q_OBJECT

    // Fills every required field of the editor.
    void preenche(TfrmManutencaoGED *d, const QString &titulo)
    {
        // Every value set here is valid, so a test that spoils one field afterwards gets exactly
        // one failing check. Dates are typed as dd/MM/yyyy: "01/02/2026" comes back from the base
        // as 1 February 2026 in newDocumentWithAttachment.
        w<QLineEdit>(d, "edtNro")->setText(QStringLiteral("N-1"));
        w<QLineEdit>(d, "edtVersao")->setText(QStringLiteral("1.0"));
        w<QLineEdit>(d, "edtTitulo")->setText(titulo);
        w<QLineEdit>(d, "edtDtaCriacao")->setText(QStringLiteral("01/02/2026"));
        w<QLineEdit>(d, "edtDtaExpiracao")->setText(QStringLiteral("31/12/2027"));
        w<QLineEdit>(d, "edtRedator")->setText(QStringLiteral("ANA"));
        w<QLineEdit>(d, "edtRevisor")->setText(QStringLiteral("BRUNO"));
        w<QPlainTextEdit>(d, "mmDetalhe")->setPlainText(QStringLiteral("Política de privacidade"));
    }

private slots:
    void initTestCase()
    {
        // The admin password goes into the request before provisionar runs. If provisioning fails,
        // the QVERIFY fails initTestCase, and QTest then runs none of the test functions.
        m_pedido.senhaAdmin = QStringLiteral("segredo");
        QVERIFY(provisionar(QStringLiteral("manutencaoged")));
    }

    void cleanupTestCase() { descartar(); }

    void init() { abrirProgramaGED(); }

    // The count of unexpected dialogs is taken before restaurar and compared only after it. A
    // failing QCOMPARE returns from the slot, so this order still leaves the state restored.
    void cleanup()
    {
        const int inesperados = m_r->unexpected();
        restaurar();
        QCOMPARE(inesperados, 0);
    }

    // Each row first fills all fields with preenche, then blanks or spoils the one named in campo.
    // The message must match exactly, including the \r and the space after it that some messages
    // have and others lack. A lone space counts as not informed ("number", "description"),
    // "31/02/2026" is a date that does not exist, and "12/1" is an incomplete date.
    void requiredFields_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("number") << "edtNro"
                                << " "
                                << "ATENÇÃO\r O Número do Documento deve ser Informado";
        QTest::newRow("title") << "edtTitulo"
                               << ""
                               << "ATENÇÃO\r O Título do Documento deve ser Informado";
        QTest::newRow("version") << "edtVersao"
                                 << ""
                                 << "ATENÇÃO\r A Versão do Documento deve ser Informada";
        QTest::newRow("creation") << "edtDtaCriacao"
                                  << ""
                                  << "ATENÇÃO\r Data da Criação do Documento deve ser Informado";
        QTest::newRow("creation invalid") << "edtDtaCriacao"
                                          << "31/02/2026"
                                          << "ATENÇÃO\r Data da Criação do Documento inválida";
        QTest::newRow("expiry") << "edtDtaExpiracao"
                                << ""
                                << "ATENÇÃO\r Data de Expiração do Documento deve ser Informado";
        QTest::newRow("expiry partial") << "edtDtaExpiracao"
                                        << "12/1"
                                        << "ATENÇÃO\r Data de Expiração do Documento inválida";
        QTest::newRow("author") << "edtRedator"
                                << ""
                                << "ATENÇÃO\rNome do Redator do Documento deve ser Informado";
        QTest::newRow("reviewer") << "edtRevisor"
                                  << ""
                                  << "ATENÇÃO\rNome do Revisor do Documento deve ser Informado";
        QTest::newRow("description") << "mmDetalhe"
                                     << "  "
                                     << "ATENÇÃO\rDescrição do Documento deve ser Informado";
    }

    void requiredFields()
    {
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        QFETCH(QString, mensagem);
        // spbNovo is expected to open the editor as the global frmManutencaoGED, which is read
        // straight after the click.
        TfrmGED *f = abre();
        clica(f, "spbNovo");
        TfrmManutencaoGED *d = frmManutencaoGED;
        QVERIFY(d->isVisible());
        preenche(d, QStringLiteral("T"));
        // Widgets are found by object name, so the QString column is converted to a char pointer.
        QWidget *alvo = w<QWidget>(d, qPrintable(campo));
        // Every field in the data rows is a QLineEdit except mmDetalhe, which takes the plain-text
        // branch.
        if (auto *e = qobject_cast<QLineEdit *>(alvo))
            e->setText(valor);
        else
            static_cast<QPlainTextEdit *>(alvo)->setPlainText(valor);
        // The editor is made active before saving, because the check below expects the spoiled
        // field to end up as its focus widget.
        d->activateWindow();
        clica(d, "spbSalvar");
        // Only the spoiled field fails, so exactly one dialog is expected, and with exactly its
        // text.
        QCOMPARE(m_r->texts(), QStringList{mensagem});
        QVERIFY(d->isVisible());
        QCOMPARE(d->focusWidget(), alvo);
        // A refused validation leaves the dataset in insert mode and writes no row to ged.
        QVERIFY(f->qryGED->isEditing());
        QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM ged")).toInt(), 0);
        // Cancelling ends the edit and re-enables the grid, which stays disabled while the editor
        // is open (see newDocumentWithAttachment).
        clica(d, "spbCancelar");
        QVERIFY(!f->qryGED->isEditing());
        QVERIFY(w<QTableView>(f, "dbgGED")->isEnabled());
    }

    void newDocumentWithAttachment()
    {
        TfrmGED *f = abre();
        // p is the path of a file holding "conteudo". Its digest is checked against MD5_GED below.
        const QString p = arquivo(QStringLiteral("politica.pdf"), "conteudo");
        clica(f, "spbNovo");
        TfrmManutencaoGED *d = frmManutencaoGED;
        // The editor is not modal. Instead, the register gets a graphics effect and a disabled
        // grid until the editor closes.
        QVERIFY(!d->isModal());
        QVERIFY(f->graphicsEffect()); // the register fades while the editor is open
        QVERIFY(!w<QTableView>(f, "dbgGED")->isEnabled());
        preenche(d, QStringLiteral("PRIVACIDADE"));
        w<QComboBox>(d, "cbxTipo")
            ->setCurrentIndex(w<QComboBox>(d, "cbxTipo")->findText(QStringLiteral("CONTRATO")));
        // Visibility index 1 is stored as "PÚBLICA". The value is trimmed when read back because
        // the column may pad it.
        w<QComboBox>(d, "cbxVisibilidade")->setCurrentIndex(1);
        // The recorder hands p to the next file dialog, so spbAnexar receives it without a real
        // dialog. The dialog is still recorded, and the checks below count it.
        m_r->answerPath(p);
        clica(d, "spbAnexar");
        QCOMPARE(w<QLineEdit>(d, "edtAnexo")->text(), p);
        clica(d, "spbSalvar");
        QCOMPARE(m_r->texts(DialogKind::OpenFile).size(), 1);
        QCOMPARE(m_r->records().first().request.filter, QStringLiteral("Todos (*)"));
        // A successful save closes the editor and removes the fade from the register.
        QVERIFY(!d->isVisible());
        QVERIFY(!f->graphicsEffect());

        // Columns are read by position, so value(0) is ID_CONTROLADOR and value(13) is MD5_GED, in
        // the order of this SELECT.
        const std::optional<SqlRows> linhas =
            m_org->rows(QStringLiteral("SELECT ID_CONTROLADOR, ID_LICENCIADO, STATUS_GED, ID_TPGED, "
                                       "VISIBILIDADE_GED, NRO_GED, VERSAO_GED, "
                                       "DTACRI_GED, DTAEXP_GED, CRIADOR_GED, REVISOR_GED, DET_GED, "
                                       "LOCALELETRONICO_GED, MD5_GED FROM ged"));
        QVERIFY2(linhas, qPrintable(m_org->lastError()));
        QCOMPARE(linhas->size(), 1);
        const SqlRow &q = linhas->at(0);
        QCOMPARE(q.value(0).toInt(), m_ctrl);
        QCOMPARE(q.value(1).toInt(), 1);
        // A new document is stored with status 0, and the type CONTRATO is stored as its id, 3.
        QCOMPARE(q.value(2).toInt(), 0);
        QCOMPARE(q.value(3).toInt(), 3);
        QCOMPARE(q.value(4).toString().trimmed(), QStringLiteral("PÚBLICA"));
        QCOMPARE(q.value(5).toString(), QStringLiteral("N-1"));
        QCOMPARE(q.value(6).toString(), QStringLiteral("1.0"));
        QCOMPARE(q.value(7).toDate(), QDate(2026, 2, 1));
        QCOMPARE(q.value(8).toDate(), QDate(2027, 12, 31));
        QCOMPARE(q.value(9).toString(), QStringLiteral("ANA"));
        QCOMPARE(q.value(10).toString(), QStringLiteral("BRUNO"));
        // DET_GED comes back as bytes and is decoded as UTF-8 to compare the accented text.
        QCOMPARE(QString::fromUtf8(q.value(11).toByteArray()), QStringLiteral("Política de privacidade"));
        QCOMPARE(q.value(12).toString(), p);
        // The stored digest is that of the attached file, as 32 characters: the hex form of the
        // 16-byte MD5.
        QCOMPARE(q.value(13).toString(), MD5Arquivo(p));
        QCOMPARE(MD5Arquivo(p).size(), 32);
        QCOMPARE(coluna(0), QStringList{QStringLiteral("PRIVACIDADE")});
        // The only difference from newDocumentWithoutType is the fourth counter, which is 1 here,
        // where the document has a type.
        QCOMPARE(contadores(), (QStringList{"1", "0", "0", "1"}));
        // The type chart has one bar, for the single typed document.
        QCOMPARE(f->chtTipos->barras().size(), 1);
    }

    // Saved without type nor visibility: NULLs, counted but not listed.
    void newDocumentWithoutType()
    {
        TfrmGED *f = abre();
        clica(f, "spbNovo");
        // Only the fields filled by preenche are set; cbxTipo and cbxVisibilidade stay untouched.
        preenche(frmManutencaoGED, QStringLiteral("SOLTO"));
        clica(frmManutencaoGED, "spbSalvar");
        QCOMPARE(m_r->texts(), QStringList());
        QVERIFY(org(QStringLiteral("SELECT ID_TPGED FROM ged")).isNull());
        QVERIFY(org(QStringLiteral("SELECT VISIBILIDADE_GED FROM ged")).isNull());
        // The document is stored and counted in the first counter, yet the grid's first column
        // stays empty.
        QCOMPARE(coluna(0), QStringList());
        QCOMPARE(contadores(), (QStringList{"1", "0", "0", "0"}));
    }

    void editKeepsOrReplacesAttachment()
    {
        const QString velho = arquivo(QStringLiteral("velho.txt"), "a");
        // The seeded row carries status 7 and the digest "X". The checks after the first edit show
        // that both survive a save without a new attachment.
        const int id =
            documento(m_ctrl, QStringLiteral("DOC"), 1, QStringLiteral("PRIVADA"), kHoje, 7, velho);
        TfrmGED *f = abre();
        QVERIFY(localiza(QStringLiteral("DOC")));

        // edit without attaching: path and digest kept; a status outside 0-2 kept
        clica(f, "spbEditar");
        TfrmManutencaoGED *d = frmManutencaoGED;
        QCOMPARE(w<QLineEdit>(d, "edtAnexo")->text(), velho);
        // No status button matches 7, so none is checked.
        QCOMPARE(d->rgStatus->checkedId(), -1);
        preenche(d, QStringLiteral("DOC 2"));
        clica(d, "spbSalvar");
        QCOMPARE(m_r->texts(), QStringList());
        // The file velho.txt exists, yet the digest is not recomputed when nothing new is
        // attached.
        QCOMPARE(org(QStringLiteral("SELECT MD5_GED FROM ged WHERE ID_GED = :I"), {{"I", id}}).toString(),
                 "X");
        // With no button checked, the save leaves status 7 as it was.
        QCOMPARE(org(QStringLiteral("SELECT STATUS_GED FROM ged WHERE ID_GED = :I"), {{"I", id}}).toInt(), 7);

        // attaching another file replaces both; the status buttons store 1
        const QString novo = arquivo(QStringLiteral("novo.txt"), "b");
        // The title was changed to "DOC 2" by the previous save, so the record is found under that
        // name.
        QVERIFY(localiza(QStringLiteral("DOC 2")));
        clica(f, "spbEditar");
        m_r->answerPath(novo);
        clica(d, "spbAnexar");
        // rbRevisando is the button whose value is stored as 1.
        w<QAbstractButton>(d, "rbRevisando")->click();
        clica(d, "spbSalvar");
        QCOMPARE(org(QStringLiteral("SELECT LOCALELETRONICO_GED FROM ged WHERE ID_GED = :I"), {{"I", id}})
                     .toString(),
                 novo);
        QCOMPARE(org(QStringLiteral("SELECT MD5_GED FROM ged WHERE ID_GED = :I"), {{"I", id}}).toString(),
                 MD5Arquivo(novo));
        QCOMPARE(org(QStringLiteral("SELECT STATUS_GED FROM ged WHERE ID_GED = :I"), {{"I", id}}).toInt(), 1);

        // a file that cannot be read attaches nothing
        QVERIFY(localiza(QStringLiteral("DOC 2")));
        clica(f, "spbEditar");
        // This path names a file that was never written in m_arquivos.
        m_r->answerPath(m_arquivos.filePath(QStringLiteral("sumiu.txt")));
        clica(d, "spbAnexar");
        // The missing file raises one error dialog, and the attachment field keeps novo from the
        // previous save.
        QCOMPARE(m_r->texts(DialogKind::Error),
                 QStringList{QStringLiteral("Arquivo não encontrado, verique o endereço informado!")});
        QCOMPARE(w<QLineEdit>(d, "edtAnexo")->text(), novo);
        clica(d, "spbCancelar");
    }

    // A write the database refuses is reported and the input stays in the editor.
    void refusedSaveKeepsInput()
    {
        // Type 50 exists when the editor opens, so cbxTipo lists it. It is deleted after being
        // chosen, so the save refers to a type the base no longer has.
        execOrg(QStringLiteral(
            "INSERT INTO tpged (ID_TPGED, ID_LICENCIADO, DESC_TPGED) VALUES (50, 1, 'EFEMERO')"));
        TfrmGED *f = abre();
        clica(f, "spbNovo");
        TfrmManutencaoGED *d = frmManutencaoGED;
        preenche(d, QStringLiteral("RECUSADO"));
        w<QComboBox>(d, "cbxTipo")
            ->setCurrentIndex(w<QComboBox>(d, "cbxTipo")->findText(QStringLiteral("EFEMERO")));
        execOrg(QStringLiteral("DELETE FROM tpged WHERE ID_TPGED = 50"));
        clica(d, "spbSalvar");
        const QStringList erros = m_r->texts(DialogKind::Error);
        QCOMPARE(erros.size(), 1);
        // The prefix is 28 characters long, so requiring more than 30 demands at least three
        // characters of detail after it.
        QVERIFY2(erros.first().startsWith(QStringLiteral("Erro ao salvar o documento: ")) &&
                     erros.first().size() > 30,
                 qPrintable(erros.first()));
        // After the refused write the editor stays open, the dataset stays in edit mode and the
        // typed title is kept, with no row inserted.
        QVERIFY(d->isVisible());
        QVERIFY(f->qryGED->isEditing());
        QCOMPARE(w<QLineEdit>(d, "edtTitulo")->text(), QStringLiteral("RECUSADO"));
        QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM ged")).toInt(), 0);
        // choosing a type that exists lets the same input through
        w<QComboBox>(d, "cbxTipo")
            ->setCurrentIndex(w<QComboBox>(d, "cbxTipo")->findText(QStringLiteral("TERMO")));
        // With an existing type, the same input saves once: the editor closes and exactly one row
        // exists.
        clica(d, "spbSalvar");
        QVERIFY(!d->isVisible());
        QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM ged")).toInt(), 1);
        QCOMPARE(coluna(0), QStringList{QStringLiteral("RECUSADO")});
    }
};

QTEST_MAIN(TestManutencaoGED)
#include "tst_manutencaoged.moc"
