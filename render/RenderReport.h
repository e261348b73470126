#pragma once

#include "print/PageSetup.h"
#include "print/PrintCycle.h"

#include <string>

class QPagedPaintDevice;

// Prints a report on a printer or PDF writer with the paper and orientation set on it;
// the device's own margins are set to zero first. Needs a QGuiApplication. Returns the
// number of pages, or -1 when nothing could be painted.
int RenderReport(QPagedPaintDevice& device, const PageSetup& setup, const ReportRun& run);

// Writes a report to an A4 PDF file at 600 dpi. Returns the number of pages, or -1 when
// the file could not be written.
int RenderReportPdf(const std::string& path, const PageSetup& setup, const ReportRun& run, bool landscape = false);
