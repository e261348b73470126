/*
 * Checks the sale-simulation dialog against SimulerSalg run on the same session, asset, date and
 * price. It then recalculates at a new price and compares the database file's bytes before and
 * after. A second test opens the dialog through the master-data page's button and reads it from
 * inside its own modal loop via a zero-delay timer. Tekst finds a label by object name.
 */
#include "UiFixture.h"

#include "assets/CBeregnSalgDlg.h"
#include "assets/CStamdataDlg.h"
#include "base/CBeloebFormat.h"
#include "reports/ReportFixture.h"
#include "support/RecordingSink.h"
#include "tax/SalgsSimulering.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {
// Reports a missing label as a failure but still returns an empty string, so the caller's
// comparison fails instead of the test crashing.
QString Tekst(QWidget* w, const char* navn)
{
    auto* l = w->findChild<QLabel*>(QString::fromLatin1(navn));
    EXPECT_NE(l, nullptr) << navn;
    return l ? l->text() : QString();
}
} // namespace

// The dialog shows the books and the tax side of the simulation, and a changed price is
// worked out again on "Beregn"; nothing reaches the database.
TEST(SaleSimulationDialog, ShowsBookAndTaxOutcomeSideBySide)
{
    TestDb db;
    LoadReportFixture(db, "book_and_tax_assets");
    const CDato dato = CDato::FraDato(2006, 6, 1);
    // The whole file is read now so that the later comparison catches any write made by the
    // dialog.
    const std::string foer = ReadFile(db.path);
    RecordingSink sink;
    CBeregnSalgDlg dlg(db.session, sink, 1, dato, 250000.0);
    const SalgsSimulering s = SimulerSalg(db.session, 1, dato, 250000.0);
    ASSERT_TRUE(s.ok);
    CBeloebFormat fmt;
    EXPECT_EQ(Tekst(&dlg, "vaerdi").toStdString(), fmt.Format(s.vaerdiVedSalg));
    EXPECT_EQ(Tekst(&dlg, "bogfoerttekst").toStdString(), s.bogfoertTekst);
    EXPECT_EQ(Tekst(&dlg, "bogfoert").toStdString(), fmt.Format(s.bogfoertBeloeb));
    // Worked numbers: at price 250000 against a balance of 162000 the gain is 250000 − 162000 =
    // 88000; at price 100000 the loss is 162000 − 100000 = 62000.
    EXPECT_EQ(Tekst(&dlg, "saldo"), QStringLiteral("162.000,00"));
    EXPECT_EQ(Tekst(&dlg, "skattetekst"), QStringLiteral("Gevinst til afskrivning"));
    EXPECT_EQ(Tekst(&dlg, "skat"), QStringLiteral("88.000,00"));

    dlg.findChild<QLineEdit*>(QStringLiteral("pris"))->setText(QStringLiteral("100.000"));
    dlg.findChild<QPushButton*>(QStringLiteral("beregn"))->click();
    EXPECT_EQ(Tekst(&dlg, "skattetekst"), QStringLiteral("Tab til afskrivning"));
    EXPECT_EQ(Tekst(&dlg, "skat"), QStringLiteral("62.000,00"));
    EXPECT_EQ(ReadFile(db.path), foer);
}

class SaleSimulationButtonTest : public UiFixture {};

// "Beregn salg..." on the master-data page opens the dialog on the shown asset, with its
// own sale date and price to start from.
TEST_F(SaleSimulationButtonTest, MasterDataPageOpensTheDialogOnTheShownAsset)
{
    LoadReportFixture(db, "book_and_tax_assets");
    Start();
    frame->Doc().SetNavigation(1, 5);
    frame->OpenWindow(kAktivVindue);
    Pump();
    ASSERT_NE(AktivVindue(), nullptr);
    CStamdataDlg* side = AktivVindue()->Stamdata();
    auto* knap = side->findChild<QPushButton*>(QStringLiteral("beregnsalg"));
    ASSERT_NE(knap, nullptr);
    EXPECT_EQ(knap->text(), QStringLiteral("Beregn salg..."));

    QString pris, bogfoert;
    // click() below blocks in the dialog's modal loop, so this timer fires inside it. The ASSERT
    // only leaves the lambda, and reject() ends the loop so that click() returns.
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<CBeregnSalgDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        pris = dlg->findChild<QLineEdit*>(QStringLiteral("pris"))->text();
        bogfoert = ::Tekst(dlg, "bogfoerttekst");
        dlg->reject();
    });
    knap->click();
    EXPECT_EQ(pris, QStringLiteral("90.000,00"));
    EXPECT_FALSE(bogfoert.isEmpty());
}
