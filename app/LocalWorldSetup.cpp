#include "LocalWorldSetup.h"

#include "game/testing/field/FieldMapFixture.h"
#include "game/testing/flash/FlashDocumentFixtures.h"
#include "game/testing/resource/IndicatorPictureFiles.h"
#include "resource/patch/sha2.h"

#include "engine/testing/PictureFiles.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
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

std::string png(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < width * height; ++i) {
        pixels.insert(pixels.end(), {r, g, b, 255});
    }
    const std::vector<std::uint8_t> bytes = engine::testing::encodePng(width, height, pixels);
    return std::string(bytes.begin(), bytes.end());
}

// What the patch brings: the field's map, the texts and layouts the account login and the loading
// scene read, and the download rules, which defer the sound effects and the field's map.
std::map<std::string, std::string> patchFiles()
{
    std::map<std::string, std::string> files;
    for (const auto& [name, bytes] : testkit::FieldMapFixture::files()) {
        files[name] = std::string(bytes.begin(), bytes.end());
    }
    files["binfilelist.txt"] = "";
    files["system/delay_download.txt"] = std::string("sound/se/.*\n") + kDeferredDirectory + ".*\n";
    files["system/pre_download.txt"] = "";
    files["json_resource/patch_strings.json"] =
        R"({"patch":{"error_messages":{"failedJitDownload":"A file could not be downloaded.",)"
        R"("failedNetwork":"The download failed.","failedOutOfStorageSpace":"There is not enough space.",)"
        R"("freeSpace":"Free space: "}}})";
    files["json_resource/charactermake_texts.json"] =
        R"({"character_sex_confirm":"Play as this hunter?","default_character_name":"Hunter"})";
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
    files["gui/title/news.png"] = png(64, 32, 90, 120, 200);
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

// What the program has packaged before any patch: the title background, the pictures of the
// account login and its patch progress and the indicators' pictures.
std::map<std::string, std::string> packageFiles()
{
    std::map<std::string, std::string> files;
    const std::pair<const char*, std::array<std::uint8_t, 3>> pictures[] = {
        {"gui/title/title_ok.png", {240, 200, 60}},
        {"gui/title/title_ok_cover.png", {250, 240, 200}},
        {"gui/title/title_gauge_expbar_move.png", {240, 200, 40}},
        {"gui/title/image9Slice/title_gauge01.png", {40, 40, 40}},
        {"gui/title/image9Slice/title_gauge02.png", {200, 200, 220}},
        {"gui/title/image9Slice/title_version_base.png", {20, 20, 60}},
        {"gui/title/takeover01_02.png", {200, 80, 80}},
        {"gui/title/takeover01_02_cover.png", {230, 120, 120}},
        {"gui/title/image9Slice/title_base.png", {30, 30, 70}},
        {"gui/title/title_base01.png", {90, 90, 150}},
        {"gui/title/title_pach.png", {250, 250, 250}},
        {"gui/title/title_pach02.png", {250, 250, 250}},
        {"gui/title/image9Slice/title_base_02.png", {60, 60, 110}},
        {"gui/title/title01_button01.png", {200, 60, 60}},
        {"gui/title/title01_button02.png", {60, 200, 60}},
        {"gui/characreate/slice/charaselect_titlebase.png", {60, 60, 120}},
        {"gui/characreate/charaselect_title01.png", {240, 240, 240}},
        {"gui/characreate/charaselect_ok.png", {240, 200, 60}},
        {"gui/characreate/charaselect_change01.png", {200, 200, 255}},
        {"gui/characreate/charaselect_change02.png", {200, 200, 255}},
    };
    for (const auto& [path, colour] : pictures) {
        files[path] = png(120, 60, colour[0], colour[1], colour[2]);
    }
    for (int gender = 1; gender <= 2; ++gender) {
        for (int image = 1; image <= 3; ++image) {
            const std::string path = "gui/characreate/charaselect_0" + std::to_string(gender) + "_0" +
                                     std::to_string(image) + ".png";
            files[path] = gender == 1 ? png(160, 320, 80, 120, 220) : png(160, 320, 220, 100, 140);
        }
    }
    for (int font = 1; font <= 10; ++font) {
        char path[64];
        std::snprintf(path, sizeof path, "gui/title/title_font%02d.png", font);
        files[path] = png(200, 30, static_cast<std::uint8_t>(font * 25), 255,
                          static_cast<std::uint8_t>(255 - font * 25));
    }
    for (const char* layer : {"bg_a", "bg_b", "bg_c", "bg_d", "bg_e", "bg"}) {
        files[std::string("gui/title/effect/") + layer + ".qxan"] = animation(30);
    }
    for (const auto& [path, bytes] : indicatorpictures::files()) {
        files[path] = bytes;
    }
    for (const char* character : {"kpo", "mdr"}) {
        const std::string base = std::string("gui/title/patchCharacter/") + character + "_000_000_00";
        files[base + "0_m.qxan"] = animation(60, "[loopFrame]", 15);
        files[base + "1_m.qxan"] = animation(1200);
    }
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

void writePackage(const std::string& directory)
{
    std::string list;
    for (const auto& [path, content] : packageFiles()) {
        const std::filesystem::path file = std::filesystem::path(directory) / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary)
            .write(content.data(), static_cast<std::streamsize>(content.size()));
        list +=
            sha1Hex(content) + " " + std::to_string(content.size()) + " ./" + path + " " + kListedTime + "\n";
    }
    list += sha1Hex("") + " 0 ./binfilelist.txt " + kListedTime + "\n";
    std::ofstream(std::filesystem::path(directory) / "filelist.txt") << list;
    const std::ofstream emptyPackList(std::filesystem::path(directory) / "binfilelist.txt");
}

void serve(testkit::LocalLoginWorld& world, const Settings& settings)
{
    servePatch(world, settings);
    world.setWithoutCharacters(settings.newAccount);
    world.setFieldWarp(kFieldAreaID, testkit::FieldMapFixture::mapFileID().toString());
}

} // namespace vardel::localworld
