#pragma once
// The occurrences of a plan row: dated notes with an optional link, listed by
// date (the undated first), added, edited and deleted here and their link
// opened through IdentifyAndOpen. Shown modally by the manager on its current
// plan row.

#include "InstanciaUnica.h"
#include "ListaComEditor.h"

#include <memory>

class Dataset;

namespace Ui {
class TfrmDetalheAcao;
}

class TfrmDetalheAcao : public ListaEditorDialogo
{
    Q_OBJECT
public:
    explicit TfrmDetalheAcao(QWidget *parent = nullptr);
    ~TfrmDetalheAcao() override;

    // The occurrences of the plan row on display (cached updates).
    Dataset *qryDETACAO = nullptr;

    // Shows the occurrences of the plan row (modal); the list is closed again
    // when the window closes.
    int Abrir(int idDetMgi, const QString &descricao);
    int idDetMgi() const { return m_idDetMgi; }

public slots:
    void spbAbrirClick();

protected:
    void done(int resultado) override;
    void preencherNovo() override;
    void antesDoEditor(EditorLinha *editor) override;
    bool excluir() override;

private:
    std::unique_ptr<Ui::TfrmDetalheAcao> ui;
    int m_idDetMgi = 0;
    InstanciaUnica m_instancia;
};

extern TfrmDetalheAcao *frmDetalheAcao;
