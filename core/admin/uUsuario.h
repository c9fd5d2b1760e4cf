#pragma once
// The users window: the organisation's users with their login, password, level,
// status and module rights. Every save writes the organisation's row and then
// mirrors it into the central login row of the same organisation account.
// Users are not deleted here. Only the global administrator may open it.

#include "FormCadastro.h"
#include "InstanciaUnica.h"

#include <QString>

#include <memory>

class Dataset;
class QButtonGroup;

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
    // The login the edited user had when editing began.
    QString cLOGIN;

    // The id of the user under the list's cursor, 0 when there is none.
    int usuarioSelecionado() const;

    // Refuses to show for anyone but the global administrator.
    void setVisible(bool visible) override;

public slots:
    void FormShow();
    void edtPesquisaChange(const QString &texto);
    void spbEditarClick() override;
    // The e-mail (the login), the password and its confirmation are checked first.
    bool spbSalvarClick() override;
    void spbPSWClick();
    void spbPermissaoClick();
    // Writes the stored row into the central login row; false when that failed
    // (the message was shown).
    bool SalvarUsuarioGestor();

protected:
    void aoMostrar() override { FormShow(); }
    void preencherNovo() override;
    bool gravar() override;
    void modoNavegacao() override;
    void modoEdicao() override;
    void closeEvent(QCloseEvent *event) override;

private:
    void limparSenhas();
    bool loginEmUso(const QString &login);
    QVariant idCliente() const;

    std::unique_ptr<Ui::TfrmUsuario> ui;
    QButtonGroup *m_nivel = nullptr;
    QButtonGroup *m_status = nullptr;
    // Hash of the password typed for this save; empty keeps the stored one.
    QString m_hashNovo;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmUsuario *frmUsuario;
