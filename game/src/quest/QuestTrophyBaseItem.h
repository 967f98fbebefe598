#pragma once

#include <string>

namespace GmClProto {
class t_QuestTrophyBaseItem;
}

namespace jqv {

// One trophy item; the item category is not kept.
struct QuestTrophyBaseItem {
    int kind = 0;
    int itemID = 0;
    std::string itemName;
    int iconID = 0;
    unsigned rarity = 0;
    int itemCount = 0;
    // Non-zero once collected.
    int collect = 0;

    static QuestTrophyBaseItem from(const GmClProto::t_QuestTrophyBaseItem& item);
};

} // namespace jqv
