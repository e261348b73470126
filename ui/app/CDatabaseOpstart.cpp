#include "CDatabaseOpstart.h"

#include <algorithm>
#include <cctype>

namespace {
// libpq's reasons run over several lines, indented: one line for a message box.
std::string EnLinje(const std::string& tekst)
{
    std::string ud;
    for (const char c : tekst) {
        const bool blank = std::isspace(static_cast<unsigned char>(c)) != 0;
        if (!blank)
            ud.push_back(c);
        else if (!ud.empty() && ud.back() != ' ')
            ud.push_back(' ');
    }
    while (!ud.empty() && ud.back() == ' ')
        ud.pop_back();
    return ud;
}
} // namespace

CDatabaseOpstart::Resultat CDatabaseOpstart::AabnServer(CDbSession& session, const CDatabaseValg& valg) const
{
    Resultat r;
    const std::string uri = valg.Uri();
    r.start = CDatabaseStart::Start(session, uri, "", true);
    // A password typed and refused shows as a failed connection with the
    // server's reason; the user may try again with that reason in front of him.
    bool skrevet = false;
    while (!r.start.ok && (r.start.fejl == DbFejl::Adgangskode || (skrevet && r.start.fejl == DbFejl::Server)) &&
           spoergAdgangskode) {
        std::string adgangskode;
        if (!spoergAdgangskode(valg, skrevet ? EnLinje(session.SidsteFejl()) : std::string(), adgangskode))
            break;
        skrevet = true;
        r.start = CDatabaseStart::Start(session, uri, "", true, adgangskode);
        std::fill(adgangskode.begin(), adgangskode.end(), '\0');
    }
    if (r.start.ok)
        return r;
    // The server as the user typed it, not its address with every name encoded;
    // and no word of the file's engine generations, which a server has not.
    if (r.start.fejl == DbFejl::Server || r.start.fejl == DbFejl::Adgangskode)
        r.start.besked = "Programmet kan ikke få forbindelse til databaseserveren " + valg.Visning() + ": " +
                         EnLinje(session.SidsteFejl());
    else if (r.start.fejl == DbFejl::IngenAdgang)
        r.start.besked = "Programmet kan ikke åbne registret på databaseserveren " + valg.Visning() + ": " +
                         DbFejlTekst(r.start.fejl);
    else if (r.start.fejl == DbFejl::ForkertFormat)
        r.start.besked = "Databasen " + valg.Visning() +
                         " på serveren indeholder tabeller fra et andet program eller fra en nyere udgave af Kvedra.";
    if (tilbydFil)
        r.brugFil = tilbydFil(r.start.besked);
    return r;
}
