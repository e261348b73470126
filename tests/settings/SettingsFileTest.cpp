/*
 * Checks reading and writing of the binary settings file: a version number, window and report
 * members, export members, and a list of field objects with class entries and back references. The
 * helpers build bytes by hand (little-endian integers, length-prefixed strings, a class entry, a
 * field's data) so a test can assemble or cut a file piece by piece. Fixtures must be read whole
 * and saved byte for byte, optional named values follow the field list, strings pick their length
 * prefix by size and are stored in Windows-1252. Broken, cut-off or oversized input must keep
 * defaults for whatever was not read and report Afkortet or Ugyldig, and only regular files are
 * read.
 */
#include "SettingsFixtures.h"
#include "settings/CSettings.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {
using Status = CSettings::Laesning::Status;

// Least significant byte first: 0x01020304 gives the bytes 04 03 02 01.
std::string Le32(uint32_t v)
{
    std::string s;
    for (int i = 0; i < 4; ++i)
        s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return s;
}

std::string Le16(uint16_t v)
{
    // Same order for 16 bits: 0x8001 gives the bytes 01 80.
    return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}

// The window and report members of a version-1 or version-2 file, all defaults.
std::string StandardMedlemmer()
{
    std::string s;
    // Four margins of 10, then the maximised flag and the four window position and size values at
    // 0, nine int32 values in all.
    for (int v : {10, 10, 10, 10, 0, 0, 0, 0, 0})
        s += Le32(static_cast<uint32_t>(v));
    // A one-byte length of 5 followed by the font name.
    s += std::string("\x05") + "Arial";
    // Font size 12, then the toolbar on and the status bar off, matching what ForventStandard
    // expects.
    for (int v : {12, 1, 0})
        s += Le32(static_cast<uint32_t>(v));
    return s;
}

// Version 2 up to and including the field count.
std::string Version2Hoved(uint16_t antalFelter)
{
    // After the version and the standard members come the export members at their defaults (an
    // int32 1, an empty string, an int32 0), so the 16-bit field count lands at byte 67.
    return Le32(2) + StandardMedlemmer() + Le32(1) + std::string(1, '\0') + Le32(0) + Le16(antalFelter);
}

std::string NyKlasse(const std::string& navn)
{
    // A new class entry: the 16-bit marker 0xFFFF, a 16-bit 1, the 16-bit name length and the name
    // itself.
    return Le16(0xFFFF) + Le16(1) + Le16(static_cast<uint16_t>(navn.size())) + navn;
}

// A field object's data: version 1, vaerdi, six empty texts, enclosure 1, format 0, empty date format.
std::string FeltData(int32_t vaerdi, int32_t version = 1)
{
    // Each of the six empty texts is a single zero length byte.
    return Le32(static_cast<uint32_t>(version)) + Le32(static_cast<uint32_t>(vaerdi)) + std::string(6, '\0') + Le32(1) +
           Le32(0) + std::string(1, '\0');
}

void ForventStandard(const CSettings& s)
{
    EXPECT_EQ(s.margenTop, 10);
    EXPECT_EQ(s.margenBund, 10);
    EXPECT_EQ(s.margenVenstre, 10);
    EXPECT_EQ(s.margenHoejre, 10);
    EXPECT_FALSE(s.maksimeret);
    EXPECT_EQ(s.vinduesBredde, 0);
    EXPECT_EQ(s.fontNavn, "Arial");
    EXPECT_EQ(s.fontStoerrelse, 12);
    EXPECT_TRUE(s.vaerktoejslinje);
    EXPECT_FALSE(s.statuslinje);
    EXPECT_TRUE(s.eksport.komma);
    EXPECT_FALSE(s.eksport.ansi);
    EXPECT_EQ(s.eksport.eksportfil, "");
    EXPECT_TRUE(s.eksport.felter.empty());
}
} // namespace

TEST(SettingsFile, NewInstallationWithoutFileHasDefaults)
{
    TempDir dir;
    CSettings s;
    s.fontNavn = "Courier";
    s.eksport.felter.resize(2);
    // Load resets every member before it looks for the file, so the font and fields set above are
    // gone even though no file exists.
    const CSettings::Laesning res = s.Load(dir.File(CSettings::kFilnavn));
    EXPECT_EQ(res.status, Status::IngenFil);
    ForventStandard(s);
    // A directory path also counts as no file.
    EXPECT_EQ(s.Load(dir.Path()).status, Status::IngenFil);
}

TEST(SettingsFile, FixturesMatchTheirHexSources)
{
    // Each binary fixture must equal the bytes decoded from its hex source, so the two cannot
    // drift apart.
    for (const char* navn : {"v1", "v1-saved", "v2", "v2-unknown-class"}) {
        SCOPED_TRACE(navn);
        const std::string dat = SettingsFixture(std::string(navn) + ".dat");
        ASSERT_FALSE(dat.empty());
        EXPECT_EQ(dat, HexBytes(SettingsFixture(std::string(navn) + ".hex")));
    }
    // The truncated fixture is exactly the first 193 bytes of the version-2 fixture.
    EXPECT_EQ(SettingsFixture("v2-truncated.dat"), SettingsFixture("v2.dat").substr(0, 193));
}

TEST(SettingsFile, Version1IsReadWholeAndSavedAsVersion2)
{
    CSettings s;
    const CSettings::Laesning res = s.LoadBytes(SettingsFixture("v1.dat"));
    EXPECT_EQ(res.status, Status::Fuld);
    EXPECT_EQ(res.filversion, 1);
    EXPECT_EQ(s.margenTop, 15);
    EXPECT_EQ(s.margenBund, 20);
    EXPECT_EQ(s.margenVenstre, 12);
    EXPECT_EQ(s.margenHoejre, 8);
    EXPECT_TRUE(s.maksimeret);
    EXPECT_EQ(s.vinduesX, 100);
    EXPECT_EQ(s.vinduesY, 50);
    EXPECT_EQ(s.vinduesBredde, 800);
    EXPECT_EQ(s.vinduesHoejde, 600);
    EXPECT_EQ(s.fontNavn, "Times New Roman");
    EXPECT_EQ(s.fontStoerrelse, 10);
    EXPECT_FALSE(s.vaerktoejslinje);
    EXPECT_TRUE(s.statuslinje);
    EXPECT_TRUE(s.eksport.komma);
    EXPECT_FALSE(s.eksport.ansi);
    EXPECT_TRUE(s.eksport.felter.empty());
    // A version-1 file is saved in the version-2 layout, which must match its own saved fixture.
    EXPECT_EQ(s.SaveBytes(), SettingsFixture("v1-saved.dat"));
}

TEST(SettingsFile, Version2IsReadAndWrittenByteForByte)
{
    const std::string fil = SettingsFixture("v2.dat");
    CSettings s;
    const CSettings::Laesning res = s.LoadBytes(fil);
    EXPECT_EQ(res.status, Status::Fuld);
    EXPECT_EQ(res.filversion, 2);
    EXPECT_EQ(s.margenHoejre, 16);
    EXPECT_EQ(s.vinduesHoejde, 768);
    EXPECT_FALSE(s.eksport.komma);
    EXPECT_TRUE(s.eksport.ansi);
    EXPECT_EQ(s.eksport.eksportfil, "C:\\Bogføring\\eksport.txt");
    ASSERT_EQ(s.eksport.felter.size(), 6u);
    EXPECT_EQ(s.eksport.felter[0].vaerdi, 0);
    EXPECT_EQ(s.eksport.felter[0].omslutning, 0);
    EXPECT_EQ(s.eksport.felter[1].datoformat, "%d-%m-%Y");
    // debettekst is stored before kredittekst
    EXPECT_EQ(s.eksport.felter[2].debettekst, "D");
    EXPECT_EQ(s.eksport.felter[2].kredittekst, "K");
    EXPECT_EQ(s.eksport.felter[2].omslutning, 2);
    EXPECT_EQ(s.eksport.felter[3].kodetekst2, "Finansiel");
    EXPECT_EQ(s.eksport.felter[4].talformat, 2);
    EXPECT_EQ(s.eksport.felter[5].vaerdi, -1);
    EXPECT_EQ(s.eksport.felter[5].tekst, "Afskrivning på aktiver");

    // After a full read, saving reproduces the file exactly, both from SaveBytes and through Save
    // and Load on disk.
    EXPECT_EQ(s.SaveBytes(), fil);
    TempDir dir;
    ASSERT_TRUE(s.Save(dir.File("settings.dat")));
    EXPECT_EQ(ReadFile(dir.File("settings.dat")), fil);
    CSettings igen;
    EXPECT_EQ(igen.Load(dir.File("settings.dat")).status, Status::Fuld);
    EXPECT_EQ(igen.SaveBytes(), fil);
}

// The deferred tax rate follows the field list only when the user changed it; a file
// without it (every earlier file) reads as 22 %, and any later text is not taken for it.
TEST(SettingsFile, DeferredTaxRateIsKeptAfterTheFieldsAndDefaultsTo22)
{
    const std::string fil = SettingsFixture("v2.dat");
    CSettings s;
    ASSERT_EQ(s.LoadBytes(fil).status, Status::Fuld);
    EXPECT_EQ(s.udskudtSkatPct, 22.0);

    s.udskudtSkatPct = 25.5;
    const std::string med = s.SaveBytes();
    // A rate other than 22 is appended after the unchanged bytes: a length byte, the 14-letter
    // name and a 4-byte value, 19 bytes in all.
    EXPECT_EQ(med.substr(0, fil.size()), fil);
    EXPECT_EQ(med.size(), fil.size() + 1 + 14 + 4);
    CSettings igen;
    EXPECT_EQ(igen.LoadBytes(med).status, Status::Fuld);
    EXPECT_EQ(igen.udskudtSkatPct, 25.5);
    EXPECT_EQ(igen.eksport.felter.size(), 6u);

    igen.udskudtSkatPct = 22.0;
    // Back at 22 the value is left out and the bytes match the fixture again.
    EXPECT_EQ(igen.SaveBytes(), fil);

    CSettings fremmed;
    // A trailing value under another name is not taken for the rate.
    EXPECT_EQ(fremmed.LoadBytes(fil + std::string("\x05") + "Andet" + Le32(2550)).status, Status::Fuld);
    EXPECT_EQ(fremmed.udskudtSkatPct, 22.0);
    CSettings afkortet;
    // With the value cut two bytes short the rate keeps its default, while the status is still
    // Fuld.
    EXPECT_EQ(afkortet.LoadBytes(med.substr(0, med.size() - 2)).status, Status::Fuld);
    EXPECT_EQ(afkortet.udskudtSkatPct, 22.0);
}

// The PDF/A choice follows the rate, both after the field list and only when set; a file
// without them reads as plain PDF, a name of a later version is passed over, and the
// version before PDF/A, which read only a rate in the first place, still finds its rate.
TEST(SettingsFile, PdfAIsKeptAfterTheRateAndDefaultsToPlainPdf)
{
    const std::string fil = SettingsFixture("v2.dat");
    // The rate is stored in hundredths, so 2550 is 25.5, and PdfA as 1 for on, each behind its
    // length-prefixed name.
    const std::string rate = std::string("\x0E") + "UdskudtSkatPct" + Le32(2550);
    const std::string pdfa = std::string("\x04") + "PdfA" + Le32(1);
    struct Row {
        const char* navn;
        double pct;
        bool pdfA;
        std::string bytes;
    };
    for (const Row& row : {Row{"none", 22.0, false, fil}, Row{"rate", 25.5, false, fil + rate},
                           Row{"pdfa", 22.0, true, fil + pdfa}, Row{"both", 25.5, true, fil + rate + pdfa}}) {
        SCOPED_TRACE(row.navn);
        CSettings s;
        s.LoadBytes(fil);
        s.udskudtSkatPct = row.pct;
        s.pdfA = row.pdfA;
        EXPECT_EQ(s.SaveBytes(), row.bytes);
        CSettings igen;
        EXPECT_EQ(igen.LoadBytes(row.bytes).status, Status::Fuld);
        EXPECT_EQ(igen.udskudtSkatPct, row.pct);
        EXPECT_EQ(igen.pdfA, row.pdfA);
        EXPECT_EQ(igen.eksport.felter.size(), 6u);
    }

    CSettings senere;
    // An unknown name with its 4-byte value is passed over, and the two known values are found in
    // either order.
    EXPECT_EQ(senere.LoadBytes(fil + std::string("\x05") + "Andet" + Le32(7) + pdfa + rate).status, Status::Fuld);
    EXPECT_TRUE(senere.pdfA);
    EXPECT_EQ(senere.udskudtSkatPct, 25.5);
    CSettings afkortet;
    // A cut-off PdfA value is dropped while the complete rate before it is kept.
    EXPECT_EQ(afkortet.LoadBytes(fil + rate + pdfa.substr(0, pdfa.size() - 1)).status, Status::Fuld);
    EXPECT_FALSE(afkortet.pdfA);
    EXPECT_EQ(afkortet.udskudtSkatPct, 25.5);
    CSettings nul;
    // A stored 0 reads as plain PDF.
    nul.LoadBytes(fil + std::string("\x04") + "PdfA" + Le32(0));
    EXPECT_FALSE(nul.pdfA);
}

TEST(SettingsFile, ThreeFieldsShareOneClassEntry)
{
    CSettings s;
    s.eksport.felter.resize(3);
    s.eksport.felter[1].vaerdi = 4;
    // The first field writes the class entry and each later field refers to it with 0x8001 instead
    // of repeating the name; an untouched field's vaerdi is -1.
    const std::string forventet = Version2Hoved(3) + NyKlasse("CBogfEksportFeltSettings") + FeltData(-1) +
                                  Le16(0x8001) + FeltData(4) + Le16(0x8001) + FeltData(-1);
    EXPECT_EQ(s.SaveBytes(), forventet);
}

TEST(SettingsFile, LongStringsGetTheLongerLengthPrefixes)
{
    struct Row {
        size_t laengde;
        std::string prefiks;
    };
    // Lengths up to 254 take one byte; 255 to 0xFFFD take 0xFF and a 16-bit length; from 0xFFFE on
    // the 16-bit slot holds 0xFFFF and a 32-bit length follows, because 0xFFFF and 0xFFFE are kept
    // as markers.
    for (const Row& row : {Row{254, "\xFE"}, Row{255, std::string("\xFF") + Le16(255)},
                           Row{300, std::string("\xFF") + Le16(300)}, Row{0xFFFD, std::string("\xFF") + Le16(0xFFFD)},
                           Row{0xFFFE, std::string("\xFF") + Le16(0xFFFF) + Le32(0xFFFE)},
                           Row{70000, std::string("\xFF") + Le16(0xFFFF) + Le32(70000)}}) {
        SCOPED_TRACE(row.laengde);
        CSettings s;
        s.fontNavn = std::string(row.laengde, 'x');
        const std::string bytes = s.SaveBytes();
        // the font name follows the version and nine int32 members
        EXPECT_EQ(bytes.substr(40, row.prefiks.size()), row.prefiks);
        CSettings igen;
        EXPECT_EQ(igen.LoadBytes(bytes).status, Status::Fuld);
        EXPECT_EQ(igen.fontNavn, s.fontNavn);
    }
}

TEST(SettingsFile, TextIsStoredInWindows1252)
{
    CSettings s;
    s.fontNavn = "Æble Øre Å";
    s.eksport.eksportfil = "/tmp/€\xC2\x81";
    const std::string bytes = s.SaveBytes();
    // Æ, Ø and Å each become a single byte, so the ten-character name takes ten bytes after its
    // length byte 0x0A.
    EXPECT_EQ(bytes.substr(40, 11), "\x0A\xC6"
                                    "ble \xD8re \xC5");
    CSettings igen;
    igen.LoadBytes(bytes);
    EXPECT_EQ(igen.fontNavn, "Æble Øre Å");
    // a byte Windows-1252 leaves undefined survives the round trip
    EXPECT_EQ(igen.eksport.eksportfil, "/tmp/€\xC2\x81");
    EXPECT_EQ(igen.SaveBytes(), bytes);
}

struct BrokenFile {
    const char* navn;
    std::string bytes;
    Status status;
    std::string fontNavn;      // expected font name
    bool komma;                // expected separator member
    std::vector<int> vaerdier; // vaerdi of each field read
};

class SettingsBrokenFile : public ::testing::TestWithParam<BrokenFile> {};

TEST_P(SettingsBrokenFile, KeepsDefaultsForWhatWasNotRead)
{
    const BrokenFile& row = GetParam();
    CSettings s;
    const CSettings::Laesning res = s.LoadBytes(row.bytes);
    EXPECT_EQ(res.status, row.status);
    EXPECT_EQ(s.fontNavn, row.fontNavn);
    EXPECT_EQ(s.eksport.komma, row.komma);
    std::vector<int> vaerdier;
    for (const auto& f : s.eksport.felter)
        vaerdier.push_back(f.vaerdi);
    EXPECT_EQ(vaerdier, row.vaerdier);
    // whatever was read, the next save writes a complete, readable file
    CSettings igen;
    EXPECT_EQ(igen.LoadBytes(s.SaveBytes()).status, Status::Fuld);
}

namespace {
std::string MedFont(const std::string& fil, const std::string& fontFelt)
{
    // Replaces the six bytes at offset 40, the fixture's length-prefixed "Arial", with another
    // encoding of a font name.
    return fil.substr(0, 40) + fontFelt + fil.substr(46);
}

std::vector<BrokenFile> BrokenFiles()
{
    const std::string v1 = SettingsFixture("v1.dat");
    const std::string v2 = SettingsFixture("v2.dat");
    const std::string klasse = NyKlasse("CBogfEksportFeltSettings");
    const std::string hoved1 = Version2Hoved(1);
    const std::string hoved2 = Version2Hoved(2);
    std::string version7 = v2;
    // Only the low byte of the version changes; the row expects the file read as version 2.
    version7[0] = 7;
    // The 16-bit 0xFFFE after 0xFF marks UTF-16 text: a one-byte count of 3 characters follows,
    // then six bytes, two per character with the low byte first.
    std::string utf16Font = std::string("\xFF") + Le16(0xFFFE) + "\x03" + std::string("\xC6\0r\0\xF8\0", 6);
    // A version of 0 or below reads as Fuld but takes nothing after it; a class reference never
    // registered, a class tag pointing at an object, a too-long class name or an unknown field
    // version gives Ugyldig and keeps the fields read before it; a null element keeps a default
    // field in its place; a back reference Le16(2) repeats the first object.
    return {
        {"Empty", "", Status::Afkortet, "Arial", true, {}},
        {"VersionCutOff", std::string("\x02\x00", 2), Status::Afkortet, "Arial", true, {}},
        {"Version0", Le32(0) + v2.substr(4), Status::Fuld, "Arial", true, {}},
        {"NegativeVersion", Le32(0xFFFFFFFF) + v2.substr(4), Status::Fuld, "Arial", true, {}},
        {"Version7ReadAs2", version7, Status::Fuld, "Arial", false, {0, 5, 6, 3, 8, -1}},
        {"EndsInsideFontName", v1.substr(0, 50), Status::Afkortet, "Arial", true, {}},
        {"Version1EndsAfterFontName", v1.substr(0, 58), Status::Afkortet, "Times New Roman", true, {}},
        {"EndsBeforeFieldList", v2.substr(0, 89), Status::Afkortet, "Arial", false, {}},
        {"TruncatedFixture", SettingsFixture("v2-truncated.dat"), Status::Afkortet, "Arial", false, {0, 5}},
        {"UnknownClassFixture", SettingsFixture("v2-unknown-class.dat"), Status::Ugyldig, "Arial", false, {0}},
        {"ClassIndexNeverRegistered",
         hoved2 + klasse + FeltData(0) + Le16(0x8005) + FeltData(1),
         Status::Ugyldig,
         "Arial",
         true,
         {0}},
        {"ClassTagToAnObject",
         hoved2 + klasse + FeltData(0) + Le16(0x8002) + FeltData(1),
         Status::Ugyldig,
         "Arial",
         true,
         {0}},
        {"ClassNameTooLong",
         hoved1 + Le16(0xFFFF) + Le16(1) + Le16(200) + std::string(200, 'C'),
         Status::Ugyldig,
         "Arial",
         true,
         {}},
        {"FieldOfUnknownVersion",
         hoved2 + klasse + FeltData(7, 2) + Le16(0x8001) + FeltData(1),
         Status::Ugyldig,
         "Arial",
         true,
         {-1}},
        {"NullElementKeepsItsPlace", hoved2 + Le16(0) + klasse + FeltData(4), Status::Fuld, "Arial", true, {-1, 4}},
        {"ReferenceToEarlierField", hoved2 + klasse + FeltData(4) + Le16(2), Status::Fuld, "Arial", true, {4, 4}},
        {"ReferenceBeyondObjects", hoved2 + klasse + FeltData(4) + Le16(9), Status::Ugyldig, "Arial", true, {4}},
        {"CountLargerThanData",
         Version2Hoved(0).substr(0, 67) + Le16(0xFFFF) + Le32(0xFFFFFFF0) + klasse + FeltData(3),
         Status::Afkortet,
         "Arial",
         true,
         {3}},
        {"HugeStringLength",
         v2.substr(0, 40) + "\xFF" + Le16(0xFFFF) + Le32(0xFFFFFFF0) + "Arial",
         Status::Afkortet,
         "Arial",
         true,
         {}},
        {"Utf16String", MedFont(v2, utf16Font), Status::Fuld, "Ærø", false, {0, 5, 6, 3, 8, -1}},
    };
}
} // namespace

// Each case is named by its navn, so a failure shows which broken file it was.
INSTANTIATE_TEST_SUITE_P(Cases, SettingsBrokenFile, ::testing::ValuesIn(BrokenFiles()),
                         [](const auto& info) { return std::string(info.param.navn); });

// A file cut off anywhere gives the members before the cut as the whole file
// has them and the defaults after it.
TEST(SettingsFile, EveryPrefixOfAFileReadsAsFarAsItGoes)
{
    const std::string fil = SettingsFixture("v2.dat");
    CSettings hel;
    ASSERT_EQ(hel.LoadBytes(fil).status, Status::Fuld);
    const CSettings standard;
    // Every cut before the end must report Afkortet, and each member must equal either the full
    // file's value or its default, never a partly read value.
    for (size_t n = 0; n < fil.size(); ++n) {
        SCOPED_TRACE(n);
        CSettings s;
        EXPECT_EQ(s.LoadBytes(std::string_view(fil).substr(0, n)).status, Status::Afkortet);
        EXPECT_TRUE(s.fontNavn == hel.fontNavn || s.fontNavn == standard.fontNavn);
        EXPECT_TRUE(s.eksport.eksportfil == hel.eksport.eksportfil || s.eksport.eksportfil.empty());
        ASSERT_LE(s.eksport.felter.size(), hel.eksport.felter.size());
        for (size_t i = 0; i < s.eksport.felter.size(); ++i)
            EXPECT_EQ(s.eksport.felter[i], hel.eksport.felter[i]);
    }
}

TEST(SettingsFile, AnyNonZeroBooleanIsTrue)
{
    std::string fil = SettingsFixture("v1.dat");
    // Offset 20 is the maximised flag, after the version and four margins; 5 must count as true
    // just as 1 does.
    fil.replace(20, 4, Le32(5));                      // maximised
    fil.replace(fil.size() - 8, 4, Le32(0xFFFFFFFF)); // toolbar
    CSettings s;
    s.LoadBytes(fil);
    EXPECT_TRUE(s.maksimeret);
    EXPECT_TRUE(s.vaerktoejslinje);
}

TEST(SettingsFile, SaveToAPlaceThatCannotBeWrittenFails)
{
    TempDir dir;
    CSettings s;
    // Both a directory and a path whose folder does not exist must make Save return false.
    EXPECT_FALSE(s.Save(dir.Path()));
    EXPECT_FALSE(s.Save(dir.File("no/such/folder/settings.dat")));
}

TEST(SettingsFile, DefaultsLeaveTheFieldList)
{
    CSettings s;
    s.margenTop = 3;
    s.eksport.komma = false;
    s.eksport.felter.resize(2);
    // SetDefaults resets the plain members but leaves the field list as it was.
    s.SetDefaults();
    EXPECT_EQ(s.margenTop, 10);
    EXPECT_TRUE(s.eksport.komma);
    EXPECT_EQ(s.eksport.felter.size(), 2u);
}

TEST(SettingsFile, ReferencesToALongFieldStopAtTheTextLimit)
{
    // One field with 100 KB of text, then references to it: read whole, the
    // copies would take gigabytes.
    const std::string tekst(100 * 1024, 'x');
    const uint16_t antal = 60000;
    // One field whose text is 100 KiB, written with the 0xFF, 0xFFFF and 32-bit length prefix,
    // followed by 59,999 two-byte references back to it.
    std::string fil = Version2Hoved(antal) + NyKlasse("CBogfEksportFeltSettings") + Le32(1) + Le32(0) +
                      std::string("\xFF") + Le16(0xFFFF) + Le32(static_cast<uint32_t>(tekst.size())) + tekst +
                      std::string(5, '\0') + Le32(1) + Le32(0) + std::string(1, '\0');
    for (int i = 1; i < antal; ++i)
        fil += Le16(2); // the object read first (index 1 is its class)
    // The file stays under the size limit, so the rejection must come from the kMaksFeltTekst
    // limit on the total text of all fields.
    ASSERT_LT(fil.size(), CSettings::kMaksFilStoerrelse);
    CSettings s;
    // Reading stops with Ugyldig before the copied texts would pass kMaksFeltTekst, yet keeps more
    // than one of the fields already read.
    EXPECT_EQ(s.LoadBytes(fil).status, Status::Ugyldig);
    EXPECT_LE(s.eksport.felter.size() * tekst.size(), CSettings::kMaksFeltTekst);
    EXPECT_GT(s.eksport.felter.size(), 1u);
    EXPECT_TRUE(s.eksport.felter.back().tekst == tekst);
}

TEST(SettingsFile, OnlyRegularFilesOfReasonableSizeAreRead)
{
    TempDir dir;
    const std::string fifo = dir.File("settings.fifo");
    // Along with /dev/zero, which never ends, and a directory, the FIFO is not a regular file;
    // each must read as IngenFil with every default.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& sti : {std::string("/dev/zero"), fifo, dir.Path()}) {
        SCOPED_TRACE(sti);
        CSettings s;
        EXPECT_EQ(s.Load(sti).status, Status::IngenFil);
        ForventStandard(s);
    }

    // A file of the largest size is read; one byte more and it is not.
    std::string fil = Version2Hoved(0);
    // Byte 4 is the low byte of the top margin, so the margin reads as 20 only if the file is
    // actually taken.
    fil[4] = 20; // the top margin
    fil.resize(CSettings::kMaksFilStoerrelse, '\0');
    const std::string sti = dir.File("settings.dat");
    for (const size_t ekstra : {size_t{0}, size_t{1}}) {
        SCOPED_TRACE(ekstra);
        WriteFile(sti, fil + std::string(ekstra, '\0'));
        CSettings s;
        // At exactly kMaksFilStoerrelse the zero padding after the fields still reads as Fuld; one
        // byte more is refused as Ugyldig and the margin keeps its default of 10.
        EXPECT_EQ(s.Load(sti).status, ekstra == 0 ? Status::Fuld : Status::Ugyldig);
        EXPECT_EQ(s.margenTop, ekstra == 0 ? 20 : 10);
    }
}
