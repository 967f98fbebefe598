#pragma once

#include <cstdint>
#include <vector>

namespace jqv {

// What one skill did to one target: the target's gauges after the hit and each effect in the
// order the server listed them.
struct BoutSkillEffectInfo {
    // The server's effect kinds, and one the client adds for its own green numbers.
    enum EffectType : std::int32_t {
        DAMAGE = 0,
        RECOVERY = 1,
        CRITICAL = 2,
        OVER_CRITICAL = 3,
        MISS = 4,
        BLOCK = 5,
        GREEN_NUMBER = 6,
    };

    struct Effect {
        EffectType type = DAMAGE;
        std::uint32_t hitEffectClass = 0;
        std::uint32_t hitEffectId = 0;
        std::int32_t value = 0;
        std::vector<std::uint32_t> specialIds;
    };

    std::uint64_t target = 0;
    std::int32_t nowHP = 0;
    std::int32_t maxHP = 0;
    std::int32_t maxEP = 0;
    std::int32_t nowEP = 0;
    std::vector<Effect> effects;
};

} // namespace jqv
