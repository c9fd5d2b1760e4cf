#pragma once
// The flow of an activity printed as steps (number, title, description growing)
// followed by the diagram page with the picture fitted into its square
// (ImagemFluxo). Two pairs: the chain's (inside the activity record, the
// description as plain text, a missing picture replaced by a notice) and the
// stand-alone one of the flow editor (the description as rich text, a picture
// that cannot be read reported with "Erro ao carregar imagem").
//
//   frmRelFluxoDiagrama->Visualizar();        // current activity: steps, then diagram

#include "PaginaCadeia.h"

#include <memory>

class ReportDocument;
class ReportImage;
class ReportText;

// The chain's steps page; its successor is the chain's diagram page.
class TfrmRelFluxoAnalitico : public PaginaCadeia
{
    Q_OBJECT
public:
    explicit TfrmRelFluxoAnalitico(QWidget *parent = nullptr);
    Report *montar(const ContextoCadeia &ctx) override;
    Report *rptDetalheFluxo() const { return relatorio(); }
    Dataset *qryFLUXO = nullptr; // the activity's steps by ORDEM
};

// The chain's diagram page; the cover sets what follows it.
class TfrmRelDiagramaAtividade : public PaginaCadeia
{
    Q_OBJECT
public:
    explicit TfrmRelDiagramaAtividade(QWidget *parent = nullptr);
    Report *montar(const ContextoCadeia &ctx) override;
    Report *rptDiagramaFluxo() const { return relatorio(); }
};

// The stand-alone steps page; the report starts here and goes on to
// frmRelImagemDiagrama.
class TfrmRelFluxoDiagrama : public PaginaCadeia
{
    Q_OBJECT
public:
    explicit TfrmRelFluxoDiagrama(QWidget *parent = nullptr);
    Report *montar(const ContextoCadeia &ctx) override;
    Report *rptDetalheFluxo() const { return relatorio(); }
    Dataset *qryFLUXO = nullptr;

    // Steps and diagram of the activity (0: the current one).
    std::shared_ptr<ReportDocument> Preparar(int idProcesso = 0, QString *erro = nullptr);
    bool Visualizar(QWidget *parent = nullptr);
};

// The stand-alone diagram page; ends the report.
class TfrmRelImagemDiagrama : public PaginaCadeia
{
    Q_OBJECT
public:
    explicit TfrmRelImagemDiagrama(QWidget *parent = nullptr);
    Report *montar(const ContextoCadeia &ctx) override;
    Report *rptDiagramaFluxo() const { return relatorio(); }
};

extern TfrmRelFluxoAnalitico *frmRelFluxoAnalitico;
extern TfrmRelDiagramaAtividade *frmRelDiagramaAtividade;
extern TfrmRelFluxoDiagrama *frmRelFluxoDiagrama;
extern TfrmRelImagemDiagrama *frmRelImagemDiagrama;
