// Every report entry and print button of the list screens prints the row the
// user selected: whichever row was opened before (none, another, the same),
// the paper is the selected row's and not empty. A paper meant for the whole
// list (the requests as filtered, the suppliers, the committee) is the same
// whatever was opened, names the selected row among the others and is not
// empty. The entries of a menu are read from the menu as the program built it,
// not from a list kept here; a screen whose paper belongs to the row through
// another window (a run's respondents, a journey's manager, a request's log)
// prints through that window, opened on the row as a person opens it. Under
// every filter a screen offers (its status and name boxes, its searches) the
// paper of B, shown by the filter, still names B, and neither the screen's
// boxes nor the paper tell a filter the rows were not taken by.
//
// Every form with a search and a filter, found on the forms as the program
// built them (their boxes read, not listed here), is walked: each filter set
// before and after each search, the screen must read (boxes, list, counters)
// as it does when only what its boxes show is set, in either order; each
// mail it then sends goes to a person its boxes show with the rows they list,
// or is refused with a message that claims no success; and each paper it
// prints of the list's rows carries the rows the boxes list.

#include "../inventory/areas/TelasTeste.h"
#include "../inventory_reports/FixturaRelatorios.h"
#include "../platform/mail/MailTestSupport.h"
#include "../platform/report/ReportTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include "Clock.h"
#include "ContaCentralTeste.h"
#include "DiagnosticoAtual.h"
#include "Diagnosticos.h"
#include "PlanoMGI.h"
#include "RegrasSolicitacao.h"
#include "ReportDocument.h"
#include "ReportPreview.h"
#include "Respondentes.h"
#include "TestDb.h"
#include "TextosPlanos.h"
#include "uAgenteTratamento.h"
#include "uCadFornecedor.h"
#include "uCriarDiagnostico.h"
#include "uCriarProjetoInventario.h"
#include "uDepartamento.h"
#include "uEditarAtividade.h"
#include "uFormularios.h"
#include "uGED.h"
#include "uGestorMGI.h"
#include "uGridAtividade.h"
#include "uGrupoApoio.h"
#include "uImportar5W2H.h"
#include "uJornadaMGI.h"
#include "uMonitorPlanoAcaoDiagnostico.h"
#include "uPlanoAcaoAtividadesArea.h"
#include "uRequisicaoTitular.h"
#include "uRespondentesDiagnostico.h"
#include "uResponderDiagnostico.h"

namespace {

const int kSuporte = 11; // the business area SUPORTE of FixturaRelatorios

// A report entry: its name and what a person does to print it from the list
// screen, its row selected.
struct Entrada
{
    QString nome;
    std::function<void(QWidget *tela)> imprimir;
    // A paper of a whole (the controller, the list's area) that by its
    // nature names no row says what it shows in place of the row's name.
    QStringList mostra = {};
};

// A filter as a person sets it on the screen, row B still shown; what it
// leaves out (a status, a name) is shown neither by the screen's boxes nor by
// B's paper.
struct Filtro
{
    QString nome;
    std::function<void(QWidget *tela)> aplicar;
    QStringList alheio = {};
};

// One list screen: how to reach it, its rows' names, how to open a row and
// come back, and its report entries.
struct TelaLista
{
    const char *nome;
    std::function<QWidget *()> mostrar;
    const char *grade;
    std::function<void(QWidget *tela)> abrirEVoltar; // "Abrir" on the selected row, then back
    std::function<QList<Entrada>(QWidget *tela)> entradas;
    QString linhaA; // opened first
    QString linhaB; // then selected and printed
    // What B's paper shows and an empty one would not: B's own name.
    QStringList deB;
    QList<Filtro> filtros = {};
};

// The entries of a menu a button pops up (without blocking), as built.
QList<Entrada> doMenu(QMenu *menu, const char *botao)
{
    QList<Entrada> out;
    for (QAction *a : menu->actions())
        if (!a->isSeparator())
            out << Entrada{a->text().trimmed(), [menu, a, botao](QWidget *tela) {
                               if (botao)
                                   clica(tela, botao);
                               a->trigger();
                               menu->close();
                           }};
    return out;
}

// ---- the walk of every screen with a search and a filter

// A box bound to a field of a record (DataBinder marks it, or the group that
// holds it): an editor, not a filter.
bool ligada(const QWidget *c, const QWidget *form)
{
    for (; c && c != form; c = c->parentWidget())
        if (c->property("dbField").isValid())
            return true;
    return false;
}

// The widget made before (passo -1) or after (+1) c in its parent.
QWidget *vizinho(QWidget *c, int passo)
{
    QWidget *pai = c->parentWidget();
    if (!pai)
        return nullptr;
    const QList<QWidget *> irmaos = pai->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    const int i = int(irmaos.indexOf(c)) + passo;
    return i >= 0 && i < irmaos.size() ? irmaos.at(i) : nullptr;
}

QString textoDoControle(const QWidget *c)
{
    if (const auto *l = qobject_cast<const QLabel *>(c))
        return l->text();
    if (const auto *b = qobject_cast<const QAbstractButton *>(c))
        return QString(b->text()).remove(u'&');
    return {};
}

bool diz(const QString &texto, std::initializer_list<const char *> palavras)
{
    for (const char *p : palavras)
        if (texto.contains(QLatin1String(p), Qt::CaseInsensitive))
            return true;
    return false;
}

// A search box: the button that runs it (none: it searches as typed) and the
// button that shows it when a hidden panel holds it (the one of its name:
// spbPalavraChave for edtPalavraChave).
struct Pesquisa
{
    QString caixa;
    QString botao;
    QString revelar;
};

// Whether the label beside c, its own text or the title of the group that
// holds it says one of the words.
bool rotuloDiz(QWidget *c, const QWidget *form, std::initializer_list<const char *> palavras)
{
    if (diz(textoDoControle(c), palavras))
        return true;
    if (QWidget *antes = vizinho(c, -1);
        qobject_cast<QLabel *>(antes) && diz(textoDoControle(antes), palavras))
        return true;
    for (QWidget *p = c->parentWidget(); p && p != form; p = p->parentWidget())
        if (auto *g = qobject_cast<QGroupBox *>(p); g && diz(g->title(), palavras))
            return true;
    return false;
}

// What a person filters a list screen with, read from the form as built (the
// forms docked in it are theirs): the search boxes (an editable box bound to
// no field, named, labelled or hinted as a search or followed by the button
// that runs it), the filters (lists and boxes bound to no field that say they show,
// filter or pick the responsible person), the buttons that mail the list and
// those that print it.
struct Controles
{
    QList<Pesquisa> pesquisas;
    QStringList filtros;
    QStringList correios;
    QStringList impressoes;

    // A search and a filter, or two searches, which filter each other.
    bool pesquisaEFiltro() const
    {
        return !pesquisas.isEmpty() && (!filtros.isEmpty() || pesquisas.size() > 1);
    }
    const Pesquisa *pesquisa(const QString &caixa) const
    {
        for (const Pesquisa &p : pesquisas)
            if (p.caixa == caixa)
                return &p;
        return nullptr;
    }
};

// The form's own widgets, without those of the forms docked in it.
template <typename T> QList<T *> proprios(QWidget *form)
{
    QSet<const QWidget *> forms;
    for (const QString &nome : Formularios::nomes())
        forms.insert(Formularios::form(nome));
    QList<T *> out;
    for (T *w : form->findChildren<T *>()) {
        const QWidget *p = w->parentWidget();
        while (p && p != form && !forms.contains(p))
            p = p->parentWidget();
        if (p == form)
            out << w;
    }
    return out;
}

Controles controlesDe(QWidget *form)
{
    Controles c;
    const QList<QAbstractButton *> botoes = proprios<QAbstractButton>(form);
    for (QLineEdit *e : proprios<QLineEdit>(form)) {
        if (e->isReadOnly() || e->objectName().isEmpty() || ligada(e, form) ||
            qobject_cast<QComboBox *>(e->parentWidget()))
            continue;
        QWidget *antes = vizinho(e, -1);
        QWidget *depois = vizinho(e, 1);
        const bool roda =
            qobject_cast<QPushButton *>(depois) &&
            QStringList{QStringLiteral("Pesquisar"), QStringLiteral("Localizar"), QStringLiteral("Buscar")}
                .contains(textoDoControle(depois).trimmed(), Qt::CaseInsensitive);
        const bool rotulada =
            (qobject_cast<QLabel *>(antes) && diz(textoDoControle(antes), {"pesquis", "palavra chave"})) ||
            diz(e->placeholderText(), {"pesquis"});
        if (!roda && !rotulada && !diz(e->objectName(), {"pesquis", "palavra", "busca"}))
            continue;
        Pesquisa p{e->objectName(), roda ? depois->objectName() : QString(), {}};
        const QString nome = e->objectName().mid(3);
        for (QAbstractButton *b : botoes)
            if (b->objectName() != p.botao && b->objectName().endsWith(nome))
                p.revelar = b->objectName();
        c.pesquisas << p;
    }
    static const QRegularExpression correio(QStringLiteral("^(spb|btn)(e-?mail|enviar)"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression impressao(QStringLiteral("^(spb|btn)(imprimir|relat)"),
                                              QRegularExpression::CaseInsensitiveOption);
    for (QWidget *w : proprios<QWidget>(form)) {
        if (w->objectName().isEmpty() || ligada(w, form))
            continue;
        const bool lista = qobject_cast<QComboBox *>(w) && !static_cast<QComboBox *>(w)->isEditable();
        if ((lista || qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) &&
            rotuloDiz(w, form, {"exibir", "filtr", "respons"}))
            c.filtros << w->objectName();
        else if (qobject_cast<QAbstractButton *>(w) && correio.match(w->objectName()).hasMatch())
            c.correios << w->objectName();
        else if (qobject_cast<QAbstractButton *>(w) && impressao.match(w->objectName()).hasMatch())
            c.impressoes << w->objectName();
    }
    return c;
}

// One box set as a person sets it: a list's item, a check box ticked
// ("marcada") or cleared ("desmarcada"), a search's text typed and run.
struct Ajuste
{
    QString caixa;
    QString valor;
};

QString descreve(const QList<Ajuste> &ajustes)
{
    QStringList l;
    for (const Ajuste &a : ajustes)
        l << a.caixa + QStringLiteral(" = ") + a.valor;
    return l.join(QStringLiteral(", então "));
}

// A screen as a person reads it: what its filter and search boxes show (and
// which of them, and of its mail buttons, are shown), the list's rows and the
// labels (the counters among them).
struct Estado
{
    QMap<QString, QString> caixas;
    QStringList linhas;
    QStringList rotulos;

    bool operator==(const Estado &) const = default;
};

QString valorDe(const QWidget *c)
{
    if (const auto *cb = qobject_cast<const QComboBox *>(c))
        return cb->currentText();
    if (const auto *b = qobject_cast<const QAbstractButton *>(c))
        return b->isChecked() ? QStringLiteral("marcada") : QStringLiteral("desmarcada");
    if (const auto *e = qobject_cast<const QLineEdit *>(c))
        return e->text();
    return {};
}

QStringList linhasDe(QWidget *form)
{
    QStringList out;
    for (QTableView *g : form->findChildren<QTableView *>()) {
        if (!g->isVisible())
            continue;
        const QAbstractItemModel *m = g->model();
        for (int r = 0; m && r < m->rowCount(); ++r) {
            QStringList celulas;
            for (int c = 0; c < m->columnCount(); ++c)
                celulas << m->index(r, c).data().toString().trimmed();
            out << celulas.join(QStringLiteral(" | "));
        }
    }
    return out;
}

Estado estadoDe(QWidget *form, const Controles &c)
{
    Estado e;
    QStringList caixas = c.filtros + c.correios;
    for (const Pesquisa &p : c.pesquisas)
        caixas << p.caixa;
    for (const QString &nome : caixas) {
        const QWidget *w = form->findChild<QWidget *>(nome);
        if (w && w->isVisible())
            e.caixas.insert(nome, c.correios.contains(nome) ? QStringLiteral("visível") : valorDe(w));
    }
    e.linhas = linhasDe(form);
    for (const QLabel *l : form->findChildren<QLabel *>())
        if (l->isVisible() && !l->text().isEmpty())
            e.rotulos << l->objectName() + QStringLiteral(": ") + l->text();
    return e;
}

// What two states differ in, told as a person would see it.
QStringList diferencas(const Estado &esperado, const Estado &visto)
{
    QStringList out;
    auto chaves = esperado.caixas.keys() + visto.caixas.keys();
    chaves.removeDuplicates();
    for (const QString &k : chaves)
        if (esperado.caixas.value(k, QStringLiteral("<oculta>")) !=
            visto.caixas.value(k, QStringLiteral("<oculta>")))
            out << QStringLiteral("%1 mostra \"%2\", e não \"%3\"")
                       .arg(k, visto.caixas.value(k, QStringLiteral("<oculta>")),
                            esperado.caixas.value(k, QStringLiteral("<oculta>")));
    if (esperado.linhas != visto.linhas)
        out << QStringLiteral("a lista tem %1 linhas (%2), e as caixas dizem %3 (%4)")
                   .arg(visto.linhas.size())
                   .arg(visto.linhas.join(QStringLiteral("; ")))
                   .arg(esperado.linhas.size())
                   .arg(esperado.linhas.join(QStringLiteral("; ")));
    if (esperado.rotulos != visto.rotulos)
        for (const QString &r : visto.rotulos)
            if (!esperado.rotulos.contains(r))
                out << QStringLiteral("o rótulo %1 não é o que as caixas dizem").arg(r);
    return out;
}

// The words that tell a row of the list from every other (its cells that
// hold a letter and are found in no other row's same column).
QList<QStringList> marcasDasLinhas(const QStringList &linhas)
{
    QList<QStringList> celulas;
    for (const QString &l : linhas)
        celulas << l.split(QStringLiteral(" | "));
    QList<QStringList> out;
    for (int r = 0; r < celulas.size(); ++r) {
        QStringList marcas;
        for (int c = 0; c < celulas[r].size(); ++c) {
            const QString v = celulas[r][c];
            if (v.size() < 3 || !std::ranges::any_of(v, [](QChar ch) { return ch.isLetter(); }))
                continue;
            bool unica = true;
            for (int o = 0; o < celulas.size() && unica; ++o)
                unica = o == r || celulas[o].value(c) != v;
            if (unica)
                marcas << v;
        }
        out << marcas;
    }
    return out;
}

bool nomeia(const QString &texto, const QString &palavra)
{
    const QRegularExpression re(QStringLiteral("(?<!\\w)") + QRegularExpression::escape(palavra) +
                                    QStringLiteral("(?!\\w)"),
                                QRegularExpression::UseUnicodePropertiesOption);
    return re.match(texto).hasMatch();
}

// The messages the local SMTP peer holds (its file names).
QStringList correioRecebido()
{
    return QDir(MailTest::env("PRIVANTO_TEST_SMTP_SPOOL"))
        .entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
}

struct Mensagem
{
    QStringList para;
    QString anexos; // the text of every attachment (a PDF as pdftotext reads it)
};

Mensagem leMensagem(const QString &json)
{
    Mensagem m;
    const QDir spool(MailTest::env("PRIVANTO_TEST_SMTP_SPOOL"));
    QFile meta(spool.filePath(json));
    if (meta.open(QIODevice::ReadOnly))
        m.para = MailTest::strings(
            QJsonDocument::fromJson(meta.readAll()).object().value(QStringLiteral("rcpt_tos")));
    QTemporaryDir pasta;
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"),
             {QStringLiteral("-c"),
              QStringLiteral(
                  "import email,email.policy,sys,os\n"
                  "m=email.message_from_bytes(open(sys.argv[1],'rb').read(),policy=email.policy.default)\n"
                  "for i,p in enumerate(x for x in m.walk() if x.get_content_disposition()=='attachment'):\n"
                  "    open(os.path.join(sys.argv[2],'%d_'%i+(p.get_filename() or 'anexo')),'wb')"
                  ".write(p.get_payload(decode=True))\n"),
              spool.filePath(json.chopped(5) + QStringLiteral(".eml")), pasta.path()});
    py.waitForFinished(30000);
    for (const QFileInfo &a : QDir(pasta.path()).entryInfoList(QDir::Files, QDir::Name)) {
        if (a.suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0) {
            m.anexos += ReportTest::pdfText(a.filePath());
        } else {
            QFile f(a.filePath());
            if (f.open(QIODevice::ReadOnly))
                m.anexos += QString::fromUtf8(f.readAll());
        }
        m.anexos += u'\n';
    }
    return m;
}

void fecha(QWidget *f)
{
    if (f && f->isVisible() && f->findChild<QWidget *>(QStringLiteral("spbVoltar")))
        clica(f, "spbVoltar");
    if (f && f->isVisible())
        f->close();
}

} // namespace

class TestEscopoTelas : public QObject
{
    Q_OBJECT
    BaseTelas m_b;
    std::shared_ptr<ReportDocument> m_doc;

    // Selects the grid row with a cell that reads titulo, by a click.
    static bool seleciona(QWidget *tela, const char *grade, const QString &titulo)
    {
        auto *g = w<QTableView>(tela, grade);
        for (int r = 0; r < g->model()->rowCount(); ++r)
            for (int c = 0; c < g->model()->columnCount(); ++c) {
                if (g->model()->index(r, c).data().toString().trimmed() != titulo)
                    continue;
                const QModelIndex i = g->model()->index(r, 0);
                g->scrollTo(i);
                QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
                return true;
            }
        return false;
    }

    // The paper the entry prints; a window it opens first (the options of the
    // record, the data-subject picker, a request's log) is answered with
    // "Imprimir".
    std::shared_ptr<ReportDocument> imprime(QWidget *tela, const Entrada &entrada)
    {
        m_doc.reset();
        quandoAbrir([] {
            QWidget *janela = QApplication::activeModalWidget();
            if (!janela)
                return;
            if (auto *imprimir = janela->findChild<QPushButton *>(QStringLiteral("spbImprimir")))
                imprimir->click();
            if (QApplication::activeModalWidget() == janela)
                janela->close();
        });
        entrada.imprimir(tela);
        QCoreApplication::processEvents();
        return m_doc;
    }

    static QString texto(const std::shared_ptr<ReportDocument> &doc)
    {
        return doc ? doc->texts().join(u'\n') : QStringLiteral("<nada impresso>");
    }

    QWidget *pelaEntrada(const char *painel, QWidget *form)
    {
        if (!form->isVisible())
            m_b.m_menu->entrada(QString::fromLatin1(painel))->click();
        QCoreApplication::processEvents();
        return form;
    }

    QList<TelaLista> telas()
    {
        const auto voltarDaLista = [] {
            if (frmEditarAtividade && frmEditarAtividade->isVisible())
                clica(frmEditarAtividade, "spbVoltar");
            if (frmGridAtividade && frmGridAtividade->isVisible())
                clica(frmGridAtividade, "spbVoltar");
        };
        const auto departamentos = [this] {
            m_b.m_menu->entrada(QStringLiteral("pnlInventario"))->click();
            return static_cast<QWidget *>(frmDepartamento);
        };
        const auto areas = [this, departamentos] {
            departamentos();
            if (!frmCriarProjetoInventario->isVisible()) {
                seleciona(frmDepartamento, "dbgDados", QStringLiteral("TI"));
                clica(frmDepartamento, "spbAbrir");
            }
            return static_cast<QWidget *>(frmCriarProjetoInventario);
        };
        return {
            {"areas funcionais",
             departamentos,
             "dbgDados",
             [](QWidget *tela) {
                 clica(tela, "spbAbrir");
                 if (frmCriarProjetoInventario->isVisible())
                     clica(frmCriarProjetoInventario, "spbVoltar");
             },
             [](QWidget *) { return doMenu(frmDepartamento->mnuRelatorios, "spbRelatorios"); },
             QStringLiteral("RH"),
             QStringLiteral("TI"),
             {QStringLiteral("TI")}},
            {"areas de negocio",
             areas,
             "dbgDados",
             [voltarDaLista](QWidget *tela) {
                 clica(tela, "spbAbrir");
                 voltarDaLista();
             },
             [](QWidget *) {
                 QList<Entrada> out = doMenu(frmCriarProjetoInventario->mnuRelatorios, "spbRelatorios");
                 // the controller's mapping summed over every area: no area is named
                 for (Entrada &e : out)
                     if (e.nome == QStringLiteral("Mapeamento de Dados Global"))
                         e.mostra = {QStringLiteral("ACME")};
                 return out;
             },
             QStringLiteral("INFRAESTRUTURA"),
             QStringLiteral("SUPORTE"),
             {QStringLiteral("SUPORTE")}},
            {"atividades",
             [areas] {
                 QWidget *a = areas();
                 if (!frmGridAtividade->isVisible()) {
                     seleciona(a, "dbgDados", QStringLiteral("SUPORTE"));
                     clica(a, "spbAbrir");
                 }
                 return static_cast<QWidget *>(frmGridAtividade);
             },
             "dbgAtividade",
             [](QWidget *tela) {
                 clica(tela, "spbAbrir");
                 if (frmEditarAtividade && frmEditarAtividade->isVisible())
                     clica(frmEditarAtividade, "spbVoltar");
             },
             [](QWidget *) {
                 QList<Entrada> out = doMenu(frmGridAtividade->ppRelat, "spbRelatorios");
                 // the catalogue risks of the list's area as a whole: no activity is named
                 for (Entrada &e : out)
                     if (e.nome == QStringLiteral("Análise dos Riscos da Área de Negócio"))
                         e.mostra = {QStringLiteral("SUPORTE")};
                 return out;
             },
             QStringLiteral("TRIAGEM"),
             QStringLiteral("ATENDIMENTO"),
             {QStringLiteral("ATENDIMENTO")}},
            // A run's respondents and their answers: the run list's
            // "Respondentes", then that list's "Imprimir" (the paper of the
            // whole run, every respondent). Opening a run is its workspace.
            {"diagnosticos",
             [this] { return pelaEntrada("pnlDiagnostico", frmCriarDiagnostico); },
             "dbgCenario",
             [](QWidget *tela) {
                 clica(tela, "spbAbrir");
                 fecha(frmResponderDiagnostico);
             },
             [](QWidget *) {
                 return QList<Entrada>{{QStringLiteral("Respondentes: Imprimir"), [](QWidget *tela) {
                                            w<QToolButton>(tela, "spbRespondentes")->click();
                                            QCoreApplication::processEvents();
                                            clica(frmRespondentesDiagnostico, "spbImprimir");
                                            fecha(frmRespondentesDiagnostico);
                                        }}};
             },
             QStringLiteral("Diagnóstico Alfa"),
             QStringLiteral("Diagnóstico Beta"),
             {QStringLiteral("Bruno Beta")}},
            // A journey's plan: "Abrir" shows its manager, whose "Relatórios"
            // print the journey (as the manager filters it).
            {"jornadas",
             [this] { return pelaEntrada("pnlGestorMGI", frmJornadaMGI); },
             "dbgMGI",
             [](QWidget *tela) {
                 clica(tela, "spbAbrir");
                 fecha(frmGestorMGI);
             },
             [](QWidget *) {
                 QList<Entrada> out;
                 for (const Entrada &e : doMenu(frmGestorMGI->mnuRelatorios, nullptr))
                     out << Entrada{e.nome, [e](QWidget *tela) {
                                        clica(tela, "spbAbrir");
                                        QCoreApplication::processEvents();
                                        clica(frmGestorMGI, "spbRelatorios");
                                        e.imprimir(frmGestorMGI);
                                        fecha(frmGestorMGI);
                                    }};
                 // the analytical paper lists the journey's own action
                 out.last().mostra = {QStringLiteral("Ação da JORNADA BETA")};
                 return out;
             },
             QStringLiteral("Jornada Alfa"),
             QStringLiteral("Jornada Beta"),
             // the analytical paper's action, the synthetic one's title (its
             // counts tell the journeys apart: Beta has two actions)
             {QStringLiteral("JORNADA BETA"), QStringLiteral("Jornada Beta")}},
            // The requests: the listings print the list as filtered (every
            // request here), the log its request. A request is opened by its log.
            {"solicitacoes",
             [this] { return pelaEntrada("pnlTitular", frmRequisicaoTitular); },
             "dbgCadST",
             [this](QWidget *tela) {
                 quandoAbrir([] {
                     if (QWidget *j = QApplication::activeModalWidget())
                         j->close();
                 });
                 abrirLog(tela);
             },
             [this](QWidget *tela) {
                 QList<Entrada> out =
                     doMenu(tela->findChild<QMenu *>(QStringLiteral("pmnImprimir")), nullptr);
                 // the data-subject categories of the controller's mapping, not the requests
                 out[2].mostra = {QStringLiteral("CLIENTES")};
                 out << Entrada{QStringLiteral("Abrir Log de Atividades: Imprimir"),
                                [this](QWidget *t) { abrirLog(t); }};
                 return out;
             },
             QStringLiteral("ANA"),
             QStringLiteral("BRUNO"),
             {QStringLiteral("BRUNO")},
             // BRUNO's request is the area responsible's, ANA's nobody's
             {{QStringLiteral("Exibir EM ANDAMENTO"),
               [](QWidget *tela) { escolhe(tela, "cbxExibir", QStringLiteral("EM ANDAMENTO")); }},
              {QStringLiteral("Responsável"),
               [](QWidget *tela) { escolhe(tela, "cbxResponsavel", QStringLiteral("Carlos Apoio")); },
               {QStringLiteral("Pedido de ANA")}},
              {QStringLiteral("Protocolo"),
               [](QWidget *tela) {
                   escolhe(tela, "cbxExibir", QStringLiteral("EM ANDAMENTO"));
                   digita(tela, "edtProtocolo", QStringLiteral("20260300005"));
                   clica(tela, "spbPesquisarProtocolo");
               },
               {QStringLiteral("Pedido de ANA")}},
              {QStringLiteral("E-mail"),
               [](QWidget *tela) {
                   escolhe(tela, "cbxResponsavel", QStringLiteral("Carlos Apoio"));
                   digita(tela, "edtEmailTitular", QStringLiteral("t@exemplo"));
                   clica(tela, "spbPesquisarEmail");
               }}}},
            // The suppliers and their contracts, as the list shows them. A
            // supplier is opened by its due-diligence runs.
            {"fornecedores",
             [this] { return pelaEntrada("pnlFornecedor", frmCadFornecedor); },
             "dbgFornecedor",
             [](QWidget *tela) {
                 clica(tela, "spbAvaliacao");
                 QCoreApplication::processEvents();
                 if (QWidget *runs = Formularios::form(QStringLiteral("frmCriarDiligence")))
                     fecha(runs);
             },
             [](QWidget *) {
                 return QList<Entrada>{
                     {QStringLiteral("Imprimir"), [](QWidget *tela) { clica(tela, "spbImprimir"); }}};
             },
             QStringLiteral("FORNECEDOR ALFA"),
             QStringLiteral("FORNECEDOR BETA"),
             {QStringLiteral("FORNECEDOR BETA")},
             // ALFA is suspended, BETA refused
             {{QStringLiteral("Exibir REPROVADO"),
               [](QWidget *tela) { escolhe(tela, "cbxExibir", QStringLiteral("REPROVADO")); },
               {QStringLiteral("FORNECEDOR ALFA")}},
              {QStringLiteral("Pesquisar"),
               [](QWidget *tela) { digita(tela, "edtPesquisar", QStringLiteral("BETA")); },
               {QStringLiteral("FORNECEDOR ALFA")}},
              {QStringLiteral("Exibir SUSPENSO, então Pesquisar"),
               [](QWidget *tela) {
                   escolhe(tela, "cbxExibir", QStringLiteral("SUSPENSO"));
                   digita(tela, "edtPesquisar", QStringLiteral("BETA"));
               },
               {QStringLiteral("SUSPENSO")}},
              {QStringLiteral("Pesquisar, então Exibir REPROVADO"),
               [](QWidget *tela) {
                   digita(tela, "edtPesquisar", QStringLiteral("ALFA"));
                   escolhe(tela, "cbxExibir", QStringLiteral("REPROVADO"));
               },
               {QStringLiteral("ALFA")}}}},
            // The committee and support group: its listing, every member.
            {"comite",
             [this] { return pelaEntrada("pnlComite", frmGrupoApoio); },
             "dbgGA",
             [](QWidget *) {},
             [](QWidget *) {
                 return QList<Entrada>{
                     {QStringLiteral("Imprimir"), [](QWidget *tela) { clica(tela, "spbImprimir"); }}};
             },
             QStringLiteral("Carlos Apoio"),
             QStringLiteral("Bruno Beta"),
             {QStringLiteral("Bruno Beta")}},
        };
    }

    // ---- the walk of every screen with a search and a filter

    // How the walk reaches a screen found on the forms with a search and a
    // filter, at its first state (no filter, no search in force), and the text
    // it types in each search box. A screen found without one fails the walk.
    struct Acesso
    {
        std::function<QWidget *()> abrir;
        QMap<QString, QString> textos;
    };

    // A docked form closed and entered again from the side menu: its first state.
    QWidget *docado(const char *painel, QWidget *form)
    {
        fecha(form);
        return pelaEntrada(painel, form);
    }

    // The activity list of SUPORTE, its business area the current one.
    QWidget *atividadesDeSuporte()
    {
        if (InventarioAtual::instancia().area() != kSuporte || !frmGridAtividade->isVisible()) {
            fecha(frmGridAtividade);
            fecha(frmCriarProjetoInventario);
            m_b.m_menu->entrada(QStringLiteral("pnlInventario"))->click();
            seleciona(frmDepartamento, "dbgDados", QStringLiteral("TI"));
            clica(frmDepartamento, "spbAbrir");
            seleciona(frmCriarProjetoInventario, "dbgDados", QStringLiteral("SUPORTE"));
            clica(frmCriarProjetoInventario, "spbAbrir");
        }
        return frmGridAtividade;
    }

    // A window the activity list opens ("Plano", "Importar"), shown afresh on SUPORTE.
    QWidget *sobreAtividades(QWidget *janela, const std::function<void(QWidget *)> &limpar = {})
    {
        atividadesDeSuporte();
        janela->hide();
        if (limpar) {
            janela->show();
            limpar(janela);
            janela->hide();
        }
        janela->show();
        QCoreApplication::processEvents();
        return janela;
    }

    QMap<QString, Acesso> acessos()
    {
        return {
            {QStringLiteral("frmPlanoAcaoAtividadesArea"),
             {[this] {
                  return sobreAtividades(frmPlanoAcaoAtividadesArea, [](QWidget *f) {
                      if (w<QCheckBox>(f, "chkResponsavel")->isChecked())
                          clica(f, "chkResponsavel");
                      escolhe(f, "cbxFiltro", QStringLiteral("TODAS AS AÇÕES"));
                  });
              },
              {{QStringLiteral("edtPalavraChave"), QStringLiteral("Emitir")}}}},
            {QStringLiteral("frmImportar5W2H"),
             {[this] { return sobreAtividades(frmImportar5W2H); },
              {{QStringLiteral("edtPesquisarAtividade"), QStringLiteral("ATENDIMENTO")},
               {QStringLiteral("edtAgente"), QStringLiteral("OUTRA")},
               {QStringLiteral("edtPesquisarArea"), QStringLiteral("BALCÃO")}}}},
            {QStringLiteral("frmCadFornecedor"),
             {[this] { return docado("pnlFornecedor", frmCadFornecedor); },
              {{QStringLiteral("edtPesquisar"), QStringLiteral("BETA")}}}},
            {QStringLiteral("frmAgenteTratamento"),
             {[this] {
                  QWidget *f = docado("pnlAgente", frmAgenteTratamento);
                  escolhe(f, "cbxExibir", QStringLiteral("TODOS"));
                  return f;
              },
              {{QStringLiteral("edtPesquisar"), QStringLiteral("OUTRA")}}}},
            {QStringLiteral("frmGED"),
             {[this] { return docado("pnlGestorDoc", frmGED); },
              {{QStringLiteral("edtPesquisar"), QStringLiteral("Contrato")}}}},
            {QStringLiteral("frmRequisicaoTitular"),
             {[this] {
                  QWidget *f = docado("pnlTitular", frmRequisicaoTitular);
                  clica(f, "spbPainel");
                  return f;
              },
              {{QStringLiteral("edtProtocolo"), QStringLiteral("20260300005")},
               {QStringLiteral("edtEmailTitular"), QStringLiteral("t@exemplo")}}}},
        };
    }

    // One walk: a screen, and its boxes set in order from its first state.
    struct Passeio
    {
        QString form;
        QList<Ajuste> ajustes;
        Estado inicio;
        QString falta; // why the walk cannot go (no way in, nothing to type)
    };
    QList<Passeio> m_passeios;

    // Sets a box as a person does; false (and why) when the screen does not offer it.
    static bool aplica(QWidget *f, const Controles &c, const Ajuste &a, QStringList *falhas)
    {
        QWidget *caixa = f->findChild<QWidget *>(a.caixa);
        const Pesquisa *p = c.pesquisa(a.caixa);
        if (p && !caixa->isVisible() && !p->revelar.isEmpty())
            clica(f, qPrintable(p->revelar));
        if (!caixa->isVisible()) {
            *falhas << a.caixa + QStringLiteral(" não se mostra");
            return false;
        }
        if (p) {
            digita(caixa, a.valor);
            if (!p->botao.isEmpty())
                clica(f, qPrintable(p->botao));
        } else if (auto *cb = qobject_cast<QComboBox *>(caixa)) {
            const int i = cb->findText(a.valor);
            if (i < 0) {
                *falhas << a.caixa + QStringLiteral(" não tem ") + a.valor;
                return false;
            }
            cb->setCurrentIndex(i);
            emit cb->activated(i);
        } else if (auto *b = qobject_cast<QAbstractButton *>(caixa)) {
            if (b->isChecked() != (a.valor == QLatin1String("marcada")))
                clica(f, qPrintable(a.caixa));
        }
        QCoreApplication::processEvents();
        return true;
    }

    // What the boxes of a state show that its first state did not, as the
    // settings that make it: the searches first or the filters first.
    static QList<Ajuste> ajustesDe(const Estado &e, const Estado &inicio, const Controles &c,
                                   bool pesquisasPrimeiro)
    {
        QList<Ajuste> marcas, listas, buscas;
        for (auto i = e.caixas.cbegin(); i != e.caixas.cend(); ++i) {
            if (c.correios.contains(i.key()) || inicio.caixas.value(i.key()) == i.value())
                continue;
            if (c.pesquisa(i.key())) {
                if (!i.value().isEmpty())
                    buscas << Ajuste{i.key(), i.value()};
            } else if (i.value() == QLatin1String("marcada") || i.value() == QLatin1String("desmarcada")) {
                marcas << Ajuste{i.key(), i.value()};
            } else if (!i.value().isEmpty()) {
                listas << Ajuste{i.key(), i.value()};
            }
        }
        return pesquisasPrimeiro ? buscas + marcas + listas : marcas + listas + buscas;
    }

    // Every walk of every form with a search and a filter: each filter the
    // screen offers (each item of its lists as built, each check box and the
    // lists it shows, each other search, and every filter at once) set before
    // and after each search.
    void montarPasseios()
    {
        m_passeios.clear();
        const QMap<QString, Acesso> todos = acessos();
        for (const QString &nome : Formularios::nomes()) {
            const Controles c = controlesDe(Formularios::form(nome));
            if (!c.pesquisaEFiltro())
                continue;
            QStringList pesquisas;
            for (const Pesquisa &p : c.pesquisas)
                pesquisas << p.caixa;
            qInfo("%s: pesquisas %s; filtros %s; correio %s; impressão %s", qPrintable(nome),
                  qPrintable(pesquisas.join(u' ')), qPrintable(c.filtros.join(u' ')),
                  qPrintable(c.correios.join(u' ')), qPrintable(c.impressoes.join(u' ')));
            const auto acesso = todos.constFind(nome);
            if (acesso == todos.cend()) {
                m_passeios << Passeio{nome, {}, {}, QStringLiteral("o passeio não sabe abrir a tela")};
                continue;
            }
            m_b.entrar(FixturaRelatorios::Controlador, 0);
            QWidget *f = acesso->abrir();
            const Estado inicio = estadoDe(f, c);
            QList<QList<Ajuste>> filtros;
            for (const QString &filtro : c.filtros) {
                QWidget *caixa = f->findChild<QWidget *>(filtro);
                if (!caixa->isVisible())
                    continue;
                if (auto *cb = qobject_cast<QComboBox *>(caixa)) {
                    for (int i = 0; i < cb->count(); ++i)
                        if (i != cb->currentIndex())
                            filtros << QList<Ajuste>{{filtro, cb->itemText(i)}};
                    continue;
                }
                const bool marcada = qobject_cast<QAbstractButton *>(caixa)->isChecked();
                if (marcada && qobject_cast<QRadioButton *>(caixa))
                    continue;
                const QList<Ajuste> marca{
                    {filtro, marcada ? QStringLiteral("desmarcada") : QStringLiteral("marcada")}};
                filtros << marca;
                // the lists the box shows once ticked
                QStringList falhas;
                aplica(f, c, marca.first(), &falhas);
                for (const QString &outra : c.filtros) {
                    auto *cb = f->findChild<QComboBox *>(outra);
                    if (!cb || !cb->isVisible() || inicio.caixas.contains(outra))
                        continue;
                    for (int i = 0; i < cb->count(); ++i)
                        if (i != cb->currentIndex())
                            filtros << marca + QList<Ajuste>{{outra, cb->itemText(i)}};
                }
                f = acesso->abrir();
            }
            // and every filter at once: each box ticked, then each list shown on its last item
            QList<Ajuste> juntos;
            QStringList falhas;
            for (const QString &filtro : c.filtros)
                if (auto *b = f->findChild<QCheckBox *>(filtro); b && b->isVisible() && !b->isChecked()) {
                    juntos << Ajuste{filtro, QStringLiteral("marcada")};
                    aplica(f, c, juntos.last(), &falhas);
                }
            for (const QString &filtro : c.filtros)
                if (auto *cb = f->findChild<QComboBox *>(filtro);
                    cb && cb->isVisible() && cb->count() > 0 && cb->currentIndex() != cb->count() - 1)
                    juntos << Ajuste{filtro, cb->itemText(cb->count() - 1)};
            if (juntos.size() > 1)
                filtros << juntos;
            f = acesso->abrir();
            const qsizetype antesDaTela = m_passeios.size();
            for (int n = 0; n < c.pesquisas.size(); ++n) {
                const Pesquisa &p = c.pesquisas[n];
                if (!acesso->textos.contains(p.caixa)) {
                    m_passeios << Passeio{
                        nome, {}, {}, QStringLiteral("o passeio não sabe o que pesquisar em ") + p.caixa};
                    continue;
                }
                const Ajuste busca{p.caixa, acesso->textos.value(p.caixa)};
                QList<QList<Ajuste>> antes = filtros;
                for (int o = n + 1; o < c.pesquisas.size(); ++o)
                    if (acesso->textos.contains(c.pesquisas[o].caixa))
                        antes << QList<Ajuste>{
                            {c.pesquisas[o].caixa, acesso->textos.value(c.pesquisas[o].caixa)}};
                for (const QList<Ajuste> &filtro : antes) {
                    m_passeios << Passeio{nome, filtro + QList<Ajuste>{busca}, inicio, {}};
                    m_passeios << Passeio{nome, QList<Ajuste>{busca} + filtro, inicio, {}};
                }
            }
            if (m_passeios.size() == antesDaTela)
                m_passeios << Passeio{nome, {}, {}, QStringLiteral("a tela, aberta, não mostra um filtro")};
            fecha(f);
        }
    }

    // The walk: the boxes set in order; then the same screen from its first
    // state with only what its boxes show, filters first and searches first,
    // must read the same (boxes, list, counters); each mail button the
    // screen shows sends to a person its boxes show, and only the rows those
    // boxes list, or says why it does not; and each paper it prints of the
    // list's rows carries the rows those boxes list.
    void passear(const Passeio &p, QStringList &falhas)
    {
        const Acesso acesso = acessos().value(p.form);
        m_b.entrar(FixturaRelatorios::Controlador, 0);
        QWidget *f = acesso.abrir();
        const Controles c = controlesDe(f);
        for (const QString &d : diferencas(p.inicio, estadoDe(f, c)))
            falhas << QStringLiteral("no começo, ") + d;
        for (const Ajuste &a : p.ajustes)
            if (!aplica(f, c, a, &falhas))
                return;
        const Estado visto = estadoDe(f, c);
        const QList<QStringList> marcas = marcasDasLinhas(p.inicio.linhas);

        // what a button does as a person presses it: each entry of its menu, or the press
        const auto gatilhosDe = [f](const QString &nome) {
            QList<QPair<QString, std::function<void()>>> gatilhos;
            auto *b = f->findChild<QAbstractButton *>(nome);
            if (!b->isVisible() || !b->isEnabled())
                return gatilhos;
            QMenu *menu = nullptr;
            if (auto *tb = qobject_cast<QToolButton *>(b))
                menu = tb->menu();
            else if (auto *pb = qobject_cast<QPushButton *>(b))
                menu = pb->menu();
            if (menu) {
                for (QAction *a : menu->actions())
                    if (!a->isSeparator())
                        gatilhos << qMakePair(nome + QStringLiteral(" > ") + a->text(),
                                              std::function<void()>([a] { a->trigger(); }));
            } else {
                gatilhos << qMakePair(nome, std::function<void()>([b] { b->click(); }));
            }
            return gatilhos;
        };
        // the rows of the first state a text carries
        const auto linhasEm = [&](const QString &texto) {
            QStringList out;
            for (int r = 0; r < p.inicio.linhas.size(); ++r) {
                if (marcas[r].isEmpty())
                    falhas << QStringLiteral("a linha \"%1\" não se distingue das outras")
                                  .arg(p.inicio.linhas[r]);
                else if (std::ranges::any_of(marcas[r],
                                             [&texto](const QString &x) { return nomeia(texto, x); }))
                    out << p.inicio.linhas[r];
            }
            return out;
        };

        // the mails the screen sends as it stands
        struct Enviada
        {
            QString como;
            QStringList linhas; // the rows of the first state it carries
        };
        QList<Enviada> enviadas;
        for (const QString &nome : c.correios) {
            for (const auto &[como, gatilho] : gatilhosDe(nome)) {
                const QStringList antes = correioRecebido();
                const qsizetype falas = m_b.m_r->texts().size();
                gatilho();
                if (!QTest::qWaitFor([&] { return m_b.m_r->texts().size() > falas; }, 90000)) {
                    falhas << como + QStringLiteral(": não terminou");
                    continue;
                }
                QTest::qWait(50);
                const QStringList disse = m_b.m_r->texts().mid(falas);
                const bool sucesso =
                    std::ranges::any_of(disse, [](const QString &t) { return diz(t, {"sucesso"}); });
                QStringList novas;
                const auto chegadas = [&] {
                    novas = correioRecebido();
                    novas.removeIf([&antes](const QString &n) { return antes.contains(n); });
                    return !novas.isEmpty();
                };
                // The mail peer may file a message a moment after the program
                // was told it was taken: wait for it here, so that it is not
                // counted as the next button's.
                if (sucesso)
                    (void)QTest::qWaitFor(chegadas, 10000);
                else
                    chegadas();
                qInfo("%s: %d mensagem(ns), \"%s\"", qPrintable(como), int(novas.size()),
                      qPrintable(disse.join(QStringLiteral(" / "))));
                if (novas.isEmpty() == sucesso)
                    falhas << como + QStringLiteral(": %1 mensagem(ns) e disse \"%2\"")
                                         .arg(novas.size())
                                         .arg(disse.join(QStringLiteral(" / ")));
                for (const QString &n : novas) {
                    const Mensagem m = leMensagem(n);
                    for (const QString &para : m.para) {
                        const QString pessoa =
                            m_b.org
                                ->scalar(
                                    QStringLiteral(
                                        "SELECT NME_GRUPOAPOIO FROM grupoapoio WHERE EMAIL_GRUPOAPOIO = :E"),
                                    {{QStringLiteral("E"), para}})
                                .toString();
                        if (pessoa.isEmpty() || !visto.caixas.values().contains(pessoa))
                            falhas << como + QStringLiteral(": vai para %1 (%2), que a tela não mostra")
                                                 .arg(para, pessoa);
                    }
                    enviadas << Enviada{como, linhasEm(m.anexos)};
                }
            }
        }
        // the papers it prints as it stands: a paper of the list's rows (one
        // naming none is of something else, the controller's for one) carries
        // the rows the boxes list
        QList<Enviada> impressas;
        for (const QString &nome : c.impressoes)
            for (const auto &[como, gatilho] : gatilhosDe(nome)) {
                const std::shared_ptr<ReportDocument> doc =
                    imprime(f, Entrada{como, [g = gatilho](QWidget *) { g(); }});
                if (!doc)
                    continue;
                const QStringList linhas = linhasEm(doc->texts().join(u'\n'));
                qInfo("%s: papel com %d linha(s)", qPrintable(como), int(linhas.size()));
                if (!linhas.isEmpty())
                    impressas << Enviada{como, linhas};
            }

        // the screen again from its first state with only what its boxes show
        Estado soCaixas;
        for (const bool pesquisasPrimeiro : {false, true}) {
            f = acesso.abrir();
            for (const Ajuste &a : ajustesDe(visto, p.inicio, c, pesquisasPrimeiro))
                aplica(f, c, a, &falhas);
            const Estado e = estadoDe(f, c);
            for (const QString &d : diferencas(e, visto))
                falhas << (pesquisasPrimeiro ? QStringLiteral("(as caixas, pesquisa primeiro) ")
                                             : QStringLiteral("(as caixas, filtros primeiro) ")) +
                              d;
            if (!pesquisasPrimeiro)
                soCaixas = e;
        }
        if (soCaixas.linhas.isEmpty())
            for (const Enviada &e : std::as_const(enviadas))
                falhas << e.como + QStringLiteral(": enviou uma lista vazia");
        for (const Enviada &e : enviadas + impressas) {
            QStringList esperadas = soCaixas.linhas;
            QStringList levadas = e.linhas;
            esperadas.sort();
            levadas.sort();
            if (esperadas != levadas)
                falhas << e.como + QStringLiteral(": leva %1 linhas (%2), e as caixas dizem %3 (%4)")
                                       .arg(levadas.size())
                                       .arg(levadas.join(QStringLiteral("; ")))
                                       .arg(esperadas.size())
                                       .arg(esperadas.join(QStringLiteral("; ")));
        }
        fecha(f);
    }

    // "Opções" -> "Abrir Log de Atividades" on the selected request.
    static void abrirLog(QWidget *tela)
    {
        auto *menu = tela->findChild<QMenu *>(QStringLiteral("pmnOpcoes"));
        for (QAction *a : menu->actions())
            if (a->text() == QStringLiteral("Abrir Log de Atividades"))
                a->trigger();
    }

    // Two runs of one model with a respondent each, two journeys with their
    // plans, two requests, two suppliers, SUPORTE's action plan, the
    // activities' business areas of the knowledge base and two documents.
    void semearOutras()
    {
        Connection &c = *m_b.org;
        const auto ins = [&c](const QString &sql, const QVariantMap &p = {}) {
            if (!c.exec(sql, p))
                qFatal("%s", qPrintable(c.lastError()));
            return c.lastInsertId().toInt();
        };
        const int ctrl = FixturaRelatorios::Controlador;
        const int m = ins(QStringLiteral("INSERT INTO modelomaturidade (DESC_MODMATURIDADE, ORDEM, "
                                         "ID_LICENCIADO) VALUES ('Modelo', 1, 1)"));
        const int g = ins(QStringLiteral("INSERT INTO grupomaturidade (ID_MODMATURIDADE, DESC_GRUMATURIDADE, "
                                         "ORDEM, ID_LICENCIADO) VALUES (:M, 'Governança', 1, 1)"),
                          {{QStringLiteral("M"), m}});
        ins(QStringLiteral(
                "INSERT INTO itemmaturidade (ID_MODMATURIDADE, ID_GRUMATURIDADE, DESC_ITEMMATURIDADE, "
                "PROB_ITEMMATURIDADE, IMPAC_ITEMMATURIDADE, RISCO_ITEMMATURIDADE, ORDEM, "
                "ID_LICENCIADO) VALUES (:M, :G, 'Há política?', 5, 4, 20, 1, 1)"),
            {{QStringLiteral("M"), m}, {QStringLiteral("G"), g}});
        for (const auto &[titulo, pessoa] :
             {std::pair{QStringLiteral("Diagnóstico Alfa"), QStringLiteral("Ana Alfa")},
              std::pair{QStringLiteral("Diagnóstico Beta"), QStringLiteral("Bruno Beta")}}) {
            QString erro;
            const int run = Diagnosticos::CriarCenario(
                c, {m, titulo, QStringLiteral("E"), QStringLiteral("V"), QStringLiteral("10/04/2026")}, ctrl,
                QDate(2026, 3, 10), {}, &erro);
            QVERIFY2(run > 0, qPrintable(erro));
            const int id =
                ins(QStringLiteral("INSERT INTO grupoapoio (ID_LICENCIADO, ID_CONTROLADOR, "
                                   "NME_GRUPOAPOIO, EMAIL_GRUPOAPOIO) VALUES (1, :C, :N, 'p@acme.test')"),
                    {{QStringLiteral("C"), ctrl}, {QStringLiteral("N"), pessoa}});
            QString codigo;
            QVERIFY2(Respondentes::Criar(c, {run, id, QDate(2026, 3, 1), QDate(2026, 3, 20), {}, 0}, &codigo,
                                         &erro) > 0,
                     qPrintable(erro));
        }
        for (const QString &titulo : {QStringLiteral("Jornada Alfa"), QStringLiteral("Jornada Beta")}) {
            const int j =
                ins(QStringLiteral("INSERT INTO jornadamgi (ID_CONTROLADOR, TITULO_MGI) VALUES (:C, :T)"),
                    {{QStringLiteral("C"), ctrl}, {QStringLiteral("T"), titulo}});
            QString erro;
            QVERIFY2(CriarProjetoMGI(c, j, &erro), qPrintable(erro));
            // actions of its own under the first task (one for Alfa, two for Beta)
            ins(QStringLiteral(
                    "INSERT INTO detjornadamgi (ID_MGI, CODIGO_DETMGI, PARENTE_DETMGI, DESC_DETMGI) "
                    "VALUES (:J, '101001', '101000', :D)"),
                {{QStringLiteral("J"), j},
                 {QStringLiteral("D"), QStringLiteral("Ação da ") + titulo.toUpper()}});
            if (titulo.endsWith(QStringLiteral("Beta")))
                ins(QStringLiteral("INSERT INTO detjornadamgi (ID_MGI, CODIGO_DETMGI, PARENTE_DETMGI, "
                                   "DESC_DETMGI) VALUES (:J, '101002', '101000', 'Segunda ação')"),
                    {{QStringLiteral("J"), j}});
        }
        const int direito =
            ins(QStringLiteral("INSERT INTO direitostitular (ID_LICENCIADO, DESC_DT, PRAZO_DT) "
                               "VALUES (1, 'ACESSO AOS DADOS', 15)"));
        for (const QString &nome : {QStringLiteral("ANA"), QStringLiteral("BRUNO")})
            ins(QStringLiteral(
                    "INSERT INTO solicitacaotitular (ID_CONTROLADOR, ID_LICENCIADO, STATUS_SOLICITACAO, "
                    "DTAPED_SOLICITACAO, DTALIM_SOLICITACAO, NOME_SOLICITACAO, SOBRENOME_SOLICITACAO, "
                    "EMAIL_SOLICITACAO, ID_DT, ORIGEM_SOLICITACAO, PROTOCOLO_SOLICITACAO, "
                    "LOG_SOLICITACAO, ID_GRUPOAPOIO) VALUES (:C, 1, :S, '2026-03-05', '2026-03-20', :N, "
                    "'SILVA', 't@exemplo.test', :D, 'E-MAIL', :P, :L, :G)"),
                {{QStringLiteral("C"), ctrl},
                 {QStringLiteral("S"), int(Solicitacao::Andamento)},
                 {QStringLiteral("N"), nome},
                 {QStringLiteral("D"), direito},
                 {QStringLiteral("P"), QStringLiteral("2026030000") + QString::number(nome.size())},
                 {QStringLiteral("L"), QStringLiteral("Pedido de ") + nome},
                 {QStringLiteral("G"), nome == QLatin1String("BRUNO") ? QVariant(91) : QVariant()}});
        // suspended and refused
        for (const auto &[nome, status] : {std::pair{QStringLiteral("FORNECEDOR ALFA"), 2},
                                           std::pair{QStringLiteral("FORNECEDOR BETA"), 1}})
            ins(QStringLiteral("INSERT INTO fornecedor (ID_CONTROLADOR, NME_FORNECEDOR, STATUS_FORNECEDOR) "
                               "VALUES (:C, :N, :S)"),
                {{QStringLiteral("C"), ctrl}, {QStringLiteral("N"), nome}, {QStringLiteral("S"), status}});

        // SUPORTE's action plan: "ATRASADAS" and Carlos Apoio list one action,
        // the word "Emitir" finds actions of every status and person
        const auto pessoa = [&c](const char *nome) {
            return c.scalar(QStringLiteral("SELECT ID_GRUPOAPOIO FROM grupoapoio WHERE NME_GRUPOAPOIO = :N"),
                            {{QStringLiteral("N"), QString::fromUtf8(nome)}});
        };
        struct Acao
        {
            int atividade;
            const char *titulo;
            const char *status;
            QDate inicio, limite, conclusao;
            QVariant responsavel;
        };
        for (const Acao &a :
             {Acao{21, "Emitir aviso", "FAZENDO", {2026, 2, 1}, {2026, 3, 1}, {}, 91},
              Acao{22, "Emitir recibo", "A FAZER", {}, {2026, 4, 1}, {}, pessoa("Bruno Beta")},
              Acao{25, "Emitir termo", "CONCLUIDO", {2026, 2, 1}, {2026, 3, 5}, {2026, 3, 5}, 91},
              Acao{21, "Atender fila", "FAZENDO", {2026, 2, 1}, {2026, 3, 5}, {}, pessoa("Bruno Beta")},
              Acao{22, "Fechar chamado", "FAZENDO", {2026, 3, 1}, {2026, 3, 20}, {}, 91},
              Acao{25, "Ouvir cliente", "A FAZER", {}, {}, {}, pessoa("Ana Alfa")}})
            ins(QStringLiteral(
                    "INSERT INTO planoacaoinventario (ID_LICENCIADO, ID_PROCESSO, TITULO_PLANOINV, "
                    "STATUS_PLANOINV, DTAINI_PLANOINV, DTALIM_PLANOINV, DTACON_PLANOINV, "
                    "ID_GRUPOAPOIO) VALUES (1, :P, :T, :S, :I, :L, :C, :G)"),
                {{QStringLiteral("P"), a.atividade},
                 {QStringLiteral("T"), QByteArray(a.titulo)},
                 {QStringLiteral("S"), QString::fromLatin1(a.status)},
                 {QStringLiteral("I"), a.inicio.isValid() ? QVariant(a.inicio) : QVariant()},
                 {QStringLiteral("L"), a.limite.isValid() ? QVariant(a.limite) : QVariant()},
                 {QStringLiteral("C"), a.conclusao.isValid() ? QVariant(a.conclusao) : QVariant()},
                 {QStringLiteral("G"), a.responsavel}});

        // the activities as the knowledge base's import lists them (a business
        // area of pillar 3 each)
        ins(QStringLiteral(
            "INSERT INTO subgrupo5w2h (ID_SUBGRUPO5W2H, ID_LICENCIADO, ID_GRUPO5W2H, "
            "DESC_SUBGRUPO5W2H, ORDEM) VALUES (108, 1, 3, 'BALCÃO', 1), (109, 1, 3, 'ESCRITÓRIO', 2)"));
        ins(QStringLiteral(
            "UPDATE loteprocesso SET ID_SUBGRUPO5W2H = IF(ID_PROCESSO IN (21, 24), 108, 109)"));

        // two documents of two types
        for (const auto &[titulo, tipo] : {std::pair{QStringLiteral("Contrato de suporte"), 3},
                                           std::pair{QStringLiteral("Política interna"), 1}})
            ins(QStringLiteral("INSERT INTO ged (ID_CONTROLADOR, ID_LICENCIADO, NRO_GED, TIT_GED, ID_TPGED, "
                               "VISIBILIDADE_GED, DTAEXP_GED, STATUS_GED) VALUES (:C, 1, '1', :T, :TP, "
                               "'PRIVADA', '2027-01-01', 0)"),
                {{QStringLiteral("C"), ctrl}, {QStringLiteral("T"), titulo}, {QStringLiteral("TP"), tipo}});
    }

    // Every mail the screens send goes to the local SMTP peer: the
    // controller's account and request mailbox, the central sending account,
    // and an address of this run for each person.
    void contasDeCorreio()
    {
        Connection &c = *m_b.org;
        const QString senha = MailTest::env("PRIVANTO_TEST_SMTP_PASSWORD");
        QVERIFY(
            c.exec(QStringLiteral("UPDATE controlador SET SMTP_HOST = :H, SMTP_PORTA = :P, SMTP_USER = :U, "
                                  "SMTP_PSW = :S, SMTP_HOSTDSAR = :H, SMTP_PORTADSAR = :P, USERDSAR = :U, "
                                  "PSWDSAR = :S, TXT_MAILREL = 'Programa ACME'"),
                   {{QStringLiteral("H"), MailTest::env("PRIVANTO_TEST_SMTP_HOST")},
                    {QStringLiteral("P"), MailTest::env("PRIVANTO_TEST_SMTP_PORT").toInt()},
                    {QStringLiteral("U"), MailTest::env("PRIVANTO_TEST_SMTP_USER")},
                    {QStringLiteral("S"), Sigilo::seal(senha, CHAVE_TELAS)}}));
        for (const QString &id : TestDb::linhas(c, QStringLiteral("SELECT ID_GRUPOAPOIO FROM grupoapoio")))
            QVERIFY(c.exec(
                QStringLiteral("UPDATE grupoapoio SET EMAIL_GRUPOAPOIO = :E WHERE ID_GRUPOAPOIO = :G"),
                {{QStringLiteral("E"), MailTest::uniqueAddress()}, {QStringLiteral("G"), id.toInt()}}));
        QVERIFY(ContaCentralTeste(m_b, CHAVE_TELAS, senha));
    }

private slots:
    void initTestCase()
    {
        MailTest::requirePeers();
        qputenv("PRIVANTO_TEST_DATA",
                QDir::cleanPath(MailTest::env("PRIVANTO_TESTS_ROOT") + QStringLiteral("/platform/mail/data"))
                    .toUtf8());
        qputenv("PRIVANTO_CA_FILE", MailTest::env("PRIVANTO_TEST_CA_FILE").toUtf8());
        qputenv("PRIVANTO_NOREPLY_FROM", "nao-responder@privanto.test");
        QVERIFY(m_b.iniciar(QStringLiteral("escopotelas")));
        QVERIFY(FixturaRelatorios::semearEm(*m_b.org));
        semearOutras();
        Clock::setNow([] { return QDateTime(QDate(2026, 3, 10), QTime(9, 30)); });
        m_b.abrirJanela();
        contasDeCorreio();
        ReportPreview::setShowHook([this](std::shared_ptr<ReportDocument> d) { m_doc = d; });
    }
    void cleanupTestCase()
    {
        ReportPreview::setShowHook({});
        Clock::setNow({});
        m_b.fecharJanela();
        m_b.descartar();
    }

    // Open A, select B, print: B's paper. Opening nothing or B itself first
    // prints the same paper, and that paper names B. Every entry of each
    // screen, the failures listed together.
    void linhaEscolhida_data()
    {
        QTest::addColumn<int>("tela");
        const QList<TelaLista> ts = telas();
        for (int t = 0; t < ts.size(); ++t)
            QTest::newRow(ts[t].nome) << t;
    }
    void linhaEscolhida()
    {
        QFETCH(int, tela);
        const TelaLista t = telas().at(tela);
        // The papers of every entry, the row opened first given.
        QMap<QString, QStringList> mostra;
        const auto imprimeDepoisDe = [&](const QString &aberta) {
            m_b.entrar(FixturaRelatorios::Controlador, 0);
            QWidget *f = t.mostrar();
            if (!aberta.isEmpty()) {
                if (!seleciona(f, t.grade, aberta))
                    qFatal("no row %s", qPrintable(aberta));
                t.abrirEVoltar(f);
                f = t.mostrar();
            }
            QMap<QString, QString> papeis;
            for (const Entrada &e : t.entradas(f)) {
                mostra[e.nome] = e.mostra.isEmpty() ? t.deB : e.mostra;
                if (!seleciona(f, t.grade, t.linhaB))
                    qFatal("no row %s", qPrintable(t.linhaB));
                papeis[e.nome] = texto(imprime(f, e));
            }
            return papeis;
        };
        const QMap<QString, QString> deB = imprimeDepoisDe(t.linhaB);
        const QMap<QString, QString> nenhuma = imprimeDepoisDe(QString());
        const QMap<QString, QString> deA = imprimeDepoisDe(t.linhaA);
        QVERIFY(!deB.isEmpty());
        QStringList falhas;
        for (auto i = deB.cbegin(); i != deB.cend(); ++i) {
            bool nomeiaB = false;
            for (const QString &n : mostra.value(i.key()))
                nomeiaB = nomeiaB || i.value().contains(n);
            if (!nomeiaB)
                falhas << i.key() + QStringLiteral(": não nomeia ") + t.linhaB;
            if (nenhuma.value(i.key()) != i.value())
                falhas << i.key() + QStringLiteral(": outro papel sem linha aberta antes");
            if (deA.value(i.key()) != i.value())
                falhas << i.key() + QStringLiteral(": outro papel depois de abrir ") + t.linhaA;
        }
        qInfo("%s: %d entries", t.nome, int(deB.size()));
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(u'\n')));
    }

    // Under each filter of a screen, B selected and printed: every entry's
    // paper names B, and neither the paper nor the screen's boxes show what
    // the filter left out.
    void sobFiltro_data()
    {
        QTest::addColumn<int>("tela");
        QTest::addColumn<int>("filtro");
        QTest::addColumn<int>("passeio");
        const QList<TelaLista> ts = telas();
        for (int t = 0; t < ts.size(); ++t)
            for (int n = 0; n < ts[t].filtros.size(); ++n)
                QTest::newRow(qPrintable(QString::fromLatin1(ts[t].nome) + QStringLiteral(": ") +
                                         ts[t].filtros[n].nome))
                    << t << n << -1;
        // every form with a search and a filter, as built
        montarPasseios();
        for (int k = 0; k < m_passeios.size(); ++k)
            QTest::newRow(qPrintable(QStringLiteral("passeio %1: %2")
                                         .arg(m_passeios[k].form, m_passeios[k].falta.isEmpty()
                                                                      ? descreve(m_passeios[k].ajustes)
                                                                      : m_passeios[k].falta)))
                << -1 << -1 << k;
    }
    void sobFiltro()
    {
        QFETCH(int, tela);
        QFETCH(int, filtro);
        QFETCH(int, passeio);
        if (passeio >= 0) {
            const Passeio &p = m_passeios.at(passeio);
            QVERIFY2(p.falta.isEmpty(), qPrintable(p.falta));
            QStringList falhas;
            passear(p, falhas);
            falhas.removeDuplicates();
            // each on its own line: the failure's message is cut at a thousand characters
            for (const QString &falha : std::as_const(falhas))
                qWarning("%s", qPrintable(falha));
            QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(u'\n')));
            return;
        }
        const TelaLista t = telas().at(tela);
        const Filtro &filtrada = t.filtros.at(filtro);
        m_b.entrar(FixturaRelatorios::Controlador, 0);
        QWidget *f = t.mostrar();
        filtrada.aplicar(f);
        QCoreApplication::processEvents();
        QStringList caixas; // what the screen's boxes read
        for (const QComboBox *c : f->findChildren<QComboBox *>())
            if (c->isVisible())
                caixas << c->currentText();
        for (const QLineEdit *e : f->findChildren<QLineEdit *>())
            if (e->isVisible())
                caixas << e->text();
        QStringList falhas;
        for (const QString &a : filtrada.alheio)
            if (std::ranges::any_of(caixas, [&a](const QString &c) { return c.contains(a); }))
                falhas << QStringLiteral("a tela mostra ") + a;
        const QList<Entrada> entradas = t.entradas(f);
        QVERIFY(!entradas.isEmpty());
        for (const Entrada &e : entradas) {
            if (!seleciona(f, t.grade, t.linhaB)) {
                falhas << e.nome + QStringLiteral(": ") + t.linhaB + QStringLiteral(" fora da lista");
                continue;
            }
            const QString papel = texto(imprime(f, e));
            const QStringList deB = e.mostra.isEmpty() ? t.deB : e.mostra;
            if (std::ranges::none_of(deB, [&papel](const QString &n) { return papel.contains(n); }))
                falhas << e.nome + QStringLiteral(": não nomeia ") + t.linhaB;
            for (const QString &a : filtrada.alheio)
                if (papel.contains(a))
                    falhas << e.nome + QStringLiteral(": mostra ") + a;
        }
        fecha(f);
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(u'\n')));
    }

    // Every screen with a mail button (found on the forms as built): one that
    // mails a list, shown on a person whose list is empty, sends nothing from
    // any of its mail buttons or entries and says so, claiming no success. A
    // screen whose mail is of one record says why it is not in the table.
    void correioDeListaVazia_data()
    {
        QTest::addColumn<QString>("form");
        for (const QString &nome : Formularios::nomes())
            if (!controlesDe(Formularios::form(nome)).correios.isEmpty())
                QTest::newRow(qPrintable(nome)) << nome;
    }
    void correioDeListaVazia()
    {
        QFETCH(QString, form);
        static const QMap<QString, QString> deUmRegistro{
            {QStringLiteral("frmLogDSAR"), QStringLiteral("the log of one request")},
            {QStringLiteral("frmEncerramentoDSAR"), QStringLiteral("the closing of one request")},
            {QStringLiteral("frmCriarProjetoInventario"),
             QStringLiteral("the form of one business area to its respondent")},
            {QStringLiteral("frmHistoricoAtendimento"), QStringLiteral("one support request")},
        };
        if (deUmRegistro.contains(form)) {
            qInfo("%s mails %s, not a list", qPrintable(form), qPrintable(deUmRegistro.value(form)));
            return;
        }
        // A person of the controller with nothing of hers in any list.
        const QString pessoa = QStringLiteral("Sem Nada Consigo");
        QVERIFY(m_b.org->exec(
            QStringLiteral("INSERT INTO grupoapoio (ID_LICENCIADO, ID_CONTROLADOR, NME_GRUPOAPOIO, "
                           "EMAIL_GRUPOAPOIO) VALUES (1, :C, :N, :E)"),
            {{QStringLiteral("C"), FixturaRelatorios::Controlador},
             {QStringLiteral("N"), pessoa},
             {QStringLiteral("E"), MailTest::uniqueAddress()}}));
        const auto semPessoa = qScopeGuard([this, &pessoa] {
            m_b.org->exec(
                QStringLiteral("UPDATE lotemapeamento SET ID_GRUPOAPOIO = NULL WHERE ID_GRUPOAPOIO IN "
                               "(SELECT ID_GRUPOAPOIO FROM grupoapoio WHERE NME_GRUPOAPOIO = :N)"),
                {{QStringLiteral("N"), pessoa}});
            m_b.org->exec(QStringLiteral("DELETE FROM grupoapoio WHERE NME_GRUPOAPOIO = :N"),
                          {{QStringLiteral("N"), pessoa}});
        });
        m_b.entrar(FixturaRelatorios::Controlador, 0);
        QWidget *f = nullptr;
        const auto porPessoa = [&pessoa](QWidget *tela) {
            if (!w<QCheckBox>(tela, "chkResponsavel")->isChecked())
                clica(tela, "chkResponsavel");
            escolhe(tela, "cbxResponsavel", pessoa);
        };
        if (form == u"frmPlanoAcaoAtividadesArea") {
            f = acessos().value(form).abrir();
            porPessoa(f);
        } else if (form == u"frmMonitorPlanoAcaoDiagnostico") {
            QVERIFY(DiagnosticoAtual::instancia().definirCenario(
                m_b.org
                    ->scalar(QStringLiteral("SELECT ID_LOTEDIAGNOSTICO FROM lotediagnostico WHERE "
                                            "TITULO_LOTEDIAGNOSTICO = 'Diagnóstico Alfa'"))
                    .toInt()));
            f = frmMonitorPlanoAcaoDiagnostico;
            f->hide();
            f->show();
            QCoreApplication::processEvents();
            porPessoa(f);
        } else if (form == u"frmRequisicaoTitular") {
            // its list of people is of the business areas' responsibles: FOLHA's, no request of hers
            QVERIFY(m_b.org->exec(QStringLiteral("UPDATE lotemapeamento SET ID_GRUPOAPOIO = (SELECT "
                                                 "ID_GRUPOAPOIO FROM grupoapoio WHERE NME_GRUPOAPOIO = :N) "
                                                 "WHERE TITULO_LOTEMAP = 'FOLHA'"),
                                  {{QStringLiteral("N"), pessoa}}));
            f = acessos().value(form).abrir();
            escolhe(f, "cbxResponsavel", pessoa);
        } else {
            QFAIL("a screen that mails: the table does not know how to show it on an empty list");
        }
        QCoreApplication::processEvents();
        QStringList falhas;
        for (const QString &nome : controlesDe(f).correios) {
            auto *b = f->findChild<QAbstractButton *>(nome);
            QList<QPair<QString, std::function<void()>>> gatilhos;
            QMenu *menu = nullptr;
            if (auto *pb = qobject_cast<QPushButton *>(b))
                menu = pb->menu();
            else if (auto *tb = qobject_cast<QToolButton *>(b))
                menu = tb->menu();
            if (menu) {
                for (QAction *a : menu->actions())
                    if (!a->isSeparator())
                        gatilhos << qMakePair(nome + QStringLiteral(" > ") + a->text(),
                                              std::function<void()>([a] { a->trigger(); }));
            } else if (b->isVisible() && b->isEnabled()) {
                gatilhos << qMakePair(nome, std::function<void()>([b] { b->click(); }));
            }
            for (const auto &[como, gatilho] : gatilhos) {
                const QStringList antes = correioRecebido();
                m_b.m_r->clear();
                gatilho();
                if (!QTest::qWaitFor([this] { return !m_b.m_r->texts().isEmpty(); }, 30000)) {
                    falhas << como + QStringLiteral(": disse nada");
                    continue;
                }
                QTest::qWait(50);
                const QStringList disse = m_b.m_r->texts();
                QStringList novas = correioRecebido();
                novas.removeIf([&antes](const QString &n) { return antes.contains(n); });
                qInfo("%s: %d mensagem(ns), \"%s\"", qPrintable(como), int(novas.size()),
                      qPrintable(disse.join(QStringLiteral(" / "))));
                if (!novas.isEmpty() ||
                    std::ranges::any_of(disse, [](const QString &t) { return diz(t, {"sucesso"}); }))
                    falhas << como + QStringLiteral(": %1 mensagem(ns) e disse \"%2\"")
                                         .arg(novas.size())
                                         .arg(disse.join(QStringLiteral(" / ")));
            }
        }
        fecha(f);
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(u'\n')));
    }
};

QTEST_MAIN(TestEscopoTelas)
#include "tst_escopotelas.moc"
