// The import's reading of a spreadsheet from any bytes: the CSV, xlsx and ods readers and every
// check of the cells. Nothing it accepts lies outside the program's limits, and
// no fault it gives quotes more than a short, cleaned piece of a cell.
#include "FuzzDb.h"

#include "base/FeltGraenser.h"
#include "import/CAktivImport.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
void Tjek(bool ok)
{
    if (!ok)
        std::abort();
}

bool GyldigDato(const CDato& d)
{
    return d.Gyldig() && (d.Dage() == 0.0 || (d.Aar() >= 1900 && d.Aar() <= 2200));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The asset file, and after a line "\n--\n" the action file.
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const size_t skel = bytes.find("\n--\n");
    const std::string aktiver = skel == std::string::npos ? bytes : bytes.substr(0, skel);
    const std::string aktioner = skel == std::string::npos ? "" : bytes.substr(skel + 4);

    FuzzDb& db = FuzzDb::Get();
    CAktivImport import(db.Session(), db.firmaid);
    const bool ok = import.Laes(aktiver, aktioner, "aktioner.csv");
    Tjek(ok == import.Fejl().empty());
    for (const CImportFejl& f : import.Fejl()) {
        const std::string t = f.Tekst();
        Tjek(t.size() < 1000);
        for (char c : t)
            Tjek(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
    }
    for (const CImportAktiv& ia : import.Aktiver()) {
        const CAktiv& a = ia.aktiv;
        Tjek(GyldigDato(a.koebt) && GyldigDato(a.solgt));
        Tjek(ErGyldigtBeloeb(a.fkoebt) && ErGyldigtBeloeb(a.fsolgt) && ErGyldigtBeloeb(a.scrap) &&
             ErGyldigtBeloeb(a.ejafskriv) && ErGyldigLevetid(a.levetid));
        Tjek(a.navn.find('\0') == std::string::npos && a.bemaerk.size() <= 4 * kMaksBemaerkTegn);
        for (const CAktion& x : a.aktioner)
            Tjek(GyldigDato(x.tid) && x.tid.Dage() >= a.koebt.Dage() && ErGyldigtBeloeb(x.beloeb));
        for (const CTidlAfskriv& t : a.tidlAfskriv)
            Tjek(t.aar >= 1 && t.aar <= 9999 && ErGyldigtBeloeb(t.afskriv));
    }
    return 0;
}
