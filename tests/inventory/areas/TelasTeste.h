#pragma once
// The inventory's screens as a person uses them: the program (ProgramaTeste)
// with every form, an open controller, and the inventory's rows made through
// the program's own services on the tests' connection.

#include "InventarioTeste.h"

#include <QLabel>

#include "Clock.h"
#include "CodigoAcessoArea.h"
#include "Configuracao.h"
#include "ProgramaTeste.h"
#include "ServicosInventario.h"
#include "Sessao.h"
#include "uControladorAtual.h"

inline const QByteArray CHAVE_TELAS = "chave de sigilo das telas do inventario";

class BaseTelas : public ProgramaTeste, public BaseInventario
{
public:
    using BaseInventario::central;
    using BaseInventario::logs;
    using BaseInventario::org;

    bool iniciar(const QString &prefixo)
    {
        if (!provisionar(prefixo) || !abrir(m_pedido, prefixo))
            return false;
        qputenv("PRIVANTO_SEAL_KEY", CHAVE_TELAS);
        ambiente();
        return true;
    }

    void descartar()
    {
        fechar();
        ProgramaTeste::descartar();
    }

    // The main window with every form, nobody's controller open yet.
    void abrirJanela()
    {
        QVERIFY(abrirPrograma({.mostrar = false}));
        definirConexoesPrograma();
        m_menu->resize(1280, 720);
        m_menu->show();
        m_menu->pnlLateral->show();
    }

    void fecharJanela() { restaurar(); }

    // Opens the controller from the register as the global administrator, then
    // works as a user of the level.
    void entrar(int controlador, int nivel)
    {
        nID_Usuario = 1;
        Sessao::definirNivel(0);
        QVERIFY(AbrirControlador(controlador, true));
        Sessao::definirNivel(nivel);
        InventarioAtual::instancia().limpar();
        EsquecerTentativasCodigo();
        limparLog();
        m_r->clear();
    }
};
