/*
 * Applies the 15th-of-month cut-off to the base engine's hooks: purchase and sale months count as
 * one whole month or none, and every later month takes the base amount.
 */
#include "assets/CAfskrivMaaned.h"

namespace {
constexpr int kSkilledag = 15;
}

double CAfskrivMaaned::LevetidIKoebsmaaned(const Afsnit& s) const
{
    return s.pDag <= kSkilledag ? 1.0 : 0.0;
}

void CAfskrivMaaned::AndeleIKoebsmaaned(const Afsnit& s, double& a, double& b) const
{
    a = s.pDag <= kSkilledag ? 1.0 : 0.0;
    b = 0.0;
}

double CAfskrivMaaned::EjetAfSalgsmaaned(const Afsnit& s) const
{
    return s.sDag > kSkilledag ? 1.0 : 0.0;
}

double CAfskrivMaaned::Beloeb(Afsnit& s, int aar, int md, bool foersteMaaned)
{
    if (foersteMaaned && MdIdx(aar, md) == s.pIdx) {
        // Bought after the 15th, the first generated month yields nothing; e.g. bought on the 16th
        // gives 0.
        if (s.pDag > kSkilledag)
            return 0.0;
        return s.keepLife ? s.r : s.mp;
    }
    return CAfskrivBeregning::Beloeb(s, aar, md, foersteMaaned);
}

double CAfskrivMaaned::Salgsmaaned(const Afsnit& s, double v) const
{
    return s.sDag <= kSkilledag ? 0.0 : v;
}
