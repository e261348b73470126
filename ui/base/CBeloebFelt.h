#pragma once

#include "base/CFeltEdit.h"

// An amount field: right-aligned, and rewritten in the two-decimal Danish form
// ("1.234,50", "0,00" for anything that is not a number) when the user leaves it.
class CBeloebFelt : public CFeltEdit {
    Q_OBJECT
public:
    explicit CBeloebFelt(QWidget* parent = nullptr);

    // The amount the text reads as (0 when it is not a number).
    double Beloeb() const;
    // Shows an amount in the two-decimal form.
    void SetBeloeb(double beloeb);
    // Rewrites the text in the two-decimal form, as leaving the field does.
    void Formater();
    // A field where "no amount" differs from 0 (a year without an entry): a
    // text without a number and without a "0" is emptied instead of becoming "0,00".
    void SetTomTilladt(bool tilladt) { m_tomTilladt = tilladt; }

private:
    bool m_tomTilladt = false;
};
