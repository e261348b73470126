#pragma once

#include "CAktionDlg.h"

#include "assets/CAfskrivLinje.h"

class CDatoFelt;
class CFeltEdit;
class QComboBox;
class QRadioButton;

// "Ændr brugstid": from a date, either a new total life in years or a new
// depreciation per year, chosen among the yearly amounts the schedule has
// used or typed.
class CAendrBrugstidDlg : public CAktionDlg {
    Q_OBJECT
public:
    // `linjer`: the asset's schedule, from which the yearly amounts are offered.
    CAendrBrugstidDlg(IMessageSink& sink, const CAktion& aktion, const CDato& koebt,
                      const std::vector<CAktion>& aktioner, int indeks, const std::vector<CAfskrivLinje>& linjer,
                      QWidget* parent = nullptr);

protected:
    CDato ValgtDato() const override;
    void Skriv() override;

private:
    void VaelgLevetid(bool levetid);

    CDatoFelt* m_dato = nullptr;
    QRadioButton* m_nyLevetid = nullptr;
    CFeltEdit* m_levetid = nullptr;
    QRadioButton* m_nyAfskrivning = nullptr;
    QComboBox* m_aarlig = nullptr;
};
