#pragma once

#include "assets/CAfskrivLinje.h"
#include "assets/CAktiv.h"
#include "base/CDato.h"

#include <memory>
#include <string>
#include <vector>

// The operating depreciation engine, principle "Fra købsdato til salgsdato":
// rewrites an asset's monthly lines from its purchase price, life, actions,
// manual years and sale. The other two principles derive from it and vary the
// calculation step through the protected hooks below.
class CAfskrivBeregning {
public:
    virtual ~CAfskrivBeregning() = default;

    // The engine for an asset's metode (0, 1, 2); anything else gets the day-based one.
    static std::unique_ptr<CAfskrivBeregning> Lav(int metode);

    // What the depreciation page says instead of computing when the life, the
    // purchase date or the purchase price is missing; "" when all are there.
    static std::string Mangler(const CAktiv& aktiv);

    // Binds the engine to an asset (borrowed) and the company's first fiscal month (0..11).
    void Init(CAktiv& aktiv, int regnskabsmd);

    // Full recalculation from the purchase date.
    virtual void Beregn();
    // Recalculates from a date, then replays every later action and manual year in date order.
    virtual void BeregnFra(const CDato& dato);
    // Keeps the lines before the month of the date and regenerates the rest.
    virtual void BeregnAfsnit(const CDato& dato);

    // The months the asset's schedule takes at most by its longest life (its
    // own or one an action gives) and two; 0 for no life or one too long to hold.
    static size_t Maaneder(const CAktiv& aktiv);

    // One line per fiscal year (md -1, aar = the fiscal year) folded from the asset's lines.
    void SummerPrAar(std::vector<CAfskrivLinje>& ud) const;

protected:
    // The working values of one recalculation from the date D.
    struct Afsnit {
        CDato d;
        int dAar = 0, dMd = 0, dDag = 1, dDim = 31;
        long dIdx = 0;
        int pAar = 0, pMd = 0, pDag = 1, pDim = 31;
        long pIdx = 0;
        double pAndel = 1.0; // owned part of the purchase month
        bool solgt = false;
        int sAar = 0, sMd = 0, sDag = 1, sDim = 31;
        long sIdx = 0;

        double mp = 0.0;  // previous monthly amount
        double bv = 0.0;  // book value
        double c = 0.0;   // cost
        double bal = 0.0; // depreciation balance
        double fl = 0.0;  // floor: scrap value plus the non-depreciable part
        bool keepLife = true;
        double e = 0.0; // life in months
        const CTidlAfskriv* h = nullptr;

        double pre = 0.0, ea = 0.0, kb = 0.0, iy = 0.0, hr = 0.0;
        long last = 0;
        double dp = 0.0; // months the rate's divisor loses (full purchase year)

        double opre = 0.0, ys = 0.0, r = 0.0, f1 = 0.0;
    };

    // Stands in for a rate with no month left to spread over: the month that
    // gets it takes whatever is left above the floor.
    static const double kRestenNu;

    static long MdIdx(int aar, int md) { return aar * 12L + md; }
    int FY(int aar, int md) const;

    // Values of the principle's own, set after the common starting values.
    virtual void Forbered(Afsnit& s) {}
    // Life used up by the end of the purchase month, as the survey counts it.
    virtual double LevetidIKoebsmaaned(const Afsnit& s) const;
    // Shares from and before D when D lies in the purchase month.
    virtual void AndeleIKoebsmaaned(const Afsnit& s, double& a, double& b) const;
    // How much of the sale month counts as owned when a manual year is spread.
    virtual double EjetAfSalgsmaaned(const Afsnit& s) const;
    // The month's amount before the manual-year, new-amount and sale rules.
    virtual double Beloeb(Afsnit& s, int aar, int md, bool foersteMaaned);
    // Whether this month lies where the principle depreciates nothing at all.
    virtual bool NulISalgsaaret(const Afsnit& s, int aar, int md) const { return false; }
    // The sale month's amount.
    virtual double Salgsmaaned(const Afsnit& s, double v) const;

    CAktiv* m_aktiv = nullptr;
    int m_regnskabsmd = 0;

private:
    static constexpr long kIngenStop = 0x7fffffffL;
    // BeregnAfsnit that stops before the month `stop` (a month index), where
    // the next run of a recalculation begins; m_stoppet tells that run that the
    // schedule did not end before it.
    void BeregnAfsnitTil(const CDato& dato, long stop);
    bool m_stoppet = false;
};
