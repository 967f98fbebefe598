#pragma once

#include "community/platformfriend/gui/PlatformFriendInfo.h"
#include "community/platformfriend/gui/PlatformFriendListViewState.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace jqv {

// What one row of the publisher-platform friend list shows: the friend, the list's view state, the
// tap callback and the rank (0: no rank).
struct PlatformFriendRecordCreateParam {
    using SelectCallback = std::function<void(const std::uint64_t&)>;

    PlatformFriendRecordCreateParam(std::shared_ptr<PlatformFriendInfo> pInfo,
                                    platform_friend::ListViewState viewState, SelectCallback callback,
                                    std::uint32_t rank)
        : m_pInfo(std::move(pInfo)), m_viewState(viewState), m_callback(std::move(callback)), m_rank(rank)
    {
    }

    std::shared_ptr<PlatformFriendInfo> m_pInfo;
    platform_friend::ListViewState m_viewState = platform_friend::kListViewState_All;
    SelectCallback m_callback;
    std::uint32_t m_rank = 0;
};

} // namespace jqv
