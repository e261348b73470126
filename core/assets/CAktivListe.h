#pragma once

#include "assets/CAktivTabel.h"

#include <map>
#include <string>
#include <vector>

// One asset as the windows list it: id, number and name.
struct CAktivRaekke {
    long id = -1;
    long nr = 0;
    std::string navn;
};

// The asset selections the company list, the company window and the asset
// window show: a company's main assets, its newest asset, and the counts.
class CAktivListe {
public:
    // The company's main assets in the order they were made.
    static std::vector<CAktivRaekke> HovedAktiver(CAktivTabel& tabel, long firmaid);
    // The asset added last for the company, main asset or not; false when the
    // selection cannot be opened or is empty.
    static bool Nyeste(CAktivTabel& tabel, long firmaid, CAktivRaekke& raekke);
    // Every asset row of the company, sub-assets included; 0 on failure.
    static long AntalAktiver(CAktivTabel& tabel, long firmaid);
    // Main assets per company id; companies without any are absent.
    static std::map<long, long> HovedAktiverPrFirma(CAktivTabel& tabel);
    // Stores a new main asset "Nyt aktiv" for the company (today's date, next
    // number) and reads it back; false when it cannot be read back.
    static bool OpretNyt(CAktivTabel& tabel, long firmaid, CAktivRaekke& ny);
};
