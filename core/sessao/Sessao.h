#pragma once
// The session: who is logged in, into which organisation, at what level, with
// which module rights, and the names the screens show (the open controller's
// label and its DPO). Every right and level check asks here, and every one of
// them says no while nobody is logged in.
//
// Who and at what level are the login values of FuncoesBase (nID_Usuario,
// nNivel_Usuario; LimparValoresSessao is "nobody"). The rows are the login's
// datasets, owned by the main window and filled by the login; the rights are
// read from the organisation's copy of the user as it stands:
//
//   if (Sessao::direito(QStringLiteral("MOD7_USU"))) ...
//   if (!Sessao::nivelAte(1)) return SEM_PERMISSAO;
//   ui->spbExcluir->setEnabled(Sessao::podeGerir());
//   ListingFrame::apply(r, titulo, Sessao::nomeOrganizacao(), Sessao::nomeUsuario());
//   Sessao::mostrarAgente(rotulo, dpo); // the main window's strip follows

#include <QObject>
#include <QString>
#include <QVariant>

class Dataset;

class Sessao : public QObject
{
    Q_OBJECT
public:
    // The one instance, for the signal.
    static Sessao &instancia();

    // ---- who, and what they may do (all false for nobody)

    // Someone is logged in (a level was set by the login).
    static bool logado();
    // The logged-in user's level is at most maximo (0 is the global administrator).
    static bool nivelAte(int maximo);
    static bool administradorGlobal() { return nivelAte(0); }
    // May manage the lists that withhold creating, editing, deleting, sending
    // and printing from the plain user: levels 0, 1 and the reserved 9.
    static bool podeGerir();
    // The logged-in user's level; NIVEL_NINGUEM while nobody is logged in.
    static int nivel();
    // Puts a level in place (the login's value; test set-ups log a user of a
    // level in). limpar() puts "nobody" back.
    static void definirNivel(int nivel);
    // The module right ("MOD1_USU" ... "MOD10_USU") of the organisation's copy
    // of the user; false without that row or field.
    static bool direito(const QString &campo);
    // The assistant right ("Uso do ChatGPT", MOD7_USU): whether the user may
    // send a prompt to the organisation's assistant. Every assistant request
    // asks here before the key is opened, and every assistant button is shown
    // only when it is true.
    static bool usaAssistente();

    // ---- the login's rows

    enum Linha
    {
        Login,        // the central row of the login typed (with its organisation's name and database)
        Usuario,      // the organisation's copy of the user
        Organizacao,  // the organisation's central account (cliente)
        ContaEmail,   // the central mail account (configsmtp)
        Atendimentos, // the organisation's support history
        NumeroLinhas
    };
    // The dataset of a row; nullptr before the main window made it.
    static Dataset *linha(Linha qual);
    // A field of the row's current record; a null value when the row is not
    // open, has no record or lacks the field.
    static QVariant valor(Linha qual, const QString &campo);
    // The same for any dataset that stands on one row.
    static QVariant valorAtual(const Dataset *ds, const QString &campo);
    // Set by the main window when it creates its datasets (nullptr when they go).
    static void definirLinha(Linha qual, Dataset *dataset);

    // The user's name and login (the central row first, then the organisation's
    // copy) and the organisation's name (its account, the login row, then
    // cNomeLicenciado); empty when none is known.
    static QString nomeUsuario();
    static QString loginUsuario();
    static QString nomeOrganizacao();

    // ---- the names shown: the open controller's label and its DPO

    static QString rotuloAgente();
    static QString rotuloDPO();
    static void mostrarAgente(const QString &rotulo, const QString &dpo);
    static void mostrarDPO(const QString &dpo);

    // ---- the central logged-in mark (STATUS_USUARIO = 2 on the login row)

    // Whether this run set the mark (only then does the exit reset it).
    static bool marcouCentral();
    static void definirMarcaCentral(bool marcou);
    // Puts the login row back to "not logged in" when this run marked it and
    // commits the central connection; errors are ignored, as at the exit.
    static void desmarcarCentral();

    // Nobody logged in: the login values (LimparValoresSessao), the names shown
    // and the mark. The rows stay with their owner.
    static void limpar();

signals:
    // The label of the open controller or its DPO changed.
    void nomesMudaram();

private:
    Sessao() = default;
};
