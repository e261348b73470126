/*
 * Drives the depreciation page of the asset window through its controls' object names, and checks
 * the schedule it shows, what it stores when the asset is left, and the dialogs for write-ups,
 * scrap value, life and earlier years. The fixture's SetUp makes a company with two assets, gives
 * the first a price, a purchase date and a life, opens the asset window on it, turns to the page
 * and presses beregn, so every test starts from a computed ten-year schedule. SkiftAktiv is how
 * tests force a store and a reload. MedDialog fills modal dialogs from a zero-delay timer, because
 * click() does not return until they close. Afvigelse compares a stored schedule with
 * CGenberegning's fresh computation.
 */
#include "UiFixture.h"

#include "assets/CAfskrivBeregning.h"
#include "assets/CGenberegning.h"
#include "assets/CHovedView.h"
#include "assets/CStamdataDlg.h"
#include "base/CBeloebFelt.h"
#include "base/CBeloebFormat.h"
#include "base/CDatoFelt.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <sstream>

namespace {

CDato Dato(int aar, int maaned, int dag)
{
    return CDato::FraDato(aar, maaned, dag);
}

// The depreciation page driven as a user would: by the controls' names.
class DepreciationPageTest : public UiFixture {
protected:
    // A company with two assets; the first is 120.000 bought 1 January 2005
    // over ten years. The asset window opens on it, at the depreciation page,
    // with the schedule computed.
    void SetUp() override
    {
        // The base SetUp runs first so that the shared set-up is in place before the company is
        // made.
        UiFixture::SetUp();
        firmaId = NytFirma("Smed ApS", 2);
        // The asset with the lowest id is the one the company was made with, and it is the one all
        // tests use.
        aktivId = db.Count("select min(id) from aktiv");
        CAktivTabel tabel(db.session);
        CAktiv a;
        tabel.Load(aktivId, a);
        a.koebt = Dato(2005, 1, 1);
        // 120.000 over 10 years is 12.000 a year, or 1.000 a month, which the tests below expect.
        a.fkoebt = 120000;
        a.levetid = 10;
        tabel.Store(a, false);
        Start();
        // Navigation is set before the window opens, so the window opens on this asset.
        frame->Doc().SetNavigation(firmaId, aktivId);
        frame->OpenWindow(kAktivVindue);
        Pump();
        vindue = AktivVindue();
        ASSERT_NE(vindue, nullptr);
        side = vindue->findChild<QWidget*>("afskrivning");
        ASSERT_NE(side, nullptr);
        Sheet()->setCurrentWidget(side);
        Knap("beregn")->click();
    }

    QTabWidget* Sheet() { return vindue->findChild<QTabWidget*>("egenskaber"); }
    QPushButton* Knap(const char* navn) { return side->findChild<QPushButton*>(navn); }
    QTreeWidget* Liste() { return side->findChild<QTreeWidget*>("forloeb"); }
    QComboBox* Del() { return side->findChild<QComboBox*>("del"); }

    std::vector<std::string> Kolonne(int kolonne)
    {
        std::vector<std::string> t;
        for (int i = 0; i < Liste()->topLevelItemCount(); ++i)
            t.push_back(Liste()->topLevelItem(i)->text(kolonne).toStdString());
        return t;
    }
    // The row whose period text starts with the text; -1 when there is none.
    int Raekke(const std::string& start)
    {
        for (int i = 0; i < Liste()->topLevelItemCount(); ++i)
            if (Liste()->topLevelItem(i)->text(0).toStdString().rfind(start, 0) == 0)
                return i;
        return -1;
    }
    std::string Celle(const std::string& start, int kolonne)
    {
        const int r = Raekke(start);
        // A missing row gives a text naming what was sought, so a failing EXPECT shows it instead
        // of reading past the end of the list.
        return r < 0 ? "(ingen række " + start + ")" : Liste()->topLevelItem(r)->text(kolonne).toStdString();
    }
    void Vaelg(int raekke)
    {
        ASSERT_GE(raekke, 0);
        Liste()->setCurrentItem(Liste()->topLevelItem(raekke));
    }
    void VaelgDel(int i)
    {
        // setCurrentIndex alone does not emit activated, and activated is the signal the page acts
        // on, so it is emitted by hand.
        Del()->setCurrentIndex(i);
        emit Del()->activated(i);
    }
    // Clicks a button that opens a modal dialog, and fills the dialog once it
    // shows. A dialog still open after `fyld` is cancelled.
    bool MedDialog(QPushButton* knap, const std::function<void(QDialog*)>& fyld)
    {
        bool set = false;
        // The timer fires inside the modal dialog's own event loop, once click() has opened the
        // dialog; set tells whether a modal dialog was found there.
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dlg)
                return;
            set = true;
            fyld(dlg);
            // Rejecting a dialog still open ends its loop, so that click() returns and the test
            // can go on.
            if (dlg->isVisible())
                dlg->reject();
        });
        knap->click();
        return set;
    }
    static void Ok(QDialog* d) { d->findChild<QPushButton*>("ok")->click(); }
    static void SaetDato(QDialog* d, const CDato& dato) { d->findChild<CDatoFelt*>("dato")->SetDato(dato); }
    static void SaetBeloeb(QDialog* d, const char* navn, const char* tekst)
    {
        d->findChild<CBeloebFelt*>(navn)->setText(QString::fromUtf8(tekst));
    }
    // Another asset and back: the window stores this one and loads it again.
    void SkiftAktiv()
    {
        QComboBox* liste = vindue->findChild<QComboBox*>("aktiv");
        // Index 1 is the second asset and index 0 this one: activating each stores the asset left
        // and loads the next.
        liste->setCurrentIndex(1);
        emit liste->activated(1);
        liste->setCurrentIndex(0);
        emit liste->activated(0);
    }
    std::string Id(long id) { return std::to_string(id); }

    long firmaId = -1;
    long aktivId = -1;
    CHovedView* vindue = nullptr;
    QWidget* side = nullptr;
};

TEST_F(DepreciationPageTest, ComputesAndShowsYearsOrMonths)
{
    EXPECT_EQ(Kolonne(0).size(), 10u);
    // Year rows: 2005 starts at the 120.000 cost and depreciates 12.000; the last year, 2014, ends
    // at book value 0.
    EXPECT_EQ(Celle("2005", 0), "2005  Fra 1/1-2005");
    EXPECT_EQ(Celle("2005", 1), "120.000,00");
    EXPECT_EQ(Celle("2005", 2), "12.000,00");
    EXPECT_EQ(Celle("2014", 3), "0,00");
    side->findChild<QRadioButton*>("visAlt")->click();
    // visAlt shows months: 10 years times 12 is 120 rows, 1.000 each.
    EXPECT_EQ(Kolonne(0).size(), 120u);
    EXPECT_EQ(Celle("marts 2005", 2), "1.000,00");
    EXPECT_EQ(Liste()->headerItem()->text(3), "Bogført værdi");
    EXPECT_EQ(Liste()->columnWidth(0), 260);

    // 18 months are one and a half years.
    auto* maaneder = side->findChild<CFeltEdit*>("levetidMd");
    // 18 divided by 12 is 1,5 years, shown with two decimals and a comma.
    maaneder->setText("18");
    emit maaneder->forladt();
    EXPECT_EQ(side->findChild<CFeltEdit*>("levetidAar")->text(), "1,50");
    Knap("beregn")->click();
    EXPECT_EQ(Kolonne(0).size(), 18u);

    // The schedule is stored when the asset is left, and comes back.
    SkiftAktiv();
    // levetid 1.5 and 18 months summed over the asset's afskriv rows.
    EXPECT_EQ(Tekst("select levetid || '/' || sum(antal) from aktiv join afskriv on afskriv.aktivid = aktiv.id "
                    "where aktiv.id = " +
                    Id(aktivId) + " group by levetid"),
              "1.5/18");
    Sheet()->setCurrentWidget(side);
    // After the reload the page shows years again: 18 months from 1/1-2005 fill 2005 and 2006, so
    // 2 rows.
    EXPECT_EQ(Kolonne(0).size(), 2u);
    EXPECT_EQ(side->findChild<CFeltEdit*>("levetidMd")->text(), "18");
}

TEST_F(DepreciationPageTest, MissingPriceIsNamed)
{
    Sheet()->setCurrentIndex(0);
    // A price of 0 counts as missing; the message names the field and the tab it is on.
    vindue->findChild<QLineEdit*>("fkoebt")->setText("0");
    Sheet()->setCurrentWidget(side);
    db.sink.Clear();
    Knap("beregn")->click();
    ASSERT_EQ(db.sink.entries.size(), 1u);
    EXPECT_EQ(db.sink.entries[0].text, "'Købspris' mangler at blive udfyldt inden beregningen kan udføres! Købspris "
                                       "findes under fanebladet 'Aktiv'.");
}

TEST_F(DepreciationPageTest, WriteUpDepreciatedOnItsOwnBecomesASubAssetUntilItsActionIsDeleted)
{
    // Del stays hidden while the asset has no sub-asset.
    EXPECT_FALSE(Del()->isVisible());
    ASSERT_TRUE(MedDialog(Knap("opned"), [&](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Op-/nedskrivning");
        d->findChild<QRadioButton*>("type1")->click();
        EXPECT_EQ(d->findChild<QCheckBox*>("indgaar")->text(), "Opskrivningen indgår i afskrivningsbeløbet");
        SaetDato(d, Dato(2006, 1, 1));
        SaetBeloeb(d, "beloeb", "12000");
        // With selvstaendig chosen, the write-up is stored as a sub-asset with hovedaktiv 0, and
        // one aktion points to it by refid.
        d->findChild<QRadioButton*>("selvstaendig")->click();
        Ok(d);
    }));
    const long sub = db.Count("select id from aktiv where hovedaktiv = 0");
    ASSERT_GT(sub, 0);
    EXPECT_EQ(db.Count("select count(*) from aktion where refid = " + Id(sub)), 1);
    ASSERT_TRUE(Del()->isVisible());
    // Del now has three entries: the main asset alone is entry 1 and the sub-asset entry 2, named
    // by date and amount.
    ASSERT_EQ(Del()->count(), 3);
    EXPECT_EQ(Del()->itemText(2), "1/1-2006 +12.000");
    // ingen is hidden once the asset has a sub-asset.
    EXPECT_FALSE(side->findChild<QRadioButton*>("ingen")->isVisible());
    EXPECT_EQ(Celle("Opskrivning", 0), "Opskrivning 01/01-2006:  12.000,00");
    // Entry 0 shows both together: 12.000 for the main asset plus 1.200 for the sub-asset in 2006.
    EXPECT_EQ(Celle("2006", 2), "13.200,00");

    // The main asset alone cannot take new actions; the sub-asset has its own schedule.
    VaelgDel(1);
    EXPECT_FALSE(Knap("opned")->isEnabled());
    EXPECT_EQ(Celle("2006", 2), "12.000,00");
    VaelgDel(2);
    EXPECT_EQ(Celle("2006", 0), "2006  Fra 1/1-2006");
    // The sub-asset's own schedule starts at the write-up: 12.000 over ten years is 1.200 a year.
    EXPECT_EQ(Celle("2006", 2), "1.200,00");

    // Everything survives leaving the asset.
    SkiftAktiv();
    Sheet()->setCurrentWidget(side);
    ASSERT_EQ(Del()->count(), 3);
    // After the reload, Del starts again on entry 0.
    EXPECT_EQ(Del()->currentIndex(), 0);

    // Answered Yes so that the warning before the deletion lets it through.
    db.sink.answer = Answer::Yes;
    Vaelg(Raekke("Opskrivning"));
    ASSERT_TRUE(Knap("sletaktion")->isEnabled());
    Knap("sletaktion")->click();
    EXPECT_EQ(db.sink.entries.back().caption, "Advarsel");
    // Deleting the action also removes the sub-asset and its schedule rows.
    EXPECT_EQ(db.Count("select count(*) from aktiv where id = " + Id(sub)), 0);
    EXPECT_EQ(db.Count("select count(*) from afskriv where aktivid = " + Id(sub)), 0);
    EXPECT_EQ(db.Count("select count(*) from aktion"), 0);
    EXPECT_FALSE(Del()->isVisible());
    EXPECT_EQ(Raekke("Opskrivning"), -1);
    EXPECT_EQ(Celle("2006", 2), "12.000,00");
}

TEST_F(DepreciationPageTest, NewScrapValueAndLifeInTheMiddleOfTheSchedule)
{
    // Selecting the 2010 row makes the dialog offer 1/1-2010 as its date.
    Vaelg(Raekke("2010"));
    ASSERT_TRUE(MedDialog(Knap("nyscrap"), [&](QDialog* d) {
        EXPECT_EQ(d->findChild<CDatoFelt*>("dato")->Dato(), Dato(2010, 1, 1));
        SaetBeloeb(d, "beloeb", "10.000");
        Ok(d);
    }));
    Vaelg(Raekke("2012"));
    ASSERT_TRUE(MedDialog(Knap("brugstid"), [&](QDialog* d) {
        // The life dialog shows the current 10 years and offers the yearly 12.000 as its first
        // choice.
        EXPECT_EQ(d->findChild<QLineEdit*>("levetid")->text(), "10");
        EXPECT_EQ(d->findChild<QComboBox*>("aarlig")->itemText(0), "12.000,00");
        d->findChild<QLineEdit*>("levetid")->setText("12");
        Ok(d);
    }));
    // Both are stored at once.
    EXPECT_EQ(Tekst("select group_concat(type || ':' || beloeb, ' ') from aktion"), "3:10000.0 4:12.0");
    // Each action's row comes right before the row of its year.
    EXPECT_EQ(Raekke("Ny scrapværdi 1/1-2010:  10.000,00") + 1, Raekke("2010"));
    EXPECT_EQ(Raekke("Ny afskrivningstid 1/1-2012") + 1, Raekke("2012"));
    // From 2010, 60.000 less the scrap value over the 60 months left; from
    // 2012, the 40.000 left less the scrap value over 60 months of the new life.
    EXPECT_EQ(Celle("2009", 2), "12.000,00");
    // 60.000 less 10.000 over 60 months is 833,33 a month, so 10.000 for 2010.
    EXPECT_EQ(Celle("2010", 2), "10.000,00");
    // A 12-year life from 1/1-2005 ends with 2016, 60 months after 1/1-2012: 40.000 less 10.000
    // over 60 months is 500 a month, 6.000 a year.
    EXPECT_EQ(Celle("2012", 2), "6.000,00");

    // What is stored is what the engine gives for the stored asset.
    SkiftAktiv();
    CAktivTabel tabel(db.session);
    CAktiv gemt;
    ASSERT_TRUE(tabel.Load(aktivId, gemt));
    CAktiv beregnet = gemt;
    // A fresh engine from CAfskrivBeregning::Lav(0) recomputes a copy of the stored asset; the
    // stored lines must match it in count and in final book value.
    auto engine = CAfskrivBeregning::Lav(0);
    engine->Init(beregnet, 0);
    engine->Beregn();
    ASSERT_EQ(gemt.linjer.size(), beregnet.linjer.size());
    EXPECT_EQ(gemt.linjer.back().bogf, beregnet.linjer.back().bogf);
    EXPECT_EQ(gemt.aktioner.size(), 2u);
}

TEST_F(DepreciationPageTest, OneDatePerMonth)
{
    // Tries one write-up of 1.000 on the given date; forventAccept tells whether OK should close
    // the dialog.
    auto opskrivning = [&](const CDato& dato, bool forventAccept) {
        EXPECT_TRUE(MedDialog(Knap("opned"), [&](QDialog* d) {
            d->findChild<QRadioButton*>("type1")->click();
            SaetDato(d, dato);
            SaetBeloeb(d, "beloeb", "1000");
            db.sink.Clear();
            Ok(d);
            EXPECT_EQ(d->isVisible(), !forventAccept);
        }));
    };
    opskrivning(Dato(2006, 3, 3), true);
    // Another day in March 2006 is refused while the 3 March action is there.
    opskrivning(Dato(2006, 3, 10), false);
    ASSERT_EQ(db.sink.entries.size(), 1u);
    EXPECT_EQ(db.sink.entries[0].caption, "Fejl");
    EXPECT_EQ(db.sink.entries[0].text, "Datoen kan ikke godkendes, da der findes en anden aktion i denne måned. Vælg "
                                       "samme dato som denne aktion, eller en anden måned.");
    // A date before the 1/1-2005 purchase is refused; the sink was cleared inside the dialog, so
    // entry 0 is this message.
    opskrivning(Dato(2004, 12, 31), false);
    EXPECT_EQ(db.sink.entries[0].text, "Datoen kan ikke godkendes, da den ligger før købsdatoen på aktivet.");

    // An edited action may move within its month: it does not stand in its own way.
    Vaelg(Raekke("Opskrivning"));
    // Moving the action to 10 March within its own month is accepted.
    EXPECT_TRUE(MedDialog(Knap("rediger"), [&](QDialog* d) {
        SaetDato(d, Dato(2006, 3, 10));
        SaetBeloeb(d, "beloeb", "1500");
        Ok(d);
        EXPECT_FALSE(d->isVisible());
    }));
    EXPECT_EQ(Celle("Opskrivning", 0), "Opskrivning 10/03-2006:  1.500,00");
    // A second action on the same day is welcome.
    opskrivning(Dato(2006, 3, 10), true);
    // The new action sits right above the 2006 year row.
    EXPECT_EQ(Raekke("Opskrivning 10/03-2006:  1.000,00"), Raekke("2006") - 1);
}

TEST_F(DepreciationPageTest, EarlierYearsArePagedAndStoredOnOk)
{
    ASSERT_TRUE(MedDialog(Knap("indtast"), [&](QDialog* d) {
        // One page of the dialog holds ten years: the first starts at 2005, and frem moves it on
        // to 2015.
        EXPECT_EQ(d->findChild<QLineEdit*>("aar0")->text(), "2005");
        EXPECT_EQ(d->findChild<QLineEdit*>("beloeb1")->text(), "");
        // beloeb1 is the second year on the first page, 2006.
        SaetBeloeb(d, "beloeb1", "15.000");
        d->findChild<QPushButton*>("frem")->click();
        EXPECT_EQ(d->findChild<QLineEdit*>("aar0")->text(), "2015");
        EXPECT_EQ(d->findChild<QLineEdit*>("beloeb1")->text(), "");
        // beloeb0 on the second page is 2015; 0 is stored as a year of its own, unlike an empty
        // field.
        SaetBeloeb(d, "beloeb0", "0");
        d->findChild<QPushButton*>("tilbage")->click();
        // Going back shows the amount typed before the page turned, now formatted.
        EXPECT_EQ(d->findChild<QLineEdit*>("beloeb1")->text(), "15.000,00");
        // Leaving an empty amount leaves it empty.
        auto* tom = d->findChild<CBeloebFelt*>("beloeb2");
        emit tom->forladt();
        EXPECT_EQ(tom->text(), "");
        Ok(d);
    }));
    // Only the two years that were given an amount are stored.
    EXPECT_EQ(Tekst("select group_concat(aar || ':' || afskriv, ' ') from tidl_afskriv where aktivid = " + Id(aktivId)),
              "2006:15000.0 2015:0.0");
    // The earlier-year amount replaces the computed 2006 figure: 15.000 instead of 12.000.
    EXPECT_EQ(Celle("2006", 2), "15.000,00");

    // Cleared and OK: the year goes.
    ASSERT_TRUE(MedDialog(Knap("indtast"), [&](QDialog* d) {
        EXPECT_EQ(d->findChild<QLineEdit*>("beloeb1")->text(), "15.000,00");
        SaetBeloeb(d, "beloeb1", "");
        Ok(d);
    }));
    // The cleared year is gone from the table, and 2006 is computed again as 12.000.
    EXPECT_EQ(db.Count("select count(*) from tidl_afskriv where aar = 2006"), 0);
    EXPECT_EQ(Celle("2006", 2), "12.000,00");
}

TEST_F(DepreciationPageTest, AssetWithoutDepreciation)
{
    // ingen hides the life field and nyscrap and disables indtast, while write-ups stay possible.
    side->findChild<QRadioButton*>("ingen")->click();
    EXPECT_FALSE(side->findChild<CFeltEdit*>("levetidAar")->isVisible());
    EXPECT_FALSE(Knap("nyscrap")->isVisible());
    EXPECT_FALSE(Knap("indtast")->isEnabled());
    EXPECT_TRUE(Knap("opned")->isEnabled());
    Knap("beregn")->click();
    // Without depreciation the schedule is one row from the purchase date, depreciating 0.
    EXPECT_EQ(Kolonne(0), (std::vector<std::string>{"Fra 1/1-2005"}));
    EXPECT_EQ(Kolonne(2), (std::vector<std::string>{"0,00"}));

    // Dialog 106 offers neither inclusion nor a course; the acquisition is
    // stored without them.
    ASSERT_TRUE(MedDialog(Knap("opned"), [&](QDialog* d) {
        EXPECT_FALSE(d->findChild<QCheckBox*>("indgaar")->isVisible());
        EXPECT_FALSE(d->findChild<QRadioButton*>("bevar")->isVisible());
        EXPECT_FALSE(d->findChild<QRadioButton*>("selvstaendig")->isVisible());
        SaetDato(d, Dato(2006, 2, 1));
        SaetBeloeb(d, "beloeb", "2000");
        Ok(d);
    }));
    EXPECT_EQ(Kolonne(0), (std::vector<std::string>{"Fra 1/1-2005", "Nyanskaffelse 01/02-2006:  2.000,00"}));
    SkiftAktiv();
    // princip 1, and the asset has no afskriv rows stored.
    EXPECT_EQ(
        Tekst(
            "select princip || '/' || (select count(*) from afskriv where aktivid = aktiv.id) from aktiv where id = " +
            Id(aktivId)),
        "1/0");
    // The acquisition is stored with both flags 0 and refid -1, with no sub-asset behind it.
    EXPECT_EQ(Tekst("select type || '/' || bIndgaar || '/' || bBevarLevetid || '/' || refid from aktion"), "0/0/0/-1");
    Sheet()->setCurrentWidget(side);
    EXPECT_TRUE(side->findChild<QRadioButton*>("ingen")->isChecked());
    EXPECT_EQ(Kolonne(0).size(), 2u);
}

TEST_F(DepreciationPageTest, SaleRowsMatchTheStoredSchedule)
{
    Sheet()->setCurrentIndex(0);
    auto* solgt = vindue->findChild<CDatoFelt*>("solgt");
    // Ticking the check box lets the sale date be set; the sale is on 16/6-2010 at 50.000.
    solgt->Afkrydsning()->click();
    solgt->SetDato(Dato(2010, 6, 16));
    auto* fsolgt = vindue->findChild<CBeloebFelt*>("fsolgt");
    fsolgt->setText("50000");
    emit fsolgt->forladt();
    EXPECT_EQ(fsolgt->text(), "50.000,00");
    Sheet()->setCurrentWidget(side);

    const std::vector<std::string> perioder = Kolonne(0);
    ASSERT_GE(perioder.size(), 3u);
    // The sale year's row is third from the end, followed by the sale price row and the loss row.
    EXPECT_EQ(perioder[perioder.size() - 3], "2010  Solgt 16/6-2010");
    EXPECT_EQ(perioder[perioder.size() - 2], "Salgspris");
    EXPECT_EQ(Celle("Salgspris", 3), "50.000,00");

    std::string ud;
    // The command-line program prints the stored schedule of the asset; its last line is the month
    // of the sale.
    ASSERT_EQ(RunCommand(std::string(KVEDRA_CLI_PATH) + " --db " + db.path + " schedule --asset " + Id(aktivId), &ud),
              0);
    std::istringstream linjer(ud);
    std::string linje, sidste;
    while (std::getline(linjer, linje))
        sidste = linje;
    // month, cost, depreciation, balance, book value
    const std::string bogf = sidste.substr(sidste.rfind('\t') + 1);
    // The last line's first column is the sale month and its last column the book value.
    EXPECT_EQ(sidste.substr(0, sidste.find('\t')), "juni 2010");
    // Bought for 120.000, 65 months and 15/30 of a month of 1.000: 54.500 at the sale.
    EXPECT_EQ(bogf, "54.500,00");
    // The Tab row shows book value less sale price, 54.500 minus 50.000, formatted as 4.500.
    EXPECT_EQ(Celle("Tab", 3), FormatBeloeb(ParseBeloeb(bogf) - 50000));
    // ftab holds the same loss with the opposite sign, as -4500.
    EXPECT_EQ(Tekst("select ftab || '' from aktiv where id = " + Id(aktivId)), "-4500.0");
}

} // namespace

namespace {
// The stored schedule of the asset against a fresh computation ("" when they agree).
std::string Afvigelse(TestDb& db, long id)
{
    CAktivTabel tabel(db.session);
    CAktiv a;
    // A failed load is recorded without stopping, and the comparison then runs on the asset as it
    // stands.
    EXPECT_TRUE(tabel.Load(id, a));
    return CGenberegning(db.session).Afvigelse(a);
}
} // namespace

TEST_F(DepreciationPageTest, BeregnReadsTheMonthsStillBeingTyped)
{
    // Alt+B leaves the focus in the months field: the button is pressed
    // without the field being left.
    auto* maaneder = side->findChild<CFeltEdit*>("levetidMd");
    maaneder->setFocus();
    maaneder->selectAll();
    QTest::keyClicks(maaneder, "24");
    // beregn takes the 24 typed months although forladt was never emitted: 2 rows, and 2 years in
    // the years field.
    Knap("beregn")->click();
    EXPECT_EQ(Kolonne(0).size(), 2u);
    EXPECT_EQ(side->findChild<CFeltEdit*>("levetidAar")->text(), "2");
    // Seven months read exactly, not as the years field's 0,58.
    maaneder->selectAll();
    QTest::keyClicks(maaneder, "7");
    Knap("beregn")->click();
    side->findChild<QRadioButton*>("visAlt")->click();
    EXPECT_EQ(Kolonne(0).size(), 7u);
    SkiftAktiv();
    // Seven month rows are stored, and they match a fresh computation.
    EXPECT_EQ(Tekst("select sum(antal) from afskriv where aktivid = " + Id(aktivId)), "7");
    EXPECT_EQ(Afvigelse(db, aktivId), "");
}

TEST_F(DepreciationPageTest, ALifeTypedAndTheAssetLeftIsStoredWithItsSchedule)
{
    auto* aar = side->findChild<CFeltEdit*>("levetidAar");
    aar->setFocus();
    aar->selectAll();
    QTest::keyClicks(aar, "8");
    // Never computed: the asset is left at once.
    SkiftAktiv();
    // 8 years are 96 months, stored although beregn was never pressed.
    EXPECT_EQ(Tekst("select levetid || '/' || sum(antal) from aktiv join afskriv on afskriv.aktivid = aktiv.id "
                    "where aktiv.id = " +
                    Id(aktivId) + " group by levetid"),
              "8.0/96");
    EXPECT_EQ(Afvigelse(db, aktivId), "");

    // A negative life is refused at the field.
    db.sink.Clear();
    Sheet()->setCurrentWidget(side);
    // The field is looked up again after the reload rather than kept from before it.
    aar = side->findChild<CFeltEdit*>("levetidAar");
    aar->setText("-3");
    emit aar->forladt();
    // -3 is refused, and the field goes back to the stored 8.
    EXPECT_EQ(aar->text(), "8");
    ASSERT_EQ(db.sink.entries.size(), 1u);
    EXPECT_EQ(db.sink.entries[0].text, "Levetiden kan ikke være negativ.");
}

TEST_F(DepreciationPageTest, APriceChangedWithoutBeregnIsComputedWhenTheAssetIsLeft)
{
    Sheet()->setCurrentIndex(0);
    auto* pris = vindue->Stamdata()->findChild<CFeltEdit*>("fkoebt");
    // A price of 12 is far below the 120.000 the schedule was computed for; leaving the asset
    // computes it again.
    pris->setText("12");
    emit pris->forladt();
    SkiftAktiv();
    EXPECT_EQ(Afvigelse(db, aktivId), "");
    // 12 kroner over ten years: no negative book value anywhere.
    EXPECT_EQ(Tekst("select count(*) from afskriv where aktivid = " + Id(aktivId) + " and bogf < -0.000001"), "0");
    // The first stored row starts from the new price of 12.
    EXPECT_EQ(Tekst("select anskaf || '' from afskriv where aktivid = " + Id(aktivId) + " order by id limit 1"),
              "12.0");
}
