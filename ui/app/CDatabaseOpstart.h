#pragma once

#include "settings/CDatabaseValg.h"
#include "start/CDatabaseStart.h"

#include <functional>
#include <string>

// Opens the server chosen in "Opsætning → Database..." at start-up: an empty
// database gets its tables as a new file does; a password the server wants
// and libpq's own sources do not give is asked for, and a server that cannot
// be opened may be left for the local file. The questions are the caller's
// (the start-up's dialogs, a test's answers).
class CDatabaseOpstart {
public:
    // Asks for the server's password; false when the user gives up. aarsag is
    // why an earlier try failed ("" the first time).
    std::function<bool(const CDatabaseValg& valg, const std::string& aarsag, std::string& adgangskode)>
        spoergAdgangskode;
    // The server cannot be opened (besked says why): true to open the local file instead.
    std::function<bool(const std::string& besked)> tilbydFil;

    struct Resultat {
        CStartResultat start;
        // The user chose the local file instead.
        bool brugFil = false;
    };
    Resultat AabnServer(CDbSession& session, const CDatabaseValg& valg) const;
};
