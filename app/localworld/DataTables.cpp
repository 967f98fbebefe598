#include "localworld/DataTables.h"

#include "localworld/AvatarPictures.h"
#include "localworld/EnemyPictures.h"

#include "base/json11/Json.h"
#include "flash/table/MotionTbl.h"
#include "game/testing/flash/TableFixtures.h"

#include <algorithm>
#include <string>
#include <utility>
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

// The motion objects in the table's order: every other figure (the NPCs, a character without a
// weapon), the character, the foe.
const std::vector<std::string>& motionObjects()
{
    static const std::vector<std::string> s_objects = {"figure", kCharacterMotionObject, kEnemyMotionObject};
    return s_objects;
}

// The motion type's index, added the first time it is named; battle motion types, whose names begin
// with "B_", are among those a battle character loads when it is set up.
int motionType(motionTbl::data::Root& motions, const std::string& name)
{
    for (int i = 0; i < motions.types_size(); ++i) {
        if (motions.types(i).name() == name) {
            return i;
        }
    }
    testkit::addMotionType(motions, name,
                           name.rfind("B_", 0) == 0 ? jqv::MotionTbl::kAttributeBattleSetup : 0);
    return motions.types_size() - 1;
}

// The figure's motions with their documents' paths, in the order of their types, and the animations
// the documents play.
void addMotions(motionTbl::data::Root& motions, qxan::table::Table& animations,
                motionTbl::data::MotionObject& object, const std::vector<CharacterMotion>& list)
{
    std::vector<std::pair<int, int>> elements;
    for (const CharacterMotion& motion : list) {
        const int type = motionType(motions, motion.type);
        motions.add_paths(motion.file);
        elements.emplace_back(type, motions.paths_size() - 1);
        testkit::addAnimationFrame(testkit::addAnimation(animations, motion.file, motion.ticks, 30), 0,
                                   motion.ticks, "");
    }
    std::sort(elements.begin(), elements.end());
    for (const auto& [type, path] : elements) {
        testkit::addMotionElement(object, type, path);
    }
}

// The figure without a weapon stands as the character does: it shares the character's standing
// motions, each way it faces.
void addStandingMotions(const motionTbl::data::Root& motions, motionTbl::data::MotionObject& figure,
                        const motionTbl::data::MotionObject& character)
{
    for (const motionTbl::data::ObjectElement& element : character.elems()) {
        if (motions.types(element.id()).name().rfind("F_STAND_", 0) == 0) {
            *figure.add_elems() = element;
        }
    }
}

// The character's own motions, standing and running each way it faces, and what it and the foe play
// in battle, with the animations they play; the other figures stand as the character does.
Files motionTables()
{
    motionTbl::data::Root motions;
    motions.set_version(1);
    qxan::table::Table animations;
    animations.set_version(1);
    // Each figure stands with its feet on its avatar's point, where the battle hangs its plates and
    // captions and the equipment screen stands its avatar. Every other figure (the NPCs), which shares
    // the character's standing motions, is touched in a box 80 wide and 160 high above its feet.
    const int hunterPivotY = standingPivotY(hunterFigure());
    testkit::setMotionRect(
        testkit::addMotionObject(motions, motionObjects()[0], 0, hunterPivotY).mutable_fieldtouchrange(), -40,
        -160, 80, 160);
    motionTbl::data::MotionObject& hunter =
        testkit::addMotionObject(motions, motionObjects()[1], 0, hunterPivotY, 1);
    addMotions(motions, animations, hunter, characterMotions());
    addStandingMotions(motions, *motions.mutable_objects(0), hunter);
    // The character's whole figure is drawn and answers a touch.
    testkit::setMotionRect(hunter.mutable_drawingrange(), 0, -120, 80, 120);
    testkit::setMotionRect(hunter.mutable_fieldtouchrange(), 0, -120, 80, 120);
    motionTbl::data::MotionObject& enemy = testkit::addMotionObject(
        motions, motionObjects()[2], 0, standingPivotY(goblinFigure()), jqv::MotionTbl::kEnemyCategory);
    addMotions(motions, animations, enemy, enemyMotions());
    prefix_matchtbl::data::Table prefixes = testkit::prefixTable("_", {"of", "the"});
    return {{"system/motion.tbl", text(testkit::serializeMessage(motions))},
            {"motion/motionList.tbl", text(testkit::serializeMessage(animations))},
            {"system/prefixmatchtable.bin", text(testkit::serializeMessage(prefixes))}};
}

} // namespace

int motionObjectNumber(const std::string& name)
{
    const std::vector<std::string>& objects = motionObjects();
    const auto found = std::find(objects.begin(), objects.end(), name);
    return found == objects.end() ? -1 : static_cast<int>(found - objects.begin());
}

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
