// Governance rows made by every writer of the program (each editor and picker,
// the checklists, the process flow, a new activity, the workbook import, the
// knowledge-base import and the mapping copy) reach the business-area
// dashboard, the functional-area dashboard and summary, and the 360 queries.
//
// The dashboards and the 360 pages find a governance row by its own
// ID_LOTEMAP and ID_CONTROLADOR; the reports find it through its activity.
// After each writer, every reader must list the same rows as the activity
// side does: the same count, under the activity's business area.

#include "../../inventory/governanca/TelasGovernanca.h"

#include <QRegularExpression>
#include <QTableView>

#include "Atividades.h"
#include "Consultas360.h"
#include "CopiaMapeamento.h"
#include "DashboardAreaNegocio.h"
#include "DashboardFuncional.h"
#include "ImportacaoBase.h"
#include "ImportacaoPlanilha.h"
#include "ResumoInventario.h"
#include "uEditarDireitosTitular.h"
#include "uEditarPrincipios.h"
#include "uFluxoAtividade.h"
#include "uSelecionarMS.h"
#include "uSelecionarRiscos.h"

namespace {

// The governance tables and their keys.
struct TabelaDona
{
    // Table name, pasted directly into the SQL text that donosErrados builds.
    const char *tabela;
    // Primary-key column of the table. donosErrados selects it first, so each mismatching row
    // shows which row it is.
    const char *chave;
};
// Ten governance tables, checked by donosErrados. The list covers measures, access and flow rows,
// which no dashboard splits by area, so those are compared with their activity here as well.
const TabelaDona kTabelas[] = {
    {"blprocesso", "ID_BLPROCESSO"},   {"rpprocesso", "ID_RPPROCESSO"},
    {"msprocesso", "ID_MSPROCESSO"},   {"gtprocesso", "ID_GTPROCESSO"},
    {"terprocesso", "ID_TERPROCESSO"}, {"comprocesso", "ID_COMPROCESSO"},
    {"acprocesso", "ID_ACPROCESSO"},   {"ptprocesso", "ID_PTPROCESSO"},
    {"dtprocesso", "ID_DTPROCESSO"},   {"fluxoprocesso", "ID_FLUXOPROCESSO"},
};

// The program with one activity current, the catalogues every writer picks
// from, and a second controller whose activity the knowledge-base import copies.
class Paineis : public TelasGovernanca
{
public:
    // Opens the current activity, rebuilds the four catalogues with one row each, and makes
    // msCripto the only default measure. It returns false if the activity cannot be started, or
    // else the result of AtualizarMapeamento.
    bool prepararAtividade()
    {
        if (!iniciarAtividade())
            return false;
        // The program is prepared only once for all writers, while this runs before every data
        // row. Deleting first keeps each catalogue at exactly one row. That single row is the
        // first catalogue row a picker includes and the only match for the combo texts the editors
        // choose.
        for (const char *t : {"principiostratamento", "direitostitular", "acesso", "garantiatransferencia"})
            base.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        base.inserir(QStringLiteral("principiostratamento"),
                     {{QStringLiteral("ID_LICENCIADO"), 1},
                      {QStringLiteral("DESC_PT"), QStringLiteral("FINALIDADE")}});
        base.inserir(
            QStringLiteral("direitostitular"),
            {{QStringLiteral("ID_LICENCIADO"), 1}, {QStringLiteral("DESC_DT"), QStringLiteral("ACESSO")}});
        // Kept so governancaDireta can point acprocesso rows at this catalogue row.
        acesso =
            base.inserir(QStringLiteral("acesso"), {{QStringLiteral("ID_LICENCIADO"), 1},
                                                    {QStringLiteral("DESC_ACESSO"), QStringLiteral("RH")}});
        // Kept so governancaDireta can point gtprocesso rows at this catalogue row.
        garantia = base.inserir(QStringLiteral("garantiatransferencia"),
                                {{QStringLiteral("ID_LICENCIADO"), 1},
                                 {QStringLiteral("DESC_GT"), QStringLiteral("CLÁUSULAS PADRÃO")}});
        // One statement sets the flag to true on the msCripto row and false on every other row.
        // The "nova atividade" writer is then required to leave an msprocesso row.
        base.exec(QStringLiteral("UPDATE medidaseguranca SET PADRAO_MS = (ID_MS = :M)"),
                  {{QStringLiteral("M"), msCripto}});
        DadosAtividade &d = DadosAtividade::instancia();
        // The mapping is refreshed after the catalogues change, so later readers of the singleton
        // see the rebuilt rows.
        return d.AtualizarMapeamento();
    }

    // Catalogue row IDs filled by prepararAtividade. They stay zero until it has run, so
    // governancaDireta must be called after init.
    int acesso = 0, garantia = 0;

    // One row of each of the six tables the imports and the copy carry, for
    // the activity atividade of area under controller controlador.
    void governancaDireta(int atividade, int areaDela, int controlador)
    {
        // The owner columns are set to the same area and controller the activity was created
        // under. A source row is therefore already consistent, and any mismatch donosErrados finds
        // comes from the writer.
        const QVariantMap dono{{QStringLiteral("ID_LICENCIADO"), 1},
                               {QStringLiteral("ID_PROCESSO"), atividade},
                               {QStringLiteral("ID_LOTEMAP"), areaDela},
                               {QStringLiteral("ID_CONTROLADOR"), controlador}};
        // Copies the owner columns and merges one table's own columns into the copy. On a key
        // present in both maps, the value from extra replaces the owner value.
        auto com = [&dono](const QVariantMap &extra) {
            QVariantMap v = dono;
            v.insert(extra);
            return v;
        };
        // Each of the six inserts below adds exactly one row, which is why the mapping copy
        // expects a governance count of 6.
        base.inserir(QStringLiteral("blprocesso"),
                     com({{QStringLiteral("ID_BL"), blConsentimento}, {QStringLiteral("OK_BLPROCESSO"), 1}}));
        base.inserir(QStringLiteral("msprocesso"),
                     com({{QStringLiteral("ID_MS"), msBackup}, {QStringLiteral("OK_MSPROCESSO"), 0}}));
        base.inserir(QStringLiteral("terprocesso"),
                     com({{QStringLiteral("ORG_TERPROCESSO"), QStringLiteral("NUVEM LTDA")},
                          {QStringLiteral("LGPD_TERPROCESSO"), 1}}));
        base.inserir(QStringLiteral("gtprocesso"),
                     com({{QStringLiteral("ORGANIZACAO_GT"), QStringLiteral("ACME GMBH")},
                          {QStringLiteral("ID_GT"), garantia},
                          {QStringLiteral("ID_PAISES"), 5},
                          {QStringLiteral("OK_GTPROCESSO"), 1}}));
        base.inserir(QStringLiteral("comprocesso"),
                     com({{QStringLiteral("ORG_COMPROCESSO"), QStringLiteral("RECEITA FEDERAL")}}));
        // The access row needs only its catalogue link beyond the owner columns.
        base.inserir(QStringLiteral("acprocesso"), com({{QStringLiteral("ID_ACESSO"), acesso}}));
    }
};

// "Novo", the detail page filled, "Salvar" in a governance editor.
void novoNoEditor(Paineis &p, const char *form, const std::function<void(QWidget *)> &preencher)
{
    // Drives one editor through Novo, fill and Salvar. The Browse check proves the save left
    // insert or edit mode. A failed QCOMPARE returns only from this helper, and the caller detects
    // it with QTest::currentTestFailed.
    EditorGovernanca *j = p.abrir(form);
    aperta(j, "spbNovo");
    preencher(j);
    aperta(j, "spbSalvar");
    // A dataset still in insert or edit state would mean Salvar was refused or did not post.
    QCOMPARE(j->dataset()->state(), Dataset::Browse);
    j->close();
}

// The first catalogue row of a picker opened from its editor, added with "Incluir".
void incluirNoSeletor(Paineis &p, const char *editor, QWidget *seletor)
{
    // Opens the editor and uses its Selecionar button to show the picker. The QVERIFY confirms the
    // button really opened this picker before any rows are clicked.
    EditorGovernanca *j = p.abrir(editor);
    aperta(j, "spbSelecionar");
    QVERIFY(seletor->isVisible());
    auto *catalogo = w<QTableView>(seletor, "dbgCatalogo");
    // Clearing first makes sure Incluir receives only catalogue row 0, not a selection left over
    // from an earlier row of the test. The Rows flag selects the whole row.
    catalogo->clearSelection();
    catalogo->selectionModel()->select(catalogo->model()->index(0, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    aperta(seletor, "spbIncluir");
    seletor->close();
    j->close();
}

// One way of writing governance rows. tabelas lists the tables the test requires to be non-empty
// afterwards.
struct Escritor
{
    // Used both as the QTest data-row tag and as the key that escritor() looks up.
    const char *nome;
    QStringList tabelas; // the tables it must have written to
    // Plain function pointer, so every lambda in kEscritores must be capture-free and receive the
    // fixture as an argument.
    void (*escrever)(Paineis &p);
};

// Every entry becomes one data row of everyWriterReachesEveryCount, and the dashboards are checked
// after each one.
const Escritor kEscritores[] = {
    {"editor de bases legais",
     {"blprocesso"},
     [](Paineis &p) {
         // The combo texts chosen below match the single catalogue rows that prepararAtividade or
         // the fixture provides.
         novoNoEditor(p, "frmBLProcesso",
                      [](QWidget *j) { escolhe(j, "cbxBL", QStringLiteral("ART. 7º, I - CONSENTIMENTO")); });
     }},
    {"editor de riscos",
     {"rpprocesso"},
     [](Paineis &p) {
         novoNoEditor(p, "frmRPProcesso",
                      [](QWidget *j) { escolhe(j, "cbxRP", QStringLiteral("VAZAMENTO DE DADOS")); });
     }},
    {"seletor de riscos",
     {"rpprocesso"},
     [](Paineis &p) { incluirNoSeletor(p, "frmRPProcesso", frmSelecionarRiscos); }},
    {"editor de medidas",
     {"msprocesso"},
     [](Paineis &p) {
         novoNoEditor(p, "frmMSProcesso", [](QWidget *j) { escolhe(j, "cbxMS", QStringLiteral("BACKUP")); });
     }},
    {"seletor de medidas",
     {"msprocesso"},
     [](Paineis &p) { incluirNoSeletor(p, "frmMSProcesso", frmSelecionarMS); }},
    {"editor de transferências",
     {"gtprocesso"},
     [](Paineis &p) {
         novoNoEditor(p, "frmGTProcesso", [](QWidget *j) {
             // Transfer rows need an organisation, a country and a guarantee. The guarantee text
             // matches the only garantiatransferencia row inserted in prepararAtividade.
             digita(j, "edtORGANIZACAO_GT", QStringLiteral("ACME GMBH"));
             escolhe(j, "cbxPAISES", QStringLiteral("ALEMANHA"));
             escolhe(j, "cbxGT", QStringLiteral("CLÁUSULAS PADRÃO"));
         });
     }},
    {"editor de terceiros",
     {"terprocesso"},
     [](Paineis &p) {
         novoNoEditor(p, "frmTERProcesso",
                      [](QWidget *j) { digita(j, "edtORG_TERPROCESSO", QStringLiteral("NUVEM LTDA")); });
     }},
    {"editor de compartilhamentos",
     {"comprocesso"},
     [](Paineis &p) {
         novoNoEditor(p, "frmCOMProcesso",
                      [](QWidget *j) { digita(j, "edtORG_COMPROCESSO", QStringLiteral("RECEITA FEDERAL")); });
     }},
    {"editor de acessos",
     {"acprocesso"},
     [](Paineis &p) {
         novoNoEditor(p, "frmACProcesso", [](QWidget *j) { escolhe(j, "cbxACESSO", QStringLiteral("RH")); });
     }},
    {"princípios",
     {"ptprocesso"},
     [](Paineis &) {
         // Showing the page and going back is the whole action. The ptprocesso entry in tabelas is
         // what proves that this path wrote rows.
         frmEditarPrincipios->show();
         clica(frmEditarPrincipios, "spbVoltar");
     }},
    {"direitos do titular",
     {"dtprocesso"},
     [](Paineis &) {
         frmEditarDireitosTitular->show();
         clica(frmEditarDireitosTitular, "spbVoltar");
     }},
    {"fluxo do processo",
     {"fluxoprocesso"},
     [](Paineis &) {
         // A new step gets a title and is saved. The fluxoprocesso count checked afterwards shows
         // the step was stored.
         TfrmFluxoAtividade *f = frmFluxoAtividade;
         f->show();
         clica(f, "spbNova");
         QTest::keyClicks(w<QLineEdit>(f, "edtTIT_FLUXOPROCESSO"), QStringLiteral("Coleta"));
         clica(f, "spbSalvarPasso");
         f->close();
     }},
    {"nova atividade",
     {"msprocesso"},
     [](Paineis &p) {
         // A separate DadosAtividade on the same connection, so creating the activity does not
         // disturb the singleton's current activity.
         DadosAtividade d(p.base.org.get());
         QVERIFY(d.AbrirAtividade(0));
         QString erro;
         // NovaAtividade prepares the new record under p.area. The title and purpose are filled
         // next, and GravarNovaAtividade must return a positive value for the save to count.
         QVERIFY2(NovaAtividade(*d.qryAtividade, p.area, &erro), qPrintable(erro));
         d.qryAtividade->setValue(QStringLiteral("TITULO_PROCESSO"), QStringLiteral("Admissão"));
         d.qryAtividade->setValue(QStringLiteral("FINALIDADE_PROCESSO"), QStringLiteral("Contratar"));
         QVERIFY2(GravarNovaAtividade(*d.qryAtividade, &erro) > 0, qPrintable(erro));
         // Cancelling after the save leaves the dataset out of insert state before it is
         // destroyed.
         d.qryAtividade->cancel();
     }},
    {"planilha",
     {"blprocesso", "rpprocesso", "msprocesso", "gtprocesso", "terprocesso", "comprocesso", "acprocesso"},
     [](Paineis &p) {
         // One sheet with one entry per governance list. The texts match catalogue names, so every
         // list can be resolved during import.
         AbaAtividade aba;
         aba.titulo = QStringLiteral("Importada da planilha");
         aba.finalidade = QStringLiteral("Finalidade importada");
         aba.responsavel = QStringLiteral("Ana");
         aba.basesLegais = {{QStringLiteral("ART. 7º, V - CONTRATO"), QStringLiteral("det")}};
         aba.medidas = {QStringLiteral("CRIPTOGRAFIA")};
         aba.compartilhamentos = {QStringLiteral("RECEITA FEDERAL")};
         aba.terceiros = {QStringLiteral("NUVEM LTDA")};
         aba.transferencias = {QStringLiteral("ACME GMBH")};
         aba.acessos = {QStringLiteral("RH")};
         aba.riscos = {{QStringLiteral("ACESSO INDEVIDO"), {}, {}}};
         CatalogosImportacao cat;
         QString erro;
         // The catalogues are loaded before the import so the sheet's texts can be resolved
         // against them. A failure stops the writer with the loader's message.
         QVERIFY2(cat.carregar(*p.base.org, &erro), qPrintable(erro));
         const ResultadoImportacaoAba r =
             ImportarAbaAtividade(*p.base.org, aba, {p.area, p.ctl, 1, p.hoje}, cat);
         QVERIFY2(r.ok(), qPrintable(r.erro));
     }},
    {"base de conhecimento",
     {"blprocesso", "msprocesso", "gtprocesso", "terprocesso", "comprocesso", "acprocesso"},
     [](Paineis &p) {
         // An activity mapped under another controller, under a pillar-3 subgroup.
         const int outro = p.base.controlador(QStringLiteral("BETA"));
         // A second controller with its own department and area, so the source rows belong to
         // someone else.
         const int areaOutra =
             p.base.area(outro, p.base.departamento(outro, QStringLiteral("TI")), QStringLiteral("SUPORTE"));
         const int porque =
             p.base.inserir(QStringLiteral("subgrupo5w2h"),
                            {{QStringLiteral("ID_LICENCIADO"), 1},
                             {QStringLiteral("ID_GRUPO5W2H"), 3},
                             {QStringLiteral("DESC_SUBGRUPO5W2H"), QStringLiteral("SUPORTE")}});
         const int fonte = p.base.atividade(areaOutra, QStringLiteral("Chamados"), QStringLiteral("Atender"),
                                            {{QStringLiteral("ID_SUBGRUPO5W2H"), porque}});
         // The source rows sit under controller outro. The readers, pelaAtividade and donosErrados
         // all filter on m_t.ctl, so only the imported copies are counted and checked.
         p.governancaDireta(fonte, areaOutra, outro);
         DestinoBase destino;
         destino.idLotemap = p.area;
         destino.idControlador = p.ctl;
         destino.hoje = p.hoje;
         // Imports the single source activity into the current area and controller. The six tables
         // in tabelas must then hold rows for m_t.ctl.
         const ResultadoBase r = ImportarAtividades(*p.base.org, {fonte}, destino);
         QVERIFY2(r.ok(), qPrintable(r.erro));
     }},
    {"cópia do mapeamento",
     {"blprocesso", "msprocesso", "gtprocesso", "terprocesso", "comprocesso", "acprocesso"},
     [](Paineis &p) {
         // A second activity in the same area supplies the governance rows that the copy reads.
         const int origem = p.base.atividade(p.area, QStringLiteral("Origem"), QStringLiteral("Mapeada"));
         p.governancaDireta(origem, p.area, p.ctl);
         const ResultadoCopiaMapeamento r = CopiarMapeamentoArea(*p.base.org, p.atv);
         QVERIFY2(r.ok, qPrintable(r.erro));
         // governancaDireta inserted one row into each of six tables, so a complete copy reports
         // exactly 6.
         QCOMPARE(r.governanca, 6);
     }},
};

// Linear search by name. The data rows are built from the same array, so a miss can only come from
// a mistyped tag, and qFatal then aborts the run.
const Escritor &escritor(const QString &nome)
{
    for (const Escritor &e : kEscritores)
        if (nome == QString::fromUtf8(e.nome))
            return e;
    qFatal("no writer %s", qPrintable(nome));
}

} // namespace

class TestGovernancaPaineis : public QObject
{
    Q_OBJECT

    Paineis m_t;

    // Connection shared by every reader and writer in this test.
    Connection &org() { return *m_t.base.org; }

    // "prefix: column|column" of each row of a query with :C the controller, sorted.
    QStringList linhas(const QString &prefixo, const QString &sql)
    {
        // Binds :C to the controller only when the SQL uses it, because some queries embed their
        // filter directly. If the query fails to open, the result is a one-element list holding
        // the error, so the comparison prints the error instead of an empty list.
        Dataset ds(&org());
        ds.setSql(sql);
        if (ds.paramNames().contains(QStringLiteral("C")))
            ds.setParam(QStringLiteral("C"), m_t.ctl);
        if (!ds.open())
            return {prefixo + ds.lastError()};
        QStringList r;
        for (ds.first(); !ds.eof(); ds.next()) {
            QStringList c;
            for (int i = 0; i < ds.fieldCount(); ++i)
                c << textoValor(ds.value(i));
            // Each row becomes the prefix followed by its fields joined by "|". For example,
            // fields A and B with prefix "bases: " give "bases: A|B".
            r << prefixo + c.join(u'|');
        }
        // Sorting makes the comparison independent of SQL row order.
        r.sort();
        return r;
    }

    // The rows of a governance table as the reports reach them (through the
    // activity): the activity's area and title, and extra columns of the row.
    QStringList pelaAtividade(const QString &prefixo, const char *tabela, const QString &colunas = {})
    {
        // The area title comes from the activity's own ID_LOTEMAP, not from the governance row, so
        // a row with a wrong owner still appears here under the activity's area. By default the
        // second column is the activity title.
        return linhas(prefixo, QStringLiteral("SELECT L.TITULO_LOTEMAP, %2 FROM %1 X "
                                              "JOIN loteprocesso P ON P.ID_PROCESSO = X.ID_PROCESSO "
                                              "JOIN lotemapeamento L ON L.ID_LOTEMAP = P.ID_LOTEMAP "
                                              "WHERE P.ID_CONTROLADOR = :C")
                                   .arg(QLatin1String(tabela),
                                        colunas.isEmpty() ? QStringLiteral("P.TITULO_PROCESSO") : colunas));
    }
    int contaPelaAtividade(const char *tabela)
    {
        // Every governance row counts separately, so two rows on one activity give 2. The
        // "planilha" and other writers are required to make this greater than zero for each of
        // their tables.
        return m_t.base.conta(
            QStringLiteral("SELECT COUNT(*) FROM %1 X JOIN loteprocesso P ON P.ID_PROCESSO = "
                           "X.ID_PROCESSO WHERE P.ID_CONTROLADOR = :C")
                .arg(QLatin1String(tabela)),
            {{QStringLiteral("C"), m_t.ctl}});
    }

    // Rows whose own business area or controller is not their activity's.
    QStringList donosErrados()
    {
        // <=> is null-safe equality. Two NULLs count as a match, while a NULL owner against a
        // non-NULL activity value is listed as wrong. Each listed line starts with the table name
        // and the row's key.
        QStringList r;
        for (const TabelaDona &t : kTabelas)
            r << linhas(
                QString::fromLatin1(t.tabela) + QStringLiteral(": "),
                QStringLiteral("SELECT X.%2, X.ID_LOTEMAP, X.ID_CONTROLADOR, P.ID_LOTEMAP, P.ID_CONTROLADOR "
                               "FROM %1 X JOIN loteprocesso P ON P.ID_PROCESSO = X.ID_PROCESSO "
                               "WHERE P.ID_CONTROLADOR = :C AND NOT (X.ID_LOTEMAP <=> P.ID_LOTEMAP "
                               "AND X.ID_CONTROLADOR <=> P.ID_CONTROLADOR)")
                    .arg(QLatin1String(t.tabela), QLatin1String(t.chave)));
        return r;
    }

    // ---- what the readers show

    ContextoDashboard ctx() const { return {m_t.ctl, m_t.dep}; }

    // The values of a chart's first series added up, as "title: n".
    QString total(GraficoDashboard g)
    {
        // Adds up every value of the first series. If the chart has no series, value(0) gives an
        // empty one and the sum is 0. On a read error, only the error text is returned.
        const GraficoLido l = LerGraficoDashboard(org(), g, ctx());
        if (!l.ok)
            return l.erro;
        double soma = 0;
        for (double v : l.dados.series.value(0).valores)
            soma += v;
        return l.dados.titulo + QStringLiteral(": ") + QString::number(soma);
    }

    // The rows of the lists behind every slice or bar of a chart, "prefix: area|activity".
    QStringList listas(const QString &prefixo, GraficoDashboard g)
    {
        // For each category, asks for the list behind that slice or bar. Categories with no list
        // are skipped. A failing list returns only its error, so the comparison fails visibly.
        const GraficoLido l = LerGraficoDashboard(org(), g, ctx());
        if (!l.ok)
            return {l.erro};
        QStringList r;
        for (int i = 0; i < l.dados.categorias.size(); ++i) {
            const std::optional<PedidoLista> pedido = ListaDoGrafico(g, l, i, ctx());
            if (!pedido)
                continue;
            Dataset ds(&org());
            if (!AbrirListaDashboard(ds, *pedido))
                return {ds.lastError()};
            for (ds.first(); !ds.eof(); ds.next())
                r << prefixo + textoValor(ds.value(QStringLiteral("TITULO_LOTEMAP"))) + u'|' +
                         textoValor(ds.value(QStringLiteral("TITULO_PROCESSO")));
        }
        r.sort();
        return r;
    }

    // The links of a 360 diagram, "prefix: from|to".
    QStringList ligacoes360(const QString &prefixo, Diagrama360 d)
    {
        // Reads one 360 diagram for the current controller and lists every link.
        const Linhas360 l = LinhasDiagrama360(d, {m_t.ctl, 1, {}}, &org());
        if (!l.ok)
            return {l.erro};
        QStringList r;
        for (const Ligacao360 &x : l.linhas)
            r << prefixo + x.de + u'|' + x.para;
        r.sort();
        return r;
    }

    // The governance counters of the summaries: functional areas, the
    // business areas of the functional area, and the functional dashboard's bars.
    QStringList resumos()
    {
        // One error variable serves both LerResumo calls and is added at the end only if it is
        // non-empty. The functional dashboard's bars are built from the same functional rows, and
        // only the GOVERNANÇA series is read from them.
        QStringList r;
        QString erro;
        const QVector<LinhaResumo> funcionais = LerResumo(org(), NivelResumo::AreaFuncional, m_t.ctl, &erro);
        for (const LinhaResumo &l : funcionais)
            r << QStringLiteral("área funcional: %1|%2").arg(l.nome).arg(l.contadores.governancaMapeada);
        for (const LinhaResumo &l : LerResumo(org(), NivelResumo::AreaNegocio, m_t.dep, &erro))
            r << QStringLiteral("área de negócio: %1|%2").arg(l.nome).arg(l.contadores.governancaMapeada);
        for (const SerieGrafico &s : GraficoPilares(funcionais).series)
            if (s.nome == QStringLiteral("GOVERNANÇA"))
                for (double v : s.valores)
                    r << QStringLiteral("painel funcional: ") + QString::number(v);
        if (!erro.isEmpty())
            r << erro;
        return r;
    }

    // The order of the parts must match esperado exactly, because the two lists are compared as
    // wholes.
    QStringList painel()
    {
        QStringList r;
        r << total(GraficoDashboard::BasesLegais)
          << listas(QStringLiteral("bases: "), GraficoDashboard::BasesLegais)
          << total(GraficoDashboard::RiscosTotais)
          << listas(QStringLiteral("riscos: "), GraficoDashboard::RiscosTotais)
          << listas(QStringLiteral("riscos por área: "), GraficoDashboard::RiscosMediosArea)
          << total(GraficoDashboard::Principios)
          << listas(QStringLiteral("princípios: "), GraficoDashboard::Principios)
          << total(GraficoDashboard::Direitos)
          << listas(QStringLiteral("direitos: "), GraficoDashboard::Direitos)
          << total(GraficoDashboard::Terceiros)
          << listas(QStringLiteral("terceiros: "), GraficoDashboard::Terceiros);
        r << resumos();
        // The bases and transfer diagrams are compared by link count only. For risks, the regex
        // cuts everything between ": " and the first "|", so "360 riscos: X|Y" becomes "360
        // riscos: Y".
        r << QStringLiteral("360 bases: %1").arg(ligacoes360({}, Diagrama360::BasesLegais).size())
          << ligacoes360(QStringLiteral("360 riscos: "), Diagrama360::RiscosAtividades)
                 .replaceInStrings(QRegularExpression(QStringLiteral(": [^|]*\\|")), QStringLiteral(": "))
          << ligacoes360(QStringLiteral("360 terceiros: "), Diagrama360::Terceiros)
          << ligacoes360(QStringLiteral("360 compartilhamentos: "), Diagrama360::Compartilhamentos)
          << QStringLiteral("360 transferências: %1")
                 .arg(ligacoes360({}, Diagrama360::Transferencias).size());
        return r;
    }

    // The same, read through the activities.
    QStringList esperado()
    {
        // The titles here must equal the chart titles LerGraficoDashboard returns, because total()
        // prints the chart's own title.
        const auto totalDe = [this](const char *titulo, const char *tabela) {
            return QString::fromUtf8(titulo) + QStringLiteral(": ") +
                   QString::number(contaPelaAtividade(tabela));
        };
        QStringList r;
        // Same sections in the same order as painel, each computed through the activity's area
        // rather than the row's own area.
        r << totalDe("HIPÓTESES DE TRATAMENTO TOTAIS", "blprocesso")
          << pelaAtividade(QStringLiteral("bases: "), "blprocesso") << totalDe("RISCOS TOTAIS", "rpprocesso")
          << pelaAtividade(QStringLiteral("riscos: "), "rpprocesso")
          << pelaAtividade(QStringLiteral("riscos por área: "), "rpprocesso")
          << totalDe("PRINCÍPIOS", "ptprocesso")
          << pelaAtividade(QStringLiteral("princípios: "), "ptprocesso")
          << totalDe("DIREITOS DOS TITULARES", "dtprocesso")
          << pelaAtividade(QStringLiteral("direitos: "), "dtprocesso")
          << totalDe("CONTRATOS COM TERCEIROS", "terprocesso")
          << pelaAtividade(QStringLiteral("terceiros: "), "terprocesso");

        // A governance table counts once per activity that holds a row of it.
        const QString pares = QStringLiteral(
            "(SELECT ID_PROCESSO, 1 AS T FROM blprocesso UNION SELECT ID_PROCESSO, 2 FROM msprocesso UNION "
            "SELECT ID_PROCESSO, 3 FROM terprocesso UNION SELECT ID_PROCESSO, 4 FROM comprocesso UNION "
            "SELECT ID_PROCESSO, 5 FROM acprocesso UNION SELECT ID_PROCESSO, 6 FROM gtprocesso)");
        // UNION removes duplicate activity-table pairs, so one activity counts once per table it
        // has rows in. Two blprocesso rows and one msprocesso row count 2. LEFT JOINs keep
        // departments with no activity, at 0. Risks, principles, rights and flow are not counted.
        const QStringList funcionais =
            linhas(QStringLiteral("área funcional: "),
                   QStringLiteral("SELECT D.NOME_DEP, COUNT(G.T) FROM departamento D "
                                  "LEFT JOIN lotemapeamento L ON L.ID_DEP = D.ID_DEP "
                                  "LEFT JOIN loteprocesso P ON P.ID_LOTEMAP = L.ID_LOTEMAP "
                                  "LEFT JOIN %1 G ON G.ID_PROCESSO = P.ID_PROCESSO "
                                  "WHERE D.ID_CONTROLADOR = :C GROUP BY D.ID_DEP, D.NOME_DEP")
                       .arg(pares));
        // The business areas of the current department are filtered by the embedded department ID,
        // so linhas binds no :C here.
        r << funcionais
          << linhas(QStringLiteral("área de negócio: "),
                    QStringLiteral("SELECT L.TITULO_LOTEMAP, COUNT(G.T) FROM lotemapeamento L "
                                   "LEFT JOIN loteprocesso P ON P.ID_LOTEMAP = L.ID_LOTEMAP "
                                   "LEFT JOIN %1 G ON G.ID_PROCESSO = P.ID_PROCESSO "
                                   "WHERE L.ID_DEP = %2 GROUP BY L.ID_LOTEMAP, L.TITULO_LOTEMAP")
                        .arg(pares)
                        .arg(m_t.dep));
        // The expected bar value is the count after the last "|" of each functional-area line.
        for (const QString &f : funcionais)
            r << QStringLiteral("painel funcional: ") + f.section(u'|', -1);

        // The risk column is selected as NULL and the trailing "|" is then removed. Each expected
        // risk line is therefore just the area title, matching the target that painel keeps from
        // each diagram link.
        r << QStringLiteral("360 bases: %1").arg(contaPelaAtividade("blprocesso"))
          << pelaAtividade(QStringLiteral("360 riscos: "), "rpprocesso", QStringLiteral("NULL"))
                 .replaceInStrings(QRegularExpression(QStringLiteral("\\|$")), QString())
          << pelaAtividade(QStringLiteral("360 terceiros: "), "terprocesso",
                           QStringLiteral("X.ORG_TERPROCESSO"))
          << pelaAtividade(QStringLiteral("360 compartilhamentos: "), "comprocesso",
                           QStringLiteral("X.ORG_COMPROCESSO"))
          << QStringLiteral("360 transferências: %1").arg(contaPelaAtividade("gtprocesso"));
        return r;
    }

private slots:
    void initTestCase()
    {
        // Set before preparar so one program serves every data row. init then rebuilds the
        // activity and catalogues for each row.
        m_t.umaVez = true; // one program for every writer
        QVERIFY(m_t.preparar(QStringLiteral("govpainel")));
    }
    void cleanupTestCase() { m_t.descartar(); }
    void init() { QVERIFY(m_t.prepararAtividade()); }
    // Closes the editors and the five shared windows a writer may have left open, before the
    // unexpected() check and terminar.
    void cleanup()
    {
        m_t.fecharJanelas();
        for (QWidget *j :
             std::initializer_list<QWidget *>{frmSelecionarRiscos, frmSelecionarMS, frmEditarPrincipios,
                                              frmEditarDireitosTitular, frmFluxoAtividade})
            j->close();
        QCOMPARE(m_t.m_r->unexpected(), 0);
        m_t.terminar();
    }

    // One data row per writer, tagged with its name.
    void everyWriterReachesEveryCount_data()
    {
        QTest::addColumn<QString>("escritor");
        for (const Escritor &e : kEscritores)
            QTest::newRow(e.nome) << QString::fromUtf8(e.nome);
    }

    void everyWriterReachesEveryCount()
    {
        QFETCH(QString, escritor);
        const Escritor &e = ::escritor(escritor);
        // the person acts once the activity is open
        QCoreApplication::processEvents();
        e.escrever(m_t);
        // The helpers' QVERIFY and QCOMPARE return only from themselves. This check stops the row
        // after a failed writer, so readers are not compared on a half-written state.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(m_t.m_r->texts(), QStringList());
        // Requiring rows in each listed table means a writer that writes nothing cannot pass just
        // because both sides show zero.
        for (const QString &tabela : e.tabelas)
            QVERIFY2(contaPelaAtividade(qPrintable(tabela)) > 0, qPrintable(tabela));
        // Every dashboard, summary and 360 reader must match the activity-side view: same counts,
        // same rows, same business areas.
        QCOMPARE(painel(), esperado());
        // The tables no dashboard splits by area (measures, access, flow) too.
        QCOMPARE(donosErrados(), QStringList());
    }
};

QTEST_MAIN(TestGovernancaPaineis)
#include "tst_governancapaineis.moc"
