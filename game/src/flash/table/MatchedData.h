#pragma once

#include <string>

namespace prefix_matchtbl {

// The answer of a match: the rarity it gives and the item's combined name.
struct MatchedData {
    int matchRarity = 0;
    std::string name;
};

} // namespace prefix_matchtbl
