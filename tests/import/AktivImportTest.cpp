/*
 * Drives CAktivImport and CAktivEksport against a fresh TestDb, through a fixture that creates
 * companies, enters assets the way the asset window does and reads them back. Laes collects every
 * error with its line and column, and the tests expect nothing stored after a failed read or a
 * failing Gem. Imported assets are compared with the same assets entered by hand. An export read
 * into an empty company must produce identical files, schedules, sub-assets and tax years. Other
 * tests fix the exact error texts and the list of what an export cannot carry.
 */
#include "support/TestDb.h"

#include "assets/CAktivTabel.h"
#include "assets/CGenberegning.h"
#include "assets/LavUnderaktiv.h"
#include "companies/CFirmaTabel.h"
#include "companies/CGruppeTabel.h"
#include "import/CAktivEksport.h"
#include "import/CAktivImport.h"
#include "tax/CSkatAfskrivning.h"
#include "tax/CSkatTabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
class AktivImportTest : public ::testing::Test {
protected:
    long NytFirma(const std::string& navn, int regnskabsmd = 0)
    {
        CFirmaTabel firmaer(db.session);
        CFirma f;
        f.navn = navn;
        f.regnskabsmd = regnskabsmd;
        // Save with true inserts the company, and the id is then read through Newest rather than
        // taken from f.
        firmaer.Save(f, true);
        firmaer.Newest(f);
        return f.id;
    }
    long GruppeId(const std::string& navn)
    {
        // Looks up a common group (firmaid -1) by name, with the name pasted straight into the SQL
        // text.
        return std::stol(db.Scalar("select id from gruppe where firmaid = -1 and navn = '" + navn + "'"));
    }
    // An asset entered as in the asset window: "&Nyt aktiv", the fields typed,
    // the earlier years entered, then "&Beregn forløb" and stored.
    long TastIHaanden(CAktiv a, const std::vector<std::pair<long, double>>& tidl = {})
    {
        CAktivTabel tabel(db.session);
        const CAktiv typed = a;
        EXPECT_TRUE(tabel.Store(a, true));
        // koebt and nr are set again from the typed copy after the insert, so the update below
        // writes them as typed, whatever the insert left in a.
        a.koebt = typed.koebt;
        a.nr = typed.nr;
        std::vector<CTidlAfskriv> aarene;
        // Each pair is a year and the depreciation already taken in it, stored against the new id
        // before the asset is updated and recalculated.
        for (auto [aar, beloeb] : tidl)
            aarene.push_back(CTidlAfskriv{-1, a.id, aar, beloeb});
        EXPECT_TRUE(tabel.TidlAfskrivninger().StoreForAktiv(a.id, aarene));
        EXPECT_TRUE(tabel.Store(a, false));
        CGenberegning genberegning(db.session);
        // One asset is recalculated here, while the export test expects 2 once a separately
        // depreciated write-up adds a sub-asset.
        EXPECT_EQ(genberegning.GenberegnAktiv(a.id), 1);
        return a.id;
    }
    CAktiv Hent(long firmaid, long nr)
    {
        CAktivTabel tabel(db.session);
        CAktiv a;
        // The "0" in front keeps stol from ever seeing an empty text, so a missing asset fails at
        // Load with its number shown. hovedaktiv = -1 leaves sub-assets out.
        const long id = std::stol("0" + db.Scalar("select id from aktiv where hovedaktiv = -1 and firmaid = " +
                                                  std::to_string(firmaid) + " and nr = " + std::to_string(nr)));
        EXPECT_TRUE(tabel.Load(id, a)) << "nr " << nr;
        return a;
    }
    static void ForventSammeForloeb(const CAktiv& a, const CAktiv& b)
    {
        // ASSERT on the sizes returns from this helper before the loop could index past the
        // shorter list.
        ASSERT_EQ(a.linjer.size(), b.linjer.size()) << a.navn;
        for (size_t i = 0; i < a.linjer.size(); ++i) {
            const CAfskrivLinje &x = a.linjer[i], &y = b.linjer[i];
            // Amounts are compared with exact ==, so both schedules must come out of the same
            // arithmetic.
            EXPECT_TRUE(x.anskaf == y.anskaf && x.afskriv == y.afskriv && x.afskrest == y.afskrest &&
                        x.bogf == y.bogf && x.md == y.md && x.aar == y.aar)
                << a.navn << " linje " << i;
        }
        EXPECT_EQ(a.ftab, b.ftab) << a.navn;
    }
    std::vector<std::string> FejlTekster(const CAktivImport& imp)
    {
        std::vector<std::string> t;
        for (const CImportFejl& f : imp.Fejl())
            t.push_back(f.Tekst());
        return t;
    }

    TestDb db;
};

// Each "Afskrivning <year>" column holds the depreciation already taken in that year, as the
// hand-entered pairs in TastIHaanden show.
const char* const kOverskrift = "Nr;Navn;Købsdato;Købspris;Levetid;Gruppe;Afskrivning 2020;Afskrivning 2021\n";

TEST_F(AktivImportTest, EnFilMedFejlListerAlleOgGemmerIntet)
{
    const long firma = NytFirma("Tømrer ApS");
    // Dates come as dd-mm-yyyy, dd.mm.yyyy, d/m-yyyy and yyyy-mm-dd, and amounts use dot thousands
    // and comma decimals. Only the values named in the expected errors are refused, and the
    // all-empty last row gives no error.
    const std::string fil = std::string(kOverskrift) +
                            "1;Varebil;15-01-2020;180.000;5;;36.000;36.000\n"
                            "2;Kopimaskine;31-02-2020;24.000;;Andre anlæg, driftsmateriel og inventar;;\n"
                            "3;Truck;01.03.2021;12.000 kr;;Produktionsanlæg og maskiner;;\n"
                            "2;Reol;1/6-2021;8.000;;Biler;;\n"
                            "4;Computer;2021-09-01;15.000,00;3;;5.000;\n"
                            ";;;;;;;\n";
    CAktivImport imp(db.session, firma);
    EXPECT_FALSE(imp.Laes(fil));
    EXPECT_EQ(FejlTekster(imp), (std::vector<std::string>{
                                    "linje 3, kolonne \"Købsdato\": \"31-02-2020\" er ikke en gyldig dato",
                                    "linje 4, kolonne \"Købspris\": \"12.000 kr\" er ikke et tal (f.eks. 12.000,50)",
                                    "linje 5, kolonne \"Nr\": nummer 2 står også i linje 3",
                                    "linje 5, kolonne \"Gruppe\": gruppen \"Biler\" findes ikke",
                                    "linje 6, kolonne \"Afskrivning 2020\": året ligger før købsåret 2021",
                                }));
    std::string aarsag;
    // Gem refuses after a failed Laes, and neither table gets a row.
    EXPECT_FALSE(imp.Gem(aarsag));
    EXPECT_EQ(db.Count("select count(*) from aktiv"), 0);
    EXPECT_EQ(db.Count("select count(*) from tidl_afskriv"), 0);
}

TEST_F(AktivImportTest, EnLagringDerFejlerHalvvejsGemmerIntet)
{
    const long firma = NytFirma("Tømrer ApS");
    // The database refuses the second asset's earlier year.
    const char* trigger = TestServer().empty()
                              ? "CREATE TRIGGER nej BEFORE INSERT ON tidl_afskriv WHEN NEW.afskriv = 999 "
                                "BEGIN SELECT RAISE(ABORT, 'nej'); END"
                              : "CREATE FUNCTION nej() RETURNS trigger LANGUAGE plpgsql AS "
                                "$$ BEGIN IF NEW.afskriv = 999 THEN RAISE EXCEPTION 'nej'; END IF; RETURN NEW; END $$; "
                                "CREATE TRIGGER nej BEFORE INSERT ON tidl_afskriv FOR EACH ROW EXECUTE FUNCTION nej()";
    // An empty TestServer() selects the SQLite form of the trigger, and any other value selects
    // the PostgreSQL form. A nonzero result fails with the database's last error.
    ASSERT_EQ(db.session.Db().Exec(trigger), 0) << db.session.Db().LastError();
    CAktivImport imp(db.session, firma);
    // Both rows read cleanly, and only the 999 in the second row's Afskrivning 2020 trips the
    // trigger, during Gem.
    ASSERT_TRUE(imp.Laes(std::string(kOverskrift) + "1;Varebil;15-01-2020;180.000;5;;36.000;36.000\n"
                                                    "2;Truck;15-01-2020;18.000;5;;999;\n"));
    std::string aarsag;
    EXPECT_FALSE(imp.Gem(aarsag));
    // rfind from position 0 is a prefix test: the reason must begin with the failing asset's
    // number and its file line.
    EXPECT_EQ(aarsag.rfind("aktiv nr. 2 (linje 3) fik ikke sine tidligere afskrivninger gemt", 0), 0u) << aarsag;
    EXPECT_NE(aarsag.find("intet er gemt"), std::string::npos) << aarsag;
    // Even the first asset, which had nothing wrong, is absent, because Gem's writes stand or fall
    // together.
    EXPECT_EQ(db.Count("select count(*) from aktiv"), 0);
    EXPECT_EQ(db.Count("select count(*) from afskriv"), 0);
    EXPECT_EQ(db.Count("select count(*) from tidl_afskriv"), 0);
    EXPECT_TRUE(imp.GemteIds().empty());
}

TEST_F(AktivImportTest, OverskriftOgFirmaetsNumre)
{
    const long firma = NytFirma("Tømrer ApS");
    CAktiv eksisterende;
    eksisterende.firmaid = firma;
    eksisterende.nr = 7;
    eksisterende.koebt = CDato::FraDato(2019, 1, 1);
    eksisterende.fkoebt = 1000;
    eksisterende.levetid = 1;
    TastIHaanden(eksisterende);

    CAktivImport imp(db.session, firma);
    // This header has no Levetid column, and that is not reported as missing. The row still needs
    // a life, though, and has no group to supply one.
    EXPECT_FALSE(imp.Laes("Nr;Navn;Købsdato;Pris;Navn\n7;Bil;01-01-2020;;x\n"));
    EXPECT_EQ(FejlTekster(imp), (std::vector<std::string>{
                                    "linje 1, kolonne \"Pris\": ukendt kolonne",
                                    "linje 1, kolonne \"Navn\": kolonnen står mere end én gang",
                                    "linje 1, kolonne \"Købspris\": kolonnen mangler",
                                    "linje 2, kolonne \"Nr\": nummer 7 findes allerede i firmaet",
                                    "linje 2, kolonne \"Levetid\": skal udfyldes",
                                }));
}

TEST_F(AktivImportTest, EnGodFilGemmesSomAktiverTastetIHaanden)
{
    const long firma = NytFirma("Tømrer ApS");
    const long haand = NytFirma("I hånden");
    // The file begins with a UTF-8 byte order mark and the Truck price is quoted, and both must
    // read as if they were not there.
    const std::string fil = std::string("\xEF\xBB\xBF") + kOverskrift +
                            "1;Varebil;15-01-2020;180.000;5;;36.000;36.000\n"
                            "3;Truck;01.03.2021;\"12.000,00\";;Produktionsanlæg og maskiner;;\n";
    CAktivImport imp(db.session, firma);
    ASSERT_TRUE(imp.Laes(fil)) << FejlTekster(imp).front();
    std::string aarsag;
    ASSERT_TRUE(imp.Gem(aarsag)) << aarsag;
    EXPECT_EQ(imp.GemteIds().size(), 2u);

    CAktiv varebil;
    varebil.firmaid = haand;
    varebil.nr = 1;
    varebil.navn = "Varebil";
    varebil.koebt = CDato::FraDato(2020, 1, 15);
    varebil.fkoebt = 180000;
    varebil.levetid = 5;
    // The same assets entered by hand in a second company serve as the expected result.
    TastIHaanden(varebil, {{2020, 36000}, {2021, 36000}});
    CAktiv truck;
    truck.firmaid = haand;
    truck.nr = 3;
    truck.navn = "Truck";
    truck.koebt = CDato::FraDato(2021, 3, 1);
    truck.fkoebt = 12000;
    truck.levetid = 5; // the group's, as the master-data page gives it
    truck.hovedgrp = static_cast<int>(GruppeId("Produktionsanlæg og maskiner"));
    truck.kategori = -1;
    TastIHaanden(truck);

    for (long nr : {1L, 3L}) {
        const CAktiv ind = Hent(firma, nr), typed = Hent(haand, nr);
        ASSERT_FALSE(ind.linjer.empty());
        ForventSammeForloeb(ind, typed);
        EXPECT_EQ(ind.navn, typed.navn);
        EXPECT_EQ(ind.koebt, typed.koebt);
        EXPECT_EQ(ind.levetid, typed.levetid);
        EXPECT_EQ(ind.hovedgrp, typed.hovedgrp);
        EXPECT_EQ(ind.kategori, typed.kategori);
        ASSERT_EQ(ind.tidlAfskriv.size(), typed.tidlAfskriv.size());
        for (size_t i = 0; i < ind.tidlAfskriv.size(); ++i) {
            EXPECT_EQ(ind.tidlAfskriv[i].aar, typed.tidlAfskriv[i].aar);
            EXPECT_EQ(ind.tidlAfskriv[i].afskriv, typed.tidlAfskriv[i].afskriv);
        }
    }
}

// A company with what the files must carry: a fiscal year from July, earlier
// years, an improvement, a write-down, a new life, a separately depreciated
// write-up, a sale without straks with its first tax year, an asset without
// depreciation, texts with separators, quotes and line breaks.
TEST_F(AktivImportTest, EksportOgImportIEtTomtFirmaGiverDeSammeAktiverOgForloeb)
{
    const long kilde = NytFirma("Kilde", 6);
    const long maal = NytFirma("Mål", 6);

    CAktiv a;
    a.firmaid = kilde;
    a.nr = 10;
    // The name holds the separator and quotes and the remark holds a line break, so the CSV
    // quoting must carry both out and back in.
    a.navn = "Maskine; stor \"A\"";
    a.bemaerk = "linje 1\nlinje 2";
    a.koebt = CDato::FraDato(2018, 9, 16);
    a.fkoebt = 250000.25;
    a.scrap = 10000;
    a.ejafskriv = 1000.5;
    a.levetid = 7.5;
    a.metode = CAktiv::FraKoebsmaaned;
    a.hovedgrp = static_cast<int>(GruppeId("Produktionsanlæg og maskiner"));
    a.kategori = -1;
    a.koebtaf = "Leverandør, A/S";
    a.moms = true;
    CAktion forbedring;
    forbedring.type = CAktion::Nyanskaffelse;
    forbedring.tid = CDato::FraDato(2020, 2, 1);
    forbedring.beloeb = 30000;
    a.IndsaetAktion(forbedring);
    CAktion ned;
    ned.type = CAktion::Nedskrivning;
    ned.tid = CDato::FraDato(2021, 5, 10);
    ned.beloeb = 15000;
    // bIndgaar and bBevarLevetid set to false give the files flags other than the defaults to
    // carry.
    ned.bIndgaar = false;
    a.IndsaetAktion(ned);
    CAktion levetid;
    levetid.type = CAktion::AendrLevetid;
    levetid.tid = CDato::FraDato(2022, 1, 1);
    levetid.beloeb = 24000;
    levetid.bBevarLevetid = false;
    a.IndsaetAktion(levetid);
    // Two earlier years go in next to the three actions, one of them with a fraction.
    const long id = TastIHaanden(a, {{2018, 20000}, {2019, 31000.33}});
    {
        // A write-up depreciated on its own, made as the depreciation page makes it.
        CAktivTabel tabel(db.session);
        CAktiv hoved;
        ASSERT_TRUE(tabel.Load(id, hoved));
        CAktion op;
        op.type = CAktion::Opskrivning;
        op.tid = CDato::FraDato(2020, 7, 1);
        op.beloeb = 40000;
        // kNyRef marks the write-up as wanting a new sub-asset, made by LavUnderaktiv from the
        // main asset, the action and the engine for its method. The 6 is the company's
        // regnskabsmd.
        op.refid = CAktion::kNyRef;
        std::vector<CAktiv> under;
        auto engine = CAfskrivBeregning::Lav(hoved.metode);
        ASSERT_TRUE(LavUnderaktiv(db.session, hoved, op, engine.get(), 6, under));
        hoved.IndsaetAktion(op);
        ASSERT_TRUE(tabel.Store(hoved, false));
        CGenberegning genberegning(db.session);
        // Two assets are recalculated now, the main asset and the write-up's sub-asset.
        ASSERT_EQ(genberegning.GenberegnAktiv(id), 2);
    }

    CAktiv solgt;
    solgt.firmaid = kilde;
    solgt.nr = 11;
    solgt.navn = "Bil";
    solgt.koebt = CDato::FraDato(2017, 7, 1);
    solgt.fkoebt = 200000;
    solgt.levetid = 5;
    solgt.metode = CAktiv::FuldIKoebsaar;
    solgt.kategori = 1;
    solgt.solgt = CDato::FraDato(2021, 3, 15);
    solgt.fsolgt = 90000;
    solgt.solgttil = "Køber";
    solgt.straks = false;
    const long solgtId = TastIHaanden(solgt);
    {
        CAktiv s;
        CAktivTabel tabel(db.session);
        ASSERT_TRUE(tabel.Load(solgtId, s));
        CSkatAfskrivning skat(db.session);
        CSkatAar ny;
        // Dannet means NytAar made a new tax year, here for fiscal year 2017.
        ASSERT_EQ(skat.NytAar(s, 6, 2017, ny), CSkatAfskrivning::Udfald::Dannet);
    }

    CAktiv grund;
    grund.firmaid = kilde;
    grund.nr = 12;
    grund.navn = "Grund";
    grund.koebt = CDato::FraDato(2015, 1, 1);
    grund.fkoebt = 1500000;
    grund.princip = CAktiv::Ingen;
    grund.kategori = 1;
    {
        CAktivTabel tabel(db.session);
        // This asset is stored twice as in TastIHaanden but with no GenberegnAktiv, since it has
        // no depreciation.
        CAktiv g = grund;
        ASSERT_TRUE(tabel.Store(g, true));
        g.koebt = grund.koebt;
        g.nr = grund.nr;
        ASSERT_TRUE(tabel.Store(g, false));
    }

    CAktivEksport ud(db.session, kilde);
    // Skriv(true) also carries the actions. With false they are listed in IkkeOverfoert as only
    // coming along in an action file, as a later test shows.
    ASSERT_TRUE(ud.Skriv(true));
    EXPECT_EQ(ud.Antal(), 3);
    EXPECT_EQ(ud.IkkeOverfoert(), std::vector<std::string>{});

    CAktivImport ind(db.session, maal);
    // Laes takes the asset file and the action file in that order.
    ASSERT_TRUE(ind.Laes(ud.AktivFil(), ud.AktionFil())) << FejlTekster(ind).front();
    std::string aarsag;
    ASSERT_TRUE(ind.Gem(aarsag)) << aarsag;

    // The same files come out of the new company, and the same schedules.
    CAktivEksport igen(db.session, maal);
    ASSERT_TRUE(igen.Skriv(true));
    // Identical files on a second export are the round-trip check for every field the files carry.
    EXPECT_EQ(igen.AktivFil(), ud.AktivFil());
    EXPECT_EQ(igen.AktionFil(), ud.AktionFil());
    EXPECT_EQ(igen.IkkeOverfoert(), std::vector<std::string>{});
    CAktivTabel tabel(db.session);
    for (long nr : {10L, 11L, 12L}) {
        const CAktiv x = Hent(kilde, nr), y = Hent(maal, nr);
        ForventSammeForloeb(x, y);
        ASSERT_EQ(x.aktioner.size(), y.aktioner.size());
        for (size_t i = 0; i < x.aktioner.size(); ++i) {
            // Actions without a sub-asset are skipped. For the rest, refid differs between the
            // companies but must point to equal schedules.
            if (x.aktioner[i].refid == CAktion::kIngenRef)
                continue;
            CAktiv ux, uy;
            ASSERT_TRUE(tabel.Load(x.aktioner[i].refid, ux));
            ASSERT_TRUE(tabel.Load(y.aktioner[i].refid, uy));
            ASSERT_FALSE(ux.linjer.empty());
            ForventSammeForloeb(ux, uy);
        }
    }
    CSkatTabel skat(db.session);
    const auto sx = skat.LoadForAktiv(solgtId);
    // Asset 11 has a different id in the target company, so it is fetched by its number.
    const auto sy = skat.LoadForAktiv(Hent(maal, 11).id);
    ASSERT_EQ(sx.size(), 1u);
    ASSERT_EQ(sy.size(), 1u);
    EXPECT_TRUE(sx[0].primo == sy[0].primo && sx[0].til == sy[0].til && sx[0].pct == sy[0].pct &&
                sx[0].afskriv == sy[0].afskriv && sx[0].ultimo == sy[0].ultimo);
}

// Texts a spreadsheet would run as formulas are written with a leading apostrophe, and
// the import reads them back to the same texts; amounts, negative ones too, stay numbers.
TEST_F(AktivImportTest, FormlerSkrivesSomTekstOgLaesesTilbageTilSammeNavn)
{
    const long kilde = NytFirma("Kilde");
    const long maal = NytFirma("Mål");
    CAktiv a;
    a.firmaid = kilde;
    a.nr = 1;
    a.navn = "=cmd|' /C calc'!A0";
    a.koebtaf = "-Leverandør";
    a.bilag = "'=1+1";
    a.bemaerk = "@SUM(A1)";
    a.filnavn = "\tfaktura.pdf";
    a.koebt = CDato::FraDato(2020, 1, 1);
    a.fkoebt = 10000;
    a.levetid = 5;
    a.kategori = 1;
    TastIHaanden(a);

    CAktivEksport ud(db.session, kilde);
    ASSERT_TRUE(ud.Skriv(false));
    const std::string& fil = ud.AktivFil();
    EXPECT_NE(fil.find(";'=cmd|' /C calc'!A0;"), std::string::npos) << fil;
    // A text that already starts with an apostrophe gets a second one, so ''=1+1 reads back as
    // '=1+1 with exactly one removed. The nej between the texts is a flag written as no.
    EXPECT_NE(fil.find(";'-Leverandør;''=1+1;'@SUM(A1);nej;'\tfaktura.pdf;"), std::string::npos) << fil;
    // No field may start with '1, so the price 10000 stays a plain number.
    EXPECT_EQ(fil.find(";'1"), std::string::npos) << "amounts are numbers: " << fil;

    CAktivImport ind(db.session, maal);
    ASSERT_TRUE(ind.Laes(ud.AktivFil(), "")) << FejlTekster(ind).front();
    std::string aarsag;
    ASSERT_TRUE(ind.Gem(aarsag)) << aarsag;
    const CAktiv b = Hent(maal, 1);
    EXPECT_EQ(b.navn, a.navn);
    EXPECT_EQ(b.koebtaf, a.koebtaf);
    EXPECT_EQ(b.bilag, a.bilag);
    EXPECT_EQ(b.bemaerk, a.bemaerk);
    EXPECT_EQ(b.filnavn, a.filnavn);
    EXPECT_EQ(b.fkoebt, 10000.0);
}

TEST_F(AktivImportTest, EksportenNavngiverDetDerIkkeKommerMed)
{
    const long firma = NytFirma("Kilde");
    CAktiv a;
    a.firmaid = firma;
    a.nr = 1;
    a.navn = "Bil";
    a.koebt = CDato::FraDato(2019, 1, 1);
    a.fkoebt = 100000;
    a.levetid = 5;
    CAktion op;
    op.type = CAktion::Opskrivning;
    op.tid = CDato::FraDato(2020, 1, 1);
    op.beloeb = 5000;
    a.IndsaetAktion(op);
    const long id = TastIHaanden(a);
    CAktivTabel tabel(db.session);
    CAktiv gemt;
    ASSERT_TRUE(tabel.Load(id, gemt));
    CSkatAfskrivning skat(db.session);
    CSkatAar ny;
    ASSERT_EQ(skat.NytAar(gemt, 0, 2019, ny), CSkatAfskrivning::Udfald::Dannet);
    // NytAar is called twice for 2019 and both calls succeed, leaving the asset with two tax
    // years, of which the export takes only the first.
    ASSERT_EQ(skat.NytAar(gemt, 0, 2019, ny), CSkatAfskrivning::Udfald::Dannet);
    // A schedule stored before the price was changed.
    db.session.Db().Exec("update aktiv set fkoebt = 90000 where id = " + std::to_string(id));
    // A common group, while the company has come to use its own groups.
    CAktiv maskine;
    maskine.firmaid = firma;
    maskine.nr = 2;
    maskine.navn = "Maskine";
    maskine.koebt = CDato::FraDato(2019, 1, 1);
    maskine.fkoebt = 50000;
    maskine.levetid = 5;
    // Maskine gets the common Goodwill group while the company has no group of its own. The insert
    // below then gives the company its own Goodwill.
    maskine.hovedgrp = static_cast<int>(GruppeId("Goodwill"));
    maskine.kategori = -1;
    TastIHaanden(maskine);
    // Once a company has its own group, common groups are no longer among those it uses, as
    // ScopeFor shows in the group tests, so Maskine's group is reported.
    db.session.Db().Exec("insert into gruppe (firmaid, hovedid, type, navn, levetid, pct) values (" +
                         std::to_string(firma) + ", -1, 0, 'Goodwill', 0, 0)");

    CAktivEksport ud(db.session, firma);
    ASSERT_TRUE(ud.Skriv(false));
    // Each entry names the asset by number and name and gives the reason. The price update above
    // is what makes the stored schedule differ from a fresh calculation.
    EXPECT_EQ(ud.IkkeOverfoert(),
              (std::vector<std::string>{
                  "Aktiv 1 Bil: kun det første af 2 skatteår kommer med",
                  "Aktiv 1 Bil: har 1 aktioner, som kun kommer med i en aktionsfil",
                  "Aktiv 1 Bil: det gemte forløb svarer ikke til en ny beregning (kør recalc først)",
                  "Aktiv 2 Maskine: gruppen \"Goodwill\" er ikke blandt de grupper, firmaet bruger",
              }));
}

TEST_F(AktivImportTest, AktionsfilensFejl)
{
    const long firma = NytFirma("Tømrer ApS");
    const std::string aktiver = "Nr;Navn;Købsdato;Købspris;Levetid;Ingen afskrivning\n"
                                "1;Bil;01-01-2020;100.000;5;nej\n"
                                "2;Grund;01-01-2020;500.000;;ja\n";
    // Each action row refers to an asset by its Nr in the asset file, and the last column may be
    // left empty.
    const std::string aktioner = "Nr;Aktion;Dato;Beløb;Afskrives selvstændigt\n"
                                 "1;Opskrivning;01-12-2019;1.000;nej\n"
                                 "1;Nyanskaffelse;10-02-2021;2.000;ja\n"
                                 "1;Nedskrivning;15-02-2021;500;ja\n"
                                 "2;Ny scrapværdi;01-01-2021;0;\n"
                                 "9;Opskrivning;01-01-2021;1;\n"
                                 "1;Forbedring;01-01-2021;1;\n";
    CAktivImport imp(db.session, firma);
    // The third argument names the action file and prefixes its errors. The asset file itself is
    // accepted, since Grund needs no Levetid when Ingen afskrivning is ja.
    EXPECT_FALSE(imp.Laes(aktiver, aktioner, "aktioner.csv"));
    // The Nedskrivning row fails twice: only an improvement or a write-up may be depreciated
    // separately, and it falls in the same month as the Nyanskaffelse but on another day.
    // Forbedring on its own is not an accepted action name.
    EXPECT_EQ(FejlTekster(imp),
              (std::vector<std::string>{
                  "aktioner.csv: linje 2, kolonne \"Dato\": ligger før aktivets købsdato 01-01-2020",
                  "aktioner.csv: linje 4, kolonne \"Afskrives selvstændigt\": kun en nyanskaffelse eller opskrivning "
                  "kan afskrives selvstændigt",
                  "aktioner.csv: linje 4, kolonne \"Dato\": aktivet har en aktion den 10-02-2021 (linje 3); "
                  "aktioner i samme måned skal have samme dato",
                  "aktioner.csv: linje 5, kolonne \"Aktion\": et aktiv med ingen afskrivning får ikke ny "
                  "scrapværdi eller brugstid",
                  "aktioner.csv: linje 6, kolonne \"Nr\": aktiv nummer 9 står ikke i aktivfilen",
                  "aktioner.csv: linje 7, kolonne \"Aktion\": skal være \"Nyanskaffelse eller forbedring\", "
                  "\"Opskrivning\", \"Nedskrivning\", \"Ny scrapværdi\" eller \"Ændr brugstid\" (eller 0 til 4)",
              }));
}
} // namespace

namespace {
// Values no asset can have are refused with a reason, never stored cut down.
TEST_F(AktivImportTest, VaerdierUdenForAktivetsGraenserAfvises)
{
    const long firma = NytFirma("Grænser ApS");
    // A 300-character group name is over the 255-character limit.
    const std::string gruppe(300, 'g');
    // The Bil row is bought on 15-01-2020 with a life of 5 years, and the error names 2025 as the
    // last year of that life, which the 9999 column lies after.
    const std::string fil = "Nr;Navn;Købsdato;Købspris;Levetid;Gruppe;Bemærkning;Afskrivning 9999;Afskrivning 2025\n"
                            "1;Bil;15-01-2020;180.000;5;;;1.000;\n"
                            "2;Hal;15-01-2020;180.000;999.999.999.999;;;;\n"
                            "3;Hus;15-01-2020;180.000;1.000;;" +
                            std::string(10000, 'b') +
                            ";;1.000\n"
                            "4;Skur;15-01-2020;180.000;5;" +
                            gruppe + ";;;\n";
    CAktivImport imp(db.session, firma);
    EXPECT_FALSE(imp.Laes(fil));
    // Hus, with a life of exactly 1.000 years and a 10000-character remark, gets no error, so
    // Bemærkning is not held to Gruppe's limit. The unknown group is shown cut to 40 characters
    // and an ellipsis.
    EXPECT_EQ(FejlTekster(imp),
              (std::vector<std::string>{
                  "linje 2, kolonne \"Afskrivning 9999\": året ligger efter levetidens sidste år 2025",
                  "linje 3, kolonne \"Levetid\": levetiden kan højst være 1.000 år",
                  "linje 5, kolonne \"Gruppe\": højst 255 tegn",
                  "linje 5, kolonne \"Gruppe\": gruppen \"" + std::string(40, 'g') + "…\" findes ikke",
              }));
    EXPECT_EQ(db.Count("select count(*) from aktiv"), 0);
}

TEST_F(AktivImportTest, EnNyLevetidOver1000AarAfvises)
{
    const long firma = NytFirma("Levetid ApS");
    CAktivImport imp(db.session, firma);
    // In Ændr brugstid the Beløb is the new life, so 5000 years is refused while 10 passes.
    EXPECT_FALSE(imp.Laes("Nr;Navn;Købsdato;Købspris;Levetid\n1;Bil;15-01-2020;180.000;5\n",
                          "Nr;Aktion;Dato;Beløb\n1;Ændr brugstid;01-01-2021;5000\n1;Ændr brugstid;01-01-2022;10\n",
                          "aktioner.csv"));
    EXPECT_EQ(FejlTekster(imp), (std::vector<std::string>{"aktioner.csv: linje 2, kolonne \"Beløb\": levetiden kan "
                                                          "højst være 1.000 år"}));
}
} // namespace
