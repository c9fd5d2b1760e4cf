#pragma once
// Driving forms as a person would: find a control by its object name and click it.

#include <QCheckBox>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

// The control of that name on the form; a missing one ends the test program.
template <typename T> T *w(QWidget *form, const char *nome)
{
    T *c = form->findChild<T *>(QString::fromLatin1(nome));
    if (!c)
        qFatal("no widget %s", nome);
    return c;
}

// Check boxes and radio buttons are clicked on their indicator, at the left.
inline void clica(QWidget *form, const char *nome)
{
    QWidget *c = w<QWidget>(form, nome);
    if (qobject_cast<QCheckBox *>(c) || qobject_cast<QRadioButton *>(c))
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
    else
        QTest::mouseClick(c, Qt::LeftButton);
}
