// The document manager: the docked register of the open controller's documents,
// its counters, chart, colours, filters and sorting, the document editor with its
// checks and attachment, the opening of the attached file and the deletion.

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include "Clock.h"
#include "Dataset.h"
#include "ProgramaTeste.h"
#include "uControladorAtual.h"
#include "uFormularios.h"
#include "uFuncoes.h"
#include "uGED.h"
#include "uManutencaoGED.h"

namespace {
const QDate kHoje(2026, 3, 10);
const QString kExclusao = QStringLiteral(
    "ATENÇÃO! \rPode haver movimentações vinculadas a este registro.\rA exlusão causará a perda total das "
    "lançamentos vinculados");
} // namespace

class TestGED : public ProgramaTeste
{
    Q_OBJECT

    QTemporaryDir m_arquivos;
    int m_ctrl = 0;
    int m_outro = 0;
    QDate m_hoje = kHoje;
    QList<QUrl> m_abertos;

    int controlador(const QString &nome)
    {
        m_org->exec(QStringLiteral("INSERT INTO controlador (NME_CONTROLADOR, ID_LICENCIADO) VALUES (:N, 1)"),
                    {{QStringLiteral("N"), nome}});
        return org(QStringLiteral("SELECT LAST_INSERT_ID()")).toInt();
    }

    // A stored document; tipo 0 leaves the type empty.
    int documento(int ctrl, const QString &titulo, int tipo, const QString &vis, const QDate &expira, int status,
                  const QString &anexo = {})
    {
        m_org->exec(QStringLiteral("INSERT INTO ged (ID_CONTROLADOR, ID_LICENCIADO, NRO_GED, TIT_GED, ID_TPGED, "
                                   "VISIBILIDADE_GED, DTAEXP_GED, STATUS_GED, LOCALELETRONICO_GED, MD5_GED) VALUES "
                                   "(:C, 1, '1', :T, :TP, :V, :E, :S, :A, :M)"),
                    {{QStringLiteral("C"), ctrl},
                     {QStringLiteral("T"), titulo},
                     {QStringLiteral("TP"), tipo ? QVariant(tipo) : QVariant()},
                     {QStringLiteral("V"), vis},
                     {QStringLiteral("E"), expira},
                     {QStringLiteral("S"), status},
                     {QStringLiteral("A"), anexo.isEmpty() ? QVariant() : QVariant(anexo)},
                     {QStringLiteral("M"), anexo.isEmpty() ? QVariant() : QVariant(QStringLiteral("X"))}});
        return org(QStringLiteral("SELECT LAST_INSERT_ID()")).toInt();
    }

    TfrmGED *abre()
    {
        m_menu->entrada(QStringLiteral("pnlGestorDoc"))->click();
        return frmGED;
    }

    // One column of the grid, top to bottom.
    QStringList coluna(int c, int role = Qt::DisplayRole)
    {
        QStringList out;
        QAbstractItemModel *m = frmGED->dbgGED->model();
        for (int r = 0; r < m->rowCount(); ++r)
            out << m->index(r, c).data(role).toString();
        return out;
    }

    QStringList contadores()
    {
        QStringList out;
        for (const char *n : {"edtTotal", "edtExpirados", "edtPrivados", "edtPublicos"})
            out << w<QLineEdit>(frmGED, n)->text();
        return out;
    }

    bool localiza(const QString &titulo)
    {
        return frmGED->qryGED->locate(QStringLiteral("TIT_GED"), titulo);
    }

    // Fills every required field of the editor.
    void preenche(TfrmManutencaoGED *d, const QString &titulo)
    {
        d->edtNro->setText(QStringLiteral("N-1"));
        d->edtVersao->setText(QStringLiteral("1.0"));
        d->edtTitulo->setText(titulo);
        d->edtDtaCriacao->setText(QStringLiteral("01/02/2026"));
        d->edtDtaExpiracao->setText(QStringLiteral("31/12/2027"));
        d->edtRedator->setText(QStringLiteral("ANA"));
        d->edtRevisor->setText(QStringLiteral("BRUNO"));
        d->mmDetalhe->setPlainText(QStringLiteral("Política de privacidade"));
    }

    QString arquivo(const QString &nome, const QByteArray &conteudo)
    {
        const QString p = m_arquivos.filePath(nome);
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(conteudo);
        return p;
    }

private slots:
    void initTestCase()
    {
        m_pedido.senhaAdmin = QStringLiteral("segredo");
        QVERIFY(provisionar(QStringLiteral("ged")));
    }

    void cleanupTestCase() { descartar(); }

    void init()
    {
        execOrg(QStringLiteral("DELETE FROM ged"));
        execOrg(QStringLiteral("DELETE FROM tpged WHERE ID_TPGED > 8"));
        execOrg(QStringLiteral("DELETE FROM controlador"));
        execOrg(QStringLiteral("DELETE FROM logacesso"));
        m_hoje = kHoje;
        m_abertos.clear();
        Clock::setNow([this] { return QDateTime(m_hoje, QTime(12, 0)); });
        SetUrlOpener([this](const QUrl &u) {
            m_abertos << u;
            return true;
        });
        QVERIFY(abrirPrograma({.menuLateral = true}));
        QVERIFY(frmGED && frmManutencaoGED);
        QCOMPARE(Formularios::form(QStringLiteral("frmGED")), static_cast<QWidget *>(frmGED));
        QCOMPARE(frmGED->window(), static_cast<QWidget *>(m_menu.get())); // docked
        m_ctrl = controlador(QStringLiteral("ALFA"));
        m_outro = controlador(QStringLiteral("BETA"));
        logar(0);
        QVERIFY(abrirAreaTrabalho(m_ctrl));
        execOrg(QStringLiteral("DELETE FROM logacesso"));
        m_r->clear();
    }

    void cleanup()
    {
        const int inesperados = m_r->unexpected();
        restaurar();
        QCOMPARE(inesperados, 0);
    }

    // ---------------------------------------------------------------- the register

    void showingAndClosing()
    {
        cFORMMGI = QStringLiteral("1");
        TfrmGED *f = abre();
        QVERIFY(f->isVisible());
        QCOMPARE(cFORMMGI, QStringLiteral("0"));
        QCOMPARE(m_menu->pnlLateral->width(), 0);
        QCOMPARE(logs(), QStringList{QStringLiteral("GED|Acesso ao Cadastro")});
        QCOMPARE(contadores(), (QStringList{"0", "0", "0", "0"}));
        // the type list offers the tenant's types
        QCOMPARE(f->cbxExibir->count(), 8);
        QCOMPARE(f->cbxExibir->itemText(0), QStringLiteral("POLÍTICA"));
        w<QPushButton>(f, "spbVoltar")->click();
        QVERIFY(!f->isVisible());
        QCOMPARE(m_menu->pnlLateral->maximumWidth(), 300);
        QVERIFY(!f->qryGED->isActive());
    }

    // Rows of this controller with a type are listed; the counters see every row
    // of the controller; "expired" in colour is today or earlier, in the counter
    // before today.
    void countersChartAndColours()
    {
        documento(m_ctrl, QStringLiteral("HOJE"), 1, QStringLiteral("PÚBLICA"), kHoje, 2);
        documento(m_ctrl, QStringLiteral("ONTEM"), 2, QStringLiteral("PRIVADA"), kHoje.addDays(-1), 1);
        documento(m_ctrl, QStringLiteral("SEM TIPO"), 0, QStringLiteral("PRIVADA"), kHoje.addDays(-5), 0);
        documento(m_ctrl, QStringLiteral("ESTRANHO"), 1, QStringLiteral("PRIVADA"), kHoje.addDays(30), 7);
        documento(m_outro, QStringLiteral("DE OUTRO"), 1, QStringLiteral("PÚBLICA"), kHoje.addDays(-9), 0);

        TfrmGED *f = abre();
        QCOMPARE(coluna(0), (QStringList{"HOJE", "ONTEM", "ESTRANHO"}));
        QCOMPARE(coluna(4), (QStringList{"REVISADO", "REVISANDO", "A REVISAR"}));
        QCOMPARE(contadores(), (QStringList{"4", "2", "3", "1"}));
        QCOMPARE(f->chtTipos->barras(),
                 (QList<QPair<QString, int>>{{QStringLiteral("POLÍTICA"), 2}, {QStringLiteral("PROCEDIMENTO"), 1}}));

        QAbstractItemModel *m = f->dbgGED->model();
        const QColor vermelho(0xFF, 0x80, 0x80);
        QCOMPARE(m->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), vermelho); // today
        QCOMPARE(m->index(1, 0).data(Qt::ForegroundRole).value<QColor>(), vermelho); // yesterday
        QVERIFY(!m->index(2, 0).data(Qt::ForegroundRole).isValid());                 // next month
        QCOMPARE(m->index(0, 4).data(Qt::BackgroundRole).value<QColor>(), QColor(0x4F, 0xFF, 0xA7));
        QCOMPARE(m->index(0, 4).data(Qt::ForegroundRole).value<QColor>(), QColor(0x7E, 0x7E, 0x7E));
        QCOMPARE(m->index(1, 4).data(Qt::BackgroundRole).value<QColor>(), vermelho);
        QCOMPARE(m->index(2, 4).data(Qt::BackgroundRole).value<QColor>(), QColor(0xFF, 0xAE, 0x88));
        QCOMPARE(m->index(2, 4).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));

        // sorting by STATUS goes by the stored number: 7 last
        f->dbgGED->horizontalHeader()->sectionClicked(4);
        QCOMPARE(coluna(0), (QStringList{"ONTEM", "HOJE", "ESTRANHO"}));
        f->dbgGED->horizontalHeader()->sectionClicked(0);
        QCOMPARE(coluna(0), (QStringList{"ESTRANHO", "HOJE", "ONTEM"}));

        // tomorrow the document of today is counted
        f->close();
        m_hoje = kHoje.addDays(1);
        abre();
        QCOMPARE(contadores().at(1), QStringLiteral("3"));
    }

    void filters()
    {
        documento(m_ctrl, QStringLiteral("Política 50% 'A'"), 1, QStringLiteral("PÚBLICA"), kHoje, 0);
        documento(m_ctrl, QStringLiteral("POLÍTICA B"), 3, QStringLiteral("PÚBLICA"), kHoje, 0);
        documento(m_ctrl, QStringLiteral("Contrato"), 3, QStringLiteral("PÚBLICA"), kHoje, 0);
        TfrmGED *f = abre();

        struct Caso
        {
            QString busca;
            QStringList vistos;
        };
        const QList<Caso> casos = {
            {QStringLiteral("50% 'A"), {QStringLiteral("Política 50% 'A'")}}, // typed quote and percent are text
            {QStringLiteral("Pol"), {QStringLiteral("Política 50% 'A'")}},    // case-sensitive
            {QStringLiteral("%"), {QStringLiteral("Política 50% 'A'")}},
            {QStringLiteral("_"), {}},
        };
        for (const Caso &c : casos) {
            f->edtPesquisar->setText(c.busca);
            QCOMPARE(coluna(0), c.vistos);
        }

        // a type chosen after a search replaces it
        f->edtPesquisar->setText(QStringLiteral("Contrato"));
        f->cbxExibir->setCurrentIndex(2);
        f->cbxExibir->activated(2); // CONTRATO
        QCOMPARE(coluna(0), (QStringList{"POLÍTICA B", "Contrato"}));
        // "show all" drops the filter and keeps the search text
        clica(f, "spbTodos");
        QCOMPARE(coluna(0).size(), 3);
        QCOMPARE(f->edtPesquisar->text(), QStringLiteral("Contrato"));
    }

    // ---------------------------------------------------------------- the editor

    void requiredFields_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("number") << "edtNro" << " " << "ATENÇÃO\r O Número do Documento deve ser Informado";
        QTest::newRow("title") << "edtTitulo" << "" << "ATENÇÃO\r O Título do Documento deve ser Informado";
        QTest::newRow("version") << "edtVersao" << "" << "ATENÇÃO\r A Versão do Documento deve ser Informada";
        QTest::newRow("creation") << "edtDtaCriacao" << ""
                                  << "ATENÇÃO\r Data da Criação do Documento deve ser Informado";
        QTest::newRow("creation invalid") << "edtDtaCriacao" << "31/02/2026"
                                          << "ATENÇÃO\r Data da Criação do Documento inválida";
        QTest::newRow("expiry") << "edtDtaExpiracao" << ""
                                << "ATENÇÃO\r Data de Expiração do Documento deve ser Informado";
        QTest::newRow("expiry partial") << "edtDtaExpiracao" << "12/1"
                                        << "ATENÇÃO\r Data de Expiração do Documento inválida";
        QTest::newRow("author") << "edtRedator" << "" << "ATENÇÃO\rNome do Redator do Documento deve ser Informado";
        QTest::newRow("reviewer") << "edtRevisor" << ""
                                  << "ATENÇÃO\rNome do Revisor do Documento deve ser Informado";
        QTest::newRow("description") << "mmDetalhe" << "  "
                                     << "ATENÇÃO\rDescrição do Documento deve ser Informado";
    }

    void requiredFields()
    {
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        QFETCH(QString, mensagem);
        TfrmGED *f = abre();
        clica(f, "spbNovo");
        TfrmManutencaoGED *d = frmManutencaoGED;
        QVERIFY(d->isVisible());
        preenche(d, QStringLiteral("T"));
        QWidget *alvo = w<QWidget>(d, qPrintable(campo));
        if (auto *e = qobject_cast<QLineEdit *>(alvo))
            e->setText(valor);
        else
            static_cast<QPlainTextEdit *>(alvo)->setPlainText(valor);
        d->activateWindow();
        clica(d, "spbSalvar");
        QCOMPARE(m_r->texts(), QStringList{mensagem});
        QVERIFY(d->isVisible());
        QCOMPARE(d->focusWidget(), alvo);
        QVERIFY(f->qryGED->isEditing());
        QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM ged")).toInt(), 0);
        clica(d, "spbCancelar");
        QVERIFY(!f->qryGED->isEditing());
        QVERIFY(f->dbgGED->isEnabled());
    }

    void newDocumentWithAttachment()
    {
        TfrmGED *f = abre();
        const QString p = arquivo(QStringLiteral("politica.pdf"), "conteudo");
        clica(f, "spbNovo");
        TfrmManutencaoGED *d = frmManutencaoGED;
        QVERIFY(!d->isModal());
        QVERIFY(f->graphicsEffect()); // the register fades while the editor is open
        QVERIFY(!f->dbgGED->isEnabled());
        preenche(d, QStringLiteral("PRIVACIDADE"));
        d->cbxTipo->setCurrentIndex(d->cbxTipo->findText(QStringLiteral("CONTRATO")));
        d->cbxVisibilidade->setCurrentIndex(1);
        m_r->answerPath(p);
        clica(d, "spbAnexar");
        QCOMPARE(d->edtAnexo->text(), p);
        clica(d, "spbSalvar");
        QCOMPARE(m_r->texts(DialogKind::OpenFile).size(), 1);
        QCOMPARE(m_r->records().first().request.filter, QStringLiteral("Todos (*)"));
        QVERIFY(!d->isVisible());
        QVERIFY(!f->graphicsEffect());

        QSqlQuery q(m_org->db());
        QVERIFY(q.exec(QStringLiteral(
            "SELECT ID_CONTROLADOR, ID_LICENCIADO, STATUS_GED, ID_TPGED, VISIBILIDADE_GED, NRO_GED, VERSAO_GED, "
            "DTACRI_GED, DTAEXP_GED, CRIADOR_GED, REVISOR_GED, DET_GED, LOCALELETRONICO_GED, MD5_GED FROM ged")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), m_ctrl);
        QCOMPARE(q.value(1).toInt(), 1);
        QCOMPARE(q.value(2).toInt(), 0);
        QCOMPARE(q.value(3).toInt(), 3);
        QCOMPARE(q.value(4).toString().trimmed(), QStringLiteral("PÚBLICA"));
        QCOMPARE(q.value(5).toString(), QStringLiteral("N-1"));
        QCOMPARE(q.value(6).toString(), QStringLiteral("1.0"));
        QCOMPARE(q.value(7).toDate(), QDate(2026, 2, 1));
        QCOMPARE(q.value(8).toDate(), QDate(2027, 12, 31));
        QCOMPARE(q.value(9).toString(), QStringLiteral("ANA"));
        QCOMPARE(q.value(10).toString(), QStringLiteral("BRUNO"));
        QCOMPARE(QString::fromUtf8(q.value(11).toByteArray()), QStringLiteral("Política de privacidade"));
        QCOMPARE(q.value(12).toString(), p);
        QCOMPARE(q.value(13).toString(), MD5Arquivo(p));
        QCOMPARE(MD5Arquivo(p).size(), 32);
        QVERIFY(!q.next());
        QCOMPARE(coluna(0), QStringList{QStringLiteral("PRIVACIDADE")});
        QCOMPARE(contadores(), (QStringList{"1", "0", "0", "1"}));
        QCOMPARE(f->chtTipos->barras().size(), 1);
    }

    // Saved without type nor visibility: NULLs, counted but not listed.
    void newDocumentWithoutType()
    {
        TfrmGED *f = abre();
        clica(f, "spbNovo");
        preenche(frmManutencaoGED, QStringLiteral("SOLTO"));
        clica(frmManutencaoGED, "spbSalvar");
        QCOMPARE(m_r->texts(), QStringList());
        QVERIFY(org(QStringLiteral("SELECT ID_TPGED FROM ged")).isNull());
        QVERIFY(org(QStringLiteral("SELECT VISIBILIDADE_GED FROM ged")).isNull());
        QCOMPARE(coluna(0), QStringList());
        QCOMPARE(contadores(), (QStringList{"1", "0", "0", "0"}));
    }

    void editKeepsOrReplacesAttachment()
    {
        const QString velho = arquivo(QStringLiteral("velho.txt"), "a");
        const int id = documento(m_ctrl, QStringLiteral("DOC"), 1, QStringLiteral("PRIVADA"), kHoje, 7, velho);
        TfrmGED *f = abre();
        QVERIFY(localiza(QStringLiteral("DOC")));

        // edit without attaching: path and digest kept; a status outside 0-2 kept
        clica(f, "spbEditar");
        TfrmManutencaoGED *d = frmManutencaoGED;
        QCOMPARE(d->edtAnexo->text(), velho);
        QCOMPARE(d->rgStatus->checkedId(), -1);
        preenche(d, QStringLiteral("DOC 2"));
        clica(d, "spbSalvar");
        QCOMPARE(m_r->texts(), QStringList());
        QCOMPARE(org(QStringLiteral("SELECT MD5_GED FROM ged WHERE ID_GED = :I"), {{"I", id}}).toString(), "X");
        QCOMPARE(org(QStringLiteral("SELECT STATUS_GED FROM ged WHERE ID_GED = :I"), {{"I", id}}).toInt(), 7);

        // attaching another file replaces both; the status buttons store 1
        const QString novo = arquivo(QStringLiteral("novo.txt"), "b");
        QVERIFY(localiza(QStringLiteral("DOC 2")));
        clica(f, "spbEditar");
        m_r->answerPath(novo);
        clica(d, "spbAnexar");
        w<QAbstractButton>(d, "rbRevisando")->click();
        clica(d, "spbSalvar");
        QCOMPARE(org(QStringLiteral("SELECT LOCALELETRONICO_GED FROM ged WHERE ID_GED = :I"), {{"I", id}}).toString(),
                 novo);
        QCOMPARE(org(QStringLiteral("SELECT MD5_GED FROM ged WHERE ID_GED = :I"), {{"I", id}}).toString(),
                 MD5Arquivo(novo));
        QCOMPARE(org(QStringLiteral("SELECT STATUS_GED FROM ged WHERE ID_GED = :I"), {{"I", id}}).toInt(), 1);

        // a file that cannot be read attaches nothing
        QVERIFY(localiza(QStringLiteral("DOC 2")));
        clica(f, "spbEditar");
        m_r->answerPath(m_arquivos.filePath(QStringLiteral("sumiu.txt")));
        clica(d, "spbAnexar");
        QCOMPARE(m_r->texts(DialogKind::Error),
                 QStringList{QStringLiteral("Arquivo não encontrado, verique o endereço informado!")});
        QCOMPARE(d->edtAnexo->text(), novo);
        clica(d, "spbCancelar");
    }

    // A write the database refuses is reported and the input stays in the editor.
    void refusedSaveKeepsInput()
    {
        execOrg(QStringLiteral("INSERT INTO tpged (ID_TPGED, ID_LICENCIADO, DESC_TPGED) VALUES (50, 1, 'EFEMERO')"));
        TfrmGED *f = abre();
        clica(f, "spbNovo");
        TfrmManutencaoGED *d = frmManutencaoGED;
        preenche(d, QStringLiteral("RECUSADO"));
        d->cbxTipo->setCurrentIndex(d->cbxTipo->findText(QStringLiteral("EFEMERO")));
        execOrg(QStringLiteral("DELETE FROM tpged WHERE ID_TPGED = 50"));
        clica(d, "spbSalvar");
        const QStringList erros = m_r->texts(DialogKind::Error);
        QCOMPARE(erros.size(), 1);
        QVERIFY2(erros.first().startsWith(QStringLiteral("Erro ao salvar o documento: ")) && erros.first().size() > 30,
                 qPrintable(erros.first()));
        QVERIFY(d->isVisible());
        QVERIFY(f->qryGED->isEditing());
        QCOMPARE(d->edtTitulo->text(), QStringLiteral("RECUSADO"));
        QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM ged")).toInt(), 0);
        // choosing a type that exists lets the same input through
        d->cbxTipo->setCurrentIndex(d->cbxTipo->findText(QStringLiteral("TERMO")));
        clica(d, "spbSalvar");
        QVERIFY(!d->isVisible());
        QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM ged")).toInt(), 1);
        QCOMPARE(coluna(0), QStringList{QStringLiteral("RECUSADO")});
    }

    // ---------------------------------------------------------------- open and delete

    void openingTheFile()
    {
        const QString p = arquivo(QStringLiteral("aviso.pdf"), "x");
        documento(m_ctrl, QStringLiteral("SEM ANEXO"), 1, QStringLiteral("PRIVADA"), kHoje, 0);
        documento(m_ctrl, QStringLiteral("COM ANEXO"), 1, QStringLiteral("PRIVADA"), kHoje, 0, p);
        documento(m_ctrl, QStringLiteral("PROGRAMA"), 1, QStringLiteral("PRIVADA"), kHoje, 0, "/bin/sh");
        TfrmGED *f = abre();
        QVERIFY(localiza(QStringLiteral("SEM ANEXO")));
        clica(f, "spbAbrir");
        QCOMPARE(m_r->texts(), QStringList{QStringLiteral("Não há anexo adicionado neste registro")});
        QVERIFY(m_abertos.isEmpty());
        QVERIFY(localiza(QStringLiteral("COM ANEXO")));
        clica(f, "spbAbrir");
        QCOMPARE(m_abertos, QList<QUrl>{QUrl::fromLocalFile(p)});
        // an executable is never started
        m_r->clear();
        QVERIFY(localiza(QStringLiteral("PROGRAMA")));
        clica(f, "spbAbrir");
        QCOMPARE(m_abertos.size(), 1);
        QCOMPARE(m_r->texts(DialogKind::Error).size(), 1);
    }

    void deleting_data()
    {
        QTest::addColumn<bool>("sim");
        QTest::addColumn<bool>("captchaCerto");
        QTest::addColumn<bool>("excluido");
        QTest::newRow("no") << false << false << false;
        QTest::newRow("wrong captcha") << true << false << false;
        QTest::newRow("confirmed") << true << true << true;
    }

    void deleting()
    {
        QFETCH(bool, sim);
        QFETCH(bool, captchaCerto);
        QFETCH(bool, excluido);
        const QString p = arquivo(QStringLiteral("fica.pdf"), "x");
        documento(m_ctrl, QStringLiteral("ALVO"), 1, QStringLiteral("PRIVADA"), kHoje.addDays(-1), 0, p);
        documento(m_ctrl, QStringLiteral("OUTRO"), 1, QStringLiteral("PRIVADA"), kHoje, 0);
        TfrmGED *f = abre();
        QVERIFY(localiza(QStringLiteral("ALVO")));
        // counters changed behind the screen's back are re-read after any attempt
        documento(m_ctrl, QStringLiteral("NOVO"), 0, QStringLiteral("PÚBLICA"), kHoje, 0);
        sim ? m_r->answerYes() : m_r->answerNo();
        if (sim)
            m_r->answerCaptcha(captchaCerto);
        clica(f, "spbExcluir");
        QCOMPARE(m_r->texts(DialogKind::Question), QStringList{kExclusao});
        if (sim)
            QCOMPARE(m_r->records().at(1).request.lines,
                     (QStringList{QStringLiteral("Você está solicitando a exclusão"), QStringLiteral("deste DOCUMENTO"),
                                  QStringLiteral("TODOS OS LANÇAMENTOS SERÃO PERDIDOS")}));
        QCOMPARE(nEXCLUIR, captchaCerto ? 1 : 0);
        QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM ged WHERE TIT_GED = 'ALVO'")).toInt(), excluido ? 0 : 1);
        QCOMPARE(coluna(0).contains(QStringLiteral("ALVO")), !excluido);
        QCOMPARE(contadores().at(0), excluido ? QStringLiteral("2") : QStringLiteral("3"));
        QVERIFY(QFile::exists(p));
    }
};

QTEST_MAIN(TestGED)
#include "tst_ged.moc"
