#pragma once

#include "base/IMessageSink.h"
#include "settings/CBogfEksportLayout.h"
#include "voucher/CBogfLinie.h"
#include "voucher/IExportTarget.h"
#include "voucher/IFilFindesValg.h"

#include <vector>

enum class EksportResultat {
    Dannet,       // the file was written
    IntetFilnavn, // no file name in the layout
    IngenFelter,  // no fields in the layout
    Afbrudt,      // the user chose not to touch the existing file
    Fejl          // the file could not be created, opened or written
};

// Writes the voucher lines to the layout's file, one line each with CR LF,
// after asking whether an existing file is overwritten or extended. Tells
// the user the outcome through the sink (nothing when cancelled), a failure
// with the target's reason when it has one. What a target keeps of a failed
// export is the target's: a file on disk stays as it was before.
EksportResultat EksporterBogfoering(const std::vector<CBogfLinie>& linier, const CBogfEksportLayout& layout,
                                    IExportTarget& maal, IFilFindesValg& valg, IMessageSink& sink);

// The same, into the file system; the files in beskyttede (the database's own) are never
// written, nor those of any database the program has open.
EksportResultat EksporterBogfoering(const std::vector<CBogfLinie>& linier, const CBogfEksportLayout& layout,
                                    IFilFindesValg& valg, IMessageSink& sink,
                                    const std::vector<std::string>& beskyttede = {});
