// The action monitor of a business area through its widgets: the status
// filters and counters, the person picker, the keyword search, the action
// dialog (new and changed, with its checks) and deletion.

#include "TelasPlanos.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include "Comandos.h"
#include "ComandosInventario.h"
#include "Dataset.h"
#include "TextosPlanos.h"
#include "uNovaAcaoAtividade.h"
#include "uPlanoAcaoAtividadesArea.h"

class TestPlanoAcaoArea : public QObject
{
    Q_OBJECT

    TelasInventario m_t;
    AcoesArea m_a;

    TfrmPlanoAcaoAtividadesArea *abre()
    {
        frmPlanoAcaoAtividadesArea->show();
        return frmPlanoAcaoAtividadesArea;
    }

    // The listed action titles (column AÇÃO), top to bottom.
    static QStringList lista(TfrmPlanoAcaoAtividadesArea *f)
    {
        return TelasInventario::coluna(w<QTableView>(f, "grdAcoes"), 1);
    }
    static QString celula(TfrmPlanoAcaoAtividadesArea *f, int c, int linha)
    {
        return TelasInventario::coluna(w<QTableView>(f, "grdAcoes"), c).value(linha);
    }

    // Total, A Fazer, Fazendo, Concluídos, Atrasados.
    static QString contadores(TfrmPlanoAcaoAtividadesArea *f)
    {
        QStringList s;
        for (const char *l :
             {"lblTOTPLAN", "lblTOTAFAZER", "lblTOTFAZENDO", "lblTOTCONCLUIDO", "lblTOTATRASADO"})
            s << w<QLabel>(f, l)->text();
        return s.join(u' ');
    }

private slots:
    void initTestCase() { QVERIFY(m_t.preparar(QStringLiteral("planoarea"))); }
    void cleanupTestCase() { m_t.descartar(); }
    void init()
    {
        m_t.hoje = HOJE_PLANOS;
        QVERIFY(m_t.iniciar());
        m_a.criar(m_t.base, m_t.ctl, m_t.dep, m_t.area);
    }
    void cleanup()
    {
        if (TfrmPlanoAcaoAtividadesArea *f = frmPlanoAcaoAtividadesArea) {
            f->hide();
            if (w<QCheckBox>(f, "chkResponsavel")->isChecked())
                clica(f, "chkResponsavel");
            escolhePorTeclas(f, "cbxFiltro", QStringLiteral("TODAS AS AÇÕES"));
            f->hide();
        }
        m_t.m_r->clear();
        QCOMPARE(m_t.m_r->unexpected(), 0);
        m_t.terminar();
    }

    // Each status entry lists its actions by limit date (empty first); the
    // counters stay on the whole area, the untitled action in the total.
    void filters()
    {
        TfrmPlanoAcaoAtividadesArea *f = abre();
        QCOMPARE(w<QLabel>(f, "lblCabecalho")->text(), QStringLiteral("MONITOR DO PLANO DE AÇÃO :FOLHA"));
        QCOMPARE(lista(f), (QStringList{"Arquivar fichas", "", "Avisar candidatos", "Pagar horas extras",
                                        "Conferir descontos"}));
        QCOMPARE(contadores(f), QStringLiteral("5 2 2 1 1"));
        // the delay shown: "-" when completed or not started, days past, "0" when not late
        QCOMPARE(TelasInventario::coluna(w<QTableView>(f, "grdAcoes"), 6),
                 (QStringList{"-", "-", "14", "5", "0"}));
        QCOMPARE(celula(f, 2, 3), QStringLiteral("Bia"));
        QVERIFY(!w<QWidget>(f, "cbxResponsavel")->isVisible());
        QVERIFY(!w<QWidget>(f, "spbEmail")->isVisible());

        QVERIFY(escolhePorTeclas(f, "cbxFiltro", QStringLiteral("ATRASADAS")));
        QCOMPARE(lista(f), QStringList{"Pagar horas extras"});
        QCOMPARE(contadores(f), QStringLiteral("5 2 2 1 1"));
        QVERIFY(escolhePorTeclas(f, "cbxFiltro", QStringLiteral("ABERTO")));
        QCOMPARE(lista(f), (QStringList{"", "Avisar candidatos"}));
        QVERIFY(m_t.m_r->texts().isEmpty());
    }

    // Ticking "RESPONSÁVEL" picks the first person by name (Ana, no actions):
    // the message, an empty list and her counters; picking Bia lists hers.
    void byPerson()
    {
        TfrmPlanoAcaoAtividadesArea *f = abre();
        clica(f, "chkResponsavel");
        QCOMPARE(m_t.m_r->texts(), QStringList{TextosPlanos::SEM_ACOES_RESPONSAVEL});
        QCOMPARE(w<QComboBox>(f, "cbxResponsavel")->currentText(), QStringLiteral("Ana"));
        QVERIFY(w<QWidget>(f, "spbEmail")->isVisible());
        QVERIFY(lista(f).isEmpty());
        QCOMPARE(contadores(f), QStringLiteral("0 0 0 0 0"));
        m_t.m_r->clear();
        QVERIFY(escolhePorTeclas(f, "cbxResponsavel", QStringLiteral("Bia")));
        QCOMPARE(lista(f), (QStringList{"Pagar horas extras", "Conferir descontos"}));
        QCOMPARE(contadores(f), QStringLiteral("2 0 2 0 1"));
        // back to Ana: the counters follow the person, not the last list
        QVERIFY(escolhePorTeclas(f, "cbxResponsavel", QStringLiteral("Ana")));
        QCOMPARE(contadores(f), QStringLiteral("0 0 0 0 0"));
        clica(f, "chkResponsavel");
        QVERIFY(!w<QWidget>(f, "cbxResponsavel")->isVisible());
        QCOMPARE(lista(f).size(), 5);
    }

    // The keyword finds by activity title as well and replaces the status and
    // the person: the boxes say so, the panel keeps the word and the counters
    // count what it found. A status or a person replaces the keyword in turn.
    void keyword()
    {
        TfrmPlanoAcaoAtividadesArea *f = abre();
        QVERIFY(escolhePorTeclas(f, "cbxFiltro", QStringLiteral("CONCLUÍDAS")));
        clica(f, "chkResponsavel");
        QVERIFY(escolhePorTeclas(f, "cbxResponsavel", QStringLiteral("Bia")));
        m_t.m_r->clear();
        QVERIFY(!w<QWidget>(f, "pnlPesquisa")->isVisible());
        clica(f, "spbPalavraChave");
        QVERIFY(w<QWidget>(f, "pnlPesquisa")->isVisible());
        digita(f, "edtPalavraChave", QStringLiteral("pagamento"));
        clica(f, "spbLocalizar");
        QStringList achados = lista(f);
        achados.sort();
        QCOMPARE(achados, (QStringList{"", "Conferir descontos", "Pagar horas extras"}));
        QVERIFY(w<QWidget>(f, "pnlPesquisa")->isVisible());
        QCOMPARE(w<QLineEdit>(f, "edtPalavraChave")->text(), QStringLiteral("pagamento"));
        QCOMPARE(w<QComboBox>(f, "cbxFiltro")->currentText(), QStringLiteral("TODAS AS AÇÕES"));
        QVERIFY(!w<QCheckBox>(f, "chkResponsavel")->isChecked());
        QVERIFY(!w<QWidget>(f, "cbxResponsavel")->isVisible());
        QVERIFY(!w<QWidget>(f, "spbEmail")->isVisible());
        QCOMPARE(contadores(f), QStringLiteral("3 1 2 0 1"));
        QVERIFY(m_t.m_r->texts().isEmpty());

        QVERIFY(escolhePorTeclas(f, "cbxFiltro", QStringLiteral("ABERTO")));
        QVERIFY(!w<QWidget>(f, "pnlPesquisa")->isVisible());
        QVERIFY(w<QLineEdit>(f, "edtPalavraChave")->text().isEmpty());
        QCOMPARE(lista(f), (QStringList{"", "Avisar candidatos"}));
        QCOMPARE(contadores(f), QStringLiteral("5 2 2 1 1"));
    }

    // "Nova Ação": the activity is required, then the dialog's own wording of
    // the person check; the stored action and the refreshed counters.
    void newAction()
    {
        TfrmPlanoAcaoAtividadesArea *f = abre();
        quandoAbrir([] {
            TfrmNovaAcaoAtividade *d = frmNovaAcaoAtividade;
            QVERIFY(d->isVisible() && d->isModal());
            QCOMPARE(w<QComboBox>(d, "cbxSTATUS_PLANOINV")->currentText(), TextosPlanos::A_FAZER);
            QCOMPARE(w<QComboBox>(d, "cbxID_PROCESSO")->count(), 2);
            digita(d, "edtTITULO_PLANOINV", QStringLiteral("Revisar holerite"));
            w<QPlainTextEdit>(d, "mmoDESCRI_PLANOINV")->setPlainText(QString(400, u'x'));
            QCOMPARE(w<QPlainTextEdit>(d, "mmoDESCRI_PLANOINV")->toPlainText().size(), 300);
            QVERIFY(escolhePorTeclas(d, "cbxSTATUS_PLANOINV", TextosPlanos::FAZENDO));
            clica(d, "spbSalvar");
            QCOMPARE(d->focusWidget(), w<QWidget>(d, "cbxID_PROCESSO"));
            QVERIFY(escolhePorTeclas(d, "cbxID_PROCESSO", QStringLiteral("Folha de pagamento")));
            clica(d, "spbSalvar");
            QVERIFY(escolhePorTeclas(d, "cbxID_GRUPOAPOIO", QStringLiteral("Bia")));
            digita(d, "edtDTAINI_PLANOINV", QStringLiteral("01032025"));
            digita(d, "edtDTALIM_PLANOINV", QStringLiteral("02032025"));
            clica(d, "spbSalvar");
            QVERIFY(!d->isVisible());
        });
        clica(f, "spbNovaAcao");
        QCOMPARE(m_t.m_r->texts(),
                 (QStringList{TextosPlanos::SEM_ATIVIDADE, TextosPlanos::SEM_RESPONSAVEL_MONITOR}));
        const int nova =
            m_t.base.valor(QStringLiteral("SELECT MAX(ID_PLANOINV) FROM planoacaoinventario")).toInt();
        QCOMPARE(coluna(m_t.base, nova, "ID_PROCESSO").toInt(), m_a.folha);
        QCOMPARE(coluna(m_t.base, nova, "ID_GRUPOAPOIO").toInt(), m_a.bia);
        QCOMPARE(coluna(m_t.base, nova, "ID_LICENCIADO").toInt(), 1);
        QCOMPARE(coluna(m_t.base, nova, "DESCRI_PLANOINV").toByteArray(), QByteArray(300, 'x'));
        QCOMPARE(contadores(f), QStringLiteral("6 2 3 1 2"));
        QVERIFY(lista(f).contains(QStringLiteral("Revisar holerite")));
    }

    // Changing an action through the dialog; "Cancelar" keeps what is stored.
    void changeAndCancel()
    {
        TfrmPlanoAcaoAtividadesArea *f = abre();
        quandoAbrir([] {
            TfrmNovaAcaoAtividade *d = frmNovaAcaoAtividade;
            QCOMPARE(w<QComboBox>(d, "cbxID_PROCESSO")->currentText(), QStringLiteral("Admissão"));
            QCOMPARE(w<QLineEdit>(d, "edtTITULO_PLANOINV")->text(), QStringLiteral("Arquivar fichas"));
            digita(d, "edtTITULO_PLANOINV", QStringLiteral("Descartado"));
            clica(d, "spbCancelar");
        });
        clica(f, "spbAlterar"); // first row: "Arquivar fichas"
        QCOMPARE(textoValor(coluna(m_t.base, m_a.arquivar, "TITULO_PLANOINV")),
                 QStringLiteral("Arquivar fichas"));

        quandoAbrir([] {
            TfrmNovaAcaoAtividade *d = frmNovaAcaoAtividade;
            QVERIFY(escolhePorTeclas(d, "cbxSTATUS_PLANOINV", TextosPlanos::A_FAZER));
            // the dialog keeps the completion date on "A FAZER"
            QCOMPARE(w<QLineEdit>(d, "edtDTACON_PLANOINV")->text(), QStringLiteral("05/03/2025"));
            clica(d, "spbSalvar");
        });
        clica(f, "spbAlterar");
        QCOMPARE(coluna(m_t.base, m_a.arquivar, "STATUS_PLANOINV").toString(), TextosPlanos::A_FAZER);
        QCOMPARE(coluna(m_t.base, m_a.arquivar, "DTACON_PLANOINV").toDate(), QDate(2025, 3, 5));
        QCOMPARE(contadores(f), QStringLiteral("5 3 2 0 1"));
    }

    // Deleting asks; Yes writes the audit entry and deletes; both refresh.
    void deleting()
    {
        TfrmPlanoAcaoAtividadesArea *f = abre();
        m_t.base.limparLog();
        m_t.m_r->answerNo();
        clica(f, "spbExcluir");
        QCOMPARE(lista(f).size(), 5);
        QVERIFY(m_t.base.logs().isEmpty());
        m_t.m_r->answerYes();
        clica(f, "spbExcluir"); // "Arquivar fichas" of "Admissão"
        QCOMPARE(m_t.m_r->texts(),
                 (QStringList{TextosPlanos::PERGUNTA_EXCLUIR, TextosPlanos::PERGUNTA_EXCLUIR}));
        QCOMPARE(m_t.base.logs(),
                 QStringList{QStringLiteral("Agente de Tratamento|Excluiu Ação: Admissão de ALFA")});
        QCOMPARE(lista(f).size(), 4);
        QCOMPARE(contadores(f), QStringLiteral("4 2 2 0 1"));
    }

    // The activity list's command shows the monitor modally for the current area.
    void listCommand()
    {
        quandoAbrir([] {
            QVERIFY(frmPlanoAcaoAtividadesArea->isVisible() && frmPlanoAcaoAtividadesArea->isModal());
            QCOMPARE(frmPlanoAcaoAtividadesArea->qryAcoes->recordCount(), 5);
            clica(frmPlanoAcaoAtividadesArea, "spbVoltar");
        });
        QVERIFY(ExecutarComando(ComandosInventario::PLANO_AREA));
        QVERIFY(!frmPlanoAcaoAtividadesArea->isVisible());
    }
};

QTEST_MAIN(TestPlanoAcaoArea)
#include "tst_planoacaoarea.moc"
