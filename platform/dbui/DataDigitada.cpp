/*
 * Reads a typed date from its digits alone, so separators do not matter, and builds the refusal
 * message for a box whose text is no date in range.
 */
#include "DataDigitada.h"

namespace {

QString digitos(const QString &texto)
{
    QString r;
    for (const QChar c : texto)
        if (c.isDigit())
            r += c;
    return r;
}

} // namespace

DataDigitada DataDigitada::ler(const QString &texto)
{
    DataDigitada d;
    d.texto = texto;
    const QString n = digitos(texto);
    d.vazia = n.isEmpty();
    // Only eight digits are read. "12/03/2024" gives 12032024, a date; "1/3/2024" gives six digits
    // and no date. "31/02/2024" is impossible, and "12/03/1850" is out of range, which only sets
    // foraDosAnos.
    if (n.size() == 8) {
        const QDate data = QDate::fromString(n, QStringLiteral("ddMMyyyy"));
        if (data.isValid() && data.year() >= ANO_DATA_MINIMO && data.year() <= ANO_DATA_MAXIMO)
            d.data = data;
        else
            d.foraDosAnos = data.isValid();
    }
    return d;
}

DataDigitada DataDigitada::de(const QVariant &valor)
{
    DataDigitada d;
    // A date and time keeps only its day; a null or invalid value leaves an empty reading.
    const QDate data = valor.typeId() == QMetaType::QDateTime ? valor.toDateTime().date() : valor.toDate();
    if (!valor.isNull() && data.isValid()) {
        d.data = data;
        d.vazia = false;
        d.texto = data.toString(QStringLiteral("dd/MM/yyyy"));
    }
    return d;
}

QString AnosDaData()
{
    return QStringLiteral("o ano deve estar entre %1 e %2").arg(ANO_DATA_MINIMO).arg(ANO_DATA_MAXIMO);
}

QString MensagemDataInvalida(const QString &rotulo, const QString &digitado, bool vaziaAceita)
{
    const QString anos =
        DataDigitada::ler(digitado).foraDosAnos ? QStringLiteral(" (") + AnosDaData() + u')' : QString();
    return QStringLiteral("%1: \"%2\" não é uma data válida%3. Digite a data como dd/mm/aaaa%4.")
        .arg(rotulo, digitado, anos, vaziaAceita ? QStringLiteral(" ou deixe o campo vazio") : QString());
}
