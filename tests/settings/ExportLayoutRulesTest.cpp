/*
 * Checks the editing rules of the bookkeeping export layout: resizing the field list, how typed
 * text chooses a tag or a constant, which date format a field gets, which members the three value
 * edits write for each tag, and whether taking over an edited copy reports a change.
 */
#include "settings/CSettings.h"

#include <gtest/gtest.h>

using Felt = CBogfEksportFeltSettings;

TEST(ExportLayoutRules, SettingTheNumberOfFieldsAppendsAndRemovesAtTheEnd)
{
    CBogfEksportLayout layout;
    // New fields are default-constructed, show as their 1-based number followed by "Ingen værdi",
    // and have enclosure 1.
    ASSERT_TRUE(layout.SaetAntalFelter(3));
    ASSERT_EQ(layout.felter.size(), 3u);
    EXPECT_EQ(layout.FeltTekst(0), "1 Ingen værdi");
    EXPECT_EQ(layout.FeltTekst(2), "3 Ingen værdi");
    EXPECT_EQ(layout.felter[1], Felt{});
    EXPECT_EQ(layout.felter[1].omslutning, 1);

    layout.felter[0].VaelgVaerdi(Felt::kKonto);
    layout.felter[1].SkrivVaerdi("Bilag");
    EXPECT_EQ(layout.FeltTekst(0), "1 <Kontonummer>");
    EXPECT_EQ(layout.FeltTekst(1), "2 Bilag");

    // Setting the count it already has, or a negative count, returns false and changes nothing;
    // shrinking keeps the first fields with their values.
    EXPECT_FALSE(layout.SaetAntalFelter(3));
    EXPECT_FALSE(layout.SaetAntalFelter(-1));
    EXPECT_EQ(layout.felter.size(), 3u);
    ASSERT_TRUE(layout.SaetAntalFelter(1));
    ASSERT_EQ(layout.felter.size(), 1u);
    EXPECT_EQ(layout.felter[0].vaerdi, Felt::kKonto);
}

TEST(ExportLayoutRules, TypedTagNameChoosesTheTagWhateverTheCase)
{
    struct Row {
        const char* skrevet;
        int vaerdi;
        const char* tekst;
    };
    // Tag names match whatever the case, Danish letters included, and a tag clears the old text; a
    // text without its closing bracket, an empty text or plain words become a constant that keeps
    // the typed text.
    for (const Row& row :
         {Row{"<dato>", Felt::kDato, ""}, Row{"<DATO>", Felt::kDato, ""},
          Row{"<BELØB (KREDIT/DEBET)>", Felt::kBeloeb, ""},
          Row{"<kreditbeløb som minusbeløb>", Felt::kKreditbeloebMinus, ""}, Row{"<Dato", Felt::kKonstant, "<Dato"},
          Row{"", Felt::kKonstant, ""}, Row{"Afskrivning", Felt::kKonstant, "Afskrivning"}}) {
        SCOPED_TRACE(row.skrevet);
        Felt felt;
        felt.tekst = "gammel";
        felt.SkrivVaerdi(row.skrevet);
        EXPECT_EQ(felt.vaerdi, row.vaerdi);
        EXPECT_EQ(felt.tekst, row.tekst);
    }
}

TEST(ExportLayoutRules, ChoosingTheDateGivesAFormatOnlyWhenThereIsNone)
{
    Felt ny;
    ny.SkrivVaerdi("<dato>");
    // A field without a date format gets "%d%m%y", which is entry 0 of the format list.
    EXPECT_EQ(ny.datoformat, "%d%m%y");
    EXPECT_EQ(ny.DatoformatIndeks(), 0);

    Felt medFormat;
    medFormat.datoformat = "%d. %B %Y";
    medFormat.VaelgVaerdi(Felt::kDato);
    EXPECT_EQ(medFormat.datoformat, "%d. %B %Y");
    // An existing format is kept and its index in the list is found; a format not in the list
    // gives -1.
    EXPECT_EQ(medFormat.DatoformatIndeks(), 11);

    Felt andet;
    andet.VaelgVaerdi(Felt::kNummer);
    EXPECT_EQ(andet.datoformat, "");
    andet.datoformat = "%Y";
    EXPECT_EQ(andet.DatoformatIndeks(), -1);
    // An index outside the list falls back to entry 0, while index 3 picks "%d-%m-%Y".
    andet.VaelgDatoformat(99);
    EXPECT_EQ(andet.datoformat, "%d%m%y");
    andet.VaelgDatoformat(3);
    EXPECT_EQ(andet.datoformat, "%d-%m-%Y");
}

TEST(ExportLayoutRules, ValueEditsSetTheMembersOfTheirTag)
{
    struct Row {
        int vaerdi;
        // member each of the three edits lands in; nullptr = none
        std::string Felt::*medlem[3];
    };
    // Type and category share the three code texts; credit/debit takes only the first two edits,
    // credit before debit; a constant takes none.
    const Row rows[] = {
        {Felt::kType, {&Felt::kodetekst0, &Felt::kodetekst1, &Felt::kodetekst2}},
        {Felt::kKategori, {&Felt::kodetekst0, &Felt::kodetekst1, &Felt::kodetekst2}},
        {Felt::kKreditDebet, {&Felt::kredittekst, &Felt::debettekst, nullptr}},
        {Felt::kKonstant, {nullptr, nullptr, nullptr}},
    };
    for (const Row& row : rows) {
        for (int edit = 0; edit < 3; ++edit) {
            SCOPED_TRACE(::testing::Message() << "vaerdi " << row.vaerdi << " edit " << edit);
            Felt felt;
            felt.vaerdi = row.vaerdi;
            felt.SaetVaerdiTekst(edit, "X");
            Felt forventet;
            forventet.vaerdi = row.vaerdi;
            if (row.medlem[edit])
                forventet.*row.medlem[edit] = "X";
            // Comparing the whole field proves an edit touched no member other than the one
            // expected.
            EXPECT_EQ(felt, forventet);
            EXPECT_EQ(felt.VaerdiTekst(edit), row.medlem[edit] ? "X" : "");
        }
    }
}

TEST(ExportLayoutRules, OkTakesTheLayoutOnlyWhenSomethingChanged)
{
    CSettings settings;
    settings.eksport.SaetAntalFelter(2);
    CBogfEksportLayout kopi = settings.eksport;
    // A copy equal to the current layout is not taken and the call returns false; any changed
    // member, a file name or one field's enclosure, returns true and is copied over.
    EXPECT_FALSE(settings.OvertagEksport(kopi));

    kopi.eksportfil = "/tmp/bogf.txt";
    EXPECT_TRUE(settings.OvertagEksport(kopi));
    EXPECT_EQ(settings.eksport.eksportfil, "/tmp/bogf.txt");

    kopi.felter[1].omslutning = 2;
    EXPECT_TRUE(settings.OvertagEksport(kopi));
    EXPECT_EQ(settings.eksport.felter[1].omslutning, 2);

    // Removing every field also counts as a change.
    kopi.SaetAntalFelter(0);
    EXPECT_TRUE(settings.OvertagEksport(kopi));
    EXPECT_TRUE(settings.eksport.felter.empty());
}
