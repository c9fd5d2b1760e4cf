// The respondents of a run through their widgets: the list and its level gates,
// a new respondent saved through the panel with the invitation read back at
// the SMTP peer, editing, resending and deleting, the run list read again when
// the list closes, the access code panel, answering, the observation panel,
// the import of an answer file, the unanswered controls, finalising, and the
// cross tabulation dialog.

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>

#include "Clock.h"
#include "CodigoAcesso.h"
#include "Cp1252.h"
#include "Dataset.h"
#include "DiagnosticoAtual.h"
#include "GuardaDigitado.h"
#include "Medidor.h"
#include "PainelControles.h"
#include "ProgramaTeste.h"
#include "ReportDocument.h"
#include "ReportPreview.h"
#include "Respondentes.h"
#include "SaidaTeste.h"
#include "Sessao.h"
#include "TextosRespondentes.h"
#include "uRespondentesDiagnostico.h"
#include "uResponderDiagnosticoRespondente.h"
#include "uVisualizarTabulacaoRespondente.h"

#include "../../platform/mail/MailTestSupport.h"
#include "../../platform/report/ReportTestSupport.h"
#include "ContaCentralTeste.h"
#include "ControladorAtual.h"
#include "uCriarDiagnostico.h"
#include "uDigNaoRespondidosRespondente.h"

#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {
const QByteArray kChaveRespondentes = "chave de sigilo dos respondentes";
const QString kNaoResponderRespondentes = QStringLiteral("nao-responder@privanto.test");
} // namespace

class TestRespondentesGui : public ProgramaTeste
{
    Q_OBJECT

    int m_ctrl = 0;
    int m_cenario = 0;
    QList<int> m_pessoas;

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
    // The messages the SMTP peer received for the address.
    static int mensagensPara(const QString &destino)
    {
        int n = 0;
        const QDir spool(MailTest::env("PRIVANTO_TEST_SMTP_SPOOL"));
        for (const QString &nome : spool.entryList({QStringLiteral("*.json")}, QDir::Files)) {
            QFile meta(spool.filePath(nome));
            if (meta.open(QIODevice::ReadOnly) &&
                QJsonDocument::fromJson(meta.readAll())[QStringLiteral("rcpt_tos")].toArray().contains(
                    destino))
                ++n;
        }
        return n;
    }
    // The answer rows of a respondent as "level:observation", in the run's order.
    QStringList respostas(int idRespondente)
    {
        QStringList out;
        for (const Respondentes::LinhaResposta &l : Respondentes::Linhas(*m_org, idRespondente))
            out << QStringLiteral("%1:%2").arg(l.nivel).arg(l.observacao);
        return out;
    }
    // "Abrir" on the respondent (level 0: no code asked): the answering form.
    TfrmResponderDiagnosticoRespondente *responder(int idRespondente)
    {
        Sessao::definirNivel(0);
        TfrmRespondentesDiagnostico *f = lista(idRespondente);
        clica(f, "spbAbrir");
        QCoreApplication::processEvents();
        TfrmResponderDiagnosticoRespondente *r = frmResponderDiagnosticoRespondente;
        return r && r->isVisible() && r->respondente() == idRespondente ? r : nullptr;
    }

private slots:
    void initTestCase()
    {
        MailTest::requirePeers();
        // the message parser of the mail tests
        qputenv("PRIVANTO_TEST_DATA",
                QDir::cleanPath(MailTest::env("PRIVANTO_TESTS_ROOT") + QStringLiteral("/platform/mail/data"))
                    .toUtf8());
        qputenv("PRIVANTO_SEAL_KEY", kChaveRespondentes);
        qputenv("PRIVANTO_CA_FILE", MailTest::env("PRIVANTO_TEST_CA_FILE").toUtf8());
        qputenv("PRIVANTO_NOREPLY_FROM", kNaoResponderRespondentes.toUtf8());
        QVERIFY(provisionar(QStringLiteral("respgui")));
        QVERIFY(abrirPrograma({.menuLateral = true, .manter = true}));
    }

    void cleanupTestCase() { descartar(); }

    void init()
    {
        EsquecerTentativasCodigo();
        execOrg(QStringLiteral("DELETE FROM controlador"));
        Clock::setNow([] { return QDateTime(QDate(2026, 3, 10), QTime(9, 0)); });
        m_ctrl = inserirOrg(QStringLiteral("INSERT INTO controlador (NME_CONTROLADOR, ID_LICENCIADO) VALUES "
                                           "('ALFA INDÚSTRIA', 1)"));
        m_cenario = inserirOrg(QStringLiteral("INSERT INTO lotediagnostico (ID_LICENCIADO, ID_CONTROLADOR, "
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
            m_pessoas << inserirOrg(
                QStringLiteral("INSERT INTO grupoapoio (ID_LICENCIADO, ID_CONTROLADOR, "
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

    // "Novo" + "Salvar": the invitation as the respondent receives it. "Editar"
    // + "Salvar" keeps the code and sends nothing; "Re-Enviar" asks, and sends
    // nothing on No, the same code again on Yes; "Excluir" asks, and removes
    // the respondent on Yes only.
    void conviteEdicaoReenvioExclusao()
    {
        QVERIFY(ContaCentralTeste(*this, kChaveRespondentes, MailTest::env("PRIVANTO_TEST_SMTP_PASSWORD")));
        const QString destino = MailTest::uniqueAddress();
        execOrg(QStringLiteral("UPDATE grupoapoio SET EMAIL_GRUPOAPOIO = :E WHERE ID_GRUPOAPOIO = :G"),
                {{QStringLiteral("E"), destino}, {QStringLiteral("G"), m_pessoas.at(1)}});
        execOrg(QStringLiteral("UPDATE controlador SET TXT_MAILQUEST = 'Responda ao questionário anexo "
                               "até a data limite.' WHERE ID_CONTROLADOR = :C"),
                {{QStringLiteral("C"), m_ctrl}});
        QVERIFY(ControladorAtual::instancia().recarregar());
        const auto enviado = [this] {
            return QTest::qWaitFor(
                [this] { return m_r->texts().contains(TextosRespondentes::ENVIO_SUCESSO); }, 60000);
        };

        TfrmRespondentesDiagnostico *f = lista();
        clica(f, "spbNovo");
        escolhe(f, "cbxRespondente", QStringLiteral("Bruno Lima"));
        digita(f, "edtCriacao", QStringLiteral("10/03/2026"));
        digita(f, "edtLimite", QStringLiteral("20/03/2026"));
        clica(f, "spbSalvar");
        QVERIFY(enviado());
        QCOMPARE(m_r->texts(), QStringList{TextosRespondentes::ENVIO_SUCESSO});
        const int id = f->respondenteAtual();
        const QString codigo = Respondentes::Codigo(*m_org, id).value_or(QString());
        QCOMPARE(codigo.size(), 8);
        QCOMPARE(mensagensPara(destino), 1);

        const std::optional<MailTest::Spooled> spooled = MailTest::spooledFor(destino);
        QVERIFY(spooled);
        const QJsonObject mail = MailTest::parse(spooled->message);
        QVERIFY(mail[QStringLiteral("defects")].toArray().isEmpty());
        QCOMPARE(mail[QStringLiteral("subject")].toString(),
                 QStringLiteral("Participação no Diagnóstico de Maturidade"));
        const QJsonArray de = mail[QStringLiteral("from")].toArray().at(0).toArray();
        QCOMPARE(de.at(0).toString(), QStringLiteral("Não Responder: ALFA INDÚSTRIA"));
        QCOMPARE(de.at(1).toString(), kNaoResponderRespondentes);
        QCOMPARE(mail[QStringLiteral("to")].toArray().at(0).toArray().at(1).toString(), destino);
        const QJsonArray partes = mail[QStringLiteral("text_parts")].toArray();
        QCOMPARE(partes.size(), 1);
        QStringList linhas = partes.at(0).toObject()[QStringLiteral("text")].toString().split(u'\n');
        while (!linhas.isEmpty() && linhas.constLast().isEmpty())
            linhas.removeLast();
        QCOMPARE(linhas.mid(0, 4),
                 (QStringList{QStringLiteral(" "),
                              QStringLiteral("Responda ao questionário anexo até a data limite."),
                              QStringLiteral(" "), TextosRespondentes::LINHA_SENHA + codigo}));
        QVERIFY2(linhas.contains(QStringLiteral("ALFA INDÚSTRIA")), qPrintable(linhas.join(u'|')));
        QVERIFY(linhas.contains(QStringLiteral("COMITÊ DE PRIVACIDADE")));
        const QJsonArray anexos = mail[QStringLiteral("attachments")].toArray();
        QCOMPARE(anexos.size(), 1);
        QCOMPARE(anexos.at(0).toObject()[QStringLiteral("filename")].toString(),
                 QStringLiteral("diag_Bruno Lima.html"));
        // a mail program that shows the page inline reads its accents as written
        QCOMPARE(anexos.at(0).toObject()[QStringLiteral("type")].toString(), QStringLiteral("text/html"));
        QCOMPARE(anexos.at(0).toObject()[QStringLiteral("charset")].toString(), QStringLiteral("utf-8"));
        const QString pagina = QString::fromUtf8(MailTest::firstAttachment(spooled->message));
        for (const QString &t :
             {QStringLiteral("DIAGNÓSTICO PARA AVALIAÇÃO DE MATURIDADE"), QStringLiteral("Diagnóstico 2026"),
              QStringLiteral("Bruno Lima"), QStringLiteral("Existe a prática número 3 do programa?")})
            QVERIFY2(pagina.contains(t), qPrintable(t));

        // "Editar": the new deadline stored, the same code, no message
        m_r->clear();
        clica(f, "spbEditar");
        digita(f, "edtLimite", QStringLiteral("25/03/2026"));
        clica(f, "spbSalvar");
        QCOMPARE(org(QStringLiteral(
                         "SELECT DTALIM_TABDIAGNOSTICO FROM tabdiagnostico WHERE ID_TABDIAGNOSTICO = :T"),
                     {{QStringLiteral("T"), id}})
                     .toDate(),
                 QDate(2026, 3, 25));
        QCOMPARE(Respondentes::Codigo(*m_org, id).value_or(QString()), codigo);
        QTest::qWait(300);
        QCOMPARE(mensagensPara(destino), 1);
        QVERIFY(m_r->texts().isEmpty());

        // "Re-Enviar": No sends nothing; Yes the same code again
        m_r->answerNo();
        clica(f, "spbReEnviar");
        QCOMPARE(m_r->texts(),
                 (QStringList{TextosRespondentes::PERGUNTA_REENVIAR, TextosRespondentes::OPERACAO_ABORTADA}));
        m_r->clear();
        m_r->answerYes();
        clica(f, "spbReEnviar");
        QVERIFY(enviado());
        QVERIFY(QTest::qWaitFor([&] { return mensagensPara(destino) == 2; }, 10000));
        QCOMPARE(Respondentes::Codigo(*m_org, id).value_or(QString()), codigo);

        // "Excluir": No keeps the respondent, Yes removes it from the run
        const auto respondentes = [this] {
            return org(QStringLiteral("SELECT COUNT(*) FROM tabdiagnostico WHERE ID_LOTEDIAGNOSTICO = :L"),
                       {{QStringLiteral("L"), m_cenario}})
                .toInt();
        };
        m_r->clear();
        m_r->answerNo();
        clica(f, "spbExcluir");
        QCOMPARE(m_r->texts(), QStringList{TextosRespondentes::PERGUNTA_EXCLUIR});
        QCOMPARE(respondentes(), 1);
        m_r->answerYes();
        clica(f, "spbExcluir");
        QCOMPARE(respondentes(), 0);
        QCOMPARE(f->qryRESPDIAG->recordCount(), 0);
    }

    // The run list stands behind the respondents list: closing the list shows
    // the respondents and answers of now; closing the answering form does the
    // same for the respondents list.
    void listasAtualizadasAoVoltar()
    {
        m_menu->entrada(QStringLiteral("pnlDiagnostico"))->click();
        QCoreApplication::processEvents();
        TfrmCriarDiagnostico *lote = frmCriarDiagnostico;
        QVERIFY(lote && lote->isVisible());
        QVERIFY(lote->qryCenario->locate(QStringLiteral("ID_LOTEDIAGNOSTICO"), m_cenario));
        QCOMPARE(lote->qryCenario->value(QStringLiteral("TOTALRESP")).toInt(), 0);
        clica(lote, "spbRespondentes");
        QCoreApplication::processEvents();
        TfrmRespondentesDiagnostico *f = frmRespondentesDiagnostico;
        QVERIFY(f && naFrente(f));

        const int id = respondente(m_pessoas.at(0));
        f->recarregar();
        TfrmResponderDiagnosticoRespondente *r = responder(id);
        QVERIFY(r);
        for (int linha = 0; linha < 3; ++linha)
            w<PainelControles>(r, "pnlControles")->botaoResposta(linha, 3)->click();
        m_r->answerYes();
        clica(r, "spbFinalizar");
        QVERIFY(!r->isVisible());
        QCOMPARE(f->qryRESPDIAG->value(QStringLiteral("RESPOSTAS")).toString(), QStringLiteral("3 / 3"));
        QCOMPARE(f->qryRESPDIAG->value(QStringLiteral("STATUS")).toString(), TextosRespondentes::CONCLUIDO);

        const int outro = respondente(m_pessoas.at(1));
        f->recarregar();
        r = responder(outro);
        QVERIFY(r);
        w<PainelControles>(r, "pnlControles")->botaoResposta(0, 2)->click();
        clica(r, "spbVoltar");
        QVERIFY(naFrente(f));
        QVERIFY(f->qryRESPDIAG->locate(QStringLiteral("ID_TABDIAGNOSTICO"), outro));
        QCOMPARE(f->qryRESPDIAG->value(QStringLiteral("RESPOSTAS")).toString(), QStringLiteral("1 / 3"));

        clica(f, "spbVoltar");
        QVERIFY(naFrente(lote));
        QVERIFY(lote->qryCenario->locate(QStringLiteral("ID_LOTEDIAGNOSTICO"), m_cenario));
        QCOMPARE(lote->qryCenario->value(QStringLiteral("TOTALRESP")).toInt(), 2);
        QCOMPARE(lote->qryCenario->value(QStringLiteral("TOTCONCLUIDO")).toInt(), 1);
        lote->close();
    }

    // The unanswered controls of a respondent: an answer left by Esc or the
    // title bar is never stored, nor is "Salvar" with no row in edit; rows
    // answered one after the other are stored and the dialog closes itself;
    // then, for the next respondent, "Salvar" stores nothing of the last one.
    void naoRespondidos()
    {
        const int ana = respondente(m_pessoas.at(0));
        const int bruno = respondente(m_pessoas.at(1));
        const QStringList vazias{QStringLiteral("9:"), QStringLiteral("9:"), QStringLiteral("9:")};
        TfrmResponderDiagnosticoRespondente *r = responder(ana);
        QVERIFY(r);
        const auto dialogo = [r](const std::function<void(QWidget *)> &responder) {
            return respondeModal([r] { clica(r, "spbNaoRespondidos"); }, responder);
        };
        // left by Esc, then by the title bar, the typed answer dropped when asked;
        // "Salvar" on the list opens the first row and stores nothing
        for (bool tecla : {true, false}) {
            QStringList perguntas;
            QVERIFY(dialogo([this, tecla, &perguntas](QWidget *j) {
                aperta(j, "btnResponder");
                escolhe(j, "cbxNivel", QStringLiteral("MENSURÁVEL"));
                digita(j, "mmObservacao", QStringLiteral("abandonada"));
                m_r->clear();
                m_r->answerYes();
                tecla ? teclaEsc(j) : fechaPelaBarra(j);
                perguntas = m_r->texts(DialogKind::Question);
            }));
            QCOMPARE(perguntas, QStringList{TextoPerguntaDescartar()});
            QCOMPARE(respostas(ana), vazias);
            bool emEdicao = false;
            QVERIFY(dialogo([&emEdicao](QWidget *j) {
                QVERIFY(!w<QWidget>(j, "pnlDetalhe")->isVisible());
                aperta(j, "btnSalvar");
                emEdicao = w<QWidget>(j, "pnlDetalhe")->isVisible();
                aperta(j, "btnVoltar");
            }));
            QVERIFY(emEdicao);
            QCOMPARE(respostas(ana), vazias);
        }
        // the three rows one after the other ("Salvar" moves on); a 9 stays listed and in edit
        int listadas = 0;
        QVERIFY(dialogo([&listadas](QWidget *j) {
            aperta(j, "btnResponder");
            aperta(j, "btnSalvar"); // level 9: stays
            listadas = w<QListWidget>(j, "lstControles")->count();
            for (const QString &nivel :
                 {QStringLiteral("DEFINIDO"), QStringLiteral("INFORMAL"), QStringLiteral("NÃO APLICÁVEL")}) {
                escolhe(j, "cbxNivel", nivel);
                digita(j, "mmObservacao", QStringLiteral("nota ") + nivel);
                aperta(j, "btnSalvar");
            }
        }));
        QCOMPARE(listadas, 3);
        QCOMPARE(m_r->texts().last(), TextosRespondentes::TODOS_RESPONDIDOS_DIALOGO);
        QStringList ditas = respostas(ana);
        ditas.sort();
        QCOMPARE(ditas, (QStringList{QStringLiteral("2:nota INFORMAL"), QStringLiteral("3:nota DEFINIDO"),
                                     QStringLiteral("6:nota NÃO APLICÁVEL")}));
        QCOMPARE(w<Medidor>(r, "ggRespostas")->valor(), 100);
        clica(r, "spbVoltar");

        // the next respondent: "Salvar" at once stores nothing of Ana's last answer
        r = responder(bruno);
        QVERIFY(r);
        QVERIFY(dialogo([](QWidget *j) {
            aperta(j, "btnSalvar");
            aperta(j, "btnVoltar");
        }));
        QCOMPARE(respostas(bruno), vazias);
    }

    // An answer half typed in the unanswered controls goes only when the user
    // agrees: a double click on another row asks, No keeps the row and the
    // text; "Responder" on another row asks, Yes opens that row. Nothing of
    // the half-typed answer is stored.
    void naoRespondidosOutraLinha()
    {
        const int id = respondente(m_pessoas.at(0));
        TfrmResponderDiagnosticoRespondente *r = responder(id);
        QVERIFY(r);
        QStringList perguntas;
        QString mantido, aberto;
        int linhaMantida = -1;
        QVERIFY(respondeModal([r] { clica(r, "spbNaoRespondidos"); },
                              [&](QWidget *j) {
                                  aperta(j, "btnResponder");
                                  digita(j, "mmObservacao", QStringLiteral("meio digitado"));
                                  auto *lista = w<QListWidget>(j, "lstControles");
                                  m_r->clear();
                                  m_r->answerNo();
                                  // a person's double click: the press, then the double click
                                  const QPoint p = lista->visualItemRect(lista->item(1)).center();
                                  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, p);
                                  QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, p);
                                  perguntas = m_r->texts(DialogKind::Question);
                                  mantido = w<QPlainTextEdit>(j, "mmObservacao")->toPlainText();
                                  linhaMantida = lista->currentRow();
                                  m_r->clear();
                                  m_r->answerYes();
                                  lista->setCurrentRow(2);
                                  aperta(j, "btnResponder");
                                  perguntas += m_r->texts(DialogKind::Question);
                                  aberto = w<QLabel>(j, "lblPergunta")->text() + u'|' +
                                           w<QPlainTextEdit>(j, "mmObservacao")->toPlainText();
                                  aperta(j, "btnVoltar");
                              }));
        QCOMPARE(perguntas, QStringList(2, TextoPerguntaDescartar()));
        QCOMPARE(mantido, QStringLiteral("meio digitado"));
        QCOMPARE(linhaMantida, 0);
        QCOMPARE(aberto, QStringLiteral("Existe a prática número 3 do programa?|"));
        QCOMPARE(respostas(id),
                 (QStringList{QStringLiteral("9:"), QStringLiteral("9:"), QStringLiteral("9:")}));
    }

    // The unanswered controls over an observation open in the answering form:
    // typed, it is asked about first (No keeps the panel and the text, the list
    // stays shut); dropped or not typed, the list opens, and back from it the
    // form shows what the list stored and no later "Salvar" of the panel
    // overwrites it.
    void naoRespondidosComObservacaoAberta_data() { linhasResposta(); }
    void naoRespondidosComObservacaoAberta()
    {
        QFETCH(int, resposta);
        const int id = respondente(m_pessoas.at(0));
        TfrmResponderDiagnosticoRespondente *r = responder(id);
        QVERIFY(r);
        auto *painel = w<PainelControles>(r, "pnlControles");
        auto *obs = w<QPlainTextEdit>(r, "mmObservacao");
        painel->botaoDetalhes(0)->click();
        if (resposta >= 0)
            digita(obs, QStringLiteral("meio digitado"));
        m_r->clear();
        if (resposta == 1)
            m_r->answerYes();
        else if (resposta == 0)
            m_r->answerNo();
        const bool abriu = respondeModal([r] { clica(r, "spbNaoRespondidos"); },
                                         [](QWidget *j) {
                                             aperta(j, "btnResponder");
                                             escolhe(j, "cbxNivel", QStringLiteral("DEFINIDO"));
                                             digita(j, "mmObservacao", QStringLiteral("pela lista"));
                                             aperta(j, "btnSalvar");
                                             aperta(j, "btnVoltar");
                                         });
        QCOMPARE(m_r->texts(DialogKind::Question), perguntasDaSaida(resposta));
        QCOMPARE(abriu, resposta != 0);
        if (resposta == 0) {
            QVERIFY(w<QWidget>(r, "pnlObservacao")->isVisible());
            QCOMPARE(obs->toPlainText(), QStringLiteral("meio digitado"));
            QCOMPARE(respostas(id).at(0), QStringLiteral("9:"));
            clica(r, "btnSalvarObservacao");
            QCOMPARE(respostas(id).at(0), QStringLiteral("9:meio digitado"));
            return;
        }
        QCOMPARE(respostas(id).at(0), QStringLiteral("3:pela lista"));
        QVERIFY(!w<QWidget>(r, "pnlObservacao")->isVisible());
        QCOMPARE(painel->controles().at(0).nivel, 3);
        QCOMPARE(w<Medidor>(r, "ggRespostas")->valor(), 33);
        foto(m_menu.get(), QStringLiteral("d61-respondente-apos-lista.png"));
        painel->botaoDetalhes(0)->click();
        QCOMPARE(obs->toPlainText(), QStringLiteral("pela lista"));
        clica(r, "btnSalvarObservacao");
        QCOMPARE(respostas(id).at(0), QStringLiteral("3:pela lista"));
    }

    // An observation typed in the answering form and not stored: Esc asks
    // first (nothing typed: the form closes unasked); No keeps the form and the
    // text, and "Observações" on another row asks again: No keeps the text,
    // Yes opens that row. Nothing of it is stored.
    void observacaoNaoSalva_data() { linhasResposta(); }
    void observacaoNaoSalva()
    {
        QFETCH(int, resposta);
        const int id = respondente(m_pessoas.at(0));
        TfrmResponderDiagnosticoRespondente *r = responder(id);
        QVERIFY(r);
        auto *painel = w<PainelControles>(r, "pnlControles");
        auto *obs = w<QPlainTextEdit>(r, "mmObservacao");
        painel->botaoDetalhes(0)->click();
        if (resposta >= 0)
            digita(obs, QStringLiteral("meio digitado"));
        m_r->clear();
        if (resposta == 1)
            m_r->answerYes();
        else if (resposta == 0)
            m_r->answerNo();
        QTest::keyClick(obs, Qt::Key_Escape);
        QCOMPARE(m_r->texts(DialogKind::Question), perguntasDaSaida(resposta));
        QCOMPARE(r->isVisible(), resposta == 0);
        if (resposta == 0) {
            QCOMPARE(obs->toPlainText(), QStringLiteral("meio digitado"));
            m_r->clear();
            m_r->answerNo();
            painel->botaoDetalhes(1)->click();
            QCOMPARE(obs->toPlainText(), QStringLiteral("meio digitado"));
            m_r->answerYes();
            painel->botaoDetalhes(1)->click();
            QCOMPARE(m_r->texts(DialogKind::Question), QStringList(2, TextoPerguntaDescartar()));
            QCOMPARE(obs->toPlainText(), QString());
            clica(r, "spbVoltar");
        }
        QCOMPARE(respostas(id),
                 (QStringList{QStringLiteral("9:"), QStringLiteral("9:"), QStringLiteral("9:")}));
    }

    // "Observações" opens the row's explanation and observation; "Salvar" of the
    // panel stores the observation with the row's level and hides the panel.
    // "Importar Resposta": cancelled says so; a file of the respondent stores its
    // levels and observations; another respondent's file is refused.
    void observacaoEImportacao()
    {
        const int id = respondente(m_pessoas.at(0));
        TfrmResponderDiagnosticoRespondente *r = responder(id);
        QVERIFY(r);
        auto *painel = w<PainelControles>(r, "pnlControles");
        auto *obs = w<QWidget>(r, "pnlObservacao");
        QVERIFY(!obs->isVisible());
        painel->botaoResposta(1, 4)->click();
        painel->botaoDetalhes(1)->click();
        QVERIFY(obs->isVisible());
        QCOMPARE(w<QLabel>(r, "lblExplicacao")->text(), QStringLiteral("Explicação"));
        digita(r, "mmObservacao", QStringLiteral("Visto na reunião"));
        clica(r, "btnSalvarObservacao");
        QVERIFY(!obs->isVisible());
        QCOMPARE(respostas(id), (QStringList{QStringLiteral("9:"), QStringLiteral("4:Visto na reunião"),
                                             QStringLiteral("9:")}));

        m_r->answerPath(QString());
        clica(r, "spbImportar");
        QCOMPARE(m_r->texts().last(), TextosRespondentes::IMPORTACAO_CANCELADA);

        QTemporaryDir pasta;
        // The file as the page saves it (UTF-8), or re-saved in Windows-1252.
        const auto arquivo = [&pasta](const QString &nome, const QString &email,
                                      const QString &terceira = QStringLiteral("Medido"),
                                      bool cp1252 = false) {
            const QString caminho = pasta.filePath(nome);
            QFile f(caminho);
            const QString texto =
                QStringLiteral("Dados do Respondente:\nNome:  Ana Souza\nE-mail:  %1\nDepartamento:  "
                               "Jurídico\n\nRespostas do Questionário:\nPergunta 0001: DEFINIDO\n"
                               "Observações Pergunta 0001: Temos política\n\nPergunta 0002: NÃO SE "
                               "APLICA\nObservações Pergunta 0002: \n\nPergunta 0003: OTIMIZADO\n"
                               "Observações Pergunta 0003: %2\n")
                    .arg(email, terceira);
            if (f.open(QIODevice::WriteOnly))
                f.write(cp1252 ? Cp1252::encode(texto) : texto.toUtf8());
            return caminho;
        };
        m_r->answerPath(arquivo(QStringLiteral("outro.txt"), QStringLiteral("outra@exemplo.com.br")));
        clica(r, "spbImportar");
        QVERIFY(m_r->texts().last().startsWith(TextosRespondentes::IMPORTACAO_RECUSADA));
        QCOMPARE(respostas(id).at(1), QStringLiteral("4:Visto na reunião"));

        m_r->answerPath(arquivo(QStringLiteral("ana.txt"), QStringLiteral("pessoa@exemplo.com.br")));
        clica(r, "spbImportar");
        QCOMPARE(m_r->texts().last(), TextosRespondentes::IMPORTACAO_CONCLUIDA);
        const QStringList depois = respostas(id);
        QCOMPARE(depois.size(), 3);
        // the observations as typed: no line end after them, an empty one empty
        QCOMPARE(depois, (QStringList{QStringLiteral("3:Temos política"), QStringLiteral("6:"),
                                      QStringLiteral("5:Medido")}));
        QList<int> niveis;
        for (const ControlePainel &c : painel->controles())
            niveis << c.nivel;
        QCOMPARE(niveis, (QList<int>{3, 6, 5}));
        QCOMPARE(w<Medidor>(r, "ggRespostas")->valor(), 100);

        // In Windows-1252, with a third observation longer than its column:
        // stored cut, and the message names its line and question.
        m_r->answerPath(arquivo(QStringLiteral("ana1252.txt"), QStringLiteral("pessoa@exemplo.com.br"),
                                QStringLiteral("Ação ") + QString(400, QLatin1Char('z')), true));
        clica(r, "spbImportar");
        QCOMPARE(m_r->texts().last(),
                 TextosRespondentes::IMPORTACAO_CONCLUIDA +
                     QStringLiteral("\n\nlinha 14: a observação da pergunta 0003 passa de "
                                    "300 caracteres e foi gravada cortada"));
        const QStringList em1252 = respostas(id);
        QVERIFY2(em1252.at(0).contains(QStringLiteral("Temos política")), qPrintable(em1252.at(0)));
        QCOMPARE(em1252.at(2), QStringLiteral("5:Ação ") + QString(295, QLatin1Char('z')));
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
