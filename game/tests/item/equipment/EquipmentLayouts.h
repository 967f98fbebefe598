/*
 * Writes the icon and board layouts as Lua text. Small builders each return one component as a
 * table literal, taking their children as ready-made text, so a tree is built from the inside out;
 * root adds the outer group with its size, and layout turns that into a script whose
 * createRootWindow returns the component. The other texts are JSON for the category, rarity and
 * colour tables. Names are inserted without escaping, so they must not contain quotes or
 * backslashes.
 */
#pragma once

#include <string>
#include <vector>

// The equipment icon's and board's fixture layout scripts, their texts and tables, and the builders of
// layout parts. Shared by the tests and the fuzz target.
namespace equipmenttest {

// The fixture sets the game clock to this value, so anything that depends on the time starts from
// the same moment in every run.
constexpr int kNow = 1700000000;

// Covers a weapon, two protectors and an accessory, and also two edge cases: 901 cannot be
// equipped, and 950 can be but has no kind.
constexpr const char* kCategories = R"([
    {"id": 101, "attributes": ["weapon", "equipable"], "caption": "Sword"},
    {"id": 201, "attributes": ["protector", "upper", "equipable"], "caption": "Armour"},
    {"id": 202, "attributes": ["protector", "lower", "equipable"], "caption": "Greaves"},
    {"id": 301, "attributes": ["accessory", "head", "equipable"], "caption": "Ring"},
    {"id": 901, "attributes": ["fusion_material_grow"], "caption": "Grow"},
    {"id": 950, "attributes": ["equipable"], "caption": "Other"}
])";

// The parts refer to constants such as gui.kGUI_Image, so the script needs its local `gui`.
// createGUIComponent is not defined here and must already exist in the Lua state that runs the
// script.
inline std::string layout(const std::string& root)
{
    return "local gui = jqv.gui\nfunction createRootWindow()\n    return createGUIComponent(" + root +
           ")\nend\n";
}

// Begins with a comma because it always follows another field. The comma after the last part is
// allowed in Lua: parts a and b give ", children = {a, b, }", and no parts give an empty table.
inline std::string children(const std::vector<std::string>& parts)
{
    std::string text = ", children = {";
    for (const std::string& part : parts) {
        text += part + ", ";
    }
    return text + "}";
}

// `more` is pasted in as raw Lua fields and must bring its own leading comma, as the icon frame in
// boardLayout does.
inline std::string group(const std::string& name, const std::vector<std::string>& parts = {},
                         const std::string& more = "")
{
    return "{ guiType = gui.kGUI_Group, name = \"" + name + "\"" + more + children(parts) + " }";
}

// Without a resource the field is left out altogether instead of being written as an empty path.
inline std::string image(const std::string& name, const std::string& resource = "",
                         const std::string& more = "")
{
    return "{ guiType = gui.kGUI_Image, name = \"" + name + "\"" +
           (resource.empty() ? "" : ", resource = \"" + resource + "\"") + more + " }";
}

inline std::string button(const std::string& name, const std::vector<std::string>& parts = {})
{
    return "{ guiType = gui.kGUI_Button, name = \"" + name + "\"" + children(parts) + " }";
}

inline std::string label(const std::string& name, const std::string& more = "")
{
    return "{ guiType = gui.kGUI_LabelTTF, name = \"" + name +
           "\", text = \"\", fontName = \"Arial\", fontSize = 20" + more + " }";
}

inline std::string number(const std::string& name)
{
    return "{ guiType = gui.kGUI_BMFontLabelNumber, name = \"" + name + "\" }";
}

inline std::string root(const std::vector<std::string>& parts, int width, int height)
{
    // The size is written out along with the switch that enables it: 90 by 90 gives "contentSize =
    // {90, 90}".
    return "{ guiType = gui.kGUI_Group, name = \"root\", isEnabledContentSize = true, contentSize = {" +
           std::to_string(width) + ", " + std::to_string(height) + "}" + children(parts) + " }";
}

// The icon layout points LevelBG at this path and addIconFiles stores a picture there, so both
// must use this constant.
constexpr const char* kLevelBackground = "gui/Equipment/test/level_bg.png";

// The size of 90 by 90 is also that of the IconFrame in the board, into which an icon therefore
// fits exactly.
inline std::string iconLayout()
{
    return layout(root({button("TouchButton", {image("Drawing")}), group("IconFrame"), image("EmptyIcon"),
                        image("LockedIcon"), image("SpecialRareIcon"),
                        group("LevelFrame", {image("LevelBG", kLevelBackground), label("Level")}),
                        group("EquipCostFrame", {image("EquipCostImage")}), image("GiftIcon"),
                        image("MasterIcon"), group("EffectBase")},
                       90, 90));
}

// Nine parts, a display group, a name and a level for each of three kinds of skill. The labels are
// siblings of the display groups and not their children, so hiding a group does not hide its
// labels.
inline std::vector<std::string> skillParts()
{
    return {
        group("SkillNativeDisplay"),      group("SkillDistributableDisplay"), group("SkillRewritableDisplay"),
        label("SkillNativeName"),         label("SkillNativeLevel"),          label("SkillDistributableName"),
        label("SkillDistributableLevel"), label("SkillRewritableName"),       label("SkillRewritableLevel")};
}

inline std::string boardLayout()
{
    // The skill parts occur twice in the board, here with two more parts for the fusion group and
    // once plain under SkillWeapon. Their names are therefore not unique in the whole tree, and a
    // lookup has to start from the right group.
    std::vector<std::string> fusion = skillParts();
    fusion.push_back(group("SkillRateFrame", {label("SkillRate")}));
    fusion.push_back(image("SkillRatioFrame"));
    return layout(
        root({group("IconFrame", {}, ", isEnabledContentSize = true, contentSize = {90, 90}"),
              button("TouchButton"), image("BoardBackground"), image("BoardBackgroundBelt"),
              image("BoardSelected"), image("EquipedIcon"), image("FavoriteIcon"), image("ProtectedIcon"),
              image("NewIcon"), image("CategoryIcon"),
              group("GarageStockCountGroup", {number("GarageStockCountBmfontLabel")}), image("CostWarning"),
              group("SixthSenseCoinSoldCountGroup",
                    {number("SixthSenseCoinSoldCountBmfontLabel"), image("SixthSenseCoinSoldCountLimit"),
                     image("SixthSenseCoinSoldCountUnit")}),
              group("StatusOne", {label("AttackValue"), label("DefenseValue"), label("MagicAttackValue"),
                                  label("MagicDefenseValue"),
                                  group("SkillDisplay", {label("SkillName"), label("SkillLevel")})}),
              group("StatusTwo", {label("HitRateValue"), label("AvoidRateValue"), label("HitPointValue"),
                                  label("CriticalValue"), label("PrefixName")}),
              group("StatusElement", {label("FireValue"), label("WaterValue"), label("WindValue"),
                                      label("EarthValue"), label("LightValue"), label("DarkValue")}),
              group("SkillWeapon", skillParts()), group("SkillFusionDerive", fusion)},
             592, 118));
}

// Rarities 1 to 7, each with its frame picture.
inline std::string rarityFile()
{
    std::string text = R"({"version_1": [)";
    for (int id = 1; id <= 7; ++id) {
        // JSON allows no trailing comma, so each entry but the first puts one in front of itself.
        // The id is also the sort priority and the number of the frame picture: 2 gives "R2" and
        // "frame/2.png".
        text += std::string(id == 1 ? "" : ",") + R"({"id": )" + std::to_string(id) + R"(, "name": "R)" +
                std::to_string(id) + R"(", "sort_priority": )" + std::to_string(id) +
                R"(, "level_cap_release": false, "option_release": false, "sixth_sense_rarity": 0)" +
                R"(, "icon": {"frame_image": "frame/)" + std::to_string(id) +
                R"(.png"}, "record": {"background_image": "board/bg.png", "parts_image": "board/belt.png"}})";
    }
    return text + "]}";
}

// Red, green and blue from 0 to 255; addIconFiles stores this text as the colour file.
constexpr const char* kColors = R"([
    {"name": "orangered", "rgb": [255, 69, 0]}, {"name": "yellow", "rgb": [255, 255, 0]},
    {"name": "gray", "rgb": [128, 128, 128]}, {"name": "red", "rgb": [255, 0, 0]},
    {"name": "black", "rgb": [0, 0, 0]}
])";

} // namespace equipmenttest
