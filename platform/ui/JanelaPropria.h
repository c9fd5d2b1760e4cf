#pragma once
// A window of its own drawn without the window system's frame: it is centred
// on its screen each time the program shows it, moved by dragging its title
// band with the left button, kept wholly on the screen, and closed by Esc as
// by its own close (close(): the window's closeEvent, and a dialog's reject()
// from there, run as for the title bar's close).
//
//   TfrmX::TfrmX(QWidget *parent) : QDialog(parent), ui(...)
//   {
//       ui->setupUi(this);
//       auto *janela = new JanelaPropria(this);   // before a GuardaDigitado, which then
//       janela->arrastarPor(ui->pnlTitulo);       // asks before Esc closes
//       m_guarda = new GuardaDigitado(this);
//   }
//
// A window that is placed otherwise (a row editor over its list) passes
// JanelaPropria::SemCentrar. An Esc another handler of the window already
// took (a question answered No, a drop-down list closed) closes nothing: make
// the helper before the window's other watchers of its keys.

#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;

class JanelaPropria : public QObject
{
public:
    enum Opcao
    {
        Padrao = 0,
        SemCentrar = 1, // the window keeps the place it is given
        SemEsc = 2,     // Esc is left to the window
    };
    Q_DECLARE_FLAGS(Opcoes, Opcao)

    // Makes janela a borderless window (a dialog stays a dialog) with the
    // behaviour above; the helper belongs to the window.
    explicit JanelaPropria(QWidget *janela, Opcoes opcoes = Padrao);

    // Dragging this band (a title panel, a caption) moves the window.
    void arrastarPor(QWidget *faixa);

    // Centres the window on the screen it is on (the primary screen when none).
    static void centrar(QWidget *janela);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QWidget *m_janela;
    Opcoes m_opcoes;
    QPointer<QWidget> m_faixaArrastada; // the band being dragged
    QPoint m_arrasto;                   // where in the window the drag began
};

Q_DECLARE_OPERATORS_FOR_FLAGS(JanelaPropria::Opcoes)
