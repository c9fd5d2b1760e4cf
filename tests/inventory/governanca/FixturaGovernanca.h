/*
 * A test fixture that provisions a central and an organisation database, or adopts ones
 * provisioned elsewhere, then fills the organisation database with one controller, department and
 * business area, two activities and a small governance catalogue. Call abre, or usar when the
 * databases already exist, before sql, linhas or conta. The pedido request names both databases
 * and is shared by every method: sql runs through TestDb on the organisation database's name,
 * while linhas and conta query through the org connection. fecha closes both connections and drops
 * both databases named in pedido.
 */
#pragma once
// An organisation database with one activity and a small catalogue, for the
// tests of an activity's governance data.

#include <QStringList>
#include <QTest>

#include "Connection.h"
#include "Dataset.h"
#include "PlanoGovernanca.h"
#include "ProvisaoTeste.h"
#include "TestDb.h"

class FixturaGovernanca
{
public:
    std::unique_ptr<Connection> servidor;
    std::unique_ptr<Connection> org;
    PedidoProvisao pedido;

    // The activity 21 of the business area 11 of the controller 7.
    ContextoAtividade atividade{21, 11, 7, 1};

    bool abre(const QString &prefixo)
    {
        servidor = std::make_unique<Connection>(prefixo + QStringLiteral("-server"));
        if (!servidor->open(TestDb::serverParams()))
            return false;
        // Provisioning fills pedido with the database names that usar and fecha rely on; on
        // failure its error text is printed and abre stops before opening the organisation
        // connection.
        const ResultadoProvisao r = ProvisionaTeste(*servidor, pedido, prefixo);
        if (!r.ok) {
            qWarning("%s", qPrintable(r.erro));
            return false;
        }
        return usar(pedido, prefixo);
    }

    // The same rows in databases provisioned elsewhere (the program's fixture).
    bool usar(const PedidoProvisao &provisionado, const QString &prefixo)
    {
        // Kept so that fecha drops these databases even when they came from another fixture; in
        // that case servidor stays null, and resetting it in fecha does nothing.
        pedido = provisionado;
        org = std::make_unique<Connection>(prefixo + QStringLiteral("-gov-org"));
        if (!org->open(TestDb::serverParams(pedido.bancoOrganizacao)))
            return false;
        // riscosmedidas is emptied before the risk and measure tables whose ID_RP and ID_MS it
        // holds. Risk 43 has a NULL probability and no suggestion, and activity 22 is a second
        // activity in area 11. Any failing command makes usar return false.
        return sql(
            {QStringLiteral("DELETE FROM riscosmedidas"), QStringLiteral("DELETE FROM medidaseguranca"),
             QStringLiteral("DELETE FROM riscoprivacidade"), QStringLiteral("DELETE FROM baseslegais"),
             QStringLiteral("DELETE FROM acesso"), QStringLiteral("DELETE FROM garantiatransferencia"),
             QStringLiteral("DELETE FROM principiostratamento"),
             QStringLiteral("DELETE FROM direitostitular"),
             QStringLiteral("INSERT INTO controlador (ID_CONTROLADOR, NME_CONTROLADOR) VALUES (7, 'ACME')"),
             QStringLiteral(
                 "INSERT INTO departamento (ID_DEP, ID_CONTROLADOR, NOME_DEP) VALUES (5, 7, 'TI')"),
             QStringLiteral("INSERT INTO lotemapeamento (ID_LOTEMAP, ID_CONTROLADOR, ID_DEP, TITULO_LOTEMAP) "
                            "VALUES (11, 7, 5, 'RECURSOS HUMANOS')"),
             QStringLiteral("INSERT INTO loteprocesso (ID_PROCESSO, ID_LOTEMAP, ID_CONTROLADOR, "
                            "TITULO_PROCESSO) VALUES (21, 11, 7, 'FOLHA DE PAGAMENTO'), "
                            "(22, 11, 7, 'RECRUTAMENTO')"),
             QStringLiteral("INSERT INTO baseslegais (ID_BL, ID_LICENCIADO, DESC_BL, DET_BL) VALUES "
                            "(31, 1, 'ART. 7º, I - CONSENTIMENTO', 'Consentimento do titular')"),
             QStringLiteral("INSERT INTO riscoprivacidade (ID_RP, ID_LICENCIADO, DESC_RP, DET_RP, PROB_RP, "
                            "IMPAC_RP) VALUES (41, 1, 'VAZAMENTO DE DADOS', 'Exposição', 4, 3), "
                            "(42, 1, 'ACESSO INDEVIDO', 'Sem controle', 5, 5), "
                            "(43, 1, 'PERDA DE DADOS', 'Sem cópia', NULL, 2)"),
             QStringLiteral("INSERT INTO medidaseguranca (ID_MS, ID_LICENCIADO, DESC_MS, DET_MS) VALUES "
                            "(51, 1, 'CRIPTOGRAFIA', 'Cifrar'), (52, 1, 'BACKUP', 'Copiar'), "
                            "(53, 1, 'CONTROLE DE ACESSO', 'Perfis')"),
             // suggestions entered out of name order
             QStringLiteral("INSERT INTO riscosmedidas (ID_RM, ID_LICENCIADO, ID_RP, ID_MS, DET_RM) VALUES "
                            "(81, 1, 41, 51, 'Cifrar a base'), (82, 1, 41, 52, 'Cópia diária'), "
                            "(83, 1, 42, 53, 'Perfis por cargo')"),
             QStringLiteral(
                 "INSERT INTO acesso (ID_ACESSO, ID_LICENCIADO, DESC_ACESSO) VALUES (61, 1, 'RH')"),
             QStringLiteral("INSERT INTO garantiatransferencia (ID_GT, ID_LICENCIADO, DESC_GT) VALUES "
                            "(71, 1, 'CLÁUSULAS PADRÃO')")});
    }

    void fecha()
    {
        org.reset();
        servidor.reset();
        // Both names come from pedido, so an abre or usar must have run first.
        TestDb::dropDatabase(pedido.bancoCentral);
        TestDb::dropDatabase(pedido.bancoOrganizacao);
    }

    bool sql(const QStringList &comandos)
    {
        QString erro;
        // Runs on the organisation database by name rather than through org. On failure the error
        // text is printed and false is returned.
        if (TestDb::exec(pedido.bancoOrganizacao, comandos, &erro))
            return true;
        qWarning("%s", qPrintable(erro));
        return false;
    }

    // "column|column|..." of each row of a query, in order.
    QStringList linhas(const QString &consulta, const QVariantMap &params = {})
    {
        Dataset ds(org.get());
        ds.setSql(consulta);
        for (auto it = params.begin(); it != params.end(); ++it)
            ds.setParam(it.key(), it.value());
        QStringList r;
        // An open failure returns a one-item list holding the error text, so comparing it with the
        // expected rows fails and shows the message.
        if (!ds.open())
            return {ds.lastError()};
        for (ds.first(); !ds.eof(); ds.next()) {
            QStringList c;
            for (int i = 0; i < ds.fieldCount(); ++i)
                c << textoValor(ds.value(i));
            r << c.join(QLatin1Char('|'));
        }
        return r;
    }

    // A NULL or non-numeric scalar converts to 0, so an empty result cannot be told apart from a
    // real zero.
    int conta(const QString &consulta) { return org->scalar(consulta).toInt(); }
};
