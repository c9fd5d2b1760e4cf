#include "uValidaDocumento.h"

#include "uFuncoes.h"

QString ValidaCNPJCPF(const QString &texto, const QString &quem, LeituraDocumento leitura)
{
    // Blanks are a number typed as they stand: only an empty field passes.
    if (leitura == LeituraDocumento::ComoDigitado ? texto.isEmpty() : texto.trimmed().isEmpty())
        return {};
    const QString digitos = leitura == LeituraDocumento::SemPontuacao ? SomenteDigitos(texto) : texto;
    // The check digits' test passes over blanks; a number kept as typed must be digits throughout.
    const bool soDigitos = SomenteDigitos(digitos) == digitos;
    if (digitos.size() == 11)
        return soDigitos && cpf(digitos) ? QString()
                                         : QStringLiteral("CPF do ") + quem + QStringLiteral(" Inválido");
    if (digitos.size() == 14)
        return soDigitos && cnpj(digitos) ? QString()
                                          : QStringLiteral("CNPJ do ") + quem + QStringLiteral(" Inválido");
    return QStringLiteral("CNPJ / CPF do ") + quem + QStringLiteral(" Inválido");
}

QString ValidaCPF(const QString &texto, const QString &quem)
{
    if (texto.trimmed().isEmpty())
        return {};
    if (texto.size() != 11)
        return QStringLiteral("CNPJ / CPF do ") + quem + QStringLiteral(" Inválido");
    if (SomenteDigitos(texto) != texto || !cpf(texto))
        return QStringLiteral("CPF do ") + quem + QStringLiteral(" Inválido");
    return {};
}
