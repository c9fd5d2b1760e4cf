#pragma once
// "Importar 5W2H da Base de Conhecimento": the mapped activities of the
// controllers the user may open, searched by activity, controller or business
// area (one search at a time: typing in one box empties the others); the chosen ones are copied, with their
// mapping and governance rows, into the business area current when the window opened.

#include <QDialog>
#include <QList>

#include "InsercaoIncerta.h"
#include "InstanciaUnica.h"
#include <memory>

class Dataset;
class QLineEdit;

namespace Ui {
class TfrmImportar5W2H;
}

class TfrmImportar5W2H : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmImportar5W2H(QWidget *parent = nullptr);
    ~TfrmImportar5W2H() override;

    Dataset *qryLISTA = nullptr;

    int area() const { return m_area; }

    // The source activities of the selected rows, in the list's order.
    QList<int> selecionadas() const;

public slots:
    void edtPesquisarAtividadeChange(const QString &texto);
    void edtAgenteChange(const QString &texto);
    void edtPesquisarAreaChange(const QString &texto);
    void Button1Click(); // "Importar"
    void Button2Click(); // "Voltar"
    void Button3Click(); // "Confirmar"
    void Button4Click(); // "Cancelar"
    void ImportarAtividades();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    // The search typed in the box, on the field.
    void filtrar(const QLineEdit *caixa, const QString &campo, const QString &texto);
    // Empties the search boxes but one (none: all), without filtering.
    void esvaziarPesquisas(const QLineEdit *exceto);

    std::unique_ptr<Ui::TfrmImportar5W2H> ui;
    int m_area = 0;
    int m_controlador = 0;
    // an import whose outcome was left unknown: its area and its sources
    InsercaoIncerta m_lote;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmImportar5W2H *frmImportar5W2H;
