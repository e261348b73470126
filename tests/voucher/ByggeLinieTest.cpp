/*
 * Checks the helpers that turn one voucher line into one export line. TalTekst formats amounts and
 * DatoTekst formats dates. FeltVaerdi picks the value that a field setting names. ByggeLinie joins
 * the field values with the layout's separator and enclosures and converts the result to the ANSI
 * or DOS code page, while ByggeLinieTekst returns the same line still in UTF-8. EksempelLinie and
 * DatoformatEksempler supply sample data. Most cases are parameterized tables, so adding a case
 * means adding one more row.
 */
#include "voucher/ByggeLinie.h"
#include "support/RecordingSink.h"
#include "support/TempDir.h"

#include <clocale>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

using Felt = CBogfEksportFeltSettings;

namespace {
// Builds a field setting from only the members the tables vary, and every other member keeps its
// default. With the defaults the field has no enclosure, a decimal comma (talformat 0) and no date
// format.
Felt LavFelt(int vaerdi, int omslutning = 0, int talformat = 0, const std::string& datoformat = "")
{
    Felt f;
    f.vaerdi = vaerdi;
    f.omslutning = omslutning;
    f.talformat = talformat;
    f.datoformat = datoformat;
    return f;
}

// A credit line shared by most tests. The name has leading spaces and a trailing tab so that the
// name field's trimming shows. The company name has a non-ASCII letter for the code-page tests.
CBogfLinie KreditLinie()
{
    CBogfLinie l;
    l.nr = 7;
    l.navn = "  Kopimaskine\t";
    l.type = CBogfLinie::kOpskrivning;
    l.kategori = CBogfLinie::kFinansiel;
    l.konto = "765123";
    l.firmanavn = "Prøvefirma";
    l.dato = CDato::FraDato(2006, 12, 31);
    l.beloeb = 1500;
    l.debet = false;
    return l;
}
} // namespace

struct TalCase {
    double beloeb;
    int talformat;
    const char* tekst;
};

class TalTekstTest : public ::testing::TestWithParam<TalCase> {};

TEST_P(TalTekstTest, WritesTheNumericFormat)
{
    EXPECT_EQ(TalTekst(GetParam().beloeb, GetParam().talformat), GetParam().tekst);
}

// Talformat 0 writes a decimal comma, 1 a decimal point, and 2 dot-grouped thousands with a
// decimal comma; any other value, negative ones too, gives an empty string. Amounts round to two
// decimals, so 1234567.891 becomes 1234567,89. 999.995 rounds up to 1000 before grouping and gives
// 1.000,00. A value that rounds to zero keeps its minus sign in format 0 (-0,00) but loses it in
// format 2.
INSTANTIATE_TEST_SUITE_P(Cases, TalTekstTest,
                         ::testing::Values(TalCase{-1234.5, 0, "-1234,50"}, TalCase{-1234.5, 1, "-1234.50"},
                                           TalCase{-1234.5, 2, "-1.234,50"}, TalCase{-1234.5, 3, ""},
                                           TalCase{-1234.5, -1, ""}, TalCase{157.35, 0, "157,35"},
                                           TalCase{1234567.891, 0, "1234567,89"}, TalCase{1234567.891, 1, "1234567.89"},
                                           TalCase{1234567.891, 2, "1.234.567,89"}, TalCase{0.004, 0, "0,00"},
                                           TalCase{-0.004, 0, "-0,00"}, TalCase{-0.004, 2, "0,00"},
                                           TalCase{0.0, 1, "0.00"}, TalCase{999.995, 2, "1.000,00"}));

struct DatoCase {
    int aar, md, dag;
    const char* format;
    const char* tekst;
};

class DatoTekstTest : public ::testing::TestWithParam<DatoCase> {};

TEST_P(DatoTekstTest, WritesTheDateFormat)
{
    const DatoCase& c = GetParam();
    EXPECT_EQ(DatoTekst(CDato::FraDato(c.aar, c.md, c.dag), c.format), c.tekst) << c.format;
}

// One row per entry of the date-format list, in the order DatoformatEksempler returns them. %y
// gives two year digits and %Y four, and %b and %B give the English month names.
INSTANTIATE_TEST_SUITE_P(
    TheTwelveFormats, DatoTekstTest,
    ::testing::Values(DatoCase{2006, 12, 31, "%d%m%y", "311206"}, DatoCase{2006, 12, 31, "%d%m%Y", "31122006"},
                      DatoCase{2006, 12, 31, "%d-%m-%y", "31-12-06"}, DatoCase{2006, 12, 31, "%d-%m-%Y", "31-12-2006"},
                      DatoCase{2006, 12, 31, "%d/%m/%y", "31/12/06"}, DatoCase{2006, 12, 31, "%d/%m/%Y", "31/12/2006"},
                      DatoCase{2006, 12, 31, "%d.%m.%y", "31.12.06"}, DatoCase{2006, 12, 31, "%d.%m.%Y", "31.12.2006"},
                      DatoCase{2006, 12, 31, "%d/%m %y", "31/12 06"}, DatoCase{2006, 12, 31, "%d/%m %Y", "31/12 2006"},
                      DatoCase{2006, 12, 31, "%d. %b %Y", "31. Dec 2006"},
                      DatoCase{2006, 12, 31, "%d. %B %Y", "31. December 2006"}));

// Single-digit days and months are zero-padded (5 becomes 05) and a leap day is accepted. %j
// counts the day of the year with three digits, and an empty format gives an empty string.
INSTANTIATE_TEST_SUITE_P(OtherDates, DatoTekstTest,
                         ::testing::Values(DatoCase{2007, 3, 5, "%d%m%y", "050307"},
                                           DatoCase{2007, 3, 5, "%d. %b %Y", "05. Mar 2007"},
                                           DatoCase{2007, 3, 5, "%d. %B %Y", "05. March 2007"},
                                           DatoCase{2000, 1, 1, "%d/%m/%y", "01/01/00"},
                                           DatoCase{2008, 2, 29, "%d.%m.%Y", "29.02.2008"},
                                           // weekday and day of the year come from the date too
                                           DatoCase{2006, 12, 31, "%A %j", "Sunday 365"},
                                           DatoCase{2024, 3, 1, "%a %j", "Fri 061"}, DatoCase{2006, 12, 31, "", ""}));

TEST(DatoTekst, InvalidDateIsEmpty)
{
    // An invalid date gives an empty string whatever the format.
    EXPECT_EQ(DatoTekst(CDato::Ugyldig(), "%d%m%y"), "");
}

// Month names and the decimal point stay those of the C locale even when the
// program runs in another one. Without an installed Danish locale one is
// built for the test.
TEST(DatoTekst, IgnoresTheProcessLocale)
{
    TempDir dir;
    // setlocale returns null when the Danish locale is not installed.
    bool dansk = std::setlocale(LC_ALL, "da_DK.UTF-8") != nullptr;
    // Without it, localedef compiles the locale into the temporary directory, and an exit status
    // up to 1 still counts. LOCPATH then makes setlocale look for locales there.
    if (!dansk && RunCommand("localedef -i da_DK -f UTF-8 " + dir.File("da_DK.UTF-8")) <= 1) {
        setenv("LOCPATH", dir.Path().c_str(), 1);
        dansk = std::setlocale(LC_ALL, "da_DK.UTF-8") != nullptr;
    }
    if (!dansk) {
        // LOCPATH is cleared before the skip so that it does not reach later tests.
        unsetenv("LOCPATH");
        GTEST_SKIP() << "no Danish locale";
    }
    char lokal[64];
    // Only tm_mon is needed for %B, and index 2 is March. The Danish name written here shows that
    // the locale really is active while DatoTekst and TalTekst run.
    std::tm marts{};
    marts.tm_mon = 2;
    std::strftime(lokal, sizeof lokal, "%B", &marts);
    const std::string dato = DatoTekst(CDato::FraDato(2007, 3, 5), "%d. %B %Y");
    const std::string tal = TalTekst(-1234.5, 1);
    // Both results are taken under the Danish locale. The C locale and LOCPATH are restored before
    // any expectation, so later tests run in the C locale whatever the outcome.
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
    EXPECT_STREQ(lokal, "marts");
    EXPECT_EQ(dato, "05. March 2007");
    EXPECT_EQ(tal, "-1234.50");
}

struct VaerdiCase {
    int vaerdi;
    const char* kredit;
    const char* debet;
};

class FeltVaerdiTest : public ::testing::TestWithParam<VaerdiCase> {};

TEST_P(FeltVaerdiTest, GivesTheValueOfTheTag)
{
    // Enclosure 1 is set, yet FeltVaerdi returns the bare value, because the enclosure is added
    // only when the line is joined. The same field is checked against the credit line and then
    // again with debet set.
    Felt felt = LavFelt(GetParam().vaerdi, 1, 0, "%d-%m-%Y");
    felt.tekst = "konstant";
    felt.debettekst = "D";
    felt.kredittekst = "K";
    felt.kodetekst0 = "AF";
    felt.kodetekst1 = "OP";
    felt.kodetekst2 = "NED";
    CBogfLinie linie = KreditLinie();
    EXPECT_EQ(FeltVaerdi(felt, linie), GetParam().kredit);
    linie.debet = true;
    EXPECT_EQ(FeltVaerdi(felt, linie), GetParam().debet);
}

// Each row maps a value code to its text on a credit and a debit line. Code 1 trims the spaces and
// the tab. Codes 2 and 3 give kodetekst1 and kodetekst2 for this line's type and category. Code 6
// picks kredittekst or debettekst, 7 is always positive and 8 negates credits. Codes 9 and 10 give
// 0,00 on a debit line, and 11 gives 0,00 on a credit line. Codes 13 and -2 are empty.
INSTANTIATE_TEST_SUITE_P(Cases, FeltVaerdiTest,
                         ::testing::Values(VaerdiCase{-1, "konstant", "konstant"}, VaerdiCase{0, "7", "7"},
                                           VaerdiCase{1, "Kopimaskine", "Kopimaskine"}, VaerdiCase{2, "OP", "OP"},
                                           VaerdiCase{3, "NED", "NED"}, VaerdiCase{4, "765123", "765123"},
                                           VaerdiCase{5, "31-12-2006", "31-12-2006"}, VaerdiCase{6, "K", "D"},
                                           VaerdiCase{7, "1500,00", "1500,00"}, VaerdiCase{8, "-1500,00", "1500,00"},
                                           VaerdiCase{9, "1500,00", "0,00"}, VaerdiCase{10, "-1500,00", "0,00"},
                                           VaerdiCase{11, "0,00", "1500,00"},
                                           VaerdiCase{12, "Prøvefirma", "Prøvefirma"}, VaerdiCase{13, "", ""},
                                           VaerdiCase{-2, "", ""}));

TEST(FeltVaerdi, TypeAndCategoryOutsideTheirRangeAreEmpty)
{
    // Type 3 and category -1 have no code text, so the value is empty even though kodetekst0 is
    // set; an index out of range does not fall back to the first text.
    Felt type = LavFelt(Felt::kType);
    type.kodetekst0 = "AF";
    CBogfLinie linie = KreditLinie();
    linie.type = 3;
    EXPECT_EQ(FeltVaerdi(type, linie), "");
    Felt kategori = LavFelt(Felt::kKategori);
    kategori.kodetekst0 = "IM";
    linie.kategori = -1;
    EXPECT_EQ(FeltVaerdi(kategori, linie), "");
}

struct LinieCase {
    const char* navn;
    std::vector<Felt> felter;
    bool komma;
    const char* linie;
};

class ByggeLinieTest : public ::testing::TestWithParam<LinieCase> {};

TEST_P(ByggeLinieTest, JoinsTheFields)
{
    CBogfEksportLayout layout;
    layout.felter = GetParam().felter;
    layout.komma = GetParam().komma;
    // These rows hold only ASCII, so the ANSI conversion leaves their bytes as they are.
    layout.ansi = true;
    EXPECT_EQ(ByggeLinie(layout, KreditLinie()), GetParam().linie);
}

namespace {
Felt Konstant(const std::string& tekst, int omslutning)
{
    Felt f = LavFelt(Felt::kKonstant, omslutning);
    f.tekst = tekst;
    return f;
}
} // namespace

// Enclosure 0 writes the value bare, 1 in double quotes, 2 in single quotes and any other value
// bare. komma picks ',' over ';'. The separator goes only between fields, so no fields give an
// empty line. Quotes and separators inside a value are written unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, ByggeLinieTest,
    ::testing::Values(
        LinieCase{"NoEnclosureSemicolon", {LavFelt(0, 0), LavFelt(8, 0, 0)}, false, "7;-1500,00"},
        LinieCase{"DoubleQuotes", {LavFelt(0, 1), LavFelt(8, 1, 0)}, false, "\"7\";\"-1500,00\""},
        LinieCase{"SingleQuotesComma", {LavFelt(0, 2), LavFelt(8, 2, 1)}, true, "'7','-1500.00'"},
        LinieCase{"NoSeparatorAfterTheLastField", {LavFelt(1, 0), LavFelt(4, 0)}, true, "Kopimaskine,765123"},
        LinieCase{"ValuesAreNeverEscaped", {Konstant("a;\"b'", 1), LavFelt(0, 2)}, false, "\"a;\"b'\";'7'"},
        LinieCase{"EmptyConstantIsAnEmptyQuotedValue", {Konstant("", 1), Konstant("", 1)}, true, "\"\",\"\""},
        LinieCase{"UnknownEnclosureWritesTheValueAlone", {LavFelt(0, 7)}, true, "7"},
        LinieCase{"NoFields", {}, true, ""}),
    [](const auto& info) { return std::string(info.param.navn); });

struct TegnsaetCase {
    const char* navn;
    const char* tekst;
    const char* ansi;
    const char* dos;
};

class TegnsaetTest : public ::testing::TestWithParam<TegnsaetCase> {};

TEST_P(TegnsaetTest, WritesTheCodePageBytes)
{
    CBogfEksportLayout layout;
    layout.felter = {LavFelt(Felt::kFirmanavn, 0)};
    CBogfLinie linie = KreditLinie();
    linie.firmanavn = GetParam().tekst;
    // ByggeLinieTekst keeps the UTF-8 text, and ByggeLinie converts it to the ANSI code page when
    // layout.ansi is set and to the DOS code page otherwise.
    EXPECT_EQ(ByggeLinieTekst(layout, linie), GetParam().tekst);
    layout.ansi = true;
    EXPECT_EQ(ByggeLinie(layout, linie), GetParam().ansi);
    layout.ansi = false;
    EXPECT_EQ(ByggeLinie(layout, linie), GetParam().dos);
}

// Each row pairs a UTF-8 text with its expected bytes in both code pages. A character a code page
// lacks, or a UTF-8 sequence cut short, becomes a single '?'.
INSTANTIATE_TEST_SUITE_P(Cases, TegnsaetTest,
                         ::testing::Values(TegnsaetCase{"Lower", "æøå", "\xE6\xF8\xE5", "\x91\x9B\x86"},
                                           TegnsaetCase{"Upper", "ÆØÅ", "\xC6\xD8\xC5", "\x92\x9D\x8F"},
                                           TegnsaetCase{"CompanyName", "Prøvefirma", "Pr\xF8vefirma", "Pr\x9Bvefirma"},
                                           TegnsaetCase{"EuroOnlyInWindows", "5 €", "5 \x80", "5 ?"},
                                           TegnsaetCase{"NeitherHasIt", "Łódź",
                                                        "?\xF3"
                                                        "d?",
                                                        "?\xA2"
                                                        "d?"},
                                           TegnsaetCase{"BrokenUtf8", "a\xC3", "a?", "a?"}),
                         [](const auto& info) { return std::string(info.param.navn); });

TEST(EksempelLinie, WithoutVoucherLinesIsASamplePostingDatedToday)
{
    // The clock also carries a time of day, but the sample line's date holds only the day.
    FixedClock ur(2024, 5, 17, 15, 30);
    const CBogfLinie l = EksempelLinie({}, ur);
    EXPECT_EQ(l.nr, 123);
    EXPECT_EQ(l.navn, "Kopimaskine");
    EXPECT_EQ(l.konto, "765123");
    EXPECT_EQ(l.type, CBogfLinie::kAfskrivning);
    EXPECT_EQ(l.kategori, CBogfLinie::kMateriel);
    EXPECT_EQ(l.dato, CDato::FraDato(2024, 5, 17));
    EXPECT_FALSE(l.debet);
    EXPECT_DOUBLE_EQ(l.beloeb, 157.35);
    EXPECT_EQ(l.firmanavn, "Prøvefirma");

    CBogfEksportLayout layout;
    // The default layout separates fields with a comma, and kBeloebKreditMinus writes the sample's
    // credit amount negative.
    layout.felter = {LavFelt(Felt::kDato, 0, 0, "%d. %b %Y"), LavFelt(Felt::kBeloebKreditMinus, 0, 0)};
    EXPECT_EQ(ByggeLinieTekst(layout, l), "17. May 2024,-157,35");
}

TEST(EksempelLinie, IsTheFirstCreditLineElseTheFirstLine)
{
    FixedClock ur(2024, 5, 17);
    CBogfLinie debet1 = KreditLinie(), kredit = KreditLinie(), debet2 = KreditLinie();
    debet1.debet = debet2.debet = true;
    debet1.nr = 1;
    kredit.nr = 2;
    debet2.nr = 3;
    // The credit line wins even when a debit line comes before it. With only debit lines the first
    // in the list is taken, here number 3.
    EXPECT_EQ(EksempelLinie({debet1, kredit, debet2}, ur).nr, 2);
    EXPECT_EQ(EksempelLinie({debet2, debet1}, ur).nr, 3);
}

TEST(DatoformatEksempler, WritesTheDateInEveryFormatInOrder)
{
    // The examples follow the order of the twelve-format table, and its first, fourth and last
    // entries are checked.
    const std::vector<std::string> e = DatoformatEksempler(CDato::FraDato(2006, 12, 31));
    ASSERT_EQ(e.size(), 12u);
    EXPECT_EQ(e.front(), "311206");
    EXPECT_EQ(e[3], "31-12-2006");
    EXPECT_EQ(e.back(), "31. December 2006");
}
