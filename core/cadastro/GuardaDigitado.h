#pragma once
// What was typed in an editor window is never dropped unasked. Esc and the
// window's own close (its title bar, the window manager) ask
// TextoPerguntaDescartar() first when something was typed since the window
// last took its picture: No keeps the window and what was typed, Yes lets the
// window go on closing as it always did. With nothing typed nothing is asked.
// The window's own buttons ("Cancelar", "Voltar") and the program's close()
// are the user's or the program's explicit choice and are not asked about; an
// Esc that closes an open drop-down list closes only the list.
//
//   TfrmX::TfrmX(QWidget *parent) : QDialog(parent), ui(...)
//   {
//       ui->setupUi(this);
//       m_guarda = new GuardaDigitado(this); // watches every input box of the window
//   }
//
// What the window shows once it is shown (its showEvent included) counts as
// nothing typed, unless it took the picture itself before; hidden, it forgets
// it. A window that fills its boxes later, or stays open after a save, says so:
//
//   void TfrmX::Abrir(int id) { ... show(); ...the row shown in the boxes...; m_guarda->marcar(); }
//   void TfrmX::spbSalvarClick() { ... stored ...; m_guarda->marcar(); }
//
// A window that knows better what "typed" means (the list-and-edit base
// compares the edited row with the row as it began) gives its own test:
//
//   new GuardaDigitado(this, [this] { return digitado(); });
//
// The picture holds the text of line, plain-text and rich-text boxes that can
// be typed into, the choice of drop-down lists, ticks and option buttons, and
// the text of spin and date boxes; a box with the property "semGuarda" (a
// search box, say) is left out.
//
// The program's end (its main window closed) asks as well: every window on
// screen whose guard sees typed input asks the same question
// (GuardaDigitado::podeEncerrar).

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>

class QWidget;

// Asked before a window closes on typed input that was not saved.
QString TextoPerguntaDescartar();

class GuardaDigitado : public QObject
{
public:
    explicit GuardaDigitado(QWidget *janela, std::function<bool()> teste = {});
    ~GuardaDigitado() override;

    // Before the program ends: each window on screen (docked or its own)
    // whose guard is on and sees typed input is brought to the front and asks
    // TextoPerguntaDescartar(); false at the first No, every window and text
    // kept. *perguntou says whether anything was asked (nothing typed
    // anywhere: true unasked).
    static bool podeEncerrar(bool *perguntou = nullptr);

    // The window's input boxes as they are now count as nothing typed.
    void marcar();
    // No question until the next marcar() (the input was stored, or the
    // window shows nothing to edit).
    void esquecer();
    // Whether something was typed since marcar(): the window's own test when
    // it gave one, else a box that differs from the picture.
    bool digitado() const;
    // True when the input may go: nothing typed, or the question answered Yes.
    bool podeDescartar() const;
    // Whether the Esc being handled closed an open drop-down list of the window.
    bool escFechouLista() const;
    // Off, the guard asks nothing and lets every Esc and close through (to a
    // window that refuses them itself while a message is on its way, say).
    void setAtivo(bool ativo) { m_ativo = ativo; }
    // Off, showing the window takes no picture: a window whose input sits in a
    // panel opened on demand says when editing begins (marcar) and ends
    // (esquecer), and browsing its list meanwhile counts as nothing typed.
    void setMarcaAoMostrar(bool marca) { m_marcaAoMostrar = marca; }
    // Off, Esc is not watched: a window that Esc does not close asks only at
    // the window system's close.
    void setVigiaEsc(bool vigia) { m_vigiaEsc = vigia; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    // The input boxes of the window and what each holds.
    QHash<QWidget *, QVariant> retrato() const;
    void vigiarListas();

    QWidget *m_janela;
    std::function<bool()> m_teste;
    QHash<QWidget *, QVariant> m_retrato;
    bool m_marcado = false;
    bool m_ativo = true;
    bool m_marcaAoMostrar = true;
    bool m_vigiaEsc = true;
    QList<QPointer<QObject>> m_listas; // the drop-down lists' windows watched
    bool m_listaFechou = false;
};
