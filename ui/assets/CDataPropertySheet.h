#pragma once

#include <QTabWidget>

class CMainFrame;
class CSkatDlg;
class CStamdataDlg;

// The property sheet inside the asset window: the pages that show one asset.
// The master-data page "Aktiv" is the first; the depreciation and tax pages
// join it in the same sheet.
class CDataPropertySheet : public QTabWidget {
    Q_OBJECT
public:
    CDataPropertySheet(CMainFrame& frame, QWidget* parent = nullptr);

    CStamdataDlg* Stamdata() const { return m_stamdata; }
    CSkatDlg* Skat() const { return m_skat; }

private:
    CStamdataDlg* m_stamdata = nullptr;
    CSkatDlg* m_skat = nullptr;
};
