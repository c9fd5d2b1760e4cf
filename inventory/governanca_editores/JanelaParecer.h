#pragma once
// The window of an activity's legal or technical opinion: the opinion's text
// and the support-group member responsible for it, both columns of the current
// activity row (DadosAtividade::qryAtividade), stored by "Ok".

#include <QDialog>

#include <memory>

class DataBinder;
class Dataset;

namespace Ui {
class JanelaParecer;
}

class JanelaParecer : public QDialog
{
    Q_OBJECT
public:
    struct Definicao
    {
        QString caption;
        QString titulo;       // the title band
        QString responsavel;  // the label of the member box
        QString campoParecer; // JURIDICO_PROCESSO / TECNICO_PROCESSO
        QString campoMembro;  // ID_JURIDICO / ID_TECNICO
    };

    explicit JanelaParecer(const Definicao &definicao, QWidget *parent = nullptr);
    ~JanelaParecer() override;

    // The open controller's support-group members.
    Dataset *qryGA = nullptr;

public slots:
    // Stores the activity row when it was changed, and closes.
    void spbOkClick();

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override;

private:
    void carregarMembros();

    std::unique_ptr<Ui::JanelaParecer> ui;
    Definicao m_def;
    DataBinder *m_binder = nullptr;
};
