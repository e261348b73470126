/*
 * Checks the input rules for form fields and how text is cleaned for display. Each ...Fejl check
 * returns an empty string for acceptable text and a Danish reason otherwise, so one table can pair
 * a check with a text and the expected outcome. RenLinje turns text into one printable line,
 * KortCitat cuts a quoted piece short, and FejlListe joins error lines up to a fixed number.
 */
#include "base/FeltGraenser.h"
#include "base/RenTekst.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Counts UTF-8 characters by skipping continuation bytes (those of the form 10xxxxxx), so "æ",
// which takes two bytes, counts once.
size_t AntalTegnI(const std::string& s)
{
    size_t n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

// One row: the check to run, the text given to it, and whether the text must be accepted.
struct Tilfaelde {
    std::string (*kontrol)(const std::string&);
    const char* tekst;
    bool ok;
};

TEST(FeltGraenser, WhatEachFieldCanHold)
{
    const Tilfaelde tilfaelde[] = {
        {AktivNrFejl, "1", true},
        {AktivNrFejl, "2147483647", true},
        {AktivNrFejl, "0002147483647", true},
        {AktivNrFejl, "2147483648", false},
        {AktivNrFejl, "99999999999", false},
        {AktivNrFejl, "0", false},
        {AktivNrFejl, "", false},
        {BeloebFejl, "999.999.999.999,99", true},
        {BeloebFejl, "-999.999.999.999,99", true},
        // A number is read strictly, never as its leading digits; empty is 0.
        {BeloebFejl, "abc", false},
        {BeloebFejl, "12O.000", false},
        {BeloebFejl, "4s.000", false},
        {BeloebFejl, "12.000 kr", false},
        {BeloebFejl, "1.5", false},
        {BeloebFejl, "", true},
        {BeloebFejl, " 12.000,50 ", true},
        {BeloebFejl, "12000", true},
        {BeloebFejl, "-4.000", true},
        {BeloebFejl, "1.000.000.000.000,00", false},
        {BeloebFejl, "-1.000.000.000.000", false},
        {BeloebFejl, "99999999999999999999", false},
        {ProcentFejl, "0", true},
        {ProcentFejl, "25,00", true},
        {ProcentFejl, "100", true},
        {ProcentFejl, "100,01", false},
        {ProcentFejl, "-5", false},
        {ProcentFejl, "2O", false},
        {LevetidFejl, "0", true},
        {LevetidFejl, "7,5", true},
        {LevetidFejl, "-1", false},
        {LevetidFejl, "5 år", false},
        {LevetidFejl, "99999999999999999999", false},
        {LevetidFejl, "1.000", true},
        {LevetidFejl, "1.000,01", false},
        {LevetidFejl, "999.999.999.999", false},
        {FirmaNavnFejl, "Ærø Ost", true},
        {FirmaNavnFejl, "", false},
        {FirmaNavnFejl, "   ", false},
    };
    for (const Tilfaelde& t : tilfaelde)
        EXPECT_EQ(t.kontrol(t.tekst).empty(), t.ok) << t.tekst;
    EXPECT_EQ(AktivNrFejl("0"), "Aktivets nr skal være et helt tal fra 1 til 2.147.483.647.");
    EXPECT_EQ(ProcentFejl("-5"), "Procentsatsen skal være fra 0 til 100.");
    EXPECT_EQ(LevetidFejl("-1"), "Levetiden kan ikke være negativ.");
    // The same reason as the import gives for a cell.
    EXPECT_EQ(BeloebFejl("12O.000"), "\"12O.000\" er ikke et tal (f.eks. 12.000,50).");
    EXPECT_EQ(BeloebFejl("1.000.000.000.000,00"),
              "Beløbet er for stort. Et beløb kan højst være 999.999.999.999,99 (og mindst -999.999.999.999,99).");
    // v starts at 1 so the next check shows that a failed TalFejl sets it to 0.
    double v = 1;
    EXPECT_EQ(TalFejl("4s.000", v), "\"4s.000\" er ikke et tal (f.eks. 12.000,50)");
    EXPECT_EQ(v, 0);
    EXPECT_EQ(LevetidFejl("1001"), "Levetiden er for stor; den kan højst være 1.000 år.");
    EXPECT_EQ(FirmaNavnFejl(""), "Firmaet skal have et navn.");
    EXPECT_TRUE(NegativtBeloeb("-1.500,75"));
    EXPECT_FALSE(NegativtBeloeb("0"));
}

// A name or a cell shown on one line: control characters become blanks, bytes
// that are not UTF-8 become "?", and a quoted piece is cut short.
TEST(RenTekst, EnLinjeUdenStyretegn)
{
    EXPECT_EQ(RenLinje("Ærø\nOst\tA/S\x1B[2J\r"), "Ærø Ost A/S [2J ");
    // The length of 8 is needed because of the embedded \0. \0, \x7F and the two-byte \xC2\x85
    // each become a blank, and the lone \xFF becomes "?".
    EXPECT_EQ(RenLinje(std::string("a\0b\x7F\xC2\x85"
                                   "c\xFF",
                                   8)),
              "a b  c?");
    // Text longer than 40 characters is cut to 40 and gets "…"; text of exactly 40 is left as it
    // is.
    EXPECT_EQ(KortCitat(std::string(41, 'x')), std::string(40, 'x') + "…");
    EXPECT_EQ(KortCitat(std::string(40, 'x')), std::string(40, 'x'));
    std::string aeer;
    for (int i = 0; i < 50; ++i)
        aeer += "æ";
    // The cut counts characters, not bytes: 50 "æ" become 40 "æ" plus "…", 41 characters in all.
    EXPECT_EQ(AntalTegnI(KortCitat(aeer)), 41u);
}

TEST(FeltGraenser, FejlListeAfkortesEfter200Linjer)
{
    std::vector<std::string> linjer;
    // With 203 lines, the first 200 are kept and the other 3 are summed up in one closing line.
    for (int i = 0; i < 203; ++i)
        linjer.push_back("fejl " + std::to_string(i));
    const std::string t = FejlListe(linjer);
    EXPECT_EQ(t.substr(0, 7), "fejl 0\n");
    EXPECT_NE(t.find("fejl 199\n… og 3 flere fejl\n"), std::string::npos);
    EXPECT_EQ(t.find("fejl 200"), std::string::npos);
    // Each line ends in a newline, the last one too.
    EXPECT_EQ(FejlListe({"a", "b"}), "a\nb\n");
}

} // namespace
