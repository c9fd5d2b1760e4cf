/*
 * Holds the database side of diagnostic models: the ordering scopes of the model, area and control
 * tables, the SQL of their list datasets and lookups, the duplication of a model with its areas
 * and controls, the question search and import, and the conversion from rows to ArquivoModelo
 * records and back. Every query is filtered by ID_LICENCIADO bound as :LIC to nID_Licenciado.
 * DuplicarModelo and ImportarModelos do all their inserts inside one InsercaoIncerta::gravar call.
 * When gravar reports JaGravada, the key the record holds is returned and the record is forgotten.
 * A caller's lote lets that record last across calls.
 */
#include "Modelos.h"

#include "Caracteres.h"
#include "Connection.h"
#include "Dataset.h"
#include "FuncoesBase.h"
#include "InsercaoIncerta.h"
#include "LeituraAvaliacao.h"
#include "SqlText.h"
#include "TextosModelos.h"

#include <QHash>

namespace Modelos {

namespace {

// The parameter name of the licensee key, used by every query here and by the scopes' parameter
// maps.
const QString kLicModelo = QStringLiteral("LIC");

// The width of DESC_MODMATURIDADE.
constexpr int kLarguraTitulo = 100;

// Runs a one-value query bound to :ID and :LIC. It gives an empty string when the scalar is not a
// valid QVariant.
QString texto(Connection &c, const QString &sql, int id)
{
    const QVariant v = c.scalar(sql, {{QStringLiteral("ID"), id}, {kLicModelo, nID_Licenciado}});
    return v.isValid() ? v.toString() : QString();
}

// The columns a copied or imported control takes from its source.
const QString kColunasControle =
    QStringLiteral("DESC_ITEMMATURIDADE, DET_ITEMMATURIDADE, SUGEST_ITEMMATURIDADE, ID_ITEMESCOPOLGPD, "
                   "PROB_ITEMMATURIDADE, IMPAC_ITEMMATURIDADE, RISCO_ITEMMATURIDADE, PLANO_ITEMMATURIDADE");

} // namespace

// A scope gives the table, its key column, the WHERE filter and that filter's parameter values.
// The ordering helpers (ProximaOrdem, RenumerarOrdem, MoverNaOrdem, CopiarParaFimDaLista) receive
// it to work on the rows the filter selects. This scope covers all models of the licensee.
EscopoOrdem EscopoModelos()
{
    return {QStringLiteral("modelomaturidade"),
            QStringLiteral("ID_MODMATURIDADE"),
            QStringLiteral("ID_LICENCIADO = :LIC"),
            {{kLicModelo, nID_Licenciado}}};
}

// The areas of one model, so their ORDEM is numbered within that model alone.
EscopoOrdem EscopoAreas(int idModelo)
{
    return {QStringLiteral("grupomaturidade"),
            QStringLiteral("ID_GRUMATURIDADE"),
            QStringLiteral("ID_LICENCIADO = :LIC AND ID_MODMATURIDADE = :MOD"),
            {{kLicModelo, nID_Licenciado}, {QStringLiteral("MOD"), idModelo}}};
}

// The controls of one area, so their ORDEM is numbered within that area alone.
EscopoOrdem EscopoControles(int idArea)
{
    return {QStringLiteral("itemmaturidade"),
            QStringLiteral("ID_ITEMMATURIDADE"),
            QStringLiteral("ID_LICENCIADO = :LIC AND ID_GRUMATURIDADE = :GRU"),
            {{kLicModelo, nID_Licenciado}, {QStringLiteral("GRU"), idArea}}};
}

// ---------------------------------------------------------------- the lists

void ConfigurarModelos(Dataset &qryMODELO)
{
    // The key breaks ties, so rows sharing an ORDEM keep a stable order in the grid.
    qryMODELO.setSql(QStringLiteral("SELECT * FROM modelomaturidade WHERE ID_LICENCIADO = :LIC "
                                    "ORDER BY ORDEM, ID_MODMATURIDADE"));
    qryMODELO.setUpdateTable(QStringLiteral("modelomaturidade"), QStringLiteral("ID_MODMATURIDADE"));
    qryMODELO.setCachedUpdates(true);
}

bool AbrirModelos(Dataset &qryMODELO)
{
    // The SQL is set only on the first open, so a dataset that is already configured keeps its
    // statement. Each reopen binds :LIC again.
    if (qryMODELO.sql().isEmpty())
        ConfigurarModelos(qryMODELO);
    return ReabrirDataset(qryMODELO, qryMODELO.sql(), {{kLicModelo, nID_Licenciado}});
}

void ConfigurarAreas(Dataset &qrySubGruMat)
{
    qrySubGruMat.setSql(QStringLiteral("SELECT * FROM grupomaturidade WHERE ID_LICENCIADO = :LIC AND "
                                       "ID_MODMATURIDADE = :MOD ORDER BY ORDEM, ID_GRUMATURIDADE"));
    qrySubGruMat.setUpdateTable(QStringLiteral("grupomaturidade"), QStringLiteral("ID_GRUMATURIDADE"));
    qrySubGruMat.setCachedUpdates(true);
}

bool AbrirAreas(Dataset &qrySubGruMat, int idModelo)
{
    // Reopening binds :MOD to the given model, so one dataset follows whichever model the form
    // shows.
    if (qrySubGruMat.sql().isEmpty())
        ConfigurarAreas(qrySubGruMat);
    return ReabrirDataset(qrySubGruMat, qrySubGruMat.sql(),
                          {{kLicModelo, nID_Licenciado}, {QStringLiteral("MOD"), idModelo}});
}

void ConfigurarControles(Dataset &qryItemMat)
{
    // The LEFT JOIN keeps controls that have no matching article, with DESC_ESCOPO then NULL.
    qryItemMat.setSql(QStringLiteral(
        "SELECT I.*, E.DESC_ESCOPOLGPD AS DESC_ESCOPO FROM itemmaturidade I LEFT JOIN itemescopolgpd E "
        "ON E.ID_ITEMESCOPOLGPD = I.ID_ITEMESCOPOLGPD WHERE I.ID_LICENCIADO = :LIC AND "
        "I.ID_GRUMATURIDADE = :GRU ORDER BY I.ORDEM, I.ID_ITEMMATURIDADE"));
    qryItemMat.setUpdateTable(QStringLiteral("itemmaturidade"), QStringLiteral("ID_ITEMMATURIDADE"));
    // DESC_ESCOPO belongs to the joined table, so it is marked read-only while updates go to
    // itemmaturidade alone.
    qryItemMat.setReadOnlyFields({QStringLiteral("DESC_ESCOPO")});
    qryItemMat.setCachedUpdates(true);
}

bool AbrirControles(Dataset &qryItemMat, int idArea)
{
    if (qryItemMat.sql().isEmpty())
        ConfigurarControles(qryItemMat);
    return ReabrirDataset(qryItemMat, qryItemMat.sql(),
                          {{kLicModelo, nID_Licenciado}, {QStringLiteral("GRU"), idArea}});
}

// ---------------------------------------------------------------- lookups

bool AbrirEscopo(Dataset &qryESCOPO)
{
    return ReabrirDataset(qryESCOPO,
                          QStringLiteral("SELECT * FROM itemescopolgpd WHERE ID_LICENCIADO = :LIC "
                                         "ORDER BY DESC_ESCOPOLGPD"),
                          {{kLicModelo, nID_Licenciado}});
}

bool AbrirGrupoEscopo(Dataset &qryGRESCOPO)
{
    return ReabrirDataset(
        qryGRESCOPO,
        QStringLiteral("SELECT * FROM escopolgpd WHERE ID_LICENCIADO = :LIC ORDER BY ID_ESCOPOLGPD"),
        {{kLicModelo, nID_Licenciado}});
}

bool AbrirProbImpacto(Dataset &qryPI)
{
    return ReabrirDataset(
        qryPI, QStringLiteral("SELECT * FROM probimpacto WHERE ID_LICENCIADO = :LIC ORDER BY ID_PROBIMPACTO"),
        {{kLicModelo, nID_Licenciado}});
}

// Empty when no model has that key for this licensee.
QString TituloModelo(Connection &conexao, int idModelo)
{
    return texto(
        conexao,
        QStringLiteral("SELECT DESC_MODMATURIDADE FROM modelomaturidade WHERE ID_MODMATURIDADE = :ID "
                       "AND ID_LICENCIADO = :LIC"),
        idModelo);
}

QString NomeArea(Connection &conexao, int idArea)
{
    return texto(conexao,
                 QStringLiteral("SELECT DESC_GRUMATURIDADE FROM grupomaturidade WHERE ID_GRUMATURIDADE = :ID "
                                "AND ID_LICENCIADO = :LIC"),
                 idArea);
}

// ---------------------------------------------------------------- duplication

QString TituloCopia(const QString &titulo)
{
    // The title is cut so that the title plus the suffix fit the column. With a suffix of, say, 8
    // characters, cabe is 92: a 120-character title keeps 92 and ends at exactly 100.
    const qsizetype cabe = kLarguraTitulo - Caracteres::contar(TextosModelos::SUFIXO_COPIA);
    return Caracteres::cortar(titulo, cabe) + TextosModelos::SUFIXO_COPIA;
}

// Returns the copy's key, or 0 with erro set. Inside one gravar call it reads the source model,
// gives the copy the next models' ORDEM, inserts each area with its own ORDEM and then that area's
// controls, and finally renumbers the models.
int DuplicarModelo(Connection &conexao, int idModelo, QString *erro, InsercaoIncerta *lote)
{
    int copia = 0;
    QString falha;
    // the copy's model row, its first, stands for it
    InsercaoIncerta avulsa(QStringLiteral("modelomaturidade"), QStringLiteral("ID_MODMATURIDADE"));
    InsercaoIncerta &registro = lote ? *lote : avulsa;
    const InsercaoIncerta::Resultado r = registro.gravar(
        conexao,
        [&] {
            // The source is read inside the transaction, so the copy reflects a single state of
            // the model.
            const std::optional<SqlRow> origem = conexao.row(
                QStringLiteral("SELECT DESC_MODMATURIDADE, DET_MODMATURIDADE FROM modelomaturidade "
                               "WHERE ID_MODMATURIDADE = :ID AND ID_LICENCIADO = :LIC"),
                {{QStringLiteral("ID"), idModelo}, {kLicModelo, nID_Licenciado}});
            if (!origem)
                return false;
            // An empty row means no model has this key for this licensee.
            if (origem->isEmpty()) {
                falha = QStringLiteral("modelo não encontrado");
                return false;
            }
            const int ordem = ProximaOrdem(conexao, EscopoModelos(), &falha);
            if (ordem < 0)
                return false;
            // The strategy is not copied: the copy takes the column's default.
            if (!conexao.exec(QStringLiteral("INSERT INTO modelomaturidade (DESC_MODMATURIDADE, "
                                             "DET_MODMATURIDADE, ORDEM, ID_LICENCIADO) VALUES (:DESC, :DET, "
                                             ":ORDEM, :LIC)"),
                              {{QStringLiteral("DESC"), TituloCopia(origem->value(0).toString())},
                               {QStringLiteral("DET"), origem->value(1)},
                               {QStringLiteral("ORDEM"), ordem},
                               {kLicModelo, nID_Licenciado}}))
                return false;
            // The key is read right after the model insert, before the area inserts change the
            // last inserted key.
            copia = UltimaChaveInserida(conexao);
            if (copia <= 0)
                return false;
            const std::optional<SqlRows> areas = conexao.rows(
                QStringLiteral("SELECT ID_GRUMATURIDADE, DESC_GRUMATURIDADE, DET_GRUMATURIDADE, ORDEM FROM "
                               "grupomaturidade WHERE ID_MODMATURIDADE = :ID AND ID_LICENCIADO = :LIC "
                               "ORDER BY ORDEM, ID_GRUMATURIDADE"),
                {{QStringLiteral("ID"), idModelo}, {kLicModelo, nID_Licenciado}});
            if (!areas)
                return false;
            for (const SqlRow &a : *areas) {
                if (!conexao.exec(
                        QStringLiteral("INSERT INTO grupomaturidade (ID_MODMATURIDADE, "
                                       "DESC_GRUMATURIDADE, DET_GRUMATURIDADE, ORDEM, ID_LICENCIADO) "
                                       "VALUES (:MOD, :DESC, :DET, :ORDEM, :LIC)"),
                        {{QStringLiteral("MOD"), copia},
                         {QStringLiteral("DESC"), a.value(1)},
                         {QStringLiteral("DET"), a.value(2)},
                         {QStringLiteral("ORDEM"), a.value(3)},
                         {kLicModelo, nID_Licenciado}}))
                    return false;
                // The controls go under the area just inserted, by its own key.
                const int novaArea = UltimaChaveInserida(conexao);
                if (novaArea <= 0)
                    return false;
                // All controls of an area are copied in one INSERT ... SELECT that keeps each
                // source ORDEM. CONSEQ_ITEMMATURIDADE is named here because kColunasControle does
                // not list it.
                if (!conexao.exec(
                        QStringLiteral(
                            "INSERT INTO itemmaturidade (ID_MODMATURIDADE, ID_GRUMATURIDADE, ORDEM, "
                            "CONSEQ_ITEMMATURIDADE, ID_LICENCIADO, %1) SELECT :MOD, :GRU, ORDEM, "
                            "CONSEQ_ITEMMATURIDADE, :LIC, %1 FROM itemmaturidade WHERE "
                            "ID_GRUMATURIDADE = :ORIGEM AND ID_LICENCIADO = :LIC "
                            "ORDER BY ORDEM, ID_ITEMMATURIDADE")
                            .arg(kColunasControle),
                        {{QStringLiteral("MOD"), copia},
                         {QStringLiteral("GRU"), novaArea},
                         {QStringLiteral("ORIGEM"), a.value(0)},
                         {kLicModelo, nID_Licenciado}}))
                    return false;
            }
            // The models' ORDEM is renumbered after the new one is appended. A false here fails
            // the whole gravar, so nothing of the copy remains.
            return RenumerarOrdem(conexao, EscopoModelos(), &falha);
        },
        &falha);
    // The stored key is read first and the record is forgotten after, so the next Duplicar starts
    // a new copy.
    if (r == InsercaoIncerta::JaGravada) {
        copia = registro.chave().toInt(); // stored by the last "Duplicar", whole
        registro.esquecer();
        return copia;
    }
    // Any other result is a failure, reported with the text the lambda or gravar put in falha.
    if (r != InsercaoIncerta::Gravou) {
        DefinirErro(erro, falha);
        return 0;
    }
    return copia;
}

// ---------------------------------------------------------------- search and import

std::optional<QList<PerguntaEncontrada>> BuscarPerguntas(Connection &conexao, const QString &palavra,
                                                         QString *erro)
{
    // Grouping on the binary cast makes rows that differ in case or accents separate groups:
    // "Backup" and "backup" give two lines. MIN picks the lowest key for each group, and the
    // result is sorted by text, then key.
    const std::optional<SqlRows> linhas = conexao.rows(
        // One line per question as written: case and accents tell questions apart.
        QStringLiteral("SELECT MIN(ID_ITEMMATURIDADE), MIN(DESC_ITEMMATURIDADE) FROM itemmaturidade WHERE "
                       "ID_LICENCIADO = :LIC AND DESC_ITEMMATURIDADE LIKE :PALAVRA "
                       "GROUP BY CAST(DESC_ITEMMATURIDADE AS BINARY) ORDER BY 2, 1"),
        {{kLicModelo, nID_Licenciado}, {QStringLiteral("PALAVRA"), likeContains(palavra)}});
    if (!linhas) {
        DefinirErro(erro, conexao.lastError());
        return std::nullopt;
    }
    QList<PerguntaEncontrada> achadas;
    for (const SqlRow &l : *linhas)
        achadas.append({l.value(0).toInt(), l.value(1).toString()});
    return achadas;
}

// Appends a copy of control idOrigem as the last control of idArea. The lambda builds an INSERT
// ... SELECT from the source row and adds :MOD and :ORIGEM to the parameters. The statement also
// uses :GRU, :ORDEM and :LIC, which this lambda does not add.
int ImportarPergunta(Connection &conexao, int idOrigem, int idArea, QString *erro, InsercaoIncerta *lote)
{
    return CopiarParaFimDaLista(
        conexao, EscopoControles(idArea),
        [&](QVariantMap &params, QString &falha) {
            // FOR UPDATE locks the area's row while the insert runs. The area's model key becomes
            // the copy's ID_MODMATURIDADE.
            const QVariant modelo = conexao.scalar(
                QStringLiteral("SELECT ID_MODMATURIDADE FROM grupomaturidade WHERE ID_GRUMATURIDADE = :GRU "
                               "AND ID_LICENCIADO = :LIC FOR UPDATE"),
                {{QStringLiteral("GRU"), idArea}, {kLicModelo, nID_Licenciado}});
            // An invalid value with no database error means the area is missing for this licensee.
            // The lambda then returns an empty statement with falha set.
            if (!modelo.isValid()) {
                falha = conexao.lastError().isEmpty() ? QStringLiteral("área de atenção não encontrada")
                                                      : conexao.lastError();
                return QString();
            }
            params.insert(QStringLiteral("MOD"), modelo);
            params.insert(QStringLiteral("ORIGEM"), idOrigem);
            return QStringLiteral(
                       "INSERT INTO itemmaturidade (ID_MODMATURIDADE, ID_GRUMATURIDADE, ORDEM, "
                       "ID_LICENCIADO, %1) SELECT :MOD, :GRU, :ORDEM, :LIC, %1 FROM itemmaturidade "
                       "WHERE ID_ITEMMATURIDADE = :ORIGEM AND ID_LICENCIADO = :LIC")
                .arg(kColunasControle);
        },
        erro);
}

} // namespace Modelos

// ---------------------------------------------------------------- exchange file

namespace Modelos {

// A byte-array value is decoded as UTF-8; any other value goes through QVariant's own string
// conversion.
QString TextoPlano(const QVariant &plano)
{
    return plano.typeId() == QMetaType::QByteArray ? QString::fromUtf8(plano.toByteArray())
                                                   : plano.toString();
}

std::optional<ArquivoModelo::Modelo> ModeloParaArquivo(Connection &conexao, int idModelo, QString *erro)
{
    const QVariantMap params{{QStringLiteral("MOD"), idModelo}, {kLicModelo, nID_Licenciado}};
    // RESP_MODMATURIDADE is read into estrategia, which Escrever writes at the end of the "0|"
    // line.
    const std::optional<SqlRow> linha = conexao.row(
        QStringLiteral(
            "SELECT DESC_MODMATURIDADE, DET_MODMATURIDADE, RESP_MODMATURIDADE FROM modelomaturidade "
            "WHERE ID_MODMATURIDADE = :MOD AND ID_LICENCIADO = :LIC"),
        params);
    // No row at all means the query failed, so its error is shown. An empty row means the model
    // does not exist.
    if (!linha || linha->isEmpty()) {
        DefinirErro(erro, linha ? QStringLiteral("modelo não encontrado") : conexao.lastError());
        return std::nullopt;
    }
    ArquivoModelo::Modelo modelo;
    modelo.titulo = linha->value(0).toString();
    modelo.descricao = linha->value(1).toString();
    modelo.estrategia = linha->value(2).toInt();

    // Areas are appended in ORDEM order, and their key is mapped to their index, so the one
    // controls query can place each control without a query per area.
    QHash<int, qsizetype> posicao; // area key -> its place in modelo.areas
    const bool areas = conexao.forEachRow(
        QStringLiteral(
            "SELECT ID_GRUMATURIDADE, DESC_GRUMATURIDADE, DET_GRUMATURIDADE FROM grupomaturidade "
            "WHERE ID_MODMATURIDADE = :MOD AND ID_LICENCIADO = :LIC ORDER BY ORDEM, ID_GRUMATURIDADE"),
        params, [&](const SqlRow &a) {
            posicao.insert(a.value(0).toInt(), modelo.areas.size());
            modelo.areas.append({a.value(1).toString(), a.value(2).toString(), {}});
            return true;
        });
    // The controls of every area in one reading; NULL numbers are 0.
    const bool controles =
        areas &&
        conexao.forEachRow(
            QStringLiteral("SELECT ID_GRUMATURIDADE, DESC_ITEMMATURIDADE, DET_ITEMMATURIDADE, "
                           "CONSEQ_ITEMMATURIDADE, SUGEST_ITEMMATURIDADE, ID_ITEMESCOPOLGPD, "
                           "PROB_ITEMMATURIDADE, IMPAC_ITEMMATURIDADE, RISCO_ITEMMATURIDADE, "
                           "PLANO_ITEMMATURIDADE FROM itemmaturidade WHERE ID_MODMATURIDADE = :MOD AND "
                           "ID_LICENCIADO = :LIC ORDER BY ORDEM, ID_ITEMMATURIDADE"),
            params, [&](const SqlRow &c) {
                // A control whose area key is not among this model's areas is skipped. Because the
                // rows come in ORDEM order, each area's controls keep their order as they are
                // appended.
                const auto area = posicao.constFind(c.value(0).toInt());
                if (area == posicao.constEnd())
                    return true; // under an area of another model: not this model's
                ArquivoModelo::Controle controle;
                controle.pergunta = c.value(1).toString();
                controle.explicacao = c.value(2).toString();
                controle.consequencia = c.value(3).toString();
                controle.sugestao = c.value(4).toString();
                controle.escopo = c.value(5).toInt();
                controle.probabilidade = c.value(6).toInt();
                controle.impacto = c.value(7).toInt();
                controle.risco = c.value(8).toInt();
                controle.plano = TextoPlano(c.value(9));
                modelo.areas[*area].controles.append(controle);
                return true;
            });
    // Short-circuiting makes this false when either query failed, and the connection's last error
    // is then reported.
    if (!controles) {
        DefinirErro(erro, conexao.lastError());
        return std::nullopt;
    }
    return modelo;
}

QString TituloImportado(const QString &titulo)
{
    // TituloCopia cuts what comes before " (cópia)" to the column.
    return TituloCopia(TextosModelos::PREFIXO_IMPORTADO + titulo);
}

// Maps the level that refused to its message prefix. DoModelo falls through to the model prefix
// after the switch.
QString PrefixoImportacao(ArquivoModelo::Falha::Registro registro)
{
    switch (registro) {
    case ArquivoModelo::Falha::DaArea:
        return TextosModelos::ERRO_IMPORTAR_AREA;
    case ArquivoModelo::Falha::DoControle:
        return TextosModelos::ERRO_IMPORTAR_CONTROLES;
    case ArquivoModelo::Falha::DoModelo:
        break;
    }
    return TextosModelos::ERRO_IMPORTAR_MODELO;
}

ResultadoImportacao ImportarModelos(Connection &conexao, const QList<ArquivoModelo::Modelo> &modelos,
                                    InsercaoIncerta *lote)
{
    ResultadoImportacao r;
    int primeiro = 0;
    auto recusar = [&](ArquivoModelo::Falha::Registro registro) {
        r.registro = registro;
        return false;
    };
    // the file's first model stands for the import
    InsercaoIncerta avulsa(QStringLiteral("modelomaturidade"), QStringLiteral("ID_MODMATURIDADE"));
    InsercaoIncerta &registro = lote ? *lote : avulsa;
    const InsercaoIncerta::Resultado resultado = registro.gravar(
        conexao,
        [&] {
            // The models take ordem++ in turn: with a next ORDEM of 7 and three models, they get
            // 7, 8 and 9 before RenumerarOrdem runs.
            int ordem = ProximaOrdem(conexao, EscopoModelos(), &r.erro);
            if (ordem < 0)
                return false;
            for (const ArquivoModelo::Modelo &m : modelos) {
                // The strategy is not taken from the file: the column's default.
                if (!conexao.exec(
                        QStringLiteral("INSERT INTO modelomaturidade (DESC_MODMATURIDADE, "
                                       "DET_MODMATURIDADE, ORDEM, ID_LICENCIADO) VALUES (:DESC, :DET, "
                                       ":ORDEM, :LIC)"),
                        {{QStringLiteral("DESC"), TituloImportado(m.titulo)},
                         {QStringLiteral("DET"), m.descricao},
                         {QStringLiteral("ORDEM"), ordem++},
                         {kLicModelo, nID_Licenciado}}))
                    return recusar(ArquivoModelo::Falha::DoModelo);
                const int idModelo = UltimaChaveInserida(conexao);
                if (idModelo <= 0)
                    return recusar(ArquivoModelo::Falha::DoModelo);
                // Only the first inserted model's key is kept; it is the one reported on success.
                if (!primeiro)
                    primeiro = idModelo;
                int ordemArea = 0;
                for (const ArquivoModelo::Area &a : m.areas) {
                    if (!conexao.exec(
                            QStringLiteral("INSERT INTO grupomaturidade (ID_MODMATURIDADE, "
                                           "DESC_GRUMATURIDADE, DET_GRUMATURIDADE, ORDEM, ID_LICENCIADO) "
                                           "VALUES (:MOD, :DESC, :DET, :ORDEM, :LIC)"),
                            {{QStringLiteral("MOD"), idModelo},
                             {QStringLiteral("DESC"), a.nome},
                             {QStringLiteral("DET"), a.descricao},
                             {QStringLiteral("ORDEM"), ++ordemArea},
                             {kLicModelo, nID_Licenciado}}))
                        return recusar(ArquivoModelo::Falha::DaArea);
                    const int idArea = UltimaChaveInserida(conexao);
                    if (idArea <= 0)
                        return recusar(ArquivoModelo::Falha::DaArea);
                    int ordemControle = 0;
                    for (const ArquivoModelo::Controle &c : a.controles) {
                        // An empty plan is bound as a null QVariant rather than an empty string.
                        if (!conexao.exec(
                                QStringLiteral(
                                    "INSERT INTO itemmaturidade (ID_MODMATURIDADE, ID_GRUMATURIDADE, "
                                    "DESC_ITEMMATURIDADE, DET_ITEMMATURIDADE, CONSEQ_ITEMMATURIDADE, "
                                    "SUGEST_ITEMMATURIDADE, ID_ITEMESCOPOLGPD, PROB_ITEMMATURIDADE, "
                                    "IMPAC_ITEMMATURIDADE, RISCO_ITEMMATURIDADE, ORDEM, "
                                    "PLANO_ITEMMATURIDADE, "
                                    "ID_LICENCIADO) VALUES (:MOD, :GRU, :DESC, :DET, :CONSEQ, :SUGEST, "
                                    ":ESCOPO, "
                                    ":PROB, :IMPAC, :RISCO, :ORDEM, :PLANO, :LIC)"),
                                {{QStringLiteral("MOD"), idModelo},
                                 {QStringLiteral("GRU"), idArea},
                                 {QStringLiteral("DESC"), c.pergunta},
                                 {QStringLiteral("DET"), c.explicacao},
                                 {QStringLiteral("CONSEQ"), c.consequencia},
                                 {QStringLiteral("SUGEST"), c.sugestao},
                                 {QStringLiteral("ESCOPO"), c.escopo},
                                 {QStringLiteral("PROB"), c.probabilidade},
                                 {QStringLiteral("IMPAC"), c.impacto},
                                 {QStringLiteral("RISCO"), c.risco},
                                 {QStringLiteral("ORDEM"), ++ordemControle},
                                 {QStringLiteral("PLANO"),
                                  c.plano.isEmpty() ? QVariant() : QVariant(c.plano)},
                                 {kLicModelo, nID_Licenciado}}))
                            return recusar(ArquivoModelo::Falha::DoControle);
                    }
                }
            }
            // Renumbers the models after all inserts. A failure here is charged to the model
            // level.
            if (!RenumerarOrdem(conexao, EscopoModelos(), &r.erro))
                return recusar(ArquivoModelo::Falha::DoModelo);
            return true;
        },
        &r.erro);
    // The first model's key comes from the stored record, and the record is then forgotten, so the
    // next import inserts again.
    if (resultado == InsercaoIncerta::JaGravada) { // imported by the last try, all of it
        r.primeiro = registro.chave().toInt();
        registro.esquecer();
    } else if (resultado == InsercaoIncerta::Gravou)
        r.primeiro = primeiro;
    else if (r.erro.isEmpty())
        r.erro = conexao.lastError();
    // A title was cut exactly when TituloImportado differs from the uncut prefix + title + suffix.
    // For example, a 100-character title always loses characters, and each such title is listed
    // for the user.
    if (r.ok())
        for (const ArquivoModelo::Modelo &m : modelos)
            if (const QString titulo = TituloImportado(m.titulo);
                titulo != TextosModelos::PREFIXO_IMPORTADO + m.titulo + TextosModelos::SUFIXO_COPIA)
                r.cortados << TextosModelos::tituloCortado(m.titulo, titulo);
    return r;
}

} // namespace Modelos
