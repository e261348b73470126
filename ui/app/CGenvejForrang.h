#pragma once

#include <QKeySequence>
#include <QObject>

class QAbstractButton;
class QWidget;

// Alt + a letter that two texts of one window share: Qt would only move the
// focus between them, so a button would never be pressed. Here a button of
// the active window wins over labels and menu titles and is pressed at once;
// without one, the one visible menu title or the one label with that letter
// acts. The window is the active dialog, or the active document window
// together with the main window's menu bar.
class CGenvejForrang : public QObject {
    Q_OBJECT
public:
    explicit CGenvejForrang(QObject* parent = nullptr);

    // The window whose texts compete for a key now; nullptr when none.
    static QWidget* Omraade();
    // The one enabled, visible button in `omraade` whose text has `tast` as its
    // mnemonic; nullptr when there is none or more than one.
    static QAbstractButton* Knap(QWidget* omraade, const QKeySequence& tast);

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;
};
