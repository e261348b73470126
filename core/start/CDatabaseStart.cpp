/*
 * Opens the program's database at start-up and brings its tables to the current layout. Start
 * chooses the engine generation from the marker file or the database header. It then opens the
 * file, turning each open failure into a start-up message. In the older mode it writes the marker
 * so the next start takes the newer one. After a successful open, EnsureTables notes the layout
 * upgrades the table classes will make and creates missing tables, and then a tax table of the
 * earlier layout is moved aside.
 */
#include "start/CDatabaseStart.h"

#include "assets/CAfskrivTabel.h"
#include "assets/CAktionTabel.h"
#include "assets/CAktivTabel.h"
#include "assets/CTidlAfskrivTabel.h"
#include "base/CUdFil.h"
#include "companies/CFirmaTabel.h"
#include "companies/CGruppeTabel.h"
#include "companies/CGruppekontoTabel.h"
#include "storage/CAendringTabel.h"
#include "tax/CSkatTabel.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <sys/stat.h>

namespace {
// An empty directory gives the bare name. A slash is added only when one is not already there, so
// "mod" and "mod/" give the same path.
std::string Join(const std::string& dir, const char* name)
{
    if (dir.empty())
        return name;
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

// The definition is closed in every case, so the same table object can be opened again afterwards.
bool HasField(CTabel& t, const char* field)
{
    bool has = t.OpenTableDef() == 1 && t.DefHasField(field);
    t.Close();
    return has;
}

bool TableHasFields(CTabel& t)
{
    bool has = t.OpenTableDef() == 1 && !t.DefFields().empty();
    t.Close();
    return has;
}

const char* kForkertVersion = "Programmet forsøgte at starte med en forkert databaseversion.\nTryk OK og start "
                              "programmet igen. Så burde det virke.";
// The program stores every edit at once; it cannot run on a database it cannot write.
const char* kSkrivebeskyttet =
    "Programmet kan ikke startes da databasen RAVNIK.MDB eller dens mappe er skrivebeskyttet!";
} // namespace

bool CDatabaseStart::MarkerExists(const std::string& moduleDir)
{
    struct stat st {};
    return ::stat(Join(moduleDir, kMarkerFil).c_str(), &st) == 0;
}

void CDatabaseStart::CreateMarker(const std::string& moduleDir)
{
    // Written as every file is; a marker that cannot be written is no error.
    std::string fejl;
    SkrivUdFil(Join(moduleDir, kMarkerFil), " ", {}, fejl);
}

void CDatabaseStart::RemoveMarker(const std::string& moduleDir)
{
    std::remove(Join(moduleDir, kMarkerFil).c_str());
}

// A file that cannot be opened, or that is shorter than 160 bytes, counts as the older engine.
bool CDatabaseStart::HeaderSaysNewEngine(const std::string& dbPath)
{
    std::ifstream in(dbPath, std::ios::binary);
    if (!in)
        return false;
    char buf[160] = {};
    in.read(buf, sizeof buf);
    if (in.gcount() < 160)
        return false;
    return buf[156] == '4' && buf[157] == '.' && buf[158] == '0';
}

namespace {
// A look at a table by name without the upgrades its own class makes.
class TableByName : public CTabel {
public:
    // Only the name is overridden, so CTabel's generic calls reach the table without any table
    // class's constructor running.
    TableByName(CDbSession& s, std::string name) : CTabel(s), m_name(std::move(name)) {}
    std::string TableName() const override { return m_name; }

private:
    std::string m_name;
};

// True only when the table has fields but lacks this one. A table without fields is not counted.
bool WillGainField(CDbSession& session, const char* table, const char* field)
{
    TableByName t(session, table);
    return TableHasFields(t) && !HasField(t, field);
}
} // namespace

void CDatabaseStart::EnsureTables(CDbSession& session, CStartResultat& res)
{
    // Constructing the asset and group tables upgrades older layouts; note
    // beforehand what they will do so it can be reported.
    const bool straksNew = WillGainField(session, "aktiv", "straks");
    const bool pctNew = WillGainField(session, "gruppe", "pct");

    std::vector<std::unique_ptr<CTabel>> tables;
    tables.push_back(std::make_unique<CFirmaTabel>(session));
    tables.push_back(std::make_unique<CAktivTabel>(session));
    tables.push_back(std::make_unique<CAfskrivTabel>(session));
    tables.push_back(std::make_unique<CAktionTabel>(session));
    tables.push_back(std::make_unique<CTidlAfskrivTabel>(session));
    tables.push_back(std::make_unique<CGruppeTabel>(session));
    tables.push_back(std::make_unique<CGruppekontoTabel>(session));
    tables.push_back(std::make_unique<CSkatTabel>(session));
    tables.push_back(std::make_unique<CAendringTabel>(session));
    // The indices follow the push order above (1 is CAktivTabel, 5 is CGruppeTabel). An upgrade is
    // reported only if the field is there afterwards.
    if (straksNew && HasField(*tables[1], "straks"))
        res.opgraderinger.push_back("aktiv: feltet straks tilføjet");
    if (pctNew && HasField(*tables[5], "pct"))
        res.opgraderinger.push_back("gruppe: feltet pct tilføjet");
    // Only a CreateTable result of 1 records the table as created.
    for (auto& t : tables) {
        if (!t->TableExists() && t->CreateTable() == 1)
            res.tabellerOprettet.push_back(t->TableName());
    }
}

CStartResultat CDatabaseStart::Start(CDbSession& session, const std::string& moduleDir)
{
    return Start(session, Join(moduleDir, kDatabaseFil), moduleDir, true);
}

CStartResultat CDatabaseStart::Start(CDbSession& session, const std::string& dbPath, const std::string& markerDir,
                                     bool create, const std::string& password)
{
    CStartResultat res;
    const bool server = ErServerAdresse(dbPath);
    // A server address never reads or writes the marker, whatever markerDir holds.
    const bool useMarker = !markerDir.empty() && !server;
    const std::string moduleDir = markerDir;
    // Shadows the static CreateMarker, so every marker write below is skipped when useMarker is
    // false.
    auto CreateMarker = [&](const std::string& dir) {
        if (useMarker)
            CDatabaseStart::CreateMarker(dir);
    };

    const bool markerExisted = useMarker && MarkerExists(moduleDir);
    struct stat st {};
    // The newer mode is chosen when the marker exists, or when the file exists and its header
    // holds "4.0". A missing file with no marker starts in the older mode.
    const bool newMode =
        useMarker && (markerExisted || (::stat(dbPath.c_str(), &st) == 0 && HeaderSaysNewEngine(dbPath)));
    res.markerMode = newMode;

    DbFejl fejl = session.Open(dbPath, false, password);
    if (fejl != DbFejl::Ingen) {
        // In the older mode, any open failure writes the marker, so the next start runs in the
        // newer mode.
        if (!newMode)
            CreateMarker(moduleDir);
        res.fejl = fejl;
        if (fejl == DbFejl::Hukommelse) {
            res.besked = "Programmet kunne ikke starte på grund af hukommelsesproblemer";
            return res;
        }
        switch (fejl) {
        case DbFejl::IBrug:
            res.besked = "Programmet kan ikke startes da databasen RAVNIK.MDB allerede bruges!";
            return res;
        case DbFejl::ForkertFormat:
            if (!newMode) {
                CreateMarker(moduleDir);
                res.besked = kForkertVersion;
            } else {
                res.besked = std::string("Programmet kan ikke starte p.gr.a. forkert databaseversion. Prøv evt. at "
                                         "starte uden Jet 4.0 support. ") +
                             kKontakt;
            }
            return res;
        case DbFejl::FilMangler:
            if (!create) {
                res.besked = "Databasen " + dbPath + " findes ikke.";
                return res;
            }
            // Reached only with create true. On success, res.fejl (set to FilMangler above) is
            // cleared and start-up goes on as with an opened file.
            if (const DbFejl ny = session.Create(dbPath); ny != DbFejl::Ingen) {
                if (ny == DbFejl::Skrivebeskyttet) {
                    res.fejl = ny;
                    res.besked = kSkrivebeskyttet;
                } else if (newMode) {
                    res.besked = "Programmet kunne ikke starte da databasen ikke kunne dannes.";
                } else {
                    CreateMarker(moduleDir);
                    res.besked = kForkertVersion;
                }
                return res;
            }
            res.nyDatabase = true;
            res.fejl = DbFejl::Ingen;
            break;
        case DbFejl::Skrivebeskyttet:
            res.besked = kSkrivebeskyttet;
            return res;
        case DbFejl::Adgangskode:
        case DbFejl::Server:
            res.besked = "Programmet kan ikke få forbindelse til databaseserveren " + UdenAdgangskode(dbPath) + ": " +
                         session.SidsteFejl();
            return res;
        case DbFejl::IngenAdgang:
            res.besked = "Programmet kan ikke åbne registret på databaseserveren " + UdenAdgangskode(dbPath) + ": " +
                         DbFejlTekst(fejl);
            return res;
        default:
            res.besked = "Programmet kan ikke startes!";
            return res;
        }
    }
    // A newer mode found through the header alone gets its marker now, so later starts need not
    // read the header.
    if (newMode && !markerExisted)
        CreateMarker(moduleDir);
    // A server register without tables counts as a missing database. It is refused when create is
    // false; otherwise it is reported as new and filled by EnsureTables.
    if (server && session.TomServer()) {
        if (!create) {
            session.Close();
            res.fejl = DbFejl::FilMangler;
            res.besked = "Databasen " + UdenAdgangskode(dbPath) + " indeholder ingen tabeller.";
            return res;
        }
        res.nyDatabase = true;
    }

    EnsureTables(session, res);

    // A tax table of the earlier layout is kept under another name, untouched,
    // and the current one is made anew.
    CSkatTabel skat(session);
    // The field regulertxt marks the earlier tax layout.
    if (skat.OpenTableDef() == 1 && skat.DefHasField("regulertxt")) {
        skat.Close();
        std::string keep = kGammelSkat;
        // Tries skat_foer_saldo, then skat_foer_saldo2 up to skat_foer_saldo99. When all of these
        // are taken, the last name is handed to KeepAs.
        for (int n = 2; n < 100 && skat.NameTaken(keep); ++n)
            keep = std::string(kGammelSkat) + std::to_string(n);
        if (skat.KeepAs(keep)) {
            const std::string path = session.Path();
            // Reopens the session on the same path with the same password before the new tax table
            // is made.
            session.Close();
            session.Open(path, false, password);
            CSkatTabel neu(session);
            if (neu.CreateTable() == 1)
                res.opgraderinger.push_back("skat: tabellen i det tidligere format er gemt som " + keep +
                                            ", og skat er dannet på ny");
        }
    } else {
        skat.Close();
    }
    // A session left closed, for example after the reopen, makes the start fail.
    res.ok = session.IsOpen();
    if (!res.ok)
        res.besked = "Programmet kan ikke startes!";
    return res;
}
