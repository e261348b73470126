#pragma once

#include "assets/CAktiv.h"
#include "companies/CGruppe.h"
#include "storage/CDbSession.h"

#include <map>
#include <string>
#include <vector>

class CAktivTabel;
class CGenberegning;

// One reason a file is refused: the file line, the column as its header reads
// and what is wrong. Tekst() gives `linje 4, kolonne "Købsdato": ...`, after
// the file's name when there is one; a fault of the whole file has line 0 and
// gives only its reason.
struct CImportFejl {
    std::string fil;
    long linje = 0;
    std::string kolonne;
    std::string aarsag;
    std::string Tekst() const;
};

// One asset of the file as it will be stored.
struct CImportAktiv {
    long linje = 0;
    CAktiv aktiv; // with its actions and earlier years; no schedule yet
    // Actions to be depreciated on their own: each becomes a sub-asset.
    std::vector<CAktion> selvstaendige;
    // The first tax year, when the file gives one: its year, opening balance and percentage.
    bool harSkatteaar = false;
    int skatteaar = 0;
    double skattesaldoPrimo = 0.0;
    double skatteprocent = 0.0;
};

// Brings a company's assets in from a spreadsheet: the asset file (one asset a
// row) and, when given, the action file (one action a row, found by the asset
// number). Every row is checked before anything is stored, and every fault is
// listed; a file with any fault stores nothing. A good file is stored in one
// transaction, each asset as the asset window stores a typed one: its number,
// its earlier years, its actions (separately depreciated ones as sub-assets),
// its schedule computed as "&Beregn forløb" does, its gain or loss at a sale,
// and its first tax year when the file gives one.
class CAktivImport {
public:
    CAktivImport(CDbSession& session, long firmaid);

    // Reads and checks the files' bytes. True when there is no fault.
    // aktionFilNavn names the action file in its faults.
    bool Laes(const std::string& aktivBytes, const std::string& aktionBytes = "",
              const std::string& aktionFilNavn = "aktioner");

    // Only checks the files, for a large file in little memory: the assets and
    // the rows for showing are counted, not kept, and Gem() stores nothing.
    // Set before Laes().
    void KunKontrol() { m_kunKontrol = true; }

    const std::vector<CImportFejl>& Fejl() const { return m_fejl; }
    const std::vector<CImportAktiv>& Aktiver() const { return m_aktiver; }
    // The assets without faults, also when only checking.
    size_t AntalAktiver() const { return m_antal; }
    // The asset file as read, for showing it: its header and rows (file line, cells).
    const std::vector<std::string>& Overskrifter() const { return m_overskrifter; }
    const std::vector<std::pair<long, std::vector<std::string>>>& Raekker() const { return m_raekker; }

    // Stores the assets read, all or none. False, with the reason in
    // `aarsag`, when there are faults or the database refused; nothing is
    // stored then. The ids of the stored main assets are in GemteIds().
    bool Gem(std::string& aarsag);
    const std::vector<long>& GemteIds() const { return m_gemteIds; }

    // Checks the files and, when they have no fault, stores their assets in
    // one transaction, all or none, reading the files a second time and
    // storing each asset as its row is read: a large file is never held as
    // assets in memory. Nothing is kept for showing. False, with the reason in
    // `aarsag` (and the faults in Fejl()), when nothing was stored.
    bool LaesOgGem(const std::string& aktivBytes, const std::string& aktionBytes, const std::string& aktionFilNavn,
                   std::string& aarsag);

private:
    void LaesAktivFil(const std::string& bytes);
    void LaesAktionFil(const std::string& bytes, const std::string& filNavn);
    void Fejl(const std::string& fil, long linje, const std::string& kolonne, const std::string& aarsag);
    // The group of that name among those the company uses; with kategori >= 0
    // only of that category. Sets `aarsag` when there is none or more than one.
    const CGruppe* FindGruppe(const std::string& navn, int kategori, std::string& aarsag) const;
    bool GemAktiv(CImportAktiv& ia, CAktivTabel& tabel, CGenberegning& genberegning, std::string& aarsag);
    // While LaesOgGem() stores: an asset read without fault, with the actions
    // kept for it, stored at once. False when it could not be stored.
    bool GemLaest(CImportAktiv& ia);

    // An asset without faults as the action file is checked against it; `ia`
    // is the asset to be stored, none when only checking.
    struct Kendt {
        CDato koebt;
        int princip = 0;
        CImportAktiv* ia = nullptr;
    };

    CDbSession& m_session;
    long m_firmaid;
    int m_aar; // the session's year, which a two-digit year is read near
    bool m_kunKontrol = false;
    bool m_medAktioner = false;
    size_t m_antal = 0;
    std::map<long, Kendt> m_kendte; // when only checking, by asset number
    int m_regnskabsmd = 0;
    std::vector<CGruppe> m_grupper;
    std::map<long, std::vector<CGruppe>> m_undergrupper;
    std::vector<CImportFejl> m_fejl;
    std::vector<CImportAktiv> m_aktiver;
    std::map<long, long> m_nrLinjer; // asset number -> its line in the asset file
    std::vector<std::string> m_overskrifter;
    std::vector<std::pair<long, std::vector<std::string>>> m_raekker;
    std::vector<long> m_gemteIds;
    // While LaesOgGem() stores.
    bool m_gemmer = false;
    std::map<long, CImportAktiv> m_ventende; // actions by asset number, until the asset is stored
    CAktivTabel* m_tabel = nullptr;
    CGenberegning* m_genberegning = nullptr;
    std::string m_gemAarsag;
    bool m_gemFejlet = false;
};

struct CSkatAar;

// The first tax year of an imported asset, as "&Nyt år" makes it, opening with the
// balance given instead of the price.
CSkatAar ImportFoersteSkatteaar(const CAktiv& aktiv, int aar, double pct, double primo, int regnskabsmd);
