#pragma once

#include <string>

class CDbSession;

enum class KopiFejl {
    Ingen,
    FindesAllerede, // the target exists and may not be overwritten
    SammeFil,       // the target is the database itself (or its log)
    KanIkkeSkrives, // the target or its folder cannot be written
    Database,       // the database could not be read
};

struct KopiResultat {
    KopiFejl fejl = KopiFejl::Ingen;
    std::string besked; // one Danish sentence for the user; "" when the copy is made
    bool Ok() const { return fejl == KopiFejl::Ingen; }
};

// Copies the session's open database to the file maal through SQLite's online
// backup: the copy holds every change committed before it started, also those
// still in the log, and none that another program has not yet committed; the
// other program may go on writing meanwhile. The copy is written as every
// output file is (CUdFil): under a temporary name next to maal, renamed when
// complete and on the disk, so maal is either the old file or the whole copy.
// An existing maal is replaced only with overskriv, and only when it is a
// regular file; the database and its own files never.
KopiResultat Sikkerhedskopier(CDbSession& session, const std::string& maal, bool overskriv);

class CUdFil;
// The words for a backup file the safe writer refused.
KopiResultat SikkerhedskopiAfvist(const CUdFil& fil);
