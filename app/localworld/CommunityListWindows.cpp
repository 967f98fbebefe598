#include "localworld/CommunityListWindows.h"

#include "localworld/LayoutParts.h"
#include "localworld/WordPlates.h"

#include "community/ClanList.h"
#include "community/ClanListItem.h"
#include "community/PartyList.h"
#include "community/PartyRecord.h"

#include <string>

namespace vardel::localworld {

namespace {

// The clan's members under its title, where the friend list shows its rows.
constexpr const char* kClanList = R"lua(
function createRootWindow()
    return root("clanList", 720, 960, {
        caption("clanTitle", 360, 910, 28, "CLAN MEMBERS"),
        scrollArea("scrollAreaList", 65, 70, 590, 800),
    })
end
)lua";

// A member's row: a band the player taps, the face on its left, the rank beside it, the name and power
// on top, the job and level below them.
constexpr const char* kClanRow = R"lua(
function createRootWindow()
    return root("clanListItem", 590, 118, {
        button("btnBG", 0, 0, 590, 118, ""),
        group("groupIcon", 16, 18),
        image("imageRank", 140, 90),
        group("groupLabelRank", 140, 90, { children = { label("labelRank", 0, 0, 20) } }),
        label("labelName", 260, 90, 30),
        group("groupOverallPower", 480, 90, { children = {
            caption("powerCaption", -50, 0, 16, "POWER"), label("labelOverallPower", 20, 0, 20) } }),
        label("labelJobName", 180, 45, 20),
        caption("levelCaption", 300, 45, 16, "LV"),
        label("labelJobLevel", 340, 45, 20),
    })
end
)lua";

// The party's members under its title, with the buttons to leave, to disband and to make room for more
// at the foot; the full party's plate stands where the room button would.
constexpr const char* kPartyList = R"lua(
function createRootWindow()
    return root("partyList", 720, 960, {
        caption("partyTitle", 360, 910, 28, "PARTY MEMBERS"),
        scrollArea("scrollAreaList", 65, 150, 590, 720),
        button("btnOut", 40, 60, 200, 64, "Leave"),
        button("btnRelease", 260, 60, 200, 64, "Disband"),
        button("btnChangeMaxMember", 480, 60, 200, 64, "More room"),
        picture("MaxMemberImage", 580, 92, "gui/community/party/full.png"),
    })
end
)lua";

// A member's row: a band the player taps, the face on its left with the leader's mark over it, the
// name and the favourite mark on top, the job and level, the quest and the channel below them.
constexpr const char* kPartyRow = R"lua(
function createRootWindow()
    return root("partyRecord", 590, 118, {
        button("btnBG", 0, 0, 590, 118, ""),
        group("groupIcon", 16, 18),
        picture("imageLeader", 56, 104, "gui/community/party/leader.png"),
        label("labelName", 240, 90, 30),
        picture("imageFavorite", 540, 90, "gui/community/party/favorite.png"),
        label("labelJobName", 180, 55, 20),
        caption("levelCaption", 290, 55, 16, "LV"),
        label("labelJobLevel", 330, 55, 20),
        label("labelPartySkillName", 470, 55, 18),
        label("labelQuest", 260, 22, 18),
        caption("roomCaption", 470, 22, 16, "CH"),
        label("labelRoomNumber", 510, 22, 18),
    })
end
)lua";

constexpr Rgba kPlateFill{30, 110, 120, 255};
constexpr Rgba kPlateRim{210, 170, 60, 255};

} // namespace

Files communityListWindows()
{
    const std::string parts = std::string(kLayoutParts) + kCaptionParts;
    Files files;
    files[jqv::ClanList::kLayoutPath] = parts + kClanList;
    files[jqv::ClanListItem::kLayoutPath] = parts + kClanRow;
    files[jqv::PartyList::kLayoutPath] = parts + kPartyList;
    files[jqv::PartyRecord::kLayoutPath] = parts + kPartyRow;
    files["gui/community/party/leader.png"] =
        wordPlatePng(80, 24, "LEADER", Rgba{150, 60, 90, 255}, kPlateRim);
    files["gui/community/party/favorite.png"] =
        wordPlatePng(60, 24, "FAV", Rgba{150, 60, 90, 255}, kPlateRim);
    files["gui/community/party/full.png"] = wordPlatePng(200, 64, "PARTY FULL", kPlateFill, kPlateRim);
    return files;
}

} // namespace vardel::localworld
