// Arbitrary bytes as one of the small downloaded setting files, read by the function the game calls
// when the file arrives: the name colours, the player-state icons, the named colours, the flash masks,
// the avatar scales, an item's hidden parts, a map id table or the share messages. The first byte
// picks the file, the rest is its text. Whatever the file holds, the tables keep only what it gives
// in the shapes they read, and every input starts and ends with the tables empty.
#include "base/schedule/Synchronizer.h"
#include "base/utility/JsonUtility.h"
#include "character/NameColorSetting.h"
#include "character/PlayerStateIconSetting.h"
#include "field/resource/MapIDTableResource.h"
#include "field_avatar/AvatarInfoTable.h"
#include "field_avatar/AvatarPartsScaleInfoTable.h"
#include "flash/player/FlashMaskInfoTable.h"
#include "platform_hud/sns/ShareMessageSelectWindow.h"
#include "resource/ResourceCast.h"
#include "resource/ResourceManager.h"
#include "resource/resources/AvatarInfoResource.h"
#include "resource/resources/Json11Resource.h"
#include "sprite/color/JQVColor.h"

#include "base/json11/Json.h"

#include "engine/files/FileUtils.h"
#include "engine/log/Log.h"
#include "engine/testing/Harness.h"
#include "game/tests/resource/ResourceFixtures.h"
#include "testing/files/TemporaryDirectory.h"

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>

namespace {

namespace name_color = jqv::character::name_color::setting;
namespace state_icon = jqv::playerstate::icon::setting;

constexpr const char* kHiddenPartsPath = "avatar/eqp_012_003_001_m/eqp_012_003_001_m.info";
constexpr const char* kMapIDTablePath = "map/fuzz/fuzz.idt";

enum class SettingFile : std::uint8_t {
    NameColors,
    StateIcons,
    NamedColors,
    FlashMasks,
    AvatarScales,
    HiddenParts,
    MapIDTable,
    ShareMessages,
    Count
};

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

const testkit::TemporaryDirectory& package()
{
    static const testkit::TemporaryDirectory s_package("fuzz-downloaded-settings");
    return s_package;
}

const char* pathOf(SettingFile file)
{
    switch (file) {
    case SettingFile::NameColors:
        return name_color::kSettingPath;
    case SettingFile::StateIcons:
        return state_icon::kSettingPath;
    case SettingFile::NamedColors:
        return "system/color/jqvcolor.json";
    case SettingFile::FlashMasks:
        return jqv::FlashMaskInfoTable::kFileName;
    case SettingFile::AvatarScales:
        return jqv::AvatarPartsScaleInfoTable::kDefaultPath;
    case SettingFile::HiddenParts:
        return kHiddenPartsPath;
    case SettingFile::MapIDTable:
        return kMapIDTablePath;
    default:
        return jqv::sns::ShareMessageSelectWindow::kMessagesFile;
    }
}

// As the JSON resource reads a file: a leading byte-order mark is not dropped and fails the parse.
json11::Json parsed(const std::string& text)
{
    std::string error;
    json11::Json json = json11::Json::parse(text, error);
    return error.empty() ? json : json11::Json();
}

// As the avatar files' loaders read one: after dropping a leading byte-order mark.
json11::Json parsedWithoutMark(std::string text)
{
    json11::Json json;
    jqv::json::json11Parse(json, std::move(text));
    return json;
}

// Runs frames until a load asked after the game's own has been answered, so the game's is too.
void settle(engine::testing::Harness& harness, const char* path)
{
    bool answered = false;
    jqv::ResourceManager::load<jqv::Json11Resource>(path, [&answered](const auto&) { answered = true; });
    require(harness.runUntil([&answered] { return answered; }, 600));
}

std::uint8_t lowByte(const json11::Json& value)
{
    return static_cast<std::uint8_t>(static_cast<unsigned int>(value.int_value()) & 0xFF);
}

void checkNameColors(const json11::Json& json)
{
    std::set<unsigned int> seen;
    for (const json11::Json& entry : json["setting"]["colors"].array_items()) {
        const json11::Json& color = entry["color"];
        if (!entry["index"].is_number() || !color["r"].is_number() || !color["g"].is_number() ||
            !color["b"].is_number()) {
            continue;
        }
        const auto index = static_cast<unsigned int>(entry["index"].int_value());
        if (!seen.insert(index).second) {
            continue;
        }
        const engine::Color3B shown = name_color::getNameColor(index);
        require(shown.r == lowByte(color["r"]) && shown.g == lowByte(color["g"]) &&
                shown.b == lowByte(color["b"]));
    }
}

void checkStateIcons(const json11::Json& json)
{
    const auto& images = state_icon::getSetting().images;
    const json11::Json& listed = json["setting"]["images"];
    require(images.empty() || (listed.is_array() && images.size() == listed.array_items().size()));
    for (std::size_t i = 1; i < images.size(); ++i) {
        require(images[i - 1].priority <= images[i].priority);
    }
}

void checkFlashMasks(const json11::Json& json)
{
    for (const auto& [name, value] : json.object_items()) {
        jqv::FlashMask mask;
        require(jqv::FlashMaskInfoTable::getMaskInfo(name, mask) == (name != "end"));
    }
}

// The table never keeps the "end" member.
void checkAvatarScales(const json11::Json& json)
{
    for (const auto& [name, member] : json.object_items()) {
        jqv::AvatarPartsScaleInfo info;
        require(!jqv::AvatarPartsScaleInfoTable::get(name, info) || name != "end");
    }
}

void checkHiddenParts(const std::string& text)
{
    const auto pInfo = jqv::ResourceManager::loadBlockWait<jqv::AvatarInfoResource>(kHiddenPartsPath);
    // A file that does not load hides nothing.
    if (!pInfo) {
        return;
    }
    const json11::Json json = parsedWithoutMark(text);
    std::set<jqv::PBID> hidden;
    for (const auto& [site, names] : pInfo->hideSkins) {
        require(json["hideSkins"][site].is_array() || names.empty());
        jqv::AvatarInfoTable::setBaseIDFromShortNames(names, hidden);
    }
    for (const auto& [site, names] : pInfo->hideLayers) {
        jqv::AvatarInfoTable::setBaseIDFromShortNames(names, hidden);
    }
    jqv::AvatarInfoTable::setBaseIDFromShortNames(pInfo->hideHairs, hidden);
    for (const jqv::PBID base : hidden) {
        require(static_cast<int>(base) > 0 && static_cast<int>(base) <= 53);
    }
}

void checkMapIDTable(const std::string& bytes)
{
    const auto pTable = jqv::ResourceManager::loadBlockWait<jqv::MapIDTableResource>(kMapIDTablePath);
    if (!pTable) {
        return;
    }
    const std::size_t header = jqv::MapIDTableResource::kHeaderSize;
    // Every id the table holds is two bytes of the file after the header.
    std::set<std::uint16_t> candidates;
    for (std::size_t at = header; at + 1 < bytes.size(); ++at) {
        candidates.insert(static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                                     static_cast<std::uint8_t>(bytes[at + 1]) << 8));
    }
    std::size_t found = 0;
    for (const std::uint16_t id : candidates) {
        found += (pTable->getMultiIDChip(id) != nullptr) + (pTable->getMultiIDObject(id) != nullptr) +
                 (pTable->getMultiIDBorder(id) != nullptr) + (pTable->getMultiIDShadow(id) != nullptr) +
                 (pTable->getColorEdit(id) != nullptr) * 2;
    }
    // A kept id needs its whole six-byte entry, a colour edit its fourteen bytes.
    require(bytes.size() >= header || found == 0);
    require(found * jqv::MapIDTableResource::kIDEntrySize <=
            (bytes.size() < header ? 0 : bytes.size() - header));
}

void checkShareMessages(engine::testing::Harness& harness)
{
    const char* const path = jqv::sns::ShareMessageSelectWindow::kMessagesFile;
    json11::Json json;
    jqv::ResourceManager::load<jqv::Json11Resource>(
        path, [&json](const std::shared_ptr<jqv::Resource>& pLoaded) {
            // What the window reads when the file arrives: nothing for a file that did not load.
            if (const auto pJson = jqv::resourceCast<jqv::Json11Resource>(pLoaded)) {
                json = pJson->getJson();
            }
        });
    settle(harness, path);
    jqv::sns::ShareMessageRowContainer rows;
    if (jqv::sns::ShareMessageSelectWindow::parseShareMessages(rows, json)) {
        require(rows.data.size() == json["messages"].array_items().size());
    } else {
        require(rows.data.size() < json["messages"].array_items().size() || rows.data.empty());
    }
}

// The storage learns the package's files when it starts, so every file is there from the start.
void writeEveryFile()
{
    resourcetest::StorageContents contents;
    for (std::uint8_t file = 0; file < static_cast<std::uint8_t>(SettingFile::Count); ++file) {
        contents.file(pathOf(static_cast<SettingFile>(file)), "");
    }
    contents.writeTo(package(), "", "");
}

void readFile(engine::testing::Harness& harness, SettingFile file, const std::string& text)
{
    const char* const path = pathOf(file);
    switch (file) {
    case SettingFile::NameColors:
        name_color::load();
        settle(harness, path);
        checkNameColors(parsed(text));
        name_color::unload();
        break;
    case SettingFile::StateIcons:
        state_icon::load();
        settle(harness, path);
        checkStateIcons(parsed(text));
        state_icon::unload();
        break;
    case SettingFile::NamedColors:
        jqv::JQVColor::initialize();
        settle(harness, path);
        require(jqv::JQVColor::getColor("\x01 not a colour name") == jqv::JQVColor::kDefaultColor);
        jqv::JQVColor::terminate();
        break;
    case SettingFile::FlashMasks:
        jqv::FlashMaskInfoTable::initialize();
        settle(harness, path);
        checkFlashMasks(parsed(text));
        jqv::FlashMaskInfoTable::terminate();
        break;
    case SettingFile::AvatarScales:
        jqv::AvatarPartsScaleInfoTable::initialize(path);
        checkAvatarScales(parsedWithoutMark(text));
        jqv::AvatarPartsScaleInfoTable::terminate();
        break;
    case SettingFile::HiddenParts:
        checkHiddenParts(text);
        break;
    case SettingFile::MapIDTable:
        checkMapIDTable(text);
        break;
    default:
        checkShareMessages(harness);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    static engine::testing::Harness harness;
    static const bool s_started = [] {
        // The refused files' lines would fill the run's output.
        engine::setLogSink([](const std::string&) {});
        writeEveryFile();
        engine::FileUtils::getInstance().setPackageRoot(package().path());
        jqv::schedule::Synchronizer::initialize();
        jqv::ResourceManager::initialize();
        return true;
    }();
    (void)s_started;
    const auto file = static_cast<SettingFile>(pData[0] % static_cast<std::uint8_t>(SettingFile::Count));
    const std::string text(reinterpret_cast<const char*>(pData) + 1, size - 1);
    package().writeFile(pathOf(file), text);
    jqv::ResourceManager::unloadAllResources();
    readFile(harness, file, text);
    jqv::ResourceManager::unloadAllResources();
    harness.step();
    return 0;
}
