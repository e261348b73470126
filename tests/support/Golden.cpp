/*
 * Compares a rendering with its stored expected text, or rewrites that text when
 * KVEDRA_UPDATE_GOLDEN is set in the environment.
 */
#include "Golden.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

bool CompareGolden(const std::string& folder, const std::string& actual, const std::string& caseName,
                   const std::string& testFilter)
{
    const std::string expectedPath = folder + "/expected.txt";
    // Any value of the variable, even an empty one, turns on update mode, which creates the folder
    // as needed.
    if (std::getenv("KVEDRA_UPDATE_GOLDEN")) {
        std::filesystem::create_directories(folder);
        WriteFile(expectedPath, actual);
        return true;
    }
    const std::string expected = ReadFile(expectedPath);
    if (actual != expected) {
        // The actual text is kept under /tmp with the case name, so the printed diff command can
        // compare both files.
        const std::string actualPath = "/tmp/kvedra-" + caseName + ".actual.txt";
        WriteFile(actualPath, actual);
        ADD_FAILURE() << "The text output differs from " << expectedPath << ".\n"
                      << "Compare: diff " << expectedPath << " " << actualPath << "\n"
                      << "If the new output is right after a human check, regenerate with:\n"
                      << "  KVEDRA_UPDATE_GOLDEN=1 ctest --test-dir <build dir> -R '" << testFilter << "'";
    }
    // Returns false on a match and on a difference alike; only update mode returns true.
    return false;
}
