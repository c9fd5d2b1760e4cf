// The contracts of a supplier through their screens: the list's painting and
// messages, the detail dialog's checks, the PDF link, the formatted text read
// back, a refused save, and the assistant's proposal as the chat peer gets it.

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextEdit>

#include "ChatPeer.h"
#include "Clock.h"
#include "Dataset.h"
#include "DiagnosticoAtual.h"
#include "Fornecedores.h"
#include "ProgramaTeste.h"
#include "RequisicaoAssistente.h"
#include "RichTextEditor.h"
#include "Sessao.h"
#include "TextosFornecedores.h"
#include "uCadFornecedor.h"
#include "uChatAtividade.h"
#include "uCriarContrato.h"
#include "uDetalheContrato.h"

namespace {
// The model the chat peer's accounts are pointed at in initTestCase; it is also the key for
// reading back the requests that the peer recorded.
const QString kModeloContrato = QStringLiteral("modelo-contrato-fornecedor");
}

class TestContratos : public ProgramaTeste
{
    Q_OBJECT

    int m_ctrl = 0;
    // Supplier GAMA, created in init; every contract inserted by contrato belongs to it.
    int m_fornecedor = 0;

    int inserir(const QString &sql, const QVariantMap &params = {})
    {
        execOrg(sql, params);
        return org(QStringLiteral("SELECT LAST_INSERT_ID()")).toInt();
    }

    // Inserts only the title, status and end date; propostaDoAssistente fills in the responsible,
    // scope and start date with an UPDATE.
    int contrato(const QString &titulo, int status, const QDate &fim)
    {
        return inserir(QStringLiteral("INSERT INTO contratofornecedor (ID_FORNECEDOR, TITULO_CONTRATOFOR, "
                                      "STATUS_CONTRATOFOR, DTAFIM_CONTRATOFOR) VALUES (:F, :T, :S, :D)"),
                       {{QStringLiteral("F"), m_fornecedor},
                        {QStringLiteral("T"), titulo},
                        {QStringLiteral("S"), status},
                        {QStringLiteral("D"), fim}});
    }

    // The register, then its contracts of the supplier GAMA.
    TfrmCriarContrato *abre()
    {
        m_menu->entrada(QStringLiteral("pnlFornecedor"))->click();
        QCoreApplication::processEvents();
        clica(frmCadFornecedor, "spbContratos");
        // Returned as it is, so callers check it for null and visibility.
        return frmCriarContrato;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(provisionar(QStringLiteral("contratos")));
        // Fails at once with this message when the chat peer cannot be reached, rather than timing
        // out later in propostaDoAssistente.
        QVERIFY2(ChatPeer::apontarContas(*m_server, central(), nullptr, kModeloContrato),
                 "the chat peer is not running (use scripts/test-services)");
        QVERIFY(abrirPrograma({.menuLateral = true, .manter = true}));
    }

    void cleanupTestCase() { descartar(); }

    void init()
    {
        execOrg(QStringLiteral("DELETE FROM controlador"));
        // Drops the trigger that recusa creates, so the other tests can insert contracts.
        execOrg(QStringLiteral("DROP TRIGGER IF EXISTS recusa_contrato"));
        Clock::setNow([] { return QDateTime(QDate(2026, 3, 10), QTime(9, 0)); });
        m_ctrl = inserir(
            QStringLiteral("INSERT INTO controlador (NME_CONTROLADOR, ID_LICENCIADO) VALUES ('ALFA', 1)"));
        // GAMA's CNPJ appears again later inside the assistant prompt.
        m_fornecedor = inserir(QStringLiteral("INSERT INTO fornecedor (ID_CONTROLADOR, NME_FORNECEDOR, "
                                              "CPFCNPJ_FORNECEDOR, STATUS_FORNECEDOR) VALUES (:C, 'GAMA', "
                                              "'11222333000181', 0)"),
                               {{QStringLiteral("C"), m_ctrl}});
        logar(0);
        QVERIFY(m_menu->qryCLIENTE->open(QStringLiteral("SELECT * FROM cliente")));
        QVERIFY(abrirAreaTrabalho(m_ctrl));
        execOrg(QStringLiteral("DELETE FROM logacesso"));
    }

    void cleanup()
    {
        // Restores the default colour picker, so the fixed colour used in detalhe does not carry
        // over.
        RichTextEditor::setColorPicker({});
        // The contracts form is closed before the register it was opened from.
        for (QWidget *f :
             {static_cast<QWidget *>(frmCriarContrato), static_cast<QWidget *>(frmCadFornecedor)})
            if (f && f->isVisible())
                f->close();
        QCOMPARE(m_r->unexpected(), 0);
        restaurar();
    }

    // The list: a contract ending today is painted as overdue, the status cell
    // by its code; the messages without a contract; deleting asks, without captcha.
    void lista()
    {
        TfrmCriarContrato *f = abre();
        QVERIFY(f && f->isVisible());
        QCOMPARE(w<QLabel>(f, "lblTitulo")->text(), QStringLiteral("CONTRATO: GAMA"));
        QVERIFY(
            logs().contains(QStringLiteral("ENTROU NA ÁREA DE CONTRATOS|AGENTE: ") + Sessao::rotuloAgente()));
        // With no contract, Editar and Excluir each show SEM_CONTRATO.
        clica(f, "spbEditar");
        clica(f, "spbExcluir");
        QCOMPARE(m_r->texts(), QStringList(2, TextosFornecedores::SEM_CONTRATO));
        f->close();

        // "Hoje" (status 5) ends today and "Amanhã" (status 1) ends tomorrow. Here a contract
        // ending today is painted overdue, although the register's 360 chart does not count such a
        // contract as overdue.
        contrato(QStringLiteral("Hoje"), 5, QDate(2026, 3, 10));
        contrato(QStringLiteral("Amanhã"), 1, QDate(2026, 3, 11));
        f = abre();
        auto *grade = w<QTableView>(f, "dbgContrato");
        const auto cor = [&](int linha, int coluna, int papel) {
            return grade->model()->data(grade->model()->index(linha, coluna), papel).value<QColor>();
        };
        QCOMPARE(cor(0, 1, Qt::ForegroundRole), Fornecedores::kCorVencido);
        QVERIFY(cor(1, 1, Qt::ForegroundRole) != Fornecedores::kCorVencido);
        QCOMPARE(cor(0, 6, Qt::BackgroundRole), QColor(0xFF, 0x80, 0x80));
        QCOMPARE(cor(1, 6, Qt::BackgroundRole), QColor(0xF2, 0x00, 0x00));
        // Column 6 shows the status as text, so code 5 reads "ENCERRADO".
        QCOMPARE(grade->model()->data(grade->model()->index(0, 6)).toString(), QStringLiteral("ENCERRADO"));

        m_r->clear();
        // Only a yes is queued; a captcha would show up as an unexpected dialog in cleanup.
        m_r->answerYes();
        clica(f, "spbExcluir");
        QCOMPARE(m_r->texts(), QStringList{TextosFornecedores::PERGUNTA_EXCLUIR});
        QCOMPARE(
            org(QStringLiteral("SELECT GROUP_CONCAT(TITULO_CONTRATOFOR) FROM contratofornecedor")).toString(),
            QStringLiteral("Amanhã"));
        QVERIFY(logs().contains(QStringLiteral("CENÁRIO DE DILIGENCE|EXCLUIU: ") + Sessao::rotuloAgente() +
                                QStringLiteral("\rHoje")));
        // Voltar logs the exit from the scenarios and returns to the register, which is still
        // visible.
        clica(f, "spbVoltar");
        QVERIFY(logs().contains(
            QStringLiteral("SAÍDA DIAGNÓSTICO DE MATURIDADE|Saiu dos Cenários de Diagnósticos")));
        QVERIFY(frmCadFornecedor->isVisible());
    }

    // The checks (CPF as typed, e-mail), the PDF link chosen then removed by a
    // cancelled picker, the text's styles and colour stored as RTF that unrtf
    // reads, the title without trailing blanks.
    void detalhe()
    {
        TfrmCriarContrato *f = abre();
        int passo = 0;
        quandoAbrir([&] {
            TfrmDetalheContrato *d = frmDetalheContrato;
            QVERIFY(d && d->isVisible());
            QCOMPARE(d->windowTitle(), TextosFornecedores::TITULO_CONTRATO);
            // The header follows the title as typed, blanks included; the stored title is trimmed.
            digita(d, "edtTitulo", QStringLiteral("Hospedagem  "));
            QCOMPARE(w<QLabel>(d, "lblCabecalho")->text(),
                     QStringLiteral("CADASTRO DE CONTRATO: Hospedagem  "));
            // The partial, punctuated CPF is refused, then the e-mail "a@b". These give the two
            // Information messages checked after spbNovo.
            digita(d, "edtCPF", QStringLiteral("529.982.24"));
            clica(d, "btnSalvar");
            digita(d, "edtCPF", QStringLiteral("52998224725"));
            digita(d, "edtEmail", QStringLiteral("a@b"));
            clica(d, "btnSalvar");
            digita(d, "edtEmail", QStringLiteral("ana@empresa.com.br"));
            // Fourteen digits are typed but thirteen are stored ("1199999888877"). "31122026" is
            // stored as 2026-12-31.
            digita(d, "edtTelefone", QStringLiteral("11999998888777"));
            digita(d, "edtFim", QStringLiteral("31122026"));
            // A picker answered with a path fills the link; the cancelled picker that follows
            // clears it, so the stored link is empty.
            m_r->answerPath(QStringLiteral("/tmp/contrato.pdf"));
            clica(d, "btnAnexar");
            QCOMPARE(w<QLineEdit>(d, "edtLink")->text(), QStringLiteral("/tmp/contrato.pdf"));
            m_r->answerCancel();
            clica(d, "btnAnexar");
            QCOMPARE(w<QLineEdit>(d, "edtLink")->text(), QString());

            auto *rte = w<RichTextEditor>(d, "rteModelo");
            QTextEdit *e = rte->editor();
            digita(e, QStringLiteral("Negrito Itálico Sublinhado Cor"));
            const auto seleciona = [e](int de, int ate) {
                QTextCursor c = e->textCursor();
                c.setPosition(de);
                c.setPosition(ate, QTextCursor::KeepAnchor);
                e->setTextCursor(c);
            };
            // The ranges cover "Negrito" (0–7), "Itálico" (8–15), "Sublinhado" (16–26) and "Cor"
            // (27–30).
            seleciona(0, 7);
            rte->toggleBold();
            seleciona(8, 15);
            rte->toggleItalic();
            seleciona(16, 26);
            rte->toggleUnderline();
            seleciona(27, 30);
            // Replaces the colour dialog with one that always returns #CC0000.
            RichTextEditor::setColorPicker(
                [](const QColor &, QWidget *) { return QColor(0xCC, 0x00, 0x00); });
            rte->chooseColor();
            clica(d, "btnSalvar");
            // A value of 2 means the dialog closed after the save, which is the expected outcome.
            passo = d->isVisible() ? 1 : 2;
            if (d->isVisible())
                clica(d, "btnVoltar");
        });
        clica(f, "spbNovo");
        QCOMPARE(passo, 2);
        QCOMPARE(m_r->texts(DialogKind::Information),
                 (QStringList{QStringLiteral("CPF do Responsável pelo Contrato Inválido"),
                              TextosFornecedores::EMAIL_INVALIDO}));
        const std::optional<SqlRow> r = m_org->row(QStringLiteral(
            "SELECT TITULO_CONTRATOFOR, CPFRESPONSAVEL_CONTRATOFOR, COALESCE(LINK_CONTRATOFOR, ''), "
            "FONERESP_CONTRATOFOR, DTAFIM_CONTRATOFOR, STATUS_CONTRATOFOR, OBS_CONTRATOFOR, "
            "ID_FORNECEDOR FROM contratofornecedor"));
        QVERIFY(r && !r->isEmpty());
        QCOMPARE(r->value(0).toString(), QStringLiteral("Hospedagem"));
        QCOMPARE(r->value(1).toString(), QStringLiteral("52998224725"));
        QCOMPARE(r->value(2).toString(), QString());
        QCOMPARE(r->value(3).toString(), QStringLiteral("1199999888877"));
        QCOMPARE(r->value(4).toDate(), QDate(2026, 12, 31));
        QCOMPARE(r->value(5).toInt(), 0);
        QCOMPARE(r->value(7).toInt(), m_fornecedor);

        // OBS_CONTRATOFOR holds RTF. It is written to a file and turned into HTML by the external
        // unrtf, and lowercased so that tag case does not matter. "<i>it" checks only the start of
        // the italic word.
        QTemporaryDir dir;
        QFile rtf(dir.filePath(QStringLiteral("c.rtf")));
        QVERIFY(rtf.open(QIODevice::WriteOnly));
        rtf.write(r->value(6).toByteArray());
        rtf.close();
        QProcess unrtf;
        unrtf.start(QStringLiteral("unrtf"), {QStringLiteral("--html"), rtf.fileName()});
        QVERIFY(unrtf.waitForFinished(10000));
        const QString html = QString::fromUtf8(unrtf.readAllStandardOutput()).toLower();
        for (const char *t : {"<b>negrito</b>", "<i>it", "<u>sublinhado</u>", "#cc0000"})
            QVERIFY2(html.contains(QString::fromUtf8(t)), qPrintable(html));
    }

    // A save the database refuses keeps the dialog open with what was typed.
    void recusa()
    {
        // Makes every contract insert fail with 'recusado'.
        execOrg(
            QStringLiteral("CREATE TRIGGER recusa_contrato BEFORE INSERT ON contratofornecedor FOR EACH ROW "
                           "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'recusado'"));
        TfrmCriarContrato *f = abre();
        bool aberto = false;
        quandoAbrir([&] {
            TfrmDetalheContrato *d = frmDetalheContrato;
            digita(d, "edtTitulo", QStringLiteral("Suporte"));
            clica(d, "btnSalvar");
            aberto = d->isVisible() && w<QLineEdit>(d, "edtTitulo")->text() == QStringLiteral("Suporte");
            clica(d, "btnVoltar");
        });
        clica(f, "spbNovo");
        QVERIFY(aberto);
        QCOMPARE(m_r->texts().size(), 1);
        QVERIFY(m_r->texts().first().startsWith(TextosFornecedores::ERRO_SALVAR_CONTRATO));
        QVERIFY(!f->qryContrato->isEditing());
        // After the refusal, no contract row remains in the dataset.
        QCOMPARE(f->qryContrato->recordCount(), 0);
    }

    // The assistant's prompt as the chat peer receives it, the answer window's
    // caption and title; nothing is written into the contract.
    void propostaDoAssistente()
    {
        // The trailing blank in "Nuvem " shows up in the prompt as two blanks before "SENDO".
        const int id = contrato(QStringLiteral("Nuvem "), 0, QDate(2026, 12, 31));
        execOrg(QStringLiteral(
                    "UPDATE contratofornecedor SET RESPONSAVEL_CONTRATOFOR = 'Ana', ESCOPO_CONTRATOFOR = "
                    "'hospedagem', DTAINI_CONTRATOFOR = '2026-01-02' WHERE ID_CONTRATOFOR = :I"),
                {{QStringLiteral("I"), id}});
        TfrmCriarContrato *f = abre();
        // Counts the recorded requests first, so that only a new one is read.
        const int antes = ChatPeer::registros(kModeloContrato).size();
        QString legenda;
        QString enviado;
        bool chegou = false;
        quandoAbrir([&] {
            TfrmDetalheContrato *d = frmDetalheContrato;
            // The chat window opens from inside the detail dialog, so its callback is nested in
            // the detail dialog's callback.
            quandoAbrir([&] {
                TfrmChatAtividade *chat = frmChatAtividade;
                // Waits up to 15 s for lblRequisicao to show TextoRecebida before reading the
                // caption and the request.
                chegou = QTest::qWaitFor(
                    [chat] {
                        return w<QLabel>(chat, "lblRequisicao")->text() ==
                               RequisicaoAssistente::TextoRecebida;
                    },
                    15000);
                legenda = chat->windowTitle() + QLatin1Char('|') + w<QLabel>(chat, "lblTITULO")->text();
                const QStringList regs = ChatPeer::registros(kModeloContrato);
                if (regs.size() > antes) {
                    // The prompt sent is the content of the last message in the recorded request
                    // body.
                    const QJsonArray m = ChatPeer::registro(regs.last())
                                             .value(QStringLiteral("body"))
                                             .toObject()
                                             .value(QStringLiteral("messages"))
                                             .toArray();
                    enviado = m.isEmpty() ? QString()
                                          : m.last().toObject().value(QStringLiteral("content")).toString();
                }
                clica(chat, "btnVoltar");
            });
            clica(d, "btnAssistente");
            clica(d, "btnVoltar");
        });
        clica(f, "spbEditar");
        QVERIFY(chegou);
        QCOMPARE(legenda, QStringLiteral("MODELO DE CONTRATO|FORNECEDOR : GAMA"));
        // Dates are rendered in the default locale's short format, so the expected text is built
        // with that same QLocale.
        QCOMPARE(
            enviado,
            QStringLiteral(" ELABORE UM CONTRATO DE OPERADORES DE DADOS COM AS CLÁUSULAS PREVISTAS NA LGPD, "
                           "CONSIDERANDO OS SEGUINTES PARÂMETROS:  TÍTULO DO CONTRATO:  Nuvem  SENDO O "
                           "CONTRATADO O FORNECEDOR: GAMA; CNPJ / CPF ou identificador equivalente: "
                           "11222333000181 RESPONSÁVEL PELO CONTRATO: Ana E SERVIÇOS CONTRATADO É hospedagem "
                           "DATA DE INICIO: ") +
                QLocale().toString(QDate(2026, 1, 2), QLocale::ShortFormat) +
                QStringLiteral(" DATA DE TÉRMINO: ") +
                QLocale().toString(QDate(2026, 12, 31), QLocale::ShortFormat));
        // The proposal is only shown; OBS_CONTRATOFOR stays null.
        QVERIFY(org(QStringLiteral("SELECT OBS_CONTRATOFOR FROM contratofornecedor")).isNull());
    }
};

QTEST_MAIN(TestContratos)
#include "tst_contratos.moc"
