#include "CBeloebFelt.h"

#include "assets/CTidlAfskrivSide.h"
#include "base/CBeloebFormat.h"
#include "base/FeltGraenser.h"

CBeloebFelt::CBeloebFelt(QWidget* parent) : CFeltEdit(parent)
{
    setAlignment(Qt::AlignRight);
    connect(this, &CFeltEdit::forladt, this, &CBeloebFelt::Formater);
}

double CBeloebFelt::Beloeb() const
{
    return ParseBeloeb(text().toStdString());
}

void CBeloebFelt::SetBeloeb(double beloeb)
{
    setText(QString::fromStdString(FormatBeloeb(beloeb)));
}

void CBeloebFelt::Formater()
{
    if (m_tomTilladt && CTidlAfskrivSide::ErTom(text().toStdString()))
        clear();
    // A text that is no amount stays as typed for its check to refuse; it is
    // never rewritten as its leading digits.
    else if (BeloebFejl(text().toStdString()).empty())
        SetBeloeb(Beloeb());
}

void CBeloebFelt::SaetKontrol(IMessageSink& sink)
{
    CFeltEdit::SaetKontrol(sink, [this](const std::string& tekst) {
        if (m_tomTilladt && tekst.find_first_not_of(" \t") == std::string::npos)
            return std::string();
        return BeloebFejl(tekst);
    });
}
