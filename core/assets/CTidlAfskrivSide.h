#pragma once

#include "assets/CTidlAfskriv.h"
#include "base/CDato.h"
#include "storage/CDbSession.h"

#include <array>
#include <string>
#include <vector>

// What the dialog "Indtast afskrivninger" shows and does, without the
// widgets: the depreciation of whole fiscal years entered by hand, ten years
// at a time from the fiscal year of the purchase, paged back and forth
// without losing what was typed, and stored on OK.
class CTidlAfskrivSide {
public:
    static constexpr int kRaekker = 10;
    using Tekster = std::array<std::string, kRaekker>;

    // The asset's years (by year), its purchase date and the company's first fiscal month.
    CTidlAfskrivSide(long aktivId, std::vector<CTidlAfskriv> aarene, const CDato& koebt, int regnskabsmd);

    // The first year shown, named by the calendar year it begins in.
    int FoersteAar() const { return m_foersteAar; }
    // The year of row i: "2005", or "2005/06" when the fiscal year does not start in January.
    std::string AarTekst(int raekke) const;
    // The amount of row i in the two-decimal form, or "" when the year has none.
    std::string BeloebTekst(int raekke) const;

    // Takes in the amounts typed in the ten rows. A row is empty when it
    // reads as 0 without a "0" in it, so an empty or unreadable text removes
    // the year while "0" or "0,00" enters an explicit 0.
    void Saml(const Tekster& tekster);
    // "<< &Tilbage" and "&Frem >>": collect, then the ten years before or after.
    void Tilbage(const Tekster& tekster);
    void Frem(const Tekster& tekster);
    // OK: collect, then bring the stored years of the asset in line with them
    // and read them back. Only over the years as shown: when another program
    // changed them or deleted the asset meanwhile, nothing is stored, the user
    // is told and the years as stored are shown. False when nothing was stored.
    bool Gem(CDbSession& session, const Tekster& tekster);

    const std::vector<CTidlAfskriv>& Aarene() const { return m_aarene; }

    // Whether a typed amount leaves its year without an entry: it reads as 0
    // and holds no "0".
    static bool ErTom(const std::string& tekst);

private:
    const CTidlAfskriv* Find(long aar) const;

    long m_aktivId;
    std::vector<CTidlAfskriv> m_aarene;
    // The years as shown when the dialog opened or last stored.
    std::vector<CTidlAfskriv> m_indlaest;
    int m_regnskabsmd;
    int m_foersteAar;
};
