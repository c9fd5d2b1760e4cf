#pragma once
// A docked ordered list whose rows are edited in a window of their own (the
// diagnostic models, the areas of a model, the controls of an area): a
// read-only grid over a dataset kept in its order column, and the buttons
// spbNovo, spbEditar, spbExcluir, spbCima, spbBaixo and spbVoltar, wired by
// the base from the declaration:
//
//   TfrmModeloAreasAtencao::TfrmModeloAreasAtencao(QWidget *parent) : ListaOrdenada(parent), ...
//   {
//       ui->setupUi(this);
//       qrySubGruMat = Servicos::novoDataset(this);
//       Modelos::ConfigurarAreas(*qrySubGruMat);
//       DeclaracaoCadastro d;
//       d.dataset = qrySubGruMat;
//       d.grade = ui->dbgDados;
//       d.colunas = {{"ORDEM", "ORD", 0, Qt::AlignCenter}, ...};
//       d.escopoOrdem = [this] { return Modelos::EscopoAreas(m_modelo); };
//       d.editor = [] { return frmDetalheAreaNegocio; };
//       d.erroExcluir = TextosModelos::ERRO_EXCLUIR_AREA;
//       d.erroMover = TextosModelos::ERRO_MOVER;
//       d.auditoriaExclusao = {LOG_EXCLUIU_AREA_ATENCAO, [this] { return ...; }};
//       declarar(d);
//       registrarGlobal(frmModeloAreasAtencao);
//   }
//
// "Novo" appends a row numbered after the highest stored (ID_LICENCIADO set
// where the dataset has it), lets preencherNovo() fill it and hands it to the
// editor; "Editar" hands it the current row. Stored, the list is read again
// on that row; dropped, it stays as it was. "Excluir" asks (the declared
// question), removes the row and numbers the rest 1..n in one transaction,
// then writes the declared audit entry; a refusal shows erroExcluir with the
// database's text and leaves the list as it was. The moves are the base's
// (CicloCadastro::mover). linhaAtualMudou() follows the grid's cursor.

#include "FormCadastro.h"

class ListaOrdenada : public CadastroDocado
{
    Q_OBJECT
public:
    // The key of the row the grid stands on; 0 when it has none (or a row is edited).
    int Atual() const;

    void spbNovoClick() override;
    void spbEditarClick() override;

protected:
    explicit ListaOrdenada(QWidget *parent = nullptr);

    // Declares the list (CicloCadastro::declarar); its dataset is closed with
    // the form and its grid spreads the spare width.
    int declarar(const DeclaracaoCadastro &declaracao);
    // Removes the current row and numbers the rest, in one transaction.
    bool excluir() override;
};
