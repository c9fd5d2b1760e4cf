#pragma once
// The program with an open controller, a run of a model and the people of its
// support group, for the tests of the action plans of a run: the plan dialog
// opened from the workspace's "Plano", the monitor on a fixture of plans in
// every status (today is 10/03/2026).

#include "../diagnosticos/CenarioTeste.h"

#include <QDir>
#include <QLabel>
#include <QMap>

#include "Comandos.h"
#include "DiagnosticoAtual.h"
#include "uMonitorPlanoAcaoDiagnostico.h"
#include "uPlanoAcaoDiag.h"

class PlanoDiagTeste : public CenarioTeste
{
protected:
    int m_ana = 0;
    int m_bia = 0;
    int m_caio = 0;             // nobody's plans are his
    int m_lote = 0;             // the run the workspace is open on
    QMap<QString, int> m_itens; // the fixture's controls by question ("C1".."C7")

    int pessoa(const QString &nome, int ordem, const QString &email = QStringLiteral("pessoa@exemplo.com.br"))
    {
        return inserirOrg(
            QStringLiteral("INSERT INTO grupoapoio (ID_LICENCIADO, ID_CONTROLADOR, NME_GRUPOAPOIO, "
                           "EMAIL_GRUPOAPOIO, FUNCAO_GRUPOAPOIO, ORDEM) VALUES (1, :C, :N, :E, "
                           "'Jurídico', :O)"),
            {{QStringLiteral("C"), m_ctrl},
             {QStringLiteral("N"), nome},
             {QStringLiteral("E"), email},
             {QStringLiteral("O"), ordem}});
    }

    // The controller, its three people (Caio without plans) and the factors of
    // the responses: 2 keeps a quarter of the risk, 3 and 5 half.
    bool prepararPlanos()
    {
        if (!prepararControlador())
            return false;
        execOrg(QStringLiteral("UPDATE acao SET RESIDUAL_ACAO = 0.5 WHERE ID_ACAO IN (3, 5)"));
        execOrg(QStringLiteral("UPDATE acao SET RESIDUAL_ACAO = 0.25 WHERE ID_ACAO = 2"));
        m_ana = pessoa(QStringLiteral("Ana"), 2);
        m_bia = pessoa(QStringLiteral("Bia"), 1);
        m_caio = pessoa(QStringLiteral("Caio"), 3);
        return true;
    }

    // One control: level, status, person, start, deadline, completion
    // (dd/mm of 2026, empty for none), response and residual.
    void plano(const QString &questao, int nivel, const QString &status, int pessoaId, const QString &inicio,
               const QString &limite, const QString &conclusao)
    {
        const auto data = [](const QString &dm) {
            return dm.isEmpty() ? QVariant(QMetaType(QMetaType::QDate))
                                : QVariant(QDate::fromString(dm + QStringLiteral("/2026"),
                                                             QStringLiteral("dd/MM/yyyy")));
        };
        execOrg(
            QStringLiteral("UPDATE itemdiagnostico SET ID_MATURIDADE = :N, STATUS_DIAGNOSTICO = :S, "
                           "ID_GRUPOAPOIO = :P, INIACAO_DIAGNOSTICO = :I, FIMACAO_DIAGNOSTICO = :L, "
                           "CONCLUSAOACAO_DIAGNOSTICO = :F, PROB_DIAGNOSTICO = 6 - LEAST(:N, 6), "
                           "RISCO_DIAGNOSTICO = IMPAC_DIAGNOSTICO * (6 - LEAST(:N, 6)), ID_ACAO = 2, "
                           "RESIDUAL_ACAO = 3, DESCSUG_DIAGNOSTICO = CONCAT('Sugestão ', ITEM_DIAGNOSTICO) "
                           "WHERE ID_CHAVEDIAGNOSTICO = :K"),
            {{QStringLiteral("N"), nivel},
             {QStringLiteral("S"),
              status.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(status)},
             {QStringLiteral("P"), pessoaId > 0 ? QVariant(pessoaId) : QVariant(QMetaType(QMetaType::Int))},
             {QStringLiteral("I"), data(inicio)},
             {QStringLiteral("L"), data(limite)},
             {QStringLiteral("F"), data(conclusao)},
             {QStringLiteral("K"), m_itens.value(questao)}});
    }

    // The controls of the run m_lote named C1, C2... in the order of their areas.
    void nomearItens()
    {
        m_itens.clear();
        const std::optional<SqlRows> r = m_org->rows(
            QStringLiteral("SELECT ID_CHAVEDIAGNOSTICO FROM itemdiagnostico WHERE ID_LOTEDIAGNOSTICO = :L "
                           "ORDER BY ID_SUBGRUDIAGNOSTICO, ORDEM"),
            {{QStringLiteral("L"), m_lote}});
        int i = 0;
        for (const SqlRow &l : *r) {
            const QString nome = QStringLiteral("C%1").arg(++i);
            m_itens.insert(nome, l.value(0).toInt());
            execOrg(QStringLiteral(
                        "UPDATE itemdiagnostico SET ITEM_DIAGNOSTICO = :Q WHERE ID_CHAVEDIAGNOSTICO = :K"),
                    {{QStringLiteral("Q"), nome}, {QStringLiteral("K"), l.value(0)}});
        }
    }

    // The plan of a control as stored: response / person / start / deadline /
    // completion / status / residual ("-" for none).
    QString gravado(const QString &questao)
    {
        return org(QStringLiteral(
                       "SELECT CONCAT_WS('/', IFNULL(I.ID_ACAO, '-'), IFNULL(G.NME_GRUPOAPOIO, '-'), "
                       "IFNULL(DATE_FORMAT(I.INIACAO_DIAGNOSTICO, '%d.%m.%Y'), '-'), "
                       "IFNULL(DATE_FORMAT(I.FIMACAO_DIAGNOSTICO, '%d.%m.%Y'), '-'), "
                       "IFNULL(DATE_FORMAT(I.CONCLUSAOACAO_DIAGNOSTICO, '%d.%m.%Y'), '-'), "
                       "IFNULL(I.STATUS_DIAGNOSTICO, '-'), I.RESIDUAL_ACAO) FROM itemdiagnostico I LEFT JOIN "
                       "grupoapoio G ON G.ID_GRUPOAPOIO = I.ID_GRUPOAPOIO WHERE I.ID_CHAVEDIAGNOSTICO = :K"),
                   {{QStringLiteral("K"), m_itens.value(questao)}})
            .toString();
    }

    // A run of seven controls C1..C7, one of each kind the monitor tells apart:
    //   C1 "ABERTO" of Ana, late; C2 "ANDAMENTO" of Ana, late; C3 "CONCLUÍDO"
    //   of Ana; C4 not applicable yet "ABERTO" of Ana; C5 without a status,
    //   started without a deadline; C6 "ANDAMENTO" of Bia, not late; C7
    //   "ABERTO" of nobody, not started.
    void runDoMonitor()
    {
        modelo(6);
        m_lote = cenario();
        nomearItens();
        plano(QStringLiteral("C1"), 3, QStringLiteral("ABERTO"), m_ana, QStringLiteral("01/03"),
              QStringLiteral("09/03"), {});
        plano(QStringLiteral("C2"), 2, QStringLiteral("ANDAMENTO"), m_ana, QStringLiteral("01/03"),
              QStringLiteral("09/03"), {});
        plano(QStringLiteral("C3"), 4, QStringLiteral("CONCLUÍDO"), m_ana, QStringLiteral("01/03"),
              QStringLiteral("09/03"), QStringLiteral("08/03"));
        plano(QStringLiteral("C4"), 6, QStringLiteral("ABERTO"), m_ana, {}, {}, {});
        plano(QStringLiteral("C5"), 1, {}, 0, QStringLiteral("01/03"), {}, {});
        plano(QStringLiteral("C6"), 5, QStringLiteral("ANDAMENTO"), m_bia, QStringLiteral("01/03"),
              QStringLiteral("20/03"), {});
        plano(QStringLiteral("C7"), 2, QStringLiteral("ABERTO"), 0, {}, {}, {});
        DiagnosticoAtual::instancia().abrirCenario(m_lote);
    }

    // The questions the list shows, in its order.
    static QStringList listados(TfrmMonitorPlanoAcaoDiagnostico *f)
    {
        QStringList out;
        Dataset *ds = f->qryPlanoAcao;
        const int q = ds->fieldIndex(QStringLiteral("ITEM_DIAGNOSTICO"));
        for (int r = 0, n = ds->isActive() ? ds->recordCount() : 0; r < n; ++r)
            out << ds->rowValue(r, q).toString();
        return out;
    }

    // The five counters as shown: Total, A Fazer, Fazendo, Concluídos, Atrasados.
    static QString contadores(TfrmMonitorPlanoAcaoDiagnostico *f)
    {
        QStringList out;
        for (const char *nome : {"lblTOTAL", "lblABERTO", "lblANDAMENTO", "lblCONCLUIDO", "lblATRASADA"})
            out << w<QLabel>(f, nome)->text();
        return out.join(u'/');
    }

    // The monitor shown on the open run.
    TfrmMonitorPlanoAcaoDiagnostico *monitor()
    {
        TfrmMonitorPlanoAcaoDiagnostico *f = frmMonitorPlanoAcaoDiagnostico;
        if (f->isVisible())
            f->hide();
        f->show();
        QCoreApplication::processEvents();
        return f;
    }
};
