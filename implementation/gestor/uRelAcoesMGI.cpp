/*
 * Builds the two landscape action reports over the current journey: a synthetic one with counts,
 * hours, days and percentage per phase and task, and an analytic one listing each action with its
 * dates, status and occurrences. Both share RelatorioAcoesMGI. abrirAcoes opens qryAcoes for the
 * journey under the manager's filter. tarefas maps task prefixes to descriptions. cabecalho draws
 * the header and footer. The synthetic Preparar folds every row through SomaRelMGI into a
 * TableSource and closes the query first. The analytic Preparar prints qryAcoes directly, grouped
 * by phase and task, with qryOcorrencias linked beneath each action, and closes the query only
 * after prepare.
 */
#include "uRelAcoesMGI.h"

#include "BlocosRelatorio.h"
#include "Clock.h"
#include "CodigoMGI.h"
#include "Connection.h"
#include "Dataset.h"
#include "MolduraRelatorio.h"
#include "PlanoMGI.h"
#include "RegrasGestorMGI.h"
#include "RegrasMGI.h"
#include "Report.h"
#include "ReportDocument.h"
#include "ReportElements.h"
#include "ReportSource.h"
#include "Servicos.h"
#include "uGestorMGI.h"

#include <algorithm>
#include <array>

// Set by m_instancia.registrar in the constructors below.
TfrmRelSinteticoAcoesMGI *frmRelSinteticoAcoesMGI = nullptr;
TfrmRelAnaliticoAcoesMGI *frmRelAnaliticoAcoesMGI = nullptr;

using BlocosRelatorio::campo;
using BlocosRelatorio::textoCrescente;
using SecoesRelatorio::legenda;

namespace {

// Row backgrounds shared by both reports: phase rows darker gray, task rows lighter gray.
const QColor kFundoFaseRel(0xDF, 0xDF, 0xDF);
const QColor kFundoTarefaRel(0xF2, 0xF2, 0xF2);

// One action as the papers count it.
struct AcaoRelMGI
{
    // The action's CODIGO_DETMGI, which CodigoMGI splits into phase and task prefix.
    QString codigo;
    // By the code below, 0 is open, 1 is in progress, and 2 or more is concluded.
    int status = 0;
    // Any of these is an invalid QDate when the column is null, and that turns the day counts into
    // -1.
    QDate inicio, limite, fim;
    qint64 horas = 0, realizadas = 0;

    // The status the manager shows ("ATRASADO" when in progress past its limit).
    QString statusTexto() const { return StatusLinhaMGI(status, limite, Clock::today()); }
    // Planned days, from start to limit; -1 without one of them.
    qint64 diasPrevistos() const
    {
        // -1 is a sentinel: the analytic report prints "-" for it, and SomaRelMGI::somar clamps it
        // to 0.
        return inicio.isValid() && limite.isValid() ? DiasPrevistosMGI(inicio, limite) : -1;
    }
    // Realised days of a concluded action, from start to conclusion; -1 otherwise.
    qint64 diasRealizados() const
    {
        // Only concluded actions (status 2 or more) have realised days, so an open or in-progress
        // action returns -1 even with both dates set.
        return status >= 2 && inicio.isValid() && fim.isValid() ? DiasRealizadosMGI(status, inicio, fim) : -1;
    }
};

// Reads the row qryAcoes currently stands on, so it must be called inside the iteration or inside
// a band's beforePrint, where the cursor is on the row being printed.
AcaoRelMGI acaoDaLinha(const Dataset &d)
{
    // A null column becomes an explicit invalid QDate, which the day methods test with isValid.
    auto data = [&d](const char *campo) {
        const QVariant v = d.value(QString::fromLatin1(campo));
        return v.isNull() ? QDate() : v.toDate();
    };
    AcaoRelMGI a;
    a.codigo = d.value(QStringLiteral("CODIGO_DETMGI")).toString();
    a.status = d.value(QStringLiteral("STATUS_DETMGI")).toInt();
    a.inicio = data("DTAINI_DETMGI");
    a.limite = data("DTALIM_DETMGI");
    a.fim = data("DTAFIM_DETMGI");
    a.horas = d.value(QStringLiteral("HORAS_DETMGI")).toLongLong();
    a.realizadas = d.value(QStringLiteral("HORASREALIZADAS_DETMGI")).toLongLong();
    return a;
}

// The sums of a task, a phase or the journey.
struct SomaRelMGI
{
    // Each action lands in exactly one of the four status counts, and total is their sum.
    qint64 aberto = 0, andamento = 0, atrasado = 0, concluido = 0, total = 0;
    // Running sums of hours and of day counts, in the same units the analytic report shows per
    // action.
    qint64 horas = 0, realizadas = 0, diasPrevistos = 0, diasRealizados = 0;

    // "ATRASADO" is tested before the raw status. An in-progress action past its limit therefore
    // counts as late and not as in progress. Example: status 1 with a limit of yesterday gives
    // atrasado 1, andamento 0, total 1.
    void somar(const AcaoRelMGI &a)
    {
        const QString s = a.statusTexto();
        if (s == QLatin1String("ATRASADO"))
            ++atrasado;
        else if (a.status == 1)
            ++andamento;
        else if (a.status >= 2)
            ++concluido;
        else
            ++aberto;
        ++total;
        horas += a.horas;
        realizadas += a.realizadas;
        // Clamping the -1 sentinel to 0 means an action missing a date adds nothing to the day
        // sums but still counts in total.
        diasPrevistos += std::max<qint64>(a.diasPrevistos(), 0);
        diasRealizados += std::max<qint64>(a.diasRealizados(), 0);
    }

    // The columns of a line of the synthetic paper, after its code and description.
    QVariantList colunas() const
    {
        // Order must match kColunasSintetico from ABERTO on, and the captions from index 2 on.
        // Both the detail fields and the summary line index into this list by position.
        return {aberto,
                andamento,
                atrasado,
                concluido,
                total,
                horas,
                realizadas,
                diferencaRelMGI(realizadas - horas),
                diasPrevistos,
                diasRealizados,
                diferencaRelMGI(diasRealizados - diasPrevistos),
                PercentualMGI(concluido, total)};
    }

    // Example: planned 40 hours and 52 realised gives 12. SetaMGI's mark is appended after a space
    // only when it returns text.
    static QString diferencaRelMGI(qint64 d)
    {
        const QString seta = SetaMGI(d);
        return seta.isEmpty() ? QString::number(d) : QString::number(d) + u' ' + seta;
    }
};

// The TableSource columns. TIPO is "F" or "T" and drives the row style in beforePrint. NIVEL is
// the masked code. Every name from index 3 is bound to a detail field and also names a summary
// label.
const QStringList kColunasSintetico = {
    QStringLiteral("TIPO"),      QStringLiteral("NIVEL"),     QStringLiteral("DESCRICAO"),
    QStringLiteral("ABERTO"),    QStringLiteral("ANDAMENTO"), QStringLiteral("ATRASADO"),
    QStringLiteral("CONCLUIDO"), QStringLiteral("TOTAL"),     QStringLiteral("HPRE"),
    QStringLiteral("HREA"),      QStringLiteral("HDIF"),      QStringLiteral("DPRE"),
    QStringLiteral("DREA"),      QStringLiteral("DDIF"),      QStringLiteral("PERC")};

// A heading over a run of columns and the captions under it.
void titulosColunas(ReportBand *b, double x0, double x1, const QString &grupo)
{
    // An empty group name draws nothing. Otherwise the name is centred across x0..x1, with a gray
    // rule under it inset 2 points at each end.
    if (!grupo.isEmpty()) {
        legenda(b, {x0, 1, x1 - x0, 10}, grupo)->setAlignment(Qt::AlignCenter);
        b->addLine({x0 + 2, 11.5}, {x1 - 2, 11.5}, QPen(Qt::gray, 0.5));
    }
}

} // namespace

// ---------------------------------------------------------------- shared

RelatorioAcoesMGI::RelatorioAcoesMGI(const QString &nome, QWidget *parent) : FormRelatorio(nome, parent)
{
    // Created without SQL, because abrirAcoes writes the statement for each run from the filter in
    // force.
    qryAcoes = consulta(QStringLiteral("qryAcoes"), {});
}

// Fills idJornada and filtro before opening, and both callers pass them on to tarefas and
// cabecalho. On false, qryAcoes is left unopened and erro, when given, says why.
bool RelatorioAcoesMGI::abrirAcoes(int *idJornada, FiltroAcoesMGI *filtro, QString *erro)
{
    conectar();
    *idJornada = JornadaAtualMGI::id();
    // Zero or a negative id means no journey is selected in the list.
    if (*idJornada <= 0 || !Servicos::conexao()) {
        if (erro)
            *erro = QStringLiteral("nenhuma jornada aberta");
        return false;
    }
    // The filter the manager shows; every action when it shows a phase or is closed.
    *filtro = frmGestorMGI && frmGestorMGI->isVisible() && frmGestorMGI->idJornada() == *idJornada
                  ? frmGestorMGI->filtroEmVigor()
                  : FiltroAcoesMGI{};
    // The filter's condition is spliced between the WHERE and the ORDER BY, so it must start with
    // its own " AND". Codes whose fourth to sixth characters are "000" are phase or task rows and
    // are left out. RESPONSAVEL is the name from grupoapoio.
    qryAcoes->setSql(
        QStringLiteral("SELECT ID_DETMGI, CODIGO_DETMGI, DESC_DETMGI, STATUS_DETMGI, DTAINI_DETMGI, "
                       "DTALIM_DETMGI, DTAFIM_DETMGI, HORAS_DETMGI, HORASREALIZADAS_DETMGI, "
                       "(SELECT G.NME_GRUPOAPOIO FROM grupoapoio G WHERE G.ID_GRUPOAPOIO = "
                       "detjornadamgi.ID_GRUPOAPOIO) AS RESPONSAVEL FROM detjornadamgi "
                       "WHERE ID_MGI = :ID_MGI AND SUBSTRING(CODIGO_DETMGI, 4, 3) <> '000'") +
        filtro->condicao + QStringLiteral(" ORDER BY CODIGO_DETMGI"));
    // Without this, parameters of a previous filter would stay bound on the reused dataset.
    qryAcoes->clearParams();
    for (auto it = filtro->params.cbegin(); it != filtro->params.cend(); ++it)
        qryAcoes->setParam(it.key(), it.value());
    qryAcoes->setParam(QStringLiteral("ID_MGI"), *idJornada);
    // Returned through erro so Preparar can hand it to the caller unchanged.
    if (!qryAcoes->open()) {
        if (erro)
            *erro = qryAcoes->lastError();
        return false;
    }
    return true;
}

// Selects only task rows: code characters 2-3 not "00" and 4-6 equal to "000". Each row is keyed
// by its first three characters, the same key CodigoMGI::prefixoTarefa and the analytic task group
// use. Without a connection it returns an empty map and leaves erro untouched.
QHash<QString, QString> RelatorioAcoesMGI::tarefas(int idJornada, QString *erro) const
{
    QHash<QString, QString> out;
    Connection *c = Servicos::conexao();
    if (!c)
        return out;
    const bool ok = c->forEachRow(
        QStringLiteral("SELECT CODIGO_DETMGI, DESC_DETMGI FROM detjornadamgi WHERE ID_MGI = :ID_MGI AND "
                       "SUBSTRING(CODIGO_DETMGI, 2, 2) <> '00' AND SUBSTRING(CODIGO_DETMGI, 4, 3) = '000' "
                       "ORDER BY CODIGO_DETMGI"),
        {{QStringLiteral("ID_MGI"), idJornada}}, [&out](const SqlRow &r) {
            // A task missing here prints with an empty description, because both reports look it
            // up with QHash::value.
            out.insert(r.value(0).toString().left(3), r.value(1).toString());
            return true;
        });
    if (!ok && erro)
        *erro = c->lastError();
    return out;
}

// Called before any band is added. It sets the page to landscape and reads DadosRelatorio::atuais
// for the logo, controller and footer data.
void RelatorioAcoesMGI::cabecalho(Report &r, const QString &titulo, const FiltroAcoesMGI &filtro) const
{
    const DadosRelatorio d = DadosRelatorio::atuais();
    r.setTitle(titulo);
    BlocosRelatorio::pagina(r, QPageLayout::Landscape);
    SecoesRelatorio::cabecalhoListagem(
        r, d.logo, titulo, d.controlador,
        QStringLiteral("JORNADA: ") + JornadaAtualMGI::titulo() + QStringLiteral("  -  ") +
            (filtro.descricao.isEmpty() ? QStringLiteral("TODAS AS AÇÕES") : filtro.descricao));
    // The footer numbers pages after the "PÁG: " label.
    MolduraRelatorio::rodape(r, d, QStringLiteral("PÁG: "));
}

// ---------------------------------------------------------------- synthetic

TfrmRelSinteticoAcoesMGI::TfrmRelSinteticoAcoesMGI(QWidget *parent)
    : RelatorioAcoesMGI(QStringLiteral("frmRelSinteticoAcoesMGI"), parent)
{
    // Keeps frmRelSinteticoAcoesMGI pointing at this form.
    m_instancia.registrar(frmRelSinteticoAcoesMGI, this);
}

TfrmRelSinteticoAcoesMGI::~TfrmRelSinteticoAcoesMGI() = default;

// Reads all rows once into SomaRelMGI sums, closes the query, then builds a TableSource with a
// phase row followed by its task rows for each phase that has a task. The journey's totals, or a
// "no actions" line, go in the summary.
std::shared_ptr<ReportDocument> TfrmRelSinteticoAcoesMGI::Preparar(QString *erro)
{
    int jornada = 0;
    FiltroAcoesMGI filtro;
    if (!abrirAcoes(&jornada, &filtro, erro))
        return {};
    // A failure here writes erro but does not stop the report; the task rows then have no
    // description.
    const QHash<QString, QString> descTarefas = tarefas(jornada, erro);

    // The sums of every task and phase and of the journey.
    std::array<SomaRelMGI, FasesMGI> fases;
    QMap<QString, SomaRelMGI> porTarefa; // by the first three digits, in code order
    SomaRelMGI jornadaToda;
    // A code that CodigoMGI rejects is skipped entirely, so it counts in no phase, task or total.
    for (qryAcoes->first(); !qryAcoes->eof(); qryAcoes->next()) {
        const AcaoRelMGI a = acaoDaLinha(*qryAcoes);
        const CodigoMGI c(a.codigo);
        if (!c.valido())
            continue;
        // numeroFase is 1-based, while the array holds FasesMGI slots from 0.
        fases[c.numeroFase() - 1].somar(a);
        porTarefa[c.prefixoTarefa()].somar(a);
        jornadaToda.somar(a);
    }
    // All the data now lives in the sums, so the report never reads qryAcoes.
    qryAcoes->close();
    // Without a filter every task is listed, one without actions too.
    if (filtro.condicao.isEmpty())
        for (auto it = descTarefas.cbegin(); it != descTarefas.cend(); ++it)
            if (!porTarefa.contains(it.key()))
                porTarefa.insert(it.key(), {});

    // Row values must follow kColunasSintetico order: TIPO, NIVEL, DESCRICAO, then the twelve
    // colunas().
    auto linhas = std::make_unique<TableSource>();
    linhas->setColumns(kColunasSintetico);
    // The phase number as text is matched against the start of each task key. A phase with no
    // listed task is skipped, and its own row with it.
    for (int fase = 1; fase <= FasesMGI; ++fase) {
        const QString prefixo = QString::number(fase);
        bool temTarefa = false;
        for (auto it = porTarefa.cbegin(); it != porTarefa.cend(); ++it)
            temTarefa = temTarefa || it.key().startsWith(prefixo);
        if (!temTarefa)
            continue;
        // Phase row: "F", the masked phase code, the phase title, and that phase's sums.
        linhas->addRow(QVariantList{QStringLiteral("F"), CodigoMGI::DaFase(fase).mascarado(),
                                    QStringLiteral("FASE %1 - %2").arg(fase).arg(NomeFaseMGI(fase))} +
                       fases[fase - 1].colunas());
        // QMap iterates by key, so tasks come out in code order under their phase.
        for (auto it = porTarefa.cbegin(); it != porTarefa.cend(); ++it)
            if (it.key().startsWith(prefixo))
                linhas->addRow(QVariantList{QStringLiteral("T"),
                                            CodigoMGI(it.key() + QStringLiteral("000")).mascarado(),
                                            descTarefas.value(it.key())} +
                               it.value().colunas());
    }
    // Decided from the actions counted, not from the rows. An unfiltered journey with tasks but no
    // actions lists its empty tasks and still shows the "no action" line.
    const bool vazio = jornadaToda.total == 0;

    Report r(QStringLiteral("rptGeral"));
    cabecalho(r, QStringLiteral("RELATÓRIO SINTÉTICO DAS AÇÕES"), filtro);
    const double w = r.contentWidth();
    // Columns: level, description; actions by status and all; hours; days; share concluded.
    const std::array<double, 16> xs{0, 46, 250, 298, 352, 402, 454, 490, 526, 562, 606, 642, 678, 722, w, w};
    // 28 points high: group headings from y 1 to 11, a rule at 11.5, captions from 14 to 25, and a
    // closing rule at 27.
    ReportBand *col = r.addColumnHeader(28, QStringLiteral("bndColunas"));
    titulosColunas(col, xs[2], xs[7], QStringLiteral("AÇÕES POR STATUS"));
    titulosColunas(col, xs[7], xs[10], QStringLiteral("EM HORAS"));
    titulosColunas(col, xs[10], xs[13], QStringLiteral("EM DIAS"));
    const QStringList legendas{
        QStringLiteral("NÍVEL"),     QStringLiteral("FASE / TAREFA"), QStringLiteral("ABERTO"),
        QStringLiteral("ANDAMENTO"), QStringLiteral("ATRASADO"),      QStringLiteral("CONCLUÍDO"),
        QStringLiteral("TOTAL"),     QStringLiteral("PRE"),           QStringLiteral("REA"),
        QStringLiteral("DIF"),       QStringLiteral("PRE"),           QStringLiteral("REA"),
        QStringLiteral("DIF"),       QStringLiteral("CONCLUÍDAS")};
    // Caption i spans xs[i] to xs[i+1], less a 2-point gap. Only level and description stay
    // left-aligned.
    for (int i = 0; i < legendas.size(); ++i) {
        ReportText *t = legenda(col, {xs[i], 14, xs[i + 1] - xs[i] - 2, 11}, legendas.at(i));
        if (i >= 2)
            t->setAlignment(Qt::AlignCenter);
    }
    col->addLine({0, 27}, {w, 27});

    // Captured by beforePrint so each row can restyle the same field objects.
    ReportText *nivel = nullptr;
    ReportText *desc = nullptr;
    QList<ReportText *> numeros;
    // The body takes ownership of the row table, so linhas must not be used after this.
    r.body()->setSource(std::move(linhas));
    ReportBand *det = r.body()->addDetail(15, QStringLiteral("bndLinha"));
    nivel =
        campo(det, {xs[0], 2, xs[1] - xs[0] - 2, 11}, QStringLiteral("NIVEL"), QStringLiteral("txtNivel"));
    desc = textoCrescente(det, {xs[1], 2, xs[2] - xs[1] - 4, 11}, QStringLiteral("DESCRICAO"),
                          QStringLiteral("txtDescricao"));
    // Column i sits between xs[i-1] and xs[i]. ABERTO (i = 3) falls at xs[2]..xs[3], under caption
    // 2, and PERC ends at the right edge.
    for (int i = 3; i < kColunasSintetico.size(); ++i) {
        ReportText *t = campo(det, {xs[i - 1], 2, xs[i] - xs[i - 1] - 2, 11}, kColunasSintetico.at(i),
                              QStringLiteral("txt") + kColunasSintetico.at(i));
        t->setAlignment(Qt::AlignCenter);
        numeros << t;
    }
    // Runs for every row. It reads TIPO from the band's current row to shade phase rows darker and
    // set their text in bold.
    det->setBeforePrint([nivel, desc, numeros](ReportBand &band, bool &) {
        const bool fase = band.value(QStringLiteral("TIPO")).toString() == QLatin1String("F");
        band.setBackground(fase ? kFundoFaseRel : kFundoTarefaRel);
        band.setKeepWithNext(fase); // a phase opens the page of its first task
        nivel->setBold(fase);
        desc->setBold(fase);
        for (ReportText *t : numeros)
            t->setBold(fase);
    });

    // The journey's totals, or that there is nothing to count.
    ReportBand *soma = r.addSummary(vazio ? 24 : 20, QStringLiteral("bndTotal"));
    // The summary always opens with a rule across the full width.
    soma->addLine({0, 1}, {w, 1});
    // Wording tells the reader whether the journey is empty or only the filter matched nothing.
    if (vazio) {
        BlocosRelatorio::rotulo(soma, {0, 6, w, 12},
                                filtro.condicao.isEmpty() ? QStringLiteral("Nenhuma ação nesta jornada.")
                                                          : QStringLiteral("Nenhuma ação neste filtro."),
                                false)
            ->setName(QStringLiteral("txtVazio"));
    } else {
        ReportText *t =
            BlocosRelatorio::rotulo(soma, {xs[1], 5, 110, 11}, QStringLiteral("TOTAL DA JORNADA"));
        t->setName(QStringLiteral("lblTotalJornada"));
        // Twelve values placed at xs[i+2]..xs[i+3], the same slots as the detail columns. They are
        // named txtTotal plus the matching kColunasSintetico name.
        const QVariantList totais = jornadaToda.colunas();
        for (int i = 0; i < totais.size(); ++i) {
            ReportText *v = BlocosRelatorio::rotulo(soma, {xs[i + 2], 5, xs[i + 3] - xs[i + 2] - 2, 11},
                                                    totais.at(i).toString(), false);
            v->setName(QStringLiteral("txtTotal") + kColunasSintetico.at(i + 3));
            v->setBold(true);
            v->setAlignment(Qt::AlignCenter);
        }
    }
    // Any error from preparing reaches the caller through erro, and a null document means no
    // report.
    return r.prepare(erro);
}

// ---------------------------------------------------------------- analytic

TfrmRelAnaliticoAcoesMGI::TfrmRelAnaliticoAcoesMGI(QWidget *parent)
    : RelatorioAcoesMGI(QStringLiteral("frmRelAnaliticoAcoesMGI"), parent)
{
    // Bound per action through ID_DETMGI. Occurrences on the same date keep their insertion order
    // through the id.
    qryOcorrencias = consulta(
        QStringLiteral("qryOcorrencias"),
        QStringLiteral(
            "SELECT ID_ITEMDETMGI, DESC_ITEMDETMGI, DTAINI_ITEMDETMGI, LINK_ITEMDETMGI FROM "
            "itemjornadamgi WHERE ID_DETMGI = :ID_DETMGI ORDER BY DTAINI_ITEMDETMGI, ID_ITEMDETMGI"));
    // Keeps frmRelAnaliticoAcoesMGI pointing at this form.
    m_instancia.registrar(frmRelAnaliticoAcoesMGI, this);
}

TfrmRelAnaliticoAcoesMGI::~TfrmRelAnaliticoAcoesMGI() = default;

// The report walks qryAcoes itself. Groups on the code's first character and first three
// characters head each phase and task. The detail band recomputes its values from the current row,
// and an occurrence subsection follows each action.
std::shared_ptr<ReportDocument> TfrmRelAnaliticoAcoesMGI::Preparar(QString *erro)
{
    int jornada = 0;
    FiltroAcoesMGI filtro;
    if (!abrirAcoes(&jornada, &filtro, erro))
        return {};
    const QHash<QString, QString> descTarefas = tarefas(jornada, erro);
    // Taken right after opening, before the report moves the cursor.
    const bool vazio = qryAcoes->isEmpty();

    Report r(QStringLiteral("rptGeral"));
    cabecalho(r, QStringLiteral("RELATÓRIO ANALÍTICO DAS AÇÕES"), filtro);
    const double w = r.contentWidth();
    // Columns: code, description, person; start, limit, conclusion; status; hours; days.
    const std::array<double, 15> xs{0, 44, 246, 336, 386, 436, 488, 548, 582, 616, 660, 694, 728, w, w};
    // Same 28-point layout as the synthetic header. Here CRONOGRAMA covers the three date columns.
    ReportBand *col = r.addColumnHeader(28, QStringLiteral("bndColunas"));
    titulosColunas(col, xs[3], xs[6], QStringLiteral("CRONOGRAMA"));
    titulosColunas(col, xs[7], xs[10], QStringLiteral("EM HORAS"));
    titulosColunas(col, xs[10], xs[13], QStringLiteral("EM DIAS"));
    const QStringList legendas{
        QStringLiteral("CÓDIGO"), QStringLiteral("AÇÃO"),   QStringLiteral("RESPONSÁVEL"),
        QStringLiteral("INÍCIO"), QStringLiteral("LIMITE"), QStringLiteral("CONCLUSÃO"),
        QStringLiteral("STATUS"), QStringLiteral("PRE"),    QStringLiteral("REA"),
        QStringLiteral("DIF"),    QStringLiteral("PRE"),    QStringLiteral("REA"),
        QStringLiteral("DIF")};
    // Only code, action and person stay left-aligned.
    for (int i = 0; i < legendas.size(); ++i) {
        ReportText *t = legenda(col, {xs[i], 14, xs[i + 1] - xs[i] - 2, 11}, legendas.at(i));
        if (i >= 3)
            t->setAlignment(Qt::AlignCenter);
    }
    col->addLine({0, 27}, {w, 27});

    ReportSection *corpo = r.body();
    // The body iterates qryAcoes directly, which is why the query stays open until prepare
    // returns.
    corpo->setDataset(qryAcoes);
    Dataset *acoes = qryAcoes;
    // Reads whichever row the report is printing. Group keys and beforePrint handlers therefore
    // all see that row.
    auto codigoAtual = [acoes] { return acoes->value(QStringLiteral("CODIGO_DETMGI")).toString(); };

    // Each phase under its name, each task under its code and description.
    ReportGroup *fase = corpo->addGroup([codigoAtual] { return QVariant(codigoAtual().left(1)); });
    // Its text is set in beforePrint because the phase name comes from the code, not from a
    // column.
    ReportBand *cabFase = fase->addHeader(16, QStringLiteral("bndFase"));
    cabFase->setBackground(kFundoFaseRel);
    ReportText *txtFase = BlocosRelatorio::rotulo(cabFase, {2, 2, w - 4, 12}, QString(), false);
    txtFase->setName(QStringLiteral("txtFase"));
    txtFase->setBold(true);
    cabFase->setBeforePrint([txtFase, codigoAtual](ReportBand &, bool &) {
        const int n = CodigoMGI(codigoAtual()).numeroFase();
        txtFase->setText(QStringLiteral("FASE %1 - %2").arg(n).arg(NomeFaseMGI(n)));
    });
    // Actions come ordered by code, so every action of a task is contiguous, and a task header
    // prints each time the first three characters change.
    ReportGroup *tarefa = corpo->addGroup([codigoAtual] { return QVariant(codigoAtual().left(3)); });
    ReportBand *cabTarefa = tarefa->addHeader(15, QStringLiteral("bndTarefa"));
    cabTarefa->setBackground(kFundoTarefaRel);
    ReportText *txtNivelTarefa =
        BlocosRelatorio::rotulo(cabTarefa, {xs[0], 2, xs[1] - 2, 11}, QString(), false);
    txtNivelTarefa->setName(QStringLiteral("txtNivelTarefa"));
    txtNivelTarefa->setBold(true);
    ReportText *txtTarefa = BlocosRelatorio::rotulo(cabTarefa, {xs[1], 2, w - xs[1], 11}, QString(), false);
    txtTarefa->setName(QStringLiteral("txtTarefa"));
    txtTarefa->setBold(true);
    txtTarefa->setWordWrap(true);
    txtTarefa->setAutoStretch(true);
    txtTarefa->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // descTarefas is captured by value, so the map outlives this function inside the report.
    cabTarefa->setBeforePrint([txtNivelTarefa, txtTarefa, codigoAtual, descTarefas](ReportBand &, bool &) {
        const QString prefixo = codigoAtual().left(3);
        txtNivelTarefa->setText(CodigoMGI(prefixo + QStringLiteral("000")).mascarado());
        txtTarefa->setText(descTarefas.value(prefixo));
    });

    // Code, status and the computed columns are plain labels filled in beforePrint. The dates,
    // description and person are bound to columns.
    ReportBand *det = corpo->addDetail(15, QStringLiteral("bndAcao"));
    ReportText *nivel = BlocosRelatorio::rotulo(det, {xs[0], 2, xs[1] - 2, 11}, QString(), false);
    nivel->setName(QStringLiteral("txtNivel"));
    textoCrescente(det, {xs[1], 2, xs[2] - xs[1] - 4, 11}, QStringLiteral("DESC_DETMGI"),
                   QStringLiteral("txtAcao"));
    textoCrescente(det, {xs[2], 2, xs[3] - xs[2] - 4, 11}, QStringLiteral("RESPONSAVEL"),
                   QStringLiteral("txtResponsavel"));
    // Same order as captions 3 to 5, which puts the limit at index 1.
    const char *datas[] = {"DTAINI_DETMGI", "DTALIM_DETMGI", "DTAFIM_DETMGI"};
    QList<ReportText *> txtDatas;
    for (int i = 0; i < 3; ++i) {
        ReportText *t =
            campo(det, {xs[3 + i], 2, xs[4 + i] - xs[3 + i] - 2, 11}, QString::fromLatin1(datas[i]),
                  QStringLiteral("txt") + QString::fromLatin1(datas[i]));
        t->setAlignment(Qt::AlignCenter);
        txtDatas << t;
    }
    // Slots 6 to 12: status, then hours and days, each as planned, realised and difference.
    const QStringList nomes{QStringLiteral("txtStatus"), QStringLiteral("txtHPRE"), QStringLiteral("txtHREA"),
                            QStringLiteral("txtHDIF"),   QStringLiteral("txtDPRE"), QStringLiteral("txtDREA"),
                            QStringLiteral("txtDDIF")};
    QList<ReportText *> valores;
    for (int i = 0; i < nomes.size(); ++i) {
        ReportText *t =
            BlocosRelatorio::rotulo(det, {xs[6 + i], 2, xs[7 + i] - xs[6 + i] - 2, 11}, QString(), false);
        t->setName(nomes.at(i));
        t->setAlignment(Qt::AlignCenter);
        valores << t;
    }
    ReportText *limite = txtDatas.at(1);
    // Rebuilds the action from the current row for every printed action, so no state is kept
    // between rows.
    det->setBeforePrint([acoes, nivel, limite, valores](ReportBand &, bool &) {
        const AcaoRelMGI a = acaoDaLinha(*acoes);
        nivel->setText(CodigoMGI(a.codigo).mascarado());
        const QString status = a.statusTexto();
        // An overdue limit in red, as the manager shows it; "ATRASADO" in red.
        limite->setColor(a.limite.isValid() && LimiteVencidoMGI(a.status, a.limite, Clock::now())
                             ? QColor(Qt::red)
                             : QColor(Qt::black));
        // Status is the text the manager shows, so an in-progress action past its limit reads
        // "ATRASADO".
        valores.at(0)->setText(status);
        valores.at(0)->setColor(status == QLatin1String("ATRASADO") ? QColor(Qt::red) : QColor(Qt::black));
        // The differences and their arrows once the action has begun; the arrows once concluded.
        auto diferenca = [&a](qint64 d) {
            // An open action shows "-". In progress it shows the bare number, and only a concluded
            // action gets SetaMGI's mark. Example: 8 planned hours and 10 realised give "2" in
            // progress, or "2" plus the mark once concluded.
            if (a.status == 0)
                return QStringLiteral("-");
            const QString seta = a.status >= 2 ? SetaMGI(d) : QString();
            return seta.isEmpty() ? QString::number(d) : QString::number(d) + u' ' + seta;
        };
        valores.at(1)->setText(QString::number(a.horas));
        valores.at(2)->setText(QString::number(a.realizadas));
        valores.at(3)->setText(diferenca(a.realizadas - a.horas));
        const qint64 dpre = a.diasPrevistos();
        const qint64 drea = a.diasRealizados();
        // Realised days exist only for concluded actions, so the day difference is "-" until
        // conclusion or when a date is missing.
        valores.at(4)->setText(dpre < 0 ? QStringLiteral("-") : QString::number(dpre));
        valores.at(5)->setText(drea < 0 ? QStringLiteral("-") : QString::number(drea));
        valores.at(6)->setText(dpre < 0 || drea < 0 ? QStringLiteral("-") : diferenca(drea - dpre));
    });

    // The occurrences of the action, by date, under it.
    ReportSection *ocorrencias = corpo->addSubDetail(QStringLiteral("secOcorrencias"));
    // Occurrences are read from their own dataset and matched to each action by ID_DETMGI.
    ocorrencias->setDataset(qryOcorrencias, true);
    ocorrencias->linkToParent(QStringLiteral("ID_DETMGI"), QStringLiteral("ID_DETMGI"));
    // Each line names itself: a heading band of its own could be left alone at a page's foot.
    ReportBand *oc = ocorrencias->addDetail(13, QStringLiteral("bndOcorrencia"));
    oc->setKeepTogether(true); // an occurrence's few lines are never parted between pages
    // The label starts at the action column, followed by the date, the description up to the
    // status column, and the link in italics out to the right edge.
    legenda(oc, {xs[1], 2, 56, 10}, QStringLiteral("OCORRÊNCIA"));
    campo(oc, {xs[1] + 58, 1, 48, 11}, QStringLiteral("DTAINI_ITEMDETMGI"),
          QStringLiteral("txtDataOcorrencia"));
    textoCrescente(oc, {xs[1] + 108, 1, xs[6] - xs[1] - 112, 11}, QStringLiteral("DESC_ITEMDETMGI"),
                   QStringLiteral("txtOcorrencia"));
    textoCrescente(oc, {xs[6], 1, w - xs[6], 11}, QStringLiteral("LINK_ITEMDETMGI"),
                   QStringLiteral("txtLink"))
        ->setItalic(true);

    // Only when the journey or filter yields no action. Otherwise the analytic report has no
    // summary.
    if (vazio) {
        ReportBand *nada = r.addSummary(24, QStringLiteral("bndVazio"));
        BlocosRelatorio::rotulo(nada, {0, 6, w, 12},
                                filtro.condicao.isEmpty() ? QStringLiteral("Nenhuma ação nesta jornada.")
                                                          : QStringLiteral("Nenhuma ação neste filtro."),
                                false)
            ->setName(QStringLiteral("txtVazio"));
    }
    auto doc = r.prepare(erro);
    // Closed only after prepare, because prepare reads qryAcoes row by row.
    qryAcoes->close();
    return doc;
}
