#pragma once

#include "storage/CDbSession.h"

#include <string>
#include <unordered_set>

// The first tax years a new year for all assets opens at 0 for assets bought in an
// earlier fiscal year. Such a year starts without the balance the asset had before the
// register took it over, and only the user can enter it, as a change of the basis.
// Made just before the run (it notes which assets already have tax years) and asked
// just after it, so a run that opens nothing counts nothing.
class CFoersteAarVedNul {
public:
    explicit CFoersteAarVedNul(CDbSession& session);

    // How many of the company's assets that had no tax year before the run now have
    // year aar, opened with primo 0 and no change of the basis, and were bought in a
    // fiscal year before aar.
    int Antal(long firmaid, int aar, int regnskabsmd);
    // What the user is told about them; aarTekst is the year as the tax page writes it.
    static std::string Tekst(int antal, const std::string& aarTekst);

private:
    CDbSession& m_session;
    std::unordered_set<long> m_medAar;
};
