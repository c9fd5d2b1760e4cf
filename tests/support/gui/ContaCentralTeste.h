#pragma once
// The central sending account pointed at the local SMTP peer of
// scripts/test-services, as the main window holds it after login: the central
// configsmtp row with the password sealed by the given key, and the main
// window's copy of it read again.

#include "Dataset.h"
#include "ProgramaTeste.h"
#include "Sigilo.h"

#include <QTest>

inline bool ContaCentralTeste(ProgramaTeste &p, const QByteArray &chave, const QString &senha,
                              int porta = qEnvironmentVariable("PRIVANTO_TEST_SMTP_PORT").toInt())
{
    if (!p.m_central->exec(QStringLiteral("DELETE FROM configsmtp")) ||
        !p.m_central->exec(
            QStringLiteral("INSERT INTO configsmtp (SMTP_HOST, SMTP_PORTA, SMTP_USER, SMTP_PSW) "
                           "VALUES (:H, :P, :U, :S)"),
            {{QStringLiteral("H"), qEnvironmentVariable("PRIVANTO_TEST_SMTP_HOST")},
             {QStringLiteral("P"), porta},
             {QStringLiteral("U"), qEnvironmentVariable("PRIVANTO_TEST_SMTP_USER")},
             {QStringLiteral("S"), Sigilo::seal(senha, chave)}}))
        return false;
    if (!p.m_menu->AbrirBancoGestor())
        return false;
    p.m_menu->qrySMTP->close();
    p.m_menu->qrySMTP->setSql(QStringLiteral("SELECT * FROM configsmtp"));
    return p.m_menu->qrySMTP->open();
}
