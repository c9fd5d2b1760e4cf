#pragma once
// The display order of a list kept in an ORDEM column (the activities of a
// business area, the items of a 5W2H pillar, diagnostic models, their areas and
// controls): moving a row past its neighbour and numbering the list 1..n, each
// in one transaction, and the number of a row added at the end.
//
//   const EscopoOrdem atividades{QStringLiteral("loteprocesso"), QStringLiteral("ID_PROCESSO"),
//                                QStringLiteral("ID_LOTEMAP = :A"), {{QStringLiteral("A"), area}}};
//   MoverNaOrdem(conexao, atividades, idProcesso, -1, &erro);   // one place up
//
// The list's order is ORDEM, then the key (rows with equal numbers keep a
// stable order). Table, key and filter are the program's own text; the values
// the filter needs are bound parameters.

#include <QString>
#include <QVariant>
#include <QVariantMap>

class Connection;

struct EscopoOrdem
{
    QString tabela;
    QString chave;
    QString filtro; // condition selecting the list's rows
    QVariantMap params;
};

// Exchanges the places of two rows of the list: when their numbers differ they
// swap them; when they are equal (or empty) the list is first numbered 1..n in
// its order, then the two swap their new numbers. Rows in between keep their
// places. False with erro when either row is not in the list.
bool TrocarOrdem(Connection &conexao, const EscopoOrdem &escopo, const QVariant &idA, const QVariant &idB,
                 QString *erro = nullptr);

// Moves a row one place up (passo -1) or down (+1) by exchanging it with its
// neighbour; the first row up and the last row down stay where they are (true,
// nothing written).
bool MoverNaOrdem(Connection &conexao, const EscopoOrdem &escopo, const QVariant &id, int passo,
                  QString *erro = nullptr);

// Numbers the list 1, 2, 3... in its order, writing only the rows whose number
// changes.
bool RenumerarOrdem(Connection &conexao, const EscopoOrdem &escopo, QString *erro = nullptr);

// The number a row added at the end of the list takes: the highest ORDEM of
// the list as stored + 1 (1 for an empty list); -1 with erro when it cannot be
// read.
int ProximaOrdem(Connection &conexao, const EscopoOrdem &escopo, QString *erro = nullptr);
