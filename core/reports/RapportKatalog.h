#pragma once

#include "print/IRapportAfsnit.h"
#include "print/PageSetup.h"
#include "print/PrintCycle.h"
#include "print/RapportValg.h"

#include <memory>
#include <string>

class CDbSession;
class CSettings;
class IPageDevice;

// How a report run went.
struct RapportUdfald {
    bool ok = false;
    // The pages of the whole report, also when only some of them were printed.
    int sider = 0;
    // Why nothing was printed, in Danish, when ok is false.
    std::string fejl;
};

// The one way to run a report of the reports window: which section prints which report,
// the print settings as the page writer takes them, and the run onto any page device
// (a printer, a PDF file, a text file, a preview). The command line, the desktop program
// and the tests all go through here; a new report needs only its place in RapportValg
// and a case in LavAfsnit.
namespace RapportKatalog {

// A new section for a report of the report list (RapportValg::Rapport); nullptr outside it.
std::unique_ptr<IRapportAfsnit> LavAfsnit(int rapport);

// The report font and page margins of the user's settings.
PageSetup Opsaetning(const CSettings& settings);

// Reads what the choice needs (company, period, selection, the print time from the
// session's clock) and prints its pages onto the device: all of them, or a range.
RapportUdfald Udskriv(CDbSession& session, const RapportValg& valg, const PageSetup& opsaetning, IPageDevice& enhed,
                      PageRange sider = {});

// The same choice measured on the device without drawing anything: its page count.
RapportUdfald TaelSider(CDbSession& session, const RapportValg& valg, const PageSetup& opsaetning, IPageDevice& enhed);

} // namespace RapportKatalog
