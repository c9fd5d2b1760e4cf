#pragma once
// The tests of an activity's checklists, opinions, evidence and process flow:
// the program's main window with every form, a controller open, one business
// area with one activity made current as the activity editor makes it (its
// datasets open), and a small catalogue of principles and rights.

#include "../atividades/TelasAtividades.h"

#include "DadosAtividade.h"
#include "Dataset.h"
#include "DatasetModel.h"

// The question before a delete, word for word.
inline const QString kPerguntaExcluir = QStringLiteral(
    "ATENÇÃO! \rPode haver movimentações vinculadas a este registro.\rA exlusão causará a perda "
    "total das lançamentos vinculados");

class TelasAvaliacao : public TelasInventario
{
public:
    int atv = 0;

    bool iniciarAtividade()
    {
        if (!iniciar())
            return false;
        for (const char *t : {"principiostratamento", "direitostitular"})
            base.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        for (const char *p : {"FINALIDADE", "ADEQUAÇÃO", "NECESSIDADE"})
            base.inserir(
                QStringLiteral("principiostratamento"),
                {{QStringLiteral("ID_LICENCIADO"), 1},
                 {QStringLiteral("DESC_PT"), QString::fromUtf8(p)},
                 {QStringLiteral("DET_PT"), QStringLiteral("Como atender: ") + QString::fromUtf8(p)}});
        for (const char *d : {"ACESSO", "CORREÇÃO", "ELIMINAÇÃO"})
            base.inserir(
                QStringLiteral("direitostitular"),
                {{QStringLiteral("ID_LICENCIADO"), 1},
                 {QStringLiteral("DESC_DT"), QString::fromUtf8(d)},
                 {QStringLiteral("DET_DT"), QStringLiteral("Como atender: ") + QString::fromUtf8(d)}});
        atv = base.atividade(area, QStringLiteral("Folha de pagamento"), QStringLiteral("Pagar os salários"),
                             {{QStringLiteral("RESP_PROCESSO"), QStringLiteral("Ana")}});
        DadosAtividade &d = DadosAtividade::instancia();
        return d.AbrirAtividade(atv) && d.AtualizarMapeamento();
    }

    // "column|column|..." of each row of a query on the organisation database.
    QStringList linhas(const QString &consulta)
    {
        Dataset ds(base.org.get());
        QStringList saida;
        if (!ds.open(consulta))
            return {ds.lastError()};
        for (ds.first(); !ds.eof(); ds.next()) {
            QStringList c;
            for (int i = 0; i < ds.fieldCount(); ++i)
                c << DatasetModel::displayText(ds.value(i));
            saida << c.join(QLatin1Char('|'));
        }
        return saida;
    }
};
