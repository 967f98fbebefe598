/*
 * Builds a map from path to file contents that gives the sixth sense screens their settings,
 * labels, Lua layouts and pictures. sixthSenseWindows is the one entry: it dumps the three JSON
 * documents, joins the page layouts to their common Lua parts, paints the pictures on canvases and
 * returns the whole map. The pieces meet through strings and sizes: a path or format in the JSON
 * or in a layout has to spell the key its picture is stored under, so a change on one side needs
 * the same change on the other. Canvas y counts down from the top, while the layouts' y counts up
 * from the bottom.
 */
#include "localworld/SixthSenseWindows.h"

#include "localworld/Canvas.h"
#include "localworld/EquipmentWindows.h"
#include "localworld/Pictures.h"
#include "localworld/PixelFont.h"
#include "localworld/SixthSenseWorld.h"

#include "sixth_sense/ui/layout/EquippedItemLayout.h"
#include "sixth_sense/ui/layout/page/SelectGroupPageLayout.h"
#include "sixth_sense/ui/layout/page/SelectItemPageLayout.h"
#include "sixth_sense/ui/layout/window/ItemDetailWindowLayout.h"

#include "base/json11/Json.h"
#include "game/testing/resource/NumberSheetFiles.h"

#include <cstdint>
#include <string>
#include <utility>

namespace vardel::localworld {

namespace {

using json11::Json;

// One constant for both uses: settings() names this path for the level digits and
// sixthSenseWindows() stores the number sheet under it, so the two cannot drift apart.
constexpr const char* kLevelDigits = "gui/sixth_sense/level/digits.bss";

// The formats here are filled with numbers or names to make a path, and the result has to match a
// key in sixthSenseWindows(). The coin's format with 0, 0 and 7 gives
// gui/sixth_sense/coin/000_000_007.png, and the banner's with 001_002_00003 gives
// gui/sixth_sense/banner/001_002_00003.png; both are stored there.
Json settings()
{
    // Carries three channels and no alpha, unlike the Rgba colours the pictures are painted with.
    const auto colour = [](int r, int g, int b) { return Json::object{{"r", r}, {"g", g}, {"b", b}}; };
    const auto size = [](int width, int height) {
        return Json::object{{"width", width}, {"height", height}};
    };
    // Sizes here repeat those of the pictures: 600 by 120 is the canvas of banner(), and 100 by
    // 100 is icon_bg.png. The icon's margins leave no slack for larger marks: the coin's centre at
    // 12 with half its width, 10, starts 2 pixels inside the edge, while the tick's 12 less its
    // half of 12 and the digits' bottom 15 less their half of 15 end exactly on it.
    return Json::object{
        {"sixth_sense_ui_settings",
         Json::object{
             {"target_rarity", 3},
             {"max_level", 10},
             {"disabled_color", colour(100, 110, 120)},
             {"status_normal_color", colour(250, 250, 250)},
             {"status_highlight_color", colour(120, 240, 120)},
             {"status_empty_color", colour(128, 128, 128)},
             {"status_empty_text", "---"},
             {"skill_name_format", "%s (%u/%u)"},
             {"skill_unreleased_text", "Locked"},
             {"background_setting", Json::object{{"path", "gui/sixth_sense/background.png"}}},
             {"group_banner_setting", Json::object{{"scale", 1.0},
                                                   {"size", size(600, 120)},
                                                   {"format", "gui/sixth_sense/banner/%s.png"}}},
             {"element_settings",
              Json::array{Json::object{{"id", 0}, {"path", "gui/sixth_sense/element_0.png"}}}},
             {"item_icon_setting",
              Json::object{
                  {"background_path", "gui/sixth_sense/icon_bg.png"},
                  {"background_material_format", "gui/sixth_sense/material/%s.png"},
                  {"base_icon_path", "gui/sixth_sense/icon_base.png"},
                  {"size", size(100, 100)},
                  // The marks are centred on their margins' points: each margin is at least half its
                  // mark, the coin's 20, the tick's 24 and the level digits' 30, so that the marks lie
                  // whole on the icon.
                  {"coin_icon", Json::object{{"format", "gui/sixth_sense/coin/%03u_%03u_%03u.png"},
                                             {"anchor", Json::object{{"top", 12}, {"left", 12}}}}},
                  {"selected_icon", Json::object{{"path", "gui/sixth_sense/selected.png"},
                                                 {"anchor", Json::object{{"top", 12}, {"right", 12}}}}},
                  {"level_icon", Json::object{{"anchor", Json::object{{"bottom", 15}, {"right", 7}}}}},
                  {"rarity_impossible_icon", Json::array{}},
                  {"element_impossible_icon", Json::array{}}}},
             {"level_icon_settings",
              Json::array{Json::object{{"level", 1}, {"path", kLevelDigits}, {"padding", 0}}}},
             {"ability_icon_setting", Json::object{{"format", "gui/sixth_sense/ability/%03u_%03u_%05u.png"},
                                                   {"max_size", size(200, 40)}}},
             {"ability_status_settings",
              Json::array{Json::object{{"name", "attack"}, {"format", "ATK +%d"}}}},
             {"animation_settings",
              Json::object{{"ability_normal_time_scale", 0.5}, {"ability_complete_time_scale", 1.0}}}}}};
}

// The default is given by name and refers to an entry of the list above it, here the first one, so
// renaming that entry means renaming the default too.
Json filterLabels()
{
    return Json::object{
        {"sixth_sense_filter_labels",
         Json::array{
             Json::object{{"name", "anything"}, {"line", "All"}, {"path", ""}, {"selected", "All"}},
             Json::object{
                 {"name", "equipable"}, {"line", "Equipable"}, {"path", ""}, {"selected", "Equipable"}}}},
        {"default", Json::object{{"name", "anything"}}}};
}

// Unlike the filter's, this default is split into a name and a mode: "level" and "greater" joined
// by an underscore spell level_greater, the second entry, shown as "Level down". A new sort key
// therefore wants its pair of entries named in the same pattern.
Json sortLabels()
{
    return Json::object{{"sixth_sense_sort_labels", Json::array{Json::object{{"name", "level_less"},
                                                                             {"line", "Level up"},
                                                                             {"path", ""},
                                                                             {"selected", "Level up"}},
                                                                Json::object{{"name", "level_greater"},
                                                                             {"line", "Level down"},
                                                                             {"path", ""},
                                                                             {"selected", "Level down"}}}},
                        {"default", Json::object{{"name", "level"}, {"mode", "greater"}}}};
}

// The equipment screen's panel of the equipped sixth sense: its icon and its name.
constexpr const char* kEquippedPanel = R"lua(local gui = jqv.gui
function createRootWindow()
    return createGUIComponent({ guiType = gui.kGUI_Group, name = "root", isEnabledContentSize = true,
        contentSize = {400, 110}, anchor = {0, 0}, children = {
        { guiType = gui.kGUI_Image, name = "sealed_background", resource = "gui/sixth_sense/sealed.png",
          position = {200, 55} },
        { guiType = gui.kGUI_Group, name = "interface", isEnabledContentSize = true, contentSize = {400, 110},
          anchor = {0, 0}, children = {
            { guiType = gui.kGUI_Image, name = "normal_background", resource = "gui/sixth_sense/panel.png",
              position = {200, 55} },
            { guiType = gui.kGUI_Image, name = "available_skill_background",
              resource = "gui/sixth_sense/panel_lit.png", position = {200, 55} },
            { guiType = gui.kGUI_Group, name = "icon_frame", position = {55, 55} },
            { guiType = gui.kGUI_LabelTTF, name = "label", text = "", fontName = "Arial", fontSize = 26,
              position = {250, 70} },
            { guiType = gui.kGUI_Image, name = "element_icon_0", position = {380, 90} },
        } },
    } })
end
)lua";

// The parts the pages are built from.
constexpr const char* kPageParts = R"lua(local gui = jqv.gui
local function label(name, x, y, size, text)
    return { guiType = gui.kGUI_LabelTTF, name = name, text = text or "", fontName = "Arial",
             fontSize = size or 24, position = {x, y} }
end
local function button(name, x, y, w, h, caption, captionName)
    return { guiType = gui.kGUI_Button, name = name, position = {x, y}, anchor = {0, 0},
             normal = { guiType = gui.kGUI_SolidColorRectangle, colorRGBA = {30, 110, 120, 255},
                        isEnabledContentSize = true, contentSize = {w, h}, anchor = {0, 0} },
             normalLabel = { guiType = gui.kGUI_LabelTTF, name = captionName, text = caption or "",
                             fontName = "Arial", fontSize = 24, position = {w / 2, h / 2} } }
end
local function group(name, x, y, w, h, children)
    return { guiType = gui.kGUI_Group, name = name, position = {x, y}, anchor = {0, 0},
             isEnabledContentSize = true, contentSize = {w, h}, children = children or {} }
end
local function page(name, children)
    table.insert(children, 1, { guiType = gui.kGUI_Image9Slice, name = "board",
        resource = "gui/common_base/panel.png", sliceSize = {680, 1064}, position = {20, 20}, anchor = {0, 0} })
    return createGUIComponent({ guiType = gui.kGUI_Group, name = name, isEnabledContentSize = true,
                                contentSize = {720, 1104}, anchor = {0, 0}, children = children })
end
)lua";

// The first page: the groups' banners under the title.
constexpr const char* kGroupPage = R"lua(
function createRootWindow()
    return page("root", {
        group("group_title", 20, 1000, 680, 80, { label("title", 340, 40, 32, "SIXTH SENSE") }),
        button("button_back", 40, 1010, 140, 60, "Back"),
        { guiType = gui.kGUI_Scroller, name = "list_view", position = {360, 500},
          isEnabledContentSize = true, contentSize = {600, 860} },
    })
end
)lua";

// The second page: the group's banner, the sixth senses in a grid, the list's filter and sort.
constexpr const char* kItemPage = R"lua(
function createRootWindow()
    return page("root", {
        group("group_title", 20, 1000, 680, 80, { label("title", 340, 40, 32, "CHOOSE A SIXTH SENSE") }),
        button("button_back", 40, 1010, 140, 60, "Back"),
        group("group_banner_frame", 60, 60, 600, 120),
        { guiType = gui.kGUI_Image, name = "image_empty_text", resource = "gui/sixth_sense/none.png",
          position = {360, 500} },
        { guiType = gui.kGUI_GridView, name = "list_view", position = {90, 200}, anchor = {0, 0},
          isEnabledContentSize = true, contentSize = {540, 520}, columnMax = 5 },
        group("list_setting", 60, 920, 600, 60, {
            button("button_filter", 0, 0, 240, 60, "", "filter_text"),
            button("button_sort", 260, 0, 240, 60, "", "sort_text"),
            group("button_sort_change", 520, 0, 60, 60) }),
    })
end
)lua";

// A sixth sense's detail: its name, its item, its abilities by level and its status, with its buttons.
constexpr const char* kDetailWindow = R"lua(
function createRootWindow()
    local icons, labels, frames = {}, {}, {}
    for row = 0, 2 do
        icons[#icons + 1] = group("group_ability_icon_" .. row, 40, 200 - row * 60, 60, 50, {
            { guiType = gui.kGUI_Image, name = "image_base", position = {30, 25} },
            { guiType = gui.kGUI_Image, name = "image_ability", position = {30, 25} } })
        labels[#labels + 1] = label("ability_label_" .. row, 300, 225 - row * 60, 22)
        frames[#frames + 1] = group("ability_level_icon_frame_" .. row, 500, 200 - row * 60, 60, 50)
    end
    return createGUIComponent({ guiType = gui.kGUI_Group, name = "root", isEnabledContentSize = true,
        contentSize = {640, 960}, anchor = {0, 0}, children = {
        group("group_all_layout", 0, 0, 640, 960, {
            { guiType = gui.kGUI_Image9Slice, name = "frame", resource = "gui/common_base/panel.png",
              sliceSize = {600, 900}, position = {20, 30}, anchor = {0, 0} },
            group("window_content_size_0", 20, 30, 600, 900),
            group("window_content_size_1", 20, 230, 600, 500),
            group("group_content_layout", 20, 200, 600, 700, {
                label("label_item_name", 300, 690, 30),
                group("group_ability", 0, 300, 600, 300, {
                    group("group_item_icon", 250, 250, 100, 100),
                    group("group_ability_icon", 0, 0, 600, 260, icons),
                    group("group_ability_label", 0, 0, 600, 260, labels),
                    group("group_ability_level_icon_frame", 0, 0, 600, 260, frames) }),
                group("group_status", 20, 120, 560, 160),
                group("group_skill_names", 20, 20, 560, 90) }),
            group("group_buttons", 20, 50, 600, 80, {
                button("button_skill_detail", 10, 0, 130, 60, "Skills"),
                button("button_close", 150, 0, 130, 60, "Close"),
                button("button_detach", 290, 0, 130, 60, "Remove"),
                button("button_change", 430, 0, 160, 60, "Equip") }),
        }) } })
end
)lua";

// A group's banner: its name on its colour.
std::string banner(const std::string& name, const Rgba& colour)
{
    // The canvas has the size that settings() gives as the group banner's and that the item page's
    // group_banner_frame reserves; all three have to change together.
    Canvas canvas(600, 120);
    canvas.fillRect(0, 0, 600, 120, colour);
    // Painted after the full fill, which would otherwise cover it: a strip 6 pixels high along the
    // top edge, in a shade of the same colour.
    canvas.fillRect(0, 0, 600, 6, shaded(colour, 60));
    // The text is centred on half the canvas, 300 of 600 and 60 of 120. A long name is not
    // measured here, so its width has to be kept within the banner by whoever picks it.
    paintCentredText(canvas, name, 300, 60, 6, {250, 240, 220, 255}, {40, 20, 10, 255});
    return canvas.png();
}

// A sixth sense's charm: its orb over its word, both clear of the level digit that the icon shows at
// its foot on the right.
std::string charmPng(const std::string& word)
{
    constexpr int kSize = 90;
    Canvas charm(kSize, kSize);
    // An opaque fill over the full 90 by 90, the same size as the empty slot's picture, is what
    // lets the charm hide the slot beneath it.
    charm.fillRect(0, 0, kSize, kSize, {60, 40, 30, 255});
    // With its centre at 27 and a radius of 19, the orb spans 8 to 46 from the top, so the word's
    // upper edge has to stay below 46.
    charm.fillCircle(kSize / 2, 27, 19, {230, 120, 50, 255});
    // The highlight sits up and to the left of the orb's centre, at 39, 21. That is about 8.5
    // pixels off, and with its radius of 6 it reaches 14.5, still inside the orb's 19.
    charm.fillCircle(kSize / 2 - 6, 21, 6, {250, 180, 110, 255});
    paintCentredText(charm, word, kSize / 2, kItemWordCentre, 2, kItemWordColour);
    return charm.png();
}

// The sixth sense's coin, marked on its icon's corner.
std::string coinPng()
{
    constexpr int kSize = 20;
    const Rgba gold{240, 190, 50, 255};
    Canvas coin(kSize, kSize);
    // Three discs from the largest to the smallest, since each is painted over the last: radius 9
    // for the rim, 7 for the face, which leaves a rim of 2 pixels, and 2 for the glint. In another
    // order the rim would bury the rest.
    coin.fillCircle(kSize / 2, kSize / 2, kSize / 2 - 1, shaded(gold, -60));
    coin.fillCircle(kSize / 2, kSize / 2, kSize / 2 - 3, gold);
    coin.fillCircle(kSize / 2 - 2, kSize / 2 - 2, 2, shaded(gold, 60));
    return coin.png();
}

// An icon's base, seen where no sixth sense is equipped: the equipment's empty slot, a dark square with
// a small framed plate in its middle. A charm covers it whole.
std::string emptySlotPng()
{
    constexpr int kSize = 90;
    constexpr int kPlate = 40;
    // Centres the plate: (90 - 40) / 2 = 25 pixels on each side. The difference has to stay even,
    // or the division drops a half and the plate sits off the middle.
    constexpr int kInset = (kSize - kPlate) / 2;
    Canvas slot(kSize, kSize);
    slot.fillRect(0, 0, kSize, kSize, {20, 30, 50, 255});
    slot.fillRect(kInset, kInset, kPlate, kPlate, {210, 170, 60, 255});
    // The inner fill starts 3 pixels further in and is 6 smaller, 34 by 34, so that 3 pixels of
    // the plate stay visible on all four sides as its frame.
    slot.fillRect(kInset + 3, kInset + 3, kPlate - 6, kPlate - 6, {50, 70, 110, 255});
    return slot.png();
}

// The mark of a picked sixth sense: a white tick on a green disc.
std::string tickPng()
{
    constexpr int kSize = 24;
    Canvas tick(kSize, kSize);
    // A radius of 11 on a canvas of 24 keeps the disc a little inside its edges. The size itself
    // is tied to the selected icon's margin of 12 in settings(), which is just half of it.
    tick.fillCircle(kSize / 2, kSize / 2, kSize / 2 - 1, {60, 170, 80, 255});
    // The two strokes share the point 10, 16, the tick's lowest, so they join without a gap: a
    // short one down from the left, then a long one up to the right. Move that point in both lines
    // or in neither.
    tick.fillLine(6, 12, 10, 16, 1, {250, 250, 250, 255});
    tick.fillLine(10, 16, 17, 7, 1, {250, 250, 250, 255});
    // Comes last, once the disc and both strokes are on the canvas.
    tick.outline(-70);
    return tick.png();
}

// The strike ability's picture: a blade on a blue disc.
std::string strikeAbilityPng()
{
    constexpr int kSize = 32;
    Canvas ability(kSize, kSize);
    ability.fillCircle(kSize / 2, kSize / 2, kSize / 2 - 1, {40, 90, 170, 255});
    // The blade runs from the lower left to the upper right, inside the disc's radius of 15 around
    // 16, 16.
    ability.fillLine(9, 23, 22, 9, 2, {225, 230, 240, 255});
    // The short guard crosses the blade near 11, 21 and lies over it because it is painted later.
    ability.fillLine(8, 18, 14, 24, 1, {210, 170, 60, 255});
    ability.outline(-70);
    return ability.png();
}

} // namespace

// Every call builds the whole set anew and hands it to the caller; nothing is cached. The map is
// keyed by path, so storing a path a second time replaces the earlier contents without a word.
Files sixthSenseWindows()
{
    Files files;
    files["json_resource/sixth_sense_ui_settings.json"] = settings().dump();
    files["json_resource/sixth_sense_filter_labels.json"] = filterLabels().dump();
    files["json_resource/sixth_sense_sort_labels.json"] = sortLabels().dump();
    // Stored without kPageParts, since this layout declares its own gui and uses none of the
    // common helpers.
    files[jqv::sixth_sense::EquippedItemLayout::kLayoutFile] = kEquippedPanel;
    const Rgba navy{30, 40, 90, 255};
    const Rgba ember{200, 90, 40, 255};
    files["gui/sixth_sense/background.png"] = plainPng(256, 128, navy);
    files["gui/sixth_sense/banner/001_002_00003.png"] = banner("EMBERS", ember);
    // kPageParts has to come first: its helpers are Lua locals, which only the code after them in
    // the same chunk can see. The conversion to std::string is needed as well, for two character
    // pointers cannot be added.
    files[jqv::sixth_sense::SelectGroupPageLayout::kLayoutFile] = std::string(kPageParts) + kGroupPage;
    files[jqv::sixth_sense::SelectItemPageLayout::kLayoutFile] = std::string(kPageParts) + kItemPage;
    files[jqv::sixth_sense::ItemDetailWindowLayout::kLayoutFile] = std::string(kPageParts) + kDetailWindow;
    // The name is the coin icon's format in settings() filled with 0, 0 and 7, so a coin of
    // another number needs a picture of its own here.
    files["gui/sixth_sense/coin/000_000_007.png"] = coinPng();
    // A further sixth sense takes one more pair here: its number and the word painted on its
    // charm.
    const std::pair<std::uint32_t, const char*> charms[] = {{SixthSenseWorld::kEmberSense, "EMBER"},
                                                            {SixthSenseWorld::kTideSense, "TIDE"}};
    for (const auto& [sense, word] : charms) {
        // The icon is stored under the path of the sense's item, not of the sense. Two senses
        // sharing an item would share the key, and the later word would win.
        files[weaponIconPath(SixthSenseWorld::itemOf(sense))] = charmPng(word);
    }
    // Shown by the item page as image_empty_text; the text is centred on half of the 300 by 40
    // canvas.
    Canvas none(300, 40);
    paintCentredText(none, "NO SIXTH SENSE", 150, 20, 3, {200, 200, 200, 255});
    files["gui/sixth_sense/none.png"] = none.png();
    // At 100 by 100 it fills the icon size from settings(), 5 pixels more on each side than the 90
    // by 90 charm, slot and material pictures when they are centred on it.
    files["gui/sixth_sense/icon_bg.png"] = plainPng(100, 100, {60, 60, 60, 255});
    files["gui/sixth_sense/icon_base.png"] = emptySlotPng();
    // The name fills the %s of background_material_format in settings() with 000_000_00009.
    files["gui/sixth_sense/material/000_000_00009.png"] = plainPng(90, 90, {0, 90, 90, 255});
    files["gui/sixth_sense/selected.png"] = tickPng();
    files["gui/sixth_sense/element_0.png"] = plainPng(16, 16, {200, 200, 200, 255});
    // Matches ability_icon_setting's format filled with 0, 0 and 7, where the last number is
    // padded to five digits, not three as in the coin's. The 32 by 32 picture fits within that
    // setting's maximum of 200 by 40.
    files["gui/sixth_sense/ability/000_000_00007.png"] = strikeAbilityPng();
    // This and the next two are the equipped panel's backgrounds. Each has the panel's own 400 by
    // 110 and is placed at 200, 55, its middle, so each covers it exactly; another size would
    // leave a border or spill over.
    files["gui/sixth_sense/sealed.png"] = plainPng(400, 110, {40, 40, 40, 255});
    files["gui/sixth_sense/panel.png"] = plainPng(400, 110, navy);
    files["gui/sixth_sense/panel_lit.png"] = plainPng(400, 110, {50, 70, 140, 255});
    // The sheet and its texture are a pair in one folder: the sheet goes under the path that
    // settings() names, the texture beside it under the same base name.
    files[kLevelDigits] = numbersheets::sheetFile(numbersheets::digits());
    files["gui/sixth_sense/level/digits.dds"] = digitsTexture();
    return files;
}

} // namespace vardel::localworld
