/*
 * Builds the landscape report of the suppliers the register shows, each followed by its contracts.
 * Preparar reads every contract of the open controller in one query and groups the rows in memory
 * by supplier key in a ContratosPorFornecedor. That source feeds a sub-detail section linked to
 * each supplier row by ID_FORNECEDOR. setFornecedores must be called first: without an open
 * supplier dataset, Preparar returns an empty pointer and an error text. The page header carries
 * the controller's name and the register's Exibir text.
 */
#include "uRelatorioFornecedor.h"

#include "ControladorAtual.h"
#include "Dataset.h"
#include "Fornecedores.h"
#include "FuncoesBase.h"
#include "Report.h"
#include "ReportDocument.h"
#include "ReportElements.h"
#include "ReportSource.h"

TfrmRelatorioFornecedor *frmRelatorioFornecedor = nullptr;

namespace {

// The contracts of every listed supplier read at once and handed to each
// supplier's band by its key, so a long listing costs one query.
class ContratosPorFornecedor : public ReportSource
{
public:
    // The order of these names is the order of the values in each stored row. STATUS must stay
    // last, because carregar reads all the others from the dataset and appends STATUS as computed
    // text.
    static inline const QStringList kColunas{QStringLiteral("NUMERO_CONTRATOFOR"),
                                             QStringLiteral("TITULO_CONTRATOFOR"),
                                             QStringLiteral("RESPONSAVEL_CONTRATOFOR"),
                                             QStringLiteral("DTAINI_CONTRATOFOR"),
                                             QStringLiteral("DTAFIM_CONTRATOFOR"),
                                             QStringLiteral("ESCOPO_CONTRATOFOR"),
                                             QStringLiteral("STATUS")};

    void carregar(Dataset &ds)
    {
        QVector<int> campos;
        // kColunas.size() - 1 skips STATUS, which is built below from STATUS_CONTRATOFOR instead
        // of being read.
        for (int i = 0; i < kColunas.size() - 1; ++i)
            campos << ds.fieldIndex(kColunas.at(i));
        const int fornecedor = ds.fieldIndex(QStringLiteral("ID_FORNECEDOR"));
        const int status = ds.fieldIndex(QStringLiteral("STATUS_CONTRATOFOR"));
        for (int r = 0, n = ds.recordCount(); r < n; ++r) {
            QVariantList linha;
            for (int c : std::as_const(campos))
                linha << ds.rowValue(r, c);
            linha << Fornecedores::StatusTexto(ds.rowValue(r, status));
            // Rows are appended in the query's order, so within one supplier the contracts stay
            // sorted by title and then by id. For example, two contracts of supplier 7 end up as
            // two rows in m_linhas[7].
            m_linhas[ds.rowValue(r, fornecedor).toInt()].append(linha);
        }
    }

    bool open() override
    {
        // A supplier without contracts has no entry, so value() returns an empty list and eof() is
        // true at once; its band prints no contract lines.
        m_atual = m_linhas.value(m_chave);
        m_cur = 0;
        return true;
    }
    bool eof() const override { return m_cur >= m_atual.size(); }
    void next() override { ++m_cur; }
    // Matching ignores case here, and value() upper-cases the name, so "titulo_contratofor" is
    // found by both. This holds only while every name in kColunas is upper case.
    bool hasField(const QString &name) const override { return kColunas.contains(name, Qt::CaseInsensitive); }
    QVariant value(const QString &name) const override
    {
        const int c = kColunas.indexOf(name.toUpper());
        return eof() || c < 0 ? QVariant() : m_atual.at(m_cur).value(c);
    }
    // The parameter's name is ignored: whatever the section passes (here PARAM, taken from the
    // parent row's ID_FORNECEDOR) becomes the key open() looks up.
    void setParam(const QString &, const QVariant &value) override { m_chave = value.toInt(); }

private:
    // Every contract by supplier key, filled once by carregar. m_atual holds the current
    // supplier's rows and m_cur the position within them.
    QHash<int, QVector<QVariantList>> m_linhas;
    QVector<QVariantList> m_atual;
    int m_chave = 0;
    int m_cur = 0;
};

} // namespace

TfrmRelatorioFornecedor::TfrmRelatorioFornecedor(QWidget *parent)
    : FormRelatorio(QStringLiteral("frmRelatorioFornecedor"), parent)
{
    // Every contract of the controller's suppliers, sorted by supplier first, so carregar's
    // grouping keeps each supplier's contracts in title order.
    qryContrato = consulta(
        QStringLiteral("qryContrato"),
        QStringLiteral("SELECT C.* FROM contratofornecedor C JOIN fornecedor F ON F.ID_FORNECEDOR = "
                       "C.ID_FORNECEDOR WHERE F.ID_CONTROLADOR = :CONTROLADOR ORDER BY C.ID_FORNECEDOR, "
                       "C.TITULO_CONTRATOFOR, C.ID_CONTRATOFOR"));
    m_instancia.registrar(frmRelatorioFornecedor, this);
}

TfrmRelatorioFornecedor::~TfrmRelatorioFornecedor() = default;

void TfrmRelatorioFornecedor::setFornecedores(Dataset *fornecedores, const QString &titulo)
{
    m_fornecedores = fornecedores;
    m_titulo = titulo;
}

std::shared_ptr<ReportDocument> TfrmRelatorioFornecedor::Preparar(QString *erro)
{
    // QPointer turns a deleted dataset into null, so a register closed after setFornecedores is
    // caught here just like a missing one.
    if (!m_fornecedores || !m_fornecedores->isActive()) {
        if (erro)
            *erro = QStringLiteral("nenhum fornecedor a imprimir");
        return {};
    }
    conectar();
    // Uses the controller open at the time of printing. The join leaves out contracts of other
    // controllers' suppliers.
    qryContrato->setParam(QStringLiteral("CONTROLADOR"), nID_Controlador);
    if (!qryContrato->open()) {
        if (erro)
            *erro = qryContrato->lastError();
        return {};
    }
    auto contratos = std::make_unique<ContratosPorFornecedor>();
    contratos->carregar(*qryContrato);
    // Closed at once, because the rows now live in the source, which goes to the section further
    // down.
    qryContrato->close();

    Report r(QStringLiteral("rptFornecedor"));
    r.setOrientation(QPageLayout::Landscape);
    r.setTitle(QStringLiteral("RELATÓRIO DE TERCEIROS E CONTRATOS"));
    QFont fonte = r.defaultFont();
    fonte.setStyleStrategy(QFont::PreferNoShaping);
    fonte.setPointSizeF(8);
    r.setDefaultFont(fonte);
    const double w = r.contentWidth();

    ReportBand *cab = r.addPageHeader(82, QStringLiteral("bndCabecalho"));
    cab->addText({0, 0, 130, 12}, QStringLiteral("AGENTE DE TRATAMENTO:"), QStringLiteral("lblAgente"))
        ->setBold(true);
    cab->addText({132, 0, w - 132, 12},
                 ControladorAtual::instancia().valor(QStringLiteral("NME_CONTROLADOR")).toString(),
                 QStringLiteral("txtControlador"));
    cab->addText({0, 14, w / 2, 12}, QStringLiteral("LEI GERAL DE PROTEÇÃO DE DADOS"),
                 QStringLiteral("lblLei"));
    ReportText *titulo =
        cab->addText({0, 28, w / 2, 16}, QStringLiteral("RELATÓRIO DE TERCEIROS E CONTRATOS"),
                     QStringLiteral("lblTitulo"));
    titulo->setBold(true);
    titulo->setFontSize(11);
    ReportText *exibir = cab->addText({w / 2, 28, w / 2, 16}, m_titulo, QStringLiteral("lblExibir"));
    exibir->setBold(true);
    exibir->setFontSize(11);
    exibir->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cab->addLine({0, 48}, {w, 48});
    // Column starts are fractions of the printable width. For w = 800 they fall at 0, 272, 464,
    // 544 and 624; each column runs to the next start, and the last one runs to w.
    const double colunas[] = {0, 0.34 * w, 0.58 * w, 0.68 * w, 0.78 * w};
    const char *titulos[] = {"TERCEIRO / OPERADOR", "DPO (ENCARREGADO DE DADOS)", "DATA INICIO",
                             "DATA TÉRMINO", "STATUS FORNECEDOR"};
    // One heading per column. The width of the ith heading is the distance to the next start, e.g.
    // 272 for the first at w = 800.
    for (int i = 0; i < 5; ++i)
        cab->addText({colunas[i], 52, (i < 4 ? colunas[i + 1] : w) - colunas[i], 12},
                     QString::fromUtf8(titulos[i]))
            ->setBold(true);
    // This second heading row lines up with the contract band: CONTRATO is indented 12 like the
    // contract number, and the other two sit over their contract fields.
    cab->addText({colunas[0] + 12, 66, 200, 12}, QStringLiteral("CONTRATO"))->setBold(true);
    cab->addText({colunas[1], 66, colunas[2] - colunas[1], 12}, QStringLiteral("RESPONSÁVEL PELO CONTRATO"))
        ->setBold(true);
    cab->addText({colunas[4], 66, w - colunas[4], 12}, QStringLiteral("STATUS CONTRATO"))->setBold(true);
    cab->addLine({0, 80}, {w, 80});

    ReportBand *rod = r.addPageFooter(18, QStringLiteral("bndRodape"));
    rod->addLine({0, 2}, {w, 2});
    rod->addDate({0, 5, 120, 12});
    rod->addPageNumber({w - 120, 5, 120, 12}, QStringLiteral("Página %1"))
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    r.body()->setSource(std::make_unique<DatasetRowsSource>(m_fornecedores.data()));
    ReportBand *det = r.body()->addDetail(16, QStringLiteral("bndFornecedor"));
    det->setBackground(QColor(0xEE, 0xF3, 0xF8));
    const char *campos[] = {"NME_FORNECEDOR", "RESP_FORNECEDOR", "DTACAD_FORNECEDOR", "DTAEDI_FORNECEDOR",
                            "STATUS"};
    for (int i = 0; i < 5; ++i) {
        // Each field stops 4 short of the next column so adjacent texts do not touch. Only the
        // first field, the name, is bold.
        ReportText *t = det->addField({colunas[i], 2, (i < 4 ? colunas[i + 1] : w) - colunas[i] - 4, 12},
                                      QString::fromLatin1(campos[i]));
        t->setBold(i == 0);
    }

    ReportSection *sec = r.body()->addSubDetail(QStringLiteral("secContratos"));
    sec->setSource(std::move(contratos));
    // Each supplier row passes its ID_FORNECEDOR as PARAM, which ContratosPorFornecedor::setParam
    // takes as the key for open().
    sec->linkToParent(QStringLiteral("PARAM"), QStringLiteral("ID_FORNECEDOR"));
    // Two lines per contract within a band 28 high: number, title, responsible, dates and status
    // on top, then the scope in 7-point type below.
    ReportBand *linha = sec->addDetail(28, QStringLiteral("bndContrato"));
    linha->addField({12, 1, 70, 12}, QStringLiteral("NUMERO_CONTRATOFOR"));
    linha->addField({84, 1, colunas[1] - 88, 12}, QStringLiteral("TITULO_CONTRATOFOR"));
    linha->addField({colunas[1], 1, colunas[2] - colunas[1] - 4, 12},
                    QStringLiteral("RESPONSAVEL_CONTRATOFOR"));
    linha->addField({colunas[2], 1, colunas[3] - colunas[2] - 4, 12}, QStringLiteral("DTAINI_CONTRATOFOR"));
    linha->addField({colunas[3], 1, colunas[4] - colunas[3] - 4, 12}, QStringLiteral("DTAFIM_CONTRATOFOR"));
    linha->addField({colunas[4], 1, w - colunas[4], 12}, QStringLiteral("STATUS"));
    linha->addField({24, 14, colunas[1] - 28, 12}, QStringLiteral("ESCOPO_CONTRATOFOR"))->setFontSize(7);
    linha
        ->addField({colunas[1], 14, colunas[2] - colunas[1] - 4, 12},
                   QStringLiteral("RESPONSAVEL_CONTRATOFOR"))
        ->setFontSize(7);
    // A failure while laying out the report is reported through erro by prepare.
    return r.prepare(erro);
}
