/*
 * Compares a full export with stored expected files. The layout of the version-2 settings fixture,
 * plus name and company-name fields, is exported to an in-memory target, first in the ANSI and
 * then in the DOS code page. The bytes must match the expected file for that code page. When
 * KVEDRA_REGENERATE is set, the current output is written as the new expected files instead of
 * being compared.
 */
#include "MemoryExportTarget.h"
#include "settings/CSettings.h"
#include "support/RecordingSink.h"
#include "support/TempDir.h"
#include "voucher/EksporterBogfoering.h"
#include "voucher/FastFilFindesValg.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {
// A small voucher: one asset's depreciation and a write-up of another.
std::vector<CBogfLinie> Bilag()
{
    const CDato dato = CDato::FraDato(2006, 12, 31);
    // Each debit line has a credit twin with the same asset and amount. The amount 12345.675 ends
    // in half a cent, so the file shows how rounding falls. The name with surrounding spaces shows
    // trimming.
    auto linie = [&](int nr, const char* navn, int type, int kategori, double beloeb, const char* konto, bool debet) {
        CBogfLinie l;
        l.nr = nr;
        l.navn = navn;
        l.type = type;
        l.kategori = kategori;
        l.beloeb = beloeb;
        l.konto = konto;
        l.firmanavn = "Søren Ågård ApS";
        l.debet = debet;
        l.dato = dato;
        return l;
    };
    return {linie(7, "Kopimaskine", CBogfLinie::kAfskrivning, CBogfLinie::kMateriel, 12345.675, "3100", true),
            linie(7, "Kopimaskine", CBogfLinie::kAfskrivning, CBogfLinie::kMateriel, 12345.675, "6100", false),
            linie(12, " Varemærke ", CBogfLinie::kOpskrivning, CBogfLinie::kImmateriel, 1000000, "6000", true),
            linie(12, " Varemærke ", CBogfLinie::kOpskrivning, CBogfLinie::kImmateriel, 1000000, "8000", false)};
}
} // namespace

// The layout of the version-2 settings fixture with two more fields, exported in both character
// sets and compared with the files under tests/data/voucher/v2-layout.
TEST(EksportGolden, SettingsLayoutGivesTheExpectedFile)
{
    CSettings settings;
    // Any status other than a full load stops the test, because a partly read layout would give a
    // different file.
    ASSERT_EQ(settings.Load(std::string(KVEDRA_TEST_DATA) + "/settings/v2.dat").status,
              CSettings::Laesning::Status::Fuld);
    for (bool ansi : {true, false}) {
        const std::string forventetSti =
            std::string(KVEDRA_TEST_DATA) + "/voucher/v2-layout/" + (ansi ? "ansi.txt" : "dos.txt");
        CBogfEksportLayout layout = settings.eksport;
        layout.ansi = ansi;
        layout.eksportfil = "bogf.txt";
        // and the two text values of the voucher line the fixture lacks
        for (int vaerdi : {CBogfEksportFeltSettings::kNavn, CBogfEksportFeltSettings::kFirmanavn}) {
            layout.felter.emplace_back();
            layout.felter.back().VaelgVaerdi(vaerdi);
        }
        MemoryExportTarget maal;
        FastFilFindesValg valg(FilFindesSvar::Overskriv);
        RecordingSink sink;
        ASSERT_EQ(EksporterBogfoering(Bilag(), layout, maal, valg, sink), EksportResultat::Dannet);
        const std::string& fil = maal.filer["bogf.txt"];
        // continue skips the comparison, so a regenerating run passes for both code pages.
        if (std::getenv("KVEDRA_REGENERATE")) {
            WriteFile(forventetSti, fil);
            continue;
        }
        EXPECT_EQ(fil, ReadFile(forventetSti))
            << "When the new output has been checked by hand, regenerate the expected files with\n"
            << "  KVEDRA_REGENERATE=1 " << ::testing::internal::GetArgvs()[0] << " --gtest_filter=EksportGolden.*";
    }
}
