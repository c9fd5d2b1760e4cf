#pragma once
// The activity screens' tests: the program (ProgramaTeste) with every form, on
// an organisation database provisioned by the program, a controller open, one
// functional and one business area, the business area made current; prompts
// answered from a script; the clock on a fixed day.

#include "../areas/InventarioTeste.h"

#include <QDateEdit>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>

#include "Clock.h"
#include "Configuracao.h"
#include "DadosAtividade.h"
#include "ProgramaTeste.h"
#include "Sessao.h"
#include "uControladorAtual.h"

class TelasInventario : public ProgramaTeste
{
public:
    BaseInventario base;
    int ctl = 0;
    int dep = 0;
    int area = 0;
    QDate hoje{2026, 3, 10};
    // The program opened by the first iniciar() and kept across the test
    // functions (set before it), instead of a new one for each.
    bool umaVez = false;

    bool preparar(const QString &prefixo)
    {
        if (!provisionar(prefixo) || !base.abrir(m_pedido, prefixo))
            return false;
        relogio();
        return true;
    }

    void descartar()
    {
        base.fechar();
        ProgramaTeste::descartar();
    }

    // The main window (a new one unless kept), a controller open as a user of
    // the level, a business area current.
    bool iniciar(int nivel = 1)
    {
        base.limparInventario();
        base.exec(QStringLiteral("DELETE FROM medidaseguranca"));
        base.exec(QStringLiteral("UPDATE configwmq SET PASTA_ATV = NULL"));
        relogio();
        if (!m_menu && !abrirPrograma({.manter = umaVez}))
            return false;
        ctl = base.controlador(QStringLiteral("ALFA"));
        dep = base.departamento(ctl, QStringLiteral("RH"));
        area = base.area(ctl, dep, QStringLiteral("FOLHA"));
        nID_Usuario = 1;
        Sessao::definirNivel(0);
        if (!AbrirControlador(ctl, true))
            return false;
        Sessao::definirNivel(nivel);
        if (!InventarioAtual::instancia().definirArea(area))
            return false;
        base.limparLog();
        m_r->clear();
        return true;
    }

    void terminar() { restaurar(); }

    // The main window's controller label, as the audit entries carry it.
    QString agente() const { return m_menu->lblAgente->text(); }

    // The text of one column of a grid, top to bottom.
    static QStringList coluna(QTableView *grade, int c, int role = Qt::DisplayRole)
    {
        QStringList out;
        QAbstractItemModel *m = grade->model();
        for (int i = 0; i < m->rowCount(); ++i)
            out << m->index(i, c).data(role).toString();
        return out;
    }

private:
    // The program's clock reads hoje (a test may move it).
    void relogio()
    {
        Clock::setNow([this] { return QDateTime(hoje, QTime(9, 30)); });
    }
};
