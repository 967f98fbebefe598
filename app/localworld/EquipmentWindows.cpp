/*
 * Builds the equipment screens' files in memory: Lua layouts, the pictures they name, and JSON
 * tables of words and settings. equipmentWindows collects them into one map from path to bytes,
 * partly from the helpers here and partly from the pages, detail and sale sources, with the sale's
 * going in over whatever is already there. A layout is text joined to a common prelude, and it
 * refers to pictures by path and to parts by name, so a name in a layout and the key that stores
 * its picture must change together. Layouts count y upwards from the bottom, while the canvases
 * count it downwards from the top.
 */
#include "localworld/EquipmentWindows.h"

#include "localworld/EquipmentWindowsDetail.h"
#include "localworld/EquipmentWindowsPages.h"
#include "localworld/EquipmentWindowsSale.h"

#include "localworld/Canvas.h"
#include "localworld/EquipmentWorld.h"
#include "localworld/GachaWorld.h"
#include "localworld/Layouts.h"
#include "localworld/Pictures.h"
#include "localworld/PixelFont.h"

#include "field_avatar/AvatarTrippleID.h"
#include "item_gui/EquipmentSkillList.h"
#include "item_select/AllStatusPanelImpl.h"
#include "item_select/AvatarStatusPanelImpl.h"
#include "item_select/SkillListImpl.h"
#include "item_select/StatusWindow.h"

#include "base/json11/Json.h"
#include "game/testing/flash/FlashDocumentFixtures.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vardel::localworld {

namespace {

using json11::Json;

// Every sort the equipment lists offer, each with its words.
Json sortLabels()
{
    // The words are made from the stat's own name: rarity gives rarity_less, worded "rarity up",
    // and rarity_greater, worded "rarity down". The 21 stats make 42 entries this way, and a
    // further stat needs nothing but its name in the list.
    Json::object labels;
    for (const char* stat :
         {"lastupdate",   "rarity",         "level",        "cost",         "attack",        "defense",
          "magic_attack", "magic_defense",  "hit_rate",     "avoid_rate",   "critical_rate", "fire_attack",
          "water_attack", "wind_attack",    "earth_attack", "light_attack", "dark_attack",   "overallpower",
          "skillid",      "element_attack", "hit_point"}) {
        const std::string name(stat);
        // overallpower is the one stat whose rising key has a capital, overallpower_Less; its
        // falling key has the common form. JSON keys tell capitals apart, so folding this case
        // into the general rule would leave the entry under another key.
        const std::string less = name == "overallpower" ? "overallpower_Less" : name + "_less";
        // A label carries two texts, line and selected, and both get the same words here, as in
        // the filters below.
        labels[less] = Json::object{{"line", name + " up"}, {"selected", name + " up"}};
        labels[name + "_greater"] = Json::object{{"line", name + " down"}, {"selected", name + " down"}};
    }
    return Json::object{{"equipment_sort_type_labels", labels}};
}

Json filterLabels()
{
    // The left side is the filter's key and goes into the table exactly as spelled, "equiped" with
    // its single p included. The right side is free text, and changing it affects nothing but what
    // is read on the screen.
    const std::pair<const char*, const char*> filters[] = {{"all", "Everything"},
                                                           {"equiped", "Equipped"},
                                                           {"favorited", "In a set"},
                                                           {"skill", "With skills"},
                                                           {"skilllevelup", "Skill growth"},
                                                           {"fusion_material_category", "Materials"},
                                                           {"ungrowth", "Not grown"},
                                                           {"element_dark", "Dark"},
                                                           {"element_light", "Light"},
                                                           {"element_earth", "Earth"},
                                                           {"element_fire", "Fire"},
                                                           {"element_water", "Water"},
                                                           {"element_wind", "Wind"},
                                                           {"sell", "Sellable"},
                                                           {"unprotected", "Unprotected"},
                                                           {"currentjobequip", "For the job"}};
    // The object is keyed by name, so a filter listed twice would keep its later words, and the
    // order of the list above does not carry over into the written table.
    Json::object labels;
    for (const auto& [name, words] : filters) {
        labels[name] = Json::object{{"line", words}, {"selected", words}};
    }
    return Json::object{{"equipment_filter_type_labels", labels}};
}

Json uiSettings()
{
    // The element format has one place for a name, and addElementIcons stores its marks to fit it:
    // fire gives gui/element/fire.png. The cost icons have a single entry for costs from 0 to 99,
    // the range that the two digits of its path can number. The total cost uses the same digits
    // whether or not it is over the limit.
    return Json::object{
        {"equipment_ui_settings",
         Json::object{
             {"element_icon_format", "gui/element/%s.png"},
             {"equip_cost_icon_settings",
              Json::array{Json::object{{"cost_min", 0}, {"cost_max", 99}, {"path", "cost/low%02d.png"}}}},
             {"equip_total_cost_icon_settings", Json::object{{"cost_normal", "gui/number/digits.bss"},
                                                             {"cost_over", "gui/number/digits.bss"}}}}}};
}

// The automatic pick's words for each rarity it may reach.
Json rarityWords()
{
    // These are keys of the rarities and not an order of rank. A plus is spelled out as _plus in
    // the key and shown as a sign in the words. The result becomes the rarity part of
    // itemlist_option_text in equipmentTexts.
    const std::pair<const char*, const char*> rarities[] = {
        {"n", "Common"},      {"n_plus", "Common+"},      {"r", "Rare"},        {"sr", "Super rare"},
        {"r_plus", "Rare+"},  {"sr_plus", "Super rare+"}, {"sr_sp", "Special"}, {"sr_sp_plus", "Special+"},
        {"ur", "Ultra rare"}, {"ur_plus", "Ultra rare+"}};
    Json::object words;
    for (const auto& [key, word] : rarities) {
        words[key] = word;
    }
    return words;
}

// The equipment screens' words: the select screen's, the detail window's and the sale's.
std::string equipmentTexts()
{
    // Texts are nested where they belong together, so the same key can occur at two depths with
    // different words: empty_text is "None" at the top and "No core" inside core. "Set %d" has a
    // place for one number, which a rewording has to keep.
    Json::object texts{
        {"detach_auxiliary_text", "Take off every auxiliary item?"},
        {"favorite_texts",
         Json::object{{"name", "Set %d"},
                      {"respons_errors", Json::object{{"forbidden", "This set cannot be changed now."},
                                                      {"unknown", "The set could not be saved."}}}}},
        {"error_texts", Json::object{{"mes1", "Your items are not ready yet."},
                                     {"mes2", "The equipment could not be changed."},
                                     {"mes3", "Hold a weapon before you go."}}},
        {"protect_error", "The item could not be protected:"},
        {"sixth_sense_change_error", "The sixth sense could not be changed."},
        {"store_pvp_equipments_error", "The duel set could not be saved."},
        {"store_pvp_equipments_max_cost_error", "The duel set costs more than its limit."},
        {"itembox_texts",
         Json::object{{"weapon", "Weapons"}, {"protector", "Protectors"}, {"inventory", "Bag"}}},
        {"empty_text", "None"},
        {"core", Json::object{{"unknown_text", "Unknown core"}, {"empty_text", "No core"}}}};
    // releaseLevel has a place for the level's number; the other three are whole sentences without
    // one.
    texts["option"] = Json::object{{"releaseLevel", "Opens at Lv %d"},
                                   {"no_releaseLevel", "Opens on release"},
                                   {"next_no_releaseLevel", "No more options"},
                                   {"fusion_release_operation_not", "Released by fusion"}};
    texts["itemlist_option_text"] =
        Json::object{{"content", Json::object{{"rarity", rarityWords()}, {"material", "Materials too"}}}};
    // The three sale warnings are separate keys, one each for rare items, for the money's limit
    // and for the sixth senses' limit, and each is worded as a complete question.
    texts["sell_rarity_warning"] = "Rare items are among them. Sell them all the same?";
    texts["sell_money_warning"] = "Your poro would pass its limit. Sell all the same?";
    texts["sell_sixthsense_warning"] = "Some sixth senses are at their limit. Sell all the same?";
    texts["equipment_detail_protect_error"] = "The item could not be protected.";
    // One text for each reason an item is refused by the garage, keyed by the reason. Two of them
    // concern room: one is about too many of the same item, the other about the garage as a whole.
    texts["cannot_deposit_garage_reason"] =
        Json::object{{"equiped", "It is equipped."},
                     {"protected", "It is protected."},
                     {"same_item_full", "The garage holds too many of it."},
                     {"unique_item_full", "The garage is full."}};
    // The screens look some words up by the table's name and some by their own path in it.
    Json::object table = texts;
    // The table is a copy taken once the texts are complete, and the same texts then go in again
    // one level down. empty_text can so be found both at the top and under equipment_texts. A text
    // added to texts after the copy would be missing from the top level, so additions belong above
    // it.
    table["equipment_texts"] = texts;
    return Json(table).dump();
}

// The parts the screens' layouts build from: panels, labels, buttons with their caption, groups.
constexpr const char* kLayoutParts = R"lua(local gui = jqv.gui
local function panel(name, x, y, w, h)
    return { guiType = gui.kGUI_Image9Slice, name = name, resource = "gui/common_base/panel.png",
             sliceSize = {w, h}, position = {x, y}, anchor = {0, 0} }
end
local function label(name, x, y, size, text)
    return { guiType = gui.kGUI_LabelTTF, name = name, text = text or "", fontName = "Arial",
             fontSize = size or 24, position = {x, y} }
end
local function button(name, x, y, w, h, caption)
    return { guiType = gui.kGUI_Button, name = name, position = {x, y}, anchor = {0, 0},
             normal = { guiType = gui.kGUI_SolidColorRectangle, colorRGBA = {30, 110, 120, 255},
                        isEnabledContentSize = true, contentSize = {w, h}, anchor = {0, 0} },
             normalLabel = { guiType = gui.kGUI_LabelTTF, text = caption or "", fontName = "Arial",
                             fontSize = 24, position = {w / 2, h / 2} } }
end
local function group(name, x, y, w, h, children, more)
    local part = { guiType = gui.kGUI_Group, name = name, position = {x, y}, anchor = {0, 0},
                   isEnabledContentSize = true, contentSize = {w, h}, children = children or {} }
    for key, value in pairs(more or {}) do part[key] = value end
    return part
end
local function row(name, x, y)
    return group(name, x, y, 500, 90, {
        group("IconFrame", 45, 0, 500, 90, {}, { gap = 10, groupAlign = gui.Group.kAlignHorizontal }) })
end
local function root(name, w, h, children)
    return createGUIComponent({ guiType = gui.kGUI_Group, name = name, isEnabledContentSize = true,
                                contentSize = {w, h}, anchor = {0, 0}, children = children })
end
)lua";

// The select screen: its title bar (normal and duel), the four tabs, the pager of pages and the status
// window's place below them.
constexpr const char* kSelectScreen = R"lua(
local function titleBar(name, title)
    return { guiType = gui.kGUI_Image, name = name, resource = "gui/Equipment/title_band.png",
             position = {360, 1050}, children = {
        label("title", 340, 40, 32, title),
        button("BackButton", 10, 10, 140, 60, "Back"),
        button("SwitchButton", 530, 10, 140, 60, "Duel") } }
end
local function tab(name, x, word)
    return { guiType = gui.kGUI_Tab, name = name, position = {x, 0},
             normal = { guiType = gui.kGUI_Image, resource = "gui/Equipment/tab_" .. word .. "_off.png" },
             selected = { guiType = gui.kGUI_Image, resource = "gui/Equipment/tab_" .. word .. "_on.png" } }
end
function createRootWindow()
    return root("equipment_select", 720, 1104, {
        panel("board", 20, 20, 680, 990),
        titleBar("title_bar", "EQUIPMENT"),
        titleBar("title_bar_pvp", "DUEL EQUIPMENT"),
        { guiType = gui.kGUI_TabBar, name = "SwitchTabBar", position = {40, 930}, contentSize = {640, 60},
          children = { tab("JobTab", 80, "job"), tab("ArmorTab", 240, "armour"), tab("AuxTab", 400, "aux"),
                       tab("ShapeTab", 560, "shape") } },
        { guiType = gui.kGUI_Pager, name = "ContentPage", position = {0, 310}, anchor = {0, 0},
          isEnabledContentSize = true, contentSize = {720, 600} },
        group("StatusWindow", 20, 30, 680, 270, {
            { guiType = gui.kGUI_Pager, name = "StatusFrame", position = {20, 10}, anchor = {0, 0},
              isEnabledContentSize = true, contentSize = {520, 250} },
            group("StatusBillboard", 20, 10, 520, 250),
            group("CommandSkillBillboard", 20, 10, 520, 250),
            group("PassiveSkillBillboard", 20, 10, 520, 250),
            group("PageSwitchFrame", 560, 10, 110, 250, {
                button("LeftButton", 0, 140, 110, 60, "Prev"), button("RightButton", 0, 40, 110, 60, "Next") }),
        }),
    })
end
)lua";

// The armour page: the weapons, protectors and accessories rows, each under its title, the equipped
// sixth sense and the page's buttons. A row's icons stand on its foot, clear of the title above.
constexpr const char* kArmourPage = R"lua(
function createRootWindow()
    return root("equipment_select_armor", 720, 600, {
        label("weaponsTitle", 120, 575, 24, "WEAPONS"),
        row("Weapons", 40, 460),
        label("protectorsTitle", 120, 435, 24, "PROTECTORS"),
        row("Protectors", 40, 320),
        label("accessoriesTitle", 120, 295, 24, "ACCESSORIES"),
        row("Accessorys", 40, 180),
        group("item_box_count", 560, 540, 140, 40, { label("text", 70, 20, 22) }),
        group("group_equip_cost", 560, 480, 140, 40),
        label("sixthSenseTitle", 500, 195, 22, "SIXTH SENSE"),
        group("sixth_sense_equipped_item_frame", 300, 70, 400, 110),
        button("sixth_sense_select_button", 440, 10, 240, 50, "Choose"),
        button("EquipmentListButton", 40, 10, 120, 50, "List"),
        button("FavoriteListButton", 170, 10, 120, 50, "Sets"),
        button("PvPFavoriteListButton", 170, 10, 120, 50, "Duel sets"),
    })
end
)lua";

// The status window's two faces: the character's values, and the avatar beside its summary. The
// avatar stands with its feet on the origin of its content, low in its box, so that the figure, 180
// high at its scale, stands in the box's middle.
constexpr const char* kStatusWindow = R"lua(
function createRootWindow()
    return root("root", 520, 250, {
        button("SwitchContent", 420, 200, 100, 50, "Swap"),
        { guiType = gui.kGUI_Image, name = "AvatarBG", resource = "gui/Equipment/avatar_bg.png",
          position = {100, 125}, children = {
            button("AvatarFrame", 0, 0, 200, 250, ""),
            group("AvatarContent", 100, 38, 0, 0) } },
    })
end
)lua";

constexpr const char* kAllStatus = R"lua(
function createRootWindow()
    local values = {}
    local names = { {"JobName", "JOB"}, {"JobLevel", "LV"}, {"AllOverPowerValue", "POWER"},
                    {"HitPointValue", "HP"}, {"AttackValue", "ATK"}, {"DefenseValue", "DEF"},
                    {"MagicAttackValue", "MATK"}, {"MagicDefenseValue", "MDEF"}, {"HitRateValue", "HIT"},
                    {"CriticalRateValue", "CRIT"}, {"AvoidRateValue", "EVADE"}, {"LightValue", "LIGHT"},
                    {"DarkValue", "DARK"}, {"FireValue", "FIRE"}, {"WaterValue", "WATER"},
                    {"WindValue", "WIND"}, {"EarthValue", "EARTH"} }
    for index, entry in ipairs(names) do
        local column = (index - 1) % 3
        local line = math.floor((index - 1) / 3)
        values[#values + 1] = label(entry[1] .. "Name", 60 + column * 170, 230 - line * 40, 18, entry[2])
        values[#values + 1] = label(entry[1], 130 + column * 170, 230 - line * 40, 20)
    end
    return root("parameter_root", 520, 250, values)
end
)lua";

// The summary beside the avatar: its captions are centred at 260 and its values at 400, to the
// right of the avatar's picture, which is 200 wide. Its seven lines go down by 28, from y = 192
// for the first to 24 for the last. ROOT_NAME is not set in this text; a line defining it has to
// be put in front, which avatarStatus does. The element's image has no resource here, just its
// name and place.
constexpr const char* kAvatarStatus = R"lua(
function createRootWindow()
    local parts = { { guiType = gui.kGUI_Image, name = "image_element", position = {300, 220} } }
    local names = { {"JobValue", "JOB"}, {"AttackValue", "ATK"}, {"DefenseValue", "DEF"},
                    {"MagicAttackValue", "MATK"}, {"MagicDefenseValue", "MDEF"},
                    {"OverallPowerValue", "POWER"}, {"BattlePointValue", "POINTS"} }
    for index, entry in ipairs(names) do
        parts[#parts + 1] = label(entry[1] .. "Name", 260, 220 - index * 28, 18, entry[2])
        parts[#parts + 1] = label(entry[1], 400, 220 - index * 28, 20)
    end
    return root(ROOT_NAME, 520, 250, parts)
end
)lua";

// The title is centred at 230, above the scroll area, which fills the lower 210 of the 250 in
// height. The area starts empty, and its rows have a layout of their own, the next one.
constexpr const char* kSkillList = R"lua(
function createRootWindow()
    return root("skills_root", 520, 250, {
        label("skillsTitle", 260, 230, 20, "SKILLS"),
        { guiType = gui.kGUI_ScrollArea, name = "skill_list", position = {0, 0}, anchor = {0, 0},
          isEnabledContentSize = true, contentSize = {520, 210} } })
end
)lua";

// A row is 500 wide and so fits the list's 520. The button is 30 high and starts at 3, which
// leaves the same gap above and below it in the row's 36. The labels have no text here and are
// reached by their names.
constexpr const char* kSkillRow = R"lua(
function createRootWindow()
    return root("row", 500, 36, {
        label("skill_name", 150, 18, 20), label("skill_level", 330, 18, 20),
        button("detail", 420, 3, 70, 30, "Info"),
        { guiType = gui.kGUI_Image, name = "effect_show_kind", position = {20, 18} } })
end
)lua";

// An equipment icon: the empty slot's picture under the touch, the touch over the whole icon carrying
// the picture and its frame, so a held item hides the empty slot; the level along its foot, and the
// mark of a prize sent to the gift box in its top left corner.
constexpr const char* kEquipmentIcon = R"lua(
function createRootWindow()
    return root("root", 90, 90, {
        { guiType = gui.kGUI_SolidColorRectangle, name = "IconBack", colorRGBA = {20, 30, 50, 255},
          isEnabledContentSize = true, contentSize = {90, 90}, position = {0, 0}, anchor = {0, 0} },
        { guiType = gui.kGUI_Image, name = "EmptyIcon", position = {45, 45} },
        { guiType = gui.kGUI_Button, name = "TouchButton", position = {0, 0}, anchor = {0, 0},
          normal = { guiType = gui.kGUI_SolidColorRectangle, colorRGBA = {0, 0, 0, 0},
                     isEnabledContentSize = true, contentSize = {90, 90}, anchor = {0, 0} },
          children = { group("IconFrame", 0, 0, 90, 90) } },
        { guiType = gui.kGUI_Image, name = "LockedIcon", resource = "gui/Equipment/locked.png", position = {45, 45} },
        { guiType = gui.kGUI_Image, name = "SpecialRareIcon", position = {80, 80} },
        group("LevelFrame", 0, 0, 90, 20, {
            { guiType = gui.kGUI_Image, name = "LevelBG", resource = "gui/Equipment/level_band.png",
              position = {45, 10} },
            label("Level", 45, 10, 16) }),
        group("EquipCostFrame", 70, 70, 20, 20, { { guiType = gui.kGUI_Image, name = "EquipCostImage" } }),
        { guiType = gui.kGUI_Image, name = "GiftIcon", resource = GIFT_MARK, position = {10, 80} },
        { guiType = gui.kGUI_Image, name = "MasterIcon", position = {80, 10} },
        group("EffectBase", 45, 45, 0, 0),
    })
end
)lua";

// The change-equipment screen: the slot's item on its board at the top, the candidates below.
constexpr const char* kChangeScreen = R"lua(
function createRootWindow()
    return root("root", 720, 1104, {
        panel("board", 20, 20, 680, 1064),
        label("title", 360, 1050, 30, "CHANGE EQUIPMENT"),
        button("BackButton", 40, 990, 140, 50, "Back"),
        { guiType = gui.kGUI_Button, name = "viewmode_switch", position = {540, 990}, anchor = {0, 0},
          normal = { guiType = gui.kGUI_SolidColorRectangle, colorRGBA = {30, 110, 120, 255},
                     isEnabledContentSize = true, contentSize = {140, 50}, anchor = {0, 0} },
          children = { { guiType = gui.kGUI_Image, name = "viewmode_label_image", position = {70, 25} } } },
        label("nowTitle", 360, 965, 22, "NOW IN THE SLOT"),
        group("TargetBoardFrame", 64, 830, 592, 118),
        group("groupControls", 40, 760, 640, 50, {
            { guiType = gui.kGUI_Button, name = "Sort", position = {0, 0}, anchor = {0, 0},
              normal = { guiType = gui.kGUI_SolidColorRectangle, colorRGBA = {30, 110, 120, 255},
                         isEnabledContentSize = true, contentSize = {200, 50}, anchor = {0, 0} },
              normalLabel = { guiType = gui.kGUI_LabelTTF, name = "SortLabel", text = "", fontName = "Arial",
                              fontSize = 22, position = {100, 25} } },
            { guiType = gui.kGUI_Button, name = "Filter", position = {220, 0}, anchor = {0, 0},
              normal = { guiType = gui.kGUI_SolidColorRectangle, colorRGBA = {30, 110, 120, 255},
                         isEnabledContentSize = true, contentSize = {200, 50}, anchor = {0, 0} },
              normalLabel = { guiType = gui.kGUI_LabelTTF, name = "FilterLabel", text = "", fontName = "Arial",
                              fontSize = 22, position = {100, 25} } },
            group("sortChange", 440, 0, 60, 50) }),
        label("NumEquipment", 620, 785, 22),
        { guiType = gui.kGUI_Image, name = "duplicated_soubi02_01.png", position = {600, 785} },
        group("group_equip_cost", 560, 960, 100, 30),
        { guiType = gui.kGUI_ScrollArea, name = "ListScroll", position = {64, 40}, anchor = {0, 0},
          isEnabledContentSize = true, contentSize = {592, 700} },
        { guiType = gui.kGUI_Scroller, name = "equipment_scroller", position = {360, 390},
          isEnabledContentSize = true, contentSize = {592, 700} },
    })
end
)lua";

// An item's board: its icon, its name's band, the marks of its state and its values.
constexpr const char* kBoard = R"lua(
local function value(name, x, y) return label(name, x, y, 18) end
local function skills()
    return { group("SkillNativeDisplay", 0, 0, 0, 0), group("SkillDistributableDisplay", 0, 0, 0, 0),
             group("SkillRewritableDisplay", 0, 0, 0, 0),
             value("SkillNativeName", 120, 20), value("SkillNativeLevel", 260, 20),
             value("SkillDistributableName", 120, 20), value("SkillDistributableLevel", 260, 20),
             value("SkillRewritableName", 120, 20), value("SkillRewritableLevel", 260, 20) }
end
function createRootWindow()
    local fusion = skills()
    fusion[#fusion + 1] = group("SkillRateFrame", 400, 0, 100, 30, { value("SkillRate", 50, 15) })
    fusion[#fusion + 1] = { guiType = gui.kGUI_Image, name = "SkillRatioFrame", position = {450, 15} }
    return root("root", 592, 118, {
        { guiType = gui.kGUI_Image, name = "BoardBackground", resource = "gui/Equipment/board_bg.png",
          position = {296, 59} },
        { guiType = gui.kGUI_Image, name = "BoardBackgroundBelt", position = {296, 100} },
        { guiType = gui.kGUI_Button, name = "TouchButton", position = {0, 0}, anchor = {0, 0},
          normal = { guiType = gui.kGUI_SolidColorRectangle, colorRGBA = {0, 0, 0, 0},
                     isEnabledContentSize = true, contentSize = {592, 118}, anchor = {0, 0} } },
        group("IconFrame", 14, 14, 90, 90),
        { guiType = gui.kGUI_Image, name = "BoardSelected", resource = "gui/Equipment/board_selected.png",
          position = {296, 59} },
        { guiType = gui.kGUI_Image, name = "EquipedIcon", resource = "gui/Equipment/mark_equipped.png",
          position = {560, 95} },
        { guiType = gui.kGUI_Image, name = "FavoriteIcon", position = {530, 95} },
        { guiType = gui.kGUI_Image, name = "ProtectedIcon", position = {500, 95} },
        { guiType = gui.kGUI_Image, name = "NewIcon", position = {470, 95} },
        { guiType = gui.kGUI_Image, name = "CategoryIcon", position = {130, 95} },
        group("GarageStockCountGroup", 440, 10, 40, 20,
              { { guiType = gui.kGUI_BMFontLabelNumber, name = "GarageStockCountBmfontLabel" } }),
        { guiType = gui.kGUI_Image, name = "CostWarning", position = {420, 95} },
        group("SixthSenseCoinSoldCountGroup", 480, 10, 60, 20, {
            { guiType = gui.kGUI_BMFontLabelNumber, name = "SixthSenseCoinSoldCountBmfontLabel" },
            { guiType = gui.kGUI_Image, name = "SixthSenseCoinSoldCountLimit" },
            { guiType = gui.kGUI_Image, name = "SixthSenseCoinSoldCountUnit" } }),
        group("StatusOne", 120, 10, 460, 80, {
            label("atkName", 30, 60, 16, "ATK"), value("AttackValue", 90, 60),
            label("defName", 170, 60, 16, "DEF"), value("DefenseValue", 230, 60),
            label("matkName", 30, 30, 16, "MATK"), value("MagicAttackValue", 90, 30),
            label("mdefName", 170, 30, 16, "MDEF"), value("MagicDefenseValue", 230, 30),
            group("SkillDisplay", 300, 0, 160, 80, { value("SkillName", 80, 60), value("SkillLevel", 80, 30) }) }),
        group("StatusTwo", 120, 10, 460, 80, {
            value("HitRateValue", 60, 60), value("AvoidRateValue", 160, 60), value("HitPointValue", 260, 60),
            value("CriticalValue", 360, 60), value("PrefixName", 200, 30) }),
        group("StatusElement", 120, 10, 460, 80, {
            value("FireValue", 40, 60), value("WaterValue", 110, 60), value("WindValue", 180, 60),
            value("EarthValue", 250, 60), value("LightValue", 320, 60), value("DarkValue", 390, 60) }),
        group("SkillWeapon", 120, 10, 460, 80, skills()),
        group("SkillFusionDerive", 120, 10, 460, 80, fusion),
    })
end
)lua";

// The parts are local functions, visible only within the Lua chunk that declares them. Joining
// them to the layout as one text puts both in the same chunk; loaded apart, the layout would find
// neither root nor label. They have to come first, as a Lua local is known just from its
// declaration on.
std::string withParts(const char* layout)
{
    return std::string(kLayoutParts) + layout;
}

// The layout with a text it reads by the name.
std::string withText(const char* name, const std::string& text, const char* layout)
{
    // Between the parts and the layout goes one more line, such as local ROOT_NAME = "pvp", so
    // that a single layout can serve for several texts. The text is placed between the quotes as
    // it is, so it must hold no quote, backslash or line break, and the name must be one that Lua
    // accepts and the layout reads.
    return std::string(kLayoutParts) + "local " + name + " = \"" + text + "\"\n" + layout;
}

// The avatar's status in its normal and its duel form, told apart by the root's name.
std::string avatarStatus(const std::string& rootName)
{
    // Both forms share their parts and places, so a change to kAvatarStatus reaches the normal and
    // the duel panel alike.
    return withText("ROOT_NAME", rootName, kAvatarStatus);
}

// The swords' pictures, the gacha's pickup's among them, each its blade over its name. The blade runs
// up the middle, between the marks in the icon's top corners.
void addSwordPictures(Files& files)
{
    // An icon's number decides its path and the word is what is painted on it. The numbers come
    // from the worlds that hand out the items, so an item and its picture cannot drift apart when
    // a number changes there.
    const std::pair<std::uint32_t, const char*> swords[] = {{EquipmentWorld::kHeldSword, "BRONZE"},
                                                            {EquipmentWorld::kSpareSword, "IRON"},
                                                            {GachaWorld::kPickupIcon, "HUNTER"}};
    for (const auto& [icon, word] : swords) {
        // As large as the icon's layout, 90 by 90, whose parts for the picture and its frame have
        // the same size.
        Canvas canvas(90, 90);
        canvas.fillRect(0, 0, 90, 90, {50, 60, 80, 255});
        canvas.fillRect(42, 6, 6, 40, {220, 220, 230, 255});
        // The guard is painted after the blade and covers its last 6 rows, since the blade runs
        // from y = 6 to 45 and the guard from 40 to 45. The guard's 30 pixels are centred on the
        // blade's middle at 45.
        canvas.fillRect(30, 40, 30, 6, {200, 160, 60, 255});
        paintCentredText(canvas, word, 45, kItemWordCentre, 2, kItemWordColour);
        // The path comes from the same function that other code can ask for it, so the naming rule
        // is kept in one place.
        files[weaponIconPath(icon)] = canvas.png();
    }
}

// The garage's count of an item shows a turning mark while it is asked for.
std::string loadingMark()
{
    constexpr int kTimeScale = 30;
    // A document of 40 by 40 with one movie clip, whose one layer holds a single static frame. The
    // layer belongs to the document and is reached through mutable_movieclip, so the frame is
    // added in place and nothing has to be put back before the document is serialized.
    qxan::data::Document document = testkit::flashDocument(40, 40, kTimeScale);
    testkit::addFrame(testkit::addLayer(*document.mutable_movieclip(), "mark", kTimeScale),
                      qxan::data::FRAME_TYPE_STATIC, 0, kTimeScale, kTimeScale);
    const std::vector<unsigned char> bytes = testkit::serialize(document);
    // The range constructor copies every byte. Building the string from a bare pointer would stop
    // at the first zero byte, and serialized documents can hold those.
    return std::string(bytes.begin(), bytes.end());
}

void addSelectScreen(Files& files)
{
    // From here on pictures and layouts are stored side by side; their order does not matter,
    // because nothing in this function reads the map and the paths differ.
    addSwordPictures(files);
    Canvas hunter(80, 80);
    hunter.fillRect(0, 0, 80, 80, {120, 60, 40, 255});
    paintCentredText(hunter, "HUNTER", 40, 40, 2, {250, 240, 200, 255});
    files["gui/common_base/icon/icon_job/jobicon001.png"] = hunter.png();
    // The category's mark is a small form of the sword icons: the same ground, blade and guard
    // colours on 40 by 40, without a word.
    Canvas swords(40, 40);
    swords.fillRect(0, 0, 40, 40, {50, 60, 80, 255});
    swords.fillRect(18, 4, 4, 26, {220, 220, 230, 255});
    swords.fillRect(12, 28, 16, 4, {200, 160, 60, 255});
    files["gui/common_base/icon/icon_item_category/bukiicon001.png"] = swords.png();
    // The screen and its armour page are separate files. The screen holds the tabs and an empty
    // pager of 720 by 600, and the page's root has the same size and so fills it.
    files["gui/Equipment/equipment_select.lua"] = withParts(kSelectScreen);
    files["gui/Equipment/equipment_select_armor.lua"] = withParts(kArmourPage);
    // The icon's layout reads the gift mark's path from GIFT_MARK, so the path is written in C++
    // alone and the layout follows if it changes.
    files["gui/Equipment/equipment_icon.lua"] = withText("GIFT_MARK", kGiftMark, kEquipmentIcon);
    // These pictures are placed by their middle, so their sizes have to fit the layout's numbers:
    // 90 by 90 at 45, 45 covers the icon exactly, and the level's band of 90 by 20 at 45, 10 lies
    // along its foot.
    files["gui/Equipment/locked.png"] = framePng(90, 90, {30, 30, 40, 255}, {90, 90, 100, 255});
    files["gui/Equipment/level_band.png"] = framePng(90, 20, {10, 10, 20, 255}, {10, 10, 20, 255});
    // The panels' layouts are stored under the paths that the panel classes declare themselves. If
    // a class changes its path the file moves along, whereas the paths written out around these
    // lines have to be changed by hand.
    files[jqv::StatusWindow::kLayoutFile] = withParts(kStatusWindow);
    files[jqv::AllStatusPanelImpl::kLayoutFile] = withParts(kAllStatus);
    files[jqv::AvatarStatusPanelImpl::kLayoutFile] = avatarStatus("ordinary");
    files[jqv::AvatarStatusPanelImpl::kPvPLayoutFile] = avatarStatus("pvp");
    files[jqv::SkillListImpl::kLayoutFile] = withParts(kSkillList);
    files[jqv::EquipmentSkillList::kRowLayoutFile] = withParts(kSkillRow);
    // The title's band is 680 wide because its buttons are its children and are placed in its own
    // measure: the right one starts at 530 and ends at 670. The avatar's ground of 200 by 250
    // matches the touch area laid over it.
    files["gui/Equipment/title_band.png"] = framePng(680, 80, {25, 40, 70, 255}, {200, 170, 80, 255});
    files["gui/Equipment/avatar_bg.png"] = framePng(200, 250, {35, 55, 90, 255}, {200, 170, 80, 255});
    // The left words must be those that kSelectScreen passes to its tab function, which joins them
    // into tab_armour_off.png and the like. The right ones are painted on the tab and may differ
    // freely.
    const std::pair<const char*, const char*> tabs[] = {
        {"job", "JOB"}, {"armour", "ARMOUR"}, {"aux", "AUX"}, {"shape", "SHAPE"}};
    for (const auto& [name, word] : tabs) {
        // Each tab needs both pictures, since the layout names one for its normal and one for its
        // selected state.
        files[std::string("gui/Equipment/tab_") + name + "_off.png"] = tabPng(word, false);
        files[std::string("gui/Equipment/tab_") + name + "_on.png"] = tabPng(word, true);
    }
}

// A row of the job page's abilities: its kind, its name and the level it opens at.
constexpr const char* kJobAbilityRow = R"lua(local gui = jqv.gui
local function label(name, x)
    return { guiType = gui.kGUI_LabelTTF, name = name, text = "", fontName = "Arial", fontSize = 22,
             position = {x, 20} }
end
function createRootWindow()
    return createGUIComponent({ guiType = gui.kGUI_Group, name = "root", isEnabledContentSize = true,
        contentSize = {600, 40}, anchor = {0, 0}, children = {
        label("TypenameValue", 80), label("NameValue", 300), label("LevelValue", 520),
        { guiType = gui.kGUI_Button, name = "AbilityDetail", position = {580, 20},
          normal = { guiType = gui.kGUI_SolidColorRectangle, colorRGBA = {30, 110, 120, 255},
                     isEnabledContentSize = true, contentSize = {30, 30} } },
    } })
end
)lua";

// The view switch's words for what the boards show: their values, their rates, their elements and
// their skills.
void addViewModeWords(Files& files)
{
    // The numbers in the names follow no order here: SKILLS is 01, while VALUES, RATES and
    // ELEMENTS are 03 to 05. A word belongs to its name, so the rows may be moved but the pairs
    // must stay together.
    const std::pair<const char*, const char*> modes[] = {{"soubi_cange_name03", "VALUES"},
                                                         {"soubi_cange_name04", "RATES"},
                                                         {"soubi_cange_name05", "ELEMENTS"},
                                                         {"soubi_cange_name01", "SKILLS"}};
    for (const auto& [name, word] : modes) {
        // The canvas is exactly as large as the word at scale 2, without a margin or a shadow. The
        // layout places the picture by its middle at 70, 25 on a button of 140 by 50, so words of
        // different lengths are all centred.
        Canvas canvas(textWidth(word, 2), textHeight(2));
        paintText(canvas, word, 0, 0, 2, {250, 245, 230, 255});
        files[std::string("gui/Equipment/") + name + ".png"] = canvas.png();
    }
}

// The elements' marks, each of its own colour.
void addElementIcons(Files& files)
{
    // The names fill the place in the element_icon_format of uiSettings, so they must be spelled
    // as the elements are there asked for. Besides the six elements that the filters offer there
    // are neutral and all, which have marks as well.
    const std::pair<const char*, Rgba> marks[] = {
        {"neutral", {200, 200, 200, 255}}, {"dark", {90, 40, 120, 255}}, {"light", {250, 240, 160, 255}},
        {"earth", {150, 110, 60, 255}},    {"fire", {230, 80, 30, 255}}, {"water", {40, 120, 230, 255}},
        {"wind", {80, 200, 120, 255}},     {"all", {240, 240, 240, 255}}};
    for (const auto& [name, colour] : marks) {
        Canvas canvas(24, 24);
        // The fill covers the whole canvas, so the mark is a plain square of 24 by 24 and its
        // colour alone tells the elements apart.
        canvas.fillRect(0, 0, 24, 24, colour);
        files[std::string("gui/element/") + name + ".png"] = canvas.png();
    }
}

} // namespace

std::string weaponIconPath(std::uint32_t icon)
{
    // The stem is used twice, as the folder and as the start of the file's name, giving
    // icon/item/wpn_N/wpn_N_icon.png, where N is what getStringFromS32 makes of the number. That
    // function takes a signed number, hence the cast from the unsigned icon.
    const std::string stem = "wpn_" + jqv::AvatarTrippleID::getStringFromS32(static_cast<int>(icon));
    std::string path = "icon/item/";
    path.append(stem).append("/").append(stem).append("_icon.png");
    return path;
}

// Each call builds and paints the whole set anew and gives it to the caller, who owns it. Nothing
// is kept between calls.
Files equipmentWindows()
{
    Files files;
    addSelectScreen(files);
    addFiles(files, equipmentPages());
    // The change screen leaves a frame of 592 by 118 for the slot's item, and the board's root has
    // just that size. The list below is 592 wide too, so one board layout suits both.
    files["gui/Equipment/equipment_change.lua"] = withParts(kChangeScreen);
    files["gui/Equipment/equipment_board.lua"] = withParts(kBoard);
    // The board's ground and its selection mark are both centred at 296, 59 and must keep the
    // board's full size to meet its edges.
    files["gui/Equipment/board_bg.png"] = framePng(592, 118, {30, 45, 80, 255}, {120, 130, 160, 255});
    // The mark lies over the board and its icon, so it is made as a border in one colour, with no
    // fill colour as the framed plates have; a filled plate would hide what it marks.
    files["gui/Equipment/board_selected.png"] = borderPng(592, 118, {240, 200, 60, 255});
    files["gui/Equipment/mark_equipped.png"] = framePng(30, 20, {200, 60, 60, 255}, {240, 200, 60, 255});
    files["gui/garage/stock_loading/loading02.qxan"] = loadingMark();
    addFiles(files, equipmentDetailWindows());
    addViewModeWords(files);
    // The automatic pick's titles carry their words over the plain pictures.
    for (auto& [path, bytes] : equipmentSaleWindows()) {
        files[path] = std::move(bytes);
    }
    // Stored without withParts, because this text declares gui and a label function of its own,
    // which takes just a name and an x.
    files["gui/job/job_ability_row.lua"] = kJobAbilityRow;
    addElementIcons(files);
    // equipmentTexts returns finished JSON text, while the three functions after it return Json
    // values that are still to be dumped here.
    files["json_resource/equipment_texts.json"] = equipmentTexts();
    files["json_resource/equipment_ui_settings.json"] = uiSettings().dump();
    files["json_resource/equipment_sort_type_infos.json"] = sortLabels().dump();
    files["json_resource/equipment_filter_type_labels.json"] = filterLabels().dump();
    return files;
}

} // namespace vardel::localworld
