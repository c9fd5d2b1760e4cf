/*
 * Builds the fixed organisation database that the consolidated-report tests read. montar calls
 * preparar with the database-name prefix and, only if that succeeds, semear, which hands the
 * connection in org to semearEm. semearEm empties nine tables and then runs one insert per table,
 * writing parents before the rows that refer to them by ID: controllers, functional areas, support
 * member, business areas, then activities and their child tables. It stops at the first statement
 * that fails, logs that statement, and returns false.
 */
#pragma once
// One organisation database for the tests of the consolidated inventory
// reports: a controller with three functional areas (one without business
// areas), three business areas (one without activities), four activities with
// their 5W2H mapping, governance rows, risks and evidence, and a second
// controller whose rows must never show.
//
//   controller 7 "ACME" (DPO "Maria DPO")
//     functional area 5 "TI":   area 11 "SUPORTE" (member 91)  activities 21, 22, 25 (25
//                               without legal bases); the basis CONSENTIMENTO used five times
//                               area 12 "INFRAESTRUTURA"        no activity
//     functional area 6 "RH":   area 13 "FOLHA" (no member)     activity 23
//     functional area 9 "VAZIO" without business areas
//   controller 8 "OUTRA": functional area 10, area 14 "ALHEIA", activity 24

#include "../inventory/areas/InventarioTeste.h"

// Adds the report rows on top of BaseInventario's provisioning. Several figures can be derived
// from the rows: CONSENTIMENTO (ID 31) is used five times because activity 21 has two blprocesso
// rows and activity 22 has three. Activity 25 has no blprocesso row at all. Every row of activity
// 24 belongs to controller 8, business area 14 and functional area 10, so any of its rows in a
// controller-7 report marks a missing filter.
class FixturaRelatorios : public BaseInventario
{
public:
    // Matches ID_CONTROLADOR 7 in the controlador insert. Every area, activity and risk row meant
    // to show in a report uses this ID.
    static constexpr int Controlador = 7;
    // Matches ID_CONTROLADOR 8, the controller that owns functional area 10, business area 14 and
    // activity 24.
    static constexpr int OutroControlador = 8;

    // Provisions the databases (named after the prefix) and writes the rows
    // above; false on failure.
    bool montar(const QString &prefixo) { return preparar(prefixo) && semear(); }

    // Works on the connection held in org, so it must run after preparar; montar keeps that order.
    bool semear() { return semearEm(*org); }

    // The same rows in a database the program provisioned (its screens' tests).
    static bool semearEm(Connection &org)
    {
        // Only nine tables are emptied before the inserts; the remaining tables receive rows with
        // fixed IDs. Item ORDER values differ from ID order on purpose: within subgroup 101, ORDEM
        // puts CPF (202) first, Endereço (203) second and Nome (201) third. Items 206 and 207
        // share the description EMPREGADOS with different IDs. Only the (21, 202) mapping row has
        // CHK_MD 1. The transfer row for activity 23 has a NULL ID_GT. Business area 11 alone has
        // ID_GRUPOAPOIO 91; the others have NULL and ID_GRUPOLOTEMAP 0.
        const QStringList comandos = {
            QStringLiteral("DELETE FROM controlador"),
            QStringLiteral("DELETE FROM item5w2h"),
            QStringLiteral("DELETE FROM subgrupo5w2h"),
            QStringLiteral("DELETE FROM baseslegais"),
            QStringLiteral("DELETE FROM riscosmedidas"),
            QStringLiteral("DELETE FROM medidaseguranca"),
            QStringLiteral("DELETE FROM riscoprivacidade"),
            QStringLiteral("DELETE FROM acesso"),
            QStringLiteral("DELETE FROM garantiatransferencia"),
            QStringLiteral("INSERT INTO controlador (ID_CONTROLADOR, ID_LICENCIADO, NME_CONTROLADOR, "
                           "DPO_CONTROLADOR, RESP_CONTROLADOR, FNERESP_CONTROLADOR, EMAILRESP_CONTROLADOR, "
                           "FNEDPO_CONTROLADOR, EMAILDPO_CONTROLADOR) VALUES "
                           "(7, 1, 'ACME', 'Maria DPO', 'João Legal', '11 1111', 'joao@acme.test', "
                           "'11 2222', 'dpo@acme.test'), (8, 1, 'OUTRA', 'Outro DPO', '', '', '', '', '')"),
            QStringLiteral(
                "INSERT INTO departamento (ID_DEP, ID_CONTROLADOR, NOME_DEP, RESP_DEP, DTACAD_DEP) "
                "VALUES (5, 7, 'TI', 'Tiago', '2024-01-02'), (6, 7, 'RH', 'Rita', '2024-01-03'), "
                "(9, 7, 'VAZIO', 'Vera', '2024-01-04'), (10, 8, 'ALHEIO', 'Alex', '2024-01-05')"),
            QStringLiteral(
                "INSERT INTO grupoapoio (ID_GRUPOAPOIO, ID_LICENCIADO, ID_CONTROLADOR, NME_GRUPOAPOIO, "
                "EMAIL_GRUPOAPOIO, FUNCAO_GRUPOAPOIO) VALUES "
                "(91, 1, 7, 'Carlos Apoio', 'carlos@acme.test', 'TI')"),
            QStringLiteral(
                "INSERT INTO lotemapeamento (ID_LOTEMAP, ID_LICENCIADO, ID_CONTROLADOR, ID_DEP, "
                "TITULO_LOTEMAP, "
                "RESP_LOTEMAP, OBS_LOTEMAP, DTACRI_LOTEMAP, DTAEDI_LOTMAP, DTAVAL_LOTMAP, ORDEM, "
                "ID_GRUPOAPOIO, "
                "ID_GRUPOLOTEMAP) VALUES "
                "(11, 1, 7, 5, 'SUPORTE', 'Ana', 'Atender os clientes', '2024-02-01', '2024-02-02', "
                "'2024-03-01', 1, 91, 91), "
                "(12, 1, 7, 5, 'INFRAESTRUTURA', 'Bruno', 'Servidores', '2024-02-05', '2024-02-06', "
                "'2024-03-05', 2, NULL, 0), "
                "(13, 1, 7, 6, 'FOLHA', 'Célia', 'Pagar os salários', '2024-02-10', '2024-02-11', "
                "'2024-03-10', 1, NULL, 0), "
                "(14, 1, 8, 10, 'ALHEIA', 'Zeca', 'De outro', '2024-02-10', '2024-02-11', '2024-03-10', 1, "
                "NULL, 0)"),
            QStringLiteral(
                "INSERT INTO loteprocesso (ID_PROCESSO, ID_LICENCIADO, ID_LOTEMAP, ID_CONTROLADOR, "
                "ID_AGENTE, "
                "TITULO_PROCESSO, RESP_PROCESSO, FINALIDADE_PROCESSO, DTACRI_PROCESSO, DTAEDI_PROCESSO, "
                "DTAVAL_PROCESSO, ORDEM) VALUES "
                "(21, 1, 11, 7, 0, 'ATENDIMENTO', 'Ana', 'Responder aos clientes', '2024-04-01', "
                "'2024-04-02', "
                "'2025-04-01', 1), "
                "(22, 1, 11, 7, 1, 'CHAMADOS', 'Beto', 'Registrar chamados', '2024-04-03', '2024-04-04', "
                "'2025-04-03', 2), "
                "(25, 1, 11, 7, 3, 'TRIAGEM', 'Caio', 'Classificar pedidos', '2024-04-05', '2024-04-06', "
                "'2025-04-05', 3), "
                "(23, 1, 13, 7, 0, 'PAGAMENTO', 'Célia', 'Pagar a folha', '2024-04-07', '2024-04-08', "
                "'2025-04-07', 1), "
                "(24, 1, 14, 8, 0, 'ESTRANHA', 'Zeca', 'De outro', '2024-04-09', '2024-04-10', "
                "'2025-04-09', 1)"),
            QStringLiteral("INSERT INTO subgrupo5w2h (ID_SUBGRUPO5W2H, ID_LICENCIADO, ID_GRUPO5W2H, "
                           "DESC_SUBGRUPO5W2H, ORDEM) VALUES "
                           "(101, 1, 1, 'IDENTIFICAÇÃO', 1), (102, 1, 1, 'FINANCEIROS', 2), "
                           "(103, 1, 2, 'PESSOAS', 1), (104, 1, 4, 'LOCAIS', 1), (105, 1, 5, 'MOMENTOS', 1), "
                           "(106, 1, 6, 'OPERAÇÕES', 1), (107, 1, 7, 'PRAZOS', 1)"),
            QStringLiteral("INSERT INTO item5w2h (ID_ITEM5W2H, ID_LICENCIADO, ID_GRUPO5W2H, ID_SUBGRUPO5W2H, "
                           "DESC_ITEM5W2H, DET_ITEM5W2H, ORDEM) VALUES "
                           "(201, 1, 1, 101, 'Nome', 'Nome completo', 3), (202, 1, 1, 101, 'CPF', "
                           "'Cadastro de pessoa física', 1), (203, 1, 1, 101, 'Endereço', 'Onde mora', 2), "
                           "(204, 1, 1, 102, 'Salário', 'Remuneração', 1), "
                           "(205, 1, 2, 103, 'CLIENTES', 'Quem compra', 1), "
                           "(206, 1, 2, 103, 'EMPREGADOS', 'Quem trabalha', 2), "
                           "(207, 1, 2, 103, 'EMPREGADOS', 'Outro cadastro', 3), "
                           "(208, 1, 4, 104, 'SERVIDOR', 'Máquina', 1), "
                           "(209, 1, 5, 105, 'NA ADMISSÃO', 'Início', 1), "
                           "(210, 1, 6, 106, 'COLETA', 'Formulário', 1), "
                           "(211, 1, 7, 107, '5 ANOS', 'Prazo legal', 1)"),
            QStringLiteral("INSERT INTO mapeamentodados (ID_LICENCIADO, ID_PROCESSO, ID_GRUPO5W2H, "
                           "ID_SUBGRUPO5W2H, ID_ITEM5W2H, CHK_MD, DET_MD) VALUES "
                           "(1, 21, 1, 101, 201, 0, 'n'), (1, 21, 1, 101, 202, 1, 'c'), "
                           "(1, 21, 2, 103, 205, 0, 'x'), (1, 21, 4, 104, 208, 0, 's'), "
                           "(1, 22, 1, 101, 203, 0, 'e'), (1, 22, 1, 101, 201, 0, 'n2'), "
                           "(1, 22, 2, 103, 206, 0, 'y'), (1, 22, 5, 105, 209, 0, 'w'), "
                           "(1, 23, 1, 102, 204, 0, 's'), (1, 23, 2, 103, 207, 0, 'z'), "
                           "(1, 23, 6, 106, 210, 0, 'h'), (1, 23, 7, 107, 211, 0, 'r'), "
                           "(1, 24, 1, 101, 201, 0, 'o'), (1, 24, 2, 103, 205, 0, 'o')"),
            QStringLiteral("INSERT INTO baseslegais (ID_BL, ID_LICENCIADO, DESC_BL) VALUES "
                           "(31, 1, 'CONSENTIMENTO'), (32, 1, 'OBRIGAÇÃO LEGAL')"),
            QStringLiteral("INSERT INTO blprocesso (ID_PROCESSO, ID_LOTEMAP, ID_CONTROLADOR, ID_BL, "
                           "LEICOMP_BLPROCESSO, DET_BLPROCESSO) VALUES "
                           "(21, 11, 7, 31, 'Lei A', 'det a'), (21, 11, 7, 31, 'Lei B', 'det b'), "
                           "(22, 11, 7, 31, 'Lei C', 'det c'), (22, 11, 7, 31, 'Lei D', 'det d'), "
                           "(22, 11, 7, 31, 'Lei E', 'det e'), (23, 13, 7, 32, 'CLT', 'det f'), "
                           "(24, 14, 8, 32, 'Outra', 'det g')"),
            QStringLiteral("INSERT INTO medidaseguranca (ID_MS, ID_LICENCIADO, DESC_MS) VALUES "
                           "(51, 1, 'CRIPTOGRAFIA'), (52, 1, 'BACKUP')"),
            QStringLiteral("INSERT INTO msprocesso (ID_PROCESSO, ID_MS) VALUES (21, 51), (23, 52)"),
            QStringLiteral("INSERT INTO garantiatransferencia (ID_GT, ID_LICENCIADO, DESC_GT) VALUES "
                           "(71, 1, 'CLÁUSULAS PADRÃO')"),
            QStringLiteral("INSERT INTO gtprocesso (ID_PROCESSO, ORGANIZACAO_GT, ID_GT) VALUES "
                           "(21, 'NUVEM EUA', 71), (23, 'NUVEM UE', NULL)"),
            QStringLiteral("INSERT INTO comprocesso (ID_PROCESSO, ORG_COMPROCESSO, FIN_COMPROCESSO) VALUES "
                           "(22, 'PARCEIRO X', 'marketing')"),
            QStringLiteral("INSERT INTO terprocesso (ID_PROCESSO, ORG_TERPROCESSO, OBJ_TERPROCESSO) VALUES "
                           "(21, 'OPERADOR A', 'suporte'), (22, 'OPERADOR A', 'hospedagem'), "
                           "(23, 'OPERADOR B', 'folha'), (24, 'OPERADOR C', 'alheio')"),
            QStringLiteral("INSERT INTO acesso (ID_ACESSO, ID_LICENCIADO, DESC_ACESSO) VALUES "
                           "(61, 1, 'RH'), (62, 1, 'TI')"),
            QStringLiteral("INSERT INTO acprocesso (ID_PROCESSO, ID_ACESSO) VALUES (21, 62), (23, 61)"),
            QStringLiteral("INSERT INTO riscoprivacidade (ID_RP, ID_LICENCIADO, DESC_RP) VALUES "
                           "(41, 1, 'VAZAMENTO'), (42, 1, 'ACESSO INDEVIDO'), (43, 1, 'PERDA')"),
            // Area 11: VAZAMENTO with products 4, 9 and 20 (average 11); ACESSO
            // INDEVIDO 5 x 5; PERDA 2 x 5 with its stored word.
            QStringLiteral(
                "INSERT INTO rpprocesso (ID_RPPROCESSO, ID_PROCESSO, ID_LOTEMAP, ID_CONTROLADOR, ID_RP, "
                "PROB_RPPROCESSO, IMPAC_RPPROCESSO, RISCO_RPPROCESSO, DET_RPPROCESSO) VALUES "
                "(301, 21, 11, 7, 41, 2, 2, 'BAIXO', 'vaza pouco'), "
                "(302, 22, 11, 7, 41, 3, 3, 'MODERADO', 'vaza'), "
                "(303, 25, 11, 7, 41, 4, 5, 'ALTO', 'vaza muito'), "
                "(304, 21, 11, 7, 42, 5, 5, 'MUITO ALTO', 'sem senha'), "
                "(305, 22, 11, 7, 43, 2, 5, 'MODERADO', 'sem cópia'), "
                "(306, 23, 13, 7, 43, 1, 1, 'MUITO BAIXO', 'folha')"),
            QStringLiteral("INSERT INTO medidasrpprocesso (ID_RPPROCESSO, ID_MS, DET_MEDRPPROCESSO) VALUES "
                           "(304, 51, 'cifrar o banco'), (304, 52, 'copiar todo dia')"),
            QStringLiteral("INSERT INTO evatividade (ID_PROCESSO, TIT_EVATV, LNK_EVATV, OBS_EVATV) VALUES "
                           "(21, 'Contrato', 'https://acme.test/contrato', 'assinado'), "
                           "(21, 'Política', 'https://acme.test/politica', 'publicada')"),
        };
        // Runs the statements in list order, one at a time. No transaction is opened here, so
        // statements that ran before a failure are not undone by this function.
        for (const QString &c : comandos) {
            // exec returning false ends the seeding at that statement. Later statements, including
            // those that depend on its rows, never run.
            if (!org.exec(c)) {
                // Logs the connection's error text together with the SQL that failed, so the
                // report shows which insert or delete broke.
                qWarning("%s [%s]", qPrintable(org.lastError()), qPrintable(c));
                return false;
            }
        }
        // Reached only after every statement in the list has succeeded.
        return true;
    }
};
