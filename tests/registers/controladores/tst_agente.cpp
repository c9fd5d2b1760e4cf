// The controllers register, its detail window, and the opening of a
// controller's workspace from the register and from the login picker.

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "Dataset.h"
#include "ProgramaTeste.h"
#include "SqlText.h"
#include "uAgenteTratamento.h"
#include "uChatAtividade.h"
#include "uControladorAtual.h"
#include "uDetalheAgente.h"
#include "uFormularios.h"
#include "uFuncoes.h"
#include "uModelosTermo.h"
#include "uSelecionarControlador.h"

namespace {

const QString kSemPermissao =
    QStringLiteral("Não há permissão para esse usuário.\rEntre em contato com o administrador do sistema.");

// Runs fn once the modal window about to be opened is up.
void quandoAberto(std::function<void()> fn)
{
    QTimer::singleShot(0, qApp, std::move(fn));
}

void digita(QWidget *w, const QString &texto)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->clear();
    QTest::keyClicks(w, texto);
}

} // namespace

class TestAgente : public ProgramaTeste
{
    Q_OBJECT

    int controlador(const QString &nome, const QVariantMap &extra = {})
    {
        QVariantMap p = extra;
        p.insert(QStringLiteral("NME_CONTROLADOR"), nome);
        p.insert(QStringLiteral("ID_LICENCIADO"), 1);
        QStringList cols, marks;
        for (auto it = p.cbegin(); it != p.cend(); ++it) {
            cols << it.key();
            marks << u':' + it.key();
        }
        if (!m_org->exec(QStringLiteral("INSERT INTO controlador (%1) VALUES (%2)")
                             .arg(cols.join(u','), marks.join(u',')),
                         p))
            qWarning("%s", qPrintable(m_org->lastError()));
        return p.contains(QStringLiteral("ID_CONTROLADOR"))
                   ? p.value(QStringLiteral("ID_CONTROLADOR")).toInt()
                   : org(QStringLiteral("SELECT LAST_INSERT_ID()")).toInt();
    }

    // An organisation user with a central copy; returns the organisation id.
    int usuario(const QString &login, int nivel, bool mod3)
    {
        execOrg(
            QStringLiteral("INSERT INTO usuario (ID_LICENCIADO, NOME_USUARIO, LOGIN_USUARIO, NIVEL_USUARIO, "
                           "MOD1_USU, MOD2_USU, MOD3_USU, MOD4_USU, MOD5_USU, MOD8_USU) "
                           "VALUES (1, 'USUARIO', :L, :N, 1, 1, :M3, 1, 1, 1)"),
            {{QStringLiteral("L"), login},
             {QStringLiteral("N"), nivel},
             {QStringLiteral("M3"), mod3 ? 1 : 0}});
        const int id = org(QStringLiteral("SELECT LAST_INSERT_ID()")).toInt();
        m_central->exec(
            QStringLiteral("INSERT INTO usuario (ID_CLIENTE, NOME_USUARIO, LOGIN_USUARIO, STATUS_USUARIO, "
                           "NIVEL_USUARIO) VALUES (:C, 'USUARIO', :L, 2, :N)"),
            {{QStringLiteral("C"), m_idCliente}, {QStringLiteral("L"), login}, {QStringLiteral("N"), nivel}});
        return id;
    }

    int statusCentral(const QString &login)
    {
        return m_central
            ->scalar(QStringLiteral("SELECT STATUS_USUARIO FROM usuario WHERE LOGIN_USUARIO = :L"),
                     {{QStringLiteral("L"), login}})
            .toInt();
    }

    TfrmAgenteTratamento *registro()
    {
        TfrmAgenteTratamento *f = frmAgenteTratamento;
        f->show();
        return f;
    }

    bool localiza(TfrmAgenteTratamento *f, int id)
    {
        return f->qryAgente->locate(QStringLiteral("ID_CONTROLADOR"), id);
    }

    QPushButton *botao(QWidget *form, const char *nome)
    {
        auto *b = form->findChild<QPushButton *>(QString::fromLatin1(nome));
        if (!b)
            qWarning("no button %s", nome);
        return b;
    }

    bool entradaVisivel(const char *nome)
    {
        QWidget *w = m_menu->pnlLateral->findChild<QWidget *>(QString::fromLatin1(nome));
        return w && w->isVisibleTo(m_menu->pnlLateral);
    }

    bool entradaHabilitada(const char *nome)
    {
        EntradaMenu *e = m_menu->entrada(QString::fromLatin1(nome));
        return e && e->isEnabled();
    }

    // The names the register's grid shows, top to bottom.
    QStringList nomesNaGrade(TfrmAgenteTratamento *f)
    {
        QStringList out;
        QAbstractItemModel *m = f->dbgAgente->model();
        for (int r = 0; r < m->rowCount(); ++r)
            out << m->index(r, 0).data().toString();
        return out;
    }

private slots:
    void initTestCase()
    {
        m_pedido.senhaAdmin = QStringLiteral("segredo");
        QVERIFY(provisionar(QStringLiteral("agente")));
    }

    void cleanupTestCase() { descartar(); }

    void init()
    {
        execOrg(QStringLiteral("DELETE FROM controlador"));
        execOrg(QStringLiteral("DELETE FROM logacesso"));
        execOrg(QStringLiteral("DELETE FROM usuario WHERE NIVEL_USUARIO > 0"));
        QVERIFY(m_central->exec(QStringLiteral("DELETE FROM usuario WHERE NIVEL_USUARIO > 0")));
        QVERIFY(abrirPrograma({.menuLateral = true}));
        logar(0); // the global administrator
        QVERIFY(frmAgenteTratamento && frmDetalheAgente && frmSelecionarControlador);
        QCOMPARE(Formularios::form(QStringLiteral("frmAgenteTratamento")), frmAgenteTratamento);
        QCOMPARE(frmAgenteTratamento->window(), static_cast<QWidget *>(m_menu.get())); // docked
    }

    void cleanup() { restaurar(); }

    // ---------------------------------------------------------------- the detail window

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
        QTest::newRow("all empty") << ""
                                   << ""
                                   << ""
                                   << ""
                                   << "" << ok << ""
                                   << "";
        QTest::newRow("12 chars") << "123456789012"
                                  << ""
                                  << ""
                                  << ""
                                  << ""
                                  << "CNPJ / CPF do Agente de Tratamento Inválido"
                                  << "edtCNPJCPF"
                                  << "";
        QTest::newRow("cpf digits") << "12345678900"
                                    << ""
                                    << ""
                                    << ""
                                    << ""
                                    << "CPF do Agente de Tratamento Inválido"
                                    << "edtCNPJCPF"
                                    << "";
        QTest::newRow("cnpj digits") << "11222333000180"
                                     << ""
                                     << ""
                                     << ""
                                     << ""
                                     << "CNPJ do Agente de Tratamento Inválido"
                                     << "edtCNPJCPF"
                                     << "";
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
        QTest::newRow("letters") << "ABC.DEF.GHI-JK"
                                 << ""
                                 << ""
                                 << ""
                                 << ""
                                 << "CPF do Agente de Tratamento Inválido"
                                 << "edtCNPJCPF"
                                 << "";
        QTest::newRow("controller first") << "1234"
                                          << "1234"
                                          << "1234"
                                          << "x"
                                          << "x"
                                          << "CNPJ / CPF do Agente de Tratamento Inválido"
                                          << "edtCNPJCPF"
                                          << "";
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
        QTest::newRow("resp before dpo") << ""
                                         << "12345678900"
                                         << "12345678900"
                                         << ""
                                         << ""
                                         << "CPF do Responsável Inválido"
                                         << "edtCPFResp"
                                         << "";
        QTest::newRow("stored dpo cpf") << ""
                                        << "123.456.789-09"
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
        QTest::newRow("stored dpo length") << ""
                                           << ""
                                           << "123"
                                           << "x"
                                           << ""
                                           << "CNPJ / CPF do DPO (Encarregado) Inválido"
                                           << ""
                                           << "";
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

        const int id =
            controlador(QStringLiteral("AGENTE"), {{QStringLiteral("CNPJCPFDPO_CONTROLADOR"), dpoGravado}});
        TfrmAgenteTratamento *f = registro();
        QVERIFY(localiza(f, id));
        bool salvouFechou = false;
        QString focado;
        bool editando = false;
        quandoAberto([&] {
            TfrmDetalheAgente *d = frmDetalheAgente;
            QVERIFY(d->isVisible());
            QVERIFY(d->spbSalvar->isEnabled());
            digita(d->edtNome, QStringLiteral("AGENTE   "));
            digita(d->edtCNPJCPF, cnpjcpf);
            digita(d->edtCPFResp, cpfResp);
            digita(d->edtEmailResp, emailResp);
            digita(d->edtEmailDPO, emailDPO);
            d->spbSalvar->click();
            salvouFechou = !d->isVisible();
            if (!salvouFechou) {
                focado = d->focusWidget() ? d->focusWidget()->objectName() : QString();
                editando = f->qryAgente->isEditing();
                d->spbVoltar->click();
            }
        });
        botao(f, "spbEditar")->click();

        if (mensagem.isEmpty()) {
            QVERIFY(salvouFechou);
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
            QCOMPARE(m_r->texts(), QStringList{mensagem});
            QVERIFY(editando);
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
        QVERIFY(!f->graphicsEffect()); // the list is opaque again
    }

    void newControllerStartsAsProspect()
    {
        TfrmAgenteTratamento *f = registro();
        QTemporaryDir dir;
        QImage logo(20, 10, QImage::Format_RGB32);
        logo.fill(Qt::red);
        const QString arquivo = dir.filePath(QStringLiteral("logo.png"));
        QVERIFY(logo.save(arquivo));
        QFile lido(arquivo);
        QVERIFY(lido.open(QIODevice::ReadOnly));
        const QByteArray bytes = lido.readAll();

        bool transparente = false;
        quandoAberto([&] {
            TfrmDetalheAgente *d = frmDetalheAgente;
            transparente = f->graphicsEffect() != nullptr;
            QVERIFY(d->rgStatus->button(0)->isChecked());
            digita(d->edtNome, QStringLiteral("NOVO AGENTE"));
            m_r->answerPath(arquivo);
            QTest::mouseClick(d->imgLogo, Qt::LeftButton);
            QVERIFY(d->imgLogo->pixmap().toImage().width() > 0);
            d->spbSalvar->click();
        });
        botao(f, "spbNovo")->click();
        QVERIFY(transparente);
        QVERIFY(!f->graphicsEffect());

        QSqlQuery q(m_org->db());
        QVERIFY(
            q.exec(QStringLiteral("SELECT STATUS_CONTROLADOR, ID_LICENCIADO, TXTDPO_CONTROLADOR, "
                                  "TXTCOMITE_CONTROLADOR, LOGOMARCA_CONTROLADOR, ID_TE FROM controlador")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 0);
        QCOMPARE(q.value(1).toInt(), 1);
        QCOMPARE(QString::fromUtf8(q.value(2).toByteArray()), ModeloTermoDPO());
        QCOMPARE(QString::fromUtf8(q.value(3).toByteArray()), ModeloTermoComite());
        QVERIFY(ModeloTermoDPO().startsWith(
            QStringLiteral("\nA XXXXXXXXXXXXXXXXXXXXXXXXX, denominada “Controladora”")));
        QVERIFY(ModeloTermoComite().startsWith(QStringLiteral("\nNOMEAÇÃO DO COMITE DE PRIVACIDADE")));
        QCOMPARE(q.value(4).toByteArray(), bytes);
        QCOMPARE(q.value(5).toInt(), 0); // the column's default, never written
        QVERIFY(!q.next());
        // the list shows the new row with its status word
        QCOMPARE(nomesNaGrade(f), QStringList{QStringLiteral("NOVO AGENTE")});
        QCOMPARE(f->dbgAgente->model()->index(0, 1).data().toString(), QStringLiteral("PROSPECÇÃO"));
    }

    void refusedSaveKeepsTheInput()
    {
        execOrg(QStringLiteral("CREATE TRIGGER recusa_controlador BEFORE INSERT ON controlador FOR EACH ROW "
                               "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'gravacao recusada'"));
        TfrmAgenteTratamento *f = registro();
        QString nomeNaTela;
        bool aberta = false, editando = false;
        quandoAberto([&] {
            TfrmDetalheAgente *d = frmDetalheAgente;
            digita(d->edtNome, QStringLiteral("RECUSADO"));
            d->spbSalvar->click();
            aberta = d->isVisible();
            editando = f->qryAgente->isEditing();
            nomeNaTela = d->edtNome->text();
            d->spbVoltar->click();
        });
        botao(f, "spbNovo")->click();
        execOrg(QStringLiteral("DROP TRIGGER recusa_controlador"));

        QVERIFY(aberta);
        QVERIFY(editando);
        QCOMPARE(nomeNaTela, QStringLiteral("RECUSADO"));
        const QStringList erros = m_r->texts(DialogKind::Error);
        QCOMPARE(erros.size(), 1);
        QVERIFY2(erros.first().startsWith(QStringLiteral("Erro ao Cadastrar Novo Agente de Tratamento: ")) &&
                     erros.first().contains(QStringLiteral("gravacao recusada")),
                 qPrintable(erros.first()));
        // "Voltar" dropped the refused row
        QVERIFY(!f->qryAgente->hasPendingUpdates());
        QCOMPARE(f->qryAgente->recordCount(), 0);
        QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM controlador")).toInt(), 0);
    }

    void doubleClickShowsReadOnly()
    {
        const int id = controlador(QStringLiteral("SOMENTE LEITURA"));
        TfrmAgenteTratamento *f = registro();
        QVERIFY(localiza(f, id));
        TfrmDetalheAgente *d = frmDetalheAgente;
        emit f->dbgAgente->doubleClicked(f->dbgAgente->model()->index(0, 0));
        QVERIFY(d->isVisible());
        QVERIFY(!d->isModal());
        QCOMPARE(d->edtNome->text(), QStringLiteral("SOMENTE LEITURA"));
        QVERIFY(!d->edtNome->isEnabled());
        QVERIFY(!d->edtCNPJCPF->isEnabled());
        QVERIFY(!d->rgStatus->button(0)->isEnabled());
        QVERIFY(!d->spbSalvar->isEnabled());
        QVERIFY(!d->imgLogo->isEnabled());
        QVERIFY(f->graphicsEffect());
        d->spbVoltar->click();
        QVERIFY(!d->isVisible());
        QVERIFY(!f->graphicsEffect());
        QCOMPARE(f->qryAgente->state(), Dataset::Browse);
    }

    // ---------------------------------------------------------------- the list

    void filters()
    {
        controlador(QStringLiteral("ACME COMERCIO"), {{QStringLiteral("STATUS_CONTROLADOR"), 1}});
        controlador(QStringLiteral("BETA CM"), {{QStringLiteral("STATUS_CONTROLADOR"), 0}});
        controlador(QStringLiteral("cmaria ltda"), {{QStringLiteral("STATUS_CONTROLADOR"), 2}});
        controlador(QStringLiteral("O'BRIEN CM"), {{QStringLiteral("STATUS_CONTROLADOR"), 1}});
        controlador(QStringLiteral("ZETA 100%"), {{QStringLiteral("STATUS_CONTROLADOR"), 7}});
        TfrmAgenteTratamento *f = registro();
        const QStringList todos{QStringLiteral("ACME COMERCIO"), QStringLiteral("BETA CM"),
                                QStringLiteral("cmaria ltda"), QStringLiteral("O'BRIEN CM"),
                                QStringLiteral("ZETA 100%")};
        QCOMPARE(nomesNaGrade(f), todos);
        QCOMPARE(f->dbgAgente->model()->index(4, 1).data().toString(), QString()); // status 7 shows nothing

        // the search turns what is typed into capitals and matches case-sensitively
        QTest::keyClicks(f->edtPesquisar, QStringLiteral("cm"));
        QCOMPARE(f->edtPesquisar->text(), QStringLiteral("CM"));
        QCOMPARE(nomesNaGrade(f), (QStringList{QStringLiteral("ACME COMERCIO"), QStringLiteral("BETA CM"),
                                               QStringLiteral("O'BRIEN CM")}));
        // a quote and a percent sign are just characters
        digita(f->edtPesquisar, QStringLiteral("O'B"));
        QCOMPARE(nomesNaGrade(f), QStringList{QStringLiteral("O'BRIEN CM")});
        digita(f->edtPesquisar, QStringLiteral("0%"));
        QCOMPARE(nomesNaGrade(f), QStringList{QStringLiteral("ZETA 100%")});
        digita(f->edtPesquisar, QStringLiteral("CM"));

        // choosing a status replaces the name filter, although the box keeps its text
        f->cbxExibir->setCurrentIndex(2);
        emit f->cbxExibir->activated(2); // "CONTRATADO"
        QCOMPARE(nomesNaGrade(f),
                 (QStringList{QStringLiteral("ACME COMERCIO"), QStringLiteral("O'BRIEN CM")}));
        QCOMPARE(f->edtPesquisar->text(), QStringLiteral("CM"));
        // and the filter survives a new showing
        f->close();
        registro();
        QCOMPARE(nomesNaGrade(f),
                 (QStringList{QStringLiteral("ACME COMERCIO"), QStringLiteral("O'BRIEN CM")}));
        // "TODOS" removes every filter
        f->cbxExibir->setCurrentIndex(0);
        emit f->cbxExibir->activated(0);
        QCOMPARE(nomesNaGrade(f), todos);
    }

    void segmentPanel()
    {
        const int id = controlador(QStringLiteral("SEGMENTADO"));
        TfrmAgenteTratamento *f = registro();
        QVERIFY(localiza(f, id));
        botao(f, "spbSegmento")->click();
        QVERIFY(f->pnlSegmento->isVisible());
        QVERIFY(!f->dbgAgente->isEnabled());
        QTest::keyClicks(f->mmHistoria, QStringLiteral("Padaria de bairro"));
        QTest::keyClicks(f->edtDetalheTE, QStringLiteral("Comercio varejista"));
        botao(f, "spbVoltarSegmento")->click();
        QVERIFY(!f->pnlSegmento->isVisible());
        QVERIFY(org(QStringLiteral("SELECT DETALHE_TE IS NULL FROM controlador")).toBool());

        botao(f, "spbSegmento")->click();
        QCOMPARE(f->edtDetalheTE->text(), QString());
        QTest::keyClicks(f->mmHistoria, QStringLiteral("Padaria de bairro"));
        QTest::keyClicks(f->edtDetalheTE, QStringLiteral("Comercio varejista"));
        botao(f, "spbSalvarSegmento")->click();
        QVERIFY(!f->pnlSegmento->isVisible());
        QVERIFY(f->dbgAgente->isEnabled());
        QCOMPARE(org(QStringLiteral("SELECT DETALHE_TE FROM controlador")).toString(),
                 QStringLiteral("Comercio varejista"));
        QCOMPARE(QString::fromUtf8(
                     org(QStringLiteral("SELECT HISTORIA_CONTROLADOR FROM controlador")).toByteArray()),
                 QStringLiteral("Padaria de bairro"));
        // the assistant suggests the segment from the description in the box
        botao(f, "spbSegmento")->click();
        QVERIFY(botao(f, "spbZIRASegmento")->isVisible());
        botao(f, "spbZIRASegmento")->click();
        QVERIFY(cCHAT.startsWith(QStringLiteral("Você é um especialista em classificação de empresas")));
        QVERIFY(cCHAT.contains(QStringLiteral("\"Padaria de bairro\"")));
        QVERIFY(frmChatAtividade && frmChatAtividade->isVisible());
        QCOMPARE(frmChatAtividade->windowTitle(), QStringLiteral("DETALHAMENTO DA ATIVIDADE"));
        QCOMPARE(frmChatAtividade->lblTITULO->text(), QStringLiteral("ATIVIDADE : Comercio varejista"));
        frmChatAtividade->close();
        botao(f, "spbVoltarSegmento")->click();
    }

    void deleteNeedsYesAndCaptcha()
    {
        const int nivel2 = usuario(QStringLiteral("u2@x"), 2, true);
        int ids[2];
        for (int i = 0; i < 2; ++i) {
            const int c = ids[i] = controlador(i == 0 ? QStringLiteral("APAGAR") : QStringLiteral("FICA"));
            const QVariantMap p{{QStringLiteral("C"), c}};
            execOrg(QStringLiteral("INSERT INTO departamento (ID_CONTROLADOR, NOME_DEP) VALUES (:C, 'TI')"),
                    p);
            const int dep = org(QStringLiteral("SELECT LAST_INSERT_ID()")).toInt();
            execOrg(QStringLiteral(
                        "INSERT INTO lotemapeamento (ID_LICENCIADO, ID_CONTROLADOR, ID_DEP, TITULO_LOTEMAP) "
                        "VALUES (1, :C, :D, 'AREA')"),
                    {{QStringLiteral("C"), c}, {QStringLiteral("D"), dep}});
            const int area = org(QStringLiteral("SELECT LAST_INSERT_ID()")).toInt();
            execOrg(
                QStringLiteral(
                    "INSERT INTO loteprocesso (ID_LICENCIADO, ID_LOTEMAP, ID_CONTROLADOR, TITULO_PROCESSO) "
                    "VALUES (1, :A, :C, 'ATIVIDADE')"),
                {{QStringLiteral("C"), c}, {QStringLiteral("A"), area}});
            execOrg(QStringLiteral("INSERT INTO usucontrolador (ID_LICENCIADO, ID_USUARIO, ID_CONTROLADOR) "
                                   "VALUES (1, :U, :C)"),
                    {{QStringLiteral("C"), c}, {QStringLiteral("U"), nivel2}});
        }
        auto linhas = [&](int c) {
            int n = 0;
            for (const char *t :
                 {"controlador", "departamento", "lotemapeamento", "loteprocesso", "usucontrolador"})
                n += org(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_CONTROLADOR = :C")
                             .arg(QLatin1String(t)),
                         {{QStringLiteral("C"), c}})
                         .toInt();
            return n;
        };
        QCOMPARE(linhas(ids[0]), 5);

        TfrmAgenteTratamento *f = registro();
        QVERIFY(localiza(f, ids[0]));
        // No
        m_r->answerNo();
        botao(f, "spbExcluir")->click();
        QCOMPARE(linhas(ids[0]), 5);
        // Yes, wrong captcha
        nEXCLUIR = 1;
        m_r->answerYes();
        m_r->answerCaptcha(false);
        botao(f, "spbExcluir")->click();
        QCOMPARE(linhas(ids[0]), 5);
        QCOMPARE(nEXCLUIR, 0);
        QCOMPARE(f->qryAgente->recordCount(), 2);
        // Yes and the right captcha
        m_r->answerYes();
        m_r->answerCaptcha(true);
        botao(f, "spbExcluir")->click();
        QCOMPARE(m_r->pending(), 0);
        QCOMPARE(m_r->unexpected(), 0);
        QCOMPARE(linhas(ids[0]), 0);
        QCOMPARE(linhas(ids[1]), 5);
        QCOMPARE(nomesNaGrade(f), QStringList{QStringLiteral("FICA")});

        const QString pergunta =
            QStringLiteral("ATENÇÃO! \rPode haver movimentações vinculadas a este registro.\rA "
                           "exlusão causará a perda total das lançamentos vinculados");
        QCOMPARE(m_r->texts(DialogKind::Question), QStringList(3, pergunta));
        QCOMPARE(m_r->records().last().request.lines,
                 (QStringList{QStringLiteral("Você está solicitando a exclusão"),
                              QStringLiteral("de um Agente de Tratamento"),
                              QStringLiteral("TODOS OS LANÇAMENTOS SERÃO PERDIDOS")}));
        QVERIFY(logs().contains(QStringLiteral("AGENTES DE TRATAMENTO|EXCLUIU: ") + StrZero(ids[0], 4) +
                                QStringLiteral(" - APAGAR")));
    }

    // ---------------------------------------------------------------- opening a workspace

    void openFromRegister()
    {
        const QString nome = QStringLiteral("COMPANHIA DE SANEAMENTO BASICO DO INTERIOR PAULISTA S.A.");
        QVERIFY(nome.size() > 44);
        controlador(QStringLiteral("OUTRO"), {{QStringLiteral("DPO_CONTROLADOR"), QStringLiteral("FULANO")}});
        controlador(nome, {{QStringLiteral("ID_CONTROLADOR"), 7},
                           {QStringLiteral("DPO_CONTROLADOR"), QStringLiteral("MARIA DPO")},
                           {QStringLiteral("DETALHE_TE"), QStringLiteral("Saneamento")}});
        TfrmAgenteTratamento *f = registro();
        QCOMPARE(m_menu->pnlLateral->width(), 0);
        QVERIFY(!entradaVisivel("pnlDPO"));
        QVERIFY(!m_menu->pnlAbrirAgente->isVisible());
        QVERIFY(localiza(f, 7));

        // No, then a wrong captcha: nothing opens
        m_r->answerNo();
        botao(f, "spbAbrir")->click();
        m_r->answerYes();
        m_r->answerCaptcha(false);
        botao(f, "spbAbrir")->click();
        QCOMPARE(nID_Controlador, 0);
        QVERIFY(f->isVisible());
        QVERIFY(!ControladorAtual::instancia().aberto());

        m_r->answerYes();
        m_r->answerCaptcha(true);
        botao(f, "spbAbrir")->click();
        QCOMPARE(m_r->texts(DialogKind::Question).last(),
                 QStringLiteral("ATENÇÃO! \rVocê abrirá a Área de Trabalho de \r") + nome +
                     QStringLiteral("\rConfirme se os dados estão corretos"));
        QCOMPARE(m_r->records().last().request.lines,
                 (QStringList{QStringLiteral("Você está solicitando a Abertura do AGENTE"), nome.left(44),
                              QStringLiteral("CERTIFIQUE-SE QUE É O AGENTE CORRETO")}));
        QCOMPARE(nID_Controlador, 7);
        QCOMPARE(cSegmento, QStringLiteral("Saneamento"));
        QCOMPARE(m_menu->lblAgente->text(), QStringLiteral("0007 - ") + nome);
        QCOMPARE(m_menu->lblDPO->text(), QStringLiteral("MARIA DPO"));
        QVERIFY(m_menu->pnlAbrirAgente->isVisible());
        for (const char *e : {"pnlGestorMGI", "pnlComite", "pnlDPO", "pnlDiagnostico", "pnlInventario",
                              "pnlDiv2", "pnlZiraDoc", "pnlGestorDoc", "pnlTitular", "pnlFornecedor"})
            QVERIFY2(entradaVisivel(e), e);
        QVERIFY(!f->isVisible());
        QCOMPARE(m_menu->pnlLateral->width(), 300);
        QCOMPARE(ControladorAtual::instancia().texto(QStringLiteral("NME_CONTROLADOR")), nome);
        QCOMPARE(logs(), (QStringList{QStringLiteral("AGENTES DE TRATAMENTO|Entradada no cadastro"),
                                      QStringLiteral("ENTROU NA ÁREA DE TRABALHO DO|AGENTE: 0007 - ") + nome,
                                      QStringLiteral("AGENTES DE TRATAMENTO|Saída")}));

        // Showing the register again hides the workspace; moving its list leaves
        // the current controller alone; saving the open controller's row re-reads it.
        registro();
        QVERIFY(!entradaVisivel("pnlDPO"));
        QVERIFY(!m_menu->pnlAbrirAgente->isVisible());
        QVERIFY(f->qryAgente->locate(QStringLiteral("NME_CONTROLADOR"), QStringLiteral("OUTRO")));
        QCOMPARE(ControladorAtual::instancia().texto(QStringLiteral("DPO_CONTROLADOR")),
                 QStringLiteral("MARIA DPO"));
        QVERIFY(localiza(f, 7));
        quandoAberto([&] {
            digita(frmDetalheAgente->edtDPO, QStringLiteral("JOSE DPO"));
            frmDetalheAgente->spbSalvar->click();
        });
        botao(f, "spbEditar")->click();
        QCOMPARE(ControladorAtual::instancia().texto(QStringLiteral("DPO_CONTROLADOR")),
                 QStringLiteral("JOSE DPO"));
        QCOMPARE(nID_Controlador, 7);
        botao(f, "spbVoltar")->click();
        QVERIFY(!entradaVisivel("pnlDPO"));
    }

    void pickAtLogin_data()
    {
        QTest::addColumn<int>("nivel");
        QTest::newRow("level 1") << 1;
        QTest::newRow("level 2") << 2;
    }

    void pickAtLogin()
    {
        QFETCH(int, nivel);
        const QString login = QStringLiteral("u%1@x").arg(nivel);
        const int id = usuario(login, nivel, false);
        const int beta =
            controlador(QStringLiteral("BETA"), {{QStringLiteral("DPO_CONTROLADOR"), QStringLiteral("DPO B")},
                                                 {QStringLiteral("DETALHE_TE"), QStringLiteral("Padaria")}});
        const int alfa = controlador(QStringLiteral("ALFA"));
        controlador(QStringLiteral("SEM CONCESSAO"));
        for (int c : {beta, alfa})
            execOrg(QStringLiteral("INSERT INTO usucontrolador (ID_LICENCIADO, ID_USUARIO, ID_CONTROLADOR) "
                                   "VALUES (1, :U, :C)"),
                    {{QStringLiteral("U"), id}, {QStringLiteral("C"), c}});
        logar(login, id, nivel);

        TfrmSelecionarControlador *p = frmSelecionarControlador;
        QStringList listados;
        quandoAberto([&] {
            QAbstractItemModel *m = p->dbgPermissao->model();
            for (int r = 0; r < m->rowCount(); ++r)
                listados << m->index(r, 0).data().toString();
            QTest::keyClick(p->dbgPermissao, Qt::Key_Escape); // does not leave
            QVERIFY(p->isVisible());
            p->dbgPermissao->setCurrentIndex(m->index(1, 0));
            p->spbSelecionar->click();
        });
        QCOMPARE(p->exec(), int(QDialog::Accepted));
        QCOMPARE(listados, (QStringList{QStringLiteral("ALFA"), QStringLiteral("BETA")}));

        QCOMPARE(nID_Controlador, beta);
        QCOMPARE(m_menu->lblAgente->text(), QStringLiteral("BETA"));
        QCOMPARE(m_menu->lblDPO->text(), QStringLiteral("DPO B"));
        QCOMPARE(cSegmento, QStringLiteral("Padaria"));
        QCOMPARE(ControladorAtual::instancia().id(), beta);
        QVERIFY(m_menu->pnlAbrirAgente->isVisible());
        for (const char *e : {"pnlComite", "pnlDPO", "pnlDiagnostico", "pnlInventario", "pnlDiv2",
                              "pnlGestorDoc", "pnlTitular", "pnlFornecedor"})
            QVERIFY2(entradaVisivel(e), e);
        for (const char *e : {"pnlAgente", "pnlModDiag", "pnlCat", "pnlTabela", "pnlUsuario"})
            QVERIFY2(!entradaHabilitada(e), e);
        QCOMPARE(entradaHabilitada("pnlDPO"), nivel == 1);
        QCOMPARE(entradaHabilitada("pnlComite"), nivel == 1);
        QVERIFY(!entradaHabilitada("pnlGestorDoc")); // MOD3_USU false
        QVERIFY(entradaHabilitada("pnlInventario"));
        QVERIFY(m_menu->spbBaseConhecimento->isVisibleTo(m_menu.get())); // MOD8_USU true
        QCOMPARE(logs(),
                 (QStringList{QStringLiteral("ENTRADA|Acesso ao sistema - Seleção de Agente de Tratamento"),
                              QStringLiteral("ENTRADA|SELECIONOU AGENTE DE TRATAMENTO:BETA")}));
        QCOMPARE(statusCentral(login), 2);
    }

    void leavingThePickerEndsTheRun()
    {
        const QString login = QStringLiteral("sai@x");
        const int id = usuario(login, 2, true);
        const int c = controlador(QStringLiteral("ALFA"));
        execOrg(
            QStringLiteral(
                "INSERT INTO usucontrolador (ID_LICENCIADO, ID_USUARIO, ID_CONTROLADOR) VALUES (1, :U, :C)"),
            {{QStringLiteral("U"), id}, {QStringLiteral("C"), c}});
        logar(login, id, 2);
        TfrmSelecionarControlador *p = frmSelecionarControlador;
        quandoAberto([&] { p->spbSair->click(); });
        QCOMPARE(p->exec(), int(QDialog::Rejected));
        QCOMPARE(nID_Controlador, 0);
        QCOMPARE(statusCentral(login), 0);
        QVERIFY(!m_menu->marcouSessao());
        QCOMPARE(logs(),
                 (QStringList{QStringLiteral("ENTRADA|Acesso ao sistema - Seleção de Agente de Tratamento"),
                              QStringLiteral("SAÍDA|Seleção de Agente de Tratamento")}));
    }

    void withoutGrantNoRoadOpens()
    {
        const QString login = QStringLiteral("semacesso@x");
        const int id = usuario(login, 2, true);
        const int c = controlador(QStringLiteral("ALHEIO"));
        logar(login, id, 2);

        // the service itself refuses
        QVERIFY(!AbrirControlador(c, true));
        QVERIFY(!AbrirControlador(c, false));
        QCOMPARE(m_r->texts(), QStringList(2, kSemPermissao));
        QCOMPARE(nID_Controlador, 0);
        QVERIFY(m_menu->lblAgente->text().isEmpty());
        QVERIFY(!ControladorAtual::instancia().aberto());

        // so does the register's button, past the question and the captcha
        TfrmAgenteTratamento *f = registro();
        QVERIFY(localiza(f, c));
        m_r->clear();
        m_r->answerYes();
        m_r->answerCaptcha(true);
        botao(f, "spbAbrir")->click();
        QCOMPARE(m_r->texts(DialogKind::Information), QStringList{kSemPermissao});
        QCOMPARE(nID_Controlador, 0);
        QVERIFY(f->isVisible());
        f->close();

        // and the picker lists nothing and ends the run, resetting the central mark
        execOrg(QStringLiteral("DELETE FROM logacesso"));
        m_r->clear();
        QCOMPARE(frmSelecionarControlador->exec(), int(QDialog::Rejected));
        QCOMPARE(m_r->texts(), QStringList{kSemPermissao});
        QCOMPARE(statusCentral(login), 0);
        QVERIFY(!m_menu->marcouSessao());
        QCOMPARE(nID_Controlador, 0);
        QCOMPARE(logs(),
                 QStringList{QStringLiteral("ENTRADA|Acesso ao sistema - Seleção de Agente de Tratamento")});
        QVERIFY(!logs().join(u'\n').contains(QStringLiteral("ENTROU NA ÁREA")));
    }
};

QTEST_MAIN(TestAgente)
#include "tst_agente.moc"
