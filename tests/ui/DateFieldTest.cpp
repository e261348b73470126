/*
 * Tests date entry: CDatoFelt::LaesDato turning typed text into a date against a given year, the
 * field itself when typed into, refused or picked from its calendar, and a dialog that must stay
 * open on an impossible date. The parse cases run as a value-parameterised suite. The field tests
 * share a fixture that puts the field on 15 June 2006 before each test. Refusals are reported to a
 * RecordingSink, and the tests count its entries.
 */
#include "assets/CNyScrapDlg.h"
#include "base/CDatoFelt.h"
#include "support/RecordingSink.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// One parse case: the text typed, the date expected, and a piece of the message that is expected
// only when the date is refused.
struct LaesCase {
    const char* tekst;
    QDate dato; // invalid: refused
    const char* fejl;
};

// gtest uses this to name a failing case by its typed text instead of dumping the struct's bytes.
void PrintTo(const LaesCase& c, std::ostream* os)
{
    *os << '"' << c.tekst << '"';
}

class ReadDateTest : public ::testing::TestWithParam<LaesCase> {};

TEST_P(ReadDateTest, ReadsWholeDatesAndRefusesOthers)
{
    const LaesCase& c = GetParam();
    QString fejl;
    // 2026 is the year taken when none is typed, and the base that two-digit years are placed
    // against.
    EXPECT_EQ(CDatoFelt::LaesDato(QString::fromUtf8(c.tekst), 2026, &fejl), c.dato);
    // Only refused cases check the message, and only by containment, so a case may give the whole
    // text or just a part of it.
    if (!c.dato.isValid())
        EXPECT_TRUE(fejl.contains(QString::fromUtf8(c.fejl))) << fejl.toStdString();
}

// Years fill in as in these worked cases: 1/8 and 0108 have no year and take 2026; 46 is 20 years
// past 2026 and stays 2046, while 47 is 21 past and falls to 1947; 29/2-25 is reported with its
// year written out as 29-02-2025.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadDateTest,
    ::testing::Values(LaesCase{"010825", QDate(2025, 8, 1), ""}, LaesCase{"1/8-25", QDate(2025, 8, 1), ""},
                      LaesCase{"01-08-2025", QDate(2025, 8, 1), ""}, LaesCase{"1.8.2025", QDate(2025, 8, 1), ""},
                      LaesCase{" 1 8 25 ", QDate(2025, 8, 1), ""}, LaesCase{"01082025", QDate(2025, 8, 1), ""},
                      LaesCase{"1/8", QDate(2026, 8, 1), ""}, LaesCase{"0108", QDate(2026, 8, 1), ""},
                      // A two-digit year at most 20 years ahead, else the century before.
                      LaesCase{"1/1-46", QDate(2046, 1, 1), ""}, LaesCase{"1/1-47", QDate(1947, 1, 1), ""},
                      LaesCase{"29-02-2024", QDate(2024, 2, 29), ""},
                      LaesCase{"31-02-2025", QDate(), "Datoen 31-02-2025 findes ikke."},
                      LaesCase{"29/2-25", QDate(), "Datoen 29-02-2025 findes ikke."},
                      LaesCase{"1-13-2025", QDate(), "Datoen 01-13-2025 findes ikke."},
                      LaesCase{"0-1-2025", QDate(), "findes ikke"},
                      LaesCase{"1-1-1899", QDate(), "uden for årene 1900 til 2999"},
                      LaesCase{"abc", QDate(), "kan ikke læses som en dato"},
                      LaesCase{"12345", QDate(), "kan ikke læses som en dato"},
                      LaesCase{"1-2-3-4", QDate(), "kan ikke læses som en dato"},
                      LaesCase{"1-1-202", QDate(), "kan ikke læses som en dato"},
                      LaesCase{"", QDate(), "Skriv en dato"}));

// Field tests: the field gets the sink and true, and is shown so that key clicks and focus reach
// it.
class DateFieldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        felt.SetDato(CDato::FraDato(2006, 6, 15));
        felt.show();
    }
    QLineEdit* Tekst() const { return felt.Tekstfelt(); }
    RecordingSink sink;
    // Declared after sink, so the sink already exists when the field is built with it.
    CDatoFelt felt{sink, true};
};

TEST_F(DateFieldTest, AWholeDateTypedAnywhereInTheShownDateReplacesIt)
{
    // Cursor at the start, the middle and the end of 15-06-2006: a whole typed date replaces the
    // shown one wherever the cursor is.
    for (int pos : {0, 4, 10}) {
        SCOPED_TRACE(pos);
        felt.SetDato(CDato::FraDato(2006, 6, 15));
        Tekst()->setCursorPosition(pos);
        QTest::keyClicks(Tekst(), "1/8-25");
        EXPECT_TRUE(felt.Kontroller());
        EXPECT_EQ(felt.Dato(), CDato::FraDato(2025, 8, 1));
        EXPECT_EQ(Tekst()->text(), "01-08-2025");
    }
    // Once typed in, the text is edited as usual.
    Tekst()->setCursorPosition(10);
    // From 01-08-2025, the last digit is replaced by 6, which gives 2026.
    QTest::keyClick(Tekst(), Qt::Key_Backspace);
    QTest::keyClicks(Tekst(), "6");
    EXPECT_TRUE(felt.Kontroller());
    EXPECT_EQ(felt.Dato(), CDato::FraDato(2026, 8, 1));
    EXPECT_TRUE(sink.entries.empty());
}

TEST_F(DateFieldTest, AnImpossibleDateIsRefusedWithAMessageAndTheDateBeforeStays)
{
    QTest::keyClicks(Tekst(), "31022025");
    EXPECT_FALSE(felt.Kontroller());
    ASSERT_EQ(sink.entries.size(), 1u);
    EXPECT_EQ(sink.entries[0].caption, "Advarsel");
    EXPECT_EQ(sink.entries[0].text, "Datoen 31-02-2025 findes ikke.");
    // The refusal keeps the earlier date and puts its text back.
    EXPECT_EQ(felt.Dato(), CDato::FraDato(2006, 6, 15));
    EXPECT_EQ(Tekst()->text(), "15-06-2006");
    // Nothing typed: nothing to refuse.
    EXPECT_TRUE(felt.Kontroller());
    EXPECT_EQ(sink.entries.size(), 1u);
    // A cleared check box means no date, whatever the text.
    felt.Afkrydsning()->click();
    // Unticking the check box leaves the field without a date and disables the text.
    EXPECT_EQ(felt.Dato(), CDato());
    EXPECT_FALSE(Tekst()->isEnabled());
}

TEST_F(DateFieldTest, TheCalendarOpensOnTheDateAndAClickedDayIsTaken)
{
    QTest::keyClicks(Tekst(), "3/3-2020");
    // Alt+Down opens the calendar on the date typed.
    QTest::keyClick(Tekst(), Qt::Key_Down, Qt::AltModifier);
    QCalendarWidget* kalender = felt.Kalender();
    ASSERT_NE(kalender, nullptr);
    EXPECT_EQ(kalender->selectedDate(), QDate(2020, 3, 3));
    EXPECT_EQ(kalender->firstDayOfWeek(), Qt::Monday);
    // The weekday names are not cut.
    auto* dage = kalender->findChild<QTableView*>();
    ASSERT_NE(dage, nullptr);
    QFont fed = kalender->font();
    fed.setBold(true);
    for (int kol = 0; kol < 7; ++kol) {
        // Each column's name is its header text, or the text of row 0 when the header is empty;
        // bold gives the widest drawing, so every column must fit it.
        const QString navn = dage->model()->headerData(kol, Qt::Horizontal).toString().isEmpty()
                                 ? dage->model()->index(0, kol).data().toString()
                                 : dage->model()->headerData(kol, Qt::Horizontal).toString();
        EXPECT_GE(dage->columnWidth(kol), QFontMetrics(fed).horizontalAdvance(navn)) << navn.toStdString();
    }
    emit kalender->clicked(QDate(2020, 3, 17));
    QCoreApplication::processEvents();
    // The calendar is gone only after the pending events have run.
    EXPECT_EQ(felt.Kalender(), nullptr);
    EXPECT_EQ(felt.Dato(), CDato::FraDato(2020, 3, 17));
}

TEST(DateFieldDialogTest, OkWithAnImpossibleDateKeepsTheDialogOpen)
{
    RecordingSink sink;
    CAktion aktion;
    aktion.type = CAktion::NyScrap;
    aktion.tid = CDato::FraDato(2006, 1, 1);
    CNyScrapDlg dlg(sink, aktion, CDato::FraDato(2005, 1, 1), {}, -1);
    dlg.show();
    QLineEdit* tekst = dlg.findChild<CDatoFelt*>("dato")->Tekstfelt();
    // OK with 30 February is refused: the dialog stays shown, its result stays 0 and one message
    // names the date.
    QTest::keyClicks(tekst, "30-02-2007");
    dlg.findChild<QPushButton*>("ok")->click();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), 0);
    ASSERT_FALSE(sink.entries.empty());
    EXPECT_EQ(sink.entries[0].text, "Datoen 30-02-2007 findes ikke.");
    // Typing a whole date replaces the refused text, as in the field tests above.
    QTest::keyClicks(tekst, "1/3-2007");
    dlg.findChild<QPushButton*>("ok")->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Aktion().tid, CDato::FraDato(2007, 3, 1));
}

} // namespace
