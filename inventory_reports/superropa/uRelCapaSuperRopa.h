#pragma once
// The Super ROPA: the consolidated record of processing of a group of
// activities, in three scopes. Each is a cover (the two classification pies,
// then one block per business area with its activities, or, globally, one
// block per functional area with its business areas) chained to a body that
// lists, without repetition, the data items per 5W2H pillar and the legal
// bases, measures, transfer recipients, sharing recipients, third parties and
// kinds of access of the group.
//
//   frmRelCapaSuperRopa         the current functional area (the business
//                               areas of the business-area screen)
//   frmRelCapaSuperRopaArea     the current business area
//   frmRelCapaSuperRopaGlobal   the whole open controller (its functional areas)
//
// A report headed with one functional area lists only that area's rows. The
// rows are those the asking screen chose (FormRelatorioInventario), never moved.

#include "EscopoRelatorio.h"
#include "FormRelatorioInventario.h"
#include "InstanciaUnica.h"

class RelatorioSuperRopa : public FormRelatorioInventario
{
    Q_OBJECT
public:
    RelatorioSuperRopa(EscopoRelatorio::Abrangencia abrangencia, const QString &nome, QWidget *parent);

    std::shared_ptr<ReportDocument> Preparar(QString *erro = nullptr) override;

    // The group of the printing's rows.
    EscopoRelatorio escopo() const;
    // "SUPER ROPA - REGISTRO DAS ATIVIDADES DE TRATAMENTO", " GLOBAL" added for the controller.
    QString titulo() const;

    Dataset *qryArea = nullptr;      // the business areas of the functional area (as its screen lists them)
    Dataset *qryDEP = nullptr;       // the controller's functional areas (as their screen lists them)
    Dataset *qryAtividade = nullptr; // the activities of a business area
    Dataset *qryAreasDEP = nullptr;  // the business areas of a functional area

private:
    EscopoRelatorio::Abrangencia m_abrangencia;
};

class TfrmRelCapaSuperRopa : public RelatorioSuperRopa
{
    Q_OBJECT
public:
    explicit TfrmRelCapaSuperRopa(QWidget *parent = nullptr);
    ~TfrmRelCapaSuperRopa() override;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

class TfrmRelCapaSuperRopaArea : public RelatorioSuperRopa
{
    Q_OBJECT
public:
    explicit TfrmRelCapaSuperRopaArea(QWidget *parent = nullptr);
    ~TfrmRelCapaSuperRopaArea() override;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

class TfrmRelCapaSuperRopaGlobal : public RelatorioSuperRopa
{
    Q_OBJECT
public:
    explicit TfrmRelCapaSuperRopaGlobal(QWidget *parent = nullptr);
    ~TfrmRelCapaSuperRopaGlobal() override;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmRelCapaSuperRopa *frmRelCapaSuperRopa;
extern TfrmRelCapaSuperRopaArea *frmRelCapaSuperRopaArea;
extern TfrmRelCapaSuperRopaGlobal *frmRelCapaSuperRopaGlobal;
