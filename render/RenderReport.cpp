#include "RenderReport.h"

#include "CQtPageDevice.h"

#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

int RenderReport(QPagedPaintDevice& device, const PageSetup& setup, const ReportRun& run)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return -1;
    device.setPageMargins(QMarginsF(0, 0, 0, 0));
    CQtPageDevice pages(device);
    const int count = PrintReport(pages, setup, run);
    return pages.Finish() ? count : -1;
}

int RenderReportPdf(const std::string& path, const PageSetup& setup, const ReportRun& run, bool landscape)
{
    QPdfWriter writer(QString::fromStdString(path));
    writer.setCreator("Kvedra");
    writer.setResolution(600);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    return RenderReport(writer, setup, run);
}
