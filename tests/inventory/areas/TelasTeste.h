#pragma once
// The inventory's screens as a person uses them: the main window with every
// form of the program, an open controller, typing and the modal windows.

#include "InventarioTeste.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include "Clock.h"
#include "CodigoAcessoArea.h"
#include "Configuracao.h"
#include "CriarFormularios.h"
#include "Dialogs.h"
#include "GuiTeste.h"
#include "ServicosInventario.h"
#include "uControladorAtual.h"
#include "uMenuPRIVANTO.h"

inline const QByteArray CHAVE_TELAS = "chave de sigilo das telas do inventario";

// Types the text into a line or text edit as keys (accents included), replacing what it held.
inline void digita(QWidget *w, const QString &texto)
{
    w->setFocus();
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
    } else if (auto *m = qobject_cast<QPlainTextEdit *>(w)) {
        m->selectAll();
        QTest::keyClick(m, Qt::Key_Backspace);
    }
    for (const QChar ch : texto) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(w, &release);
    }
}

// Runs fn once the modal window about to be opened is up.
inline void quandoAberto(std::function<void()> fn)
{
    QTimer::singleShot(0, qApp, std::move(fn));
}

class BaseTelas : public BaseInventario
{
public:
    QTemporaryDir runtime;
    std::unique_ptr<ScriptedResponder> r;
    std::unique_ptr<TfrmMenuPRIVANTO> menu;

    bool iniciar(const QString &prefixo)
    {
        if (!preparar(prefixo))
            return false;
        TestDb::apontarPrograma(pedido.bancoCentral, pedido.bancoOrganizacao, runtime.path());
        qputenv("PRIVANTO_SEAL_KEY", CHAVE_TELAS);
        Configuracao::recarregar();
        return true;
    }

    // The main window with every form, nobody's controller open yet.
    void abrirJanela()
    {
        LimparValoresSessao();
        r = std::make_unique<ScriptedResponder>();
        menu = std::make_unique<TfrmMenuPRIVANTO>();
        QVERIFY(menu->conectado());
        CriarFormularios(menu.get());
        menu->resize(1280, 720);
        menu->show();
        menu->pnlLateral->show();
    }

    void fecharJanela()
    {
        menu.reset();
        r.reset();
    }

    // Opens the controller from the register as the global administrator, then
    // works as a user of the level.
    void entrar(int controlador, int nivel)
    {
        nID_Usuario = 1;
        nNivel_Usuario = 0;
        QVERIFY(AbrirControlador(controlador, true));
        nNivel_Usuario = nivel;
        InventarioAtual::instancia().limpar();
        EsquecerTentativasCodigo();
        limparLog();
        r->clear();
    }
};
