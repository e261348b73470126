#include "UiFixture.h"

#include "app/CChildFrame.h"
#include "assets/CHovedView.h"
#include "assets/CStamdataDlg.h"
#include "base/CDatoFelt.h"
#include "base/CFeltEdit.h"
#include "companies/CFirmaView.h"
#include "companies/CVirkView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

class AssetWindowTest : public UiFixture {
protected:
    // The asset window on the company's asset (-1: its last).
    CHovedView* AabnAktiv(long firmaId, long aktivId = -1)
    {
        Start();
        frame->Doc().SetNavigation(firmaId, aktivId);
        frame->OpenWindow(kAktivVindue);
        Pump();
        return AktivVindue();
    }
    // A stored date as the database writes it.
    static std::string DatoTekst(const CDato& d) { return std::to_string(static_cast<long>(d.Dage())) + ".0"; }
    long GruppeId(const std::string& navn)
    {
        return db.Count("select id from gruppe where navn = '" + navn + "' and firmaid = -1");
    }
};

TEST_F(AssetWindowTest, OpensOnTheLastAssetWithTheCompanyInItsTitle)
{
    const long id = NytFirma("Smed ApS", 3);
    CHovedView* v = AabnAktiv(id);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Titel(), "Aktiv i Smed ApS");
    EXPECT_EQ(frame->RammeFor(v)->windowTitle(), "Aktiv i Smed ApS");
    ASSERT_EQ(v->AktivListe()->count(), 3);
    EXPECT_EQ(v->AktivListe()->currentText(), "3 A3");
    EXPECT_EQ(v->Stamdata()->NavnFelt()->text(), "A3");
    EXPECT_EQ(v->Stamdata()->KoebsdatoFelt()->Dato(), CDato::FraDato(2006, 6, 15));
    EXPECT_FALSE(v->Stamdata()->SalgsprisFelt()->isEnabled());
    EXPECT_FALSE(v->Stamdata()->TabGevinstTekst()->isVisibleTo(v));
    EXPECT_TRUE(v->Stamdata()->KategoriKnap(1)->isChecked());
    EXPECT_EQ(v->Stamdata()->GruppeFelt()->currentText(), "Ingen");
}

TEST_F(AssetWindowTest, MasterDataEditsAreStoredWhenTheWindowIsLeft)
{
    const long id = NytFirma("Smed ApS", 1);
    CHovedView* v = AabnAktiv(id);
    CStamdataDlg* s = v->Stamdata();
    s->NavnFelt()->setText("  Drejebænk  ");
    s->NrFelt()->setText("17");
    s->KoebsprisFelt()->setText("125000,5");
    emit s->KoebsprisFelt()->forladt();
    EXPECT_EQ(s->KoebsprisFelt()->text(), "125.000,50");
    s->ScrapFelt()->setText("abc");
    emit s->ScrapFelt()->forladt();
    EXPECT_EQ(s->ScrapFelt()->text(), "0,00");
    s->KoebsdatoFelt()->SetDato(CDato::FraDato(2005, 3, 1));
    s->KoebtAfFelt()->setText("Maskinhandel");
    s->BilagFelt()->setText("B-12");
    s->MomsFelt()->setChecked(true);
    s->BemaerkFelt()->setPlainText("Står i hal 2");
    s->KategoriKnap(0)->click();

    frame->OpenWindow(kVirksomhedsliste);
    Pump();
    EXPECT_EQ(Tekst("select navn || '|' || nr || '|' || fkoebt || '|' || koebtaf || '|' || bilag || '|' || moms || '|' "
                    "|| bemaerk || '|' || kategori from aktiv"),
              "Drejebænk|17|125000.5|Maskinhandel|B-12|-1|Står i hal 2|0");
    EXPECT_EQ(Tekst("select koebt || '' from aktiv"), DatoTekst(CDato::FraDato(2005, 3, 1)));
}

TEST_F(AssetWindowTest, CommonGroupGivesLifeAndCategoryAndRefusesAnotherCategory)
{
    const long id = NytFirma("Smed ApS", 1);
    CHovedView* v = AabnAktiv(id);
    CStamdataDlg* s = v->Stamdata();
    const long gruppe = GruppeId("Produktionsanlæg og maskiner");
    s->VaelgGruppe(gruppe);
    s->OnGruppeValgt();
    EXPECT_EQ(s->GruppeFelt()->currentText(), "Materiel:  Produktionsanlæg og maskiner");
    EXPECT_EQ(s->UndergruppeFelt()->currentText(), "Ingen");

    db.sink.Clear();
    s->KategoriKnap(2)->click();
    ASSERT_EQ(db.sink.entries.size(), 1u);
    EXPECT_EQ(db.sink.entries[0].caption, "Information");
    EXPECT_EQ(db.sink.entries[0].text, "Vælg først \"Ingen\" i Gruppe, inden hovedgruppen kan skiftes!");
    EXPECT_TRUE(s->KategoriKnap(1)->isChecked());
    EXPECT_FALSE(s->KategoriKnap(2)->isChecked());

    v->GemAktiv();
    EXPECT_EQ(Tekst("select hovedgrp || '/' || undergrp || '/' || kategori || '/' || levetid from aktiv"),
              std::to_string(gruppe) + "/-1/-1/5.0");

    // "Ingen" again: both references go and the checked category is stored.
    s->VaelgGruppe(-1);
    s->OnGruppeValgt();
    s->KategoriKnap(2)->click();
    v->GemAktiv();
    EXPECT_EQ(Tekst("select hovedgrp || '/' || undergrp || '/' || kategori || '/' || levetid from aktiv"),
              "-1/-1/2/5.0");
}

TEST_F(AssetWindowTest, ClearingTheSaleDateSetsTheSaleFieldsAsideAndCheckingItBringsThemBack)
{
    const long id = NytFirma("Smed ApS", 1);
    CHovedView* v = AabnAktiv(id);
    CStamdataDlg* s = v->Stamdata();
    s->SalgsdatoFelt()->Afkrydsning()->click();
    EXPECT_TRUE(s->SalgsprisFelt()->isEnabled());
    EXPECT_TRUE(s->StraksFelt()->isEnabled());
    s->SalgsprisFelt()->setText("9.000");
    s->SolgtTilFelt()->setText("Køber A/S");
    s->SalgsdatoFelt()->Afkrydsning()->click();
    EXPECT_EQ(s->SalgsprisFelt()->text(), "");
    EXPECT_FALSE(s->SolgtTilFelt()->isEnabled());
    s->SalgsdatoFelt()->Afkrydsning()->click();
    EXPECT_EQ(s->SalgsprisFelt()->text(), "9.000");
    EXPECT_EQ(s->SolgtTilFelt()->text(), "Køber A/S");
    emit s->SalgsdatoFelt()->forladt();
    EXPECT_TRUE(s->TabGevinstTekst()->isVisibleTo(v));
}

TEST_F(AssetWindowTest, SoldAssetWithoutDepreciationStoresItsLoss)
{
    const long id = NytFirma("Smed ApS", 1);
    const long aktivId = db.Count("select id from aktiv");
    {
        CAktivTabel tabel(db.session);
        CAktiv a;
        tabel.Load(aktivId, a);
        a.princip = CAktiv::Ingen;
        a.fkoebt = 10000;
        a.koebt = CDato::FraDato(2005, 1, 1);
        CAktion tilgang;
        tilgang.type = CAktion::Nyanskaffelse;
        tilgang.tid = CDato::FraDato(2005, 6, 1);
        tilgang.beloeb = 2000;
        CAktion ned;
        ned.type = CAktion::Nedskrivning;
        ned.tid = CDato::FraDato(2005, 9, 1);
        ned.beloeb = 500;
        a.IndsaetAktion(tilgang);
        a.IndsaetAktion(ned);
        tabel.Store(a, false);
    }
    CHovedView* v = AabnAktiv(id);
    CStamdataDlg* s = v->Stamdata();
    s->SalgsdatoFelt()->Afkrydsning()->click();
    s->SalgsdatoFelt()->SetDato(CDato::FraDato(2006, 3, 31));
    s->SalgsprisFelt()->setText("9.000,00");
    v->GemAktiv();
    EXPECT_EQ(Tekst("select ftab || '' from aktiv"), "-2500.0");
    EXPECT_EQ(Tekst("select solgt || '' from aktiv"), DatoTekst(CDato::FraDato(2006, 3, 31)));
}

TEST_F(AssetWindowTest, RenamingFollowsIntoTheEntryAndTheCompanyWindow)
{
    const long id = NytFirma("Smed ApS", 2);
    Start();
    frame->Doc().SetNavigation(id, -1);
    frame->OpenWindow(kFirmaVindue);
    CHovedView* v = AabnAktiv(id, db.Count("select min(id) from aktiv"));
    EXPECT_EQ(v->AktivListe()->currentText(), "1 A1");
    CStamdataDlg* s = v->Stamdata();
    s->NavnFelt()->setText("Bil");
    emit s->NavnFelt()->textEdited("Bil");
    EXPECT_EQ(v->AktivListe()->currentText(), "1 Bil");
    emit s->NavnFelt()->forladt();
    EXPECT_EQ(FirmaVindue()->Liste()->topLevelItem(0)->text(1), "Bil");
}

TEST_F(AssetWindowTest, NewAssetIsAddedEverywhereAndOtherAssetIsStoredFirst)
{
    const long id = NytFirma("Smed ApS", 1);
    Start();
    frame->Doc().SetNavigation(id, -1);
    frame->OpenWindow(kFirmaVindue);
    CHovedView* v = AabnAktiv(id);
    v->Stamdata()->NavnFelt()->setText("Først");
    v->findChild<QPushButton*>("nytaktiv")->click();
    EXPECT_EQ(Tekst("select navn from aktiv where nr = 1"), "Først");
    ASSERT_EQ(v->AktivListe()->count(), 2);
    EXPECT_EQ(v->AktivListe()->currentText(), "2 Nyt aktiv");
    EXPECT_EQ(v->Stamdata()->NavnFelt()->text(), "Nyt aktiv");
    EXPECT_EQ(FirmaVindue()->Liste()->topLevelItemCount(), 2);
    EXPECT_EQ(Virksomhedsliste()->Liste()->topLevelItem(0)->text(2), "2");
}

TEST_F(AssetWindowTest, DeletingTheOnlyAssetClosesTheWindowAndListShowsZero)
{
    const long id = NytFirma("Smed ApS", 1);
    CHovedView* v = AabnAktiv(id);
    db.sink.Clear();
    v->findChild<QPushButton*>("sletaktiv")->click();
    Pump();
    EXPECT_EQ(db.sink.entries.at(0).text, "Slet 1 A1 ?");
    EXPECT_EQ(db.sink.entries.at(0).caption, "Slet aktiv");
    EXPECT_EQ(AktivVindue(), nullptr);
    EXPECT_EQ(db.Count("select count(*) from aktiv"), 0);
    EXPECT_EQ(Virksomhedsliste()->Liste()->topLevelItem(0)->text(2), "0");
    EXPECT_FALSE(Virksomhedsliste()->GaaTilKnap()->isEnabled());
}
