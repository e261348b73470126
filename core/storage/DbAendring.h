#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The channel on which every store on a server announces what it changed, so
// that the programs of the other accountants can show it at once: one per
// register (schema), as the server names it for the connection's schema, so
// that registers in other schemas of the same database are not heard.
inline constexpr const char* kAendringsKanalSql = "'kvedra:' || md5(current_schema())";

// One change announced by another connection: "tabel|noegle|firmaid|handling|bruger",
// e.g. "aktiv|5|1|aendret|anna". tabel is firma, aktiv, skat (an asset's tax
// years), gruppe, konto (a company's account numbers) or aktiver (many assets
// of a company at once, noegle -1, handling "mange"); handling is ny, aendret,
// slettet or mange; bruger the role that stored it.
struct DbAendring {
    std::string tabel;
    long noegle = -1;
    long firmaId = -1;
    std::string handling;
    std::string bruger;
};

// The change a notification's text announces; nothing for a text that is not one.
std::optional<DbAendring> LaesAendring(std::string_view tekst);

// What the program tells its windows about changes made elsewhere, one kind
// per announcement of the document (firma and aktiv ids; -1 where none).
struct Udmelding {
    enum Art {
        FirmaOprettet,
        FirmaAendret,
        FirmaSlettet,
        AktivOprettet,
        AktivAendret,
        AktivSlettet,
        AktiverAendret,
        GrupperAendret,
    };
    Art art = FirmaAendret;
    long firmaId = -1;
    long aktivId = -1;
    // Who made the change (the last one named, when several are gathered).
    std::string bruger;

    bool operator==(const Udmelding& o) const
    {
        return art == o.art && firmaId == o.firmaId && aktivId == o.aktivId && bruger == o.bruger;
    }
};

// The announcements for the changes received in one round, in the order they
// came: each company and asset once per kind, and a company with many changed
// assets (an import, a recalculation of all, a new tax year for all) as one
// "many assets" announcement instead of one per asset, so that a burst does
// not make every window read everything again a thousand times. Changes not
// understood are left out.
std::vector<Udmelding> SamlUdmeldinger(const std::vector<DbAendring>& aendringer);

// Above this many asset changes of one company in one round, the company's
// assets are announced as one.
inline constexpr size_t kMangeAktiver = 10;
