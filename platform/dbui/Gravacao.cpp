#include "Gravacao.h"

#include "CampoData.h"
#include "Connection.h"
#include "Dataset.h"
#include "Dialogs.h"

namespace {

void confirmar(Dataset *ds, const QString &prefixoErro)
{
    if (Connection *c = ds->connection())
        c->commit();
    if (!ds->refresh())
        Dialogs::error(prefixoErro + ds->lastError());
}

} // namespace

bool GravarDataset(Dataset *ds, const QString &prefixoErro, SeRecusado seRecusado)
{
    if (!ds)
        return false;
    const bool editando = ds->isEditing();
    // A date box holding a text that is no date would store NULL: the row
    // stays in edit, as typed.
    if (editando && !CampoData::aceitarDatas(ds))
        return false;
    if ((editando && !ds->post()) || !ds->applyUpdates()) {
        const QString erro = ds->lastError();
        if (seRecusado == SeRecusado::Descartar) {
            if (ds->isEditing())
                ds->cancel();
            ds->cancelUpdates();
        } else if (editando && !ds->isEditing()) {
            ds->edit(); // the posted row, as typed, is edited again
        }
        Dialogs::error(prefixoErro + erro);
        return false;
    }
    confirmar(ds, prefixoErro);
    return true;
}

bool ExcluirRegistro(Dataset *ds, const QString &prefixoErro)
{
    if (!ds)
        return false;
    if (!ds->remove() || !ds->applyUpdates()) {
        const QString erro = ds->lastError();
        ds->cancelUpdates();
        Dialogs::error(prefixoErro + erro);
        return false;
    }
    confirmar(ds, prefixoErro);
    return true;
}
