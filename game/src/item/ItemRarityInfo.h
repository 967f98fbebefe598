#pragma once

#include <cstdint>
#include <string>

namespace jqv {

// One rarity of the rarity table: its sort priority, release flags and pictures.
struct ItemRarityInfo {
    struct Record {
        std::string backgroundImage;
        std::string partsImage;
    };

    std::int32_t id = 0;
    std::string name;
    std::int32_t sortPriority = 0;
    bool levelCapRelease = false;
    bool optionRelease = false;
    std::int32_t sixthSenseRarity = 0;
    std::string frameImage;
    Record record;
};

} // namespace jqv
