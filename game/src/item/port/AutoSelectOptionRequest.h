#pragma once

#include <functional>
#include <vector>

namespace jqv {

// One opening of the item auto-select option window: its type, the option bits it starts from, the
// rarity options and the other options it offers, and what it calls with the bits when it closes.
struct AutoSelectOptionRequest {
    int windowType = 0;
    int optionBits = 0;
    std::vector<int> rarityOptions;
    std::vector<int> otherOptions;
    std::function<void(int optionBits)> onClose;
};

} // namespace jqv
