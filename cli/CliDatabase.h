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
// Checks that a company exists; prints the error otherwise.
bool CliCheckCompany(CDbSession& session, long firmaid);
