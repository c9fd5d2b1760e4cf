#pragma once
// The activity screens' tests: the program's main window with every form
// created from the subsystems' tables, on an organisation database provisioned
// by the program, a controller open, one functional and one business area, the
// business area made current; prompts answered from a script.

#include "../areas/InventarioTeste.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include "Clock.h"
#include "Configuracao.h"
#include "CriarFormularios.h"
#include "DadosAtividade.h"
#include "Dialogs.h"
#include "GuiTeste.h"
#include "uControladorAtual.h"
#include "uMenuPRIVANTO.h"

class TelasInventario
{
public:
    BaseInventario base;
    QTemporaryDir runtime;
    std::unique_ptr<ScriptedResponder> r;
    std::unique_ptr<TfrmMenuPRIVANTO> menu;
    int ctl = 0;
    int dep = 0;
    int area = 0;
    QDate hoje{2026, 3, 10};

    bool preparar(const QString &prefixo)
    {
        if (!base.preparar(prefixo))
            return false;
        // The program's own connections come from the main window.
        InventarioAtual::instancia().setConnection(nullptr);
        ControladorAtual::instancia().setConnection(nullptr);
        Servicos::definirConexoes(nullptr, nullptr);
        Clock::setNow([this] { return QDateTime(hoje, QTime(9, 30)); });
        return true;
    }

    void descartar()
    {
        Clock::setNow({});
        menu.reset();
        DadosAtividade::instancia().fechar();
        base.descartar();
    }

    // A new main window, a controller open as a user of the level, a business area current.
    bool iniciar(int nivel = 1)
    {
        LimparValoresSessao();
        ControladorAtual::instancia().limpar();
        TestDb::apontarPrograma(base.pedido.bancoCentral, base.pedido.bancoOrganizacao, runtime.path());
        Configuracao::recarregar();
        base.limparInventario();
        base.exec(QStringLiteral("DELETE FROM medidaseguranca"));
        base.exec(QStringLiteral("UPDATE configwmq SET PASTA_ATV = NULL"));
        r = std::make_unique<ScriptedResponder>();
        menu = std::make_unique<TfrmMenuPRIVANTO>();
        if (!menu->conectado())
            return false;
        CriarFormularios(menu.get());
        menu->show();
        ctl = base.controlador(QStringLiteral("ALFA"));
        dep = base.departamento(ctl, QStringLiteral("RH"));
        area = base.area(ctl, dep, QStringLiteral("FOLHA"));
        nID_Usuario = 1;
        nNivel_Usuario = 0;
        if (!AbrirControlador(ctl, true))
            return false;
        nNivel_Usuario = nivel;
        if (!InventarioAtual::instancia().definirArea(area))
            return false;
        base.limparLog();
        r->clear();
        return true;
    }

    void terminar()
    {
        menu.reset();
        r.reset();
    }

    // The main window's controller label, as the audit entries carry it.
    QString agente() const { return menu->lblAgente->text(); }

    // The text of one column of a grid, top to bottom.
    static QStringList coluna(QTableView *grade, int c, int role = Qt::DisplayRole)
    {
        QStringList out;
        QAbstractItemModel *m = grade->model();
        for (int i = 0; i < m->rowCount(); ++i)
            out << m->index(i, c).data(role).toString();
        return out;
    }

    // Runs f inside the next modal window's loop (f must close it).
    static void quandoAbrir(std::function<void()> f) { QTimer::singleShot(0, qApp, std::move(f)); }
};
