#pragma once
// The users window: the organisation's users with their login, password, level,
// status and module rights. Every save writes the user's central login row (of
// the same organisation account) and then the organisation's row, both or, to
// the user's eyes, neither (see gravar and DadosUsuario.h). Users are not
// deleted here. Only the global administrator may open it.

#include "DadosUsuario.h"
#include "FormCadastro.h"

#include <QStringList>

#include <memory>

class Dataset;

namespace Ui {
class TfrmUsuario;
}

class TfrmUsuario : public CadastroDialogo
{
    Q_OBJECT
public:
    explicit TfrmUsuario(QWidget *parent = nullptr);
    ~TfrmUsuario() override;

    // The organisation's users (level 9 never listed), cached updates.
    Dataset *qryUsuario = nullptr;

    // The id of the user under the list's cursor, 0 when there is none.
    int usuarioSelecionado() const;

protected:
    void aoMostrar() override;
    void preencherNovo() override;
    // The e-mail (the login), the password and its confirmation.
    ChecagemCadastro checar() override;
    // The stored password is a hash: nothing of it is shown. A password typed
    // replaces it; empty fields keep it. The central login is written first
    // (GravarLoginCentral), then the organisation's row; a message says which
    // failed, and the row stays in edit for "Salvar" again.
    bool gravar() override;
    // The password fields are emptied.
    void modoNavegacao() override;
    // A save whose outcome is unknown settled first (acertarLoginCentral):
    // while it cannot be, the row stays in edit (unless forcar: the window
    // closes, and the next show, "Novo" or "Editar" tries again).
    bool descartarPendente(QString *pendencia = nullptr, bool forcar = false) override;

public:
    // What an earlier edit left unsettled is settled first; "Editar" reads
    // the user's central row (its key) before the edit begins.
    void spbNovoClick() override;
    void spbEditarClick() override;

private:
    // The central login made to match the organisation's row of the user being
    // edited, after saves whose outcome was unknown (AcertarLoginCentral); false
    // with the reason in pendencia while it cannot be done.
    bool acertarLoginCentral(QString *pendencia);
    // Before "Novo" or "Editar": what an earlier edit left settled, and the
    // central row forgotten; false (said) while it cannot be settled.
    bool comecarEdicao();

    std::unique_ptr<Ui::TfrmUsuario> ui;
    // The hashes sent by the saves of the new row whose outcome is unknown:
    // the row one of them may have stored is not another user's login.
    QStringList m_hashesIncertos;
    // The central row of the user being edited, by its key.
    LoginCentral m_central;
    // The login the last save whose outcome is unknown sent (what it may leave).
    QString m_loginIncerto;
};

extern TfrmUsuario *frmUsuario;
