#pragma once

namespace jqv {

// One quest enchant: its bit number, icon and price.
struct QuestSrcEnchant {
    int index = 0;
    int iconID = 0;
    int price = 0;
};

} // namespace jqv
