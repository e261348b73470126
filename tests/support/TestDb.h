#pragma once

#include "RecordingSink.h"
#include "TempDir.h"
#include "TestServer.h"
#include "start/CDatabaseStart.h"
#include "storage/CDbSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A new database in a temporary folder, opened the way the program starts,
// with a recording sink and a clock standing at 15 June 2006. With
// KVEDRA_TEST_PG set, the database is a fresh schema on that server instead,
// and path its address: every test on this fixture runs on either backend.
class TestDb {
public:
    TestDb() : clock(2006, 6, 15), session(sink, clock)
    {
        if (!TestServer().empty()) {
            schema = std::make_unique<TestSchema>();
            path = schema->Adresse();
        } else {
            path = dir.File("ravnik.mdb");
        }
        CStartResultat res = CDatabaseStart::Start(session, path, "", true);
        EXPECT_TRUE(res.ok) << res.besked;
        sink.Clear();
    }
    // The value of a single-value query, as text ("" when there is no row).
    std::string Scalar(const std::string& sql)
    {
        DbStatement st(session.Db(), sql);
        if (!st.Ok() || st.Step() != 100)
            return "";
        return DbText(st.Column(0));
    }
    long Count(const std::string& sql) { return std::stol("0" + Scalar(sql)); }

    TempDir dir;
    std::unique_ptr<TestSchema> schema;
    std::string path;
    RecordingSink sink;
    FixedClock clock;
    CDbSession session;
};
