// Answering a due-diligence run: a click stores the level with its
// probability and risk and moves the gauge; the boxes' colours; the
// respondent's observation; the quick entry of the unanswered controls.

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "Clock.h"
#include "Dataset.h"
#include "DiagnosticoAtual.h"
#include "DiligenciaTeste.h"
#include "GuardaDigitado.h"
#include "Medidor.h"
#include "PainelControles.h"
#include "Paletas.h"
#include "SaidaTeste.h"
#include "TextosDiligencia.h"
#include "uDigNaoRespondidosDiligence.h"

class TestResponderDiligencia : public DiligenciaTeste
{
    Q_OBJECT

    int m_lote = 0;

    // A run of one area of n controls at impact 3 (probability 2, risk 6 in the model).
    int lote(int controles)
    {
        const int m = modelo(QStringLiteral("M"),
                             {.quantos = controles,
                              .pergunta = QStringLiteral("Controle %1"),
                              .digitos = 2,
                              .explicacao = QStringLiteral("Explicação"),
                              .probabilidade = 2,
                              .impacto = 3,
                              .risco = 6},
                             QStringLiteral("Segurança"), QStringLiteral("Detalhe da área"));
        return DiligenciaTeste::lote(m, QStringLiteral("DD 2026"));
    }

    TfrmResponderDiligence *abre()
    {
        if (!abrirLista()->qryCenario->locate(QStringLiteral("ID_LOTEDIL"), m_lote))
            return nullptr;
        clica(frmCriarDiligence, "spbAbrir");
        return frmResponderDiligence;
    }

    QString figuras(int id)
    {
        return org(QStringLiteral(
                       "SELECT CONCAT_WS('/', ID_MATURIDADE, PROB_DIL, RISCO_DIL) FROM itemdiligence "
                       "WHERE ID_CHAVEDIL = :I"),
                   {{QStringLiteral("I"), id}})
            .toString();
    }

    static QColor fundo(QPushButton *b)
    {
        const QString css = b->styleSheet();
        const qsizetype i = css.indexOf(u'#');
        return i < 0 ? QColor() : QColor(css.mid(i, 7));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(provisionar(QStringLiteral("respdilig")));
        QVERIFY(abrirPrograma({.menuLateral = true, .manter = true}));
    }

    void cleanupTestCase() { descartar(); }

    void init() { QVERIFY(prepararFornecedor()); }

    void cleanup()
    {
        fecharTelas();
        QCOMPARE(m_r->unexpected(), 0);
        restaurar();
    }

    // A click stores level, probability and risk ("NA": 0 and 0, and it counts
    // as answered); "1" paints all five boxes, "2" the first two; the
    // observation is saved alone.
    void respostas()
    {
        m_lote = lote(3);
        TfrmResponderDiligence *f = abre();
        QVERIFY(f && f->isVisible());
        QCOMPARE(w<QLabel>(f, "lblArea")->text(), QStringLiteral("Segurança"));
        QCOMPARE(w<QLabel>(f, "lblDiagnostico")->text(), QStringLiteral("DD 2026"));
        QVERIFY(w<QLabel>(f, "lblTitulo")->text().endsWith(QStringLiteral("GAMA")));
        auto *painel = w<PainelControles>(f, "pnlControles");
        QCOMPARE(painel->controles().size(), 3);
        const int id0 = painel->controles().at(0).id;
        const int id1 = painel->controles().at(1).id;
        QCOMPARE(w<Medidor>(f, "ggRespostas")->valor(), 0);

        painel->botaoResposta(0, 6)->click();
        QCOMPARE(figuras(id0), QStringLiteral("6/0/0"));
        QCOMPARE(w<Medidor>(f, "ggRespostas")->valor(), 33);
        painel->botaoResposta(1, 1)->click();
        QCOMPARE(figuras(id1), QStringLiteral("1/5/15"));
        for (int n = 1; n <= 5; ++n)
            QCOMPARE(fundo(painel->botaoResposta(1, n)), Paletas::corNivelResposta(1));
        painel->botaoResposta(1, 2)->click();
        QCOMPARE(figuras(id1), QStringLiteral("2/4/12"));
        for (int n = 1; n <= 5; ++n)
            QCOMPARE(fundo(painel->botaoResposta(1, n)), n <= 2 ? Paletas::corNivelResposta(2) : QColor());
        QCOMPARE(w<Medidor>(f, "ggRespostas")->valor(), 66);

        painel->botaoDetalhes(1)->click();
        QVERIFY(w<QWidget>(f, "pnlObservacao")->isVisible());
        QCOMPARE(w<QPlainTextEdit>(f, "mmControle")->toPlainText(), QStringLiteral("Controle 02"));
        digita(f, "mmObservacao", QStringLiteral("Há contrato assinado"));
        foto(m_menu.get(), QStringLiteral("d35-responder-diligence.png"));
        clica(f, "btnSalvarObs");
        QVERIFY(!w<QWidget>(f, "pnlObservacao")->isVisible());
        QCOMPARE(org(QStringLiteral("SELECT OBSCONS_DIL FROM itemdiligence WHERE ID_CHAVEDIL = :I"),
                     {{QStringLiteral("I"), id1}})
                     .toString(),
                 QStringLiteral("Há contrato assinado"));
        QCOMPARE(figuras(id1), QStringLiteral("2/4/12"));
    }

    // An observation typed and not stored: Esc asks first (nothing typed: the
    // screen closes unasked); No keeps the screen and the text, and
    // "Observações" on another row asks again: No keeps the text, Yes opens
    // that row. Nothing of it is stored.
    void observacaoNaoSalva_data() { linhasResposta(); }
    void observacaoNaoSalva()
    {
        QFETCH(int, resposta);
        m_lote = lote(2);
        TfrmResponderDiligence *f = abre();
        QVERIFY(f && f->isVisible());
        auto *painel = w<PainelControles>(f, "pnlControles");
        auto *obs = w<QPlainTextEdit>(f, "mmObservacao");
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
        QCOMPARE(f->isVisible(), resposta == 0);
        if (resposta == 0) {
            QCOMPARE(obs->toPlainText(), QStringLiteral("meio digitado"));
            m_r->clear();
            m_r->answerNo();
            painel->botaoDetalhes(1)->click();
            QCOMPARE(obs->toPlainText(), QStringLiteral("meio digitado"));
            m_r->answerYes();
            painel->botaoDetalhes(1)->click();
            QCOMPARE(m_r->texts(DialogKind::Question), QStringList(2, TextoPerguntaDescartar()));
            QCOMPARE(w<QPlainTextEdit>(f, "mmControle")->toPlainText(), QStringLiteral("Controle 02"));
            QVERIFY(obs->toPlainText().trimmed().isEmpty());
            clica(f, "spbVoltar");
        }
        QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM itemdiligence WHERE OBSCONS_DIL LIKE '%digitado%'"))
                     .toInt(),
                 0);
    }

    // An observation typed and not stored: moving to the next area asks
    // first; No keeps the area and the text, Yes opens the next area with the
    // panel closed. Nothing typed: the area changes unasked.
    void observacaoAoMudarArea()
    {
        const int m = modelo(QStringLiteral("M"), {.quantos = 2, .pergunta = QStringLiteral("Controle %1")},
                             QStringLiteral("Segurança"));
        controlesModelo(m, areaModelo(m, QStringLiteral("Privacidade"), 2, {}),
                        {.quantos = 1, .pergunta = QStringLiteral("Outro %1")});
        m_lote = DiligenciaTeste::lote(m, QStringLiteral("DD 2026"));
        TfrmResponderDiligence *f = abre();
        QVERIFY(f && f->isVisible());
        auto *obs = w<QPlainTextEdit>(f, "mmObservacao");
        auto *area = w<QLabel>(f, "lblArea");
        QCOMPARE(area->text(), QStringLiteral("Segurança"));
        w<PainelControles>(f, "pnlControles")->botaoDetalhes(0)->click();
        digita(obs, QStringLiteral("meio digitado"));
        m_r->clear();
        m_r->answerNo();
        clica(f, "spbProximo");
        QCOMPARE(m_r->texts(DialogKind::Question), QStringList{TextoPerguntaDescartar()});
        QCOMPARE(area->text(), QStringLiteral("Segurança"));
        QVERIFY(w<QWidget>(f, "pnlObservacao")->isVisible());
        QCOMPARE(obs->toPlainText(), QStringLiteral("meio digitado"));
        m_r->clear();
        m_r->answerYes();
        clica(f, "spbProximo");
        QCOMPARE(m_r->texts(DialogKind::Question), QStringList{TextoPerguntaDescartar()});
        QCOMPARE(area->text(), QStringLiteral("Privacidade"));
        QVERIFY(!w<QWidget>(f, "pnlObservacao")->isVisible());
        m_r->clear();
        clica(f, "spbAnterior");
        QVERIFY(m_r->texts(DialogKind::Question).isEmpty());
        QCOMPARE(area->text(), QStringLiteral("Segurança"));
        QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM itemdiligence WHERE OBSCONS_DIL LIKE '%digitado%'"))
                     .toInt(),
                 0);
        clica(f, "spbVoltar");
    }

    // The quick entry's answer panel: Esc and the title bar ask before a typed
    // observation goes (No keeps window and text), an answer opened but not
    // typed into closes unasked.
    void entradaRapidaPerguntaAntesDeDescartar_data() { linhasSaida(); }
    void entradaRapidaPerguntaAntesDeDescartar()
    {
        QFETCH(bool, esc);
        QFETCH(int, resposta);
        m_lote = lote(2);
        TfrmResponderDiligence *f = abre();
        const QList<ControlePainel> controles = w<PainelControles>(f, "pnlControles")->controles();
        QStringList perguntas;
        bool ficou = false;
        QString texto;
        quandoAbrir([&] {
            TfrmDigNaoRespondidosDiligence *d = frmDigNaoRespondidosDiligence;
            d->Responder(controles.at(1).id); // browsing to another control is not typing
            d->Responder(controles.at(0).id);
            if (resposta >= 0)
                digita(d, "mmObsGeral", QStringLiteral("meio digitado"));
            perguntas = sai(d, esc, resposta, *m_r);
            ficou = d->isVisible();
            texto = w<QPlainTextEdit>(d, "mmObsGeral")->toPlainText();
            if (ficou)
                clica(d, "btnVoltar");
        });
        clica(f, "spbNaoRespondidos");
        QCOMPARE(perguntas, perguntasDaSaida(resposta));
        QCOMPARE(ficou, resposta == 0);
        if (resposta == 0)
            QCOMPARE(texto, QStringLiteral("meio digitado"));
        QVERIFY(
            org(QStringLiteral("SELECT COALESCE(OBSCONS_DIL, '') FROM itemdiligence WHERE ID_CHAVEDIL = :I"),
                {{QStringLiteral("I"), controles.at(0).id}})
                .toString()
                .trimmed()
                .isEmpty());
    }

    // "Responder" on another control while an answer is half typed asks first:
    // No keeps the control and the text, Yes opens the other one.
    void entradaRapidaOutroControle_data()
    {
        QTest::addColumn<bool>("sim");
        QTest::addRow("No") << false;
        QTest::addRow("Yes") << true;
    }
    void entradaRapidaOutroControle()
    {
        QFETCH(bool, sim);
        m_lote = lote(2);
        TfrmResponderDiligence *f = abre();
        const QList<ControlePainel> controles = w<PainelControles>(f, "pnlControles")->controles();
        QStringList perguntas;
        QString controle;
        QString texto;
        quandoAbrir([&] {
            TfrmDigNaoRespondidosDiligence *d = frmDigNaoRespondidosDiligence;
            d->Responder(controles.at(0).id);
            digita(d, "mmObsGeral", QStringLiteral("meio digitado"));
            d->Responder(controles.at(0).id); // the same control again: nothing asked
            m_r->clear();
            sim ? m_r->answerYes() : m_r->answerNo();
            d->Responder(controles.at(1).id);
            perguntas = m_r->texts(DialogKind::Question);
            controle = w<QLabel>(d, "lblControle")->text();
            texto = w<QPlainTextEdit>(d, "mmObsGeral")->toPlainText().trimmed();
            clica(d, "btnVoltar");
        });
        clica(f, "spbNaoRespondidos");
        QCOMPARE(perguntas, QStringList{TextoPerguntaDescartar()});
        QCOMPARE(controle, sim ? QStringLiteral("Controle 02") : QStringLiteral("Controle 01"));
        QCOMPARE(texto, sim ? QString() : QStringLiteral("meio digitado"));
    }

    // The quick entry over an observation open in the panel: typed, it is
    // asked about before the quick entry opens (No keeps panel and text, the
    // quick entry stays shut); dropped or not typed, the quick entry opens, and
    // back from it the screen shows what it stored (the level, the gauge, the
    // observation) and no later "Salvar" of the panel can overwrite it.
    void entradaRapidaComObservacaoAberta_data() { linhasResposta(); }
    void entradaRapidaComObservacaoAberta()
    {
        QFETCH(int, resposta);
        m_lote = lote(2);
        TfrmResponderDiligence *f = abre();
        QVERIFY(f && f->isVisible());
        auto *painel = w<PainelControles>(f, "pnlControles");
        auto *obs = w<QPlainTextEdit>(f, "mmObservacao");
        const int id0 = painel->controles().at(0).id;
        painel->botaoDetalhes(0)->click();
        if (resposta >= 0)
            digita(obs, QStringLiteral("meio digitado"));
        m_r->clear();
        if (resposta == 1)
            m_r->answerYes();
        else if (resposta == 0)
            m_r->answerNo();
        bool abriu = false;
        quandoAbrir([&] {
            TfrmDigNaoRespondidosDiligence *d = frmDigNaoRespondidosDiligence;
            if (!d || !d->isVisible())
                return;
            abriu = true;
            d->Responder(id0);
            clica(d, "rbNivel2");
            digita(d, "mmObsGeral", QStringLiteral("Pela entrada rápida"));
            clica(d, "btnSalvar");
            clica(d, "btnVoltar");
        });
        clica(f, "spbNaoRespondidos");
        QCOMPARE(m_r->texts(DialogKind::Question), perguntasDaSaida(resposta));
        QCOMPARE(m_r->texts(DialogKind::Error), QStringList());
        QCOMPARE(abriu, resposta != 0);
        const QString guardada =
            org(QStringLiteral("SELECT COALESCE(OBSCONS_DIL, '') FROM itemdiligence WHERE ID_CHAVEDIL = :I"),
                {{QStringLiteral("I"), id0}})
                .toString()
                .trimmed();
        if (resposta == 0) {
            QVERIFY(w<QWidget>(f, "pnlObservacao")->isVisible());
            QCOMPARE(obs->toPlainText(), QStringLiteral("meio digitado"));
            QCOMPARE(figuras(id0), QStringLiteral("9/2/6"));
            QCOMPARE(guardada, QString());
            // and its own "Salvar" stores it as before
            clica(f, "btnSalvarObs");
            QCOMPARE(org(QStringLiteral("SELECT OBSCONS_DIL FROM itemdiligence WHERE ID_CHAVEDIL = :I"),
                         {{QStringLiteral("I"), id0}})
                         .toString(),
                     QStringLiteral("meio digitado"));
            return;
        }
        QCOMPARE(guardada, QStringLiteral("Pela entrada rápida"));
        QCOMPARE(figuras(id0), QStringLiteral("2/2/6"));
        // the screen shows what is stored
        QVERIFY(!w<QWidget>(f, "pnlObservacao")->isVisible());
        QCOMPARE(painel->controles().at(0).nivel, 2);
        QCOMPARE(w<Medidor>(f, "ggRespostas")->valor(), 50);
        foto(m_menu.get(), QStringLiteral("d61-diligencia-apos-entrada-rapida.png"));
        painel->botaoDetalhes(0)->click();
        QCOMPARE(obs->toPlainText(), QStringLiteral("Pela entrada rápida"));
        clica(f, "btnSalvarObs");
        QCOMPARE(org(QStringLiteral("SELECT OBSCONS_DIL FROM itemdiligence WHERE ID_CHAVEDIL = :I"),
                     {{QStringLiteral("I"), id0}})
                     .toString(),
                 QStringLiteral("Pela entrada rápida"));
        QCOMPARE(figuras(id0), QStringLiteral("2/2/6"));
    }

    // The quick entry walks the unanswered controls: "NÃO RESPONDIDO" keeps the
    // control listed and open; an answer keeps the model's probability and risk
    // and moves on; the last one closes the window.
    void entradaRapida()
    {
        m_lote = lote(2);
        TfrmResponderDiligence *f = abre();
        const QList<ControlePainel> controles = w<PainelControles>(f, "pnlControles")->controles();
        QStringList passos;
        quandoAbrir([&] {
            TfrmDigNaoRespondidosDiligence *d = frmDigNaoRespondidosDiligence;
            QVERIFY(d && d->isVisible());
            QVERIFY(!w<QWidget>(d, "pnlResposta")->isVisible());
            d->Responder(controles.at(0).id);
            QVERIFY(w<QWidget>(d, "pnlResposta")->isVisible());
            // The copied observation is one blank.
            QCOMPARE(w<QLabel>(d, "lblRestantes")->text(), QStringLiteral("599"));
            clica(d, "rbNivel9");
            digita(d, "mmObsGeral", QStringLiteral("Ainda não"));
            clica(d, "btnSalvar");
            passos << w<QLabel>(d, "lblControle")->text();
            clica(d, "rbNivel1");
            clica(d, "btnSalvar");
            passos << w<QLabel>(d, "lblControle")->text();
            clica(d, "rbNivel6");
            clica(d, "btnSalvar");
            passos << QString::number(d->isVisible());
        });
        clica(f, "spbNaoRespondidos");
        QCOMPARE(passos, (QStringList{QStringLiteral("Controle 01"), QStringLiteral("Controle 02"),
                                      QStringLiteral("0")}));
        QCOMPARE(m_r->texts(), QStringList{TextosDiligencia::TODOS_RESPONDIDOS_RAPIDO});
        QCOMPARE(figuras(controles.at(0).id), QStringLiteral("1/2/6"));
        QCOMPARE(figuras(controles.at(1).id), QStringLiteral("6/2/6"));
        QCOMPARE(org(QStringLiteral("SELECT OBSCONS_DIL FROM itemdiligence WHERE ID_CHAVEDIL = :I"),
                     {{QStringLiteral("I"), controles.at(0).id}})
                     .toString(),
                 QStringLiteral("Ainda não"));
        QCOMPARE(w<Medidor>(f, "ggRespostas")->valor(), 100);
        // nothing left to answer: an observation being typed is not asked about, and stays
        w<PainelControles>(f, "pnlControles")->botaoDetalhes(1)->click();
        digita(f, "mmObservacao", QStringLiteral("meio digitado"));
        m_r->clear();
        clica(f, "spbNaoRespondidos");
        QCOMPARE(m_r->texts(), QStringList{TextosDiligencia::TODOS_RESPONDIDOS});
        QCOMPARE(w<QPlainTextEdit>(f, "mmObservacao")->toPlainText(), QStringLiteral("meio digitado"));
        clica(f, "btnSalvarObs");
    }
};

QTEST_MAIN(TestResponderDiligencia)
#include "tst_responderdiligencia.moc"
