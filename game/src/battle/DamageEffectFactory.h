#pragma once

#include <cstdint>
#include <vector>

namespace jqv {

class DamageEffectBase;

// Makes the pop-up that shows one skill effect: a number, a miss text or a guard mark.
class DamageEffectFactory {
public:
    static constexpr int kIconMiss = 1;
    static constexpr int kIconGuard = 2;
    static constexpr int kIconGuardClass = 2;
    static constexpr float kIconMissScale = 1.5f;

    DamageEffectFactory() = delete;

    // Autoreleased; null for a type without a pop-up or when the pop-up cannot be made.
    static DamageEffectBase* createDamageEffect(std::int32_t type, int effectClass, int effectId,
                                                std::int32_t value,
                                                const std::vector<std::uint32_t>& specialIds,
                                                std::uint64_t target, float delay);
    // The delay of one target's pop-up `index` (from 0): 0.2 s, then steps of 0.1 s that shrink by
    // 0.05 s after each pop-up down to 0.05 s, so the numbers of one hit do not overlap.
    static float getPopUpDelay(int index);
    // A miss (kind 1) or guard (kind 2) mark over an item icon, shown at once; null for other kinds.
    static DamageEffectBase* createDamageEffectForIcon(int kind, int id);
};

} // namespace jqv
