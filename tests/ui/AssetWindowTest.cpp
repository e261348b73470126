/*
 * Drives the asset window through its widgets as a user would, and checks both what the widgets
 * show and the rows the window writes to the aktiv table. Each test creates a company with
 * NytFirma and opens the window on one of its assets through AabnAktiv. It then finds fields by
 * object name with W, edits them, and makes the window store, either by calling GemAktiv or by
 * opening another window. Messages and questions go to db.sink: its entries are cleared before the
 * step under test, and its preset answers decide how questions are answered. Two tests open a
 * second database session to change or delete rows between the window's load and its store.
 */
#include "UiFixture.h"
#include "support/Forloeb.h"

#include "app/CChildFrame.h"
#include "assets/CAktivTabel.h"
#include "assets/CGenberegning.h"
#include "assets/CHovedView.h"
#include "assets/CStamdataDlg.h"
#include "base/CDatoFelt.h"
#include "base/CFeltEdit.h"
#include "base/CKortComboBox.h"
#include "companies/CFirmaView.h"
#include "companies/CGruppeTabel.h"
#include "companies/CVirkView.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {
// A widget of the page by its object name.
template <class T> T* W(const QObject& side, const char* navn)
{
    // Searches the whole child tree under side, so fields on nested pages are found as well as
    // direct children.
    T* w = side.findChild<T*>(QString::fromLatin1(navn));
    // A missing widget records a non-fatal failure that names it, so the report says which object
    // name was not found.
    EXPECT_NE(w, nullptr) << navn;
    return w;
}
// Chooses the group entry with the given text as the user would.
void VaelgGruppe(const QObject& side, const QString& tekst)
{
    QComboBox* gruppe = W<QComboBox>(side, "gruppe");
    const int i = gruppe->findText(tekst);
    // An ASSERT in a void helper returns only from the helper; the calling test goes on.
    ASSERT_GE(i, 0) << tekst.toStdString();
    // setCurrentIndex alone does not emit activated, which Qt sends only for user choices, so the
    // signal is emitted by hand to run the dialog's reaction to the choice.
    gruppe->setCurrentIndex(i);
    emit gruppe->activated(i);
}
} // namespace

// Fixture adding helpers to open the asset window and to look up common groups.
class AssetWindowTest : public UiFixture {
protected:
    // The asset window on the company's asset (-1: its last).
    CHovedView* AabnAktiv(long firmaId, long aktivId = -1)
    {
        Start();
        // Navigation is set before the window opens so that it shows this company and asset; Pump
        // then processes the queued events so the window exists when AktivVindue looks for it.
        frame->Doc().SetNavigation(firmaId, aktivId);
        frame->OpenWindow(kAktivVindue);
        Pump();
        return AktivVindue();
    }
    // A stored date as the database writes it.
    static std::string DatoTekst(const CDato& d) { return std::to_string(static_cast<long>(d.Dage())) + ".0"; }
    // Finds a common group, a row with firmaid -1, by name; db.Count is used to return the single
    // value the query selects, as the tests below also use it for ids. The name is pasted into the
    // SQL text as given.
    long GruppeId(const std::string& navn)
    {
        return db.Count("select id from gruppe where navn = '" + navn + "' and firmaid = -1");
    }
};

TEST_F(AssetWindowTest, OpensOnTheLastAssetWithTheCompanyInItsTitle)
{
    // The second argument of NytFirma is the number of assets; the checks show they are numbered 1
    // to 3 and named A1 to A3, and that the window opens on the last.
    const long id = NytFirma("Smed ApS", 3);
    CHovedView* v = AabnAktiv(id);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Titel(), "Aktiv i Smed ApS");
    EXPECT_EQ(frame->RammeFor(v)->windowTitle(), "Aktiv i Smed ApS");
    ASSERT_EQ(v->AktivListe()->count(), 3);
    // Each list entry is the asset number, a space and the name.
    EXPECT_EQ(v->AktivListe()->currentText(), "3 A3");
    const CStamdataDlg& s = *v->Stamdata();
    EXPECT_EQ(W<CFeltEdit>(s, "navn")->text(), "A3");
    EXPECT_EQ(W<CDatoFelt>(s, "koebt")->Dato(), CDato::FraDato(2006, 6, 15));
    // With no sale date, the sale price is disabled and the gain-or-loss label is hidden;
    // isVisibleTo(v) judges this relative to the view, not to the screen.
    EXPECT_FALSE(W<CFeltEdit>(s, "fsolgt")->isEnabled());
    EXPECT_FALSE(W<QLabel>(s, "tabgevinst")->isVisibleTo(v));
    EXPECT_TRUE(W<QPushButton>(s, "kategori1")->isChecked());
    EXPECT_EQ(W<QComboBox>(s, "gruppe")->currentText(), "Ingen");
}

TEST_F(AssetWindowTest, MasterDataEditsAreStoredWhenTheWindowIsLeft)
{
    const long id = NytFirma("Smed ApS", 1);
    CHovedView* v = AabnAktiv(id);
    CStamdataDlg* s = v->Stamdata();
    // The surrounding spaces are trimmed when stored, as the expected navn shows.
    W<CFeltEdit>(*s, "navn")->setText("  Drejebænk  ");
    W<CFeltEdit>(*s, "nr")->setText("17");
    W<CFeltEdit>(*s, "fkoebt")->setText("125000,5");
    // forladt is emitted by hand because setText does not leave the field; leaving reformats
    // 125000,5 to 125.000,50, with thousands points and two decimals.
    emit W<CFeltEdit>(*s, "fkoebt")->forladt();
    EXPECT_EQ(W<CFeltEdit>(*s, "fkoebt")->text(), "125.000,50");
    W<CFeltEdit>(*s, "scrap")->setText("abc");
    // Text that is not a number becomes 0,00 when the field is left.
    emit W<CFeltEdit>(*s, "scrap")->forladt();
    EXPECT_EQ(W<CFeltEdit>(*s, "scrap")->text(), "0,00");
    W<CDatoFelt>(*s, "koebt")->SetDato(CDato::FraDato(2005, 3, 1));
    W<CFeltEdit>(*s, "koebtaf")->setText("Maskinhandel");
    W<CFeltEdit>(*s, "bilag")->setText("B-12");
    W<QCheckBox>(*s, "moms")->setChecked(true);
    W<QPlainTextEdit>(*s, "bemaerk")->setPlainText("Står i hal 2");
    W<QPushButton>(*s, "kategori0")->click();

    // Opening the company list leaves the asset window, which stores the edits without a GemAktiv
    // call.
    frame->OpenWindow(kVirksomhedsliste);
    Pump();
    // The amount is stored as 125000.5, the checked moms as -1 and kategori0 as 0.
    EXPECT_EQ(Tekst("select navn || '|' || nr || '|' || fkoebt || '|' || koebtaf || '|' || bilag || '|' || moms || '|' "
                    "|| bemaerk || '|' || kategori from aktiv"),
              "Drejebænk|17|125000.5|Maskinhandel|B-12|-1|Står i hal 2|0");
    // koebt || '' renders the stored real day count with a trailing .0, so a date whose Dage() is
    // 1000 compares as "1000.0".
    EXPECT_EQ(Tekst("select koebt || '' from aktiv"), DatoTekst(CDato::FraDato(2005, 3, 1)));
}

// Another program recalculates the shown asset while a name is being typed:
// leaving the window asks, and "Ja" stores the shown values over the other's.
TEST_F(AssetWindowTest, AStoreOverARecalculationMadeMeanwhileIsStoredWhenTheUserSaysSo)
{
    const long id = NytFirma("Smed ApS", 1);
    const long aktivId = db.Count("select id from aktiv");
    {
        // Gives the asset a price and a life and stores a calculated schedule, so the other
        // session below has depreciation rows to recalculate.
        CAktivTabel t(db.session);
        CAktiv a;
        ASSERT_TRUE(t.Load(aktivId, a));
        a.fkoebt = 60000;
        a.levetid = 5;
        ASSERT_TRUE(BeregnOgGem(db.session, a));
    }
    CHovedView* v = AabnAktiv(id);
    W<CFeltEdit>(*v->Stamdata(), "navn")->setText("Drejebænk");

    // A second session on the same file, with its own sink, plays the other program.
    RecordingSink bSink;
    CDbSession b(bSink);
    ASSERT_EQ(b.Open(db.path), DbFejl::Ingen);
    // Raising every stored depreciation by one means the recalculation rewrites the rows, so the
    // window's loaded copy is behind when it stores.
    db.session.Db().Exec("update afskriv set afskriv = afskriv + 1 where aktivid = " + std::to_string(aktivId));
    ASSERT_EQ(CGenberegning(b).GenberegnAktiv(aktivId), 1);
    b.Close();

    // "Ja" once; a second question would be answered "Annuller".
    db.sink.svar = {Answer::Yes};
    db.sink.answer = Answer::Cancel;
    // Cleared so only the questions asked while leaving are counted.
    db.sink.Clear();
    frame->OpenWindow(kVirksomhedsliste);
    Pump();
    EXPECT_EQ(Tekst("select navn from aktiv where id = " + std::to_string(aktivId)), "Drejebænk");
    size_t spurgt = 0;
    // Counts the conflict questions by caption; exactly one is expected, so the Ja is not followed
    // by another question.
    for (const auto& e : db.sink.entries)
        spurgt += e.caption == "Ændret af en anden";
    EXPECT_EQ(spurgt, 1u);
}

TEST_F(AssetWindowTest, CommonGroupGivesLifeAndCategoryAndRefusesAnotherCategory)
{
    const long id = NytFirma("Smed ApS", 1);
    CHovedView* v = AabnAktiv(id);
    CStamdataDlg* s = v->Stamdata();
    // Looked up by name, so the check below does not depend on the group's id.
    const long gruppe = GruppeId("Produktionsanlæg og maskiner");
    // An entry shows the main group, a colon and two spaces, then the group name.
    VaelgGruppe(*s, "Materiel:  Produktionsanlæg og maskiner");
    EXPECT_EQ(W<QComboBox>(*s, "gruppe")->currentText(), "Materiel:  Produktionsanlæg og maskiner");
    EXPECT_EQ(W<QComboBox>(*s, "undergruppe")->currentText(), "Ingen");

    db.sink.Clear();
    // With a group chosen, another category is refused with one Information message, and
    // kategori1, the group's category, stays checked.
    W<QPushButton>(*s, "kategori2")->click();
    ASSERT_EQ(db.sink.entries.size(), 1u);
    EXPECT_EQ(db.sink.entries[0].caption, "Information");
    EXPECT_EQ(db.sink.entries[0].text, "Vælg først \"Ingen\" i Gruppe, inden hovedgruppen kan skiftes!");
    EXPECT_TRUE(W<QPushButton>(*s, "kategori1")->isChecked());
    EXPECT_FALSE(W<QPushButton>(*s, "kategori2")->isChecked());

    // Stored with the group: undergroup and category -1, and a life of 5 taken from the group.
    v->GemAktiv();
    EXPECT_EQ(Tekst("select hovedgrp || '/' || undergrp || '/' || kategori || '/' || levetid from aktiv"),
              std::to_string(gruppe) + "/-1/-1/5.0");

    // "Ingen" again: both references go and the checked category is stored.
    VaelgGruppe(*s, "Ingen");
    // After Ingen the category buttons work again; kategori2 is stored as 2 and the life of 5
    // stays.
    W<QPushButton>(*s, "kategori2")->click();
    v->GemAktiv();
    EXPECT_EQ(Tekst("select hovedgrp || '/' || undergrp || '/' || kategori || '/' || levetid from aktiv"),
              "-1/-1/2/5.0");
}

TEST_F(AssetWindowTest, ValuesTheProgramCannotHoldAreRefusedAtTheField)
{
    const long id = NytFirma("Smed ApS", 1);
    CHovedView* v = AabnAktiv(id);
    CStamdataDlg* s = v->Stamdata();
    // Sets a field, leaves it and returns what the field then shows.
    auto forlad = [&](const char* navn, const char* tekst) {
        W<CFeltEdit>(*s, navn)->setText(QString::fromUtf8(tekst));
        emit W<CFeltEdit>(*s, navn)->forladt();
        return W<CFeltEdit>(*s, navn)->text().toStdString();
    };
    db.sink.Clear();
    // 99999999999 exceeds 2147483647, the largest 32-bit int, so nr falls back to 1 with a
    // message.
    EXPECT_EQ(forlad("nr", "99999999999"), "1");
    // Both too-large amounts, the 20-digit one and minus one trillion, are cleared to 0,00; with
    // the nr message that makes three messages, the second starting with "Beløbet er for stort.".
    EXPECT_EQ(forlad("ejafskriv", "99999999999999999999"), "0,00");
    EXPECT_EQ(forlad("scrap", "-1.000.000.000.000"), "0,00");
    ASSERT_EQ(db.sink.entries.size(), 3u);
    EXPECT_EQ(db.sink.entries[0].text, "Aktivets nr skal være et helt tal fra 1 til 2.147.483.647.");
    // rfind from position 0 checks that the text starts with the phrase.
    EXPECT_EQ(db.sink.entries[1].text.rfind("Beløbet er for stort.", 0), 0u);
    EXPECT_EQ(forlad("nr", "2147483647"), "2147483647");
    forlad("ejafskriv", "999.999.999.999,99");
    EXPECT_EQ(db.sink.entries.size(), 3u);

    // A negative purchase price is kept only when the user says yes.
    db.sink.answer = Answer::No;
    // The answer No clears the negative price to 0,00; with Yes, the same text stays as typed.
    EXPECT_EQ(forlad("fkoebt", "-1.500,75"), "0,00");
    EXPECT_EQ(db.sink.entries.back().text, "Købsprisen er negativ. Skal den gemmes alligevel?");
    db.sink.answer = Answer::Yes;
    EXPECT_EQ(forlad("fkoebt", "-1.500,75"), "-1.500,75");

    // Typed but not left: the window still refuses it when it stores the asset.
    W<CFeltEdit>(*s, "scrap")->setText("99999999999999999999");
    // GemAktiv checks the scrap that was typed but never left and stores 0.0, while the accepted
    // values keep theirs: -1500.75 and 999999999999.99.
    v->GemAktiv();
    EXPECT_EQ(Tekst("select nr || '|' || fkoebt || '|' || scrap || '|' || ejafskriv from aktiv"),
              "2147483647|-1500.75|0.0|999999999999.99");
}

TEST_F(AssetWindowTest, ShowingAnAssetInACommonGroupAfterTheCompanyTookItsOwnKeepsTheGroup)
{
    const long id = NytFirma("Smed ApS", 1);
    const long gruppe = GruppeId("Produktionsanlæg og maskiner");
    // Puts the asset in the common group directly in the table, before the window reads it.
    db.session.Db().Exec("update aktiv set hovedgrp = " + std::to_string(gruppe));
    CGruppeTabel grupper(db.session);
    // Gives the company a group of its own; showing and storing the asset must still keep the
    // common hovedgrp.
    grupper.InsertGroup(id, 1);
    CHovedView* v = AabnAktiv(id);
    CStamdataDlg* s = v->Stamdata();
    EXPECT_EQ(W<QComboBox>(*s, "gruppe")->currentText(), "Materiel:  Produktionsanlæg og maskiner");
    W<CFeltEdit>(*s, "navn")->setText("Drejebænk");
    v->GemAktiv();
    EXPECT_EQ(Tekst("select navn || '|' || hovedgrp from aktiv"), "Drejebænk|" + std::to_string(gruppe));
}

TEST_F(AssetWindowTest, ClearingTheSaleDateSetsTheSaleFieldsAsideAndCheckingItBringsThemBack)
{
    const long id = NytFirma("Smed ApS", 1);
    CHovedView* v = AabnAktiv(id);
    CStamdataDlg* s = v->Stamdata();
    // Clicking the date's checkbox gives the asset a sale date, which enables the sale fields.
    W<CDatoFelt>(*s, "solgt")->Afkrydsning()->click();
    EXPECT_TRUE(W<CFeltEdit>(*s, "fsolgt")->isEnabled());
    EXPECT_TRUE(W<QCheckBox>(*s, "straks")->isEnabled());
    W<CFeltEdit>(*s, "fsolgt")->setText("9.000");
    W<CFeltEdit>(*s, "solgttil")->setText("Køber A/S");
    // Unchecking empties fsolgt and disables solgttil but keeps the typed values aside; checking
    // again restores 9.000 and Køber A/S.
    W<CDatoFelt>(*s, "solgt")->Afkrydsning()->click();
    EXPECT_EQ(W<CFeltEdit>(*s, "fsolgt")->text(), "");
    EXPECT_FALSE(W<CFeltEdit>(*s, "solgttil")->isEnabled());
    W<CDatoFelt>(*s, "solgt")->Afkrydsning()->click();
    EXPECT_EQ(W<CFeltEdit>(*s, "fsolgt")->text(), "9.000");
    EXPECT_EQ(W<CFeltEdit>(*s, "solgttil")->text(), "Køber A/S");
    // Leaving the sale date shows the gain-or-loss label.
    emit W<CDatoFelt>(*s, "solgt")->forladt();
    EXPECT_TRUE(W<QLabel>(*s, "tabgevinst")->isVisibleTo(v));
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
    W<CDatoFelt>(*s, "solgt")->Afkrydsning()->click();
    W<CDatoFelt>(*s, "solgt")->SetDato(CDato::FraDato(2006, 3, 31));
    W<CFeltEdit>(*s, "fsolgt")->setText("9.000,00");
    v->GemAktiv();
    // Worked through: 10000 + 2000 - 500 = 11500, sold for 9000, gives the loss stored as -2500.
    EXPECT_EQ(Tekst("select ftab || '' from aktiv"), "-2500.0");
    EXPECT_EQ(Tekst("select solgt || '' from aktiv"), DatoTekst(CDato::FraDato(2006, 3, 31)));
}

TEST_F(AssetWindowTest, RenamingFollowsIntoTheEntryAndTheCompanyWindow)
{
    const long id = NytFirma("Smed ApS", 2);
    Start();
    frame->Doc().SetNavigation(id, -1);
    // The company window is opened first, so the test can check that it follows the rename.
    frame->OpenWindow(kFirmaVindue);
    // Opens on the first asset, the one with the lowest id.
    CHovedView* v = AabnAktiv(id, db.Count("select min(id) from aktiv"));
    EXPECT_EQ(v->AktivListe()->currentText(), "1 A1");
    CStamdataDlg* s = v->Stamdata();
    W<CFeltEdit>(*s, "navn")->setText("Bil");
    // setText does not emit textEdited, so the signal is sent by hand; the list entry follows each
    // edit, while the company window's list changes only once the field is left.
    emit W<CFeltEdit>(*s, "navn")->textEdited("Bil");
    EXPECT_EQ(v->AktivListe()->currentText(), "1 Bil");
    emit W<CFeltEdit>(*s, "navn")->forladt();
    EXPECT_EQ(FirmaVindue()->Liste()->topLevelItem(0)->text(1), "Bil");
}

TEST_F(AssetWindowTest, NewAssetIsAddedEverywhereAndOtherAssetIsStoredFirst)
{
    const long id = NytFirma("Smed ApS", 1);
    Start();
    frame->Doc().SetNavigation(id, -1);
    frame->OpenWindow(kFirmaVindue);
    CHovedView* v = AabnAktiv(id);
    W<CFeltEdit>(*v->Stamdata(), "navn")->setText("Først");
    // Clicking nytaktiv first stores the pending name of asset 1, then adds asset 2, Nyt aktiv, to
    // this window, to the company window and to the count column of the company list.
    v->findChild<QPushButton*>("nytaktiv")->click();
    EXPECT_EQ(Tekst("select navn from aktiv where nr = 1"), "Først");
    ASSERT_EQ(v->AktivListe()->count(), 2);
    EXPECT_EQ(v->AktivListe()->currentText(), "2 Nyt aktiv");
    EXPECT_EQ(W<CFeltEdit>(*v->Stamdata(), "navn")->text(), "Nyt aktiv");
    EXPECT_EQ(FirmaVindue()->Liste()->topLevelItemCount(), 2);
    EXPECT_EQ(Virksomhedsliste()->Liste()->topLevelItem(0)->text(2), "2");
}

TEST_F(AssetWindowTest, DeletingTheOnlyAssetClosesTheWindowAndListShowsZero)
{
    const long id = NytFirma("Smed ApS", 1);
    CHovedView* v = AabnAktiv(id);
    db.sink.Clear();
    // The question "Slet 1 A1 ?" is recorded and answered from the sink's preset; the delete goes
    // through, and the company list shows 0 with its Gå til button disabled.
    v->findChild<QPushButton*>("sletaktiv")->click();
    // Pump lets the window close before AktivVindue is checked.
    Pump();
    EXPECT_EQ(db.sink.entries.at(0).text, "Slet 1 A1 ?");
    EXPECT_EQ(db.sink.entries.at(0).caption, "Slet aktiv");
    EXPECT_EQ(AktivVindue(), nullptr);
    EXPECT_EQ(db.Count("select count(*) from aktiv"), 0);
    EXPECT_EQ(Virksomhedsliste()->Liste()->topLevelItem(0)->text(2), "0");
    EXPECT_FALSE(Virksomhedsliste()->GaaTilKnap()->isEnabled());
}

TEST_F(AssetWindowTest, ALongAssetNameIsCutShortInTheAssetListInsteadOfWideningIt)
{
    const long id = NytFirma("Firma", 1);
    CHovedView* kort = AabnAktiv(id);
    ASSERT_NE(kort, nullptr);
    // The frame's width with a short name, kept for comparison.
    const int bredde = frame->RammeFor(kort)->width();
    // Closed so that the next AabnAktiv reads the renamed asset.
    frame->CloseWindow(kAktivVindue);
    db.session.Db().Exec("update aktiv set navn = '" + std::string(255, 'W') + "'");

    CHovedView* lang = AabnAktiv(id);
    ASSERT_NE(lang, nullptr);
    // The asset list is a CKortComboBox, whose MaksBredde bounds its popup.
    auto* liste = static_cast<CKortComboBox*>(lang->AktivListe());
    EXPECT_EQ(liste->currentText(), "1 " + QString(255, 'W'));
    // The full text is kept, and the tooltip repeats it because the box may show it cut.
    EXPECT_EQ(liste->toolTip(), liste->currentText());
    EXPECT_EQ(frame->RammeFor(lang)->width(), bredde);
    liste->showPopup();
    Pump();
    EXPECT_LE(liste->view()->window()->width(), liste->MaksBredde());
    liste->hidePopup();
}

TEST_F(AssetWindowTest, ASaleDateBeforeThePurchaseIsRefusedAsTheCommandLineRefusesIt)
{
    const long id = NytFirma("Smed ApS", 1);
    CHovedView* v = AabnAktiv(id);
    CStamdataDlg* s = v->Stamdata();
    W<CDatoFelt>(*s, "koebt")->SetDato(CDato::FraDato(2024, 3, 1));
    // Leaving the purchase date makes it the date that the sale date is checked against.
    emit W<CDatoFelt>(*s, "koebt")->forladt();
    db.sink.Clear();
    CDatoFelt* solgt = W<CDatoFelt>(*s, "solgt");
    solgt->SetDato(CDato::FraDato(2023, 12, 31));
    // Emitted as the checkbox would emit it; leaving then runs the check, so a sale on 31/12-2023,
    // before 1/3-2024, is refused with one message and the sale date is removed.
    emit solgt->afkrydsningSkiftet(true);
    emit solgt->forladt();
    ASSERT_EQ(db.sink.entries.size(), 1u);
    EXPECT_EQ(db.sink.entries[0].text, "Salgsdatoen skal ligge på eller efter købsdatoen 1/3-2024.");
    EXPECT_FALSE(solgt->HarDato());
    v->GemAktiv();
    // With the sale refused, the stored solgt is 0.0.
    EXPECT_EQ(Tekst("select solgt || '' from aktiv"), "0.0");

    // A purchase date moved past the sale is refused the same way.
    solgt->SetDato(CDato::FraDato(2025, 6, 30));
    emit solgt->forladt();
    db.sink.Clear();
    // Moving the purchase to 1/7-2025, after the sale on 30/6-2025, is refused and the purchase
    // date returns to 1/3-2024; the store then keeps both earlier dates.
    W<CDatoFelt>(*s, "koebt")->SetDato(CDato::FraDato(2025, 7, 1));
    emit W<CDatoFelt>(*s, "koebt")->forladt();
    ASSERT_EQ(db.sink.entries.size(), 1u);
    EXPECT_EQ(db.sink.entries[0].text, "Salgsdatoen skal ligge på eller efter købsdatoen 1/7-2025.");
    EXPECT_EQ(W<CDatoFelt>(*s, "koebt")->Dato(), CDato::FraDato(2024, 3, 1));
    v->GemAktiv();
    EXPECT_EQ(Tekst("select koebt || '/' || solgt from aktiv"),
              DatoTekst(CDato::FraDato(2024, 3, 1)) + "/" + DatoTekst(CDato::FraDato(2025, 6, 30)));
}

TEST_F(AssetWindowTest, AnAmountWithStrayCharactersIsRefusedNotReadAsItsLeadingDigits)
{
    const long id = NytFirma("Smed ApS", 1);
    CHovedView* v = AabnAktiv(id);
    CStamdataDlg* s = v->Stamdata();
    auto forlad = [&](const char* navn, const char* tekst) {
        W<CFeltEdit>(*s, navn)->setText(QString::fromUtf8(tekst));
        emit W<CFeltEdit>(*s, navn)->forladt();
        return W<CFeltEdit>(*s, navn)->text().toStdString();
    };
    // A valid amount first, so the refused one below has a previous value to fall back to.
    EXPECT_EQ(forlad("fkoebt", "120.000"), "120.000,00");
    db.sink.Clear();
    // The letter O in 12O.000 gets the whole text refused with a message; the field goes back to
    // 120.000,00 rather than reading 12.
    EXPECT_EQ(forlad("fkoebt", "12O.000"), "120.000,00");
    // scrap had no amount, so the refused 4s.000 leaves 0,00.
    EXPECT_EQ(forlad("scrap", "4s.000"), "0,00");
    ASSERT_EQ(db.sink.entries.size(), 2u);
    EXPECT_EQ(db.sink.entries[0].text, "\"12O.000\" er ikke et tal (f.eks. 12.000,50).");
    EXPECT_EQ(db.sink.entries[1].text, "\"4s.000\" er ikke et tal (f.eks. 12.000,50).");
    // Typed and never left: refused when the asset is stored, too.
    W<CFeltEdit>(*s, "ejafskriv")->setText("1O.000");
    v->GemAktiv();
    EXPECT_EQ(Tekst("select fkoebt || '|' || scrap || '|' || ejafskriv from aktiv"), "120000.0|0.0|0.0");
}

TEST_F(AssetWindowTest, AnAssetDeletedByAnotherProgramIsNotStoredAgain)
{
    const long id = NytFirma("Smed ApS", 2);
    CHovedView* v = AabnAktiv(id);
    // The shown asset's id, which the other session below deletes.
    const long vist = v->AktivId();
    W<CFeltEdit>(*v->Stamdata(), "navn")->setText("Drejebænk");
    std::string andenBruger;
    double slettetTid = 0;
    {
        // kvedra-cli or another SQLite client, between the load and the store.
        RecordingSink andenSink;
        CDbSession anden(andenSink);
        ASSERT_EQ(anden.Open(db.path), DbFejl::Ingen);
        CAktivTabel tabel(anden);
        ASSERT_TRUE(tabel.DeleteAktiv(vist));
        // The other session's user and the deletion time from its version record are kept for the
        // expected message.
        andenBruger = anden.Bruger();
        slettetTid = tabel.Versioner().Laes(VersionsPost::Aktiv, vist).tid;
    }
    db.sink.Clear();
    // The store finds the asset gone: nothing is written under the old id or the new name, one
    // message explains, and only the other asset remains.
    v->GemAktiv();
    EXPECT_EQ(db.Count("select count(*) from aktiv where id = " + std::to_string(vist) + " or navn = 'Drejebænk'"), 0);
    EXPECT_EQ(db.Count("select count(*) from aktiv"), 1);
    ASSERT_EQ(db.sink.entries.size(), 1u);
    // Named with who deleted it and when.
    EXPECT_EQ(db.sink.entries[0].text, "Aktivet \"Drejebænk\" er slettet af " + andenBruger + " " +
                                           VersionTid(slettetTid) + ", efter at du hentede det. Det gemmes ikke igen.");
    // The window goes on with the asset that is left.
    EXPECT_NE(v->AktivId(), vist);
    EXPECT_EQ(v->AktivListe()->count(), 1);
}

// A company whose last asset cannot be read opens on the asset before it, not on the
// unreadable one's name over an empty form.
TEST_F(AssetWindowTest, TheWindowOpensOnTheNearestReadableAsset)
{
    const long id = NytFirma("Smed ApS", 2);
    const long foerste = db.Count("select min(id) from aktiv");
    const long anden = db.Count("select max(id) from aktiv");
    // The test's koebt of 1e9 is what makes the last asset unreadable; Exec returning 0 confirms
    // the update ran.
    ASSERT_EQ(db.session.Db().Exec("UPDATE aktiv SET koebt = 1e9 WHERE id = " + std::to_string(anden)), 0);
    CHovedView* v = AabnAktiv(id);
    // The window opens on the first asset instead, at list index 0, with that asset's name in the
    // form.
    EXPECT_EQ(v->AktivId(), foerste);
    EXPECT_EQ(v->AktivListe()->currentIndex(), 0);
    EXPECT_EQ(W<CFeltEdit>(*v->Stamdata(), "navn")->text().toStdString(),
              Tekst("select navn from aktiv where id = " + std::to_string(foerste)));
}

// Choosing an asset whose stored schedule no schedule can have: it is refused
// at once with the storage layer's message, the asset shown stays, and what is
// typed next is still stored with it.
TEST_F(AssetWindowTest, AnUnreadableAssetIsNotShownAndTheEditsOfTheShownOneAreKept)
{
    const long id = NytFirma("Smed ApS", 2);
    const long foerste = db.Count("select min(id) from aktiv");
    const long anden = db.Count("select max(id) from aktiv");
    std::string raekker;
    // Builds 300 value tuples for one insert, separated by commas and all for the second asset, so
    // that its stored schedule is one the storage layer refuses.
    for (int i = 0; i < 300; ++i)
        raekker += std::string(i ? "," : "") + "(" + std::to_string(anden) + ", 1, 1, 1, 1, 0, 2006, 11998)";
    ASSERT_EQ(db.session.Db().Exec("INSERT INTO afskriv (aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal) "
                                   "VALUES " + raekker),
              0);
    // Opens on the first asset explicitly, so choosing the second is a switch.
    CHovedView* v = AabnAktiv(id, foerste);
    W<CFeltEdit>(*v->Stamdata(), "navn")->setText("Drejebænk");
    db.sink.Clear();
    // Chooses the second entry as a user would: setCurrentIndex plus the activated signal.
    v->AktivListe()->setCurrentIndex(1);
    emit v->AktivListe()->activated(1);
    Pump();
    // The choice is undone, with the list back on index 0, and the last message is the storage
    // layer's.
    EXPECT_EQ(v->AktivListe()->currentIndex(), 0);
    ASSERT_FALSE(db.sink.entries.empty());
    EXPECT_NE(db.sink.entries.back().text.find("det gemte forløb har over 12002 måneder i alt"), std::string::npos);
    // The attempted switch still stored the first asset's pending name.
    EXPECT_EQ(Tekst("select navn from aktiv where id = " + std::to_string(foerste)), "Drejebænk");

    // Later edits still belong to the first asset: leaving the window stores Fræser there, and the
    // second asset keeps A2.
    W<CFeltEdit>(*v->Stamdata(), "navn")->setText("Fræser");
    frame->OpenWindow(kVirksomhedsliste);
    Pump();
    EXPECT_EQ(Tekst("select navn from aktiv where id = " + std::to_string(foerste)), "Fræser");
    EXPECT_EQ(Tekst("select navn from aktiv where id = " + std::to_string(anden)), "A2");
}
