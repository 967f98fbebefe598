/*
 * Builds, as strings, the Lua scripts that the detail windows load in tests. Layout turns each
 * part into the text of a Lua table; the free functions nest these texts from the leaves up and
 * wrap the root in createRootWindow. A Layout made with a part's name drops that part wherever it
 * occurs, so the same functions give both the whole layout and one with a gap. A part renamed here
 * has to be renamed as well in the tests that pass its name to Layout.
 */
#pragma once

#include <string>
#include <vector>

// The fixture layout scripts of the detail windows, with exactly the parts the windows name; `without`
// leaves one part out. Shared by the tests and the fuzz target.
namespace detailtest {

// The one picture the layouts name as a resource. codePictures lists it too, so that
// DetailWindowFixture puts it in the package with the others.
constexpr const char* kPicture = "gui/Equipment/test/picture.png";

// Every picture the windows make in code.
inline std::vector<std::string> codePictures()
{
    // DetailWindowFixture::startDetail adds a small generated PNG under each of these paths, so a
    // picture that a window newly makes in code needs its path here.
    return {"gui/Equipment/soubi03_popup_parts03.png",
            "gui/Equipment/soubi03_popup_button01.png",
            "gui/Equipment/soubi03_popup_button02.png",
            "gui/Equipment/soubi03_popup_button05_off.png",
            "gui/Equipment/soubi03_popup_button05_off_cover.png",
            "gui/Equipment/soubi03_popup_button05_on.png",
            "gui/Equipment/soubi03_popup_button05_on_cover.png",
            "gui/Equipment/soubi03_popup_button06_on.png",
            "gui/Equipment/soubi03_popup_button06_on_cover.png",
            "gui/Equipment/soubi03_popup_parts08.png",
            "gui/common_base/popup.png",
            "gui/common_base/scrollbar_parts01.png",
            "gui/common_base/scrollbar_parts02.png",
            kPicture};
}

// Holds nothing but the name to leave out, so one const reference passed from builder to builder
// applies the same omission throughout.
class Layout {
public:
    explicit Layout(std::string without = "") : m_without(std::move(without)) {}

    // `more` is raw Lua text pasted right after the name, so it has to begin with a comma when it
    // is not empty. For example, part("kGUI_Group", "root", "") gives { guiType = gui.kGUI_Group,
    // name = "root", children = {} }.
    std::string part(const std::string& type, const std::string& name, const std::string& more,
                     const std::vector<std::string>& children = {}) const
    {
        // The children's text is ready before this call, so returning here drops the whole
        // subtree. Leaving out Buttons01, for instance, takes OKCommandButton with it.
        if (name == m_without) {
            return "";
        }
        std::string text = "{ guiType = gui." + type + ", name = \"" + name + "\"" + more + ", children = {";
        for (const std::string& child : children) {
            // A left-out child arrives as empty text; adding it would leave a bare comma, which
            // Lua rejects in a table.
            if (!child.empty()) {
                // The comma after the last child may stay, as Lua allows a trailing separator.
                text += child + ", ";
            }
        }
        return text + "} }";
    }
    // Children come before `more` here, the other way round from part and sized.
    std::string group(const std::string& name, const std::vector<std::string>& children = {},
                      const std::string& more = "") const
    {
        return part("kGUI_Group", name, ", groupAlign = 2, groupAutoSize = true" + more, children);
    }
    std::string sized(const std::string& type, const std::string& name, int width, int height,
                      const std::string& more = "", const std::vector<std::string>& children = {}) const
    {
        return part(type, name,
                    ", isEnabledContentSize = true, contentSize = {" + std::to_string(width) + ", " +
                        std::to_string(height) + "}" + more,
                    children);
    }
    std::string image(const std::string& name) const
    {
        return part("kGUI_Image", name, std::string(", resource = \"") + kPicture + "\"");
    }
    // Takes no extra text, so the Window part of detailLayout, which needs a position, goes
    // through sized instead.
    std::string nineSlice(const std::string& name, int width, int height) const
    {
        return sized("kGUI_Image9Slice", name, width, height,
                     std::string(", resource = \"") + kPicture + "\"");
    }
    // The size is fixed at 120 by 60; a button of another size, such as Background, goes through
    // sized.
    std::string button(const std::string& name, const std::string& more = "") const
    {
        return sized("kGUI_Button", name, 120, 60, more);
    }
    std::string label(const std::string& name, const std::string& more = "") const
    {
        return part("kGUI_LabelTTF", name, ", text = \"\", fontName = \"Arial\", fontSize = 20" + more);
    }
    std::string scroll(const std::string& name, int width, int height) const
    {
        return sized("kGUI_ScrollArea", name, width, height);
    }
    // The script's local gui is what the gui.kGUI_ names in the part texts refer to, so the parts
    // only work inside this wrapper.
    static std::string script(const std::string& root)
    {
        return "local gui = jqv.gui\nfunction createRootWindow()\n    return createGUIComponent(" + root +
               ")\nend\n";
    }

private:
    std::string m_without;
};

// Parts that do not follow the common pattern are written out first. The hit points are among them
// because their value label sits in a frame, while the value labels of the loop sit directly under
// Main.
inline std::string mainPanel(const Layout& l)
{
    std::vector<std::string> parts = {l.sized("kGUI_Group", "IconFrame", 90, 90),
                                      l.label("ItemName"),
                                      l.group("ItemCategoryIconFrame", {l.image("ItemCategoryIcon")}),
                                      l.group("ItemInfoFrame"),
                                      l.group("GarageStockCountFrame"),
                                      l.group("LevelValueFrame", {l.label("LevelValue")}),
                                      l.label("MaxLevelValue"),
                                      l.group("MaxLevelDiffFrame", {l.label("DiffMaxLevelValue")}),
                                      l.group("CostValueFrame", {l.label("CostValue")}),
                                      l.group("HitPointValueFrame", {l.label("HitPointValue")}),
                                      l.group("HitPointDiffFrame", {l.label("DiffHitPointValue")})};
    // Each name yields two children: Attack gives the label AttackValue and the group
    // AttackDiffFrame, which holds DiffAttackValue. The 13 names add 26 children to the 11 above.
    for (const char* row : {"Attack", "Defense", "MagicAttack", "MagicDefense", "Hit", "Avoidance",
                            "Critical", "Light", "Dark", "Fire", "Water", "Wind", "Earth"}) {
        const std::string name(row);
        parts.push_back(l.label(name + "Value"));
        parts.push_back(l.group(name + "DiffFrame", {l.label("Diff" + name + "Value")}));
    }
    return l.part("kGUI_Group", "Main", "", parts);
}

// detailLayout calls this for both prefix frames, so the child names are unique only within a
// frame, and leaving out PrefixName removes it from both.
inline std::string prefixFrame(const Layout& l, const std::string& name)
{
    return l.group(name, {l.label("PrefixName"), l.label("PrefixCommonName"),
                          l.group("PrefixSpecialFrame", {l.label("PrefixSpecialName")})});
}

// `sealEnabled` is the enabled state the layout gives the seal button, which decides the seal mode.
inline std::string detailLayout(const Layout& l = Layout(), bool sealEnabled = false)
{
    const std::string prefix = l.group(
        "Prefix", {l.scroll("PrefixScrollArea", 500, 200), prefixFrame(l, "PrefixFrame_01"),
                   prefixFrame(l, "PrefixFrame_02"), l.image("PrefixArrow"), l.label("PrefixReleaseLevel"),
                   l.button("PrefixRelease"),
                   l.button("PrefixReleaseSeal", sealEnabled ? ", enabled = true" : ", enabled = false")});
    const std::string skills =
        l.group("Skills", {l.group("SkillNameFrame_01", {l.button("detail"), l.group("SkillLayout_01")}),
                           l.group("SkillNameFrame_02", {l.button("detail"), l.group("SkillLayout_02")}),
                           l.image("SkillArrow"), l.button("SkillDetail")});
    const std::string antiBuffs =
        l.group("AntiBuffs", {l.scroll("ScrollArea", 500, 100), l.group("AntiBuffFrame_01"),
                              l.group("AntiBuffFrame_02"), l.image("AntiBuffArrow")});
    // WindowLayout has the same position, {320, 550}, as the Window picture below; moving one
    // without the other pulls the contents away from their frame.
    const std::string windowLayout = l.group(
        "WindowLayout",
        {mainPanel(l), l.image("Separator_Main_Prefix"), prefix, l.image("Separator_Prefix_Skills"), skills,
         l.image("Separator_Skills_AntiBuffs"), antiBuffs, l.image("Separator_AntiBuffs_Buttons01"),
         l.group("Buttons01", {l.button("OKCommandButton")}, ", groupAlign = 3"),
         l.group("Buttons02",
                 {l.button("CancelCommandButton"), l.button("DepositGarageButton"),
                  l.button("DepositGarageDisableButton")},
                 ", groupAlign = 3")},
        ", position = {320, 550}");
    // Background measures 720 by 1280, the size DetailWindowFixture gives its render root.
    return Layout::script(
        l.sized("kGUI_Group", "root", 640, 1100, "",
                {l.sized("kGUI_Button", "Background", 720, 1280), l.button("WindowButton"),
                 l.sized("kGUI_Image9Slice", "Window", 600, 900,
                         std::string(", position = {320, 550}, resource = \"") + kPicture + "\""),
                 windowLayout}));
}

// listHeight changes ListScroll alone and Window stays 560 by 800, so a caller can shorten the
// visible list without touching the rest.
inline std::string skillDetailLayout(const Layout& l = Layout(), int listHeight = 600)
{
    return Layout::script(l.sized(
        "kGUI_Group", "root", 600, 900, "",
        {l.nineSlice("Window", 560, 800), l.button("CloseButton"),
         l.group("WindowLayout", {l.scroll("ListScroll", 520, listHeight), l.group("ParameterLayout")})}));
}

// startDetail stores this as a script of its own, apart from the layout of the list window.
inline std::string skillDetailRowLayout(const Layout& l = Layout())
{
    return Layout::script(l.group(
        "row",
        {l.group("layout", {l.group("skill_name_frame", {l.label("skill_name"), l.label("skill_level")}),
                            l.group("recast_frame", {l.label("recast_name"), l.label("recast_time")}),
                            l.group("explain_frame", {l.label("explain")}), l.image("skill_type"),
                            l.image("action_attribute"), l.image("skill_element"),
                            l.image("effect_show_kind"), l.nineSlice("imageframe", 500, 10)})}));
}

// The equipment icon's parts, which the main panel's icon needs.
inline std::string iconLayout(const Layout& l = Layout())
{
    // TouchButton is made with part and not with button, because it carries Drawing as a child and
    // gets no fixed size.
    return Layout::script(
        l.sized("kGUI_Group", "root", 90, 90, "",
                {l.part("kGUI_Button", "TouchButton", "", {l.image("Drawing")}), l.group("IconFrame"),
                 l.image("EmptyIcon"), l.image("LockedIcon"), l.image("SpecialRareIcon"),
                 l.group("LevelFrame", {l.image("LevelBG"), l.label("Level")}),
                 l.group("EquipCostFrame", {l.image("EquipCostImage")}), l.image("GiftIcon"),
                 l.image("MasterIcon"), l.group("EffectBase")}));
}

inline std::string costLayout(const Layout& l = Layout())
{
    // The number labels are made with part because label would give them the LabelTTF type and a
    // font.
    return Layout::script(l.sized(
        "kGUI_Group", "root", 200, 40, "",
        {l.group("costGroup", {l.part("kGUI_BMFontLabelNumber", "label_total_equip_cost", ""),
                               l.part("kGUI_BMFontLabelNumber", "label_max_total_equip_cost", "")})}));
}

} // namespace detailtest
