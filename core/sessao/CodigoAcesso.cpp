/*
 * Draws, seals and reads back access codes, and counts wrong entries of them. One static record
 * keyed by kind and row id holds the counts, and it is wiped whenever the organisation database or
 * the user changes.
 */
#include "CodigoAcesso.h"

#include "ChaveAssistente.h"
#include "Clock.h"
#include "FuncoesBase.h"
#include "Servicos.h"
#include "Sigilo.h"

#include <QHash>
#include <QSet>

namespace {

const QString kSelado = QStringLiteral("s1:");

// Wrong codes in a row and locked entries of one login session (organisation
// database and user), by kind of entry and row.
struct Tentativas
{
    QString sessao;
    QHash<QString, int> erradas;
    QSet<QString> bloqueadas;
};

QString chaveTentativa(const QString &tipo, int id)
{
    return tipo + QLatin1Char('|') + QString::number(id);
}

Tentativas &tentativas()
{
    static Tentativas t;
    const QString sessao = cBANCO + QLatin1Char('|') + QString::number(nID_Usuario);
    if (t.sessao != sessao) {
        t = Tentativas{};
        t.sessao = sessao;
    }
    return t;
}

} // namespace

QString SortearCodigoAcesso()
{
    // The draw is below 100000000, so it has at most eight digits before StrZero with
    // DIGITOS_CODIGO_AREA.
    return StrZero(qint64(Random::bounded(100000000u)), DIGITOS_CODIGO_AREA);
}

QString SelarCodigoAcesso(const QString &codigo, QString *erro)
{
    const QByteArray chave = ChaveSigiloInstalacao();
    if (chave.isEmpty()) {
        if (erro)
            *erro = TextosCodigoAcesso::SEM_CHAVE_SIGILO;
        return {};
    }
    return Sigilo::seal(codigo, chave);
}

std::optional<QString> AbrirCodigoAcesso(const QString &gravado)
{
    const QString valor = gravado.trimmed();
    // An empty stored value opens to an empty code, and an unprefixed value goes through
    // Criptografar. std::nullopt is kept for a sealed value with no installation key.
    if (valor.isEmpty())
        return QString();
    if (!valor.startsWith(kSelado))
        return Criptografar(valor);
    const QByteArray chave = ChaveSigiloInstalacao();
    if (chave.isEmpty())
        return std::nullopt;
    return Sigilo::open(valor, chave);
}

bool CodigoBloqueado(const QString &tipo, int id)
{
    return tentativas().bloqueadas.contains(chaveTentativa(tipo, id));
}

bool ContarCodigoErrado(const QString &tipo, int id)
{
    Tentativas &t = tentativas();
    const QString chave = chaveTentativa(tipo, id);
    // With a limit of 3, the first two misses return false, and the third locks the entry and
    // drops its counter.
    if (++t.erradas[chave] < TENTATIVAS_CODIGO_AREA)
        return false;
    t.erradas.remove(chave);
    t.bloqueadas.insert(chave);
    return true;
}

void AcertarCodigo(const QString &tipo, int id)
{
    // A right code clears the count but not a lock, which lasts until the session changes or
    // EsquecerTentativasCodigo runs.
    tentativas().erradas.remove(chaveTentativa(tipo, id));
}

void EsquecerTentativasCodigo()
{
    tentativas() = Tentativas{};
}
