/*
 * Turns the texts that other connections announce on a server into changes, and gathers one round
 * of changes into announcements for the windows. LaesAendring reads one text. SamlUdmeldinger
 * makes two passes: the first finds companies with many asset changes, and the second emits
 * announcements without duplicates. The DbConnection methods here listen on the schema's channel,
 * expose its socket and read what has arrived, each doing nothing without a server connection.
 */
#include "storage/DbAendring.h"

#include "storage/Db.h"
#include "storage/PgDb.h"

#include <sqlite3.h>

#include <charconv>
#include <map>
#include <set>
#include <tuple>

namespace {
std::optional<long> Tal(std::string_view s)
{
    long v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Text that is empty, has characters after the digits, or overflows a long gives nothing:
    // "12x" is rejected.
    if (ec != std::errc() || p != s.data() + s.size() || s.empty())
        return std::nullopt;
    return v;
}

bool AktivTabel(const std::string& tabel)
{
    return tabel == "aktiv" || tabel == "skat";
}
} // namespace

std::optional<DbAendring> LaesAendring(std::string_view tekst)
{
    // Only the first four bars split the text. For "aktiv|5|1|aendret|anna" the parts are aktiv,
    // 5, 1 and aendret, and "anna" is the rest. The user may be empty, but the table and the
    // action may not.
    std::string_view dele[4];
    for (std::string_view& del : dele) {
        const size_t skel = tekst.find('|');
        if (skel == std::string_view::npos)
            return std::nullopt;
        del = tekst.substr(0, skel);
        tekst.remove_prefix(skel + 1);
    }
    const std::optional<long> noegle = Tal(dele[1]);
    const std::optional<long> firma = Tal(dele[2]);
    if (dele[0].empty() || dele[3].empty() || !noegle || !firma)
        return std::nullopt;
    // A role's name may hold anything, a bar too: it is the rest of the text.
    return DbAendring{std::string(dele[0]), *noegle, *firma, std::string(dele[3]), std::string(tekst)};
}

std::vector<Udmelding> SamlUdmeldinger(const std::vector<DbAendring>& aendringer)
{
    // The companies whose assets are announced as one.
    std::map<long, std::string> mange;
    std::map<long, size_t> antal;
    // With kMangeAktiver 10, the eleventh aktiv or skat change of one company marks it. Each later
    // mark overwrites the user, so the user named is the last one marked.
    for (const DbAendring& a : aendringer) {
        if (a.tabel == "aktiver")
            mange[a.firmaId] = a.bruger;
        else if (AktivTabel(a.tabel) && ++antal[a.firmaId] > kMangeAktiver)
            mange[a.firmaId] = a.bruger;
    }

    std::vector<Udmelding> ud;
    std::set<std::tuple<int, long, long>> set;
    std::set<long> mangeMeldt;
    auto meld = [&](Udmelding::Art art, long firma, long aktiv, const std::string& bruger) {
        // A repeat keeps the first announcement's place in the order and takes the newer user.
        if (!set.insert({art, firma, aktiv}).second) {
            // Said once, by the last one who made it.
            for (Udmelding& u : ud)
                if (u.art == art && u.firmaId == firma && u.aktivId == aktiv)
                    u.bruger = bruger;
            return;
        }
        ud.push_back({art, firma, aktiv, bruger});
    };
    for (const DbAendring& a : aendringer) {
        const bool ny = a.handling == "ny";
        const bool slettet = a.handling == "slettet";
        const bool aendret = a.handling == "aendret";
        if (a.tabel == "firma" && (ny || slettet || aendret)) {
            meld(ny        ? Udmelding::FirmaOprettet
                 : slettet ? Udmelding::FirmaSlettet
                           : Udmelding::FirmaAendret,
                 a.noegle, -1, a.bruger);
        } else if (a.tabel == "aktiver" || (AktivTabel(a.tabel) && mange.count(a.firmaId))) {
            // Only the first such change emits the company's announcement.
            if (mangeMeldt.insert(a.firmaId).second)
                meld(Udmelding::AktiverAendret, a.firmaId, -1, mange[a.firmaId]);
        } else if (a.tabel == "aktiv" && (ny || slettet || aendret)) {
            meld(ny        ? Udmelding::AktivOprettet
                 : slettet ? Udmelding::AktivSlettet
                           : Udmelding::AktivAendret,
                 a.firmaId, a.noegle, a.bruger);
        } else if (a.tabel == "skat" && (ny || slettet || aendret)) {
            // The tax years are part of the asset, whatever happened to them.
            meld(Udmelding::AktivAendret, a.firmaId, a.noegle, a.bruger);
        } else if ((a.tabel == "gruppe" || a.tabel == "konto") && (ny || slettet || aendret)) {
            meld(Udmelding::GrupperAendret, a.firmaId, -1, a.bruger);
        }
    }
    return ud;
}

bool DbConnection::LytEfterAendringer()
{
    if (!m_pg)
        return false;
    // The server works out the channel name from the connection's current schema, and the
    // connection listens on that name.
    DbStatement st(*this, std::string("select ") + kAendringsKanalSql);
    return st.Ok() && st.Step() == SQLITE_ROW && m_pg->Lyt(DbText(st.Column(0))) == 0;
}

int DbConnection::AendringsSokkel() const
{
    return m_pg && m_pg->Lytter() ? m_pg->Sokkel() : -1;
}

std::vector<DbAendring> DbConnection::NyeAendringer()
{
    std::vector<DbAendring> ud;
    if (!m_pg)
        return ud;
    for (const PgForbindelse::Besked& b : m_pg->Beskeder())
        if (std::optional<DbAendring> a = LaesAendring(b.tekst))
            ud.push_back(std::move(*a));
    return ud;
}
