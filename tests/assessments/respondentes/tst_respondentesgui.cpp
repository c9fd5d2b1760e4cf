// The respondents of a run through their widgets: the list and its level gates,
// a new respondent saved through the panel, the access code panel, answering,
// the unanswered controls, finalising, and the cross tabulation dialog.

#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>

#include "Clock.h"
#include "CodigoAcessoArea.h"
#include "Dataset.h"
#include "DiagnosticoAtual.h"
#include "Medidor.h"
#include "PainelControles.h"
#include "ProgramaTeste.h"
#include "ReportDocument.h"
#include "ReportPreview.h"
#include "Respondentes.h"
#include "Sessao.h"
#include "TextosRespondentes.h"
#include "uRespondentesDiagnostico.h"
#include "uResponderDiagnosticoRespondente.h"
#include "uVisualizarTabulacaoRespondente.h"

#include "../../platform/report/ReportTestSupport.h"

class TestRespondentesGui : public ProgramaTeste
{
    Q_OBJECT

    int m_ctrl = 0;
    int m_cenario = 0;
    QList<int> m_pessoas;

    int inserir(const QString &sql, const QVariantMap &params = {})
    {
        execOrg(sql, params);
        return org(QStringLiteral("SELECT LAST_INSERT_ID()")).toInt();
    }
    QString figurasDoCenario()
    {
        return org(QStringLiteral(
                       "SELECT GROUP_CONCAT(CONCAT_WS('/', ID_MATURIDADE, PROB_DIAGNOSTICO, "
                       "IMPAC_DIAGNOSTICO, RISCO_DIAGNOSTICO) ORDER BY ORDEM) FROM itemdiagnostico"))
            .toString();
    }
    int respondente(int pessoa, const QDate &limite = QDate(2026, 3, 20))
    {
        QString codigo, erro;
        const int id = Respondentes::Criar(*m_org, {m_cenario, pessoa, QDate(2026, 3, 1), limite, {}, 0},
                                           &codigo, &erro);
        if (id <= 0)
            qWarning() << erro;
        return id;
    }
    // The respondents list of the run, standing on the respondent.
    TfrmRespondentesDiagnostico *lista(int idRespondente = 0)
    {
        DiagnosticoAtual::instancia().definirCenario(m_cenario);
        frmRespondentesDiagnostico->show();
        QCoreApplication::processEvents();
        if (idRespondente > 0)
            frmRespondentesDiagnostico->qryRESPDIAG->locate(QStringLiteral("ID_TABDIAGNOSTICO"),
                                                            idRespondente);
        return frmRespondentesDiagnostico;
    }
    // The text of the paper the preview was asked to show, read back from its PDF.
    QString pdfDoPapel(const std::shared_ptr<ReportDocument> &doc, QString *fontes = nullptr)
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("papel.pdf"));
        if (!doc || !doc->savePdf(pdf))
            return {};
        if (fontes) {
            QProcess p;
            p.start(QStringLiteral("pdffonts"), {pdf});
            p.waitForFinished(30000);
            *fontes = QString::fromUtf8(p.readAllStandardOutput());
        }
        return ReportTest::pdfText(pdf);
    }
    void foto(QWidget *janela, const QString &nome)
    {
        const QString pasta = qEnvironmentVariable("PRIVANTO_SHOTS");
        if (!pasta.isEmpty())
            janela->grab().save(QDir(pasta).filePath(nome));
    }

private slots:
    void initTestCase()
    {
        qputenv("PRIVANTO_SEAL_KEY", "chave de sigilo dos respondentes");
        QVERIFY(provisionar(QStringLiteral("respgui")));
        QVERIFY(abrirPrograma({.menuLateral = true, .manter = true}));
    }

    void cleanupTestCase() { descartar(); }

    void init()
    {
        EsquecerTentativasCodigo();
        execOrg(QStringLiteral("DELETE FROM controlador"));
        Clock::setNow([] { return QDateTime(QDate(2026, 3, 10), QTime(9, 0)); });
        m_ctrl = inserir(QStringLiteral("INSERT INTO controlador (NME_CONTROLADOR, ID_LICENCIADO) VALUES "
                                        "('ALFA INDÚSTRIA', 1)"));
        m_cenario = inserir(QStringLiteral("INSERT INTO lotediagnostico (ID_LICENCIADO, ID_CONTROLADOR, "
                                           "TITULO_LOTEDIAGNOSTICO) VALUES (1, :C, 'Diagnóstico 2026')"),
                            {{QStringLiteral("C"), m_ctrl}});
        for (int i = 1; i <= 3; ++i)
            execOrg(QStringLiteral(
                        "INSERT INTO itemdiagnostico (ID_LICENCIADO, ID_CONTROLADOR, ID_LOTEDIAGNOSTICO, "
                        "ID_GRUDIAGNOSTICO, ID_SUBGRUDIAGNOSTICO, ITEM_DIAGNOSTICO, DET_DIAGNOSTICO, "
                        "ID_MATURIDADE, PROB_DIAGNOSTICO, IMPAC_DIAGNOSTICO, RISCO_DIAGNOSTICO, ID_ACAO, "
                        "ORDEM) VALUES (1, :C, :L, 7, 70, :P, 'Explicação', 9, 2, 4, 8, 5, :O)"),
                    {{QStringLiteral("C"), m_ctrl},
                     {QStringLiteral("L"), m_cenario},
                     {QStringLiteral("P"), QStringLiteral("Existe a prática número %1 do programa?").arg(i)},
                     {QStringLiteral("O"), i}});
        m_pessoas.clear();
        for (const QString &nome :
             {QStringLiteral("Ana Souza"), QStringLiteral("Bruno Lima"), QStringLiteral("Carla Dias")})
            m_pessoas << inserir(QStringLiteral("INSERT INTO grupoapoio (ID_LICENCIADO, ID_CONTROLADOR, "
                                                "NME_GRUPOAPOIO, EMAIL_GRUPOAPOIO, FUNCAO_GRUPOAPOIO) VALUES "
                                                "(1, :C, :N, 'pessoa@exemplo.com.br', 'Jurídico')"),
                                 {{QStringLiteral("C"), m_ctrl}, {QStringLiteral("N"), nome}});
        logar(0);
        QVERIFY(abrirAreaTrabalho(m_ctrl));
        Sessao::definirNivel(1); // the levels' gates are read when the list is shown
        m_r->clear();
    }

    void cleanup()
    {
        for (QWidget *f : {static_cast<QWidget *>(frmResponderDiagnosticoRespondente),
                           static_cast<QWidget *>(frmRespondentesDiagnostico)})
            if (f && f->isVisible())
                f->close();
        restaurar();
    }

    // Equal dates pass; a deadline before the creation is refused; level 9
    // keeps every button, level 2 only opens and leaves, and with nobody
    // logged in no managing button is on.
    void salvarEBotoes()
    {
        TfrmRespondentesDiagnostico *f = lista();
        clica(f, "spbNovo");
        escolhe(f, "cbxRespondente", QStringLiteral("Bruno Lima"));
        digita(f, "edtCriacao", QStringLiteral("10/03/2026"));
        digita(f, "edtLimite", QStringLiteral("09/03/2026"));
        clica(f, "spbSalvar");
        QCOMPARE(m_r->texts().last(), TextosRespondentes::LIMITE_ANTES_CRIACAO);
        digita(f, "edtLimite", QStringLiteral("10/03/2026"));
        clica(f, "spbSalvar");
        QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM respdiagnostico")).toInt(), 3);
        QCOMPARE(f->qryRESPDIAG->recordCount(), 1);
        QCOMPARE(f->qryRESPDIAG->value(QStringLiteral("RESPOSTAS")).toString(), QStringLiteral("0 / 3"));
        QVERIFY(QTest::qWaitFor([this] { return m_r->texts().size() >= 2; }, 30000)); // the mail's outcome
        respondente(m_pessoas.at(0), QDate(2026, 3, 10));                             // late: deadline today
        f->recarregar();
        foto(f, QStringLiteral("r35-respondentes.png"));

        const QStringList gestao{"spbNovo",      "spbEditar",   "spbExcluir",
                                 "spbTabulacao", "spbReEnviar", "spbImprimir"};
        for (int nivel : {9, 2, int(NIVEL_NINGUEM)}) {
            f->close();
            Sessao::definirNivel(nivel);
            lista();
            for (const QString &b : gestao)
                QCOMPARE(w<QPushButton>(f, qPrintable(b))->isEnabled(), nivel == 9);
            QVERIFY(w<QPushButton>(f, "spbAbrir")->isEnabled());
        }
    }

    // Level 2: a wrong code is refused, the right one opens the answers; "NA"
    // counts as answered; a 9 blocks "Finalizar"; confirming stores today and
    // status 1 and changes no figure of the run.
    void acessoRespostaEFinalizacao()
    {
        const int id = respondente(m_pessoas.at(0));
        const QString codigo = Respondentes::Codigo(*m_org, id).value_or(QString());
        const QString antes = figurasDoCenario();
        Sessao::definirNivel(2);
        TfrmRespondentesDiagnostico *f = lista(id);
        clica(f, "spbAbrir");
        QVERIFY(w<QWidget>(f, "pnlAcesso")->isVisible());
        digita(f, "edtSenha",
               codigo == QStringLiteral("00000000") ? QStringLiteral("1") : QStringLiteral("0"));
        clica(f, "btnEntrar");
        QCOMPARE(m_r->texts().last(), TextosRespondentes::SENHA_INVALIDA);
        digita(f, "edtSenha", codigo);
        clica(f, "btnEntrar");
        TfrmResponderDiagnosticoRespondente *r = frmResponderDiagnosticoRespondente;
        QVERIFY(r && r->isVisible());
        auto *painel = w<PainelControles>(r, "pnlControles");
        QCOMPARE(painel->controles().size(), 3);
        painel->botaoResposta(0, 6)->click();
        QCOMPARE(w<Medidor>(r, "ggRespostas")->valor(), 33);
        foto(r, QStringLiteral("r35-responder.png"));
        clica(r, "spbFinalizar");
        QCOMPARE(m_r->texts().last(), TextosRespondentes::NAO_FINALIZA);
        painel->botaoResposta(1, 2)->click();
        painel->botaoResposta(2, 5)->click();
        m_r->answerYes();
        clica(r, "spbFinalizar");
        QCOMPARE(org(QStringLiteral("SELECT CONCAT(STATUS_TABDIAGNOSTICO, ' ', DTADEV_TABDIAGNOSTICO) FROM "
                                    "tabdiagnostico WHERE ID_TABDIAGNOSTICO = :T"),
                     {{QStringLiteral("T"), id}})
                     .toString(),
                 QStringLiteral("1 2026-03-10"));
        QVERIFY(!r->isVisible());
        QCOMPARE(figurasDoCenario(), antes);
        // Finalised: level 2 may not open it again.
        clica(f, "spbAbrir");
        QCOMPARE(m_r->texts().last(), TextosRespondentes::FINALIZADO_NAO_ABRE);
    }

    // {2, 4, 4}: 4 / 2 / 3 / 6 written back; the counter; declining writes nothing.
    void tabulacao()
    {
        const QList<int> niveis{2, 4, 4};
        for (int i = 0; i < 3; ++i) {
            const int id = respondente(m_pessoas.at(i));
            const QList<Respondentes::LinhaResposta> l = Respondentes::Linhas(*m_org, id);
            QVERIFY(Respondentes::GravarResposta(*m_org, id, l.at(0).id, niveis.at(i)));
        }
        TfrmRespondentesDiagnostico *f = lista();
        const QString antes = figurasDoCenario();
        m_r->answerNo();
        QVERIFY(respondeModal([f] { clica(f, "spbTabulacao"); },
                              [this](QWidget *janela) {
                                  QCOMPARE(w<QLabel>(janela, "lblRespondentes")->text(),
                                           QStringLiteral("QUANTIDADE DE RESPONDENTES: 003"));
                                  auto *grade = w<QTableWidget>(janela, "dbgTabulacao");
                                  QCOMPARE(grade->rowCount(), 3);
                                  QCOMPARE(grade->item(0, 8)->text(), QStringLiteral("MENSURÁVEL"));
                                  foto(janela, QStringLiteral("r35-tabulacao.png"));
                                  clica(janela, "spbAtualizar"); // declined: stays open
                                  QVERIFY(janela->isVisible());
                                  clica(janela, "spbVoltar");
                              }));
        QCOMPARE(figurasDoCenario(), antes);
        m_r->answerYes();
        QVERIFY(respondeModal([f] { clica(f, "spbTabulacao"); },
                              [](QWidget *janela) { clica(janela, "spbAtualizar"); }));
        QVERIFY(figurasDoCenario().startsWith(QStringLiteral("4/2/3/6,")));
    }

    // "Imprimir" prints every respondent's answers with the level names and
    // observations; the tabulation's "Resumo" prints the respondents picture in
    // Roboto with the count in three digits.
    void papeis()
    {
        const QList<int> niveis{2, 4, 6};
        for (int i = 0; i < 3; ++i) {
            const int id = respondente(m_pessoas.at(i));
            const QList<Respondentes::LinhaResposta> l = Respondentes::Linhas(*m_org, id);
            QVERIFY(Respondentes::GravarResposta(*m_org, id, l.at(0).id, niveis.at(i),
                                                 QStringLiteral("Nota de %1").arg(i + 1)));
        }
        std::shared_ptr<ReportDocument> doc;
        ReportPreview::setShowHook([&doc](std::shared_ptr<ReportDocument> d) { doc = std::move(d); });
        TfrmRespondentesDiagnostico *f = lista();
        clica(f, "spbImprimir");
        const QString individual = pdfDoPapel(doc).simplified();
        for (const QString &t :
             {QStringLiteral("LEI GERAL DE PROTEÇÃO DE DADOS"),
              QStringLiteral("RELATÓRIO DE RESPOSTAS INDIVIDUAIS"), QStringLiteral("Diagnóstico 2026"),
              QStringLiteral("AGENTE DE TRATAMENTO: ALFA INDÚSTRIA"), QStringLiteral("RESPONDENTE Ana Souza"),
              QStringLiteral("ÁREA Jurídico"), QStringLiteral("ENVIADO EM 01/03/2026"),
              QStringLiteral("DEVOLVER EM 20/03/2026"), QStringLiteral("Nota de 3"),
              QStringLiteral("NÃO APLICÁVEL")})
            QVERIFY2(individual.contains(t), qPrintable(t + QStringLiteral(" :: ") + individual));
        // the respondents in the list's order, each with its three answers
        QVERIFY(individual.indexOf(QStringLiteral("Ana Souza")) <
                individual.indexOf(QStringLiteral("Bruno Lima")));
        QVERIFY(individual.indexOf(QStringLiteral("Bruno Lima")) <
                individual.indexOf(QStringLiteral("Carla Dias")));
        QCOMPARE(individual.count(QStringLiteral("OBSERVAÇÃO DO RESPONDENTE")), 9);
        QCOMPARE(individual.count(QStringLiteral("NÃO RESPONDIDO")), 6);

        doc.reset();
        QString fontes;
        QString resumo;
        QVERIFY(respondeModal([f] { clica(f, "spbTabulacao"); },
                              [&](QWidget *janela) {
                                  clica(janela, "spbResumo");
                                  resumo = pdfDoPapel(doc, &fontes).simplified();
                                  clica(janela, "spbVoltar");
                              }));
        for (const QString &t :
             {QStringLiteral("Diagnóstico de Maturidade"), QStringLiteral("Visão dos Respondentes"),
              QStringLiteral("RESPONDENTES PARTICIPANTES: 003"), QStringLiteral("Carla Dias Jurídico"),
              QStringLiteral("100,00%"), QStringLiteral("33,33%"), QStringLiteral("RESUMO DAS RESPOSTAS"),
              QStringLiteral("TOTALIZADORESS POR NIVEL DE MATURIDADE"), QStringLiteral("Edição")})
            QVERIFY2(resumo.contains(t), qPrintable(t + QStringLiteral(" :: ") + resumo));
        QVERIFY2(fontes.contains(QStringLiteral("Roboto")), qPrintable(fontes));
    }
};

QTEST_MAIN(TestRespondentesGui)
#include "tst_respondentesgui.moc"
