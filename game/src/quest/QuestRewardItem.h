#pragma once

#include "quest/port/ItemModelPort.h"

#include <cstdint>

namespace GmClProto {
class t_QuestRewardItem;
}

namespace jqv {

// An item actually paid by a clear. The item uid is in the game's order: the low half first.
struct QuestRewardItem {
    int itemID = 0;
    int count = 0;
    std::uint64_t uidItemUID = 0;
    int sendGift = 0;
    int iconID = 0;
    int rarity = 0;
    ItemElementType element = ItemElementType::kNeutral;
    int category = 0;
    int fromItemRarity = 0;
    int fromItemIconID = 0;

    static QuestRewardItem from(const GmClProto::t_QuestRewardItem& item);
};

} // namespace jqv
