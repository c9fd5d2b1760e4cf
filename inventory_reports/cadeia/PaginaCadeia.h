#pragma once
// A page of the activity's ROPA/RIPD chain: a hidden report form holding its
// report (built afresh for each printing) and its queries. The cover
// (TfrmRelatorioCapaIDP) builds every page with one ContextoCadeia and links
// them in the order the options ask for.

#include "InstanciaUnica.h"
#include "RelatorioInventario.h"

#include <QWidget>

#include <functional>
#include <memory>

class Connection;
class Dataset;
class Report;
class ReportDocument;

// The report options of the chain (TfrmOpcaoRopa).
struct OpcoesRopa
{
    int relatorio = 0;      // 0 RoPA, 1 RIPD / DPIA
    bool fluxo = false;     // flow steps and diagram after the properties
    bool pareceres = false; // legal and technical opinions at the end
    bool ripd() const { return relatorio != 0; }
};

// What one printing of the chain works on.
struct ContextoCadeia
{
    DadosRelatorioInventario dados; // read when the printing starts
    OpcoesRopa opcoes;
    int idProcesso = 0;
    Connection *conexao = nullptr;
};

class PaginaCadeia : public QWidget
{
    Q_OBJECT
public:
    explicit PaginaCadeia(const QString &nomeRelatorio, QWidget *parent = nullptr);
    ~PaginaCadeia() override;

    // Builds the page's report for this printing (the previous one dropped).
    virtual Report *montar(const ContextoCadeia &ctx) = 0;
    Report *relatorio() const { return m_rpt; }

    // The context of a printing for the activity (0: the current one); false,
    // with the reason, when there is none.
    static bool contexto(int idProcesso, ContextoCadeia *ctx, QString *erro);
    // Shows the preview of a prepared document, or "Erro ao preparar o
    // relatório: " and the reason when there is none.
    static bool mostrar(const std::shared_ptr<ReportDocument> &doc, const QString &erro, QWidget *parent);

protected:
    // Makes this form the unit's global (when none is) until it is destroyed.
    template <class T> void registrarGlobal(T *&global, T *form) { m_instancia.registrar(global, form); }
    // A new report named after the page, A4 portrait.
    Report &novoRelatorio();
    // The activity row as the page's one row: "SELECT LT.* FROM loteprocesso
    // LT WHERE LT.ID_PROCESSO = :nPARAM0" re-run when the page prints.
    void linhaAtividade(Report &r, const ContextoCadeia &ctx);
    // The identification panel printed under the header on every page:
    // "ÁREA DE NEGÓCIO:", "ATIVIDADE:" and the section's title.
    void painelIdentificacao(Report &r, const ContextoCadeia &ctx, const QString &secao);
    // Makes a query of the page on the printing's connection.
    Dataset *consulta(const QString &nome, const QString &sql);

    QString m_nomeRelatorio;
    Report *m_rpt = nullptr;
    Dataset *qryLOTEPROCESSO = nullptr;
    QList<Dataset *> m_consultas;
    InstanciaUnica m_instancia;
};
