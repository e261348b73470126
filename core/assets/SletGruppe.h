#pragma once

#include "storage/CDbSession.h"

// Deleting a group or a subgroup from the groups dialog: its assets lose the
// group first, then the group goes with its subgroups. One transaction; false
// when any step was refused, and then nothing has changed.
bool SletGruppe(CDbSession& session, long gruppeId);
bool SletUndergruppe(CDbSession& session, long undergruppeId);
