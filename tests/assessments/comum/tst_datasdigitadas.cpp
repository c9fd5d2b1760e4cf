// A date typed wrong ("12/03/", "31/02/2026") in the date boxes of the
// supplier, contract, due-diligence and respondent editors: "Salvar" refuses
// it with one message naming the field, the editor stays open with what was
// typed, its page brought forward and the cursor in the box the message
// names, and the stored date is the one the row had (never NULL); a new
// respondent is not created.

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "../diligencia/DiligenciaTeste.h"
#include "DataDigitada.h"
#include "Dataset.h"
#include "DiagnosticoAtual.h"
#include "Respondentes.h"
#include "Sessao.h"
#include "uCadFornecedor.h"
#include "uCriarContrato.h"
#include "uCriarDiligence.h"
#include "uDetalheContrato.h"
#include "uDetalheFornecedor.h"
#include "uRespondentesDiagnostico.h"

namespace {
// Every seeded date column holds this date, and each case checks that the column still holds it
// after the refused save.
const QDate kGuardada(2026, 1, 15);
}

// The ids below are set again in init for each data row.
class TestDatasDigitadas : public DiligenciaTeste
{
    Q_OBJECT

    int m_cenario = 0;
    // The support-group row inserted in init, used as the respondent's person.
    int m_pessoa = 0;
    // The id returned by Respondentes::Criar; init requires it to be positive.
    int m_respondente = 0;

    // Opens the supplier register from the side menu and processes events so the form is shown
    // before it is returned.
    TfrmCadFornecedor *cadastro()
    {
        m_menu->entrada(QStringLiteral("pnlFornecedor"))->click();
        QCoreApplication::processEvents();
        return frmCadFornecedor;
    }

    // What "Salvar" left: the message, whether the editor is still open, the
    // box's text and the current page of the editor's tabs (-1 without tabs).
    struct Resultado
    {
        // Only what "Salvar" raised, because the recorder is cleared just before the click.
        QStringList mensagens;
        bool aberto = false;
        QString texto;       // before "Salvar"
        QString textoDepois; // after it
        // Stays -1 when the editor has no tabs.
        int pagina = -1;
        bool focoNaCaixa = false; // the cursor in the box, after it
    };

    // Types into the box of the editor, moves to the last page of its tabs
    // when it has some, clicks "Salvar".
    Resultado salvar(QWidget *editor, const char *caixa, const QString &digitado, const char *botao,
                     QTabWidget *abas = nullptr)
    {
        digita(editor, caixa, digitado);
        if (abas)
            abas->setCurrentIndex(abas->count() - 1);
        Resultado r;
        // Read before the click, so the expected message and the after-text are compared with
        // exactly what the box held as typed.
        r.texto = w<QLineEdit>(editor, caixa)->text();
        // Cleared here so earlier messages cannot be counted as a refusal.
        m_r->clear();
        clica(editor, botao);
        r.mensagens = m_r->texts();
        // Whether the save closed the editor.
        r.aberto = editor->isVisible();
        if (abas)
            r.pagina = abas->currentIndex();
        r.textoDepois = w<QLineEdit>(editor, caixa)->text();
        // The cursor must be in the box the message names.
        r.focoNaCaixa = editor->focusWidget() == w<QLineEdit>(editor, caixa);
        return r;
    }

    // The same in a modal dialog that a button of dono opens.
    Resultado noDialogo(QWidget *dono, const char *abrir, const std::function<QWidget *()> &dialogo,
                        const char *caixa, const QString &digitado)
    {
        Resultado r;
        // The handler is set up before the opening click, and r is captured by reference, so what
        // it records is what this method returns.
        quandoAbrir([&] {
            QWidget *d = dialogo();
            QVERIFY(d && d->isVisible() && d->isModal());
            r = salvar(d, caixa, digitado, "btnSalvar", d->findChild<QTabWidget *>());
            // If the refused save left the dialog open, Voltar closes it so the next data row does
            // not start inside it.
            if (d->isVisible())
                clica(d, "btnVoltar");
        });
        clica(dono, abrir);
        return r;
    }

private slots:
    void initTestCase()
    {
        qputenv("PRIVANTO_SEAL_KEY", "chave de sigilo das datas digitadas");
        QVERIFY(provisionar(QStringLiteral("datasdig")));
        // The side menu is needed because cadastro opens the register through it.
        QVERIFY(abrirPrograma({.menuLateral = true, .manter = true}));
    }

    void cleanupTestCase() { descartar(); }

    // Re-seeds the rows each data row reads back, so every case starts from kGuardada.
    void init()
    {
        QVERIFY(prepararFornecedor());
        const QVariantMap p{{QStringLiteral("C"), m_ctrl}, {QStringLiteral("D"), kGuardada}};
        // Both supplier dates start at kGuardada, the value the two supplier rows expect to find
        // after the refusal.
        execOrg(QStringLiteral("UPDATE fornecedor SET ID_LICENCIADO = 1, DTACAD_FORNECEDOR = :D, "
                               "DTAEDI_FORNECEDOR = :D WHERE ID_FORNECEDOR = :F"),
                {{QStringLiteral("F"), m_fornecedor}, {QStringLiteral("D"), kGuardada}});
        const QVariantMap f{{QStringLiteral("F"), m_fornecedor}, {QStringLiteral("D"), kGuardada}};
        // All three contract dates are kGuardada, for the three contract rows.
        execOrg(QStringLiteral("INSERT INTO contratofornecedor (ID_FORNECEDOR, TITULO_CONTRATOFOR, "
                               "STATUS_CONTRATOFOR, DTACAD_CONTRATOFOR, DTAINI_CONTRATOFOR, "
                               "DTAFIM_CONTRATOFOR) VALUES (:F, 'Hospedagem', 0, :D, :D, :D)"),
                f);
        execOrg(QStringLiteral("INSERT INTO lotediligence (ID_FORNECEDOR, TITULO_LOTEDIL, "
                               "RESPEDI_LOTEDIL, RESPVAL_LOTEDIL, STATUS_LOTEDIL, DTAVAL_LOTEDIL) VALUES "
                               "(:F, 'Avaliação', 'Ana', 'Bia', 0, :D)"),
                f);
        // The new scenario's id, used to create the respondent and later made the current scenario
        // for the respondents form.
        m_cenario = inserirOrg(QStringLiteral("INSERT INTO lotediagnostico (ID_LICENCIADO, ID_CONTROLADOR, "
                                              "TITULO_LOTEDIAGNOSTICO) VALUES (1, :C, 'Diagnóstico 2026')"),
                               p);
        m_pessoa = inserirOrg(QStringLiteral("INSERT INTO grupoapoio (ID_LICENCIADO, ID_CONTROLADOR, "
                                             "NME_GRUPOAPOIO, EMAIL_GRUPOAPOIO) VALUES (1, :C, 'Bruno Lima', "
                                             "'bruno@exemplo.com.br')"),
                              p);
        QString codigo, erro;
        // The respondent case expects the tabulation date in tabdiagnostico to equal kGuardada,
        // which comes from this creation.
        m_respondente = Respondentes::Criar(
            *m_org, {m_cenario, m_pessoa, QDate(2026, 3, 1), QDate(2026, 3, 20), kGuardada, 0}, &codigo,
            &erro);
        QVERIFY2(m_respondente > 0, qPrintable(erro));
        Sessao::definirNivel(1);
        m_r->clear();
    }

    void cleanup()
    {
        // Closes any editor a case left visible, so the next data row starts from the menu.
        for (QWidget *f :
             {static_cast<QWidget *>(frmRespondentesDiagnostico), static_cast<QWidget *>(frmCriarDiligence),
              static_cast<QWidget *>(frmCriarContrato), static_cast<QWidget *>(frmCadFornecedor)})
            if (f && f->isVisible())
                f->close();
        // Checked before restaurar, so unexpected messages raised by the case are still counted.
        QCOMPARE(m_r->unexpected(), 0);
        restaurar();
    }

    // Two malformed shapes are used, an incomplete date and a day the month does not have. Each
    // row names the editor, the box, the label the message must use and the query for the stored
    // date.
    void dataIlegivelRecusada_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("rotulo");
        QTest::addColumn<QString>("consulta"); // the stored date
        QTest::addColumn<QString>("digitado");
        const QString fornecedor = QStringLiteral("SELECT %1 FROM fornecedor");
        const QString contrato = QStringLiteral("SELECT %1 FROM contratofornecedor");
        QTest::newRow("fornecedor, cadastro")
            << "fornecedor"
            << "edtCadastro"
            << "Cadastrado em" << fornecedor.arg("DTACAD_FORNECEDOR") << "12/03/";
        QTest::newRow("fornecedor, revisão")
            << "fornecedor"
            << "edtRevisao"
            << "Próxima Revisão" << fornecedor.arg("DTAEDI_FORNECEDOR") << "31/02/2026";
        QTest::newRow("contrato, cadastro")
            << "contrato"
            << "edtCadastro"
            << "Cadastrado em" << contrato.arg("DTACAD_CONTRATOFOR") << "31/02/2026";
        QTest::newRow("contrato, início")
            << "contrato"
            << "edtInicio"
            << "Início do Contrato" << contrato.arg("DTAINI_CONTRATOFOR") << "12/03/";
        QTest::newRow("contrato, término")
            << "contrato"
            << "edtFim"
            << "Término do Contrato" << contrato.arg("DTAFIM_CONTRATOFOR") << "31/02/2026";
        QTest::newRow("due diligence, validação") << "diligencia"
                                                  << "edtValidacao"
                                                  << "Data da Validação"
                                                  << "SELECT DTAVAL_LOTEDIL FROM lotediligence"
                                                  << "12/03/";
        QTest::newRow("respondente, tabulação") << "respondente"
                                                << "edtTabulacao"
                                                << "Data Tabulação"
                                                << "SELECT DTADEV_TABDIAGNOSTICO FROM tabdiagnostico"
                                                << "31/02/2026";
        // With the refusal the row count stays 1, so MIN reads only the existing respondent's
        // date.
        QTest::newRow("respondente novo, tabulação")
            << "respondente novo"
            << "edtTabulacao"
            << "Data Tabulação"
            << "SELECT MIN(DTADEV_TABDIAGNOSTICO) FROM tabdiagnostico"
            << "12/03/";
    }

    void dataIlegivelRecusada()
    {
        QFETCH(QString, editor);
        QFETCH(QString, caixa);
        QFETCH(QString, rotulo);
        QFETCH(QString, consulta);
        QFETCH(QString, digitado);
        // Object names are ASCII, so Latin-1 bytes are enough for the const char * lookups.
        const QByteArray nomeCaixa = caixa.toLatin1();
        Resultado r;
        if (editor == QLatin1String("fornecedor")) {
            TfrmCadFornecedor *f = cadastro();
            QVERIFY(f && f->isVisible());
            // The lambda reads frmDetalheFornecedor when the dialog opens, not when the lambda is
            // built.
            r = noDialogo(
                f, "spbEditar", [] { return frmDetalheFornecedor; }, nomeCaixa.constData(), digitado);
        } else if (editor == QLatin1String("contrato")) {
            clica(cadastro(), "spbContratos");
            QVERIFY(frmCriarContrato && frmCriarContrato->isVisible());
            r = noDialogo(
                frmCriarContrato, "spbEditar", [] { return frmDetalheContrato; }, nomeCaixa.constData(),
                digitado);
            // salvar moved to the last tab, so the refusal has to bring back page 0, where the box
            // is.
            QCOMPARE(r.pagina, 0); // the page of the box
        } else if (editor == QLatin1String("diligencia")) {
            clica(cadastro(), "spbAvaliacao");
            TfrmCriarDiligence *f = frmCriarDiligence;
            QVERIFY(f && f->isVisible());
            clica(f, "spbEditar");
            r = salvar(f, nomeCaixa.constData(), digitado, "btnSalvar");
            // Due diligence edits inline, so "still open" means the edit panel is still visible,
            // not the form.
            r.aberto = w<QWidget>(f, "pnlEdicao")->isVisible();
            clica(f, "btnVoltarEdicao");
        } else {
            // Makes the scenario current so the respondents form works on the respondent created
            // in init.
            DiagnosticoAtual::instancia().definirCenario(m_cenario);
            TfrmRespondentesDiagnostico *f = frmRespondentesDiagnostico;
            f->show();
            QCoreApplication::processEvents();
            if (editor == QLatin1String("respondente")) {
                clica(f, "spbEditar");
            } else {
                // A person and valid creation and limit dates are filled in, so the tabulation box
                // is the only wrong field.
                clica(f, "spbNovo");
                escolhe(f, "cbxRespondente", QStringLiteral("Bruno Lima"));
                digita(f, "edtCriacao", QStringLiteral("10/03/2026"));
                digita(f, "edtLimite", QStringLiteral("20/03/2026"));
            }
            r = salvar(f, nomeCaixa.constData(), digitado, "spbSalvar");
            r.aberto = w<QWidget>(f, "pnlDetalhe")->isVisible();
            clica(f, "spbCancelar");
            // Only the seeded respondent exists, so the refused new one was not created, and the
            // edit case added no row either.
            QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM tabdiagnostico")).toInt(), 1);
        }
        // Exactly one message, built from the field's label and the text as typed.
        QCOMPARE(r.mensagens, QStringList{MensagemDataInvalida(rotulo, r.texto)});
        // The message quotes what was typed, between double quotes.
        QVERIFY(r.mensagens.first().contains(QLatin1Char('"') + digitado + QLatin1Char('"')));
        QVERIFY(r.aberto);
        QVERIFY(r.focoNaCaixa);
        QCOMPARE(r.textoDepois, r.texto);
        // The stored date is unchanged, and not NULL.
        QCOMPARE(org(consulta).toDate(), kGuardada);
    }
};

// Q_OBJECT in a .cpp needs the moc output included here; QTEST_MAIN supplies main.
QTEST_MAIN(TestDatasDigitadas)
#include "tst_datasdigitadas.moc"
