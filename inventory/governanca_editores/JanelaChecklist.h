#pragma once
// The window of one of an activity's two checklists (processing principles,
// data-subject rights): a line per catalogue entry with its name, a tick, a
// delete image and an edit image, the detail panel of the current line, the
// side button that deletes the whole list, and "Voltar".
//
// Shown, the list completes itself from the catalogue (CompletarChecklist), so
// the activity holds one line per entry. Ticks and detail texts are kept in the
// activity's dataset (DadosAtividade) and stored when the window closes.

#include <QDialog>

#include <memory>

#include "ChecklistsAtividade.h"

class DataBinder;
class Dataset;
class QTableView;

namespace Ui {
class JanelaChecklist;
}

class JanelaChecklist : public QDialog
{
    Q_OBJECT
public:
    struct Textos
    {
        QString titulo;       // the title band
        QString excluirTodos; // the side button
        QString detalhe;      // heading of the detail panel (may be empty)
        QString dicaExcluir;  // hint of a line's delete image
        QString dicaEditar;   // hint of a line's edit image
        QString erroGravar;   // "Erro ao ...: "
    };

    // The columns of the list: name, tick, delete image, edit image.
    enum Coluna
    {
        ColNome,
        ColOk,
        ColExcluir,
        ColEditar
    };

    JanelaChecklist(Checklist lista, const Textos &textos, QWidget *parent = nullptr);
    ~JanelaChecklist() override;

    Checklist lista() const { return m_lista; }
    // The activity's lines (DadosAtividade's qryPTProcesso or qryDTProcesso).
    Dataset *linhas() const;
    QTableView *grade() const;

public slots:
    // The line's images.
    void excluirLinha(int linha);
    void editarLinha(int linha);
    void spbOkClick();
    void spbExcluirTodosClick();
    // Stores the ticks and texts and closes; stays open when the store is refused.
    void spbVoltarClick();

protected:
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void reject() override;

private:
    QString campo(const char *prefixo) const;
    bool gravar();

    std::unique_ptr<Ui::JanelaChecklist> ui;
    Checklist m_lista;
    Textos m_textos;
    DataBinder *m_binder = nullptr;
};
