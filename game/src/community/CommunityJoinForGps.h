#pragma once

#include "community/CommunityJoin.h"

namespace jqv {

// The character popup opened from the location board: it closes only the equipment detail with
// itself, since the board keeps no quest windows of its own.
class CommunityJoinForGps : public CommunityJoin {
public:
    // Re-targets the open popup of this class, or queues its creation; false when nothing happens.
    static bool createOrOpen(const engine::Rect& rect, CommunityJoinOpenInfo* pInfo);
    // Autoreleased; null when the layout or one of its parts is missing.
    static CommunityJoinForGps* create(const engine::Rect& rect,
                                       const engine::RefPtr<CommunityJoinOpenInfo>& pInfo);

    void closeLinkWindow() override;

protected:
    CommunityJoinForGps() = default;
    ~CommunityJoinForGps() override = default;
};

} // namespace jqv
