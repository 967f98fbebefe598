#pragma once

namespace jqv::platform_friend {

// What the publisher-platform friend list shows: every friend with ranks, or only the friends who
// do not play on the player's world.
enum ListViewState : unsigned {
    kListViewState_All = 0,
    kListViewState_NotInGame = 1,
};

} // namespace jqv::platform_friend
