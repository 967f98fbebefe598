#pragma once

#include "base/utility/MultiID.h"
#include "item/SkillSlotKind.h"

#include <cstdint>
#include <optional>
#include <string>

namespace jqv {

// One skill of an item. Skills read from JSON have no recast time.
struct SkillOne {
    std::string name;
    MultiID skillID;
    std::int32_t level = 0;
    std::int32_t maxLevel = 0;
    std::optional<std::int32_t> recastTime;
    std::int32_t skillType = 0;
    std::int32_t effectShowKind = 0;
    SkillSlotKind slotKind = SkillSlotKind::kNone;
};

} // namespace jqv
