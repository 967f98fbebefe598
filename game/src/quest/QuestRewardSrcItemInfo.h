/*
 * Plain copy of the item data in a reward source, independent of the protocol type.
 */
#pragma once

#include "quest/port/ItemModelPort.h"

namespace GmClProto {
class t_QuestRewardSrcItemInfo;
}

namespace jqv {

// The item a reward source pays.
struct QuestRewardSrcItemInfo {
    // from fills these by position; rarity precedes iconID here, unlike in QuestRewardItem.
    int itemID = 0;
    int count = 0;
    int rarity = 0;
    int iconID = 0;
    ItemElementType element = ItemElementType::kNeutral;
    int category = 0;

    static QuestRewardSrcItemInfo from(const GmClProto::t_QuestRewardSrcItemInfo& info);
};

} // namespace jqv
