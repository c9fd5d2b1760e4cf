#pragma once
// The printed papers of the privacy committee and support group:
// - TfrmRelGrupoApoio: the listing of the members of every kind, as the
//   register's qryGA holds them, landscape;
// - TfrmRelTermoNomeacao: the committee nomination term of the open
//   controller, read afresh from the database (so unsaved edits are not
//   printed), with the committee members (kind 0) of the register's qryGA and
//   the signature block with the date and the document stamp.
// The register's list is walked without moving its current row. The forms are
// never shown: each builds its report "rptGeral" for every printing and
// previews it.

#include <QString>
#include <QWidget>

#include "InstanciaUnica.h"
#include <memory>

class Dataset;
class ReportDocument;

class TfrmRelGrupoApoio : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmRelGrupoApoio(QWidget *parent = nullptr);
    ~TfrmRelGrupoApoio() override;

    // Print job title "LISTAGEM GERAL".
    std::shared_ptr<ReportDocument> Preparar(QString *erro = nullptr);
    // Prepares and shows the preview; a failure shows "Erro ao preparar o
    // relatório: " and its reason.
    bool Visualizar(QWidget *parent = nullptr);

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

class TfrmRelTermoNomeacao : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmRelTermoNomeacao(QWidget *parent = nullptr);
    ~TfrmRelTermoNomeacao() override;

    // "SELECT * FROM controlador WHERE ID_CONTROLADOR = :PARAM0", re-read
    // before each printing.
    Dataset *qryAGENTE = nullptr;

    // Print job title "LISTAGEM GERAL".
    std::shared_ptr<ReportDocument> Preparar(QString *erro = nullptr);
    bool Visualizar(QWidget *parent = nullptr);

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmRelGrupoApoio *frmRelGrupoApoio;
extern TfrmRelTermoNomeacao *frmRelTermoNomeacao;
