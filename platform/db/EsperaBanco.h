#pragma once
// The program waits for the database server on the thread of the windows: a
// click or a key given meanwhile sits in the window system's queue and would
// run once the wait is over, on a screen that did not answer when it was given.
// A wait on that thread longer than limiteMs discards the input given during
// it, told by the time the window system stamped on each event (the monotonic
// clock on a local display; events stamped otherwise are left alone). While the
// program waits, the windows show the busy cursor (until it is back in its event
// loop); the focus is left where it was, so a key given after the wait goes to
// the field the user sees focused. Waits on other threads and in programs
// without windows change nothing.

#include <QtGlobal>

class EsperaBanco
{
public:
    // Nested waits count as the outermost one.
    EsperaBanco();
    ~EsperaBanco();
    EsperaBanco(const EsperaBanco &) = delete;
    EsperaBanco &operator=(const EsperaBanco &) = delete;

    // Long enough for a user to see that nothing happens and click again.
    static constexpr qint64 limiteMs = 1000;

    // The monotonic clock, in milliseconds, the waits are measured with.
    static qint64 agoraMs();

private:
    qint64 m_inicio = -1;
};
