#pragma once

#include <QFileDialog>

// The program's file chooser: Qt's own dialog with its Danish texts, the
// files' dates written the Danish way ("15-12-2026 14:28", never "Dec"), and
// columns wide enough for what they show.
class CFilDialog : public QFileDialog {
    Q_OBJECT
public:
    CFilDialog(QWidget* parent, const QString& titel, const QString& start, const QString& filter);

    // How the dialog writes a file's time of change.
    static QString Tidspunkt(const QDateTime& tid);

protected:
    void showEvent(QShowEvent* e) override;
};
