// The action-plan papers: the activity's plan (landscape, the delay by the
// program's clock, "-" once completed), the activity with its suggestions, and
// the monitor's list as it is shown, with the monitor's audit entry.

#include "TelasPlanos.h"

#include <QCheckBox>

#include "Comandos.h"
#include "ComandosInventario.h"
#include "DadosAtividade.h"
#include "Dataset.h"
#include "InventarioAtual.h"
#include "Report.h"
#include "ReportDocument.h"
#include "ReportPreview.h"
#include "TextosPlanos.h"
#include "uPlanoAcaoAtividadesArea.h"
#include "uPlanoAcaoInv.h"

// Checks the printed plan papers by capturing documents: init sets ReportPreview's show hook to
// store each document in m_doc instead of showing it. Tests then read the page orientation, all
// the texts, or, through textos, one named element's texts in print order. init fixes today at
// HOJE_PLANOS before iniciar, so every delay is computed against a known date. cleanup removes the
// hook, hides both windows and fails on unexpected messages.
class TestRelatoriosPlano : public QObject
{
    Q_OBJECT

    TelasInventario m_t;
    AcoesArea m_a;
    // The last document the hook received. It is reset before each expected print, so a print that
    // did not happen leaves it null and QVERIFY2 shows the recorded messages.
    std::shared_ptr<ReportDocument> m_doc;

    // The texts of the named element, page after page.
    QStringList textos(const QString &nome) const
    {
        QStringList out;
        // Pages and then items are walked in order, so the list follows the printed rows.
        for (const ReportPage &p : m_doc->pages)
            for (const ReportItem &i : p.items)
                if (i.name == nome)
                    out << i.text;
        return out;
    }

private slots:
    void initTestCase() { QVERIFY(m_t.preparar(QStringLiteral("relplano"))); }
    void cleanupTestCase() { m_t.descartar(); }
    void init()
    {
        // The date must be set before iniciar for the program's clock to use it.
        m_t.hoje = HOJE_PLANOS;
        QVERIFY(m_t.iniciar());
        m_a.criar(m_t.base, m_t.ctl, m_t.dep, m_t.area);
        m_doc.reset();
        ReportPreview::setShowHook([this](std::shared_ptr<ReportDocument> d) { m_doc = std::move(d); });
    }
    void cleanup()
    {
        ReportPreview::setShowHook({});
        if (frmPlanoAcaoInv)
            frmPlanoAcaoInv->hide();
        if (frmPlanoAcaoAtividadesArea)
            frmPlanoAcaoAtividadesArea->hide();
        QCOMPARE(m_t.m_r->unexpected(), 0);
        m_t.terminar();
    }

    // "Imprimir" of the plan window: the activity's actions in the dataset's
    // order with the delay of today (15/03/2025): 5 days for the action
    // started 01/03 and due 10/03, "-" once it has a completion date.
    void activityPlan()
    {
        DadosAtividade &d = DadosAtividade::instancia();
        QVERIFY(d.AbrirAtividade(m_a.folha) && d.AtualizarMapeamento());
        frmPlanoAcaoInv->show();
        clica(frmPlanoAcaoInv, "spbImprimir");
        QVERIFY2(m_doc, qPrintable(m_t.m_r->texts().join(u'|')));
        QCOMPARE(m_doc->pages.at(0).orientation, QPageLayout::Landscape);
        const QStringList todos = m_doc->texts();
        for (const char *t : {"LEI GERAL DE PROTEÇÃO DE DADOS",
                              "PLANO DE AÇÃO DA ATIVIDADE DE TRATAMENTO: Folha de pagamento", "FOLHA",
                              "AGENTE DE TRATAMENTO:", "ALFA", "PLANO DE AÇÃO", "ATRASO"})
            QVERIFY2(todos.contains(QString::fromUtf8(t)), t);
        QCOMPARE(textos(QStringLiteral("txtTitulo")),
                 (QStringList{"Pagar horas extras", "Conferir descontos", ""}));
        QCOMPARE(textos(QStringLiteral("txtResponsavel")), (QStringList{"Bia", "Bia", ""}));
        // The untitled third action has no person and no delay, so it prints empty and "-".
        QCOMPARE(textos(QStringLiteral("txtAtraso")), (QStringList{"5", "-", "-"}));

        // completed: no delay
        m_t.base.exec(QStringLiteral("UPDATE planoacaoinventario SET DTACON_PLANOINV = '2025-03-12' "
                                     "WHERE ID_PLANOINV = :P"),
                      {{QStringLiteral("P"), m_a.pagar}});
        // The window's dataset is refreshed so the second print sees the new completion date.
        d.qryPLANOINV->refresh();
        clica(frmPlanoAcaoInv, "spbImprimir");
        QCOMPARE(textos(QStringLiteral("txtAtraso")).value(0), QStringLiteral("-"));
    }

    // The activity list's "Atividades de Tratamento com Sugestões para o Plano
    // de Ação": the current activity and each of its actions' title and detail.
    void suggestions()
    {
        m_t.base.exec(QStringLiteral("UPDATE planoacaoinventario SET DESCRI_PLANOINV = 'Calcular as horas' "
                                     "WHERE ID_PLANOINV = :P"),
                      {{QStringLiteral("P"), m_a.pagar}});
        // The responsible person and the agent are set so that "Ana" and "OPERADOR" appear in the
        // activity block.
        m_t.base.exec(QStringLiteral("UPDATE loteprocesso SET RESP_PROCESSO = 'Ana', ID_AGENTE = 1 "
                                     "WHERE ID_PROCESSO = :P"),
                      {{QStringLiteral("P"), m_a.folha}});
        QVERIFY(DadosAtividade::instancia().AbrirAtividade(m_a.folha));
        QVERIFY(ExecutarComando(ComandosInventario::PLANO_SUGESTOES));
        QVERIFY2(m_doc, qPrintable(m_t.m_r->texts().join(u'|')));
        const QStringList todos = m_doc->texts();
        for (const char *t :
             {"LISTAGEM DAS ATIVIDADES DE TRATAMENTO", "FOLHA", "AGENTE:", "ATIVIDADE DE TRATAMENTO", "PAPEL",
              "Folha de pagamento", "Ana", "OPERADOR", "Pagar", "SUGESTÕES PARA O PLANO DE AÇÃO",
              "Pagar horas extras", "Calcular as horas", "Conferir descontos"})
            QVERIFY2(todos.contains(QString::fromUtf8(t)), t);
        // another activity's actions are not printed
        QVERIFY(!todos.contains(QStringLiteral("Avisar candidatos")));
    }

    // The monitor's "Imprimir": the audit entry and the list as shown.
    void monitorList()
    {
        TfrmPlanoAcaoAtividadesArea *f = frmPlanoAcaoAtividadesArea;
        f->show();
        QVERIFY(escolhePorTeclas(f, "cbxFiltro", QStringLiteral("ANDAMENTO")));
        // The log is emptied so that only the entry written by printing remains.
        m_t.base.limparLog();
        clica(f, "spbImprimir");
        QCOMPARE(m_t.base.logs(), QStringList{QStringLiteral("PLANO DE AÇÃO DO INVENTARIO|AGENTE: ALFA")});
        QVERIFY2(m_doc, qPrintable(m_t.m_r->texts().join(u'|')));
        QCOMPARE(m_doc->pages.at(0).orientation, QPageLayout::Landscape);
        QVERIFY(m_doc->texts().contains(QStringLiteral("AREA: FOLHA")));
        QCOMPARE(textos(QStringLiteral("txtTitulo")),
                 (QStringList{"Pagar horas extras", "Conferir descontos"}));
        QCOMPARE(textos(QStringLiteral("txtAtividade")),
                 (QStringList{"Folha de pagamento", "Folha de pagamento"}));
        // With the ANDAMENTO filter only the two FAZENDO actions print, with 5 days and "-".
        QCOMPARE(textos(QStringLiteral("txtAtraso")), (QStringList{"5", "-"}));
        // The filter is put back so the shared monitor window is not left on ANDAMENTO.
        escolhePorTeclas(f, "cbxFiltro", QStringLiteral("TODAS AS AÇÕES"));
    }

    // "Salvar PDF" of each plan paper proposes a name with its activity or
    // area: two plans saved in one folder are two files.
    void proposedFileNames()
    {
        DadosAtividade &d = DadosAtividade::instancia();
        QStringList nomes;
        // Each activity gives two names, one from the plan window's print and one from the
        // suggestions command.
        for (const int atividade : {m_a.folha, m_a.admissao}) {
            QVERIFY(d.AbrirAtividade(atividade) && d.AtualizarMapeamento());
            frmPlanoAcaoInv->show();
            clica(frmPlanoAcaoInv, "spbImprimir");
            QVERIFY2(m_doc, qPrintable(m_t.m_r->texts().join(u'|')));
            nomes << m_doc->suggestedFileName();
            frmPlanoAcaoInv->hide();
            m_doc.reset();
            QVERIFY(ExecutarComando(ComandosInventario::PLANO_SUGESTOES));
            QVERIFY2(m_doc, qPrintable(m_t.m_r->texts().join(u'|')));
            nomes << m_doc->suggestedFileName();
            m_doc.reset();
        }
        // definirArea switches the current area before each monitor print, so the area name goes
        // into the file name.
        for (const int area : {m_a.area, m_a.outra}) {
            QVERIFY(InventarioAtual::instancia().definirArea(area));
            frmPlanoAcaoAtividadesArea->show();
            clica(frmPlanoAcaoAtividadesArea, "spbImprimir");
            QVERIFY2(m_doc, qPrintable(m_t.m_r->texts().join(u'|')));
            nomes << m_doc->suggestedFileName();
            frmPlanoAcaoAtividadesArea->hide();
            m_doc.reset();
        }
        QCOMPARE(nomes,
                 (QStringList{QStringLiteral("PLANO_DE_AÇÃO_DA_ATIVIDADE_-_Folha_de_pagamento.pdf"),
                              QStringLiteral("PLANO_DE_AÇÃO_GERAL_DA_ATIVIDADE_-_Folha_de_pagamento.pdf"),
                              QStringLiteral("PLANO_DE_AÇÃO_DA_ATIVIDADE_-_Admissão.pdf"),
                              QStringLiteral("PLANO_DE_AÇÃO_GERAL_DA_ATIVIDADE_-_Admissão.pdf"),
                              QStringLiteral("PLANO_DE_AÇÃO_DA_ÁREA_-_FOLHA.pdf"),
                              QStringLiteral("PLANO_DE_AÇÃO_DA_ÁREA_-_COMPRAS.pdf")}));
    }
};

QTEST_MAIN(TestRelatoriosPlano)
#include "tst_relatoriosplano.moc"
