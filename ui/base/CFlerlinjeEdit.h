#pragma once

#include <QPlainTextEdit>

// A multi-line note field where Enter alone does not break the line: the user
// adds lines with Ctrl + Enter, as the form's hint says, so that a stray Enter
// does not split a note.
class CFlerlinjeEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CFlerlinjeEdit(QWidget* parent = nullptr);

    // Ctrl + Enter adds a line; without it Enter is ignored.
    void SetKunCtrlEnter(bool kun) { m_kunCtrlEnter = kun; }

signals:
    void forladt();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    bool m_kunCtrlEnter = true;
};
