#pragma once
// A lookup box over a dataset (a catalogue): lists campoTexto of every
// catalogue row (again whenever the catalogue is re-read or changes), shows
// the choice of the edited row's campoDados, and a choice the user makes while
// the row is being inserted or edited is stored there and announced
// (escolhido), for copying the catalogue's texts. The catalogue's cursor never
// moves.
//
//   new CaixaCatalogo(ui->cbxPais, qryPAISES, "NOME_PAISES", "ID_PAISES", qryGT, "ID_PAISES", this);

#include <QComboBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class Dataset;

class CaixaCatalogo : public QObject
{
    Q_OBJECT
public:
    CaixaCatalogo(QComboBox *caixa, Dataset *catalogo, const QString &campoTexto, const QString &campoChave,
                  Dataset *dados, const QString &campoDados, QObject *parent = nullptr);

    QComboBox *caixa() const { return m_caixa; }
    // A column of the catalogue row whose key is chave (invalid when none).
    QVariant valorCatalogo(const QVariant &chave, const QString &campo) const;
    void recarregarLista();
    void mostrarEscolha();

signals:
    void escolhido(const QVariant &chave);

private:
    void ativado(int indice);

    QPointer<QComboBox> m_caixa;
    QPointer<Dataset> m_catalogo;
    QPointer<Dataset> m_dados;
    QString m_campoTexto;
    QString m_campoChave;
    QString m_campoDados;
    bool m_carregando = false;
};
