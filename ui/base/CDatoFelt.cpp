#include "CDatoFelt.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QHBoxLayout>

CDatoFelt::CDatoFelt(bool medAfkrydsning, QWidget* parent) : QWidget(parent)
{
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(4);
    if (medAfkrydsning) {
        m_check = new QCheckBox(this);
        lay->addWidget(m_check);
        m_check->installEventFilter(this);
        connect(m_check, &QCheckBox::clicked, this, [this](bool on) {
            m_edit->setEnabled(on);
            emit afkrydsningSkiftet(on);
        });
    }
    m_edit = new QDateEdit(this);
    m_edit->setCalendarPopup(true);
    m_edit->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    m_edit->setMinimumDate(QDate(1900, 1, 1));
    m_edit->setMaximumDate(QDate(2999, 12, 31));
    m_edit->setDate(QDate::currentDate());
    m_edit->calendarWidget()->setFirstDayOfWeek(Qt::Monday);
    m_edit->calendarWidget()->setGridVisible(true);
    m_edit->installEventFilter(this);
    lay->addWidget(m_edit, 1);
    setFocusProxy(m_check ? static_cast<QWidget*>(m_check) : m_edit);
}

QDate CDatoFelt::TilQDate(const CDato& dato)
{
    if (!dato.ErSat())
        return QDate();
    return QDate(dato.Aar(), dato.Maaned(), dato.Dag());
}

CDato CDatoFelt::FraQDate(const QDate& dato)
{
    if (!dato.isValid())
        return CDato();
    return CDato::FraDato(dato.year(), dato.month(), dato.day());
}

void CDatoFelt::SetDato(const CDato& dato)
{
    const bool har = dato.ErSat();
    if (har)
        m_edit->setDate(TilQDate(dato));
    SetHarDato(har || !m_check);
}

void CDatoFelt::SetHarDato(bool har)
{
    if (!m_check)
        return;
    m_check->setChecked(har);
    m_edit->setEnabled(har);
}

void CDatoFelt::SetVistDato(const CDato& dato)
{
    if (dato.ErSat())
        m_edit->setDate(TilQDate(dato));
}

bool CDatoFelt::HarDato() const
{
    return !m_check || m_check->isChecked();
}

CDato CDatoFelt::Dato() const
{
    if (!HarDato())
        return CDato();
    return FraQDate(m_edit->date());
}

bool CDatoFelt::eventFilter(QObject* obj, QEvent* e)
{
    if (e->type() == QEvent::FocusOut) {
        auto* fe = static_cast<QFocusEvent*>(e);
        QWidget* ny = QApplication::focusWidget();
        // Moving between the check box and the picker, or into the calendar
        // drop-down, is not leaving the field.
        if (fe->reason() != Qt::PopupFocusReason && !(ny && isAncestorOf(ny)) &&
            !(ny && m_edit->calendarWidget()->isAncestorOf(ny)))
            emit forladt();
    }
    return QWidget::eventFilter(obj, e);
}
