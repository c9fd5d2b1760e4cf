#pragma once
// The modal dialog that creates a run by copying the model chosen in its grid,
// for both kinds of run (a diagnostic of the open controller, a due diligence
// of the current supplier): the models by title with "Pesquisar" matching the
// text as typed, the title and the two responsible persons, the progress bar
// and "Salvar". A kind gives its window, its checks, the copy and the action
// of its audit entry; a refused check focuses its field, and a refused copy
// keeps the dialog open with what was typed. A copy whose outcome could not
// be known is looked up by the next "Salvar": the run stored then is the one
// created (nothing copied twice).
//
//   class TfrmCriarLoteX : public DialogoNovoLote
//   {
//       Diagnosticos::ChecagemCenario checar(const CamposLote &c) override;
//       int criar(Connection &conexao, const CamposLote &c, ProgressoLote progresso, QString *erro) override;
//   };

#include <QDialog>

#include <functional>
#include <memory>

#include "Diagnosticos.h"

class Connection;
class Dataset;
class InsercaoIncerta;

namespace Ui {
class DialogoNovoLote;
}

class DialogoNovoLote : public QDialog
{
    Q_OBJECT
public:
    ~DialogoNovoLote() override;

    Dataset *qryModelos = nullptr; // the organisation's models by title

    // The run the last "Salvar" created, 0 when none.
    int loteCriado() const { return m_criado; }

    // What every kind types in; idModelo is 0 unless the grid shows a model.
    struct CamposLote
    {
        int idModelo = 0;
        QString titulo;
        QString respEdicao;
        QString respValidacao;
    };

public slots:
    void btnSalvarClick();
    void edtPesquisarChange(const QString &texto);

protected:
    struct Tipo
    {
        QString nome;          // the object name
        QString janela;        // the window title
        int tamanhoTitulo = 0; // the longest title
        bool comPrazo = false; // "Data Limite *" and "Gerar Plano de Ação?"
        bool pesquisaMaiuscula = false;
        QString erroCriar; // before the database's error of a refused copy
        QString logCriado; // the audit action of a run created
    };
    DialogoNovoLote(const Tipo &tipo, QWidget *parent);

    using ProgressoLote = std::function<void(int)>;
    virtual Diagnosticos::ChecagemCenario checar(const CamposLote &campos) = 0;
    // The run row and the copy; the run's id, or 0 with erro.
    virtual int criar(Connection &conexao, const CamposLote &campos, const ProgressoLote &progresso,
                      QString *erro) = 0;

    void showEvent(QShowEvent *event) override;

    std::unique_ptr<Ui::DialogoNovoLote> ui;

private:
    Tipo m_tipo;
    int m_criado = 0;
    // a run whose save's outcome was not known: looked up by the next "Salvar"
    std::unique_ptr<InsercaoIncerta> m_novo;
};
