#pragma once

#include "support/TestDb.h"

#include <gtest/gtest.h>

#include <string>

// The folder of a report case under the test data.
inline std::string ReportCaseFolder(const std::string& navn)
{
    return std::string(KVEDRA_TEST_DATA) + "/reports/" + navn;
}

// Runs the fixture.sql of a report case on a fresh test database.
inline void LoadReportFixture(TestDb& db, const std::string& navn)
{
    const std::string sql = ReadFile(ReportCaseFolder(navn) + "/fixture.sql");
    ASSERT_FALSE(sql.empty()) << "no fixture.sql in " << ReportCaseFolder(navn);
    ASSERT_EQ(db.session.Db().Exec(sql), 0) << "fixture.sql of " << navn << " does not run";
}
