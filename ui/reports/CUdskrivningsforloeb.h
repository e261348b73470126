#pragma once

#include "print/PageSetup.h"
#include "print/PrintCycle.h"

#include <QElapsedTimer>
#include <QString>

#include <functional>

class CRapportUdskrivning;
struct OptagneSider;
class QPagedPaintDevice;
class QProgressDialog;
class QWidget;

// How drawing a report on a printer, a preview or a PDF file went.
struct Tegneudfald {
    // The device took every page asked for.
    bool ok = false;
    // The user stopped it; the device may hold some pages or none.
    bool afbrudt = false;
    // The pages of the whole report.
    int sider = 0;
};

// Draws a prepared report on a Qt paint device the way the print cycle does, one layout
// pass and then the pages asked for, while a progress box shows how far it has come and
// lets the user stop it. The box appears only when the work takes a moment.
class CUdskrivningsforloeb {
public:
    CUdskrivningsforloeb(QWidget* over, const QString& tekst);
    ~CUdskrivningsforloeb();
    CUdskrivningsforloeb(const CUdskrivningsforloeb&) = delete;
    CUdskrivningsforloeb& operator=(const CUdskrivningsforloeb&) = delete;

    // The report's page count on the device, from a run that draws nothing; 0 when stopped.
    int TaelSider(QPagedPaintDevice& device, CRapportUdskrivning& rapport, const PageSetup& opsaetning);
    // Lays the report out on the device and draws the pages of the range.
    Tegneudfald Tegn(QPagedPaintDevice& device, CRapportUdskrivning& rapport, const PageSetup& opsaetning,
                     PageRange sider = {});

    // Lays the report out on the device and keeps what every page draws, for the preview;
    // false when the user stopped it. While the layout runs, nyeSider is called whenever
    // more pages are finished; it answers true once they are on the screen, which from
    // then on takes the events instead of the progress box.
    bool Optag(QPagedPaintDevice& device, CRapportUdskrivning& rapport, const PageSetup& opsaetning,
               OptagneSider& sider, const std::function<bool()>& nyeSider = {});

    bool Afbrudt() const;

private:
    void Vent();
    void Slut();

    QProgressDialog* m_boks = nullptr;
    QElapsedTimer m_ur;
    bool m_afbrudt = false;
};
