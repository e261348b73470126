#pragma once

#include "CAktionDlg.h"

class CBeloebFelt;
class CDatoFelt;
class QRadioButton;

// "Ny scrapværdi": a new scrap value from a date, and whether the life is
// kept (the monthly amount adapts) or the monthly amount is kept.
class CNyScrapDlg : public CAktionDlg {
    Q_OBJECT
public:
    CNyScrapDlg(IMessageSink& sink, const CAktion& aktion, const CDato& koebt, const std::vector<CAktion>& aktioner,
                int indeks, QWidget* parent = nullptr);

protected:
    CDato ValgtDato() const override;
    void Skriv() override;

private:
    CDatoFelt* m_dato = nullptr;
    CBeloebFelt* m_beloeb = nullptr;
    QRadioButton* m_bevar = nullptr;
    QRadioButton* m_tilpas = nullptr;
};
