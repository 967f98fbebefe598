#pragma once

#include "community_model/FriendInfoListOne.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace jqv {

// What the friend list gives each row: the friend, how the list shows it and its rank.
struct FriendListItemCreateParam {
    std::shared_ptr<FriendInfoListOne> m_pInfoOne;
    unsigned m_viewState = 0;
    std::function<void(const std::uint64_t&)> m_selectCallback;
    std::uint32_t m_rank = 0;
};

} // namespace jqv
