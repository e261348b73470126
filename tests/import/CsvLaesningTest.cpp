/*
 * Tests the CSV reader CCsvFil and the cell parsers for dates, numbers and column headers that the
 * import uses. Most tests are table-driven: each case goes to a fresh CCsvFil or parser, and every
 * expectation tags a failure with the case's name or text so the failing row can be found. Reader
 * tests check the detected separator, the fields of each row, and the physical line on which each
 * row starts. Refusal tests check FejlLinje, Fejl and that no rows are left behind. The parsers
 * return an empty string on success and a Danish reason otherwise, so the tests compare that
 * returned text.
 */
#include "import/CCsvFil.h"
#include "import/ImportFelter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using Felter = std::vector<std::string>;

// One reader case: the raw file bytes, the separator the reader must detect, the expected rows
// and, in step with them, the line each row begins on.
struct CsvTilfaelde {
    const char* navn;
    std::string bytes;
    char separator;
    // Must have at least as many entries as raekker, because the check loop indexes both with the
    // same i.
    std::vector<Felter> raekker;
    std::vector<long> linjer;
};

TEST(CsvFil, SeparatorTegnsaetOgCitater)
{
    const std::vector<CsvTilfaelde> tilfaelde = {
        {"semikolon, CR LF", "Nr;Navn\r\n1;Bil\r\n", ';', {{"Nr", "Navn"}, {"1", "Bil"}}, {1, 2}},
        {"komma uden slut-linjeskift", "Nr,Navn\n1,Bil", ',', {{"Nr", "Navn"}, {"1", "Bil"}}, {1, 2}},
        {"tabulator", "Nr\tNavn\n1\t\"a;b\"\n", '\t', {{"Nr", "Navn"}, {"1", "a;b"}}, {1, 2}},
        // A comma inside quotes in the header does not count as a separator.
        {"citat med \"\" og linjeskift",
         "Nr;\"Navn, langt\"\n1;\"Bil \"\"A\"\"\nlinje 2\"\n2;x\n",
         ';',
         {{"Nr", "Navn, langt"}, {"1", "Bil \"A\"\nlinje 2"}, {"2", "x"}},
         {1, 2, 4}},
        {"UTF-8 med BOM",
         "\xEF\xBB\xBFK\xC3\xB8"
         "bsdato;x\n",
         ';',
         {{"K\xC3\xB8"
           "bsdato",
           "x"}},
         {1}},
        {"Windows-1252",
         "K\xF8"
         "bsdato;Bem\xE6rkning\n",
         ';',
         {{"K\xC3\xB8"
           "bsdato",
           "Bem\xC3\xA6rkning"}},
         {1}},
        {"tomme felter", ";;\n", ';', {{"", "", ""}}, {1}},
        // Excel's first line naming the separator is no record; lines keep their numbers.
        {"sep=;", "sep=;\r\nA,B,C;D\r\n1;2\r\n", ';', {{"A,B,C", "D"}, {"1", "2"}}, {2, 3}},
        {"sep=, uden CR", "sep=,\nNr,Navn\n", ',', {{"Nr", "Navn"}}, {2}},
        // Text saved as "Unicode": UTF-16 with its byte order mark, also beyond the first plane.
        {"UTF-16 LE",
         std::string("\xFF\xFEN\0r\0;\0\xF8\0\n\0"
                     "1\0;\0\x3D\xD8\x00\xDE",
                     20),
         ';',
         {{"Nr", "\xC3\xB8"}, {"1", "\xF0\x9F\x98\x80"}},
         {1, 2}},
        {"UTF-16 BE", std::string("\xFE\xFF\0N\0r\0\t\0\xE6", 10), '\t', {{"Nr", "\xC3\xA6"}}, {1}},
    };
    // A fresh reader per case, so no separator or rows carry over from the case before.
    for (const CsvTilfaelde& t : tilfaelde) {
        CCsvFil csv;
        ASSERT_TRUE(csv.Laes(t.bytes)) << t.navn;
        EXPECT_EQ(csv.Separator(), t.separator) << t.navn;
        // The row count is asserted before the index loop, so a short result stops the case
        // instead of reading past the end of Raekker.
        ASSERT_EQ(csv.Raekker().size(), t.raekker.size()) << t.navn;
        for (size_t i = 0; i < t.raekker.size(); ++i) {
            EXPECT_EQ(csv.Raekker()[i].felter, t.raekker[i]) << t.navn << " række " << i;
            EXPECT_EQ(csv.Raekker()[i].linje, t.linjer[i]) << t.navn << " række " << i;
        }
    }
}

TEST(CsvFil, CitatDerAldrigSlutterGiverLinjen)
{
    CCsvFil csv;
    EXPECT_FALSE(csv.Laes("Nr;Navn\n1;ok\n2;\"aaben\n3;x\n"));
    EXPECT_EQ(csv.FejlLinje(), 3);
}

TEST(CsvFil, FeltCiteresKunNaarDetBehoeves)
{
    // Only fields that hold the separator, a quote or a newline are quoted, inner quotes are
    // doubled, "a" stays bare, and the line ends in CR LF.
    EXPECT_EQ(CCsvFil::Linje({"a", "b;c", "d\"e", "f\ng"}, ';'), "a;\"b;c\";\"d\"\"e\";\"f\ng\"\r\n");
    CCsvFil csv;
    // Round trip: reading Linje's output must give back the same four fields, including the
    // embedded newline.
    ASSERT_TRUE(csv.Laes(CCsvFil::Linje({"a", "b;c", "d\"e", "f\ng"}, ';')));
    EXPECT_EQ(csv.Raekker().front().felter, (Felter{"a", "b;c", "d\"e", "f\ng"}));
}

TEST(ImportFelter, Datoer)
{
    struct D {
        const char* tekst;
        // With aar 0 the text must be refused, and md and dag are unused.
        int aar, md, dag; // 0: refused
    };
    // With reference year 2026 and at most 20 years ahead, "46" becomes 2046 but "47" becomes
    // 1947. "010825" is read as six digits dd mm yy.
    const std::vector<D> tilfaelde = {
        {"05-03-2020", 2020, 3, 5},
        {"5.3.2020", 2020, 3, 5},
        {"5/3-2020", 2020, 3, 5},
        {"2020-03-05", 2020, 3, 5},
        {" 29-02-2020 ", 2020, 2, 29},
        {"31-02-2020", 0, 0, 0},
        {"29.02.2021", 0, 0, 0},
        // The date field's forms, as Danish spreadsheets save dates; two-digit
        // years near the reference year 2026, at most 20 years ahead.
        {"5/3/2020", 2020, 3, 5},
        {"15-01-22", 2022, 1, 15},
        {"1/8-25", 2025, 8, 1},
        {"1.8.2025", 2025, 8, 1},
        {"010825", 2025, 8, 1},
        {"1/1-46", 2046, 1, 1},
        {"1/1-47", 1947, 1, 1},
        {"1/8", 0, 0, 0},
        {"1-1-202", 0, 0, 0},
        {"2020-3-5", 2020, 3, 5},
        {"2020-13-05", 0, 0, 0},
        {"2020.03.05", 0, 0, 0},
        {"5 marts 2020", 0, 0, 0},
        {"01-01-1899", 0, 0, 0},
        {"", 0, 0, 0},
    };
    for (const D& t : tilfaelde) {
        CDato d;
        const std::string aarsag = LaesImportDato(t.tekst, d, 2026);
        if (t.aar == 0) {
            EXPECT_FALSE(aarsag.empty()) << t.tekst;
        } else {
            // Asserted so that d is compared only when the parse succeeded.
            ASSERT_EQ(aarsag, "") << t.tekst;
            EXPECT_EQ(d, CDato::FraDato(t.aar, t.md, t.dag)) << t.tekst;
        }
    }
    CDato d;
    // The exact texts: an impossible day (2025 is no leap year, so 29/2-25 fails) gives "ikke en
    // gyldig dato", while a missing year names the expected form.
    EXPECT_EQ(LaesImportDato("31-02-2020", d, 2026), "\"31-02-2020\" er ikke en gyldig dato");
    EXPECT_EQ(LaesImportDato("29/2-25", d, 2026), "\"29/2-25\" er ikke en gyldig dato");
    EXPECT_EQ(LaesImportDato("1/8", d, 2026), "\"1/8\" mangler året (dd-mm-åååå)");
}

TEST(ImportFelter, TalErHeleCellen)
{
    struct T {
        const char* tekst;
        bool ok;
        double vaerdi;
    };
    // Danish form: a period groups thousands and a comma marks decimals. Trailing units, the
    // English form, "1.23" (period not followed by three digits) and repeated commas are refused.
    // The whole cell must be a number. A 13-digit integer is refused, while a later test accepts
    // twelve integer digits.
    const std::vector<T> tilfaelde = {
        {"12.000", true, 12000},
        {"12.000,50", true, 12000.5},
        {"-1.234.567,891", true, -1234567.891},
        {"0,1", true, 0.1},
        {" 7 ", true, 7},
        {"12.000 kr", false, 0},
        {"12,000.00", false, 0},
        {"1.23", false, 0},
        {"1,2,3", false, 0},
        {"kr 5", false, 0},
        {"", false, 0},
        {"1000000000000", false, 0},
    };
    for (const T& t : tilfaelde) {
        // Starts at -1, so a success that never writes v fails the value check for every case
        // except that value.
        double v = -1;
        const std::string aarsag = LaesImportTal(t.tekst, v);
        EXPECT_EQ(aarsag.empty(), t.ok) << t.tekst << ": " << aarsag;
        if (t.ok) {
            EXPECT_EQ(v, t.vaerdi) << t.tekst;
        }
    }
}

TEST(ImportFelter, TalSkrivesSaaDeLaesesTilbagePraecist)
{
    // Values with no short decimal form, such as 0.1 + 0.2 and 1/3, must still read back bit for
    // bit, so ImportTalTekst must write enough digits.
    for (double v : {0.0, 12000.0, 1234.56, 0.1 + 0.2, 1.0 / 3.0, -98765.4321, 999999999999.99, 14.2857}) {
        double tilbage = -1;
        ASSERT_EQ(LaesImportTal(ImportTalTekst(v), tilbage), "") << ImportTalTekst(v);
        EXPECT_EQ(tilbage, v) << ImportTalTekst(v);
    }
    // Written with a decimal comma and no thousands grouping.
    EXPECT_EQ(ImportTalTekst(1234.5), "1234,5");
}

TEST(ImportFelter, Kolonnenavne)
{
    // kendt says whether the header is recognised; kolonne and aar are checked only then. aar is
    // the year of a year-bound column and 0 otherwise.
    struct K {
        const char* overskrift;
        bool aktionFil;
        bool kendt;
        ImportKolonne kolonne;
        int aar;
    };
    // Matching ignores case and outer spaces and treats runs of inner spaces as one. In "2019/20"
    // the second year must follow the first, so "2019/21" is refused. "Beløb" is known only when
    // aktionFil is true, "Navn" only when it is false.
    const std::vector<K> tilfaelde = {
        {"Købsdato", false, true, ImportKolonne::Koebsdato, 0},
        {"  KØBSDATO ", false, true, ImportKolonne::Koebsdato, 0},
        {"aktivets  nr", false, true, ImportKolonne::Nr, 0},
        {"Afskrivning 2019", false, true, ImportKolonne::Afskrivning, 2019},
        {"afskrivning 2019/20", false, true, ImportKolonne::Afskrivning, 2019},
        {"Afskrivning 2019/21", false, false, ImportKolonne::Nr, 0},
        {"Afskrivning", false, false, ImportKolonne::Nr, 0},
        {"Pris", false, false, ImportKolonne::Nr, 0},
        {"Beløb", false, false, ImportKolonne::Nr, 0},
        {"Beløb", true, true, ImportKolonne::Beloeb, 0},
        {"Nr", true, true, ImportKolonne::Nr, 0},
        {"Navn", true, false, ImportKolonne::Nr, 0},
    };
    for (const K& t : tilfaelde) {
        const auto k = FindImportKolonne(t.overskrift, t.aktionFil);
        ASSERT_EQ(k.has_value(), t.kendt) << t.overskrift;
        if (k) {
            EXPECT_EQ(k->kolonne, t.kolonne) << t.overskrift;
            EXPECT_EQ(k->aar, t.aar) << t.overskrift;
        }
    }
}
} // namespace

namespace {
// Files the reader refuses as a whole, with the line it names.
TEST(CsvFil, FilerDerIkkeErRegnearksTekstAfvises)
{
    struct A {
        const char* navn;
        std::string bytes;
        long linje;
        const char* fejl;
    };
    // One character over the 10000-character field limit.
    const std::string langt(10001, 'x');
    const std::vector<A> tilfaelde = {
        {"NUL i et felt", std::string("Nr;Navn\n1;Bil\n2;B\0il\n", 21), 3,
         "filen indeholder et NUL-tegn (byte 0); den er ikke en tekstfil fra et regneark"},
        {"ugyldig UTF-8 efter BOM", "\xEF\xBB\xBFNr;Navn\n1;K\xF8retoej\n", 2,
         "filen begynder som UTF-8 (byte order mark), men har tegn, der ikke er UTF-8"},
        {"afskåret UTF-8 efter BOM", "\xEF\xBB\xBFNr;Navn\n1;Bil\xC3", 2,
         "filen begynder som UTF-8 (byte order mark), men har tegn, der ikke er UTF-8"},
        {"felt over 10.000 tegn", "Nr;Bemærkning\n1;" + langt + "\n", 2, "et felt har over 10000 tegn"},
        {"afskåret UTF-16", std::string("\xFF\xFEN\0r\0\n\0x", 9), 2,
         "filen begynder som UTF-16 (byte order mark), men har tegn, der ikke er UTF-16"},
        {"enlig surrogat i UTF-16", std::string("\xFF\xFEN\0\x00\xDC", 6), 1,
         "filen begynder som UTF-16 (byte order mark), men har tegn, der ikke er UTF-16"},
    };
    for (const A& t : tilfaelde) {
        CCsvFil csv;
        EXPECT_FALSE(csv.Laes(t.bytes)) << t.navn;
        EXPECT_EQ(csv.FejlLinje(), t.linje) << t.navn;
        EXPECT_EQ(csv.Fejl(), t.fejl) << t.navn;
        // A refused file leaves no rows at all, not the rows read before the fault.
        EXPECT_TRUE(csv.Raekker().empty()) << t.navn;
    }
    // 10.000 characters (also when they are two bytes each) are still a cell.
    std::string aeer;
    // 10000 two-byte characters are 20000 bytes, yet they are accepted, so the limit counts
    // characters, not bytes.
    for (int i = 0; i < 10000; ++i)
        aeer += "\xC3\xA6";
    CCsvFil csv;
    ASSERT_TRUE(csv.Laes("Nr;Bemærkning\n1;" + aeer + "\n")) << csv.Fejl();
    // Index 1 is the first row after the header.
    EXPECT_EQ(csv.Raekker()[1].felter[1], aeer);
}

// A fault quotes a short piece of the cell with control characters made blanks,
// so that a hostile cell can neither flood the terminal nor steer it.
TEST(ImportFelter, FejlCitererEtKortRensetStykke)
{
    double v = 0;
    // Of 5000 nines plus "x", only 40 characters are quoted, followed by an ellipsis.
    EXPECT_EQ(LaesImportTal(std::string(5000, '9') + "x", v),
              "\"" + std::string(40, '9') + "…\" er ikke et tal (f.eks. 12.000,50)");
    // The escape byte and the bell each become a blank, while the printable "[2J" stays.
    EXPECT_EQ(LaesImportTal("1\x1B[2J\x07", v), "\"1 [2J \" er ikke et tal (f.eks. 12.000,50)");
    CDato d;
    // The explicit length 10 keeps the NUL, which shows as a blank in the message.
    EXPECT_EQ(LaesImportDato(std::string("01-01-20\0x", 10), d, 2026), "\"01-01-20 x\" er ikke en dato (dd-mm-åååå)");
}
} // namespace
