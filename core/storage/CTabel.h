#pragma once

#include "storage/CDbSession.h"
#include "storage/DbValue.h"
#include "storage/Sql.h"
#include "storage/TabelLayout.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Base of every table class. It creates a table from its layout, opens it whole
// (in the order of an index, for seeking) or through a SELECT, runs action
// statements, and tells the user about a locked table or a failed statement.
// An open recordset is read and written field by field by name; it is closed
// after every operation.
class CTabel {
public:
    explicit CTabel(CDbSession& session);
    virtual ~CTabel();
    CTabel(const CTabel&) = delete;
    CTabel& operator=(const CTabel&) = delete;

    // Creates the table with the fields and indexes of Layout(); 1 or -1.
    virtual int CreateTable();
    // Makes the layout's indexes that an older database lacks.
    void SikrIndekser();
    virtual std::string TableName() const { return ""; }
    virtual const TabelLayout& Layout() const;

    bool TableExists();
    // Loads the field names of the existing table; 1 or -1 (no message).
    int OpenTableDef();
    const std::vector<std::string>& DefFields() const { return m_defFields; }
    bool DefHasField(const std::string& navn) const;
    // Appends a field to the existing table (layout upgrades); 1 or -1, no message.
    int AppendField(const FeltDef& felt);
    // Whether the database holds anything (a table, an index) of that name.
    bool NameTaken(const std::string& navn);
    // Keeps the table with its rows under another name, in one transaction, and
    // without its indexes: index names are global, and the kept table's would block
    // those of a table made anew. False when nothing was renamed. No message.
    bool KeepAs(const std::string& navn);

    // The whole table, in id order, updatable, ready for Seek. 1 or -1.
    int OpenTable();
    // An updatable result of a SELECT on this table. 1 or -1.
    int OpenSql(const std::string& sql, const std::vector<DbValue>& params = {});
    void Close();
    // Runs an action statement; user text goes in params. 1 or -1.
    int ExecuteSql(const std::string& sql, const std::vector<DbValue>& params = {});
    bool HasRecords() const;
    bool IsOpen() const { return m_open; }
    // Whether the last open, seek or walk through rows stopped on an error, so
    // that what was read is not the whole of it.
    bool ReadFailed() const { return m_laeseFejl; }

    // Positions an OpenTable recordset on the first row whose index fields equal
    // the keys; MoveNext walks their rows in index order, then reaches the end.
    // False when absent.
    bool Seek(const std::string& indeks, const std::vector<DbValue>& keys);

    // Recordset cursor.
    bool IsEOF() const { return !m_hasRow; }
    void MoveNext();
    // The field of the current row; valid until the cursor moves.
    const DbValue& GetValue(std::string_view felt) const;
    const DbValue& GetValue(int position) const;
    // Writing: AddNew or Edit, then SetValue per field, then Update (1 or -1).
    void AddNew();
    void Edit();
    void SetValue(std::string_view felt, const DbValue& v);
    int Update();
    std::int64_t LastNewId() const { return m_lastNewId; }

    // Every row of a query, each read by read(record); empty on failure.
    template <typename R, typename ReadFn>
    std::vector<R> ReadRows(const std::string& sql, ReadFn read, const std::vector<DbValue>& params = {})
    {
        return AlleRaekker<R>(sql, params, true, [&](R& r) { read(r); });
    }
    // The same, each row read by read(statement, columns, record) straight from
    // the statement, its values not kept: for long selections of number fields.
    template <typename R, typename ReadFn>
    std::vector<R> ReadRowsDirekte(const std::string& sql, ReadFn read, const std::vector<DbValue>& params = {})
    {
        return AlleRaekker<R>(sql, params, false,
                              [&](R& r) { read(static_cast<const DbStatement&>(m_stmt), *m_kolonner, r); });
    }
    CDbSession& Session() { return m_session; }
    const std::string& SqlText() const { return m_sql; }
    // The current row of an open selection exactly as read, with its columns:
    // kept by a load so that a store right after compares with it instead of
    // reading the row again (SaveRecordFra).
    const std::shared_ptr<const DbKolonner>& Kolonner() const { return m_kolonner; }
    const std::vector<DbValue>& Raekke() const { return m_row; }

    // "?, ?, ?" for n values, for an "in (...)" of bound ids; and the ids as values to bind.
    static std::string Pladser(size_t n);
    static std::vector<DbValue> Ider(const std::vector<long>& ids);

    // The messages the storage layer shows.
    void MeddelLaast();
    // A failed read: "låst" for a lock, otherwise that the table's layout is damaged.
    void MeddelLaesefejl(int rc);
    void MeddelLaastEllerIkkeFundet();

protected:
    // The shared shape of Read: select the row by id and let copy() read it.
    bool ReadById(long id, const std::function<void()>& copy);
    // The shared shape of Save: add or edit the row and let setFields() fill it.
    bool SaveRecord(long id, bool isNew, const std::function<void()>& setFields);
    // SaveRecord of a stored row that an earlier read in the same transaction
    // gave as raekke (Kolonner(), Raekke()): only the fields that differ from it
    // are written, and the row is not read again. Fails as SaveRecord does when
    // the row is gone.
    bool SaveRecordFra(const std::shared_ptr<const DbKolonner>& kolonner, const std::vector<DbValue>& raekke,
                       const std::function<void()>& setFields);
    // Runs a statement that writes rows, prepared once and kept, its values
    // bound by bind(statement) (a result code, as DbStatement::BindAll gives).
    // A table that is not there is made and the statement run again. The rows
    // it changed, or -1 when it failed (the session notes why); fewer rows than
    // `mindst` fails too, as a row gone since it was read.
    int SkrivRaekker(const std::string& sql, const std::function<int(DbStatement&)>& bind, int mindst = 0);
    // For a table class that finds the rows it read unusable.
    void MarkerLaesefejl() { m_laeseFejl = true; }
    // count(*) of a query; 0 on failure.
    long Count(const std::string& sql);

    CDbSession& m_session;
    std::string m_sql;

private:
    template <typename R, typename ReadFn>
    std::vector<R> AlleRaekker(const std::string& sql, const std::vector<DbValue>& params, bool beholde, ReadFn read)
    {
        std::vector<R> rows;
        if (OpenSql(sql, params) == 1) {
            while (m_hasRow) {
                R r;
                read(r);
                rows.push_back(std::move(r));
                Fetch(beholde);
            }
        }
        Close();
        return rows;
    }
    int OpenQuery(const std::string& sql, const std::vector<DbValue>& params, bool table);
    // The next row; kept in the row values unless beholde is false.
    bool Fetch(bool beholde = true);
    // The current row's values, in column order.
    void LaesRaekke();
    int ColumnIndex(std::string_view felt) const;

    DbStatement m_stmt;
    bool m_open = false;
    bool m_openedBySql = false;
    bool m_hasRow = false;
    bool m_hadFirstRow = false;
    std::shared_ptr<const DbKolonner> m_kolonner;
    std::vector<DbValue> m_row;
    enum class EditMode { None, Add, Edit } m_editMode = EditMode::None;
    // Fields set since AddNew or Edit, in the order set.
    std::vector<std::pair<std::string, DbValue>> m_pending;
    std::int64_t m_lastNewId = 0;
    bool m_laeseFejl = false;
    std::vector<std::string> m_defFields;
};
