/*
 * Tests the database choice: CDatabaseDlg writing the choice file and reading it back,
 * CDatabaseOpstart opening the chosen server or offering the local file when the server cannot be
 * reached, and an asset window that loses its server connection in the middle of an edit. The
 * tests that need a live server take its connection string from TestServer() and skip when it is
 * empty. EgenDatabase and SomEjer run statements on that server over their own connections, apart
 * from the session under test. Each test builds its own sink, settings, TempDir and session, so
 * the tests share no state.
 */
#include "UiFixture.h"
#include "app/CDatabaseDlg.h"
#include "app/CDatabaseOpstart.h"
#include "assets/CAktivTabel.h"
#include "assets/CStamdataDlg.h"
#include "base/CFeltEdit.h"
#include "settings/CDatabaseValg.h"
#include "storage/Db.h"
#include "storage/PgDb.h"
#include "support/TempDir.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <fstream>
#include <unistd.h>

namespace {
// Finds a child of type T by object name and records a non-fatal failure naming it when there is
// none; callers use the result directly, so they rely on each named control existing.
template <class T> T* W(QWidget& w, const char* navn)
{
    T* f = w.findChild<T*>(QString::fromLatin1(navn));
    EXPECT_NE(f, nullptr) << navn;
    return f;
}

TEST(DatabaseDialog, StoresTheChoiceReadsItBackAndKeepsNoPassword)
{
    TempDir dir;
    const std::string sti = dir.File(CDatabaseValg::kFilnavn);
    RecordingSink sink;
    {
        // The defaults are checked before anything is set: local file chosen, port 5432, sslmode
        // prefer.
        CDatabaseDlg dlg(sti, "/m/ravnik.mdb", "/m/ravnik.mdb", sink);
        EXPECT_TRUE(W<QRadioButton>(dlg, "lokalfil")->isChecked());
        EXPECT_EQ(W<QSpinBox>(dlg, "port")->value(), 5432);
        EXPECT_EQ(W<QComboBox>(dlg, "sslmode")->currentText(), "prefer");
        // No field of the dialog takes a password.
        for (QLineEdit* e : dlg.findChildren<QLineEdit*>())
            EXPECT_EQ(e->echoMode(), QLineEdit::Normal) << e->objectName().toStdString();
        W<QRadioButton>(dlg, "server")->setChecked(true);
        W<QLineEdit>(dlg, "vaert")->setText("db.firma.dk");
        // Without a database name nothing is kept and the dialog stays.
        dlg.accept();
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
        // The refused accept has written no choice file at all.
        EXPECT_FALSE(std::ifstream(sti).good());
        // Exactly one message, asking for the database name.
        ASSERT_EQ(sink.Texts(), std::vector<std::string>{"Skriv navnet på databasen."});
        sink.Clear();
        // The name has spaces around it and non-ASCII letters; the stored choice below holds it
        // trimmed, with its letters kept.
        W<QLineEdit>(dlg, "database")->setText(" Ærø Revision ");
        // The user field takes characters that have a meaning in connection URIs, and the stored
        // choice keeps them exactly as typed.
        W<QLineEdit>(dlg, "bruger")->setText("anne:hemmelig@firma");
        W<QSpinBox>(dlg, "port")->setValue(6543);
        W<QComboBox>(dlg, "sslmode")->setCurrentText("verify-full");
        dlg.accept();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        ASSERT_EQ(sink.entries.size(), 1u);
        // The confirmation names the host, the port and the trimmed database name, and nothing
        // from the user field.
        EXPECT_EQ(sink.entries[0].text, "Valget er gemt. Programmet åbner databasen db.firma.dk:6543/Ærø Revision på "
                                        "serveren, næste gang det startes.");
    }
    CDatabaseValg forventet;
    forventet.art = CDatabaseValg::Art::Server;
    forventet.vaert = "db.firma.dk";
    forventet.port = 6543;
    forventet.database = "Ærø Revision";
    forventet.bruger = "anne:hemmelig@firma";
    forventet.sslmode = "verify-full";
    // Load must give back every field, including the trimmed name and the untouched user text.
    EXPECT_EQ(CDatabaseValg::Load(sti), forventet);
    // The saved file contains no password key of any kind.
    EXPECT_EQ(ReadFile(sti).find("password"), std::string::npos);

    // Opened again, the dialog shows the choice; the local file chosen keeps
    // the server's fields for the next time.
    sink.Clear();
    CDatabaseDlg igen(sti, "/m/ravnik.mdb", "/m/ravnik.mdb", sink);
    EXPECT_TRUE(W<QRadioButton>(igen, "server")->isChecked());
    EXPECT_EQ(W<QLineEdit>(igen, "database")->text().toStdString(), "Ærø Revision");
    EXPECT_EQ(W<QLineEdit>(igen, "bruger")->text().toStdString(), "anne:hemmelig@firma");
    EXPECT_EQ(W<QSpinBox>(igen, "port")->value(), 6543);
    EXPECT_EQ(W<QComboBox>(igen, "sslmode")->currentText(), "verify-full");
    W<QRadioButton>(igen, "lokalfil")->setChecked(true);
    igen.accept();
    // Only art changes; the server fields saved the first time are still in the file.
    forventet.art = CDatabaseValg::Art::Fil;
    EXPECT_EQ(CDatabaseValg::Load(sti), forventet);
}

// The test server's host, port and user, as the dialog would hold them.
CDatabaseValg TestServerValg()
{
    // Splits TestServer()'s connection string with libpq's PQconninfoParse and copies host, port,
    // user and dbname; any keyword the string leaves unset keeps the CDatabaseValg default.
    CDatabaseValg v;
    v.art = CDatabaseValg::Art::Server;
    char* fejl = nullptr;
    PQconninfoOption* o = PQconninfoParse(TestServer().c_str(), &fejl);
    // If parsing fails, the list is null and the loop below does not run; the error text is freed
    // in either case.
    EXPECT_NE(o, nullptr) << (fejl ? fejl : "");
    PQfreemem(fejl);
    for (PQconninfoOption* p = o; p && p->keyword; ++p) {
        const std::string k = p->keyword, val = p->val ? p->val : "";
        // An empty port value is skipped, since std::stoi would throw on it, so the default port
        // stays.
        if (k == "host")
            v.vaert = val;
        else if (k == "port" && !val.empty())
            v.port = std::stoi(val);
        else if (k == "user")
            v.bruger = val;
        else if (k == "dbname")
            v.database = val;
    }
    PQconninfoFree(o);
    // sslmode is always disable here, since only the four keywords above are taken from the
    // string.
    v.sslmode = "disable";
    return v;
}

// A database of its own on the test server, dropped afterwards.
class EgenDatabase {
public:
    // The name carries the process id, so two runs on one server get different databases; a
    // database left by an earlier process with the same id is dropped first.
    EgenDatabase()
    {
        m_navn = "kvedra_ui_" + std::to_string(::getpid());
        Koer("DROP DATABASE IF EXISTS " + m_navn);
        Koer("CREATE DATABASE " + m_navn);
    }
    // WITH (FORCE) lets the drop go through even while sessions are still connected to the
    // database.
    ~EgenDatabase() { Koer("DROP DATABASE IF EXISTS " + m_navn + " WITH (FORCE)"); }
    const std::string& Navn() const { return m_navn; }

private:
    // Each statement gets a new connection to TestServer(), never to the database being made or
    // dropped, since PostgreSQL cannot drop the database a session is connected to.
    static void Koer(const std::string& sql)
    {
        DbConnection db;
        // A failed connect ends the function here, so the statement is not run.
        ASSERT_EQ(db.OpenServer(TestServer()), 0) << db.LastError();
        EXPECT_EQ(db.Exec(sql), 0) << sql << ": " << db.LastError();
    }
    std::string m_navn;
};

TEST(DatabaseStart, TheChosenServerIsOpenedAndAnEmptyDatabaseGetsItsTables)
{
    if (TestServer().empty())
        GTEST_SKIP() << "KVEDRA_TEST_PG er ikke sat";
    EgenDatabase egen;
    TempDir dir;
    CDatabaseValg valg = TestServerValg();
    valg.database = egen.Navn();
    // The choice is saved in the folder that CModulKatalog is then given, so the start reads it
    // from there.
    ASSERT_TRUE(valg.Save(dir.File(CDatabaseValg::kFilnavn)));

    RecordingSink sink;
    CSettings settings;
    const CModulKatalog katalog = CModulKatalog::Find(QString::fromStdString(dir.Path()), QString());
    // Both callbacks count into spurgt; the start is expected to ask for neither a password nor a
    // change to the local file.
    int spurgt = 0;
    CDatabaseOpstart opstart;
    opstart.spoergAdgangskode = [&](const CDatabaseValg&, const std::string&, std::string&) {
        ++spurgt;
        return false;
    };
    opstart.tilbydFil = [&](const std::string&) {
        ++spurgt;
        return false;
    };
    {
        CDbSession session(sink);
        const CDatabaseOpstart::Resultat r =
            opstart.AabnServer(session, CDatabaseValg::Load(katalog.Fil(CDatabaseValg::kFilnavn)));
        ASSERT_TRUE(r.start.ok) << r.start.besked;
        // nyDatabase is true because the database made by EgenDatabase has no tables yet.
        EXPECT_TRUE(r.start.nyDatabase);
        EXPECT_TRUE(session.ErServer());
        // An asset row is stored so that the second start can show that it found the tables
        // already in place.
        CAktiv a;
        a.firmaid = 1;
        a.navn = "Drejebænk";
        ASSERT_TRUE(CAktivTabel(session).Store(a, true));

        CMainFrame frame(session, settings, katalog, sink, LavDokumentVindue);
        // The status bar shows host:port/database, and never a connection URI.
        const QString vist = W<QLabel>(*frame.statusBar(), "databasenavn")->text();
        EXPECT_EQ(vist.toStdString(), "Database: " + valg.vaert + ":" + std::to_string(valg.port) + "/" + egen.Navn());
        EXPECT_EQ(vist.indexOf("postgresql:"), -1);
    }
    // The next start finds what was stored; no file was made.
    CDbSession session(sink);
    const CDatabaseOpstart::Resultat r = opstart.AabnServer(session, valg);
    ASSERT_TRUE(r.start.ok) << r.start.besked;
    EXPECT_FALSE(r.start.nyDatabase);
    CAktiv a;
    EXPECT_TRUE(CAktivTabel(session).ReadRow(1, a));
    EXPECT_EQ(a.navn, "Drejebænk");
    // No local database file was made in the catalogue folder.
    EXPECT_FALSE(std::ifstream(dir.File("ravnik.mdb")).good());
    EXPECT_EQ(spurgt, 0);
}

TEST(DatabaseStart, AServerThatCannotBeReachedOffersTheLocalFile)
{
    TempDir dir;
    CDatabaseValg valg;
    valg.art = CDatabaseValg::Art::Server;
    // A socket folder with no server in it.
    valg.vaert = dir.Path();
    // With a folder as host, libpq looks for a socket file of port 1 in it, finds none, and the
    // connection fails at once.
    valg.port = 1;
    valg.database = "kvedra";
    RecordingSink sink;
    CDbSession session(sink);
    std::string tilbudt;
    bool spurgt = false;
    CDatabaseOpstart opstart;
    opstart.spoergAdgangskode = [&](const CDatabaseValg&, const std::string&, std::string&) {
        spurgt = true;
        return false;
    };
    // tilbydFil keeps the message and returns true, accepting the local file; the result then
    // carries brugFil.
    opstart.tilbydFil = [&](const std::string& besked) {
        tilbudt = besked;
        return true;
    };
    const CDatabaseOpstart::Resultat r = opstart.AabnServer(session, valg);
    EXPECT_FALSE(r.start.ok);
    EXPECT_TRUE(r.brugFil);
    // A server that cannot be reached is not taken for a refused password, so no password is asked
    // for.
    EXPECT_FALSE(spurgt);
    // The message opens with host:port/database and a colon; libpq's own text comes after it.
    const std::string start = "Programmet kan ikke få forbindelse til databaseserveren " + dir.Path() + ":1/kvedra: ";
    EXPECT_EQ(tilbudt.substr(0, start.size()), start);
    // libpq's own words follow, on one line.
    EXPECT_GT(tilbudt.size(), start.size() + 5);
    EXPECT_EQ(tilbudt.find_first_of("\n\t"), std::string::npos) << tilbudt;
}

// Runs statements on the test server as its owner.
void SomEjer(const std::string& sql)
{
    // Same as EgenDatabase::Koer: a new owner connection for each call, and a failed connect
    // returns before the statement runs.
    DbConnection db;
    ASSERT_EQ(db.OpenServer(TestServer()), 0) << db.LastError();
    EXPECT_EQ(db.Exec(sql), 0) << sql << ": " << db.LastError();
}

// The connection is lost under the asset window, and a new one cannot be had
// until the role may log in again: what was typed stays in the window, and
// the next store after that puts it on the server.
TEST(LostConnection, TheAssetWindowKeepsTheEditAndStoresItAtTheNextTry)
{
    if (TestServer().empty())
        GTEST_SKIP() << "KVEDRA_TEST_PG er ikke sat";
    // A role of this process's own, with LOGIN and SUPERUSER, so that taking LOGIN away later cuts
    // off only this session.
    const std::string rolle = "kvedra_ui_r" + std::to_string(::getpid());
    SomEjer("DROP ROLE IF EXISTS " + rolle + "; CREATE ROLE " + rolle + " LOGIN SUPERUSER");
    TestSchema schema;
    std::string adresse = schema.Adresse();
    // Only the 8 letters before the '@' are replaced, so the '@' stays and the address now logs in
    // as the new role.
    adresse.replace(adresse.find("postgres@"), 8, rolle);

    RecordingSink sink;
    sink.answer = Answer::Ok;
    CSettings settings;
    TempDir dir;
    const CModulKatalog katalog = CModulKatalog::Find(QString::fromStdString(dir.Path()), QString());
    {
        CDbSession session(sink);
        ASSERT_TRUE(CDatabaseStart::Start(session, adresse, "", true).ok) << session.SidsteFejl();
        CFirmaTabel firmaer(session);
        CFirma f;
        f.navn = "Smed ApS";
        ASSERT_TRUE(firmaer.Save(f, true));
        // Newest reads the stored company back, which gives f.id for the two assets below.
        firmaer.Newest(f);
        for (const char* navn : {"A1", "A2"}) {
            CAktiv a;
            a.firmaid = f.id;
            a.navn = navn;
            ASSERT_TRUE(CAktivTabel(session).Store(a, true));
        }
        auto frame = std::make_unique<CMainFrame>(session, settings, katalog, sink, LavDokumentVindue);
        frame->show();
        frame->OpenWindow(kVirksomhedsliste);
        // The asset is left as -1, and the window opens on A2, as the check below requires.
        frame->Doc().SetNavigation(f.id, -1);
        frame->OpenWindow(kAktivVindue);
        QCoreApplication::processEvents();
        auto* v = static_cast<CHovedView*>(frame->FindView(kAktivVindue));
        ASSERT_NE(v, nullptr);
        CFeltEdit* navn = W<CFeltEdit>(*v->Stamdata(), "navn");
        ASSERT_EQ(navn->text(), "A2");
        navn->setText("Drejebænk");

        // The session's server process id is read so that exactly that process can be ended.
        DbStatement pid(session.Db(), "select pg_backend_pid()");
        ASSERT_EQ(pid.Step(), 100);
        // With LOGIN taken away, the backend is ended: the connection is gone, and a new one is
        // refused until LOGIN is given back.
        SomEjer("ALTER ROLE " + rolle + " NOLOGIN; SELECT pg_terminate_backend(" + DbText(pid.Column(0)) + ")");
        sink.Clear();
        // The store fails with one message that names the server and says the edit is kept; the
        // field still holds the typed name.
        EXPECT_FALSE(v->GemAktiv());
        const std::string server = session.Db().Pg()->Server();
        ASSERT_EQ(sink.Texts(), std::vector<std::string>{
                                    "Aktivet \"Drejebænk\" er ikke gemt: forbindelsen til databaseserveren " + server +
                                    " er afbrudt. Det, du har skrevet, står stadig i vinduet og gemmes, når du skifter "
                                    "side eller aktiv eller lukker vinduet, og serveren svarer igen."});
        EXPECT_EQ(navn->text(), "Drejebænk");
        // Choosing another asset does not leave the one not stored.
        sink.Clear();
        // Activating index 0 first tries to store the unsaved asset; as that fails, the list goes
        // back to index 1 with one more message.
        v->AktivListe()->setCurrentIndex(0);
        emit v->AktivListe()->activated(0);
        EXPECT_EQ(v->AktivListe()->currentIndex(), 1);
        EXPECT_EQ(navn->text(), "Drejebænk");
        EXPECT_EQ(sink.entries.size(), 1u);

        // Any other window's read names the server too.
        sink.Clear();
        CAktiv laest;
        EXPECT_FALSE(CAktivTabel(session).ReadRow(v->AktivId(), laest));
        EXPECT_EQ(sink.Texts(), std::vector<std::string>{"Tabellen aktiv kan ikke læses: forbindelsen til "
                                                         "databaseserveren " +
                                                         server + " er afbrudt!"});

        // With LOGIN back, the next GemAktiv gets through, stores the kept name and shows no
        // message.
        SomEjer("ALTER ROLE " + rolle + " LOGIN");
        sink.Clear();
        EXPECT_TRUE(v->GemAktiv());
        EXPECT_TRUE(sink.entries.empty()) << sink.Texts().front();
        CAktiv gemt;
        ASSERT_TRUE(CAktivTabel(session).ReadRow(v->AktivId(), gemt));
        EXPECT_EQ(gemt.navn, "Drejebænk");
        // The frame is destroyed inside the block, before the session it was built on.
        frame.reset();
    }
    // DROP OWNED removes what the role owns, such as the tables it made, so that the role can then
    // be dropped.
    SomEjer("DROP OWNED BY " + rolle + " CASCADE; DROP ROLE " + rolle);
}
} // namespace
