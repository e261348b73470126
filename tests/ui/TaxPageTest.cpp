/*
 * Drives the tax page of the asset window through UiFixture and compares it with the database and
 * the command-line tool. The fixture stores assets and tax years directly, opens the asset window
 * with the tax page in front, and finds controls by object name. ListeTekst renders the year list
 * as the tab-separated text CliVis gets from the tool, so each test can compare page and tool line
 * by line. NytAar answers the modal year dialog from a zero-delay timer, while db.sink.answer
 * answers the question about all assets.
 */
#include "UiFixture.h"

#include "app/CRavnikDoc.h"
#include "assets/CDataPropertySheet.h"
#include "assets/CHovedView.h"
#include "assets/CStamdataDlg.h"
#include "support/TempDir.h"
#include "tax/CSkatDlg.h"
#include "tax/CSkatTabel.h"
#include "tax/CVaelgAarDlg.h"
#include "tax/CVaerdiFelt.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <ostream>

// Failures print the text, not the bytes.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

class TaxPageTest : public UiFixture {
protected:
    // The defaults give an asset bought for 120000 with no group, sale or actions; tests set only
    // the fields they need with designated initialisers.
    struct Aktiv {
        CDato koebt = CDato::FraDato(2005, 3, 1);
        double fkoebt = 120000.0;
        std::string gruppe{}; // a common group by name, "" none
        CDato solgt{};
        double fsolgt = 0.0;
        bool straks = false;
        std::vector<CAktion> aktioner{};
        bool hovedaktiv = true;
    };

    void SetUp() override
    {
        UiFixture::SetUp();
        // Each test works in one new company that has no assets.
        firmaId = NytFirma("Smed ApS", 0);
    }

    long GruppeId(const std::string& navn)
    {
        // Common groups are the rows with firmaid -1; the name is placed into the SQL text as
        // given.
        return db.Count("select id from gruppe where navn = '" + navn + "' and firmaid = -1");
    }

    // Stores an asset as the program does: a new asset gets today's date
    // first, so its own purchase date and actions are set afterwards.
    long NytAktiv(const Aktiv& a)
    {
        CAktivTabel tabel(db.session);
        CAktiv ny;
        ny.firmaid = firmaId;
        ny.navn = "Aktiv";
        ny.hovedaktiv = a.hovedaktiv;
        EXPECT_TRUE(tabel.Store(ny, true));
        ny.koebt = a.koebt;
        ny.fkoebt = a.fkoebt;
        // An empty group name stores -1, meaning no group.
        ny.hovedgrp = a.gruppe.empty() ? -1 : GruppeId(a.gruppe);
        ny.solgt = a.solgt;
        ny.fsolgt = a.fsolgt;
        ny.straks = a.straks;
        for (const CAktion& ak : a.aktioner)
            ny.IndsaetAktion(ak);
        EXPECT_TRUE(tabel.Store(ny, false));
        // The id comes from the first Store, which the second Store then updates.
        return ny.id;
    }

    long NytSkatAar(long aktivId, int aar, double primo, double pct, double afskriv, double ultimo, double til)
    {
        CSkatTabel skat(db.session);
        CSkatAar s;
        s.aktivid = aktivId;
        s.aar = aar;
        s.primo = primo;
        s.til = til;
        s.pct = pct;
        s.afskriv = afskriv;
        s.ultimo = ultimo;
        EXPECT_TRUE(skat.Save(s, true));
        // Returns the id of the row just saved.
        return static_cast<long>(skat.LastNewId());
    }

    std::vector<CSkatAar> Aar(long aktivId)
    {
        CSkatTabel skat(db.session);
        return skat.LoadForAktiv(aktivId);
    }

    // The asset window on the asset, with the tax page in front.
    CSkatDlg* AabnSkat(long aktivId)
    {
        Start();
        frame->Doc().SetNavigation(firmaId, aktivId);
        frame->OpenWindow(kAktivVindue);
        Pump();
        // vindue is kept for tests that switch pages, save or close the asset through it.
        vindue = AktivVindue();
        EXPECT_NE(vindue, nullptr);
        CSkatDlg* side = vindue->findChild<CSkatDlg*>("skat");
        EXPECT_NE(side, nullptr);
        vindue->Sheet()->setCurrentWidget(side);
        Pump();
        return side;
    }

    template <class T> static T* Felt(QWidget* side, const char* navn)
    {
        T* w = side->findChild<T*>(QString::fromLatin1(navn));
        // A missing control fails the test, but the pointer is still returned.
        EXPECT_NE(w, nullptr) << navn;
        return w;
    }
    static QTreeWidget* Liste(QWidget* side) { return Felt<QTreeWidget>(side, "afskrivninger"); }

    // The list as the command line prints it: columns by TAB, one line a row.
    static std::string ListeTekst(QWidget* side)
    {
        std::string ud;
        QTreeWidget* liste = Liste(side);
        // In these rows the columns after the year are the opening balance, the closing balance,
        // op and afskriv, as the stored values in SwitchingToBeloebKeepsTheAmount show.
        for (int r = 0; r < liste->topLevelItemCount(); ++r) {
            for (int k = 0; k < liste->columnCount(); ++k)
                ud += (k ? "\t" : "") + liste->topLevelItem(r)->text(k).toStdString();
            ud += "\n";
        }
        return ud;
    }
    std::string CliVis(long aktivId)
    {
        std::string ud, fejl;
        // The tool must exit with 0; its error output is printed if it does not.
        EXPECT_EQ(RunCommand(std::string(KVEDRA_CLI_PATH) + " --db " + db.path + " tax show --asset " +
                                 std::to_string(aktivId),
                             &ud, &fejl),
                  0)
            << fejl;
        return ud;
    }

    // Clicks "Nyt år"; when "Vælg år" comes up, svar answers it (it gets the dialog).
    void NytAar(QWidget* side, std::function<void(CVaelgAarDlg*)> svar = {})
    {
        bool spurgt = false;
        if (svar) {
            // click() below blocks in the dialog's modal loop, so the timer fires inside it and
            // svar can close the dialog. spurgt records that the dialog came up.
            QTimer::singleShot(0, [&] {
                auto* dlg = qobject_cast<CVaelgAarDlg*>(QApplication::activeModalWidget());
                ASSERT_NE(dlg, nullptr);
                spurgt = true;
                svar(dlg);
            });
        }
        Felt<QPushButton>(side, "nytaar")->click();
        Pump();
        // Without svar no dialog is expected, only the question sent to the sink.
        if (svar) {
            EXPECT_TRUE(spurgt);
        }
    }
    static void SkrivAar(CVaelgAarDlg* dlg, const QString& aar)
    {
        // The year field's own line edit is selected in full, so the typed year replaces the
        // proposed one.
        QLineEdit* e = dlg->AarFelt()->findChild<QLineEdit*>();
        e->selectAll();
        QTest::keyClicks(e, aar);
    }
    // Types into an amount field and leaves it.
    static void Skriv(QWidget* side, const char* navn, const QString& tekst)
    {
        auto* e = Felt<CFeltEdit>(side, navn);
        e->selectAll();
        QTest::keyClicks(e, tekst);
        // Emitted by hand because focus is never moved away in the test.
        emit e->forladt();
    }

    long firmaId = -1;
    CHovedView* vindue = nullptr;
};

TEST_F(TaxPageTest, TheFirstYearIsChosenInVaelgAar)
{
    const long id = NytAktiv({.gruppe = "Produktionsanlæg og maskiner"});
    CSkatDlg* side = AabnSkat(id);
    EXPECT_EQ(Liste(side)->topLevelItemCount(), 0);
    // With no year, the year-bound controls are disabled and the part text is hidden.
    EXPECT_FALSE(Felt<QRadioButton>(side, "saldo")->isEnabled());
    EXPECT_FALSE(Felt<QLineEdit>(side, "op")->isEnabled());
    EXPECT_FALSE(Felt<QLabel>(side, "deltekst")->isVisibleTo(side));
    EXPECT_FALSE(Felt<QPushButton>(side, "sletaar")->isEnabled());

    // Cancelled: nothing made, nothing said. The field starts at the year of purchase.
    db.sink.answer = Answer::No;
    NytAar(side, [](CVaelgAarDlg* dlg) {
        EXPECT_EQ(dlg->windowTitle(), "Vælg år");
        EXPECT_EQ(dlg->AarFelt()->text(), "2005");
        dlg->findChild<QPushButton*>("afbryd")->click();
    });
    EXPECT_TRUE(Aar(id).empty());
    EXPECT_TRUE(db.sink.entries.empty());

    // Worked numbers: 120000 at 25 % writes off 30000, leaving 90000 at the end of the first year.
    NytAar(side, [](CVaelgAarDlg* dlg) {
        SkrivAar(dlg, "2005");
        dlg->findChild<QPushButton*>("ok")->click();
    });
    ASSERT_EQ(Aar(id).size(), 1u);
    EXPECT_EQ(ListeTekst(side), "2005\t0,00\t90.000,00\t0,00\t30.000,00\n");
    EXPECT_EQ(ListeTekst(side), CliVis(id));
    EXPECT_EQ(Felt<QLineEdit>(side, "skataar")->text(), "2005");
    EXPECT_TRUE(Felt<QRadioButton>(side, "saldo")->isChecked());
    EXPECT_EQ(Felt<QLineEdit>(side, "pct")->text(), "25");
    EXPECT_EQ(Felt<QLineEdit>(side, "tilgang")->text(), "120.000,00");
    EXPECT_TRUE(Felt<QLineEdit>(side, "pct")->isEnabled());
    EXPECT_FALSE(Felt<QLineEdit>(side, "beloeb")->isEnabled());
    // The question about all assets is asked only after OK, not after cancelling.
    ASSERT_EQ(db.sink.entries.size(), 1u);
    EXPECT_EQ(db.sink.entries[0].caption, "Nyt år for alle aktiver");
    EXPECT_EQ(db.sink.entries[0].text, "Skal 2005 dannes for alle aktiver i virksomheden?");
}

// A machine bought 15/8-2025 in a July fiscal year belongs to 2025/26: "Vælg år" proposes
// 2025, and OK makes that year with the purchase in it.
TEST_F(TaxPageTest, VaelgAarProposesTheFiscalYearOfThePurchase)
{
    CFirmaTabel firmaer(db.session);
    CFirma f;
    ASSERT_TRUE(firmaer.Read(firmaId, f));
    // With the company's regnskabsmd changed, a purchase can fall in a fiscal year that starts in
    // one calendar year and ends in the next.
    f.regnskabsmd = 6;
    ASSERT_TRUE(firmaer.Save(f, false));
    const long id = NytAktiv({.koebt = CDato::FraDato(2025, 8, 15), .gruppe = "Produktionsanlæg og maskiner"});
    CSkatDlg* side = AabnSkat(id);
    db.sink.answer = Answer::No;
    NytAar(side, [](CVaelgAarDlg* dlg) {
        EXPECT_EQ(dlg->AarFelt()->text(), "2025");
        dlg->findChild<QPushButton*>("ok")->click();
    });
    ASSERT_EQ(Aar(id).size(), 1u);
    EXPECT_EQ(Aar(id)[0].aar, 2025);
    EXPECT_EQ(Aar(id)[0].til, 120000.0);
    // Such a year is shown with both calendar years.
    EXPECT_EQ(Felt<QLineEdit>(side, "skataar")->text(), "2025/26");
}

TEST_F(TaxPageTest, NextYearForAllAssetsReachesEveryPageShowingThem)
{
    const long a = NytAktiv({.fkoebt = 10000.0});
    const long b = NytAktiv({.fkoebt = 20000.0});
    NytSkatAar(a, 2005, 0.0, 0.0, 0.0, 10000.0, 10000.0);
    NytSkatAar(b, 2005, 0.0, 25.0, 5000.0, 15000.0, 20000.0);
    CSkatDlg* side = AabnSkat(a);
    // Another page on asset b, as another asset window would show it.
    CSkatDlg anden(*frame);
    anden.Load(b, firmaId, 0);
    ASSERT_EQ(Liste(&anden)->topLevelItemCount(), 1);

    QSignalSpy alle(&frame->Doc(), &CRavnikDoc::AktiverAendret);
    QSignalSpy et(&frame->Doc(), &CRavnikDoc::AktivAendret);
    // Yes makes the new year for every asset in the company, so page b must follow without being
    // touched.
    db.sink.answer = Answer::Yes;
    NytAar(side);
    EXPECT_EQ(db.sink.entries.back().text, "Skal 2006 dannes for alle aktiver i virksomheden?");
    // One AktiverAendret for the company; the first AktivAendret names a, the asset of the page
    // that was used.
    ASSERT_EQ(alle.count(), 1);
    EXPECT_EQ(alle[0][0].toLongLong(), firmaId);
    ASSERT_GE(et.count(), 1);
    EXPECT_EQ(et[0][1].toLongLong(), a);

    ASSERT_EQ(Aar(b).size(), 2u);
    // Worked numbers for b: the 15000 closing balance opens the new year, 25 % writes off 3750,
    // leaving 11250.
    EXPECT_EQ(ListeTekst(&anden),
              "2005\t0,00\t15.000,00\t0,00\t5.000,00\n2006\t15.000,00\t11.250,00\t0,00\t3.750,00\n");
    EXPECT_EQ(ListeTekst(&anden), CliVis(b));
    EXPECT_EQ(Felt<QLineEdit>(&anden, "skataar")->text(), "2006");
    EXPECT_EQ(ListeTekst(side), CliVis(a));
    // The fixed amount carries over, in the amount field.
    EXPECT_TRUE(Felt<QRadioButton>(side, "beloebvalg")->isChecked());
    EXPECT_EQ(Felt<QLineEdit>(side, "beloeb")->text(), "0,00");
}

// The sale year: with straks the balance ends with two lines and no later
// year; without it the year keeps a line of its own and stays editable.
TEST_F(TaxPageTest, SaleYearWithAndWithoutStraks)
{
    struct Tilfaelde {
        const char* navn;
        bool straks;
        std::string linjer;
        bool redigerbar;
    };
    const Tilfaelde tilfaelde[] = {
        {"straks", true,
         "2005\t0,00\t90.000,00\t0,00\t30.000,00\nSolgt 1/5-2006\t\t50.000,00\t\t\nTab til fradrag\t\t40.000,00\t\t\n",
         false},
        {"uden straks", false,
         "2005\t0,00\t90.000,00\t0,00\t30.000,00\nSolgt 1/5-2006\t\t50.000,00\t\t\n"
         "Tab til afskrivning\t\t40.000,00\t\t\n2006\t90.000,00\t30.000,00\t0,00\t10.000,00\n",
         true},
    };
    for (const Tilfaelde& t : tilfaelde) {
        SCOPED_TRACE(t.navn);
        // Each case makes its own asset with straks off and closes its window at the end, so the
        // cases share no state.
        const long id = NytAktiv({.solgt = CDato::FraDato(2006, 5, 1), .fsolgt = 50000.0, .straks = false});
        NytSkatAar(id, 2005, 0.0, 25.0, 30000.0, 90000.0, 120000.0);
        CSkatDlg* side = AabnSkat(id);
        // straks is ticked on the master-data page, as the user would.
        if (t.straks) {
            vindue->Sheet()->setCurrentIndex(0);
            Pump();
            vindue->Stamdata()->findChild<QCheckBox*>("straks")->setChecked(true);
            vindue->Sheet()->setCurrentWidget(side);
            Pump();
        }
        db.sink.Clear();
        db.sink.answer = Answer::No;
        NytAar(side);
        // Worked numbers: the closing balance of 90000 less the sale price of 50000 is a loss of
        // 40000. Without straks it stays in the balance, and 25 % of 40000 writes off 10000,
        // leaving 30000.
        EXPECT_EQ(ListeTekst(side), t.linjer);
        EXPECT_EQ(ListeTekst(side), CliVis(id));
        // After the new year is made, the last row is current.
        EXPECT_EQ(Liste(side)->currentItem(), Liste(side)->topLevelItem(Liste(side)->topLevelItemCount() - 1));
        EXPECT_EQ(Felt<QLineEdit>(side, "op")->isEnabled(), t.redigerbar);
        EXPECT_EQ(Felt<QLineEdit>(side, "skataar")->text(), t.redigerbar ? "2006" : "");

        // The sale line and the gain or loss line show no year.
        Liste(side)->setCurrentItem(Liste(side)->topLevelItem(1));
        EXPECT_EQ(Felt<QLineEdit>(side, "skataar")->text(), "");
        EXPECT_FALSE(Felt<QRadioButton>(side, "saldo")->isEnabled());
        Liste(side)->setCurrentItem(Liste(side)->topLevelItem(0));
        EXPECT_EQ(Felt<QLineEdit>(side, "skataar")->text(), "2005");
        EXPECT_FALSE(Felt<QLineEdit>(side, "op")->isEnabled());

        db.sink.Clear();
        // With straks a second new year is refused, leaving the first year and the sale year;
        // without straks a third year follows.
        NytAar(side);
        if (t.straks) {
            ASSERT_EQ(db.sink.entries.size(), 1u);
            EXPECT_EQ(db.sink.entries[0].text, "Der kan ikke dannes nye år, da aktivet er solgt og tabet er fratrukket "
                                               "eller gevinsten beskattet!");
            EXPECT_EQ(Aar(id).size(), 2u);
        } else {
            EXPECT_EQ(Aar(id).size(), 3u);
        }
        frame->CloseWindow(kAktivVindue);
        Pump();
    }
}

TEST_F(TaxPageTest, DeletingTheNewestYear)
{
    const long id = NytAktiv({.solgt = CDato::FraDato(2006, 5, 1), .fsolgt = 50000.0, .straks = true});
    NytSkatAar(id, 2005, 0.0, 25.0, 30000.0, 90000.0, 120000.0);
    NytSkatAar(id, 2006, 90000.0, 25.0, 30000.0, 0.0, 0.0);
    CSkatDlg* side = AabnSkat(id);
    ASSERT_EQ(Liste(side)->topLevelItemCount(), 3);
    // Counts the AktivAendret signals from the first deletion, which should send exactly one.
    QSignalSpy et(&frame->Doc(), &CRavnikDoc::AktivAendret);

    // The sale year settled at once goes with its two lines; the year before
    // becomes the editable newest year.
    Felt<QPushButton>(side, "sletaar")->click();
    Pump();
    EXPECT_EQ(ListeTekst(side), "2005\t0,00\t90.000,00\t0,00\t30.000,00\n");
    EXPECT_EQ(ListeTekst(side), CliVis(id));
    ASSERT_EQ(Aar(id).size(), 1u);
    EXPECT_EQ(Felt<QLineEdit>(side, "skataar")->text(), "2005");
    EXPECT_TRUE(Felt<QLineEdit>(side, "op")->isEnabled());
    EXPECT_EQ(et.count(), 1);

    // Deleting the only remaining year empties the list and disables the year controls.
    Felt<QPushButton>(side, "sletaar")->click();
    Pump();
    EXPECT_EQ(Liste(side)->topLevelItemCount(), 0);
    EXPECT_TRUE(Aar(id).empty());
    EXPECT_FALSE(Felt<QPushButton>(side, "sletaar")->isEnabled());
    EXPECT_FALSE(Felt<QRadioButton>(side, "saldo")->isEnabled());
}

// Goodwill's 14,2857 % must survive being shown: opening the page, walking
// through its fields and rows and leaving it changes no stored value.
TEST_F(TaxPageTest, AGoodwillYearNobodyEditedStaysAsStored)
{
    const long id = NytAktiv({.gruppe = "Goodwill"});
    // 120000 at 14.2857 % writes off 17142.84, leaving 102857.16; the four decimals must not be
    // rounded on the way through the fields.
    NytSkatAar(id, 2005, 0.0, 14.2857, 17142.84, 102857.16, 120000.0);
    const CSkatAar foer = Aar(id)[0];
    CSkatDlg* side = AabnSkat(id);
    EXPECT_EQ(Felt<QLineEdit>(side, "pct")->text(), "14,2857");
    EXPECT_EQ(Felt<QLineEdit>(side, "beloeb")->text(), "17.142,84");
    // Leaving fields, changing the current row, switching pages and closing are each done once
    // without typing anything.
    for (const char* navn : {"pct", "op"})
        emit Felt<CFeltEdit>(side, navn)->forladt();
    Liste(side)->clearSelection();
    Liste(side)->setCurrentItem(Liste(side)->topLevelItem(0));
    vindue->Sheet()->setCurrentIndex(0);
    Pump();
    vindue->Sheet()->setCurrentWidget(side);
    Pump();
    frame->CloseWindow(kAktivVindue);
    Pump();
    ASSERT_EQ(Aar(id).size(), 1u);
    // The whole record is compared, so any rewritten value fails the test.
    EXPECT_EQ(Aar(id)[0], foer);
}

// "Beløb" keeps the amount the percentage gave, to the last decimal; typed
// amounts are written back in the amount format when the field is left.
TEST_F(TaxPageTest, SwitchingToBeloebKeepsTheAmount)
{
    const long id = NytAktiv({.gruppe = "Goodwill"});
    // 100 / 7 has no finite decimal form, so pct, afskriv and ultimo are stored with more decimals
    // than any field shows.
    const double pct = 100.0 / 7.0;
    NytSkatAar(id, 2005, 0.0, pct, 120000.0 * pct * 0.01, 120000.0 - 120000.0 * pct * 0.01, 120000.0);
    CSkatDlg* side = AabnSkat(id);
    EXPECT_EQ(Felt<QLineEdit>(side, "pct")->text(), CVaerdiFelt::ProcentTekst(pct));
    Felt<QRadioButton>(side, "beloebvalg")->click();
    EXPECT_TRUE(Felt<QLineEdit>(side, "beloeb")->isEnabled());
    EXPECT_FALSE(Felt<QLineEdit>(side, "pct")->isEnabled());
    // 120000 × 100/7 % = 17142.857…, which is shown rounded as 17.142,86.
    EXPECT_EQ(Felt<QLineEdit>(side, "beloeb")->text(), "17.142,86");
    vindue->GemAktiv();
    CSkatAar gemt = Aar(id)[0];
    // After the switch, pct is stored as 0 and afskriv keeps the exact product, not the rounded
    // text.
    EXPECT_EQ(gemt.pct, 0.0);
    EXPECT_EQ(gemt.afskriv, 120000.0 * pct * 0.01);
    EXPECT_EQ(gemt.ultimo, 120000.0 - 120000.0 * pct * 0.01);

    Skriv(side, "op", "5000");
    EXPECT_EQ(Felt<QLineEdit>(side, "op")->text(), "5.000,00");
    Skriv(side, "beloeb", "20000,5");
    EXPECT_EQ(Felt<QLineEdit>(side, "beloeb")->text(), "20.000,50");
    // Worked numbers: 120000 + 5000 − 20000.5 = 104999.5 as the new closing balance.
    EXPECT_EQ(Liste(side)->topLevelItem(0)->text(2), "104.999,50");
    frame->CloseWindow(kAktivVindue);
    // Closing the window stores the typed values.
    Pump();
    gemt = Aar(id)[0];
    EXPECT_EQ(gemt.op, 5000.0);
    EXPECT_EQ(gemt.afskriv, 20000.5);
    EXPECT_EQ(gemt.ultimo, 104999.5);
    EXPECT_EQ(CliVis(id), "2005\t0,00\t104.999,50\t5.000,00\t20.000,50\n");
}

TEST_F(TaxPageTest, APartOfTheAssetIsChosenInDelAfAfskrivning)
{
    // The part is a sub-asset bought for 0 with a tax year of its own; the main asset's
    // Nyanskaffelse action points to it through refid.
    const long under = NytAktiv({.koebt = CDato::FraDato(2006, 4, 1), .fkoebt = 0.0, .hovedaktiv = false});
    NytSkatAar(under, 2006, 0.0, 0.0, 1000.0, 7000.0, 8000.0);
    CAktion forbedring;
    forbedring.type = CAktion::Nyanskaffelse;
    forbedring.tid = CDato::FraDato(2006, 4, 1);
    forbedring.beloeb = 8000.0;
    forbedring.refid = under;
    const long hoved = NytAktiv({.aktioner = {forbedring}});
    NytSkatAar(hoved, 2006, 0.0, 25.0, 30000.0, 90000.0, 120000.0);
    CSkatDlg* side = AabnSkat(hoved);
    auto* del = Felt<QComboBox>(side, "del");
    EXPECT_TRUE(del->isVisibleTo(side));
    ASSERT_EQ(del->count(), 2);
    EXPECT_EQ(del->itemText(0), "Hovedaktivet");
    // The part's entry is labelled with the action's date and amount.
    EXPECT_EQ(del->itemText(1), "1/4-2006 +8.000");
    QTest::keyClick(del, Qt::Key_Down);
    EXPECT_EQ(del->currentIndex(), 1);
    // Choosing the part shows its own years, which match the tool's output for the sub-asset.
    EXPECT_EQ(ListeTekst(side), "2006\t0,00\t7.000,00\t0,00\t1.000,00\n");
    EXPECT_EQ(ListeTekst(side), CliVis(under));
}

// A colleague deletes the newest year while the user is typing in it: the page
// does not store the year back when it hears of the change; what is typed
// stays, with a word under the years, and is dealt with when the asset is left.
TEST_F(TaxPageTest, AColleaguesChangeIsNotStoredOverWhileAYearIsBeingEdited)
{
    const long id = NytAktiv({});
    NytSkatAar(id, 2005, 0.0, 25.0, 30000.0, 90000.0, 120000.0);
    CSkatDlg* side = AabnSkat(id);
    // Set with setText and never left, so the page holds an unsaved edit.
    Felt<QLineEdit>(side, "pct")->setText(QStringLiteral("30"));
    // The year is removed straight in the database, outside the page.
    ASSERT_EQ(db.session.Db().Exec("delete from skat where aktivid = " + std::to_string(id)), 0);

    CRavnikDoc& doc = frame->Doc();
    // fraAndre and aendretAf mark the signal as another user's change. They are cleared afterwards
    // so that later signals are not marked.
    doc.fraAndre = true;
    doc.aendretAf = QStringLiteral("bo");
    emit doc.AktivAendret(firmaId, id);
    doc.fraAndre = false;
    doc.aendretAf.clear();

    // The deleted year is not written back, and the typed value stays in the field.
    EXPECT_TRUE(Aar(id).empty());
    EXPECT_EQ(Felt<QLineEdit>(side, "pct")->text(), "30");
    EXPECT_TRUE(Felt<QLabel>(side, "hints")->text().contains("Ændret af bo – din indtastning er bevaret"));
}
