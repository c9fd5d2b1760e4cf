/*
 * Turns a declared dataset into a list edited row by row. declarar connects the grid's cursor to
 * linhaAtualMudou. Novo and Editar open the declared editor on an appended or current row, and
 * reread the list on that row once it is stored. excluir deletes the current row and renumbers the
 * rest of its scope in one transaction.
 */
#include "ListaOrdenada.h"

#include "Connection.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "EditorLinha.h"
#include "FuncoesBase.h"

#include <QTableView>

ListaOrdenada::ListaOrdenada(QWidget *parent) : CadastroDocado(parent) {}

int ListaOrdenada::declarar(const DeclaracaoCadastro &declaracao)
{
    const int indice = CicloCadastro::declarar(declaracao);
    Dataset *ds = declaracao.dataset;
    connect(ds, &Dataset::currentChanged, this, [this, ds] {
        if (!ds->isEditing())
            linhaAtualMudou();
    });
    setDatasets({ds});
    setGradeAjustada(declaracao.grade);
    return indice;
}

int ListaOrdenada::Atual() const
{
    Dataset *ds = dataset();
    // Zero covers no dataset, a closed dataset, no current record (recNo below 0) and a row being
    // edited.
    return ds && ds->isActive() && ds->recNo() >= 0 && !ds->isEditing() ? ds->value(cadastro().chave).toInt()
                                                                        : 0;
}

void ListaOrdenada::spbNovoClick()
{
    const DeclaracaoCadastro &d = cadastro();
    Dataset *ds = dataset();
    EditorLinha *editor = d.editor ? d.editor() : nullptr;
    if (!ds || !ds->isActive() || ds->isEditing() || !editor)
        return;
    QString erro;
    const int ordem = proximaOrdem(&erro);
    // The error shown prefers the text proximaOrdem left in erro and falls back to the dataset's
    // last error.
    if (ordem < 0 || !ds->append()) {
        Dialogs::error(d.erroIncluir + (erro.isEmpty() ? ds->lastError() : erro));
        return;
    }
    if (ds->fieldIndex(QStringLiteral("ID_LICENCIADO")) >= 0)
        ds->setValue(QStringLiteral("ID_LICENCIADO"), nID_Licenciado);
    ds->setValue(d.colunaOrdem, ordem);
    preencherNovo();
    if (editor->Editar(ds) != QDialog::Accepted) {
        linhaAtualMudou();
        return;
    }
    // The new key comes from the insert id when the driver gives one, otherwise from the key
    // column of the stored row.
    const QVariant novo = ds->lastInsertId();
    lerNaLinha(novo.isValid() ? novo : ds->value(d.chave));
}

void ListaOrdenada::spbEditarClick()
{
    const DeclaracaoCadastro &d = cadastro();
    Dataset *ds = dataset();
    EditorLinha *editor = d.editor ? d.editor() : nullptr;
    const int id = Atual();
    // A positive id from Atual implies an active dataset; a failed edit() leaves the list
    // untouched.
    if (id <= 0 || !editor || !ds->edit())
        return;
    if (editor->Editar(ds) == QDialog::Accepted)
        lerNaLinha(id);
}

bool ListaOrdenada::excluir()
{
    const DeclaracaoCadastro &d = cadastro();
    Dataset *ds = dataset();
    Connection *c = ds->connection();
    const QVariant id = ds->value(d.chave);
    // Without a connection or a declared order scope nothing is deleted and the result is false.
    if (!c || !d.escopoOrdem)
        return false;
    const EscopoOrdem escopo = d.escopoOrdem();
    QString erro;
    const bool ok = c->runInTransaction(
        [&] {
            QVariantMap params = escopo.params;
            params.insert(QStringLiteral("ID_EXCLUIDO"), id);
            return c->execOne(QStringLiteral("DELETE FROM %1 WHERE %2 = :ID_EXCLUIDO AND %3")
                                  .arg(escopo.tabela, escopo.chave, escopo.filtro),
                              params) &&
                   RenumerarOrdem(*c, escopo, &erro);
        },
        &erro);
    if (!ok)
        Dialogs::error(prefixoExclusao() + erro);
    // Success rereads with no row to land on; a failure rereads on the row that stayed.
    lerNaLinha(ok ? QVariant() : id);
    return ok;
}
