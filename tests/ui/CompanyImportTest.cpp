/*
 * Tests importing assets from semicolon-separated files through the company window's import
 * dialog. It also checks that an asset typed on the asset window's pages, and the same asset read
 * from a file, end with the same stored schedule. The fixture opens the company window and
 * replaces the file chooser with one that returns a fixed path. It then fills in the modal dialog
 * from a zero-delay timer, so the test can act while the click that opened it waits. Afterwards
 * the tests count rows in aktiv, tidl_afskriv, aktion and afskriv, and read the company window and
 * the company list.
 */
#include "UiFixture.h"

#include "assets/CHovedView.h"
#include "assets/CStamdataDlg.h"
#include "base/CDatoFelt.h"
#include "base/CFeltEdit.h"
#include "companies/CFirmaView.h"
#include "companies/CImportDlg.h"
#include "companies/CVirkView.h"
#include "import/CAktivImport.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

namespace {
class CompanyImportTest : public UiFixture {
protected:
    // Asset -1 in the navigation, and Pump, so that FirmaVindue finds the opened window.
    CFirmaView* AabnFirma(long firmaId)
    {
        Start();
        frame->Doc().SetNavigation(firmaId, -1);
        frame->OpenWindow(kFirmaVindue);
        Pump();
        return FirmaVindue();
    }
    // "Importer aktiver..." on the file; `fyld` gets the dialog while it shows.
    // A dialog still open afterwards is cancelled.
    bool Importer(CFirmaView* v, const std::string& fil, const std::function<void(QDialog*)>& fyld)
    {
        // The chooser is replaced so that the click reads the given file without a file dialog.
        v->SaetImportFilVaelger([fil] { return QString::fromStdString(fil); });
        bool vist = false;
        // The zero timer runs once the event loop runs again, which is while the modal dialog
        // shows; with no modal dialog the lambda does nothing and vist stays false.
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dlg)
                return;
            vist = true;
            fyld(dlg);
            // A dialog that fyld left open is rejected, so the click can return.
            if (dlg->isVisible())
                dlg->reject();
        });
        v->findChild<QPushButton*>("importer")->click();
        Pump();
        return vist;
    }
};

TEST_F(CompanyImportTest, FejlVisesFoerNogetGemmesOgEnGodFilGemmesOgVises)
{
    const long firma = NytFirma("Tømrer ApS", 1);
    CFirmaView* v = AabnFirma(firma);
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->Liste()->topLevelItemCount(), 1);

    const std::string fejl = db.dir.File("fejl.csv");
    WriteFile(fejl, "Nr;Navn;Købsdato;Købspris;Levetid\n"
                    "1;Bil;31-02-2020;12.000 kr;5\n"
                    "5;Bord;01-01-2021;4.000;3\n");
    ASSERT_TRUE(Importer(v, fejl, [](QDialog* d) {
        EXPECT_EQ(d->findChild<QTableWidget*>("raekker")->rowCount(), 2);
        QListWidget* liste = d->findChild<QListWidget*>("fejl");
        ASSERT_EQ(liste->count(), 3);
        EXPECT_EQ(liste->item(0)->text(), "linje 2, kolonne \"Nr\": nummer 1 findes allerede i firmaet");
        EXPECT_EQ(liste->item(1)->text(), "linje 2, kolonne \"Købsdato\": \"31-02-2020\" er ikke en gyldig dato");
        // With errors shown, gem is disabled, so the company still has only its one asset.
        EXPECT_FALSE(d->findChild<QPushButton*>("gem")->isEnabled());
    }));
    EXPECT_EQ(db.Count("select count(*) from aktiv"), 1);

    const std::string god = db.dir.File("god.csv");
    // Assets 2 and 5 plus the existing one make the three main assets counted below; Bil's 24.000
    // under Afskrivning 2020 is the single earlier-year row.
    WriteFile(god, "Nr;Navn;Købsdato;Købspris;Levetid;Afskrivning 2020\n"
                   "2;Bil;15-01-2020;120.000;5;24.000\n"
                   "5;Bord;01-01-2021;4.000;3;\n");
    const std::string aktioner = db.dir.File("aktioner.csv");
    // The second action names asset 9, which is not in the asset file, so loading the actions
    // gives one error.
    WriteFile(aktioner, "Nr;Aktion;Dato;Beløb\n2;Opskrivning;01-03-2022;10.000\n9;Opskrivning;01-03-2022;1\n");
    ASSERT_TRUE(Importer(v, god, [&](QDialog* d) {
        EXPECT_EQ(d->findChild<QListWidget*>("fejl")->count(), 0);
        // An action file with a fault stops the store until it is corrected.
        auto* dlg = qobject_cast<CImportDlg*>(d);
        ASSERT_NE(dlg, nullptr);
        dlg->SaetAktionsfilVaelger([&] { return QString::fromStdString(aktioner); });
        d->findChild<QPushButton*>("aktionsfil")->click();
        QListWidget* fejl = d->findChild<QListWidget*>("fejl");
        ASSERT_EQ(fejl->count(), 1);
        EXPECT_EQ(fejl->item(0)->text(),
                  "aktioner.csv: linje 3, kolonne \"Nr\": aktiv nummer 9 står ikke i aktivfilen");
        EXPECT_FALSE(d->findChild<QPushButton*>("gem")->isEnabled());
        // Rewritten without that line and loaded again, the error list empties and gem can store.
        WriteFile(aktioner, "Nr;Aktion;Dato;Beløb\n2;Opskrivning;01-03-2022;10.000\n");
        d->findChild<QPushButton*>("aktionsfil")->click();
        EXPECT_EQ(fejl->count(), 0);
        d->findChild<QPushButton*>("gem")->click();
        EXPECT_EQ(d->result(), QDialog::Accepted);
    }));
    EXPECT_EQ(db.Count("select count(*) from aktiv where hovedaktiv = -1"), 3);
    EXPECT_EQ(db.Count("select count(*) from tidl_afskriv"), 1);
    // The Opskrivning of 10.000 is stored as an action of type 1 with amount 10000.
    EXPECT_EQ(db.Count("select count(*) from aktion where type = 1 and beloeb = 10000"), 1);
    EXPECT_GT(db.Count("select count(*) from afskriv"), 0);
    // The company window and the company list learnt of the new assets.
    ASSERT_EQ(v->Liste()->topLevelItemCount(), 3);
    EXPECT_EQ(v->Liste()->topLevelItem(1)->text(1), "Bil");
    CVirkView* liste = Virksomhedsliste();
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->Liste()->topLevelItem(0)->text(2), "3");
}

// The same asset typed on the pages of the asset window -- master data, life,
// "Beregn forløb", "Indtast afskrivninger" -- and read from a file: the stored
// schedules and earlier years are the same.
TEST_F(CompanyImportTest, EtAktivTastetPaaSideneOgDetSammeFraEnFilFaarSammeForloeb)
{
    // One company gets its asset by typing; the other starts with no assets and gets it from a
    // file.
    const long haand = NytFirma("I hånden", 1);
    const long fil = NytFirma("Fra fil", 0);
    Start();
    frame->Doc().SetNavigation(haand, -1);
    frame->OpenWindow(kAktivVindue);
    Pump();
    CHovedView* v = AktivVindue();
    ASSERT_NE(v, nullptr);
    CStamdataDlg* s = v->Stamdata();
    s->findChild<CFeltEdit*>("navn")->setText("Kompressor");
    s->findChild<CDatoFelt*>("koebt")->SetDato(CDato::FraDato(2003, 3, 15));
    s->findChild<CFeltEdit*>("fkoebt")->setText("24.000,00");
    emit s->findChild<CFeltEdit*>("fkoebt")->forladt();
    QComboBox* gruppe = s->findChild<QComboBox*>("gruppe");
    // Choosing this group fills in the life, shown as 5 years on the depreciation page.
    const int g = gruppe->findText("Materiel:  Produktionsanlæg og maskiner");
    ASSERT_GE(g, 0);
    gruppe->setCurrentIndex(g);
    emit gruppe->activated(g);
    QWidget* side = v->findChild<QWidget*>("afskrivning");
    v->findChild<QTabWidget*>("egenskaber")->setCurrentWidget(side);
    Pump();
    EXPECT_EQ(side->findChild<QLineEdit*>("levetidAar")->text(), "5");
    side->findChild<QPushButton*>("beregn")->click();
    bool vist = false;
    // The zero timer fills in the modal dialog that indtast opens: earlier-year amounts 3.000 and
    // 4.800,00, then ok.
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dlg)
            return;
        vist = true;
        dlg->findChild<QLineEdit*>("beloeb0")->setText("3.000");
        dlg->findChild<QLineEdit*>("beloeb1")->setText("4.800,00");
        dlg->findChild<QPushButton*>("ok")->click();
    });
    side->findChild<QPushButton*>("indtast")->click();
    ASSERT_TRUE(vist);
    // Closing the window lets it store before the tables are read.
    frame->CloseWindow(kAktivVindue);
    Pump();

    CAktivImport imp(db.session, fil);
    // The same data as a file: the group given by name and the two earlier years as columns.
    ASSERT_TRUE(imp.Laes("Nr;Navn;Købsdato;Købspris;Gruppe;Afskrivning 2003;Afskrivning 2004\n"
                         "1;Kompressor;15-03-2003;24.000;Produktionsanlæg og maskiner;3.000;4.800\n"));
    std::string aarsag;
    // aarsag carries the reason into the failure report if Gem fails.
    ASSERT_TRUE(imp.Gem(aarsag)) << aarsag;

    CAktivTabel tabel(db.session);
    CAktiv tastet, indlaest;
    ASSERT_TRUE(tabel.Load(db.Count("select id from aktiv where firmaid = " + std::to_string(haand)), tastet));
    ASSERT_TRUE(tabel.Load(imp.GemteIds().front(), indlaest));
    // Both sides should have two earlier years, compared by year and amount; then life and group
    // are compared, and each schedule line field by field, with more than twelve lines required.
    EXPECT_EQ(tastet.tidlAfskriv.size(), 2u);
    ASSERT_EQ(indlaest.tidlAfskriv.size(), tastet.tidlAfskriv.size());
    for (size_t i = 0; i < tastet.tidlAfskriv.size(); ++i) {
        EXPECT_EQ(indlaest.tidlAfskriv[i].aar, tastet.tidlAfskriv[i].aar);
        EXPECT_EQ(indlaest.tidlAfskriv[i].afskriv, tastet.tidlAfskriv[i].afskriv);
    }
    EXPECT_EQ(indlaest.levetid, tastet.levetid);
    EXPECT_EQ(indlaest.hovedgrp, tastet.hovedgrp);
    ASSERT_GT(tastet.linjer.size(), 12u);
    ASSERT_EQ(indlaest.linjer.size(), tastet.linjer.size());
    for (size_t i = 0; i < tastet.linjer.size(); ++i) {
        const CAfskrivLinje &a = tastet.linjer[i], &b = indlaest.linjer[i];
        EXPECT_TRUE(a.anskaf == b.anskaf && a.afskriv == b.afskriv && a.afskrest == b.afskrest && a.bogf == b.bogf &&
                    a.md == b.md && a.aar == b.aar)
            << "linje " << i;
    }
}
} // namespace
