#pragma once

#include "base/IClock.h"
#include "base/IMessageSink.h"
#include "storage/Db.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// The three ways opening the database can fail that start-up tells apart,
// and the rest.
enum class DbFejl {
    Ingen,
    FilMangler,      // the file does not exist
    IBrug,           // another program holds the database exclusively
    ForkertFormat,   // not a database, or a database of another program
    Hukommelse,      // out of memory
    Skrivebeskyttet, // the file or its folder cannot be written
    Adgangskode,     // the server wants a password, or refused the one given
    Server,          // the server cannot be reached
    IngenAdgang,     // the server's role has not been given the register
    Andet,
};

// How commits reach the disk.
enum class Skrivning {
    // A commit is appended to the log; a crash of the program loses nothing,
    // a power cut may lose the last commits. For bulk commands, whose many
    // stores would otherwise wait for the disk one by one.
    Samlet,
    // Every commit is on the disk before it returns, and is copied from the
    // log into the database file at once, so the file alone (a copy of it
    // made while the program runs) holds every committed change. For the
    // desktop program: one store per edit.
    Hver,
};

// The one open connection to the database file that every table object works
// through. It also carries the message sink and the clock the core reports to
// and reads "today" from.
class CDbSession {
public:
    explicit CDbSession(IMessageSink& sink, IClock& clock = SystemClock::Instance());
    ~CDbSession();
    CDbSession(const CDbSession&) = delete;
    CDbSession& operator=(const CDbSession&) = delete;

    // Creates a new, empty database file, or a database in an empty file (any
    // other existing file is left alone and reported as Andet). The new
    // database is open afterwards. For a server address: opens the server's
    // database, which must be empty or this program's, and marks it as ours.
    DbFejl Create(const std::string& path);
    // Opens an existing database read-write, shared unless exclusive. An empty
    // file holds no database (FilMangler); a device or folder is not one
    // (ForkertFormat). path may also be a PostgreSQL connection URI: the
    // password, when the server wants one that libpq's own sources (~/.pgpass,
    // PGPASSWORD, a service file) do not give, is the argument; a file ignores
    // it. A server's database that holds tables of another program is
    // ForkertFormat; exclusive applies to a file only.
    DbFejl Open(const std::string& path, bool exclusive = false, const std::string& password = "");
    bool ErServer() const { return m_db.ErServer(); }
    // Where the database is, for the user: the file, or the server's address
    // without any password.
    std::string Visningsnavn() const;
    // A server's database that held no tables when opened.
    bool TomServer() const { return m_tomServer; }
    void Close();

    // Takes effect at once and for every later Open and Create.
    void SetSkrivning(Skrivning skrivning);
    Skrivning GetSkrivning() const { return m_skrivning; }

    bool IsOpen() const { return m_db.IsOpen(); }
    const std::string& Path() const { return m_path; }
    // The open database file and the files SQLite keeps beside it (its log, shared
    // memory and journal): no output file may ever take the place of one of them.
    std::vector<std::string> EgneFiler() const;
    DbConnection& Db() { return m_db; }
    IMessageSink& Sink() { return *m_sink; }
    IClock& Clock() { return *m_clock; }
    void SetSink(IMessageSink& sink) { m_sink = &sink; }
    void SetClock(IClock& clock) { m_clock = &clock; }

    // The tag written into every database this program creates.
    static constexpr int kApplicationId = 0x4B564452; // "KVDR"

    // Keeps why the connection's last statement failed, in words for the user,
    // so that a caller further up can say why something was not stored.
    void NoterFejl();
    // Notes that a store was refused because the user may not change the data.
    void NoterNaegtet();
    // Notes that a store was refused because someone else stored the record
    // after it was loaded; the text says who and when.
    void NoterKonflikt(const std::string& tekst)
    {
        m_sidsteKode = kDbKonflikt;
        m_sidsteFejl = tekst;
    }
    bool Konflikt() const { return m_sidsteKode == kDbKonflikt; }
    // While on (nested), stores send no notice one by one: work on many
    // records at once sends one notice of many instead.
    void SaetStille(bool paa) { m_stille += paa ? 1 : -1; }
    bool ErStille() const { return m_stille > 0; }
    const std::string& SidsteFejl() const { return m_sidsteFejl; }
    // Who stores through this session, as the change table notes it: the
    // server's role, or on a file "<login> (<program>)".
    const std::string& Bruger();
    // Keeps a failure found by the caller rather than by the connection (a
    // change that reached no row), in the same words.
    void NoterFejl(int kode, const std::string& detalje);
    // Whether the failure noted last was the lost connection to the server.
    bool ForbindelseTabt() const { return m_sidsteKode == kDbForbindelseTabt; }
    // Whether the failure noted last was the server refusing this user.
    bool IngenAdgang() const { return m_sidsteKode == kDbIngenAdgang; }

    // Whether this user may only read the open register: a file that cannot be
    // written, or a server role whose grants are all read-only. Asked of the
    // server once per opening; grants changed meanwhile count from the next.
    bool KunLaeseadgang();
    // Whether this user may store in the company (-1: the common groups).
    bool KanSkrive(long firmaid);
    // Before a store in the company (-1: a new company): true when it may be
    // tried; otherwise says why through the sink, so that a window refuses at
    // once rather than failing on the server.
    bool MaaGemme(long firmaid);
    // What the program shows of a register it may only read.
    static constexpr const char* kKunLaeseadgang = "Kun læseadgang";
    // Why a store was not even tried on such a register or company.
    static std::string KunLaeseTekst();
    // Before a store whose failure is to be told apart.
    void GlemFejl()
    {
        m_sidsteFejl.clear();
        m_sidsteKode = 0;
    }
    // Words for a failed statement's result code ("databasen er skrivebeskyttet", ...).
    static std::string FejlAarsag(int rc, const std::string& detalje);

private:
    DbFejl Verify();
    DbFejl VerifyServer();
    DbFejl OpenServer(const std::string& uri, const std::string& password, bool create);
    void Tune();

    DbConnection m_db;
    IMessageSink* m_sink;
    IClock* m_clock;
    std::string m_path;
    std::string m_sidsteFejl;
    int m_sidsteKode = 0;
    Skrivning m_skrivning = Skrivning::Samlet;
    bool m_tomServer = false;
    std::string m_bruger;
    int m_stille = 0;
    std::optional<bool> m_kunLaese;
    std::map<long, bool> m_kanSkrive;
};

// A readable Danish text for a failure class (for the command-line tool).
std::string DbFejlTekst(DbFejl fejl);
