#include "localworld/CommunityWindows.h"

#include "localworld/Canvas.h"
#include "localworld/LayoutParts.h"
#include "localworld/Pictures.h"
#include "localworld/PixelFont.h"

#include "community/CommunityBoard.h"
#include "community/FriendList.h"
#include "community/FriendListItem.h"

#include <string>
#include <utility>

namespace vardel::localworld {

namespace {

// The board: its title and close button on top, the five list tabs under them, the shown list below.
constexpr const char* kBoard = R"lua(
local function tab(name, x, caption)
    return { guiType = gui.kGUI_Tab, name = name, position = {x, 990},
             normal = { guiType = gui.kGUI_Image, resource = "gui/common_base/chat_tab_off.png" },
             highlighted = { guiType = gui.kGUI_Image, resource = "gui/common_base/chat_tab_on.png" },
             selected = { guiType = gui.kGUI_Image, resource = "gui/common_base/chat_tab_on.png" },
             children = { label("label" .. name, 0, 0, 22) } }
end
function createRootWindow()
    local window = root("communityBoard", 720, 1104, {
        panel("image9Board", 20, 20, 680, 1064),
        image("imageTitle", 360, 1060),
        image("imageTitleName", 360, 1060),
        label("labelTitle", 360, 1060, 32),
        button("btnEnd", 560, 1030, 120, 56, "Close"),
        tab("tabPlatformFriend", 100), tab("tabFriend", 230), tab("tabParty", 360), tab("tabClan", 490),
        tab("tabArea", 620),
        group("groupList", 0, 0),
        { guiType = gui.kGUI_Image9Slice, name = "image9InfoMessage", resource = "gui/common_base/base.png",
          sliceSize = {400, 100}, position = {360, 550},
          children = { label("labelMessage", 200, 50, 26) } },
    })
    return window
end
)lua";

// The friend list: the list of rows under the tabs, with the view switch beside it.
constexpr const char* kFriendList = R"lua(
function createRootWindow()
    return root("friendList", 720, 960, {
        group("groupViewState", 600, 920),
        button("btnChange", 540, 900, 140, 48, "View"),
        { guiType = gui.kGUI_ScrollArea, name = "scrollAreaList", position = {360, 470},
          anchor = {0.5, 0.5}, isEnabledContentSize = true, contentSize = {640, 800} },
        image("imageViewState", 600, 920),
        scroller("scrollerList", 360, 470, 600, 800),
    })
end
)lua";

// A friend's row: a band the player taps, the name, the job and level, the quest, the clan and the
// login time over it.
constexpr const char* kFriendRow = R"lua(
function createRootWindow()
    return root("friendListItem", 590, 118, {
        button("btnBG", 0, 0, 590, 118, ""),
        image("imageRank", 40, 90),
        image("imageFavorite", 560, 90),
        panel("imageCommentBackground", 150, 4, 420, 30),
        label("labelName", 200, 90, 30),
        label("labelRank", 60, 90, 20),
        label("labelOverallPower", 480, 90, 20),
        label("labelJobName", 120, 50, 20),
        label("labelJobLevel", 240, 50, 20),
        label("labelQuestName", 420, 50, 20),
        label("labelClanName", 420, 20, 18),
        label("labelLogin", 120, 20, 18),
        label("labelParty", 300, 20, 18),
        label("labelComment", 360, 20, 18),
        group("groupLabelRank", 60, 90),
        group("groupOverallPower", 480, 90),
        group("groupQuest", 420, 50),
        group("groupClan", 420, 20),
        group("groupIcon", 40, 50),
        group("groupComment", 150, 4),
    })
end
)lua";

// A popup button's plate with its caption; a disabled button's cover is greyed.
std::string popupButtonPng(const std::string& caption, bool cover)
{
    constexpr int kWidth = 150;
    constexpr int kHeight = 60;
    const Rgba fill = cover ? Rgba{70, 70, 80, 255} : Rgba{30, 110, 120, 255};
    const Rgba rim = cover ? Rgba{120, 120, 130, 255} : Rgba{210, 170, 60, 255};
    Canvas canvas(kWidth, kHeight);
    canvas.fillRect(0, 0, kWidth, kHeight, rim);
    canvas.fillRect(3, 3, kWidth - 6, kHeight - 6, fill);
    paintCentredText(canvas, caption, kWidth / 2, kHeight / 2, 2, Rgba{250, 240, 214, 255},
                     Rgba{20, 16, 30, 255});
    return canvas.png();
}

// The popup's buttons by their pictures' names, in the order of the popup's button kinds.
const std::pair<const char*, const char*> kPopupButtons[] = {
    {"community_popup_button01", "WARP"},      {"community_popup_button02", "PARTY"},
    {"community_popup_button02_01", "FRIEND"}, {"community_popup_button02_02", "FAVOURITE"},
    {"community_popup_button02_03", "UNFAV"},  {"community_popup_button03", "INVITE"},
    {"community_popup_button04", "CHAT"},      {"community_popup_button05", "DETAIL"},
    {"community_popup_button06", "UNFRIEND"},  {"community_popup_button07", "BLOCK"},
    {"community_popup_button08", "GROUP"},
};

} // namespace

Files communityWindows()
{
    const std::string parts = kLayoutParts;
    Files files;
    files[jqv::CommunityBoard::kLayoutPath] = parts + kBoard;
    files[jqv::FriendList::kLayoutPath] = parts + kFriendList;
    files[jqv::FriendListItem::kLayoutPath] = parts + kFriendRow;
    for (const auto& [name, caption] : kPopupButtons) {
        const std::string path = std::string("gui/community/detail/") + name;
        files[path + ".png"] = popupButtonPng(caption, false);
        files[path + "_cover.png"] = popupButtonPng(caption, true);
    }
    files["gui/community/detail/frame.png"] = framePng(40, 40, {24, 36, 80, 255}, {210, 170, 60, 255});
    return files;
}

} // namespace vardel::localworld
