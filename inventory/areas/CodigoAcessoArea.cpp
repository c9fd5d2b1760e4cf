/*
 * Keeps the sealed access code of business areas: who may manage it, drawing and storing a new
 * one, reading it back, and checking a typed code on entry. Each read goes through
 * areaDoControlador, which returns the area only when it belongs to the open controller, so
 * another controller's key behaves like a missing area. TrocarCodigoAcesso seals the code before
 * its transaction and locks the row inside it. ConferirCodigoAcesso checks the session lock first,
 * then counts wrong attempts through CodigoBloqueado, AcertarCodigo and ContarCodigoErrado, keyed
 * by kTipoArea and the area's key.
 */
#include "CodigoAcessoArea.h"

#include "Connection.h"
#include "ConsultasInventario.h"
#include "FuncoesBase.h"
#include "Servicos.h"
#include "ServicosInventario.h"
#include "Sessao.h"
#include "TextosAreas.h"
#include "uLogAcoes.h"

namespace {

// The type passed with the area's key to the lock and wrong-code counter calls.
const QString kTipoArea = QStringLiteral("area");

// PSW_LOTEMAP and TITULO_LOTEMAP of an area of the open controller.
std::optional<QVariantList> areaDoControlador(Connection &conexao, int idLotemap, QString *erro,
                                              bool bloquear = false)
{
    QString sql = QStringLiteral("SELECT PSW_LOTEMAP, TITULO_LOTEMAP FROM lotemapeamento "
                                 "WHERE ID_LOTEMAP = :ID AND ID_CONTROLADOR = :C");
    // FOR UPDATE holds the row until the caller's transaction ends, so the existence check and the
    // UPDATE that follows act on the same row.
    if (bloquear)
        sql += QStringLiteral(" FOR UPDATE");
    QString e;
    std::optional<QVariantList> v = ConsultasInventario::primeiraLinha(
        conexao, sql, {{QStringLiteral("ID"), idLotemap}, {QStringLiteral("C"), nID_Controlador}}, &e);
    // An empty result becomes SEM_AREA, while a failed query keeps the query's own error text.
    if (!v || v->isEmpty()) {
        if (erro)
            *erro = v ? TextosAreas::SEM_AREA : e;
        return std::nullopt;
    }
    return v;
}

} // namespace

// Only levels 0 and 1 pass; level 2 and above get false.
bool PodeGerirAreas(int nivel)
{
    return nivel == 0 || nivel == 1;
}

bool PodeGerirAreas()
{
    return Sessao::nivelAte(1);
}

std::optional<QString> TrocarCodigoAcesso(Connection &conexao, int idLotemap, QString *erro)
{
    if (!PodeGerirAreas()) {
        if (erro)
            *erro = TextosAreas::SEM_PERMISSAO;
        return std::nullopt;
    }
    const QString codigo = SortearCodigoAcesso();
    // Sealing happens before the transaction opens; an empty sealed text stops here and nothing is
    // written.
    const QString selado = SelarCodigoAcesso(codigo, erro);
    if (selado.isEmpty())
        return std::nullopt;
    const bool trocado = conexao.runInTransaction(
        [&] {
            if (!areaDoControlador(conexao, idLotemap, erro, true))
                return false;
            const int n = ConsultasInventario::executar(
                conexao, QStringLiteral("UPDATE lotemapeamento SET PSW_LOTEMAP = :S WHERE ID_LOTEMAP = :ID"),
                {{QStringLiteral("S"), selado}, {QStringLiteral("ID"), idLotemap}}, erro);
            // Zero rows reports SEM_AREA; a negative count keeps the executor's error. Either way
            // the transaction fails and no code is returned.
            if (n != 1) {
                if (n >= 0 && erro)
                    *erro = TextosAreas::SEM_AREA;
                return false;
            }
            return true;
        },
        erro);
    if (!trocado)
        return std::nullopt;
    return codigo;
}

std::optional<QString> LerCodigoAcesso(Connection &conexao, int idLotemap, QString *erro)
{
    if (!PodeGerirAreas()) {
        if (erro)
            *erro = TextosAreas::SEM_PERMISSAO;
        return std::nullopt;
    }
    const std::optional<QVariantList> area = areaDoControlador(conexao, idLotemap, erro);
    if (!area)
        return std::nullopt;
    // Column 0 is PSW_LOTEMAP; a stored text that cannot be opened gives SENHA_NAO_ABRE.
    const std::optional<QString> codigo = AbrirCodigoAcesso(area->at(0).toString());
    if (!codigo && erro)
        *erro = TextosAreas::SENHA_NAO_ABRE;
    return codigo;
}

bool AreaPedeCodigo(Connection &conexao, int idLotemap)
{
    if (Sessao::administradorGlobal())
        return false;
    const std::optional<QVariantList> area = areaDoControlador(conexao, idLotemap, nullptr);
    // An area that cannot be read is not entered without a code.
    return !area || !area->at(0).toString().trimmed().isEmpty();
}

EntradaArea ConferirCodigoAcesso(Connection &conexao, int idLotemap, const QString &digitado)
{
    // The lock is checked before anything else, so a locked area stays locked even for the global
    // administrator in this session.
    if (CodigoBloqueado(kTipoArea, idLotemap))
        return EntradaArea::Bloqueada;
    const std::optional<QVariantList> area = areaDoControlador(conexao, idLotemap, nullptr);
    if (!area)
        return EntradaArea::Indisponivel;
    // A blank or whitespace-only stored code means the area has no code.
    if (Sessao::administradorGlobal() || area->at(0).toString().trimmed().isEmpty())
        return EntradaArea::Liberada;
    const std::optional<QString> codigo = AbrirCodigoAcesso(area->at(0).toString());
    if (!codigo)
        return EntradaArea::Indisponivel;
    // An exact comparison: case and spaces must match.
    if (digitado == *codigo) {
        AcertarCodigo(kTipoArea, idLotemap);
        return EntradaArea::Liberada;
    }
    // While the wrong-code count stays under the limit the call returns false; the attempt that
    // reaches it logs the audit entry once, with the area's title (column 1).
    if (!ContarCodigoErrado(kTipoArea, idLotemap))
        return EntradaArea::CodigoInvalido;
    RegistrarLog(TextosAreas::LOG_BLOQUEOU_AREA_NEGOCIO,
                 LogDetalheAreaNegocio(Inventario::rotuloAgente(), area->at(1).toString()));
    return EntradaArea::Bloqueada;
}
