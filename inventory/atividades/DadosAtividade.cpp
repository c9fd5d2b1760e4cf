/*
 * Builds and keeps the program's datasets for one processing activity and feeds them from the
 * connection. The constructor creates each set as a child named after its member and gives it its
 * statement. For the writable sets it also sets the table, the key and the read-only joined
 * columns; nothing is opened there. Each public loader first calls ligarConexao, which points all
 * children at the current connection and closes them when that connection changes, then opens sets
 * through abrir with a parameter map. AbrirAtividade sets m_atividade, which AtualizarMapeamento,
 * AtualizarPilares and TotalAnexos then bind as PARAM0, so it has to come first.
 */
#include "DadosAtividade.h"

#include "Caracteres.h"
#include "Connection.h"
#include "ConsultasInventario.h"
#include "Dataset.h"
#include "FuncoesBase.h"
#include "InventarioAtual.h"
#include "Servicos.h"
#include "ServicosInventario.h"

namespace {

// Most per-activity statements name their activity parameter PARAM0; qryAtividade uses :ID and
// qryEVATIVIDADE uses :nPARAM0, so their callers pass those keys instead.
const QString kParamAtividade = QStringLiteral("PARAM0");

// The statement of a pillar's mapping rows.
QString sqlPilar(int grupo)
{
    // The group number is formatted into the text by arg rather than bound, so each pillar set
    // keeps :PARAM0 as its only parameter; for grupo 4 the condition reads ID_GRUPO5W2H = 4. The
    // LEFT JOIN keeps a mapping row whose item5w2h row is gone, with a null DESC_ITEM5W2H.
    return QStringLiteral("SELECT MD.ID_MD, MD.ID_LICENCIADO, MD.ID_PROCESSO, MD.ID_GRUPO5W2H, "
                          "MD.ID_SUBGRUPO5W2H, MD.ID_ITEM5W2H, MD.CHK_MD, MD.DET_MD, I.DESC_ITEM5W2H "
                          "FROM mapeamentodados MD LEFT JOIN item5w2h I ON I.ID_ITEM5W2H = MD.ID_ITEM5W2H "
                          "WHERE MD.ID_PROCESSO = :PARAM0 AND MD.ID_GRUPO5W2H = %1 ORDER BY MD.ID_MD")
        .arg(grupo);
}

// Makes a set writable through cached updates into one table keyed by chave. Joined columns listed
// in somenteLeitura are marked read-only; with an empty list, setReadOnlyFields is not called.
// Sets never passed here, such as the counters and several catalogues, have no update table.
void gravavel(Dataset *ds, const QString &tabela, const QString &chave,
              const QStringList &somenteLeitura = {})
{
    ds->setUpdateTable(tabela, chave);
    if (!somenteLeitura.isEmpty())
        ds->setReadOnlyFields(somenteLeitura);
    ds->setCachedUpdates(true);
}

} // namespace

DadosAtividade &DadosAtividade::instancia()
{
    // Created on the first call and never deleted, so the instance and its child datasets last
    // until the program ends; it is built with no connection and therefore follows
    // Servicos::conexao().
    static DadosAtividade *unico = new DadosAtividade;
    return *unico;
}

DadosAtividade::DadosAtividade(Connection *conexao, QObject *parent) : QObject(parent), m_conn(conexao)
{
    // With no connection given, conexao() asks Servicos on every call instead of holding one. The
    // datasets receive no connection here; the first loader's call to ligarConexao hands it out.
    m_seguirServicos = conexao == nullptr;

    qryAtividade = novo(QStringLiteral("qryAtividade"));
    qryAtividade->setSql(QStringLiteral("SELECT * FROM loteprocesso WHERE ID_PROCESSO = :ID"));
    gravavel(qryAtividade, QStringLiteral("loteprocesso"), QStringLiteral("ID_PROCESSO"));
    // Calculated columns are computed from the set's own values: FINALIDADE passes the text of
    // FINALIDADE_PROCESSO and 300 to Caracteres::cortar, and AGENTE turns ID_AGENTE into a word
    // through Inventario::textoAgente.
    qryAtividade->addCalculatedField(
        QStringLiteral("FINALIDADE"), QMetaType(QMetaType::QString), [](const Dataset &d) {
            return QVariant(Caracteres::cortar(
                ConsultasInventario::textoColuna(d.value(QStringLiteral("FINALIDADE_PROCESSO"))), 300));
        });
    qryAtividade->addCalculatedField(
        QStringLiteral("AGENTE"), QMetaType(QMetaType::QString), [](const Dataset &d) {
            return QVariant(Inventario::textoAgente(d.value(QStringLiteral("ID_AGENTE"))));
        });

    qryEVATIVIDADE = novo(QStringLiteral("qryEVATIVIDADE"));
    qryEVATIVIDADE->setSql(QStringLiteral("SELECT * FROM loginventario WHERE ID_PROCESSO = :nPARAM0"));
    gravavel(qryEVATIVIDADE, QStringLiteral("loginventario"), QStringLiteral("ID_LOGINVENTARIO"));

    // ---- the pillars
    Dataset **conjuntosPilar[] = {&qryDADOS,  &qryTITULAR,    &qryARMAZENAMENTO,
                                  &qryORIGEM, &qryTRATAMENTO, &qryRETENCAO};
    // The member slots and the names are parallel arrays in pilares() order (1, 2, 4, 5, 6, 7),
    // and the loop runs pilares().size() times, six. A pillar added to pilares() therefore needs
    // an entry in both arrays and a case in pilar().
    const char *nomesPilar[] = {"qryDADOS",  "qryTITULAR",    "qryARMAZENAMENTO",
                                "qryORIGEM", "qryTRATAMENTO", "qryRETENCAO"};
    for (int i = 0; i < pilares().size(); ++i) {
        // The set is stored through the member's address, so qryDADOS receives the set built for
        // group 1, qryTITULAR the one for group 2, and so on.
        Dataset *ds = novo(QString::fromLatin1(nomesPilar[i]));
        ds->setSql(sqlPilar(pilares().at(i)));
        gravavel(ds, QStringLiteral("mapeamentodados"), QStringLiteral("ID_MD"),
                 {QStringLiteral("DESC_ITEM5W2H")});
        *conjuntosPilar[i] = ds;
    }

    // ---- governance
    qryBLPROCESSO = novo(QStringLiteral("qryBLPROCESSO"));
    // This set, qryPTProcesso, qryDTProcesso and qryRPProcesso also filter on :LIC; the other
    // per-activity sets have no such parameter, and abrir skips the LIC key for them.
    qryBLPROCESSO->setSql(QStringLiteral(
        "SELECT B.ID_BLPROCESSO, B.ID_LICENCIADO, B.ID_PROCESSO, B.ID_LOTEMAP, B.ID_CONTROLADOR, "
        "B.ID_BL, B.DET_BLPROCESSO, B.OK_BLPROCESSO, B.LEICOMP_BLPROCESSO, BL.DESC_BL "
        "FROM blprocesso B LEFT JOIN baseslegais BL ON BL.ID_BL = B.ID_BL "
        "WHERE B.ID_PROCESSO = :PARAM0 AND B.ID_LICENCIADO = :LIC ORDER BY B.ID_BLPROCESSO"));
    gravavel(qryBLPROCESSO, QStringLiteral("blprocesso"), QStringLiteral("ID_BLPROCESSO"),
             {QStringLiteral("DESC_BL")});

    qryMS = novo(QStringLiteral("qryMS"));
    qryMS->setSql(QStringLiteral("SELECT M.ID_MSPROCESSO, M.ID_LICENCIADO, M.ID_PROCESSO, M.ID_LOTEMAP, "
                                 "M.ID_CONTROLADOR, M.ID_MS, M.DET_MSPROCESSO, M.OK_MSPROCESSO, MS.DESC_MS "
                                 "FROM msprocesso M LEFT JOIN medidaseguranca MS ON MS.ID_MS = M.ID_MS "
                                 "WHERE M.ID_PROCESSO = :PARAM0 ORDER BY M.ID_MSPROCESSO"));
    gravavel(qryMS, QStringLiteral("msprocesso"), QStringLiteral("ID_MSPROCESSO"),
             {QStringLiteral("DESC_MS")});

    qryTERC = novo(QStringLiteral("qryTERC"));
    qryTERC->setSql(
        QStringLiteral("SELECT * FROM terprocesso WHERE ID_PROCESSO = :PARAM0 ORDER BY ID_TERPROCESSO"));
    gravavel(qryTERC, QStringLiteral("terprocesso"), QStringLiteral("ID_TERPROCESSO"));

    qryGT = novo(QStringLiteral("qryGT"));
    qryGT->setSql(
        QStringLiteral("SELECT * FROM gtprocesso WHERE ID_PROCESSO = :PARAM0 ORDER BY ID_GTPROCESSO"));
    gravavel(qryGT, QStringLiteral("gtprocesso"), QStringLiteral("ID_GTPROCESSO"));

    qryCOM = novo(QStringLiteral("qryCOM"));
    qryCOM->setSql(
        QStringLiteral("SELECT * FROM comprocesso WHERE ID_PROCESSO = :PARAM0 ORDER BY ID_COMPROCESSO"));
    gravavel(qryCOM, QStringLiteral("comprocesso"), QStringLiteral("ID_COMPROCESSO"));

    qryACE = novo(QStringLiteral("qryACE"));
    qryACE->setSql(
        QStringLiteral("SELECT A.ID_ACPROCESSO, A.ID_LICENCIADO, A.ID_PROCESSO, A.ID_LOTEMAP, "
                       "A.ID_CONTROLADOR, A.ID_ACESSO, A.DET_ACPROCESSO, A.OK_ACPROCESSO, AC.DESC_ACESSO "
                       "FROM acprocesso A LEFT JOIN acesso AC ON AC.ID_ACESSO = A.ID_ACESSO "
                       "WHERE A.ID_PROCESSO = :PARAM0 ORDER BY A.ID_ACPROCESSO"));
    gravavel(qryACE, QStringLiteral("acprocesso"), QStringLiteral("ID_ACPROCESSO"),
             {QStringLiteral("DESC_ACESSO")});

    qryPTProcesso = novo(QStringLiteral("qryPTProcesso"));
    qryPTProcesso->setSql(QStringLiteral(
        "SELECT P.ID_PTPROCESSO, P.ID_LICENCIADO, P.ID_PROCESSO, P.ID_LOTEMAP, P.ID_CONTROLADOR, "
        "P.ID_PT, P.DET_PTPROCESSO, P.OK_PTPROCESSO, PT.DESC_PT "
        "FROM ptprocesso P LEFT JOIN principiostratamento PT ON PT.ID_PT = P.ID_PT "
        "WHERE P.ID_PROCESSO = :PARAM0 AND P.ID_LICENCIADO = :LIC ORDER BY P.ID_PTPROCESSO"));
    gravavel(qryPTProcesso, QStringLiteral("ptprocesso"), QStringLiteral("ID_PTPROCESSO"),
             {QStringLiteral("DESC_PT")});

    qryDTProcesso = novo(QStringLiteral("qryDTProcesso"));
    qryDTProcesso->setSql(QStringLiteral(
        "SELECT D.ID_DTPROCESSO, D.ID_LICENCIADO, D.ID_PROCESSO, D.ID_LOTEMAP, D.ID_CONTROLADOR, "
        "D.ID_DT, D.DET_DTPROCESSO, D.OK_DTPROCESSO, DT.DESC_DT "
        "FROM dtprocesso D LEFT JOIN direitostitular DT ON DT.ID_DT = D.ID_DT "
        "WHERE D.ID_PROCESSO = :PARAM0 AND D.ID_LICENCIADO = :LIC ORDER BY D.ID_DTPROCESSO"));
    gravavel(qryDTProcesso, QStringLiteral("dtprocesso"), QStringLiteral("ID_DTPROCESSO"),
             {QStringLiteral("DESC_DT")});

    qryRPProcesso = novo(QStringLiteral("qryRPProcesso"));
    qryRPProcesso->setSql(QStringLiteral(
        "SELECT R.ID_RPPROCESSO, R.ID_LICENCIADO, R.ID_PROCESSO, R.ID_LOTEMAP, R.ID_CONTROLADOR, "
        "R.ID_RP, R.DET_RPPROCESSO, R.OK_RPPROCESSO, R.PROB_RPPROCESSO, R.IMPAC_RPPROCESSO, "
        "R.RISCO_RPPROCESSO, RP.DESC_RP "
        "FROM rpprocesso R LEFT JOIN riscoprivacidade RP ON RP.ID_RP = R.ID_RP "
        "WHERE R.ID_PROCESSO = :PARAM0 AND R.ID_LICENCIADO = :LIC "
        "ORDER BY RP.DESC_RP, R.ID_RPPROCESSO"));
    gravavel(qryRPProcesso, QStringLiteral("rpprocesso"), QStringLiteral("ID_RPPROCESSO"),
             {QStringLiteral("DESC_RP")});
    // PROBABILIDADE and IMPACTO are made from the stored codes by the static helpers at the end of
    // this file, which shift each code down by one before the lookup.
    qryRPProcesso->addCalculatedField(
        QStringLiteral("PROBABILIDADE"), QMetaType(QMetaType::QString), [](const Dataset &d) {
            return QVariant(textoProbabilidade(d.value(QStringLiteral("PROB_RPPROCESSO"))));
        });
    qryRPProcesso->addCalculatedField(
        QStringLiteral("IMPACTO"), QMetaType(QMetaType::QString),
        [](const Dataset &d) { return QVariant(textoImpacto(d.value(QStringLiteral("IMPAC_RPPROCESSO")))); });

    qryEVAtividade = novo(QStringLiteral("qryEVAtividade"));
    qryEVAtividade->setSql(
        QStringLiteral("SELECT * FROM evatividade WHERE ID_PROCESSO = :PARAM0 ORDER BY ID_EVATV"));
    gravavel(qryEVAtividade, QStringLiteral("evatividade"), QStringLiteral("ID_EVATV"));

    qryFLUXO = novo(QStringLiteral("qryFLUXO"));
    qryFLUXO->setSql(QStringLiteral(
        "SELECT * FROM fluxoprocesso WHERE ID_PROCESSO = :PARAM0 ORDER BY ORDEM, ID_FLUXOPROCESSO"));
    gravavel(qryFLUXO, QStringLiteral("fluxoprocesso"), QStringLiteral("ID_FLUXOPROCESSO"));

    qryPLANOINV = novo(QStringLiteral("qryPLANOINV"));
    qryPLANOINV->setSql(QStringLiteral("SELECT PL.*, GA.NME_GRUPOAPOIO FROM planoacaoinventario PL "
                                       "LEFT JOIN grupoapoio GA ON GA.ID_GRUPOAPOIO = PL.ID_GRUPOAPOIO "
                                       "WHERE PL.ID_PROCESSO = :PARAM0 ORDER BY PL.ID_PLANOINV"));
    gravavel(qryPLANOINV, QStringLiteral("planoacaoinventario"), QStringLiteral("ID_PLANOINV"),
             {QStringLiteral("NME_GRUPOAPOIO")});

    // The two counters are plain reads with no update table; TotalAnexos takes the TOTAL column of
    // their single row.
    qryAnexo = novo(QStringLiteral("qryAnexo"));
    qryAnexo->setSql(QStringLiteral("SELECT COUNT(*) AS TOTAL FROM evatividade WHERE ID_PROCESSO = :PARAM0"));
    qryPlano = novo(QStringLiteral("qryPlano"));
    qryPlano->setSql(
        QStringLiteral("SELECT COUNT(*) AS TOTAL FROM planoacaoinventario WHERE ID_PROCESSO = :PARAM0"));

    // ---- catalogues
    qryBL = novo(QStringLiteral("qryBL"));
    // qryBL, qryTERMOS, qryPAISES, qryPROBIMP, qryPT and qryDT get no update table, while
    // qryMEDIDAS, qryACESSO and qryRISCO are made writable.
    qryBL->setSql(QStringLiteral("SELECT * FROM baseslegais ORDER BY ID_BL"));
    qryMEDIDAS = novo(QStringLiteral("qryMEDIDAS"));
    qryMEDIDAS->setSql(QStringLiteral("SELECT * FROM medidaseguranca ORDER BY DESC_MS, ID_MS"));
    gravavel(qryMEDIDAS, QStringLiteral("medidaseguranca"), QStringLiteral("ID_MS"));
    qryTERMOS = novo(QStringLiteral("qryTERMOS"));
    qryTERMOS->setSql(QStringLiteral("SELECT * FROM garantiatransferencia ORDER BY DESC_GT, ID_GT"));
    qryPAISES = novo(QStringLiteral("qryPAISES"));
    qryPAISES->setSql(QStringLiteral("SELECT * FROM paises ORDER BY NOME_PAISES, ID_PAISES"));
    qryACESSO = novo(QStringLiteral("qryACESSO"));
    qryACESSO->setSql(QStringLiteral("SELECT * FROM acesso ORDER BY DESC_ACESSO, ID_ACESSO"));
    gravavel(qryACESSO, QStringLiteral("acesso"), QStringLiteral("ID_ACESSO"));
    qryRISCO = novo(QStringLiteral("qryRISCO"));
    qryRISCO->setSql(QStringLiteral("SELECT * FROM riscoprivacidade ORDER BY DESC_RP, ID_RP"));
    gravavel(qryRISCO, QStringLiteral("riscoprivacidade"), QStringLiteral("ID_RP"));
    qryPROBIMP = novo(QStringLiteral("qryPROBIMP"));
    qryPROBIMP->setSql(QStringLiteral("SELECT * FROM probimpacto ORDER BY ID_PROBIMPACTO"));
    qryPT = novo(QStringLiteral("qryPT"));
    qryPT->setSql(QStringLiteral("SELECT * FROM principiostratamento ORDER BY ID_PT"));
    qryDT = novo(QStringLiteral("qryDT"));
    qryDT->setSql(QStringLiteral("SELECT * FROM direitostitular ORDER BY ID_DT"));

    // Here :PARAM0 is an ID_RPPROCESSO, not an activity; AtualizarMapeamento opens the set with 0.
    qryMEDRPProcesso = novo(QStringLiteral("qryMEDRPProcesso"));
    qryMEDRPProcesso->setSql(
        QStringLiteral("SELECT M.*, MS.DESC_MS FROM medidasrpprocesso M "
                       "LEFT JOIN medidaseguranca MS ON MS.ID_MS = M.ID_MS "
                       "WHERE M.ID_RPPROCESSO = :PARAM0 ORDER BY MS.DESC_MS, M.ID_MEDRPPROCESSO"));
    gravavel(qryMEDRPProcesso, QStringLiteral("medidasrpprocesso"), QStringLiteral("ID_MEDRPPROCESSO"),
             {QStringLiteral("DESC_MS")});

    // An inner JOIN, so a suggestion whose measure is missing from medidaseguranca is left out;
    // the set has no update table, and its :PARAM0 is an ID_RP.
    qryMEDRISCO = novo(QStringLiteral("qryMEDRISCO"));
    qryMEDRISCO->setSql(QStringLiteral("SELECT RM.*, MS.DESC_MS, MS.DET_MS FROM riscosmedidas RM "
                                       "JOIN medidaseguranca MS ON MS.ID_MS = RM.ID_MS "
                                       "WHERE RM.ID_RP = :PARAM0 ORDER BY MS.DESC_MS, RM.ID_RM"));

    // Here :PARAM0 carries the controller id that AtualizarMapeamento passes, not an activity.
    qryGA = novo(QStringLiteral("qryGA"));
    qryGA->setSql(QStringLiteral(
        "SELECT * FROM grupoapoio WHERE ID_CONTROLADOR = :PARAM0 ORDER BY NME_GRUPOAPOIO, ID_GRUPOAPOIO"));
    gravavel(qryGA, QStringLiteral("grupoapoio"), QStringLiteral("ID_GRUPOAPOIO"));
}

DadosAtividade::~DadosAtividade() = default;

Dataset *DadosAtividade::novo(const QString &nome)
{
    auto *ds = new Dataset(nullptr, this);
    ds->setObjectName(nome);
    return ds;
}

QList<Dataset *> DadosAtividade::todos() const
{
    // Direct children only: every set made by novo is included, and objects parented further down
    // are not.
    return findChildren<Dataset *>(QString(), Qt::FindDirectChildrenOnly);
}

void DadosAtividade::setConnection(Connection *conexao)
{
    // Passing nullptr goes back to following Servicos::conexao(); either way, ligarConexao closes
    // the sets and points them at the new connection at once when the effective connection
    // changes.
    m_conn = conexao;
    m_seguirServicos = conexao == nullptr;
    ligarConexao();
}

Connection *DadosAtividade::conexao() const
{
    // m_conn is a QPointer, so an explicit connection that has been destroyed yields nullptr
    // rather than a dangling pointer.
    return m_seguirServicos ? Servicos::conexao() : m_conn.data();
}

void DadosAtividade::ligarConexao()
{
    Connection *c = conexao();
    // Nothing happens when the effective connection is unchanged, so the loaders can call this on
    // every entry.
    if (c == m_ligada)
        return;
    if (m_ligada)
        disconnect(m_ligada, nullptr, this, nullptr);
    // The old connection's signals are cut first so that its later closing no longer reaches
    // fechar; closing the sets before pointing them elsewhere drops rows and cached edits read
    // through the old connection.
    fechar();
    m_ligada = c;
    for (Dataset *ds : todos())
        ds->setConnection(c);
    if (c) {
        // A closed connection only closes the sets; a destroyed one also unhooks them and clears
        // m_ligada, so the next ligarConexao treats any live connection as a change.
        connect(c, &Connection::closed, this, &DadosAtividade::fechar);
        connect(c, &QObject::destroyed, this, [this] {
            fechar();
            for (Dataset *ds : todos())
                ds->setConnection(nullptr);
            m_ligada = nullptr;
        });
    }
}

void DadosAtividade::fechar()
{
    for (Dataset *ds : todos()) {
        // cancelUpdates before close drops rows appended or edited but not yet written.
        ds->cancelUpdates();
        ds->close();
    }
}

const QList<int> &DadosAtividade::pilares()
{
    // This order drives the constructor's arrays and AtualizarPilares; group 3 is not in the list,
    // so pilar(3) returns nullptr.
    static const QList<int> lista{1, 2, 4, 5, 6, 7};
    return lista;
}

Dataset *DadosAtividade::pilar(int grupo) const
{
    // The cases must agree with pilares(); AtualizarPilares passes only those numbers, so abrir
    // never receives nullptr from it.
    switch (grupo) {
    case 1:
        return qryDADOS;
    case 2:
        return qryTITULAR;
    case 4:
        return qryARMAZENAMENTO;
    case 5:
        return qryORIGEM;
    case 6:
        return qryTRATAMENTO;
    case 7:
        return qryRETENCAO;
    default:
        return nullptr;
    }
}

QList<Dataset *> DadosAtividade::conjuntosAtividade() const
{
    // Eighteen sets, each bound to the activity by PARAM0 and some also by LIC. qryAtividade,
    // qryEVATIVIDADE, the counters, the catalogues, qryGA, qryMEDRPProcesso and qryMEDRISCO are
    // opened elsewhere.
    return {qryPLANOINV, qryEVAtividade, qryFLUXO,    qryDADOS,      qryTITULAR,    qryARMAZENAMENTO,
            qryORIGEM,   qryTRATAMENTO,  qryRETENCAO, qryBLPROCESSO, qryMS,         qryTERC,
            qryGT,       qryCOM,         qryACE,      qryPTProcesso, qryDTProcesso, qryRPProcesso};
}

int DadosAtividade::area() const
{
    // An unopened qryAtividade reports area 0 without reading any value.
    if (!qryAtividade->isActive())
        return 0;
    return qryAtividade->value(QStringLiteral("ID_LOTEMAP")).toInt();
}

bool DadosAtividade::abrir(Dataset *ds, const QVariantMap &params)
{
    // Always reopens the set; closing it and dropping its cached updates first means any edits
    // still pending in it are lost.
    ds->close();
    ds->cancelUpdates();
    // Only keys the statement declares are set, matched without regard to case. One map such as
    // {PARAM0: 12, LIC: 3} therefore serves qryMS, which takes PARAM0 alone, and qryBLPROCESSO,
    // which takes both.
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        if (ds->paramNames().contains(it.key(), Qt::CaseInsensitive))
            ds->setParam(it.key(), it.value());
    if (ds->open())
        return true;
    // Only the first failure since m_erro was last cleared is kept, so lastError names the
    // earliest set that failed.
    if (m_erro.isEmpty())
        m_erro = ds->lastError();
    return false;
}

bool DadosAtividade::AbrirAtividade(int idProcesso)
{
    m_erro.clear();
    ligarConexao();
    // A nonzero id must be accepted by InventarioAtual before anything opens; on refusal, the sets
    // and m_atividade stay as they were.
    if (idProcesso != 0 && !InventarioAtual::instancia().definirAtividade(idProcesso)) {
        m_erro = QStringLiteral("A atividade de tratamento não pertence ao agente de tratamento aberto.");
        return false;
    }
    // Id 0 clears InventarioAtual's activity, and the two sets are then opened for id 0.
    if (idProcesso == 0)
        InventarioAtual::instancia().definirAtividade(0);
    // qryEVATIVIDADE is opened only if qryAtividade opened, because && stops at the first false.
    const bool ok = abrir(qryAtividade, {{QStringLiteral("ID"), idProcesso}}) &&
                    abrir(qryEVATIVIDADE, {{QStringLiteral("nPARAM0"), idProcesso}});
    // A read that succeeds but finds no row for a nonzero id fails without changing m_atividade.
    if (ok && idProcesso != 0 && qryAtividade->isEmpty()) {
        m_erro = QStringLiteral("A atividade de tratamento não foi encontrada.");
        return false;
    }
    // Also reached when a set failed to open. The signal fires only when the id differs, so
    // reopening the same activity emits nothing.
    if (m_atividade != idProcesso) {
        m_atividade = idProcesso;
        emit atividadeMudou(idProcesso);
    }
    return ok;
}

bool DadosAtividade::AtualizarMapeamento()
{
    m_erro.clear();
    ligarConexao();
    // Each step is written as abrir(...) && ok so that every set is opened even after one fails;
    // with ok first, && would skip the rest. The per-activity sets use m_atividade, which
    // AbrirAtividade sets.
    bool ok = lerCatalogos();
    ok = abrir(qryGA, {{kParamAtividade, nID_Controlador}}) && ok;
    const QVariantMap atividade{{kParamAtividade, m_atividade}, {QStringLiteral("LIC"), nID_Licenciado}};
    for (Dataset *ds : conjuntosAtividade())
        ok = abrir(ds, atividade) && ok;
    // The risk catalogue and the probability and impact names are reopened, not refreshed as
    // lerCatalogos' sets are, so pending edits in them are dropped.
    for (Dataset *ds : {qryRISCO, qryPROBIMP})
        ok = abrir(ds, {}) && ok;
    // Empty until the risk editor picks a risk.
    ok = abrir(qryMEDRPProcesso, {{kParamAtividade, 0}}) && ok;
    ok = abrir(qryMEDRISCO, {{kParamAtividade, 0}}) && ok;
    return ok;
}

bool DadosAtividade::lerCatalogos()
{
    bool ok = true;
    // qryRISCO and qryPROBIMP are not among these seven; AtualizarMapeamento reopens them itself.
    for (Dataset *ds : {qryBL, qryMEDIDAS, qryTERMOS, qryPAISES, qryACESSO, qryPT, qryDT}) {
        // A row being typed into a catalogue (its own window) is left to that window.
        if (ds->isEditing() || ds->hasPendingUpdates())
            continue;
        // A catalogue is opened the first time and refreshed rather than reopened after that.
        if (!ds->isActive()) {
            ok = abrir(ds, {}) && ok;
        } else if (!ds->refresh()) {
            // A failed refresh is recorded the way abrir records a failed open: only when no
            // message is held yet.
            if (m_erro.isEmpty())
                m_erro = ds->lastError();
            ok = false;
        }
    }
    return ok;
}

// Unlike AtualizarMapeamento, this leaves every per-activity set untouched.
bool DadosAtividade::AtualizarCatalogos()
{
    m_erro.clear();
    ligarConexao();
    return lerCatalogos();
}

bool DadosAtividade::AtualizarPilares()
{
    m_erro.clear();
    ligarConexao();
    // Opens the six pillar sets for m_atividade in pilares() order, trying each one even after a
    // failure.
    bool ok = true;
    for (int grupo : pilares())
        ok = abrir(pilar(grupo), {{kParamAtividade, m_atividade}}) && ok;
    return ok;
}

DadosAtividade::Totais DadosAtividade::TotalAnexos()
{
    // m_erro is not cleared here, so a failed count records its message only when none is held
    // yet. A count that cannot be read stays 0 and is still announced.
    ligarConexao();
    Totais t;
    if (abrir(qryAnexo, {{kParamAtividade, m_atividade}}))
        t.anexos = qryAnexo->value(QStringLiteral("TOTAL")).toInt();
    if (abrir(qryPlano, {{kParamAtividade, m_atividade}}))
        t.plano = qryPlano->value(QStringLiteral("TOTAL")).toInt();
    emit totaisMudaram(t.anexos, t.plano);
    return t;
}

QString DadosAtividade::textoProbabilidade(const QVariant &valor)
{
    // A null value is passed on unchanged; any other value is shifted from the stored 1..5 scale
    // to a zero-based position, so 1 becomes 0, the position of MUITO BAIXA, and 5 becomes 4.
    return TextoDeCodigo(valor.isNull() ? valor : QVariant(valor.toInt() - 1),
                         {QStringLiteral("MUITO BAIXA"), QStringLiteral("BAIXA"), QStringLiteral("MODERADA"),
                          QStringLiteral("ALTA"), QStringLiteral("MUITO ALTA")});
}

QString DadosAtividade::textoImpacto(const QVariant &valor)
{
    // Same shift as textoProbabilidade, over the masculine words.
    return TextoDeCodigo(valor.isNull() ? valor : QVariant(valor.toInt() - 1),
                         {QStringLiteral("MUITO BAIXO"), QStringLiteral("BAIXO"), QStringLiteral("MODERADO"),
                          QStringLiteral("ALTO"), QStringLiteral("MUITO ALTO")});
}
