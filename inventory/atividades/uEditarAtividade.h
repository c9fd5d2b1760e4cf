#pragma once
// The activity editor: the docked work form in which the current activity is
// documented: its header (name, purpose, responsible, dates, role), its 5W2H
// mapping in six pillar grids and its governance in six grids, with the
// attention rows marked, and the entry points to the mapping editor, the copy
// of the business area's mapping and the activity's other windows.
//
// Three states: Navegacao (read only; " Editar" unlocks), Edicao (the header is
// being typed; "Salvar" stores it) and Trabalho (the header passed its checks:
// mapping, governance and assessments are open to work on).
//
// Every set it shows is DadosAtividade's; the editor itself holds no rows.

#include <QList>
#include <QWidget>

#include <memory>
#include <utility>

#include "FormDocado.h"
#include "InsercaoIncerta.h"
#include "InstanciaUnica.h"
#include "ModeloAtencao.h"

class DataBinder;
class DatasetModel;
class GuardaDigitado;
class DadosAtividade;
class QMenu;

namespace Ui {
class TfrmEditarAtividade;
}

class TfrmEditarAtividade : public FormDocado
{
    Q_OBJECT
public:
    enum class Estado
    {
        Navegacao,
        Edicao,
        Trabalho
    };

    explicit TfrmEditarAtividade(QWidget *parent = nullptr);
    ~TfrmEditarAtividade() override;

    Estado estado() const { return m_estado; }
    QMenu *ppRelatorios = nullptr;

    // Re-opens the current activity's sets (an error is shown).
    void AtualizarMapeamento();
    // Re-counts the evidence and action-plan rows into the two captions.
    void TotalAnexos();
    // The hand-over of a new activity: Edicao with name, responsible, review
    // date and purpose open, then "Salvar".
    void EntrarEdicaoNova();

public slots:
    void spbEditarClick();
    // Checks and stores the header; true when the checks passed and it is stored.
    bool spbSalvarClick();
    void spbVoltarClick();
    void spbCancelarClick();
    void spbRelatoriosClick();
    void spbMapearClick();
    void spbConfirmarCopiaClick();
    void spbCancelarCopiaClick();
    void spbFinalidadeIAClick();
    // The mapping editor for a pillar: modal for pillar 1, on its own otherwise.
    void abrirPilar(int pilar);
    // A governance editor (or another window of the activity) by its form
    // name, shown as that window declares; nothing when this build has none.
    void abrirEditor(const QString &form);

protected:
    void aoMostrar() override;
    void closeEvent(QCloseEvent *event) override;

private:
    void aplicarEstado(Estado estado);
    void mostrarTotais(int anexos, int plano);
    QString tituloArea() const;
    QString pastaVersoes() const;

    std::unique_ptr<Ui::TfrmEditarAtividade> ui;
    DataBinder *m_binder = nullptr;
    GuardaDigitado *m_guarda = nullptr;
    // The twelve grids' models and the flag that marks their attention rows.
    QList<std::pair<DatasetModel *, RegraAtencao>> m_gradesAtencao;
    Estado m_estado = Estado::Navegacao;
    bool m_cabecalhoCompleto = true; // " Editar" opens the dates of creation and update too
    // a "Mapear" whose outcome was left unknown, and of which activity
    InsercaoIncerta m_copia;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmEditarAtividade *frmEditarAtividade;
