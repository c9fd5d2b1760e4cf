/*
 * Gives each document-manager test a known starting state and helpers that stage data and read the
 * screen. abrirProgramaGED empties documents, extra types, controllers and the access log, pins
 * the clock and the URL opener to members, then opens the workspace of the first of two newly
 * inserted controllers. controlador and documento insert rows straight through m_org and read the
 * new id back, so a test can stage rows before abre shows the register. coluna, contadores and
 * localiza only work once frmGED is open, and arquivo writes attachments into a directory that
 * lives as long as the test object.
 */
#pragma once
// What the test programs of the document manager share: the workspace of one
// controller open beside another, documents written straight into the
// database, files to attach, a fixed today and the addresses handed to the
// desktop.

#include <QAbstractItemModel>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QList>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "Clock.h"
#include "ProgramaTeste.h"
#include "uFormularios.h"
#include "uFuncoes.h"
#include "uGED.h"
#include "uManutencaoGED.h"

const QDate kHoje(2026, 3, 10);

class GedTeste : public ProgramaTeste
{
protected:
    // Files written here are removed with the test object, not between test functions.
    QTemporaryDir m_arquivos;
    // m_ctrl is the controller whose workspace is open; m_outro is a second controller whose
    // documents must stay out of the register.
    int m_ctrl = 0;
    int m_outro = 0;
    // The clock lambda reads this on every call, so assigning a new date mid-test moves "today"
    // without installing the clock again.
    QDate m_hoje = kHoje;
    // The opener stores each URL and returns true, so the program sees the open succeed without
    // the desktop being involved.
    QList<QUrl> m_abertos;

    // The program as the global administrator with m_ctrl's workspace open,
    // today fixed at m_hoje and the desktop's opener recording into m_abertos.
    void abrirProgramaGED()
    {
        execOrg(QStringLiteral("DELETE FROM ged"));
        // Keeps the first eight types, which are the eight that cbxExibir is expected to offer.
        execOrg(QStringLiteral("DELETE FROM tpged WHERE ID_TPGED > 8"));
        execOrg(QStringLiteral("DELETE FROM controlador"));
        execOrg(QStringLiteral("DELETE FROM logacesso"));
        // A previous test may have advanced the date, so it is reset before the clock is
        // installed.
        m_hoje = kHoje;
        m_abertos.clear();
        Clock::setNow([this] { return QDateTime(m_hoje, QTime(12, 0)); });
        SetUrlOpener([this](const QUrl &u) {
            m_abertos << u;
            return true;
        });
        QVERIFY(abrirPrograma({.menuLateral = true}));
        QVERIFY(frmGED && frmManutencaoGED);
        QCOMPARE(Formularios::form(QStringLiteral("frmGED")), static_cast<QWidget *>(frmGED));
        QCOMPARE(frmGED->window(), static_cast<QWidget *>(m_menu.get())); // docked
        m_ctrl = controlador(QStringLiteral("ALFA"));
        m_outro = controlador(QStringLiteral("BETA"));
        logar(0);
        QVERIFY(abrirAreaTrabalho(m_ctrl));
        // Clearing the log after the workspace opens leaves logs() with only the entries from the
        // test's own actions.
        execOrg(QStringLiteral("DELETE FROM logacesso"));
        // Setup dialogs are dropped so that cleanup does not count them as unexpected.
        m_r->clear();
    }

    int controlador(const QString &nome)
    {
        m_org->exec(QStringLiteral("INSERT INTO controlador (NME_CONTROLADOR, ID_LICENCIADO) VALUES (:N, 1)"),
                    {{QStringLiteral("N"), nome}});
        // LAST_INSERT_ID is per connection, so it must run on the same m_org right after the
        // insert.
        return org(QStringLiteral("SELECT LAST_INSERT_ID()")).toInt();
    }

    // A stored document; tipo 0 leaves the type empty.
    int documento(int ctrl, const QString &titulo, int tipo, const QString &vis, const QDate &expira,
                  int status, const QString &anexo = {})
    {
        // A tipo of 0 or an empty anexo becomes SQL NULL, and MD5_GED gets a fixed value only when
        // an attachment path is given.
        m_org->exec(
            QStringLiteral("INSERT INTO ged (ID_CONTROLADOR, ID_LICENCIADO, NRO_GED, TIT_GED, ID_TPGED, "
                           "VISIBILIDADE_GED, DTAEXP_GED, STATUS_GED, LOCALELETRONICO_GED, MD5_GED) VALUES "
                           "(:C, 1, '1', :T, :TP, :V, :E, :S, :A, :M)"),
            {{QStringLiteral("C"), ctrl},
             {QStringLiteral("T"), titulo},
             {QStringLiteral("TP"), tipo ? QVariant(tipo) : QVariant()},
             {QStringLiteral("V"), vis},
             {QStringLiteral("E"), expira},
             {QStringLiteral("S"), status},
             {QStringLiteral("A"), anexo.isEmpty() ? QVariant() : QVariant(anexo)},
             {QStringLiteral("M"), anexo.isEmpty() ? QVariant() : QVariant(QStringLiteral("X"))}});
        return org(QStringLiteral("SELECT LAST_INSERT_ID()")).toInt();
    }

    TfrmGED *abre()
    {
        // Opens through the side-menu entry, as a user would, so the access log and docking
        // behaviour run.
        m_menu->entrada(QStringLiteral("pnlGestorDoc"))->click();
        return frmGED;
    }

    // One column of the grid, top to bottom.
    QStringList coluna(int c, int role = Qt::DisplayRole)
    {
        QStringList out;
        // Reads through the view's model, so it sees the current sort and filter; other roles give
        // colours.
        QAbstractItemModel *m = w<QTableView>(frmGED, "dbgGED")->model();
        for (int r = 0; r < m->rowCount(); ++r)
            out << m->index(r, c).data(role).toString();
        return out;
    }

    QStringList contadores()
    {
        QStringList out;
        // Order is total, expired, private, public, which the tests compare as a list.
        for (const char *n : {"edtTotal", "edtExpirados", "edtPrivados", "edtPublicos"})
            out << w<QLineEdit>(frmGED, n)->text();
        return out;
    }

    // Moves the dataset cursor to the first row with that title; the open and delete buttons act
    // on the current row.
    bool localiza(const QString &titulo) { return frmGED->qryGED->locate(QStringLiteral("TIT_GED"), titulo); }

    QString arquivo(const QString &nome, const QByteArray &conteudo)
    {
        const QString p = m_arquivos.filePath(nome);
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(conteudo);
        return p;
    }
};
