/*
 * Binds a QComboBox to a catalogue dataset for its items and to one field of a data dataset for
 * its selection. recarregarLista runs on catalogue signals: it refills the items, with the
 * catalogue text shown and the key as item data, then calls mostrarEscolha. mostrarEscolha runs on
 * data signals and selects the item whose data matches the row's field. A user's choice arrives
 * through ativado, which writes the key into the row only while the row is being edited.
 * m_carregando keeps both refresh paths from running while the list is being rebuilt.
 */
#include "CaixaCatalogo.h"

#include "Dataset.h"

#include <QComboBox>

CaixaCatalogo::CaixaCatalogo(QComboBox *caixa, Dataset *catalogo, const QString &campoTexto,
                             const QString &campoChave, Dataset *dados, const QString &campoDados,
                             QObject *parent)
    : QObject(parent ? parent : caixa), m_caixa(caixa), m_catalogo(catalogo), m_dados(dados),
      m_campoTexto(campoTexto), m_campoChave(campoChave), m_campoDados(campoDados)
{
    caixa->setProperty("dbField", campoDados);
    caixa->setEditable(false);
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so
    // mostrarEscolha never writes back into the row.
    connect(caixa, &QComboBox::activated, this, &CaixaCatalogo::ativado);
    for (auto sinal : {&Dataset::reset, &Dataset::rowsAppended, &Dataset::rowRemoved})
        connect(catalogo, sinal, this, &CaixaCatalogo::recarregarLista);
    connect(catalogo, &Dataset::rowChanged, this, &CaixaCatalogo::recarregarLista);
    if (dados) {
        connect(dados, &Dataset::currentChanged, this, &CaixaCatalogo::mostrarEscolha);
        connect(dados, &Dataset::stateChanged, this, &CaixaCatalogo::mostrarEscolha);
        connect(dados, &Dataset::reset, this, &CaixaCatalogo::mostrarEscolha);
        // Only a change to the bound field moves the selection; changes to other fields leave it
        // alone.
        connect(dados, &Dataset::fieldChanged, this, [this](int campo) {
            if (m_dados && m_dados->fieldIndex(m_campoDados) == campo)
                mostrarEscolha();
        });
    }
    recarregarLista();
}

void CaixaCatalogo::recarregarLista()
{
    // Counting the rows of a long catalogue fetches the rest of them, which
    // announces the rows appended: the list being filled already takes them.
    if (!m_caixa || !m_catalogo || m_carregando)
        return;
    m_carregando = true;
    m_caixa->clear();
    if (m_catalogo->isActive()) {
        const int texto = m_catalogo->fieldIndex(m_campoTexto);
        const int chave = m_catalogo->fieldIndex(m_campoChave);
        const int n = m_catalogo->recordCount();
        // If the text or key column is missing, the box stays empty instead of being filled with
        // invalid values.
        for (int i = 0; texto >= 0 && chave >= 0 && i < n; ++i)
            m_caixa->addItem(textoValor(m_catalogo->rowValue(i, texto)), m_catalogo->rowValue(i, chave));
    }
    m_carregando = false;
    mostrarEscolha();
}

void CaixaCatalogo::mostrarEscolha()
{
    if (!m_caixa || m_carregando)
        return;
    QVariant v;
    if (m_dados && m_dados->isActive() && (m_dados->isEditing() || m_dados->recNo() >= 0))
        v = m_dados->value(m_campoDados);
    // findData returns -1 when no item carries the key, so an unknown key, like a null one, shows
    // no selection.
    m_caixa->setCurrentIndex(v.isNull() ? -1 : m_caixa->findData(v));
}

QVariant CaixaCatalogo::valorCatalogo(const QVariant &chave, const QString &campo) const
{
    if (!m_catalogo || !m_catalogo->isActive() || chave.isNull())
        return {};
    const int k = m_catalogo->fieldIndex(m_campoChave);
    const int c = m_catalogo->fieldIndex(campo);
    if (k < 0 || c < 0)
        return {};
    const int n = m_catalogo->recordCount();
    // The linear search goes through compareValues, so a key read as the integer 7 matches a
    // catalogue key stored as the text "7".
    for (int i = 0; i < n; ++i)
        if (compareValues(m_catalogo->rowValue(i, k), chave) == 0)
            return m_catalogo->rowValue(i, c);
    return {};
}

void CaixaCatalogo::ativado(int indice)
{
    // Outside an edit, the row's value is shown again, which undoes the user's pick so the box
    // never shows a value the row does not hold.
    if (m_carregando || !m_dados || !m_dados->isEditing() || indice < 0) {
        mostrarEscolha();
        return;
    }
    const QVariant chave = m_caixa->itemData(indice);
    m_dados->setValue(m_campoDados, chave);
    emit escolhido(chave);
}
