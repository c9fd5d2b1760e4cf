#pragma once
// The action-plan tests' rows: a controller with two business areas, activities
// and support-group people, and actions built by status and dates.

#include "../../inventory/areas/InventarioTeste.h"

#include <QDate>

inline int inserirAcao(BaseInventario &b, int atv, const QString &titulo, const QString &status,
                       const QVariantMap &extra = {})
{
    QVariantMap v = extra;
    v.insert(QStringLiteral("ID_LICENCIADO"), 1);
    v.insert(QStringLiteral("ID_PROCESSO"), atv);
    v.insert(QStringLiteral("TITULO_PLANOINV"), titulo.isNull() ? QVariant() : QVariant(titulo.toUtf8()));
    v.insert(QStringLiteral("STATUS_PLANOINV"), status);
    return b.inserir(QStringLiteral("planoacaoinventario"), v);
}

inline int inserirPessoa(BaseInventario &b, int ctl, const QString &nome, const QString &email = {})
{
    return b.inserir(QStringLiteral("grupoapoio"), {{QStringLiteral("ID_LICENCIADO"), 1},
                                                    {QStringLiteral("ID_CONTROLADOR"), ctl},
                                                    {QStringLiteral("NME_GRUPOAPOIO"), nome},
                                                    {QStringLiteral("EMAIL_GRUPOAPOIO"), email}});
}

inline QVariantMap datas(const QVariant &inicio, const QVariant &limite, const QVariant &conclusao = {})
{
    return {{QStringLiteral("DTAINI_PLANOINV"), inicio},
            {QStringLiteral("DTALIM_PLANOINV"), limite},
            {QStringLiteral("DTACON_PLANOINV"), conclusao}};
}

// Today of the fixtures: 15/03/2025.
inline const QDate HOJE_PLANOS(2025, 3, 15);

// The monitor's fixture in one business area (FOLHA, activities "Folha de
// pagamento" and "Admissão"), plus a late action of another area that no
// filter of FOLHA may list. Person Bia holds "Pagar" and "Conferir"; Ana
// (first by name) holds nothing.
struct AcoesArea
{
    int ctl = 0, area = 0, outra = 0;
    int folha = 0, admissao = 0;
    int ana = 0, bia = 0;
    int pagar = 0;     // FAZENDO, limit 10/03 (late by both rules), Bia
    int avisar = 0;    // A FAZER, started 01/03, limit 01/03 (delay only)
    int conferir = 0;  // FAZENDO, limit 20/03, Bia
    int arquivar = 0;  // CONCLUIDO, no limit
    int semTitulo = 0; // A FAZER, no title, no limit

    void criar(BaseInventario &b, int controlador, int dep, int areaFolha)
    {
        ctl = controlador;
        area = areaFolha;
        outra = b.area(ctl, dep, QStringLiteral("COMPRAS"));
        folha = b.atividade(area, QStringLiteral("Folha de pagamento"), QStringLiteral("Pagar"));
        admissao = b.atividade(area, QStringLiteral("Admissão"), QStringLiteral("Contratar"));
        const int cotacao = b.atividade(outra, QStringLiteral("Cotação"), QStringLiteral("Comprar"));
        ana = inserirPessoa(b, ctl, QStringLiteral("Ana"));
        bia = inserirPessoa(b, ctl, QStringLiteral("Bia"), QStringLiteral("bia@exemplo.test"));
        pagar = inserirAcao(b, folha, QStringLiteral("Pagar horas extras"), QStringLiteral("FAZENDO"),
                            datas(QDate(2025, 3, 1), QDate(2025, 3, 10)));
        b.exec(QStringLiteral("UPDATE planoacaoinventario SET ID_GRUPOAPOIO = :G WHERE ID_PLANOINV = :P"),
               {{QStringLiteral("G"), bia}, {QStringLiteral("P"), pagar}});
        avisar = inserirAcao(b, admissao, QStringLiteral("Avisar candidatos"), QStringLiteral("A FAZER"),
                             datas(QDate(2025, 3, 1), QDate(2025, 3, 1)));
        conferir = inserirAcao(b, folha, QStringLiteral("Conferir descontos"), QStringLiteral("FAZENDO"),
                               datas(QDate(2025, 3, 2), QDate(2025, 3, 20)));
        b.exec(QStringLiteral("UPDATE planoacaoinventario SET ID_GRUPOAPOIO = :G WHERE ID_PLANOINV = :P"),
               {{QStringLiteral("G"), bia}, {QStringLiteral("P"), conferir}});
        arquivar = inserirAcao(b, admissao, QStringLiteral("Arquivar fichas"), QStringLiteral("CONCLUIDO"),
                               datas({}, {}, QDate(2025, 3, 5)));
        semTitulo = inserirAcao(b, folha, QString(), QStringLiteral("A FAZER"));
        inserirAcao(b, cotacao, QStringLiteral("Pagar fornecedores"), QStringLiteral("FAZENDO"),
                    datas(QDate(2025, 1, 1), QDate(2025, 2, 1)));
    }
};
