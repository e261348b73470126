/*
 * GoogleTest cases for CBogfEksportDlg, the dialog that lays out and writes posting lines to a
 * text file: its example line, the box of assets the voucher leaves out, field editing, list
 * focus, how OK and afbryd treat the settings, the prompt for an existing file, and opening it
 * from the reports window. The fixture builds a two-field layout in a temporary dir and hands the
 * dialog the lines, settings, settings path, a fixed clock and a recording sink, so results are
 * read from widgets, files and sink entries. Modal prompts are answered by a handler that
 * WhenModal registers before the click that opens them.
 */
#include "UiFixture.h"

#include "reports/CUdskrivView.h"
#include "support/RecordingSink.h"
#include "support/TempDir.h"
#include "voucher/CBogfEksportDlg.h"
#include "voucher/CFilFindesDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace {
using EF = CBogfEksportFeltSettings;

// Looks a child widget up by object name; a missing one records a non-fatal failure naming it and
// returns null.
template <class T> T* Find(QWidget* w, const char* navn)
{
    T* c = w->findChild<T*>(QString::fromLatin1(navn));
    EXPECT_NE(c, nullptr) << navn;
    return c;
}

QStringList Entries(QListWidget* l)
{
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        t << l->item(i)->text();
    return t;
}

// Reads the whole file in binary mode so the \r\n line endings are compared as written.
std::string Read(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Acts on the next modal dialog once it is shown (the caller then runs the code that opens it).
void WhenModal(std::function<void(QWidget*)> act)
{
    // The counter and the function are shared pointers, so every timer callback, each holding a
    // copy of the lambda, updates one count and reaches the same function.
    auto tries = std::make_shared<int>(0);
    auto poll = std::make_shared<std::function<void()>>();
    // The function holds itself until it is done; emptying it then ends that cycle
    // (the timer runs a copy, which stays whole until it returns).
    *poll = [act, tries, poll] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            *poll = nullptr;
            act(w);
            return;
        }
        // Polls every 10 ms up to 200 times, about two seconds; if no modal widget appears by then
        // the action never runs and the function is emptied.
        if (++*tries < 200)
            QTimer::singleShot(10, *poll);
        else
            *poll = nullptr;
    };
    // The first poll is queued at 0 ms, so it runs once an event loop spins, such as the modal
    // loop that the caller's click starts.
    QTimer::singleShot(0, *poll);
}

void Click(QWidget* w, const char* knap)
{
    QPushButton* b = w->findChild<QPushButton*>(QString::fromLatin1(knap));
    // ASSERT in a void helper returns from Click only; the calling test carries on.
    ASSERT_NE(b, nullptr) << knap;
    b->click();
}

// A posting line for asset nr, on account 5310 when debet and 2730 otherwise; the name has spaces
// at both ends.
CBogfLinie Linie(int nr, bool debet, double beloeb)
{
    CBogfLinie l;
    l.nr = nr;
    l.navn = " Bil ";
    l.konto = debet ? "5310" : "2730";
    l.debet = debet;
    l.beloeb = beloeb;
    l.firmanavn = "Prøvefirma";
    l.dato = CDato::FraDato(2006, 12, 31);
    return l;
}
} // namespace

class ExportDialogTest : public ::testing::Test {
protected:
    // A fixed clock, so the date formats and the date example are the same on every run.
    ExportDialogTest() : clock(2006, 6, 15) {}
    void SetUp() override
    {
        settingsSti = dir.File("settings.dat");
        // Two fields with no wrapping (omslutning 0): the asset number and the amount with credit
        // as a minus, joined by semicolons since komma is false, written to bilag.txt in the
        // temporary dir.
        EF nummer;
        nummer.vaerdi = EF::kNummer;
        nummer.omslutning = 0;
        EF beloeb;
        beloeb.vaerdi = EF::kBeloebKreditMinus;
        beloeb.omslutning = 0;
        settings.eksport.felter = {nummer, beloeb};
        settings.eksport.komma = false;
        settings.eksport.eksportfil = dir.File("bilag.txt");
    }
    std::unique_ptr<CBogfEksportDlg> Dialog()
    {
        // Each call builds a fresh dialog from the current linier and settings, so a test may
        // change them between calls.
        return std::make_unique<CBogfEksportDlg>(linier, settings, settingsSti, clock, sink);
    }
    QString Eksempel(CBogfEksportDlg* d) { return Find<QPlainTextEdit>(d, "eksempel")->toPlainText(); }

    TempDir dir;
    std::string settingsSti;
    CSettings settings;
    FixedClock clock;
    RecordingSink sink;
    std::vector<CBogfLinie> linier;
};

TEST_F(ExportDialogTest, ExampleLineIsTheSampleWithoutLinesAndTheFirstCreditLineWithThem)
{
    // With no lines the example uses the sample values 123 and 157,35, and the credit-minus field
    // makes the amount negative.
    auto d = Dialog();
    EXPECT_EQ(Eksempel(d.get()), QStringLiteral("123;-157,35"));
    EXPECT_EQ(Entries(Find<QListWidget>(d.get(), "felter")),
              (QStringList{"1 <Aktivets nummer>", "2 <Beløb (kredit som minusbeløb/debet)>"}));
    EXPECT_EQ(Find<QLineEdit>(d.get(), "feltnummer")->text(), QStringLiteral("1"));
    EXPECT_TRUE(Find<QRadioButton>(d.get(), "semikolon")->isChecked());
    // The date formats show today's date.
    EXPECT_EQ(Find<QComboBox>(d.get(), "datoformat")->itemText(3), QStringLiteral("15-06-2006"));
    EXPECT_EQ(Find<QComboBox>(d.get(), "datoformat")->itemText(11), QStringLiteral("15. June 2006"));

    // One debit and one credit line of 1500; the example takes the credit line, so the amount
    // reads -1500,00 with a comma decimal.
    linier = {Linie(7, true, 1500), Linie(7, false, 1500)};
    auto med = Dialog();
    EXPECT_EQ(Eksempel(med.get()), QStringLiteral("7;-1500,00"));
}

// What the voucher leaves out is shown before anything is written; nothing left out, no box.
TEST_F(ExportDialogTest, ShowsWhatTheVoucherLeavesOut)
{
    auto d = Dialog();
    d->VisUdeladte(CUdeladteAktiver());
    EXPECT_TRUE(Find<QPlainTextEdit>(d.get(), "udeladte")->isHidden());

    CBilagsAktiv solgt;
    solgt.aktiv.nr = 7;
    solgt.aktiv.navn = "Gaffeltruck";
    solgt.solgtIPerioden = true;
    // A sold asset with 600 in the first amount, shown as afskrivning 600,00 with nothing posted.
    solgt.beloeb = {600.0, 0.0, 0.0};
    d->VisUdeladte(CUdeladteAktiver({solgt}));
    QPlainTextEdit* udeladte = Find<QPlainTextEdit>(d.get(), "udeladte");
    EXPECT_FALSE(udeladte->isHidden());
    EXPECT_EQ(udeladte->toPlainText(),
              QStringLiteral("Ingen af aktivernes grupper har kontonumre, så bilaget bogfører intet. Kontonumrene "
                             "angives under \"Grupper...\".\nIkke bogført:\n7 Gaffeltruck (solgt i perioden): "
                             "afskrivning 600,00\nIkke bogført ialt: afskrivning 600,00 (bogført 0,00)"));
}

TEST_F(ExportDialogTest, FieldEditingFollowsTheValueChosenOrTyped)
{
    // No fields configured, so vaerdi stays disabled until a field is selected.
    settings.eksport.felter.clear();
    auto d = Dialog();
    d->show();
    auto* antal = Find<QSpinBox>(d.get(), "antalfelter");
    auto* felter = Find<QListWidget>(d.get(), "felter");
    auto* vaerdi = Find<QComboBox>(d.get(), "vaerdi");
    EXPECT_FALSE(vaerdi->isEnabled());
    // Raising the count appends fields with no value, which by default are wrapped in double
    // quotes, as the example shows.
    antal->setValue(3);
    EXPECT_EQ(Entries(felter), (QStringList{"1 Ingen værdi", "2 Ingen værdi", "3 Ingen værdi"}));
    // Three empty constants, each in double quotes.
    EXPECT_EQ(Eksempel(d.get()), QStringLiteral("\"\";\"\";\"\""));
    EXPECT_FALSE(vaerdi->isEnabled());

    felter->setCurrentRow(1);
    EXPECT_TRUE(vaerdi->isEnabled());
    EXPECT_EQ(Find<QLineEdit>(d.get(), "feltnummer")->text(), QStringLiteral("2"));
    // A tag typed in lower case is the tag; a date gets the first format.
    vaerdi->lineEdit()->clear();
    // keyClicks types key by key, so the dialog handles the text as a user's input.
    QTest::keyClicks(vaerdi->lineEdit(), QStringLiteral("<dato>"));
    EXPECT_EQ(felter->item(1)->text(), QStringLiteral("2 <Dato>"));
    EXPECT_EQ(d->Layout().felter[1].vaerdi, EF::kDato);
    EXPECT_EQ(d->Layout().felter[1].datoformat, "%d%m%y");
    auto* datoformat = Find<QComboBox>(d.get(), "datoformat");
    EXPECT_TRUE(datoformat->isVisible());
    EXPECT_EQ(datoformat->currentIndex(), 0);
    EXPECT_EQ(Find<QLabel>(d.get(), "etiket0")->text(), QStringLiteral("Dato format"));
    EXPECT_EQ(Eksempel(d.get()), QStringLiteral("\"\";\"150606\";\"\""));
    datoformat->setCurrentIndex(3);
    // activated is emitted by hand since setCurrentIndex does not emit it; index 3 maps to
    // "%d-%m-%Y".
    emit datoformat->activated(3);
    EXPECT_EQ(d->Layout().felter[1].datoformat, "%d-%m-%Y");

    // Any other text is a constant.
    vaerdi->lineEdit()->selectAll();
    QTest::keyClicks(vaerdi->lineEdit(), QStringLiteral("DKK"));
    EXPECT_EQ(felter->item(1)->text(), QStringLiteral("2 DKK"));
    EXPECT_FALSE(datoformat->isVisible());

    // The third field: the type with its three texts, single quotes.
    felter->setCurrentRow(2);
    // The combo index is the EF value itself, so kType selects the type entry.
    vaerdi->setCurrentIndex(EF::kType);
    emit vaerdi->activated(EF::kType);
    auto* tekst0 = Find<QLineEdit>(d.get(), "vaerditekst0");
    auto* tekst2 = Find<QLineEdit>(d.get(), "vaerditekst2");
    EXPECT_TRUE(tekst2->isVisible());
    EXPECT_EQ(Find<QLabel>(d.get(), "etiket2")->text(), QStringLiteral("Værdi for nedskrivning"));
    QTest::keyClicks(tekst0, QStringLiteral("AFS"));
    auto* omslutning = Find<QComboBox>(d.get(), "omslutning");
    // Omslutning index 2 wraps in single quotes, and the komma button switches the separator to a
    // comma; the example line shows both.
    omslutning->setCurrentIndex(2);
    emit omslutning->activated(2);
    Find<QRadioButton>(d.get(), "komma")->click();
    EXPECT_EQ(Eksempel(d.get()), QStringLiteral("\"\",\"DKK\",'AFS'"));

    // An amount shows the numeric formats.
    felter->setCurrentRow(0);
    vaerdi->setCurrentIndex(EF::kKreditbeloebMinus);
    emit vaerdi->activated(EF::kKreditbeloebMinus);
    EXPECT_EQ(Find<QRadioButton>(d.get(), "talformat2")->text(), QStringLiteral("-1.234,56"));
    EXPECT_FALSE(tekst0->isVisible());
    // talformat1 uses a point for decimals; the first field keeps its double quotes, giving
    // "-157.35".
    Find<QRadioButton>(d.get(), "talformat1")->click();
    EXPECT_EQ(Eksempel(d.get()), QStringLiteral("\"-157.35\",\"DKK\",'AFS'"));

    // Fewer fields: taken from the end, none selected.
    antal->setValue(1);
    EXPECT_EQ(Entries(felter), (QStringList{"1 <Kreditbeløb som minusbeløb>"}));
    EXPECT_FALSE(vaerdi->isEnabled());
}

TEST_F(ExportDialogTest, ClickingAFieldAfterTheListGotTheFocusShowsIt)
{
    settings.eksport.felter.clear();
    auto d = Dialog();
    d->show();
    // The dialog is made the active window so the focus and mouse events reach the list.
    QApplication::setActiveWindow(d.get());
    auto* felter = Find<QListWidget>(d.get(), "felter");
    Find<QSpinBox>(d.get(), "antalfelter")->setValue(3);
    // The focus makes the first entry current without selecting it.
    felter->setFocus(Qt::TabFocusReason);
    // The FocusIn event is sent directly, so the test does not depend on the window system
    // delivering it.
    QFocusEvent ind(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(felter, &ind);
    // Clicking the already current first item must still select it and load it for editing.
    QTest::mouseClick(felter->viewport(), Qt::LeftButton, {}, felter->visualItemRect(felter->item(0)).center());
    ASSERT_TRUE(felter->item(0)->isSelected());
    EXPECT_TRUE(Find<QComboBox>(d.get(), "vaerdi")->isEnabled());
    EXPECT_EQ(Find<QLineEdit>(d.get(), "feltnummer")->text(), QStringLiteral("1"));
}

TEST_F(ExportDialogTest, OkWritesTheSettingsOnlyWhenTheLayoutChangedAndAfbrydDropsTheChanges)
{
    const CBogfEksportLayout foer = settings.eksport;
    {
        auto d = Dialog();
        // A change followed by afbryd: the dialog is rejected, settings.eksport keeps its earlier
        // value and no settings file is written.
        Find<QSpinBox>(d.get(), "antalfelter")->setValue(1);
        Click(d.get(), "afbryd");
        EXPECT_EQ(d->result(), QDialog::Rejected);
    }
    EXPECT_EQ(settings.eksport, foer);
    EXPECT_FALSE(std::filesystem::exists(settingsSti));
    {
        auto d = Dialog();
        // OK with an unchanged layout writes no file.
        Click(d.get(), "ok");
    }
    EXPECT_FALSE(std::filesystem::exists(settingsSti));
    {
        auto d = Dialog();
        // Changing only the export file counts as a change: the settings take the new path, the
        // fields stay, and the written file loads back in full and equal.
        Find<QLineEdit>(d.get(), "eksportfil")->setText(QStringLiteral("/tmp/andet.txt"));
        Click(d.get(), "ok");
    }
    EXPECT_EQ(settings.eksport.eksportfil, "/tmp/andet.txt");
    EXPECT_EQ(settings.eksport.felter, foer.felter);
    CSettings laest;
    EXPECT_EQ(laest.Load(settingsSti).status, CSettings::Laesning::Status::Fuld);
    EXPECT_EQ(laest.eksport, settings.eksport);
}

TEST_F(ExportDialogTest, ExportAsksBeforeTouchingAnExistingFile)
{
    linier = {Linie(7, true, 1500), Linie(7, false, 1500)};
    const std::string fil = settings.eksport.eksportfil;
    {
        // A file with old content and CRLF endings, so the export finds one already there.
        std::ofstream f(fil, std::ios::binary);
        f << "gammel\r\n";
    }
    auto d = Dialog();
    QString tekst;
    // The handler is registered before the click, since the click blocks in the modal prompt until
    // the handler answers; tilfoej appends both lines after the old content and puts one success
    // message in the sink.
    WhenModal([&](QWidget* w) {
        tekst = w->windowTitle();
        Click(w, "tilfoej");
    });
    Click(d.get(), "eksporter");
    EXPECT_EQ(tekst, QStringLiteral("Filen findes allerede"));
    EXPECT_EQ(Read(fil), "gammel\r\n7;1500,00\r\n7;-1500,00\r\n");
    EXPECT_EQ(sink.Texts(), (std::vector<std::string>{"Filen er dannet!"}));

    // afbryd leaves the file as it was and adds no message.
    WhenModal([](QWidget* w) { Click(w, "afbryd"); });
    Click(d.get(), "eksporter");
    EXPECT_EQ(Read(fil), "gammel\r\n7;1500,00\r\n7;-1500,00\r\n");
    EXPECT_EQ(sink.entries.size(), 1u);

    // overskriv replaces the old content with just the two lines.
    WhenModal([](QWidget* w) { Click(w, "overskriv"); });
    Click(d.get(), "eksporter");
    EXPECT_EQ(Read(fil), "7;1500,00\r\n7;-1500,00\r\n");
    // The export used the dialog's layout; the settings are as they were.
    EXPECT_FALSE(std::filesystem::exists(settingsSti));
}

using ExportFromReportsWindowTest = UiFixture;

TEST_F(ExportFromReportsWindowTest, VoucherButtonOpensTheDialogOnTheChosenPeriod)
{
    const long id = NytFirma("Firma", 1);
    frame->Doc().SetNavigation(id, -1);
    // The window of this kind is a CUdskrivView, hence the static_cast to reach its widgets.
    auto* v = static_cast<CUdskrivView*>(frame->OpenWindow(kUdskriftVindue));
    Pump();
    Find<QComboBox>(v, "udskrift")->setCurrentIndex(RapportValg::Bogfoeringsbilag);
    QString titel, eksempel, udeladte;
    // The values are copied out inside the handler, because the click returns only after afbryd
    // has closed the dialog.
    WhenModal([&](QWidget* w) {
        titel = w->windowTitle();
        eksempel = Find<QPlainTextEdit>(w, "eksempel")->toPlainText();
        udeladte = Find<QPlainTextEdit>(w, "udeladte")->toPlainText();
        Click(w, "afbryd");
    });
    Find<QPushButton>(v, "eksporter")->click();
    EXPECT_EQ(titel, QStringLiteral("Eksporter bogføringsbilag"));
    // No postings in the period: the sample line, with no fields an empty line. A new
    // company's groups have no account numbers, and the dialog says so.
    EXPECT_EQ(eksempel, QString());
    EXPECT_TRUE(udeladte.startsWith(QStringLiteral("Ingen af aktivernes grupper har kontonumre")))
        << udeladte.toStdString();
}
