/*
 * A value field that remembers the number it was given and the text it showed, so an unedited
 * field returns that number instead of reparsing its text.
 */
#include "CVaerdiFelt.h"

#include "base/CBeloebFormat.h"

CVaerdiFelt::CVaerdiFelt(Form form, QWidget* parent) : CFeltEdit(parent), m_form(form)
{
    setAlignment(Qt::AlignRight);
}

QString CVaerdiFelt::ProcentTekst(double vaerdi)
{
    // A double reads back exactly from 17 significant digits at most.
    std::string tekst;
    // Uses the fewest decimals whose text reads back equal: 2.5 fails at 0 decimals and stops at
    // 1, becoming 2,5.
    for (int decimaler = 0; decimaler <= 17; ++decimaler) {
        tekst = FormatFixed(vaerdi, decimaler);
        if (ReadLeadingNumber(tekst) == vaerdi)
            break;
    }
    for (char& c : tekst)
        if (c == '.')
            c = ',';
    return QString::fromStdString(tekst);
}

void CVaerdiFelt::SaetVaerdi(double vaerdi)
{
    m_vaerdi = vaerdi;
    if (m_form == Form::Procent) {
        m_vist = ProcentTekst(vaerdi);
    } else {
        CBeloebFormat fmt;
        m_vist = QString::fromStdString(fmt.Format(vaerdi));
    }
    setText(m_vist);
    setCursorPosition(0);
}

void CVaerdiFelt::Ryd()
{
    m_vaerdi = 0.0;
    m_vist.clear();
    clear();
}

double CVaerdiFelt::Vaerdi() const
{
    return Aendret() ? ParseBeloeb(text().toStdString()) : m_vaerdi;
}
