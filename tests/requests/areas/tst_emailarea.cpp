// The two e-mails to an area responsible from the manager's "Enviar" menu,
// received at the local SMTP peer: the chosen responsible's requests under
// the status filter (none after "Todos", which drops the responsible), one answer form per
// request, the guidance body, the checks, a mailbox that refuses the login,
// and no file left behind.

#include "../gestor/FixturaEmailSolicitacoes.h"

#include <QDirIterator>
#include <QMenu>
#include <QSignalSpy>

#include "AppPaths.h"
#include "RegrasSolicitacao.h"

using namespace Solicitacao;

namespace {

// The success texts are expected as the only dialog after each kind of mail.
const QString SUCESSO_FORMULARIOS = QStringLiteral("Relação das Solicitações Enviadas com Sucesso");
const QString SUCESSO_RELATORIO =
    QStringLiteral("Relatório de Detalhamento da Requisição ao RESPONSÁVEL enviada com sucesso");

} // namespace

// Each test seeds requests, opens the manager with gestor, picks the filters with escolhe and
// triggers an "Enviar" item. It then checks the recorded dialogs and the messages the local SMTP
// peer received for m_bia.
class TestEmailArea : public FixturaEmailSolicitacoes
{
    Q_OBJECT

    QString m_bia; // Bia's address in this test

    // Bia's late requests 1 and 2 and one in time (3), Caio's late one (4).
    QList<int> pedidos()
    {
        // The extra columns set the holder's name and the responsible group of each request.
        auto com = [](const char *nome, int responsavel) {
            return QVariantMap{{QStringLiteral("NOME_SOLICITACAO"), QString::fromLatin1(nome)},
                               {QStringLiteral("ID_GRUPOAPOIO"), responsavel}};
        };
        // The ids come back in this order, and formsOfTheChosenResponsible indexes them: ids[0]
        // and ids[1] are Bia's late requests.
        return {pedido(Andamento, QDate(2025, 2, 1), QDate(2025, 2, 16), com("ANA", BIA)),
                pedido(Novo, QDate(2025, 2, 10), QDate(2025, 2, 25), com("BETO", BIA)),
                pedido(Andamento, QDate(2025, 3, 5), QDate(2025, 3, 20), com("CELIA", BIA)),
                pedido(Andamento, QDate(2025, 2, 1), QDate(2025, 2, 16), com("DAVI", CAIO))};
    }

    QString protocolo(int id)
    {
        // The protocol is read from the base because the expected form names are built from it.
        return org(QStringLiteral(
                       "SELECT PROTOCOLO_SOLICITACAO FROM solicitacaotitular WHERE ID_SOLICITACAO = :I"),
                   {{QStringLiteral("I"), id}})
            .toString();
    }

    // Triggers an item of the "Enviar" menu.
    static void menuEnviar(const QString &item)
    {
        // Every action with this exact text is triggered. A text that matches no action triggers
        // nothing and reports nothing.
        for (QAction *a : w<QMenu>(frmRequisicaoTitular, "pmnEnviar")->actions())
            if (a->text() == item)
                a->trigger();
    }

    // The same, waiting for its mail to end.
    static bool enviar(const QString &item)
    {
        // The spy exists before the trigger, so a signal emitted during it is caught. In that case
        // isEmpty is false and no wait happens; otherwise the wait gives up after 90 s and returns
        // false.
        QSignalSpy fim(frmRequisicaoTitular, &TfrmRequisicaoTitular::passoTerminado);
        menuEnviar(item);
        return !fim.isEmpty() || fim.wait(90000);
    }

    static QStringList arquivosTemporarios()
    {
        QStringList l;
        // Files and directories are listed recursively, so a comparison before and after a send
        // shows whether anything was left in the temp subfolder.
        QDirIterator it(AppPaths::dataSubfolder(QStringLiteral("temp")),
                        QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            l << it.next();
        return l;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(prepararBase(QStringLiteral("areadsar")));
        QVERIFY(prepararEmail());
    }
    void cleanupTestCase() { descartar(); }
    void init()
    {
        // A fresh address for each test keeps mensagensPara from seeing mail sent by an earlier
        // test. It is written to group 10, whose mail the tests expect under m_bia.
        m_bia = MailTest::uniqueAddress();
        execOrg(QStringLiteral("UPDATE grupoapoio SET EMAIL_GRUPOAPOIO = :E WHERE ID_GRUPOAPOIO = 10"),
                {{QStringLiteral("E"), m_bia}});
        // The mailbox gets the password from the environment; checksAndRefusedMailbox later swaps
        // in a wrong one.
        caixaTitular(MailTest::env("PRIVANTO_TEST_SMTP_PASSWORD"));
        QVERIFY(iniciar());
        QVERIFY(contaCentral());
        // Dialogs raised during setup are cleared so the text checks see only those of the test.
        m_r->clear();
    }
    void cleanup() { restaurar(); }

    // "ATRASADAS" and Bia: exactly her two late requests, one form each,
    // after the PDF. "Todos" drops the responsible with the filters, so the
    // box shows nobody and nothing goes; Bia chosen again: her three requests
    // and never Caio's.
    void formsOfTheChosenResponsible()
    {
        const QList<int> ids = pedidos();
        const QStringList antes = arquivosTemporarios();
        gestor();
        escolhe(frmRequisicaoTitular, "cbxExibir", QStringLiteral("ATRASADAS"));
        escolhe(frmRequisicaoTitular, "cbxResponsavel", QStringLiteral("Bia"));
        QVERIFY(enviar(QStringLiteral("Enviar Relatório Detalhado e os Formulários de Respostas")));
        QCOMPARE(m_r->texts(), QStringList{SUCESSO_FORMULARIOS});
        QList<QJsonObject> recebidas = mensagensPara(m_bia);
        QCOMPARE(recebidas.size(), 1);
        const QJsonObject m = recebidas.at(0);
        QCOMPARE(m[QStringLiteral("subject")].toString(),
                 QStringLiteral("FORMULÁRIOS DE CONTROLE DAS SOLICITAÇÕES DO TITULAR"));
        QCOMPARE(m[QStringLiteral("from")].toArray().at(0).toArray().at(0).toString(),
                 QStringLiteral("ÁREA DO TITULAR: ALFA"));
        // The PDF comes first, then one form per request in the order of the ids. Request 3 is in
        // time and request 4 is Caio's, so neither appears under "ATRASADAS".
        QCOMPARE(anexosDe(m),
                 (QStringList{QStringLiteral("PRIVANTO_REL_DSAR_Bia.PDF"),
                              QStringLiteral("PRIVANTO_DSARBia_") + protocolo(ids[0]) + ".html",
                              QStringLiteral("PRIVANTO_DSARBia_") + protocolo(ids[1]) + ".html"}));
        const QStringList corpo = linhasDe(m);
        // The forms mail opens with a blank line, the greeting and one blank line before the first
        // sentence.
        QCOMPARE(corpo.mid(0, 4),
                 (QStringList{QStringLiteral(" "), QStringLiteral("Prezado Bia,"), QStringLiteral(" "),
                              QStringLiteral("Você está recebendo uma relação de todas as "
                                             "Solicitações de Titulares sob a sua "
                                             "responsabilidade.")}));
        QVERIFY(corpo.contains(QStringLiteral("Programa ALFA")));
        QCOMPARE(arquivosTemporarios(), antes);

        aperta(frmRequisicaoTitular, "spbTodos");
        m_r->clear();
        menuEnviar(QStringLiteral("Enviar Relatório Detalhado e os Formulários de Respostas"));
        QCOMPARE(m_r->texts(),
                 QStringList{QStringLiteral(
                     "Você precisa selecionar o Responsável da Área \rpara encaminhamento do relatório. ")});
        QCOMPARE(mensagensPara(m_bia).size(), 1);
        escolhe(frmRequisicaoTitular, "cbxResponsavel", QStringLiteral("Bia"));
        m_r->clear();
        QVERIFY(enviar(QStringLiteral("Enviar Relatório Detalhado e os Formulários de Respostas")));
        QCOMPARE(m_r->texts(), QStringList{SUCESSO_FORMULARIOS});
        recebidas = mensagensPara(m_bia);
        QCOMPARE(recebidas.size(), 2);
        // The PDF is dropped, and both lists are sorted, because the order of the three forms is
        // not checked here.
        QStringList formularios = anexosDe(recebidas.at(1)).mid(1);
        formularios.sort();
        QStringList esperado;
        for (int i = 0; i < 3; ++i)
            esperado << QStringLiteral("PRIVANTO_DSARBia_") + protocolo(ids[i]) + ".html";
        esperado.sort();
        QCOMPARE(formularios, esperado);
        QCOMPARE(arquivosTemporarios(), antes);
    }

    // The report only: the central account, the PDF alone, one blank line more.
    void reportOnly()
    {
        pedidos();
        gestor();
        escolhe(frmRequisicaoTitular, "cbxResponsavel", QStringLiteral("Bia"));
        QVERIFY(enviar(QStringLiteral("Enviar Relatório Detalhado das Solicitações")));
        QCOMPARE(m_r->texts(), QStringList{SUCESSO_RELATORIO});
        const QList<QJsonObject> recebidas = mensagensPara(m_bia);
        QCOMPARE(recebidas.size(), 1);
        const QJsonObject m = recebidas.at(0);
        QCOMPARE(m[QStringLiteral("subject")].toString(),
                 QStringLiteral("RELATÓRIO DETALHADO DAS SOLICITAÇÕES DO TITULAR"));
        QCOMPARE(m[QStringLiteral("from")].toArray().at(0).toArray().at(0).toString(),
                 QStringLiteral("Não Responder: ALFA"));
        QCOMPARE(anexosDe(m), QStringList{QStringLiteral("PRIVANTO_REL_DSAR_Bia.PDF")});
        const QStringList corpo = linhasDe(m);
        // The report body has two blank lines between the greeting and the first sentence, one
        // more than the forms mail.
        QCOMPARE(corpo.mid(1, 4),
                 (QStringList{QStringLiteral("Prezado Bia,"), QStringLiteral(" "), QStringLiteral(" "),
                              QStringLiteral("Você está recebendo uma relação de todas as "
                                             "Solicitações de Titulares sob a sua "
                                             "responsabilidade.")}));
        QVERIFY(corpo.join(QLatin1Char('\n'))
                    .trimmed()
                    .endsWith(QStringLiteral("Programa ALFA\n \nPRIVANTO\nampliverso")));
    }

    // The checks stop before anything is written or sent; a mailbox that
    // refuses the login stops the forms with the connection warning.
    void checksAndRefusedMailbox()
    {
        pedidos();
        gestor();
        const QString item = QStringLiteral("Enviar Relatório Detalhado e os Formulários de Respostas");
        menuEnviar(item); // no responsible chosen
        QCOMPARE(m_r->texts(),
                 QStringList{QStringLiteral(
                     "Você precisa selecionar o Responsável da Área \rpara encaminhamento do relatório. ")});

        m_r->clear();
        // No request of Bia's is rejected, so the warning names her and nothing is sent.
        escolhe(frmRequisicaoTitular, "cbxExibir", QStringLiteral("REJEITADAS"));
        escolhe(frmRequisicaoTitular, "cbxResponsavel", QStringLiteral("Bia"));
        menuEnviar(QStringLiteral("Enviar Relatório Detalhado das Solicitações"));
        QCOMPARE(m_r->texts(),
                 QStringList{QStringLiteral("Não há solicitações para o Responsável da Área\rBia\r"
                                            "para encaminhamento do relatório. ")});

        m_r->clear();
        // The wrong password makes the mailbox refuse the login for the forms mail.
        caixaTitular(QStringLiteral("errada"));
        escolhe(frmRequisicaoTitular, "cbxExibir", QStringLiteral("TODAS AS REQUISIÇÕES"));
        escolhe(frmRequisicaoTitular, "cbxResponsavel", QStringLiteral("Bia"));
        const QStringList antes = arquivosTemporarios();
        // The step still ends with passoTerminado, so enviar succeeds while the send itself fails.
        QVERIFY(enviar(item));
        QCOMPARE(m_r->texts().size(), 1);
        QVERIFY2(m_r->texts().at(0).startsWith(QStringLiteral("Erro na conexão ou autenticação: ")),
                 qPrintable(m_r->texts().at(0)));
        QVERIFY(mensagensPara(m_bia).isEmpty());
        QCOMPARE(arquivosTemporarios(), antes);
        // After the failure the manager's "Nova" button is enabled again.
        QVERIFY(w<QWidget>(frmRequisicaoTitular, "spbNova")->isEnabled());
    }
};

QTEST_MAIN(TestEmailArea)
#include "tst_emailarea.moc"
