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
    if (n.size() == 8) {
        const QDate data = QDate::fromString(n, QStringLiteral("ddMMyyyy"));
        if (data.isValid() && data.year() >= ANO_DATA_MINIMO && data.year() <= ANO_DATA_MAXIMO)
            d.data = data;
    }
    return d;
}

DataDigitada DataDigitada::de(const QVariant &valor)
{
    DataDigitada d;
    const QDate data = valor.typeId() == QMetaType::QDateTime ? valor.toDateTime().date() : valor.toDate();
    if (!valor.isNull() && data.isValid()) {
        d.data = data;
        d.vazia = false;
        d.texto = data.toString(QStringLiteral("dd/MM/yyyy"));
    }
    return d;
}

QString MensagemDataInvalida(const QString &rotulo, const QString &digitado, bool vaziaAceita)
{
    return QStringLiteral("%1: \"%2\" não é uma data válida. Digite a data como dd/mm/aaaa%3.")
        .arg(rotulo, digitado, vaziaAceita ? QStringLiteral(" ou deixe o campo vazio") : QString());
}
