#pragma once

#include "base/IMessageSink.h"
#include "storage/CTabel.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// What one record's last store left: its version, who stored it and when.
// Version 0 means the record has never been stored by a program that keeps
// versions (or the row is gone from the table): any store may then count it.
struct CRaekkeVersion {
    std::int64_t version = 0;
    std::string bruger;
    // Day count with the time of day as fraction, local time of the storing program.
    double tid = 0;
    bool slettet = false;
};

// How a counted store ended.
enum class VersionUdfald {
    Gemt,     // the version was the one loaded and is now one higher
    Konflikt, // someone else stored or deleted the record after it was loaded
    Naegtet,  // the user may read the record but not change it
    Fejl      // the database failed; the session's last error says why
};

// The record kinds whose versions are kept, with the key each is known by.
namespace VersionsPost {
inline constexpr const char* Firma = "firma";   // company id
inline constexpr const char* Aktiv = "aktiv";   // asset id
inline constexpr const char* Skat = "skat";     // asset id: the asset's tax years as one record
inline constexpr const char* Gruppe = "gruppe"; // group id
inline constexpr const char* Konto = "konto";   // company id: the company's account numbers
// Many assets of one company at once (key -1); a notice only, never a version.
inline constexpr const char* Aktiver = "aktiver";
} // namespace VersionsPost

// The versions of the records that several users may store at once. A store
// counts its record's version up in the same transaction as its rows, but
// only from the version it loaded: a record someone else stored in between is
// refused, so nothing is overwritten unseen. On a server the same transaction
// also tells every listening program what changed (delivered at commit).
class CAendringTabel : public CTabel {
public:
    explicit CAendringTabel(CDbSession& session);
    std::string TableName() const override { return "aendring"; }
    const TabelLayout& Layout() const override;

    // The record's version as stored now; version 0 when it has none.
    CRaekkeVersion Laes(const char* tabel, long noegle);
    // The versions of many records of one kind at once, by key; a record
    // without one is absent (version 0).
    std::map<long, std::int64_t> LaesVersioner(const char* tabel, const std::vector<long>& noegler);
    // Tells listening programs (a server only) that something changed, without
    // a version: handling is "ny", "aendret", "slettet" or "mange".
    void Meddel(const char* tabel, long noegle, long firmaid, const char* handling);

    // A whole store of one record: skriv() writes its rows in one transaction;
    // when it wrote anything (or the record is new, or is deleted) the
    // record's version is counted up from `version`, which then holds the new
    // one. noegle and firmaid are read after skriv(), so a new record's id can be
    // set there.
    // False when skriv() failed or the count was refused: all is rolled back;
    // a refusal is noted in the session (its text names `hvad`, "Firmaet") and
    // SidsteKonflikt() says who stored the record and when.
    bool Gem(const char* tabel, const long& noegle, const long& firmaid, std::int64_t& version, bool ny, bool slettet,
             const std::string& hvad, const std::function<bool()>& skriv);
    const std::optional<CRaekkeVersion>& SidsteKonflikt() const { return m_konflikt; }

private:
    // Counts the record's version up from `forventet` (what was loaded) and
    // notes the session's user and the time; `slettet` when the store deletes
    // it. Run inside the caller's transaction; on Konflikt or Naegtet `nu`
    // holds the stored version and the caller rolls back.
    VersionUdfald Tael(const char* tabel, long noegle, long firmaid, std::int64_t forventet, bool slettet,
                       CRaekkeVersion& nu);
    VersionUdfald Skriv(const char* tabel, long noegle, long firmaid, std::int64_t forventet, bool slettet,
                        CRaekkeVersion& nu);

    std::optional<CRaekkeVersion> m_konflikt;
};

// Work on many assets at once (an import, a recalculation, a new tax year for
// all): while it lives the session's stores send no notice one by one, and
// Meddel sends one notice that the assets of a company changed (-1: of every
// company), within the open transaction so that it goes out at commit.
class CMangeAendringer {
public:
    explicit CMangeAendringer(CDbSession& session) : m_session(session) { m_session.SaetStille(true); }
    ~CMangeAendringer() { m_session.SaetStille(false); }
    CMangeAendringer(const CMangeAendringer&) = delete;
    CMangeAendringer& operator=(const CMangeAendringer&) = delete;
    void Meddel(long firmaid) { CAendringTabel(m_session).Meddel(VersionsPost::Aktiver, -1, firmaid, "mange"); }

private:
    CDbSession& m_session;
};

// The refusal of a store, in Danish: "<hvad> er ændret af anna 16/12-2026
// kl. 04:12, efter at du hentede det" (or "slettet af ..."), without a full stop.
std::string KonfliktTekst(const std::string& hvad, const CRaekkeVersion& nu);
// The time a version was stored, "16/12-2026 kl. 04:12"; "på et ukendt
// tidspunkt" for a stored value that is no time the program writes.
std::string VersionTid(double tid);

// What the user chose for a store someone else's store came before.
enum class KonfliktValg {
    GemOver,  // store the shown values over the other's on purpose
    HentIgen, // show what is stored now; the typed values go
    Behold    // keep the typed values on screen, stored nowhere yet
};
// Asks it, after the refusal's text (KonfliktTekst).
KonfliktValg SpoergOmKonflikt(IMessageSink& sink, const std::string& tekst);
