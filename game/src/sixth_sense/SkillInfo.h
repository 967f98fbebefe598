#pragma once

#include "item/SkillOne.h"

#include <cstdint>

namespace jqv::sixth_sense {

// One skill of a sixth-sense item.
struct SkillInfo {
    SkillOne skill;
    std::uint32_t availableCount = 0;
    float reloadingTimeRatio = 0.0F;
    std::uint32_t multiplicationCount = 0;
    float requiredEpRatio = 0.0F;
};

} // namespace jqv::sixth_sense
