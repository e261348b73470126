#include "start/RegisterSikkerhedskopi.h"

#include "base/CUdFil.h"
#include "start/CDatabaseStart.h"
#include "storage/CDbSession.h"
#include "storage/KopierRegister.h"

#include <filesystem>
#include <system_error>

namespace {

// The copy, into the empty file at sti: "" or why not.
std::string Kopier(CDbSession& server, const std::string& sti)
{
    CDbSession kopi(server.Sink(), server.Clock());
    const CStartResultat start = CDatabaseStart::Start(kopi, sti, "", true);
    if (!start.ok)
        return start.besked;
    const RegisterKopiResultat res = KopierRegister(server.Db(), kopi.Db(), true);
    kopi.Close();
    return res.Ok() ? "" : res.besked;
}
} // namespace

KopiResultat SikkerhedskopierRegister(CDbSession& session, const std::string& maal, bool overskriv)
{
    if (!session.ErServer())
        return Sikkerhedskopier(session, maal, overskriv);
    CUdFil fil(maal, session.EgneFiler());
    if (!fil.Kontroller())
        return SikkerhedskopiAfvist(fil);
    if (fil.Findes() && !overskriv)
        return {KopiFejl::FindesAllerede, "Filen " + maal + " findes allerede."};
    if (!fil.Aabn())
        return SikkerhedskopiAfvist(fil);
    const std::string fejl = Kopier(session, fil.Midlertidig());
    // SQLite's own files beside the temporary one are gone when it closed
    // cleanly; after a failure they may not be.
    std::error_code ec;
    for (const char* endelse : {"-wal", "-shm", "-journal"})
        std::filesystem::remove(fil.Midlertidig() + endelse, ec);
    if (!fejl.empty()) {
        fil.Afbryd();
        return {KopiFejl::Database, "Sikkerhedskopien kunne ikke laves: " + fejl};
    }
    if (!fil.Afslut(overskriv))
        return SikkerhedskopiAfvist(fil);
    return {};
}
