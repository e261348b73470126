#pragma once

#include "base/CFeltEdit.h"

// An amount or a percentage field that keeps the exact number it shows. The
// text carries only as many decimals as are written, so reading it back would
// turn 14,2857142857 into what the text says; as long as the user has not
// typed in the field, Vaerdi() is the number it was given, and a typed text is
// read as an amount.
class CVaerdiFelt : public CFeltEdit {
    Q_OBJECT
public:
    enum class Form {
        Beloeb,  // two decimals, thousands points
        Procent, // every decimal the number has, no thousands points
    };
    explicit CVaerdiFelt(Form form, QWidget* parent = nullptr);

    void SaetVaerdi(double vaerdi);
    void Ryd();
    // The number shown, or the typed text read as an amount.
    double Vaerdi() const;
    // The user changed the text since the field was given its number.
    bool Aendret() const { return text() != m_vist; }

    // The shortest Danish text that reads back as exactly this number: "25",
    // "14,2857", "14,285714285714286".
    static QString ProcentTekst(double vaerdi);

private:
    Form m_form;
    double m_vaerdi = 0.0;
    QString m_vist;
};
