#pragma once

#include "base/CDato.h"

#include <QCalendarWidget>
#include <QDate>
#include <QPointer>
#include <QString>
#include <QWidget>

class IMessageSink;
class QCheckBox;
class QLineEdit;
class QToolButton;

// A date field: the date is typed as text ("01-08-2025", "1/8-25", "010825")
// or picked in a calendar drop-down, optionally with a check box in front that
// says whether a date is set at all (a sale date may be missing). A text that
// is no date, or a date that does not exist (31-02-2025), is refused with a
// message when the field is left; the field then keeps the date it had.
class CDatoFelt : public QWidget {
    Q_OBJECT
public:
    CDatoFelt(IMessageSink& sink, bool medAfkrydsning, QWidget* parent = nullptr);

    // A date of 0 clears the check box; the field keeps the date it shows.
    void SetDato(const CDato& dato);
    // The accepted date at 00:00, or 0 when the check box is cleared.
    CDato Dato() const;
    bool HarDato() const;
    void SetHarDato(bool har);
    // The date the field shows while no date is set.
    void SetVistDato(const CDato& dato);
    // Reads what is typed, as leaving the field does: true when it is a date
    // (now the field's date) or unchanged; otherwise the message is shown, the
    // date before comes back and the focus returns to the field.
    bool Kontroller();

    QCheckBox* Afkrydsning() const { return m_check; }
    QLineEdit* Tekstfelt() const { return m_tekst; }
    QToolButton* Kalenderknap() const { return m_knap; }
    // The calendar drop-down while it is open, else nullptr.
    QCalendarWidget* Kalender() const { return m_kalender; }
    // Opens the calendar drop-down on the field's date.
    void VisKalender();

    static QDate TilQDate(const CDato& dato);
    static CDato FraQDate(const QDate& dato);
    // How a date is shown: "01-08-2025".
    static QString Tekst(const QDate& dato);

    // Reads a typed date: day, month and year separated by "-", "/", "." or
    // blanks ("1/8-25", "01-08-2025", "1.8.2025"), or digits only ("010825",
    // "01082025"); without a year ("1/8", "0108") the year is `aar`. A two-digit
    // year is the one of its century nearest `aar` (at most 20 years ahead).
    // An invalid date with the Danish reason in `fejl` when the text is no date.
    static QDate LaesDato(const QString& tekst, int aar, QString* fejl = nullptr);

signals:
    // The check box was turned on or off by the user.
    void afkrydsningSkiftet(bool harDato);
    // The focus left the field (and its check box and calendar).
    void forladt();

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void VisDato(const QDate& dato);
    void KalenderValgt(const QDate& dato);

    IMessageSink& m_sink;
    QCheckBox* m_check = nullptr;
    QLineEdit* m_tekst = nullptr;
    QToolButton* m_knap = nullptr;
    QPointer<QCalendarWidget> m_kalender;
    // The accepted date; the text shows it until the user types.
    QDate m_dato;
    // True while the text is the accepted date as shown, not yet typed in:
    // the first key typed then starts a new date wherever the cursor is.
    bool m_uroert = true;
};
