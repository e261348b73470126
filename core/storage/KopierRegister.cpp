#include "storage/KopierRegister.h"

#include "storage/CDbSession.h"
#include "storage/Db.h"
#include "storage/PgDb.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {
// The tables of the register, in the order they are copied.
const std::vector<std::string> kTabeller = {"firma",  "gruppe",  "gruppekonto",  "aktiv",
                                            "aktion", "afskriv", "tidl_afskriv", "skat"};
// The name under which the start keeps a tax table of the earlier layout,
// with a number after it when the name was taken.
const std::string kGammelSkat = "skat_foer_saldo";
// Each record's version, who stored it and when.
const std::string kAendring = "aendring";
constexpr long kFremgangHver = 10000;

bool GammelSkat(const std::string& navn)
{
    return navn.compare(0, kGammelSkat.size(), kGammelSkat) == 0 &&
           std::all_of(navn.begin() + static_cast<std::ptrdiff_t>(kGammelSkat.size()), navn.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

bool Har(const std::vector<std::string>& liste, const std::string& navn)
{
    return std::find(liste.begin(), liste.end(), navn) != liste.end();
}

// Field names are found without regard to case, as SQLite finds them; the
// server keeps them in small letters.
bool HarFelt(const std::vector<std::string>& felter, const std::string& navn)
{
    return std::any_of(felter.begin(), felter.end(), [&](const std::string& f) {
        return f.size() == navn.size() && std::equal(f.begin(), f.end(), navn.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
               });
    });
}

std::string Aarsag(DbConnection& db, int rc)
{
    return CDbSession::FejlAarsag(rc, db.LastError());
}

RegisterKopiResultat Fejl(RegisterKopiFejl fejl, std::string besked)
{
    RegisterKopiResultat res;
    res.fejl = fejl;
    res.besked = std::move(besked);
    return res;
}

// Which database a connection has open: the file, or the server's database
// and schema.
std::string Kendetegn(DbConnection& db)
{
    if (db.Pg()) {
        DbStatement st(db, "SELECT current_schema()::text");
        return "pg:" + db.Pg()->Server() + "/" + (st.Ok() && st.Step() == SQLITE_ROW ? DbText(st.Column(0)) : "");
    }
    const char* fil = sqlite3_db_filename(db.Handle(), "main");
    struct stat st {};
    if (!fil || !*fil) // a database in memory is its connection's alone
        return "hukommelse:" + std::to_string(reinterpret_cast<std::uintptr_t>(db.Handle()));
    if (::stat(fil, &st) != 0)
        return std::string("fil:") + fil;
    return "fil:" + std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
}

// The source is read in one snapshot, so that a store another program makes
// meanwhile is either wholly in the copy or not at all. The read takes no
// lock that keeps the other program from writing.
class LaeseSnapshot {
public:
    explicit LaeseSnapshot(DbConnection& db) : m_db(db)
    {
        if (m_db.ITransaktion())
            return; // the caller's own transaction is the snapshot
        m_rc = m_db.Exec(m_db.ErServer() ? "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY" : "BEGIN");
        m_aaben = m_rc == SQLITE_OK;
        if (m_aaben && m_db.Pg())
            m_db.Pg()->TransaktionStart();
    }
    ~LaeseSnapshot()
    {
        if (!m_aaben)
            return;
        if (m_db.Pg())
            m_db.Pg()->TransaktionSlut();
        m_db.Exec("ROLLBACK");
    }
    LaeseSnapshot(const LaeseSnapshot&) = delete;
    LaeseSnapshot& operator=(const LaeseSnapshot&) = delete;
    int Rc() const { return m_rc; }

private:
    DbConnection& m_db;
    bool m_aaben = false;
    int m_rc = SQLITE_OK;
};

// The row count and the sum of every column's numbers, added in id order, so
// that the same values give the same sums bit for bit on either backend.
struct Summer {
    explicit Summer(size_t kolonner) : heltal(kolonner, 0), decimaltal(kolonner, 0.0) {}
    void Laeg(size_t i, const DbValue& v)
    {
        if (auto n = std::get_if<std::int64_t>(&v))
            heltal[i] += static_cast<std::uint64_t>(*n); // wraps alike on both sides
        else if (auto d = std::get_if<double>(&v))
            decimaltal[i] += *d;
    }
    long raekker = 0;
    std::vector<std::uint64_t> heltal;
    std::vector<double> decimaltal;
};

bool SammeTal(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

std::string Kolonner(const std::vector<std::string>& felter)
{
    std::string s;
    for (const std::string& f : felter)
        s += (s.empty() ? "\"" : ", \"") + f + "\"";
    return s;
}

// The column types of a table as the program's dialect names them.
std::vector<std::pair<std::string, std::string>> Typer(DbConnection& db, const std::string& tabel)
{
    DbStatement st(db, db.ErServer() ? "SELECT column_name::text, data_type::text FROM information_schema.columns "
                                       "WHERE table_schema = current_schema() AND table_name = ? "
                                       "ORDER BY ordinal_position"
                                     : "SELECT name, type FROM pragma_table_info(?) ORDER BY cid");
    std::vector<std::pair<std::string, std::string>> typer;
    if (!st.Ok() || st.Bind(1, FraTekst(tabel)) != SQLITE_OK)
        return typer;
    while (st.Step() == SQLITE_ROW) {
        std::string type = DbText(st.Column(1));
        std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::toupper(c); });
        if (type.find("INT") != std::string::npos)
            type = "INTEGER";
        else if (type.find("REAL") != std::string::npos || type.find("DOUB") != std::string::npos ||
                 type.find("FLOA") != std::string::npos || type.find("NUMERIC") != std::string::npos)
            type = "REAL";
        else
            type = "TEXT";
        typer.emplace_back(DbText(st.Column(0)), type);
    }
    return typer;
}

// A table kept from an earlier layout, made in the target as the source has it.
int DanTabel(DbConnection& kilde, DbConnection& maal, const std::string& tabel)
{
    std::string sql = "CREATE TABLE \"" + tabel + "\" (";
    bool foerste = true;
    for (const auto& [navn, type] : Typer(kilde, tabel)) {
        sql += (foerste ? "\"" : ", \"") + navn + "\" " + (navn == "id" ? "INTEGER PRIMARY KEY AUTOINCREMENT" : type);
        foerste = false;
    }
    return foerste ? SQLITE_ERROR : maal.Exec(sql + ")");
}

// The rows a table holds that make it a register: every row, but for the
// common groups that every new database starts with.
long Raekker(DbConnection& db, const std::string& tabel, int* rc)
{
    DbStatement st(db, "SELECT count(*) FROM \"" + tabel + "\"" + (tabel == "gruppe" ? " WHERE firmaid <> -1" : ""));
    *rc = st.Ok() ? st.Step() : st.PrepareResult();
    if (*rc != SQLITE_ROW)
        return 0;
    *rc = SQLITE_OK;
    return static_cast<long>(DbLong(st.Column(0)));
}

// Reads the whole table in id order, row by row, into raekke; false with rc
// when the read failed.
class Laeser {
public:
    Laeser(DbConnection& db, const std::string& tabel, const std::vector<std::string>& felter)
        : m_st(db, "SELECT " + Kolonner(felter) + " FROM \"" + tabel + "\" ORDER BY id"), m_antal(felter.size())
    {
        m_rc = m_st.Ok() ? SQLITE_OK : m_st.PrepareResult();
    }
    bool Naeste(std::vector<DbValue>& raekke)
    {
        if (m_rc != SQLITE_OK)
            return false;
        const int rc = m_st.Step();
        if (rc != SQLITE_ROW) {
            if (rc != SQLITE_DONE)
                m_rc = rc;
            return false;
        }
        raekke.resize(m_antal);
        for (size_t i = 0; i < m_antal; ++i)
            raekke[i] = m_st.Column(static_cast<int>(i));
        return true;
    }
    int Rc() const { return m_rc; }

private:
    DbStatement m_st;
    size_t m_antal;
    int m_rc = SQLITE_OK;
};

// Writes a table's rows into the target many to a statement: a server then
// answers once for every batch instead of once for every row.
class Skriver {
public:
    Skriver(DbConnection& db, const std::string& tabel, const std::vector<std::string>& kolonner)
        : m_db(db), m_tabel(tabel), m_kolonner(kolonner),
          m_parti(std::max<size_t>(1, kMaksParametre / std::max<size_t>(1, kolonner.size())))
    {
        m_idPos = static_cast<size_t>(std::find(kolonner.begin(), kolonner.end(), "id") - kolonner.begin());
        if (m_idPos >= kolonner.size())
            m_idPos = 0;
    }
    // SQLITE_OK, or the error of the batch the row completed.
    int Tilfoej(const std::vector<DbValue>& raekke)
    {
        m_vaerdier.insert(m_vaerdier.end(), raekke.begin(), raekke.end());
        return ++m_antal == m_parti ? Skriv() : SQLITE_OK;
    }
    // Writes the rows added since the last batch.
    int Skriv()
    {
        if (m_antal == 0)
            return SQLITE_OK;
        if (m_antal != m_sqlAntal) {
            m_sql = "INSERT INTO \"" + m_tabel + "\" (" + Kolonner(m_kolonner) + ") VALUES ";
            std::string raekke = "(";
            for (size_t i = 0; i < m_kolonner.size(); ++i)
                raekke += i ? ", ?" : "?";
            raekke += ")";
            for (size_t r = 0; r < m_antal; ++r)
                m_sql += (r ? ", " : "") + raekke;
            m_sqlAntal = m_antal;
        }
        DbStatement st(m_db, m_sql, true);
        int rc = st.Ok() ? SQLITE_OK : st.PrepareResult();
        for (size_t i = 0; i < m_vaerdier.size() && rc == SQLITE_OK; ++i)
            rc = st.Bind(static_cast<int>(i) + 1, m_vaerdier[i]);
        if (rc == SQLITE_OK && (rc = st.Step()) == SQLITE_DONE)
            rc = SQLITE_OK;
        st.Reset();
        if (rc != SQLITE_OK)
            return rc;
        m_vaerdier.clear();
        m_antal = 0;
        return SQLITE_OK;
    }
    // The ids of the rows of a batch that could not be written, for the message.
    std::string Ider() const
    {
        const std::string foerste = DbText(m_vaerdier[m_idPos]);
        const std::string sidste = DbText(m_vaerdier[(m_antal - 1) * m_kolonner.size() + m_idPos]);
        return m_antal == 1 ? "Rækken med id " + foerste : "En af rækkerne med id " + foerste + " til " + sidste;
    }

private:
    // Far below the limits of either backend (SQLite 32,766 parameters, the
    // server 65,535).
    static constexpr size_t kMaksParametre = 2000;
    DbConnection& m_db;
    const std::string& m_tabel;
    const std::vector<std::string>& m_kolonner;
    size_t m_parti;
    size_t m_idPos = 0;
    std::vector<DbValue> m_vaerdier;
    size_t m_antal = 0;
    std::string m_sql;
    size_t m_sqlAntal = 0;
};

std::string Fundet(const Summer& s, size_t i)
{
    if (s.heltal[i] != 0 || s.decimaltal[i] == 0.0)
        return std::to_string(static_cast<std::int64_t>(s.heltal[i])) +
               (s.decimaltal[i] == 0.0 ? "" : " + " + std::to_string(s.decimaltal[i]));
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", s.decimaltal[i]);
    return buf;
}
} // namespace

RegisterKopiResultat KopierRegister(DbConnection& kilde, DbConnection& maal, bool erstat,
                                    const RegisterKopiFremgang& fremgang)
{
    using F = RegisterKopiFejl;
    if (!kilde.IsOpen() || !maal.IsOpen())
        return Fejl(F::Database, "Der er ingen åben database at kopiere.");
    if (Kendetegn(kilde) == Kendetegn(maal))
        return Fejl(F::SammeDatabase, "Kilden og målet er den samme database.");

    LaeseSnapshot snapshot(kilde);
    if (snapshot.Rc() != SQLITE_OK)
        return Fejl(F::Database, "Kilden kan ikke læses: " + Aarsag(kilde, snapshot.Rc()) + ".");

    // Which tables, and that both sides give them the same fields.
    const std::vector<std::string> kildensTabeller = kilde.Tabeller();
    const std::vector<std::string> maaletsTabeller = maal.Tabeller();
    std::vector<std::string> tabeller;
    for (const std::string& t : kTabeller) {
        if (!Har(kildensTabeller, t))
            return Fejl(F::KildeFormat, "Kilden mangler tabellen " + t + ".");
        if (!Har(maaletsTabeller, t))
            return Fejl(F::MaalFormat, "Målet mangler tabellen " + t + ".");
        tabeller.push_back(t);
    }
    for (const std::string& t : kildensTabeller)
        if (GammelSkat(t))
            tabeller.push_back(t);
    // Who stored each record last goes along where both sides keep it; a
    // register from before it was kept has nothing to give.
    if (Har(kildensTabeller, kAendring) && Har(maaletsTabeller, kAendring))
        tabeller.push_back(kAendring);
    std::vector<std::vector<std::string>> felter;
    for (const std::string& t : tabeller) {
        std::vector<std::string> kf = kilde.Felter(t);
        if (!HarFelt(kf, "id"))
            return Fejl(F::KildeFormat, "Tabellen " + t + " i kilden har ikke feltet id.");
        if (Har(maaletsTabeller, t)) {
            const std::vector<std::string> mf = maal.Felter(t);
            for (const std::string& f : mf)
                if (!HarFelt(kf, f))
                    return Fejl(F::KildeFormat,
                                "Tabellen " + t + " i kilden har ikke det aktuelle format (feltet " + f + " mangler).");
            for (const std::string& f : kf)
                if (!HarFelt(mf, f))
                    return Fejl(F::MaalFormat, "Tabellen " + t + " i målet mangler feltet " + f + ".");
        }
        felter.push_back(std::move(kf));
    }
    // What the target holds beside the register's tables (an old tax table
    // the source has not) belongs to the register it holds.
    std::vector<std::string> ryddes;
    for (const std::string& t : tabeller)
        if (Har(maaletsTabeller, t))
            ryddes.push_back(t);
    for (const std::string& t : maaletsTabeller)
        if (GammelSkat(t) && !Har(tabeller, t))
            ryddes.push_back(t);

    DbTransaction tx(maal);
    if (!tx.Active())
        return Fejl(F::Database, "Målet kan ikke skrives: " + Aarsag(maal, maal.LastErrorCode()) + ".");
    for (const std::string& t : ryddes) {
        int rc = SQLITE_OK;
        const long n = Raekker(maal, t, &rc);
        if (rc != SQLITE_OK)
            return Fejl(F::Database, "Tabellen " + t + " i målet kan ikke læses: " + Aarsag(maal, rc) + ".");
        if (n > 0 && !erstat)
            return Fejl(F::MaalIkkeTomt, "Målet indeholder allerede et register (" + std::to_string(n) +
                                             (n == 1 ? " række" : " rækker") + " i tabellen " + t + ").");
    }
    for (const std::string& t : ryddes) {
        const int rc = maal.Exec("DELETE FROM \"" + t + "\"");
        if (rc != SQLITE_OK)
            return Fejl(F::Database, "Tabellen " + t + " i målet kan ikke tømmes: " + Aarsag(maal, rc) + ".");
    }

    RegisterKopiResultat res;
    std::vector<DbValue> raekke;
    for (size_t ti = 0; ti < tabeller.size(); ++ti) {
        const std::string& t = tabeller[ti];
        const std::vector<std::string>& kolonner = felter[ti];
        if (!Har(maaletsTabeller, t)) {
            const int rc = DanTabel(kilde, maal, t);
            if (rc != SQLITE_OK)
                return Fejl(F::Database, "Tabellen " + t + " kan ikke dannes i målet: " + Aarsag(maal, rc) + ".");
        }
        Skriver skriver(maal, t, kolonner);
        Summer kildeSum(kolonner.size());
        Laeser laeser(kilde, t, kolonner);
        for (bool mere = true; mere;) {
            mere = laeser.Naeste(raekke);
            int rc = SQLITE_OK;
            if (mere) {
                for (size_t i = 0; i < raekke.size(); ++i)
                    kildeSum.Laeg(i, raekke[i]);
                rc = skriver.Tilfoej(raekke);
            } else {
                rc = skriver.Skriv();
            }
            if (rc != SQLITE_OK)
                return Fejl(F::Database, skriver.Ider() + " i tabellen " + t +
                                             " kan ikke skrives i målet: " + Aarsag(maal, rc) + ".");
            if (mere && ++kildeSum.raekker % kFremgangHver == 0 && fremgang)
                fremgang(t, kildeSum.raekker);
        }
        if (laeser.Rc() != SQLITE_OK)
            return Fejl(F::Database, "Tabellen " + t + " i kilden kan ikke læses: " + Aarsag(kilde, laeser.Rc()) + ".");

        // What the target now holds, read back as anyone will read it.
        Summer maalSum(kolonner.size());
        Laeser tilbage(maal, t, kolonner);
        while (tilbage.Naeste(raekke)) {
            for (size_t i = 0; i < raekke.size(); ++i)
                maalSum.Laeg(i, raekke[i]);
            ++maalSum.raekker;
        }
        if (tilbage.Rc() != SQLITE_OK)
            return Fejl(F::Database, "Tabellen " + t + " i målet kan ikke læses: " + Aarsag(maal, tilbage.Rc()) + ".");
        if (maalSum.raekker != kildeSum.raekker)
            return Fejl(F::Kontrol, "Kontrollen efter kopieringen fandt " + std::to_string(maalSum.raekker) +
                                        " rækker i tabellen " + t + " i målet mod " + std::to_string(kildeSum.raekker) +
                                        " i kilden. Intet er kopieret.");
        for (size_t i = 0; i < kolonner.size(); ++i)
            if (maalSum.heltal[i] != kildeSum.heltal[i] || !SammeTal(maalSum.decimaltal[i], kildeSum.decimaltal[i]))
                return Fejl(F::Kontrol, "Kontrollen efter kopieringen fandt en anden sum af feltet " + kolonner[i] +
                                            " i tabellen " + t + " i målet (" + Fundet(maalSum, i) +
                                            ") end i kilden (" + Fundet(kildeSum, i) + "). Intet er kopieret.");
        if (fremgang)
            fremgang(t, kildeSum.raekker);
        res.tabeller.push_back({t, kildeSum.raekker});
    }

    if (maal.Pg()) {
        const int rc = maal.Pg()->FlytNoegler();
        if (rc != SQLITE_OK)
            return Fejl(F::Database, "Nøglerne i målet kan ikke flyttes forbi de kopierede: " + Aarsag(maal, rc) + ".");
    }
    if (!tx.Commit())
        return Fejl(F::Database, "Kopien kan ikke gemmes i målet: " + Aarsag(maal, maal.LastErrorCode()) + ".");
    return res;
}
