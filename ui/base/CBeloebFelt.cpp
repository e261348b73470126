#include "CBeloebFelt.h"

#include "assets/CTidlAfskrivSide.h"
#include "base/CBeloebFormat.h"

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
    else
        SetBeloeb(Beloeb());
}
