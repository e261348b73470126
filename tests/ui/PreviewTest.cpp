#include "reports/CForhaandsvisningDlg.h"
#include "reports/CSidevisning.h"
#include "reports/OptagneSider.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace {
// An A4 sheet at 600 dpi; every page carries its number, and a rule across the middle.
std::shared_ptr<const OptagneSider> Sider(int antal)
{
    auto sider = std::make_shared<OptagneSider>();
    sider->bredde = 4960;
    sider->hoejde = 7016;
    sider->dpiX = sider->dpiY = 600;
    sider->faerdig = true;
    for (int s = 1; s <= antal; ++s)
        sider->sider.push_back({
            {PageOp::Kind::Text, PageFont::Normal, 2400, 6700, 2400, 6700, std::to_string(s)},
            {PageOp::Kind::Line, PageFont::Normal, 200, 3508, 4760, 3508, {}},
        });
    return sider;
}

void Pump()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}
} // namespace

class PreviewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dlg = std::make_unique<CForhaandsvisningDlg>(Sider(200), QStringLiteral("Vis udskrift - Aktivliste 2006"));
        visning = dlg->findChild<CSidevisning*>(QStringLiteral("sider"));
        side = dlg->findChild<QSpinBox*>(QStringLiteral("side"));
        ASSERT_NE(visning, nullptr);
        ASSERT_NE(side, nullptr);
        visning->SetTegneKrog([this](int s) { tegnet.insert(s); });
        dlg->resize(800, 600);
        dlg->show();
        Pump();
    }
    void Klik(const char* navn)
    {
        auto* a = dlg->findChild<QAction*>(QString::fromLatin1(navn));
        ASSERT_NE(a, nullptr) << navn;
        a->trigger();
        Pump();
    }
    // Whether the whole of the page is in the window.
    bool HeltSynlig(int s) const
    {
        const int hoejde = static_cast<int>(visning->Zoom() * 7016);
        const int top = 12 + (s - 1) * (hoejde + 12) - visning->verticalScrollBar()->value();
        return top >= 0 && top + hoejde <= visning->viewport()->height();
    }

    std::unique_ptr<CForhaandsvisningDlg> dlg;
    CSidevisning* visning = nullptr;
    QSpinBox* side = nullptr;
    std::set<int> tegnet;
};

TEST_F(PreviewTest, OnlyThePagesInViewAndTheirNeighboursAreDrawn)
{
    EXPECT_EQ(side->text(), QStringLiteral("Side 1 af 200"));
    EXPECT_TRUE(tegnet.count(1));
    EXPECT_LE(tegnet, (std::set<int>{1, 2, 3}));

    // A jump far ahead draws what comes into view there, and forgets the first pages.
    tegnet.clear();
    side->setValue(150);
    Pump();
    EXPECT_EQ(visning->Side(), 150);
    EXPECT_TRUE(tegnet.count(150));
    EXPECT_TRUE(tegnet.count(149));
    for (int s : tegnet)
        EXPECT_TRUE(s >= 149 && s <= 152) << s;
    for (int s : visning->Gemte())
        EXPECT_TRUE(s >= 149 && s <= 152) << s;

    // Coming back to a page in memory draws nothing again.
    tegnet.clear();
    QTest::keyClick(visning, Qt::Key_PageUp);
    Pump();
    EXPECT_EQ(visning->Side(), 149);
    EXPECT_FALSE(tegnet.count(149));
}

TEST_F(PreviewTest, ThePageBoxFollowsButtonsKeysAndScrolling)
{
    struct Trin {
        const char* hvad;
        std::function<void()> goer;
        int side;
    };
    const auto tast = [this](int tast, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        return [=, this] { QTest::keyClick(visning, static_cast<Qt::Key>(tast), mod); };
    };
    const std::vector<Trin> trin = {
        {"sidste side", [this] { Klik("sidsteside"); }, 200},
        {"forrige side", [this] { Klik("forrigeside"); }, 199},
        {"første side", [this] { Klik("foersteside"); }, 1},
        {"næste side", [this] { Klik("naesteside"); }, 2},
        {"Page Down", tast(Qt::Key_PageDown), 3},
        {"Page Up", tast(Qt::Key_PageUp), 2},
        {"Ctrl+End", tast(Qt::Key_End, Qt::ControlModifier), 200},
        {"Ctrl+Home", tast(Qt::Key_Home, Qt::ControlModifier), 1},
        {"End: the foot of the same page", tast(Qt::Key_End), 1},
        {"Page Down past the last page",
         [this] {
             visning->GaaTilSide(200);
             QTest::keyClick(visning, Qt::Key_PageDown);
         },
         200},
        // Scrolled to the middle of page 100: the box shows the page that fills the window.
        {"scrolling",
         [this] {
             const int hoejde = static_cast<int>(visning->Zoom() * 7016) + 12;
             visning->verticalScrollBar()->setValue(12 + 99 * hoejde + hoejde / 3);
         },
         100},
    };
    for (const Trin& t : trin) {
        SCOPED_TRACE(t.hvad);
        t.goer();
        Pump();
        EXPECT_EQ(visning->Side(), t.side);
        EXPECT_EQ(side->value(), t.side);
        EXPECT_EQ(side->text(), QStringLiteral("Side %1 af 200").arg(t.side));
    }
    // At an end the buttons that would lead past it are off.
    Klik("sidsteside");
    EXPECT_FALSE(dlg->findChild<QAction*>(QStringLiteral("naesteside"))->isEnabled());
    EXPECT_TRUE(dlg->findChild<QAction*>(QStringLiteral("forrigeside"))->isEnabled());
}

TEST_F(PreviewTest, ZoomFitsTheWidthOrTheWholePageAndKeepsThePage)
{
    // Opened fitted to the width: the page fills the window less its grey edge.
    EXPECT_EQ(visning->Tilpasset(), CSidevisning::Tilpasning::Bredde);
    EXPECT_NEAR(visning->Zoom() * 4960, visning->viewport()->width() - 24, 1.0);

    side->setValue(50);
    Klik("helside");
    EXPECT_EQ(visning->Tilpasset(), CSidevisning::Tilpasning::HelSide);
    EXPECT_EQ(visning->Side(), 50);
    EXPECT_TRUE(HeltSynlig(50));

    const double hel = visning->Zoom();
    Klik("zoomind");
    EXPECT_EQ(visning->Tilpasset(), CSidevisning::Tilpasning::Fri);
    EXPECT_DOUBLE_EQ(visning->Zoom(), hel * 1.25);
    EXPECT_EQ(visning->Side(), 50);
    EXPECT_FALSE(dlg->findChild<QAction*>(QStringLiteral("helside"))->isChecked());
    Klik("zoomud");
    EXPECT_DOUBLE_EQ(visning->Zoom(), hel);
    EXPECT_TRUE(HeltSynlig(50));

    // The free zoom stops at three times the paper's size.
    for (int i = 0; i < 30; ++i)
        visning->ZoomInd();
    Pump();
    EXPECT_NEAR(visning->Naturlig(), 3.0, 1e-9);

    // A wider window keeps the page as wide as the window.
    Klik("tilpasbredde");
    dlg->resize(1000, 600);
    Pump();
    EXPECT_NEAR(visning->Zoom() * 4960, visning->viewport()->width() - 24, 1.0);
    EXPECT_EQ(visning->Side(), 50);
}

TEST_F(PreviewTest, APageIsDrawnWhereTheLayoutPutIt)
{
    Klik("helside");
    const QImage billede = visning->viewport()->grab().toImage();
    const int bredde = static_cast<int>(visning->Zoom() * 4960);
    const int hoejde = static_cast<int>(visning->Zoom() * 7016);
    const int x = (visning->viewport()->width() - bredde) / 2;
    // The rule across the middle of the sheet, and white paper a quarter down.
    EXPECT_LT(qGray(billede.pixel(x + bredde / 2, 12 + hoejde / 2)), 128);
    EXPECT_EQ(qGray(billede.pixel(x + bredde / 2, 12 + hoejde / 4)), 255);
    // The page number near the foot.
    int moerke = 0;
    for (int y = 12 + hoejde * 6650 / 7016; y < 12 + hoejde * 6850 / 7016; ++y)
        for (int xx = x + bredde * 2350 / 4960; xx < x + bredde * 2550 / 4960; ++xx)
            moerke += qGray(billede.pixel(xx, y)) < 160;
    EXPECT_GT(moerke, 0);
}
