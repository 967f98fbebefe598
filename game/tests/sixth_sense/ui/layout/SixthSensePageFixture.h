/*
 * Builds the test environment for the sixth-sense pages and windows: layout scripts, settings and
 * labels as text, flash documents as bytes, and a fixture that packs them and starts the views,
 * the sound manager and the model on top. The text builders nest, with small parts joined into
 * groups and groups into a root, and many take a set of names to leave out so that a test can see
 * how a screen copes without a part. A test notes the files it supplies itself in m_ownLayouts,
 * calls startPages, and only then makes workbenches, which the fixture keeps until its teardown.
 */
#pragma once

#include "SixthSenseEntries.h"
#include "SixthSenseViewFixture.h"

#include "sixth_sense/ItemContainer.h"
#include "sixth_sense/SixthSense.h"
#include "sixth_sense/Workbench.h"
#include "sixth_sense/ui/layout/page/SelectGroupPageLayout.h"
#include "sixth_sense/ui/layout/page/SelectItemPageLayout.h"
#include "sixth_sense/ui/layout/window/ConfirmItemWindowLayout.h"
#include "sixth_sense/ui/layout/window/ItemDetailWindowLayout.h"

#include "flash/engine/FlashEngine.h"
#include "flash/renderer/FlashRenderer.h"
#include "game/testing/flash/FlashDocumentFixtures.h"
#include "gui/DropDownList.h"
#include "system/sound/SoundManager.h"

#include <set>
#include <string>
#include <vector>

namespace sixthsensepage {

constexpr int kFlashRate = 60;
// The three paths are used twice, as resource names in abilityGroup() and as package files in
// startPages(), and both uses must agree for the animations to load.
constexpr const char* kLineFlash = "gui/sixth_sense/effect/ability_line.qxan";
constexpr const char* kBurstFlash = "gui/sixth_sense/effect/ability_burst.qxan";
constexpr const char* kCompleteFlash = "gui/sixth_sense/effect/ability_complete.qxan";
// The two time scales repeat the numbers written into the JSON of settings(), so a change here
// needs the same change there.
constexpr float kNormalTimeScale = 0.5f;
constexpr float kCompleteTimeScale = 1.0f;

// A flash document of the length in frames at 60 frames a second.
inline std::string flashFile(int frames)
{
    qxan::data::Document document = testkit::flashDocument(100, 20, kFlashRate);
    qxan::data::Layer& layer = testkit::addLayer(*document.mutable_movieclip(), "line", frames);
    // A single static frame covers the whole length, so the document lasts frames / 60 seconds and
    // nothing in it moves.
    testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, 0, frames, kFlashRate);
    const std::vector<unsigned char> bytes = testkit::serialize(document);
    // Built from a pair of iterators because the serialized bytes may include zeros, at which a C
    // string would end.
    return std::string(bytes.begin(), bytes.end());
}

// The view settings with the ability look: icons "gui/sixth_sense/ability/%03u_%03u_%05u.png" at most
// 200 x 40, statuses "+%d" for the hit points and "%d atk" for the attack, the two time scales, and
// the filter and sort labels.
inline std::string settings()
{
    std::string json = sixthsenseview::settingsJson();
    // The text goes in before the last two characters and starts with a comma to continue the
    // members already there. This relies on settingsJson() ending in exactly two closing
    // characters, with no whitespace after them.
    json.insert(json.size() - 2, R"json(,
        "ability_icon_setting": {"format": "gui/sixth_sense/ability/%03u_%03u_%05u.png",
            "max_size": {"width": 200, "height": 40}},
        "ability_status_settings": [{"name": "hit_point", "format": "HP +%d"},
                                    {"name": "attack", "format": "%d atk"}],
        "animation_settings": {"ability_normal_time_scale": 0.5, "ability_complete_time_scale": 1.0})json");
    return json;
}

inline std::string filterLabels()
{
    return R"json({"sixth_sense_filter_labels": [
        {"name": "anything", "line": "All", "path": "", "selected": "All shown"},
        {"name": "equipable", "line": "Equipable", "path": "", "selected": "Equipable only"}],
        "default": {"name": "anything"}})json";
}

inline std::string sortLabels()
{
    // The entries join name and mode, as in "level_less", while the default gives them apart as
    // "level" and "less".
    return R"json({"sixth_sense_sort_labels": [
        {"name": "level_less", "line": "Level up", "path": "", "selected": "Level (low)"},
        {"name": "level_greater", "line": "Level down", "path": "", "selected": "Level (high)"},
        {"name": "created_time_less", "line": "Old first", "path": "", "selected": "Oldest"},
        {"name": "created_time_greater", "line": "New first", "path": "", "selected": "Newest"}],
        "default": {"name": "level", "mode": "less"}})json";
}

// A layout part list with the named parts left out.
inline std::vector<std::string> without(const std::vector<std::pair<std::string, std::string>>& parts,
                                        const std::set<std::string>& missing)
{
    // The order of the parts is kept, since it becomes the order of the children. A name in the
    // missing set that matches no part has no effect.
    std::vector<std::string> kept;
    for (const auto& [name, part] : parts) {
        if (missing.count(name) == 0) {
            kept.push_back(part);
        }
    }
    return kept;
}

inline std::string flash(const std::string& name, const std::string& resource)
{
    // Name and resource are pasted in as they are, so they must not contain quotes or backslashes.
    return "{ guiType = gui.kGUI_FlashAnimation, name = \"" + name + "\", resource = \"" + resource + "\" }";
}

// The ability group: the item icon frame, three flash animations and three rows of icon group, label
// and level badge frame.
inline std::string abilityGroup(const std::set<std::string>& missing = {})
{
    using namespace equipmenttest;
    std::vector<std::string> icons;
    std::vector<std::string> labels;
    std::vector<std::string> frames;
    // The row number is the suffix of all three names, which ties an icon, its label and its badge
    // frame together. Only the icon groups are given a position here, at left = 0, 100 and 200.
    for (int row = 0; row < 3; ++row) {
        const std::string index = std::to_string(row);
        icons.push_back(group("group_ability_icon_" + index, {image("image_ability"), image("image_base")},
                              ", anchorRect = {left = " + std::to_string(100 * row) + "}"));
        labels.push_back(label("ability_label_" + index));
        frames.push_back(group("ability_level_icon_frame_" + index));
    }
    // The missing set applies to these direct children only. A single row cannot be left out, only
    // a whole group of rows.
    return group(
        "group_ability",
        without({{"group_item_icon", group("group_item_icon")},
                 {"ability_effect_flash", flash("ability_effect_flash", kBurstFlash)},
                 {"ability_effect_complete_flash", flash("ability_effect_complete_flash", kCompleteFlash)},
                 {"ability_line_flash", flash("ability_line_flash", kLineFlash)},
                 {"group_ability_icon", group("group_ability_icon", icons)},
                 {"group_ability_label", group("group_ability_label", labels)},
                 {"group_ability_level_icon_frame", group("group_ability_level_icon_frame", frames)}},
                missing));
}

// A layout root drawn from its lower-left corner, as the screens' own layouts are.
inline std::string cornered(std::string root)
{
    // The text replaced is 13 characters long and must be present exactly as written, spaces
    // included. If it is not found, replace throws std::out_of_range. Only the first match is
    // changed, which is the root itself as long as its name precedes its children.
    root.replace(root.find("name = \"root\""), 13, "name = \"root\", anchor = {0, 0}");
    return root;
}

inline std::string sized(const std::string& name, int width, int height)
{
    // Without isEnabledContentSize and an explicit size, a group made here would have no extent of
    // its own to measure.
    return equipmenttest::group(name, {},
                                ", isEnabledContentSize = true, contentSize = {" + std::to_string(width) +
                                    ", " + std::to_string(height) + "}");
}

inline std::string detailLayout(const std::set<std::string>& missing = {})
{
    using namespace equipmenttest;
    // The same missing set is passed to the content, the buttons and the outer group, so one name
    // can remove a part at any of these levels. The ability group is built complete, and its inner
    // parts stay whatever the set says.
    const std::vector<std::string> content = without({{"label_item_name", label("label_item_name")},
                                                      {"group_ability", abilityGroup()},
                                                      {"group_status", group("group_status")},
                                                      {"group_skill_names", group("group_skill_names")}},
                                                     missing);
    const std::vector<std::string> buttons = without({{"button_skill_detail", button("button_skill_detail")},
                                                      {"button_close", button("button_close")},
                                                      {"button_detach", button("button_detach")},
                                                      {"button_change", button("button_change")}},
                                                     missing);
    // The root is not passed through cornered(), so it keeps the default anchor, unlike the roots
    // of the two pages and the confirmation window. A test that looks at pixels has to move it
    // into view.
    return layout(root(
        without({{"group_all_layout",
                  group("group_all_layout",
                        {sized("window_content_size_0", 600, 900), sized("window_content_size_1", 600, 500),
                         group("group_content_layout", content), group("group_buttons", buttons)})}},
                missing),
        640, 960));
}

inline std::string grid()
{
    // The grid and the scroller share the name "list_view". A layout contains one or the other,
    // depending on whether its screen lists items or groups.
    return "{ guiType = gui.kGUI_GridView, name = \"list_view\", isEnabledContentSize = true, "
           "contentSize = {540, 300}, columnMax = 5 }";
}

inline std::string scroller()
{
    return "{ guiType = gui.kGUI_Scroller, name = \"list_view\", isEnabledContentSize = true, "
           "contentSize = {600, 1000} }";
}

inline std::string confirmLayout(const std::set<std::string>& missing = {})
{
    using namespace equipmenttest;
    return layout(
        cornered(root(without({{"image_empty_text", image("image_empty_text", sixthsenseview::kSelected)},
                               {"button_back", button("button_back")},
                               {"list_view", grid()}},
                              missing),
                      600, 400)));
}

inline std::string groupPageLayout(const std::set<std::string>& missing = {})
{
    using namespace equipmenttest;
    return layout(cornered(root(without({{"group_title", group("group_title")},
                                         {"button_back", button("button_back")},
                                         {"list_view", scroller()}},
                                        missing),
                                720, 1104)));
}

inline std::string itemPageLayout(const std::set<std::string>& missing = {})
{
    using namespace equipmenttest;
    // The filter, sort and sort-change parts sit inside "list_setting", so they can only be left
    // out together, by that name.
    return layout(cornered(
        root(without({{"image_empty_text", image("image_empty_text", sixthsenseview::kSelected)},
                      {"group_title", group("group_title")},
                      {"button_back", button("button_back")},
                      {"group_banner_frame", group("group_banner_frame")},
                      {"list_view", grid()},
                      {"list_setting", group("list_setting", {button("button_filter", {label("filter_text")}),
                                                              button("button_sort", {label("sort_text")}),
                                                              sized("button_sort_change", 60, 60)})}},
                     missing),
             720, 1104)));
}

inline std::string dropDownLayout()
{
    // Written out as a complete script, because its root is a plain window named "list" and not
    // the root that the other layouts share.
    return R"lua(local gui = jqv.gui
function createRootWindow()
    return createGUIComponent({ guiType = gui.kGUI_Window, name = "list", children = {
        { guiType = gui.kGUI_Scroller, name = "scrollerList", isEnabledContentSize = true, contentSize = {604, 188} },
    } })
end
)lua";
}

// The sixth-sense view fixture with the pages' and windows' layouts, the ability animations (line 2 s,
// burst 0.5 s, complete 2 s), a fresh model and the sound manager.
class SixthSensePageFixture : public sixthsenseview::SixthSenseViewFixture {
protected:
    // The order matters. Windows go first because they may still use a workbench, the model or an
    // animation, the workbenches follow while the model they were made from exists, and the sound
    // and flash services end last.
    ~SixthSensePageFixture() override
    {
        jqv::gui::WindowManager::terminateAllWindowSync();
        m_workbenches.clear();
        jqv::sixth_sense::terminate();
        jqv::SoundManager::terminate();
        jqv::flash::Engine::terminate();
        jqv::FlashRenderer::terminate();
    }

    // The package must be complete before startViews receives it, so the files are added first.
    // The sound manager and the model are started once the views stand.
    void startPages(resourcetest::StorageContents package = resourcetest::StorageContents())
    {
        // At 60 frames a second the lengths 120, 30 and 120 give 2 s, 0.5 s and 2 s.
        addFile(package, kLineFlash, flashFile(120));
        addFile(package, kBurstFlash, flashFile(30));
        addFile(package, kCompleteFlash, flashFile(120));
        package.file("gui/sixth_sense/ability/000_000_00007.png",
                     png(32, 32, engine::Color4B(0, 200, 255, 255)));
        package.file(jqv::gui::DropDownList::kSortOn, png(60, 60, engine::Color4B(255, 255, 255, 255)));
        package.file(jqv::gui::DropDownList::kSortOff, png(60, 60, engine::Color4B(90, 90, 90, 255)));
        addFile(package, jqv::sixth_sense::ItemDetailWindowLayout::kLayoutFile, detailLayout());
        addFile(package, jqv::sixth_sense::ConfirmItemWindowLayout::kLayoutFile, confirmLayout());
        addFile(package, jqv::sixth_sense::SelectGroupPageLayout::kLayoutFile, groupPageLayout());
        addFile(package, jqv::sixth_sense::SelectItemPageLayout::kLayoutFile, itemPageLayout());
        addFile(package, jqv::sixth_sense::SelectItemPageLayout::kDropDownLayoutFile, dropDownLayout());
        startViews(package, settings(), filterLabels(), sortLabels());
        jqv::SoundManager::initialize();
        jqv::sixth_sense::initialize();
    }

    // The fixture's file of the path, unless the test gave its own.
    void addFile(resourcetest::StorageContents& package, const std::string& path, const std::string& text)
    {
        if (m_ownLayouts.count(path) == 0) {
            package.file(path, text);
        }
    }

    // A workbench over the shared model without an inventory, its (empty) list delivered.
    std::shared_ptr<jqv::sixth_sense::Workbench> makeWorkbench(jqv::sixth_sense::ID equipped = 0,
                                                               const std::string& name = "")
    {
        // The containers come from the shared model, so startPages must have run, and entries
        // touched earlier in the test belong to the same model.
        auto pWorkbench = jqv::sixth_sense::Workbench::create(
            nullptr, equipped, jqv::sixth_sense::EquippedRegion::Default,
            jqv::sixth_sense::getSharedItemContainer(), jqv::sixth_sense::getSharedSrcCache(),
            jqv::sixth_sense::getSharedGroupList(), jqv::sixth_sense::getSharedHandBonusTable(), name);
        // The list is delivered some frames after creation. The wait ends after 100 steps even
        // without one, and the workbench is returned either way.
        harness().runUntil([&pWorkbench] { return pWorkbench->getList() != nullptr; }, 100);
        // Keeping a reference here makes the workbench live until the destructor has closed the
        // windows, even if the test drops its own pointer sooner.
        m_workbenches.push_back(pWorkbench);
        return pWorkbench;
    }

    void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            harness().step();
        }
    }

    // Paths of the files that a test puts into the package itself. Fill it before startPages,
    // because addFile consults it only while the package is being built.
    std::set<std::string> m_ownLayouts;
    std::vector<std::shared_ptr<jqv::sixth_sense::Workbench>> m_workbenches;
};

} // namespace sixthsensepage
