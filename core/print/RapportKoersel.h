#pragma once

#include "print/PrintCycle.h"

class CRapportKontekst;
class IRapportAfsnit;

// The report routine of the reports window: the common start of every report (the
// section's title, drawn on page 1 only; the header line with company and print time;
// one blank line) followed by the section's own lines. Both objects must outlive the
// returned run, which the print cycle calls once per pass.
ReportRun RapportKoersel(const CRapportKontekst& kontekst, IRapportAfsnit& afsnit);
