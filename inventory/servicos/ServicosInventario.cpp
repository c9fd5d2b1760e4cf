/*
 * Reads single inventory rows by id into RegistroInventario, a map of column values that valor
 * looks up by the field name in capitals. In it, texto decodes BLOB bytes as UTF-8 and data
 * accepts date or date-time values. Each reader in Inventario builds one SELECT with named
 * parameters and passes it to ler. ler falls back to Servicos::conexao() when given no connection
 * and returns an empty record when there is none. atividade then copies the row's values and adds
 * two derived fields.
 */
#include "ServicosInventario.h"

#include "Caracteres.h"
#include "Clock.h"
#include "Connection.h"
#include "ConsultasInventario.h"
#include "ControladorAtual.h"
#include "FuncoesBase.h"
#include "Servicos.h"
#include "Sessao.h"

#include <QLabel>

namespace {

RegistroInventario ler(Connection *c, const QString &sql, const QVariantMap &params)
{
    if (!c)
        c = Servicos::conexao();
    if (!c)
        return {};
    const std::optional<SqlRow> linha = c->row(sql, params);
    // A failed read and a missing row both give the empty record, so callers can only check
    // valido() and cannot tell the two apart.
    if (!linha || linha->isEmpty())
        return {};
    return RegistroInventario(linha->toMap());
}

} // namespace

QString RegistroInventario::texto(const QString &campo) const
{
    return ConsultasInventario::textoColuna(valor(campo));
}

QDate RegistroInventario::data(const QString &campo) const
{
    const QVariant v = valor(campo);
    // A date-time value keeps only its date; any other type goes through toDate.
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}

namespace Inventario {

RegistroInventario areaFuncional(int idDep, Connection *conexao)
{
    return ler(conexao,
               QStringLiteral("SELECT D.*, "
                              "(SELECT COUNT(*) FROM lotemapeamento L WHERE L.ID_DEP = D.ID_DEP "
                              "AND L.ID_CONTROLADOR = D.ID_CONTROLADOR) AS TOTAL_LOTEMAP, "
                              "(SELECT COUNT(*) FROM loteprocesso P JOIN lotemapeamento L "
                              "ON L.ID_LOTEMAP = P.ID_LOTEMAP WHERE L.ID_DEP = D.ID_DEP "
                              "AND L.ID_CONTROLADOR = D.ID_CONTROLADOR) AS TOTAL_ATIVIDADES "
                              "FROM departamento D WHERE D.ID_DEP = :ID"),
               {{QStringLiteral("ID"), idDep}});
}

RegistroInventario areaNegocio(int idLotemap, Connection *conexao)
{
    // TOTATRASADO compares DTAVAL_PROCESSO with Clock::today(), passed as :HOJE, so it follows the
    // application's clock rather than the database's.
    return ler(conexao,
               QStringLiteral("SELECT LM.*, GA.NME_GRUPOAPOIO, GA.EMAIL_GRUPOAPOIO, DEP.NOME_DEP, "
                              "(SELECT COUNT(*) FROM loteprocesso P WHERE P.ID_LOTEMAP = LM.ID_LOTEMAP) "
                              "AS TOTALATV, "
                              "(SELECT COUNT(*) FROM loteprocesso P WHERE P.ID_LOTEMAP = LM.ID_LOTEMAP "
                              "AND P.DTAVAL_PROCESSO < :HOJE) AS TOTATRASADO "
                              "FROM lotemapeamento LM "
                              "LEFT JOIN grupoapoio GA ON GA.ID_GRUPOAPOIO = LM.ID_GRUPOLOTEMAP "
                              "AND GA.ID_CONTROLADOR = LM.ID_CONTROLADOR "
                              "LEFT JOIN departamento DEP ON DEP.ID_DEP = LM.ID_DEP "
                              "WHERE LM.ID_LOTEMAP = :ID"),
               {{QStringLiteral("ID"), idLotemap}, {QStringLiteral("HOJE"), Clock::today()}});
}

RegistroInventario atividade(int idProcesso, Connection *conexao)
{
    RegistroInventario r = ler(conexao, QStringLiteral("SELECT * FROM loteprocesso WHERE ID_PROCESSO = :ID"),
                               {{QStringLiteral("ID"), idProcesso}});
    // An activity that was not read comes back empty, without AGENTE or FINALIDADE.
    if (!r.valido())
        return r;
    QVariantMap v = r.valores();
    v.insert(QStringLiteral("AGENTE"), textoAgente(v.value(QStringLiteral("ID_AGENTE"))));
    v.insert(QStringLiteral("FINALIDADE"),
             Caracteres::cortar(r.texto(QStringLiteral("FINALIDADE_PROCESSO")), 300));
    return RegistroInventario(v);
}

QString textoAgente(const QVariant &idAgente)
{
    // The code is the position in the list: ID_AGENTE 1 gives OPERADOR, and 3 gives CONTROLADOR
    // CONJUNTO.
    return TextoDeCodigo(idAgente, {QStringLiteral("CONTROLADOR"), QStringLiteral("OPERADOR"),
                                    QStringLiteral("SUBOPERADOR"), QStringLiteral("CONTROLADOR CONJUNTO")});
}

QString rotuloAgente()
{
    // The session's label is used when it is not empty; otherwise the open controller's
    // NME_CONTROLADOR is used.
    if (const QString rotulo = Sessao::rotuloAgente(); !rotulo.isEmpty())
        return rotulo;
    return ControladorAtual::instancia().texto(QStringLiteral("NME_CONTROLADOR"));
}

} // namespace Inventario
