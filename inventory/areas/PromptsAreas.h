#pragma once
// The assistant prompts of the functional-area and business-area windows:
// suggestions of functional areas and of business areas, and the drafts of a
// functional area's ROPA and privacy policy. Each is the whole text handed to
// the assistant in cCHAT ("\r\n" breaks lines).

#include <QString>
#include <QStringList>

// Functional areas of a company of the controller's segment.
QString PromptAreasFuncionais(const QString &segmento);

// Business areas of a functional area, one "NAME = purpose" line each.
QString PromptAreasNegocio(const QString &segmento, const QString &nomeDep);

// The draft ROPA of a functional area with the titles of its business areas
// (in the list's order).
QString PromptRopaDepartamento(const QString &nomeDep, const QStringList &areas);

// The controller's identification printed in the privacy-policy prompt.
struct IdentificacaoControlador
{
    QString nome;     // NME_CONTROLADOR
    QString cnpjCpf;  // CNPJCPF_CONTROLADOR
    QString dpo;      // DPO_CONTROLADOR
    QString emailDpo; // EMAILDPO_CONTROLADOR
};

// The draft privacy policy of a functional area.
QString PromptPoliticaDepartamento(const QString &nomeDep, const IdentificacaoControlador &controlador,
                                   const QStringList &areas);
