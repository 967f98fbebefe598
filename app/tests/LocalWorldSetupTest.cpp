#include "LocalWorldSetup.h"

#include "testing/files/SourcePath.h"
#include "testing/files/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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

// The header an include names, found beside the including file, from app/ or from the source tree's
// root, as the world's include path finds its own and the test-support headers; empty when none holds
// it (the game's and the libraries' own headers, which include no test).
fs::path includedFile(const fs::path& includer, const std::string& name)
{
    for (const fs::path& base :
         {includer.parent_path(), fs::path(testkit::sourcePath("app")), fs::path(testkit::sourcePath(""))}) {
        fs::path candidate = (base / name).lexically_normal();
        if (fs::is_regular_file(candidate)) {
            return candidate;
        }
    }
    return {};
}

// The world's own sources and every header they reach through quoted includes that lie in the source
// tree, each once.
std::set<fs::path> filesTheWorldIsBuiltFrom()
{
    std::vector<fs::path> pending;
    for (const fs::directory_entry& entry : fs::directory_iterator(testkit::sourcePath("app/localworld"))) {
        pending.push_back(entry.path().lexically_normal());
    }
    for (const char* file : {"app/LocalWorldSetup.cpp", "app/LocalWorldSetup.h", "app/LocalWorldMain.cpp"}) {
        pending.push_back(fs::path(testkit::sourcePath(file)).lexically_normal());
    }
    const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::set<fs::path> reached;
    while (!pending.empty()) {
        const fs::path file = pending.back();
        pending.pop_back();
        if (!reached.insert(file).second) {
            continue;
        }
        std::istringstream lines(contents(file));
        std::smatch match;
        for (std::string line; std::getline(lines, line);) {
            if (std::regex_search(line, match, include)) {
                if (const fs::path header = includedFile(file, match[1].str()); !header.empty()) {
                    pending.push_back(header);
                }
            }
        }
    }
    return reached;
}

// Nothing the world packages is made from the game's tests either: neither the world's sources nor the
// test-support headers they include reach a header of the game's tests, whose layouts and texts are
// fixtures and not screens.
TEST(LocalWorldPackage, IsBuiltFromNoHeaderOfTheGamesTests)
{
    const fs::path tests = fs::path(testkit::sourcePath("game/tests")).lexically_normal();
    const std::set<fs::path> reached = filesTheWorldIsBuiltFrom();
    ASSERT_GT(reached.size(), 100u);
    for (const fs::path& file : reached) {
        const fs::path inTests = file.lexically_relative(tests);
        EXPECT_TRUE(inTests.empty() || *inTests.begin() == "..")
            << file << " is a header of the game's tests";
    }
}

} // namespace
