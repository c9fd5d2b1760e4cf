/*
 * Test base for the governance editors. iniciarAtividade runs the inherited setup, replaces the
 * legal-basis, risk, measure and suggestion catalogue, and keeps each generated key in a field. It
 * then clears every plan switch, creates the activity and makes it current in the DadosAtividade
 * singleton. planos reads that activity's plan items, and abrir fetches an editor by form name and
 * shows it. The fields and planos are only meaningful after iniciarAtividade has succeeded.
 */
#pragma once
// The governance editors' tests: the program's main window with every form,
// a controller open, one business area with one activity made current as the
// activity editor makes it (its datasets open), a small catalogue, the plan
// switches set in the stored settings row, and helpers to drive a window.

#include "../atividades/TelasAtividades.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "DadosAtividade.h"
#include "Dataset.h"
#include "EditorGovernanca.h"
#include "uFormularios.h"

class TelasGovernanca : public TelasInventario
{
public:
    // Key that base.atividade returned; planos filters the plan items by it.
    int atv = 0;

    // Catalogue keys.
    int blConsentimento = 0, blContrato = 0;
    // rpPerda is stored without a probability, and only rpVazamento and rpAcesso get suggestions.
    int rpVazamento = 0, rpAcesso = 0, rpPerda = 0;
    int msCripto = 0, msBackup = 0, msPerfis = 0;

    bool iniciarAtividade(int nivel = 1)
    {
        // If the inherited setup fails, nothing is deleted or inserted.
        if (!iniciar(nivel))
            return false;
        // riscosmedidas goes first because its rows hold ID_RP and ID_MS values from the risk and
        // measure tables deleted after it.
        for (const char *t : {"riscosmedidas", "medidaseguranca", "riscoprivacidade", "baseslegais"})
            base.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        blConsentimento =
            cat(QStringLiteral("baseslegais"), "BL", QStringLiteral("ART. 7º, I - CONSENTIMENTO"),
                QStringLiteral("Consentimento do titular"));
        blContrato = cat(QStringLiteral("baseslegais"), "BL", QStringLiteral("ART. 7º, V - CONTRATO"),
                         QStringLiteral("Execução de contrato"));
        rpVazamento = risco(QStringLiteral("VAZAMENTO DE DADOS"), 4, 3);
        rpAcesso = risco(QStringLiteral("ACESSO INDEVIDO"), 5, 5);
        // An empty QVariant is passed as the probability, so this risk has no probability value.
        rpPerda = risco(QStringLiteral("PERDA DE DADOS"), {}, 2);
        msCripto = cat(QStringLiteral("medidaseguranca"), "MS", QStringLiteral("CRIPTOGRAFIA"),
                       QStringLiteral("Cifrar"));
        msBackup =
            cat(QStringLiteral("medidaseguranca"), "MS", QStringLiteral("BACKUP"), QStringLiteral("Copiar"));
        msPerfis = cat(QStringLiteral("medidaseguranca"), "MS", QStringLiteral("CONTROLE DE ACESSO"),
                       QStringLiteral("Perfis"));
        // suggestions of the first risk entered out of name order
        sugestao(rpVazamento, msCripto, QStringLiteral("Cifrar a base"));
        sugestao(rpVazamento, msBackup, QStringLiteral("Cópia diária"));
        sugestao(rpAcesso, msPerfis, QStringLiteral("Perfis por cargo"));
        // Every test starts with all plan switches off; a test that expects plan items calls
        // chaves(true) itself.
        chaves(false);

        atv = base.atividade(area, QStringLiteral("Folha de pagamento"), QStringLiteral("Pagar os salários"),
                             {{QStringLiteral("RESP_PROCESSO"), QStringLiteral("Ana")}});
        DadosAtividade &d = DadosAtividade::instancia();
        // Short-circuit: AtualizarMapeamento runs only if AbrirAtividade succeeded.
        return d.AbrirAtividade(atv) && d.AtualizarMapeamento();
    }

    void fecharJanelas()
    {
        // Only forms that cast to EditorGovernanca are closed; any other registered form stays as
        // it is.
        for (const QString &nome : Formularios::nomes())
            if (auto *e = qobject_cast<EditorGovernanca *>(Formularios::form(nome)))
                e->close();
    }

    int cat(const QString &tabela, const char *sufixo, const QString &desc, const QString &det)
    {
        // The suffix builds both column names: "MS" gives DESC_MS and DET_MS.
        const QString s = QString::fromLatin1(sufixo);
        // Returns the key that base.inserir gives back for the new row.
        return base.inserir(tabela, {{QStringLiteral("ID_LICENCIADO"), 1},
                                     {QStringLiteral("DESC_") + s, desc},
                                     {QStringLiteral("DET_") + s, det}});
    }
    int risco(const QString &desc, const QVariant &prob, const QVariant &impacto)
    {
        // The detail is the description in lower case, so "ACESSO INDEVIDO" gets "acesso
        // indevido".
        return base.inserir(QStringLiteral("riscoprivacidade"), {{QStringLiteral("ID_LICENCIADO"), 1},
                                                                 {QStringLiteral("DESC_RP"), desc},
                                                                 {QStringLiteral("DET_RP"), desc.toLower()},
                                                                 {QStringLiteral("PROB_RP"), prob},
                                                                 {QStringLiteral("IMPAC_RP"), impacto}});
    }
    void sugestao(int rp, int ms, const QString &det)
    {
        base.inserir(QStringLiteral("riscosmedidas"), {{QStringLiteral("ID_LICENCIADO"), 1},
                                                       {QStringLiteral("ID_RP"), rp},
                                                       {QStringLiteral("ID_MS"), ms},
                                                       {QStringLiteral("DET_RM"), det}});
    }

    // Every plan switch of the stored settings row.
    void chaves(bool ligada)
    {
        // The single argument fills all seven placeholders, so chaves(true) sets every column to
        // 1. With no WHERE clause, every row of configwmq is changed.
        base.exec(
            QStringLiteral("UPDATE configwmq SET BL_PLANO = %1, RP_PLANO = %1, MS_PLANO = %1, TG_PLANO = %1, "
                           "TER_PLANO = %1, COM_PLANO = %1, AC_PLANO = %1")
                .arg(ligada ? 1 : 0));
    }

    // The activity's plan items as "title|description|status", oldest first.
    QStringList planos()
    {
        QStringList itens;
        Dataset ds(base.org.get());
        // The last four columns are the three dates and the support group, which may be empty; the
        // loop below trims them.
        ds.setSql(QStringLiteral("SELECT TITULO_PLANOINV, DESCRI_PLANOINV, STATUS_PLANOINV, DTAINI_PLANOINV, "
                                 "DTALIM_PLANOINV, DTACON_PLANOINV, ID_GRUPOAPOIO FROM planoacaoinventario "
                                 "WHERE ID_PROCESSO = :P ORDER BY ID_PLANOINV"));
        ds.setParam(QStringLiteral("P"), atv);
        // As in the other helpers, an open error comes back as a one-item list holding its text.
        if (!ds.open())
            return {ds.lastError()};
        for (ds.first(); !ds.eof(); ds.next()) {
            QStringList c;
            for (int i = 0; i < ds.fieldCount(); ++i)
                c << textoValor(ds.value(i));
            // Only trailing empty fields are removed, so an empty field before a filled one keeps
            // its place in the joined text.
            while (!c.isEmpty() && c.last().isEmpty())
                c.removeLast(); // no dates, nobody responsible
            itens << c.join(u'|');
        }
        return itens;
    }

    // The editor of that form name, shown as the activity editor shows it.
    template <typename T = EditorGovernanca> T *abrir(const char *form)
    {
        auto *e = qobject_cast<T *>(Formularios::form(QString::fromLatin1(form)));
        // qFatal ends the whole test program when the name is not registered or the form is not of
        // type T.
        if (!e)
            qFatal("no editor %s", form);
        e->Abrir();
        // Lets the events queued by Abrir run before the test inspects the window.
        QCoreApplication::processEvents();
        return e;
    }
};
