#pragma once

#include "battle/production/BPRecords.h"

#include "engine/math/Vec2.h"

#include <cstdint>
#include <string>

namespace jqv {

// One effect waiting in a bout's effect queue, with the moment it was queued.
struct BoutEffectData {
    // Zero when the effect belongs to no enchantment.
    std::uint64_t enchantUid = 0;
    std::string path;
    // Zero for an effect bound to no character.
    std::uint64_t characterUid = 0;
    engine::Vec2 position;
    float rotation = 0.0f;
    engine::Vec2 scale;
    float direction = 1.0f;
    bool follow = false;
    bool flip = false;
    bool loop = false;
    // Milliseconds of the monotonic clock.
    std::uint64_t queueTime = 0;
    std::string key;
    bool unique = false;
    battleProduction::BPEffectType effectType = battleProduction::kBPEffectType0;
};

} // namespace jqv
