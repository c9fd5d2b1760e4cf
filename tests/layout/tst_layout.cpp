// Every form of the subsystems' tables as a person sees it on a 1366 x 768
// laptop: the program with a controller, a business area and an activity of
// long names and every pillar mapped; the docked forms stacked as a user
// reaches them, the others on their own. For each form: the main window and
// the form fit the screen, a docked form is in front and hides the one below it, its controls
// lie inside what is shown and do not cover each other, every caption shows
// whole, every character of a caption has a font that draws it, a grid heading
// is a caption, not a column name, a grid's columns fit it without scrolling
// sideways, and no cell is cut while the grid has room to show it whole. A
// picture of each form is written to the folder the test prints.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QGlyphRun>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTextLayout>
#include <QToolButton>

#include "CampoData.h"
#include "DataDigitada.h"
#include "Dataset.h"
#include "DatasetModel.h"
#include "InventarioAtual.h"
#include "Modulos.h"
#include "ProgramaTeste.h"
#include "uFormularios.h"
#include "uGridAtividade.h"
#include "uJornadaMGI.h"

namespace {

const QSize TELA{1366, 768};

// A name of 60 characters, as long as the columns take.
QString nomeLongo(const QString &inicio)
{
    return (inicio + QStringLiteral(" com um nome tão longo quanto o cadastro aceita"))
        .left(60)
        .leftJustified(60, u'x');
}

const QString NOME_CONTROLADOR =
    QStringLiteral("ASSOCIAÇÃO BRASILEIRA DE EMPRESAS DE TECNOLOGIA DA INFORMAÇÃO E DAS COMUNICAÇÕES");

QString nomeDe(const QWidget *w)
{
    const QString n = w->objectName();
    return n.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : n;
}

// Widgets drawn by a complex control itself: the check does not go inside them.
bool composto(const QWidget *w)
{
    return qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QTabBar *>(w) ||
           qobject_cast<const QAbstractButton *>(w) || w->inherits("QCalendarWidget");
}

// The text a caption shows, one line per entry, without its mnemonic marks.
QStringList linhas(QString texto)
{
    texto.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    texto.remove(u'&');
    texto.replace(u'\x01', u'&');
    return texto.split(u'\n');
}

int largura(const QFontMetrics &fm, const QString &texto)
{
    int maior = 0;
    for (const QString &l : linhas(texto))
        maior = std::max(maior, fm.horizontalAdvance(l));
    return maior;
}

// The characters of a text that no font of the machine has: each is drawn as
// an empty box.
QString semGlifo(const QFont &fonte, const QString &texto)
{
    auto falta = [&](const QString &t) {
        QTextLayout layout(t, fonte);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const auto corridas = layout.glyphRuns();
        return std::any_of(corridas.cbegin(), corridas.cend(),
                           [](const QGlyphRun &r) { return r.glyphIndexes().contains(0); });
    };
    QString faltam;
    for (const QString &l : linhas(texto)) {
        if (l.trimmed().isEmpty() || !falta(l))
            continue;
        for (const uint c : l.toUcs4()) {
            const QString letra = QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
            if (!letra.trimmed().isEmpty() && falta(letra) && !faltam.contains(letra))
                faltam += letra;
        }
    }
    return faltam;
}

// Report definitions: the page layouts the report printer draws into a PDF
// or its preview. They are created with the program but never shown on
// screen, so there is nothing of them for a person to look at. They are named
// frmRel... (or frmListagem..., the implementation model's listings), or are
// stand-alone report forms (FormRelatorio) of another name, and never opened
// from the side menu.
bool definicaoRelatorio(const Modulos::Form &f)
{
    if (f.abertura != Modulos::Oculto)
        return false;
    if (f.nome.startsWith(QStringLiteral("frmRel")) || f.nome.startsWith(QStringLiteral("frmListagem")))
        return true;
    const QWidget *w = Formularios::form(f.nome);
    return w && w->inherits("FormRelatorio");
}

} // namespace

class TestLayout : public ProgramaTeste
{
    Q_OBJECT

    int m_ctl = 0;
    int m_dep = 0;
    int m_area = 0;
    int m_atv = 0;
    int m_modelo = 0;
    int m_jornada = 0;
    QDir m_saida;

    void salvarImagem(QWidget *w, const QString &nome)
    {
        const QString arquivo = m_saida.filePath(nome + QStringLiteral(".png"));
        if (!w->grab().save(arquivo))
            qWarning("picture %s not written", qPrintable(arquivo));
    }

public:
    // What is wrong with a form as shown, one line per fault.
    static QStringList examinar(QWidget *form, bool docado)
    {
        QStringList falhas;
        const QString nomeForm = nomeDe(form);
        auto falha = [&](const QWidget *w, const QString &o) {
            falhas << QStringLiteral("%1 / %2: %3").arg(nomeForm, nomeDe(w), o);
        };

        QWidget *janela = form->window();
        const QRect tela(QPoint(0, 0), TELA);
        if (janela->width() > TELA.width() || janela->height() > TELA.height())
            falha(janela, QStringLiteral("window %1 x %2 is larger than the screen")
                              .arg(janela->width())
                              .arg(janela->height()));
        const QSize minimo =
            form->minimumSize().expandedTo(form->layout() ? form->minimumSizeHint() : QSize());
        if (minimo.width() > TELA.width() || minimo.height() > TELA.height())
            falha(form, QStringLiteral("minimum size %1 x %2 exceeds the screen")
                            .arg(minimo.width())
                            .arg(minimo.height()));
        const QRect naJanela(form->mapTo(janela, QPoint(0, 0)), form->size());
        if (form != janela && !janela->rect().contains(naJanela))
            falha(form, QStringLiteral("lies outside its window (%1,%2 %3 x %4)")
                            .arg(naJanela.x())
                            .arg(naJanela.y())
                            .arg(naJanela.width())
                            .arg(naJanela.height()));
        if (!tela.contains(QRect(janela->mapToGlobal(QPoint(0, 0)), janela->size())))
            falha(janela, QStringLiteral("window lies outside the screen"));

        if (docado) {
            const bool pinta = form->autoFillBackground() &&
                               form->palette().brush(form->backgroundRole()).color().alpha() == 255;
            const bool estilo = form->testAttribute(Qt::WA_StyledBackground) &&
                                form->styleSheet().contains(QStringLiteral("background"));
            if (!pinta && !estilo)
                falha(form, QStringLiteral("does not paint its background (the form below shows through)"));
        }

        examinarFilhos(form, falha);
        return falhas;
    }

private:
    template <typename F> static void examinarFilhos(QWidget *pai, F &falha)
    {
        QList<QWidget *> visiveis;
        for (QWidget *w : pai->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (!w->isVisible() || w->isWindow())
                continue;
            // The parts Qt puts inside a control are its own business, except
            // the page a tab widget shows: the form's controls are there.
            if (!w->objectName().startsWith(QStringLiteral("qt_")))
                visiveis << w;
            else if (qobject_cast<QStackedWidget *>(w))
                examinarFilhos(w, falha);
        }
        const QRect area = pai->rect();
        for (int i = 0; i < visiveis.size(); ++i) {
            QWidget *w = visiveis[i];
            const QRect g = w->geometry();
            if (!area.contains(g.adjusted(1, 1, -1, -1)))
                falha(w, QStringLiteral("lies outside %1 (%2,%3 %4 x %5 in %6 x %7)")
                             .arg(nomeDe(pai))
                             .arg(g.x())
                             .arg(g.y())
                             .arg(g.width())
                             .arg(g.height())
                             .arg(area.width())
                             .arg(area.height()));
            for (int j = i + 1; j < visiveis.size(); ++j) {
                const QRect comum = g.intersected(visiveis[j]->geometry());
                if (comum.width() > 2 && comum.height() > 2)
                    falha(w, QStringLiteral("overlaps %1").arg(nomeDe(visiveis[j])));
            }
            examinarTexto(w, falha);
            if (!composto(w))
                examinarFilhos(w, falha);
            else if (auto *rolagem = qobject_cast<QScrollArea *>(w); rolagem && rolagem->widget())
                examinarFilhos(rolagem->widget(), falha); // what scrolls is checked as laid out
        }
    }

    // The cells on screen drawn cut ("…") while the grid has room to show
    // them whole: width no column uses, past the last one or beyond what a
    // column's heading and cells need, at least what the cut cell lacks. A
    // sized column (tag: it takes the width the others leave) leaves the
    // others all its width beyond its minimum and its heading.
    template <typename F> static void examinarCelulas(QTableView *g, F &falha)
    {
        QAbstractItemModel *m = g->model();
        QHeaderView *h = g->horizontalHeader();
        const int margem = 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1) +
                           (g->showGrid() ? 1 : 0);
        const int primeira = g->rowAt(0);
        int ultima = g->rowAt(g->viewport()->height() - 1);
        if (primeira < 0)
            return;
        if (ultima < 0)
            ultima = m->rowCount() - 1;
        struct Coluna
        {
            int c, largura, precisa, minimo;
            QList<std::pair<int, QString>> cortadas; // what each cut cell needs, and its text
        };
        const auto *dm = qobject_cast<DatasetModel *>(m);
        QList<Coluna> colunas;
        for (int c = 0; c < m->columnCount(); ++c) {
            if (h->isSectionHidden(c) || h->sectionSize(c) == 0)
                continue;
            Coluna col{c, h->sectionSize(c), h->isHidden() ? 0 : h->sectionSizeHint(c), -1, {}};
            const FieldDef *d =
                dm && dm->dataset() ? dm->dataset()->fieldDef(dm->fieldForColumn(c)) : nullptr;
            if (d && d->tag)
                col.minimo = std::max(d->tag, col.precisa);
            for (int r = primeira; r <= ultima; ++r) {
                const QModelIndex i = m->index(r, c);
                if (g->isRowHidden(r) || g->indexWidget(i))
                    continue; // a widget in the cell draws itself
                const auto *pintor = qobject_cast<QStyledItemDelegate *>(g->itemDelegateForIndex(i));
                const QVariant valor = i.data(Qt::DisplayRole);
                const QString texto = pintor ? pintor->displayText(valor, g->locale()) : valor.toString();
                const QVariant fonte = i.data(Qt::FontRole);
                const QFontMetrics fm(fonte.canConvert<QFont>() ? fonte.value<QFont>() : g->font());
                const int precisa = largura(fm, texto) + margem;
                col.precisa = std::max(col.precisa, precisa);
                if (precisa > col.largura)
                    col.cortadas.append({precisa, texto});
            }
            colunas << col;
        }
        for (Coluna &col : colunas) {
            if (col.cortadas.isEmpty())
                continue;
            int usada = 0;
            for (const Coluna &d : std::as_const(colunas)) {
                if (d.c == col.c)
                    continue;
                const bool cede = d.minimo >= 0 && col.minimo < 0; // a sized column, for an unsized one
                usada += std::min(d.largura, cede ? d.minimo : std::max(d.precisa, d.minimo));
            }
            const int sobra = g->viewport()->width() - usada - col.largura;
            // the widest cut cell the room would show whole
            std::sort(col.cortadas.begin(), col.cortadas.end(), std::greater<>());
            for (const auto &[precisa, texto] : std::as_const(col.cortadas))
                if (precisa - col.largura <= sobra) {
                    falha(g, QStringLiteral("column \"%1\" cuts \"%2\" (needs %3 px, has %4) while the grid "
                                            "leaves %5 px unused")
                                 .arg(m->headerData(col.c, Qt::Horizontal).toString(), texto)
                                 .arg(precisa)
                                 .arg(col.largura)
                                 .arg(sobra));
                    break;
                }
        }
    }

    template <typename F> static void examinarTexto(QWidget *w, F &falha)
    {
        const QFontMetrics fm(w->font());
        auto curto = [&](const QString &texto, int precisa, int tem) {
            falha(w, QStringLiteral("\"%1\" needs %2 px, has %3").arg(texto).arg(precisa).arg(tem));
        };
        auto caixas = [&](const QString &texto) {
            if (const QString faltam = semGlifo(w->font(), texto); !faltam.isEmpty())
                falha(w, QStringLiteral("\"%1\": no font draws \"%2\" (an empty box is shown)")
                             .arg(texto, faltam));
        };
        if (auto *l = qobject_cast<QLabel *>(w)) {
            if (l->text().isEmpty() || Qt::mightBeRichText(l->text()))
                return;
            caixas(l->text());
            if (l->wordWrap())
                return;
            const int tem =
                l->contentsRect().width() - 2 * std::max(l->margin(), 0) - std::max(l->indent(), 0);
            const int precisa = largura(fm, l->text());
            if (precisa > tem)
                curto(l->text(), precisa, tem);
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            if (b->text().isEmpty())
                return;
            caixas(b->text());
            int precisa = largura(fm, b->text()) + (b->icon().isNull() ? 0 : b->iconSize().width() + 4);
            if (qobject_cast<QCheckBox *>(b) || qobject_cast<QRadioButton *>(b))
                precisa = b->sizeHint().width();
            else
                precisa += 6;
            if (precisa > b->width())
                curto(b->text(), precisa, b->width());
        } else if (auto *t = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < t->count(); ++i) {
                if (!t->isTabVisible(i))
                    continue;
                caixas(t->tabText(i));
                const int precisa = largura(t->fontMetrics(), t->tabText(i)) +
                                    t->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, t);
                const int tem = t->tabRect(i).width() - (t->tabIcon(i).isNull() ? 0 : t->iconSize().width());
                if (precisa > tem)
                    curto(t->tabText(i), precisa, tem);
                if (!t->rect().contains(t->tabRect(i)))
                    falha(w, QStringLiteral("tab \"%1\" lies outside its bar").arg(t->tabText(i)));
            }
        } else if (auto *g = qobject_cast<QTableView *>(w)) {
            QHeaderView *h = g->horizontalHeader();
            if (!g->model())
                return;
            examinarCelulas(g, falha);
            if (h->isHidden())
                return;
            static const QRegularExpression coluna(QStringLiteral("^[A-Z0-9]+(_[A-Z0-9]+)+$"));
            const QFontMetrics fh(h->font());
            for (int c = 0; c < g->model()->columnCount(); ++c) {
                if (h->isSectionHidden(c) || h->sectionSize(c) == 0)
                    continue;
                const QString texto = g->model()->headerData(c, Qt::Horizontal).toString();
                if (coluna.match(texto).hasMatch())
                    falha(w, QStringLiteral("heading \"%1\" is a column name, not a caption").arg(texto));
                const int precisa = largura(fh, texto) + 8;
                if (precisa > h->sectionSize(c))
                    curto(texto, precisa, h->sectionSize(c));
            }
            // The columns side by side fit the grid: nothing is reached by scrolling sideways.
            if (h->length() > g->viewport()->width())
                falha(w, QStringLiteral("columns need %1 px, the grid shows %2 (scrolls sideways)")
                             .arg(h->length())
                             .arg(g->viewport()->width()));
        }
    }

    // Shows a docked form over what the work area holds, as the side menu or a button does.
    QWidget *docar(const QString &nome)
    {
        QWidget *f = Formularios::form(nome);
        if (!f)
            return nullptr;
        f->show();
        f->raise();
        QCoreApplication::processEvents();
        return f;
    }

    // Clicks a button of a shown form, as a user does, and returns the form it opens.
    static QWidget *abrirPor(QWidget *de, const char *botao, const QString &nome)
    {
        auto *b = de ? de->findChild<QAbstractButton *>(QLatin1String(botao)) : nullptr;
        if (!b)
            return nullptr;
        b->click();
        QCoreApplication::processEvents();
        return Formularios::form(nome);
    }

    void verificar(const QString &nome, QWidget *f, bool docado, QStringList &todas)
    {
        if (!f || !f->isVisible()) {
            todas << QStringLiteral("%1: not shown").arg(nome);
            return;
        }
        // a docked form opened (by the side menu or a button) is the one in front
        if (docado && !naFrente(f))
            todas << QStringLiteral("%1: shown under another form").arg(nome);
        salvarImagem(docado ? f->window() : f, f->objectName());
        todas << examinar(f, docado || !f->isWindow()); // a form drawn inside another hides it too
    }

private slots:
    void initTestCase()
    {
        QVERIFY(provisionar(QStringLiteral("layout")));
        m_saida.setPath(QCoreApplication::applicationDirPath() + QStringLiteral("/layout-telas"));
        QVERIFY(m_saida.mkpath(QStringLiteral(".")));
        qInfo("pictures of the forms: %s", qPrintable(m_saida.absolutePath()));

        // the controller's name as long as its column takes (80), in capitals as people type it
        m_ctl = inserirOrg(
            QStringLiteral("INSERT INTO controlador (NME_CONTROLADOR, ID_LICENCIADO) VALUES ('%1', 1)")
                .arg(NOME_CONTROLADOR));
        m_dep =
            inserirOrg(QStringLiteral("INSERT INTO departamento (ID_CONTROLADOR, NOME_DEP) VALUES (%1, '%2')")
                           .arg(m_ctl)
                           .arg(nomeLongo(QStringLiteral("Recursos Humanos"))));
        m_area =
            inserirOrg(QStringLiteral("INSERT INTO lotemapeamento (ID_LICENCIADO, ID_CONTROLADOR, ID_DEP, "
                                      "TITULO_LOTEMAP) VALUES (1, %1, %2, '%3')")
                           .arg(m_ctl)
                           .arg(m_dep)
                           .arg(nomeLongo(QStringLiteral("Folha de pagamento"))));
        m_atv = inserirOrg(
            QStringLiteral("INSERT INTO loteprocesso (ID_LICENCIADO, ID_LOTEMAP, ID_CONTROLADOR, "
                           "TITULO_PROCESSO, FINALIDADE_PROCESSO, DTACRI_PROCESSO, DTAEDI_PROCESSO, "
                           "DTAVAL_PROCESSO) VALUES (1, %1, %2, '%3', '%4', '2026-12-15', "
                           "'2026-12-16', '2027-01-15')")
                .arg(m_area)
                .arg(m_ctl)
                .arg(nomeLongo(QStringLiteral("Pagamento da folha mensal")),
                     nomeLongo(QStringLiteral("Pagar os salários dos empregados em dia"))));
        for (int pilar : {1, 2, 4, 5, 6, 7}) {
            const QString nome = nomeLongo(QStringLiteral("Item do pilar %1").arg(pilar));
            const int sub =
                inserirOrg(QStringLiteral("INSERT INTO subgrupo5w2h (ID_LICENCIADO, ID_GRUPO5W2H, "
                                          "DESC_SUBGRUPO5W2H) VALUES (1, %1, '%2')")
                               .arg(pilar)
                               .arg(nome));
            const int item =
                inserirOrg(QStringLiteral("INSERT INTO item5w2h (ID_LICENCIADO, ID_GRUPO5W2H, "
                                          "ID_SUBGRUPO5W2H, DESC_ITEM5W2H) VALUES (1, %1, %2, '%3')")
                               .arg(pilar)
                               .arg(sub)
                               .arg(nome));
            execOrg(QStringLiteral("INSERT INTO mapeamentodados (ID_LICENCIADO, ID_PROCESSO, ID_GRUPO5W2H, "
                                   "ID_ITEM5W2H, DET_MD, CHK_MD) VALUES (1, %1, %2, %3, '%4', 1)")
                        .arg(m_atv)
                        .arg(pilar)
                        .arg(item)
                        .arg(nome));
        }
        // the committee: a member of a long name and function, who is in charge
        // of an action of a journey's plan
        const int membro = inserirOrg(
            QStringLiteral("INSERT INTO grupoapoio (ID_LICENCIADO, ID_CONTROLADOR, NME_GRUPOAPOIO, "
                           "EMAIL_GRUPOAPOIO, FUNCAO_GRUPOAPOIO, COMITE_GRUPOAPOIO, ORDEM) VALUES (1, %1, "
                           "'MARIA APARECIDA DOS SANTOS FIGUEIREDO', 'maria.figueiredo@exemplo.com.br', "
                           "'GERENTE DE RECURSOS HUMANOS E PESSOAS', 0, 1)")
                .arg(m_ctl));
        const int segundo = inserirOrg(
            QStringLiteral("INSERT INTO grupoapoio (ID_LICENCIADO, ID_CONTROLADOR, NME_GRUPOAPOIO, "
                           "EMAIL_GRUPOAPOIO, FUNCAO_GRUPOAPOIO, COMITE_GRUPOAPOIO, ORDEM) VALUES (1, %1, "
                           "'JOÃO CARLOS PEREIRA', 'joao@exemplo.com.br', 'ANALISTA DE SISTEMAS', 0, 2)")
                .arg(m_ctl));
        m_jornada = inserirOrg(
            QStringLiteral("INSERT INTO jornadamgi (ID_CONTROLADOR, TITULO_MGI) VALUES (%1, 'Adequação')")
                .arg(m_ctl));
        const struct
        {
            const char *codigo, *parente;
            int responsavel;
        } linhasPlano[] = {
            {"101000", "100000", membro}, {"101001", "101000", membro}, {"101002", "101000", segundo}};
        for (const auto &[codigo, parente, responsavel] : linhasPlano)
            execOrg(QStringLiteral("INSERT INTO detjornadamgi (ID_MGI, CODIGO_DETMGI, PARENTE_DETMGI, "
                                   "DESC_DETMGI, STATUS_DETMGI, DTAINI_DETMGI, DTALIM_DETMGI, HORAS_DETMGI, "
                                   "HORASREALIZADAS_DETMGI, ID_GRUPOAPOIO) VALUES (%1, '%2', '%3', '%4', 1, "
                                   "'2026-12-01', '2026-12-15', 8, 2, %5)")
                        .arg(m_jornada)
                        .arg(QLatin1String(codigo), QLatin1String(parente),
                             QStringLiteral("Nomear o encarregado"))
                        .arg(responsavel));
        m_modelo =
            inserirOrg(QStringLiteral("INSERT INTO modelomaturidade (ID_LICENCIADO, DESC_MODMATURIDADE, "
                                      "DET_MODMATURIDADE, ORDEM) VALUES (1, '%1', '%2', 1)")
                           .arg(nomeLongo(QStringLiteral("Modelo de diagnóstico")),
                                nomeLongo(QStringLiteral("Avaliação da adequação"))));
        const int grupo = inserirOrg(
            QStringLiteral("INSERT INTO grupomaturidade (ID_LICENCIADO, ID_MODMATURIDADE, "
                           "DESC_GRUMATURIDADE, DET_GRUMATURIDADE, ORDEM) VALUES (1, %1, '%2', '%3', 1)")
                .arg(m_modelo)
                .arg(nomeLongo(QStringLiteral("Governança de dados pessoais")),
                     nomeLongo(QStringLiteral("Papéis e responsabilidades"))));
        execOrg(
            QStringLiteral("INSERT INTO itemmaturidade (ID_LICENCIADO, ID_MODMATURIDADE, ID_GRUMATURIDADE, "
                           "DESC_ITEMMATURIDADE, PROB_ITEMMATURIDADE, IMPAC_ITEMMATURIDADE, "
                           "RISCO_ITEMMATURIDADE, ORDEM) VALUES (1, %1, %2, '%3', 3, 4, 12, 1)")
                .arg(m_modelo)
                .arg(grupo)
                .arg(nomeLongo(QStringLiteral("O encarregado foi nomeado e divulgado"))));
        // a run of the model, with its area and control
        const int run =
            inserirOrg(QStringLiteral("INSERT INTO lotediagnostico (ID_LICENCIADO, ID_CONTROLADOR, "
                                      "ID_MODMATURIDADE, TITULO_LOTEDIAGNOSTICO, STATUS_LOTEDIAGNOSTICO) "
                                      "VALUES (1, %1, %2, '%3', 0)")
                           .arg(m_ctl)
                           .arg(m_modelo)
                           .arg(nomeLongo(QStringLiteral("Diagnóstico de maturidade"))));
        // and a second run, of a title as people give them
        execOrg(
            QStringLiteral("INSERT INTO lotediagnostico (ID_LICENCIADO, ID_CONTROLADOR, ID_MODMATURIDADE, "
                           "TITULO_LOTEDIAGNOSTICO, STATUS_LOTEDIAGNOSTICO) VALUES (1, %1, %2, "
                           "'Diagnóstico de maturidade 2026 - 1º ciclo', 0)")
                .arg(m_ctl)
                .arg(m_modelo));
        execOrg(QStringLiteral("INSERT INTO subgrupodiagnostico (ID_LICENCIADO, ID_CONTROLADOR, "
                               "ID_LOTEDIAGNOSTICO, ID_GRUDIAGNOSTICO, ID_SUBGRUDIAGNOSTICO, "
                               "DESC_SUBGRUDIAGNOSTICO, ORDEM) VALUES (1, %1, %2, %3, %4, '%5', 1)")
                    .arg(m_ctl)
                    .arg(run)
                    .arg(m_modelo)
                    .arg(grupo)
                    .arg(nomeLongo(QStringLiteral("Governança de dados pessoais"))));
        execOrg(
            QStringLiteral("INSERT INTO itemdiagnostico (ID_LICENCIADO, ID_CONTROLADOR, ID_LOTEDIAGNOSTICO, "
                           "ID_GRUDIAGNOSTICO, ID_SUBGRUDIAGNOSTICO, ITEM_DIAGNOSTICO, ID_MATURIDADE, "
                           "PROB_DIAGNOSTICO, IMPAC_DIAGNOSTICO, RISCO_DIAGNOSTICO, ID_ACAO, ORDEM) VALUES "
                           "(1, %1, %2, %3, %4, '%5', 3, 3, 4, 12, 5, 1)")
                .arg(m_ctl)
                .arg(run)
                .arg(m_modelo)
                .arg(grupo)
                .arg(nomeLongo(QStringLiteral("O encarregado foi nomeado e divulgado"))));
    }
    void cleanupTestCase() { descartar(); }
    void init()
    {
        QVERIFY(abrirPrograma({.menuLateral = true}));
        logar(0);
        QVERIFY(abrirAreaTrabalho(m_ctl));
        QVERIFY(InventarioAtual::instancia().definirAreaFuncional(m_dep));
        QVERIFY(InventarioAtual::instancia().definirArea(m_area));
        m_menu->resize(TELA);
    }
    void cleanup() { restaurar(); }

    // The check itself: a docked form that lets the one below show through and
    // a button too narrow for its caption are both reported, with the form and
    // the control named.
    void checkReportsFaults()
    {
        QWidget *f = docar(QStringLiteral("frmDepartamento"));
        QVERIFY(f);
        const QString antes = examinar(f, true).join(u'\n');
        QVERIFY2(!antes.contains(QStringLiteral("background")) && !antes.contains(QStringLiteral("btnLargo")),
                 qPrintable(antes));

        f->setAutoFillBackground(false);
        auto *largo = new QPushButton(QStringLiteral("Um botão de legenda longa demais"), f);
        largo->setObjectName(QStringLiteral("btnLargo"));
        largo->setGeometry(4, 4, 40, 24);
        largo->show();
        const QString falhas = examinar(f, true).join(u'\n');
        QVERIFY2(falhas.contains(
                     QStringLiteral("frmDepartamento / frmDepartamento: does not paint its background")),
                 qPrintable(falhas));
        QVERIFY2(falhas.contains(
                     QStringLiteral("frmDepartamento / btnLargo: \"Um botão de legenda longa demais\"")),
                 qPrintable(falhas));
        QVERIFY2(falhas.contains(QStringLiteral("btnLargo overlaps")) ||
                     falhas.contains(QStringLiteral("overlaps btnLargo")),
                 qPrintable(falhas));
        delete largo;
        f->setAutoFillBackground(true);

        // A caption with a character no font has; a grid cell cut while the
        // grid has room for it, and the same cell once the grid has none.
        QWidget janela;
        janela.setObjectName(QStringLiteral("frmTeste"));
        janela.resize(700, 200);
        auto *caixa = new QPushButton(QStringLiteral("Alinhar \u2BC7"), &janela);
        caixa->setObjectName(QStringLiteral("btnCaixa"));
        caixa->setGeometry(4, 4, 200, 28);
        QStandardItemModel modelo(1, 2);
        modelo.setHorizontalHeaderLabels({QStringLiteral("FUNÇÃO"), QStringLiteral("E-MAIL")});
        modelo.setItem(0, 0, new QStandardItem(QStringLiteral("GERENTE DE RECURSOS HUMANOS E PESSOAS")));
        modelo.setItem(0, 1, new QStandardItem(QStringLiteral("ana@exemplo.com")));
        auto *grade = new QTableView(&janela);
        grade->setObjectName(QStringLiteral("dbgTeste"));
        grade->setModel(&modelo);
        grade->setGeometry(4, 40, 600, 120);
        grade->setColumnWidth(0, 90);
        grade->setColumnWidth(1, 160);
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QString achadas = examinar(&janela, false).join(u'\n');
        QVERIFY2(achadas.contains(
                     QStringLiteral("frmTeste / btnCaixa: \"Alinhar \u2BC7\": no font draws \"\u2BC7\"")),
                 qPrintable(achadas));
        QVERIFY2(
            achadas.contains(QStringLiteral(
                "frmTeste / dbgTeste: column \"FUNÇÃO\" cuts \"GERENTE DE RECURSOS HUMANOS E PESSOAS\"")),
            qPrintable(achadas));
        QVERIFY2(!achadas.contains(QStringLiteral("E-MAIL")), qPrintable(achadas));
        // the grid full of two cut columns: neither has room to give
        modelo.item(0, 1)->setText(QStringLiteral("ana.souza.recursos.humanos").repeated(4) +
                                   QStringLiteral("@exemplo.com"));
        grade->setColumnWidth(1, grade->viewport()->width() - 90);
        achadas = examinar(&janela, false).join(u'\n');
        QVERIFY2(!achadas.contains(QStringLiteral("dbgTeste")), qPrintable(achadas));
    }

    // The inventory's, the diagnostic models', the diagnostic runs' and the
    // implementation journeys' forms stacked as a user
    // reaches them, then every other form on its own. A form of the tables
    // that could not be shown is a fault, report definitions aside.
    void everyFormFits()
    {
        QStringList falhas, visitados;
        auto ver = [&](const QString &nome, QWidget *f) {
            visitados << nome;
            verificar(nome, f, true, falhas);
            return f;
        };
        auto fechar = [](QWidget *f) {
            if (f)
                f->close();
            QCoreApplication::processEvents();
        };

        // Functional area -> its dashboard; business area -> its detail, its
        // dashboard and the 360 view.
        QWidget *dep = ver(QStringLiteral("frmDepartamento"), docar(QStringLiteral("frmDepartamento")));
        fechar(ver(QStringLiteral("frmDashboardFuncional"),
                   abrirPor(dep, "spbDashboard", QStringLiteral("frmDashboardFuncional"))));
        QWidget *areas = ver(QStringLiteral("frmCriarProjetoInventario"),
                             docar(QStringLiteral("frmCriarProjetoInventario")));
        fechar(ver(QStringLiteral("frmDetalheProjetoInventario"),
                   abrirPor(areas, "spbEditar", QStringLiteral("frmDetalheProjetoInventario"))));
        QWidget *painel = ver(QStringLiteral("frmDashBoardAreaNegocio"),
                              abrirPor(areas, "spbDashboard", QStringLiteral("frmDashBoardAreaNegocio")));
        fechar(ver(QStringLiteral("frmVisaoAtividadesProjetoGeral"),
                   abrirPor(painel, "pnlVisao360", QStringLiteral("frmVisaoAtividadesProjetoGeral"))));
        fechar(painel);

        // Activity list -> activity editor -> its process flow.
        ver(QStringLiteral("frmGridAtividade"), docar(QStringLiteral("frmGridAtividade")));
        QVERIFY(frmGridAtividade && frmGridAtividade->isVisible());
        QVERIFY(frmGridAtividade->qryAtividadeGrid->locate(QStringLiteral("ID_PROCESSO"), m_atv));
        QWidget *editor = ver(QStringLiteral("frmEditarAtividade"),
                              abrirPor(frmGridAtividade, "spbAbrir", QStringLiteral("frmEditarAtividade")));
        QVERIFY(editor && editor->isVisible());
        fechar(ver(QStringLiteral("frmFluxoAtividade"),
                   abrirPor(editor, "spbDiagrama", QStringLiteral("frmFluxoAtividade"))));
        // Back from the editor the list's own "Voltar" is on screen; closing the
        // list leaves the side menu collapsed while the business area is open.
        editor->findChild<QAbstractButton *>(QStringLiteral("spbVoltar"))->click();
        QCoreApplication::processEvents();
        QVERIFY(!editor->isVisible());
        auto *voltarLista = frmGridAtividade->findChild<QAbstractButton *>(QStringLiteral("spbVoltar"));
        QVERIFY(voltarLista->isVisible());
        QVERIFY(m_menu->width() <= TELA.width());
        QVERIFY(m_menu->rect().contains(
            QRect(voltarLista->mapTo(m_menu.get(), QPoint(0, 0)), voltarLista->size())));
        // The list again once the activity has its dates (an editor saved them).
        execOrg(QStringLiteral("UPDATE loteprocesso SET DTACRI_PROCESSO = '2026-12-15', DTAEDI_PROCESSO = "
                               "'2026-12-16', DTAVAL_PROCESSO = '2027-01-15' WHERE ID_PROCESSO = %1")
                    .arg(m_atv));
        frmGridAtividade->AtualizarLista();
        QCoreApplication::processEvents();
        ver(QStringLiteral("frmGridAtividade"), frmGridAtividade);
        frmGridAtividade->close();
        QCoreApplication::processEvents();
        QVERIFY(Formularios::form(QStringLiteral("frmCriarProjetoInventario"))->isVisible());
        QCOMPARE(m_menu->pnlLateral->maximumWidth(), 0);
        fechar(areas);
        fechar(dep);

        // Diagnostic models -> a model's areas of attention -> an area's controls.
        QWidget *modelos =
            ver(QStringLiteral("frmModeloDiagnostico"), docar(QStringLiteral("frmModeloDiagnostico")));
        QWidget *areasModelo = ver(QStringLiteral("frmModeloAreasAtencao"),
                                   abrirPor(modelos, "spbAreas", QStringLiteral("frmModeloAreasAtencao")));
        fechar(ver(QStringLiteral("frmModeloControles"),
                   abrirPor(areasModelo, "spbPerguntas", QStringLiteral("frmModeloControles"))));
        fechar(areasModelo);
        fechar(modelos);

        // Diagnostic runs -> a run's workspace -> its results; the run list's overview.
        QWidget *lotes =
            ver(QStringLiteral("frmCriarDiagnostico"), docar(QStringLiteral("frmCriarDiagnostico")));
        QWidget *respostas = ver(QStringLiteral("frmResponderDiagnostico"),
                                 abrirPor(lotes, "spbAbrir", QStringLiteral("frmResponderDiagnostico")));
        fechar(ver(QStringLiteral("frmVisaoCenarioDiagnostico"),
                   abrirPor(respostas, "spbVisao", QStringLiteral("frmVisaoCenarioDiagnostico"))));
        fechar(respostas);
        fechar(ver(QStringLiteral("frmVisaoGeralDiagnostico"),
                   abrirPor(lotes, "spbVisao", QStringLiteral("frmVisaoGeralDiagnostico"))));
        fechar(lotes);

        // Controllers register -> the current controller's settings ("Config"),
        // a window of its own that names the controller.
        QWidget *agentes =
            ver(QStringLiteral("frmAgenteTratamento"), docar(QStringLiteral("frmAgenteTratamento")));
        auto *qryAgente = agentes ? agentes->findChild<Dataset *>(QStringLiteral("qryAgente")) : nullptr;
        QVERIFY(qryAgente && qryAgente->locate(QStringLiteral("ID_CONTROLADOR"), m_ctl));
        QWidget *config = abrirPor(agentes, "spbConfig", QStringLiteral("frmConfigAgente"));
        visitados << QStringLiteral("frmConfigAgente");
        verificar(QStringLiteral("frmConfigAgente"), config, false, falhas);
        if (config) {
            const auto *ok = config->findChild<QAbstractButton *>(QStringLiteral("btnOK"));
            QVERIFY(ok && ok->isVisible());
            if (!QRect(QPoint(0, 0), TELA).contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size())))
                falhas << QStringLiteral("frmConfigAgente: \"Ok\" lies off the screen");
            config->close();
        }
        fechar(agentes);

        // Implementation journeys -> the open journey's manager.
        QWidget *jornadas = ver(QStringLiteral("frmJornadaMGI"), docar(QStringLiteral("frmJornadaMGI")));
        QVERIFY(frmJornadaMGI->qryMGI->locate(QStringLiteral("ID_MGI"), m_jornada));
        fechar(ver(QStringLiteral("frmGestorMGI"),
                   abrirPor(jornadas, "spbAbrir", QStringLiteral("frmGestorMGI"))));
        fechar(jornadas);

        const QStringList docados = Modulos::formsDocados();
        for (const Modulos::Modulo &m : Modulos::todos())
            for (const Modulos::Form &form : m.forms) {
                if (visitados.contains(form.nome) || definicaoRelatorio(form))
                    continue;
                visitados << form.nome;
                QWidget *f = Formularios::form(form.nome);
                const bool docado = docados.contains(form.nome);
                // Each form starts from the screen's size, so a window grown by
                // one form is reported against that form alone.
                m_menu->resize(TELA);
                QCoreApplication::processEvents();
                if (f && docado) {
                    docar(form.nome);
                } else if (f) {
                    f->show();
                    QCoreApplication::processEvents();
                }
                verificar(form.nome, f, docado, falhas);
                if (!f)
                    continue;
                // A docked form is closed as "Voltar" does; a window is only put
                // away, since closing some of them ends the program (the
                // password recovery's "Sair").
                if (docado)
                    f->close();
                f->hide();
                QCoreApplication::processEvents();
                if (!m_menu->isVisible())
                    QFAIL(qPrintable(form.nome + QStringLiteral(" put the main window away")));
            }
        // One line per fault, every form's faults listed before the verdict.
        for (const QString &f : std::as_const(falhas))
            qWarning("%s", qPrintable(f));
        QVERIFY2(falhas.isEmpty(), qPrintable(QStringLiteral("%1 faults, listed above").arg(falhas.size())));
    }
    // A date typed into a masked box lands as typed wherever the cursor stands,
    // in every masked box of every form.
    void maskedDatesTakeTyping_data()
    {
        QTest::addColumn<QString>("antes");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("depois");
        QTest::newRow("blank, cursor at the start") << QString() << 0 << "10032026"
                                                    << "10/03/2026";
        QTest::newRow("blank, cursor in the middle") << QString() << 4 << "10032026"
                                                     << "10/03/2026";
        QTest::newRow("blank, cursor at the end") << QString() << 10 << "10032026"
                                                  << "10/03/2026";
        QTest::newRow("day typed, cursor at the end") << "10" << 10 << "032026"
                                                      << "10/03/2026";
        QTest::newRow("whole date, year typed over") << "10032025" << 6 << "2026"
                                                     << "10/03/2026";
        QTest::newRow("whole date, day typed over") << "10032026" << 0 << "25"
                                                    << "25/03/2026";
    }
    void maskedDatesTakeTyping()
    {
        QFETCH(QString, antes);
        QFETCH(int, cursor);
        QFETCH(QString, digitado);
        QFETCH(QString, depois);
        QStringList caixas, falhas;
        for (const Modulos::Modulo &m : Modulos::todos())
            for (const Modulos::Form &form : m.forms) {
                QWidget *f = Formularios::form(form.nome);
                if (!f)
                    continue;
                for (QLineEdit *e : f->findChildren<QLineEdit *>()) {
                    if (!e->inputMask().startsWith(QStringLiteral("99/99/9999")))
                        continue;
                    // Typed as in edit mode: the box and the panels around it enabled.
                    QList<QWidget *> desligados;
                    for (QWidget *w = e; w && w != f; w = w->parentWidget())
                        if (!w->isEnabled() && w->testAttribute(Qt::WA_Disabled)) {
                            desligados << w;
                            w->setEnabled(true);
                        }
                    const bool leitura = e->isReadOnly();
                    e->setReadOnly(false);
                    e->clear();
                    e->setText(antes);
                    e->setCursorPosition(cursor);
                    QTest::keyClicks(e, digitado);
                    const QString nome = form.nome + u'/' + e->objectName();
                    caixas << nome;
                    if (e->text() != depois)
                        falhas << QStringLiteral("%1: \"%2\"").arg(nome, e->text());
                    e->clear();
                    e->setReadOnly(leitura);
                    for (QWidget *w : std::as_const(desligados))
                        w->setEnabled(false);
                }
            }
        QVERIFY2(!caixas.isEmpty(), "no masked date box found");
        qInfo("%s", qPrintable(caixas.join(u' ')));
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(u'\n')));
    }

    // A whole date typed into any date box of any form, a masked box or one
    // with a calendar arrow, over the date it held selected or from Home, is
    // the box's date; an impossible one, or one of a year a record cannot hold
    // (before 1900, after 2099), is refused in the program's words, never
    // turned into another date.
    void wholeDatesTypedInEveryDateBox_data()
    {
        QTest::addColumn<bool>("selecionado");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QDate>("esperado"); // invalid: refused
        QTest::newRow("over the date selected") << true << "20/03/2027" << QDate(2027, 3, 20);
        QTest::newRow("from Home") << false << "20/03/2027" << QDate(2027, 3, 20);
        QTest::newRow("digits only, over the date selected") << true << "05112026" << QDate(2026, 11, 5);
        QTest::newRow("impossible, over the date selected") << true << "31/02/2027" << QDate();
        QTest::newRow("impossible, from Home") << false << "31/02/2027" << QDate();
        QTest::newRow("year 1850, over the date selected") << true << "15/06/1850" << QDate();
        QTest::newRow("year 2150, from Home") << false << "15/06/2150" << QDate();
        QTest::newRow("first day of 1900, from Home") << false << "01/01/1900" << QDate(1900, 1, 1);
        QTest::newRow("last day of 2099, over the date selected")
            << true << "31/12/2099" << QDate(2099, 12, 31);
    }
    void wholeDatesTypedInEveryDateBox()
    {
        QFETCH(bool, selecionado);
        QFETCH(QString, digitado);
        QFETCH(QDate, esperado);
        const QDate antiga(2027, 3, 14);
        QStringList caixas, falhas;
        for (const Modulos::Modulo &m : Modulos::todos())
            for (const Modulos::Form &form : m.forms) {
                QWidget *f = Formularios::form(form.nome);
                if (!f || definicaoRelatorio(form))
                    continue;
                QList<QWidget *> datas;
                for (QLineEdit *e : f->findChildren<QLineEdit *>())
                    if (e->inputMask().startsWith(QStringLiteral("99/99/9999")) && !e->isReadOnly())
                        datas << e;
                for (QDateTimeEdit *d : f->findChildren<QDateTimeEdit *>())
                    if (!d->isReadOnly())
                        datas << d;
                for (QWidget *caixa : std::as_const(datas)) {
                    const QString nome = form.nome + u'/' + caixa->objectName();
                    caixas << nome;
                    // Typed as in edit mode: the box and the panels around it enabled.
                    QList<QWidget *> desligados;
                    for (QWidget *w = caixa; w && w != f; w = w->parentWidget())
                        if (!w->isEnabled() && w->testAttribute(Qt::WA_Disabled)) {
                            desligados << w;
                            w->setEnabled(true);
                        }
                    auto *linha = qobject_cast<QLineEdit *>(caixa);
                    auto *calendario = qobject_cast<QDateTimeEdit *>(caixa);
                    QLineEdit *texto = linha ? linha : caixa->findChild<QLineEdit *>();
                    const QString antes = linha ? linha->text() : QString();
                    const QDate antesData = calendario ? calendario->date() : QDate();
                    if (linha)
                        linha->setText(antiga.toString(QStringLiteral("ddMMyyyy")));
                    else
                        calendario->setDate(antiga);
                    if (selecionado)
                        texto->selectAll();
                    else
                        QTest::keyClick(caixa, Qt::Key_Home);
                    QTest::keyClicks(caixa, digitado);
                    const QDate data = linha ? DataDigitada::ler(linha->text()).data : calendario->date();
                    const QString mostrado = texto->text();
                    if (esperado.isValid()) {
                        if (data != esperado)
                            falhas << QStringLiteral("%1: \"%2\" typed, the box holds \"%3\"")
                                          .arg(nome, digitado, mostrado);
                    } else if (data.isValid()) {
                        falhas << QStringLiteral("%1: \"%2\" typed, the box holds the date \"%3\"")
                                      .arg(nome, digitado, mostrado);
                    } else {
                        // the rule that refuses what the box holds, in the program's words
                        const auto regras = f->findChildren<CampoData *>();
                        const auto regra =
                            std::find_if(regras.cbegin(), regras.cend(),
                                         [&](const CampoData *c) { return c->caixa() == caixa; });
                        const QString recusa = regra == regras.cend() ? QString() : (*regra)->recusa();
                        if (recusa.isEmpty())
                            falhas
                                << QStringLiteral("%1: \"%2\" typed, nothing refuses it").arg(nome, digitado);
                        else if (recusa.contains(QStringLiteral("não é uma data válida")) &&
                                 !recusa.contains(u'"' + digitado + u'"'))
                            falhas << QStringLiteral("%1: refused as \"%2\"").arg(nome, recusa);
                        else if (DataDigitada::ler(digitado).foraDosAnos && !recusa.contains(AnosDaData()))
                            falhas << QStringLiteral("%1: refused without the years taken: \"%2\"")
                                          .arg(nome, recusa);
                    }
                    if (linha)
                        linha->setText(antes);
                    else
                        calendario->setDate(antesData);
                    for (QWidget *w : std::as_const(desligados))
                        w->setEnabled(false);
                }
            }
        QVERIFY2(!caixas.isEmpty(), "no date box found");
        qInfo("%s", qPrintable(caixas.join(u' ')));
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(u'\n')));
    }
};

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
