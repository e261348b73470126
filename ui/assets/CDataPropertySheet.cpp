/*
 * Builds the asset window's tab sheet: three pages, each made with the window's frame and parented
 * to the sheet, added in a fixed order and each tied to a help topic of its own.
 */
#include "CDataPropertySheet.h"

#include "CAfskrivDlg.h"
#include "CStamdataDlg.h"
#include "app/CHjaelp.h"
#include "tax/CSkatDlg.h"

CDataPropertySheet::CDataPropertySheet(IHovedvindue& frame, QWidget* parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("egenskaber"));
    m_stamdata = new CStamdataDlg(frame, this);
    m_stamdata->setObjectName(QStringLiteral("stamdata"));
    // Added first, at index 0, which the asset window's tab-change handler takes to mean the
    // master-data page.
    addTab(m_stamdata, QStringLiteral("Aktiv"));
    m_afskriv = new CAfskrivDlg(frame, this);
    m_afskriv->setObjectName(QStringLiteral("afskrivning"));
    addTab(m_afskriv, QStringLiteral("Driftsmæssig afskrivning"));
    m_skat = new CSkatDlg(frame, this);
    m_skat->setObjectName(QStringLiteral("skat"));
    addTab(m_skat, QStringLiteral("Skattemæssig afskrivning"));
    // Each page has a help topic of its own; F1 finds it from the focused control.
    CHjaelp::SaetEmne(m_stamdata, QStringLiteral("side-103"));
    CHjaelp::SaetEmne(m_afskriv, QStringLiteral("side-104"));
    CHjaelp::SaetEmne(m_skat, QStringLiteral("side-119"));
}
