/*
 * Builds the character detail's layout files and page tab pictures, keyed by the path each is read
 * from. The three layouts are Lua scripts held as text, each with its own createRootWindow that
 * returns a tree of named parts. They call helpers such as group and caption that they do not
 * define, so the shared parts are put in front of each script. The frame's script names its tab
 * pictures by path, and those paths must match the ones that the loop over kPageTabs fills.
 */
#include "localworld/CharacterDetailWindows.h"

#include "localworld/LayoutParts.h"
#include "localworld/Pictures.h"

#include "community/character/detail/CharacterDetail.h"
#include "community/character/detail/CharacterDetailAvatarView.h"
#include "community/character/detail/CharacterDetailMainPage.h"

#include <string>
#include <utility>

namespace vardel::localworld {

namespace {

// The detail's frame: the page tabs under its top edge, the pages and the character over the frame,
// the news line at its foot.
constexpr const char* kDetail = R"lua(
local function tab(name, word)
    local look = function(state)
        return { guiType = gui.kGUI_Image, resource = "gui/menu/top/tab_" .. word .. "_" .. state .. ".png" }
    end
    return { guiType = gui.kGUI_Tab, name = name, normal = look("off"), selected = look("on") }
end
function createRootWindow()
    return root("menu_top", 720, 1104, {
        panel("image9Base", 20, 20, 680, 1064),
        group("content_frame", 0, 0, { isEnabledContentSize = true, contentSize = {720, 1104}, anchor = {0, 0} }),
        group("page_layout", 0, 0, { isEnabledContentSize = true, contentSize = {720, 1104}, anchor = {0, 0} }),
        { guiType = gui.kGUI_TabBar, name = "SwitchTabBar", position = {135, 990}, contentSize = {450, 60},
          children = { tab("MainTab", "main"), tab("StatusTab", "status"), tab("RankingTab", "ranking") } },
        -- The news line is centred on the frame's middle from its left edge: the frame starts half a line
        -- to the left of the panel's edge, so that the line fills the panel's foot.
        group("telop_frame", -280, 40, { isEnabledContentSize = true, contentSize = {640, 40}, anchor = {0, 0} }),
    })
end
)lua";

// The main page: the overall power and its rank on the right, the gift box and news buttons under
// them, the event banner at the foot.
constexpr const char* kMainPage = R"lua(
local function iconButton(name, x, word)
    return { guiType = gui.kGUI_Group, name = name, position = {x, 420}, children = {
        button("button", 0, 0, 140, 70, ""),
        caption(name .. "Word", 70, 35, 26, word),
        group("new_arrival", 120, 60),
    } }
end
function createRootWindow()
    return pageRoot("menu_top_main", {
        caption("overallTitle", 540, 900, 24, "OVERALL POWER"),
        caption("allover_status_value", 540, 850, 40, "-"),
        caption("rankTitle", 540, 760, 24, "RANK"),
        label("allover_status_rank", 540, 715, 28),
        label("allover_status_rank_updatetime", 540, 670, 18),
        iconButton("infomation", 540, "NEWS"),
        iconButton("gift", 390, "GIFTS"),
        button("buttonBanner", 390, 120, 290, 100, ""),
        caption("bannerWord", 535, 170, 26, "EVENTS"),
    })
end
)lua";

// The character on the left: its name, job, level, rank and player code above it, its equipment
// and its profile comment below it (shown on the status page).
constexpr const char* kAvatar = R"lua(
-- The edit button's own size is the height the comment's content grows by for the own character.
local function editButton(w, h)
    local part = button("buttonEditComment", 0, 0, w, h, "Edit")
    part.isEnabledContentSize = true
    part.contentSize = {w, h}
    return part
end
function createRootWindow()
    return pageRoot("menu_top_avatar", {
        image("job_icon", 80, 900),
        label("char_name", 200, 920, 32),
        caption("levelTitle", 140, 860, 22, "LV"),
        caption("char_level", 190, 860, 24, "-"),
        caption("rankTitle", 260, 860, 22, "HR"),
        label("hunter_rank", 310, 860, 24),
        caption("codeTitle", 120, 810, 22, "CODE"),
        label("player_code", 250, 810, 22),
        label("world_name", 200, 770, 20),
        group("AvatarContent", 330, 480, { isEnabledContentSize = true, contentSize = {200, 250} }),
        group("EquipmentIconContent", 200, 280, { isEnabledContentSize = true, contentSize = {300, 160} }),
        -- The content fills its balloon: the edit button's band lies at its foot, under the comment,
        -- which the detail pins to the content's top as the content grows with it.
        group("groupComment", 200, 150, { children = {
            group("groupCommentContent", 0, 0, { isEnabledContentSize = true, contentSize = {300, 60},
                                                 anchor = {0, 0}, children = {
                editButton(300, 60),
                { guiType = gui.kGUI_TextInput, name = "textInputComment", tapSize = {280, 28},
                  dimensions = {280, 28}, fontName = "Arial", fontSize = 20,
                  anchorStyles = { anchor = {gui.kCenter} } },
            } }),
        } }),
    })
end
)lua";

// The page tabs and their words.
const std::pair<const char*, const char*> kPageTabs[] = {
    {"main", "MAIN"}, {"status", "STATUS"}, {"ranking", "RANKING"}};

} // namespace

// Each script must stay a file of its own: all three define a global createRootWindow, and in one
// joined Lua file the last definition would replace the others. The C++ compiler sees the scripts
// only as text, so a slip in their Lua shows up first when the script is loaded or run.
Files characterDetailWindows()
{
    // The shared parts go first because a local Lua function is visible only to the code below it.
    // Starting from a std::string makes each + join text.
    const std::string parts = std::string(kLayoutParts) + kCaptionParts + kCharacterDetailPageParts;
    Files files;
    // The news line's place follows from its group: -280 plus half of 640 puts the line's left
    // edge at 40, and its right edge at 680. A change to the group's width has to move its x by
    // half as much the other way.
    files[jqv::CharacterDetail::kLayoutPath] = parts + kDetail;
    // The captions on buttons are placed apart from them, at their middles: the banner's at 390 +
    // 290 / 2 = 535 and 120 + 100 / 2 = 170, an icon button's at 70, 35 in its 140 by 70. Moving
    // or resizing the banner means moving its word too, while an icon button's word moves with its
    // group.
    files[jqv::CharacterDetailMainPage::kLayoutPath] = parts + kMainPage;
    // The edit button and the comment's content share the size 300 by 60, and the 280 wide text
    // input, centred in it, leaves 10 at each side. The sizes are written out separately, so they
    // have to be changed together.
    files[jqv::CharacterDetailAvatarView::kLayoutPath] = parts + kAvatar;
    // A further tab needs an entry here and a tab call in kDetail, whose second argument is the
    // same lower-case word.
    for (const auto& [name, word] : kPageTabs) {
        // For "main" this gives tab_main_off.png and tab_main_on.png, the paths that the script's
        // look function joins from its word and state. The visible word is painted into both
        // pictures, as the script gives the tab no caption.
        files[std::string("gui/menu/top/tab_") + name + "_off.png"] = tabPng(word, false);
        files[std::string("gui/menu/top/tab_") + name + "_on.png"] = tabPng(word, true);
    }
    return files;
}

} // namespace vardel::localworld
