/*
 * Base for the controller register's tests, on top of ProgramaTeste. abrirProgramaAgentes must run
 * first in each test: it empties the controllers, the access log and every user above level 0,
 * opens the program with the side menu and logs in as level 0. That way the other helpers start
 * from an empty register. controlador and usuario write rows straight into the organisation
 * database (usuario also into the central one) and return the ids that tests later grant, locate
 * and open. The remaining helpers read the register, its grid and the side menu back as the user
 * sees them.
 */
#pragma once
// What the test programs of the controllers register share: controllers and
// users written straight into the databases, the register shown as the side
// menu shows it, and the side menu's entries as the user sees them.

#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>

#include "ProgramaTeste.h"
#include "uAgenteTratamento.h"
#include "uDetalheAgente.h"
#include "uFormularios.h"
#include "uSelecionarControlador.h"

class AgenteTeste : public ProgramaTeste
{
protected:
    // The program as the global administrator, with no controller and no user
    // but the administrator.
    void abrirProgramaAgentes()
    {
        // Controllers, the access log and every user but the level-0 administrator go from the
        // organisation database, and non-administrators from the central one.
        execOrg(QStringLiteral("DELETE FROM controlador"));
        execOrg(QStringLiteral("DELETE FROM logacesso"));
        execOrg(QStringLiteral("DELETE FROM usuario WHERE NIVEL_USUARIO > 0"));
        // Only the central deletion is checked here; the organisation deletions go through
        // execOrg.
        QVERIFY(m_central->exec(QStringLiteral("DELETE FROM usuario WHERE NIVEL_USUARIO > 0")));
        QVERIFY(abrirPrograma({.menuLateral = true}));
        logar(0); // the global administrator
        QVERIFY(frmAgenteTratamento && frmDetalheAgente && frmSelecionarControlador);
        QCOMPARE(Formularios::form(QStringLiteral("frmAgenteTratamento")), frmAgenteTratamento);
        // The register is docked: its window is the side menu's main window, not a window of its
        // own.
        QCOMPARE(frmAgenteTratamento->window(), static_cast<QWidget *>(m_menu.get())); // docked
    }

    int controlador(const QString &nome, const QVariantMap &extra = {})
    {
        // Each map key becomes a column and a named mark ":KEY". For example, "ALFA" with
        // DPO_CONTROLADOR gives the columns DPO_CONTROLADOR, ID_LICENCIADO, NME_CONTROLADOR in
        // QMap key order. Name and licensee overwrite any same keys in extra.
        QVariantMap p = extra;
        p.insert(QStringLiteral("NME_CONTROLADOR"), nome);
        p.insert(QStringLiteral("ID_LICENCIADO"), 1);
        QStringList cols, marks;
        for (auto it = p.cbegin(); it != p.cend(); ++it) {
            cols << it.key();
            marks << u':' + it.key();
        }
        // A failed insert only prints a warning; the test goes on.
        if (!m_org->exec(QStringLiteral("INSERT INTO controlador (%1) VALUES (%2)")
                             .arg(cols.join(u','), marks.join(u',')),
                         p))
            qWarning("%s", qPrintable(m_org->lastError()));
        // An id passed in extra is returned as given; otherwise the id comes from the connection's
        // last insert.
        return p.contains(QStringLiteral("ID_CONTROLADOR"))
                   ? p.value(QStringLiteral("ID_CONTROLADOR")).toInt()
                   : org(QStringLiteral("SELECT LAST_INSERT_ID()")).toInt();
    }

    // An organisation user with a central copy; returns the organisation id.
    int usuario(const QString &login, int nivel, bool mod3)
    {
        // Every module flag is set to 1 except MOD3_USU, which follows mod3; the side menu's
        // checks rely on this.
        execOrg(
            QStringLiteral("INSERT INTO usuario (ID_LICENCIADO, NOME_USUARIO, LOGIN_USUARIO, NIVEL_USUARIO, "
                           "MOD1_USU, MOD2_USU, MOD3_USU, MOD4_USU, MOD5_USU, MOD8_USU) "
                           "VALUES (1, 'USUARIO', :L, :N, 1, 1, :M3, 1, 1, 1)"),
            {{QStringLiteral("L"), login},
             {QStringLiteral("N"), nivel},
             {QStringLiteral("M3"), mod3 ? 1 : 0}});
        // The id is read right after the organisation insert, before the central insert runs on
        // the other connection.
        const int id = org(QStringLiteral("SELECT LAST_INSERT_ID()")).toInt();
        // The central copy gets status 2 and the same login and level; its result is not checked.
        m_central->exec(
            QStringLiteral("INSERT INTO usuario (ID_CLIENTE, NOME_USUARIO, LOGIN_USUARIO, STATUS_USUARIO, "
                           "NIVEL_USUARIO) VALUES (:C, 'USUARIO', :L, 2, :N)"),
            {{QStringLiteral("C"), m_idCliente}, {QStringLiteral("L"), login}, {QStringLiteral("N"), nivel}});
        return id;
    }

    int statusCentral(const QString &login)
    {
        return m_central
            ->scalar(QStringLiteral("SELECT STATUS_USUARIO FROM usuario WHERE LOGIN_USUARIO = :L"),
                     {{QStringLiteral("L"), login}})
            .toInt();
    }

    TfrmAgenteTratamento *registro()
    {
        TfrmAgenteTratamento *f = frmAgenteTratamento;
        f->show();
        return f;
    }

    bool localiza(TfrmAgenteTratamento *f, int id)
    {
        // Moves the register's current row to the controller with that id and reports whether it
        // was found.
        return f->qryAgente->locate(QStringLiteral("ID_CONTROLADOR"), id);
    }

    QPushButton *botao(QWidget *form, const char *nome)
    {
        auto *b = form->findChild<QPushButton *>(QString::fromLatin1(nome));
        if (!b)
            qWarning("no button %s", nome);
        return b;
    }

    bool entradaVisivel(const char *nome)
    {
        QWidget *w = m_menu->pnlLateral->findChild<QWidget *>(QString::fromLatin1(nome));
        // isVisibleTo the side panel ignores whether the panel itself is shown or has zero width,
        // so only the entry's own visibility counts.
        return w && w->isVisibleTo(m_menu->pnlLateral);
    }

    bool entradaHabilitada(const char *nome)
    {
        EntradaMenu *e = m_menu->entrada(QString::fromLatin1(nome));
        // A missing entry counts as disabled.
        return e && e->isEnabled();
    }

    // The names the register's grid shows, top to bottom.
    QStringList nomesNaGrade(TfrmAgenteTratamento *f)
    {
        QStringList out;
        QAbstractItemModel *m = w<QTableView>(f, "dbgAgente")->model();
        for (int r = 0; r < m->rowCount(); ++r)
            out << m->index(r, 0).data().toString();
        return out;
    }
};
