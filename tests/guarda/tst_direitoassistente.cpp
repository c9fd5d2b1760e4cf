// A user without the assistant right ("Uso do ChatGPT") sends nothing to the
// assistant, from any form: every form of the subsystems' tables is shown as
// the program shows it, a text is typed into every empty box a person types
// into, and every button and menu entry shown and enabled is pressed, in the
// windows a press opens too (three windows deep; a modal one from inside its
// loop), with a controller whose inventory, diagnostic model, supplier and
// implementation plan give those buttons a row to work on. The requests the
// chat peer records under the test's model name are counted after every press
// once no request of the program is on its way. The same walk made by a user
// with the right lists every press that reached the assistant, so the walk is
// known to reach the entries the first one checks.

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QChildEvent>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <memory>
#include <utility>

#include "../assessments/diligencia/DiligenciaTeste.h"
#include "CamposTexto.h"
#include "ChatClient.h"
#include "ChatPeer.h"
#include "DiagnosticoAtual.h"
#include "Diagnosticos.h"
#include "FerramentasTexto.h"
#include "InventarioAtual.h"
#include "MailSender.h"
#include "Modulos.h"
#include "PlanoMGI.h"
#include "ReportPreview.h"
#include "RichTextEditor.h"
#include "Sessao.h"
#include "uFormularios.h"
#include "uFuncoes.h"
#include "uRecupearSenha.h"

namespace {

const QString kModeloDireito = QStringLiteral("direito-assistente");

// How many windows deep a press is followed from a form.
constexpr int kFundo = 3;

// Forms the walk leaves out, and why.
const QHash<QString, QString> kForaDaVarredura{
    {QStringLiteral("frmRecupearSenha"),
     QStringLiteral("the password recovery before the login: leaving it ends the program")},
    {QStringLiteral("frmCaptcha"), QStringLiteral("the code a delete asks for: an answer to its question")},
};

// Mail goes nowhere: the walk presses every "E-mail" and "Enviar".
class SemCorreio : public MailSender::Transport
{
public:
    MailResult send(const ContaEmail &, const QString &, const QStringList &, const QByteArray &,
                    const MailConfig &) override
    {
        return {};
    }
    MailResult testConnection(const ContaEmail &, const MailConfig &) override { return {}; }
};

// A control Qt puts inside another (a drop-down's line, a spin box's line, a
// grid's cell editor) belongs to its owner.
bool dentroDeControle(const QWidget *w)
{
    for (const QWidget *p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QComboBox *>(p) || qobject_cast<const QAbstractSpinBox *>(p) ||
            qobject_cast<const QAbstractItemView *>(p))
            return true;
    return false;
}

// The form a widget belongs to: its window, or the docked form it sits in.
QWidget *formDe(QWidget *w)
{
    for (QWidget *p = w; p; p = p->parentWidget())
        if (p->isWindow() || p->inherits("FormDocado"))
            return p;
    return nullptr;
}

QString nomeDoWidget(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

QString rotulo(const QAbstractButton *b)
{
    const QString texto = b->text().simplified();
    return texto.isEmpty() ? nomeDoWidget(b) : nomeDoWidget(b) + QStringLiteral(" \"") + texto + u'"';
}

// What tells one button of a window from the others: a grid's row buttons of
// one name are one entry.
QString chave(const QAbstractButton *b)
{
    return b->objectName().isEmpty() ? QString::number(quintptr(b), 16) : b->objectName() + u'|' + b->text();
}

// A press that leaves the window (or stores and leaves it): pressed after the others.
int ordemDe(const QAbstractButton *b)
{
    const QString s = (b->objectName() + u' ' + b->text()).toLower();
    for (const char *fim : {"voltar", "sair", "fechar", "cancelar", "btnok", "spbok", "encerrar"})
        if (s.contains(QLatin1String(fim)))
            return 2;
    for (const char *grava : {"salvar", "gravar", "confirmar"})
        if (s.contains(QLatin1String(grava)))
            return 1;
    return 0;
}

// The tab page the widget stands on, when the widget is hidden only because
// another page of that tab widget is in front; nullptr otherwise.
QWidget *abaOculta(QWidget *w, QWidget *janela, QTabWidget **abas)
{
    QWidget *pagina = nullptr;
    for (QWidget *p = w; p && p != janela; p = p->parentWidget()) {
        if (!p->isHidden())
            continue;
        QWidget *pilha = p->parentWidget();
        auto *tab = pilha ? qobject_cast<QTabWidget *>(pilha->parentWidget()) : nullptr;
        if (!tab || tab->indexOf(p) < 0 || pagina)
            return nullptr;
        pagina = p;
        *abas = tab;
    }
    return pagina;
}

// Every entry of a menu, those of its submenus included.
QList<QPointer<QAction>> acoesDe(QMenu *menu)
{
    QList<QPointer<QAction>> out;
    for (QAction *a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible() || !a->isEnabled())
            continue;
        if (a->menu())
            out << acoesDe(a->menu());
        else
            out << a;
    }
    return out;
}

// Watches for what a press opens and blocks on: a modal window (run from
// inside its loop) or a menu shown by exec() (its entries kept, the menu shut).
struct Vigia
{
    bool ativo = true;
    QPointer<QWidget> modalAntes;
    QPointer<QWidget> popupAntes;
    std::function<void(QWidget *)> aoAbrir;
    QList<QPointer<QAction>> acoes;
};

void guardarMenu(const std::shared_ptr<Vigia> &v)
{
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu || menu == v->popupAntes)
        return;
    v->acoes << acoesDe(menu);
    menu->close();
}

void vigiar(const std::shared_ptr<Vigia> &v)
{
    QTimer::singleShot(5, qApp, [v] {
        if (!v->ativo)
            return;
        guardarMenu(v);
        QWidget *j = QApplication::activeModalWidget();
        if (j && j != v->modalAntes && j->isVisible()) {
            v->ativo = false;
            v->aoAbrir(j);
            return;
        }
        vigiar(v);
    });
}

// The walk answers every question No and runs on a display that cannot raise
// or grab: what the program and the platform say of that, by the thousand,
// would hide the walk's own lines under the test's limit of messages.
QtMessageHandler anterior = nullptr;

void filtrarMensagens(QtMsgType tipo, const QMessageLogContext &contexto, const QString &texto)
{
    if (tipo == QtWarningMsg && (texto.startsWith(QLatin1String("This plugin does not support")) ||
                                 texto.startsWith(QLatin1String("ScriptedResponder: unexpected"))))
        return;
    anterior(tipo, contexto, texto);
}

// The assistant's clients the program makes, found as they are made (each is
// added to the form or the request that sends), so that the wait after each
// press asks them alone and not every object of every window. The objects
// added since the last look are kept until then: a client is known by its
// type only once made whole.
class Clientes : public QObject
{
public:
    QList<QPointer<ChatClient>> vivos()
    {
        for (const QPointer<QObject> &o : std::exchange(m_novos, {}))
            if (auto *c = qobject_cast<ChatClient *>(o.data()))
                m_clientes << c;
        m_clientes.removeAll(nullptr);
        return m_clientes;
    }
    // Those made before the watch began.
    void procurar()
    {
        for (QWidget *topo : QApplication::topLevelWidgets())
            for (ChatClient *c : topo->findChildren<ChatClient *>())
                if (!m_clientes.contains(c))
                    m_clientes << c;
    }

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override
    {
        if (evento->type() == QEvent::ChildAdded)
            m_novos << static_cast<QChildEvent *>(evento)->child();
        return QObject::eventFilter(alvo, evento);
    }

private:
    QList<QPointer<QObject>> m_novos;
    QList<QPointer<ChatClient>> m_clientes;
};

Clientes &clientes()
{
    static Clientes c;
    return c;
}

} // namespace

class TestDireitoAssistente : public DiligenciaTeste
{
    Q_OBJECT

    int m_dep = 0, m_area = 0, m_atv = 0, m_modelo = 0, m_jornada = 0;
    QStringList m_enviou;           // the presses after which a request reached the peer
    QStringList m_fora;             // forms left out, and why
    QSet<QString> m_registrosLidos; // the peer's records already read
    int m_pedidos = 0;              // the requests of the test's model read so far
    int m_presses = 0;
    QList<QPointer<QWidget>> m_docados; // every docked form the program made
    QHash<QString, int> m_percorridas;  // the windows walked, and how deep
    QSet<QString> m_emCurso;            // the windows being walked

    // The windows and docked forms a person sees now.
    QList<QPointer<QWidget>> vistas() const
    {
        QList<QPointer<QWidget>> out;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                out << w;
        for (const QPointer<QWidget> &w : m_docados)
            if (w && w->isVisible())
                out << w;
        return out;
    }

    // --- the chat peer

    // The requests the peer recorded under the test's model, reading only the
    // records not read before.
    int pedidos()
    {
        const QDir pasta(qEnvironmentVariable("PRIVANTO_TEST_CHAT_LOG"));
        for (const QString &n : pasta.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
            if (m_registrosLidos.contains(n))
                continue;
            QFile f(pasta.filePath(n));
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QJsonObject r = QJsonDocument::fromJson(f.readAll()).object();
            if (r.isEmpty())
                continue; // being written: read again next time
            m_registrosLidos.insert(n);
            if (r.value(QStringLiteral("body")).toObject().value(QStringLiteral("model")).toString() ==
                kModeloDireito)
                ++m_pedidos;
        }
        return m_pedidos;
    }

    // Waits until no request of the program is on its way (the peer records a
    // request before it answers).
    static void esperarRequisicoes()
    {
        QElapsedTimer relogio;
        relogio.start();
        while (relogio.elapsed() < 20000) {
            bool ocupado = false;
            for (const QPointer<ChatClient> &c : clientes().vivos())
                ocupado = ocupado || (c && c->isBusy());
            if (!ocupado)
                return;
            QTest::qWait(10);
        }
    }

    // After a step: a request that reached the peer is put to the step.
    void contar(const QString &passo)
    {
        ++m_presses;
        esperarRequisicoes();
        const int antes = m_pedidos;
        if (pedidos() > antes)
            m_enviou << passo;
    }

    // --- the walk

    // A box that only finds or filters a list.
    static bool pesquisa(const QWidget *w)
    {
        return w->property("semGuarda").toBool() || w->objectName().startsWith(QStringLiteral("edtPesquis"));
    }

    // Types into every empty box of the window a person types into, so that a
    // button that asks for a text first (a name, a prompt) goes on.
    static void preencher(QWidget *janela)
    {
        for (QWidget *w : janela->findChildren<QWidget *>()) {
            if (!w->isVisible() || !w->isEnabled() || pesquisa(w) || dentroDeControle(w) ||
                formDe(w) != janela)
                continue;
            if (auto *e = qobject_cast<QLineEdit *>(w)) {
                if (!e->isReadOnly() && e->text().isEmpty() && e->inputMask().isEmpty() &&
                    !ValidadorDaCaixa(e) && e->echoMode() == QLineEdit::Normal)
                    acrescenta(e, QStringLiteral("Teste"));
            } else if (auto *p = qobject_cast<QPlainTextEdit *>(w)) {
                if (!p->isReadOnly() && p->toPlainText().isEmpty())
                    acrescenta(p, QStringLiteral("Teste"));
            } else if (auto *t = qobject_cast<QTextEdit *>(w)) {
                if (!t->isReadOnly() && t->toPlainText().isEmpty())
                    acrescenta(t, QStringLiteral("Teste"));
            }
        }
    }

    // The next button of the window to press: shown (bringing its tab to the
    // front when only the tab hides it), enabled, not pressed yet; the ones
    // that leave the window last. Choices (check boxes, radio buttons) are not
    // presses.
    static QAbstractButton *proximo(QWidget *janela, const QSet<QString> &feitos)
    {
        QAbstractButton *melhor = nullptr;
        QAbstractButton *emAba = nullptr;
        for (QAbstractButton *b : janela->findChildren<QAbstractButton *>()) {
            if (qobject_cast<QCheckBox *>(b) || qobject_cast<QRadioButton *>(b) || formDe(b) != janela ||
                feitos.contains(chave(b)) || !b->isEnabled())
                continue;
            if (!b->isVisible()) {
                QTabWidget *abas = nullptr;
                if (!emAba && abaOculta(b, janela, &abas))
                    emAba = b;
                continue;
            }
            if (!melhor || ordemDe(b) < ordemDe(melhor))
                melhor = b;
        }
        if (melhor && ordemDe(melhor) == 0)
            return melhor;
        if (emAba) {
            QTabWidget *abas = nullptr;
            if (QWidget *pagina = abaOculta(emAba, janela, &abas)) {
                abas->tabBar()->setCurrentIndex(abas->indexOf(pagina));
                QCoreApplication::processEvents();
                if (emAba->isVisible())
                    return emAba;
            }
        }
        return melhor;
    }

    // Lets a window go as a person leaves it: what was typed is dropped.
    void largar(QWidget *form)
    {
        if (!form)
            return;
        m_r->clear();
        for (int i = 0; i < 3; ++i)
            m_r->answerYes();
        if (form->isVisible() && form->isWindow())
            teclaEsc(form);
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

    // Does one step (a press, a menu entry) on the window and follows what it
    // opens: a modal window from inside its loop, a window or docked form
    // shown without waiting after it, each walked fundo - 1 deep and let go.
    // Returns the entries of a menu the step popped up.
    QList<QPointer<QAction>> acionar(QWidget *janela, const QString &passo, int fundo,
                                     const std::function<void()> &fazer)
    {
        m_r->clear();
        const auto antes = vistas();
        auto v = std::make_shared<Vigia>();
        v->modalAntes = QApplication::activeModalWidget();
        v->popupAntes = QApplication::activePopupWidget();
        v->aoAbrir = [this, passo, fundo](QWidget *j) {
            contar(passo);
            if (fundo > 0)
                percorrer(j, passo + QStringLiteral(" > ") + nomeDoWidget(j), fundo - 1, false);
            largar(j);
        };
        vigiar(v);
        fazer();
        QCoreApplication::processEvents();
        guardarMenu(v);
        v->ativo = false;
        contar(passo);
        for (const QPointer<QWidget> &w : vistas())
            if (w && !antes.contains(w) && w != janela && !w->isAncestorOf(janela) && w->isVisible()) {
                if (fundo > 0)
                    percorrer(w, passo + QStringLiteral(" > ") + nomeDoWidget(w), fundo - 1, false);
                largar(w);
            }
        return v->acoes;
    }

    // Presses the button, and each entry of the menu it has or pops up.
    void pressionar(QWidget *janela, QAbstractButton *b, const QString &caminho, int fundo)
    {
        const QString passo = caminho + QStringLiteral(" > ") + rotulo(b);
        QList<QPointer<QAction>> acoes;
        bool clicar = true;
        auto *t = qobject_cast<QToolButton *>(b);
        auto *p = qobject_cast<QPushButton *>(b);
        if (QMenu *menu = t ? t->menu() : p ? p->menu() : nullptr) {
            acoes << acoesDe(menu);
            clicar = t && t->popupMode() != QToolButton::InstantPopup;
        }
        if (clicar) {
            const QPointer<QAbstractButton> botao(b);
            acoes << acionar(janela, passo, fundo, [botao] {
                if (botao)
                    botao->click();
            });
        }
        for (int i = 0; i < acoes.size() && i < 40; ++i) {
            const QPointer<QAction> a = acoes.at(i);
            if (!a || !janela || !janela->isVisible())
                continue;
            acoes << acionar(janela, passo + QStringLiteral(" > ") + a->text().simplified(), fundo, [a] {
                if (a)
                    a->trigger();
            });
        }
    }

    // Presses every button of the window in turn, typing first into its empty
    // boxes; the form of a table (topo) is shown again when a press hid it. A
    // window already walked as deep (or being walked) is not walked again.
    void percorrer(QWidget *janela, const QString &caminho, int fundo, bool topo)
    {
        const QString nome = nomeDoWidget(janela);
        if (m_emCurso.contains(nome) || m_percorridas.value(nome, -1) >= fundo)
            return;
        m_percorridas.insert(nome, fundo);
        m_emCurso.insert(nome);
        percorrerBotoes(janela, caminho, fundo, topo);
        m_emCurso.remove(nome);
    }

    void percorrerBotoes(QWidget *janela, const QString &caminho, int fundo, bool topo)
    {
        const QPointer<QWidget> j(janela);
        QSet<QString> feitos;
        for (int i = 0; i < 120; ++i) {
            if (!j)
                return;
            if (!j->isVisible()) {
                if (!topo)
                    return;
                reporAmbiente();
                j->show();
                QCoreApplication::processEvents();
                contar(caminho + QStringLiteral(" (shown again)"));
                if (!j->isVisible())
                    return;
            }
            preencher(j);
            QAbstractButton *b = proximo(j, feitos);
            if (!b)
                return;
            feitos.insert(chave(b));
            pressionar(j, b, caminho, fundo);
        }
    }

    // What a press may have changed for the next form: the open controller,
    // the inventory's current rows, the current model and journey.
    void reporAmbiente()
    {
        if (nID_Controlador != m_ctrl)
            QVERIFY(abrirAreaTrabalho(m_ctrl));
        InventarioAtual::instancia().definirAreaFuncional(m_dep);
        InventarioAtual::instancia().definirArea(m_area);
        InventarioAtual::instancia().definirAtividade(m_atv);
        DiagnosticoAtual::instancia().definirModelo(m_modelo);
        JornadaAtualMGI::definir(m_jornada, QStringLiteral("Jornada"));
    }

    // Shows every form of the module's table and walks it.
    void percorrerModulo(const QString &modulo)
    {
        for (const Modulos::Modulo &mod : Modulos::todos())
            for (const Modulos::Form &form : mod.forms) {
                if (mod.nome != modulo)
                    continue;
                if (const auto e = kForaDaVarredura.constFind(form.nome); e != kForaDaVarredura.cend()) {
                    m_fora << form.nome + QStringLiteral(": ") + e.value();
                    continue;
                }
                QWidget *f = Formularios::form(form.nome);
                if (!f) {
                    m_fora << form.nome + QStringLiteral(": not made in this build");
                    continue;
                }
                // page layouts the report printer draws: never on screen
                if (form.abertura == Modulos::Oculto &&
                    (f->inherits("FormRelatorio") || form.nome.startsWith(QStringLiteral("frmRel")) ||
                     form.nome.startsWith(QStringLiteral("frmListagem")))) {
                    m_fora << form.nome + QStringLiteral(": a report's page layout, never shown");
                    continue;
                }
                QElapsedTimer relogio;
                relogio.start();
                const int pressesAntes = m_presses;
                reporAmbiente();
                const auto antes = vistas();
                f->show();
                f->raise();
                QCoreApplication::processEvents();
                contar(form.nome + QStringLiteral(" (shown)"));
                if (!f->isVisible()) {
                    m_fora << form.nome + QStringLiteral(": does not open without its caller");
                    continue;
                }
                percorrer(f, form.nome, kFundo, true);
                largar(f);
                for (const QPointer<QWidget> &w : vistas())
                    if (w && !antes.contains(w) && w != m_menu.get())
                        largar(w);
                qInfo("%s: %d presses, %lld ms", qPrintable(form.nome), m_presses - pressesAntes,
                      qlonglong(relogio.elapsed()));
                if (!m_menu->isVisible())
                    QFAIL(qPrintable(form.nome + QStringLiteral(" put the main window away")));
            }
    }

    // The module of each row (a helper of the _data functions, not a test): every module of the tables that
    // has forms.
    static void modulos()
    {
        QTest::addColumn<QString>("modulo");
        for (const Modulos::Modulo &mod : Modulos::todos())
            if (!mod.forms.isEmpty())
                QTest::newRow(qPrintable(mod.nome)) << mod.nome;
    }

private slots:
    void initTestCase()
    {
        anterior = qInstallMessageHandler(filtrarMensagens);
        qApp->installEventFilter(&clientes());
        QVERIFY(provisionar(QStringLiteral("direitoia")));
        QVERIFY(abrirPrograma({.menuLateral = true, .manter = true}));
        clientes().procurar();
    }
    void cleanupTestCase()
    {
        qApp->removeEventFilter(&clientes());
        descartar();
        qInstallMessageHandler(anterior);
    }

    void init()
    {
        QVERIFY(prepararFornecedor());
        execOrg(QStringLiteral("UPDATE controlador SET CNPJCPF_CONTROLADOR = '12345678000190', "
                               "DPO_CONTROLADOR = 'Dora Encarregada', EMAILDPO_CONTROLADOR = "
                               "'dpo@alfa.example', DETALHE_TE = 'Comércio varejista'"));
        // an inventory: a functional area, a business area with two activities, one mapped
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
        const int sub =
            inserirOrg(QStringLiteral("INSERT INTO subgrupo5w2h (ID_LICENCIADO, ID_GRUPO5W2H, "
                                      "DESC_SUBGRUPO5W2H, ORDEM) VALUES (1, 1, 'CADASTRAIS', 1)"));
        const int item = inserirOrg(
            QStringLiteral(
                "INSERT INTO item5w2h (ID_LICENCIADO, ID_GRUPO5W2H, ID_SUBGRUPO5W2H, DESC_ITEM5W2H, "
                "ORDEM) VALUES (1, 1, :S, 'CPF', 1)"),
            {{QStringLiteral("S"), sub}});
        execOrg(QStringLiteral("INSERT INTO mapeamentodados (ID_LICENCIADO, ID_PROCESSO, ID_GRUPO5W2H, "
                               "ID_SUBGRUPO5W2H, ID_ITEM5W2H, CHK_MD) VALUES (1, :P, 1, :S, :I, 0)"),
                {{QStringLiteral("P"), m_atv}, {QStringLiteral("S"), sub}, {QStringLiteral("I"), item}});
        // a diagnostic model with a run, a supplier's contract, an implementation journey with its plan
        m_modelo =
            modelo(QStringLiteral("Modelo"), {.quantos = 2, .explicacao = QStringLiteral("Explicação")});
        QString erro;
        QVERIFY2(Diagnosticos::CriarCenario(*m_org,
                                            {m_modelo, QStringLiteral("Diagnóstico"), QStringLiteral("E"),
                                             QStringLiteral("V"), QStringLiteral("10/04/2026")},
                                            m_ctrl, QDate(2026, 3, 10), {}, &erro) > 0,
                 qPrintable(erro));
        QVERIFY(lote(m_modelo, QStringLiteral("DD 2026")) > 0);
        execOrg(
            QStringLiteral("INSERT INTO contratofornecedor (ID_FORNECEDOR, NUMERO_CONTRATOFOR, "
                           "TITULO_CONTRATOFOR, STATUS_CONTRATOFOR) VALUES (:F, '12/2026', 'Hospedagem', 0)"),
            {{QStringLiteral("F"), m_fornecedor}});
        execOrg(QStringLiteral("DELETE FROM jornadamgi"));
        m_jornada = inserirOrg(
            QStringLiteral("INSERT INTO jornadamgi (ID_CONTROLADOR, TITULO_MGI) VALUES (:C, 'Jornada')"),
            {{QStringLiteral("C"), m_ctrl}});
        QVERIFY2(CriarProjetoMGI(*m_org, m_jornada, &erro), qPrintable(erro));
        execOrg(QStringLiteral("UPDATE sgpd SET RELATORIO_SGPD = NULL"));
        execOrg(QStringLiteral("UPDATE detjornadamgi SET RELATORIO_DETMGI = NULL"));

        // nothing leaves the machine nor waits for a person
        m_r->clear();
        SetUrlOpener([](const QUrl &) { return true; });
        ReportPreview::setShowHook([](std::shared_ptr<ReportDocument>) {});
        ReportPreview::setPrintHook([](QPrinter &, QWidget *) { return false; });
        RichTextEditor::setColorPicker([](const QColor &atual, QWidget *) { return atual; });
        FerramentasTexto::setSeletorFonte([](const QFont &, QWidget *) { return std::optional<QFont>(); });
        FerramentasTexto::setConfirmarImpressao([](QPrinter &, QWidget *) { return false; });
        MailSender::setTransport(std::make_shared<SemCorreio>());
        TfrmMenuPRIVANTO::setIniciarAtualizador([](const QString &) { return false; });
        TfrmRecupearSenha::setReinicio([] {});
    }
    void cleanup() { restaurar(); }

    // The walk of the module's forms by a user with or without the right:
    // the presses after which a request reached the peer, and how many did.
    int caminhar(bool direito)
    {
        QFETCH(QString, modulo);
        execOrg(QStringLiteral("UPDATE usuario SET MOD7_USU = :D"), {{QStringLiteral("D"), int(direito)}});
        logar(0);
        if (!ChatPeer::apontarContas(*m_server, central(), m_menu->qryCLIENTE, kModeloDireito)) {
            QTest::qFail("the chat peer is not running (scripts/test-services)", __FILE__, __LINE__);
            return -1;
        }
        if (!abrirAreaTrabalho(m_ctrl) || Sessao::direito(QStringLiteral("MOD7_USU")) != direito) {
            QTest::qFail("the user was not logged in as the row asks", __FILE__, __LINE__);
            return -1;
        }
        m_enviou.clear();
        m_fora.clear();
        m_presses = 0;
        m_percorridas.clear();
        m_emCurso.clear();
        m_docados.clear();
        for (QWidget *w : QApplication::allWidgets())
            if (w->inherits("FormDocado"))
                m_docados << w;
        pedidos();
        const int antes = m_pedidos;

        QElapsedTimer relogio;
        relogio.start();
        percorrerModulo(modulo);
        esperarRequisicoes();
        qInfo("%d presses in %lld ms", m_presses, qlonglong(relogio.elapsed()));
        for (const QString &s : std::as_const(m_fora))
            qInfo("left out: %s", qPrintable(s));
        for (const QString &s : std::as_const(m_enviou))
            qInfo("reached the assistant: %s", qPrintable(s));
        return pedidos() - antes;
    }

    // With the right the walk reaches the assistant (the functional-area
    // screen's three entries among the others): what it lists is what the
    // walk without the right checks.
    void comODireitoOAssistenteEAlcancado_data() { modulos(); }
    void comODireitoOAssistenteEAlcancado()
    {
        caminhar(true);
        QFETCH(QString, modulo);
        if (modulo == QLatin1String("inventario"))
            for (const char *botao : {"spbAreasFuncionais", "spbRopa", "spbPolitica"})
                QVERIFY2(!m_enviou.filter(QStringLiteral("frmDepartamento > %1 ").arg(QLatin1String(botao)))
                              .isEmpty(),
                         botao);
    }

    // Without the right no press of any form sends a request.
    void semODireitoNadaChegaAoAssistente_data() { modulos(); }
    void semODireitoNadaChegaAoAssistente()
    {
        const int feitos = caminhar(false);
        QVERIFY2(feitos == 0 && m_enviou.isEmpty(),
                 qPrintable(QStringLiteral("%1 requests of a user without the right reached the "
                                           "assistant, after:\n  %2")
                                .arg(feitos)
                                .arg(m_enviou.join(QStringLiteral("\n  ")))));
    }
};

QTEST_MAIN(TestDireitoAssistente)
#include "tst_direitoassistente.moc"
