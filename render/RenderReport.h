#pragma once

#include "CPdfDokument.h"
#include "print/IPageDevice.h"
#include "print/PageSetup.h"
#include "print/PrintCycle.h"
#include "print/RapportValg.h"
#include "reports/RapportKatalog.h"

#include <functional>
#include <string>

class CDbSession;
class QPagedPaintDevice;

// What is printed on a Qt device: a run onto a page device that returns the page count,
// typically one of RapportKatalog or CRapportUdskrivning.
using PageJob = std::function<int(IPageDevice& device)>;

// Paints a job on a printer, a preview's printer or a PDF writer with the paper and
// orientation set on it; the device's own margins are set to zero first. Needs a
// QGuiApplication. Returns the job's page count, or -1 when nothing could be painted.
int RenderReport(QPagedPaintDevice& device, const PageJob& job);

// The reports window's one call: prepares the choice and paints its pages (all of them,
// or a range) on the printer or preview. Failure carries the reason in Danish.
RapportUdfald RenderReport(QPagedPaintDevice& device, CDbSession& session, const RapportValg& valg,
                           const PageSetup& setup, PageRange pages = {});

// The page count of the choice as the device would print it; nothing is painted.
RapportUdfald CountReportPages(QPagedPaintDevice& device, CDbSession& session, const RapportValg& valg,
                               const PageSetup& setup);

// Writes a job to an A4 PDF file at 600 dpi (CPdfDokument), as every output file is
// written (CUdFil). Returns the page count, or -1 when the file could not be written, with
// the reason in fejl ("Filen X kan ikke skrives (disken er fuld).").
int RenderReportPdf(const std::string& path, const PdfValg& valg, const PageJob& job, std::string* fejl = nullptr);
