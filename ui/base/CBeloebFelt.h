#pragma once

#include "base/CFeltEdit.h"

// An amount field: right-aligned, and rewritten in the two-decimal Danish form
// ("1.234,50") when the user leaves it. A text that is no amount ("12O.000") is
// never read as its leading digits: with its check on, the field refuses it.
class CBeloebFelt : public CFeltEdit {
    Q_OBJECT
public:
    explicit CBeloebFelt(QWidget* parent = nullptr);

    // The amount the text reads as (0 when it is not a number).
    double Beloeb() const;
    // Refuses, when the user leaves the field or a dialog asks Kontroller, a
    // text that is no amount or one the program cannot hold.
    void SaetKontrol(IMessageSink& sink);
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
