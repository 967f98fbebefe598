#include "LocalWorldSetup.h"

#include "localworld/DataTables.h"
#include "localworld/FieldMap.h"
#include "localworld/Files.h"
#include "localworld/Layouts.h"
#include "localworld/Pictures.h"
#include "localworld/QuestBoardWindows.h"
#include "localworld/ServerAnswers.h"
#include "localworld/TextTables.h"

#include "game/testing/field/FieldMapFixture.h"
#include "game/testing/flash/FlashDocumentFixtures.h"
#include "game/testing/quest/QuestBoardAnswers.h"
#include "game/testing/resource/IndicatorPictureFiles.h"
#include "resource/patch/sha2.h"
#include "testing/login/world/ConnectionDrop.h"
#include "testing/login/world/FieldNpc.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace vardel::localworld {

namespace {

constexpr const char* kListedTime = "1400000000";

std::string sha1Hex(const std::string& data)
{
    sha2 digest;
    return digest.GetHash(sha2::kSha1, reinterpret_cast<const unsigned char*>(data.data()),
                          static_cast<unsigned int>(data.size()));
}

// What the patch brings: the field's map, the texts and layouts the account login and the loading
// scene read, and the download rules, which defer the sound effects and the field's map.
Files patchFiles()
{
    Files files;
    addFiles(files, fieldMap());
    files["binfilelist.txt"] = "";
    files["system/delay_download.txt"] = std::string("sound/se/.*\n") + kDeferredDirectory + ".*\n";
    files["system/pre_download.txt"] = "";
    // The patch brings the texts of the download's errors and of the character creation anew.
    const Files tables = textTables();
    for (const char* table : {"json_resource/patch_strings.json", "json_resource/charactermake_texts.json"}) {
        files[table] = tables.at(table);
    }
    files["gui/loading/tips/tips.lua"] =
        "local gui = jqv.gui\n"
        "function createRootWindow()\n"
        "    return createGUIComponent({ guiType = gui.kGUI_Window, name = \"tips\", position = {360, 160},\n"
        "        anchor = {0.5, 0.5}, isEnabledContentSize = true, contentSize = {720, 120}, children = {\n"
        "        { guiType = gui.kGUI_Group, name = \"groupLabelBoundary\", position = {360, 60},\n"
        "          isEnabledContentSize = true, contentSize = {640, 100} },\n"
        "        { guiType = gui.kGUI_LabelTTF, name = \"labelMessage\", text = \"\", fontName = \"Arial\",\n"
        "          fontSize = 28, position = {360, 60} } } })\n"
        "end\n";
    files["sound/se/later.mp3"] = "deferred";
    return files;
}

// A flash document of `ticks` ticks at 30 a second; the second frame carries the label when given.
std::string animation(int ticks, const std::string& label = std::string(), int labelTick = 0)
{
    constexpr int kTimeScale = 30;
    qxan::data::Document document = testkit::flashDocument(100, 100, kTimeScale);
    qxan::data::Layer& layer = testkit::addLayer(*document.mutable_movieclip(), "a", ticks);
    if (label.empty()) {
        testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, 0, ticks, kTimeScale);
    } else {
        testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, 0, labelTick, kTimeScale);
        testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, labelTick, ticks - labelTick, kTimeScale)
            .set_label(label);
    }
    const std::vector<unsigned char> bytes = testkit::serialize(document);
    return std::string(bytes.begin(), bytes.end());
}

// A wave file of no samples: the buttons' click, which the desktop plays as silence.
std::string silentWave()
{
    const auto word = [](std::uint32_t value) {
        return std::string{static_cast<char>(value & 0xff), static_cast<char>((value >> 8) & 0xff),
                           static_cast<char>((value >> 16) & 0xff), static_cast<char>(value >> 24)};
    };
    const auto half = [](std::uint16_t value) {
        return std::string{static_cast<char>(value & 0xff), static_cast<char>(value >> 8)};
    };
    constexpr std::uint32_t kRate = 22050;
    return "RIFF" + word(36) + "WAVE" + "fmt " + word(16) + half(1) + half(1) + word(kRate) +
           word(kRate * 2) + half(2) + half(16) + "data" + word(0);
}

// What the program has packaged before any patch: the pictures, the text tables, the data tables,
// the layouts, the title's and the patch indicator's animations and the motions.
Files packageFiles()
{
    Files files = pictures();
    addFiles(files, questBoardWindows());
    for (const char* layer : {"bg_a", "bg_b", "bg_c", "bg_d", "bg_e", "bg"}) {
        files[std::string("gui/title/effect/") + layer + ".qxan"] = animation(30);
    }
    for (const auto& [path, bytes] : indicatorpictures::files()) {
        files[path] = bytes;
    }
    addFiles(files, textTables());
    addFiles(files, dataTables());
    addFiles(files, layouts());
    for (const char* character : {"kpo", "mdr"}) {
        const std::string base = std::string("gui/title/patchCharacter/") + character + "_000_000_00";
        files[base + "0_m.qxan"] = animation(60, "[loopFrame]", 15);
        files[base + "1_m.qxan"] = animation(1200);
    }
    files["motion/anm/anm_099/anm_099_m_wat_011.qxan"] = animation(60);
    files["gui/character/efc_acmn_icon/efc_pc_targeting_icon.qxan"] = animation(30);
    files["gui/common_base/effect/efc_icon_loading.qxan"] = animation(30);
    // The ripple a tap on the field leaves, and the NPC's talk bubble.
    files["map/common/marker000.qxan"] = animation(30);
    files["map/common/marker001.qxan"] = animation(30);
    files["gui/field/fuki00.qxan"] = animation(30);
    files["sound/se/000_000_00000.wav"] = silentWave();
    return files;
}

// Serves the files below "/patch/" with their list and the list's hash, as a patch server does.
void servePatch(testkit::LocalLoginWorld& world, const Settings& settings)
{
    std::string list;
    for (const auto& [path, content] : patchFiles()) {
        testkit::HttpAnswer file;
        file.body = content;
        file.delay = settings.patchDelay;
        if (path.rfind(kDeferredDirectory, 0) == 0) {
            file.delay += settings.deferredDelay;
        }
        world.web().answer("/patch/" + path, file);
        list +=
            sha1Hex(content) + " " + std::to_string(content.size()) + " ./" + path + " " + kListedTime + "\n";
    }
    testkit::HttpAnswer listAnswer;
    listAnswer.body = list;
    world.web().answer("/patch/filelist.txt", listAnswer);
    testkit::HttpAnswer hash;
    hash.body = sha1Hex(list) + "\n";
    world.web().answer("/patch/filelist.hash", hash);
    testkit::HttpAnswer config;
    config.body = R"({"delay":{"connecttimeout":5,"timeout":20}})";
    world.web().answer("/patch/system/download_config.json", config);
}

} // namespace

namespace {

void writeFile(const std::filesystem::path& file, const std::string& content)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out) {
        throw std::filesystem::filesystem_error("cannot write", file,
                                                std::make_error_code(std::errc::permission_denied));
    }
}

} // namespace

void writePackage(const std::string& directory)
{
    std::string list;
    for (const auto& [path, content] : packageFiles()) {
        writeFile(std::filesystem::path(directory) / path, content);
        list +=
            sha1Hex(content) + " " + std::to_string(content.size()) + " ./" + path + " " + kListedTime + "\n";
    }
    list += sha1Hex("") + " 0 ./binfilelist.txt " + kListedTime + "\n";
    writeFile(std::filesystem::path(directory) / "filelist.txt", list);
    writeFile(std::filesystem::path(directory) / "binfilelist.txt", "");
}

void serve(testkit::LocalLoginWorld& world, const Settings& settings)
{
    servePatch(world, settings);
    serveWebServices(world);
    world.setWithoutCharacters(settings.newAccount);
    world.setFieldWarp(kFieldAreaID, testkit::FieldMapFixture::mapFileID().toString());
    // Talking to the keeper a second time finds the world gone, so that a session meets a relogin.
    world.addGameAnswers(std::make_unique<testkit::ConnectionDrop>(testkit::FieldNpc::kTalkRequest, 2));
    world.addGameAnswers(std::make_unique<testkit::FieldNpc>(world));
    // The keeper's greeting ends at the quest board.
    world.addGameAnswers(std::make_unique<testkit::QuestBoardAnswers>());
}

} // namespace vardel::localworld
