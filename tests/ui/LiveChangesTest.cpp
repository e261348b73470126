#include "UiFixture.h"

#include "assets/CAfskrivDlg.h"
#include "assets/CStamdataDlg.h"
#include "base/BevaretMaerke.h"
#include "base/CFeltEdit.h"
#include "base/CFlerlinjeEdit.h"
#include "companies/CFirmaView.h"
#include "storage/Db.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <unistd.h>

namespace {
template <class T> T* W(const QObject& side, const char* navn)
{
    T* w = side.findChild<T*>(QString::fromLatin1(navn));
    EXPECT_NE(w, nullptr) << navn;
    return w;
}
} // namespace

class LiveChangesTest : public UiFixture {
protected:
    // The company window, then the asset window on the company's asset.
    CHovedView* AabnAktiv(long firmaId)
    {
        Start();
        frame->Doc().SetNavigation(firmaId, -1);
        frame->OpenWindow(kFirmaVindue);
        frame->OpenWindow(kAktivVindue);
        Pump();
        return AktivVindue();
    }
    // Stores as another accountant's program does: the rows and the
    // notification in one transaction, on a connection of its own.
    void Kollega(const std::string& sql, const std::string& besked)
    {
        DbConnection kollega;
        ASSERT_EQ(kollega.OpenServer(db.path), 0) << kollega.LastError();
        DbTransaction tx(kollega);
        ASSERT_EQ(kollega.Exec(sql), 0) << kollega.LastError();
        ASSERT_EQ(kollega.Exec("select pg_notify('kvedra:' || md5(current_schema()), '" + besked + "')"), 0)
            << kollega.LastError();
        ASSERT_TRUE(tx.Commit());
    }
    // A company with one asset "A1", under an id of this test's own: every
    // test on the server hears every store, and other tests' companies have
    // the small ids a fresh register gives.
    long UnikFirma()
    {
        const long id = 100000 + getpid() % 800000;
        EXPECT_EQ(db.session.Db().Exec("insert into firma (id, navn, regnskabsmd, txt) values (" + std::to_string(id) +
                                       ", 'Smed ApS', 0, '')"),
                  0)
            << db.session.Db().LastError();
        CAktivTabel tabel(db.session);
        CAktiv a;
        a.firmaid = id;
        a.navn = "A1";
        a.nr = 1;
        EXPECT_TRUE(tabel.Store(a, true));
        return id;
    }
    // How many times the signal was emitted for the company.
    static int For(const QSignalSpy& spy, long firma)
    {
        int n = 0;
        for (const QList<QVariant>& args : spy)
            n += args.at(0).toLongLong() == firma;
        return n;
    }
    void SetUp() override
    {
        if (TestServer().empty())
            GTEST_SKIP() << "KVEDRA_TEST_PG er ikke sat";
        UiFixture::SetUp();
    }
};

TEST_F(LiveChangesTest, AColleaguesStoreShowsInTheOpenWindowsAndWhatIsTypedStaysMarked)
{
    const long firma = UnikFirma();
    CHovedView* v = AabnAktiv(firma);
    ASSERT_NE(v, nullptr);
    const long id = v->AktivId();
    const CStamdataDlg& s = *v->Stamdata();
    CFeltEdit* navn = W<CFeltEdit>(s, "navn");
    CFeltEdit* koebtaf = W<CFeltEdit>(s, "koebtaf");
    CFeltEdit* bilag = W<CFeltEdit>(s, "bilag");
    QPlainTextEdit* bemaerk = W<QPlainTextEdit>(s, "bemaerk");
    // Typed, not yet stored.
    koebtaf->setText(QStringLiteral("Værktøj ApS"));
    bilag->setText(QStringLiteral("B2"));
    bemaerk->setPlainText(QStringLiteral("min note"));

    Kollega("update aktiv set navn = 'Drejebænk', koebtaf = 'Metal I/S', bemaerk = 'hans note' where id = " +
                std::to_string(id),
            "aktiv|" + std::to_string(id) + "|" + std::to_string(firma) + "|aendret|bo");
    ASSERT_TRUE(QTest::qWaitFor([&] { return navn->text() == QStringLiteral("Drejebænk"); }, 2000));

    EXPECT_EQ(v->AktivListe()->currentText(), "1 Drejebænk");
    QTreeWidget* liste = FirmaVindue()->Liste();
    ASSERT_EQ(liste->topLevelItemCount(), 1);
    EXPECT_EQ(liste->topLevelItem(0)->text(1), "Drejebænk");
    const QString maerke = QStringLiteral("Ændret af bo – din indtastning er bevaret");
    EXPECT_EQ(koebtaf->text(), "Værktøj ApS");
    EXPECT_TRUE(ErBevaret(koebtaf));
    EXPECT_EQ(koebtaf->toolTip(), maerke);
    EXPECT_EQ(bemaerk->toPlainText(), "min note");
    EXPECT_TRUE(ErBevaret(bemaerk));
    // Typed, and not what the colleague changed: kept without a mark.
    EXPECT_EQ(bilag->text(), "B2");
    EXPECT_FALSE(ErBevaret(bilag));
    EXPECT_FALSE(ErBevaret(navn));

    // Changed back to the stored value, the field loses its mark.
    koebtaf->setText(QStringLiteral("Metal I/S"));
    EXPECT_FALSE(ErBevaret(koebtaf));
    // Stored, the mark goes, and the store carries the colleague's name and
    // the user's own fields.
    ASSERT_TRUE(v->GemAktiv());
    EXPECT_FALSE(ErBevaret(bemaerk));
    EXPECT_EQ(Tekst("select navn || '/' || koebtaf || '/' || bilag || '/' || bemaerk from aktiv where id = " +
                    std::to_string(id)),
              "Drejebænk/Metal I/S/B2/min note");
}

TEST_F(LiveChangesTest, AColleaguesChangeOfTheCompanyShowsInTheCompanyWindowAndList)
{
    const long firma = UnikFirma();
    Start();
    frame->Doc().SetNavigation(firma, -1);
    CFirmaView* v = static_cast<CFirmaView*>(frame->OpenWindow(kFirmaVindue));
    ASSERT_NE(v, nullptr);
    v->BemaerkFelt()->setPlainText(QStringLiteral("min note"));

    Kollega("update firma set navn = 'Smedie ApS', txt = 'hans note' where id = " + std::to_string(firma),
            "firma|" + std::to_string(firma) + "|" + std::to_string(firma) + "|aendret|bo");
    ASSERT_TRUE(QTest::qWaitFor([&] { return v->NavnFelt()->text() == QStringLiteral("Smedie ApS"); }, 2000));
    EXPECT_EQ(v->BemaerkFelt()->toPlainText(), "min note");
    EXPECT_TRUE(ErBevaret(v->BemaerkFelt()));
    EXPECT_FALSE(ErBevaret(v->NavnFelt()));
    QTreeWidget* firmaer = Virksomhedsliste()->findChild<QTreeWidget*>();
    ASSERT_NE(firmaer, nullptr);
    EXPECT_FALSE(firmaer->findItems(QStringLiteral("Smedie ApS"), Qt::MatchExactly, 0).isEmpty());

    // Saved, the note carries the user's text over the colleague's and the mark goes.
    v->GemFirma();
    EXPECT_FALSE(ErBevaret(v->BemaerkFelt()));
    EXPECT_EQ(Tekst("select navn || '/' || txt from firma where id = " + std::to_string(firma)), "Smedie ApS/min note");
}

TEST_F(LiveChangesTest, ABurstOfStoresIsAnnouncedOncePerCompany)
{
    const long firma = UnikFirma();
    Start();
    QSignalSpy mange(&frame->Doc(), &CRavnikDoc::AktiverAendret);
    QSignalSpy et(&frame->Doc(), &CRavnikDoc::AktivAendret);
    std::string sql = "select 1";
    for (int i = 0; i < 200; ++i)
        sql += "; select pg_notify('kvedra:' || md5(current_schema()), 'aktiv|" + std::to_string(1000 + i) + "|" +
               std::to_string(firma) + "|ny|bo')";
    Kollega(sql, "firma|" + std::to_string(firma) + "|" + std::to_string(firma) + "|aendret|bo");
    ASSERT_TRUE(QTest::qWaitFor([&] { return For(mange, firma) > 0; }, 2000));
    QTest::qWait(700);
    EXPECT_EQ(For(mange, firma), 1);
    EXPECT_EQ(For(et, firma), 0);
}

// The program's own change of many assets (a recalculation of all, an import)
// is announced the same way, on either backend: the asset window shows it and
// keeps what the user typed, instead of storing the stale rest over it later.
TEST_F(UiFixture, AnOwnChangeOfTheCompanysAssetsKeepsWhatIsTypedInTheAssetWindow)
{
    const long firma = NytFirma("Smed ApS", 1);
    Start();
    frame->Doc().SetNavigation(firma, -1);
    frame->OpenWindow(kAktivVindue);
    Pump();
    CHovedView* v = AktivVindue();
    ASSERT_NE(v, nullptr);
    const std::string id = std::to_string(v->AktivId());
    const CStamdataDlg& s = *v->Stamdata();
    CFeltEdit* koebtaf = W<CFeltEdit>(s, "koebtaf");
    koebtaf->setText(QStringLiteral("Værktøj ApS"));
    // The life, on the depreciation page.
    CFeltEdit* levetid = W<CFeltEdit>(*v->Afskriv(), "levetidAar");
    levetid->setText(QStringLiteral("7"));

    ASSERT_EQ(db.session.Db().Exec(
                  "update aktiv set navn = 'Drejebænk', koebtaf = 'Metal I/S', levetid = 6 where id = " + id),
              0);
    emit frame->Doc().AktiverAendret(firma);
    EXPECT_EQ(W<CFeltEdit>(s, "navn")->text(), "Drejebænk");
    EXPECT_EQ(koebtaf->text(), "Værktøj ApS");
    EXPECT_TRUE(ErBevaret(koebtaf));
    EXPECT_EQ(koebtaf->toolTip(), QStringLiteral("Ændret andetsteds – din indtastning er bevaret"));
    EXPECT_EQ(levetid->text(), "7");
    EXPECT_TRUE(ErBevaret(levetid));
    ASSERT_TRUE(v->GemAktiv());
    EXPECT_FALSE(ErBevaret(koebtaf));
    EXPECT_FALSE(ErBevaret(levetid));
    EXPECT_EQ(Tekst("select navn || '/' || koebtaf from aktiv where id = " + id), "Drejebænk/Værktøj ApS");
    EXPECT_EQ(std::stod(Tekst("select levetid from aktiv where id = " + id)), 7.0);
}
