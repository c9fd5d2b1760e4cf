// The controller's detail window, opened from the register: its checks,
// a new controller, a refused write and the read-only view.

#include <QButtonGroup>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "AgenteTeste.h"
#include "Dataset.h"
#include "uModelosTermo.h"

// Tests the controller detail window that the register opens for a new or a chosen controller.
// Each test that edits hands quandoAbrir a callback, which drives the window once it opens and
// copies what it sees into captured locals. The test then checks those locals after the opening
// click returns. The validation rows fix both what each field accepts and the order of the checks:
// the controller's number, the representative's CPF, the DPO number stored by the designation
// window, the representative's e-mail, and then the DPO's e-mail, with a single message on
// failure. Other tests cover the defaults of a new controller, an insert refused by a trigger, and
// the read-only view opened by a double click.
class TestDetalheAgente : public AgenteTeste
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_pedido.senhaAdmin = QStringLiteral("segredo");
        QVERIFY(provisionar(QStringLiteral("detalheagente")));
    }

    void cleanupTestCase() { descartar(); }

    void init() { abrirProgramaAgentes(); }

    void cleanup() { restaurar(); }

    // Each row types four fields, while the stored DPO number goes straight into the database. It
    // then expects either no message, with gravadoCnpj as the stored number, or exactly one
    // message plus the box that should get focus.
    void validation_data()
    {
        QTest::addColumn<QString>("cnpjcpf");
        QTest::addColumn<QString>("cpfResp");
        QTest::addColumn<QString>("dpoGravado"); // stored by the DPO designation
        QTest::addColumn<QString>("emailResp");
        QTest::addColumn<QString>("emailDPO");
        QTest::addColumn<QString>("mensagem"); // empty: saved
        QTest::addColumn<QString>("foco");
        QTest::addColumn<QString>("gravadoCnpj"); // stored CNPJ/CPF after a save

        const QString ok;
        // Every field may be left empty: the save goes through, and the number stays NULL, read
        // back as empty through IFNULL.
        QTest::newRow("all empty") << ""
                                   << ""
                                   << ""
                                   << ""
                                   << "" << ok << ""
                                   << "";
        // A length other than 11 or 14 gives the generic message instead of a CPF or CNPJ one.
        QTest::newRow("12 chars") << "123456789012"
                                  << ""
                                  << ""
                                  << ""
                                  << ""
                                  << "CNPJ / CPF do Agente de Tratamento Inválido"
                                  << "edtCNPJCPF"
                                  << "";
        // Eleven digits are checked as a CPF. These fail that check, so the CPF message appears.
        QTest::newRow("cpf digits") << "12345678900"
                                    << ""
                                    << ""
                                    << ""
                                    << ""
                                    << "CPF do Agente de Tratamento Inválido"
                                    << "edtCNPJCPF"
                                    << "";
        // Fourteen digits are checked as a CNPJ.
        QTest::newRow("cnpj digits") << "11222333000180"
                                     << ""
                                     << ""
                                     << ""
                                     << ""
                                     << "CNPJ do Agente de Tratamento Inválido"
                                     << "edtCNPJCPF"
                                     << "";
        // The dots and the dash are dropped before the check and before storing, so
        // "123.456.789-09" is stored as "12345678909".
        QTest::newRow("formatted cpf") << "123.456.789-09"
                                       << ""
                                       << ""
                                       << ""
                                       << "" << ok << ""
                                       << "12345678909";
        QTest::newRow("formatted cnpj") << "11.222.333/0001-81"
                                        << ""
                                        << ""
                                        << ""
                                        << "" << ok << ""
                                        << "11222333000181";
        QTest::newRow("formatted bad cpf") << "123.456.789-00"
                                           << ""
                                           << ""
                                           << ""
                                           << ""
                                           << "CPF do Agente de Tratamento Inválido"
                                           << "edtCNPJCPF"
                                           << "";
        // Fourteen characters laid out like a formatted CPF but holding no digits still draw the
        // CPF message, not the length one.
        QTest::newRow("letters") << "ABC.DEF.GHI-JK"
                                 << ""
                                 << ""
                                 << ""
                                 << ""
                                 << "CPF do Agente de Tratamento Inválido"
                                 << "edtCNPJCPF"
                                 << "";
        // Every field is wrong, yet only the controller's number is reported, which shows it is
        // checked first.
        QTest::newRow("controller first") << "1234"
                                          << "1234"
                                          << "1234"
                                          << "x"
                                          << "x"
                                          << "CNPJ / CPF do Agente de Tratamento Inválido"
                                          << "edtCNPJCPF"
                                          << "";
        // Ten characters for the representative give the length message, with focus on edtCPFResp.
        QTest::newRow("resp length") << ""
                                     << "1234567890"
                                     << ""
                                     << ""
                                     << ""
                                     << "CNPJ / CPF do Responsável Inválido"
                                     << "edtCPFResp"
                                     << "";
        QTest::newRow("resp cpf") << ""
                                  << "123.456.789-00"
                                  << ""
                                  << ""
                                  << ""
                                  << "CPF do Responsável Inválido"
                                  << "edtCPFResp"
                                  << "";
        // the representative's CPF column holds 11 characters: the box takes 11,
        // and only a CPF of 11 digits passes
        QTest::newRow("resp cnpj") << ""
                                   << "11222333000181"
                                   << ""
                                   << ""
                                   << ""
                                   << "CPF do Responsável Inválido"
                                   << "edtCPFResp"
                                   << "";
        // Typed into the 11-character box, "123.456.789-09" keeps only "123.456.789", so a CPF
        // that passes elsewhere in formatted form fails here.
        QTest::newRow("resp formatted cpf") << ""
                                            << "123.456.789-09"
                                            << ""
                                            << ""
                                            << ""
                                            << "CPF do Responsável Inválido"
                                            << "edtCPFResp"
                                            << "";
        // Both the representative's CPF and the stored DPO number are bad, and the
        // representative's is reported, so it is checked first.
        QTest::newRow("resp before dpo") << ""
                                         << "12345678900"
                                         << "12345678900"
                                         << ""
                                         << ""
                                         << "CPF do Responsável Inválido"
                                         << "edtCPFResp"
                                         << "";
        // The DPO number has no box in this window, so no focus is expected, and the message names
        // the DPO.
        QTest::newRow("stored dpo cpf") << ""
                                        << "12345678909"
                                        << "12345678900"
                                        << ""
                                        << ""
                                        << "CPF do DPO (Encarregado) Inválido"
                                        << ""
                                        << "";
        QTest::newRow("stored dpo cnpj") << ""
                                         << ""
                                         << "11222333000180"
                                         << ""
                                         << ""
                                         << "CNPJ do DPO (Encarregado) Inválido"
                                         << ""
                                         << "";
        // The stored DPO number is reported ahead of the bad representative e-mail "x", so it is
        // checked before the e-mails.
        QTest::newRow("stored dpo length") << ""
                                           << ""
                                           << "123"
                                           << "x"
                                           << ""
                                           << "CNPJ / CPF do DPO (Encarregado) Inválido"
                                           << ""
                                           << "";
        // The bad DPO e-mail "y" goes unreported behind the representative's, which is checked
        // first.
        QTest::newRow("resp email") << ""
                                    << ""
                                    << ""
                                    << "fulano@"
                                    << "y"
                                    << "E-mail do Responsável Legal Inválido"
                                    << "edtEmailResp"
                                    << "";
        QTest::newRow("dpo email") << ""
                                   << ""
                                   << "11222333000181"
                                   << "fulano@empresa.com.br"
                                   << "dpo"
                                   << "E-mail do DPO (Encarregado) Inválido"
                                   << "edtEmailDPO"
                                   << "";
        // Every field is valid: the save passes, and the CNPJ is stored as typed.
        QTest::newRow("all good") << "11222333000181"
                                  << "12345678909"
                                  << "11222333000181"
                                  << "fulano@empresa.com.br"
                                  << "dpo@empresa.com.br" << ok << ""
                                  << "11222333000181";
    }

    void validation()
    {
        QFETCH(QString, cnpjcpf);
        QFETCH(QString, cpfResp);
        QFETCH(QString, dpoGravado);
        QFETCH(QString, emailResp);
        QFETCH(QString, emailDPO);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        QFETCH(QString, gravadoCnpj);

        // The DPO number is written straight into the new row, in the same column the designation
        // window stores it in.
        const int id =
            controlador(QStringLiteral("AGENTE"), {{QStringLiteral("CNPJCPFDPO_CONTROLADOR"), dpoGravado}});
        TfrmAgenteTratamento *f = registro();
        QVERIFY(localiza(f, id));
        bool salvouFechou = false;
        QString focado;
        bool editando = false;
        quandoAbrir([&] {
            TfrmDetalheAgente *d = frmDetalheAgente;
            QVERIFY(d->isVisible());
            QVERIFY(w<QPushButton>(d, "spbSalvar")->isEnabled());
            // The trailing spaces are typed so the success branch can show the name stored without
            // them.
            digita(w<QLineEdit>(d, "edtNome"), QStringLiteral("AGENTE   "));
            digita(w<QLineEdit>(d, "edtCNPJCPF"), cnpjcpf);
            digita(w<QLineEdit>(d, "edtCPFResp"), cpfResp);
            digita(w<QLineEdit>(d, "edtEmailResp"), emailResp);
            digita(w<QLineEdit>(d, "edtEmailDPO"), emailDPO);
            w<QPushButton>(d, "spbSalvar")->click();
            // A save that passes closes the window, so visibility tells success from failure.
            salvouFechou = !d->isVisible();
            if (!salvouFechou) {
                focado = d->focusWidget() ? d->focusWidget()->objectName() : QString();
                // Read before Voltar: after a refused check, the register's dataset must still be
                // in edit.
                editando = f->qryAgente->isEditing();
                w<QPushButton>(d, "spbVoltar")->click();
            }
        });
        // The callback runs once this opens the window, so the locals below hold what it saw.
        botao(f, "spbEditar")->click();

        if (mensagem.isEmpty()) {
            QVERIFY(salvouFechou);
            // A passing save shows no dialog at all.
            QVERIFY(m_r->records().isEmpty());
            QCOMPARE(org(QStringLiteral("SELECT NME_CONTROLADOR FROM controlador WHERE ID_CONTROLADOR = :I"),
                         {{QStringLiteral("I"), id}})
                         .toString(),
                     QStringLiteral("AGENTE"));
            QCOMPARE(
                org(QStringLiteral(
                        "SELECT IFNULL(CNPJCPF_CONTROLADOR, '') FROM controlador WHERE ID_CONTROLADOR = :I"),
                    {{QStringLiteral("I"), id}})
                    .toString(),
                gravadoCnpj);
        } else {
            QVERIFY(!salvouFechou);
            // Exactly one dialog appears, holding the expected text.
            QCOMPARE(m_r->texts(), QStringList{mensagem});
            QVERIFY(editando);
            // Rows about the stored DPO number leave foco empty, so focus is not compared for
            // them.
            if (!foco.isEmpty())
                QCOMPARE(focado, foco);
            // nothing stored, and "Voltar" dropped the edit
            QVERIFY(org(QStringLiteral(
                            "SELECT CNPJCPF_CONTROLADOR IS NULL AND EMAILRESP_CONTROLADOR IS NULL FROM "
                            "controlador WHERE ID_CONTROLADOR = :I"),
                        {{QStringLiteral("I"), id}})
                        .toBool());
            QVERIFY(!f->qryAgente->isEditing());
            QVERIFY(!f->qryAgente->hasPendingUpdates());
        }
        // The register carries an effect while the detail window is open, as the next test checks.
        // The effect has to be gone once the window is left.
        QVERIFY(!f->graphicsEffect()); // the list is opaque again
    }

    void newControllerStartsAsProspect()
    {
        TfrmAgenteTratamento *f = registro();
        // The logo is written to a temporary PNG and read back, so the bytes stored later can be
        // compared with the file exactly.
        QTemporaryDir dir;
        QImage logo(20, 10, QImage::Format_RGB32);
        logo.fill(Qt::red);
        const QString arquivo = dir.filePath(QStringLiteral("logo.png"));
        QVERIFY(logo.save(arquivo));
        QFile lido(arquivo);
        QVERIFY(lido.open(QIODevice::ReadOnly));
        const QByteArray bytes = lido.readAll();

        bool transparente = false;
        quandoAbrir([&] {
            TfrmDetalheAgente *d = frmDetalheAgente;
            // Taken inside the callback, while the detail window is still open.
            transparente = f->graphicsEffect() != nullptr;
            // A new controller opens with the first status button chosen, and that choice is
            // stored as 0.
            QVERIFY(d->rgStatus->button(0)->isChecked());
            digita(w<QLineEdit>(d, "edtNome"), QStringLiteral("NOVO AGENTE"));
            m_r->answerPath(arquivo);
            QTest::mouseClick(w<QLabel>(d, "imgLogo"), Qt::LeftButton);
            // Once a file is picked, the label shows a picture.
            QVERIFY(w<QLabel>(d, "imgLogo")->pixmap().toImage().width() > 0);
            w<QPushButton>(d, "spbSalvar")->click();
        });
        botao(f, "spbNovo")->click();
        QVERIFY(transparente);
        QVERIFY(!f->graphicsEffect());

        // There is no WHERE clause: the single expected row is the one the new controller
        // inserted.
        const std::optional<SqlRows> linhas = m_org->rows(
            QStringLiteral("SELECT STATUS_CONTROLADOR, ID_LICENCIADO, TXTDPO_CONTROLADOR, "
                           "TXTCOMITE_CONTROLADOR, LOGOMARCA_CONTROLADOR, ID_TE FROM controlador"));
        QVERIFY2(linhas, qPrintable(m_org->lastError()));
        QCOMPARE(linhas->size(), 1);
        const SqlRow &q = linhas->at(0);
        // The stored row has status 0 and ID_LICENCIADO 1, and both term columns are filled from
        // the templates as UTF-8 bytes.
        QCOMPARE(q.value(0).toInt(), 0);
        QCOMPARE(q.value(1).toInt(), 1);
        QCOMPARE(QString::fromUtf8(q.value(2).toByteArray()), ModeloTermoDPO());
        QCOMPARE(QString::fromUtf8(q.value(3).toByteArray()), ModeloTermoComite());
        // The DPO template starts with a newline and placeholder X's, which the designation tests
        // also look for in the printed term.
        QVERIFY(ModeloTermoDPO().startsWith(
            QStringLiteral("\nA XXXXXXXXXXXXXXXXXXXXXXXXX, denominada “Controladora”")));
        QVERIFY(ModeloTermoComite().startsWith(QStringLiteral("\nNOMEAÇÃO DO COMITE DE PRIVACIDADE")));
        // The logo is stored byte for byte as read from the file.
        QCOMPARE(q.value(4).toByteArray(), bytes);
        QCOMPARE(q.value(5).toInt(), 0); // the column's default, never written
        // the list shows the new row with its status word
        QCOMPARE(nomesNaGrade(f), QStringList{QStringLiteral("NOVO AGENTE")});
        // Column 1 shows the word for status 0.
        QCOMPARE(w<QTableView>(f, "dbgAgente")->model()->index(0, 1).data().toString(),
                 QStringLiteral("PROSPECÇÃO"));
    }

    void refusedSaveKeepsTheInput()
    {
        // Refuses every insert into controlador, so the save fails in the database rather than in
        // the window's own checks.
        execOrg(QStringLiteral("CREATE TRIGGER recusa_controlador BEFORE INSERT ON controlador FOR EACH ROW "
                               "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'gravacao recusada'"));
        TfrmAgenteTratamento *f = registro();
        QString nomeNaTela;
        bool aberta = false, editando = false;
        quandoAbrir([&] {
            TfrmDetalheAgente *d = frmDetalheAgente;
            digita(w<QLineEdit>(d, "edtNome"), QStringLiteral("RECUSADO"));
            w<QPushButton>(d, "spbSalvar")->click();
            // Read inside the callback, before Voltar closes the window.
            aberta = d->isVisible();
            editando = f->qryAgente->isEditing();
            nomeNaTela = w<QLineEdit>(d, "edtNome")->text();
            w<QPushButton>(d, "spbVoltar")->click();
        });
        botao(f, "spbNovo")->click();
        // Dropped straight after the click, before any QVERIFY can return early, so no later
        // insert in this database is refused.
        execOrg(QStringLiteral("DROP TRIGGER recusa_controlador"));

        QVERIFY(aberta);
        QVERIFY(editando);
        QCOMPARE(nomeNaTela, QStringLiteral("RECUSADO"));
        const QStringList erros = m_r->texts(DialogKind::Error);
        QCOMPARE(erros.size(), 1);
        // The error text is the window's own prefix followed by the database's message.
        QVERIFY2(erros.first().startsWith(QStringLiteral("Erro ao Cadastrar Novo Agente de Tratamento: ")) &&
                     erros.first().contains(QStringLiteral("gravacao recusada")),
                 qPrintable(erros.first()));
        // "Voltar" dropped the refused row
        QVERIFY(!f->qryAgente->hasPendingUpdates());
        // After Voltar, nothing is left in the dataset and nothing is stored.
        QCOMPARE(f->qryAgente->recordCount(), 0);
        QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM controlador")).toInt(), 0);
    }

    void doubleClickShowsReadOnly()
    {
        const int id = controlador(QStringLiteral("SOMENTE LEITURA"));
        TfrmAgenteTratamento *f = registro();
        QVERIFY(localiza(f, id));
        // Taken before the double click, since the same global window is the one that gets shown.
        TfrmDetalheAgente *d = frmDetalheAgente;
        // The double click is raised as a signal on row 0, column 0, rather than through mouse
        // events.
        emit w<QTableView>(f, "dbgAgente")
            ->doubleClicked(w<QTableView>(f, "dbgAgente")->model()->index(0, 0));
        QVERIFY(d->isVisible());
        // Shown without blocking, so no callback is needed to drive it.
        QVERIFY(!d->isModal());
        QCOMPARE(w<QLineEdit>(d, "edtNome")->text(), QStringLiteral("SOMENTE LEITURA"));
        QVERIFY(!w<QLineEdit>(d, "edtNome")->isEnabled());
        QVERIFY(!w<QLineEdit>(d, "edtCNPJCPF")->isEnabled());
        // Every input is disabled, the status buttons and the logo label included, and Salvar
        // cannot be clicked.
        QVERIFY(!d->rgStatus->button(0)->isEnabled());
        QVERIFY(!w<QPushButton>(d, "spbSalvar")->isEnabled());
        QVERIFY(!w<QLabel>(d, "imgLogo")->isEnabled());
        // The register carries the effect while this view is open, just as it does in edit mode.
        QVERIFY(f->graphicsEffect());
        w<QPushButton>(d, "spbVoltar")->click();
        QVERIFY(!d->isVisible());
        QVERIFY(!f->graphicsEffect());
        // Back in Browse: the read-only view never started an edit.
        QCOMPARE(f->qryAgente->state(), Dataset::Browse);
    }
};

// QTEST_MAIN supplies main for this class. The moc include is needed because a Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(TestDetalheAgente)
#include "tst_detalheagente.moc"
