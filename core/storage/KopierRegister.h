#pragma once

#include <functional>
#include <string>
#include <vector>

class DbConnection;

enum class RegisterKopiFejl {
    Ingen,
    MaalIkkeTomt,  // the target holds a register and may not be replaced
    SammeDatabase, // source and target are one database
    KildeFormat,   // the source lacks a table or a field of the current layout (an earlier one)
    MaalFormat,    // the target lacks a table or a field the source has
    Database,      // a read, a write or the commit failed
    Kontrol,       // the target does not hold what the source holds afterwards
};

struct RegisterKopiTabel {
    std::string navn;
    long raekker = 0;
};

struct RegisterKopiResultat {
    RegisterKopiFejl fejl = RegisterKopiFejl::Ingen;
    std::string besked;                      // one Danish sentence for the user; "" when copied
    std::vector<RegisterKopiTabel> tabeller; // every table copied, in the order copied
    bool Ok() const { return fejl == RegisterKopiFejl::Ingen; }
};

// Called after every 10,000 rows and at the end of each table with the rows of
// it copied so far.
using RegisterKopiFremgang = std::function<void(const std::string& tabel, long raekker)>;

// Copies the whole register, every row of every table of the program, from
// kilde to maal, on either backend, keeping every id and every value as it is.
// The source is read in one snapshot; the target is written in one transaction
// that also checks, before it commits, that each table holds as many rows as
// the source's and that every numeric column adds up to the same sum. On a
// server the keys made afterwards follow the copied ids. Either the whole
// register is there afterwards, or the target is as it was.
//
// The target must hold the tables in the source's layout (a new database made
// by the program's start). It may hold nothing but the common groups every new
// database starts with; a target holding more is refused unless erstat, which
// deletes its rows in the same transaction. A table the source keeps from an
// earlier layout (the old tax table) is made in the target when missing.
RegisterKopiResultat KopierRegister(DbConnection& kilde, DbConnection& maal, bool erstat,
                                    const RegisterKopiFremgang& fremgang = {});
