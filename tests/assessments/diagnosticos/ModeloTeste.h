#pragma once
// What the tests of the runs of both kinds (diagnostics, due diligences) build
// on: the program with the fresh controller ALFA opened by a level-0 user on
// 10/03/2026, models written straight into their tables, and the new-run
// dialog (DialogoNovoLote) filled and saved when it opens.

#include <QDir>
#include <QLineEdit>

#include "Clock.h"
#include "Dataset.h"
#include "DialogoNovoLote.h"
#include "ProgramaTeste.h"

class ModeloTeste : public ProgramaTeste
{
protected:
    int m_ctrl = 0;

    // The first column of every row the query returns.
    QStringList coluna(const QString &sql)
    {
        QStringList out;
        if (const std::optional<SqlRows> r = m_org->rows(sql))
            for (const SqlRow &l : *r)
                out << l.value(0).toString();
        return out;
    }

    // The controls of a model's area: "Pergunta 1" to "Pergunta n" unless
    // another pattern (with %1 for the number, of so many digits) is given.
    struct Controles
    {
        int quantos = 0;
        QString pergunta = QStringLiteral("Pergunta %1");
        int digitos = 1;
        QString explicacao = {};
        int probabilidade = 5, impacto = 4, risco = 20;
        QString plano = {};
    };

    static QVariant valorOuNulo(const QString &texto)
    {
        return texto.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(texto);
    }

    // A model without areas.
    int modeloVazio(const QString &titulo)
    {
        return inserirOrg(
            QStringLiteral("INSERT INTO modelomaturidade (DESC_MODMATURIDADE, ORDEM, ID_LICENCIADO) "
                           "VALUES (:T, 1, 1)"),
            {{QStringLiteral("T"), titulo}});
    }

    int areaModelo(int idModelo, const QString &nome, int ordem, const QString &detalhe = {})
    {
        return inserirOrg(
            QStringLiteral("INSERT INTO grupomaturidade (ID_MODMATURIDADE, DESC_GRUMATURIDADE, "
                           "DET_GRUMATURIDADE, ORDEM, ID_LICENCIADO) VALUES (:M, :N, :D, :O, 1)"),
            {{QStringLiteral("M"), idModelo},
             {QStringLiteral("N"), nome},
             {QStringLiteral("D"), valorOuNulo(detalhe)},
             {QStringLiteral("O"), ordem}});
    }

    void controlesModelo(int idModelo, int idArea, const Controles &c)
    {
        for (int i = 1; i <= c.quantos; ++i)
            execOrg(QStringLiteral("INSERT INTO itemmaturidade (ID_MODMATURIDADE, ID_GRUMATURIDADE, "
                                   "DESC_ITEMMATURIDADE, DET_ITEMMATURIDADE, PROB_ITEMMATURIDADE, "
                                   "IMPAC_ITEMMATURIDADE, RISCO_ITEMMATURIDADE, PLANO_ITEMMATURIDADE, ORDEM, "
                                   "ID_LICENCIADO) VALUES (:M, :A, :P, :E, :PR, :I, :R, :PL, :O, 1)"),
                    {{QStringLiteral("M"), idModelo},
                     {QStringLiteral("A"), idArea},
                     {QStringLiteral("P"), c.pergunta.arg(i, c.digitos, 10, QLatin1Char('0'))},
                     {QStringLiteral("E"), valorOuNulo(c.explicacao)},
                     {QStringLiteral("PR"), c.probabilidade},
                     {QStringLiteral("I"), c.impacto},
                     {QStringLiteral("R"), c.risco},
                     {QStringLiteral("PL"), valorOuNulo(c.plano)},
                     {QStringLiteral("O"), i}});
    }

    // A model of one area (its name and description) with its controls.
    int modelo(const QString &titulo, const Controles &c, const QString &area = QStringLiteral("Área"),
               const QString &detalhe = {})
    {
        const int m = modeloVazio(titulo);
        controlesModelo(m, areaModelo(m, area, 1, detalhe), c);
        return m;
    }

    // The start of a test: no controller and no model left, then ALFA opened.
    bool prepararControlador()
    {
        execOrg(QStringLiteral("DELETE FROM controlador"));
        execOrg(QStringLiteral("DELETE FROM modelomaturidade"));
        Clock::setNow([] { return QDateTime(QDate(2026, 3, 10), QTime(9, 0)); });
        m_ctrl = inserirOrg(
            QStringLiteral("INSERT INTO controlador (NME_CONTROLADOR, ID_LICENCIADO) VALUES ('ALFA', 1)"));
        logar(0);
        return abrirAreaTrabalho(m_ctrl);
    }

    // When the new-run dialog (dialogo, its unit's global) opens: checks its
    // title, filters the models by pesquisa, stands on the model, types the
    // fields (title, the two responsible persons, the deadline) and presses
    // "Salvar"; *aberto tells whether it stayed open (then it is cancelled).
    template <class Dialogo>
    void noDialogo(Dialogo *const &dialogo, const QString &janela, const QString &pesquisa,
                   const QString &modelo, const QStringList &campos, bool *aberto)
    {
        quandoAbrir([=, &dialogo] {
            DialogoNovoLote *d = dialogo;
            QVERIFY(d && d->isVisible());
            QCOMPARE(d->windowTitle(), janela);
            if (!pesquisa.isEmpty())
                digita(d, "edtPesquisar", pesquisa);
            if (!modelo.isEmpty())
                QVERIFY(d->qryModelos->locate(QStringLiteral("DESC_MODMATURIDADE"), modelo));
            const char *nomes[] = {"edtTitulo", "edtRespEdicao", "edtRespValidacao", "edtLimite"};
            for (int i = 0; i < campos.size(); ++i)
                digita(d, nomes[i], campos.at(i));
            foto(d, QStringLiteral("d35-novo-") + d->objectName() + QStringLiteral(".png"));
            clica(d, "btnSalvar");
            *aberto = d->isVisible();
            if (d->isVisible())
                clica(d, "btnCancelar");
        });
    }
};
