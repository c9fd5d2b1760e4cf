#pragma once
// The one instance of a form, reached through its unit's global (frmXxx): the
// form registers itself in its constructor while the global is empty, and the
// global is emptied again when that form goes.
//
//   class TfrmGED : public QWidget
//   {
//       ...
//   private:
//       InstanciaUnica m_instancia; // declared last: it lets go first
//   };
//   TfrmGED::TfrmGED(QWidget *parent) : QWidget(parent)
//   {
//       ...
//       m_instancia.registrar(frmGED, this);
//   }

#include <functional>

class InstanciaUnica
{
public:
    InstanciaUnica() = default;
    InstanciaUnica(const InstanciaUnica &) = delete;
    InstanciaUnica &operator=(const InstanciaUnica &) = delete;
    ~InstanciaUnica()
    {
        if (m_esquecer)
            m_esquecer();
    }

    // Makes form the unit's global when none is set.
    template <class T, class F> void registrar(T *&global, F *form)
    {
        if (global)
            return;
        global = form;
        m_esquecer = [&global, form] {
            if (global == form)
                global = nullptr;
        };
    }

private:
    std::function<void()> m_esquecer;
};
