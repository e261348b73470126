/*
 * Tests EksporterBogfoering. It writes one CR LF-terminated export line per voucher line, asks
 * IFilFindesValg what to do only when the file already exists, and reports one message to the
 * sink. Most tests use MemoryExportTarget, whose opening, writing and closing can be made to fail
 * at chosen points. TaeltFilFindesValg counts how often the file-exists question is asked. The
 * overload without a target writes real files in a TempDir.
 */
#include "voucher/EksporterBogfoering.h"
#include "MemoryExportTarget.h"
#include "base/CUdFil.h"
#include "support/RecordingSink.h"
#include "support/TempDir.h"
#include "voucher/FastFilFindesValg.h"
#include "voucher/FileExportTarget.h"

#include <cerrno>

#include <filesystem>
#include <gtest/gtest.h>

using Felt = CBogfEksportFeltSettings;

namespace {
const char* kFil = "/eksport/bogf.txt";

// Three fields separated by ';'. Number and amount are bare, and the company name keeps the
// default enclosure, which the expected lines show as double quotes.
CBogfEksportLayout Layout()
{
    CBogfEksportLayout layout;
    layout.eksportfil = kFil;
    layout.komma = false;
    Felt nummer;
    nummer.vaerdi = Felt::kNummer;
    nummer.omslutning = 0;
    Felt firma;
    firma.vaerdi = Felt::kFirmanavn;
    Felt beloeb;
    beloeb.vaerdi = Felt::kBeloebKreditMinus;
    beloeb.omslutning = 0;
    layout.felter = {nummer, firma, beloeb};
    return layout;
}

// The two lines differ only in debet, so kBeloebKreditMinus writes 1500,00 for the first and
// -1500,00 for the second.
std::vector<CBogfLinie> Linier()
{
    CBogfLinie debet;
    debet.nr = 7;
    debet.firmanavn = "Prøvefirma";
    debet.beloeb = 1500;
    debet.debet = true;
    CBogfLinie kredit = debet;
    kredit.debet = false;
    return {debet, kredit};
}

// Two lines in the DOS code page: ø is 0x9B.
const std::string kToLinier = "7;\"Pr\x9Bvefirma\";1500,00\r\n7;\"Pr\x9Bvefirma\";-1500,00\r\n";

const char* kDannet = "Filen er dannet!";
const char* kFejl = "Der opstod en fejl ved dannelse af filen!";
} // namespace

TEST(EksporterBogfoering, WritesOneLinePerVoucherLineWithCrLf)
{
    MemoryExportTarget maal;
    // Afbryd would stop the export if the question were asked. Dannet together with spurgt 0 shows
    // that a missing file is created without asking.
    TaeltFilFindesValg valg(FilFindesSvar::Afbryd);
    RecordingSink sink;
    EXPECT_EQ(EksporterBogfoering(Linier(), Layout(), maal, valg, sink), EksportResultat::Dannet);
    EXPECT_EQ(maal.filer[kFil], kToLinier);
    EXPECT_EQ(valg.spurgt, 0);
    ASSERT_EQ(sink.entries.size(), 1u);
    EXPECT_EQ(sink.entries[0].caption, "Succes");
    EXPECT_EQ(sink.entries[0].text, kDannet);
    EXPECT_EQ(sink.entries[0].icon, MessageIcon::None);
}

TEST(EksporterBogfoering, LayoutWithoutFileNameOrFieldsWritesNothing)
{
    struct Row {
        const char* navn;
        bool utenFilnavn;
        EksportResultat resultat;
        const char* tekst;
    };
    for (const Row& row : {Row{"no file name", true, EksportResultat::IntetFilnavn,
                               "Der er ikke angivet noget filnavn!\nAngiv hvilken fil, der skal eksporteres til."},
                           Row{"no fields", false, EksportResultat::IngenFelter,
                               "Filen kan ikke dannes, da der ikke er angivet nogen felter, der skal "
                               "eksporteres.\nDefiner hvilke felter, der skal eksporteres."}}) {
        SCOPED_TRACE(row.navn);
        CBogfEksportLayout layout = Layout();
        // Both layout errors are reported before the target is touched, so the old content stays
        // and the question is never asked.
        if (row.utenFilnavn)
            layout.eksportfil.clear();
        else
            layout.felter.clear();
        MemoryExportTarget maal;
        maal.filer[kFil] = "gammel\r\n";
        TaeltFilFindesValg valg(FilFindesSvar::Overskriv);
        RecordingSink sink;
        EXPECT_EQ(EksporterBogfoering(Linier(), layout, maal, valg, sink), row.resultat);
        EXPECT_EQ(maal.filer[kFil], "gammel\r\n");
        EXPECT_EQ(valg.spurgt, 0);
        ASSERT_EQ(sink.entries.size(), 1u);
        EXPECT_EQ(sink.entries[0].caption, "Fejl");
        EXPECT_EQ(sink.entries[0].icon, MessageIcon::None);
        EXPECT_EQ(sink.entries[0].text, row.tekst);
    }
}

TEST(EksporterBogfoering, ExistingFileIsOverwrittenExtendedOrLeftAlone)
{
    struct Row {
        FilFindesSvar svar;
        EksportResultat resultat;
        std::string fil;
        size_t beskeder;
    };
    const std::string gammel = "gammel linie\r\n";
    // Overskriv replaces the old content, Tilfoej keeps it and adds the new lines after it, and
    // Afbryd leaves it alone and reports nothing.
    for (const Row& row : {Row{FilFindesSvar::Overskriv, EksportResultat::Dannet, kToLinier, 1},
                           Row{FilFindesSvar::Tilfoej, EksportResultat::Dannet, gammel + kToLinier, 1},
                           Row{FilFindesSvar::Afbryd, EksportResultat::Afbrudt, gammel, 0}}) {
        SCOPED_TRACE(static_cast<int>(row.svar));
        MemoryExportTarget maal;
        maal.filer[kFil] = gammel;
        TaeltFilFindesValg valg(row.svar);
        RecordingSink sink;
        EXPECT_EQ(EksporterBogfoering(Linier(), Layout(), maal, valg, sink), row.resultat);
        EXPECT_EQ(valg.spurgt, 1);
        EXPECT_EQ(maal.filer[kFil], row.fil);
        EXPECT_EQ(sink.entries.size(), row.beskeder);
    }
}

TEST(EksporterBogfoering, EmptyVoucherStillMakesTheFile)
{
    MemoryExportTarget maal;
    FastFilFindesValg valg(FilFindesSvar::Tilfoej);
    RecordingSink sink;
    // An empty voucher still creates an empty file. The second run finds the file, appends nothing
    // and still reports success.
    EXPECT_EQ(EksporterBogfoering({}, Layout(), maal, valg, sink), EksportResultat::Dannet);
    ASSERT_EQ(maal.filer.count(kFil), 1u);
    EXPECT_EQ(maal.filer[kFil], "");
    EXPECT_EQ(EksporterBogfoering({}, Layout(), maal, valg, sink), EksportResultat::Dannet);
    EXPECT_EQ(sink.Texts(), (std::vector<std::string>{kDannet, kDannet}));
}

// A device that fails partway: the error is reported, no success, and what was
// written before the failure stays.
TEST(EksporterBogfoering, FailingDeviceReportsTheErrorAndKeepsWhatWasWritten)
{
    const size_t linie1 = kToLinier.find('\n') + 1;
    // The failure points are before the first byte, inside the first line, exactly after the first
    // CR LF, and one byte before the end. The file must then hold exactly the bytes before that
    // point; for example, 5 keeps the first five characters.
    for (size_t efter : {size_t{0}, size_t{5}, linie1, kToLinier.size() - 1}) {
        SCOPED_TRACE(efter);
        MemoryExportTarget maal;
        maal.fejlEfter = efter;
        FastFilFindesValg valg(FilFindesSvar::Overskriv);
        RecordingSink sink;
        EXPECT_EQ(EksporterBogfoering(Linier(), Layout(), maal, valg, sink), EksportResultat::Fejl);
        EXPECT_EQ(maal.filer[kFil], kToLinier.substr(0, efter));
        ASSERT_EQ(sink.entries.size(), 1u);
        EXPECT_EQ(sink.entries[0].caption, "Fejl");
        EXPECT_EQ(sink.entries[0].text, kFejl);
    }
}

TEST(EksporterBogfoering, FileThatCannotBeOpenedOrClosedIsAnError)
{
    for (bool aabn : {true, false}) {
        MemoryExportTarget maal;
        // One run fails at Open and the other only at Close, after all lines are written. Both
        // give just the error message and no success message.
        maal.kanIkkeAabne = aabn;
        maal.lukFejler = !aabn;
        FastFilFindesValg valg(FilFindesSvar::Overskriv);
        RecordingSink sink;
        EXPECT_EQ(EksporterBogfoering(Linier(), Layout(), maal, valg, sink), EksportResultat::Fejl);
        EXPECT_EQ(sink.Texts(), std::vector<std::string>{kFejl});
    }
}

TEST(EksporterBogfoering, WritesRealFiles)
{
    TempDir dir;
    CBogfEksportLayout layout = Layout();
    layout.eksportfil = dir.File("bogf.txt");
    RecordingSink sink;
    FastFilFindesValg tilfoej(FilFindesSvar::Tilfoej);
    FastFilFindesValg overskriv(FilFindesSvar::Overskriv);
    // This overload opens real files. Tilfoej appends a second copy, and Overskriv then leaves a
    // single copy.
    EXPECT_EQ(EksporterBogfoering(Linier(), layout, tilfoej, sink), EksportResultat::Dannet);
    EXPECT_EQ(ReadFile(layout.eksportfil), kToLinier);
    EXPECT_EQ(EksporterBogfoering(Linier(), layout, tilfoej, sink), EksportResultat::Dannet);
    EXPECT_EQ(ReadFile(layout.eksportfil), kToLinier + kToLinier);
    EXPECT_EQ(EksporterBogfoering(Linier(), layout, overskriv, sink), EksportResultat::Dannet);
    EXPECT_EQ(ReadFile(layout.eksportfil), kToLinier);

    // a folder exists but cannot be written as a file; the message says why
    layout.eksportfil = dir.Path();
    // Cleared so that the check below sees only this run's message.
    sink.Clear();
    EXPECT_EQ(EksporterBogfoering(Linier(), layout, overskriv, sink), EksportResultat::Fejl);
    EXPECT_EQ(sink.Texts(), std::vector<std::string>{std::string(kFejl) + "\nFilen " + dir.Path() +
                                                     " kan ikke skrives (det er en mappe)."});
    // A path whose parent folders do not exist also fails; only the result is checked here.
    layout.eksportfil = dir.File("ingen/mappe/bogf.txt");
    EXPECT_EQ(EksporterBogfoering(Linier(), layout, overskriv, sink), EksportResultat::Fejl);
}

// Into a file on disk: a failure while adding lines, or a target that is the database's
// own file, leaves the earlier file exactly as it was.
TEST(EksporterBogfoering, AFailedExportLeavesTheEarlierFileWhole)
{
    TempDir dir;
    CBogfEksportLayout layout = Layout();
    layout.eksportfil = dir.File("bogf.txt");
    WriteFile(layout.eksportfil, "gammel linie\r\n");
    FastFilFindesValg tilfoej(FilFindesSvar::Tilfoej);
    RecordingSink sink;
    // The hook makes the Synk step of CUdFil fail with ENOSPC and lets every other step pass. It
    // is removed right after the call so that later tests write normally.
    CUdFil::SaetIndgreb([](CUdFil::Trin t) { return t == CUdFil::Trin::Synk ? ENOSPC : 0; });
    const EksportResultat res = EksporterBogfoering(Linier(), layout, tilfoej, sink);
    CUdFil::SaetIndgreb(nullptr);
    EXPECT_EQ(res, EksportResultat::Fejl);
    EXPECT_EQ(sink.Texts(), std::vector<std::string>{std::string(kFejl) + "\nFilen " + layout.eksportfil +
                                                     " kan ikke skrives (disken er fuld)."});
    EXPECT_EQ(ReadFile(layout.eksportfil), "gammel linie\r\n");

    FastFilFindesValg overskriv(FilFindesSvar::Overskriv);
    // The extra argument lists files the export must not write. With the target itself in that
    // list the run fails and the file keeps its content.
    EXPECT_EQ(EksporterBogfoering(Linier(), layout, overskriv, sink, {layout.eksportfil}), EksportResultat::Fejl);
    EXPECT_EQ(ReadFile(layout.eksportfil), "gammel linie\r\n");
    // The folder still holds only the target, so no temporary or partial file was left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()), 1);
}
