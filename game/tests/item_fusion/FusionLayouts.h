/*
 * Builds the script strings that the fusion panels and windows load in tests, together with the
 * JSON for the texts and categories they show. A layout builder nests calls on the Layout it is
 * given, so one Layout value decides for the whole tree which part is missing, and the finished
 * root goes through Layout::script. A test registers the string under a layout file name, as
 * FusionMenuTest does with fusionMenu, and then finds the parts by name. statusRows feeds both
 * statusView and extendResult, so a change to it reaches both layouts.
 */
#pragma once

#include "../item_gui/detail/DetailLayouts.h"

#include <string>
#include <vector>

// The fixture layouts of the fusion panels and windows, with exactly the parts they name; `without`
// leaves one part out. The texts and categories they show come with them.
namespace fusiontest {

using detailtest::Layout;

// The sound the result pop-ups play as they open.
constexpr const char* kPopUpSound = "100_000_00010";

// A subject or detail text is its own key behind S- or D- with a trailing space, so a joined
// message shows which entries were picked. The entries stand in the order of their numbers,
// counted from 0: subject 13 is poro and detail 6 is not_rady, which FusionPopUpTextsTest expects
// as "S-poro D-not_rady [fin]". A text or key changed here, spelling included, has to change in
// those expectations too. The %u and %d are format places for numbers, so their count and order
// matter.
constexpr const char* kTexts = R"({
    "fusion_texts": {
        "fusion_confirm_warring": {
            "start_sentence": "[start]", "sr_rarity": "[rarity]",
            "skill_material": "[skill]", "end_sentence": "[end]"
        },
        "fusion_result": {
            "subject": {
                "system": "S-system ", "typekind": "S-typekind ", "target": "S-target ", "material": "S-material ",
                "item": "S-item ", "item_box": "S-item_box ", "slot": "S-slot ", "category": "S-category ",
                "group": "S-group ", "estimation": "S-estimation ", "fusion": "S-fusion ", "rality": "S-rality ",
                "count": "S-count ", "poro": "S-poro ", "evolve_count": "S-evolve_count ", "skill": "S-skill ",
                "gem": "S-gem ", "core": "S-core ", "player": "S-player ", "ticket": "S-ticket "
            },
            "detail": {
                "ok": "D-ok ", "invalid": "D-invalid ", "protected": "D-protected ",
                "must_be_equipment": "D-must_be_equipment ", "mismatch": "D-mismatch ",
                "not_fusable": "D-not_fusable ", "not_rady": "D-not_rady ", "in_use": "D-in_use ",
                "internal_error": "D-internal_error ", "unable_to_move": "D-unable_to_move ",
                "unable_to_remove": "D-unable_to_remove ", "not_enough": "D-not_enough ",
                "too_much": "D-too_much ", "unknown": "D-unknown ", "not_found": "D-not_found "
            },
            "attach_end": "[fin]",
            "getExp": "EXP +%u"
        },
        "fusion_extend": {"confirm": {"beforeLevel": "Lv %d / %d", "afterLevel": "to Lv %d"}},
        "fusion_error": {"mes101": "Protect not applied"}
    }
})";

// Categories 902, 903 and 904 name a kind of equipment but lack "equipable", which makes them
// materials tied to that kind; 901 is a material of no kind, and 950 is equipable without a kind.
// FusionPopUpTextsTest builds its items from 901 and 903. FusionRulesTest reads a table of its
// own, where 903 and 904 belong to other kinds, so ids can't be carried over from one to the
// other.
constexpr const char* kCategories = R"([
    {"id": 101, "attributes": ["weapon", "equipable"], "caption": "Sword"},
    {"id": 201, "attributes": ["protector", "upper", "equipable"], "caption": "Armour"},
    {"id": 301, "attributes": ["accessory", "head", "equipable"], "caption": "Ring"},
    {"id": 901, "attributes": ["fusion_material_grow"], "caption": "Grow"},
    {"id": 902, "attributes": ["weapon", "fusion_material_grow"], "caption": "Weapon grow"},
    {"id": 903, "attributes": ["weapon", "fusion_material_skill_grow"], "caption": "Skill grow"},
    {"id": 904, "attributes": ["protector", "fusion_material_extend"], "caption": "Extend"},
    {"id": 950, "attributes": ["equipable"], "caption": "Other"}
])";

// Gives image paths, not a layout; the five names differ in the letters after "base" alone.
inline std::vector<std::string> backgrounds()
{
    return {"gui/fusion/gousei02_baseN.png", "gui/fusion/gousei02_baseR.png",
            "gui/fusion/gousei02_baseSR.png", "gui/fusion/gousei02_baseUR.png",
            "gui/fusion/gousei02_baseEX.png"};
}

// The root is 400 by 60, the size of the groupGauge slot in growBaseItem, extendBaseItem and
// sampleItem. labelExpPlus sits in a groupPlus of its own inside groupExpValue, so it can be shown
// or hidden apart from labelExpRemain.
inline std::string gauge(const Layout& l = Layout())
{
    return Layout::script(l.sized(
        "kGUI_Group", "root", 400, 60, "",
        {l.image("imageExp"), l.image("imageExpPlus"),
         l.group("groupExpValue",
                 {l.label("labelExpRemain"), l.group("groupPlus", {l.label("labelExpPlus")})}),
         l.group("groupLvFrame", {l.image("imageLvBG"),
                                  l.group("groupLv", {l.label("labelLvNow"), l.label("labelLvNext")})})}));
}

// The root is 600 by 200, as is the groupBaseItem slot of growConfirm. groupGauge and
// groupEquipmentRecord carry a size but no children here; gauge builds a tree of the same 400 by
// 60.
inline std::string growBaseItem(const Layout& l = Layout())
{
    return Layout::script(
        l.sized("kGUI_Group", "root", 600, 200, "",
                {l.sized("kGUI_Group", "groupGauge", 400, 60), l.button("TouchButton"), l.label("labelPoro"),
                 l.image("BoardBackground"), l.image("imageExp"), l.image("imageOptionRelease"),
                 l.image("imageSkillGrowNativeChance"), l.image("imageSkillGrowDistributableChance"),
                 l.sized("kGUI_Group", "groupEquipmentRecord", 592, 118),
                 l.sized("kGUI_Group", "groupNoticeArea", 100, 40)}));
}

// Shares the gauge, record, touch button, poro label and backdrop with growBaseItem and differs in
// its images. The order of the children differs as well, so compare the two by name and not by
// position.
inline std::string extendBaseItem(const Layout& l = Layout())
{
    return Layout::script(
        l.sized("kGUI_Group", "root", 600, 200, "",
                {l.sized("kGUI_Group", "groupGauge", 400, 60),
                 l.sized("kGUI_Group", "groupEquipmentRecord", 592, 118), l.button("TouchButton"),
                 l.label("labelPoro"), l.image("BoardBackground"), l.image("imageRarityRankUp"),
                 l.image("imageLevelCapUp"), l.image("imagePowerRelease"), l.image("imagePoro")}));
}

// Part names are lookup keys and count exactly as spelled, labelAfterLebel and imageCtegoryIcon
// included. They also differ from those of extendBaseItem: the touch button is btnTouch here and
// TouchButton there, the level cap image imageLvCapUp here and imageLevelCapUp there. Copying a
// name from one builder to the other would leave a lookup without its part.
inline std::string sampleItem(const Layout& l = Layout())
{
    return Layout::script(
        l.sized("kGUI_Group", "root", 300, 300, "",
                {l.sized("kGUI_Group", "groupEquipmentIcon", 90, 90),
                 l.sized("kGUI_Group", "groupGauge", 400, 60), l.image("BoardBackground"),
                 l.image("imageRarityRankUp"), l.image("imageLvCapUp"), l.image("imagePowerRelease"),
                 l.group("groupLevel", {l.label("labelBeforeLevel"), l.label("labelAfterLebel"),
                                        l.label("labelAfterLebelCap")}),
                 l.button("btnTouch"), l.image("imageCtegoryIcon")}));
}

// The root is 720 by 1104, the size of the window rectangle that FusionMenuTest opens its windows
// with. groupBase is 640 wide and starts at x 40, which leaves 40 on either side: 40 + 640 + 40 =
// 720.
inline std::string growConfirm(const Layout& l = Layout())
{
    // groupMaterialList is built with part, which takes no width or height, and asks for
    // groupAutoSize instead. imageArrow also goes through part, so that it can be given a
    // position; its resource then has to be written out by hand.
    return Layout::script(l.sized(
        "kGUI_Group", "root", 720, 1104, ", anchor = {0, 0}",
        {l.sized("kGUI_Group", "groupBase", 640, 900, ", position = {40, 100}, anchor = {0, 0}",
                 {l.sized("kGUI_Group", "groupBaseItem", 600, 200),
                  l.part("kGUI_Image", "imageArrow",
                         std::string(", resource = \"") + detailtest::kPicture + "\", position = {320, 600}"),
                  l.image("imageArrowFront"),
                  l.part("kGUI_Group", "groupMaterialList", ", groupAlign = 2, groupAutoSize = true"),
                  l.label("labelBeforeMoney"), l.label("labelAfterMoney"), l.button("btnYes"),
                  l.button("btnNo")})}));
}

// The root has the 500 by 300 that FusionPopUpTextsTest passes to FusionConfirmRarity::create.
// That test leaves out imageBG to see the creation fail.
inline std::string confirmRarity(const Layout& l = Layout())
{
    return Layout::script(l.sized("kGUI_Group", "root", 500, 300, "",
                                  {l.nineSlice("imageBG", 400, 200), l.button("btnYes"), l.button("btnNo")}));
}

// The status rows as the view names them: row group, value label, difference label.
inline std::vector<std::vector<std::string>> statusRows()
{
    std::vector<std::vector<std::string>> rows;
    // The order of this list is the order of the rows in both layouts built from it.
    for (const char* stat : {"HP", "Attack", "MagicAttack", "Defense", "MagicDefense", "HitRate", "AvoidRate",
                             "CriticalRate", "Fire", "Water", "Wind", "Earth", "Light", "Dark"}) {
        const std::string name(stat);
        // MagicDefense breaks the pattern in its group name alone: the group is
        // groupMagicDefensePValue, while the labels stay labelMagicDefenseValue and
        // labelDiffMagicDefenseValue. HP, by contrast, gives groupHPValue, labelHPValue and
        // labelDiffHPValue.
        const std::string group =
            name == "MagicDefense" ? "groupMagicDefensePValue" : "group" + name + "Value";
        rows.push_back({group, "label" + name + "Value", "labelDiff" + name + "Value"});
    }
    return rows;
}

inline std::string statusView(const Layout& l = Layout())
{
    std::vector<std::string> rows;
    for (const auto& row : statusRows()) {
        // The row is read by position: element 0 names the group, 1 and 2 the labels placed inside
        // it. A reordered entry in statusRows would still build, but under the wrong names.
        rows.push_back(l.sized("kGUI_Group", row[0], 300, 30, "", {l.label(row[1]), l.label(row[2])}));
    }
    return Layout::script(l.sized("kGUI_Group", "root", 300, 400, "", {l.group("groupStatus", rows)}));
}

// The root is 400 by 80, the same as the groupExp slot in growResult, and so 20 higher than the
// one made by gauge.
inline std::string resultGauge(const Layout& l = Layout())
{
    return Layout::script(l.sized("kGUI_Group", "root", 400, 80, "",
                                  {l.label("labelGetExp"), l.image("imageExp"), l.image("imageLevelUp"),
                                   l.image("imageLevelUpBack"), l.label("labelBeforeExp"),
                                   l.label("labelAfterExp"), l.image("imageFrame")}));
}

// The level before and the level after have a label each, next to the skill's name, so a test can
// read both numbers apart.
inline std::string resultSkillFrame(const Layout& l = Layout())
{
    return Layout::script(
        l.sized("kGUI_Group", "root", 280, 124, "",
                {l.label("labelSkill"), l.label("labelBeforeSkillLv"), l.label("labelAfterSkillLv")}));
}

// Both nine-slice backgrounds of the skill name are 500 by 100 and so cover the whole of
// groupOptionSkillName. groupOptionSkillNameLabel holds nothing in the layout.
inline std::string optionFrameOne(const Layout& l = Layout())
{
    return Layout::script(l.sized(
        "kGUI_Group", "root", 500, 300, "",
        {l.sized(
             "kGUI_Group", "groupOptionName", 400, 60, "",
             {l.image("image9BGOptionNameFront"), l.image("image9BGOptionName"), l.label("labelOptionName")}),
         l.sized("kGUI_Group", "groupOptionSkillName", 500, 100, "",
                 {l.nineSlice("image9BGOptionSkillNameFront", 500, 100),
                  l.nineSlice("image9BGOptionSkillName", 500, 100), l.group("groupOptionSkillNameLabel")})}));
}

// The before and after groups are empty and 10 by 10, with the arrow between them in child order.
// The root is 600 high, room for two optionFrameOne roots of 300, one above the other.
inline std::string optionFrame(const Layout& l = Layout())
{
    return Layout::script(
        l.sized("kGUI_Group", "root", 500, 600, "",
                {l.group("groupOption",
                         {l.sized("kGUI_Group", "groupBeforeOptionBase", 10, 10), l.image("imageArrow"),
                          l.sized("kGUI_Group", "groupAfterOptionBase", 10, 10)})}));
}

// Child order matters where parts overlap: labelAfterName comes before the background and
// labelBeforeName after it.
inline std::string optionSkillFrame(const Layout& l = Layout())
{
    return Layout::script(l.sized("kGUI_Group", "root", 280, 80, "",
                                  {l.label("labelAfterName"), l.nineSlice("image9BG", 280, 80),
                                   l.label("labelBeforeName"), l.image("imageChangeArrow")}));
}

// scrollHeight changes the height of scrollerArea and nothing else, so a test can make the same
// content fit the visible area or run past it. With the default of 300 the scroll area is already
// higher than the 200 of groupRoot.
inline std::string optionResult(const Layout& l = Layout(), int scrollHeight = 300)
{
    const std::string vertical = ", groupAlign = 2, groupAutoSize = true";
    // btnClose lies inside scrollerArea, in its own 100 high group, and so moves with the scrolled
    // content, while btnSkip sits outside in groupRoot and stays put. groupOption,
    // groupOptionSkill and groupStatusParameter are empty in the layout.
    return Layout::script(l.sized(
        "kGUI_Group", "root", 720, 1280, "",
        {l.sized(
            "kGUI_Group", "groupRoot", 600, 200, "",
            {l.nineSlice("image9BG", 600, 232), l.image("imageTitle"), l.image("imageTitleEffect"),
             l.sized("kGUI_Group", "groupItemIcon", 90, 90), l.button("btnSkip"),
             l.sized("kGUI_ScrollArea", "scrollerArea", 600, scrollHeight, "",
                     {l.group("groupOptionArea", {l.image("imageLineOption"), l.group("groupOption"),
                                                  l.group("groupOptionSkill")}),
                      l.group("groupStatus", {l.image("imageLineStatus"),
                                              l.group("groupStatusSkillName",
                                                      {l.label("labelBeforeStatusSkillName"),
                                                       l.image("imageStatusSkillArrow"),
                                                       l.label("labelAfterStatusSkillName"),
                                                       l.nineSlice("image9StatusBeforeSkillNameBG", 100, 40),
                                                       l.nineSlice("image9StatusAfterSkillNameBG", 100, 40)}),
                                              l.group("groupStatusParameter")}),
                      l.sized("kGUI_Group", "groupCloseBtnArea", 600, 100, "", {l.button("btnClose")})})})}));
}

// groupStatus and groupSkill are empty and 10 high, in contrast to extendResult, whose status rows
// are part of the layout. imageLineSkill and groupSkill carry no top distance, unlike the status
// line at 100 and groupStatus at 120.
inline std::string growResult(const Layout& l = Layout())
{
    // An unfinished fragment: the caller adds the number and the closing brace, so top + "40 }"
    // ends in "top = 40 }". Leaving out the brace would break the script. The leading comma is
    // needed because the text follows attributes already written.
    const std::string top = ", anchorStyles = { anchor = {gui.kTop}, top = ";
    // Both separator lines are images with a size of their own, 600 by 4, and bring their resource
    // with them. For the status line this is followed by the top fragment, which also starts with
    // a comma, so the two can be joined directly.
    const std::string line = std::string(", resource = \"") + detailtest::kPicture + "\"";
    return Layout::script(
        l.sized("kGUI_Group", "root", 720, 1280, "",
                {l.sized("kGUI_Group", "groupRoot", 600, 200, top + "40 }",
                         {l.nineSlice("image9BG", 600, 200), l.sized("kGUI_Group", "groupItemIcon", 90, 90),
                          l.sized("kGUI_Group", "groupExp", 400, 80),
                          l.sized("kGUI_Image", "imageLineStatus", 600, 4, line + top + "100 }"),
                          l.sized("kGUI_Group", "groupStatus", 300, 10, top + "120 }"),
                          l.sized("kGUI_Image", "imageLineSkill", 600, 4, line),
                          l.sized("kGUI_Group", "groupSkill", 600, 10), l.button("btnSkip"),
                          l.nineSlice("imageEndBtnArea", 600, 26), l.button("btnEndClose"),
                          l.button("btnEndOption")})}));
}

// The extend result: a panel of 200 whose status line sits 20 above the status lines; each line is
// 30 high with labels of the fixture font.
inline std::string extendResult(const Layout& l = Layout())
{
    // Works as in growResult: the caller closes the brace, as in top + "120 }".
    const std::string top = ", anchorStyles = { anchor = {gui.kTop}, top = ";
    const std::string line = std::string(", resource = \"") + detailtest::kPicture + "\"";
    std::vector<std::string> rows;
    // Uses the same rows as statusView, but places them straight into groupStatus, so the labels
    // exist as soon as the layout is loaded.
    for (const auto& row : statusRows()) {
        rows.push_back(l.sized("kGUI_Group", row[0], 300, 30, "", {l.label(row[1]), l.label(row[2])}));
    }
    return Layout::script(l.sized(
        "kGUI_Group", "root", 720, 1280, "",
        {l.sized("kGUI_Group", "groupRoot", 600, 200, top + "40 }",
                 {l.nineSlice("image9BG", 600, 200), l.sized("kGUI_Group", "groupItemIcon", 90, 90),
                  l.sized("kGUI_Image", "imageLineStatus", 600, 4, line + top + "100 }"),
                  l.group("groupStatus", rows, top + "120 }"),
                  l.sized("kGUI_Image", "imageLineSkill", 600, 4, line),
                  l.sized("kGUI_Group", "groupFrame", 600, 10), l.button("btnSkip"), l.button("btnOK")})}));
}

// The fusion menu: a panel and its backdrop with the five buttons.
inline std::string fusionMenu(const Layout& l = Layout())
{
    // Background is a sibling of imageBG, not its parent, so the panel can scale without the
    // backdrop. The y position of 300 is what FusionMenuTest expects the panel to return to after
    // its pop-up; change both together. The buttons are children of imageBG and scale with it.
    return Layout::script(
        l.sized("kGUI_Group", "root", 720, 1280, "",
                {l.button("Background"),
                 l.sized("kGUI_Image9Slice", "imageBG", 500, 600,
                         std::string(", resource = \"") + detailtest::kPicture + "\", position = {0, 300}",
                         {l.button("btnGrow"), l.button("btnExtend"), l.button("btnEvolve"),
                          l.button("btnDerive"), l.button("btnReturn")})}));
}

} // namespace fusiontest
