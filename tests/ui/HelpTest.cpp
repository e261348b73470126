/*
 * Checks that each window, asset page and dialog shows a help topic of its own on F1, and that
 * Shift + F1 starts the "what's this" mode in dialogs. The fixture replaces CHjaelp's display hook
 * so pressing F1 only records the topic. Tjek presses F1, expects exactly one topic, checks with
 * CHjaelp::FindesEmne that the topic exists, and uses a set to catch a topic shown for two places
 * within one test. The second test reads a page's topic text from CHjaelp::Emner and looks for the
 * names of the methods and principles.
 */
#include "UiFixture.h"

#include "app/CAboutDlg.h"
#include "app/CDatafilerDlg.h"
#include "app/CHjaelp.h"
#include "app/COpstartFejlDlg.h"
#include "assets/CAendrBrugstidDlg.h"
#include "assets/CBeregnSalgDlg.h"
#include "assets/CDataPropertySheet.h"
#include "assets/CIndtastAfskrivDlg.h"
#include "assets/CNyScrapDlg.h"
#include "assets/COpNedskrivDlg.h"
#include "base/IClock.h"
#include "companies/CGruppeDlg.h"
#include "companies/CImportDlg.h"
#include "companies/CKontoAlleDlg.h"
#include "reports/CPrintIndstillingDlg.h"
#include "tax/CVaelgAarDlg.h"
#include "voucher/CBogfEksportDlg.h"
#include "voucher/CFilFindesDlg.h"

#include <QTabBar>
#include <QTest>
#include <QWhatsThis>

#include <fstream>
#include <set>

// F1 in every window, page and dialog shows a help topic of its own, modal dialogs
// included (where no shortcut of the main window reaches); Shift + F1 starts the
// "what's this" mode there too. The shown topic is recorded instead of opening the
// help window.
class HelpTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // Every topic CHjaelp would show is appended to vist instead of opening help.
        CHjaelp::Visning() = [this](QWidget*, const QString& emne) { vist << emne; };
    }
    void TearDown() override
    {
        // Reset because the hook captures this, which is gone after the test.
        CHjaelp::Visning() = nullptr;
        UiFixture::TearDown();
    }
    // The topic F1 shows when pressed in w.
    QString F1(QWidget* w)
    {
        vist.clear();
        QTest::keyClick(w, Qt::Key_F1);
        // Zero or several topics turn into a count text, so a failed comparison shows how many
        // were shown.
        return vist.size() == 1 ? vist.front() : QStringLiteral("(%1 emner)").arg(vist.size());
    }
    void Tjek(QWidget* w, const char* emne, const std::string& hvor)
    {
        SCOPED_TRACE(hvor);
        ASSERT_NE(w, nullptr);
        const QString vistEmne = F1(w);
        EXPECT_EQ(vistEmne.toStdString(), emne);
        EXPECT_TRUE(CHjaelp::FindesEmne(vistEmne));
        // The set lives as long as the fixture, so every place checked in one test must have a
        // distinct topic.
        EXPECT_TRUE(set.insert(emne).second) << emne << " is shown for two places";
    }

    QStringList vist;
    std::set<std::string> set;
};

TEST_F(HelpTest, F1ShowsATopicOfItsOwnInEveryWindowPageAndDialog)
{
    const long id = NytFirma("Firma", 1);
    Start();
    Tjek(Virksomhedsliste(), "vindue-1", "Virksomheder");
    // The company must be the navigation target before its window can open.
    frame->Doc().SetNavigation(id, -1);
    frame->OpenWindow(kFirmaVindue);
    Pump();
    Tjek(FirmaVindue(), "vindue-2", "Firma");
    frame->OpenWindow(kAktivVindue);
    Pump();
    Tjek(AktivVindue(), "vindue-3", "Aktiv");
    CDataPropertySheet* sheet = AktivVindue()->Sheet();
    const struct {
        const char* felt;
        const char* emne;
    } sider[] = {{"navn", "side-103"}, {"metode", "side-104"}, {"saldo", "side-119"}};
    // Pages 0 to 2 are checked in turn, each through a field on that page.
    for (int i = 0; i < 3; ++i) {
        sheet->setCurrentIndex(i);
        Pump();
        Tjek(sheet->widget(i)->findChild<QWidget*>(sider[i].felt), sider[i].emne, sider[i].felt);
        // The tab just clicked has the focus: its page is meant.
        EXPECT_EQ(F1(sheet->tabBar()).toStdString(), sider[i].emne);
    }
    // Navigation is set again before the print window opens.
    frame->Doc().SetNavigation(id, -1);
    frame->OpenWindow(kUdskriftVindue);
    Pump();
    Tjek(frame->FindView(kUdskriftVindue), "vindue-4", "Udskrifter");

    // The id of the company's asset, used by the sale calculation dialog.
    const long aktivId = std::stol(Tekst("select id from aktiv"));
    CAktion aktion;
    aktion.tid = CDato::FraDato(2006, 1, 1);
    const CDato koebt = CDato::FraDato(2005, 1, 1);
    CAktiv aktiv;
    aktiv.koebt = koebt;
    SystemClock ur;
    const std::string csv = db.dir.File("import.csv");
    // A small semicolon-separated file for the import dialog to read.
    std::ofstream(csv) << "Nr;Navn;Købsdato;Købspris;Levetid\n7;Bord;01-01-2021;4.000;3\n";
    const struct {
        QDialog* dlg;
        const char* emne;
    } dialoger[] = {
        {new COpNedskrivDlg(db.sink, aktion, koebt, {}, -1, false), "dlg-106"},
        {new CIndtastAfskrivDlg(db.session, aktiv, 0), "dlg-107"},
        {new CNyScrapDlg(db.sink, aktion, koebt, {}, -1), "dlg-108"},
        {new CAendrBrugstidDlg(db.sink, aktion, koebt, {}, -1, {}), "dlg-109"},
        {new CGruppeDlg(db.session, db.sink, id), "dlg-110"},
        {new CPrintIndstillingDlg(settings, db.dir.File("settings.dat"), db.sink), "dlg-112"},
        {new CDatafilerDlg(katalog), "dlg-113"},
        {new CKontoAlleDlg("a", "b", "c", true), "dlg-114"},
        {new CVaelgAarDlg(2000, 2005), "dlg-116"},
        {new COpstartFejlDlg("Fejl", "/tmp"), "dlg-117"},
        {new CBogfEksportDlg({}, settings, db.dir.File("settings.dat"), ur, db.sink), "dlg-120"},
        {new CFilFindesDlg(), "dlg-121"},
        {new CAboutDlg(), "dlg-100"},
        {new CImportDlg(db.session, db.sink, id, QString::fromStdString(csv)), "dlg-import"},
        {new CBeregnSalgDlg(db.session, db.sink, aktivId, CDato::FraDato(2006, 6, 1), 1000.0), "dlg-beregnsalg"},
    };
    for (const auto& d : dialoger) {
        // Owns each dialog so it is deleted after its round.
        std::unique_ptr<QDialog> dlg(d.dlg);
        // Application modal, so activeModalWidget finds it and main window shortcuts cannot reach
        // it.
        dlg->setWindowModality(Qt::ApplicationModal);
        dlg->show();
        Pump();
        ASSERT_EQ(QApplication::activeModalWidget(), dlg.get());
        // A control of the dialog, or the dialog itself when it has none.
        QWidget* i = dlg.get();
        // The first visible child that can take focus, in findChildren order.
        for (QWidget* w : dlg->findChildren<QWidget*>())
            if (w->focusPolicy() != Qt::NoFocus && w->isVisible()) {
                i = w;
                break;
            }
        Tjek(i, d.emne, dlg->windowTitle().toStdString());
        QTest::keyClick(i, Qt::Key_F1, Qt::ShiftModifier);
        EXPECT_TRUE(QWhatsThis::inWhatsThisMode()) << dlg->windowTitle().toStdString();
        // Left so the next dialog's F1 is not taken by "what's this" mode.
        QWhatsThis::leaveWhatsThisMode();
        dlg->close();
    }
}

// The depreciation page's topic explains the three methods and the two principles.
TEST_F(HelpTest, TheDepreciationTopicExplainsEachMethodAndPrinciple)
{
    QString tekst;
    // If no topic has this anchor, tekst stays empty and every word check below fails. If several
    // have it, the last one wins.
    for (const CHjaelp::Emne& e : CHjaelp::Emner())
        if (QLatin1String(e.anker) == QLatin1String("side-104"))
            tekst = QString::fromUtf8(e.tekst);
    for (const char* ord : {"Fra købsdato til salgsdato", "Fra købsmåned til salgsmåned", "Fuld afskrivning i købsåret",
                            "Normal afskrivning", "Ingen afskrivning"})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(ord))) << ord;
}
