#include "localworld/BattleFiles.h"

#include "localworld/Canvas.h"
#include "localworld/Pictures.h"

#include "common/json11/Json.h"
#include "game/testing/battle/OneBattleProductions.h"
#include "game/testing/flash/FlashDocumentFixtures.h"
#include "game/testing/resource/DdsFileWriter.h"
#include "game/testing/resource/NumberSheetFiles.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vardel::localworld {
namespace {

std::string plainPicture(int width, int height, const Rgba& colour)
{
    Canvas canvas(width, height);
    canvas.fillRect(0, 0, width, height, colour);
    return canvas.png();
}

std::string ddsPlain(std::uint32_t width, std::uint32_t height, std::uint8_t grey)
{
    DdsFileWriter file = DdsFileWriter::rgba8(width, height);
    file.pixels.assign(static_cast<std::size_t>(4) * width * height, grey);
    const std::vector<std::uint8_t> bytes = file.bytes();
    return std::string(bytes.begin(), bytes.end());
}

// A still flash document of a second.
std::string stillEffect()
{
    constexpr int kTimeScale = 30;
    qxan::data::Document document = testkit::flashDocument(16, 16, kTimeScale);
    testkit::addFrame(testkit::addLayer(*document.mutable_movieclip(), "a", kTimeScale),
                      qxan::data::FRAME_TYPE_STATIC, 0, kTimeScale, kTimeScale);
    const std::vector<unsigned char> bytes = testkit::serialize(document);
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

Files battleFiles()
{
    const Rgba navy{30, 40, 90, 255};
    const Rgba gold{210, 170, 60, 255};
    Files files;
    files["battle/field/bfd_000_000.png"] = plainPicture(960, 640, {90, 110, 140, 255});
    files["battle/shadow.png"] = plainPicture(20, 10, {0, 0, 0, 160});
    for (const char* picture :
         {"gui/Battle/bat_actcom_parts01.png", "gui/Battle/bat_actcom_parts02.png",
          "gui/Battle/bat_assistcom_parts01.png", "gui/Battle/bat_recoverycom_parts01.png",
          "gui/Battle/bat_select_parts01.png", "gui/Battle/bat_select_parts02.png",
          "gui/Battle/bat_select_parts03.png", "gui/Battle/bat_select_parts04.png",
          "gui/Battle/bat_escape.png", "gui/Battle/bat_escape_parts01.png"}) {
        files[picture] = framePng(80, 80, navy, gold);
    }
    files["gui/Battle/bat_select_parts05.dds"] = ddsPlain(16, 16, 200);
    files["gui/Battle/lockon004.png"] = plainPicture(60, 60, {220, 60, 60, 255});
    const Rgba skillColours[] = {{200, 80, 60, 255}, {60, 140, 200, 255}, {80, 180, 90, 255}};
    for (int skill = 1; skill <= 3; ++skill) {
        files["gui/common_base/icon/skill/skill_0" + std::to_string(skill) + ".png"] =
            plainPicture(56, 56, skillColours[skill - 1]);
    }
    files["gui/Battle/start_count_number00/start_count_number.bss"] =
        numbersheets::sheetFile(numbersheets::digits());
    files["gui/Battle/start_count_number00/digits.dds"] = numbersheets::textureFile();
    // The digits of the experience and the money gained, with their labels.
    for (const char* sheet : {"bat_drop01", "bat_drop02"}) {
        const std::string directory = std::string("gui/Battle/") + sheet + "/";
        files[directory + sheet + ".bss"] = numbersheets::sheetFile(numbersheets::digits());
        files[directory + "digits.dds"] = numbersheets::textureFile();
    }
    files["gui/Battle/bat_drop01_exp.dds"] = ddsPlain(32, 16, 220);
    files["gui/Battle/bat_drop02_poro.dds"] = ddsPlain(32, 16, 180);
    files["motion/battle/lock_on/efc_100_lockon_000.qxan"] = stillEffect();
    files["weather/effect/000_000_00000.qxan"] = stillEffect();
    // The herbs' drop.
    files["lotitem/000_000/lotitem_000_000_004_drop.qxan"] = stillEffect();
    files["json_resource/characterInfoTitles.json"] =
        json11::Json(
            json11::Json::object{{"battle_character_info_titles",
                                  json11::Json::object{{"rank", "Rank"}, {"overAllPower", "Power"}}}})
            .dump();
    files["system/battleproduction.bin"] = onebattle::productions().SerializeAsString();
    return files;
}

} // namespace vardel::localworld
