#pragma once
// The keyboard of the access-type catalogue window, which sees every key
// before its controls do: typed letters lose their accents and become
// capitals, and Enter, Up and Down move between the edit boxes.

#include <QObject>
#include <QString>

class QWidget;

// A typed text as the catalogue takes it: À Á Â Ã Ä -> A, Ç -> C, È É Ê Ë -> E,
// Ì Í Î Ï -> I, Ñ -> N, Ò Ó Ô Õ Ö -> O, Ù Ú Û Ü -> U, the same for the lower-case
// letters, then a to z in capitals; every other character as it is.
QString TextoTeclaCatalogo(const QString &texto);

class FiltroTeclasCatalogo : public QObject
{
    Q_OBJECT
public:
    // Filters the keys of the window and of every widget inside it now (a
    // widget added later needs instalar again).
    explicit FiltroTeclasCatalogo(QWidget *janela);
    void instalar();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QWidget *m_janela;
};
