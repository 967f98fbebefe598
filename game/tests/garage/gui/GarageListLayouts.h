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
    std::vector<std::string> kept;
    for (const auto& [name, part] : parts) {
        if (name != missing) {
            kept.push_back(part);
        }
    }
    return kept;
}

inline std::string skillGroup(const std::string& name)
{
    return group(name, {label("labelSkillName"), label("labelSkillLevel")});
}

// A board row of 592 x 118 with its eleven parts.
inline std::string boardLayout(const std::string& missing = "")
{
    return equipmenttest::layout(equipmenttest::root(
        without({{"buttonBoard", button("buttonBoard")},
                 {"imageBackground", image("imageBackground")},
                 {"imageBackgroundBelt", image("imageBackgroundBelt")},
                 {"groupEquipmentIcon",
                  group("groupEquipmentIcon", {}, ", isEnabledContentSize = true, contentSize = {90, 90}")},
                 {"imageCategoryIcon", image("imageCategoryIcon")},
                 {"labelItemName", label("labelItemName")},
                 {"groupNativeSkill", skillGroup("groupNativeSkill")},
                 {"groupDistributableSkill", skillGroup("groupDistributableSkill")},
                 {"imageSelected", image("imageSelected")},
                 {"bmfontLabelSelectedCount", number("bmfontLabelSelectedCount")},
                 {"bmfontLabelStockCount", number("bmfontLabelStockCount")}},
                missing),
        592, 118));
}

inline std::string captionButton(const std::string& name)
{
    return "{ guiType = gui.kGUI_Button, name = \"" + name +
           "\", normal = { guiType = gui.kGUI_Image, resource = \"gui/garage/button.png\" }, normalLabel = " +
           label(name + "Label") + " }";
}

inline std::string tab(const std::string& name)
{
    return "{ guiType = gui.kGUI_Tab, name = \"" + name +
           "\", normal = { guiType = gui.kGUI_Image, resource = \"gui/garage/button.png\" }, selected = { "
           "guiType = gui.kGUI_Image, resource = \"gui/garage/button.png\" } }";
}

// The list window: a scroller that shows four boards at once, the tabs, the drop-down buttons and
// the layers.
inline std::string itemListLayout(const std::string& missing = "")
{
    return equipmenttest::layout(equipmenttest::root(
        without(
            {{"buttonBack", captionButton("buttonBack")},
             {"buttonFilter", captionButton("buttonFilter")},
             {"buttonSort", captionButton("buttonSort")},
             {"imageTitle", image("imageTitle", "gui/garage/button.png")},
             {"scrollerItemList", "{ guiType = gui.kGUI_Scroller, name = \"scrollerItemList\", position = "
                                  "{360, 500}, isEnabledContentSize = true, contentSize = {592, 472} }"},
             {"tabBarItemType", "{ guiType = gui.kGUI_TabBar, name = \"tabBarItemType\", position = {0, "
                                "1000}, contentSize = {720, 80}, children = {" +
                                    tab("tabAll") + ", " + tab("tabWeapon") + ", " + tab("tabProtector") +
                                    ", " + tab("tabAccessory") + "} }"},
             {"groupPopupLayer", group("groupPopupLayer")},
             {"groupFrontLayer", group("groupFrontLayer")},
             {"groupBackLayer", group("groupBackLayer")},
             {"groupTitleLayer", group("groupTitleLayer")},
             {"groupSortChange", group("groupSortRow", {group("groupSortChange", {},
                                                              ", isEnabledContentSize = true, "
                                                              "contentSize = {60, 60}")})},
             {"groupItemBoxCount", group("groupItemBoxCount")},
             {"labelItemBoxCount", label("labelItemBoxCount")}},
            missing),
        720, 1104));
}

// The take-out carrier: its parts sit in the three layer groups.
inline std::string takeOutLayout(const std::string& missing = "")
{
    return equipmenttest::layout(equipmenttest::root(
        {group("groupBackLayer",
               without({{"imageItemsInfo", image("imageItemsInfo", "gui/garage/button.png")}}, missing)),
         group("groupFrontLayer", without({{"buttonDecision", captionButton("buttonDecision")},
                                           {"labelSelectItemCount", label("labelSelectItemCount")},
                                           {"labelHaveItemCount", label("labelHaveItemCount")},
                                           {"labelHaveItemMaxCount", label("labelHaveItemMaxCount")},
                                           {"labelGarageItemCount", label("labelGarageItemCount")},
                                           {"labelGarageItemMaxCount", label("labelGarageItemMaxCount")}},
                                          missing)),
         group("groupTitleLayer")},
        720, 1104));
}

} // namespace garagetest
