#include "storage/PqBibliotek.h"

#include <dlfcn.h>

namespace {
// The library's name with its interface version, as the system installs it
// (Debian's libpq5): the same library a program linked to libpq would load.
constexpr const char* kPq = "libpq.so.5";

struct Indlaesning {
    PqBibliotek pq{};
    std::string fejl;
};

template <typename F>
bool Slaa(void* lib, const char* navn, F& f, std::string& mangler)
{
    f = reinterpret_cast<F>(dlsym(lib, navn));
    if (!f && mangler.empty())
        mangler = navn;
    return f != nullptr;
}

const Indlaesning& Indlaes()
{
    static const Indlaesning indlaest = [] {
        Indlaesning i;
        void* lib = dlopen(kPq, RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            const char* hvorfor = dlerror();
            i.fejl = std::string("PostgreSQL-klientbiblioteket ") + kPq + " kan ikke indlæses" +
                     (hvorfor ? std::string(" (") + hvorfor + ")" : std::string()) + "; installér pakken libpq5";
            return i;
        }
        std::string mangler;
        PqBibliotek& p = i.pq;
        bool ok = true;
        ok &= Slaa(lib, "PQbackendPID", p.PQbackendPID, mangler);
        ok &= Slaa(lib, "PQclear", p.PQclear, mangler);
        ok &= Slaa(lib, "PQcmdStatus", p.PQcmdStatus, mangler);
        ok &= Slaa(lib, "PQcmdTuples", p.PQcmdTuples, mangler);
        ok &= Slaa(lib, "PQconnectdbParams", p.PQconnectdbParams, mangler);
        ok &= Slaa(lib, "PQconnectionNeedsPassword", p.PQconnectionNeedsPassword, mangler);
        ok &= Slaa(lib, "PQconsumeInput", p.PQconsumeInput, mangler);
        ok &= Slaa(lib, "PQdb", p.PQdb, mangler);
        ok &= Slaa(lib, "PQenterPipelineMode", p.PQenterPipelineMode, mangler);
        ok &= Slaa(lib, "PQerrorMessage", p.PQerrorMessage, mangler);
        ok &= Slaa(lib, "PQescapeIdentifier", p.PQescapeIdentifier, mangler);
        ok &= Slaa(lib, "PQescapeLiteral", p.PQescapeLiteral, mangler);
        ok &= Slaa(lib, "PQexec", p.PQexec, mangler);
        ok &= Slaa(lib, "PQexecParams", p.PQexecParams, mangler);
        ok &= Slaa(lib, "PQexecPrepared", p.PQexecPrepared, mangler);
        ok &= Slaa(lib, "PQexitPipelineMode", p.PQexitPipelineMode, mangler);
        ok &= Slaa(lib, "PQfinish", p.PQfinish, mangler);
        ok &= Slaa(lib, "PQfname", p.PQfname, mangler);
        ok &= Slaa(lib, "PQfreemem", p.PQfreemem, mangler);
        ok &= Slaa(lib, "PQftype", p.PQftype, mangler);
        ok &= Slaa(lib, "PQgetResult", p.PQgetResult, mangler);
        ok &= Slaa(lib, "PQgetisnull", p.PQgetisnull, mangler);
        ok &= Slaa(lib, "PQgetlength", p.PQgetlength, mangler);
        ok &= Slaa(lib, "PQgetvalue", p.PQgetvalue, mangler);
        ok &= Slaa(lib, "PQhost", p.PQhost, mangler);
        ok &= Slaa(lib, "PQnfields", p.PQnfields, mangler);
        ok &= Slaa(lib, "PQnotifies", p.PQnotifies, mangler);
        ok &= Slaa(lib, "PQntuples", p.PQntuples, mangler);
        ok &= Slaa(lib, "PQpipelineStatus", p.PQpipelineStatus, mangler);
        ok &= Slaa(lib, "PQpipelineSync", p.PQpipelineSync, mangler);
        ok &= Slaa(lib, "PQport", p.PQport, mangler);
        ok &= Slaa(lib, "PQprepare", p.PQprepare, mangler);
        ok &= Slaa(lib, "PQreset", p.PQreset, mangler);
        ok &= Slaa(lib, "PQresultErrorField", p.PQresultErrorField, mangler);
        ok &= Slaa(lib, "PQresultStatus", p.PQresultStatus, mangler);
        ok &= Slaa(lib, "PQsendQueryParams", p.PQsendQueryParams, mangler);
        ok &= Slaa(lib, "PQsendQueryPrepared", p.PQsendQueryPrepared, mangler);
        ok &= Slaa(lib, "PQsetNoticeProcessor", p.PQsetNoticeProcessor, mangler);
        ok &= Slaa(lib, "PQsocket", p.PQsocket, mangler);
        ok &= Slaa(lib, "PQstatus", p.PQstatus, mangler);
        ok &= Slaa(lib, "PQtransactionStatus", p.PQtransactionStatus, mangler);
        if (!ok) {
            // Too old a library (pipelines came with PostgreSQL 14): nothing of it is used.
            i.fejl = std::string("PostgreSQL-klientbiblioteket ") + kPq + " er for gammelt (mangler " + mangler +
                     "); kræver version 14 eller nyere";
            i.pq = PqBibliotek{};
            dlclose(lib);
        }
        return i;
    }();
    return indlaest;
}
} // namespace

bool IndlaesPq(std::string& fejl)
{
    const Indlaesning& i = Indlaes();
    fejl = i.fejl;
    return i.fejl.empty();
}

const PqBibliotek& Pq()
{
    return Indlaes().pq;
}
