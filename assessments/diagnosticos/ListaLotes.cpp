/*
 * Supplies the shared list of runs that each kind subclasses: three datasets made up front, a grid
 * over qryCenario whose delegate draws answer bars and whole dates, and an edit panel bound to the
 * current run. lerRespostas fills a hash of answer counts per run, which the delegate reads
 * through larguraBarra on every paint, so bars only appear after it has run on an opened
 * qryMaturidade. montarGrade and montarEdicao set the grid, panel, binder, deadline box and guard
 * that the panel methods use, so both must run first. The event filter and the Esc handling keep
 * the grid and the window from bypassing an open edit.
 */
#include "ListaLotes.h"

#include "BarraRespostas.h"
#include "CampoData.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "Diagnosticos.h"
#include "Gravacao.h"
#include "GuardaDigitado.h"
#include "ParteJanela.h"
#include "Servicos.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableView>

#include <algorithm>
#include <utility>

namespace {

const QColor kLoteAtrasado(0xFF, 0x80, 0x80);

// Paints the bar column of the grid of runs as the run's answer bar instead
// of its own value (a late run's colours come from the model's rule).
class PintorLotes : public PintorSelecao
{
public:
    PintorLotes(const ListaLotes *lista, DatasetModel *modelo, QString id, QString barra, QStringList datas)
        : PintorSelecao(modelo), m_lista(lista), m_modelo(modelo), m_id(std::move(id)),
          m_barra(std::move(barra)), m_datas(std::move(datas))
    {
    }

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        Dataset *ds = m_modelo->dataset();
        QStyleOptionViewItem opcao = option;
        initStyleOption(&opcao, index);
        const int campo = m_modelo->fieldForColumn(index.column());
        // The bar column is recognised by its field rather than by its column position.
        const bool barra = campo == ds->fieldIndex(m_barra);
        // The text is cleared so the base drawing paints only the background and selection under
        // the bar.
        if (barra)
            opcao.text.clear();
        // A date held with its time of day reads as the date alone.
        const FieldDef *def = ds->fieldDef(campo);
        // Only non-null values of fields listed in m_datas are rewritten; a null date keeps the
        // base text.
        if (const QVariant v = ds->rowValue(index.row(), campo);
            def && !v.isNull() && m_datas.contains(def->name, Qt::CaseInsensitive))
            opcao.text = v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        const QWidget *grade = opcao.widget;
        (grade ? grade->style() : QApplication::style())
            ->drawControl(QStyle::CE_ItemViewItem, &opcao, p, grade);
        if (!barra)
            return;
        const int largura = m_lista->larguraBarra(ds->rowValue(index.row(), ds->fieldIndex(m_id)).toInt());
        // -1 means qryMaturidade had no row for this run, so the cell stays blank.
        if (largura >= 0)
            PintarBarraRespostas(p, option.rect, largura);
    }

private:
    const ListaLotes *m_lista;
    DatasetModel *m_modelo;
    QString m_id, m_barra;
    QStringList m_datas;
};

} // namespace

ListaLotes::ListaLotes(const Tipo &tipo, QWidget *parent) : FormDocado(parent), m_tipo(tipo)
{
    const auto dataset = [&](const char *nome) {
        auto *ds = Servicos::novoDataset(this);
        ds->setObjectName(QLatin1String(nome));
        return ds;
    };
    qryCenario = dataset("qryCenario");
    qryMaturidade = dataset("qryMaturidade");
    qryAREADIAG = dataset("qryAREADIAG");
}

ListaLotes::~ListaLotes() = default;

void ListaLotes::montarGrade(QTableView *grade, QList<GradeDataset::Coluna> colunas, const QStringList &datas)
{
    m_grade = grade;
    // A date reads whole however narrow the grid: the column never goes below it.
    const int larguraData = grade->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) + 16;
    for (GradeDataset::Coluna &col : colunas)
        if (datas.contains(col.campo))
            col.largura = std::max(col.largura, larguraData);
    auto *modelo = new DatasetModel(qryCenario, grade);
    // a late run in light red: its text, and its background when selected
    if (!m_tipo.atraso.isEmpty())
        modelo->addColorRule({.field = m_tipo.atraso,
                              .when = [](const QVariant &v) { return v.toInt() > 0; },
                              .foreground = kLoteAtrasado,
                              .selectedBackground = kLoteAtrasado});
    (new GradeDataset(grade, modelo))->setColunas(colunas);
    // The delegate keeps this list to read bar widths, so the bars follow m_respostas.
    grade->setItemDelegate(new PintorLotes(this, modelo, m_tipo.id, m_tipo.barra, datas));
    grade->verticalHeader()->setDefaultSectionSize(22);
    setGradeAjustada(grade);
    // Filtered so that eventFilter can swallow double clicks while the panel is open.
    grade->viewport()->installEventFilter(this);
}

void ListaLotes::lerRespostas()
{
    // Rebuilt from scratch; a run listed twice keeps the counts of its last row.
    m_respostas.clear();
    const int id = qryMaturidade->fieldIndex(m_tipo.id);
    const int resp = qryMaturidade->fieldIndex(QStringLiteral("RESP"));
    const int nao = qryMaturidade->fieldIndex(QStringLiteral("NAORESP"));
    for (int r = 0, n = qryMaturidade->recordCount(); r < n; ++r)
        m_respostas.insert(qryMaturidade->rowValue(r, id).toInt(), {qryMaturidade->rowValue(r, resp).toInt(),
                                                                    qryMaturidade->rowValue(r, nao).toInt()});
    // Repaints because the delegate reads the hash only when painting.
    if (m_grade)
        m_grade->viewport()->update();
}

int ListaLotes::larguraBarra(int idLote) const
{
    const auto it = m_respostas.constFind(idLote);
    if (it == m_respostas.cend())
        return -1;
    return Diagnosticos::LarguraBarraRespostas(it->first, it->second);
}

int ListaLotes::atual() const
{
    // 0 when the dataset is closed or has no current row, which abrirEdicao treats as no run.
    return qryCenario->isActive() && qryCenario->recNo() >= 0 ? qryCenario->value(m_tipo.id).toInt() : 0;
}

void ListaLotes::montarEdicao(CampoData *caixaPrazo)
{
    m_painel = parteJanela<QWidget>(this, "pnlEdicao");
    m_topo = parteJanela<QWidget>(this, "pnlTopo");
    m_titulo = parteJanela<QLineEdit>(this, "edtTitulo");
    m_binder = new DataBinder(qryCenario, this);
    // Auto edit is off: the run enters edit only through abrirEdicao, which calls edit itself.
    m_binder->setAutoEdit(false);
    m_binder->bind(m_titulo, m_tipo.titulo);
    m_binder->bind(parteJanela<QLineEdit>(this, "edtRespEdicao"), m_tipo.respEdicao);
    m_binder->bind(parteJanela<QLineEdit>(this, "edtRespValidacao"), m_tipo.respValidacao);
    m_prazo = caixaPrazo;
    m_prazo->setDataset(qryCenario);
    // what is typed in the panel is asked about before Esc drops it
    m_guarda = new GuardaDigitado(this);
    // The guard is not marked when shown; abrirEdicao marks it after the panel has been filled.
    m_guarda->setMarcaAoMostrar(false);

    const auto botao = [this](const char *nome, auto acao) {
        connect(parteJanela<QAbstractButton>(this, nome), &QAbstractButton::clicked, this, acao);
    };
    botao("spbNovo", [this] { novo(); });
    botao("spbEditar", [this] { editar(); });
    botao("spbExcluir", [this] { excluir(); });
    botao("spbAbrir", [this] { abrir(); });
    botao("spbVoltar", [this] { close(); });
    botao("btnSalvar", [this] { salvar(); });
    botao("btnVoltarEdicao", [this] { voltarEdicao(); });
}

bool ListaLotes::abrirEdicao()
{
    // Edit is entered before load, so the binder fills the panel from the row in edit; a failed
    // edit leaves the panel hidden.
    if (atual() <= 0 || !qryCenario->edit())
        return false;
    m_binder->load();
    m_prazo->mostrar();
    m_painel->show();
    m_guarda->marcar();
    // The top buttons are disabled so no other action starts while the run is in edit.
    m_topo->setEnabled(false);
    m_titulo->setFocus();
    return true;
}

bool ListaLotes::gravarEdicao(const QString &erro)
{
    // On a refused save the panel keeps what was typed, and the row stays pending for voltarEdicao
    // to cancel.
    if (!GravarDataset(qryCenario, erro))
        return false;
    fecharEdicao();
    return true;
}

void ListaLotes::fecharEdicao()
{
    m_painel->hide();
    // Forgetting the guard stops it from asking about the closed panel.
    m_guarda->esquecer();
    m_topo->setEnabled(true);
    m_grade->setFocus();
}

void ListaLotes::voltarEdicao()
{
    qryCenario->cancelUpdates(); // the edit, and what a refused save left pending
    // Reloaded after the cancel, so the panel and the deadline box show the stored values instead
    // of the dropped edit.
    m_binder->load();
    m_prazo->mostrar();
    fecharEdicao();
}

bool ListaLotes::eventFilter(QObject *objeto, QEvent *evento)
{
    // The run being edited is stored or dropped first: while the panel is open
    // a double click on the grid opens no run (the edit would go unasked).
    if (m_grade && objeto == m_grade->viewport() && evento->type() == QEvent::MouseButtonDblClick &&
        m_painel && m_painel->isVisible()) {
        m_titulo->setFocus();
        return true;
    }
    return FormDocado::eventFilter(objeto, evento);
}

void ListaLotes::keyPressEvent(QKeyEvent *event)
{
    // the guard has asked already: Esc leaves the edit, not the window
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && m_painel &&
        m_painel->isVisible()) {
        voltarEdicao();
        event->accept();
        return;
    }
    FormDocado::keyPressEvent(event);
}
