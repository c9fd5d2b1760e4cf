// Leaving the editors of a run's control and of a model's control with
// half-typed input: the control's detail ("Detalhes"), its action plan
// ("Plano") and the model's "DETALHE DO CONTROLE". Esc and the title bar's
// close ask before typed input goes: No keeps the window and the input, which
// "Salvar" then stores; Yes drops it; with nothing typed they close unasked.

#include <QPlainTextEdit>
#include <QPushButton>

#include "CenarioTeste.h"
#include "GuardaDigitado.h"
#include "PainelControles.h"
#include "SaidaTeste.h"
#include "uDetalheControle.h"
#include "uModeloAreasAtencao.h"
#include "uModeloControles.h"
#include "uModeloDiagnostico.h"

class TestSaidaEditores : public CenarioTeste
{
    Q_OBJECT

    PainelControles *painel(TfrmResponderDiagnostico *f)
    {
        return f->findChild<PainelControles *>(QStringLiteral("pnlControles"));
    }

    QString coluna(const QString &sql, int id) { return org(sql, {{QStringLiteral("I"), id}}).toString(); }

    // Types into the box, leaves by Esc or the title bar with the answer
    // scripted, and tells what was asked, whether the window stayed and what
    // the box held then. A window left open is saved with "Salvar".
    struct Saida
    {
        QStringList perguntas;
        bool ficou = false;
        QString texto;
    };
    Saida sair(QWidget *janela, const char *caixa, bool esc, int resposta)
    {
        Saida s;
        if (resposta >= 0)
            digita(janela, caixa, QStringLiteral("meio digitado"));
        s.perguntas = sai(janela, esc, resposta, *m_r);
        s.ficou = janela->isVisible();
        s.texto = w<QPlainTextEdit>(janela, caixa)->toPlainText();
        if (s.ficou)
            aperta(janela, "spbSalvar");
        return s;
    }

    static void casos() { linhasSaida(); }

    // What the rows of a case must show.
    void conferir(const Saida &s, int resposta, const QString &antes, const QString &gravado)
    {
        QCOMPARE(s.perguntas, perguntasDaSaida(resposta));
        QCOMPARE(s.ficou, resposta == 0);
        if (resposta == 0)
            QCOMPARE(s.texto, QStringLiteral("meio digitado"));
        // kept and saved, or dropped
        QCOMPARE(gravado, resposta == 0 ? QStringLiteral("meio digitado") : antes);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(provisionar(QStringLiteral("saidaeditores")));
        QVERIFY(abrirPrograma({.menuLateral = true, .manter = true}));
    }

    void cleanupTestCase() { descartar(); }

    void init() { QVERIFY(prepararControlador()); }

    void cleanup()
    {
        for (QWidget *f :
             {static_cast<QWidget *>(frmModeloControles), static_cast<QWidget *>(frmModeloAreasAtencao),
              static_cast<QWidget *>(frmModeloDiagnostico)})
            if (f && f->isVisible())
                f->close();
        fecharTelas();
        QCOMPARE(m_r->unexpected(), 0);
        restaurar();
    }

    void detalhe_data() { casos(); }
    void detalhe()
    {
        QFETCH(bool, esc);
        QFETCH(int, resposta);
        modelo(1);
        TfrmResponderDiagnostico *f = abre(cenario());
        QVERIFY(f);
        const int id = painel(f)->controles().at(0).id;
        const QString sql = QStringLiteral(
            "SELECT COALESCE(DESCCON_DIAGNOSTICO, '') FROM itemdiagnostico WHERE ID_CHAVEDIAGNOSTICO = :I");
        const QString antes = coluna(sql, id);
        Saida s;
        QVERIFY(respondeModal([&] { painel(f)->botaoDetalhes(0)->click(); },
                              [&](QWidget *j) { s = sair(j, "mmDESCCON", esc, resposta); }));
        QVERIFY(!f->qryITEMDIAG->isEditing());
        conferir(s, resposta, antes, coluna(sql, id));
    }

    void plano_data() { casos(); }
    void plano()
    {
        QFETCH(bool, esc);
        QFETCH(int, resposta);
        modelo(1);
        TfrmResponderDiagnostico *f = abre(cenario());
        QVERIFY(f);
        const int id = painel(f)->controles().at(0).id;
        painel(f)->botaoResposta(0, 3)->click();
        const QString sql = QStringLiteral(
            "SELECT COALESCE(OBS_DIAGNOSTICO, '') FROM itemdiagnostico WHERE ID_CHAVEDIAGNOSTICO = :I");
        const QString antes = coluna(sql, id);
        Saida s;
        QVERIFY(respondeModal([&] { painel(f)->botaoPlano(0)->click(); },
                              [&](QWidget *j) { s = sair(j, "mmOBS", esc, resposta); }));
        QVERIFY(!f->qryITEMDIAG->isEditing());
        conferir(s, resposta, antes, coluna(sql, id));
    }

    // The model's control editor, on a control being edited.
    void detalheControle_data() { casos(); }
    void detalheControle()
    {
        QFETCH(bool, esc);
        QFETCH(int, resposta);
        modelo(1);
        m_menu->entrada(QStringLiteral("pnlModDiag"))->click();
        QCoreApplication::processEvents();
        TfrmModeloDiagnostico *fm = frmModeloDiagnostico;
        QVERIFY(fm->qryMODELO->locate(QStringLiteral("ID_MODMATURIDADE"), m_modelo));
        clica(fm, "spbAreas");
        TfrmModeloAreasAtencao *fa = frmModeloAreasAtencao;
        QVERIFY(fa->qrySubGruMat->locate(QStringLiteral("ID_GRUMATURIDADE"), m_areaModelo));
        clica(fa, "spbPerguntas");
        TfrmModeloControles *fc = frmModeloControles;
        QVERIFY(fc && fc->isVisible());
        const int id = fc->qryItemMat->value(QStringLiteral("ID_ITEMMATURIDADE")).toInt();
        const QString sql = QStringLiteral(
            "SELECT COALESCE(DET_ITEMMATURIDADE, '') FROM itemmaturidade WHERE ID_ITEMMATURIDADE = :I");
        const QString antes = coluna(sql, id);
        Saida s;
        QVERIFY(respondeModal([&] { clica(fc, "spbEditar"); },
                              [&](QWidget *j) { s = sair(j, "mmDET", esc, resposta); }));
        QVERIFY(!fc->qryItemMat->isEditing());
        conferir(s, resposta, antes, coluna(sql, id));
    }
};

QTEST_MAIN(TestSaidaEditores)
#include "tst_saidaeditores.moc"
