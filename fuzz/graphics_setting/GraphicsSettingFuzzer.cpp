// Arbitrary bytes as the four downloaded battle graphics setting files, loaded through the resource
// manager for a level the first byte picks. The white list holds exactly the strings of the own
// level's "white_list" array, the black list exactly those of the "black_list" arrays of that level
// and every higher one; a file that is not JSON, or a list that is not an array, adds nothing.
#include "base/schedule/Synchronizer.h"
#include "battle/BattleGraphicsSetting.h"
#include "resource/ResourceManager.h"
#include "resource/resources/Json11Resource.h"

#include "base/json11/Json.h"

#include "engine/files/FileUtils.h"
#include "fuzz/support/QuietHarness.h"
#include "game/tests/resource/ResourceFixtures.h"
#include "testing/files/TemporaryDirectory.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using jqv::BattleGraphicsSetting;

constexpr int kLevels = 4;

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

// The files' texts: the bytes after the first, cut at each zero byte.
std::array<std::string, kLevels> filesOf(const std::uint8_t* pData, std::size_t size)
{
    std::array<std::string, kLevels> files;
    std::size_t level = 0;
    for (std::size_t at = 1; at < size; ++at) {
        if (pData[at] == 0 && level + 1 < kLevels) {
            ++level;
        } else {
            files[level].push_back(static_cast<char>(pData[at]));
        }
    }
    return files;
}

std::vector<std::string> stringsOf(const json11::Json& list)
{
    std::vector<std::string> names;
    for (const json11::Json& item : list.array_items()) {
        if (item.is_string()) {
            names.push_back(item.string_value());
        }
    }
    return names;
}

json11::Json parsed(const std::string& text)
{
    std::string error;
    json11::Json json = json11::Json::parse(text, error);
    return error.empty() ? json : json11::Json();
}

std::vector<std::string> sorted(std::vector<std::string> names)
{
    std::sort(names.begin(), names.end());
    return names;
}

const testkit::TemporaryDirectory& package()
{
    static const testkit::TemporaryDirectory s_package("fuzz-graphics-setting");
    return s_package;
}

void writeFiles(const std::array<std::string, kLevels>& files)
{
    resourcetest::StorageContents contents;
    for (int level = 0; level < kLevels; ++level) {
        contents.file(BattleGraphicsSetting::getFilePath(level), files[static_cast<std::size_t>(level)]);
    }
    contents.writeTo(package(), "", "");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    static fuzzsupport::QuietHarness harness;
    static const bool s_started = [] {
        writeFiles({});
        engine::FileUtils::getInstance().setPackageRoot(package().path());
        jqv::schedule::Synchronizer::initialize();
        jqv::ResourceManager::initialize();
        BattleGraphicsSetting::initialize();
        return true;
    }();
    (void)s_started;
    const int level = pData[0] % kLevels;
    const std::array<std::string, kLevels> files = filesOf(pData, size);
    writeFiles(files);
    jqv::ResourceManager::unloadAllResources();
    BattleGraphicsSetting::setBattleGraphicsLevel(level);
    // The setting's answers come before these, asked after them.
    int answers = 0;
    for (int file = level; file < kLevels; ++file) {
        jqv::ResourceManager::load<jqv::Json11Resource>(BattleGraphicsSetting::getFilePath(file),
                                                        [&answers](const auto&) { ++answers; });
    }
    require(harness.runUntil([&answers, level] { return answers == kLevels - level; }, 600));
    harness.step();

    std::vector<std::string> whiteList;
    std::vector<std::string> blackList;
    for (int file = level; file < kLevels; ++file) {
        const json11::Json json = parsed(files[static_cast<std::size_t>(file)]);
        if (json.is_null()) {
            continue;
        }
        if (file == level && json["white_list"].is_array()) {
            whiteList = stringsOf(json["white_list"]);
        }
        const std::vector<std::string> names = stringsOf(json["black_list"]);
        blackList.insert(blackList.end(), names.begin(), names.end());
    }
    require(BattleGraphicsSetting::getWhiteList() == whiteList);
    require(sorted(BattleGraphicsSetting::getBlackList()) == sorted(blackList));
    return 0;
}
