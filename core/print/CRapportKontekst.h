#pragma once

#include "print/CRapportPeriode.h"
#include "print/RapportValg.h"
#include "companies/CFirma.h"

#include <array>
#include <ctime>
#include <string>
#include <vector>

class CDbSession;

// Everything a report run needs besides the page writer, prepared once before the
// print cycle so that every run of the cycle sees the same: the choice, the company,
// the period, the selection lists with their flags, and the texts of the common start
// of every report (period text, selection text and the header line with the print time).
class CRapportKontekst {
public:
    // One entry of a selection list: a main asset ("nr navn") or a main group (its name).
    struct Udvalgt {
        long id = -1;
        std::string tekst;
        bool valgt = true;
    };

    RapportValg valg;
    CFirma firma;
    CRapportPeriode periode;
    // The company's main assets by number.
    std::vector<Udvalgt> aktiver;
    // The main groups the company sees, per category (0 Immateriel, 1 Materiel,
    // 2 Finansiel), by name: its own groups, or the common ones when it has none.
    std::array<std::vector<Udvalgt>, 3> hovedgrupper;
    // "for 2006", "for kvartalet 1/1-2006 - 31/3-2006", ...
    std::string periodeTekst;
    // " for 9 ud af 10 aktiver", " for materielle aktiver", ...; empty for the voucher
    // and when everything is selected.
    std::string udvalgTekst;
    // "Firma\tUdskrevet kl. 9:05 den 2/1 2025".
    std::string hovedLinie;

    // Reads the company, its main assets and main groups, applies the selection of
    // valg and forms the texts, with the print time from the session's clock. False,
    // with the reason in Danish, when the choice cannot be printed.
    static bool Forbered(CDbSession& session, const RapportValg& valg, CRapportKontekst& ud, std::string& fejl);

    CDbSession& Session() const { return *m_session; }
    // Whether a main asset is selected (grouping 0).
    bool AktivValgt(long id) const;
    // Whether a main group of any category is selected (groupings 1 and 2).
    bool HovedgruppeValgt(long id) const;
    // What follows the report's name in its title: the period text and the selection text.
    std::string TitelTekst() const { return periodeTekst + udvalgTekst; }

    // The selection text for the lists as they stand.
    std::string UdvalgTekst() const;
    // "%#H:%M den %#d/%#m %Y" of a time: "9:05 den 2/1 2025".
    static std::string UdskriftTid(const std::tm& tid);

private:
    CDbSession* m_session = nullptr;
};
