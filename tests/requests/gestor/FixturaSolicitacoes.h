/*
 * Seeds the shared organisation database with two controllers and ALFA's rights, support people,
 * business areas, processes and category mappings, then opens the program for one controller with
 * the clock frozen. The calls run in order: prepararBase after provisioning, then iniciar, then
 * pedido to insert requests, with gestor, lista and linha to show and read back the request screen
 * and the stored rows. All helpers share the database reached through execOrg/org and the single
 * frmRequisicaoTitular form.
 */
#pragma once
// The program with two controllers for the request screens: ALFA (7) with two
// rights, three business areas (RH under Bia, COMPRAS without a responsible,
// TI under Caio) whose activities map the categories EMPREGADOS and
// FORNECEDORES, and BETA (8). Today is pinned to HOJE.

#include "ProgramaTeste.h"

#include <QDate>
#include <QTableView>

#include "Clock.h"
#include "uManutencaoDSAR.h"
#include "uRequisicaoTitular.h"

// The frozen clock in iniciar returns this date, so request dates and deadlines in tests can be
// set relative to it.
inline const QDate HOJE(2025, 3, 10);

class FixturaSolicitacoes : public ProgramaTeste
{
protected:
    // These ids match the rows prepararBase inserts: controllers 7 and 8, support people 10 and
    // 11, rights 1 and 2.
    static constexpr int ALFA = 7;
    static constexpr int BETA = 8;
    static constexpr int BIA = 10;
    static constexpr int CAIO = 11;
    static constexpr int ACESSO = 1;   // 15 days
    static constexpr int CORRECAO = 2; // no answer time

    // Fails only when provisioning fails; the results of the inserts below are not checked.
    bool prepararBase(const QString &prefixo)
    {
        if (!provisionar(prefixo))
            return false;
        // Foreign key checks are off around the inserts so they need not follow reference order;
        // the last statement turns them back on.
        for (const char *sql :
             {"SET FOREIGN_KEY_CHECKS = 0",
              "INSERT INTO controlador (ID_CONTROLADOR, ID_LICENCIADO, NME_CONTROLADOR, DPO_CONTROLADOR, "
              "EMAILDPO_CONTROLADOR, TXT_RECEBIMENTO, TXT_AUTENTICADO, TXT_REJEITADO, TXT_MAILREL) VALUES "
              "(7, 1, 'ALFA', 'Carlos Dias', 'dpo@alfa.test', 'Recebemos.', 'Autenticado.', 'Rejeitado.', "
              "'Programa ALFA'), (8, 1, 'BETA', '', '', '', '', '', '')",
              "INSERT INTO direitostitular (ID_DT, ID_LICENCIADO, DESC_DT, PRAZO_DT) VALUES "
              "(1, 1, 'ACESSO AOS DADOS', 15), (2, 1, 'CORREÇÃO DE DADOS', NULL)",
              "INSERT INTO grupoapoio (ID_GRUPOAPOIO, ID_LICENCIADO, ID_CONTROLADOR, NME_GRUPOAPOIO, "
              "EMAIL_GRUPOAPOIO) VALUES (10, 1, 7, 'Bia', 'bia@alfa.test'), (11, 1, 7, 'Caio', "
              "'caio@alfa.test')",
              "INSERT INTO lotemapeamento (ID_LOTEMAP, ID_LICENCIADO, ID_CONTROLADOR, TITULO_LOTEMAP, "
              "ID_GRUPOAPOIO) VALUES (20, 1, 7, 'RH', 10), (21, 1, 7, 'COMPRAS', NULL), (22, 1, 7, 'TI', 11)",
              "INSERT INTO loteprocesso (ID_PROCESSO, ID_LICENCIADO, ID_LOTEMAP, ID_CONTROLADOR, "
              "TITULO_PROCESSO) "
              "VALUES (30, 1, 20, 7, 'Folha'), (31, 1, 21, 7, 'Cotação'), (32, 1, 22, 7, 'Suporte')",
              "INSERT INTO subgrupo5w2h (ID_SUBGRUPO5W2H, ID_LICENCIADO, ID_GRUPO5W2H, DESC_SUBGRUPO5W2H) "
              "VALUES (9040, 1, 2, 'PESSOAS')",
              "INSERT INTO item5w2h (ID_ITEM5W2H, ID_LICENCIADO, ID_GRUPO5W2H, ID_SUBGRUPO5W2H, "
              "DESC_ITEM5W2H) "
              "VALUES (9050, 1, 2, 9040, 'EMPREGADOS'), (9051, 1, 2, 9040, 'FORNECEDORES')",
              "INSERT INTO mapeamentodados (ID_LICENCIADO, ID_PROCESSO, ID_GRUPO5W2H, ID_SUBGRUPO5W2H, "
              "ID_ITEM5W2H) VALUES (1, 30, 2, 9040, 9050), (1, 31, 2, 9040, 9051), (1, 32, 2, 9040, 9050)",
              "SET FOREIGN_KEY_CHECKS = 1"})
            execOrg(QString::fromUtf8(sql));
        return true;
    }

    // The program as the DPO of ALFA sees it, with the clock pinned.
    bool iniciar(int controlador = ALFA)
    {
        // Every stored request is removed, so each test starts with an empty list.
        execOrg(QStringLiteral("DELETE FROM solicitacaotitular"));
        // Each later call to Clock::now returns 10:30:15 on HOJE.
        Clock::setNow([] { return QDateTime(HOJE, QTime(10, 30, 15)); });
        if (!abrirPrograma({.menuLateral = true}))
            return false;
        logar(0);
        return abrirAreaTrabalho(controlador);
    }

    // A request of the controller; its id.
    int pedido(int status, const QDate &data, const QDate &limite, const QVariantMap &outros = {},
               int controlador = ALFA)
    {
        // Defaults for a request from MARIA SOUZA asking for access; any key in outros replaces
        // the default or adds a column.
        QVariantMap v{{QStringLiteral("ID_CONTROLADOR"), controlador},
                      {QStringLiteral("ID_LICENCIADO"), 1},
                      {QStringLiteral("STATUS_SOLICITACAO"), status},
                      {QStringLiteral("DTAPED_SOLICITACAO"), data},
                      {QStringLiteral("DTALIM_SOLICITACAO"), limite},
                      {QStringLiteral("NOME_SOLICITACAO"), QStringLiteral("MARIA")},
                      {QStringLiteral("SOBRENOME_SOLICITACAO"), QStringLiteral("SOUZA")},
                      {QStringLiteral("EMAIL_SOLICITACAO"), QStringLiteral("maria@exemplo.test")},
                      {QStringLiteral("ID_DT"), ACESSO},
                      {QStringLiteral("ID_TITULAR"), 9050},
                      {QStringLiteral("ORIGEM_SOLICITACAO"), QStringLiteral("E-MAIL")}};
        for (auto it = outros.cbegin(); it != outros.cend(); ++it)
            v.insert(it.key(), it.value());
        // Each placeholder is the column name after a colon, e.g. ID_DT becomes :ID_DT, so execOrg
        // binds every value by name.
        QStringList marcas;
        for (const QString &k : v.keys())
            marcas << QLatin1Char(':') + k;
        execOrg(QStringLiteral("INSERT INTO solicitacaotitular (%1) VALUES (%2)")
                    .arg(v.keys().join(QLatin1Char(',')), marcas.join(QLatin1Char(','))),
                v);
        // The new id is taken as the highest id stored, and the protocol update below needs it.
        const int id = org(QStringLiteral("SELECT MAX(ID_SOLICITACAO) FROM solicitacaotitular")).toInt();
        // The protocol is the request month as yyyyMM followed by the id padded with zeros to six
        // digits, e.g. March 2025 and id 42 give 202503000042.
        execOrg(QStringLiteral(
                    "UPDATE solicitacaotitular SET PROTOCOLO_SOLICITACAO = :P WHERE ID_SOLICITACAO = :I"),
                {{QStringLiteral("P"), QStringLiteral("%1%2")
                                           .arg(data.toString(QStringLiteral("yyyyMM")))
                                           .arg(id, 6, 10, QLatin1Char('0'))},
                 {QStringLiteral("I"), id}});
        return id;
    }

    // Shows the request screen and hands back the same form that lista reads.
    TfrmRequisicaoTitular *gestor()
    {
        frmRequisicaoTitular->show();
        return frmRequisicaoTitular;
    }

    // The list's rows as "field|field..." of the given fields, in the list's order.
    QStringList lista(const QStringList &campos)
    {
        // Reads the form's dataset rather than the table, so rows appear in the list's current
        // filter and order.
        Dataset *ds = frmRequisicaoTitular->qryCadST;
        QStringList out;
        for (int r = 0; r < ds->recordCount(); ++r) {
            QStringList l;
            for (const QString &c : campos)
                l << textoValor(ds->rowValue(r, ds->fieldIndex(c)));
            out << l.join(QLatin1Char('|'));
        }
        return out;
    }

    // The stored columns of a request as "value|value..." (NULL as NULL, dates as yyyy-mm-dd).
    QString linha(int id, const QString &colunas)
    {
        // Column names are trimmed, so "A, B" works; casting to text and replacing NULL with the
        // word NULL keeps CONCAT_WS from dropping empty columns.
        QStringList partes;
        for (const QString &c : colunas.split(QLatin1Char(',')))
            partes << QStringLiteral("IFNULL(CAST(%1 AS CHAR), 'NULL')").arg(c.trimmed());
        return org(QStringLiteral(
                       "SELECT CONCAT_WS('|', %1) FROM solicitacaotitular WHERE ID_SOLICITACAO = :I")
                       .arg(partes.join(QLatin1Char(','))),
                   {{QStringLiteral("I"), id}})
            .toString();
    }
};
