#include "localworld/DataTables.h"

#include "localworld/AvatarPictures.h"

#include "common/json11/Json.h"
#include "game/testing/flash/TableFixtures.h"

#include <string>
#include <vector>

namespace vardel::localworld {

namespace {

using json11::Json;

std::string text(const std::vector<unsigned char>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

Json colours()
{
    const auto colour = [](const char* name, int r, int g, int b) {
        return Json::object{{"name", name}, {"rgb", Json::array{r, g, b}}};
    };
    return Json::array{colour("white", 255, 255, 255),      colour("black", 0, 0, 0),
                       colour("gold", 240, 200, 60),        colour("red", 220, 60, 60),
                       colour("gray", 128, 128, 128),       colour("yellow", 250, 220, 60),
                       colour("text_normal", 240, 240, 240)};
}

Json itemRarities()
{
    Json::array rarities;
    const char* const names[] = {"Common", "Uncommon", "Rare", "Epic", "Legendary"};
    for (int id = 1; id <= 5; ++id) {
        const std::string number = std::to_string(id);
        rarities.push_back(Json::object{
            {"id", id},
            {"name", names[id - 1]},
            {"sort_priority", id},
            {"level_cap_release", id >= 4},
            {"option_release", id >= 3},
            {"sixth_sense_rarity", id},
            {"icon",
             Json::object{{"frame_image", "gui/common_base/icon/icon_soubi/frame_0" + number + ".png"}}},
            {"record",
             Json::object{{"background_image", "gui/common_base/icon/icon_soubi/back_0" + number + ".png"},
                          {"parts_image", "gui/common_base/icon/icon_soubi/parts_0" + number + ".png"}}}});
    }
    return Json::object{{"version_1", rarities}};
}

// Name colour 0 is the players' own white; 1 is the colour of a name that stands out.
Json nameColours()
{
    const auto colour = [](int index, int r, int g, int b) {
        return Json::object{{"index", index}, {"color", Json::object{{"r", r}, {"g", g}, {"b", b}}}};
    };
    return Json::object{{"setting", Json::object{{"colors", Json::array{colour(0, 255, 255, 255),
                                                                        colour(1, 255, 220, 90)}}}}};
}

// The character's own motions, standing and running each way it faces, and the animations they play.
Files motionTables()
{
    motionTbl::data::Root motions;
    motions.set_version(1);
    // Every other figure (the NPCs) is touched in a box 80 wide and 160 high above its feet.
    testkit::setMotionRect(testkit::addMotionObject(motions, "figure", 0, 0).mutable_fieldtouchrange(), -40,
                           -160, 80, 160);
    qxan::table::Table animations;
    animations.set_version(1);
    motionTbl::data::MotionObject& hunter =
        testkit::addMotionObject(motions, kCharacterMotionObject, 0, 0, 1);
    const std::vector<CharacterMotion>& characterMotionList = characterMotions();
    for (std::size_t i = 0; i < characterMotionList.size(); ++i) {
        const CharacterMotion& motion = characterMotionList[i];
        testkit::addMotionType(motions, motion.type, 0);
        motions.add_paths(motion.file);
        testkit::addMotionElement(hunter, static_cast<int>(i), static_cast<int>(i));
        testkit::addAnimationFrame(testkit::addAnimation(animations, motion.file, motion.ticks, 30), 0,
                                   motion.ticks, "");
    }
    // The character's whole figure is drawn and answers a touch.
    testkit::setMotionRect(hunter.mutable_drawingrange(), 0, -120, 80, 120);
    testkit::setMotionRect(hunter.mutable_fieldtouchrange(), 0, -120, 80, 120);
    prefix_matchtbl::data::Table prefixes = testkit::prefixTable("_", {"of", "the"});
    return {{"system/motion.tbl", text(testkit::serializeMessage(motions))},
            {"motion/motionList.tbl", text(testkit::serializeMessage(animations))},
            {"system/prefixmatchtable.bin", text(testkit::serializeMessage(prefixes))}};
}

} // namespace

Files dataTables()
{
    Files files = motionTables();
    files["system/color/jqvcolor.json"] = Json(colours()).dump();
    files["motion/settings/flash_mask.json"] = Json(Json::object{}).dump();
    files["graphicSettings/texture/Textures_setting.json"] =
        Json(Json::object{
                 {"resize", Json::object{{"white_list", Json::array{}}, {"black_list", Json::array{}}}}})
            .dump();
    files["graphicSettings/Graphics_setting_best.json"] =
        Json(Json::object{
                 {"resource_cache_time", 60}, {"white_list", Json::array{}}, {"black_list", Json::array{}}})
            .dump();
    files["gui/common_base/icon/icon_soubi/item_rarity.json"] = itemRarities().dump();
    files["gui/character/name_color_setting.json"] = nameColours().dump();
    files["gui/character/playerstate/playerstate_icon_settings.json"] =
        Json(Json::object{{"setting", Json::object{{"images", Json::array{}}}}}).dump();
    files["gui/Equipment/icon/efc/effect_settings.json"] =
        Json(Json::object{{"header", Json::object{{"interval", 2.0}}}, {"body", Json::array{}}}).dump();
    files["gui/Equipment/icon/efc/auxiliary/effect_settings.json"] =
        Json(Json::object{{"settings", Json::array{}}}).dump();
    return files;
}

} // namespace vardel::localworld
