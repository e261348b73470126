#pragma once

#include <QTabWidget>

class CAfskrivDlg;
class CSkatDlg;
class CStamdataDlg;
class IHovedvindue;

// The property sheet inside the asset window: the pages that show one asset.
// The master-data page "Aktiv" is the first; the depreciation and tax pages
// join it in the same sheet.
class CDataPropertySheet : public QTabWidget {
    Q_OBJECT
public:
    CDataPropertySheet(IHovedvindue& frame, QWidget* parent = nullptr);

    CStamdataDlg* Stamdata() const { return m_stamdata; }
    CAfskrivDlg* Afskriv() const { return m_afskriv; }
    CSkatDlg* Skat() const { return m_skat; }

private:
    CStamdataDlg* m_stamdata = nullptr;
    CAfskrivDlg* m_afskriv = nullptr;
    CSkatDlg* m_skat = nullptr;
};
