#pragma once

#include <cstdint>

namespace jqv {

// A bit set that groups cache entries for `ResourceManager::unload(ResourceCacheType)`.
enum ResourceCacheType : std::uint32_t {
    kResourceCacheTypeDefault = 0x80000000u,
};

} // namespace jqv
