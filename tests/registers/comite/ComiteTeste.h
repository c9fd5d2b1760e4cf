#pragma once
// What the test programs of the privacy committee share: an open controller
// and another one, members written straight into the database, and the
// register opened from the side menu.

#include <QString>
#include <QTest>

#include <memory>

#include "ProgramaTeste.h"
#include "ReportDocument.h"
#include "ReportPreview.h"
#include "uGrupoApoio.h"

struct Membro
{
    QString nome;
    int ordem;
    int tipo;
};

class ComiteTeste : public ProgramaTeste
{
protected:
    int m_ctl = 0;
    int m_outro = 0;
    std::shared_ptr<ReportDocument> m_doc; // what the last print handed to the preview

    // The program as the global administrator with the workspace of m_ctl
    // open, its nomination term stored as termo; m_outro is another controller.
    void abrirProgramaComite(const QString &termo = QStringLiteral("TEXTO GRAVADO DO TERMO"))
    {
        execOrg(QStringLiteral("DROP TRIGGER IF EXISTS trg_recusa"));
        execOrg(QStringLiteral("DELETE FROM planoacaoinventario"));
        execOrg(QStringLiteral("DELETE FROM itemdiagnostico"));
        execOrg(QStringLiteral("DELETE FROM controlador"));
        execOrg(QStringLiteral("DELETE FROM logacesso"));
        QVERIFY(abrirPrograma({.menuLateral = true}));
        QVERIFY(frmGrupoApoio);
        QCOMPARE(frmGrupoApoio->window(), static_cast<QWidget *>(m_menu.get())); // docked
        logar(0);
        m_ctl = controlador(QStringLiteral("CONTROLADOR UM"), termo);
        m_outro = controlador(QStringLiteral("CONTROLADOR DOIS"));
        QVERIFY(abrirAreaTrabalho(m_ctl));
        m_doc.reset();
        ReportPreview::setShowHook([this](std::shared_ptr<ReportDocument> d) { m_doc = std::move(d); });
        m_r->clear();
    }

    int controlador(const QString &nome, const QString &termo = QStringLiteral("TEXTO GRAVADO DO TERMO"))
    {
        return inserirOrg(
            QStringLiteral("INSERT INTO controlador (ID_LICENCIADO, NME_CONTROLADOR, RESP_CONTROLADOR, "
                           "CNPJCPF_CONTROLADOR, TXTCOMITE_CONTROLADOR) VALUES (1, :N, 'RESP LEGAL', "
                           "'11222333000181', :T)"),
            {{QStringLiteral("N"), nome}, {QStringLiteral("T"), termo}});
    }

    int membro(int ctl, const Membro &m)
    {
        return inserirOrg(
            QStringLiteral("INSERT INTO grupoapoio (ID_LICENCIADO, ID_CONTROLADOR, NME_GRUPOAPOIO, "
                           "EMAIL_GRUPOAPOIO, FUNCAO_GRUPOAPOIO, COMITE_GRUPOAPOIO, ORDEM) "
                           "VALUES (1, :C, :N, 'a@b.com.br', 'FUNCAO', :T, :O)"),
            {{QStringLiteral("C"), ctl},
             {QStringLiteral("N"), m.nome},
             {QStringLiteral("T"), m.tipo},
             {QStringLiteral("O"), m.ordem}});
    }

    TfrmGrupoApoio *abre()
    {
        m_menu->entrada(QStringLiteral("pnlComite"))->click();
        return frmGrupoApoio;
    }
};
