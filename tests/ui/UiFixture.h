#pragma once

#include "app/CDokumentView.h"
#include "app/CMainFrame.h"
#include "app/CModulKatalog.h"
#include "app/DokumentVinduer.h"
#include "assets/CAktivListe.h"
#include "assets/CHovedView.h"
#include "companies/CFirmaTabel.h"
#include "companies/CFirmaView.h"
#include "companies/CVirkView.h"
#include "settings/CSettings.h"
#include "support/TestDb.h"

#include <QApplication>
#include <QCoreApplication>

#include <memory>

// A main window on a fresh database, shown on the offscreen screen. Start()
// opens the company list as start-up does. Questions are answered OK.
class UiFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.sink.answer = Answer::Ok;
        katalog = CModulKatalog::Find(QString::fromStdString(db.dir.Path()), QString());
        frame = std::make_unique<CMainFrame>(db.session, settings, katalog, db.sink, LavDokumentVindue);
        frame->resize(1100, 800);
        frame->show();
    }
    // Opens the company list as start-up does, on what the database holds now.
    void Start()
    {
        frame->OpenWindow(kVirksomhedsliste);
        Pump();
    }
    void TearDown() override
    {
        frame.reset();
        Pump();
    }
    static void Pump()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // A company with the given name and main assets "A1".."An"; its id.
    long NytFirma(const std::string& navn, int aktiver)
    {
        CFirmaTabel firmaer(db.session);
        CFirma f;
        f.navn = navn;
        firmaer.Save(f, true);
        firmaer.Newest(f);
        CAktivTabel tabel(db.session);
        for (int i = 1; i <= aktiver; ++i) {
            CAktiv a;
            a.firmaid = f.id;
            a.navn = "A" + std::to_string(i);
            tabel.Store(a, true);
        }
        return f.id;
    }
    std::string Tekst(const std::string& sql) { return db.Scalar(sql); }

    // The open window of each kind, or nullptr.
    CVirkView* Virksomhedsliste() const { return static_cast<CVirkView*>(frame->FindView(kVirksomhedsliste)); }
    CFirmaView* FirmaVindue() const { return static_cast<CFirmaView*>(frame->FindView(kFirmaVindue)); }
    CHovedView* AktivVindue() const { return static_cast<CHovedView*>(frame->FindView(kAktivVindue)); }

    TestDb db;
    CSettings settings;
    CModulKatalog katalog;
    std::unique_ptr<CMainFrame> frame;
};
