#pragma once
// The users window: the organisation's users with their login, password, level,
// status and module rights. Every save writes the user's central login row (of
// the same organisation account) and then the organisation's row, both or, to
// the user's eyes, neither (see gravar and DadosUsuario.h). Users are not
// deleted here. Only the global administrator may open it.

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
    // A save whose outcome is unknown settled first (acertarLoginCentral).
    void descartarPendente() override;

public:
    // The central row a lost reply may have left settled first; the row stays
    // in edit while that cannot be done.
    void spbCancelarClick() override;

private:
    // A login a save sent to the central directory without knowing the outcome.
    void lembrarLoginEnviado(const QString &login);
    // The central login made to match the organisation's row of the user being
    // edited, after saves whose outcome was unknown (AcertarLoginCentral); a
    // failure is shown and returns false.
    bool acertarLoginCentral();

    std::unique_ptr<Ui::TfrmUsuario> ui;
    // The hashes sent by the saves of the new row whose outcome is unknown:
    // the row one of them may have stored is not another user's login.
    QStringList m_hashesIncertos;
    // The logins the saves of this edit sent to the central directory whose
    // outcome is not settled: where an earlier save may have left the central row.
    QStringList m_loginsEnviados;
};

extern TfrmUsuario *frmUsuario;
