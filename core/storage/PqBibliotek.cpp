/*
 * Loads libpq at run time and fills a PqBibliotek with pointers to the functions the program
 * calls, which are then used as Pq().PQexec(...) and so on. Tabel hands IndlaesEngang the
 * library's file name, its package name and a filler. It gets back the filled table, or null with
 * the reason in fejl. IndlaesPq reports that outcome, and Pq gives the table to code that
 * IndlaesPq has already let through.
 */
#include "storage/PqBibliotek.h"

#include "base/DelBibliotek.h"

namespace {
// The same library a program linked to libpq would load (Debian's libpq5). An
// older one than PostgreSQL 14's lacks the pipeline functions and is refused.
const PqBibliotek* Tabel(std::string& fejl)
{
    return IndlaesEngang<PqBibliotek>(
        "libpq.so.5", "libpq5",
        [](CDelBibliotek& lib, PqBibliotek& p) {
            // Each text must be spelled as the field it fills, since the field's type is taken
            // from the declaration of that very function in libpq-fe.h. A new function needs both
            // a field in PqBibliotek and a line here.
            lib.Slaa("PQbackendPID", p.PQbackendPID);
            lib.Slaa("PQclear", p.PQclear);
            lib.Slaa("PQcmdStatus", p.PQcmdStatus);
            lib.Slaa("PQcmdTuples", p.PQcmdTuples);
            lib.Slaa("PQconnectdbParams", p.PQconnectdbParams);
            lib.Slaa("PQconnectionNeedsPassword", p.PQconnectionNeedsPassword);
            lib.Slaa("PQconsumeInput", p.PQconsumeInput);
            lib.Slaa("PQdb", p.PQdb);
            lib.Slaa("PQenterPipelineMode", p.PQenterPipelineMode);
            lib.Slaa("PQerrorMessage", p.PQerrorMessage);
            lib.Slaa("PQescapeIdentifier", p.PQescapeIdentifier);
            lib.Slaa("PQescapeLiteral", p.PQescapeLiteral);
            lib.Slaa("PQexec", p.PQexec);
            lib.Slaa("PQexecParams", p.PQexecParams);
            lib.Slaa("PQexecPrepared", p.PQexecPrepared);
            lib.Slaa("PQexitPipelineMode", p.PQexitPipelineMode);
            lib.Slaa("PQfinish", p.PQfinish);
            lib.Slaa("PQfname", p.PQfname);
            lib.Slaa("PQfreemem", p.PQfreemem);
            lib.Slaa("PQftype", p.PQftype);
            lib.Slaa("PQgetResult", p.PQgetResult);
            lib.Slaa("PQgetisnull", p.PQgetisnull);
            lib.Slaa("PQgetlength", p.PQgetlength);
            lib.Slaa("PQgetvalue", p.PQgetvalue);
            lib.Slaa("PQhost", p.PQhost);
            lib.Slaa("PQnfields", p.PQnfields);
            lib.Slaa("PQnotifies", p.PQnotifies);
            lib.Slaa("PQntuples", p.PQntuples);
            lib.Slaa("PQpipelineStatus", p.PQpipelineStatus);
            lib.Slaa("PQpipelineSync", p.PQpipelineSync);
            lib.Slaa("PQport", p.PQport);
            lib.Slaa("PQprepare", p.PQprepare);
            lib.Slaa("PQreset", p.PQreset);
            lib.Slaa("PQresultErrorField", p.PQresultErrorField);
            lib.Slaa("PQresultStatus", p.PQresultStatus);
            lib.Slaa("PQsendQueryParams", p.PQsendQueryParams);
            lib.Slaa("PQsendQueryPrepared", p.PQsendQueryPrepared);
            lib.Slaa("PQsetNoticeProcessor", p.PQsetNoticeProcessor);
            lib.Slaa("PQsocket", p.PQsocket);
            lib.Slaa("PQstatus", p.PQstatus);
            lib.Slaa("PQtransactionStatus", p.PQtransactionStatus);
        },
        fejl);
}
} // namespace

bool IndlaesPq(std::string& fejl)
{
    // Only whether the table exists is returned; the table itself is reached through Pq.
    return Tabel(fejl) != nullptr;
}

const PqBibliotek& Pq()
{
    // The pointer is taken on the first call and kept in a function-local static, which C++
    // initialises once even with several threads. The reason text is dropped here, as the caller
    // has already had it from IndlaesPq.
    static const PqBibliotek* const pq = [] {
        std::string fejl;
        return Tabel(fejl);
    }();
    return *pq;
}
