/*
 * Holds the settings dataset the main window registers; field reads go through Sessao::valorAtual,
 * so a missing or closed dataset gives a null value.
 */
#include "ConfigOrganizacao.h"

#include "Dataset.h"
#include "Sessao.h"

#include <QPointer>

namespace ConfigOrganizacao {

namespace {
// The QPointer turns null when the dataset is destroyed, so registro() then returns nullptr.
QPointer<Dataset> g_registro;
} // namespace

Dataset *registro()
{
    return g_registro.data();
}

QVariant valor(const QString &campo)
{
    return Sessao::valorAtual(registro(), campo);
}

void definir(Dataset *registro)
{
    g_registro = registro;
}

} // namespace ConfigOrganizacao
