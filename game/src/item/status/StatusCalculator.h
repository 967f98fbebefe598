#pragma once

#include "item/status/CharacterStatusParameter.h"
#include "item/status/ItemStatusParameter.h"

namespace common {
namespace gmcl {

// The item and character status formulas the server computes the same way, step for step.
class StatusCalculator {
public:
    static BasicStatus calcItemStatus(const BasicStatus& base, const ItemStatusParameter& parameter,
                                      float uniformBonus);
    static BasicStatus calcCharacterStatus(const BasicStatus& base,
                                           const CharacterStatusParameter& parameter);
};

} // namespace gmcl
} // namespace common
