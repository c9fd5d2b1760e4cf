#pragma once
// The detail editor of a business area, docked over the business-area list
// and shown without blocking: name (with the assistant's summary of the
// sector), creation date, deadline, purposes (600 characters), functional
// area, the support-group person who fills in the inventory, and the people
// conducting and validating it. It takes the functional area and the area it
// edits when it opens and keeps them. "Salvar" checks and stores the area with
// its twin in the 5W2H catalogue (a new area gets its access code); a save the
// database refuses keeps the editor open with what was typed.

#include "FormDocado.h"
#include "InsercaoIncerta.h"
#include "InstanciaUnica.h"

#include <QVariantMap>

#include <memory>

class DataBinder;
class Dataset;
class GuardaDigitado;

namespace Ui {
class TfrmDetalheProjetoInventario;
}

class TfrmDetalheProjetoInventario : public FormDocado
{
    Q_OBJECT
public:
    explicit TfrmDetalheProjetoInventario(QWidget *parent = nullptr);
    ~TfrmDetalheProjetoInventario() override;

    // Opens the editor on a new area of the functional area (idLotemap 0) or on an existing one.
    void Abrir(int idDep, int idLotemap);

    // The area being edited (the editor's own copy of the list's rows).
    Dataset *qryArea = nullptr;
    // The controller's support-group people, by name.
    Dataset *qryGA = nullptr;

public slots:
    void spbSalvarClick();
    void spbVoltarClick();
    void spbChatClick();
    void spbAjudaClick();

protected:
    void aoFechar() override;

private:
    bool preparar(bool nova);
    void carregar();
    void contarObs();
    QWidget *controleDe(const QString &campo) const;

    std::unique_ptr<Ui::TfrmDetalheProjetoInventario> ui;
    DataBinder *m_binder = nullptr;
    GuardaDigitado *m_guarda = nullptr;
    int m_idDep = 0;
    int m_id = 0;
    int m_salvo = 0; // the area stored by this opening
    // a new area whose save's outcome was not known: looked up by the next "Salvar"
    InsercaoIncerta m_nova{QStringLiteral("lotemapeamento"), QStringLiteral("ID_LOTEMAP")};
    // what was typed when a failed save could not put the row back in edit
    // (the server away): the next "Salvar" makes it again first
    QVariantMap m_aRefazer;
    bool m_refazerNova = false;
    bool m_carregando = false;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmDetalheProjetoInventario *frmDetalheProjetoInventario;
