/*
 * Parses and builds the six-digit FTTAAA codes: the constructor classifies any text once into
 * m_tipo, the static builders assemble text and pass it through that same constructor, and the
 * number and parent accessors read back from the stored text, giving 0 or empty for an invalid
 * code.
 */
#include "CodigoMGI.h"

#include <QStringList>

namespace {

bool seisDigitos(const QString &t)
{
    // The length check comes first, so texts of any other length are never scanned.
    if (t.size() != 6)
        return false;
    for (const QChar ch : t)
        if (ch < u'0' || ch > u'9')
            return false;
    return true;
}

} // namespace

CodigoMGI::CodigoMGI(const QString &texto) : m_texto(texto)
{
    // A rejected code keeps the default Invalido, while m_texto still holds the text so mascarado
    // can show it as typed.
    if (!seisDigitos(texto) || texto.at(0) < u'1' || texto.at(0) > u'5')
        return;
    // Tested from most zeros to fewest: "100000" is a phase, "100001" has task 00 and is Invalido,
    // "101000" a task, "101003" an action.
    if (texto.mid(1) == QLatin1String("00000"))
        m_tipo = Fase;
    else if (texto.mid(1, 2) == QLatin1String("00"))
        m_tipo = Invalido; // an action straight under a phase has no place
    else if (texto.mid(3) == QLatin1String("000"))
        m_tipo = Tarefa;
    else
        m_tipo = Acao;
}

CodigoMGI CodigoMGI::DaFase(int fase)
{
    return CodigoMGI(QString::number(fase) + QStringLiteral("00000"));
}

CodigoMGI CodigoMGI::DaTarefa(int fase, int tarefa)
{
    // The task is padded to two digits: DaTarefa(2, 6) gives "206000"; DaTarefa(1, 100) gives
    // seven digits, which the constructor rejects as Invalido.
    return CodigoMGI(QString::number(fase) + QStringLiteral("%1").arg(tarefa, 2, 10, QLatin1Char('0')) +
                     QStringLiteral("000"));
}

CodigoMGI CodigoMGI::DaAcao(int fase, int tarefa, int acao)
{
    return CodigoMGI(QString::number(fase) + QStringLiteral("%1").arg(tarefa, 2, 10, QLatin1Char('0')) +
                     QStringLiteral("%1").arg(acao, 3, 10, QLatin1Char('0')));
}

int CodigoMGI::numeroFase() const
{
    return valido() ? m_texto.left(1).toInt() : 0;
}

int CodigoMGI::numeroTarefa() const
{
    return valido() ? m_texto.mid(1, 2).toInt() : 0;
}

int CodigoMGI::numeroAcao() const
{
    return valido() ? m_texto.mid(3).toInt() : 0;
}

QString CodigoMGI::mascarado() const
{
    if (!seisDigitos(m_texto))
        return m_texto;
    return m_texto.left(1) + u'.' + m_texto.mid(1, 2) + u'.' + m_texto.mid(3);
}

QString CodigoMGI::parente() const
{
    switch (m_tipo) {
    case Tarefa:
        return DaFase(numeroFase()).texto();
    case Acao:
        // An action's parent keeps its first three digits: "101003" gives "101000".
        return prefixoTarefa() + QStringLiteral("000");
    default:
        return {};
    }
}

QString CodigoMGI::rotuloTarefa() const
{
    return m_texto.left(1) + u'.' + m_texto.mid(1, 2);
}

QString NomeFaseMGI(int fase)
{
    static const QStringList nomes{QStringLiteral("PREPARAR"), QStringLiteral("ORGANIZAR"),
                                   QStringLiteral("IMPLEMENTAR"), QStringLiteral("SUSTENTAR"),
                                   QStringLiteral("ENCERRAR")};
    // Phase 1 is index 0; any number outside 1 to 5 gives an empty string.
    return fase >= 1 && fase <= FasesMGI ? nomes.at(fase - 1) : QString();
}

QString SubstantivoFaseMGI(int fase)
{
    static const QStringList nomes{QStringLiteral("PREPARAÇÃO"), QStringLiteral("ORGANIZAÇÃO"),
                                   QStringLiteral("IMPLEMENTAÇÃO"), QStringLiteral("GOVERNANÇA"),
                                   QStringLiteral("ENCERRAMENTO")};
    return fase >= 1 && fase <= FasesMGI ? nomes.at(fase - 1) : QString();
}
