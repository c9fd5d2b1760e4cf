// What a person types is never lost without a question, on every form of the
// subsystems' tables. Each form is opened as a user reaches it (with a
// controller holding an inventory whose business area has an activity with a
// mapped item, a risk and a measure, a 5W2H pillar with subgroups and items, a
// diagnostic run with a respondent, a supplier with a due-diligence run and a
// request in progress, so that the fields have a row to edit); where nothing
// can be typed as the form opens, the buttons a person presses to type are
// pressed in turn (kBotoes: "Editar", "Novo", a mapping's "Novo Item" and
// "Editar detalhe", a picker, a risk's measures, a pillar...), and so on in
// the windows they open; an open activity's windows are opened by their own
// buttons. Something is typed into every box a person reaches, then Esc is
// pressed, then the title bar's close, then the main window's close (unless a
// modal window keeps the user from it; there the form's own question must
// come, not only the exit question), then another row of its grid is clicked
// and double-clicked: after each, either a question came (answered No: the
// window and the text stay) or the window is still there with every typed
// text as it was. A window a button opened that went unasked must show what
// was typed when the same button opens it again (stored, or kept for its
// caller). Forms with nothing to type as reached, and those left out, are
// listed with the reason.

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

#include <optional>
#include <utility>

#include "../assessments/diligencia/DiligenciaTeste.h"
#include "CamposTexto.h"
#include "Dataset.h"
#include "DiagnosticoAtual.h"
#include "Diagnosticos.h"
#include "GuardaDigitado.h"
#include "GuiTeste.h"
#include "InventarioAtual.h"
#include "Modulos.h"
#include "PainelControles.h"
#include "RegrasSolicitacao.h"
#include "Respondentes.h"
#include "Sessao.h"
#include "uCadFornecedor.h"
#include "uCriarContrato.h"
#include "uCriarDiagnostico.h"
#include "uDigNaoRespondidosRespondente.h"
#include "uEditarAtividade.h"
#include "uEncerramentoDSAR.h"
#include "uFormularios.h"
#include "uGridAtividade.h"
#include "uRequisicaoTitular.h"
#include "uRespondentesDiagnostico.h"
#include "uResponderDiagnostico.h"
#include "uResponderDiagnosticoRespondente.h"

namespace {

// A control Qt puts inside another (a drop-down's line, a spin box's line, a
// grid's cell editor) is typed into through its owner.
bool parteDeControle(const QWidget *w)
{
    for (const QWidget *p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QComboBox *>(p) || qobject_cast<const QAbstractSpinBox *>(p) ||
            qobject_cast<const QAbstractItemView *>(p))
            return true;
    return false;
}

// A box that only finds or filters a list: marked "semGuarda", or named so.
bool pesquisa(const QWidget *w)
{
    return w->property("semGuarda").toBool() || w->objectName().startsWith(QStringLiteral("edtPesquis"));
}

// A box a person types into: shown, enabled, not read-only, not a search box.
bool digitavel(const QWidget *w)
{
    if (!w->isVisible() || !w->isEnabled() || pesquisa(w) || parteDeControle(w))
        return false;
    if (const auto *e = qobject_cast<const QLineEdit *>(w))
        return !e->isReadOnly();
    if (const auto *p = qobject_cast<const QPlainTextEdit *>(w))
        return !p->isReadOnly();
    if (const auto *t = qobject_cast<const QTextEdit *>(w))
        return !t->isReadOnly();
    if (const auto *s = qobject_cast<const QAbstractSpinBox *>(w))
        return !s->isReadOnly();
    if (const auto *c = qobject_cast<const QComboBox *>(w))
        return c->isEditable();
    return false;
}

QString textoDe(const QWidget *w)
{
    if (const auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    if (const auto *p = qobject_cast<const QPlainTextEdit *>(w))
        return p->toPlainText();
    if (const auto *t = qobject_cast<const QTextEdit *>(w))
        return t->toPlainText();
    if (const auto *s = qobject_cast<const QAbstractSpinBox *>(w))
        return s->text();
    if (const auto *c = qobject_cast<const QComboBox *>(w))
        return c->currentText();
    return {};
}

// Types into the box as a person does: a step up in a spin box, a digit in a
// masked or checked box, words elsewhere.
void digitar(QWidget *w)
{
    w->setFocus();
    if (auto *s = qobject_cast<QAbstractSpinBox *>(w)) {
        QTest::keyClick(s, Qt::Key_Up);
        return;
    }
    auto *e = qobject_cast<QLineEdit *>(w);
    if (auto *c = qobject_cast<QComboBox *>(w))
        e = c->lineEdit();
    if (e && (!e->inputMask().isEmpty() || ValidadorDaCaixa(e))) {
        e->setCursorPosition(0);
        acrescenta(e, QStringLiteral("1"));
        return;
    }
    if (e)
        e->end(false);
    else if (auto *p = qobject_cast<QPlainTextEdit *>(w))
        p->moveCursor(QTextCursor::End);
    else if (auto *t = qobject_cast<QTextEdit *>(w))
        t->moveCursor(QTextCursor::End);
    acrescenta(e ? static_cast<QWidget *>(e) : w, QStringLiteral(" digitado"));
}

QString nomeDe(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The windows and docked forms a person sees now.
QList<QPointer<QWidget>> vistas()
{
    QList<QPointer<QWidget>> out;
    for (QWidget *w : QApplication::allWidgets())
        if (w->isVisible() && (w->isWindow() || w->inherits("FormDocado")))
            out << w;
    return out;
}

// The buttons a person presses to type on a form whose boxes are shut as it
// opens, tried in this order: a row into edit or a new one (in the form or
// in its editor), the panels of a mapping, then the windows of the same
// record one goes on to (a picker, the measures of a risk, a new catalogue
// row, a subgroup's items).
const char *const kBotoes[] = {
    "spbEditar",     "spbNovo",          "spbNova",       "btnNova",    "spbNovaAcao",  "spbAlterar",
    "spbNovoItem",   "spbEditarDetalhe", "spbSelecionar", "spbMedidas", "spbNovoRisco", "spbNovaMedida",
    "spbQuemAcessa", "spbItens",         "spbGrupo1",     "spbConfig",  "spbEditarItem"};

// The windows of an open activity, by the button (or panel title) a person presses for each.
const char *const kJanelasAtividade[] = {
    "spbPilar1",   "spbPilar2",     "spbPilar4",   "spbPilar5",   "spbPilar6",  "spbPilar7",
    "spbBL",       "spbMS",         "spbTERC",     "spbGT",       "spbCOM",     "spbACE",
    "spbRiscos",   "spbPrincipios", "spbDireitos", "spbJuridico", "spbTecnico", "spbAnexos",
    "spbDiagrama", "spbRascunho",   "spbProcesso", "spbPlano",    "spbLogs"};

// Docked forms whose Esc is their "Voltar", which stores what was typed: their
// route checks the store in place of the Esc step.
const QStringList kEscGuarda{QStringLiteral("frmEditarAtividade")};

// Forms the walk leaves out, and why.
const QString kSoNoChamador =
    QStringLiteral("opened only by its caller on the caller's row; shown alone it edits no row");
const QHash<QString, QString> kFora{
    {QStringLiteral("frmRecupearSenha"),
     QStringLiteral("the password recovery before the login: leaving it ends the program")},
    {QStringLiteral("frmCaptcha"),
     QStringLiteral("the code a delete asks for: an answer to its question, not a record")},
    {QStringLiteral("frmImportar5W2H"), QStringLiteral("its only box filters the catalogue")},
    {QStringLiteral("frmImportarPergunta"), QStringLiteral("its only box searches the knowledge base")},
    {QStringLiteral("frmDetalheProjetoInventario"),
     kSoNoChamador + QStringLiteral(" (the business-area list)")},
    {QStringLiteral("frmEditarAtividade"),
     kSoNoChamador + QStringLiteral(" (the activity list's \"Abrir\")")},
    {QStringLiteral("frmParecerJuridico"), kSoNoChamador + QStringLiteral(" (the activity editor)")},
    {QStringLiteral("frmParecerTecnico"), kSoNoChamador + QStringLiteral(" (the activity editor)")},
    {QStringLiteral("frmDetalheAtividade"), kSoNoChamador + QStringLiteral(" (the activity editor)")},
    {QStringLiteral("frmProcessoAtividade"), kSoNoChamador + QStringLiteral(" (the activity editor)")},
    {QStringLiteral("frmNovoRisco"), kSoNoChamador + QStringLiteral(" (the activity's risk picker)")},
    {QStringLiteral("frmNovaMedidaProcesso"),
     kSoNoChamador + QStringLiteral(" (the activity's measure picker)")},
};

} // namespace

class TestGuarda : public DiligenciaTeste
{
    Q_OBJECT

    int m_cenario = 0;
    int m_respondente = 0;
    int m_loteDil = 0;
    int m_pedido = 0;
    int m_dep = 0, m_area = 0, m_atv = 0; // functional area, business area, activity
    QStringList m_falhas;                 // one line per loss
    QStringList m_semDigitacao;           // forms with nothing to type as reached, and why
    QStringList m_verificadas;
    QStringList m_guardadas;    // windows that went unasked keeping what was typed
    QSet<QString> m_alcancados; // the forms reached by their own way
    QSet<QString> m_tipados;    // the forms typed into
    // A window a button opened that went unasked during its check, to be opened again.
    struct Fechada
    {
        QString nome, passo;
        QList<std::pair<QString, QString>> textos; // box, what it held
    };
    bool m_reabrivel = false;
    std::optional<Fechada> m_fechada;

    // How a form is reached when showing it is not how a user gets to its input.
    struct Caminho
    {
        QString form;
        QString como; // said in the lists
        // Brings the form to its state and runs the check on it (from inside
        // its loop when it is modal); false when it could not be reached.
        std::function<bool(const std::function<void(QWidget *, std::function<void()>)> &)> abrir;
    };

    // The boxes typed into and what each holds after the typing.
    using Digitado = QList<std::pair<QPointer<QWidget>, QString>>;

    Digitado digitarTudo(QWidget *form)
    {
        Digitado d;
        const QList<QWidget *> filhos = form->findChildren<QWidget *>();
        for (QWidget *w : filhos) {
            if (!digitavel(w))
                continue;
            const QString antes = textoDe(w);
            digitar(w);
            if (textoDe(w) != antes)
                d.append({w, textoDe(w)});
        }
        return d;
    }

    // What was typed and is no longer there (a box gone, hidden or changed).
    static QStringList perdido(const Digitado &d)
    {
        QStringList out;
        for (const auto &[w, texto] : d)
            if (!w || !w->isVisible() || textoDe(w) != texto)
                out << (w ? nomeDe(w) : QStringLiteral("(a box deleted)"));
        return out;
    }

    // After a step: a question came, or nothing typed went; a question answered
    // No keeps the window and the text.
    void julgar(const QString &nome, const QString &passo, QWidget *form, const Digitado &d)
    {
        QCoreApplication::processEvents();
        const bool perguntou = !m_r->texts(DialogKind::Question).isEmpty();
        QStringList foi = perdido(d);
        if (!form || !form->isVisible()) {
            // a window a button opened, gone unasked: what was typed must be
            // there when the button opens it again (stored, or kept for its caller)
            if (!perguntou && m_reabrivel && !m_fechada) {
                m_fechada = Fechada{nome, passo, {}};
                for (const auto &[w, texto] : d)
                    if (w)
                        m_fechada->textos.append({w->objectName(), texto});
                m_r->clear();
                return;
            }
            foi.prepend(QStringLiteral("the window with"));
        }
        if (!foi.isEmpty())
            m_falhas << QStringLiteral("%1 / %2: %3 lost%4")
                            .arg(nome, passo, foi.join(QStringLiteral(" ")),
                                 perguntou ? QStringLiteral(" after No") : QStringLiteral(" unasked"));
        m_r->clear();
    }

    // The boxes of the window (opened again) that do not hold what was typed before it went.
    static QStringList faltando(QWidget *janela, const QList<std::pair<QString, QString>> &textos)
    {
        QStringList out;
        for (const auto &[nome, texto] : textos) {
            QWidget *c = janela ? janela->findChild<QWidget *>(nome) : nullptr;
            if (!c || textoDe(c) != texto)
                out << nome;
        }
        return out;
    }

    // Closes what a step opened over the form, as the user goes back to it.
    static void voltarDe(const QList<QPointer<QWidget>> &antes, QWidget *form)
    {
        for (const QPointer<QWidget> &w : vistas())
            if (w && w != form && !antes.contains(w) && !w->isAncestorOf(form)) {
                if (w->isWindow())
                    w->hide();
                else
                    w->close();
            }
        QCoreApplication::processEvents();
    }

    // The check on a form as it stands; outraLinha, when given, opens another
    // row of the form's own list. False when there was nothing to type.
    bool verificar(const QString &nome, QWidget *form, const std::function<void()> &outraLinha)
    {
        m_r->clear();
        Digitado d = digitarTudo(form);
        if (d.isEmpty())
            return false;
        m_verificadas << nome;
        m_tipados.insert(form->objectName());
        QWidget *ultimo = d.last().first;
        // Esc, as the keyboard sends it to the box being typed in
        if (form->isWindow())
            teclaEsc(form);
        else if (!kEscGuarda.contains(form->objectName()))
            QTest::keyClick(ultimo, Qt::Key_Escape);
        julgar(nome, QStringLiteral("Esc"), form, d);
        if (!form->isVisible())
            return true;
        if (form->isWindow()) {
            fechaPelaBarra(form);
            julgar(nome, QStringLiteral("title bar"), form, d);
            if (!form->isVisible())
                return true;
        }
        // the main window's close (behind a modal window the user cannot reach it):
        // the form's own question, answered No, keeps the program and the text
        if (!QApplication::activeModalWidget()) {
            fechaPelaBarra(m_menu.get());
            if (!m_r->texts(DialogKind::Question).contains(TextoPerguntaDescartar()))
                m_falhas << nome +
                                QStringLiteral(" / the main window's close: the form's question not asked");
            julgar(nome, QStringLiteral("the main window's close"), form, d);
            if (!m_menu->isVisible()) {
                m_falhas << nome + QStringLiteral(" / the main window's close: the program ended");
                return true;
            }
            if (!form->isVisible())
                return true;
        }
        // another row of its grid: clicked, then double-clicked
        for (QAbstractItemView *grade : form->findChildren<QAbstractItemView *>()) {
            if (!grade->isVisible() || !grade->isEnabled() || parteDeControle(grade) || !grade->model())
                continue;
            QAbstractItemModel *m = grade->model();
            if (m->rowCount() < 2)
                continue;
            const int atual = grade->currentIndex().isValid() ? grade->currentIndex().row() : 0;
            const QModelIndex outra = m->index(atual == 0 ? 1 : 0, 0);
            const QPoint ponto = grade->visualRect(outra).center();
            const auto antes = vistas();
            QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, ponto);
            julgar(nome, nomeDe(grade) + QStringLiteral(": another row"), form, d);
            QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, ponto);
            voltarDe(antes, form);
            julgar(nome, nomeDe(grade) + QStringLiteral(": double click on another row"), form, d);
            if (!form->isVisible())
                return true;
        }
        if (outraLinha) {
            outraLinha();
            julgar(nome, QStringLiteral("another row opened"), form, d);
        }
        return true;
    }

    // Leaves the form with what was typed dropped.
    // Runs `abrir` (what opens a modal window) and `dentro` on the window it
    // opened, then lets that window go; whether one opened and `dentro` found
    // what it was after.
    bool naModal(const std::function<void()> &abrir, const std::function<bool(QWidget *)> &dentro)
    {
        bool achou = false;
        quandoAbrir([&] {
            if (QWidget *j = QApplication::activeModalWidget()) {
                achou = dentro(j);
                largar(j);
            }
        });
        abrir();
        QCoreApplication::processEvents();
        return achou;
    }

    void largar(QWidget *form)
    {
        if (!form)
            return;
        m_r->clear();
        for (int i = 0; i < 3; ++i)
            m_r->answerYes();
        if (form->isVisible() && form->isWindow())
            teclaEsc(form);
        else if (form->isVisible() && form->focusWidget())
            QTest::keyClick(form->focusWidget(), Qt::Key_Escape);
        if (form->isVisible()) {
            if (auto *dialogo = qobject_cast<QDialog *>(form))
                dialogo->reject();
            else if (form->isWindow())
                form->hide();
            else
                form->close();
        }
        QCoreApplication::processEvents();
        m_r->clear();
    }

    // The form a widget belongs to: its window, or the docked form it sits in.
    static QWidget *formDe(QWidget *w)
    {
        for (QWidget *p = w; p; p = p->parentWidget())
            if (p->isWindow() || p->inherits("FormDocado"))
                return p;
        return nullptr;
    }

    // The tab the widget is on brought to the front, as a click on it does.
    static void mostrarAba(QWidget *w)
    {
        for (QWidget *p = w; p && !p->isWindow(); p = p->parentWidget())
            if (auto *abas = qobject_cast<QTabWidget *>(p->parentWidget() ? p->parentWidget()->parentWidget()
                                                                          : nullptr);
                abas && abas->indexOf(p) >= 0 && abas->currentWidget() != p) {
                abas->tabBar()->setCurrentIndex(abas->indexOf(p));
                QCoreApplication::processEvents();
            }
    }

    // Leaves the edit a step began in the form (its "Cancelar", the question answered Yes).
    void cancelarEdicao(QWidget *form)
    {
        for (QAbstractButton *b : form->findChildren<QAbstractButton *>())
            if (b->objectName().startsWith(QStringLiteral("spbCancelar")) && formDe(b) == form &&
                b->isVisible() && b->isEnabled()) {
                m_r->clear();
                m_r->answerYes();
                b->click();
                QCoreApplication::processEvents();
                m_r->clear();
                return;
            }
    }

    // Presses the button and checks what it opens: a modal window (from
    // inside its loop), a window or docked form shown without waiting (and,
    // with nothing to type there, the buttons it has in turn), or the form
    // itself in edit. False when the button is not there to press or nothing
    // could be typed after it.
    bool editarPor(const QString &nome, QWidget *form, const char *botao, int fundo = 1)
    {
        QAbstractButton *b = nullptr;
        for (QAbstractButton *c : form->findChildren<QAbstractButton *>(QLatin1String(botao)))
            if (formDe(c) == form)
                b = c;
        if (b)
            mostrarAba(b);
        if (!b || !b->isVisible() || !b->isEnabled())
            return false;
        bool modal = false, digitou = false;
        const auto antes = vistas();
        const QPointer<QWidget> modalAntes = QApplication::activeModalWidget();
        const bool reabrivelAntes = std::exchange(m_reabrivel, false);
        const std::optional<Fechada> fechadaAntes = std::exchange(m_fechada, std::nullopt);
        const auto ver = [&](QWidget *j) {
            m_reabrivel = true;
            digitou = explorar(nome + QStringLiteral(" > ") + nomeDe(j), j, fundo);
            largar(j);
        };
        quandoAbrir([&] {
            QWidget *j = QApplication::activeModalWidget();
            if (!j || j == modalAntes)
                return;
            modal = true;
            ver(j);
        });
        b->click();
        QCoreApplication::processEvents();
        bool janela = modal;
        if (!modal)
            for (const QPointer<QWidget> &w : vistas())
                if (w && !antes.contains(w) && w != form && !w->isAncestorOf(form)) {
                    janela = true;
                    ver(w);
                    break;
                }
        if (janela) {
            m_reabrivel = reabrivelAntes;
            if (std::optional<Fechada> f = std::exchange(m_fechada, fechadaAntes))
                reabrir(*f, form, b);
            return digitou;
        }
        // the form itself in edit: gone unasked, what was typed went with it
        m_reabrivel = false;
        digitou = form->isVisible() &&
                  verificar(nome + QStringLiteral(" (") + QString::fromLatin1(botao) + u')', form, {});
        if (form->isVisible())
            cancelarEdicao(form);
        m_reabrivel = reabrivelAntes;
        m_fechada = fechadaAntes;
        return digitou;
    }

    // Presses the button again and looks for what was typed in the window it
    // opens: not there, it was lost unasked.
    void reabrir(const Fechada &f, QWidget *form, QAbstractButton *b)
    {
        QStringList faltam = QStringList{QStringLiteral("(the window did not open again)")};
        const auto antes = vistas();
        const QPointer<QWidget> modalAntes = QApplication::activeModalWidget();
        bool modal = false;
        quandoAbrir([&] {
            QWidget *j = QApplication::activeModalWidget();
            if (!j || j == modalAntes)
                return;
            modal = true;
            faltam = faltando(j, f.textos);
            largar(j);
        });
        if (form->isVisible() && b->isVisible() && b->isEnabled())
            b->click();
        QCoreApplication::processEvents();
        if (!modal)
            for (const QPointer<QWidget> &w : vistas())
                if (w && !antes.contains(w) && w != form && !w->isAncestorOf(form)) {
                    faltam = faltando(w, f.textos);
                    largar(w);
                    break;
                }
        if (!faltam.isEmpty())
            m_falhas << QStringLiteral(
                            "%1 / %2: the window with %3 lost unasked (not there when opened again)")
                            .arg(f.nome, f.passo, faltam.join(u' '));
        else
            m_guardadas << f.nome + QStringLiteral(": gone on ") + f.passo +
                               QStringLiteral(", what was typed there when opened again");
    }

    // The form checked as it stands; with nothing to type, each button of
    // kBotoes it has is pressed in turn and what it opens is checked (fundo:
    // how many windows deep). False when nothing could be typed anywhere.
    bool explorar(const QString &nome, QWidget *form, int fundo = 2)
    {
        m_alcancados.insert(form->objectName());
        if (verificar(nome, form, {}))
            return true;
        bool digitou = false;
        for (const char *botao : kBotoes) {
            if (!form->isVisible() || fundo < 0)
                break;
            digitou = editarPor(nome, form, botao, fundo - 1) || digitou;
        }
        return digitou;
    }

    // The fixture's due-diligence run opened for answering from its list, as a user opens it.
    TfrmResponderDiligence *abrirRespostaDiligencia()
    {
        TfrmCriarDiligence *lista = abrirLista();
        if (!lista || !lista->qryCenario->locate(QStringLiteral("ID_LOTEDIL"), m_loteDil))
            return nullptr;
        clica(lista, "spbAbrir");
        TfrmResponderDiligence *f = frmResponderDiligence;
        return f && f->isVisible() ? f : nullptr;
    }

    // The fixture's diagnostic run opened in its workspace from the run list, as a user opens it.
    TfrmResponderDiagnostico *abrirEspacoDiagnostico()
    {
        m_menu->entrada(QStringLiteral("pnlDiagnostico"))->click();
        QCoreApplication::processEvents();
        TfrmCriarDiagnostico *lista = frmCriarDiagnostico;
        if (!lista || !lista->qryCenario->locate(QStringLiteral("ID_LOTEDIAGNOSTICO"), m_cenario))
            return nullptr;
        clica(lista, "spbAbrir");
        TfrmResponderDiagnostico *f = frmResponderDiagnostico;
        return f && f->isVisible() ? f : nullptr;
    }

    // The supplier register standing on the fixture's supplier.
    TfrmCadFornecedor *abrirFornecedor()
    {
        m_menu->entrada(QStringLiteral("pnlFornecedor"))->click();
        QCoreApplication::processEvents();
        TfrmCadFornecedor *f = frmCadFornecedor;
        return f && f->isVisible() && f->qryFornecedor->locate(QStringLiteral("ID_FORNECEDOR"), m_fornecedor)
                   ? f
                   : nullptr;
    }

    // The fixture's activity opened from its list as "Abrir" opens it, its header put into edit ("Editar").
    TfrmEditarAtividade *abrirAtividade()
    {
        frmGridAtividade->show();
        QCoreApplication::processEvents();
        if (!frmGridAtividade->qryAtividadeGrid->locate(QStringLiteral("ID_PROCESSO"), m_atv))
            return nullptr;
        clica(frmGridAtividade, "spbAbrir");
        QCoreApplication::processEvents();
        TfrmEditarAtividade *f = frmEditarAtividade;
        if (!f || !f->isVisible())
            return nullptr;
        clica(f, "spbEditar"); // without a versions folder it says so and goes on
        QCoreApplication::processEvents();
        m_r->clear();
        return f;
    }

    // Leaves the diagnostic workspace and its run list.
    void fecharDiagnostico()
    {
        largar(frmResponderDiagnostico);
        largar(frmCriarDiagnostico);
    }

    QList<Caminho> caminhos()
    {
        QList<Caminho> c;
        // The run lists: the current run in edit in the panel above the grid.
        c << Caminho{QStringLiteral("frmCriarDiagnostico"), QStringLiteral("a run in edit"),
                     [this](auto ver) {
                         m_menu->entrada(QStringLiteral("pnlDiagnostico"))->click();
                         QCoreApplication::processEvents();
                         TfrmCriarDiagnostico *f = frmCriarDiagnostico;
                         if (!f || !f->qryCenario->locate(QStringLiteral("ID_LOTEDIAGNOSTICO"), m_cenario))
                             return false;
                         clica(f, "spbEditar");
                         ver(f, {});
                         largar(f);
                         return true;
                     }};
        c << Caminho{QStringLiteral("frmCriarDiligence"), QStringLiteral("a run in edit"), [this](auto ver) {
                         TfrmCriarDiligence *f = abrirLista();
                         if (!f || !f->qryCenario->locate(QStringLiteral("ID_LOTEDIL"), m_loteDil))
                             return false;
                         clica(f, "spbEditar");
                         ver(f, {});
                         largar(f);
                         fecharTelas();
                         return true;
                     }};
        // The diagnostic workspace's unanswered controls: an answer open.
        c << Caminho{QStringLiteral("frmDigNaoRespondidos"), QStringLiteral("an answer open"),
                     [this](auto ver) {
                         TfrmResponderDiagnostico *f = abrirEspacoDiagnostico();
                         if (!f)
                             return false;
                         const bool aberto = naModal([f] { clica(f, "spbNaoRespondidos"); },
                                                     [&](QWidget *j) {
                                                         clica(j, "spbResponder");
                                                         ver(j, {});
                                                         return true;
                                                     });
                         fecharDiagnostico();
                         return aberto;
                     }};
        // The plan monitor, from the workspace's "Plano de Ação" once two
        // controls are rated: a plan open behind "Detalhes".
        c << Caminho{QStringLiteral("frmMonitorPlanoAcaoDiagnostico"), QStringLiteral("a plan in edit"),
                     [this](auto ver) {
                         TfrmResponderDiagnostico *f = abrirEspacoDiagnostico();
                         if (!f)
                             return false;
                         auto *painel = w<PainelControles>(f, "pnlControles");
                         painel->botaoResposta(0, 2)->click();
                         painel->botaoResposta(1, 3)->click();
                         QAction *monitor = nullptr;
                         for (QAction *a : w<QToolButton>(f, "spbPlanoAcao")->menu()->actions())
                             if (a->text() == QStringLiteral("Monitor do Plano de Ação"))
                                 monitor = a;
                         const bool aberto = naModal(
                             [monitor] {
                                 if (monitor)
                                     monitor->trigger();
                             },
                             [&](QWidget *j) {
                                 clica(j, "spbDetalhes");
                                 if (!w<QWidget>(j, "pnlEdicao")->isVisible())
                                     return false;
                                 ver(j, {});
                                 return true;
                             });
                         fecharDiagnostico();
                         return aberto;
                     }};
        // The supplier register: the supplier's observations open.
        c << Caminho{
            QStringLiteral("frmCadFornecedor"), QStringLiteral("its observations open"), [this](auto ver) {
                TfrmCadFornecedor *f = abrirFornecedor();
                if (!f)
                    return false;
                clica(f, "spbObservacoes");
                if (!w<QWidget>(f, "pnlObservacoes")->isVisible())
                    return false;
                ver(f, {});
                if (!f->isVisible())
                    return true;
                clica(f, "btnVoltarObs");
                // then the supplier itself in its editor, as the list's "Editar" opens it
                if (!editarPor(QStringLiteral("frmCadFornecedor"), f, "spbEditar"))
                    m_semDigitacao << QStringLiteral("frmCadFornecedor (\"Editar\"): nothing to type");
                largar(f);
                fecharTelas();
                return true;
            }};
        // The supplier's contracts, from the register's "Contratos", with a contract: "Editar".
        c << Caminho{QStringLiteral("frmCriarContrato"), QStringLiteral("a contract in its editor"),
                     [this](auto ver) {
                         Q_UNUSED(ver);
                         TfrmCadFornecedor *cadastro = abrirFornecedor();
                         if (!cadastro)
                             return false;
                         clica(cadastro, "spbContratos");
                         QCoreApplication::processEvents();
                         TfrmCriarContrato *f = frmCriarContrato;
                         if (!f || !f->isVisible() || f->qryContrato->recordCount() < 2)
                             return false;
                         const bool editou = editarPor(QStringLiteral("frmCriarContrato"), f, "spbEditar");
                         largar(f);
                         fecharTelas();
                         return editou;
                     }};
        // Answering: the observation of a control open; another row's "Observações".
        c << Caminho{QStringLiteral("frmResponderDiligence"), QStringLiteral("an observation open"),
                     [this](auto ver) {
                         TfrmResponderDiligence *f = abrirRespostaDiligencia();
                         if (!f)
                             return false;
                         auto *painel = w<PainelControles>(f, "pnlControles");
                         painel->botaoDetalhes(0)->click();
                         ver(f, [painel] { painel->botaoDetalhes(1)->click(); });
                         largar(f);
                         fecharTelas();
                         return true;
                     }};
        // The due diligence's unanswered controls: an answer open; another row's "Responder".
        c << Caminho{QStringLiteral("frmDigNaoRespondidosDiligence"), QStringLiteral("an answer open"),
                     [this](auto ver) {
                         TfrmResponderDiligence *f = abrirRespostaDiligencia();
                         if (!f)
                             return false;
                         const bool aberto =
                             naModal([f] { clica(f, "spbNaoRespondidos"); },
                                     [&](QWidget *j) {
                                         QList<QPushButton *> responder;
                                         for (QPushButton *b : j->findChildren<QPushButton *>())
                                             if (b->text() == QLatin1String("Responder"))
                                                 responder << b;
                                         if (responder.size() < 2)
                                             return false;
                                         responder.at(0)->click();
                                         ver(j, [b = QPointer<QPushButton>(responder.at(1))] {
                                             if (b)
                                                 b->click();
                                         });
                                         return true;
                                     });
                         largar(f);
                         fecharTelas();
                         return aberto;
                     }};
        const auto respondente = [this]() -> TfrmResponderDiagnosticoRespondente * {
            Sessao::definirNivel(0);
            DiagnosticoAtual::instancia().definirCenario(m_cenario);
            frmRespondentesDiagnostico->show();
            QCoreApplication::processEvents();
            frmRespondentesDiagnostico->qryRESPDIAG->locate(QStringLiteral("ID_TABDIAGNOSTICO"),
                                                            m_respondente);
            clica(frmRespondentesDiagnostico, "spbAbrir");
            QCoreApplication::processEvents();
            TfrmResponderDiagnosticoRespondente *r = frmResponderDiagnosticoRespondente;
            return r && r->isVisible() ? r : nullptr;
        };
        c << Caminho{QStringLiteral("frmResponderDiagnosticoRespondente"),
                     QStringLiteral("an observation open"), [this, respondente](auto ver) {
                         TfrmResponderDiagnosticoRespondente *f = respondente();
                         if (!f)
                             return false;
                         auto *painel = w<PainelControles>(f, "pnlControles");
                         painel->botaoDetalhes(0)->click();
                         ver(f, [painel] { painel->botaoDetalhes(1)->click(); });
                         largar(f);
                         largar(frmRespondentesDiagnostico);
                         return true;
                     }};
        c << Caminho{QStringLiteral("frmDigNaoRespondidosRespondente"), QStringLiteral("an answer open"),
                     [this, respondente](auto ver) {
                         TfrmResponderDiagnosticoRespondente *f = respondente();
                         if (!f)
                             return false;
                         const bool aberto = naModal([f] { clica(f, "spbNaoRespondidos"); },
                                                     [&](QWidget *j) {
                                                         clica(j, "btnResponder");
                                                         ver(j, {});
                                                         return true;
                                                     });
                         largar(f);
                         largar(frmRespondentesDiagnostico);
                         return aberto;
                     }};
        // The activity editor: its header in edit. Esc is its "Voltar", which stores what was
        // typed (checked on its own: with every box typed a date may be refused, and the editor stays).
        c << Caminho{
            QStringLiteral("frmEditarAtividade"), QStringLiteral("its header in edit"), [this](auto ver) {
                TfrmEditarAtividade *f = abrirAtividade();
                if (!f)
                    return false;
                auto *resp = w<QLineEdit>(f, "edtRESP_PROCESSO");
                resp->setFocus();
                resp->end(false);
                acrescenta(resp, QStringLiteral(" digitado"));
                QTest::keyClick(resp, Qt::Key_Escape);
                QCoreApplication::processEvents();
                const QString gravado =
                    m_org
                        ->scalar(
                            QStringLiteral("SELECT RESP_PROCESSO FROM loteprocesso WHERE ID_PROCESSO = :P"),
                            {{QStringLiteral("P"), m_atv}})
                        .toString();
                if (f->isVisible() || gravado != QStringLiteral("Ana digitado"))
                    m_falhas << QStringLiteral("frmEditarAtividade / Esc: what was typed not stored (\"%1\")")
                                    .arg(gravado);
                largar(f);
                f = abrirAtividade();
                if (!f)
                    return false;
                ver(f, {});
                largar(f);
                largar(frmGridAtividade);
                return true;
            }};
        // Every window of the open activity, by the button a person presses for it.
        c << Caminho{QStringLiteral("frmEditarAtividade"), QStringLiteral("its windows"), [this](auto) {
                         TfrmEditarAtividade *f = abrirAtividade();
                         if (!f)
                             return false;
                         for (const char *botao : kJanelasAtividade) {
                             if (!f->isVisible())
                                 break;
                             const QString nome =
                                 QStringLiteral("frmEditarAtividade ") + QLatin1String(botao);
                             if (!editarPor(nome, f, botao))
                                 m_semDigitacao << nome + QStringLiteral(": nothing to type as reached");
                         }
                         largar(f);
                         largar(frmGridAtividade);
                         return true;
                     }};
        // The controller's mail settings, from the controllers register on the fixture's controller.
        c << Caminho{QStringLiteral("frmConfigAgente"), QStringLiteral("from the register's controller"),
                     [this](auto) {
                         QWidget *lista = Formularios::form(QStringLiteral("frmAgenteTratamento"));
                         if (!lista)
                             return false;
                         lista->show();
                         QCoreApplication::processEvents();
                         auto *ds = lista->findChild<Dataset *>(QStringLiteral("qryAgente"));
                         if (!ds || !ds->locate(QStringLiteral("ID_CONTROLADOR"), m_ctrl))
                             return false;
                         const bool digitou =
                             editarPor(QStringLiteral("frmAgenteTratamento"), lista, "spbConfig");
                         largar(lista);
                         return digitou;
                     }};
        // The catalogues window: each catalogue's row in edit and a new one; on the
        // privacy risks, the measures of the risk ("Medidas").
        c << Caminho{QStringLiteral("frmTabelasAuxiliares"), QStringLiteral("each catalogue"), [this](auto) {
                         QWidget *f = Formularios::form(QStringLiteral("frmTabelasAuxiliares"));
                         if (!f)
                             return false;
                         f->show();
                         QCoreApplication::processEvents();
                         auto *abas = w<QTabWidget>(f, "pgcTabelas");
                         bool digitou = false;
                         for (int i = 0; i < abas->count() && f->isVisible(); ++i) {
                             abas->tabBar()->setCurrentIndex(i);
                             QCoreApplication::processEvents();
                             const QString nome =
                                 QStringLiteral("frmTabelasAuxiliares ") + abas->widget(i)->objectName();
                             for (const char *botao : {"spbEditar", "spbNovo", "spbMedidas"})
                                 digitou = editarPor(nome, f, botao) || digitou;
                         }
                         largar(f);
                         return digitou;
                     }};
        // The closing of a request: as opened, and after "Salvar" (the stored
        // closing stays open for the answer to the data subject).
        for (const bool salvo : {false, true})
            c << Caminho{
                QStringLiteral("frmEncerramentoDSAR"),
                salvo ? QStringLiteral("after \"Salvar\"") : QStringLiteral("as opened"),
                [this, salvo](auto ver) {
                    execOrg(QStringLiteral("UPDATE solicitacaotitular SET STATUS_SOLICITACAO = 4, "
                                           "DTAENC_SOLICITACAO = NULL, RESULT_SOLICITACAO = NULL"));
                    frmRequisicaoTitular->show();
                    QCoreApplication::processEvents();
                    if (!frmRequisicaoTitular->qryCadST->locate(QStringLiteral("ID_SOLICITACAO"), m_pedido))
                        return false;
                    clica(frmRequisicaoTitular, "spbResponder");
                    QCoreApplication::processEvents();
                    TfrmEncerramentoDSAR *f = frmEncerramentoDSAR;
                    if (!f || !f->isVisible())
                        return false;
                    if (salvo) {
                        digita(f, "edtDTAENC_SOLICITACAO", QStringLiteral("10032026"));
                        clica(f, "rbAtendida");
                        aperta(f, "spbSalvar");
                        if (w<QWidget>(f, "spbSalvar")->isEnabled())
                            return false;
                    }
                    ver(f, {});
                    largar(f);
                    largar(frmRequisicaoTitular);
                    return true;
                }};
        return c;
    }

private slots:
    void initTestCase()
    {
        qputenv("PRIVANTO_SEAL_KEY", QByteArrayLiteral("chave de sigilo da guarda"));
        QVERIFY(provisionar(QStringLiteral("guarda")));
        QVERIFY(abrirPrograma({.menuLateral = true, .manter = true}));
    }
    void cleanupTestCase() { descartar(); }
    void init()
    {
        QVERIFY(prepararFornecedor());
        // an inventory: a functional area, a business area with an activity
        m_dep = inserirOrg(
            QStringLiteral(
                "INSERT INTO departamento (ID_CONTROLADOR, NOME_DEP) VALUES (:C, 'Recursos Humanos')"),
            {{QStringLiteral("C"), m_ctrl}});
        m_area = inserirOrg(QStringLiteral("INSERT INTO lotemapeamento (ID_LICENCIADO, ID_CONTROLADOR, "
                                           "ID_DEP, TITULO_LOTEMAP) VALUES (1, :C, :D, 'Folha')"),
                            {{QStringLiteral("C"), m_ctrl}, {QStringLiteral("D"), m_dep}});
        m_atv =
            inserirOrg(QStringLiteral("INSERT INTO loteprocesso (ID_LICENCIADO, ID_LOTEMAP, ID_CONTROLADOR, "
                                      "TITULO_PROCESSO, RESP_PROCESSO, FINALIDADE_PROCESSO) VALUES "
                                      "(1, :A, :C, 'Pagamento', 'Ana', 'Pagar os salários')"),
                       {{QStringLiteral("A"), m_area}, {QStringLiteral("C"), m_ctrl}});
        execOrg(QStringLiteral("INSERT INTO loteprocesso (ID_LICENCIADO, ID_LOTEMAP, ID_CONTROLADOR, "
                               "TITULO_PROCESSO) VALUES (1, :A, :C, 'Férias')"),
                {{QStringLiteral("A"), m_area}, {QStringLiteral("C"), m_ctrl}});
        // the first 5W2H pillar with two subgroups, the first with two items, one mapped to the
        // activity; a privacy risk and a security measure of the catalogues, each of the activity too
        const int sub =
            inserirOrg(QStringLiteral("INSERT INTO subgrupo5w2h (ID_LICENCIADO, ID_GRUPO5W2H, "
                                      "DESC_SUBGRUPO5W2H, ORDEM) VALUES (1, 1, 'CADASTRAIS', 1)"));
        execOrg(QStringLiteral("INSERT INTO subgrupo5w2h (ID_LICENCIADO, ID_GRUPO5W2H, DESC_SUBGRUPO5W2H, "
                               "ORDEM) VALUES (1, 1, 'FINANCEIROS', 2)"));
        const int item = inserirOrg(
            QStringLiteral(
                "INSERT INTO item5w2h (ID_LICENCIADO, ID_GRUPO5W2H, ID_SUBGRUPO5W2H, DESC_ITEM5W2H, "
                "ORDEM) VALUES (1, 1, :S, 'CPF', 1)"),
            {{QStringLiteral("S"), sub}});
        execOrg(QStringLiteral("INSERT INTO item5w2h (ID_LICENCIADO, ID_GRUPO5W2H, ID_SUBGRUPO5W2H, "
                               "DESC_ITEM5W2H, ORDEM) VALUES (1, 1, :S, 'RG', 2)"),
                {{QStringLiteral("S"), sub}});
        execOrg(QStringLiteral("INSERT INTO mapeamentodados (ID_LICENCIADO, ID_PROCESSO, ID_GRUPO5W2H, "
                               "ID_SUBGRUPO5W2H, ID_ITEM5W2H, CHK_MD) VALUES (1, :P, 1, :S, :I, 0)"),
                {{QStringLiteral("P"), m_atv}, {QStringLiteral("S"), sub}, {QStringLiteral("I"), item}});
        const int risco = inserirOrg(QStringLiteral("INSERT INTO riscoprivacidade (ID_LICENCIADO, DESC_RP, "
                                                    "DET_RP) VALUES (1, 'Vazamento', 'Dados expostos')"));
        const int medida = inserirOrg(QStringLiteral("INSERT INTO medidaseguranca (ID_LICENCIADO, DESC_MS, "
                                                     "DET_MS) VALUES (1, 'Criptografia', 'Em repouso')"));
        execOrg(
            QStringLiteral("INSERT INTO msprocesso (ID_LICENCIADO, ID_PROCESSO, ID_LOTEMAP, ID_CONTROLADOR, "
                           "ID_MS) VALUES (1, :P, :A, :C, :M)"),
            {{QStringLiteral("P"), m_atv},
             {QStringLiteral("A"), m_area},
             {QStringLiteral("C"), m_ctrl},
             {QStringLiteral("M"), medida}});
        execOrg(
            QStringLiteral("INSERT INTO rpprocesso (ID_LICENCIADO, ID_PROCESSO, ID_LOTEMAP, ID_CONTROLADOR, "
                           "ID_RP, OK_RPPROCESSO) VALUES (1, :P, :A, :C, :R, 0)"),
            {{QStringLiteral("P"), m_atv},
             {QStringLiteral("A"), m_area},
             {QStringLiteral("C"), m_ctrl},
             {QStringLiteral("R"), risco}});
        // a diagnostic run and a due-diligence run of three controls, a respondent of the run
        const int m =
            modelo(QStringLiteral("Modelo"), {.quantos = 3, .explicacao = QStringLiteral("Explicação")});
        QString erro;
        m_cenario = Diagnosticos::CriarCenario(*m_org,
                                               {m, QStringLiteral("Diagnóstico"), QStringLiteral("E"),
                                                QStringLiteral("V"), QStringLiteral("10/04/2026")},
                                               m_ctrl, QDate(2026, 3, 10), {}, &erro);
        QVERIFY2(m_cenario > 0, qPrintable(erro));
        Diagnosticos::CriarCenario(*m_org,
                                   {m, QStringLiteral("Outro"), QStringLiteral("E"), QStringLiteral("V"),
                                    QStringLiteral("10/04/2026")},
                                   m_ctrl, QDate(2026, 3, 10), {}, &erro);
        m_loteDil = lote(m, QStringLiteral("DD 2026"));
        execOrg(
            QStringLiteral("INSERT INTO contratofornecedor (ID_FORNECEDOR, NUMERO_CONTRATOFOR, "
                           "TITULO_CONTRATOFOR, STATUS_CONTRATOFOR) VALUES (:F, '12/2026', 'Hospedagem', 0), "
                           "(:F, '13/2026', 'Suporte', 0)"),
            {{QStringLiteral("F"), m_fornecedor}});
        lote(m, QStringLiteral("DD 2027"));
        QVERIFY(m_loteDil > 0);
        const int pessoa =
            inserirOrg(QStringLiteral("INSERT INTO grupoapoio (ID_LICENCIADO, ID_CONTROLADOR, "
                                      "NME_GRUPOAPOIO, EMAIL_GRUPOAPOIO) VALUES (1, :C, 'Ana', "
                                      "'ana@exemplo.test')"),
                       {{QStringLiteral("C"), m_ctrl}});
        QString codigo;
        m_respondente = Respondentes::Criar(
            *m_org, {m_cenario, pessoa, QDate(2026, 3, 1), QDate(2026, 3, 20), {}, 0}, &codigo, &erro);
        QVERIFY2(m_respondente > 0, qPrintable(erro));
        // a request in progress
        const int direito = inserirOrg(QStringLiteral("INSERT INTO direitostitular (ID_LICENCIADO, DESC_DT, "
                                                      "PRAZO_DT) VALUES (1, 'ACESSO AOS DADOS', 15)"));
        m_pedido = inserirOrg(
            QStringLiteral(
                "INSERT INTO solicitacaotitular (ID_CONTROLADOR, ID_LICENCIADO, STATUS_SOLICITACAO, "
                "DTAPED_SOLICITACAO, DTALIM_SOLICITACAO, NOME_SOLICITACAO, SOBRENOME_SOLICITACAO, "
                "EMAIL_SOLICITACAO, ID_DT, ORIGEM_SOLICITACAO, PROTOCOLO_SOLICITACAO) VALUES "
                "(:C, 1, :S, '2026-03-05', '2026-03-20', 'MARIA', 'SOUZA', 'maria@exemplo.test', "
                ":D, 'E-MAIL', '202603000001')"),
            {{QStringLiteral("C"), m_ctrl},
             {QStringLiteral("S"), int(Solicitacao::Andamento)},
             {QStringLiteral("D"), direito}});
        QVERIFY(abrirAreaTrabalho(m_ctrl)); // the runs and requests read with the controller open
        // the inventory's lists on the functional area and the business area
        QVERIFY(InventarioAtual::instancia().definirAreaFuncional(m_dep));
        QVERIFY(InventarioAtual::instancia().definirArea(m_area));
        m_r->clear();
    }
    void cleanup() { restaurar(); }

    void nothingTypedIsLostUnasked()
    {
        QElapsedTimer relogio;
        relogio.start();
        const auto ver = [this](const QString &nome) {
            return [this, nome](QWidget *f, std::function<void()> outraLinha) {
                if (!verificar(nome, f, outraLinha))
                    m_semDigitacao << nome + QStringLiteral(": nothing to type as reached");
            };
        };
        // the forms reached by their own way first
        QStringList porCaminho;
        for (const Caminho &c : caminhos()) {
            porCaminho << c.form;
            const QString nome = c.form + QStringLiteral(" (") + c.como + u')';
            if (!c.abrir(ver(nome)))
                m_falhas << nome + QStringLiteral(": could not be reached");
        }
        // then every other form, shown as the side menu or a button shows it
        const QStringList docados = Modulos::formsDocados();
        QStringList fora;
        for (const Modulos::Modulo &mod : Modulos::todos())
            for (const Modulos::Form &form : mod.forms) {
                if (porCaminho.contains(form.nome) || m_alcancados.contains(form.nome))
                    continue;
                if (const auto e = kFora.constFind(form.nome); e != kFora.cend()) {
                    fora << form.nome + QStringLiteral(": ") + e.value();
                    continue;
                }
                QWidget *f = Formularios::form(form.nome);
                if (!f) {
                    fora << form.nome + QStringLiteral(": not made in this build");
                    continue;
                }
                // page layouts the report printer draws: never on screen
                if (form.abertura == Modulos::Oculto &&
                    (f->inherits("FormRelatorio") || form.nome.startsWith(QStringLiteral("frmRel")) ||
                     form.nome.startsWith(QStringLiteral("frmListagem")))) {
                    fora << form.nome + QStringLiteral(": a report's page layout, never shown");
                    continue;
                }
                const auto antes = vistas();
                f->show();
                f->raise();
                QCoreApplication::processEvents();
                if (!f->isVisible()) {
                    fora << form.nome + QStringLiteral(": does not open without its caller");
                    continue;
                }
                // a list-and-edit form: its row in edit, as "Editar" (or "Novo") puts it, and the
                // windows its buttons open
                if (!explorar(form.nome, f))
                    m_semDigitacao << form.nome + QStringLiteral(": nothing to type as reached");
                largar(f);
                voltarDe(antes, nullptr);
                if (!m_menu->isVisible())
                    QFAIL(qPrintable(form.nome + QStringLiteral(" put the main window away")));
            }
        qInfo("%lld forms checked in %lld ms", qlonglong(m_verificadas.size()), qlonglong(relogio.elapsed()));
        for (const QString &s : std::as_const(fora))
            qInfo("left out: %s", qPrintable(s));
        QStringList nunca;
        for (const Modulos::Modulo &mod : Modulos::todos())
            for (const Modulos::Form &form : mod.forms)
                if (QWidget *f = Formularios::form(form.nome); f && !m_tipados.contains(f->objectName()))
                    nunca << form.nome;
        qInfo("never typed into: %s", qPrintable(nunca.join(u' ')));
        for (const QString &s : std::as_const(m_guardadas))
            qInfo("%s", qPrintable(s));
        for (const QString &s : std::as_const(m_semDigitacao))
            qInfo("%s", qPrintable(s));
        for (const QString &f : std::as_const(m_falhas))
            qWarning("%s", qPrintable(f));
        QVERIFY2(m_falhas.isEmpty(),
                 qPrintable(QStringLiteral("%1 losses, listed above").arg(m_falhas.size())));
    }
};

QTEST_MAIN(TestGuarda)
#include "tst_guarda.moc"
