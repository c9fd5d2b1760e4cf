// Every printed paper of the subsystems' tables as a reader gets it, from one
// organisation whose texts are as long as a user's get: names as long as
// their columns take, categories and descriptions of several lines with
// accents, every optional section filled, and enough requests to fill a
// second page. Each report is written to PDF and checked page by page
// (ExamePaginas.h); a picture of each first page is written to the folder the
// test prints. A report of the tables that the check does not produce is a
// fault too, so a new paper is checked once it is registered; so is a paper
// whose rows never reach a page break with the fixture (what happens at a
// page's foot would go unchecked), and the test lists every paper it printed
// with the page breaks it reached.

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMetaObject>
#include <QScopeGuard>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "../assessments/resultados/FixturaResultados.h"
#include "../inventory_reports/FixturaRelatorios.h"
#include "Comandos.h"
#include "DadosAtividade.h"
#include "Dataset.h"
#include "DiagnosticoAtual.h"
#include "ExamePaginas.h"
#include "FormRelatorio.h"
#include "InventarioAtual.h"
#include "ListagemSolicitacoes.h"
#include "ListingFrame.h"
#include "Modulos.h"
#include "PaginaCadeia.h"
#include "PaginasCadeia.h"
#include "PlanoMGI.h"
#include "ProgramaTeste.h"
#include "RelatoriosDiagnostico.h"
#include "RelatoriosFluxo.h"
#include "ReportPreview.h"
#include "ReportSource.h"
#include "Servicos.h"
#include "uFormularios.h"
#include "uGestorMGI.h"
#include "uJornadaMGI.h"
#include "uMonitorPlanoAcaoDiagnostico.h"
#include "uPlanoAcaoAtividadesArea.h"
#include "uRelComite.h"
#include "uRelListagemDepartamento.h"
#include "uRelListagemModMaturidadePlano.h"
#include "uRelLogRequisicao.h"
#include "uRelMDAtividade.h"
#include "uRelMonitorPlanoInvAtividadeArea.h"
#include "uRelPlanoAcaoInventarioGeral.h"
#include "uRelPlanoInvAtividade.h"
#include "uRelROPA2.h"
#include "uRelRespondente.h"
#include "uRelTabelasAuxiliares.h"
#include "uRelTermoDPO.h"
#include "uRelatorio5W2H.h"
#include "uRelatorioCapaIDP.h"
#include "uRelatorioDSARResponsavel.h"
#include "uRelatorioPlanoDiagnosticoFiltrado.h"
#include "uRequisicaoTitular.h"
#include "uTabelasAuxiliares.h"
#include "uVisualizarTabulacaoRespondente.h"

namespace {

// Long enough to fill any name column; accents and a cedilla on the way.
const QString Longo = QStringLiteral(
    "Ação de proteção e tratamento de dados pessoais sensíveis de titulares jurídicos e físicos, com "
    "acentuação e cedilha em São João da Boa Vista e Maceió");

// The columns of names and texts that the papers print, by how their names begin.
const QStringList PrefixosTexto = {
    QStringLiteral("NME_"),     QStringLiteral("NOME_"),      QStringLiteral("DESC_"),
    QStringLiteral("TITULO_"),  QStringLiteral("RESP_"),      QStringLiteral("FINALIDADE_"),
    QStringLiteral("OBS_"),     QStringLiteral("DET_"),       QStringLiteral("DETALHE_"),
    QStringLiteral("ORG_"),     QStringLiteral("OBJ_"),       QStringLiteral("FIN_"),
    QStringLiteral("LEICOMP_"), QStringLiteral("TIT_"),       QStringLiteral("FUNCAO_"),
    QStringLiteral("DPO_"),     QStringLiteral("SOBRENOME_"), QStringLiteral("JUSTIFICA_"),
    QStringLiteral("LOG_")};

// Papers that are pages of a chain another paper of the tables starts: they
// are checked inside that chain's document.
const QStringList PaginasDaCadeia = {
    QStringLiteral("frmRelFinalidadeProcesso"), QStringLiteral("frmRelMD"),
    QStringLiteral("frmRelPropriedades"),       QStringLiteral("frmRelFluxoAnalitico"),
    QStringLiteral("frmRelDiagramaAtividade"),  QStringLiteral("frmRelPareceres"),
    QStringLiteral("frmRelParecerTecnico"),     QStringLiteral("frmRelImagemDiagrama")};

// Bands of a heading over its text, never parted between pages: each page
// holds as many of the band's headings as of its texts.
const QMultiMap<QString, QString> Inteiras = {
    {QStringLiteral("frmRelRespondente"), QStringLiteral("bndObservacao")},
    {QStringLiteral("frmRelatorioPlanoDiagnosticoFiltrado"), QStringLiteral("bndObservacoes")},
    {QStringLiteral("frmRelatorioPlanoDiagnosticoFiltrado"), QStringLiteral("bndAnotacoes")}};

QStringList partidas(const ReportDocument &doc, const QString &relatorio)
{
    QStringList falhas;
    for (const QString &banda : Inteiras.values(relatorio)) {
        QSet<QString> nomes; // the band's headings and texts, over the document
        for (const ReportPage &pagina : doc.pages)
            for (const ReportItem &i : pagina.items)
                if (i.band == banda && i.kind == ReportItem::Text)
                    nomes.insert(i.name);
        for (int p = 0; p < doc.pageCount(); ++p) {
            QMap<QString, int> porItem;
            for (const QString &n : std::as_const(nomes))
                porItem[n] = 0;
            for (const ReportItem &i : doc.pages.at(p).items)
                if (i.band == banda && i.kind == ReportItem::Text)
                    ++porItem[i.name];
            const QList<int> n = porItem.values();
            if (!n.isEmpty() && std::count(n.cbegin(), n.cend(), n.first()) != n.size())
                falhas << QStringLiteral("%1 page %2: %3 parted from its heading")
                              .arg(relatorio)
                              .arg(p + 1)
                              .arg(banda);
        }
    }
    return falhas;
}

// Tables of controls whose rows continue on the next page under their
// column headings: a page with a row and without its table's first heading.
QStringList semColunas(const ReportDocument &doc, const QString &relatorio)
{
    static const QMap<QString, QString> primeira = {
        {QStringLiteral("frmRelatorioRiscosLegais"), QStringLiteral("QUESTÃO DO DIAGNÓSTICO")},
        {QStringLiteral("frmCapaDiligence"), QStringLiteral("QUESTÃO DO DIAGNÓSTICO")},
        {QStringLiteral("frmRelatorioPlanoAcaoDiagnostico.detalhado"),
         QStringLiteral("CONTROLE DO DIAGNÓSTICO")},
        {QStringLiteral("frmRelatorioPlanoAcaoDiagnostico.resumido"),
         QStringLiteral("CONTROLE DO DIAGNÓSTICO")}};
    QStringList falhas;
    if (!primeira.contains(relatorio))
        return falhas;
    for (int p = 0; p < doc.pageCount(); ++p) {
        bool linha = false, cabecalho = false;
        for (const ReportItem &i : doc.pages.at(p).items) {
            linha |= i.band == QLatin1String("bndControle");
            cabecalho |= i.text == primeira.value(relatorio);
        }
        if (linha && !cabecalho)
            falhas
                << QStringLiteral("%1 page %2: rows without their column headings").arg(relatorio).arg(p + 1);
    }
    return falhas;
}

// Papers of one page whatever their data: what they print is no list of rows.
const QMap<QString, QString> UmaPagina = {};

// Terms are letters signed by hand: the controller's heading, no page footer.
const QStringList Termos = {QStringLiteral("frmRelTermoDPO"), QStringLiteral("frmRelTermoNomeacao")};

// Papers that open with a cover: its own heading, no page header.
const QStringList Capas = {QStringLiteral("frmRelatorioCapaIDP"),
                           QStringLiteral("frmCapaDiagnosticoRespondentes")};

// A paper of the tables: a hidden report form (frmRel..., frmListagem...,
// frmCapa... or any FormRelatorio).
bool papel(const Modulos::Form &f)
{
    if (f.abertura != Modulos::Oculto)
        return false;
    for (const char *p : {"frmRel", "frmListagem", "frmCapa"})
        if (f.nome.startsWith(QLatin1String(p)))
            return true;
    const QWidget *w = Formularios::form(f.nome);
    return w && w->inherits("FormRelatorio");
}

} // namespace

class TestPaginas : public ProgramaTeste
{
    Q_OBJECT

    FixturaRelatorios m_inv;
    FixturaResultados m_diag; // a diagnostic run and a due-diligence run, in a database of their own
    FixturaResultados m_run;  // a diagnostic run of the organisation's own, with its respondents
    int m_cenario = 0;
    int m_jornada = 0; // the long journey, once made
    QDir m_saida;
    QStringList m_falhas;         // of every paper checked so far, also in falhas.txt beside the pictures
    QMap<QString, int> m_quebras; // every paper checked so far: the page breaks it reached

    // A paper checked page by page (ExamePaginas::examinar); one whose report
    // never goes on to a second page is a fault: its pages' feet went
    // unchecked. Runs of a paper made longer one row at a time ("...mais3")
    // count as the paper.
    QStringList exame(const ReportDocument &doc, const QString &nome, const QString &pasta = {},
                      bool capa = false)
    {
        const int q = ExamePaginas::quebras(doc);
        const QString papel = nome.section(QStringLiteral(".mais"), 0, 0);
        m_quebras[papel] = std::max(m_quebras.value(papel), q);
        QStringList f = ExamePaginas::examinar(doc, nome, pasta, capa);
        if (q == 0 && papel == nome && !UmaPagina.contains(nome.section(u'.', 0, 0)))
            f << QStringLiteral("%1: never reaches a page break with the fixture (%2 page(s))")
                     .arg(nome)
                     .arg(doc.pageCount());
        return f;
    }

    // Takes a test function's faults: each goes to falhas.txt, the first few of
    // each report to the output. True when there are none.
    bool semFalhas(const QStringList &falhas)
    {
        m_falhas << falhas;
        QFile lista(m_saida.filePath(QStringLiteral("falhas.txt")));
        if (lista.open(QIODevice::WriteOnly | QIODevice::Truncate))
            lista.write(m_falhas.join(u'\n').toUtf8());
        QMap<QString, int> porRelatorio;
        for (const QString &f : falhas) {
            const QString relatorio = f.section(u' ', 0, 0).remove(u':');
            if (++porRelatorio[relatorio] <= 10)
                qWarning("%s", qPrintable(f));
        }
        for (auto it = porRelatorio.cbegin(); it != porRelatorio.cend(); ++it)
            if (it.value() > 10)
                qWarning("%s: %d faults in all", qPrintable(it.key()), it.value());
        return falhas.isEmpty();
    }

    // Every name and text column of the tables, as long as the column takes
    // (several lines in the text columns).
    void alongar(const QStringList &tabelas)
    {
        const QString varias = Longo + u'\n' + Longo + u'\n' + Longo;
        for (const QString &t : tabelas) {
            QList<QPair<QString, qlonglong>> colunas;
            QStringList tiposBinarios;
            m_org->forEachRow(
                QStringLiteral("SELECT COLUMN_NAME, IFNULL(CHARACTER_MAXIMUM_LENGTH, 0), DATA_TYPE FROM "
                               "information_schema.columns WHERE TABLE_SCHEMA = DATABASE() AND "
                               "LOWER(TABLE_NAME) = :T"),
                {{QStringLiteral("T"), t}}, [&](const SqlRow &r) {
                    const QString nome = r.value(0).toString().toUpper();
                    const QString tipo = r.value(2).toString();
                    for (const QString &p : PrefixosTexto) {
                        const bool texto = tipo.contains(QLatin1String("char")) ||
                                           tipo.contains(QLatin1String("text")) ||
                                           tipo.contains(QLatin1String("blob"));
                        if (!nome.startsWith(p) || !texto)
                            continue;
                        if (tipo.contains(QLatin1String("blob")))
                            tiposBinarios << nome;
                        colunas.append({nome, tipo.contains(QLatin1String("char")) ? r.value(1).toLongLong()
                                                                                   : qlonglong(-1)});
                    }
                    return true;
                });
            for (const auto &[coluna, largura] : colunas) {
                if (largura > 0)
                    execOrg(
                        QStringLiteral("UPDATE %1 SET %2 = LEFT(TRIM(CONCAT(IFNULL(%2, ''), ' ', :L)), %3)")
                            .arg(t, coluna)
                            .arg(largura),
                        {{QStringLiteral("L"), Longo + u' ' + Longo}});
                else if (largura < 0)
                    // blobs as the program writes them: the requests' in Windows-1252, the others in UTF-8
                    execOrg(
                        QStringLiteral("UPDATE %1 SET %2 = IF(IFNULL(%2, '') = '', :L, CONCAT(%2, :Q, :L))")
                            .arg(t, coluna),
                        {{QStringLiteral("L"), !tiposBinarios.contains(coluna) ? QVariant(varias)
                                               : t == QLatin1String("solicitacaotitular")
                                                   ? QVariant(varias.toLatin1())
                                                   : QVariant(varias.toUtf8())},
                         {QStringLiteral("Q"), QStringLiteral("\n")}});
            }
        }
    }

    // Copies of the table's rows the condition picks, new keys and texts as
    // they are (a title column marked "CÓPIA n" at its start: a name of its
    // own, and a row chosen by its name is still the one it was): every list
    // of the papers long enough to go on to a second page.
    void multiplicar(const QString &tabela, const QString &condicao, int copias, const QString &titulo = {})
    {
        QStringList colunas;
        QString chave;
        m_org->forEachRow(QStringLiteral("SELECT COLUMN_NAME, EXTRA FROM information_schema.columns WHERE "
                                         "TABLE_SCHEMA = DATABASE() AND LOWER(TABLE_NAME) = :T ORDER BY "
                                         "ORDINAL_POSITION"),
                          {{QStringLiteral("T"), tabela}}, [&](const SqlRow &r) {
                              const QString extra = r.value(1).toString().toUpper();
                              if (extra.contains(QLatin1String("AUTO_INCREMENT")))
                                  chave = r.value(0).toString();
                              else if (!extra.contains(QLatin1String("GENERATED")) &&
                                       !extra.contains(QLatin1String("VIRTUAL")) &&
                                       !extra.contains(QLatin1String("PERSISTENT")) &&
                                       !extra.contains(QLatin1String("STORED")))
                                  colunas << r.value(0).toString(); // not a column computed from others
                              return true;
                          });
        QVERIFY2(!chave.isEmpty() && !colunas.isEmpty(), qPrintable(tabela));
        const qlonglong ultima =
            org(QStringLiteral("SELECT MAX(%1) FROM %2").arg(chave, tabela)).toLongLong();
        for (int i = 1; i <= copias; ++i) {
            QStringList valores = colunas;
            for (QString &v : valores)
                if (v.compare(titulo, Qt::CaseInsensitive) == 0)
                    v = QStringLiteral("LEFT(CONCAT('CÓPIA %1 ', %2), CHAR_LENGTH(%2))").arg(i).arg(v);
            execOrg(
                QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE (%4) AND %5 <= %6 ORDER BY %5")
                    .arg(tabela, colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")),
                         condicao, chave)
                    .arg(ultima));
        }
    }

    // A flow step described in forty lines: its text is cut between two pages.
    void fluxoLongo()
    {
        QStringList linhas;
        for (int i = 0; i < 40; ++i)
            linhas << Longo;
        execOrg(QStringLiteral(
                    "UPDATE fluxoprocesso SET DESC_FLUXOPROCESSO = :D WHERE ID_PROCESSO = 21 AND ORDEM = 1"),
                {{QStringLiteral("D"), linhas.join(u'\n').toUtf8()}});
    }

    // Twelve requests of the long category: a second page of every listing.
    void solicitacoes()
    {
        execOrg(QStringLiteral("INSERT INTO direitostitular (ID_DT, ID_LICENCIADO, DESC_DT, PRAZO_DT) VALUES "
                               "(901, 1, 'ACESSO AOS DADOS PESSOAIS TRATADOS', 15)"));
        for (int i = 0; i < 12; ++i)
            execOrg(QStringLiteral(
                        "INSERT INTO solicitacaotitular (ID_CONTROLADOR, ID_LICENCIADO, STATUS_SOLICITACAO, "
                        "DTAPED_SOLICITACAO, DTALIM_SOLICITACAO, NOME_SOLICITACAO, SOBRENOME_SOLICITACAO, "
                        "EMAIL_SOLICITACAO, ID_DT, ID_TITULAR, ORIGEM_SOLICITACAO, ID_GRUPOAPOIO, "
                        "RESP_SOLICITACAO, OBS_SOLICITACAO, JUSTIFICA_SOLICITACAO, LOG_SOLICITACAO, "
                        "PROTOCOLO_SOLICITACAO) VALUES (7, 1, :S, '2025-03-01', '2025-03-16', 'ANA', "
                        "'SOUZA', 'ana.souza.da.silva@exemplo-de-organizacao.test', 901, 205, 'E-MAIL', 91, "
                        ":R, :O, :O, :O, :P)"),
                    {{QStringLiteral("S"), i % 4},
                     {QStringLiteral("R"), QStringLiteral("Bia")},
                     {QStringLiteral("O"), QString(Longo + u'\r' + Longo)},
                     {QStringLiteral("P"), QStringLiteral("202503%1").arg(i + 1, 6, 10, QLatin1Char('0'))}});
        alongar({QStringLiteral("solicitacaotitular")});
        // the first one with a log that runs past a page
        QStringList log;
        for (int i = 0; i < 50; ++i)
            log << QStringLiteral("10/03/2025 09:%1 - Maria: ").arg(i, 2, 10, QLatin1Char('0')) + Longo;
        execOrg(QStringLiteral("UPDATE solicitacaotitular SET LOG_SOLICITACAO = :L WHERE "
                               "PROTOCOLO_SOLICITACAO = '202503000001'"),
                {{QStringLiteral("L"), log.join(QStringLiteral("\r\n"))}});
    }

    // Fourteen actions of activity 21, titles and details of several lines, in
    // every status: a second page of the activity's plan and of the area's
    // monitor.
    void acoes()
    {
        const QString titulo = Longo + u'\n' + Longo;
        const QString detalhe = titulo + u'\n' + Longo;
        const char *status[] = {"A FAZER", "FAZENDO", "CONCLUIDO"};
        for (int i = 0; i < 14; ++i)
            execOrg(QStringLiteral(
                        "INSERT INTO planoacaoinventario (ID_LICENCIADO, ID_PROCESSO, TITULO_PLANOINV, "
                        "DESCRI_PLANOINV, DTAINI_PLANOINV, DTALIM_PLANOINV, DTACON_PLANOINV, "
                        "ID_GRUPOAPOIO, STATUS_PLANOINV) VALUES (1, 21, :T, :D, '2025-03-01', "
                        "'2025-03-10', :C, 91, :S)"),
                    {{QStringLiteral("T"), titulo.toUtf8()},
                     {QStringLiteral("D"), detalhe.toUtf8()},
                     {QStringLiteral("C"), i % 3 == 2 ? QVariant(QDate(2025, 3, 12)) : QVariant()},
                     {QStringLiteral("S"), QString::fromLatin1(status[i % 3])}});
    }

    // Three suppliers of four contracts each, scopes and people as long as
    // their columns take: a second page of the suppliers' report.
    void fornecedores()
    {
        for (int f = 0; f < 3; ++f) {
            execOrg(
                QStringLiteral("INSERT INTO fornecedor (ID_FORNECEDOR, ID_CONTROLADOR, ID_LICENCIADO, "
                               "CPFCNPJ_FORNECEDOR, DTACAD_FORNECEDOR, DTAEDI_FORNECEDOR, STATUS_FORNECEDOR) "
                               "VALUES (:F, 7, 1, '12345678000199', '2025-01-02', '2025-02-03', 1)"),
                {{QStringLiteral("F"), 801 + f}});
            for (int c = 0; c < 4; ++c)
                execOrg(QStringLiteral("INSERT INTO contratofornecedor (ID_FORNECEDOR, DTAINI_CONTRATOFOR, "
                                       "DTAFIM_CONTRATOFOR, ESCOPO_CONTRATOFOR, RESPONSAVEL_CONTRATOFOR, "
                                       "STATUS_CONTRATOFOR, NUMERO_CONTRATOFOR) VALUES (:F, '2025-01-02', "
                                       "'2027-01-02', :E, :R, :S, :N)"),
                        {{QStringLiteral("F"), 801 + f},
                         {QStringLiteral("E"), (Longo + u' ' + Longo + u' ' + Longo).left(600)},
                         {QStringLiteral("R"), Longo.left(120)},
                         {QStringLiteral("S"), c % 3},
                         {QStringLiteral("N"),
                          QStringLiteral("2025/%1-ADITIVO").arg(c + 1, 4, 10, QLatin1Char('0'))}});
        }
        alongar({QStringLiteral("fornecedor"), QStringLiteral("contratofornecedor")});
    }

    // A diagnostic run of the controller, fourteen controls of questions and
    // texts as long as their columns take, planned for the support person;
    // two respondents' sheets answering every control with an observation; and
    // a diagnostic model of two areas of seven controls.
    void diagnostico()
    {
        m_run.externa = m_org.get();
        m_run.controlador = FixturaRelatorios::Controlador;
        const QString controle = Longo + u' ' + Longo.left(80);
        m_cenario = m_run.cenario(Longo.left(100));
        m_run.area(m_cenario, 11, Longo.left(100), 1);
        m_run.area(m_cenario, 12, QStringLiteral("ÁREA ") + Longo.left(95), 2);
        QList<int> chaves;
        for (int i = 1; i <= 14; ++i) {
            FixturaResultados::Item item = FixturaResultados::nivel(
                1 + i % 6, i % 3 ? QStringLiteral("ANDAMENTO") : QStringLiteral("ABERTO"));
            item.inicio = QDate(2026, 2, 1);
            item.limite = QDate(2026, 3, 1);
            item.pessoa = 91;
            chaves << m_run.item(m_cenario, i % 2 ? 11 : 12, i, controle, item);
        }
        for (int folha = 0; folha < 2; ++folha) {
            const int t = m_run.inserir(
                QStringLiteral(
                    "INSERT INTO tabdiagnostico (ID_LICENCIADO, ID_LOTEDIAGNOSTICO, ID_GRUPOAPOIO, "
                    "DTA_TABDIAGNOSTICO, DTALIM_TABDIAGNOSTICO) VALUES (1, :C, 91, '2026-03-01', "
                    "'2026-03-20')"),
                {{QStringLiteral("C"), m_cenario}});
            for (int i = 0; i < chaves.size(); ++i)
                m_run.exec(QStringLiteral("INSERT INTO respdiagnostico (ID_LICENCIADO, ID_TABDIAGNOSTICO, "
                                          "ID_MATURIDADE, OBS_RESPDIANOSTICO, ID_CHAVEDIAGNOSTICO, "
                                          "ORDEM_RESPDIAGNOSTICO) VALUES (1, :T, :N, :O, :K, :R)"),
                           {{QStringLiteral("T"), t},
                            {QStringLiteral("N"), 1 + (i + folha) % 6},
                            {QStringLiteral("O"), (Longo + u' ' + Longo).left(300)},
                            {QStringLiteral("K"), chaves.at(i)},
                            {QStringLiteral("R"), i + 1}});
        }
        // the committee's members asked too, without answers yet: a list of respondents past a page
        m_run.exec(
            QStringLiteral("INSERT INTO tabdiagnostico (ID_LICENCIADO, ID_LOTEDIAGNOSTICO, ID_GRUPOAPOIO, "
                           "DTA_TABDIAGNOSTICO, DTALIM_TABDIAGNOSTICO) SELECT 1, :C, ID_GRUPOAPOIO, "
                           "'2026-03-01', '2026-03-20' FROM grupoapoio WHERE ID_CONTROLADOR = 7 AND "
                           "ID_GRUPOAPOIO <> 91 ORDER BY ID_GRUPOAPOIO"),
            {{QStringLiteral("C"), m_cenario}});
        execOrg(QStringLiteral("INSERT INTO modelomaturidade (ID_MODMATURIDADE, ID_LICENCIADO, ORDEM) VALUES "
                               "(601, 1, 1)"));
        execOrg(
            QStringLiteral("INSERT INTO grupomaturidade (ID_GRUMATURIDADE, ID_MODMATURIDADE, ID_LICENCIADO, "
                           "ORDEM) VALUES (611, 601, 1, 1), (612, 601, 1, 2)"));
        for (int i = 0; i < 14; ++i)
            execOrg(QStringLiteral(
                        "INSERT INTO itemmaturidade (ID_MODMATURIDADE, ID_GRUMATURIDADE, ID_LICENCIADO, "
                        "ORDEM, ID_ITEMESCOPOLGPD, SUGEST_ITEMMATURIDADE, PLANO_ITEMMATURIDADE) VALUES "
                        "(601, :G, 1, :O, 1, :S, :P)"),
                    {{QStringLiteral("G"), i % 2 ? 611 : 612},
                     {QStringLiteral("O"), i + 1},
                     {QStringLiteral("S"), (Longo + u'\n' + Longo + u'\n' + Longo).left(600)},
                     {QStringLiteral("P"), (Longo + u'\n' + Longo + u'\n' + Longo).toUtf8()}});
        alongar({QStringLiteral("lotediagnostico"), QStringLiteral("modelomaturidade"),
                 QStringLiteral("grupomaturidade"), QStringLiteral("itemmaturidade")});
    }

    std::shared_ptr<ReportDocument> mostrado(const std::function<void()> &acao)
    {
        std::shared_ptr<ReportDocument> doc;
        ReportPreview::setShowHook([&doc](std::shared_ptr<ReportDocument> d) { doc = std::move(d); });
        acao();
        ReportPreview::setShowHook({});
        return doc;
    }

    // A journey of forty actions in every status with occurrences, its texts
    // as long as their columns take: made once; its key, 0 when it failed.
    int jornadaLonga(QString *erro)
    {
        if (m_jornada)
            return m_jornada;
        execOrg(QStringLiteral("INSERT INTO jornadamgi (ID_CONTROLADOR, TITULO_MGI, RESP_MGI) "
                               "VALUES (7, 'JORNADA', 'ANA')"));
        m_jornada = org(QStringLiteral("SELECT MAX(ID_MGI) FROM jornadamgi")).toInt();
        if (!CriarProjetoMGI(*m_org, m_jornada, erro))
            return m_jornada = 0;
        for (int i = 1; i <= 40; ++i)
            execOrg(QStringLiteral("INSERT INTO detjornadamgi (ID_MGI, CODIGO_DETMGI, PARENTE_DETMGI, "
                                   "DESC_DETMGI, STATUS_DETMGI, DTAINI_DETMGI, DTALIM_DETMGI, DTAFIM_DETMGI, "
                                   "HORAS_DETMGI, HORASREALIZADAS_DETMGI, ID_GRUPOAPOIO) VALUES (:J, :C, :P, "
                                   "'', :S, '2025-03-01', '2025-03-20', :F, 120, :R, 91)"),
                    {{QStringLiteral("J"), m_jornada},
                     {QStringLiteral("C"), QString::number(1 + i % 5) + QStringLiteral("01") +
                                               QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'))},
                     {QStringLiteral("P"), QString::number(1 + i % 5) + QStringLiteral("01000")},
                     {QStringLiteral("S"), i % 3},
                     {QStringLiteral("F"), i % 3 == 2 ? QVariant(QDate(2025, 3, 28)) : QVariant()},
                     {QStringLiteral("R"), i % 3 ? 1234 : 0}});
        execOrg(QStringLiteral("INSERT INTO itemjornadamgi (ID_DETMGI, DTAINI_ITEMDETMGI, "
                               "LINK_ITEMDETMGI) SELECT ID_DETMGI, '2025-03-05', :L FROM "
                               "detjornadamgi WHERE ID_MGI = :J AND STATUS_DETMGI = 1"),
                {{QStringLiteral("J"), m_jornada},
                 {QStringLiteral("L"), QStringLiteral("https://exemplo-de-organizacao.test/") +
                                           QString(Longo).replace(u' ', u'-').left(200)}});
        alongar({QStringLiteral("jornadamgi"), QStringLiteral("detjornadamgi"),
                 QStringLiteral("itemjornadamgi")});
        return m_jornada;
    }

    // The registered papers and how the check produces each.
    QMap<QString, std::function<std::shared_ptr<ReportDocument>(QString *)>> produtores()
    {
        QMap<QString, std::function<std::shared_ptr<ReportDocument>(QString *)>> p;
        const int atividade = 21;
        p[QStringLiteral("frmRelatorioCapaIDP")] = [atividade](QString *erro) {
            OpcoesRopa o;
            o.relatorio = 1;
            o.fluxo = true;
            o.pareceres = true;
            return frmRelatorioCapaIDP->Preparar(o, atividade, erro);
        };
        p[QStringLiteral("frmRelROPA2")] = [atividade](QString *erro) {
            return frmRelROPA2->Preparar(atividade, erro);
        };
        p[QStringLiteral("frmRelFluxoDiagrama")] = [atividade](QString *erro) {
            return frmRelFluxoDiagrama->Preparar(atividade, erro);
        };
        p[QStringLiteral("frmRelMDAtividade")] = [atividade](QString *erro) {
            return frmRelMDAtividade->Preparar(atividade, erro);
        };
        for (const char *nome : {"frmRelatorioDSARDetalhado", "frmRelatorioDSARResponsavel"}) {
            p[QString::fromLatin1(nome)] = [nome](QString *erro) {
                auto *r = qobject_cast<RelatorioSolicitacoes *>(Formularios::form(QString::fromLatin1(nome)));
                frmRequisicaoTitular->show();
                r->setLista(frmRequisicaoTitular->qryCadST);
                auto doc = r->Preparar(erro);
                r->setLista(nullptr);
                frmRequisicaoTitular->close();
                return doc;
            };
        }
        for (const auto &listagem :
             {std::pair{"frmListagemMGI", "spbCompleta"}, std::pair{"frmListagemMGISimples", "spbSimples"}}) {
            const char *botao = listagem.second;
            p[QString::fromLatin1(listagem.first)] = [this, botao](QString *erro) {
                m_menu->entrada(QStringLiteral("pnlMGI"))->click();
                QCoreApplication::processEvents();
                QWidget *modelo = Formularios::form(QStringLiteral("frmModeloMGI"));
                auto *b = modelo ? modelo->findChild<QAbstractButton *>(QLatin1String(botao)) : nullptr;
                if (!b) {
                    *erro = QStringLiteral("no button");
                    return std::shared_ptr<ReportDocument>();
                }
                auto doc = mostrado([b] { b->click(); });
                modelo->close();
                return doc;
            };
        }
        // The implementation manager's two reports, from its "Relatórios" menu, over
        // a journey of forty actions in every status with occurrences: a second page.
        for (const auto &relatorio : {std::pair{"frmRelSinteticoAcoesMGI", "mnuSintetico"},
                                      std::pair{"frmRelAnaliticoAcoesMGI", "mnuAnalitico"}}) {
            const char *entrada = relatorio.second;
            p[QString::fromLatin1(relatorio.first)] = [this, entrada](QString *erro) {
                const int jornada = jornadaLonga(erro);
                if (!jornada)
                    return std::shared_ptr<ReportDocument>();
                m_menu->entrada(QStringLiteral("pnlGestorMGI"))->click();
                QCoreApplication::processEvents();
                auto *abrir = frmJornadaMGI
                                  ? frmJornadaMGI->findChild<QAbstractButton *>(QStringLiteral("spbAbrir"))
                                  : nullptr;
                if (!abrir || !frmJornadaMGI->qryMGI->locate(QStringLiteral("ID_MGI"), jornada)) {
                    *erro = QStringLiteral("the journey did not open");
                    return std::shared_ptr<ReportDocument>();
                }
                abrir->click();
                QCoreApplication::processEvents();
                QAction *acao = frmGestorMGI->mnuRelatorios->findChild<QAction *>(QLatin1String(entrada));
                auto doc = mostrado([acao] { acao->trigger(); });
                frmGestorMGI->close();
                frmJornadaMGI->close();
                return doc;
            };
        }
        // The registers' papers print what their window shows: the window opened first.
        auto comJanela = [](const QString &janela, auto preparar) {
            return [janela, preparar](QString *erro) {
                QWidget *w = Formularios::form(janela);
                if (w)
                    w->show();
                QCoreApplication::processEvents();
                std::shared_ptr<ReportDocument> doc = preparar(erro);
                if (w)
                    w->close();
                return doc;
            };
        };
        p[QStringLiteral("frmRelGrupoApoio")] = comJanela(
            QStringLiteral("frmGrupoApoio"), [](QString *e) { return frmRelGrupoApoio->Preparar(e); });
        p[QStringLiteral("frmRelTermoNomeacao")] = comJanela(
            QStringLiteral("frmGrupoApoio"), [](QString *e) { return frmRelTermoNomeacao->Preparar(e); });
        p[QStringLiteral("frmRelTermoDPO")] = comJanela(
            QStringLiteral("frmDesignacaoDPO"), [](QString *e) { return frmRelTermoDPO->Preparar(e); });
        p[QStringLiteral("frmRelLogRequisicao")] = [this](QString *erro) {
            frmRelLogRequisicao->setSolicitacao(
                org(QStringLiteral("SELECT MIN(ID_SOLICITACAO) FROM solicitacaotitular")).toInt());
            return frmRelLogRequisicao->Preparar(erro);
        };
        p[QStringLiteral("frmRelPlanoAcaoInventarioGeral")] = [](QString *erro) {
            return frmRelPlanoAcaoInventarioGeral->Preparar(erro);
        };
        p[QStringLiteral("frmRelPlanoInvAtividade")] = [atividade](QString *erro) {
            DadosAtividade &d = DadosAtividade::instancia();
            if (!d.AbrirAtividade(atividade) || !d.AtualizarMapeamento()) {
                *erro = QStringLiteral("the activity did not open");
                return std::shared_ptr<ReportDocument>();
            }
            return frmRelPlanoInvAtividade->Preparar(erro);
        };
        p[QStringLiteral("frmRelMonitorPlanoInvAtividadeArea")] = [](QString *erro) {
            TfrmPlanoAcaoAtividadesArea *monitor = frmPlanoAcaoAtividadesArea;
            if (!monitor) {
                *erro = QStringLiteral("no monitor");
                return std::shared_ptr<ReportDocument>();
            }
            monitor->show();
            QCoreApplication::processEvents();
            auto doc =
                frmRelMonitorPlanoInvAtividadeArea->Preparar(monitor->qryAcoes, monitor->tituloArea(), erro);
            monitor->close();
            return doc;
        };
        p[QStringLiteral("frmRelatorio5W2H")] = [](QString *erro) {
            return frmRelatorio5W2H->Preparar(QStringLiteral("LISTAGEM DO PILAR QUAIS DADOS"), 1, erro);
        };
        p[QStringLiteral("frmRelListagemDepartamento")] = [this](QString *erro) {
            auto qryDEP = std::make_unique<Dataset>(Servicos::conexao());
            qryDEP->setSql(
                QStringLiteral("SELECT * FROM departamento WHERE ID_CONTROLADOR = 7 ORDER BY NOME_DEP"));
            if (!qryDEP->open()) {
                *erro = qryDEP->lastError();
                return std::shared_ptr<ReportDocument>();
            }
            return frmRelListagemDepartamento->Preparar(qryDEP.get(), erro);
        };
        p[QStringLiteral("frmRelRespondente")] = [this](QString *erro) {
            if (!DiagnosticoAtual::instancia().abrirCenario(m_cenario)) {
                *erro = QStringLiteral("the run did not open");
                return std::shared_ptr<ReportDocument>();
            }
            return frmRelRespondente->Preparar(erro);
        };
        p[QStringLiteral("frmRelListagemModMaturidadePlano")] = [](QString *erro) {
            if (!DiagnosticoAtual::instancia().definirModelo(601)) {
                *erro = QStringLiteral("the model did not open");
                return std::shared_ptr<ReportDocument>();
            }
            frmRelListagemModMaturidadePlano->setCompleta(true);
            return frmRelListagemModMaturidadePlano->Preparar(erro);
        };
        // The respondents' summary from the tabulation's "Resumo", with its charts.
        p[QStringLiteral("frmCapaDiagnosticoRespondentes")] = [this](QString *erro) {
            auto *tabulacao = Formularios::form<TfrmVisualizarTabulacaoRespondente>(
                QStringLiteral("frmVisualizarTabulacaoRespondente"));
            if (!tabulacao) {
                *erro = QStringLiteral("no tabulation");
                return std::shared_ptr<ReportDocument>();
            }
            std::shared_ptr<ReportDocument> doc;
            QTimer::singleShot(0, tabulacao, [&] {
                doc = mostrado([tabulacao] { tabulacao->spbResumoClick(); });
                tabulacao->reject();
            });
            tabulacao->abrir(m_cenario, Longo.left(100));
            return doc;
        };
        // The monitor's "Imprimir", as the user prints what it lists.
        p[QStringLiteral("frmRelatorioPlanoDiagnosticoFiltrado")] = [this](QString *erro) {
            TfrmMonitorPlanoAcaoDiagnostico *monitor = frmMonitorPlanoAcaoDiagnostico;
            auto *imprimir =
                monitor ? monitor->findChild<QAbstractButton *>(QStringLiteral("spbImprimir")) : nullptr;
            if (!imprimir || !DiagnosticoAtual::instancia().abrirCenario(m_cenario)) {
                *erro = QStringLiteral("the monitor did not open");
                return std::shared_ptr<ReportDocument>();
            }
            monitor->show();
            QCoreApplication::processEvents();
            auto doc = mostrado([imprimir] { imprimir->click(); });
            monitor->reject();
            return doc;
        };
        // The suppliers' register's "Imprimir": its rows as it shows them.
        p[QStringLiteral("frmRelatorioFornecedor")] = [this](QString *erro) {
            QWidget *cadastro = Formularios::form(QStringLiteral("frmCadFornecedor"));
            auto *imprimir =
                cadastro ? cadastro->findChild<QAbstractButton *>(QStringLiteral("spbImprimir")) : nullptr;
            if (!imprimir) {
                *erro = QStringLiteral("no register");
                return std::shared_ptr<ReportDocument>();
            }
            cadastro->show();
            QCoreApplication::processEvents();
            auto doc = mostrado([imprimir] { imprimir->click(); });
            cadastro->close();
            return doc;
        };
        return p;
    }

    // Selects the grid's row whose first cell begins with the name (the
    // names are made long), by a click.
    static bool seleciona(QWidget *tela, const char *grade, const QString &nome)
    {
        auto *g = tela->findChild<QTableView *>(QLatin1String(grade));
        for (int r = 0; g && r < g->model()->rowCount(); ++r)
            for (int c = 0; c < g->model()->columnCount(); ++c) {
                const QModelIndex i = g->model()->index(r, c);
                if (!i.data().toString().startsWith(nome + u' ') && i.data().toString() != nome)
                    continue;
                g->scrollTo(i);
                QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
                return true;
            }
        if (g)
            qWarning("no row %s among %d", qPrintable(nome), g->model()->rowCount());
        return false;
    }

    // The paper a person's action prints; a window it opens first (the
    // options of the record, an action plan) is answered with "Imprimir", then
    // closed.
    std::shared_ptr<ReportDocument> impresso(const std::function<void()> &acao)
    {
        return mostrado([&acao] {
            quandoAbrir([] {
                QWidget *janela = QApplication::activeModalWidget();
                if (!janela)
                    return;
                if (auto *imprimir = janela->findChild<QAbstractButton *>(QStringLiteral("spbImprimir")))
                    imprimir->click();
                if (QApplication::activeModalWidget() == janela)
                    janela->close();
            });
            acao();
            QCoreApplication::processEvents();
        });
    }

    // Every entry of a screen's report menu, printed and checked; the row
    // chosen first.
    QStringList imprimeMenu(const QString &tela, QWidget *form, const char *grade, const QString &linha,
                            QMenu *menu, QStringList *vistos)
    {
        QStringList falhas;
        if (!form || !menu)
            return {tela + QStringLiteral(": no screen or menu")};
        const QList<QAction *> acoes = menu->actions();
        for (int n = 0; n < acoes.size(); ++n) {
            QAction *a = acoes.at(n);
            if (a->isSeparator())
                continue;
            QString nome = QStringLiteral("%1.%2").arg(tela).arg(n + 1);
            vistos->append(nome + QStringLiteral(" (") + a->text() + u')');
            if (grade && !seleciona(form, grade, linha)) {
                falhas << nome + QStringLiteral(": no row ") + linha;
                continue;
            }
            falhas << confere(nome, a->text(), impresso([a] { a->trigger(); }),
                              a->property(kPropriedadeComando).toString());
        }
        return falhas;
    }

    // The check of a paper a person printed, by the rules of the paper it is
    // (a cover, a term, a table of controls): its registered name (the
    // command that printed it), else its report's; nothing printed is a fault.
    QStringList confere(const QString &nome, const QString &como, const std::shared_ptr<ReportDocument> &doc,
                        QString papel = {})
    {
        if (!doc)
            return {nome + QStringLiteral(": nothing printed by \"") + como + u'"'};
        const QString relatorio = doc->pages.value(0).report.section(u'.', 0, 0);
        if (papel.isEmpty())
            papel = relatorio;
        // a command that opens a window whose "Imprimir" prints the paper
        if (papel == QLatin1String("frmMonitorPlanoAcaoDiagnostico"))
            papel = QStringLiteral("frmRelatorioPlanoDiagnosticoFiltrado");
        const QString form = papel.section(u'.', 0, 0);
        const bool capa =
            Capas.contains(form) || Capas.contains(relatorio) || form.startsWith(QLatin1String("frmCapa"));
        QStringList f = exame(*doc, nome, m_saida.absolutePath(), capa);
        f << partidas(*doc, form).replaceInStrings(form, nome)
          << semColunas(*doc, papel).replaceInStrings(papel, nome);
        if (Termos.contains(form))
            f.removeIf([](const QString &l) { return l.endsWith(QLatin1String(": no page footer")); });
        return f;
    }

    // A screen's button printed and checked: papel names the paper when the
    // button's own command does not.
    QStringList imprimeBotao(const QString &nome, QWidget *form, const char *botao, QStringList *vistos,
                             const QString &papel = {})
    {
        auto *b = form ? form->findChild<QAbstractButton *>(QLatin1String(botao)) : nullptr;
        if (!b)
            return {nome + QStringLiteral(": no button ") + QLatin1String(botao)};
        vistos->append(nome + QStringLiteral(" (") + b->text() + u')');
        auto *t = qobject_cast<QToolButton *>(b);
        const QString comando =
            t && t->defaultAction() ? t->defaultAction()->property(kPropriedadeComando).toString() : papel;
        return confere(nome, b->text(), impresso([b] { b->click(); }), comando);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(provisionar(QStringLiteral("paginas")));
        m_saida.setPath(QCoreApplication::applicationDirPath() + QStringLiteral("/paginas"));
        QVERIFY(m_saida.mkpath(QStringLiteral(".")));
        qInfo("pictures of the first pages: %s", qPrintable(m_saida.absolutePath()));
        QVERIFY(m_inv.abrir(m_pedido, QStringLiteral("paginas")));
        QVERIFY(m_inv.semear());
        execOrg(QStringLiteral("INSERT INTO riscosmedidas (ID_LICENCIADO, ID_RP, ID_MS) VALUES (1, 41, 51), "
                               "(1, 41, 52), (1, 42, 51)"));
        execOrg(QStringLiteral(
            "INSERT INTO principiostratamento (ID_LICENCIADO, DESC_PT) VALUES (1, 'FINALIDADE'), "
            "(1, 'ADEQUAÇÃO')"));
        execOrg(QStringLiteral("INSERT INTO fluxoprocesso (ID_PROCESSO, TIT_FLUXOPROCESSO, ORDEM) VALUES "
                               "(21, 'Recebe o pedido', 1), (21, 'Responde ao titular', 2)"));
        // the committee: thirty members (the term's table of members goes on to a second page)
        // and a collaborator, who stays off the term
        execOrg(QStringLiteral("UPDATE grupoapoio SET COMITE_GRUPOAPOIO = 0 WHERE ID_GRUPOAPOIO = 91"));
        for (int i = 0; i < 30; ++i)
            execOrg(
                QStringLiteral("INSERT INTO grupoapoio (ID_LICENCIADO, ID_CONTROLADOR, NME_GRUPOAPOIO, "
                               "EMAIL_GRUPOAPOIO, FUNCAO_GRUPOAPOIO, COMITE_GRUPOAPOIO) VALUES "
                               "(1, 7, :N, 'membro.do.comite@exemplo-de-organizacao.test', 'JURÍDICO', :C)"),
                {{QStringLiteral("N"), QStringLiteral("Membro %1 ").arg(i + 1)},
                 {QStringLiteral("C"), i == 3 ? 1 : 0}});
        // both terms with a text of several paragraphs, past a page
        QString termo;
        for (int i = 0; i < 24; ++i)
            termo += Longo + u' ' + Longo + QStringLiteral("\n\n");
        execOrg(QStringLiteral("UPDATE controlador SET TXTDPO_CONTROLADOR = :T, TXTCOMITE_CONTROLADOR = :T"),
                {{QStringLiteral("T"), termo.toUtf8()}});
        // actions of the implementation model with their hours
        execOrg(QStringLiteral("UPDATE sgpd SET HORAS_SGPD = 1200"));
        alongar({QStringLiteral("controlador"),
                 QStringLiteral("departamento"),
                 QStringLiteral("grupoapoio"),
                 QStringLiteral("lotemapeamento"),
                 QStringLiteral("loteprocesso"),
                 QStringLiteral("subgrupo5w2h"),
                 QStringLiteral("item5w2h"),
                 QStringLiteral("mapeamentodados"),
                 QStringLiteral("baseslegais"),
                 QStringLiteral("blprocesso"),
                 QStringLiteral("medidaseguranca"),
                 QStringLiteral("garantiatransferencia"),
                 QStringLiteral("gtprocesso"),
                 QStringLiteral("comprocesso"),
                 QStringLiteral("terprocesso"),
                 QStringLiteral("acesso"),
                 QStringLiteral("riscoprivacidade"),
                 QStringLiteral("rpprocesso"),
                 QStringLiteral("medidasrpprocesso"),
                 QStringLiteral("evatividade"),
                 QStringLiteral("fluxoprocesso"),
                 QStringLiteral("sgpd"),
                 QStringLiteral("principiostratamento"),
                 QStringLiteral("riscosmedidas")});
        // every list the papers print, long enough to go on to a second page: the
        // catalogues, the business areas of the functional area and the
        // activities of one of them, the legal bases, risks and evidences of
        // the activity, items of the first two pillars mapped to it
        for (const char *catalogo :
             {"baseslegais", "principiostratamento", "medidaseguranca", "garantiatransferencia"})
            multiplicar(QString::fromLatin1(catalogo), QStringLiteral("ID_LICENCIADO = 1"), 20);
        multiplicar(QStringLiteral("riscoprivacidade"), QStringLiteral("ID_LICENCIADO = 1"), 20,
                    QStringLiteral("DESC_RP"));
        multiplicar(QStringLiteral("acesso"), QStringLiteral("ID_LICENCIADO = 1"), 60);
        multiplicar(QStringLiteral("lotemapeamento"), QStringLiteral("ID_DEP = 5"), 6,
                    QStringLiteral("TITULO_LOTEMAP"));
        multiplicar(QStringLiteral("loteprocesso"), QStringLiteral("ID_LOTEMAP = 11"), 4,
                    QStringLiteral("TITULO_PROCESSO"));
        multiplicar(QStringLiteral("blprocesso"), QStringLiteral("ID_PROCESSO = 21"), 2);
        multiplicar(QStringLiteral("rpprocesso"), QStringLiteral("ID_PROCESSO = 21"), 3);
        multiplicar(QStringLiteral("evatividade"), QStringLiteral("ID_PROCESSO = 21"), 8);
        multiplicar(QStringLiteral("item5w2h"), QStringLiteral("ID_GRUPO5W2H = 1"), 8,
                    QStringLiteral("DESC_ITEM5W2H"));
        multiplicar(QStringLiteral("item5w2h"), QStringLiteral("ID_GRUPO5W2H = 2"), 8,
                    QStringLiteral("DESC_ITEM5W2H"));
        execOrg(
            QStringLiteral("INSERT INTO mapeamentodados (ID_LICENCIADO, ID_PROCESSO, ID_GRUPO5W2H, "
                           "ID_SUBGRUPO5W2H, ID_ITEM5W2H, CHK_MD, DET_MD) SELECT 1, 21, ID_GRUPO5W2H, "
                           "ID_SUBGRUPO5W2H, ID_ITEM5W2H, 0, DET_ITEM5W2H FROM item5w2h WHERE DESC_ITEM5W2H "
                           "LIKE 'CÓPIA %' ORDER BY ID_ITEM5W2H"));
        // risks of the catalogue's copies in the activity: the area's analysis lists each
        execOrg(
            QStringLiteral("INSERT INTO rpprocesso (ID_PROCESSO, ID_LOTEMAP, ID_CONTROLADOR, ID_RP, "
                           "PROB_RPPROCESSO, IMPAC_RPPROCESSO, RISCO_RPPROCESSO, DET_RPPROCESSO) SELECT 21, "
                           "11, 7, ID_RP, 3, 3, 'MODERADO', DESC_RP FROM riscoprivacidade WHERE ID_RP > 43 "
                           "ORDER BY ID_RP"));
        // the controller and its representative named in capitals, 80 characters: the widest names
        execOrg(QStringLiteral("UPDATE controlador SET NME_CONTROLADOR = :N, RESP_CONTROLADOR = :N"),
                {{QStringLiteral("N"), Longo.toUpper().left(80)}});
        fluxoLongo();
        solicitacoes();
        alongar({QStringLiteral("direitostitular")});
        multiplicar(QStringLiteral("direitostitular"), QStringLiteral("ID_LICENCIADO = 1"), 20);
        acoes();
        fornecedores();
        diagnostico();
        QVERIFY(m_central->exec(QStringLiteral("UPDATE cliente SET NME_CLIENTE = :N"),
                                {{QStringLiteral("N"), Longo.left(100)}}));
        // the user's name as long as its column takes, in the footers
        const QString usuario = QStringLiteral("Maria da Conceição Albuquerque");
        QVERIFY(m_central->exec(QStringLiteral("UPDATE usuario SET NOME_USUARIO = :N"),
                                {{QStringLiteral("N"), usuario}}));
        execOrg(QStringLiteral("UPDATE usuario SET NOME_USUARIO = :N"), {{QStringLiteral("N"), usuario}});
        QVERIFY(abrirPrograma({.menuLateral = true, .manter = true}));
        logar(0);
        QVERIFY(abrirAreaTrabalho(FixturaRelatorios::Controlador));
        InventarioAtual &ia = InventarioAtual::instancia();
        QVERIFY(ia.definirAreaFuncional(5));
        QVERIFY(ia.definirArea(11));
        QVERIFY(ia.definirAtividade(21));
    }
    void cleanupTestCase()
    {
        // every paper printed, with the page breaks its rows reached
        QStringList lista;
        for (auto it = m_quebras.cbegin(); it != m_quebras.cend(); ++it)
            lista << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        qInfo("papers and their page breaks: %s", qPrintable(lista.join(QStringLiteral(", "))));
        descartar();
    }

    // The check itself: two texts printed over each other, a value cut at its
    // cell, a page without a footer, two cells' words run together and a page
    // holding only a heading are each reported by name.
    void checkReportsFaults()
    {
        Report r(QStringLiteral("rptFalhas"));
        r.addPageHeader(20, QStringLiteral("Cabecalho"))->addText({0, 0, 200, 12}, QStringLiteral("TÍTULO"));
        TableSource linhas{{QStringLiteral("A")}};
        linhas.addRow({QStringLiteral("PESSOAS JURÍDICAS")});
        r.body()->setSource(&linhas);
        ReportBand *det = r.body()->addDetail(40, QStringLiteral("Linha"));
        det->addField({0, 0, 200, 12}, QStringLiteral("A"));
        det->addText({0, 4, 200, 12}, QStringLiteral("ANA SOUZA"));
        det->addText({0, 20, 30, 12}, QStringLiteral("CATEGORIA DO TITULAR"));
        // a right-aligned cell ending where the next one starts; the next pair a space apart
        det->addText({200, 0, 80, 12}, QStringLiteral("FÍSIC"))->setAlignment(Qt::AlignRight);
        det->addText({280, 0, 60, 12}, QStringLiteral("AÇÃO"));
        det->addText({200, 20, 80, 12}, QStringLiteral("NOME"))->setAlignment(Qt::AlignRight);
        det->addText({283, 20, 60, 12}, QStringLiteral("SOUZA"));
        ReportBand *cauda = r.addSummary(20, QStringLiteral("Cauda"));
        cauda->setForceNewPage(true);
        cauda->addText({0, 0, 200, 12}, QStringLiteral("OBSERVAÇÕES"))->setBold(true);
        const auto doc = r.prepare();
        QVERIFY(doc);
        const QString falhas = ExamePaginas::examinar(*doc, r.name()).join(u'\n');
        for (const char *f : {"rptFalhas page 1 (rptFalhas): \"PESSOAS\" overlaps \"ANA\"",
                              "rptFalhas page 1 (rptFalhas): \"CATEGORIA DO TITULAR\" is cut at its cell",
                              "rptFalhas page 1 (rptFalhas): no page footer",
                              "rptFalhas page 1 (rptFalhas): \"FÍSIC\" runs into \"AÇÃO\"",
                              "rptFalhas page 2 (rptFalhas): nothing but the heading \"OBSERVAÇÕES\""})
            QVERIFY2(falhas.contains(QString::fromUtf8(f)), qPrintable(falhas));
        for (const char *f :
             {"no page header", "\"NOME\" runs into", "page 1 (rptFalhas): nothing but the heading"})
            QVERIFY2(!falhas.contains(QString::fromUtf8(f)), qPrintable(falhas));
    }

    // The check sees what no overlap shows: a heading ending a page whose
    // text starts the next, a rule through a word, a line hidden under a clip
    // that the PDF still holds.
    void checkSeesHeadingsRulesAndHiddenText()
    {
        QFont fonte(QStringLiteral("DejaVu Sans"));
        fonte.setPointSizeF(9);
        auto texto = [&](const QRectF &r, const QString &t, bool negrito = false) {
            ReportItem i;
            i.name = t.left(8);
            i.band = QStringLiteral("Linha");
            i.rect = r;
            i.text = t;
            i.font = fonte;
            i.font.setBold(negrito);
            i.alignment = Qt::AlignLeft | Qt::AlignTop;
            return i;
        };
        ReportDocument doc;
        for (int p = 0; p < 2; ++p) {
            ReportPage pagina;
            pagina.size = QSizeF(595, 842);
            pagina.report = QStringLiteral("rptRegras");
            ReportItem cabecalho = texto({40, 30, 200, 12}, QStringLiteral("TÍTULO"));
            ReportItem rodape = texto({40, 800, 200, 12}, QStringLiteral("RODAPÉ"));
            cabecalho.pageFrame = rodape.pageFrame = true;
            pagina.items << cabecalho << rodape;
            pagina.headerItems = pagina.footerItems = 1;
            doc.pages << pagina;
        }
        QVector<ReportItem> &um = doc.pages[0].items;
        um << texto({40, 50, 200, 12}, QStringLiteral("INÍCIO"));
        ReportItem regua;
        regua.kind = ReportItem::Line;
        regua.band = QStringLiteral("Linha");
        regua.name = QStringLiteral("linRegua");
        regua.pen = QPen(Qt::black, 0.5);
        regua.line = QLineF(40, 55, 300, 55);
        regua.rect = QRectF(regua.line.p1(), regua.line.p2()).normalized();
        ReportItem oculto = texto({40, 80, 200, 12}, QStringLiteral("PRIMEIRA") + QChar::LineSeparator +
                                                         QStringLiteral("ESCONDIDA"));
        oculto.wordWrap = oculto.clip = true;
        um << regua << oculto;
        um << texto({40, 776, 300, 12}, QStringLiteral("HISTÓRICO DO ATENDIMENTO"), true);
        doc.pages[1].items << texto({40, 50, 300, 12}, QStringLiteral("Pedido recebido"));
        doc.pages[0].bodyItems = doc.pages[1].bodyItems = 1;
        const QStringList falhas = ExamePaginas::examinar(doc, QStringLiteral("rptRegras"));
        const QString todas = falhas.join(u'\n');
        for (const char *f :
             {"rptRegras page 1 (rptRegras): heading \"HISTÓRICO DO ATENDIMENTO\" ends the page",
              "rptRegras page 1 (rptRegras): Linha/linRegua draws a line through \"INÍCIO\"",
              "rptRegras page 1 (rptRegras): 1 words in the PDF hidden under a clip: \"ESCONDIDA\""})
            QVERIFY2(todas.contains(QString::fromUtf8(f)), qPrintable(todas));
        QVERIFY2(!todas.contains(QStringLiteral("page 2")), qPrintable(todas));
    }

    // The check sees past what opens the next page: a title of two bold lines
    // ending page 1 while page 2 opens with column headings and then its rows,
    // and those rows going on at the top of page 3 without their headings.
    void checkSeesHeadingsPastColumnHeadingsAndTablesWithoutThem()
    {
        QFont fonte(QStringLiteral("DejaVu Sans"));
        fonte.setPointSizeF(9);
        auto texto = [&](const QString &banda, const QRectF &r, const QString &t, bool negrito = false) {
            ReportItem i;
            i.name = t.left(8);
            i.band = banda;
            i.rect = r;
            i.text = t;
            i.font = fonte;
            i.font.setBold(negrito);
            i.alignment = Qt::AlignLeft | Qt::AlignTop;
            return i;
        };
        ReportDocument doc;
        for (int p = 0; p < 3; ++p) {
            ReportPage pagina;
            pagina.size = QSizeF(595, 842);
            pagina.report = QStringLiteral("rptTabela");
            ReportItem cabecalho =
                texto(QStringLiteral("Cabecalho"), {40, 30, 200, 12}, QStringLiteral("TÍTULO"));
            ReportItem rodape = texto(QStringLiteral("Rodape"), {40, 800, 200, 12}, QStringLiteral("RODAPÉ"));
            cabecalho.pageFrame = rodape.pageFrame = true;
            pagina.items << cabecalho << rodape;
            pagina.headerItems = pagina.footerItems = pagina.bodyItems = 1;
            doc.pages << pagina;
        }
        doc.pages[0].items << texto(QStringLiteral("Linha"), {40, 50, 300, 12},
                                    QStringLiteral("Primeira linha"))
                           << texto(QStringLiteral("Area"), {40, 760, 300, 24},
                                    QStringLiteral("SEGURANÇA DA\nINFORMAÇÃO"), true);
        doc.pages[1].items << texto(QStringLiteral("Colunas"), {40, 50, 100, 12}, QStringLiteral("NOME"),
                                    true)
                           << texto(QStringLiteral("Colunas"), {150, 50, 100, 12}, QStringLiteral("FUNÇÃO"),
                                    true);
        for (int y = 66; y < 780; y += 14)
            doc.pages[1].items << texto(QStringLiteral("Linha"), {40, double(y), 300, 12},
                                        QStringLiteral("Membro %1").arg(y));
        doc.pages[2].items << texto(QStringLiteral("Linha"), {40, 50, 300, 12},
                                    QStringLiteral("Membro final"));
        const QString todas = ExamePaginas::examinar(doc, QStringLiteral("rptTabela")).join(u'\n');
        for (const char *f :
             {"rptTabela page 1 (rptTabela): heading \"SEGURANÇA DA INFORMAÇÃO\" ends the page",
              "rptTabela page 3 (rptTabela): Linha goes on without its column headings \"NOME FUNÇÃO\""})
            QVERIFY2(todas.contains(QString::fromUtf8(f)), qPrintable(todas));
        QVERIFY2(!todas.contains(QStringLiteral("page 2")), qPrintable(todas));
    }

    // The check sees a record parted at a page's foot though it fits half a page:
    // an action's line of one-line cells ending page 1, its title and detail
    // opening page 2. Not a record taller than a page, nor the rows around it.
    void checkSeesARecordPartedBetweenPages()
    {
        QFont fonte(QStringLiteral("DejaVu Sans"));
        fonte.setPointSizeF(8);
        auto texto = [&](const QString &banda, double x, double y, const QString &t, QVector<int> registros) {
            ReportItem i;
            i.name = QStringLiteral("txt") + t.left(4);
            i.band = banda;
            i.rect = QRectF(x, y, 150, 12);
            i.text = t;
            i.font = fonte;
            i.records = std::move(registros);
            return i;
        };
        ReportDocument doc;
        for (int p = 0; p < 2; ++p) {
            ReportPage pagina;
            pagina.size = QSizeF(842, 595);
            pagina.report = QStringLiteral("rptPlano");
            ReportItem cabecalho = texto(QStringLiteral("Cabecalho"), 40, 30, QStringLiteral("PLANO"), {});
            ReportItem rodape = texto(QStringLiteral("Rodape"), 40, 560, QStringLiteral("PÁG"), {});
            cabecalho.pageFrame = rodape.pageFrame = true;
            pagina.items << cabecalho << rodape;
            pagina.headerItems = pagina.footerItems = pagina.bodyItems = 1;
            pagina.bodyTop = 50;
            pagina.bodyBottom = 550;
            doc.pages << pagina;
        }
        // the body's record, taller than a page: a whole action, then the parted one
        doc.pages[0].items << texto(QStringLiteral("bndAcao"), 40, 60, QStringLiteral("COMPRAS"), {1, 2})
                           << texto(QStringLiteral("bndTitulo"), 50, 74, QStringLiteral("Cotação"), {1, 2, 3})
                           << texto(QStringLiteral("bndAcao"), 40, 530, QStringLiteral("ATENDIMENTO"), {1, 4})
                           << texto(QStringLiteral("bndAcao"), 200, 530, QStringLiteral("ANA"), {1, 4})
                           << texto(QStringLiteral("bndAcao"), 360, 530, QStringLiteral("01/03/2025"),
                                    {1, 4});
        doc.pages[1].items << texto(QStringLiteral("bndTitulo"), 50, 52, QStringLiteral("Responder"),
                                    {1, 4, 5})
                           << texto(QStringLiteral("bndDetalhe"), 60, 66, QStringLiteral("Detalhe"),
                                    {1, 4, 6})
                           << texto(QStringLiteral("bndAcao"), 40, 520, QStringLiteral("VENDAS"), {1, 7});
        const QString todas = ExamePaginas::examinar(doc, QStringLiteral("rptPlano")).join(u'\n');
        QVERIFY2(todas.contains(
                     QStringLiteral("rptPlano page 1 (rptPlano): a record of 38 pt is parted between "
                                    "pages though half a page holds 250: \"ATENDIMENTO\" (bndAcao) at "
                                    "the foot, \"Responder\" (bndTitulo, bndDetalhe) opening the next")),
                 qPrintable(todas));
        QCOMPARE(todas.count(QStringLiteral("is parted between pages")), 1);
    }

    // The check sees a heading parted from what it heads by a record's
    // edge: a title of two bold lines cut between pages, and the headings of
    // a request's empty table opening page 2 over the next request's lines.
    // Not the same headings at the foot of page 1, their record ending there.
    void checkSeesHeadingsCutAndAwayFromTheirRecord()
    {
        QFont fonte(QStringLiteral("DejaVu Sans"));
        fonte.setPointSizeF(8);
        auto texto = [&](const QString &banda, double y, const QString &t, QVector<int> registros,
                         bool negrito = false) {
            ReportItem i;
            i.name = QStringLiteral("txt") + banda;
            i.band = banda;
            i.rect = QRectF(40, y, 300, 12);
            i.text = t;
            i.font = fonte;
            i.font.setBold(negrito);
            i.alignment = Qt::AlignLeft | Qt::AlignTop;
            i.records = std::move(registros);
            return i;
        };
        auto documento = [&] {
            ReportDocument doc;
            for (int p = 0; p < 2; ++p) {
                ReportPage pagina;
                pagina.size = QSizeF(595, 842);
                pagina.report = QStringLiteral("rptTitulos");
                ReportItem cabecalho = texto(QStringLiteral("Cabecalho"), 30, QStringLiteral("TÍTULO"), {});
                ReportItem rodape = texto(QStringLiteral("Rodape"), 800, QStringLiteral("RODAPÉ"), {});
                cabecalho.pageFrame = rodape.pageFrame = true;
                pagina.items << cabecalho << rodape;
                pagina.headerItems = pagina.footerItems = pagina.bodyItems = 1;
                pagina.bodyTop = 50;
                pagina.bodyBottom = 790;
                doc.pages << pagina;
            }
            return doc;
        };
        ReportDocument partido = documento();
        partido.pages[0].items << texto(QStringLiteral("Linha"), 60, QStringLiteral("Primeira entrada"), {1})
                               << texto(QStringLiteral("Entrada"), 770, QStringLiteral("“VAZAMENTO” — DE"),
                                        {2}, true);
        partido.pages[1].items << texto(QStringLiteral("Entrada"), 52, QStringLiteral("DADOS PESSOAIS"), {2},
                                        true)
                               << texto(QStringLiteral("Detalhe"), 66, QStringLiteral("Como ocorre"), {2});
        const QString todas = ExamePaginas::examinar(partido, QStringLiteral("rptTitulos")).join(u'\n');
        QVERIFY2(
            todas.contains(QStringLiteral("rptTitulos page 1 (rptTitulos): heading \"“VAZAMENTO” — DE DADOS "
                                          "PESSOAIS\" is cut between pages")),
            qPrintable(todas));

        const QString colunas = QStringLiteral("ÁREAS DE NEGÓCIOS RELACIONADAS");
        ReportDocument fora = documento();
        fora.pages[0].items << texto(QStringLiteral("bndSolicitacao"), 60, QStringLiteral("ANA PRIMEIRO"),
                                     {1})
                            << texto(QStringLiteral("bndAtividade"), 74, QStringLiteral("Folha"), {1, 2})
                            << texto(QStringLiteral("bndSolicitacao"), 600, QStringLiteral("ANA SEGUNDO"),
                                     {3});
        fora.pages[1].items << texto(QStringLiteral("bndTituloAtividades"), 52, colunas, {3}, true)
                            << texto(QStringLiteral("bndSolicitacao"), 70, QStringLiteral("ANA TERCEIRO"),
                                     {4});
        const QString longe = ExamePaginas::examinar(fora, QStringLiteral("rptTitulos")).join(u'\n');
        QVERIFY2(longe.contains(QStringLiteral("rptTitulos page 2 (rptTitulos): heading \"ÁREAS DE NEGÓCIOS "
                                               "RELACIONADAS\" opens the page away from its record")),
                 qPrintable(longe));

        ReportDocument comSeuRegistro = documento();
        comSeuRegistro.pages[0].items
            << texto(QStringLiteral("bndSolicitacao"), 600, QStringLiteral("ANA SEGUNDO"), {3})
            << texto(QStringLiteral("bndTituloAtividades"), 776, colunas, {3}, true);
        comSeuRegistro.pages[1].items
            << texto(QStringLiteral("bndSolicitacao"), 52, QStringLiteral("ANA TERCEIRO"), {4});
        const QString nenhuma =
            ExamePaginas::examinar(comSeuRegistro, QStringLiteral("rptTitulos")).join(u'\n');
        QVERIFY2(!nenhuma.contains(QStringLiteral("heading")), qPrintable(nenhuma));
    }

    // Every paper of the tables reads: nothing over anything else, nothing
    // cut, every page framed, no empty page.
    void everyReportReads()
    {
        const auto p = produtores();
        QStringList falhas, vistos;
        for (const Modulos::Modulo &m : Modulos::todos())
            for (const Modulos::Form &form : m.forms) {
                if (!papel(form) || PaginasDaCadeia.contains(form.nome))
                    continue;
                vistos << form.nome;
                QString erro;
                std::shared_ptr<ReportDocument> doc;
                if (p.contains(form.nome)) {
                    doc = p.value(form.nome)(&erro);
                } else if (auto *f = qobject_cast<FormRelatorio *>(Formularios::form(form.nome))) {
                    doc = f->Preparar(&erro);
                } else {
                    falhas << form.nome + QStringLiteral(": not produced by the page check");
                    continue;
                }
                if (!doc) {
                    falhas << form.nome + QStringLiteral(": not prepared: ") + erro;
                    continue;
                }
                QStringList f = exame(*doc, form.nome, m_saida.absolutePath(), Capas.contains(form.nome));
                f << partidas(*doc, form.nome);
                if (Termos.contains(form.nome))
                    f.removeIf(
                        [](const QString &l) { return l.endsWith(QLatin1String(": no page footer")); });
                falhas << f;
            }
        qInfo("%s", qPrintable(vistos.join(u' ')));
        QVERIFY2(semFalhas(falhas), qPrintable(QStringLiteral("%1 faults, listed above").arg(falhas.size())));
    }

    // The papers of the screens' menus as a person prints them: every entry
    // of the functional areas', the business areas', the activities' and the
    // activity editor's report menus, on the rows of the long texts, and the
    // "Imprimir" of the activity's and the area's action plans.
    void menuPapersRead()
    {
        QStringList falhas, vistos;
        m_menu->entrada(QStringLiteral("pnlInventario"))->click();
        QCoreApplication::processEvents();
        QWidget *departamentos = Formularios::form(QStringLiteral("frmDepartamento"));
        QVERIFY(departamentos && departamentos->isVisible());
        falhas << imprimeMenu(QStringLiteral("areasFuncionais"), departamentos, "dbgDados",
                              QStringLiteral("TI"),
                              departamentos->findChild<QMenu *>(QStringLiteral("mnuRelatorios")), &vistos);
        QVERIFY(seleciona(departamentos, "dbgDados", QStringLiteral("TI")));
        clica(departamentos, "spbAbrir");
        QWidget *areas = Formularios::form(QStringLiteral("frmCriarProjetoInventario"));
        QVERIFY(areas && areas->isVisible());
        falhas << imprimeMenu(QStringLiteral("areasNegocio"), areas, "dbgDados", QStringLiteral("SUPORTE"),
                              areas->findChild<QMenu *>(QStringLiteral("mnuRelatorios")), &vistos);
        QVERIFY(seleciona(areas, "dbgDados", QStringLiteral("SUPORTE")));
        clica(areas, "spbAbrir");
        QWidget *atividades = Formularios::form(QStringLiteral("frmGridAtividade"));
        QVERIFY(atividades && atividades->isVisible());
        falhas << imprimeMenu(QStringLiteral("atividades"), atividades, "dbgAtividade",
                              QStringLiteral("ATENDIMENTO"),
                              atividades->findChild<QMenu *>(QStringLiteral("ppRelat")), &vistos);
        // the area's action plan: its monitor, then its "Imprimir"; again with
        // one action more at a time, titles of two and three lines, so that an
        // action stands at every height of a page's foot
        vistos << QStringLiteral("planoArea (Plano: Imprimir)");
        for (int mais = 0; mais <= 12; ++mais) {
            const QString nome =
                mais ? QStringLiteral("planoArea.mais%1").arg(mais) : QStringLiteral("planoArea");
            if (mais > 0)
                execOrg(QStringLiteral(
                            "INSERT INTO planoacaoinventario (ID_LICENCIADO, ID_PROCESSO, TITULO_PLANOINV, "
                            "DESCRI_PLANOINV, DTAINI_PLANOINV, DTALIM_PLANOINV, ID_GRUPOAPOIO, "
                            "STATUS_PLANOINV) VALUES (1, 21, :T, 'Detalhe curto', '2025-03-01', "
                            "'2025-03-10', 91, 'A FAZER')"),
                        {{QStringLiteral("T"), (mais % 2 ? QStringLiteral("Ação curta\nem duas linhas")
                                                         : QStringLiteral("Ação\nem três\nlinhas"))
                                                   .toUtf8()}});
            if (const auto doc = impresso([atividades] { clica(atividades, "spbPlano"); }); !doc)
                falhas << nome + QStringLiteral(": nothing printed");
            else
                falhas << exame(*doc, nome, mais ? QString() : m_saida.absolutePath());
        }
        execOrg(QStringLiteral("DELETE FROM planoacaoinventario WHERE DESCRI_PLANOINV = 'Detalhe curto'"));
        QVERIFY(seleciona(atividades, "dbgAtividade", QStringLiteral("ATENDIMENTO")));
        clica(atividades, "spbAbrir");
        QWidget *editor = Formularios::form(QStringLiteral("frmEditarAtividade"));
        QVERIFY(editor && editor->isVisible());
        falhas << imprimeMenu(QStringLiteral("editorAtividade"), editor, nullptr, {},
                              editor->findChild<QMenu *>(QStringLiteral("ppRelatorios")), &vistos);
        // the activity's action plan: "Plano de Ação", then its "Imprimir";
        // again with one action of a two-line title more at a time, so that
        // such a title stands at every height of a page's foot
        vistos << QStringLiteral("planoAtividade (Plano de Ação: Imprimir)");
        Dataset *plano = DadosAtividade::instancia().qryPLANOINV;
        for (int mais = 0; mais <= 12; ++mais) {
            const QString nome = QStringLiteral("planoAtividade.mais%1").arg(mais);
            if (mais > 0) {
                execOrg(
                    QStringLiteral(
                        "INSERT INTO planoacaoinventario (ID_LICENCIADO, ID_PROCESSO, TITULO_PLANOINV, "
                        "DESCRI_PLANOINV, DTAINI_PLANOINV, DTALIM_PLANOINV, ID_GRUPOAPOIO, STATUS_PLANOINV) "
                        "VALUES "
                        "(1, 21, :T, 'Detalhe curto', '2025-03-01', '2025-03-10', 91, 'A FAZER')"),
                    {{QStringLiteral("T"), QStringLiteral("Ação curta\nem duas linhas").toUtf8()}});
                QVERIFY(plano->refresh());
            }
            const auto doc = impresso([editor] { clica(editor, "spbPlano"); });
            if (!doc)
                falhas << nome + QStringLiteral(": nothing printed");
            else
                falhas << exame(*doc, nome, mais ? QString() : m_saida.absolutePath());
        }
        execOrg(QStringLiteral("DELETE FROM planoacaoinventario WHERE DESCRI_PLANOINV = 'Detalhe curto'"));
        QVERIFY(plano->refresh());
        for (QWidget *f : {editor, atividades, areas, departamentos})
            if (f->isVisible())
                clica(f, "spbVoltar");
        qInfo("%s", qPrintable(vistos.join(QStringLiteral(", "))));
        QVERIFY2(semFalhas(falhas), qPrintable(QStringLiteral("%1 faults, listed above").arg(falhas.size())));
    }

    // The papers of the other screens as a person prints them: the request
    // manager's "Imprimir" entries and a request's log, the suppliers' and the
    // committee's listings, the committee's and the DPO's terms, the
    // implementation manager's "Relatórios", the diagnostic models' listings,
    // a run's respondents and their summary, and the commands of a diagnostic
    // run's and a due-diligence run's workspaces.
    void screenPapersRead()
    {
        QStringList falhas, vistos;
        const auto fecha = [](QWidget *f) {
            if (f && f->isVisible())
                clica(f, "spbVoltar");
            if (f && f->isVisible())
                f->close();
        };
        const auto abre = [this](const char *entrada, const char *form) {
            m_menu->entrada(QString::fromLatin1(entrada))->click();
            QCoreApplication::processEvents();
            return Formularios::form(QString::fromLatin1(form));
        };
        const auto acao = [](QMenu *menu, const QString &texto) -> QAction * {
            for (QAction *a : menu ? menu->actions() : QList<QAction *>())
                if (a->text() == texto)
                    return a;
            return nullptr;
        };

        // The requests, one of them with a log that runs past a page.
        const QString protocolo = QStringLiteral("202503000001");
        QStringList log;
        for (int i = 0; i < 50; ++i)
            log << QStringLiteral("10/03/2025 09:%1 - Maria: ").arg(i, 2, 10, QLatin1Char('0')) + Longo;
        execOrg(QStringLiteral("UPDATE solicitacaotitular SET LOG_SOLICITACAO = :L WHERE "
                               "PROTOCOLO_SOLICITACAO = :P"),
                {{QStringLiteral("L"), log.join(QStringLiteral("\r\n"))}, {QStringLiteral("P"), protocolo}});
        QWidget *pedidos = abre("pnlTitular", "frmRequisicaoTitular");
        QVERIFY(pedidos && pedidos->isVisible());
        falhas << imprimeMenu(QStringLiteral("solicitacoes"), pedidos, "dbgCadST", protocolo,
                              pedidos->findChild<QMenu *>(QStringLiteral("pmnImprimir")), &vistos);
        // the log: "Opções", "Abrir Log de Atividades", then its "Imprimir"
        QAction *abrirLog = acao(pedidos->findChild<QMenu *>(QStringLiteral("pmnOpcoes")),
                                 QStringLiteral("Abrir Log de Atividades"));
        QVERIFY(abrirLog);
        vistos << QStringLiteral("logSolicitacao (Abrir Log de Atividades: Imprimir)");
        QVERIFY(seleciona(pedidos, "dbgCadST", protocolo));
        falhas << confere(QStringLiteral("logSolicitacao"), abrirLog->text(),
                          impresso([abrirLog] { abrirLog->trigger(); }));
        fecha(pedidos);

        // The implementation manager's "Relatórios" on the long journey.
        QString erro;
        QVERIFY2(jornadaLonga(&erro), qPrintable(erro));
        QWidget *jornadas = abre("pnlGestorMGI", "frmJornadaMGI");
        QVERIFY(jornadas && jornadas->isVisible());
        QVERIFY(seleciona(jornadas, "dbgMGI", QStringLiteral("JORNADA")));
        clica(jornadas, "spbAbrir");
        QCoreApplication::processEvents();
        QVERIFY(frmGestorMGI && frmGestorMGI->isVisible());
        falhas << imprimeMenu(QStringLiteral("gestorMGI"), frmGestorMGI, nullptr, {},
                              frmGestorMGI->mnuRelatorios, &vistos);
        fecha(frmGestorMGI);
        fecha(jornadas);

        // The committee: its listing ("Imprimir") and its term ("Termo", then "Imprimir").
        QWidget *comite = abre("pnlComite", "frmGrupoApoio");
        QVERIFY(comite && comite->isVisible());
        falhas << imprimeBotao(QStringLiteral("comite"), comite, "spbImprimir", &vistos)
               << imprimeBotao(QStringLiteral("termoComite"), comite, "spbTermo", &vistos,
                               QStringLiteral("frmRelTermoNomeacao"));
        fecha(comite);
        // The DPO's designation, a window of its own: its "Imprimir", over a
        // term that runs past a page.
        QString termo;
        for (int i = 0; i < 24; ++i)
            termo += Longo + u' ' + Longo + QStringLiteral("\n\n");
        execOrg(QStringLiteral("UPDATE controlador SET TXTDPO_CONTROLADOR = :T"),
                {{QStringLiteral("T"), termo.toUtf8()}});
        vistos << QStringLiteral("termoDPO (Designação do Encarregado: Imprimir)");
        falhas << confere(QStringLiteral("termoDPO"), QStringLiteral("Imprimir"),
                          impresso([this] { m_menu->entrada(QStringLiteral("pnlDPO"))->click(); }),
                          QStringLiteral("frmRelTermoDPO"));

        // The diagnostic models' two listings ("Simples", "Completa") of the long model.
        QWidget *modelos = abre("pnlModDiag", "frmModeloDiagnostico");
        QVERIFY(modelos && modelos->isVisible());
        const QString modelo =
            org(QStringLiteral(
                    "SELECT DESC_MODMATURIDADE FROM modelomaturidade WHERE ID_MODMATURIDADE = 601"))
                .toString();
        for (const char *botao : {"spbSimples", "spbCompleta"})
            falhas << (seleciona(modelos, "dbgDados", modelo)
                           ? imprimeBotao(QStringLiteral("modelo.") + QLatin1String(botao).mid(3), modelos,
                                          botao, &vistos, QStringLiteral("frmRelListagemModMaturidadePlano"))
                           : QStringList{QStringLiteral("modelo: no row ") + modelo});
        fecha(modelos);

        // A diagnostic run's workspace: the run list's "Abrir", then every paper it offers.
        QWidget *runs = abre("pnlDiagnostico", "frmCriarDiagnostico");
        QVERIFY(runs && runs->isVisible());
        const QString titulo = org(QStringLiteral("SELECT TITULO_LOTEDIAGNOSTICO FROM lotediagnostico WHERE "
                                                  "ID_LOTEDIAGNOSTICO = :C"),
                                   {{QStringLiteral("C"), m_cenario}})
                                   .toString();
        QVERIFY(seleciona(runs, "dbgCenario", titulo));
        // its respondents ("Respondentes"): their "Imprimir", and the "Resumo" of their "Tabulação"
        w<QToolButton>(runs, "spbRespondentes")->click();
        QCoreApplication::processEvents();
        QWidget *respondentes = Formularios::form(QStringLiteral("frmRespondentesDiagnostico"));
        QVERIFY(respondentes && respondentes->isVisible());
        falhas << imprimeBotao(QStringLiteral("respondentes"), respondentes, "spbImprimir", &vistos,
                               QStringLiteral("frmRelRespondente"));
        vistos << QStringLiteral("tabulacao (Tabulação: Resumo)");
        falhas << confere(QStringLiteral("tabulacao"), QStringLiteral("Resumo"), mostrado([respondentes] {
                              quandoAbrir([] {
                                  QWidget *janela = QApplication::activeModalWidget();
                                  if (!janela)
                                      return;
                                  clica(janela, "spbResumo");
                                  janela->close();
                              });
                              clica(respondentes, "spbTabulacao");
                              QCoreApplication::processEvents();
                          }),
                          QStringLiteral("frmCapaDiagnosticoRespondentes"));
        fecha(respondentes);
        QVERIFY(seleciona(runs, "dbgCenario", titulo));
        clica(runs, "spbAbrir");
        QCoreApplication::processEvents();
        QWidget *area = Formularios::form(QStringLiteral("frmResponderDiagnostico"));
        QVERIFY(area && area->isVisible());
        for (const char *botao : {"spbRisco", "spbFolha"})
            falhas << imprimeBotao(QStringLiteral("diagnostico.") + QLatin1String(botao).mid(3), area, botao,
                                   &vistos);
        for (const char *botao : {"spbPlanoAcao", "spbResultado"}) {
            auto *b = w<QToolButton>(area, botao);
            falhas << imprimeMenu(QStringLiteral("diagnostico.") + QLatin1String(botao).mid(3), area, nullptr,
                                  {}, b->menu(), &vistos);
        }
        fecha(area);
        fecha(runs);

        // A supplier's due-diligence run: the register's "Imprimir", then the
        // supplier's "Avaliação", the run's "Abrir" and the papers of its workspace.
        const QString fornecedor = QStringLiteral("FORNECEDOR DD ") + Longo.left(80);
        execOrg(QStringLiteral("INSERT INTO fornecedor (ID_FORNECEDOR, ID_CONTROLADOR, ID_LICENCIADO, "
                               "NME_FORNECEDOR, STATUS_FORNECEDOR) VALUES (811, 7, 1, :N, 1)"),
                {{QStringLiteral("N"), fornecedor}});
        const QString rodada = Longo.toUpper().left(120);
        const int lote = m_run.diligencia(811, rodada);
        m_run.areaDiligencia(lote, 21, Longo.left(60), 1);
        m_run.areaDiligencia(lote, 22, QStringLiteral("ÁREA ") + Longo.left(55), 2);
        for (int i = 1; i <= 14; ++i)
            m_run.itemDiligencia(lote, i % 2 ? 21 : 22, i, Longo + u' ' + Longo.left(80), 1 + i % 6,
                                 1 + i % 5);
        QWidget *cadastro = abre("pnlFornecedor", "frmCadFornecedor");
        QVERIFY(cadastro && cadastro->isVisible());
        falhas << imprimeBotao(QStringLiteral("fornecedores"), cadastro, "spbImprimir", &vistos);
        QVERIFY(seleciona(cadastro, "dbgFornecedor", fornecedor));
        clica(cadastro, "spbAvaliacao");
        QCoreApplication::processEvents();
        QWidget *diligencias = Formularios::form(QStringLiteral("frmCriarDiligence"));
        QVERIFY(diligencias && diligencias->isVisible());
        QVERIFY(seleciona(diligencias, "dbgCenario", rodada));
        clica(diligencias, "spbAbrir");
        QCoreApplication::processEvents();
        QWidget *dd = Formularios::form(QStringLiteral("frmResponderDiligence"));
        QVERIFY(dd && dd->isVisible());
        for (const char *botao : {"spbResultado", "spbFolha"})
            falhas << imprimeBotao(QStringLiteral("diligencia.") + QLatin1String(botao).mid(3), dd, botao,
                                   &vistos);
        for (QWidget *f : {dd, diligencias, cadastro})
            fecha(f);
        qInfo("%s", qPrintable(vistos.join(QStringLiteral(", "))));
        QVERIFY2(semFalhas(falhas), qPrintable(QStringLiteral("%1 faults, listed above").arg(falhas.size())));
    }

    // The catalogues window's listings, printed from its pages (every page
    // but the maturity levels', which has none) and the risks' listing.
    void catalogueListingsRead()
    {
        auto *f =
            qobject_cast<TfrmTabelasAuxiliares *>(Formularios::form(QStringLiteral("frmTabelasAuxiliares")));
        QVERIFY(f);
        f->show();
        QCoreApplication::processEvents();
        QStringList falhas;
        const char *paginas[] = {"BL", "PT", "DT", "RP", "MS", "GT", "MAT", "ACE"};
        static_assert(std::size(paginas) == TfrmTabelasAuxiliares::NumPaginas);
        for (int pagina = 0; pagina < TfrmTabelasAuxiliares::NumPaginas; ++pagina) {
            if (pagina == TfrmTabelasAuxiliares::pgMAT)
                continue;
            const auto doc = mostrado([&] {
                if (pagina == TfrmTabelasAuxiliares::pgRP)
                    ImprimirListagemRisco(Servicos::conexao(), f);
                else
                    ImprimirListagemCatalogo(pagina, f->dataset(pagina), f);
            });
            const QString nome =
                QStringLiteral("uRelTabelasAuxiliares.") + QString::fromLatin1(paginas[pagina]);
            if (!doc)
                falhas << nome + QStringLiteral(": not prepared");
            else
                falhas << exame(*doc, nome, m_saida.absolutePath());
        }
        f->close();
        QVERIFY2(semFalhas(falhas), qPrintable(QStringLiteral("%1 faults, listed above").arg(falhas.size())));
    }

    // The papers of the assessments' commands: a diagnostic run's result (whole
    // and summary), compliance risks, action plan (detailed and summary) and
    // answer sheet; a due-diligence run's result and answer sheet. Areas and
    // controls named as long as their columns take.
    void assessmentPapersRead()
    {
        using namespace RelatoriosDiagnostico;
        QVERIFY(m_diag.preparar(QStringLiteral("paginasdiag")));
        const QString area = Longo.left(100);
        const QString controle = Longo + u' ' + Longo.left(80);
        const int cenario = m_diag.cenario(Longo.left(60));
        m_diag.area(cenario, 11, area, 1);
        m_diag.area(cenario, 12, QStringLiteral("ÁREA ") + area.left(90), 2);
        for (int i = 1; i <= 14; ++i) {
            FixturaResultados::Item item = FixturaResultados::nivel(1 + i % 6, QStringLiteral("ANDAMENTO"));
            item.inicio = QDate(2026, 2, 1);
            item.limite = QDate(2026, 3, 1);
            item.residual = 5.5;
            m_diag.item(cenario, i % 2 ? 11 : 12, i, controle, item);
        }
        ContextoRelatorioDiagnostico ctx;
        QVERIFY(CarregarFonteDiagnostico(*m_diag.org, EscopoFonte::cenarioUnico(1, 501, cenario), ctx.fonte));
        ctx.cenario = cenario;
        ctx.hoje = QDate(2026, 3, 10);
        ctx.dados.controlador = Longo.left(100);
        ctx.dados.licenciado = Longo.left(100);
        ctx.dados.usuario = Longo.left(50);
        ctx.dados.responsavel = Longo.left(100);
        ctx.dados.dpo = Longo.left(100);

        // a model's title in capitals as long as its column takes: it wraps in the headers
        const int lote = m_diag.diligencia(m_diag.fornecedor(Longo.left(100)), Longo.toUpper().left(120));
        m_diag.areaDiligencia(lote, 21, area.left(60), 1);
        m_diag.areaDiligencia(lote, 22, QStringLiteral("ÁREA ") + area.left(55), 2);
        for (int i = 1; i <= 14; ++i)
            m_diag.itemDiligencia(lote, i % 2 ? 21 : 22, i, controle, 1 + i % 6, 1 + i % 5);
        ContextoRelatorioDiagnostico dil;
        QVERIFY(CarregarFonteDiligencia(*m_diag.org, 1, lote, dil.fonte));
        dil.diligencia = true;
        dil.cenario = lote;
        dil.hoje = ctx.hoje;
        dil.dados = ctx.dados;

        const std::pair<const char *, std::function<std::shared_ptr<ReportDocument>(QString *)>> papeis[] = {
            {"frmCapaDiagnostico.completo", [&](QString *e) { return PrepararResultado(ctx, true, e); }},
            {"frmCapaDiagnostico.resumido", [&](QString *e) { return PrepararResultado(ctx, false, e); }},
            {"frmRelatorioRiscosLegais", [&](QString *e) { return PrepararRiscosLegais(ctx, e); }},
            {"frmRelatorioPlanoAcaoDiagnostico.detalhado",
             [&](QString *e) { return PrepararPlanoAcao(ctx, true, e); }},
            {"frmRelatorioPlanoAcaoDiagnostico.resumido",
             [&](QString *e) { return PrepararPlanoAcao(ctx, false, e); }},
            {"frmCapaRespostaDiagnostico", [&](QString *e) { return PrepararFolhaResposta(ctx, e); }},
            {"frmCapaDiligence", [&](QString *e) { return PrepararResultado(dil, true, e); }},
            {"frmCapaDiligenceFolha", [&](QString *e) { return PrepararFolhaResposta(dil, e); }},
        };
        QStringList falhas, vistos;
        for (const auto &[nome, preparar] : papeis) {
            const QString n = QString::fromLatin1(nome);
            vistos << n;
            QString erro;
            const auto doc = preparar(&erro);
            if (!doc)
                falhas << n + QStringLiteral(": not prepared: ") + erro;
            else
                falhas << exame(*doc, n, m_saida.absolutePath(), true) << semColunas(*doc, n);
        }
        // The papers that print an area's name over its table of controls, the
        // first area longer by one short control at a time until the second
        // area's name ("ÁREA ...") has gone past a page's foot to the next page:
        // it stands at every height of that foot on the way.
        using Papel = std::shared_ptr<ReportDocument> (*)(const ContextoRelatorioDiagnostico &, QString *);
        const std::tuple<const char *, bool, Papel> areas[] = {
            {"frmCapaDiligence", true,
             [](const ContextoRelatorioDiagnostico &c, QString *e) { return PrepararResultado(c, true, e); }},
            {"frmRelatorioRiscosLegais", false,
             [](const ContextoRelatorioDiagnostico &c, QString *e) { return PrepararRiscosLegais(c, e); }},
            {"frmRelatorioPlanoAcaoDiagnostico.detalhado", false,
             [](const ContextoRelatorioDiagnostico &c, QString *e) { return PrepararPlanoAcao(c, true, e); }},
        };
        const auto paginaDaArea = [](const ReportDocument &doc) {
            for (int p = 0; p < doc.pageCount(); ++p)
                for (const ReportItem &i : doc.pages.at(p).items)
                    if (i.name == QLatin1String("NOME") && i.text.startsWith(QStringLiteral("ÁREA ")))
                        return p;
            return -1;
        };
        for (const auto &[nome, diligencia, preparar] : areas)
            for (int linhas = 1; linhas <= 3; ++linhas) { // and the first of them a line longer, or two
                ContextoRelatorioDiagnostico c = diligencia ? dil : ctx;
                const int primeira = diligencia ? 21 : 11;
                const auto modelo = std::find_if(c.fonte.itens.cbegin(), c.fonte.itens.cend(),
                                                 [&](const ItemResultado &i) { return i.area == primeira; });
                QVERIFY(modelo != c.fonte.itens.cend());
                ItemResultado curto = *modelo;
                curto.explicacao = curto.observacao = curto.anotacao = curto.anotacaoPlano = curto.sugestao =
                    QStringLiteral("Uma linha");
                int pagina = -1;
                for (int mais = 0; mais <= 60; ++mais) {
                    if (mais > 0) {
                        curto.questao = mais == 1
                                            ? QStringList(linhas, QStringLiteral("Controle")).join(u'\n')
                                            : QStringLiteral("Controle de uma linha");
                        curto.chave = 100000 + mais;
                        curto.ordem = 100 + mais;
                        c.fonte.itens.append(curto);
                    }
                    const QString n =
                        QStringLiteral("%1.mais%2x%3").arg(QString::fromLatin1(nome)).arg(mais).arg(linhas);
                    QString erro;
                    const auto doc = preparar(c, &erro);
                    if (!doc) {
                        falhas << n + QStringLiteral(": not prepared: ") + erro;
                        break;
                    }
                    falhas << exame(*doc, n, {}, diligencia)
                           << semColunas(*doc, QString::fromLatin1(nome))
                                  .replaceInStrings(QString::fromLatin1(nome), n);
                    if (pagina < 0)
                        pagina = paginaDaArea(*doc);
                    else if (paginaDaArea(*doc) != pagina)
                        break;
                }
            }
        m_diag.descartar();
        // a command named after a paper (frmCapa..., frmRelatorio...) that no form of the tables prints
        QStringList formas;
        for (const Modulos::Modulo &m : Modulos::todos())
            for (const Modulos::Form &form : m.forms)
                formas << form.nome;
        for (const Modulos::Modulo &m : Modulos::todos())
            for (const Modulos::Comando &c : m.comandos) {
                const bool papel = c.nome.startsWith(QLatin1String("frmCapa")) ||
                                   c.nome.startsWith(QLatin1String("frmRelatorio"));
                if (papel && !formas.contains(c.nome.section(u'.', 0, 0)) && !vistos.contains(c.nome))
                    falhas << c.nome + QStringLiteral(": not produced by the page check");
            }
        QVERIFY2(semFalhas(falhas), qPrintable(QStringLiteral("%1 faults, listed above").arg(falhas.size())));
    }

    // The manager filtered by one person, "Completa Por Titular x Hipóteses
    // de Tratamento": three requests, the second's table of activities empty
    // (its category maps none), printed with the first one's notes a line
    // longer each time until the page break falls between the second and the
    // third. The second's headings stay with it, not over the third.
    void filteredRequestPaperKeepsHeadingsWithTheirRequest()
    {
        const QString email = QStringLiteral("joao.filtrado@exemplo-de-organizacao.test");
        // a category of data subjects no activity maps
        execOrg(QStringLiteral(
            "INSERT INTO item5w2h (ID_LICENCIADO, ID_GRUPO5W2H, ID_SUBGRUPO5W2H, DESC_ITEM5W2H) "
            "SELECT 1, 2, MIN(ID_SUBGRUPO5W2H), 'VISITANTES' FROM subgrupo5w2h WHERE "
            "ID_GRUPO5W2H = 2"));
        const int semAtividades = org(QStringLiteral("SELECT MAX(ID_ITEM5W2H) FROM item5w2h")).toInt();
        const auto limpar = qScopeGuard([&] {
            execOrg(QStringLiteral("DELETE FROM solicitacaotitular WHERE EMAIL_SOLICITACAO = :E"),
                    {{QStringLiteral("E"), email}});
            execOrg(QStringLiteral("DELETE FROM item5w2h WHERE ID_ITEM5W2H = :I"),
                    {{QStringLiteral("I"), semAtividades}});
        });
        const QStringList quem = {QStringLiteral("PRIMEIRO"), QStringLiteral("SEGUNDO"),
                                  QStringLiteral("TERCEIRO")};
        for (int i = 0; i < 3; ++i)
            execOrg(QStringLiteral(
                        "INSERT INTO solicitacaotitular (ID_CONTROLADOR, ID_LICENCIADO, STATUS_SOLICITACAO, "
                        "DTAPED_SOLICITACAO, DTALIM_SOLICITACAO, NOME_SOLICITACAO, SOBRENOME_SOLICITACAO, "
                        "EMAIL_SOLICITACAO, ID_DT, ID_TITULAR, ORIGEM_SOLICITACAO, OBS_SOLICITACAO, "
                        "PROTOCOLO_SOLICITACAO) VALUES (7, 1, 1, '2025-03-01', '2025-03-16', 'JOAO', :N, :E, "
                        "901, :T, 'E-MAIL', 'Pedido', :P)"),
                    {{QStringLiteral("N"), quem.at(i)},
                     {QStringLiteral("E"), email},
                     {QStringLiteral("T"), i == 1 ? semAtividades : 205},
                     {QStringLiteral("P"), QStringLiteral("202504%1").arg(i + 1, 6, 10, QLatin1Char('0'))}});
        frmRequisicaoTitular->show();
        const auto fechar = qScopeGuard([] {
            frmRelatorioDSARResponsavel->setLista(nullptr);
            frmRequisicaoTitular->close();
        });
        frmRequisicaoTitular->findChild<QLineEdit *>(QStringLiteral("edtEmailTitular"))->setText(email);
        // the page each request's line is on
        const auto paginaDe = [](const ReportDocument &doc, const QString &sobrenome) {
            for (int p = 0; p < doc.pageCount(); ++p)
                for (const ReportItem &i : doc.pages.at(p).items)
                    if (i.band == QLatin1String("bndSolicitacao") && i.text.endsWith(sobrenome))
                        return p;
            return -1;
        };
        QStringList falhas;
        bool entre = false;
        for (int linhas = 1; linhas <= 60 && !entre; ++linhas) {
            execOrg(
                QStringLiteral("UPDATE solicitacaotitular SET OBS_SOLICITACAO = :O WHERE EMAIL_SOLICITACAO = "
                               ":E AND SOBRENOME_SOLICITACAO = 'PRIMEIRO'"),
                {{QStringLiteral("O"), QStringList(linhas, QStringLiteral("Pedido")).join(u'\r').toLatin1()},
                 {QStringLiteral("E"), email}});
            frmRequisicaoTitular->spbPesquisarEmailClick();
            QCOMPARE(frmRequisicaoTitular->qryCadST->recordCount(), 3);
            frmRelatorioDSARResponsavel->setLista(frmRequisicaoTitular->qryCadST);
            QString erro;
            const auto doc = frmRelatorioDSARResponsavel->Preparar(&erro);
            QVERIFY2(doc, qPrintable(erro));
            const int segundo = paginaDe(*doc, quem.at(1));
            entre = segundo >= 0 && paginaDe(*doc, quem.at(2)) == segundo + 1;
            if (entre)
                falhas << ExamePaginas::examinar(*doc, QStringLiteral("frmRelatorioDSARResponsavel.filtrado"),
                                                 m_saida.absolutePath());
        }
        QVERIFY2(entre, "the page break never fell between the second request and the third");
        QVERIFY2(semFalhas(falhas), qPrintable(QStringLiteral("%1 faults, listed above").arg(falhas.size())));
    }

    // An activity's RIPD whose items are headed by long names (quoted words,
    // dashes, an address that wraps anywhere) with their attention marks, each
    // a short text of law under it, the last one's detail longer than half a
    // page: its properties printed with the first legal basis' detail a line
    // longer each time, so that a heading meets the foot of a page at every
    // height. Each heading stays whole and with its text (read from the
    // laid-out pages: no PDF each time).
    void ripdLongHeadingsGoWithTheirTexts()
    {
        const QString nome =
            QStringLiteral("“Termo” — consentimento – https://www.exemplo-de-organizacao.test/privacidade/"
                           "politica-de-tratamento-de-dados-pessoais");
        for (const auto &[tabela, coluna] :
             {std::pair{"baseslegais", "DESC_BL"}, std::pair{"principiostratamento", "DESC_PT"},
              std::pair{"direitostitular", "DESC_DT"}, std::pair{"riscoprivacidade", "DESC_RP"},
              std::pair{"medidaseguranca", "DESC_MS"}, std::pair{"gtprocesso", "ORGANIZACAO_GT"},
              std::pair{"comprocesso", "ORG_COMPROCESSO"}, std::pair{"terprocesso", "ORG_TERPROCESSO"}})
            execOrg(QStringLiteral("UPDATE %1 SET %2 = LEFT(CONCAT(LEFT(IFNULL(%2, ''), 10), ' ', :N), 100)")
                        .arg(QLatin1String(tabela), QLatin1String(coluna)),
                    {{QStringLiteral("N"), nome}});
        const auto linhas = [](int n) {
            return QStringList(n, QStringLiteral("Detalhe da base legal")).join(u'\n');
        };
        execOrg(QStringLiteral(
                    "UPDATE blprocesso SET OK_BLPROCESSO = 0, LEICOMP_BLPROCESSO = :L, DET_BLPROCESSO = :D "
                    "WHERE ID_PROCESSO = 21"),
                {{QStringLiteral("L"), QStringLiteral("Art. 7º, I — “consentimento”\nArt. 11\nArt. 14")},
                 {QStringLiteral("D"), linhas(6).toUtf8()}});
        execOrg(
            QStringLiteral(
                "UPDATE blprocesso SET DET_BLPROCESSO = :D WHERE ID_BLPROCESSO = (SELECT MAX(ID_BLPROCESSO) "
                "FROM (SELECT ID_BLPROCESSO FROM blprocesso WHERE ID_PROCESSO = 21) B)"),
            {{QStringLiteral("D"), linhas(60).toUtf8()}});
        const int primeira =
            org(QStringLiteral("SELECT MIN(ID_BLPROCESSO) FROM blprocesso WHERE ID_PROCESSO = 21")).toInt();
        QStringList falhas;
        int quebras = 0;
        for (int n = 1; n <= 18; ++n) {
            execOrg(QStringLiteral("UPDATE blprocesso SET DET_BLPROCESSO = :D WHERE ID_BLPROCESSO = :I"),
                    {{QStringLiteral("D"), linhas(n).toUtf8()}, {QStringLiteral("I"), primeira}});
            ContextoCadeia ctx;
            QString erro;
            QVERIFY2(PaginaCadeia::contexto(21, &ctx, &erro), qPrintable(erro));
            ctx.opcoes.relatorio = 1;
            Report *r = frmRelPropriedades->montar(ctx);
            QVERIFY(r);
            const auto doc = r->prepare(&erro);
            QVERIFY2(doc, qPrintable(erro));
            quebras = std::max(quebras, ExamePaginas::quebras(*doc));
            falhas << ExamePaginas::titulosSoltos(*doc, QStringLiteral("frmRelPropriedades.mais%1").arg(n));
        }
        QVERIFY2(quebras > 0, "the properties never reach a page break");
        QVERIFY2(semFalhas(falhas), qPrintable(QStringLiteral("%1 faults, listed above").arg(falhas.size())));
    }
};

QTEST_MAIN(TestPaginas)
#include "tst_paginas.moc"
