/*
 * Tests the print settings dialog CPrintIndstillingDlg. It covers how the static Punkter and Sats
 * helpers round and clamp, how the fields are filled from a CSettings object, and that the
 * settings file is written only when the dialog is accepted with a change. It also covers the font
 * chooser, the deferred tax rate, the PDF/A box and the refusal of a typed size out of range. Each
 * test gets a fresh temporary directory, a settings path inside it, default settings and a sink
 * that records every message shown.
 */
#include "reports/CPrintIndstillingDlg.h"
#include "settings/CSettings.h"
#include "support/RecordingSink.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

namespace {
// Returns the named child of type T, or null. A missing child is recorded as a non-fatal failure,
// so the test goes on and the caller gets the null.
template <class T> T* Find(QWidget* w, const char* navn)
{
    T* c = w->findChild<T*>(QString::fromLatin1(navn));
    EXPECT_NE(c, nullptr) << navn;
    return c;
}

// Chooses a font in the font chooser the next button opens.
void VaelgSkrift(CPrintIndstillingDlg& dlg, const QFont& font)
{
    // The button's click blocks while the font chooser runs its own modal loop, so the choice has
    // to be queued first. The zero-delay timer fires inside that loop, finds the chooser as the
    // active modal widget, sets the font and accepts it.
    QTimer::singleShot(0, [font] {
        auto* fd = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(fd, nullptr);
        fd->setCurrentFont(font);
        fd->accept();
    });
    Find<QPushButton>(&dlg, "vaelgskrifttype")->click();
}
} // namespace

TEST(PrintSettingsSize, RoundsAndKeepsBetween8And24)
{
    // Sizes are rounded half up and then kept within 8 to 24. For example, 10.5 becomes 11, 7.6
    // rounds to 8, 2 is raised to 8, and 24.4 and 36 both end at 24.
    const std::pair<double, int> cases[] = {{12, 12}, {10.4, 10}, {10.5, 11}, {7.6, 8}, {7, 8},
                                            {2, 8},   {24, 24},   {24.4, 24}, {36, 24}};
    for (const auto& [ind, ud] : cases)
        EXPECT_EQ(CPrintIndstillingDlg::Punkter(ind), ud) << ind;
}

class PrintSettingsDialogTest : public ::testing::Test {
protected:
    // dir is declared before sti, so it is built first and sti can be made from it.
    TempDir dir;
    std::string sti = dir.File("settings.dat");
    CSettings settings;
    RecordingSink sink;
};

TEST_F(PrintSettingsDialogTest, ShowsTheSettingsAndWritesThemOnlyWhenChanged)
{
    // The margin is changed in memory only, so the dialog shows what it is given rather than what
    // is on disk. Accepting without an edit leaves the file unwritten, as checked just after.
    settings.margenVenstre = 25;
    {
        CPrintIndstillingDlg dlg(settings, sti, sink);
        EXPECT_EQ(Find<QLineEdit>(&dlg, "skrifttype")->text(), QStringLiteral("Arial"));
        EXPECT_EQ(Find<QLineEdit>(&dlg, "stoerrelse")->text(), QStringLiteral("12"));
        EXPECT_EQ(Find<QLineEdit>(&dlg, "venstre")->text(), QStringLiteral("25"));
        dlg.accept();
    }
    EXPECT_FALSE(std::filesystem::exists(sti));
    {
        CPrintIndstillingDlg dlg(settings, sti, sink);
        Find<QLineEdit>(&dlg, "top")->setText(QStringLiteral("15"));
        Find<QLineEdit>(&dlg, "hoejre")->clear(); // no number reads as 0
        // Rejecting drops both edits: the top margin keeps its default of 10 and no file appears.
        dlg.reject();
    }
    EXPECT_EQ(settings.margenTop, 10);
    EXPECT_FALSE(std::filesystem::exists(sti));
    {
        CPrintIndstillingDlg dlg(settings, sti, sink);
        Find<QLineEdit>(&dlg, "top")->setText(QStringLiteral("15"));
        Find<QLineEdit>(&dlg, "hoejre")->clear();
        // Accepting with changes writes all the settings, not just the edited fields. That is why
        // the left margin of 25, set before any dialog opened, is read back from the file too.
        dlg.accept();
    }
    EXPECT_EQ(settings.margenTop, 15);
    EXPECT_EQ(settings.margenHoejre, 0);
    CSettings laest;
    EXPECT_EQ(laest.Load(sti).status, CSettings::Laesning::Status::Fuld);
    EXPECT_EQ(laest.margenTop, 15);
    EXPECT_EQ(laest.margenHoejre, 0);
    EXPECT_EQ(laest.margenVenstre, 25);
    EXPECT_TRUE(sink.entries.empty());
}

TEST_F(PrintSettingsDialogTest, FontChooserSizeIsClampedAndTheMarginsStay)
{
    CPrintIndstillingDlg dlg(settings, sti, sink);
    Find<QLineEdit>(&dlg, "top")->setText(QStringLiteral("20"));
    QFont stor(QStringLiteral("Liberation Serif"));
    stor.setPointSize(36);
    VaelgSkrift(dlg, stor);
    EXPECT_EQ(Find<QLineEdit>(&dlg, "stoerrelse")->text(), QStringLiteral("24"));
    EXPECT_EQ(Find<QLineEdit>(&dlg, "top")->text(), QStringLiteral("20"));
    // The test compares with the face the dialog shows rather than the family it asked for, and
    // reuses that face for the second choice.
    const QString face = Find<QLineEdit>(&dlg, "skrifttype")->text();
    EXPECT_FALSE(face.isEmpty());
    QFont lille(face);
    lille.setPointSize(6);
    VaelgSkrift(dlg, lille);
    EXPECT_EQ(Find<QLineEdit>(&dlg, "stoerrelse")->text(), QStringLiteral("8"));
    dlg.accept();
    EXPECT_EQ(settings.fontStoerrelse, 8);
    EXPECT_EQ(settings.fontNavn, face.toStdString());
    EXPECT_EQ(settings.margenTop, 20);
    EXPECT_TRUE(std::filesystem::exists(sti));
}

// The deferred tax rate of the book and tax value report is kept in hundredths of a per cent.
TEST_F(PrintSettingsDialogTest, DeferredTaxRateIsStoredWithTheSettings)
{
    {
        CPrintIndstillingDlg dlg(settings, sti, sink);
        EXPECT_EQ(Find<QLineEdit>(&dlg, "udskudtskat")->text(), QStringLiteral("22,00"));
        Find<QLineEdit>(&dlg, "udskudtskat")->setText(QStringLiteral("25,5"));
        dlg.accept();
    }
    // The field shows two decimals with a comma, so "25,5" becomes 25.5. Sats keeps rates at most
    // 100 and rounds to two places, so 22,456 gives 22.46.
    EXPECT_EQ(settings.udskudtSkatPct, 25.5);
    CSettings laest;
    EXPECT_EQ(laest.Load(sti).status, CSettings::Laesning::Status::Fuld);
    EXPECT_EQ(laest.udskudtSkatPct, 25.5);
    EXPECT_EQ(CPrintIndstillingDlg::Sats(QStringLiteral("150")), 100.0);
    EXPECT_EQ(CPrintIndstillingDlg::Sats(QStringLiteral("22,456")), 22.46);
}

// The archive form of saved PDFs is a setting of its own; it alone is a change to save.
TEST_F(PrintSettingsDialogTest, PdfaIsChosenAndStoredWithTheSettings)
{
    {
        CPrintIndstillingDlg dlg(settings, sti, sink);
        EXPECT_FALSE(Find<QCheckBox>(&dlg, "pdfa")->isChecked());
        Find<QCheckBox>(&dlg, "pdfa")->setChecked(true);
        dlg.accept();
    }
    EXPECT_TRUE(settings.pdfA);
    CSettings laest;
    EXPECT_EQ(laest.Load(sti).status, CSettings::Laesning::Status::Fuld);
    EXPECT_TRUE(laest.pdfA);
    {
        CPrintIndstillingDlg dlg(settings, sti, sink);
        EXPECT_TRUE(Find<QCheckBox>(&dlg, "pdfa")->isChecked());
        Find<QCheckBox>(&dlg, "pdfa")->setChecked(false);
        dlg.accept();
    }
    EXPECT_FALSE(settings.pdfA);
    // The same CSettings object is loaded a second time, so this checks that loading overwrites
    // the true value read before.
    EXPECT_EQ(laest.Load(sti).status, CSettings::Laesning::Status::Fuld);
    EXPECT_FALSE(laest.pdfA);
}

TEST_F(PrintSettingsDialogTest, TheSizeIsTypedFrom8To24)
{
    {
        CPrintIndstillingDlg dlg(settings, sti, sink);
        QLineEdit* stoerrelse = Find<QLineEdit>(&dlg, "stoerrelse");
        EXPECT_FALSE(stoerrelse->isReadOnly());
        stoerrelse->setText(QStringLiteral("30"));
        dlg.accept();
        // Refused: the dialog stays open with the size before.
        EXPECT_EQ(dlg.result(), 0);
        // The refused size gives exactly one message, and the field goes back to 12 before a valid
        // 20 is accepted.
        ASSERT_EQ(sink.entries.size(), 1u);
        EXPECT_EQ(sink.entries[0].text, "Størrelsen skal være et helt antal punkter fra 8 til 24.");
        EXPECT_EQ(stoerrelse->text(), QStringLiteral("12"));
        stoerrelse->setText(QStringLiteral("20"));
        dlg.accept();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
    EXPECT_EQ(settings.fontStoerrelse, 20);
    CSettings gemt;
    ASSERT_EQ(gemt.Load(sti).status, CSettings::Laesning::Status::Fuld);
    EXPECT_EQ(gemt.fontStoerrelse, 20);
}
