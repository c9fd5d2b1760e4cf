#pragma once
// The privacy risks of the current activity: each a risk of the catalogue with
// the assessor's opinion, its probability and impact and the level word they
// give; every risk is a point of attention. From here the catalogue's risks
// are picked (frmSelecionarRiscos) and a risk's measures edited
// (frmRiscoMedidaProcesso).

#include <memory>

#include "EditorGovernanca.h"

namespace Ui {
class TfrmRPProcesso;
}

// The risk grid: the cells of probability, impact and level coloured by their word.
class ModeloRiscos : public DatasetModel
{
    Q_OBJECT
public:
    using DatasetModel::DatasetModel;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

class TfrmRPProcesso : public EditorGovernanca
{
    Q_OBJECT
public:
    explicit TfrmRPProcesso(QWidget *parent = nullptr);
    ~TfrmRPProcesso() override;

public slots:
    void spbPlanoClick();
    void spbMedidasClick();
    void spbSelecionarClick();

protected:
    void aoMostrar() override;

private:
    void riscoEscolhido(const QVariant &idRp);
    void ordenar(int coluna);

    std::unique_ptr<Ui::TfrmRPProcesso> ui;
    ModeloRiscos *m_modelo = nullptr;
    CaixaCatalogo *m_caixaRP = nullptr;
};

extern TfrmRPProcesso *frmRPProcesso;
