/*
 * Static accessors over one function-local Estado: guarded login datasets, the shown agent and DPO
 * labels, and whether this run set the central mark. Level checks read the global nNivel_Usuario.
 * Rights and names read the datasets through valorAtual, which yields a null value for a missing,
 * closed, recordless or fieldless dataset. limpar() resets the login values, the mark and the
 * labels.
 */
#include "Sessao.h"

#include "Connection.h"
#include "Dataset.h"
#include "FuncoesBase.h"
#include "Servicos.h"

#include <QPointer>

#include <array>

namespace {

struct Estado
{
    // These entries go null when the owner destroys a dataset, so linha() returns nullptr instead
    // of a dangling pointer.
    std::array<QPointer<Dataset>, Sessao::NumeroLinhas> linhas;
    QString rotuloAgente;
    QString rotuloDPO;
    bool marcouCentral = false;
};

Estado &estado()
{
    static Estado e;
    return e;
}

QString texto(Sessao::Linha qual, const QString &campo)
{
    return Sessao::valor(qual, campo).toString();
}

// Returns the first non-empty value, so a blank field falls through to the next source: {"", "b"}
// gives "b", and all empty gives an empty string.
QString primeiro(std::initializer_list<QString> valores)
{
    for (const QString &v : valores)
        if (!v.isEmpty())
            return v;
    return {};
}

} // namespace

Sessao &Sessao::instancia()
{
    static Sessao *unica = new Sessao;
    return *unica;
}

// ---------------------------------------------------------------- who

bool Sessao::logado()
{
    return nNivel_Usuario != NIVEL_NINGUEM;
}

bool Sessao::nivelAte(int maximo)
{
    // Negative levels are refused even while logged in: nivelAte(1) is true for 0 and 1 and false
    // for 2.
    return logado() && nNivel_Usuario >= 0 && nNivel_Usuario <= maximo;
}

bool Sessao::podeGerir()
{
    // Level 9 is admitted separately because it lies outside the 0..1 range that nivelAte(1)
    // accepts.
    return nivelAte(1) || (logado() && nNivel_Usuario == 9);
}

int Sessao::nivel()
{
    return nNivel_Usuario;
}

void Sessao::definirNivel(int nivel)
{
    nNivel_Usuario = nivel;
}

bool Sessao::direito(const QString &campo)
{
    // A null value converts to 0, so a missing row or field denies the right.
    return logado() && valor(Usuario, campo).toInt() != 0;
}

bool Sessao::usaAssistente()
{
    return direito(QStringLiteral("MOD7_USU"));
}

// ---------------------------------------------------------------- rows

Dataset *Sessao::linha(Linha qual)
{
    // The range check also rejects NumeroLinhas and any value cast from outside the enum.
    return qual >= 0 && qual < NumeroLinhas ? estado().linhas[qual].data() : nullptr;
}

QVariant Sessao::valor(Linha qual, const QString &campo)
{
    return valorAtual(linha(qual), campo);
}

QVariant Sessao::valorAtual(const Dataset *ds, const QString &campo)
{
    if (!ds || !ds->isActive() || ds->recNo() < 0 || ds->fieldIndex(campo) < 0)
        return {};
    return ds->value(campo);
}

void Sessao::definirLinha(Linha qual, Dataset *dataset)
{
    if (qual < 0 || qual >= NumeroLinhas)
        return;
    estado().linhas[qual] = dataset;
}

QString Sessao::nomeUsuario()
{
    const QString campo = QStringLiteral("NOME_USUARIO");
    return primeiro({texto(Login, campo), texto(Usuario, campo)});
}

QString Sessao::loginUsuario()
{
    const QString campo = QStringLiteral("LOGIN_USUARIO");
    return primeiro({texto(Login, campo), texto(Usuario, campo)});
}

QString Sessao::nomeOrganizacao()
{
    const QString campo = QStringLiteral("NME_CLIENTE");
    return primeiro({texto(Organizacao, campo), texto(Login, campo), cNomeLicenciado});
}

// ---------------------------------------------------------------- names shown

QString Sessao::rotuloAgente()
{
    return estado().rotuloAgente;
}

QString Sessao::rotuloDPO()
{
    return estado().rotuloDPO;
}

void Sessao::mostrarAgente(const QString &rotulo, const QString &dpo)
{
    estado().rotuloAgente = rotulo;
    estado().rotuloDPO = dpo;
    // The labels are static state, so the signal goes out through the singleton to whoever
    // connected to it.
    emit instancia().nomesMudaram();
}

void Sessao::mostrarDPO(const QString &dpo)
{
    mostrarAgente(estado().rotuloAgente, dpo);
}

// ---------------------------------------------------------------- the central mark

bool Sessao::marcouCentral()
{
    return estado().marcouCentral;
}

void Sessao::definirMarcaCentral(bool marcou)
{
    estado().marcouCentral = marcou;
}

void Sessao::desmarcarCentral()
{
    // Only a mark this run set is undone. The flag drops first, so a failure below is not retried
    // on a later call.
    if (!estado().marcouCentral)
        return;
    estado().marcouCentral = false;
    Dataset *u = linha(Login);
    if (!u || !u->isActive() || u->recNo() < 0 || !u->edit())
        return;
    u->setValue(QStringLiteral("STATUS_USUARIO"), 0);
    u->setValue(QStringLiteral("IP_USUARIO"), QString());
    u->setValue(QStringLiteral("PC_USUARIO"), QString());
    // A failed post or apply is rolled back and the commit skipped, leaving the login row as it
    // was.
    if (!u->post()) {
        u->cancel();
        return;
    }
    if (!u->applyUpdates()) {
        u->cancelUpdates();
        return;
    }
    if (Connection *central = Servicos::conexaoCentral())
        central->commit();
}

void Sessao::limpar()
{
    LimparValoresSessao();
    estado().marcouCentral = false;
    mostrarAgente({}, {});
}
