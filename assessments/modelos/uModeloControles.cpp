#include "uModeloControles.h"

#include "ui_uModeloControles.h"

#include "Connection.h"
#include "Dataset.h"
#include "DiagnosticoAtual.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "Modelos.h"
#include "Servicos.h"
#include "TextosModelos.h"
#include "uDetalheControle.h"
#include "uImportarPergunta.h"
#include "uLogAcoes.h"

#include <QPushButton>
#include <QTableView>

TfrmModeloControles *frmModeloControles = nullptr;

namespace {
const QString kIdControle = QStringLiteral("ID_ITEMMATURIDADE");
const QString kPergunta = QStringLiteral("DESC_ITEMMATURIDADE");
} // namespace

TfrmModeloControles::TfrmModeloControles(QWidget *parent)
    : ListaOrdenada(parent), ui(std::make_unique<Ui::TfrmModeloControles>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmModeloControles"));
    dbgDados = ui->dbgDados;
    qryItemMat = Servicos::novoDataset(this);
    qryItemMat->setObjectName(QStringLiteral("qryItemMat"));
    Modelos::ConfigurarControles(*qryItemMat);

    // Every column is sized from a minimum width of 30.
    DeclaracaoLista d;
    d.dataset = qryItemMat;
    d.grade = dbgDados;
    d.chave = kIdControle;
    d.colunas = {{QStringLiteral("ORDEM"), QStringLiteral("ORD"), 0, Qt::AlignCenter},
                 {kPergunta, QStringLiteral("DESCRIÇÃO DO CONTROLE"), 30},
                 {QStringLiteral("DESC_ESCOPO"), QStringLiteral("ESCOPO"), 30}};
    d.erroExcluir = TextosModelos::ERRO_EXCLUIR_CONTROLE;
    declararLista(d);
    setRestauraMenuAoFechar(false);

    connect(dbgDados, &QTableView::doubleClicked, this, &TfrmModeloControles::spbEditarClick);
    connect(ui->spbPerguntas, &QPushButton::clicked, this, &TfrmModeloControles::spbPerguntasClick);
    m_instancia.registrar(frmModeloControles, this);
}

TfrmModeloControles::~TfrmModeloControles() = default;

void TfrmModeloControles::aoMostrar()
{
    Connection *c = Servicos::conexao();
    if (!c)
        return;
    if (qryItemMat->connection() != c)
        qryItemMat->setConnection(c);
    m_modelo = DiagnosticoAtual::instancia().modelo();
    m_area = DiagnosticoAtual::instancia().area();
    ui->lblCabecalho->setText(Modelos::TituloModelo(*c, m_modelo) + QStringLiteral(" - ") +
                              Modelos::NomeArea(*c, m_area));
    if (!Modelos::AbrirControles(*qryItemMat, m_area))
        Dialogs::error(qryItemMat->lastError());
    qryItemMat->first();
    dbgDados->setFocus();
}

void TfrmModeloControles::Recarregar(int idControle)
{
    recarregar(idControle);
}

EscopoOrdem TfrmModeloControles::escopo() const
{
    return Modelos::EscopoControles(m_area);
}

EditorLinha *TfrmModeloControles::editor()
{
    if (!frmDetalheControle)
        new TfrmDetalheControle(window()); // becomes frmDetalheControle
    return frmDetalheControle;
}

void TfrmModeloControles::preencherNovo()
{
    qryItemMat->setValue(QStringLiteral("ID_LICENCIADO"), nID_Licenciado);
    qryItemMat->setValue(QStringLiteral("ID_MODMATURIDADE"), m_modelo);
    qryItemMat->setValue(QStringLiteral("ID_GRUMATURIDADE"), m_area);
}

QString TfrmModeloControles::acaoExclusao() const
{
    return LOG_EXCLUIU_CONTROLE;
}

QString TfrmModeloControles::detalheExclusao() const
{
    Connection *c = Servicos::conexao();
    return LOG_DET_PREFIXO_MODELO + (c ? Modelos::TituloModelo(*c, m_modelo) : QString()) + u'\r' +
           (c ? Modelos::NomeArea(*c, m_area) : QString()) + u'\r' + qryItemMat->value(kPergunta).toString();
}

void TfrmModeloControles::linhaAtualMudou() {}

void TfrmModeloControles::spbPerguntasClick()
{
    if (m_area <= 0)
        return;
    if (!frmImportarPergunta)
        new TfrmImportarPergunta(window()); // becomes frmImportarPergunta
    const QMetaObject::Connection ligacao = connect(frmImportarPergunta, &TfrmImportarPergunta::importado,
                                                    this, &TfrmModeloControles::Recarregar);
    frmImportarPergunta->AbrirModelo(m_area);
    disconnect(ligacao);
}
