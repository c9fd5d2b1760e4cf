// The request editor through its widgets: the checks in order with the focus
// they leave, a new request as stored (status, log, deadline, protocol), the
// deadline kept or recomputed by an edit, the protocol following the date,
// the responsible a category brings, "Cancelar", and Esc or the title bar's
// close on half-typed input.

#include "FixturaSolicitacoes.h"
#include "SaidaTeste.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "Cp1252.h"
#include "Dataset.h"
#include "GuardaDigitado.h"
#include "RegrasSolicitacao.h"

// Each slot drives the real editor through the manager that gestor() opens. m_r records every
// message the code shows, and it hands over the answers queued on it to the questions the code
// asks, in order.
class TestManutencaoDSAR : public FixturaSolicitacoes
{
    Q_OBJECT

    TfrmManutencaoDSAR *editor() { return frmManutencaoDSAR; }

    // Opens the editor from the manager ("Nova", or " Editar" on the request).
    void abrir(int id = 0)
    {
        // The editor is only reached through the manager, so the manager is opened first. For an
        // edit, locate makes the wanted request the current row, and "Editar" then loads that row.
        TfrmRequisicaoTitular *g = gestor();
        if (id) {
            QVERIFY(g->qryCadST->locate(QStringLiteral("ID_SOLICITACAO"), id));
            aperta(g, "spbEditar");
        } else {
            aperta(g, "spbNova");
        }
        // Visibility is the check that the button really opened the editor; a refused or failed
        // click leaves it hidden.
        QVERIFY(editor()->isVisible());
    }

    void preencher(const QString &nome, const QString &email, const QString &confirma, const QString &data,
                   const QString &direito)
    {
        // Every field is typed even when the value is empty, so a case can clear whatever the new
        // editor started with. The surname is always "souza", which newRequestIsStored then
        // expects back as "SOUZA".
        digita(editor(), "edtNOME_SOLICITACAO", nome);
        digita(editor(), "edtSOBRENOME_SOLICITACAO", QStringLiteral("souza"));
        digita(editor(), "edtEMAIL_SOLICITACAO", email);
        digita(editor(), "edtConfirmaEmail", confirma);
        digita(editor(), "edtDTAPED_SOLICITACAO", data);
        // An empty right leaves the combo as the editor opened it, which is how the "no right"
        // case reaches that check.
        if (!direito.isEmpty())
            escolhe(editor(), "cbxSolicitacao", direito);
    }

    // "Salvar", answering the authentication question No.
    void salvar(bool pergunta = true)
    {
        // Clearing first makes m_r->texts() hold only the messages of this save.
        m_r->clear();
        // The No is queued before the click because the question comes up during the save itself.
        // Saves that stop at a check never ask, so their callers pass false and queue nothing.
        if (pergunta)
            m_r->answerNo();
        aperta(editor(), "spbSalvar");
    }

private slots:
    // One database, prepared under "manutdsar", serves the whole class; descartar() is its
    // counterpart once every slot has run.
    void initTestCase() { QVERIFY(prepararBase(QStringLiteral("manutdsar"))); }
    void cleanupTestCase() { descartar(); }
    // iniciar() and restaurar() bracket every slot, so each test starts from the same prepared
    // state.
    void init() { QVERIFY(iniciar()); }
    void cleanup() { restaurar(); }

    // Rows follow the order in which the editor checks its fields. Each row fills only what the
    // earlier checks need, so exactly one check fails, and the row names its message and the
    // widget that must take focus.
    void checksInOrder_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("confirma");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("direito");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        const QString ok = QStringLiteral("ana@exemplo.test");
        const QString acesso = QStringLiteral("ACESSO AOS DADOS");
        QTest::newRow("no name") << ""
                                 << ""
                                 << ""
                                 << ""
                                 << ""
                                 << "Nome do solicitante deve ser informado"
                                 << "edtNOME_SOLICITACAO";
        QTest::newRow("no e-mail") << "ana"
                                   << ""
                                   << ""
                                   << ""
                                   << ""
                                   << "E-mail do solicitante deve ser informado"
                                   << "edtEMAIL_SOLICITACAO";
        QTest::newRow("two @") << "ana"
                               << "a@b@exemplo.test"
                               << ""
                               << ""
                               << ""
                               << "E-mail do solicitante Inválido"
                               << "edtEMAIL_SOLICITACAO";
        QTest::newRow("no domain") << "ana"
                                   << "ana@"
                                   << ""
                                   << ""
                                   << ""
                                   << "E-mail do solicitante Inválido"
                                   << "edtEMAIL_SOLICITACAO";
        // The confirmation differs only in the case of the first letter, and the check still
        // fails, so the comparison is case sensitive.
        QTest::newRow("confirmation differs in case") << "ana" << ok << "Ana@exemplo.test"
                                                      << ""
                                                      << ""
                                                      << "E-mail do solicitante não confere"
                                                      << "edtEMAIL_SOLICITACAO";
        QTest::newRow("no date") << "ana" << ok << ok << "" << acesso
                                 << "A data da solicitação deve ser informado"
                                 << "edtDTAPED_SOLICITACAO";
        // Dates are typed as bare digits and the field inserts the separators. "31022025" comes
        // back in the message as "31/02/2025", a day that February lacks.
        QTest::newRow("impossible date")
            << "ana" << ok << ok << "31022025" << acesso
            << "Data Solicitação: \"31/02/2025\" não é uma data válida. Digite a data como dd/mm/aaaa."
            << "edtDTAPED_SOLICITACAO";
        // Four digits leave the year blank, and the message quotes the partial text "12/03/" as
        // the field holds it.
        QTest::newRow("half typed date")
            << "ana" << ok << ok << "1203" << acesso
            << "Data Solicitação: \"12/03/\" não é uma data válida. Digite a data como dd/mm/aaaa."
            << "edtDTAPED_SOLICITACAO";
        // With the date valid, the right is the last check left, and the empty right makes
        // preencher skip the combo.
        QTest::newRow("no right") << "ana" << ok << ok << "10032025"
                                  << ""
                                  << "A solicitação deve ser informada"
                                  << "cbxSolicitacao";
    }
    void checksInOrder()
    {
        QFETCH(QString, nome);
        QFETCH(QString, email);
        QFETCH(QString, confirma);
        QFETCH(QString, data);
        QFETCH(QString, direito);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        abrir();
        preencher(nome, email, confirma, data, direito);
        // A failed check comes before the authentication question, so no answer is queued.
        salvar(false);
        // There is exactly one message: the first failing check stops the save, so later invalid
        // fields add nothing.
        QCOMPARE(m_r->texts(), QStringList{mensagem});
        QVERIFY(editor()->isVisible());
        // A null focus widget becomes an empty name, so the comparison fails instead of
        // dereferencing null.
        QCOMPARE(editor()->focusWidget() ? editor()->focusWidget()->objectName() : QString(), foco);
        // Nothing reaches the table when any check fails.
        QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM solicitacaotitular")).toInt(), 0);
    }

    // One row in status 1 with its two log lines, the right's deadline and a
    // 13-digit protocol; answering No leaves it in status 1; the name in
    // capitals and the observations as typed.
    void newRequestIsStored()
    {
        abrir();
        // A new request opens with "E-MAIL" as its origin, which the stored row then shows.
        QCOMPARE(w<QComboBox>(editor(), "cbxORIGEM_SOLICITACAO")->currentText(), QStringLiteral("E-MAIL"));
        preencher(QStringLiteral("maria"), QStringLiteral("maria@exemplo.test"),
                  QStringLiteral("maria@exemplo.test"), QStringLiteral("10032025"),
                  QStringLiteral("ACESSO AOS DADOS"));
        // The check mark lies outside Latin-1, and the stored observation must still equal what
        // was typed, character for character.
        digita(editor(), "mmOBS_SOLICITACAO", QStringLiteral("Ação \u2713 ok"));
        salvar();
        QCOMPARE(m_r->texts(),
                 QStringList{QStringLiteral(
                     "Enviar e-mail para autenticar o SOLICITANTE?\rSe NÃO enviar o e-mail, não será "
                     "possivel validar se \ro SOLICITANTE é o TITULAR DOS DADOS. ")});
        QVERIFY(!editor()->isVisible());
        QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM solicitacaotitular")).toInt(), 1);
        const int id = org(QStringLiteral("SELECT ID_SOLICITACAO FROM solicitacaotitular")).toInt();
        // linha joins the columns with "|". For "ACESSO AOS DADOS" the deadline is 15 days after
        // the request date: 2025-03-10 plus 15 is 2025-03-25. Name and surname come back in
        // capitals.
        QCOMPARE(linha(id, QStringLiteral(
                               "STATUS_SOLICITACAO, NOME_SOLICITACAO, SOBRENOME_SOLICITACAO, "
                               "DATE(DTAPED_SOLICITACAO), DATE(DTALIM_SOLICITACAO), ORIGEM_SOLICITACAO, "
                               "ID_LICENCIADO, ID_CONTROLADOR")),
                 QStringLiteral("1|MARIA|SOUZA|2025-03-10|2025-03-25|E-MAIL|1|7"));
        const QString protocolo = linha(id, QStringLiteral("PROTOCOLO_SOLICITACAO"));
        QCOMPARE(protocolo.size(), 13);
        // The expected protocol is rebuilt from HOJE and the id the insert produced, so it depends
        // on that id.
        QCOMPARE(protocolo, Solicitacao::Protocolo(HOJE, id));
        // The log holds a header line and one timestamped line, each ended by "\r". The timestamp
        // is the fixture's fixed clock.
        QCOMPARE(org(QStringLiteral("SELECT LOG_SOLICITACAO FROM solicitacaotitular")).toString(),
                 QStringLiteral("INICIO DAS TRANSAÇÕES DA SOLICITAÇÃO\r10/03/2025 10:30:15 - Cadastro da "
                                "Solicitação...\r"));
        QCOMPARE(org(QStringLiteral("SELECT OBS_SOLICITACAO FROM solicitacaotitular")).toString(),
                 QStringLiteral("Ação \u2713 ok"));
        // the manager lists it and counts it
        QVERIFY(frmRequisicaoTitular->qryCadST->locate(QStringLiteral("ID_SOLICITACAO"), id));
        // The manager's counter of new requests is refreshed by the save, without reopening the
        // manager.
        QCOMPARE(w<QLabel>(frmRequisicaoTitular, "lblNovas")->text(), QStringLiteral("1"));
    }

    void cancelLeavesNoRow()
    {
        abrir();
        preencher(QStringLiteral("ana"), QStringLiteral("a@b.test"), QStringLiteral("a@b.test"),
                  QStringLiteral("10032025"), QStringLiteral("ACESSO AOS DADOS"));
        // "Cancelar" stores nothing even though every field is valid.
        aperta(editor(), "spbCancelar");
        QVERIFY(!editor()->isVisible());
        QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM solicitacaotitular")).toInt(), 0);
        // The manager's list is checked too, so it was not given an unsaved row.
        QCOMPARE(frmRequisicaoTitular->qryCadST->recordCount(), 0);
    }

    // An extended deadline survives an edit of the name; a changed date
    // recomputes it and moves the protocol's month and check digit.
    void editKeepsOrRecomputes()
    {
        // The request is in progress with a deadline of 2025-03-30, which is 69 days after
        // 2025-01-20. A recomputed 15-day deadline would be 2025-02-04, so the name edit shows
        // whether the extension is kept.
        const int id = pedido(Solicitacao::Andamento, QDate(2025, 1, 20), QDate(2025, 3, 30));
        // The manager opens after the row is written, so its list holds the row that abrir
        // locates.
        gestor();
        abrir(id);
        // On an edit, the confirmation box is filled with the stored e-mail, so the save does not
        // stop at the confirmation check.
        QCOMPARE(w<QLineEdit>(editor(), "edtConfirmaEmail")->text(), QStringLiteral("maria@exemplo.test"));
        digita(editor(), "edtNOME_SOLICITACAO", QStringLiteral("mariana"));
        salvar();
        // A name change keeps both the status in progress and the extended deadline.
        QCOMPARE(linha(id, QStringLiteral("NOME_SOLICITACAO, DATE(DTALIM_SOLICITACAO), STATUS_SOLICITACAO")),
                 QStringLiteral("MARIANA|2025-03-30|4"));
        const QString janeiro = linha(id, QStringLiteral("PROTOCOLO_SOLICITACAO"));
        // The protocol follows the request date, January, and not HOJE.
        QCOMPARE(janeiro, Solicitacao::Protocolo(QDate(2025, 1, 20), id));

        abrir(id);
        // A new date makes the deadline recompute from it. 2025-02-20 plus 15 days, with
        // February's 28 days, gives 2025-03-07, and the extension is dropped.
        digita(editor(), "edtDTAPED_SOLICITACAO", QStringLiteral("20022025"));
        salvar();
        QCOMPARE(linha(id, QStringLiteral(
                               "DATE(DTAPED_SOLICITACAO), DATE(DTALIM_SOLICITACAO), STATUS_SOLICITACAO")),
                 QStringLiteral("2025-02-20|2025-03-07|4"));
        const QString fevereiro = linha(id, QStringLiteral("PROTOCOLO_SOLICITACAO"));
        // Characters 4 and 5 hold the month. The first 12 characters are "202502" followed by the
        // same six characters the January protocol had at positions 6 to 11, and only the last
        // character changes.
        QCOMPARE(fevereiro.mid(4, 2), QStringLiteral("02"));
        QCOMPARE(fevereiro.left(12), QStringLiteral("202502") + janeiro.mid(6, 6));
        QVERIFY(fevereiro.right(1) != janeiro.right(1));
    }

    void categoryBringsItsResponsible_data()
    {
        // Each row names a category and what the save stores for it: group id, name and e-mail of
        // the responsible, or 0 and NULL when the category has none.
        QTest::addColumn<QString>("categoria");
        QTest::addColumn<QString>("esperado");
        // EMPREGADOS is mapped under Bia and Caio: the first by name
        QTest::newRow("mapped under responsibles") << "EMPREGADOS"
                                                   << "10|Bia|bia@alfa.test";
        QTest::newRow("area without responsible") << "FORNECEDORES"
                                                  << "0|NULL|NULL";
    }
    void categoryBringsItsResponsible()
    {
        QFETCH(QString, categoria);
        QFETCH(QString, esperado);
        abrir();
        preencher(QStringLiteral("ana"), QStringLiteral("a@b.test"), QStringLiteral("a@b.test"),
                  QStringLiteral("10032025"), QStringLiteral("CORREÇÃO DE DADOS"));
        // The category is chosen after the right, so the responsible it brings is what the save
        // stores.
        escolhe(editor(), "cbxCategoria", categoria);
        salvar();
        // Only one row exists, so the unqualified SELECT yields its id.
        const int id = org(QStringLiteral("SELECT ID_SOLICITACAO FROM solicitacaotitular")).toInt();
        QCOMPARE(linha(id, QStringLiteral("ID_GRUPOAPOIO, RESP_SOLICITACAO, EMAILRESP_SOLICITACAO")),
                 esperado);
        // a right without answer time: the deadline is the request date
        QCOMPARE(linha(id, QStringLiteral("DATE(DTALIM_SOLICITACAO)")), QStringLiteral("2025-03-10"));
    }

    // Esc and the title bar's close on typed input (the confirmation box,
    // stored nowhere, included) ask first: No keeps the editor and what was
    // typed, which "Salvar" then stores; Yes drops it. Nothing typed: they
    // close unasked.
    void exitAsksBeforeDroppingInput_data()
    {
        QTest::addColumn<bool>("esc");
        QTest::addColumn<QString>("campo"); // empty: nothing typed
        QTest::addColumn<int>("resposta");  // -1: no question; 0: No; 1: Yes
        // Every case runs twice, once with Esc and once with the title bar's close button.
        for (const bool esc : {true, false}) {
            const char *como = esc ? "Esc" : "title bar";
            QTest::addRow("%s, nothing typed", como) << esc << QString() << -1;
            QTest::addRow("%s, name typed, No", como) << esc << "edtNOME_SOLICITACAO" << 0;
            QTest::addRow("%s, name typed, Yes", como) << esc << "edtNOME_SOLICITACAO" << 1;
            QTest::addRow("%s, observation typed, No", como) << esc << "mmOBS_SOLICITACAO" << 0;
            // The confirmation box counts as typed input, although no column stores it.
            QTest::addRow("%s, confirmation typed, Yes", como) << esc << "edtConfirmaEmail" << 1;
        }
    }
    void exitAsksBeforeDroppingInput()
    {
        QFETCH(bool, esc);
        QFETCH(QString, campo);
        QFETCH(int, resposta);
        abrir();
        if (!campo.isEmpty())
            digita(editor(), qPrintable(campo), QStringLiteral("meio digitado"));
        // sai performs the exit and answers with resposta. Its result must match what
        // perguntasDaSaida gives for that answer, where -1 means no question was asked.
        QCOMPARE(sai(editor(), esc, resposta, *m_r), perguntasDaSaida(resposta));
        // Only No keeps the editor open. Yes, and the close with nothing typed, both hide it.
        QCOMPARE(editor()->isVisible(), resposta == 0);
        if (resposta == 0) {
            auto *c = w<QWidget>(editor(), qPrintable(campo));
            // The observation is a QPlainTextEdit and the other fields are QLineEdit, so the text
            // is read with the call that matches the widget.
            const QString texto = qobject_cast<QLineEdit *>(c)
                                      ? static_cast<QLineEdit *>(c)->text()
                                      : static_cast<QPlainTextEdit *>(c)->toPlainText();
            // The comparison is in capitals, so it holds whether the field shows the text as typed
            // or in capitals.
            QCOMPARE(texto.toUpper(), QStringLiteral("MEIO DIGITADO"));
            // the input is still there to be stored
            digita(editor(), "edtNOME_SOLICITACAO", QStringLiteral("ana"));
            digita(editor(), "edtEMAIL_SOLICITACAO", QStringLiteral("ana@exemplo.test"));
            digita(editor(), "edtConfirmaEmail", QStringLiteral("ana@exemplo.test"));
            escolhe(editor(), "cbxSolicitacao", QStringLiteral("ACESSO AOS DADOS"));
            // No to the authentication question, so the save stores the row without mailing.
            salvar();
            QVERIFY(!editor()->isVisible());
            QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM solicitacaotitular")).toInt(), 1);
            return;
        }
        // After Yes, or with nothing typed, nothing is stored in the table or in the manager's
        // list.
        QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM solicitacaotitular")).toInt(), 0);
        QCOMPARE(frmRequisicaoTitular->qryCadST->recordCount(), 0);
        // opened again: a new, empty request, and Esc closes it unasked
        abrir();
        // A reopened editor has an empty name, so the dropped input was not kept in the editor.
        QVERIFY(w<QLineEdit>(editor(), "edtNOME_SOLICITACAO")->text().isEmpty());
        // Clearing here lets any question raised by the second Esc show up in the check below.
        m_r->clear();
        teclaEsc(editor());
        QVERIFY(!editor()->isVisible());
        QVERIFY(m_r->texts().isEmpty());
    }

    // Another user changed the request while the editor was open: the save
    // is refused and overwrites nothing.
    void concurrentChangeIsRefused()
    {
        // The new request is due in 15 days, and the editor loads it before the outside write.
        const int id = pedido(Solicitacao::Novo, HOJE, HOJE.addDays(15));
        gestor();
        abrir(id);
        digita(editor(), "edtNOME_SOLICITACAO", QStringLiteral("outro"));
        // execOrg writes straight to the table, between the editor loading the row and saving it.
        execOrg(QStringLiteral(
                    "UPDATE solicitacaotitular SET OBS_SOLICITACAO = 'mudou' WHERE ID_SOLICITACAO = :I"),
                {{QStringLiteral("I"), id}});
        // No answer is queued, and the refusal is the one message checked below.
        salvar(false);
        QCOMPARE(m_r->texts().size(), 1);
        QVERIFY2(m_r->texts().at(0).startsWith(QStringLiteral("Erro ao Salvar a Solicitação: ")),
                 qPrintable(m_r->texts().at(0)));
        // The stored name is still "MARIA" rather than "outro", and the outside change survives.
        QCOMPARE(linha(id, QStringLiteral("NOME_SOLICITACAO, OBS_SOLICITACAO")),
                 QStringLiteral("MARIA|mudou"));
    }
};

// QTEST_MAIN builds the application and runs every private slot, and each data-driven slot once
// per row.
QTEST_MAIN(TestManutencaoDSAR)
#include "tst_manutencaodsar.moc"
