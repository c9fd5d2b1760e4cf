#pragma once
// Leaving an editor by Esc or its title bar with input half typed: the rows
// such a test runs and the leave itself with the question answered. Nothing
// typed: no question; typed: "Deseja sair sem salvar?", No keeps the window
// and the input, Yes drops it.

#include <QStringList>
#include <QTest>

#include "Dialogs.h"
#include "GuardaDigitado.h"
#include "GuiTeste.h"

// Columns "esc" (Esc, else the title bar) and "resposta" (-1: nothing typed,
// no question; 0: typed, No; 1: typed, Yes), a row for each.
inline void linhasSaida()
{
    QTest::addColumn<bool>("esc");
    QTest::addColumn<int>("resposta");
    for (const bool esc : {true, false}) {
        const char *como = esc ? "Esc" : "title bar";
        QTest::addRow("%s, nothing typed", como) << esc << -1;
        QTest::addRow("%s, typed, No", como) << esc << 0;
        QTest::addRow("%s, typed, Yes", como) << esc << 1;
    }
}

// The column "resposta" alone, for a window left one way only.
inline void linhasResposta()
{
    QTest::addColumn<int>("resposta");
    QTest::addRow("nothing typed") << -1;
    QTest::addRow("typed, No") << 0;
    QTest::addRow("typed, Yes") << 1;
}

// The same rows for a window that stays open after a save, with a column
// "salvoAntes" (typed and saved first) between "esc" and "resposta".
inline void linhasSaidaAposSalvar()
{
    QTest::addColumn<bool>("esc");
    QTest::addColumn<bool>("salvoAntes");
    QTest::addColumn<int>("resposta");
    for (const bool esc : {true, false})
        for (const bool salvo : {false, true}) {
            const char *como = esc ? "Esc" : "title bar";
            const char *antes = salvo ? ", after a save" : "";
            QTest::addRow("%s%s, nothing typed", como, antes) << esc << salvo << -1;
            QTest::addRow("%s%s, typed, No", como, antes) << esc << salvo << 0;
            QTest::addRow("%s%s, typed, Yes", como, antes) << esc << salvo << 1;
        }
}

// Leaves the window by Esc or its title bar with the question answered as
// resposta says; the questions asked.
inline QStringList sai(QWidget *janela, bool esc, int resposta, ScriptedResponder &r)
{
    r.clear();
    if (resposta == 1)
        r.answerYes();
    else if (resposta == 0)
        r.answerNo();
    esc ? teclaEsc(janela) : fechaPelaBarra(janela);
    return r.texts(DialogKind::Question);
}

// The questions a leave must have asked.
inline QStringList perguntasDaSaida(int resposta)
{
    return resposta < 0 ? QStringList() : QStringList{TextoPerguntaDescartar()};
}
