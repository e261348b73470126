// Amount texts: ParseBeloeb reads anything, LaesDanskTal takes only strict
// Danish numbers within the limit, and an amount written by CBeloebFormat
// reads back as the amount to the øre.
#include "base/CBeloebFormat.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
void SammeTilOeren(double laest, double beloeb)
{
    if (!(std::fabs(laest - beloeb) <= 0.005 + std::fabs(beloeb) * 1e-15))
        std::abort();
}

void TjekFormat(double beloeb)
{
    if (!std::isfinite(beloeb))
        return;
    CBeloebFormat f;
    const std::string tekst = f.Format(beloeb);
    SammeTilOeren(ParseBeloeb(tekst), beloeb);
    // Thousands points go in below a billion only (after rounding to the øre),
    // so only there the text is a strict Danish number.
    if (std::fabs(beloeb) <= 999999999.99) {
        double v = 0;
        if (!LaesDanskTal(tekst, v))
            std::abort();
        SammeTilOeren(v, beloeb);
    }
    SammeTilOeren(ParseBeloeb(f.FormatUdenOere(beloeb)), beloeb);
    SammeTilOeren(ParseBeloeb(f.FormatFri(beloeb)), beloeb);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string tekst(reinterpret_cast<const char*>(data), size);
    const double laest = ParseBeloeb(tekst);
    double v = 0;
    if (LaesDanskTal(tekst, v)) {
        if (!(std::fabs(v) <= kMaksBeloeb) || v != laest)
            std::abort();
        TjekFormat(v);
    }
    if (std::fabs(laest) <= kMaksBeloeb)
        TjekFormat(laest);
    // The same bytes as an amount of their own.
    if (size >= sizeof(double)) {
        double beloeb;
        std::memcpy(&beloeb, data, sizeof beloeb);
        if (std::fabs(beloeb) <= kMaksBeloeb)
            TjekFormat(beloeb);
        CBeloebFormat f;
        f.Format(beloeb);
        f.FormatFri(beloeb);
    }
    return 0;
}
