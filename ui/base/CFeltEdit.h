#pragma once

#include <QLineEdit>

// A one-line edit field that tells when the user leaves it, the moment the
// forms reformat amounts and pass names on to the other windows.
class CFeltEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CFeltEdit(QWidget* parent = nullptr);

signals:
    void forladt();

protected:
    void focusOutEvent(QFocusEvent* e) override;
};
