#pragma once
// The pages of the activity chain after the cover (see uRelatorioCapaIDP.h):
// the detailed description, the data mapping, the properties and the two
// opinions. Each is a hidden report form reached by its global.

#include "PaginaCadeia.h"

class MapeamentoTresNiveis;

// "DESCRIÇÃO DETALHADA DA ATIVIDADE DE TRATAMENTO": the identification, the
// purpose and the detailed description (DETBL_PROCESSO), growing.
class TfrmRelFinalidadeProcesso : public PaginaCadeia
{
    Q_OBJECT
public:
    explicit TfrmRelFinalidadeProcesso(QWidget *parent = nullptr);
    Report *montar(const ContextoCadeia &ctx) override;
    Report *rptFinalidade() const { return relatorio(); }
};

// "MAPEAMENTO DE DADOS": the activity's mapping rows in three levels.
class TfrmRelMD : public PaginaCadeia
{
    Q_OBJECT
public:
    explicit TfrmRelMD(QWidget *parent = nullptr);
    Report *montar(const ContextoCadeia &ctx) override;
    Report *rptMD() const { return relatorio(); }
    MapeamentoTresNiveis *mapeamento() const { return m_md; }

private:
    MapeamentoTresNiveis *m_md = nullptr;
};

// "PROPRIEDADES DA ATIVIDADE DE TRATAMENTO": six governance sections for the
// RoPA, nine for the RIPD (principles, rights and risks with their mitigation
// measures), each entry with its attention mark.
class TfrmRelPropriedades : public PaginaCadeia
{
    Q_OBJECT
public:
    explicit TfrmRelPropriedades(QWidget *parent = nullptr);
    Report *montar(const ContextoCadeia &ctx) override;
    Report *rptPropriedades() const { return relatorio(); }

    Dataset *qryBL = nullptr;
    Dataset *qryPT = nullptr;
    Dataset *qryDT = nullptr;
    Dataset *qryRP = nullptr;
    Dataset *qryMEDRP = nullptr;
    Dataset *qryMS = nullptr;
    Dataset *qryGT = nullptr;
    Dataset *qryCOM = nullptr;
    Dataset *qryTER = nullptr;
    Dataset *qryAC = nullptr;
};

// An opinion of the activity with the support-group member who gave it.
class RelatorioParecer : public PaginaCadeia
{
    Q_OBJECT
public:
    RelatorioParecer(const QString &titulo, const QString &campoTexto, const QString &campoMembro,
                     QWidget *parent);
    Report *montar(const ContextoCadeia &ctx) override;
    Report *rptFinalidade() const { return relatorio(); }

private:
    QString m_titulo;
    QString m_campoTexto;
    Dataset *qryGA = nullptr;
};

// "PARECER JURÍDICO": JURIDICO_PROCESSO by ID_JURIDICO.
class TfrmRelPareceres : public RelatorioParecer
{
    Q_OBJECT
public:
    explicit TfrmRelPareceres(QWidget *parent = nullptr);
};

// "PARECER TÉCNICO": TECNICO_PROCESSO by ID_TECNICO.
class TfrmRelParecerTecnico : public RelatorioParecer
{
    Q_OBJECT
public:
    explicit TfrmRelParecerTecnico(QWidget *parent = nullptr);
};

extern TfrmRelFinalidadeProcesso *frmRelFinalidadeProcesso;
extern TfrmRelMD *frmRelMD;
extern TfrmRelPropriedades *frmRelPropriedades;
extern TfrmRelPareceres *frmRelPareceres;
extern TfrmRelParecerTecnico *frmRelParecerTecnico;
