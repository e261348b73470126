#include "RenderReport.h"

#include "CPdfDokument.h"
#include "CQtPageDevice.h"
#include "CUdFilDevice.h"
#include "reports/CRapportUdskrivning.h"

#include <QGuiApplication>
#include <QMarginsF>
#include <QPdfWriter>

#include <algorithm>

namespace {
bool HarGuiApp()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

// Whether a range leaves at least one of the report's pages to print.
bool NogetAtUdskrive(PageRange pages, int count)
{
    const int last = pages.last <= 0 ? count : std::min(pages.last, count);
    return std::max(1, pages.first) <= last;
}

// Paints a prepared report; a failure says why.
RapportUdfald Paint(QPagedPaintDevice& device, CRapportUdskrivning& rapport, const PageSetup& setup, PageRange pages)
{
    RapportUdfald udfald;
    int count = 0;
    const int painted = RenderReport(device, [&](IPageDevice& d) {
        count = rapport.Udskriv(d, setup, pages);
        return count;
    });
    udfald.sider = count;
    udfald.ok = painted >= 0;
    if (!udfald.ok)
        udfald.fejl = count > 0 && !NogetAtUdskrive(pages, count)
                          ? "Udskriften har kun " + std::to_string(count) + (count == 1 ? " side." : " sider.")
                          : "Udskriften kunne ikke dannes.";
    return udfald;
}
} // namespace

int RenderReport(QPagedPaintDevice& device, const PageJob& job)
{
    if (!HarGuiApp())
        return -1;
    device.setPageMargins(QMarginsF(0, 0, 0, 0));
    CQtPageDevice pages(device);
    const int count = job(pages);
    return pages.Finish() ? count : -1;
}

RapportUdfald RenderReport(QPagedPaintDevice& device, CDbSession& session, const RapportValg& valg,
                           const PageSetup& setup, PageRange pages)
{
    RapportUdfald udfald;
    CRapportUdskrivning rapport;
    if (!rapport.Forbered(session, valg, udfald.fejl))
        return udfald;
    return Paint(device, rapport, setup, pages);
}

RapportUdfald CountReportPages(QPagedPaintDevice& device, CDbSession& session, const RapportValg& valg,
                               const PageSetup& setup)
{
    RapportUdfald udfald;
    if (!HarGuiApp()) {
        udfald.fejl = "Udskriften kunne ikke dannes.";
        return udfald;
    }
    device.setPageMargins(QMarginsF(0, 0, 0, 0));
    CQtPageDevice pages(device);
    return RapportKatalog::TaelSider(session, valg, setup, pages);
}

int RenderReportPdf(const std::string& path, const PdfValg& valg, const PageJob& job, std::string* fejl)
{
    // Streamed into a temporary file beside the target, which takes the target's place
    // only when the whole PDF is on the disk: a full disk or a stopped job leaves an
    // earlier file whole.
    CUdFil fil(path);
    int sider = -1;
    if (fil.Aabn()) {
        CUdFilDevice enhed(fil);
        CPdfDokument pdf(enhed, valg);
        sider = RenderReport(pdf.Writer(), job);
        if (sider >= 0 && (!pdf.Afslut() || enhed.Fejlet() || !fil.Afslut()))
            sider = -1;
    }
    if (sider < 0) {
        if (fejl)
            *fejl = fil.Fejl() == UdFilFejl::Ingen ? "Udskriften kunne ikke dannes." : fil.Besked();
        fil.Afbryd();
    }
    return sider;
}
