/*
 * Database helpers shared by the diagnostic code. ReabrirDataset reopens a Dataset with new SQL
 * and parameters. UltimaChaveInserida reads the key of the last insert. CopiarParaFimDaLista
 * appends a copied row to an ordered list inside an InsercaoIncerta write. Its lambda runs the
 * caller's preparar, takes the next order number from ProximaOrdem, and runs the INSERT with
 * :ORDEM. Exactly one row must be affected, and the new key is then read.
 */
#include "LeituraAvaliacao.h"

#include "Connection.h"
#include "Dataset.h"
#include "InsercaoIncerta.h"
#include "OrdemExibicao.h"

bool ReabrirDataset(Dataset &ds, const QString &sql, const QVariantMap &params)
{
    ds.close();
    // The statement is replaced only when it differs; only the parameters named in params are set
    // here.
    if (ds.sql() != sql)
        ds.setSql(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        ds.setParam(it.key(), it.value());
    return ds.open();
}

int UltimaChaveInserida(Connection &c)
{
    const QVariant id = c.lastInsertId();
    // An invalid id becomes 0, which CopiarParaFimDaLista treats as a failed copy.
    return id.isValid() ? id.toInt() : 0;
}

int CopiarParaFimDaLista(Connection &conexao, const EscopoOrdem &escopo,
                         const std::function<QString(QVariantMap &params, QString &falha)> &preparar,
                         QString *erro, InsercaoIncerta *lote)
{
    int novo = 0;
    QString falha;
    InsercaoIncerta avulsa;
    // Without lote, a local InsercaoIncerta is used for this call only.
    InsercaoIncerta &registro = lote ? *lote : avulsa;
    const InsercaoIncerta::Resultado r = registro.gravar(
        conexao,
        [&] {
            QVariantMap params = escopo.params;
            const QString sql = preparar(params, falha);
            if (sql.isEmpty())
                return false;
            // A negative order means ProximaOrdem failed and wrote falha.
            const int ordem = ProximaOrdem(conexao, escopo, &falha);
            if (ordem < 0)
                return false;
            params.insert(QStringLiteral("ORDEM"), ordem);
            if (!conexao.exec(sql, params))
                return false;
            // Zero rows means the SELECT found no source row; more than one row is refused as
            // well.
            if (conexao.rowsAffected() != 1) {
                falha = QStringLiteral("registro de origem não encontrado");
                return false;
            }
            novo = UltimaChaveInserida(conexao);
            return novo > 0;
        },
        &falha);
    if (r == InsercaoIncerta::JaGravada) { // copied by the last try
        novo = registro.chave().toInt();
        // Once its key has been read, the recorded insert is dropped from lote.
        registro.esquecer();
        return novo;
    }
    if (r != InsercaoIncerta::Gravou) {
        DefinirErro(erro, falha);
        return 0;
    }
    return novo;
}
