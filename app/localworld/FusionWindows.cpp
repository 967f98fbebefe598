/*
 * Builds in memory the files that the client's grow fusion windows open: Lua layouts, painted PNG
 * pictures and one JSON of texts. fusionWindows gathers them by path; layout puts the shared Lua
 * helpers before each script, addPictures paints into the same collection, and fusionTexts
 * supplies the words. The parts meet by name: a script names a picture by its path and the client
 * finds a script's parts by their names, so a name changed on one side must change on the other.
 * Nothing is kept between calls.
 */
#include "localworld/FusionWindows.h"

#include "localworld/Canvas.h"
#include "localworld/EquipmentWindows.h"
#include "localworld/LayoutParts.h"
#include "localworld/Pictures.h"
#include "localworld/PixelFont.h"

#include "item_fusion/FusionStatusView.h"
#include "item_fusion/grow/FusionGrowBaseItem.h"
#include "item_fusion/grow/FusionGrowConfirm.h"
#include "item_fusion/grow/FusionGrowExpGauge.h"
#include "item_fusion/grow/FusionGrowMaterialSelect.h"
#include "item_fusion/grow/FusionGrowResult.h"
#include "item_fusion/grow/FusionGrowResultExpGauge.h"

#include "base/json11/Json.h"
#include "game/testing/flash/FlashDocumentFixtures.h"

#include <string>
#include <utility>
#include <vector>

namespace vardel::localworld {

namespace {

using json11::Json;

// Besides the common parts and the captions: a part kept to the top (or the foot) of the panel that
// grows under it.
constexpr const char* kFusionParts = R"lua(
local plainButton = button
local function button(name, x, y, w, h, caption)
    local part = plainButton(name, x, y, w, h, caption)
    part.normalLabel.position = {w / 2, h / 2}
    return part
end
local function fromTop(part, top)
    part.anchorStyles = { anchor = {gui.kTop}, top = top }
    return part
end
local function fromFoot(part, bottom)
    part.anchorStyles = { anchor = {gui.kBottom}, bottom = bottom }
    return part
end
local function row(name, more)
    return group(name, 0, 0, more)
end
local function tab(name, x, word)
    return { guiType = gui.kGUI_Tab, name = name, position = {x, 0},
             normal = { guiType = gui.kGUI_Image, resource = "gui/fusion/grow/tab_" .. word .. "_off.png" },
             selected = { guiType = gui.kGUI_Image, resource = "gui/fusion/grow/tab_" .. word .. "_on.png" },
             disabled = { guiType = gui.kGUI_Image, resource = "gui/fusion/grow/tab_" .. word .. "_off.png" } }
end
local function captioned(name, x, y, w, h)
    local part = button(name, x, y, w, h, "")
    part.normalLabel.fontSize = 22
    return part
end
)lua";

// The material selection: the item to grow on top, the bag's materials below, the count chosen and
// the fusion's button at the foot.
constexpr const char* kMaterialSelect = R"lua(
function createRootWindow()
    return root("root", 720, 1104, {
        panel("board", 20, 20, 680, 1064),
        picture("imageTitle", 360, 1050, "gui/fusion/grow/title_grow.png"),
        button("btnReturn", 40, 990, 140, 50, "Back"),
        caption("baseTitle", 360, 965, 22, "THE ITEM TO GROW"),
        group("baseItem", 60, 740, { isEnabledContentSize = true, contentSize = {600, 200}, anchor = {0, 0} }),
        { guiType = gui.kGUI_TabBar, name = "tabBarItemList", position = {40, 670}, contentSize = {480, 56},
          children = { tab("tabWeapon", 75, "weapon"), tab("tabProtector", 235, "protector"),
                       tab("tabAuxiliary", 395, "accessory") } },
        group("groupItemListSetting", 40, 610, {
            isEnabledContentSize = true, contentSize = {640, 50}, anchor = {0, 0},
            children = { captioned("btnSort", 0, 0, 200, 50), captioned("btnFilter", 220, 0, 200, 50),
                         group("groupSortChange", 440, 0, { isEnabledContentSize = true,
                                                            contentSize = {60, 50}, anchor = {0, 0} }),
                         button("btnViewModeSwitch", 520, 0, 120, 50, "") } }),
        image("imageViewMode", 620, 635),
        { guiType = gui.kGUI_ScrollArea, name = "ListScroll", position = {64, 100}, anchor = {0, 0},
          isEnabledContentSize = true, contentSize = {592, 490} },
        scroller("equipment_scroller", 360, 345, 592, 490),
        button("btnBastSelect", 40, 30, 160, 56, "Auto"),
        caption("countTitle", 290, 58, 22, "CHOSEN"),
        label("labelSelectCount", 370, 58, 26),
        caption("countOf", 400, 58, 26, "/"),
        label("labelSelectLimit", 430, 58, 26),
        button("btnDecision", 480, 30, 200, 56, "Fuse"),
        picture("imageDecisionBtnMeaningless", 580, 58, "gui/fusion/grow/meaningless.png"),
    })
end
)lua";

// The item to grow: its board, its gauge and the price of the materials chosen.
constexpr const char* kBaseItem = R"lua(
function createRootWindow()
    return root("root", 600, 200, {
        image("BoardBackground", 300, 100),
        group("groupEquipmentRecord", 4, 78, { isEnabledContentSize = true, contentSize = {592, 118},
                                               anchor = {0, 0} }),
        { guiType = gui.kGUI_Button, name = "TouchButton", position = {0, 0}, anchor = {0, 0},
          normal = { guiType = gui.kGUI_SolidColorRectangle, colorRGBA = {0, 0, 0, 0},
                     isEnabledContentSize = true, contentSize = {600, 200}, anchor = {0, 0} } },
        group("groupGauge", 10, 8, { isEnabledContentSize = true, contentSize = {400, 60}, anchor = {0, 0} }),
        caption("poroTitle", 500, 58, 20, "PORO"),
        label("labelPoro", 500, 28, 26),
        picture("imageExp", 440, 178, "gui/fusion/grow/exp_bonus.png"),
        image("imageOptionRelease", 540, 178),
        image("imageSkillGrowNativeChance", 560, 178),
        image("imageSkillGrowDistributableChance", 580, 178),
        group("groupNoticeArea", 420, 150, { isEnabledContentSize = true, contentSize = {100, 40},
                                              anchor = {0, 0} }),
    })
end
)lua";

// The gauge of the item to grow: its experience now, what the materials add, the level it reaches.
constexpr const char* kExpGauge = R"lua(
function createRootWindow()
    local fromLeft = function(part)
        part.anchor = {0, 0.5}
        return part
    end
    local bar = function(name, resource)
        return fromLeft(picture(name, 10, 22, resource))
    end
    -- The row sets each word at the end of the one before, so a word hangs from its left end; the row
    -- starts where the bars do.
    return root("root", 400, 60, {
        picture("gaugeFrame", 200, 22, "gui/fusion/grow/gauge_frame.png"),
        bar("imageExpPlus", "gui/fusion/grow/gauge_plus.png"),
        bar("imageExp", "gui/fusion/grow/gauge_now.png"),
        group("groupExpValue", 10, 48, { groupAlign = gui.Group.kAlignHorizontal, gap = 8, anchor = {0, 0.5},
              children = { fromLeft(caption("nextTitle", 0, 0, 18, "NEXT")),
                           fromLeft(label("labelExpRemain", 0, 0, 18)),
                           group("groupPlus", 0, 0, { groupAlign = gui.Group.kAlignHorizontal, gap = 10,
                                 children = { fromLeft(caption("plusSign", 0, 0, 18, "+")),
                                              fromLeft(label("labelExpPlus", 0, 0, 18)) } }) } }),
        group("groupLvFrame", 330, 48, { children = {
            picture("imageLvBG", 0, 0, "gui/fusion/grow/level_band.png"),
            group("groupLv", 0, 0, { groupAlign = gui.Group.kAlignHorizontal, gap = 6,
                  children = { caption("lvTitle", 0, 0, 18, "Lv"), label("labelLvNow", 0, 0, 18),
                               caption("lvArrow", 0, 0, 18, "to"), label("labelLvNext", 0, 0, 18) } }) } }),
    })
end
)lua";

// The confirmation: the item to grow with what it gains, the materials' icons, the poro before and
// after paying.
constexpr const char* kConfirm = R"lua(
function createRootWindow()
    return root("root", 720, 1104, {
        group("groupBase", 40, 150, { isEnabledContentSize = true, contentSize = {640, 800}, anchor = {0, 0},
              children = {
            panel("confirmBoard", 0, 0, 640, 800),
            caption("confirmTitle", 320, 765, 28, "GROW THIS ITEM?"),
            group("groupBaseItem", 20, 530, { isEnabledContentSize = true, contentSize = {600, 200},
                                               anchor = {0, 0} }),
            picture("imageArrow", 320, 490, "gui/fusion/grow/arrow.png"),
            picture("imageArrowFront", 320, 490, "gui/fusion/grow/arrow.png"),
            caption("materialsTitle", 320, 445, 22, "MATERIALS"),
            group("groupMaterialList", 38, 240, { groupAlign = gui.Group.kAlignVertical, gap = 5,
                                                   isEnabledContentSize = true, contentSize = {564, 193},
                                                   anchor = {0, 0} }),
            caption("poroTitle", 110, 190, 24, "PORO"),
            label("labelBeforeMoney", 250, 190, 26),
            caption("poroArrow", 360, 190, 24, "to"),
            label("labelAfterMoney", 470, 190, 26),
            button("btnNo", 40, 40, 260, 70, "Cancel"),
            button("btnYes", 340, 40, 260, 70, "Fuse") } }),
    })
end
)lua";

// The result: the grown item's icon beside its gauge, the status rows that changed, the skills, and
// the close button at the foot of the panel as it grows. The panel starts as tall as the icon and the
// gauge; each stage adds its own height, the last the end area's.
constexpr const char* kResult = R"lua(
function createRootWindow()
    local background = { guiType = gui.kGUI_Image9Slice, name = "image9BG", resource = "gui/common_base/panel.png",
                         sliceSize = {600, 200}, position = {300, 200}, anchor = {0.5, 1} }
    return root("root", 720, 1104, {
        fromTop(group("groupRoot", 360, 0, { isEnabledContentSize = true, contentSize = {600, 200},
                                            anchor = {0.5, 1}, children = {
            fromTop(background, 0),
            fromTop(caption("resultTitle", 300, 0, 28, "GROWN!"), 30),
            fromTop(group("groupItemIcon", 30, 0, { isEnabledContentSize = true, contentSize = {90, 90},
                                                    anchor = {0, 1} }), 60),
            fromTop(group("groupExp", 150, 0, { isEnabledContentSize = true, contentSize = {420, 90},
                                                anchor = {0, 1} }), 60),
            fromTop(picture("imageLineStatus", 300, 0, "gui/fusion/grow/line.png"), 170),
            fromTop(group("groupStatus", 150, 0, { isEnabledContentSize = true, contentSize = {300, 0},
                                                   anchor = {0, 1} }), 235),
            fromTop(picture("imageLineSkill", 300, 0, "gui/fusion/grow/line.png"), 170),
            fromTop(group("groupSkill", 300, 0, { anchor = {0.5, 1} }), 235),
            fromTop(button("btnSkip", 470, 0, 110, 44, "Skip"), 10),
            fromFoot({ guiType = gui.kGUI_Image9Slice, name = "imageEndBtnArea", resource = "gui/fusion/grow/end_area.png",
                       sliceSize = {560, 26}, position = {300, 0}, anchor = {0.5, 0} }, 80),
            fromFoot(button("btnEndClose", 200, 0, 200, 60, "OK"), 16),
            fromFoot(button("btnEndOption", 200, 0, 200, 60, "Options"), 16) } }), 150),
    })
end
)lua";

// The result's gauge: the experience gained, the bar filling level by level between the level before
// and the level after, flashing at each level gained.
constexpr const char* kResultGauge = R"lua(
function createRootWindow()
    local bar = picture("imageExp", 18, 42, "gui/fusion/grow/gauge_now.png")
    bar.anchor = {0, 0.5}
    return root("root", 420, 90, {
        label("labelGetExp", 120, 75, 24),
        picture("imageLevelUpBack", 330, 75, "gui/fusion/grow/level_up_back.png"),
        picture("imageLevelUp", 330, 75, "gui/fusion/grow/level_up.png"),
        picture("gaugeFrame", 210, 42, "gui/fusion/grow/gauge_frame.png"),
        bar,
        picture("imageFrame", 210, 42, "gui/fusion/grow/gauge_flash.png"),
        label("labelBeforeExp", 50, 12, 20),
        caption("levelArrow", 210, 12, 20, "to"),
        label("labelAfterExp", 370, 12, 20),
    })
end
)lua";

// The status rows: each value's name, the value after the fusion and its change, in dark words on a
// light band, where the change's blue and red read.
constexpr const char* kStatusView = R"lua(
function createRootWindow()
    local ink = {35, 35, 45}
    local function inked(part)
        part.textFillColor = ink
        return part
    end
    local rows = {}
    local names = { {"HP", "HP"}, {"Attack", "ATK"}, {"MagicAttack", "MATK"}, {"Defense", "DEF"},
                    {"MagicDefense", "MDEF"}, {"HitRate", "HIT"}, {"AvoidRate", "EVADE"},
                    {"CriticalRate", "CRIT"}, {"Fire", "FIRE"}, {"Water", "WATER"}, {"Wind", "WIND"},
                    {"Earth", "EARTH"}, {"Light", "LIGHT"}, {"Dark", "DARK"} }
    for _, entry in ipairs(names) do
        local groupName = entry[1] == "MagicDefense" and "groupMagicDefensePValue" or "group" .. entry[1] .. "Value"
        rows[#rows + 1] = group(groupName, 0, 0, { isEnabledContentSize = true, contentSize = {300, 32},
                                                   anchor = {0, 0}, children = {
            { guiType = gui.kGUI_SolidColorRectangle, colorRGBA = {236, 228, 204, 255}, position = {0, 1},
              isEnabledContentSize = true, contentSize = {300, 30}, anchor = {0, 0} },
            inked(caption(entry[1] .. "Name", 40, 16, 22, entry[2])),
            inked(label("label" .. entry[1] .. "Value", 150, 16, 22)),
            label("labelDiff" .. entry[1] .. "Value", 240, 16, 22) } })
    end
    return root("root", 300, 32, {
        group("groupStatus", 0, 0, { groupAlign = gui.Group.kAlignVertical, groupAutoSize = true,
                                    anchor = {0, 0}, children = rows }) })
end
)lua";

// Joins the shared helpers and one window's script into a single Lua chunk. The order counts:
// kFusionParts keeps the earlier button as plainButton before it defines its own, so the parts
// that bring button must stand before it. Its helpers are locals, which createRootWindow can see
// only from further down the same chunk.
std::string layout(const char* script)
{
    return std::string(kLayoutParts) + kCaptionParts + kFusionParts + script;
}

// A picture of words on a band.
std::string band(int width, int height, const std::string& text, const Rgba& fill, int scale = 3)
{
    // The fill goes down first, since the words are painted over it. The middle is found in whole
    // pixels: a band of 150 by 56 centres its words on 75, 28. A fill with alpha 0, as
    // level_up.png has, leaves the words without a visible band.
    Canvas canvas(width, height);
    canvas.fillRect(0, 0, width, height, fill);
    paintCentredText(canvas, text, width / 2, height / 2, scale, {245, 240, 220, 255});
    return canvas.png();
}

// An arrow pointing up, from the materials to the item they grow.
std::string arrowPng()
{
    constexpr int kSize = 48;
    Canvas canvas(kSize, kSize);
    const Rgba gold{235, 190, 60, 255};
    // The head: row 0 is one pixel at x 24, and each further row starts one pixel more to the left
    // and is two wider, so row 23 runs from x 1 to x 47. The shaft then takes over at row 24.
    for (int row = 0; row < kSize / 2; ++row) {
        canvas.fillRect(kSize / 2 - row, row, row * 2 + 1, 1, gold);
    }
    canvas.fillRect(kSize / 2 - 8, kSize / 2, 16, kSize / 2, gold);
    return canvas.png();
}

// The result's end area: a thin line over the end button, inside the panel's frame.
std::string endAreaPng()
{
    // The size is the sliceSize that kResult gives imageEndBtnArea, so the line keeps its two
    // pixels without stretching; change the two together.
    constexpr int kWidth = 560;
    constexpr int kHeight = 26;
    Canvas canvas(kWidth, kHeight);
    canvas.fillRect(0, 0, kWidth, 2, {200, 170, 80, 255});
    return canvas.png();
}

// A grey stone with its gleam at its upper left.
void paintStone(Canvas& canvas, int centreX, int centreY, int radius)
{
    canvas.fillCircle(centreX, centreY, radius, {150, 150, 160, 255});
    // Painted after the body, so that it lies on top. The shares of the radius are multiplied
    // before the whole-number division, which keeps small stones in shape: a radius of 20 puts a
    // gleam of radius 6 at 8 to the left and 4 up, about 15 pixels from the centre at its
    // farthest, so inside the stone.
    canvas.fillCircle(centreX - radius * 2 / 5, centreY - radius / 5, radius * 3 / 10, {200, 200, 210, 255});
}

// The grow stone as its category's mark: the stone alone.
std::string stoneMarkPng(int size)
{
    Canvas canvas(size, size);
    canvas.fillRect(0, 0, size, size, {50, 60, 80, 255});
    paintStone(canvas, size / 2, size * 2 / 5, size / 3);
    return canvas.png();
}

// The grow stone's icon: the stone over its word, as the swords' blades are.
std::string stoneIconPng()
{
    constexpr int kSize = 90;
    Canvas canvas(kSize, kSize);
    canvas.fillRect(0, 0, kSize, kSize, {50, 60, 80, 255});
    paintStone(canvas, kSize / 2, 27, 20);
    // The stone above covers rows 7 to 47 of the 90. The word's height and colour are shared
    // constants and not numbers of this picture, so it stays in line with the words of the other
    // items' icons.
    paintCentredText(canvas, "STONE", kSize / 2, kItemWordCentre, 2, kItemWordColour);
    return canvas.png();
}

// A second's still animation: the base panel's marks of a skill's growth play it.
std::string stillAnimation()
{
    // The same constant goes to the document, its layer and its frame, and that is what makes the
    // animation last one second: 30 ticks at 30 a second.
    constexpr int kTimeScale = 30;
    qxan::data::Document document = testkit::flashDocument(60, 60, kTimeScale);
    // mutable_movieclip gives the clip inside the document itself, so the layer and its frame land
    // in what is serialized below. One static frame is enough for a mark that doesn't move.
    testkit::addFrame(testkit::addLayer(*document.mutable_movieclip(), "mark", kTimeScale),
                      qxan::data::FRAME_TYPE_STATIC, 0, kTimeScale, kTimeScale);
    const std::vector<unsigned char> bytes = testkit::serialize(document);
    // Built from the range of bytes, since binary data may hold zero bytes, at which a string made
    // from a plain pointer would end.
    return std::string(bytes.begin(), bytes.end());
}

// Adds the pictures under the paths that the scripts' resource fields name, or that the client
// asks for itself where a part has no resource, such as BoardBackground. Many sizes fit the
// positions in the layouts, so look at both before changing either.
void addPictures(Files& files)
{
    files["icon/item/fusion/mat_000_001_003_icon.png"] = stoneIconPng();
    files["gui/common_base/icon/icon_item_category/bukiicon003.png"] = stoneMarkPng(32);
    files[jqv::FusionGrowBaseItem::kNativeDecidedAnimation] = stillAnimation();
    files[jqv::FusionGrowBaseItem::kDistributableDecidedAnimation] = stillAnimation();
    files["gui/fusion/grow/title_grow.png"] = band(360, 56, "GROW FUSION", {25, 40, 70, 255}, 4);
    // The first of each pair is the word that kMaterialSelect passes to tab, which builds the path
    // from it. It can differ from the tab's name: tabAuxiliary uses accessory.
    const std::pair<const char*, const char*> tabs[] = {
        {"weapon", "WEAPONS"}, {"protector", "PROTECTORS"}, {"accessory", "ACCESSORIES"}};
    for (const auto& [name, word] : tabs) {
        // Two pictures cover a tab's three states, as the disabled face uses the _off picture
        // again. At 150 wide, with the tabs placed 160 apart, ten pixels stay free between
        // neighbours.
        files[std::string("gui/fusion/grow/tab_") + name + "_off.png"] =
            band(150, 56, word, {25, 40, 70, 255}, 2);
        files[std::string("gui/fusion/grow/tab_") + name + "_on.png"] =
            band(150, 56, word, {40, 130, 140, 255}, 2);
    }
    // With alpha 160 the button still shows through. The veil has the Fuse button's 200 by 56 and
    // is centred on 580, 58, which is the button's corner 480, 30 plus half its size, so it covers
    // the button exactly.
    files["gui/fusion/grow/meaningless.png"] = plainPng(200, 56, {20, 20, 30, 160});
    files["gui/fusion/grow/exp_bonus.png"] = band(110, 28, "EXP UP", {200, 90, 40, 255}, 2);
    // Two pixels larger than the bars on each side: 384 by 20 against 380 by 16. In kExpGauge the
    // frame is centred on x 200 and so starts at 8, while the bars start at 10, just inside it.
    files["gui/fusion/grow/gauge_frame.png"] = framePng(384, 20, {10, 15, 30, 255}, {120, 130, 160, 255});
    files["gui/fusion/grow/gauge_now.png"] = plainPng(380, 16, {60, 140, 230, 255});
    files["gui/fusion/grow/gauge_flash.png"] = borderPng(384, 22, {250, 240, 160, 255});
    // The same size as gauge_now.png, and both bars hang from the same left end, so a given length
    // means the same amount of experience on either.
    files["gui/fusion/grow/gauge_plus.png"] = plainPng(380, 16, {240, 200, 60, 255});
    files["gui/fusion/grow/level_band.png"] = plainPng(100, 26, {60, 30, 90, 255});
    files["gui/fusion/grow/arrow.png"] = arrowPng();
    files["gui/fusion/grow/line.png"] = plainPng(560, 4, {200, 170, 80, 255});
    files["gui/fusion/grow/end_area.png"] = endAreaPng();
    // The size, words, scale and position are those of level_up_back.png, so the letters of the
    // two fall on one another, and the fill's alpha of 0 keeps the band behind in view.
    files["gui/fusion/grow/level_up.png"] = band(140, 30, "LEVEL UP", {0, 0, 0, 0}, 2);
    // The level-up's words stay on its band; the words over it are their flash, which fades away.
    files["gui/fusion/grow/level_up_back.png"] = band(140, 30, "LEVEL UP", {200, 90, 40, 255}, 2);
    files["gui/fusion/gousei03_popup_sozaidodai.png"] =
        framePng(90, 90, {20, 30, 50, 255}, {70, 80, 110, 255});
    // The base panel's background takes the rarity's colour.
    const std::pair<const char*, Rgba> rarities[] = {{"N", {40, 50, 70, 255}},
                                                     {"R", {30, 60, 100, 255}},
                                                     {"SR", {80, 50, 100, 255}},
                                                     {"UR", {110, 80, 30, 255}},
                                                     {"EX", {110, 40, 40, 255}}};
    for (const auto& [rank, colour] : rarities) {
        // The rank ends the name, as in gousei02_baseSR.png. BoardBackground names no resource in
        // its script, so the picture is set once the item's rarity is known. The 600 by 200 is the
        // full size of kBaseItem's root.
        files[std::string("gui/fusion/gousei02_base") + rank + ".png"] =
            framePng(600, 200, colour, {200, 170, 80, 255});
    }
}

// Several texts are pieces of a sentence, so the spaces and stops at their ends count. A subject
// ends in a space and a detail begins without one: poro and not_enough make "Your poro is not
// enough." In the warning, start_sentence, sr_rarity and end_sentence make "The materials hold
// rare items. Fuse them anyway?"
Json fusionTexts()
{
    // The keys are what the client looks up, so their spelling must stay, fusion_confirm_warring
    // included. The %u in getExp is a printf placeholder for an unsigned number: 150 gives "EXP
    // +150".
    return Json::object{
        {"fusion_texts",
         Json::object{
             {"fusion_error", Json::object{{"mes101", "The items could not be protected."}}},
             {"fusion_recommend_warning", "Nothing in the bag can grow this item."},
             {"fusion_recommend_warning2", "Ten materials are chosen already."},
             {"fusion_confirm_warring", Json::object{{"start_sentence", "The materials hold "},
                                                     {"sr_rarity", "rare items"},
                                                     {"skill_material", "skill materials"},
                                                     {"end_sentence", ". Fuse them anyway?"}}},
             {"fusion_result", Json::object{{"subject", Json::object{{"system", "The server "},
                                                                     {"target", "The item to grow "},
                                                                     {"material", "A material "},
                                                                     {"estimation", "The estimate "},
                                                                     {"fusion", "The fusion "},
                                                                     {"poro", "Your poro "}}},
                                            {"detail", Json::object{{"ok", "is fine."},
                                                                    {"not_found", "was not found."},
                                                                    {"mismatch", "no longer matches."},
                                                                    {"not_enough", "is not enough."},
                                                                    {"unknown", "failed."}}},
                                            {"attach_end", "Done"},
                                            {"getExp", "EXP +%u"}}}}}};
}

} // namespace

// The layout paths come from the client classes' own kLayoutFile, so each script is stored where
// its class looks for it. The calls below can stand in any order.
Files fusionWindows()
{
    Files files;
    // baseItem is 600 by 200, the size of kBaseItem's root, so that layout fits it unscaled.
    // equipment_scroller and ListScroll cover one rectangle: 592 by 490 centred on 360, 345 has
    // its corner at 64, 100, the very corner given for ListScroll. Move one and the other must
    // follow.
    files[jqv::FusionGrowMaterialSelect::kLayoutFile] = layout(kMaterialSelect);
    // TouchButton's face is a rectangle with alpha 0 over the whole 600 by 200, so the board takes
    // touches with nothing visible laid over it. groupGauge has the 400 by 60 of kExpGauge's root.
    files[jqv::FusionGrowBaseItem::kLayoutFile] = layout(kBaseItem);
    // Both bars have their anchor at the left end, so a bar made shorter gives way on the right
    // and keeps its start.
    files[jqv::FusionGrowExpGauge::kLayoutFile] = layout(kExpGauge);
    files[jqv::FusionGrowConfirm::kLayoutFile] = layout(kConfirm);
    // anchorStyles ties each part to the panel's top or foot, so as the panel grows the heading,
    // icon and gauge stay up while the end buttons move down with the foot. btnEndClose and
    // btnEndOption share one spot, so they are meant to show one at a time. groupExp is 420 by 90,
    // the size of kResultGauge's root.
    files[jqv::FusionGrowResult::kLayoutFile] = layout(kResult);
    // The part named imageFrame holds the flash, gauge_flash.png; the standing frame is
    // gaugeFrame. Both are centred on 210, 42.
    files[jqv::FusionGrowResultExpGauge::kLayoutFile] = layout(kResultGauge);
    // Fourteen rows of 32 make 448 pixels when all are shown. One group's name breaks the pattern:
    // MagicDefense gives groupMagicDefensePValue, while its labels stay labelMagicDefenseValue and
    // labelDiffMagicDefenseValue. Without that special case the row would go by a different name
    // from the one the client looks up.
    files[jqv::FusionStatusView::kLayoutFile] = layout(kStatusView);
    addPictures(files);
    files["json_resource/fusion_texts.json"] = fusionTexts().dump();
    return files;
}

} // namespace vardel::localworld
