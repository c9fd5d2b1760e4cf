#pragma once
// The checks of a CNPJ/CPF field shared by the screens that edit one: the
// controller's detail window, the DPO designation and the supplier register.

#include <QString>

// The wording of the DPO in the checks' messages.
inline const QString QUEM_DPO = QStringLiteral("DPO (Encarregado)");
inline const QString MSG_EMAIL_DPO_INVALIDO = QStringLiteral("E-mail do DPO (Encarregado) Inválido");

// Empty when the number passes (an empty field passes), else the failure's
// message for the person named by quem:
//   a length other than 11 or 14      "CNPJ / CPF do " + quem + " Inválido"
//   11 characters, wrong check digits  "CPF do " + quem + " Inválido"
//   14 characters, wrong check digits  "CNPJ do " + quem + " Inválido"
// With SemPontuacao, dots, dashes, slashes and blanks of a formatted number
// are not counted and the caller stores SomenteDigitos of a number that
// passed; with ComoDigitado the text is checked as typed, so a punctuated
// number or one of blanks fails (its length or its check digits) and what
// passes is digits.
enum class LeituraDocumento
{
    SemPontuacao,
    ComoDigitado
};
QString ValidaCNPJCPF(const QString &texto, const QString &quem,
                      LeituraDocumento leitura = LeituraDocumento::SemPontuacao);

// A field that holds a CPF only (11 characters): empty passes, exactly 11
// digits with the right check digits pass; another length fails with
// "CNPJ / CPF do " + quem + " Inválido", 11 characters that are not such a
// CPF with "CPF do " + quem + " Inválido".
QString ValidaCPF(const QString &texto, const QString &quem);
