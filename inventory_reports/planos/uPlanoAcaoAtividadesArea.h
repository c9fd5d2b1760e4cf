#pragma once
// The action monitor of a business area: the actions of every activity of the
// current business area, filtered by status and by responsible person or found
// by keyword, with their counters; new actions, changes and deletions through
// the action dialog; the list printed or e-mailed as a PDF to the person.
//
// Every event that changes what is shown re-reads the counters and then the
// list (Atualizar). The keyword search and the filters (status, person)
// replace each other, and the boxes say which is in force: "Localizar" sets
// the status box to "TODAS AS AÇÕES", unticks "RESPONSÁVEL" and keeps the
// search panel with its word; a status or person closes and empties it. The
// counters count what the list is taken from (the area, the person or the
// keyword's actions). The window keeps its filter, check box and person
// between showings, not a keyword; the business area is the one current when
// it is shown.

#include <QDialog>

#include <memory>
#include <optional>

#include "ConsultasPlano.h"
#include "InstanciaUnica.h"

class Dataset;

namespace Ui {
class TfrmPlanoAcaoAtividadesArea;
}

class TfrmPlanoAcaoAtividadesArea : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmPlanoAcaoAtividadesArea(QWidget *parent = nullptr);
    ~TfrmPlanoAcaoAtividadesArea() override;

    // The open controller's support-group people by name; the current row is
    // the person of the picker.
    Dataset *qryGA = nullptr;
    // The listed actions: TITULO_PROCESSO, TITULO_LOTEMAP, every
    // planoacaoinventario column, RESP_GRUPO (the person's name, looked up in
    // qryGA) and ATRASO (the delay as shown). Writes to planoacaoinventario.
    Dataset *qryAcoes = nullptr;
    // One row of counters: TOTPLAN, TOTAFAZER, TOTFAZENDO, TOTCONCLUIDO, TOTATRASADO.
    Dataset *qryTotAcoes = nullptr;

    // The business area shown (lotemapeamento.ID_LOTEMAP) and its title.
    int area() const { return m_area; }
    QString tituloArea() const { return m_tituloArea; }
    PlanoAcao::Filtro filtro() const;
    // The picked person, while "RESPONSÁVEL" is ticked.
    std::optional<int> responsavel() const;

    // Counters, then the list; false when the list is left empty for a person
    // (after the message).
    bool Atualizar();

signals:
    // "E-mail" came to its end: whether the message went out.
    void emailTerminado(bool enviado);

public slots:
    void cbxFiltroChange();
    void chkResponsavelClick();
    void cbxResponsavelChange();
    void spbPalavraChaveClick();
    void spbLocalizarClick();
    void spbNovaAcaoClick();
    void spbAlterarClick();
    void spbExcluirClick();
    void spbImprimirClick();
    void spbEmailClick();
    void spbVoltarClick();

protected:
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void FormShow();
    void contadores();
    bool lista();
    void mostrarResponsavel();
    // A status or person chosen: the keyword's result and its panel go.
    void deixarPalavraChave();
    bool abrir(Dataset *ds, const PlanoAcao::Consulta &consulta);

    std::unique_ptr<Ui::TfrmPlanoAcaoAtividadesArea> ui;
    int m_area = 0;
    QString m_tituloArea;
    int m_responsavel = 0;                 // ID_GRUPOAPOIO of the picked person (0: none)
    std::optional<QString> m_palavraChave; // the word "Localizar" listed the actions by

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmPlanoAcaoAtividadesArea *frmPlanoAcaoAtividadesArea;

// The activity list's "Plano": the monitor, modally, for the current business
// area; nothing happens without one.
void AbrirPlanoAcaoArea();
