/*
 * Tests the reports window CUdskrivView that the frame opens for kUdskriftVindue. It covers the
 * company and report lists, the period list built from the company's first fiscal month and the
 * chosen year, and the year and period kept per company. It also covers the selection list with
 * its category boxes and the selection text a report gets from them, how each report limits the
 * groupings, the handling of the document's signals about companies and assets, and the
 * orientation radios that set the frame's shared printer. NytFirma's second argument is the number
 * of assets the company starts with, as the list counts show.
 */
#include "UiFixture.h"

#include "app/CChildFrame.h"
#include "companies/CVirkView.h"
#include "print/CRapportKontekst.h"
#include "reports/CUdskrivView.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>

namespace {
// Looks up a named child; a missing one records a non-fatal failure and returns null.
template <class T> T* Find(QWidget* w, const char* navn)
{
    T* c = w->findChild<T*>(QString::fromLatin1(navn));
    EXPECT_NE(c, nullptr) << navn;
    return c;
}

// Gives the combo's item texts in order; an empty combo gives an empty list.
QStringList Tekster(const QComboBox* c)
{
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l << c->itemText(i);
    return l;
}
} // namespace

class ReportsWindowTest : public UiFixture {
protected:
    // The document's navigation is set first, so the window opens on that company. Pumping lets
    // pending events run before the widgets are read.
    CUdskrivView* Aabn(long firmaId)
    {
        frame->Doc().SetNavigation(firmaId, -1);
        auto* v = static_cast<CUdskrivView*>(frame->OpenWindow(kUdskriftVindue));
        Pump();
        return v;
    }
    // The selection text a report of the window's choice gets.
    std::string UdvalgTekst(const CUdskrivView* v)
    {
        // Builds the report context from the window's current choice. The text is empty when
        // nothing is left out, as with all assets selected.
        CRapportKontekst k;
        std::string fejl;
        EXPECT_TRUE(CRapportKontekst::Forbered(db.session, v->Valg(), k, fejl)) << fejl;
        return k.udvalgTekst;
    }
    void SaetStartMd(long firmaId, int md)
    {
        CFirmaTabel firmaer(db.session);
        CFirma f;
        ASSERT_TRUE(firmaer.Read(firmaId, f));
        // The value 6 gives a fiscal year starting in July, as the period texts in the next test
        // show.
        f.regnskabsmd = md;
        ASSERT_TRUE(firmaer.Save(f, false));
    }
};

TEST_F(ReportsWindowTest, OpensOnTheCompanyChosenInTheCompanyListAndTakesThePrintCommands)
{
    NytFirma("Alfa", 1);
    const long beta = NytFirma("Beta", 2);
    Start();
    auto* liste = Find<QTreeWidget>(Virksomhedsliste(), "virksomheder");
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        if (liste->topLevelItem(i)->text(0) == QStringLiteral("Beta"))
            liste->setCurrentItem(liste->topLevelItem(i));
    ASSERT_EQ(Virksomhedsliste()->ValgtFirma(), beta);
    // The print command is off while the company list is the active window. It comes on with the
    // reports window and goes off again when the company list is opened.
    EXPECT_FALSE(frame->Handling("udskriv")->isEnabled());

    frame->Handling("udskrifter")->trigger();
    Pump();
    auto* v = static_cast<CUdskrivView*>(frame->FindView(kUdskriftVindue));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(frame->RammeFor(v)->windowTitle(), QStringLiteral("Udskrifter"));
    EXPECT_EQ(Tekster(Find<QComboBox>(v, "virksomhed")), (QStringList{"Alfa", "Beta"}));
    EXPECT_EQ(v->Valg().firmaid, beta);
    EXPECT_EQ(Tekster(Find<QComboBox>(v, "udskrift")),
              (QStringList{"Årsregnskab", "Bogføringsbilag", "Aktivliste", "Stamkort", "Tilgangsliste", "Afgangsliste",
                           "Skattemæssig afskrivning", "Regnskabsmæssig og skattemæssig værdi"}));
    // The year of the clock, the whole year, assets one by one, all selected.
    EXPECT_EQ(Find<QSpinBox>(v, "regnskabsaar")->value(), 2006);
    // 19 periods are the whole year, 2 halves, 4 quarters and 12 months (1 + 2 + 4 + 12).
    EXPECT_EQ(Find<QComboBox>(v, "periode")->count(), 19);
    // Beta was made with 2 assets, and both start selected.
    EXPECT_EQ(Find<QListWidget>(v, "udvaelgelse")->selectedItems().size(), 2);
    EXPECT_FALSE(Find<QPushButton>(v, "eksporter")->isVisible());
    EXPECT_TRUE(frame->Handling("udskriv")->isEnabled());
    EXPECT_TRUE(frame->Handling("visudskrift")->isEnabled());

    frame->OpenWindow(kVirksomhedsliste);
    Pump();
    EXPECT_FALSE(frame->Handling("udskriv")->isEnabled());
    // A second command brings the same window forward.
    frame->Handling("udskrifter")->trigger();
    Pump();
    EXPECT_EQ(frame->FindView(kUdskriftVindue), v);
    // The company list and the one reports window: the second command does not open a third.
    EXPECT_EQ(frame->CountWindows(), 2);
}

TEST_F(ReportsWindowTest, PeriodListOfAJulyFiscalYearFollowsTheYear)
{
    const long id = NytFirma("Juli", 1);
    SaetStartMd(id, 6);
    CUdskrivView* v = Aabn(id);
    auto* aar = Find<QSpinBox>(v, "regnskabsaar");
    auto* periode = Find<QComboBox>(v, "periode");
    aar->setValue(2006);
    const QStringList t = Tekster(periode);
    ASSERT_EQ(t.size(), 19);
    // Indexes 3 to 6 hold the quarters and 7 to 18 the months in fiscal order. With a July start,
    // index 7 is July of the chosen year and index 13 is January of the next.
    EXPECT_EQ(t[0], QStringLiteral("Hele året: 1/7 2006 - 30/6 2007"));
    EXPECT_EQ(t[2], QStringLiteral("2. halvår: 1/1 2007 - 30/6 2007"));
    EXPECT_EQ(t[3], QStringLiteral("1. kvartal: 1/7 2006 - 30/9 2006"));
    EXPECT_EQ(t[7], QStringLiteral("juli 2006"));
    EXPECT_EQ(t[12], QStringLiteral("december 2006"));
    EXPECT_EQ(t[13], QStringLiteral("januar 2007"));
    EXPECT_EQ(t[18], QStringLiteral("juni 2007"));

    // Changing the year rebuilds the texts and puts the choice back on the whole year.
    periode->setCurrentIndex(9);
    aar->stepUp();
    EXPECT_EQ(periode->currentIndex(), 0);
    EXPECT_EQ(periode->itemText(0), QStringLiteral("Hele året: 1/7 2007 - 30/6 2008"));
    EXPECT_EQ(periode->itemText(7), QStringLiteral("juli 2007"));
    EXPECT_EQ(aar->minimum(), 1900);
    EXPECT_EQ(aar->maximum(), 2200);

    // Another company's first month gives its own periods.
    const long jan = NytFirma("Januar", 1);
    // The window learns of the new company through this signal; without it findText would not find
    // "Januar".
    emit frame->Doc().FirmaOprettet(jan);
    Find<QComboBox>(v, "virksomhed")->setCurrentIndex(Find<QComboBox>(v, "virksomhed")->findText("Januar"));
    ASSERT_EQ(v->Valg().firmaid, jan);
    // The year 2007 stepped to above carries over, and a January start gives the calendar year
    // with December at index 18.
    EXPECT_EQ(periode->itemText(0), QStringLiteral("Hele året: 1/1 2007 - 31/12 2007"));
    EXPECT_EQ(periode->itemText(18), QStringLiteral("december 2007"));
}

// The year and period chosen for a company come back when the company is chosen again
// and when the window is opened again, while the program runs.
TEST_F(ReportsWindowTest, KeepsYearAndPeriodPerCompany)
{
    const long juli = NytFirma("Juli", 1);
    SaetStartMd(juli, 6);
    const long jan = NytFirma("Januar", 1);
    CUdskrivView* v = Aabn(juli);
    auto* firma = Find<QComboBox>(v, "virksomhed");
    auto* aar = Find<QSpinBox>(v, "regnskabsaar");
    auto* periode = Find<QComboBox>(v, "periode");
    // These choices are stored for Juli and are restored when it is chosen again.
    aar->setValue(2025);
    periode->setCurrentIndex(4); // 2. kvartal

    firma->setCurrentIndex(firma->findText("Januar"));
    ASSERT_EQ(v->Valg().firmaid, jan);
    EXPECT_EQ(aar->value(), 2025); // a company not chosen before keeps the year shown
    // A company chosen for the first time starts on the whole year.
    EXPECT_EQ(periode->currentIndex(), 0);
    aar->setValue(2024);
    periode->setCurrentIndex(18); // december

    firma->setCurrentIndex(firma->findText("Juli"));
    EXPECT_EQ(aar->value(), 2025);
    EXPECT_EQ(periode->currentIndex(), 4);
    // With a July start, the second quarter runs from October to December of the start year.
    EXPECT_EQ(periode->currentText(), QStringLiteral("2. kvartal: 1/10 2025 - 31/12 2025"));
    EXPECT_EQ(v->Valg().aar, 2025);
    EXPECT_EQ(v->Valg().periode, 4);

    // The memory outlives the window: reopening for Januar brings back 2024 and December.
    ASSERT_TRUE(frame->CloseWindow(kUdskriftVindue));
    Pump();
    v = Aabn(jan);
    EXPECT_EQ(v->Valg().firmaid, jan);
    EXPECT_EQ(Find<QSpinBox>(v, "regnskabsaar")->value(), 2024);
    EXPECT_EQ(Find<QComboBox>(v, "periode")->currentText(), QStringLiteral("december 2024"));
    EXPECT_EQ(v->Valg().periode, 18);
}

TEST_F(ReportsWindowTest, SelectionTextsFollowTheListAndTheCategoryBoxes)
{
    const long id = NytFirma("Ti", 10);
    CUdskrivView* v = Aabn(id);
    auto* liste = Find<QListWidget>(v, "udvaelgelse");
    auto* alle = Find<QPushButton>(v, "vaelgalle");
    auto* gruppering = Find<QComboBox>(v, "gruppering");
    ASSERT_EQ(liste->count(), 10);
    // Each asset shows its number, then its name.
    EXPECT_EQ(liste->item(0)->text(), QStringLiteral("1 A1"));
    EXPECT_EQ(UdvalgTekst(v), "");

    liste->item(3)->setSelected(false);
    // The text begins with a space, so it can be appended to the report's heading.
    EXPECT_EQ(UdvalgTekst(v), " for 9 ud af 10 aktiver");
    EXPECT_EQ(v->Valg().aktiver->size(), 9u);
    // The button selects all unless all are already selected, in which case it clears them.
    alle->click(); // not all selected: all become selected
    EXPECT_EQ(liste->selectedItems().size(), 10);
    alle->click(); // all selected: all cleared
    EXPECT_EQ(liste->selectedItems().size(), 0);
    EXPECT_EQ(UdvalgTekst(v), " for 0 ud af 10 aktiver");
    alle->click();

    // Groups: the company has none of its own, so the common groups show, Materiel first.
    auto* immateriel = Find<QCheckBox>(v, "immateriel");
    auto* materiel = Find<QCheckBox>(v, "materiel");
    auto* finansiel = Find<QCheckBox>(v, "finansiel");
    EXPECT_FALSE(materiel->isVisible());
    // Grouping by groups shows the category boxes, with Materiel ticked, and fills the list with
    // its 4 groups.
    gruppering->setCurrentIndex(1);
    EXPECT_TRUE(materiel->isVisible());
    EXPECT_TRUE(materiel->isChecked());
    EXPECT_FALSE(immateriel->isChecked());
    ASSERT_EQ(liste->count(), 4);
    EXPECT_EQ(liste->item(0)->text(), QStringLiteral("Andre anlæg, driftsmateriel og inventar"));
    EXPECT_EQ(UdvalgTekst(v), "");

    // The boxes act as one choice: ticking one unticks the others.
    immateriel->click();
    EXPECT_TRUE(immateriel->isChecked());
    EXPECT_FALSE(materiel->isChecked());
    EXPECT_EQ(liste->count(), 4);
    alle->click(); // no immaterial group
    finansiel->click();
    EXPECT_EQ(liste->count(), 5);
    alle->click(); // no financial group
    EXPECT_EQ(UdvalgTekst(v), " for materielle aktiver");
    // Clicking the ticked box again leaves it the current one.
    finansiel->click();
    EXPECT_TRUE(finansiel->isChecked());
    liste->item(0)->setSelected(true);
    // 13 matches the sum of the 4, 4 and 5 groups the three boxes listed.
    EXPECT_EQ(UdvalgTekst(v), " for 5 ud af 13 hovedgrupper");

    // The asset flags were kept while the groups were chosen.
    gruppering->setCurrentIndex(0);
    // All 10 assets are selected again because of the select-all click made before the groups were
    // chosen.
    EXPECT_EQ(liste->selectedItems().size(), 10);
    EXPECT_FALSE(materiel->isVisible());
}

TEST_F(ReportsWindowTest, ReportChoiceSetsGroupingsCategoriesAndTheExportButton)
{
    const long id = NytFirma("Firma", 3);
    CUdskrivView* v = Aabn(id);
    auto* rapport = Find<QComboBox>(v, "udskrift");
    auto* gruppering = Find<QComboBox>(v, "gruppering");
    auto* liste = Find<QListWidget>(v, "udvaelgelse");
    auto* eksporter = Find<QPushButton>(v, "eksporter");
    auto* materiel = Find<QCheckBox>(v, "materiel");

    gruppering->setCurrentIndex(2);
    rapport->setCurrentIndex(RapportValg::Stamkort);
    EXPECT_EQ(Tekster(gruppering), (QStringList{"Aktiver", "Grupper"}));
    // The removed grouping gives way to grouping by groups.
    EXPECT_EQ(v->Valg().gruppering, RapportValg::Grupper);
    EXPECT_TRUE(materiel->isChecked());

    // The voucher report shows the export button, turns off the category boxes and select-all, and
    // empties the list. Its choice carries no asset or group filter.
    rapport->setCurrentIndex(RapportValg::Bogfoeringsbilag);
    EXPECT_EQ(Tekster(gruppering), (QStringList{"Aktiver", "Grupper", "Grupper og undergrupper"}));
    EXPECT_TRUE(eksporter->isVisible());
    EXPECT_TRUE(eksporter->isEnabled());
    EXPECT_TRUE(gruppering->isEnabled());
    EXPECT_FALSE(materiel->isEnabled());
    EXPECT_FALSE(materiel->isChecked());
    EXPECT_EQ(liste->count(), 0);
    EXPECT_FALSE(Find<QPushButton>(v, "vaelgalle")->isEnabled());
    // The voucher takes every asset whatever the lists say.
    EXPECT_FALSE(v->Valg().aktiver.has_value());
    EXPECT_FALSE(v->Valg().grupper.has_value());
    gruppering->setCurrentIndex(0);
    // Even grouping by assets leaves the list empty for the voucher.
    EXPECT_EQ(liste->count(), 0);

    rapport->setCurrentIndex(RapportValg::Aktivliste);
    EXPECT_FALSE(eksporter->isVisible());
    // Back on the asset list, the export button hides again and the company's 3 assets return.
    EXPECT_EQ(liste->count(), 3);
    EXPECT_TRUE(Find<QPushButton>(v, "vaelgalle")->isEnabled());
}

TEST_F(ReportsWindowTest, FollowsTheDocumentsNewsAboutCompaniesAndAssets)
{
    const long a = NytFirma("Alfa", 2);
    const long b = NytFirma("Beta", 1);
    CUdskrivView* v = Aabn(a);
    auto* liste = Find<QListWidget>(v, "udvaelgelse");
    // The first asset is unticked so the later steps can show that selections survive each signal.
    liste->item(0)->setSelected(false);

    // A new asset comes selected; the flags of the others stay.
    CAktivTabel tabel(db.session);
    CAktiv ny;
    ny.firmaid = a;
    ny.navn = "Ny";
    ny.nr = 3;
    // The asset is stored, then the document's signal is emitted; the window adds it ticked and
    // keeps the others' flags.
    ASSERT_EQ(tabel.Store(ny, true), 1);
    emit frame->Doc().AktivOprettet(a, 0);
    ASSERT_EQ(liste->count(), 3);
    EXPECT_FALSE(liste->item(0)->isSelected());
    EXPECT_TRUE(liste->item(2)->isSelected());
    EXPECT_EQ(liste->item(2)->text(), QStringLiteral("3 Ny"));

    // A company renamed keeps its place in the choice; a company deleted gives way.
    CFirmaTabel firmaer(db.session);
    CFirma f;
    ASSERT_TRUE(firmaer.Read(a, f));
    f.navn = "Zeta";
    ASSERT_TRUE(firmaer.Save(f, false));
    // After the rename the combo is sorted again, putting Zeta after Beta, while the choice and
    // the selections stay.
    emit frame->Doc().FirmaAendret(a);
    auto* firma = Find<QComboBox>(v, "virksomhed");
    EXPECT_EQ(Tekster(firma), (QStringList{"Beta", "Zeta"}));
    EXPECT_EQ(v->Valg().firmaid, a);
    EXPECT_FALSE(liste->item(0)->isSelected());

    ASSERT_EQ(firmaer.Delete(a), 1);
    emit frame->Doc().FirmaSlettet(a);
    EXPECT_EQ(Tekster(firma), (QStringList{"Beta"}));
    // Deleting the chosen company moves the choice to Beta and shows its one asset.
    EXPECT_EQ(v->Valg().firmaid, b);
    EXPECT_EQ(liste->count(), 1);

    ASSERT_EQ(firmaer.Delete(b), 1);
    emit frame->Doc().FirmaSlettet(b);
    // With no company left the choice is -1, the controls are off and the period list is empty.
    EXPECT_EQ(v->Valg().firmaid, -1);
    EXPECT_FALSE(firma->isEnabled());
    EXPECT_FALSE(Find<QComboBox>(v, "udskrift")->isEnabled());
    EXPECT_FALSE(Find<QSpinBox>(v, "regnskabsaar")->isEnabled());
    EXPECT_EQ(Find<QComboBox>(v, "periode")->count(), 0);
}

TEST_F(ReportsWindowTest, OrientationRadiosSetTheProgramsPrinter)
{
    const long id = NytFirma("Firma", 1);
    // The window reads the orientation from the shared printer when it opens, and clicking a radio
    // writes it back there.
    frame->Printer().setPageOrientation(QPageLayout::Landscape);
    CUdskrivView* v = Aabn(id);
    EXPECT_TRUE(Find<QRadioButton>(v, "liggende")->isChecked());
    EXPECT_TRUE(v->Valg().liggende);
    Find<QRadioButton>(v, "staaende")->click();
    EXPECT_EQ(frame->Printer().pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_FALSE(v->Valg().liggende);
}
