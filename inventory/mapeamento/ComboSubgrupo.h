#pragma once
// A drop-down list that tells when its list closes (whether or not a row was
// picked): the new-item panel enables "Salvar" then.

#include <QComboBox>

class ComboSubgrupo : public QComboBox
{
    Q_OBJECT
public:
    using QComboBox::QComboBox;

    void hidePopup() override
    {
        QComboBox::hidePopup();
        emit fechou();
    }

signals:
    void fechou();
};
