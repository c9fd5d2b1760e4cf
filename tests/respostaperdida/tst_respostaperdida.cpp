// A new record saved through its window while the relay in front of the server
// loses a reply (the commit's, or a statement's inside the save), the natural
// retry after it, and the next edit: every case ends with one stored copy, its
// dependent rows once, and the window saying what happened. The program
// connects through the relay; the test reads the rows on its own connection.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

#include "ChatPeer.h"
#include "Clock.h"
#include "Configuracao.h"
#include "Connection.h"
#include "DadosAtividade.h"
#include "Dataset.h"
#include "DiagnosticoAtual.h"
#include "EditorGovernanca.h"
#include "InventarioAtual.h"
#include "ProgramaTeste.h"
#include "RegrasSolicitacao.h"
#include "ReleTeste.h"
#include "RequisicaoAssistente.h"
#include "Respondentes.h"
#include "Servicos.h"
#include "ServicosInventario.h"
#include "Sessao.h"
#include "SqlText.h"
#include "TestDb.h"
#include "TextosModelos.h"
#include "uControladorAtual.h"
#include "uCriarAreanegocio.h"
#include "uCriarDiagnostico.h"
#include "uCriarLoteDiagnostico.h"
#include "uCriarProjetoInventario.h"
#include "uDepartamento.h"
#include "uDetalheCriarAtividade.h"
#include "uDetalheProjetoInventario.h"
#include "uEditarAtividade.h"
#include "uGridAtividade.h"
#include "uLogInventario.h"
#include "uManutencaoDSAR.h"
#include "uModeloDiagnostico.h"
#include "uRequisicaoTitular.h"
#include "uRespondentesDiagnostico.h"
#include "uSelecionarRiscos.h"
#include "uTabelasAuxiliares.h"

namespace {

// The pinned clock's date; the request's typed date, its protocol and the stored request date all
// come from it.
const QDate HOJE(2025, 3, 10);

// The window a case saves through.
enum class Janela
{
    Solicitacao, // data-subject requests: "Nova"
    Atividade,   // the activity list: "Nova"
    Area,        // the business areas: "Novo"
    Catalogo,    // the catalogues' legal bases: "Novo", the row edited in the same window
    Risco,       // an activity's risks: "Novo", with the measures the catalogue suggests
    Diagnostico, // the diagnostics: "Novo", a run copied from a model
    Selecao,     // an activity's risks: "Incluir" of the picker, each risk with its measures
    Duplicacao,  // the diagnostic models: "Duplicar"
    Plano,       // an activity's stored risk: "Plano de Ação", the switch on
    Versao,      // an activity's versions: "Criar Cópia"
    Respondente, // the respondents of a run: "Novo"
    Mapear       // the activity editor: "Mapear", the area's mapping copied
};

} // namespace

// Registers Janela with Qt's meta-type system, which QTest::addColumn<Janela> and QFETCH need.
Q_DECLARE_METATYPE(Janela)

class TestRespostaPerdida : public ProgramaTeste
{
    Q_OBJECT

    int m_ctl = 0;
    // The controller, department and business area are inserted again by init() for every test, so
    // their ids change from test to test and must be read from these members.
    int m_dep = 0;
    int m_area = 0;
    // Overwritten by abrirRiscos() and atividadeAberta() with the activity each inserts; copias()
    // reads it for the plan, version and mapping counts.
    int m_atv = 0;
    // The diagnostic run inserted by novoRespondente(); copias() counts respondents and answers of
    // this run only.
    int m_cenario = 0;
    // Removed with its contents when the test object is destroyed. copiarVersao() points PASTA_ATV
    // at it, and a controller's files land under its zero-padded id.
    QTemporaryDir m_pastas;     // the versions' folders, one per controller
    // Taken between the two tries, so arquivoPrimeira=1 shows that the first try wrote its file
    // although its outcome was unknown.
    int m_arquivosPrimeira = 0; // the version files after the first "Criar Cópia"

    // A null result, such as MAX over an empty table, reads as 0.
    int conta(const QString &sql) { return org(sql).toInt(); }

    // The window's editor, open on a new record with its fields filled.
    QWidget *abrirNovo(Janela janela)
    {
        // Only the request, business area, catalogue and risk windows are opened here. The others
        // are modal dialogs or list buttons driven by their own helpers, so umaCopia() never sends
        // them here.
        switch (janela) {
        case Janela::Solicitacao: {
            // The manager list must be shown before its Nova button is pressed; the editor that
            // opens is the separate frmManutencaoDSAR form.
            frmRequisicaoTitular->show();
            aperta(frmRequisicaoTitular, "spbNova");
            TfrmManutencaoDSAR *e = frmManutencaoDSAR;
            digita(e, "edtNOME_SOLICITACAO", QStringLiteral("maria"));
            digita(e, "edtSOBRENOME_SOLICITACAO", QStringLiteral("souza"));
            digita(e, "edtEMAIL_SOLICITACAO", QStringLiteral("maria@exemplo.test"));
            digita(e, "edtConfirmaEmail", QStringLiteral("maria@exemplo.test"));
            // The date is typed as bare digits, day first: 10 March 2025, the pinned date.
            digita(e, "edtDTAPED_SOLICITACAO", QStringLiteral("10032025"));
            // The right that init() inserts with ID_DT 1 and a 15-day answer time.
            escolhe(e, "cbxSolicitacao", QStringLiteral("ACESSO AOS DADOS"));
            return e;
        }
        case Janela::Atividade:
        case Janela::Diagnostico:
        case Janela::Selecao:
        case Janela::Duplicacao:
        case Janela::Plano:
        case Janela::Versao:
        case Janela::Respondente:
        case Janela::Mapear:
            return nullptr; // a modal dialog or a button of a list: see salvarAtividade(), ...
        case Janela::Area: {
            // Reaches the area editor as a user does: the inventory entry of the side menu, the
            // department located in its list, its projects opened, then Novo.
            m_menu->entrada(QStringLiteral("pnlInventario"))->click();
            frmDepartamento->qryDEP->locate(QStringLiteral("ID_DEP"), m_dep);
            clica(frmDepartamento, "spbAbrir");
            clica(frmCriarProjetoInventario, "spbNovo");
            TfrmDetalheProjetoInventario *d = frmDetalheProjetoInventario;
            digita(w<QLineEdit>(d, "edtTitulo"), QStringLiteral("COMPRAS"));
            digita(w<QPlainTextEdit>(d, "mmObs"), QStringLiteral("Compras de insumos"));
            return d;
        }
        case Janela::Catalogo: {
            auto *f =
                qobject_cast<TfrmTabelasAuxiliares *>(formulario(QStringLiteral("frmTabelasAuxiliares")));
            if (!f)
                return nullptr;
            f->show();
            // Switches to the legal bases tab. Only the description is typed; the detail is added
            // before the second Salvar.
            w<QTabWidget>(f, "pgcTabelas")->setCurrentIndex(TfrmTabelasAuxiliares::pgBL);
            clica(f, "spbNovo");
            digita(w<QLineEdit>(f, "edtDESC_BL"), QStringLiteral("Consentimento"));
            return f;
        }
        case Janela::Risco: {
            EditorGovernanca *j = abrirRiscos();
            if (!j)
                return nullptr;
            // The catalogue risk is chosen on a new row; its detail is left for the second Salvar.
            aperta(j, "spbNovo");
            escolhe(j, "cbxRP", QStringLiteral("VAZAMENTO"));
            return j;
        }
        }
        // Reached only with a value outside the enum, since every listed case returns.
        return nullptr;
    }

    // The risks of an activity of the area, the catalogue's VAZAMENTO
    // suggesting the measure BACKUP: the risks' window open on it.
    EditorGovernanca *abrirRiscos()
    {
        // The catalogue risk VAZAMENTO, with probability 4 and impact 3, is linked below to every
        // security measure. init() inserts only BACKUP, so the risk suggests exactly one measure.
        const int rp =
            inserirOrg(QStringLiteral("INSERT INTO riscoprivacidade (ID_LICENCIADO, DESC_RP, DET_RP, "
                                      "PROB_RP, IMPAC_RP) VALUES (1, 'VAZAMENTO', 'vazamento', 4, 3)"));
        execOrg(
            QStringLiteral("INSERT INTO riscosmedidas (ID_LICENCIADO, ID_RP, ID_MS, DET_RM) SELECT 1, :R, "
                           "ID_MS, 'Copia diaria' FROM medidaseguranca"),
            {{QStringLiteral("R"), rp}});
        // Each call inserts a new activity in the current controller and area.
        m_atv =
            inserirOrg(QStringLiteral("INSERT INTO loteprocesso (ID_LICENCIADO, ID_CONTROLADOR, ID_LOTEMAP, "
                                      "TITULO_PROCESSO, FINALIDADE_PROCESSO, RESP_PROCESSO) VALUES (1, :C, "
                                      ":A, 'Folha', 'Pagar', 'Ana')"),
                       {{QStringLiteral("C"), m_ctl}, {QStringLiteral("A"), m_area}});
        DadosAtividade &dados = DadosAtividade::instancia();
        // The activity is opened first and its mapping refreshed after; if either fails, the
        // window is not opened and nullptr is returned.
        if (!dados.AbrirAtividade(m_atv) || !dados.AtualizarMapeamento())
            return nullptr;
        auto *j = qobject_cast<EditorGovernanca *>(formulario(QStringLiteral("frmRPProcesso")));
        if (!j)
            return nullptr;
        j->Abrir();
        // Lets pending events from Abrir() be handled before the caller presses buttons on the
        // window.
        QCoreApplication::processEvents();
        return j;
    }

    // A model of one area and two controls.
    int modeloLgpd()
    {
        // One model, one area of it and two items with probability 5, impact 4 and risk 20. A run
        // copied from it has two controls, and a duplicate gives 2 models, 2 areas and 4 controls
        // in all.
        const int modelo =
            inserirOrg(QStringLiteral("INSERT INTO modelomaturidade (DESC_MODMATURIDADE, ORDEM, "
                                      "ID_LICENCIADO) VALUES ('MODELO LGPD', 1, 1)"));
        const int area = inserirOrg(QStringLiteral("INSERT INTO grupomaturidade (ID_MODMATURIDADE, "
                                                   "DESC_GRUMATURIDADE, ORDEM, ID_LICENCIADO) VALUES (:M, "
                                                   "'Governança', 1, 1)"),
                                    {{QStringLiteral("M"), modelo}});
        for (int i = 1; i <= 2; ++i)
            execOrg(
                QStringLiteral("INSERT INTO itemmaturidade (ID_MODMATURIDADE, ID_GRUMATURIDADE, "
                               "DESC_ITEMMATURIDADE, PROB_ITEMMATURIDADE, IMPAC_ITEMMATURIDADE, "
                               "RISCO_ITEMMATURIDADE, ORDEM, ID_LICENCIADO) VALUES (:M, :A, :P, 5, 4, 20, "
                               ":O, 1)"),
                {{QStringLiteral("M"), modelo},
                 {QStringLiteral("A"), area},
                 {QStringLiteral("P"), QStringLiteral("Pergunta %1").arg(i)},
                 {QStringLiteral("O"), i}});
        return modelo;
    }

    // Whether the window shows the record stored: its editor closed, or (a
    // list edited in the same window) the list back in browse.
    static bool gravado(QWidget *editor)
    {
        // Windows built on CicloCadastro edit rows inside their own list, so there "stored" means
        // the dataset is neither editing nor holding unsent updates. Any other editor closes once
        // it has stored.
        if (auto *c = dynamic_cast<CicloCadastro *>(editor))
            return !c->dataset()->isEditing() && !c->dataset()->hasPendingUpdates();
        return !editor->isVisible();
    }

    // "Salvar" (the request's e-mail question answered No); the messages shown.
    QStringList salvar(QWidget *editor, const char *botao = "spbSalvar")
    {
        // Answers are queued before the click because the questions appear during it. The returned
        // texts are errors, then warnings, then notices; the recorder is cleared again so the next
        // check starts empty.
        m_r->clear();
        if (editor == frmManutencaoDSAR)
            m_r->answerNo();
        if (editor == frmModeloDiagnostico)
            m_r->answerYes(); // "Duplicar"'s question
        clica(editor, botao);
        // every message but the request's e-mail question
        const QStringList textos = m_r->texts(DialogKind::Error) + m_r->texts(DialogKind::Warning) +
                                   m_r->texts(DialogKind::Information);
        m_r->clear();
        return textos;
    }

    // The new-activity dialog is modal: filled and saved from inside its loop;
    // a save that did not go through is tried once more, as a person would.
    QStringList salvarAtividade(const QString &comando, QStringList *segunda)
    {
        // quandoAbrir() registers code to run once the modal dialog is up, so it must come before
        // the Nova click, which returns only when the dialog closes. A failed QVERIFY inside
        // leaves only the lambda.
        QStringList primeira;
        quandoAbrir([&] {
            TfrmDetalheCriarAtividade *d = frmDetalheCriarAtividade;
            QTest::keyClicks(w<QLineEdit>(d, "edtTITULO_PROCESSO"), QStringLiteral("Folha de pagamento"));
            w<QPlainTextEdit>(d, "mmoFINALIDADE_PROCESSO")
                ->setPlainText(QStringLiteral("Pagar os empregados"));
            QVERIFY(rele(comando));
            primeira = salvar(d);
            // A dialog still visible means the first Salvar did not store; the relay lets
            // everything through and the same filled dialog is saved again without retyping.
            if (d->isVisible()) {
                QVERIFY(rele(QStringLiteral("dentro")));
                *segunda = salvar(d);
            }
            // If both tries failed, Voltar closes the dialog so its modal loop ends and the click
            // below returns.
            if (d->isVisible())
                clica(d, "spbVoltar");
        });
        frmGridAtividade->show();
        clica(frmGridAtividade, "spbNova");
        return primeira;
    }

    // The new-run dialog is modal too: a model of one area and two controls,
    // the run typed and saved from inside its loop, then once more.
    QStringList salvarDiagnostico(const QString &comando, QStringList *segunda)
    {
        // The model must exist before the diagnostics window opens, so that the dialog's model
        // list includes it.
        modeloLgpd();
        m_menu->entrada(QStringLiteral("pnlDiagnostico"))->click();
        QCoreApplication::processEvents();
        QStringList primeira;
        quandoAbrir([&] {
            DialogoNovoLote *d = frmCriarLoteDiagnostico;
            // whatever fails here, the dialog does not stay open
            const auto fechar = qScopeGuard([d] {
                if (d->isVisible())
                    clica(d, "btnCancelar");
            });
            // Picks the model by its description in the dialog's own list; without it there is
            // nothing to copy.
            QVERIFY(
                d->qryModelos->locate(QStringLiteral("DESC_MODMATURIDADE"), QStringLiteral("MODELO LGPD")));
            digita(d, "edtTitulo", QStringLiteral("Ciclo 2025"));
            digita(d, "edtRespEdicao", QStringLiteral("Ana"));
            digita(d, "edtRespValidacao", QStringLiteral("Bia"));
            digita(d, "edtLimite", QStringLiteral("30/04/2025"));
            QVERIFY(rele(comando));
            primeira = salvar(d, "btnSalvar");
            if (d->isVisible()) {
                QVERIFY(rele(QStringLiteral("dentro")));
                *segunda = salvar(d, "btnSalvar");
            }
        });
        // Opens the modal dialog. The registered code runs inside it, and the guard's Cancelar
        // ends the loop if the dialog is still up.
        clica(frmCriarDiagnostico, "spbNovo");
        return primeira;
    }

    // "Incluir" of the picker with the catalogue's risk selected, and once
    // more when the first did not go through; the picker stays open.
    QStringList incluirRisco(const QString &comando, QStringList *segunda)
    {
        // Setup failures come back as a message list instead of failing here, so umaCopia() prints
        // them when it compares the first try's messages.
        EditorGovernanca *j = abrirRiscos();
        if (!j)
            return {QStringLiteral("the risks' window did not open")};
        aperta(j, "spbSelecionar");
        TfrmSelecionarRiscos *s = frmSelecionarRiscos;
        if (!s->isVisible())
            return {QStringLiteral("the picker did not open")};
        auto *g = w<QTableView>(s, "dbgCatalogo");
        // After the old selection is cleared, only whole rows whose first column reads VAZAMENTO
        // are selected.
        g->clearSelection();
        for (int i = 0; i < g->model()->rowCount(); ++i)
            if (g->model()->index(i, 0).data().toString() == QStringLiteral("VAZAMENTO"))
                g->selectionModel()->select(g->model()->index(i, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        if (!rele(comando))
            return {QStringLiteral("relay")};
        const QStringList primeira = salvar(s, "spbIncluir");
        // Success is judged by the activity's risk list: an empty list means Incluir did not
        // store, so it is pressed once more with the relay letting everything through.
        if (DadosAtividade::instancia().qryRPProcesso->recordCount() == 0) {
            rele(QStringLiteral("dentro"));
            *segunda = salvar(s, "spbIncluir");
        }
        return primeira;
    }

    // "Plano de Ação" on a risk stored with the switch on (its save made one
    // item), and once more when the first did not go through.
    QStringList planoDeAcao(const QString &comando, QStringList *segunda)
    {
        // With RP_PLANO on, storing a risk already makes one action-plan item, which is why two
        // items are expected: one from the risk and one from the button.
        execOrg(QStringLiteral("UPDATE configwmq SET RP_PLANO = 1"));
        EditorGovernanca *j = abrirRiscos();
        if (!j)
            return {QStringLiteral("the risks' window did not open")};
        aperta(j, "spbNovo");
        escolhe(j, "cbxRP", QStringLiteral("VAZAMENTO"));
        // The risk must store with no message before the relay is armed; otherwise the case would
        // be timing the wrong save.
        if (const QStringList e = salvar(j); !e.isEmpty() || !gravado(j))
            return {QStringLiteral("the risk was not stored: ") + e.join(u'|')};
        // Counted after the risk's own item, so the final check sees only what the button added.
        const int antes = conta(QStringLiteral("SELECT COUNT(*) FROM planoacaoinventario"));
        if (!rele(comando))
            return {QStringLiteral("relay")};
        const QStringList primeira = salvar(j, "spbPlano");
        // Here any message from the first click counts as a failed try, since the risks' window
        // stays open either way.
        if (!primeira.isEmpty()) {
            rele(QStringLiteral("dentro"));
            *segunda = salvar(j, "spbPlano");
        }
        // A missing item is reported through the second try's messages, which umaCopia() requires
        // to be empty.
        if (conta(QStringLiteral("SELECT COUNT(*) FROM planoacaoinventario")) == antes)
            segunda->append(QStringLiteral("no item made"));
        return primeira;
    }

    // "Duplicar" on the model (the question answered Yes), and once more when
    // the first did not go through; the message of a copy made left out.
    QStringList duplicarModelo(const QString &comando, QStringList *segunda)
    {
        // The model is inserted before the models' window opens, then located in its list by id.
        const int modelo = modeloLgpd();
        m_menu->entrada(QStringLiteral("pnlModDiag"))->click();
        QCoreApplication::processEvents();
        TfrmModeloDiagnostico *f = frmModeloDiagnostico;
        if (!f || !f->qryMODELO->locate(QStringLiteral("ID_MODMATURIDADE"), modelo))
            return {QStringLiteral("the models' window did not open")};
        if (!rele(comando))
            return {QStringLiteral("relay")};
        QStringList primeira = salvar(f, "spbDuplicar");
        // the list, read again while the server is still away, says it could not be read
        if (primeira.size() == 2 && primeira.last().startsWith(QStringLiteral("Sem conexão")))
            primeira.removeLast();
        // The completion message means the copy was made, and it is removed so it does not count
        // as a warning. Without it, the button is pressed again with the relay open, and that
        // press must report completion.
        if (!primeira.removeOne(TextosModelos::DUPLICACAO_FINALIZADA)) {
            rele(QStringLiteral("dentro"));
            *segunda = salvar(f, "spbDuplicar");
            if (!segunda->removeOne(TextosModelos::DUPLICACAO_FINALIZADA))
                segunda->append(QStringLiteral("no copy made"));
        }
        return primeira;
    }

    // An activity of the area, open as the current one.
    int atividadeAberta()
    {
        m_atv =
            inserirOrg(QStringLiteral("INSERT INTO loteprocesso (ID_LICENCIADO, ID_CONTROLADOR, ID_LOTEMAP, "
                                      "TITULO_PROCESSO, FINALIDADE_PROCESSO, RESP_PROCESSO) VALUES (1, :C, "
                                      ":A, 'Folha', 'Pagar', 'Ana')"),
                       {{QStringLiteral("C"), m_ctl}, {QStringLiteral("A"), m_area}});
        // Returns the id only when the activity opened as the current one, and 0 otherwise, which
        // callers treat as failure.
        return DadosAtividade::instancia().AbrirAtividade(m_atv) ? m_atv : 0;
    }

    // The version files of the controller's folder.
    int arquivosVersao() const
    {
        // The folder is the temporary directory, then the controller id padded to four digits,
        // then LOGINVENTARIO; controller 7 gives 0007/LOGINVENTARIO. Only *.PDF files are counted.
        return QDir(m_pastas.filePath(QStringLiteral("%1/LOGINVENTARIO").arg(m_ctl, 4, 10, QLatin1Char('0'))))
            .entryList({QStringLiteral("*.PDF")}, QDir::Files)
            .size();
    }

    // "Criar Cópia" of the activity's versions (a modal dialog), and once more
    // when the first did not go through.
    QStringList copiarVersao(const QString &comando, QStringList *segunda)
    {
        // Points PASTA_ATV at the temporary directory, so the version files are written where
        // arquivosVersao() counts them.
        execOrg(QStringLiteral("UPDATE configwmq SET PASTA_ATV = :P"),
                {{QStringLiteral("P"), m_pastas.path()}});
        auto *f = qobject_cast<TfrmLogInventario *>(formulario(QStringLiteral("frmLogInventario")));
        if (!f || !atividadeAberta())
            return {QStringLiteral("the versions' window did not open")};
        QStringList primeira;
        quandoAbrir([&] {
            // Voltar is pressed on every exit, so the modal dialog never stays open.
            const auto fechar = qScopeGuard([f] { clica(f, "spbVoltar"); });
            QVERIFY(rele(comando));
            primeira = salvar(f, "spbCopia");
            // the file stays while the outcome is not known
            m_arquivosPrimeira = arquivosVersao();
            // Any message after the first Criar Cópia counts as a failed try, so the button is
            // pressed again with the relay open.
            if (!primeira.isEmpty()) {
                QVERIFY(rele(QStringLiteral("dentro")));
                *segunda = salvar(f, "spbCopia");
            }
        });
        // Opens the modal versions dialog; the code registered above runs inside it.
        f->Abrir();
        return primeira;
    }

    // "Novo" of the run's respondents, a person of the support group chosen,
    // "Salvar", and once more when the first did not go through; the
    // invitation's outcome (no mail account here) left out.
    QStringList novoRespondente(const QString &comando, QStringList *segunda)
    {
        // The run gets three items, so a stored respondent must have three answer rows.
        m_cenario = inserirOrg(QStringLiteral("INSERT INTO lotediagnostico (ID_LICENCIADO, ID_CONTROLADOR, "
                                              "TITULO_LOTEDIAGNOSTICO) VALUES (1, :C, 'Ciclo 2025')"),
                               {{QStringLiteral("C"), m_ctl}});
        for (int i = 1; i <= 3; ++i)
            execOrg(QStringLiteral(
                        "INSERT INTO itemdiagnostico (ID_LICENCIADO, ID_CONTROLADOR, ID_LOTEDIAGNOSTICO, "
                        "ID_GRUDIAGNOSTICO, ID_SUBGRUDIAGNOSTICO, ITEM_DIAGNOSTICO, DET_DIAGNOSTICO, "
                        "ID_MATURIDADE, PROB_DIAGNOSTICO, IMPAC_DIAGNOSTICO, RISCO_DIAGNOSTICO, ID_ACAO, "
                        "ORDEM) VALUES (1, :C, :L, 7, 70, :P, 'Explicação', 9, 2, 4, 8, 5, :O)"),
                    {{QStringLiteral("C"), m_ctl},
                     {QStringLiteral("L"), m_cenario},
                     {QStringLiteral("P"), QStringLiteral("Pergunta %1").arg(i)},
                     {QStringLiteral("O"), i}});
        execOrg(QStringLiteral("INSERT INTO grupoapoio (ID_LICENCIADO, ID_CONTROLADOR, NME_GRUPOAPOIO, "
                               "EMAIL_GRUPOAPOIO, FUNCAO_GRUPOAPOIO) VALUES (1, :C, 'Bruno Lima', "
                               "'bruno@exemplo.test', 'Jurídico')"),
                {{QStringLiteral("C"), m_ctl}});
        // The run is made the current one before the window is shown; if that fails, the case
        // stops with a message.
        if (!DiagnosticoAtual::instancia().definirCenario(m_cenario))
            return {QStringLiteral("the run could not be opened")};
        TfrmRespondentesDiagnostico *f = frmRespondentesDiagnostico;
        f->show();
        QCoreApplication::processEvents();
        clica(f, "spbNovo");
        escolhe(f, "cbxRespondente", QStringLiteral("Bruno Lima"));
        digita(f, "edtCriacao", QStringLiteral("10/03/2025"));
        digita(f, "edtLimite", QStringLiteral("20/03/2025"));
        // the save's errors; once stored, after the invitation's outcome (a warning or a notice)
        const auto salvo = [this, f] {
            m_r->clear();
            clica(f, "spbSalvar");
            // A closed detail panel means the respondent is stored and an invitation was
            // attempted. Waiting up to 30 seconds for its warning or notice keeps that message out
            // of the next check, and a timed-out wait is ignored.
            if (!w<QFrame>(f, "pnlDetalhe")->isVisible())
                (void)QTest::qWaitFor(
                    [this] {
                        return !m_r->texts(DialogKind::Warning).isEmpty() ||
                               !m_r->texts(DialogKind::Information).isEmpty();
                    },
                    30000);
            const QStringList erros = m_r->texts(DialogKind::Error);
            m_r->clear();
            return erros;
        };
        if (!rele(comando))
            return {QStringLiteral("relay")};
        const QStringList primeira = salvo();
        // The detail panel still showing means the save did not go through, so it is tried once
        // more.
        if (w<QFrame>(f, "pnlDetalhe")->isVisible()) {
            rele(QStringLiteral("dentro"));
            *segunda = salvo();
        }
        return primeira;
    }

    // "Mapear" of the activity editor (the question answered Yes, the panel's
    // "Confirmar"), another activity of the area mapping CLIENTE; once more
    // when the first did not go through.
    QStringList mapear(const QString &comando, QStringList *segunda)
    {
        // Another activity of the same area maps the item CLIENTE in group 2. Mapear copies that
        // mapping into the activity opened below, which must then hold one mapping row.
        const int outra =
            inserirOrg(QStringLiteral("INSERT INTO loteprocesso (ID_LICENCIADO, ID_CONTROLADOR, ID_LOTEMAP, "
                                      "TITULO_PROCESSO, FINALIDADE_PROCESSO, RESP_PROCESSO) VALUES (1, :C, "
                                      ":A, 'Outra', 'Comprar', 'Bia')"),
                       {{QStringLiteral("C"), m_ctl}, {QStringLiteral("A"), m_area}});
        const int sub = inserirOrg(QStringLiteral("INSERT INTO subgrupo5w2h (ID_LICENCIADO, ID_GRUPO5W2H, "
                                                  "DESC_SUBGRUPO5W2H) VALUES (1, 2, 'CLIENTE')"));
        const int item = inserirOrg(QStringLiteral("INSERT INTO item5w2h (ID_LICENCIADO, ID_GRUPO5W2H, "
                                                   "ID_SUBGRUPO5W2H, DESC_ITEM5W2H) VALUES (1, 2, :S, "
                                                   "'CLIENTE')"),
                                    {{QStringLiteral("S"), sub}});
        execOrg(QStringLiteral("INSERT INTO mapeamentodados (ID_LICENCIADO, ID_PROCESSO, ID_GRUPO5W2H, "
                               "ID_SUBGRUPO5W2H, ID_ITEM5W2H, DET_MD, CHK_MD) VALUES (1, :P, 2, :S, :I, "
                               "'cliente', 0)"),
                {{QStringLiteral("P"), outra}, {QStringLiteral("S"), sub}, {QStringLiteral("I"), item}});
        // atividadeAberta() replaces m_atv with a fresh activity; that activity is the one located
        // in the grid and edited.
        if (!atividadeAberta())
            return {QStringLiteral("the activity could not be opened")};
        frmGridAtividade->show();
        if (!frmGridAtividade->qryAtividadeGrid->locate(QStringLiteral("ID_PROCESSO"), m_atv))
            return {QStringLiteral("the activity is not listed")};
        clica(frmGridAtividade, "spbAbrir");
        QCoreApplication::processEvents();
        TfrmEditarAtividade *f = frmEditarAtividade;
        // Mapear asks a question before it shows its panel, so Yes is queued before the click.
        m_r->answerYes();
        clica(f, "spbMapear");
        if (!w<QWidget>(f, "pnlCopia")->isVisible())
            return {QStringLiteral("the copy's panel did not open")};
        if (!rele(comando))
            return {QStringLiteral("relay")};
        const QStringList primeira = salvar(f, "spbConfirmarCopia");
        // The copy panel still open means Confirmar did not store, so it is pressed again once the
        // relay lets everything through.
        if (w<QWidget>(f, "pnlCopia")->isVisible()) {
            rele(QStringLiteral("dentro"));
            *segunda = salvar(f, "spbConfirmarCopia");
        }
        return primeira;
    }

    // What one copy means for each window, as "fact=value" lines.
    QStringList copias(Janela janela)
    {
        switch (janela) {
        case Janela::Solicitacao: {
            // The newest id is the request this case stored. Its stored protocol must equal the
            // one computed from the pinned date and that id, and the comparison prints as 1 or 0.
            const int id = conta(QStringLiteral("SELECT MAX(ID_SOLICITACAO) FROM solicitacaotitular"));
            return {QStringLiteral("pedidos=%1")
                        .arg(conta(QStringLiteral("SELECT COUNT(*) FROM solicitacaotitular"))),
                    QStringLiteral("protocolo=%1")
                        .arg(org(QStringLiteral("SELECT PROTOCOLO_SOLICITACAO FROM solicitacaotitular "
                                                "WHERE ID_SOLICITACAO = :I"),
                                 {{QStringLiteral("I"), id}})
                                 .toString() == Solicitacao::Protocolo(HOJE, id)),
                    QStringLiteral("lista=%1").arg(frmRequisicaoTitular->qryCadST->recordCount())};
        }
        // porque counts WHY items named after the activity's title, which the activity's save
        // creates; medidas counts activity measures, expected from the single measure init()
        // inserts.
        case Janela::Atividade:
            return {
                QStringLiteral("atividades=%1")
                    .arg(conta(QStringLiteral("SELECT COUNT(*) FROM loteprocesso"))),
                QStringLiteral("porque=%1")
                    .arg(conta(QStringLiteral(
                        "SELECT COUNT(*) FROM item5w2h WHERE DESC_ITEM5W2H = 'Folha de pagamento'"))),
                QStringLiteral("medidas=%1").arg(conta(QStringLiteral("SELECT COUNT(*) FROM msprocesso")))};
        // Counts the new area, the group-3 subgroup of the same name, and the area joined to that
        // subgroup. A second subgroup made by a retry or by the later edit would make subgrupos 2.
        case Janela::Area:
            return {
                QStringLiteral("areas=%1")
                    .arg(conta(QStringLiteral(
                        "SELECT COUNT(*) FROM lotemapeamento WHERE TITULO_LOTEMAP = 'COMPRAS'"))),
                QStringLiteral("subgrupos=%1")
                    .arg(conta(QStringLiteral("SELECT COUNT(*) FROM subgrupo5w2h WHERE ID_GRUPO5W2H = 3 "
                                              "AND DESC_SUBGRUPO5W2H = 'COMPRAS'"))),
                QStringLiteral("ligada=%1")
                    .arg(conta(QStringLiteral(
                        "SELECT COUNT(*) FROM lotemapeamento L JOIN subgrupo5w2h S ON S.ID_SUBGRUPO5W2H = "
                        "L.ID_SUBGRUPO5W2H WHERE L.TITULO_LOTEMAP = 'COMPRAS' AND S.DESC_SUBGRUPO5W2H = "
                        "'COMPRAS'")))};
        // detalhe is 1 only when the detail typed before the second Salvar went onto the row the
        // first one stored, not onto a new row.
        case Janela::Catalogo:
            return {QStringLiteral("bases=%1").arg(conta(QStringLiteral("SELECT COUNT(*) FROM baseslegais"))),
                    QStringLiteral("detalhe=%1")
                        .arg(conta(QStringLiteral("SELECT COUNT(*) FROM baseslegais WHERE DESC_BL = "
                                                  "'Consentimento' AND DET_BL = 'Art. 7, I'"))),
                    QStringLiteral("lista=%1").arg(frmTabelasAuxiliares->qryBL->recordCount())};
        // Runs and controls are counted across the whole table; the model gives two controls per
        // run.
        case Janela::Diagnostico:
            return {QStringLiteral("ciclos=%1")
                        .arg(conta(QStringLiteral("SELECT COUNT(*) FROM lotediagnostico"))),
                    QStringLiteral("controles=%1")
                        .arg(conta(QStringLiteral("SELECT COUNT(*) FROM itemdiagnostico")))};
        case Janela::Selecao:
            return {QStringLiteral("riscos=%1").arg(conta(QStringLiteral("SELECT COUNT(*) FROM rpprocesso"))),
                    QStringLiteral("medidas=%1")
                        .arg(conta(QStringLiteral("SELECT COUNT(*) FROM medidasrpprocesso"))),
                    QStringLiteral("lista=%1").arg(DadosAtividade::instancia().qryRPProcesso->recordCount())};
        // All models, areas and items, the originals included, plus the rows of the models list.
        case Janela::Duplicacao:
            return {
                QStringLiteral("modelos=%1")
                    .arg(conta(QStringLiteral("SELECT COUNT(*) FROM modelomaturidade"))),
                QStringLiteral("areas=%1").arg(conta(QStringLiteral("SELECT COUNT(*) FROM grupomaturidade"))),
                QStringLiteral("controles=%1")
                    .arg(conta(QStringLiteral("SELECT COUNT(*) FROM itemmaturidade"))),
                QStringLiteral("lista=%1").arg(frmModeloDiagnostico->qryMODELO->recordCount())};
        // Counts only this activity's action-plan items whose title contains VAZAMENTO.
        case Janela::Plano:
            return {
                QStringLiteral("riscos=%1").arg(conta(QStringLiteral("SELECT COUNT(*) FROM rpprocesso"))),
                QStringLiteral("planos=%1")
                    .arg(org(QStringLiteral("SELECT COUNT(*) FROM planoacaoinventario WHERE ID_PROCESSO = "
                                            ":P AND TITULO_PLANOINV LIKE '%VAZAMENTO%'"),
                             {{QStringLiteral("P"), m_atv}})
                             .toInt())};
        // The stored path is joined straight onto the folder path. With one version stored, MAX
        // picks that version's path, and guardado says whether its file exists.
        case Janela::Versao: {
            const QString guardado =
                org(QStringLiteral("SELECT MAX(PATH_LOGINVENTARIO) FROM loginventario")).toString();
            return {
                QStringLiteral("versoes=%1")
                    .arg(conta(QStringLiteral("SELECT COUNT(*) FROM loginventario WHERE ID_PROCESSO = %1")
                                   .arg(m_atv))),
                QStringLiteral("arquivoPrimeira=%1").arg(m_arquivosPrimeira),
                QStringLiteral("arquivos=%1").arg(arquivosVersao()),
                QStringLiteral("guardado=%1")
                    .arg(QFile::exists(m_pastas.filePath(
                        QStringLiteral("%1/LOGINVENTARIO").arg(m_ctl, 4, 10, QLatin1Char('0')) + guardado))),
                QStringLiteral("lista=%1").arg(DadosAtividade::instancia().qryEVATIVIDADE->recordCount())};
        }
        // The newest respondent of this run is the one checked; codigo is the length of its code,
        // or 0 when no code can be read.
        case Janela::Respondente: {
            const QVariant id = org(QStringLiteral("SELECT MAX(ID_TABDIAGNOSTICO) FROM tabdiagnostico WHERE "
                                                   "ID_LOTEDIAGNOSTICO = :L"),
                                    {{QStringLiteral("L"), m_cenario}});
            return {
                QStringLiteral("respondentes=%1")
                    .arg(conta(
                        QStringLiteral("SELECT COUNT(*) FROM tabdiagnostico WHERE ID_LOTEDIAGNOSTICO = %1")
                            .arg(m_cenario))),
                QStringLiteral("respostas=%1")
                    .arg(conta(QStringLiteral("SELECT COUNT(*) FROM respdiagnostico R JOIN tabdiagnostico "
                                              "T ON T.ID_TABDIAGNOSTICO = R.ID_TABDIAGNOSTICO WHERE "
                                              "T.ID_LOTEDIAGNOSTICO = %1")
                                   .arg(m_cenario))),
                QStringLiteral("codigo=%1")
                    .arg(Respondentes::Codigo(*m_org, id.toInt()).value_or(QString()).size()),
                QStringLiteral("lista=%1").arg(frmRespondentesDiagnostico->qryRESPDIAG->recordCount())};
        }
        // grade counts the rows the editor's mapping grid shows, so the screen must agree with the
        // table.
        case Janela::Mapear:
            return {
                QStringLiteral("mapeamentos=%1")
                    .arg(conta(QStringLiteral("SELECT COUNT(*) FROM mapeamentodados WHERE ID_PROCESSO = %1")
                                   .arg(m_atv))),
                QStringLiteral("grade=%1")
                    .arg(w<QTableView>(frmEditarAtividade, "dbgPilar2")->model()->rowCount())};
        // detalhe is 1 only when the detail typed before the second Salvar reached the stored
        // risk; medidas counts the measure the catalogue suggested.
        case Janela::Risco:
            return {QStringLiteral("riscos=%1").arg(conta(QStringLiteral("SELECT COUNT(*) FROM rpprocesso"))),
                    QStringLiteral("detalhe=%1")
                        .arg(conta(QStringLiteral("SELECT COUNT(*) FROM rpprocesso WHERE DET_RPPROCESSO = "
                                                  "'Base de clientes'"))),
                    QStringLiteral("medidas=%1")
                        .arg(conta(QStringLiteral("SELECT COUNT(*) FROM medidasrpprocesso")))};
        }
        // Reached only outside the listed windows; an empty list fails any comparison.
        return {};
    }

private slots:
    void initTestCase()
    {
        // Sets up the test databases and puts a seal key into the environment.
        QVERIFY(provisionar(QStringLiteral("respperdida")));
        qputenv("PRIVANTO_SEAL_KEY", "chave de sigilo das respostas perdidas");
        // An empty port means the relay is not reachable; the message names the script that starts
        // it.
        QVERIFY2(!portaRele().isEmpty(), "the database relay is not running (use scripts/test-services)");
    }
    void cleanupTestCase() { descartar(); }

    void init()
    {
        // The relay is set to let everything through before anything else, whatever state the
        // previous test left it in.
        QVERIFY(rele(QStringLiteral("dentro")));
        // A table whose rows carry another table's id is emptied before that table: loteprocesso
        // before lotemapeamento, departamento before controlador.
        for (const char *sql :
             {"DELETE FROM solicitacaotitular", "DELETE FROM medidasrpprocesso", "DELETE FROM rpprocesso",
              "DELETE FROM riscosmedidas", "DELETE FROM riscoprivacidade", "DELETE FROM planoacaoinventario",
              "DELETE FROM msprocesso", "DELETE FROM loginventario", "DELETE FROM mapeamentodados",
              "DELETE FROM loteprocesso", "DELETE FROM item5w2h", "DELETE FROM lotemapeamento",
              "DELETE FROM subgrupo5w2h", "DELETE FROM departamento", "DELETE FROM medidaseguranca",
              "DELETE FROM direitostitular", "DELETE FROM baseslegais", "DELETE FROM controlador",
              "DELETE FROM modelomaturidade"})
            execOrg(QString::fromUtf8(sql));
        // A fresh controller, its department, a WHY subgroup in group 3 and the FOLHA area linked
        // to them; every helper builds on these ids.
        m_ctl = inserirOrg(
            QStringLiteral("INSERT INTO controlador (ID_LICENCIADO, NME_CONTROLADOR) VALUES (1, 'ALFA')"));
        m_dep = inserirOrg(
            QStringLiteral("INSERT INTO departamento (ID_CONTROLADOR, NOME_DEP) VALUES (:C, 'RH')"),
            {{QStringLiteral("C"), m_ctl}});
        const int porque = inserirOrg(QStringLiteral("INSERT INTO subgrupo5w2h (ID_LICENCIADO, ID_GRUPO5W2H, "
                                                     "DESC_SUBGRUPO5W2H) VALUES (1, 3, 'FOLHA')"));
        m_area = inserirOrg(
            QStringLiteral("INSERT INTO lotemapeamento (ID_LICENCIADO, ID_CONTROLADOR, ID_DEP, "
                           "TITULO_LOTEMAP, ID_SUBGRUPO5W2H) VALUES (1, :C, :D, 'FOLHA', :S)"),
            {{QStringLiteral("C"), m_ctl}, {QStringLiteral("D"), m_dep}, {QStringLiteral("S"), porque}});
        // The only security measure, marked as a default; every expected medidas=1 traces back to
        // it.
        execOrg(QStringLiteral("INSERT INTO medidaseguranca (DESC_MS, PADRAO_MS) VALUES ('BACKUP', 1)"));
        // ID_DT is fixed at 1 because the stored request is later checked for right 1.
        execOrg(QStringLiteral("INSERT INTO direitostitular (ID_DT, ID_LICENCIADO, DESC_DT, PRAZO_DT) VALUES "
                               "(1, 1, 'ACESSO AOS DADOS', 15)"));
        // The clock is pinned before the program starts, so request dates and protocols use HOJE.
        Clock::setNow([] { return QDateTime(HOJE, QTime(10, 30, 15)); });
        // The program connects through the relay's port, logs in, opens the controller's work area
        // and makes the area current.
        QVERIFY(abrirPrograma({.menuLateral = true, .porta = portaRele()}));
        logar(0);
        QVERIFY(abrirAreaTrabalho(m_ctl));
        QVERIFY(InventarioAtual::instancia().definirArea(m_area));
        // Drops whatever dialogs the start-up recorded.
        m_r->clear();
    }

    void cleanup()
    {
        // The relay must pass statements again before restaurar() runs; otherwise its statements
        // would meet the failure armed for the case.
        QVERIFY(rele(QStringLiteral("dentro")));
        restaurar();
    }

    // The relay loses the reply to a statement of the save (the commit's, or
    // the WHY subgroup's), or loses the commit's and the server stays away
    // while the program reads the row again. The window says it was stored, or
    // that it was not, or that it could not tell; "Salvar" again (the server
    // back) stores the rest and never a second copy; for a business area the
    // next edit adds no second subgroup either.
    void umaCopia_data()
    {
        // comando is what the relay is told before the first Salvar. perder loses the reply to the
        // named statement; sumir also keeps the server away during the read-back.
        QTest::addColumn<Janela>("janela");
        QTest::addColumn<QString>("comando");
        QTest::addColumn<QString>("aviso"); // what the first "Salvar" says; empty: stored at once
        QTest::addColumn<QStringList>("esperado");
        // Even with a lost reply there must be one request, with the protocol computed from its
        // id, and one row in the manager's list.
        const QStringList pedido{"pedidos=1", "protocolo=1", "lista=1"};
        QTest::newRow("request, commit reply lost")
            << Janela::Solicitacao << QStringLiteral("perder COMMIT") << QString() << pedido;
        QTest::newRow("request, commit reply lost, server away on the read-back")
            << Janela::Solicitacao << QStringLiteral("sumir COMMIT") << textoNaoConfirmado() << pedido;
        const QStringList atividade{"atividades=1", "porque=1", "medidas=1"};
        QTest::newRow("activity, commit reply lost")
            << Janela::Atividade << QStringLiteral("perder COMMIT") << QString() << atividade;
        QTest::newRow("activity, commit reply lost, server away on the read-back")
            << Janela::Atividade << QStringLiteral("sumir COMMIT") << textoNaoConfirmado() << atividade;
        // the detail typed between the two "Salvar" is written on the row stored by the first
        QTest::newRow("catalogue row, commit reply lost, server away on the read-back")
            << Janela::Catalogo << QStringLiteral("sumir COMMIT") << textoNaoConfirmado()
            << QStringList{"bases=1", "detalhe=1", "lista=1"};
        QTest::newRow("activity's risk, commit reply lost, server away on the read-back")
            << Janela::Risco << QStringLiteral("sumir COMMIT") << textoNaoConfirmado()
            << QStringList{"riscos=1", "detalhe=1", "medidas=1"};
        QTest::newRow("diagnostic run, commit reply lost, server away on the read-back")
            << Janela::Diagnostico << QStringLiteral("sumir COMMIT") << textoNaoConfirmado()
            << QStringList{"ciclos=1", "controles=2"};
        QTest::newRow("risks added by \"Incluir\", commit reply lost, server away on the read-back")
            << Janela::Selecao << QStringLiteral("sumir COMMIT") << textoNaoConfirmado()
            << QStringList{"riscos=1", "medidas=1", "lista=1"};
        QTest::newRow("model duplicated, commit reply lost, server away on the read-back")
            << Janela::Duplicacao << QStringLiteral("sumir COMMIT") << textoNaoConfirmado()
            << QStringList{"modelos=2", "areas=2", "controles=4", "lista=2"};
        // one item from the risk's "Salvar", one from the button
        QTest::newRow("\"Plano de Ação\" of a risk, commit reply lost, server away on the read-back")
            << Janela::Plano << QStringLiteral("sumir COMMIT") << textoNaoConfirmado()
            << QStringList{"riscos=1", "planos=2"};
        // the first try's file kept while its outcome is unknown, and no second version
        QTest::newRow("activity's version copy, commit reply lost, server away on the read-back")
            << Janela::Versao << QStringLiteral("sumir COMMIT") << textoNaoConfirmado()
            << QStringList{"versoes=1", "arquivoPrimeira=1", "arquivos=1", "guardado=1", "lista=1"};
        // one respondent, its answer rows once and its code readable
        QTest::newRow("respondent, commit reply lost, server away on the read-back")
            << Janela::Respondente << QStringLiteral("sumir COMMIT") << textoNaoConfirmado()
            << QStringList{"respondentes=1", "respostas=3", "codigo=8", "lista=1"};
        QTest::newRow("\"Mapear\", commit reply lost, server away on the read-back")
            << Janela::Mapear << QStringLiteral("sumir COMMIT") << textoNaoConfirmado()
            << QStringList{"mapeamentos=1", "grade=1"};
        QTest::newRow("business area, commit reply lost, server away on the read-back")
            << Janela::Area << QStringLiteral("sumir COMMIT") << textoNaoConfirmado()
            << QStringList{"areas=1", "subgrupos=1", "ligada=1"};
        // Here the reply lost is the WHY subgroup insert's inside the area's save; the window
        // reports the connection restored, and the retry must not add a second subgroup.
        QTest::newRow("business area, subgroup's reply lost")
            << Janela::Area << QStringLiteral("perder INSERT INTO subgrupo5w2h")
            << textoConexaoRestabelecida() << QStringList{"areas=1", "subgrupos=1", "ligada=1"};
    }
    void umaCopia()
    {
        QFETCH(Janela, janela);
        QFETCH(QString, comando);
        QFETCH(QString, aviso);
        QFETCH(QStringList, esperado);
        // The command's first word (perder, sumir) selects the counter read from feitos(); it is
        // taken before any helper runs and must rise by exactly one across the case.
        const QString palavra = comando.section(QLatin1Char(' '), 0, 0);
        const int antes = feitos(palavra);
        QStringList primeira, segunda;
        // The modal and list-button windows each have a helper that makes both tries, returns the
        // first try's messages and fills segunda.
        if (janela == Janela::Atividade) {
            primeira = salvarAtividade(comando, &segunda);
        } else if (janela == Janela::Diagnostico) {
            primeira = salvarDiagnostico(comando, &segunda);
        } else if (janela == Janela::Selecao) {
            primeira = incluirRisco(comando, &segunda);
        } else if (janela == Janela::Duplicacao) {
            primeira = duplicarModelo(comando, &segunda);
        } else if (janela == Janela::Plano) {
            primeira = planoDeAcao(comando, &segunda);
        } else if (janela == Janela::Versao) {
            primeira = copiarVersao(comando, &segunda);
        } else if (janela == Janela::Respondente) {
            primeira = novoRespondente(comando, &segunda);
        } else if (janela == Janela::Mapear) {
            primeira = mapear(comando, &segunda);
        } else {
            // The remaining windows open filled, the relay is armed and Salvar is pressed. If the
            // record is not shown stored, the relay opens, the catalogue and risk get their
            // detail, and Salvar is pressed once more.
            QWidget *editor = abrirNovo(janela);
            QVERIFY(editor && editor->isVisible());
            QVERIFY(rele(comando));
            primeira = salvar(editor);
            if (!gravado(editor)) {
                QVERIFY(rele(QStringLiteral("dentro")));
                if (janela == Janela::Catalogo)
                    digita(w<QPlainTextEdit>(editor, "mmDET_BL"), QStringLiteral("Art. 7, I"));
                if (janela == Janela::Risco)
                    digita(w<QPlainTextEdit>(editor, "mmoDET_RPPROCESSO"),
                           QStringLiteral("Base de clientes"));
                segunda = salvar(editor);
            }
            // On failure, both tries' messages are printed, separated by //.
            QVERIFY2(gravado(editor),
                     qPrintable(primeira.join(u'|') + QStringLiteral(" // ") + segunda.join(u'|')));
        }
        QCOMPARE(feitos(palavra), antes + 1);
        // An empty aviso means the first Salvar stored with no message at all; otherwise it must
        // show exactly one message containing the expected text.
        if (aviso.isEmpty()) {
            QCOMPARE(primeira, QStringList());
        } else {
            QVERIFY2(primeira.size() == 1 && primeira.first().contains(aviso),
                     qPrintable(primeira.join(u'|')));
        }
        // The second try, when there was one, must be silent.
        QCOMPARE(segunda, QStringList());
        // The stored area is located in the list and edited; saving the edit must be silent, and
        // copias() then shows it added no second subgroup.
        if (janela == Janela::Area) {
            // the next edit of the stored area
            QVERIFY(frmCriarProjetoInventario->qryAreaGrid->locate(QStringLiteral("TITULO_LOTEMAP"),
                                                                   QStringLiteral("COMPRAS")));
            clica(frmCriarProjetoInventario, "spbEditar");
            digita(w<QPlainTextEdit>(frmDetalheProjetoInventario, "mmObs"),
                   QStringLiteral("Compras e contratos"));
            QCOMPARE(salvar(frmDetalheProjetoInventario), QStringList());
        }
        QCOMPARE(copias(janela), esperado);
    }

    // The assistant's business areas: the commit's reply lost and the server
    // away on the read-back, then "Salvar" again with the server back: one
    // area of each line, one WHY subgroup each.
    void sugestoesUmaCopia()
    {
        // The seal key is saved and, on any exit, put back with the configuration reloaded from
        // it.
        const QByteArray sigilo = qgetenv("PRIVANTO_SEAL_KEY");
        const auto devolver = qScopeGuard([sigilo] {
            qputenv("PRIVANTO_SEAL_KEY", sigilo);
            Configuracao::recarregar();
        });
        // Points the program's accounts at the chat peer under the named model; false means the
        // peer is not running.
        QVERIFY2(ChatPeer::apontarContas(*m_org, quoteIdentifier(m_pedido.bancoCentral), m_menu->qryCLIENTE,
                                         QStringLiteral("modelo-respostaperdida")),
                 "the chat peer is not running (use scripts/test-services)");
        TfrmCriarAreanegocio *j = frmCriarAreanegocio;
        j->requisicao()->setTempoLimite(10000);
        // The answer text holds two lines, COMPRAS = Comprar and VENDAS = Vender, which become the
        // two areas checked below.
        j->Abrir(QStringLiteral("#RESPOSTA:COMPRAS = Comprar\nVENDAS = Vender\n"), QStringLiteral("legenda"),
                 QStringLiteral("título"));
        // Waits up to 15 seconds for Salvar to become enabled before the relay is armed.
        QTRY_VERIFY_WITH_TIMEOUT(w<QPushButton>(j, "spbSalvar")->isEnabled(), 15000);
        QVERIFY(rele(QStringLiteral("sumir COMMIT")));
        const QStringList primeira = salvar(j);
        QVERIFY2(primeira.size() == 1 && primeira.first().contains(textoNaoConfirmado()),
                 qPrintable(primeira.join(u'|')));
        QVERIFY(rele(QStringLiteral("dentro")));
        // With the server back, the second Salvar reports success and nothing about the first.
        QCOMPARE(salvar(j), QStringList{QStringLiteral("Inserções realizadas com sucesso.")});
        // The area from init() is left out; each title must appear once.
        QCOMPARE(TestDb::linhas(*m_org, QStringLiteral("SELECT TITULO_LOTEMAP, COUNT(*) FROM lotemapeamento "
                                                       "WHERE ID_LOTEMAP <> %1 GROUP BY TITULO_LOTEMAP "
                                                       "ORDER BY TITULO_LOTEMAP")
                                            .arg(m_area)),
                 (QStringList{"COMPRAS|1", "VENDAS|1"}));
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM subgrupo5w2h WHERE DESC_SUBGRUPO5W2H IN "
                                      "('COMPRAS', 'VENDAS')")),
                 2);
    }

    // A stored request edited ("Editar", the e-mail and the observation
    // changed) whose "Salvar" could not tell whether the change went in, then
    // the user's next "Salvar" with the server back and the first name
    // corrected: written on the change when it had been stored, the change
    // written with it when it had not (the server silent, nothing stored), and
    // told as changed by another user only when another user changed it.
    void edicaoIncerta_data()
    {
        // sumir loses the commit's reply after the change was stored, while calar keeps the server
        // silent so nothing is stored. Both must show the same unconfirmed message.
        QTest::addColumn<QString>("comando");
        QTest::addColumn<bool>("outroUsuario");
        QTest::newRow("commit stored, a field corrected") << QStringLiteral("sumir COMMIT") << false;
        QTest::newRow("commit not stored, saved again") << QStringLiteral("calar COMMIT") << false;
        QTest::newRow("commit stored, the request changed by another user")
            << QStringLiteral("sumir COMMIT") << true;
    }
    void edicaoIncerta()
    {
        QFETCH(QString, comando);
        QFETCH(bool, outroUsuario);
        // a silent server is given up on after 3 s, not the program's 20
        ConnectionParams p = m_menu->fdConn->params();
        // The program's connection is reopened with the shorter read timeout.
        p.readTimeout = 3;
        QVERIFY2(m_menu->fdConn->open(p), qPrintable(m_menu->fdConn->lastError()));
        QWidget *e = abrirNovo(Janela::Solicitacao);
        QVERIFY(e && e->isVisible());
        // The request is first stored cleanly, so the uncertain save is an edit of it.
        QCOMPARE(salvar(e), QStringList());
        const int id = conta(QStringLiteral("SELECT MAX(ID_SOLICITACAO) FROM solicitacaotitular"));
        QVERIFY(frmRequisicaoTitular->qryCadST->locate(QStringLiteral("ID_SOLICITACAO"), id));
        aperta(frmRequisicaoTitular, "spbEditar");
        QVERIFY(e->isVisible());
        digita(e, "edtEMAIL_SOLICITACAO", QStringLiteral("maria.souza@exemplo.test"));
        digita(e, "edtConfirmaEmail", QStringLiteral("maria.souza@exemplo.test"));
        digita(e, "mmOBS_SOLICITACAO", QStringLiteral("cópia integral"));
        const QString pedido = QStringLiteral(
            "SELECT NOME_SOLICITACAO, EMAIL_SOLICITACAO, OBS_SOLICITACAO FROM solicitacaotitular");
        // The rows before the uncertain Salvar: they must still match afterwards only for calar,
        // where nothing was stored, and differ for sumir, where the change went in.
        const QStringList lido = TestDb::linhas(*m_org, pedido);
        QVERIFY(rele(comando));
        const QStringList primeira = salvar(e);
        QVERIFY2(primeira.size() == 1 && primeira.first().contains(textoNaoConfirmado()),
                 qPrintable(primeira.join(u'|')));
        QVERIFY(e->isVisible());
        QCOMPARE(TestDb::linhas(*m_org, pedido) == lido, comando.startsWith(QLatin1String("calar")));
        QVERIFY(rele(QStringLiteral("dentro")));
        // Another user's change is made on the test's own connection, not through the program.
        if (outroUsuario)
            execOrg(QStringLiteral("UPDATE solicitacaotitular SET EMAIL_SOLICITACAO = 'maria@outra.test'"));

        // Names are stored upper-cased, as the expected rows below show for the name typed in
        // lower case.
        digita(e, "edtNOME_SOLICITACAO", QStringLiteral("marina"));
        const QStringList segunda = salvar(e);
        if (outroUsuario) {
            // The save must change no row and say so with the zero-rows text. The editor stays
            // open and the other user's e-mail is kept.
            QCOMPARE(segunda,
                     QStringList{QStringLiteral("Erro ao Salvar a Solicitação: ") + textoLinhasAfetadas(0)});
            QVERIFY(e->isVisible());
            QCOMPARE(TestDb::linhas(*m_org, pedido),
                     QStringList{QStringLiteral("MARIA|maria@outra.test|cópia integral")});
            // Cancelar closes the editor before returning, so cleanup() starts with it shut.
            clica(e, "spbCancelar");
            return;
        }
        QCOMPARE(segunda, QStringList());
        QVERIFY(!e->isVisible());
        // One row holds the corrected name and the changed e-mail and observation, whether or not
        // the first Salvar had stored the change.
        QCOMPARE(TestDb::linhas(*m_org, pedido),
                 QStringList{QStringLiteral("MARINA|maria.souza@exemplo.test|cópia integral")});
        // the manager shows what was stored, and the next edit goes as any other
        QVERIFY(frmRequisicaoTitular->qryCadST->locate(QStringLiteral("ID_SOLICITACAO"), id));
        QCOMPARE(frmRequisicaoTitular->qryCadST->value(QStringLiteral("EMAIL_SOLICITACAO")).toString(),
                 QStringLiteral("maria.souza@exemplo.test"));
        aperta(frmRequisicaoTitular, "spbEditar");
        digita(e, "mmOBS_SOLICITACAO", QStringLiteral("cópia integral e correção"));
        // A further edit saves silently, with no state left over from the uncertain save.
        QCOMPARE(salvar(e), QStringList());
        QCOMPARE(TestDb::linhas(*m_org, pedido),
                 QStringList{QStringLiteral("MARINA|maria.souza@exemplo.test|cópia integral e correção")});
    }

    // A new request whose "Salvar" failed (its outcome unknown, or refused)
    // keeps on screen every field as typed; the name and the e-mail corrected
    // over it, "Salvar" with the server back stores one request holding what
    // the screen shows.
    void pedidoComoNaTela_data()
    {
        // Three failures of the first Salvar, each with its own expected message: outcome unknown,
        // the insert's reply lost with the connection restored, and the insert refused with server
        // error 1213.
        QTest::addColumn<QString>("comando");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("commit reply lost, server away on the read-back")
            << QStringLiteral("sumir COMMIT") << textoNaoConfirmado();
        QTest::newRow("insert's reply lost")
            << QStringLiteral("perder INSERT INTO `solicitacaotitular`") << textoConexaoRestabelecida();
        QTest::newRow("insert refused")
            << QStringLiteral("erro 1213 INSERT INTO `solicitacaotitular`") << textoRegistroEmUso();
    }
    void pedidoComoNaTela()
    {
        QFETCH(QString, comando);
        QFETCH(QString, aviso);
        QWidget *e = abrirNovo(Janela::Solicitacao);
        QVERIFY(e && e->isVisible());
        digita(e, "mmOBS_SOLICITACAO", QStringLiteral("cópia integral"));
        // what every box of the editor shows
        const auto tela = [e] {
            QStringList t;
            for (const QLineEdit *l : e->findChildren<QLineEdit *>())
                if (!qobject_cast<const QComboBox *>(l->parentWidget()))
                    t << l->objectName() + u'=' + l->text();
            for (const QComboBox *c : e->findChildren<QComboBox *>())
                t << c->objectName() + u'=' + c->currentText();
            t << QStringLiteral("obs=") + w<QPlainTextEdit>(e, "mmOBS_SOLICITACAO")->toPlainText();
            return t;
        };
        const QStringList digitado = tela();
        QVERIFY(rele(comando));
        const QStringList primeira = salvar(e);
        QVERIFY2(primeira.size() == 1 && primeira.first().contains(aviso), qPrintable(primeira.join(u'|')));
        QVERIFY(e->isVisible());
        // A failed Salvar must leave every box exactly as typed.
        QCOMPARE(tela(), digitado);

        QVERIFY(rele(QStringLiteral("dentro")));
        digita(e, "edtNOME_SOLICITACAO", QStringLiteral("gilberto"));
        digita(e, "edtEMAIL_SOLICITACAO", QStringLiteral("gilberto@exemplo.test"));
        digita(e, "edtConfirmaEmail", QStringLiteral("gilberto@exemplo.test"));
        // Only the name and e-mail are retyped; everything else stored comes from the first
        // typing.
        QCOMPARE(salvar(e), QStringList());
        QVERIFY(!e->isVisible());
        const int id = conta(QStringLiteral("SELECT MAX(ID_SOLICITACAO) FROM solicitacaotitular"));
        // One row only: the name upper-cased, the surname from the first typing, the request date,
        // the first origin, right 1, the observation, and the protocol of the new id on the pinned
        // date.
        QCOMPARE(
            TestDb::linhas(
                *m_org, QStringLiteral("SELECT NOME_SOLICITACAO, SOBRENOME_SOLICITACAO, EMAIL_SOLICITACAO, "
                                       "DATE(DTAPED_SOLICITACAO), ORIGEM_SOLICITACAO, ID_DT, "
                                       "OBS_SOLICITACAO, PROTOCOLO_SOLICITACAO FROM solicitacaotitular")),
            QStringList{QStringLiteral("GILBERTO|SOUZA|gilberto@exemplo.test|2025-03-10|%1|1|cópia "
                                       "integral|%2")
                            .arg(Solicitacao::Origens().first(), Solicitacao::Protocolo(HOJE, id))});
    }

    // A link lost while the server is away leaves the connection closed; the
    // first statement after the server is back opens it again, whichever runs
    // it: no read takes the closed connection for "no such row", and the
    // access log's entry is written.
    void leituraReabreConexaoPerdida_data()
    {
        QTest::addColumn<QString>("leitura");
        // Each row is named after the read it runs once the server is back.
        for (const char *l : {"PodeAbrirControlador", "InventarioAtual::definirAreaFuncional",
                              "Inventario::areaNegocio", "DiagnosticoAtual::definirModelo", "RegistrarLog"})
            QTest::newRow(l) << QString::fromLatin1(l);
    }
    void leituraReabreConexaoPerdida()
    {
        QFETCH(QString, leitura);
        const int modelo =
            inserirOrg(QStringLiteral("INSERT INTO modelomaturidade (DESC_MODMATURIDADE, ORDEM, "
                                      "ID_LICENCIADO) VALUES ('MODELO DA QUEDA', 1, 1)"));
        // logar(2) returns a user id, and linking that user to the controller lets
        // PodeAbrirControlador succeed.
        const int usuario = logar(2);
        execOrg(QStringLiteral("INSERT INTO usucontrolador (ID_USUARIO, ID_CONTROLADOR) VALUES (:U, :C)"),
                {{QStringLiteral("U"), usuario}, {QStringLiteral("C"), m_ctl}});
        // The functional area is set to 0 while the link still works.
        QVERIFY(InventarioAtual::instancia().definirAreaFuncional(0));

        Connection *conexao = Servicos::conexao();
        // With the relay out, a statement fails (an invalid QVariant) and must leave the program's
        // connection closed; then the relay lets everything through again.
        QVERIFY(rele(QStringLiteral("fora")));
        QVERIFY(!conexao->scalar(QStringLiteral("SELECT 1")).isValid());
        QVERIFY(!conexao->isOpen());
        QVERIFY(rele(QStringLiteral("dentro")));

        // Whichever read runs first after the server returns must succeed rather than report that
        // no row exists.
        if (leitura == QLatin1String("PodeAbrirControlador"))
            QVERIFY(PodeAbrirControlador(m_ctl));
        else if (leitura == QLatin1String("InventarioAtual::definirAreaFuncional"))
            QVERIFY(InventarioAtual::instancia().definirAreaFuncional(m_dep));
        else if (leitura == QLatin1String("Inventario::areaNegocio"))
            QCOMPARE(Inventario::areaNegocio(m_area).valor(QStringLiteral("TITULO_LOTEMAP")).toString(),
                     QStringLiteral("FOLHA"));
        else if (leitura == QLatin1String("DiagnosticoAtual::definirModelo"))
            QVERIFY(DiagnosticoAtual::instancia().definirModelo(modelo));
        else {
            RegistrarLog(QStringLiteral("QUEDA"), QStringLiteral("depois da volta do servidor"));
            // The access log entry must be written exactly once.
            QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM logacesso WHERE TABELA_LOGACESSO = 'QUEDA'")),
                     1);
        }
        // The read itself must have reopened the connection.
        QVERIFY(conexao->isOpen());
    }
};

// A full application, since the program's windows are shown.
QTEST_MAIN(TestRespostaPerdida)
#include "tst_respostaperdida.moc"
