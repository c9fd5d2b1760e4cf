#include "DiagnosticoAtual.h"

#include "Connection.h"
#include "FuncoesBase.h"
#include "Servicos.h"

DiagnosticoAtual &DiagnosticoAtual::instancia()
{
    static DiagnosticoAtual *unico = new DiagnosticoAtual;
    return *unico;
}

Connection *DiagnosticoAtual::conexao() const
{
    return m_conn ? m_conn : Servicos::conexao();
}

void DiagnosticoAtual::aplicar(const SelecaoDiagnostico &nova)
{
    if (nova == m_selecao)
        return;
    m_selecao = nova;
    emit mudou();
}

void DiagnosticoAtual::limpar()
{
    aplicar({});
}

bool DiagnosticoAtual::definirModelo(int idModelo)
{
    if (idModelo == 0) {
        aplicar({});
        return true;
    }
    if (idModelo == m_selecao.modelo)
        return true;
    Connection *c = conexao();
    if (!c || !c->isOpen())
        return false;
    const std::optional<SqlRow> r =
        c->row(QStringLiteral("SELECT ID_MODMATURIDADE FROM modelomaturidade WHERE ID_MODMATURIDADE = :ID "
                              "AND ID_LICENCIADO = :LIC"),
               {{QStringLiteral("ID"), idModelo}, {QStringLiteral("LIC"), nID_Licenciado}});
    if (!r || r->isEmpty())
        return false;
    aplicar({idModelo, 0});
    return true;
}

bool DiagnosticoAtual::definirArea(int idArea)
{
    if (idArea == 0) {
        aplicar({m_selecao.modelo, 0});
        return true;
    }
    if (idArea == m_selecao.area)
        return true;
    Connection *c = conexao();
    if (!c || !c->isOpen())
        return false;
    const std::optional<SqlRow> r =
        c->row(QStringLiteral("SELECT ID_MODMATURIDADE FROM grupomaturidade WHERE ID_GRUMATURIDADE = :ID "
                              "AND ID_LICENCIADO = :LIC"),
               {{QStringLiteral("ID"), idArea}, {QStringLiteral("LIC"), nID_Licenciado}});
    if (!r || r->isEmpty())
        return false;
    aplicar({r->value(0).toInt(), idArea});
    return true;
}
