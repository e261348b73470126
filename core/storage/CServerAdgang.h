#pragma once

#include "storage/CDbSession.h"
#include "storage/DbValue.h"

#include <string>
#include <vector>

// One statement of an access change: server SQL as written (names quoted by the
// server's own rules), or a statement with "?" for the bound values.
struct CAdgangSaetning {
    std::string sql;
    std::vector<DbValue> parametre;
    bool bundet = false;
};

// One grant as the table adgang keeps it.
struct CAdgangRaekke {
    std::string rolle;
    long firmaid = -1; // -1: every company
    std::string firmanavn;
    bool skrive = false;
};

// Who may see and change which companies of a register on a PostgreSQL server.
// Each accountant has a role of their own; the table adgang says which
// companies it sees, and whether it may change them. Row-level security on
// every table of the register lets a role see only the rows of its companies
// (the common groups of every company as well), and refuses a change to a
// company it may only read with an error, never by changing nothing. The
// owner of the tables, the administrator who made the register, sees and
// changes everything. Role names are quoted as identifiers by libpq; every
// value is bound.
class CServerAdgang {
public:
    explicit CServerAdgang(CDbSession& session);

    bool RolleFindes(const std::string& rolle);
    bool FirmaFindes(long firmaid);
    // The role that owns the register's tables.
    std::string Ejer();

    // Gives the role the company (-1: every company), to read or to change,
    // with the table privileges that follow; sets up the access control first
    // (again, harmlessly, when it is there: tables made since are covered).
    std::vector<CAdgangSaetning> Tildel(const std::string& rolle, long firmaid, bool skrive);
    // Takes the company (-1: everything the role was given) away again.
    std::vector<CAdgangSaetning> Fratag(const std::string& rolle, long firmaid);
    // The grants, by role and company.
    std::vector<CAdgangRaekke> Roller();
    static const char* RollerSql();

    // The statements as a script for psql, the bound values written as literals.
    std::string Script(const std::vector<CAdgangSaetning>& saetninger) const;
    // Runs them in one transaction; false with the server's reason.
    bool Udfoer(const std::vector<CAdgangSaetning>& saetninger, std::string& fejl);

private:
    bool HarAdgangTabel();
    std::vector<CAdgangSaetning> Opsaetning();
    std::vector<CAdgangSaetning> Rettigheder(const std::string& rolle, bool nogen, bool skrive);
    // The register's tables present in the schema, adgang not counted.
    std::vector<std::string> Tabeller();
    std::string Navn(const std::string& navn) const;

    CDbSession& m_session;
    std::string m_schema; // quoted
};
