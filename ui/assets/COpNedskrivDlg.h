#pragma once

#include "CAktionDlg.h"

class CBeloebFelt;
class CDatoFelt;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QRadioButton;

// "Op-/nedskrivning": an acquisition or improvement, a write-up or a
// write-down, whether its amount is included in the depreciation, how the
// schedule goes on (the life kept or the monthly amount kept), and whether an
// acquisition or write-up is depreciated with the rest or on its own.
class COpNedskrivDlg : public CAktionDlg {
    Q_OBJECT
public:
    // `ingenAfskrivning`: the asset is not depreciated, so neither the
    // inclusion nor the schedule's course can be chosen.
    COpNedskrivDlg(IMessageSink& sink, const CAktion& aktion, const CDato& koebt, const std::vector<CAktion>& aktioner,
                   int indeks, bool ingenAfskrivning, QWidget* parent = nullptr);

protected:
    CDato ValgtDato() const override;
    void Skriv() override;

private:
    int ValgtType() const;
    void OnType(int type);
    void OnIndgaar(bool indgaar);
    void SaetIndgaarTekst(int type);
    static void Ryd(QButtonGroup* gruppe);

    bool m_ingen;
    long m_foersteRefid;
    // The choices of the radios while they are cleared.
    bool m_huskSelvstaendig = false;
    bool m_huskBevar = true;

    QRadioButton* m_type[3] = {nullptr, nullptr, nullptr};
    QCheckBox* m_indgaar = nullptr;
    CDatoFelt* m_dato = nullptr;
    CBeloebFelt* m_beloeb = nullptr;
    QLabel* m_videre = nullptr;
    QRadioButton* m_bevar = nullptr;
    QRadioButton* m_tilpas = nullptr;
    QButtonGroup* m_forloeb = nullptr;
    QRadioButton* m_sammen = nullptr;
    QRadioButton* m_selvstaendig = nullptr;
    QButtonGroup* m_del = nullptr;
};
