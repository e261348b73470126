#include "CDataPropertySheet.h"

#include "CStamdataDlg.h"

CDataPropertySheet::CDataPropertySheet(IHovedvindue& frame, QWidget* parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("egenskaber"));
    m_stamdata = new CStamdataDlg(frame, this);
    m_stamdata->setObjectName(QStringLiteral("stamdata"));
    addTab(m_stamdata, QStringLiteral("Aktiv"));
}
