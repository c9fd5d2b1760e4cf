#pragma once
// The six-digit item code of the implementation model and of every journey's
// plan, FTTAAA: F the phase (1 to 5), TT the task inside the phase (00 on the
// phase row), AAA the action inside the task (000 on task and phase rows).
// Codes are stored as text and compared and cut as text; on screen they are
// shown through the mask "9.99.999".
//
//   const CodigoMGI c(QStringLiteral("101003"));
//   c.tipo() == CodigoMGI::Acao; c.mascarado() == "1.01.003"; c.parente() == "101000"
//   CodigoMGI::Tarefa(2, 6).texto() == "206000"

#include <QString>

class CodigoMGI
{
public:
    enum Tipo
    {
        Invalido,
        Fase,
        Tarefa,
        Acao
    };

    // The highest task of a phase and action of a task the code has room for.
    static constexpr int MaiorTarefa = 99;
    static constexpr int MaiorAcao = 999;

    CodigoMGI() = default;
    // Any text; one that is not six digits with a phase from 1 to 5 is Invalido.
    explicit CodigoMGI(const QString &texto);

    static CodigoMGI DaFase(int fase);
    static CodigoMGI DaTarefa(int fase, int tarefa);
    static CodigoMGI DaAcao(int fase, int tarefa, int acao);

    bool valido() const { return m_tipo != Invalido; }
    Tipo tipo() const { return m_tipo; }
    bool fase() const { return m_tipo == Fase; }
    bool tarefa() const { return m_tipo == Tarefa; }
    bool acao() const { return m_tipo == Acao; }

    int numeroFase() const;
    int numeroTarefa() const;
    int numeroAcao() const;

    QString texto() const { return m_texto; }
    // "9.99.999": 101003 shows as 1.01.003; an invalid code shows as typed.
    QString mascarado() const;
    // The code of the parent row: the phase row of a task, the task row of an
    // action; empty for a phase row.
    QString parente() const;
    // The first digit, and the first three (the task and its actions begin with them).
    QString prefixoFase() const { return m_texto.left(1); }
    QString prefixoTarefa() const { return m_texto.left(3); }
    // Phase digit + "." + task digits, as the detail windows label a task: "2.03".
    QString rotuloTarefa() const;

    bool operator==(const CodigoMGI &o) const { return m_texto == o.m_texto; }

private:
    QString m_texto;
    Tipo m_tipo = Invalido;
};

// The five phases: the tab caption of the editor and the manager ("PREPARAR")
// and the noun of the detail window ("PREPARAÇÃO"); empty outside 1 to 5.
QString NomeFaseMGI(int fase);
QString SubstantivoFaseMGI(int fase);
constexpr int FasesMGI = 5;
