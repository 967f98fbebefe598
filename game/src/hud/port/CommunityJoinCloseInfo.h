#pragma once

#include "engine/base/Ref.h"

#include <cstdint>

namespace jqv {

// What the character popup hands its opener when it closes.
class CommunityJoinCloseInfo : public engine::Ref {
public:
    // Autoreleased.
    static CommunityJoinCloseInfo* create(std::uint64_t targetCUID, bool isFriend, bool isFavorite,
                                          bool isDetailLoaded)
    {
        auto* pInfo = new CommunityJoinCloseInfo();
        pInfo->m_targetCUID = targetCUID;
        pInfo->m_isFriend = isFriend;
        pInfo->m_isFavorite = isFavorite;
        pInfo->m_isDetailLoaded = isDetailLoaded;
        return engine::finishCreate(pInfo, true);
    }

    std::uint64_t m_targetCUID = 0;
    bool m_isFriend = false;
    bool m_isFavorite = false;
    // The detail answer came with status 200.
    bool m_isDetailLoaded = false;

protected:
    CommunityJoinCloseInfo() = default;
    ~CommunityJoinCloseInfo() override = default;
};

} // namespace jqv
