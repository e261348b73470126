#include "CDatabaseOpstart.h"

#include <algorithm>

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
        if (!spoergAdgangskode(valg, skrevet ? session.SidsteFejl() : std::string(), adgangskode))
            break;
        skrevet = true;
        r.start = CDatabaseStart::Start(session, uri, "", true, adgangskode);
        std::fill(adgangskode.begin(), adgangskode.end(), '\0');
    }
    const bool ingenForbindelse = r.start.fejl == DbFejl::Server || r.start.fejl == DbFejl::Adgangskode;
    if (!r.start.ok && ingenForbindelse) {
        // The server as the user typed it, not its address with every name encoded.
        r.start.besked =
            "Programmet kan ikke få forbindelse til databaseserveren " + valg.Visning() + ": " + session.SidsteFejl();
        if (tilbydFil)
            r.brugFil = tilbydFil(r.start.besked);
    }
    return r;
}
