#pragma once

#include <string>

// Compares a rendering with the expected text in folder/expected.txt. With
// KVEDRA_UPDATE_GOLDEN set it writes the expected file instead and returns
// true (the caller then skips the test). On a difference it fails the test
// with the diff command and the command that regenerates the file after a
// human has checked the new output.
bool CompareGolden(const std::string& folder, const std::string& actual, const std::string& caseName,
                   const std::string& testFilter);
