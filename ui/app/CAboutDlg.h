#pragma once

#include <QDialog>

// The about box: program icon, version and the maker's addresses as links.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};
