#include "settings/CSettings.h"

#include "base/CUdFil.h"
#include "settings/CArkivLaeser.h"
#include "settings/CArkivSkriver.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>

namespace {
constexpr const char* kFeltKlasse = "CBogfEksportFeltSettings";
constexpr uint16_t kFeltSchema = 1;
constexpr int32_t kFeltVersion = 1;

using Status = CSettings::Laesning::Status;

// One field object's data; false when the data ends inside it.
bool LaesFelt(CArkivLaeser& ar, CBogfEksportFeltSettings& felt)
{
    return ar.Int32(felt.vaerdi) && ar.Streng(felt.tekst) && ar.Streng(felt.debettekst) &&
           ar.Streng(felt.kredittekst) && ar.Streng(felt.kodetekst0) && ar.Streng(felt.kodetekst1) &&
           ar.Streng(felt.kodetekst2) && ar.Int32(felt.omslutning) && ar.Int32(felt.talformat) &&
           ar.Streng(felt.datoformat);
}

void SkrivFelt(CArkivSkriver& ar, const CBogfEksportFeltSettings& felt)
{
    ar.Int32(kFeltVersion);
    ar.Int32(felt.vaerdi);
    ar.Streng(felt.tekst);
    ar.Streng(felt.debettekst);
    ar.Streng(felt.kredittekst);
    ar.Streng(felt.kodetekst0);
    ar.Streng(felt.kodetekst1);
    ar.Streng(felt.kodetekst2);
    ar.Int32(felt.omslutning);
    ar.Int32(felt.talformat);
    ar.Streng(felt.datoformat);
}

size_t TekstStoerrelse(const CBogfEksportFeltSettings& felt)
{
    return felt.tekst.size() + felt.debettekst.size() + felt.kredittekst.size() + felt.kodetekst0.size() +
           felt.kodetekst1.size() + felt.kodetekst2.size() + felt.datoformat.size();
}

// The field list. Only whole fields are kept: a field cut off by the end of
// the file is dropped. A field of an unknown version keeps its defaults, and
// since its length is then unknown, the rest of the list cannot be found.
Status LaesFelter(CArkivLaeser& ar, std::vector<CBogfEksportFeltSettings>& felter)
{
    uint32_t antal = 0;
    if (!ar.Antal(antal))
        return Status::Afkortet;
    std::map<uint32_t, size_t> objekter; // archive index -> position in felter
    // A reference repeats a field read before without its bytes, so a small file
    // could otherwise ask for gigabytes of copies.
    size_t tekst = 0;
    for (uint32_t i = 0; i < antal; ++i) {
        uint32_t indeks = 0;
        switch (ar.LaesObjekt(kFeltKlasse, indeks)) {
        case CArkivLaeser::Objekt::Null:
            // An empty place in the list still takes a place in the line.
            felter.emplace_back();
            continue;
        case CArkivLaeser::Objekt::Tidligere:
            tekst += TekstStoerrelse(felter[objekter.at(indeks)]);
            if (tekst > CSettings::kMaksFeltTekst)
                return Status::Ugyldig;
            felter.push_back(felter[objekter.at(indeks)]);
            continue;
        case CArkivLaeser::Objekt::Slut:
            return Status::Afkortet;
        case CArkivLaeser::Objekt::Fejl:
            return Status::Ugyldig;
        case CArkivLaeser::Objekt::Nyt:
            break;
        }
        int32_t version = 0;
        if (!ar.Int32(version))
            return Status::Afkortet;
        CBogfEksportFeltSettings felt;
        if (version != kFeltVersion) {
            objekter[indeks] = felter.size();
            felter.push_back(felt);
            return Status::Ugyldig;
        }
        if (!LaesFelt(ar, felt))
            return Status::Afkortet;
        tekst += TekstStoerrelse(felt);
        if (tekst > CSettings::kMaksFeltTekst)
            return Status::Ugyldig;
        objekter[indeks] = felter.size();
        felter.push_back(std::move(felt));
    }
    return Status::Fuld;
}

// Settings added after version 2 follow the field list, each as a text naming it and an
// int32 value. Earlier versions stop reading before them, and a file without them keeps the
// defaults; a name this version does not know (one a later version added) is passed over.
// Only a setting that differs from its default is written, so a file with the defaults is
// the file earlier versions wrote, byte for byte.
// The deferred tax rate is held in hundredths of a per cent.
const char* const kUdskudtSkatMaerke = "UdskudtSkatPct";
// PDF files written as PDF/A-1b: 1, or 0 (not written).
const char* const kPdfAMaerke = "PdfA";

void LaesTillaeg(CArkivLaeser& ar, CSettings& s)
{
    std::string maerke;
    int32_t vaerdi = 0;
    while (ar.Rest() > 0 && ar.Streng(maerke) && ar.Int32(vaerdi)) {
        if (maerke == kUdskudtSkatMaerke) {
            if (vaerdi >= 0 && vaerdi <= 10000)
                s.udskudtSkatPct = vaerdi / 100.0;
        } else if (maerke == kPdfAMaerke) {
            s.pdfA = vaerdi != 0;
        }
    }
}
} // namespace

void CSettings::SetDefaults()
{
    margenTop = margenBund = margenVenstre = margenHoejre = 10;
    maksimeret = false;
    vinduesX = vinduesY = vinduesBredde = vinduesHoejde = 0;
    fontNavn = "Arial";
    fontStoerrelse = 12;
    vaerktoejslinje = true;
    statuslinje = false;
    udskudtSkatPct = kStandardUdskudtSkatPct;
    pdfA = false;
    eksport.SaetStandard();
}

CSettings::Laesning CSettings::LoadBytes(std::string_view data)
{
    SetDefaults();
    eksport.felter.clear();
    Laesning res;
    CArkivLaeser ar(data);
    int32_t version = 0;
    if (!ar.Int32(version)) {
        res.status = Status::Afkortet;
        return res;
    }
    res.filversion = version;

    // Each read leaves its member untouched when the data ends inside it.
    if (version >= 1) {
        const bool ok = ar.Int32(margenTop) && ar.Int32(margenBund) && ar.Int32(margenVenstre) &&
                        ar.Int32(margenHoejre) && ar.Bool(maksimeret) && ar.Int32(vinduesX) && ar.Int32(vinduesY) &&
                        ar.Int32(vinduesBredde) && ar.Int32(vinduesHoejde) && ar.Streng(fontNavn) &&
                        ar.Int32(fontStoerrelse) && ar.Bool(vaerktoejslinje) && ar.Bool(statuslinje);
        if (!ok) {
            res.status = Status::Afkortet;
            return res;
        }
    }
    if (version >= 2) {
        if (!(ar.Bool(eksport.komma) && ar.Streng(eksport.eksportfil) && ar.Bool(eksport.ansi))) {
            res.status = Status::Afkortet;
            return res;
        }
        res.status = LaesFelter(ar, eksport.felter);
        if (res.status == Status::Fuld)
            LaesTillaeg(ar, *this);
    }
    return res;
}

CSettings::Laesning CSettings::Load(const std::string& sti)
{
    const auto standard = [this](Status status) {
        SetDefaults();
        eksport.felter.clear();
        Laesning res;
        res.status = status;
        return res;
    };
    // Only a regular file: a device or a pipe could be read without end, or
    // block the program until something writes to it.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(sti, ec))
        return standard(Status::IngenFil);
    std::FILE* f = std::fopen(sti.c_str(), "rb");
    if (!f)
        return standard(Status::IngenFil);
    std::string data;
    char buf[8192];
    size_t n = 0;
    while (data.size() <= kMaksFilStoerrelse && (n = std::fread(buf, 1, sizeof buf, f)) > 0)
        data.append(buf, n);
    // A read error ends the data there; what came before is read as usual.
    std::fclose(f);
    if (data.size() > kMaksFilStoerrelse)
        return standard(Status::Ugyldig);
    return LoadBytes(data);
}

std::string CSettings::SaveBytes() const
{
    CArkivSkriver ar;
    ar.Int32(kFilversion);
    ar.Int32(margenTop);
    ar.Int32(margenBund);
    ar.Int32(margenVenstre);
    ar.Int32(margenHoejre);
    ar.Bool(maksimeret);
    ar.Int32(vinduesX);
    ar.Int32(vinduesY);
    ar.Int32(vinduesBredde);
    ar.Int32(vinduesHoejde);
    ar.Streng(fontNavn);
    ar.Int32(fontStoerrelse);
    ar.Bool(vaerktoejslinje);
    ar.Bool(statuslinje);
    ar.Bool(eksport.komma);
    ar.Streng(eksport.eksportfil);
    ar.Bool(eksport.ansi);
    ar.Antal(static_cast<uint32_t>(eksport.felter.size()));
    for (const auto& felt : eksport.felter) {
        ar.NytObjekt(kFeltKlasse, kFeltSchema);
        SkrivFelt(ar, felt);
    }
    // The rate first: the version before PDF/A read only a rate in the first place.
    if (udskudtSkatPct != kStandardUdskudtSkatPct) {
        ar.Streng(kUdskudtSkatMaerke);
        ar.Int32(static_cast<int32_t>(std::lround(udskudtSkatPct * 100.0)));
    }
    if (pdfA) {
        ar.Streng(kPdfAMaerke);
        ar.Int32(1);
    }
    return ar.Data();
}

bool CSettings::Save(const std::string& sti, std::string* fejl) const
{
    std::string aarsag;
    if (SkrivUdFil(sti, SaveBytes(), {}, aarsag))
        return true;
    if (fejl)
        *fejl = aarsag;
    return false;
}

bool CSettings::OvertagEksport(const CBogfEksportLayout& kopi)
{
    if (kopi == eksport)
        return false;
    eksport = kopi;
    return true;
}
