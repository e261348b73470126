#include "UiFixture.h"
#include "support/TestServer.h"

#include "companies/CFirmaTabel.h"
#include "support/TempDir.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

using BackupMenuTest = UiFixture;

// "Sikkerhedskopi..." stands in the file menu with and without open windows, and the copy
// it saves is the database, with a message saying where it went.
TEST_F(BackupMenuTest, FileMenusOfferTheBackupWhichSavesACopy)
{
    KVEDRA_KUN_FIL();
    QAction* kopi = frame->Handling("sikkerhedskopi");
    ASSERT_NE(kopi, nullptr);
    EXPECT_EQ(kopi->text(), "&Sikkerhedskopi...");
    int menuer = 0;
    for (QAction* menu : frame->menuBar()->actions())
        if (menu->menu() && menu->menu()->actions().contains(kopi))
            ++menuer;
    EXPECT_EQ(menuer, 2);

    const long id = NytFirma("Kopifirma", 1);
    TempDir ud;
    const QString fil = QString::fromStdString(ud.File("kopi.mdb"));
    db.sink.Clear();
    ASSERT_TRUE(frame->GemSikkerhedskopi(fil, false));
    ASSERT_EQ(db.sink.entries.size(), 1u);
    EXPECT_EQ(db.sink.entries[0].text, "Sikkerhedskopien er gemt i " + fil.toStdString() + ".");
    RecordingSink sink;
    CDbSession kopien(sink);
    ASSERT_EQ(kopien.Open(fil.toStdString()), DbFejl::Ingen);
    CFirma f;
    ASSERT_TRUE(CFirmaTabel(kopien).Read(id, f));
    EXPECT_EQ(f.navn, "Kopifirma");

    // A register on a server has no file a backup could be written over.
    if (!TestServer().empty())
        return;
    db.sink.Clear();
    EXPECT_FALSE(frame->GemSikkerhedskopi(QString::fromStdString(db.path), true));
    ASSERT_EQ(db.sink.entries.size(), 1u);
    EXPECT_EQ(db.sink.entries[0].icon, MessageIcon::Error);
    EXPECT_EQ(db.sink.entries[0].text, "Sikkerhedskopien kan ikke gemmes oven i selve databasen.");
}
