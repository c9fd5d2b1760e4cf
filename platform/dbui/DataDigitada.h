#pragma once
// A date typed as dd/mm/yyyy, read from the text of its box (no widgets here:
// rules that check typed dates use it too).

#include <QDate>
#include <QString>
#include <QVariant>

// The years a date of a record may have: a date outside them is refused as
// one that is no date (a year mistyped as 1850 or 2150 is never stored).
inline constexpr int ANO_DATA_MINIMO = 1900;
inline constexpr int ANO_DATA_MAXIMO = 2099;

// What a date box holds: nothing (no digit), a whole possible date, or
// something else (incomplete, impossible, or of a year outside the range).
struct DataDigitada
{
    QString texto; // what the box shows
    QDate data;    // set when a whole, possible date of the range was typed
    bool vazia = true;
    bool foraDosAnos = false; // a whole, possible date of a year outside the range
    bool valida() const { return vazia || data.isValid(); }
    // The value to store: the date, or NULL when there is none.
    QVariant valor() const { return data.isValid() ? QVariant(data) : QVariant(QMetaType(QMetaType::QDate)); }

    static DataDigitada ler(const QString &texto);
    static DataDigitada de(const QVariant &valor);
};

// The refusal of a date box that holds no date, naming the field: "Data
// Limite: "12/03/" não é uma data válida. Digite a data como dd/mm/aaaa ou
// deixe o campo vazio." (without the last words when the date is required);
// a date of a year outside the range names the years taken: "... não é uma
// data válida (o ano deve estar entre 1900 e 2099). Digite ...".
QString MensagemDataInvalida(const QString &rotulo, const QString &digitado, bool vaziaAceita = true);
// "o ano deve estar entre 1900 e 2099", from the range above.
QString AnosDaData();
