#pragma once

#include "storage/Sikkerhedskopi.h"

#include <string>

class CDbSession;

// A backup of the open register in the file maal, from either backend: a
// database file through SQLite's online backup (Sikkerhedskopier); a register
// on a server as a new database file made as the program makes one and filled
// with the whole register in one snapshot of the server. The file is written
// as every output file is: under a temporary name, renamed when complete; an
// existing maal is replaced only with overskriv.
KopiResultat SikkerhedskopierRegister(CDbSession& session, const std::string& maal, bool overskriv);
