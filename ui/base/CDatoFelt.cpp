/*
 * Keeps the accepted QDate apart from the text shown: typing only changes the text, and Kontroller
 * turns it into the date through LaesDato, or restores the accepted date and shows the reason.
 * m_uroert tells untouched text from typed text, so untouched text is never read again and the
 * first key replaces it. Leaving the field or pressing Enter runs the check, and a date picked in
 * the calendar becomes the accepted date at once.
 */
#include "CDatoFelt.h"

#include "base/IMessageSink.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QFocusEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The range of dates accepted, whether typed or picked in the calendar.
const QDate kFoersteDato(1900, 1, 1);
const QDate kSidsteDato(2999, 12, 31);
// Keys that, like a digit, start a new date when typed into the untouched text.
const QString kSkilletegn = QStringLiteral("-/. ");

} // namespace

CDatoFelt::CDatoFelt(IMessageSink& sink, bool medAfkrydsning, QWidget* parent) : QWidget(parent), m_sink(sink)
{
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(4);
    if (medAfkrydsning) {
        m_check = new QCheckBox(this);
        m_check->setObjectName(QStringLiteral("afkrydsning"));
        lay->addWidget(m_check);
        m_check->installEventFilter(this);
        // setChecked in SetHarDato does not emit clicked, so afkrydsningSkiftet reports only the
        // user's changes.
        connect(m_check, &QCheckBox::clicked, this, [this](bool on) {
            m_tekst->setEnabled(on);
            m_knap->setEnabled(on);
            emit afkrydsningSkiftet(on);
        });
    }
    m_tekst = new QLineEdit(this);
    m_tekst->setObjectName(QStringLiteral("datotekst"));
    // Only digits and separators can be typed; whether they form a date is checked later.
    m_tekst->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ./-]*")), m_tekst));
    m_tekst->setMaxLength(12);
    m_tekst->setToolTip(QStringLiteral("Skriv datoen som dag-måned-år (01-08-2025, 1/8-25 eller 010825), "
                                       "eller vælg den i kalenderen med Alt+Pil ned"));
    m_tekst->installEventFilter(this);
    // Any user edit makes the text count as typed, so Kontroller reads it; setText from code does
    // not emit textEdited.
    connect(m_tekst, &QLineEdit::textEdited, this, [this] { m_uroert = false; });
    lay->addWidget(m_tekst, 1);

    m_knap = new QToolButton(this);
    m_knap->setObjectName(QStringLiteral("kalenderknap"));
    m_knap->setArrowType(Qt::DownArrow);
    m_knap->setFocusPolicy(Qt::NoFocus);
    m_knap->setToolTip(QStringLiteral("Vælg dato i kalenderen"));
    connect(m_knap, &QToolButton::clicked, this, &CDatoFelt::VisKalender);
    lay->addWidget(m_knap);

    // Room for the widest date and a little more.
    m_tekst->setMinimumWidth(m_tekst->fontMetrics().horizontalAdvance(QStringLiteral("00-00-00000")) + 12);
    // Starts on today's date, so a field whose check box is cleared still has a date to show.
    VisDato(QDate::currentDate());
    setFocusProxy(m_check ? static_cast<QWidget*>(m_check) : m_tekst);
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

QString CDatoFelt::Tekst(const QDate& dato)
{
    return dato.toString(QStringLiteral("dd-MM-yyyy"));
}

QDate CDatoFelt::LaesDato(const QString& tekst, int aar, QString* fejl)
{
    const QString t = tekst.trimmed();
    auto afvis = [&](const QString& grund) {
        if (fejl)
            *fejl = grund;
        return QDate();
    };
    const QString ulaeselig = QStringLiteral("\"%1\" kan ikke læses som en dato.\n\nSkriv dag, måned og år, for "
                                             "eksempel 01-08-2025, 1/8-25 eller 010825.")
                                  .arg(t);
    if (t.isEmpty())
        return afvis(QStringLiteral("Skriv en dato: dag, måned og år, for eksempel 01-08-2025, 1/8-25 eller 010825."));

    const std::optional<DatoDele> dele = LaesDatoDele(t.toStdString(), aar);
    if (!dele)
        return afvis(ulaeselig);
    const int dag = dele->dag;
    const int maaned = dele->maaned;
    const int aaret = dele->aar;
    // The date as read, padded for the messages: day 1, month 8 and year 2025 give "01-08-2025".
    const QString vist = QStringLiteral("%1-%2-%3")
                             .arg(dag, 2, 10, QLatin1Char('0'))
                             .arg(maaned, 2, 10, QLatin1Char('0'))
                             .arg(aaret, 4, 10, QLatin1Char('0'));
    // A text such as 31-02-2025 splits into parts but is refused here, because that day does not
    // exist.
    if (!QDate::isValid(aaret, maaned, dag))
        return afvis(QStringLiteral("Datoen %1 findes ikke.").arg(vist));
    const QDate dato(aaret, maaned, dag);
    // A date such as 01-01-3000 exists but lies past kSidsteDato, so it is refused.
    if (dato < kFoersteDato || dato > kSidsteDato)
        return afvis(QStringLiteral("Datoen %1 ligger uden for årene %2 til %3.")
                         .arg(vist)
                         .arg(kFoersteDato.year())
                         .arg(kSidsteDato.year()));
    return dato;
}

void CDatoFelt::VisDato(const QDate& dato)
{
    m_dato = dato;
    m_tekst->setText(Tekst(dato));
    m_uroert = true;
}

void CDatoFelt::SetDato(const CDato& dato)
{
    const bool har = dato.ErSat();
    // An unset date leaves the shown date as it is. With a check box, the box is then cleared and
    // the text and button are disabled. Without a check box, nothing else changes.
    if (har)
        VisDato(TilQDate(dato));
    SetHarDato(har || !m_check);
}

void CDatoFelt::SetHarDato(bool har)
{
    if (!m_check)
        return;
    m_check->setChecked(har);
    m_tekst->setEnabled(har);
    m_knap->setEnabled(har);
}

void CDatoFelt::SetVistDato(const CDato& dato)
{
    // Only a set date is shown, and the check box is left alone, so a cleared field still returns
    // no date.
    if (dato.ErSat())
        VisDato(TilQDate(dato));
}

bool CDatoFelt::HarDato() const
{
    return !m_check || m_check->isChecked();
}

CDato CDatoFelt::Dato() const
{
    if (!HarDato())
        return CDato();
    return FraQDate(m_dato);
}

bool CDatoFelt::Kontroller()
{
    // Untouched text already shows the accepted date, and a cleared check box has no date to
    // check.
    if (m_uroert || !HarDato())
        return true;
    QString fejl;
    // The current year is used for a text without a year and to place a two-digit year.
    const QDate dato = LaesDato(m_tekst->text(), QDate::currentDate().year(), &fejl);
    if (dato.isValid()) {
        VisDato(dato);
        return true;
    }
    // The date before comes back first, so the message box taking the focus
    // finds nothing more to check.
    VisDato(m_dato);
    m_sink.Show(MessageIcon::Warning, kCaptionAdvarsel, fejl.toStdString());
    // A zero-delay timer gives the focus back after the message; with m_tekst as context, the call
    // is dropped if the text widget is gone.
    QTimer::singleShot(0, m_tekst, [t = m_tekst] {
        t->setFocus();
        t->selectAll();
    });
    return false;
}

void CDatoFelt::VisKalender()
{
    // Only one popup at a time, and none while the text is disabled by a cleared check box.
    if (m_kalender || !m_tekst->isEnabled())
        return;
    // A date typed but not yet checked is where the calendar opens.
    QDate vist = m_dato;
    if (!m_uroert) {
        const QDate typet = LaesDato(m_tekst->text(), QDate::currentDate().year());
        if (typet.isValid())
            vist = typet;
    }
    // A Qt::Popup frame closes on a click outside it and then deletes itself. m_kalender is a
    // QPointer, so it becomes null and a new popup can open.
    auto* popup = new QFrame(this, Qt::Popup);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setFrameStyle(QFrame::Box | QFrame::Plain);
    auto* kalender = new QCalendarWidget(popup);
    kalender->setObjectName(QStringLiteral("kalender"));
    kalender->setFirstDayOfWeek(Qt::Monday);
    kalender->setGridVisible(true);
    kalender->setMinimumDate(kFoersteDato);
    kalender->setMaximumDate(kSidsteDato);
    kalender->setSelectedDate(vist);
    kalender->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // Seven columns each as wide as the widest weekday name ("tors.", "man."),
    // in the bold of the header.
    QFont fed = kalender->font();
    fed.setBold(true);
    int bredeste = 0;
    for (int dag = 1; dag <= 7; ++dag)
        bredeste =
            qMax(bredeste, QFontMetrics(fed).horizontalAdvance(kalender->locale().dayName(dag, QLocale::ShortFormat)));
    // Each column gets 12 pixels beside its name, plus 4 in all: a widest name of 30 pixels gives
    // 7 * 42 + 4 = 298.
    kalender->setMinimumWidth(7 * (bredeste + 12) + 4);
    auto* lay = new QVBoxLayout(popup);
    lay->setContentsMargins(1, 1, 1, 1);
    lay->addWidget(kalender);
    connect(kalender, &QCalendarWidget::clicked, this, &CDatoFelt::KalenderValgt);
    connect(kalender, &QCalendarWidget::activated, this, &CDatoFelt::KalenderValgt);
    m_kalender = kalender;

    // Below the field, or above it when the screen ends first; the weekday
    // names keep their full width.
    popup->adjustSize();
    // The popup's top left starts at the text's left edge, just below the whole widget.
    QPoint pos = mapToGlobal(QPoint(m_tekst->x(), height()));
    if (const QScreen* s = screen()) {
        const QRect r = s->availableGeometry();
        if (pos.y() + popup->height() > r.bottom())
            pos.setY(mapToGlobal(QPoint(0, 0)).y() - popup->height());
        // The x is kept on screen. qMax keeps the upper bound at least r.left(), so a popup wider
        // than the screen lines up with the screen's left edge.
        pos.setX(qBound(r.left(), pos.x(), qMax(r.left(), r.right() - popup->width())));
    }
    popup->move(pos);
    popup->show();
    kalender->setFocus(Qt::PopupFocusReason);
}

void CDatoFelt::KalenderValgt(const QDate& dato)
{
    if (!dato.isValid())
        return;
    VisDato(dato);
    if (m_kalender)
        m_kalender->window()->close();
    m_tekst->setFocus(Qt::PopupFocusReason);
    m_tekst->selectAll();
}

bool CDatoFelt::eventFilter(QObject* obj, QEvent* e)
{
    if (obj == m_tekst && e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        const bool alt = ke->modifiers() & Qt::AltModifier;
        if ((alt && ke->key() == Qt::Key_Down) || ke->key() == Qt::Key_F4) {
            VisKalender();
            return true;
        }
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
            // A refused date keeps Enter from pressing the dialog's button.
            if (!Kontroller())
                return true;
        }
        // The first digit typed into the date as shown starts a new date,
        // wherever the cursor stands in it.
        const QString t = ke->text();
        // Only a plain digit or separator clears the untouched text; Ctrl or Alt shortcuts and
        // keys without text, such as arrows, leave it.
        if (m_uroert && !t.isEmpty() && !(ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
            (t[0].isDigit() || kSkilletegn.contains(t[0]))) {
            m_tekst->clear();
            m_uroert = false;
        }
    }
    // Both the text and the check box are filtered, so either one losing the focus can end the
    // field.
    if (e->type() == QEvent::FocusOut) {
        auto* fe = static_cast<QFocusEvent*>(e);
        QWidget* ny = QApplication::focusWidget();
        // Moving between the check box and the text, into the calendar
        // drop-down, or to another program is not leaving the field.
        const bool inde = ny && (isAncestorOf(ny) || (m_kalender && m_kalender->window()->isAncestorOf(ny)));
        // Opening a popup and switching to another window are not leaving. Kontroller runs before
        // forladt is emitted.
        if (fe->reason() != Qt::PopupFocusReason && fe->reason() != Qt::ActiveWindowFocusReason && !inde) {
            Kontroller();
            emit forladt();
        }
    }
    return QWidget::eventFilter(obj, e);
}
