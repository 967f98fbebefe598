#pragma once

#include "base/utility/EnumFlags.h"

#include <cstdint>

namespace jqv {

// Which items an automatic selection may pick: one bit per rarity ceiling and the material option.
enum ItemAutoSelectOptionFlag : std::int32_t {
    kAutoSelectRarity0 = 0x1,
    kAutoSelectRarity1 = 0x2,
    kAutoSelectRarity2 = 0x4,
    kAutoSelectRarity3 = 0x8,
    kAutoSelectRarity4 = 0x10,
    kAutoSelectRarity5 = 0x20,
    kAutoSelectRarity6 = 0x40,
    kAutoSelectRarity7 = 0x80,
    kAutoSelectRarity8 = 0x100,
    kAutoSelectRarity9 = 0x200,
    kAutoSelectMaterial = 0x400,
};

using ItemAutoSelectOptionFlags = EnumFlags<ItemAutoSelectOptionFlag, std::int32_t>;

} // namespace jqv
