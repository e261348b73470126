#pragma once

#include "support/TestDb.h"

#include <gtest/gtest.h>

#include <string>

// The folder of a report case under the test data.
inline std::string ReportCaseFolder(const std::string& navn)
{
    return std::string(KVEDRA_TEST_DATA) + "/reports/" + navn;
}

// Runs the fixture.sql of a report case on a fresh test database. A fixture
// whose first line is "-- uses: OTHER" adds its rows to those of case OTHER,
// which run first.
inline void LoadReportFixture(TestDb& db, const std::string& navn)
{
    const std::string sql = ReadFile(ReportCaseFolder(navn) + "/fixture.sql");
    ASSERT_FALSE(sql.empty()) << "no fixture.sql in " << ReportCaseFolder(navn);
    const std::string kBruger = "-- uses: ";
    if (sql.rfind(kBruger, 0) == 0) {
        const std::string grund = sql.substr(kBruger.size(), sql.find('\n') - kBruger.size());
        LoadReportFixture(db, grund);
    }
    ASSERT_EQ(db.session.Db().Exec(sql), 0)
        << "fixture.sql of " << navn << " does not run: " << db.session.Db().LastError();
}

// The SQL of a report case, the cases it builds on ("-- uses: OTHER") first,
// for a database that is no TestDb.
inline std::string ReportFixtureSql(const std::string& navn)
{
    const std::string sql = ReadFile(ReportCaseFolder(navn) + "/fixture.sql");
    const std::string kBruger = "-- uses: ";
    if (sql.rfind(kBruger, 0) != 0)
        return sql;
    return ReportFixtureSql(sql.substr(kBruger.size(), sql.find('\n') - kBruger.size())) + sql;
}
