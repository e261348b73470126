#pragma once

#include "print/CPageRecorder.h"
#include "print/CUdskrift.h"
#include "print/IPageDevice.h"
#include "print/PageSetup.h"

#include <functional>

// One run of a report: every line written through the writer, from the title to the
// last total. A run must write the same lines every time, hand the page counter and
// target page on to the writer unchanged, and draw its title only when the target page
// is 1 (WriteTitle(title, targetPage == 1)).
using ReportRun = std::function<void(CUdskrift& udskrift, int& side, int maalside)>;

// The pages to print, first to last, counted from 1; last 0 means to the end. The
// range is cut to the report's pages: a range wholly outside it prints nothing.
struct PageRange {
    int first = 1;
    int last = 0;
};

// The counting run: nothing is drawn; returns the number of pages.
int CountPages(IPageDevice& enhed, const PageSetup& opsaetning, const ReportRun& rapport);

// One layout pass that records what every page draws, measured on enhed; the recording
// holds exactly the report's pages.
void RecordPages(CPageRecorder& optager, const PageSetup& opsaetning, const ReportRun& rapport);

// Prints a report: one recording pass, then each page replayed on the device between
// BeginPage and EndPage. The pages are those a counting run followed by one run per
// page would draw, at the cost of a single run. Returns the number of pages.
int PrintReport(IPageDevice& enhed, const PageSetup& opsaetning, const ReportRun& rapport);

// The same for the pages of a range only (a print dialog's "from page ... to page ...").
// Returns the number of pages of the whole report.
int PrintReportPages(IPageDevice& enhed, const PageSetup& opsaetning, const ReportRun& rapport, PageRange sider);

// The same pages the long way: a counting run, then the whole report once per page with
// that page as the target. Kept as the reference the recording is checked against.
int PrintReportPageByPage(IPageDevice& enhed, const PageSetup& opsaetning, const ReportRun& rapport);
