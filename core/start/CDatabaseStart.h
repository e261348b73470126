#pragma once

#include "storage/CDbSession.h"

#include <string>
#include <vector>

// What opening the program's database at start-up did, or why it failed.
struct CStartResultat {
    bool ok = false;
    // For a failed start: the message of the start-up error dialog.
    std::string besked;
    DbFejl fejl = DbFejl::Ingen;
    bool nyDatabase = false;
    bool markerMode = false; // the newer engine generation was chosen (marker file or header)
    std::vector<std::string> tabellerOprettet;
    std::vector<std::string> opgraderinger;
};

// Opens (or creates) ravnik.mdb in the module directory the way the program
// starts: chooses the engine generation from the marker file jet4.txt or the
// database header, maps open failures to the start-up messages, makes sure
// every table exists in its current layout with the default groups, and
// upgrades older layouts. The program has one engine; the marker file keeps
// its rules so that users who switch it see the behaviour they know.
class CDatabaseStart {
public:
    static constexpr const char* kDatabaseFil = "ravnik.mdb";
    static constexpr const char* kMarkerFil = "jet4.txt";
    // The sentence with the maker's contact details that ends two messages.
    static constexpr const char* kKontakt = "Kontakt venligst leverandøren af programmet.";

    // The program's start: ravnik.mdb and jet4.txt in the module directory.
    static CStartResultat Start(CDbSession& session, const std::string& moduleDir);
    // The same on any database file. With markerDir "" the marker file is
    // neither read nor written; with create false a missing file is an error.
    // password: for a server that wants one libpq's own sources do not give.
    static CStartResultat Start(CDbSession& session, const std::string& dbPath, const std::string& markerDir,
                                bool create, const std::string& password = "");
    // Every table in its current layout, in start-up order (also used by init).
    static void EnsureTables(CDbSession& session, CStartResultat& res);

    static bool MarkerExists(const std::string& moduleDir);
    static void CreateMarker(const std::string& moduleDir);
    static void RemoveMarker(const std::string& moduleDir);
    // "4.0" at bytes 156..158 of the database file's first 160 bytes.
    static bool HeaderSaysNewEngine(const std::string& dbPath);

    // The name under which a tax table of the earlier layout is kept.
    static constexpr const char* kGammelSkat = "skat_foer_saldo";
};
