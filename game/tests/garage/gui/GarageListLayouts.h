/*
 * Builds the text of the garage windows' test layouts as Lua tables, which the fixtures put into a
 * package for the windows to load. Small helpers each return one part or a run of properties, and
 * the three layout functions join them under a root of 592 x 118 or 720 x 1104. Each layout
 * function takes the name of a part to leave out, so a test can load a window with that part
 * absent. No state is kept, and names are pasted in without escaping.
 */
#pragma once

#include "../../item/equipment/EquipmentGuiFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace garagetest {

using equipmenttest::button;
using equipmenttest::group;
using equipmenttest::image;
using equipmenttest::label;
using equipmenttest::number;

// The parts without the one named `missing`.
inline std::vector<std::string> without(const std::vector<std::pair<std::string, std::string>>& parts,
                                        const std::string& missing)
{
    // The order is kept, and a name that matches nothing leaves the list whole. Only the first of
    // each pair is compared; the part's text is not searched, so a part nested in another one
    // cannot be dropped by its own name alone.
    std::vector<std::string> kept;
    for (const auto& [name, part] : parts) {
        if (name != missing) {
            kept.push_back(part);
        }
    }
    return kept;
}

// A part's position and size.
inline std::string at(int x, int y, int width, int height)
{
    // The text starts with a comma because it is appended after another property. For example
    // at(60, 59, 90, 90) gives a position of {60, 59} and a content size of {90, 90}.
    return ", position = {" + std::to_string(x) + ", " + std::to_string(y) +
           "}, isEnabledContentSize = true, contentSize = {" + std::to_string(width) + ", " +
           std::to_string(height) + "}";
}

// A number label gets a position but no content size, unlike the parts placed with at().
inline std::string placedNumber(const std::string& name, int x, int y)
{
    return "{ guiType = gui.kGUI_BMFontLabelNumber, name = \"" + name + "\", position = {" +
           std::to_string(x) + ", " + std::to_string(y) + "} }";
}

inline std::string skillGroup(const std::string& name, int y)
{
    // The labels sit at x 0 and 150 inside a group 200 wide, so only y differs between the skill
    // rows of a board.
    return group(
        name,
        {label("labelSkillName", ", position = {0, 0}"), label("labelSkillLevel", ", position = {150, 0}")},
        at(330, y, 200, 30));
}

// The root of a garage layout, by default its origin at the bottom left.
inline std::string placedRoot(const std::vector<std::string>& parts, int width, int height,
                              const std::string& placement = "anchor = {0, 0}")
{
    // The placement is pasted between the name's comma and the next one, so it must be a property
    // list without a comma at either end.
    return "{ guiType = gui.kGUI_Group, name = \"root\", " + placement +
           ", isEnabledContentSize = true, contentSize = {" + std::to_string(width) + ", " +
           std::to_string(height) + "}" + equipmenttest::children(parts) + " }";
}

// A board row of 592 x 118 with its eleven parts, centred in its scroller's row.
inline std::string boardLayout(const std::string& missing = "")
{
    // The row is laid out around its middle: 296 and 59 are half of 592 and 118. The key of each
    // pair must equal the part's name, since the key alone decides what is removed.
    return equipmenttest::layout(placedRoot(
        without({{"buttonBoard",
                  "{ guiType = gui.kGUI_Button, name = \"buttonBoard\"" + at(296, 59, 592, 118) + " }"},
                 {"imageBackground", image("imageBackground", "", at(296, 59, 588, 114))},
                 {"imageBackgroundBelt", image("imageBackgroundBelt", "", at(296, 12, 588, 16))},
                 {"groupEquipmentIcon", group("groupEquipmentIcon", {}, at(60, 59, 90, 90))},
                 {"imageCategoryIcon", image("imageCategoryIcon", "", at(140, 90, 30, 30))},
                 {"labelItemName", label("labelItemName", ", position = {260, 95}")},
                 {"groupNativeSkill", skillGroup("groupNativeSkill", 60)},
                 {"groupDistributableSkill", skillGroup("groupDistributableSkill", 30)},
                 {"imageSelected", image("imageSelected", "gui/garage/selected.png", at(560, 90, 40, 40))},
                 {"bmfontLabelSelectedCount", placedNumber("bmfontLabelSelectedCount", 560, 40)},
                 {"bmfontLabelStockCount", placedNumber("bmfontLabelStockCount", 500, 40)}},
                missing),
        592, 118, "anchor = {0.5, 0}, anchorStyles = { anchor = {gui.kHorizontalCenter} }"));
}

inline std::string captionButton(const std::string& name, const std::string& geometry = at(0, 0, 160, 60))
{
    // The picture stays 160 x 60 whatever geometry is passed, which sets only the button's own
    // place and size. The caption is named after the button, so buttonSort holds buttonSortLabel.
    return "{ guiType = gui.kGUI_Button, name = \"" + name + "\"" + geometry +
           ", normal = { guiType = gui.kGUI_Image, resource = \"gui/garage/button.png\", "
           "isEnabledContentSize = "
           "true, contentSize = {160, 60} }, normalLabel = " +
           label(name + "Label") + " }";
}

inline std::string tab(const std::string& name)
{
    return "{ guiType = gui.kGUI_Tab, name = \"" + name +
           "\", isEnabledContentSize = true, contentSize = {170, 70}, normal = { guiType = gui.kGUI_Image, "
           "resource = \"gui/garage/button.png\", isEnabledContentSize = true, contentSize = {170, 70} }, "
           "selected = { guiType = gui.kGUI_Image, resource = \"gui/garage/selected.png\", "
           "isEnabledContentSize = true, contentSize = {170, 70} } }";
}

// The list window: a scroller that shows four boards at once, the tabs, the drop-down buttons and
// the layers.
inline std::string itemListLayout(const std::string& missing = "")
{
    // Four tabs of 170 take 680 of the bar's 700. They are one string, so the whole bar can be
    // left out but not a single tab.
    const std::string tabs =
        tab("tabAll") + ", " + tab("tabWeapon") + ", " + tab("tabProtector") + ", " + tab("tabAccessory");
    // The scroller's height of 472 is four boards of 118. The key groupSortChange stands for its
    // holder groupSortRow, so naming it removes both the row and the group inside it.
    return equipmenttest::layout(placedRoot(
        without({{"buttonBack", captionButton("buttonBack", at(100, 60, 160, 60))},
                 {"buttonFilter", captionButton("buttonFilter", at(200, 840, 160, 60))},
                 {"buttonSort", captionButton("buttonSort", at(420, 840, 160, 60))},
                 {"imageTitle", image("imageTitle", "gui/garage/button.png", at(360, 1060, 400, 60))},
                 {"scrollerItemList", "{ guiType = gui.kGUI_Scroller, name = \"scrollerItemList\"" +
                                          at(360, 330, 592, 472) + " }"},
                 {"tabBarItemType",
                  "{ guiType = gui.kGUI_TabBar, name = \"tabBarItemType\", position = {10, 940}, "
                  "contentSize = {700, 80}, children = {" +
                      tabs + "} }"},
                 {"groupPopupLayer", group("groupPopupLayer")},
                 {"groupFrontLayer", group("groupFrontLayer")},
                 {"groupBackLayer", group("groupBackLayer")},
                 {"groupTitleLayer", group("groupTitleLayer")},
                 {"groupSortChange", group("groupSortRow", {group("groupSortChange", {}, at(0, 0, 60, 60))},
                                           at(560, 840, 60, 60))},
                 {"groupItemBoxCount", group("groupItemBoxCount")},
                 {"labelItemBoxCount", label("labelItemBoxCount")}},
                missing),
        720, 1104));
}

// The take-out carrier: its parts sit in the three layer groups.
inline std::string takeOutLayout(const std::string& missing = "")
{
    // The missing name is tried against the back and the front list. The layer groups themselves
    // stay: without imageItemsInfo, groupBackLayer is still there but empty.
    return equipmenttest::layout(placedRoot(
        {group("groupBackLayer", without({{"imageItemsInfo", image("imageItemsInfo", "gui/garage/button.png",
                                                                   at(360, 240, 680, 100))}},
                                         missing)),
         group("groupFrontLayer",
               without(
                   {{"buttonDecision", captionButton("buttonDecision", at(600, 60, 160, 60))},
                    {"labelSelectItemCount", label("labelSelectItemCount", ", position = {360, 60}")},
                    {"labelHaveItemCount", label("labelHaveItemCount", ", position = {100, 260}")},
                    {"labelHaveItemMaxCount", label("labelHaveItemMaxCount", ", position = {180, 260}")},
                    {"labelGarageItemCount", label("labelGarageItemCount", ", position = {500, 260}")},
                    {"labelGarageItemMaxCount", label("labelGarageItemMaxCount", ", position = {580, 260}")}},
                   missing)),
         group("groupTitleLayer")},
        720, 1104));
}

} // namespace garagetest
