#pragma once

#include "base/CDato.h"

#include <QDate>
#include <QWidget>

class QCheckBox;
class QDateEdit;

// A date picker with a calendar drop-down, optionally with a check box in
// front that says whether a date is set at all (a sale date may be missing).
class CDatoFelt : public QWidget {
    Q_OBJECT
public:
    explicit CDatoFelt(bool medAfkrydsning, QWidget* parent = nullptr);

    // A date of 0 clears the check box; the picker keeps the date it shows.
    void SetDato(const CDato& dato);
    // The picked date at 00:00, or 0 when the check box is cleared.
    CDato Dato() const;
    bool HarDato() const;
    void SetHarDato(bool har);
    // The date the picker shows while no date is set.
    void SetVistDato(const CDato& dato);

    QCheckBox* Afkrydsning() const { return m_check; }
    QDateEdit* Vaelger() const { return m_edit; }

    static QDate TilQDate(const CDato& dato);
    static CDato FraQDate(const QDate& dato);

signals:
    // The check box was turned on or off by the user.
    void afkrydsningSkiftet(bool harDato);
    // The focus left the picker (and its check box).
    void forladt();

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    QCheckBox* m_check = nullptr;
    QDateEdit* m_edit = nullptr;
};
