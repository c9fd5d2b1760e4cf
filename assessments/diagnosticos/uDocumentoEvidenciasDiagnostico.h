#pragma once
// "REGISTRO DE ANEXOS / EVIDÊNCIAS": the evidence rows of one control of a run
// (evdiagnostico), each with a title, a web link, remarks and the full path of
// a file where the user keeps it (nothing is copied). "Abrir Link" and "Abrir
// Docto" hand the link or the path to the safe opener, which opens web
// addresses and existing files that are not programs. Modal, kept on screen.

#include <memory>

#include "FormCadastro.h"

namespace Ui {
class TfrmDocumentoEvidenciasDiagnostico;
}

class TfrmDocumentoEvidenciasDiagnostico : public CadastroDialogo
{
    Q_OBJECT
public:
    explicit TfrmDocumentoEvidenciasDiagnostico(QWidget *parent = nullptr);
    ~TfrmDocumentoEvidenciasDiagnostico() override;

    Dataset *qryEvidencias = nullptr;

    // Shows the evidence of the control (ID_CHAVEDIAGNOSTICO) and waits.
    void MostrarControle(int idChave);

public slots:
    void spbDocumentoClick();
    void spbAbrirLinkClick();
    void spbAbrirDoctoClick();

protected:
    void preencherNovo() override;
    void aoMostrar() override;

private:
    QString valorAtual(const QString &coluna) const;

    std::unique_ptr<Ui::TfrmDocumentoEvidenciasDiagnostico> ui;
    int m_chave = 0;
};

extern TfrmDocumentoEvidenciasDiagnostico *frmDocumentoEvidenciasDiagnostico;
