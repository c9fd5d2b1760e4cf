#pragma once
// A real message box, not the scripted answers: while a CaixaReal lives the
// program's prompts open as the user sees them, and the first box that shows
// is handed to `ver` (as shown, laid out) and then closed with `botao`. The
// scripted responder comes back when it goes.
//
//   QString texto;
//   CaixaReal caixa(QMessageBox::Ok, [&](QMessageBox *box) { texto = box->text(); });
//   clica("SpeedButton7");
//   QCOMPARE(texto, QStringLiteral("Conexão … com sucesso"));

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>

#include "Dialogs.h"

class CaixaReal
{
public:
    CaixaReal(QMessageBox::StandardButton botao, std::function<void(QMessageBox *)> ver)
        : m_roteiro(Dialogs::setBackend(nullptr))
    {
        m_vigia.setInterval(10);
        QObject::connect(&m_vigia, &QTimer::timeout, [this, botao, ver = std::move(ver)] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            m_vigia.stop();
            m_viu = true;
            QCoreApplication::processEvents(); // its text laid out as shown
            ver(box);
            box->button(botao)->click();
        });
        m_vigia.start();
    }
    ~CaixaReal()
    {
        m_vigia.stop();
        Dialogs::setBackend(m_roteiro);
    }
    CaixaReal(const CaixaReal &) = delete;
    CaixaReal &operator=(const CaixaReal &) = delete;

    // Whether a box showed.
    bool viu() const { return m_viu; }

private:
    DialogBackend *m_roteiro;
    QTimer m_vigia;
    bool m_viu = false;
};
