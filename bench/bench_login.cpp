// Times a full login on the main window against a provisioned local server:
// lookup of the login, password check, organisation account, reconnection,
// schema upgrade and the login's own queries. It runs offscreen unless told
// otherwise: scripts/test-services build/bench/bench_login

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "BenchBanco.h"
#include "Connection.h"
#include "CriarFormularios.h"
#include "Dialogs.h"
#include "Senha.h"
#include "TestDb.h"
#include "uMenuPRIVANTO.h"
#include "uRepositorio.h"

int main(int argc, char **argv)
{
    InicioBench<QApplication> banco(argc, argv, QStringLiteral("bench_login"),
                                    QStringLiteral("senha-do-bench"));
    if (!banco.abrir())
        return 1;
    RegistrarModulos();
    const PedidoProvisao &pedido = banco.pedido();
    QTemporaryDir runtime;
    TestDb::apontarPrograma(pedido.bancoCentral, pedido.bancoOrganizacao, runtime.path());

    ScriptedResponder respostas;
    TfrmRepositorio repositorio;
    std::vector<double> ms;
    for (int i = 0; i < 7; ++i) {
        TfrmMenuPRIVANTO menu;
        menu.show();
        QElapsedTimer t;
        t.start();
        menu.edtusuario->setText(pedido.loginAdmin);
        menu.pnlProximo->click();
        menu.mskSenha->setText(pedido.senhaAdmin);
        menu.spbEntrar->click();
        const double dt = t.nsecsElapsed() / 1e6;
        if (!menu.logado()) {
            std::fprintf(stderr, "bench_login: login failed: %s\n",
                         qPrintable(respostas.texts().join(QLatin1Char(' '))));
            return 1;
        }
        ms.push_back(dt);
        respostas.answerYes();
        menu.close();
    }
    // The password check alone (Argon2id, the cost a login must pay), to tell it
    // from the statements and the screen.
    const QString hash =
        banco.servidor()
            .scalar(QStringLiteral("SELECT PSW_USUARIO FROM %1.usuario WHERE LOGIN_USUARIO = :L")
                        .arg(pedido.bancoCentral),
                    {{QStringLiteral("L"), pedido.loginAdmin}})
            .toString();
    std::vector<double> senha;
    for (int i = 0; i < 7; ++i) {
        QElapsedTimer t;
        t.start();
        Senha::verify(hash, pedido.senhaAdmin);
        senha.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("full login: best %.0f ms, worst %.0f ms over %zu logins; of it the password check, median "
                "%.0f ms\n",
                ms.front(), ms.back(), ms.size(), mediana(senha));
    relatar("full login", ms[ms.size() / 2], "ms", Alvo::ate(300));
    return 0;
}
