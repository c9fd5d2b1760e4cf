/*
 * Searches the controls by a typed word and copies the chosen one into an area. AbrirModelo and
 * AbrirCenario set the mode, the target run and area, clear earlier results and run the dialog
 * modally. A search fills m_achadas and the list in the same order, so a list row indexes
 * m_achadas. An import sends the chosen control's id and the target to the model or run copy
 * routine, then emits importado with the new key and leaves the dialog open.
 */
#include "uImportarPergunta.h"

#include "ui_uImportarPergunta.h"

#include "Connection.h"
#include "Diagnosticos.h"
#include "Dialogs.h"
#include "JanelaPropria.h"
#include "Servicos.h"
#include "TextosModelos.h"

#include <QListWidget>
#include <QPushButton>

TfrmImportarPergunta *frmImportarPergunta = nullptr;

TfrmImportarPergunta::TfrmImportarPergunta(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmImportarPergunta>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmImportarPergunta"));
    // Kept where it was placed and not closed by Esc; Cancelar rejects it.
    new JanelaPropria(this, JanelaPropria::SemCentrar | JanelaPropria::SemEsc);
    connect(ui->spbBuscar, &QPushButton::clicked, this, &TfrmImportarPergunta::spbBuscarClick);
    connect(ui->spbImportar, &QPushButton::clicked, this, &TfrmImportarPergunta::spbImportarClick);
    connect(ui->spbCancelar, &QPushButton::clicked, this, &TfrmImportarPergunta::reject);
    // Enter in the word box searches, the same as Buscar.
    connect(ui->edtPalavra, &QLineEdit::returnPressed, this, &TfrmImportarPergunta::spbBuscarClick);
    m_instancia.registrar(frmImportarPergunta, this);
}

TfrmImportarPergunta::~TfrmImportarPergunta() = default;

void TfrmImportarPergunta::limpar()
{
    // Results and list are emptied together and Importar disabled, so list rows and m_achadas stay
    // aligned.
    m_achadas.clear();
    ui->lstPerguntas->clear();
    ui->spbImportar->setEnabled(false);
}

void TfrmImportarPergunta::AbrirModelo(int idArea)
{
    nTipoDiagnostico = 0;
    // Model mode has no run, so the run key is 0.
    m_cenario = 0;
    m_area = idArea;
    limpar();
    ui->edtPalavra->setFocus();
    exec();
}

void TfrmImportarPergunta::AbrirCenario(int idCenario, int idArea)
{
    nTipoDiagnostico = 1;
    m_cenario = idCenario;
    m_area = idArea;
    limpar();
    ui->edtPalavra->setFocus();
    exec();
}

void TfrmImportarPergunta::spbBuscarClick()
{
    // Emptied first, so a lost connection or a failed search leaves an empty list and Importar
    // disabled.
    limpar();
    Connection *c = Servicos::conexao();
    if (!c)
        return;
    QString erro;
    const std::optional<QList<Modelos::PerguntaEncontrada>> achadas =
        Modelos::BuscarPerguntas(*c, ui->edtPalavra->text(), &erro);
    if (!achadas) {
        Dialogs::error(TextosModelos::ERRO_BUSCAR + erro);
        return;
    }
    m_achadas = *achadas;
    for (const Modelos::PerguntaEncontrada &p : std::as_const(m_achadas))
        ui->lstPerguntas->addItem(p.pergunta);
    // The first result is selected so Importar works at once; with no result the button stays
    // disabled.
    if (!m_achadas.isEmpty()) {
        ui->lstPerguntas->setCurrentRow(0);
        ui->spbImportar->setEnabled(true);
    }
}

void TfrmImportarPergunta::spbImportarClick()
{
    const int linha = ui->lstPerguntas->currentRow();
    Connection *c = Servicos::conexao();
    // Guards against no selection (row -1), a row outside the results and a lost connection.
    if (!c || linha < 0 || linha >= m_achadas.size())
        return;
    QString erro;
    const int origem = m_achadas.at(linha).id;
    // another copy (another control, area or run) is not the one left unknown
    const QList<int> copia{nTipoDiagnostico, origem, m_cenario, m_area};
    m_lote.para(QVariant::fromValue(copia));
    const int novo = nTipoDiagnostico == 1
                         ? Diagnosticos::ImportarControle(*c, origem, m_cenario, m_area, &erro, &m_lote)
                         : Modelos::ImportarPergunta(*c, origem, m_area, &erro, &m_lote);
    // A key of 0 or less is a failure, with erro holding the reason.
    if (novo <= 0) {
        Dialogs::error(TextosModelos::ERRO_IMPORTAR + erro);
        return;
    }
    // The window stays open for more imports; the receiver re-reads its list on this key.
    emit importado(novo);
}
