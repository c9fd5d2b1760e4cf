/*
 * Returns the Portuguese messages shown for database failures: a write not made before a
 * reconnect, a server that did not answer, a write whose outcome is not known, a record held by
 * another session during a write or a read, and a row count other than one.
 */
#include "TextosBanco.h"

QString textoConexaoRestabelecida()
{
    return QStringLiteral(
        "A conexão com o banco de dados foi restabelecida; a alteração não foi gravada. Tente de novo.");
}

QString textoSemConexao()
{
    return QStringLiteral(
        "Sem conexão com o banco de dados: o servidor não respondeu. Verifique a rede e tente de novo.");
}

QString textoNaoConfirmado()
{
    return QStringLiteral("A conexão com o banco de dados caiu antes da resposta do servidor: não foi "
                          "possível confirmar se a alteração foi gravada; confira antes de repetir.");
}

QString textoRegistroEmUso()
{
    return QStringLiteral("O registro está em uso por outra sessão do banco de dados; a alteração não foi "
                          "gravada. Tente de novo em instantes.");
}

QString textoRegistroEmUsoLeitura()
{
    return QStringLiteral("O registro está em uso por outra sessão do banco de dados; os dados não puderam "
                          "ser lidos. Tente de novo em instantes.");
}

QString textoLinhasAfetadas(int rows)
{
    // Zero and more than one are both refused. Since rows found are counted, 0 means the key
    // matched nothing, and 2 gives "alcançaria 2 registros".
    if (rows == 0)
        return QStringLiteral(
            "registro não encontrado: outro usuário pode tê-lo excluído ou alterado; nada foi "
            "gravado");
    return QStringLiteral("o comando alcançaria %1 registros em vez de um; nada foi gravado").arg(rows);
}
