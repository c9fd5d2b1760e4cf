#pragma once
// The data of the current activity: its loteprocesso row, every set of rows
// that belongs to it (the six 5W2H pillars, the governance tables, assessments,
// evidence, process flow, action plan, versions) and the catalogues its editors
// pick from. The activity editor, the data-mapping editor, the governance
// editors, the imports and the action-plan windows bind to these datasets and
// append, change and delete rows through them.
//
//   DadosAtividade &d = DadosAtividade::instancia();
//   d.AbrirAtividade(idProcesso);   // the activity becomes current
//   d.AtualizarMapeamento();        // its sets re-opened for it
//   grade->setModel(new DatasetModel(d.qryBLPROCESSO, grade));
//
// Writes follow the save convention: append (filling ID_PROCESSO and the other
// keys), post, then GravarDataset (Gravacao.h). The sets live as long as the
// program; they stay open when the editor closes and are re-pointed at the
// activity current at each showing. The catalogues are read again whenever an
// editor is shown, so a row added in a catalogue window is offered at once.
//
// Joined columns (DESC_ITEM5W2H, DESC_BL, DESC_MS, DESC_ACESSO, DESC_PT, DESC_DT,
// DESC_RP, NME_GRUPOAPOIO) are read-only; a mapping or governance row whose
// catalogue row is missing is still listed (an attention point that cannot be
// seen cannot be cleared).

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class Connection;
class Dataset;

class DadosAtividade : public QObject
{
    Q_OBJECT
public:
    // The program's one set of activity data (never destroyed).
    static DadosAtividade &instancia();

    // A free-standing context (tests, benchmarks); conexao nullptr follows
    // Servicos::conexao().
    explicit DadosAtividade(Connection *conexao = nullptr, QObject *parent = nullptr);
    ~DadosAtividade() override;

    void setConnection(Connection *conexao);
    Connection *conexao() const;

    // ---- the current activity ----------------------------------------------
    // qryAtividade: every loteprocesso column of one activity (:ID), plus the
    // calculated FINALIDADE (the purpose's first 300 characters) and AGENTE (the
    // role word of ID_AGENTE). Cached updates into loteprocesso.
    Dataset *qryAtividade = nullptr;
    // qryEVATIVIDADE: the versions of the current activity (loginventario).
    Dataset *qryEVATIVIDADE = nullptr;

    // Makes the activity current: qryAtividade and qryEVATIVIDADE re-opened for
    // it, and InventarioAtual told. False (lastError) when it cannot be read or
    // is not one of the open controller's activities; 0 forgets the activity.
    bool AbrirAtividade(int idProcesso);
    // The activity the sets hold (0: none).
    int atividade() const { return m_atividade; }
    // Its business area (ID_LOTEMAP of qryAtividade).
    int area() const;

    // ---- per activity ------------------------------------------------------
    // The pillars: mapeamentodados of pillar 1, 2, 4, 5, 6, 7 joined with
    // item5w2h (ID_MD, ID_LICENCIADO, ID_PROCESSO, ID_GRUPO5W2H, ID_SUBGRUPO5W2H,
    // ID_ITEM5W2H, CHK_MD, DET_MD, DESC_ITEM5W2H), in the order they were mapped.
    Dataset *qryDADOS = nullptr;         // 1 WHAT
    Dataset *qryTITULAR = nullptr;       // 2 WHO
    Dataset *qryARMAZENAMENTO = nullptr; // 4 WHERE
    Dataset *qryORIGEM = nullptr;        // 5 WHEN
    Dataset *qryTRATAMENTO = nullptr;    // 6 HOW
    Dataset *qryRETENCAO = nullptr;      // 7 HOW LONG
    // Governance: legal bases (ID_LICENCIADO 1, DESC_BL), measures (DESC_MS),
    // processors, transfers, sharing, access (DESC_ACESSO), principles and
    // data-subject rights (ID_LICENCIADO 1, DESC_PT / DESC_DT), risks
    // (ID_LICENCIADO 1, DESC_RP, by DESC_RP, calculated PROBABILIDADE and IMPACTO).
    Dataset *qryBLPROCESSO = nullptr;
    Dataset *qryMS = nullptr;
    Dataset *qryTERC = nullptr;
    Dataset *qryGT = nullptr;
    Dataset *qryCOM = nullptr;
    Dataset *qryACE = nullptr;
    Dataset *qryPTProcesso = nullptr;
    Dataset *qryDTProcesso = nullptr;
    Dataset *qryRPProcesso = nullptr;
    // Evidence, process-flow steps (by ORDEM) and action-plan items (with
    // NME_GRUPOAPOIO of the responsible person).
    Dataset *qryEVAtividade = nullptr;
    Dataset *qryFLUXO = nullptr;
    Dataset *qryPLANOINV = nullptr;
    // The two counters (TOTAL): evidence rows and action-plan rows.
    Dataset *qryAnexo = nullptr;
    Dataset *qryPlano = nullptr;

    // ---- catalogues and others ---------------------------------------------
    Dataset *qryBL = nullptr;      // baseslegais
    Dataset *qryMEDIDAS = nullptr; // medidaseguranca by DESC_MS
    Dataset *qryTERMOS = nullptr;  // garantiatransferencia by DESC_GT
    Dataset *qryPAISES = nullptr;  // paises by NOME_PAISES
    Dataset *qryACESSO = nullptr;  // acesso by DESC_ACESSO
    Dataset *qryRISCO = nullptr;   // riscoprivacidade by DESC_RP
    Dataset *qryPROBIMP = nullptr; // probimpacto
    Dataset *qryPT = nullptr;      // principiostratamento
    Dataset *qryDT = nullptr;      // direitostitular
    // The measures of one activity risk (:PARAM0 = ID_RPPROCESSO, set by the
    // risk editor) with DESC_MS, by DESC_MS.
    Dataset *qryMEDRPProcesso = nullptr;
    // The catalogue's suggested measures of one risk (:PARAM0 = ID_RP):
    // riscosmedidas with DESC_MS and DET_MS, by DESC_MS.
    Dataset *qryMEDRISCO = nullptr;
    // The open controller's support-group people by NME_GRUPOAPOIO.
    Dataset *qryGA = nullptr;

    // The six pillars mapped by the editor, in the editor's order.
    static const QList<int> &pilares();
    // The dataset of a pillar (1, 2, 4, 5, 6, 7); nullptr for another number.
    Dataset *pilar(int grupo) const;
    // Every per-activity dataset (pillars, governance, evidence, flow, plan).
    QList<Dataset *> conjuntosAtividade() const;

    // Re-opens every set for the current activity: the catalogues (read again),
    // the support group of the open controller, the per-activity sets, the risk
    // catalogue, the probability and impact names and the measures of a risk
    // (empty until the risk editor picks one). False (lastError) on the first
    // failure.
    bool AtualizarMapeamento();
    // Re-reads the pillar datasets only.
    bool AtualizarPilares();
    // Re-reads the catalogues the editors pick from (a governance editor being
    // shown), keeping each one's current row; a catalogue with a row being
    // typed in its own window is left as it is. False (lastError) on a failure.
    bool AtualizarCatalogos();

    struct Totais
    {
        int anexos = 0;
        int plano = 0;
    };
    // Re-counts the activity's evidence and action-plan rows and announces them
    // (totaisMudaram), for the editor's two captions.
    Totais TotalAnexos();

    // Closes every dataset (the connection is going away).
    void fechar();

    QString lastError() const { return m_erro; }

    // The words of a risk's probability and impact (1..5); empty otherwise.
    static QString textoProbabilidade(const QVariant &valor);
    static QString textoImpacto(const QVariant &valor);

signals:
    void totaisMudaram(int anexos, int plano);
    // Another activity became current (or none).
    void atividadeMudou(int idProcesso);

private:
    Dataset *novo(const QString &nome);
    QList<Dataset *> todos() const;
    bool abrir(Dataset *ds, const QVariantMap &params);
    bool lerCatalogos();
    void ligarConexao();

    QPointer<Connection> m_conn;
    QPointer<Connection> m_ligada;
    bool m_seguirServicos = true;
    int m_atividade = 0;
    QString m_erro;
};
