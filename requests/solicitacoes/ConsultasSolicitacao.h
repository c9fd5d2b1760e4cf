#pragma once
// The statements of the request manager's list and counters, over the open
// controller's requests, with today bound from Clock (see RegrasSolicitacao.h).

#include <QDate>
#include <QString>

#include <optional>

class Connection;

namespace Solicitacao {

// Every column of solicitacaotitular plus the four computed columns, for the
// controller :ID_CONTROLADOR, today :HOJE.
QString SqlLista();
// The same, only the requests whose e-mail contains :EMAIL (a LIKE pattern
// made with likeContains).
QString SqlListaPorEmail();

// One request :ID with every column of solicitacaotitular, its category's
// description CATEGORIA and its right's DIREITO, each whole.
QString SqlSolicitacaoDetalhada();

// The rights of the tenant :ID_LICENCIADO (every column of direitostitular).
QString SqlDireitos();
// The data-subject categories (5W2H pillar 2) of the tenant :ID_LICENCIADO.
QString SqlCategoriasTitular();
// The categories the controller :ID_CONTROLADOR maps in its activities, once
// per subgroup and business-area responsible (none: NULL), ordered by
// category, subgroup and responsible's name: TOTAL, DESC_SUBGRUPO5W2H,
// ID_SUBGRUPO5W2H, DESC_ITEM5W2H, ID_ITEM5W2H, ID_GRUPOAPOIO, NME_GRUPOAPOIO,
// EMAIL_GRUPOAPOIO.
QString SqlCategoriasMapeadas();
// The support-group members responsible for a business area of the controller
// :ID_CONTROLADOR, one row per name, by name.
QString SqlResponsaveis();

// The eight counters of the manager.
struct Totais
{
    int total = 0;
    int novas = 0;
    int atendidas = 0;
    int naoAtendidas = 0;
    int andamento = 0;
    int atrasadas = 0;
    int rejeitado = 0;
    int prazoMedio = 0; // whole days, a half to the even neighbour
    bool operator==(const Totais &) const = default;
};

// Counts the controller's requests; nothing when a count cannot be read.
std::optional<Totais> TotalizarStatus(Connection &conn, int controlador, const QDate &hoje);

// A mean to whole days: a half goes to the even neighbour.
int ArredondarPar(double valor);

} // namespace Solicitacao
