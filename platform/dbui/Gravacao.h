#pragma once
// The one way a screen stores or deletes the rows of a Dataset, with the
// message a refusal shows ("Erro ao ...: " and the database's text):
//
//   if (!GravarDataset(qryRM, QStringLiteral("Erro ao Salvar Medida de Segurança: ")))
//       return;                  // the row is still on screen, in edit, as typed
//   modoNavegacao();
//
//   if (Dialogs::question(kConfirmaExclusao))
//       ExcluirRegistro(qryRM, QStringLiteral("Erro ao Excluir Medida de Segurança: "));

#include <QString>

class Dataset;

// What becomes of the input the database refused.
enum class SeRecusado
{
    ManterEntrada, // stays on screen, in edit as it was, and is stored by the next try
    Descartar      // is dropped: the rows show what is stored
};

// Stores what the dataset holds: refused while one of the row's date boxes
// holds a text that is no date (CampoData::aceitarDatas); post (while inserting or editing),
// applyUpdates, commit of its connection's open transaction, and refresh on the
// same key. A refusal shows prefixoErro + the database's text and returns
// false. A refresh that fails after the change was stored is shown the same way
// and still returns true.
bool GravarDataset(Dataset *ds, const QString &prefixoErro,
                   SeRecusado seRecusado = SeRecusado::ManterEntrada);

// Deletes the current row: remove, applyUpdates, commit and refresh. A refusal
// (a row still referenced elsewhere, for one) shows prefixoErro + the
// database's text, brings the row back and returns false.
bool ExcluirRegistro(Dataset *ds, const QString &prefixoErro);
