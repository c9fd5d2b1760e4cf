#pragma once
// The small windows that add one row to a catalogue from a governance editor
// (a privacy risk, a security measure): on show a catalogue row is appended;
// "Salvar" runs the window's checks, stores the row with the tenant and
// closes; "Cancelar" or closing otherwise drops it. The row is at once in
// every list and lookup box over the catalogue.

#include <QDialog>

#include "PlanoGovernanca.h"

class DataBinder;
class Dataset;

class NovoCatalogo : public QDialog
{
    Q_OBJECT
public:
    explicit NovoCatalogo(QWidget *parent = nullptr);

    Dataset *catalogo() const { return m_catalogo; }

public slots:
    bool spbSalvarClick();
    void spbCancelarClick();

protected:
    // After setupUi: the catalogue, the row's name in error texts, the first field.
    void declarar(Dataset *catalogo, const QString &registro, QWidget *primeiroCampo);
    DataBinder *binder() const { return m_binder; }
    virtual ChecagemGovernanca checar() { return {}; }

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    Dataset *m_catalogo = nullptr;
    DataBinder *m_binder = nullptr;
    QString m_registro;
    QWidget *m_primeiroCampo = nullptr;
};
