#include "LocalWorldSetup.h"

#include "testing/files/SourcePath.h"
#include "testing/files/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The package is the world's own: none of its files is a copy of a file the game's tests keep, so that
// no test fixture stands in for a screen the player sees.
TEST(LocalWorldPackage, HoldsNoFileOfTheGamesTests)
{
    testkit::TemporaryDirectory assets{"vardel-assets"};
    vardel::localworld::writePackage(assets.path(), "http://127.0.0.1:1/");
    std::multimap<std::uintmax_t, fs::path> packaged;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(assets.path())) {
        if (entry.is_regular_file()) {
            packaged.emplace(entry.file_size(), entry.path());
        }
    }
    ASSERT_FALSE(packaged.empty());

    for (const fs::directory_entry& entry :
         fs::recursive_directory_iterator(testkit::sourcePath("game/tests"))) {
        if (!entry.is_regular_file()) {
            continue;
        }
        const auto [first, last] = packaged.equal_range(entry.file_size());
        if (first == last) {
            continue;
        }
        const std::string fixture = contents(entry.path());
        for (auto at = first; at != last; ++at) {
            EXPECT_NE(contents(at->second), fixture)
                << fs::relative(at->second, assets.path()) << " is " << entry.path();
        }
    }
}

} // namespace
