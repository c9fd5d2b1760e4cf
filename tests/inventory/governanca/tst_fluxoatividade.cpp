// The process flow of an activity through its window: steps numbered one past
// the last, edited and cancelled in the step panel, deleted with the others
// renumbered, moved past their neighbours; the diagram picture stored by its
// path and shown while the file exists; the analytic flow report by command.

#include "TelasAvaliacao.h"

#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>

#include "ComandosInventario.h"
#include "Modulos.h"
#include "TextosAvaliacaoAtividade.h"
#include "uFluxoAtividade.h"

class TestFluxoAtividade : public QObject
{
    Q_OBJECT

    TelasAvaliacao m_t;

    QStringList passos()
    {
        return m_t.linhas(QStringLiteral("SELECT ORDEM, TIT_FLUXOPROCESSO FROM fluxoprocesso WHERE "
                                         "ID_PROCESSO = %1 ORDER BY ORDEM, ID_FLUXOPROCESSO")
                              .arg(m_t.atv));
    }

    void novoPasso(TfrmFluxoAtividade *f, const QString &nome)
    {
        clica(f, "spbNova");
        QVERIFY(w<QWidget>(f, "pnlPasso")->isVisible());
        QTest::keyClicks(w<QLineEdit>(f, "edtTIT_FLUXOPROCESSO"), nome);
        clica(f, "spbSalvarPasso");
        QVERIFY(!w<QWidget>(f, "pnlPasso")->isVisible());
    }

    void escolhe(TfrmFluxoAtividade *f, const QString &nome)
    {
        QVERIFY(f->qryFLUXO()->locate(QStringLiteral("TIT_FLUXOPROCESSO"), nome));
    }

private slots:
    void initTestCase() { QVERIFY(m_t.preparar(QStringLiteral("fluxoatv"))); }
    void cleanupTestCase() { m_t.descartar(); }
    void init() { QVERIFY(m_t.iniciarAtividade()); }
    void cleanup()
    {
        QCOMPARE(m_t.m_r->unexpected(), 0);
        if (frmFluxoAtividade)
            frmFluxoAtividade->close();
        m_t.terminar();
    }

    void steps()
    {
        TfrmFluxoAtividade *f = frmFluxoAtividade;
        f->show();
        QCOMPARE(w<QLabel>(f, "lblArea")->text(), QStringLiteral("FOLHA"));
        QCOMPARE(w<QLabel>(f, "lblAtividade")->text(), QStringLiteral("Folha de pagamento"));
        QVERIFY(!w<QWidget>(f, "pnlPasso")->isVisible());

        // A new step cancelled leaves nothing.
        clica(f, "spbNova");
        QTest::keyClicks(w<QLineEdit>(f, "edtTIT_FLUXOPROCESSO"), QStringLiteral("Rascunho"));
        clica(f, "spbCancelarPasso");
        QVERIFY(passos().isEmpty());

        for (const char *n : {"Coleta", "Conferencia", "Calculo", "Pagamento"})
            novoPasso(f, QString::fromLatin1(n));
        QCOMPARE(passos(), (QStringList{QStringLiteral("1|Coleta"), QStringLiteral("2|Conferencia"),
                                        QStringLiteral("3|Calculo"), QStringLiteral("4|Pagamento")}));
        QCOMPARE(TelasInventario::coluna(w<QTableView>(f, "dbgFluxo"), 0),
                 (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                              QStringLiteral("4")}));

        // Editing keeps the place.
        escolhe(f, QStringLiteral("Calculo"));
        clica(f, "spbEditar");
        auto *nome = w<QLineEdit>(f, "edtTIT_FLUXOPROCESSO");
        nome->selectAll();
        QTest::keyClicks(nome, QStringLiteral("Calculo mensal"));
        clica(f, "spbSalvarPasso");

        // Deleting step 2 of 4 (after "No" changed nothing) renumbers 1, 2, 3.
        escolhe(f, QStringLiteral("Conferencia"));
        m_t.m_r->answerNo();
        clica(f, "spbExcluir");
        QCOMPARE(passos().size(), 4);
        m_t.m_r->answerYes();
        clica(f, "spbExcluir");
        QCOMPARE(m_t.m_r->texts(), (QStringList{kPerguntaExcluir, kPerguntaExcluir}));
        QCOMPARE(passos(), (QStringList{QStringLiteral("1|Coleta"), QStringLiteral("2|Calculo mensal"),
                                        QStringLiteral("3|Pagamento")}));
        QCOMPARE(f->qryFLUXO()->value(QStringLiteral("ORDEM")).toInt(), 1);

        // The first up and the last down change nothing; a move swaps with the
        // neighbour and the cursor stays on the step moved.
        clica(f, "spbCima");
        escolhe(f, QStringLiteral("Pagamento"));
        clica(f, "spbBaixo");
        QCOMPARE(passos(), (QStringList{QStringLiteral("1|Coleta"), QStringLiteral("2|Calculo mensal"),
                                        QStringLiteral("3|Pagamento")}));
        clica(f, "spbCima");
        QCOMPARE(passos(), (QStringList{QStringLiteral("1|Coleta"), QStringLiteral("2|Pagamento"),
                                        QStringLiteral("3|Calculo mensal")}));
        QCOMPARE(f->qryFLUXO()->value(QStringLiteral("TIT_FLUXOPROCESSO")).toString(),
                 QStringLiteral("Pagamento"));
        clica(f, "spbCima");
        QCOMPARE(passos(), (QStringList{QStringLiteral("1|Pagamento"), QStringLiteral("2|Coleta"),
                                        QStringLiteral("3|Calculo mensal")}));

        // A new step goes after the last.
        novoPasso(f, QStringLiteral("Arquivo"));
        QCOMPARE(passos().last(), QStringLiteral("4|Arquivo"));
    }

    // The picture's path is stored on the activity at once and shown; shown
    // again while the file exists; a file gone, or one that is not a picture,
    // leaves the area blank.
    void diagramPicture()
    {
        QTemporaryDir pasta;
        const QString jpeg = pasta.filePath(QStringLiteral("fluxo.jpg"));
        QImage imagem(40, 30, QImage::Format_RGB32);
        imagem.fill(Qt::blue);
        QVERIFY(imagem.save(jpeg, "JPEG"));

        TfrmFluxoAtividade *f = frmFluxoAtividade;
        f->show();
        QVERIFY(f->imagemMostrada().isEmpty());
        m_t.m_r->answerPath(jpeg);
        clica(f, "spbCarregar");
        QCOMPARE(m_t.m_r->records().last().request.filter, TextosAvaliacao::FILTRO_DIAGRAMA);
        QCOMPARE(
            m_t.base
                .valor(QStringLiteral("SELECT PATHIMG_PROCESSO FROM loteprocesso WHERE ID_PROCESSO = :P"),
                       {{QStringLiteral("P"), m_t.atv}})
                .toString(),
            jpeg);
        QCOMPARE(f->imagemMostrada(), jpeg);
        QVERIFY(!w<QLabel>(f, "imgFluxo")->pixmap().isNull());

        clica(f, "spbVoltar");
        f->show();
        QCOMPARE(f->imagemMostrada(), jpeg);

        // Cancelling the picker changes nothing.
        m_t.m_r->answerCancel();
        clica(f, "spbCarregar");
        QCOMPARE(f->imagemMostrada(), jpeg);

        f->close();
        QVERIFY(QFile::remove(jpeg));
        f->show();
        QVERIFY(f->imagemMostrada().isEmpty());
        QVERIFY(w<QLabel>(f, "imgFluxo")->pixmap().isNull());

        f->close();
        QFile texto(jpeg);
        QVERIFY(texto.open(QIODevice::WriteOnly));
        texto.write("not a picture");
        texto.close();
        f->show();
        QVERIFY(f->imagemMostrada().isEmpty());
    }

    void printRunsTheAnalyticFlowReport()
    {
        // Only this command answers to the name while the test runs.
        const QList<Modulos::Modulo> tabelas = Modulos::todos();
        Modulos::limpar();
        int vezes = 0;
        Modulos::registrar({QStringLiteral("teste-fluxo"),
                            {},
                            {},
                            {Modulos::Comando{ComandosInventario::FLUXO_ANALITICO, [&vezes] { ++vezes; }}}});
        frmFluxoAtividade->show();
        clica(frmFluxoAtividade, "spbImprimir");
        Modulos::limpar();
        for (const Modulos::Modulo &m : tabelas)
            Modulos::registrar(m);
        QCOMPARE(vezes, 1);
    }
};

QTEST_MAIN(TestFluxoAtividade)
#include "tst_fluxoatividade.moc"
