#pragma once

#include "CliCommand.h"
#include "start/CDatabaseStart.h"
#include "storage/CDbSession.h"

// Opens the command's database the way the program starts (tables, default
// groups, upgrades). A missing file is created only when create is true. On
// failure one Danish line goes to stderr and false comes back.
bool CliOpenDatabase(CliContext& ctx, CDbSession& session, bool create = false, CStartResultat* result = nullptr);
// Opens the command's database as it is, without making tables or upgrading
// (for commands that only copy it); errors as for CliOpenDatabase.
bool CliOpenAsIs(CliContext& ctx, CDbSession& session);
// The database as the user may see it: the file, or the server's address
// without a password.
std::string CliDbNavn(const CliContext& ctx);
// Whether this user may store in the company (-1: a new company, or the
// common groups); says why not on stderr otherwise (read access only).
bool CliKanGemme(CDbSession& session, long firmaid);
// Checks that a company exists; prints the error otherwise.
bool CliCheckCompany(CDbSession& session, long firmaid);
// Names on stderr every asset of the company whose stored values cannot be
// computed with (at most a few hundred lines, then how many more); a run then
// leaves them out of its figures and must not end as a success. Their number.
size_t CliUlaeselige(CDbSession& session, long firmaid);
// The end of a run that left such assets out: the message, and 1; 0 without any.
int CliUlaeseligeSlut(size_t antal);
