#include "storage/CTabel.h"

#include <sqlite3.h>

namespace {
std::string Replace(std::string text, const std::string& what, const std::string& with)
{
    size_t pos = text.find(what);
    if (pos != std::string::npos)
        text.replace(pos, what.size(), with);
    return text;
}

// Index names are global in SQLite, so each table's indexes carry its name.
std::string IndexName(const std::string& tabel, const std::string& indeks)
{
    return tabel + "_" + indeks;
}

std::string IndexSql(const std::string& tabel, const IndeksDef& idx, bool hvisMangler)
{
    std::string sql = std::string(idx.unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") +
                      (hvisMangler ? "IF NOT EXISTS \"" : "\"") + IndexName(tabel, idx.navn) + "\" ON \"" + tabel +
                      "\" (";
    for (size_t i = 0; i < idx.felter.size(); ++i)
        sql += (i ? ", \"" : "\"") + idx.felter[i] + "\"";
    return sql + ")";
}

bool IsMissingTable(DbConnection& db, int rc)
{
    return db.ManglendeTabel(rc);
}
} // namespace

CTabel::CTabel(CDbSession& session) : m_session(session) {}

CTabel::~CTabel()
{
    Close();
}

const TabelLayout& CTabel::Layout() const
{
    static const TabelLayout empty;
    return empty;
}

int CTabel::CreateTable()
{
    const TabelLayout& layout = Layout();
    DbConnection& db = m_session.Db();
    if (TableName().empty() || layout.felter.empty() || !db.IsOpen()) {
        m_session.Sink().Show(MessageIcon::None, "", "Couldn't create new table!");
        return -1;
    }
    std::string sql = "CREATE TABLE \"" + TableName() + "\" (";
    for (size_t i = 0; i < layout.felter.size(); ++i) {
        const FeltDef& f = layout.felter[i];
        if (i)
            sql += ", ";
        sql += "\"" + f.navn + "\" ";
        sql += f.attributter == kAttrAutoIncr ? "INTEGER PRIMARY KEY AUTOINCREMENT" : SqlType(f.type);
    }
    sql += ")";

    DbTransaction tx(db);
    if (db.Exec(sql) != SQLITE_OK) {
        tx.Rollback();
        m_session.Sink().Show(MessageIcon::None, "", "Couldn't create new table!");
        return -1;
    }
    for (const IndeksDef& idx : layout.indekser) {
        // The primary "id" index is the table's own key.
        if (idx.primary)
            continue;
        if (db.Exec(IndexSql(TableName(), idx, false)) != SQLITE_OK) {
            tx.Rollback();
            m_session.Sink().Show(MessageIcon::None, "", "Couldn't create fields in new table!");
            return -1;
        }
    }
    if (!tx.Commit()) {
        m_session.Sink().Show(MessageIcon::None, "", "Couldn't create fields in new table!");
        return -1;
    }
    return 1;
}

void CTabel::SikrIndekser()
{
    // The layout's indexes are for speed only: one that cannot be made now
    // (a table not there yet, a server role that may not) is left out. On a
    // server a failed statement would spoil the transaction around it.
    DbConnection& db = m_session.Db();
    if (db.ErServer() && db.ITransaktion())
        return;
    for (const IndeksDef& idx : Layout().indekser)
        if (!idx.primary)
            db.Exec(IndexSql(TableName(), idx, true));
}

bool CTabel::TableExists()
{
    return m_session.Db().TabelFindes(TableName());
}

int CTabel::OpenTableDef()
{
    Close();
    m_defFields.clear();
    m_defFields = m_session.Db().Felter(TableName());
    if (m_defFields.empty())
        return -1;
    m_openedBySql = false;
    return 1;
}

bool CTabel::DefHasField(const std::string& navn) const
{
    for (const auto& f : m_defFields)
        if (sqlite3_stricmp(f.c_str(), navn.c_str()) == 0)
            return true;
    return false;
}

int CTabel::AppendField(const FeltDef& felt)
{
    std::string sql = "ALTER TABLE \"" + TableName() + "\" ADD COLUMN \"" + felt.navn + "\" " + SqlType(felt.type);
    if (m_session.Db().Exec(sql) != SQLITE_OK)
        return -1;
    m_defFields.push_back(felt.navn);
    return 1;
}

bool CTabel::NameTaken(const std::string& navn)
{
    return m_session.Db().NavnFindes(navn);
}

bool CTabel::KeepAs(const std::string& navn)
{
    Close();
    DbConnection& db = m_session.Db();
    DbTransaction tx(db);
    const bool moved = db.Exec("ALTER TABLE " + TableName() + " RENAME TO \"" + navn + "\"") == SQLITE_OK;
    const std::vector<std::string> indexes = db.Indekser(navn);
    for (const auto& i : indexes)
        db.Exec("DROP INDEX \"" + i + "\"");
    return moved && tx.Commit();
}

int CTabel::OpenQuery(const std::string& sql, const std::vector<DbValue>& params, bool table)
{
    Close();
    m_laeseFejl = false;
    DbConnection& db = m_session.Db();
    std::vector<DbValue> values = params;
    const std::string text = params.empty() ? ParameterizeNumbers(sql, values) : sql;
    int fejlKode = SQLITE_OK;
    for (int attempt = 0; attempt < 2; ++attempt) {
        DbStatement st(db, text, true);
        int rc = st.Ok() ? st.BindAll(values) : st.PrepareResult();
        if (rc == SQLITE_OK) {
            m_stmt = std::move(st);
            m_open = true;
            m_openedBySql = !table;
            rc = m_stmt.Step();
            if (rc == SQLITE_ROW || rc == SQLITE_DONE) {
                // Known after the first step, which prepares the statement anew
                // when the table has changed since it was prepared.
                m_kolonner = m_stmt.Kolonner();
                m_hasRow = rc == SQLITE_ROW;
                m_hadFirstRow = m_hasRow;
                if (m_hasRow)
                    LaesRaekke();
                return 1;
            }
            Close();
        }
        fejlKode = rc;
        // A missing table is made on the spot and the open tried once more.
        if (attempt == 0 && IsMissingTable(db, rc)) {
            if (CreateTable() == -1)
                break;
            continue;
        }
        break;
    }
    Close();
    m_laeseFejl = true;
    m_session.NoterFejl();
    MeddelLaesefejl(fejlKode);
    return -1;
}

int CTabel::OpenTable()
{
    m_sql = "SELECT * FROM \"" + TableName() + "\" ORDER BY id";
    return OpenQuery(m_sql, {}, true);
}

int CTabel::OpenSql(const std::string& sql, const std::vector<DbValue>& params)
{
    m_sql = sql;
    return OpenQuery(sql, params, false);
}

bool CTabel::Seek(const std::string& indeks, const std::vector<DbValue>& keys)
{
    std::vector<std::string> fields;
    if (indeks == "id") {
        fields = {"id"};
    } else if (const IndeksDef* def = Layout().Indeks(indeks)) {
        fields = def->felter;
    } else {
        return false;
    }
    if (keys.empty() || keys.size() > fields.size())
        return false;
    // A seek positions a cursor on the key's first row; the walk goes through
    // the key's rows in index order and ends after the last. Every caller stops
    // there, and a server then sends the key's rows, not the rest of the table.
    std::string where, order;
    std::string lhs = "(", rhs = "(";
    for (size_t i = 0; i < keys.size(); ++i) {
        lhs += (i ? ", \"" : "\"") + fields[i] + "\"";
        rhs += i ? ", ?" : "?";
    }
    lhs += ")";
    rhs += ")";
    for (const auto& f : fields)
        order += "\"" + f + "\", ";
    order += "id";
    std::string sql = "SELECT * FROM \"" + TableName() + "\" WHERE " + lhs + " = " + rhs + " ORDER BY " + order;
    Close();
    m_laeseFejl = false;
    DbStatement st(m_session.Db(), sql, true);
    const int rc = st.Ok() ? st.BindAll(keys) : st.PrepareResult();
    if (rc != SQLITE_OK) {
        m_laeseFejl = true;
        m_session.NoterFejl();
        MeddelLaesefejl(rc);
        return false;
    }
    m_stmt = std::move(st);
    m_open = true;
    m_openedBySql = false;
    m_hadFirstRow = Fetch();
    if (!m_hasRow)
        return false;
    for (size_t i = 0; i < keys.size(); ++i) {
        const DbValue v = GetValue(fields[i]);
        if (std::holds_alternative<std::string>(keys[i]) ? DbText(v) != DbText(keys[i])
                                                         : DbDouble(v) != DbDouble(keys[i]))
            return false;
    }
    return true;
}

void CTabel::LaesRaekke()
{
    const size_t antal = m_kolonner ? m_kolonner->Antal() : 0;
    m_row.resize(antal);
    for (size_t i = 0; i < antal; ++i)
        m_row[i] = m_stmt.Column(static_cast<int>(i));
}

bool CTabel::Fetch(bool beholde)
{
    int rc = m_stmt.Step();
    m_hasRow = rc == SQLITE_ROW;
    if (!m_kolonner)
        m_kolonner = m_stmt.Kolonner();
    if (m_hasRow) {
        if (beholde)
            LaesRaekke();
    } else {
        m_row.clear();
        // Rows that stop coming because of an error are not the end of the data.
        if (rc != SQLITE_DONE) {
            m_laeseFejl = true;
            m_session.NoterFejl();
            MeddelLaesefejl(rc);
        }
    }
    return m_hasRow;
}

void CTabel::Close()
{
    m_stmt.Finalize();
    m_open = false;
    m_hasRow = false;
    m_hadFirstRow = false;
    m_kolonner.reset();
    m_row.clear();
    m_pending.clear();
    m_editMode = EditMode::None;
}

void CTabel::MoveNext()
{
    if (m_open && m_hasRow)
        Fetch();
}

bool CTabel::HasRecords() const
{
    return m_open && m_hadFirstRow;
}

int CTabel::ColumnIndex(std::string_view felt) const
{
    return m_kolonner ? m_kolonner->Find(felt) : -1;
}

const DbValue& CTabel::GetValue(std::string_view felt) const
{
    return GetValue(ColumnIndex(felt));
}

const DbValue& CTabel::GetValue(int position) const
{
    static const DbValue ingen;
    return position >= 0 && static_cast<size_t>(position) < m_row.size() ? m_row[static_cast<size_t>(position)]
                                                                         : ingen;
}

void CTabel::AddNew()
{
    m_pending.clear();
    m_editMode = EditMode::Add;
}

void CTabel::Edit()
{
    m_pending.clear();
    m_editMode = m_hasRow ? EditMode::Edit : EditMode::None;
}

void CTabel::SetValue(std::string_view felt, const DbValue& v)
{
    if (m_editMode == EditMode::None)
        return;
    for (auto& [navn, vaerdi] : m_pending)
        if (navn == felt) {
            vaerdi = v;
            return;
        }
    m_pending.emplace_back(felt, v);
}

int CTabel::Update()
{
    if (m_editMode == EditMode::None)
        return -1;
    std::vector<DbValue> values;
    std::string sql;
    if (m_editMode == EditMode::Add) {
        std::string cols, marks;
        for (const auto& [felt, v] : m_pending) {
            cols += (cols.empty() ? "\"" : ", \"") + felt + "\"";
            marks += marks.empty() ? "?" : ", ?";
            values.push_back(v);
        }
        sql = cols.empty() ? "INSERT INTO \"" + TableName() + "\" DEFAULT VALUES"
                           : "INSERT INTO \"" + TableName() + "\" (" + cols + ") VALUES (" + marks + ")";
    } else {
        // A field that keeps its value is not written: the row's indexes are
        // then left alone, and a row that does not change is not written at all.
        std::string sets;
        for (const auto& [felt, v] : m_pending) {
            const int i = ColumnIndex(felt);
            if (i >= 0 && static_cast<size_t>(i) < m_row.size() && m_row[static_cast<size_t>(i)] == v)
                continue;
            sets += (sets.empty() ? "\"" : ", \"") + felt + "\" = ?";
            values.push_back(v);
        }
        if (sets.empty()) {
            m_editMode = EditMode::None;
            m_pending.clear();
            return 1;
        }
        sql = "UPDATE \"" + TableName() + "\" SET " + sets + " WHERE id = ?";
        values.push_back(GetValue("id"));
    }
    int rc = SQLITE_OK;
    for (int attempt = 0; attempt < 2; ++attempt) {
        DbStatement st(m_session.Db(), sql, true);
        rc = st.Ok() ? st.BindAll(values) : st.PrepareResult();
        if (rc == SQLITE_OK)
            rc = st.Step();
        if (attempt == 0 && m_editMode == EditMode::Add && IsMissingTable(m_session.Db(), rc) && CreateTable() == 1)
            continue;
        break;
    }
    const EditMode mode = m_editMode;
    m_editMode = EditMode::None;
    if (rc != SQLITE_DONE) {
        m_session.NoterFejl();
        m_pending.clear();
        return -1;
    }
    // A row that was read but that the change did not reach: deleted since, or
    // on a server kept from this user by the company's access. Never a silent
    // success.
    if (mode == EditMode::Edit && m_session.Db().Changes() == 0) {
        m_session.NoterFejl(SQLITE_NOTFOUND, "");
        m_pending.clear();
        return -1;
    }
    if (mode == EditMode::Add) {
        m_lastNewId = m_session.Db().LastInsertId();
    } else {
        for (const auto& [felt, v] : m_pending) {
            int i = ColumnIndex(felt);
            if (i >= 0)
                m_row[static_cast<size_t>(i)] = v;
        }
    }
    m_pending.clear();
    return 1;
}

int CTabel::ExecuteSql(const std::string& sql, const std::vector<DbValue>& params)
{
    std::vector<DbValue> values = params;
    const std::string text = params.empty() ? ParameterizeNumbers(sql, values) : sql;
    DbStatement st(m_session.Db(), text, true);
    int rc = st.Ok() ? st.BindAll(values) : st.PrepareResult();
    if (rc == SQLITE_OK) {
        rc = st.Step();
        if (rc == SQLITE_DONE || rc == SQLITE_ROW)
            return 1;
    }
    m_session.NoterFejl();
    if (m_session.ForbindelseTabt() || m_session.IngenAdgang()) {
        m_session.Sink().Show(MessageIcon::Warning, kCaptionAdvarsel,
                              "Tabellen " + TableName() + " kan ikke skrives: " + m_session.SidsteFejl() + "!");
        return -1;
    }
    m_session.Sink().Show(
        MessageIcon::Warning, kCaptionAdvarsel,
        Replace(Replace("Tabellen %s er låst eller fejl i SQL sætning: %s!", "%s", TableName()), "%s", sql));
    return -1;
}

void CTabel::MeddelLaast()
{
    m_session.Sink().Show(MessageIcon::Warning, kCaptionAdvarsel, Replace("Tabellen %s er låst!", "%s", TableName()));
}

void CTabel::MeddelLaesefejl(int rc)
{
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        MeddelLaast();
        return;
    case SQLITE_NOMEM:
        m_session.Sink().Show(MessageIcon::Warning, kCaptionAdvarsel,
                              Replace("Tabellen %s kan ikke læses: der er ikke hukommelse nok!", "%s", TableName()));
        return;
    case kDbIngenAdgang & 0xff:
        m_session.Sink().Show(MessageIcon::Warning, kCaptionAdvarsel,
                              "Tabellen " + TableName() + " kan ikke læses: du har ikke adgang til den!");
        return;
    case kDbForbindelseTabt & 0xff:
        // The server named, so that the user knows what to wait for.
        m_session.Sink().Show(MessageIcon::Warning, kCaptionAdvarsel,
                              "Tabellen " + TableName() + " kan ikke læses: " + m_session.SidsteFejl() + "!");
        return;
    default:
        // Not a lock: a missing column, a table of another shape, damaged pages.
        m_session.Sink().Show(MessageIcon::Warning, kCaptionAdvarsel,
                              Replace("Tabellen %s kan ikke læses: dens opbygning er beskadiget!", "%s", TableName()));
    }
}

void CTabel::MeddelLaastEllerIkkeFundet()
{
    m_session.Sink().Show(MessageIcon::Warning, kCaptionAdvarsel,
                          Replace("Tabellen %s er låst eller den søgte record findes ikke!", "%s", TableName()));
}

bool CTabel::ReadById(long id, const std::function<void()>& copy)
{
    // A failed open has already said why.
    if (OpenSql(Sql("select * from %s where id = ?", TableName()), {FraLong(id)}) == -1)
        return false;
    if (!HasRecords()) {
        Close();
        return false;
    }
    copy();
    Close();
    return true;
}

bool CTabel::SaveRecord(long id, bool isNew, const std::function<void()>& setFields)
{
    if (isNew) {
        // Adding needs no rows of the table; Update makes a missing table.
        m_open = true;
        AddNew();
    } else {
        if (OpenSql(Sql("select * from %s where id = ?", TableName()), {FraLong(id)}) == -1 || !HasRecords()) {
            Close();
            return false;
        }
        Edit();
    }
    setFields();
    bool ok = Update() == 1;
    Close();
    return ok;
}

bool CTabel::SaveRecordFra(const std::shared_ptr<const DbKolonner>& kolonner, const std::vector<DbValue>& raekke,
                           const std::function<void()>& setFields)
{
    Close();
    if (!kolonner || raekke.size() != kolonner->Antal())
        return false;
    m_kolonner = kolonner;
    m_row = raekke;
    m_open = true;
    m_hasRow = true;
    m_hadFirstRow = true;
    Edit();
    setFields();
    const bool ok = Update() == 1;
    Close();
    return ok;
}

int CTabel::SkrivRaekker(const std::string& sql, const std::function<int(DbStatement&)>& bind, int mindst)
{
    DbConnection& db = m_session.Db();
    int rc = SQLITE_OK;
    for (int forsoeg = 0; forsoeg < 2; ++forsoeg) {
        DbStatement st(db, sql, true);
        rc = st.Ok() ? bind(st) : st.PrepareResult();
        if (rc == SQLITE_OK)
            rc = st.Step();
        // A database without the table gets it at the first row written, as every table does.
        if (forsoeg == 0 && IsMissingTable(db, rc) && CreateTable() == 1)
            continue;
        break;
    }
    if (rc != SQLITE_DONE) {
        m_session.NoterFejl();
        return -1;
    }
    const int antal = db.Changes();
    // Never a silent success for a row that was not there to write.
    if (antal < mindst) {
        m_session.NoterFejl(SQLITE_NOTFOUND, "");
        return -1;
    }
    return antal;
}

std::string CTabel::Pladser(size_t n)
{
    std::string ud;
    ud.reserve(n * 3);
    for (size_t i = 0; i < n; ++i)
        ud += i ? ", ?" : "?";
    return ud;
}

std::vector<DbValue> CTabel::Ider(const std::vector<long>& ids)
{
    std::vector<DbValue> ud;
    ud.reserve(ids.size());
    for (long id : ids)
        ud.push_back(FraLong(id));
    return ud;
}

long CTabel::Count(const std::string& sql)
{
    long n = 0;
    if (OpenSql(sql) == 1 && HasRecords())
        n = static_cast<long>(DbLong(GetValue(0)));
    Close();
    return n;
}
