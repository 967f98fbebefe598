#pragma once

#include "network/port/FeaturePorts.h"

#include <cstdint>
#include <vector>

namespace jqv {

// The fusion campaign coefficients the item model reads. Until fusion is wired no campaign runs:
// the grow experience table is empty.
class FusionBonusParamPort {
public:
    static constexpr const char* kName = "FusionBonusParamPort";

    // One entry of the grow experience campaign table.
    struct ExpBonus {
        std::int32_t rarelity = 0;
        float rate = 0.0F;
    };

    virtual ~FusionBonusParamPort() = default;

    virtual std::vector<ExpBonus> getGrowExpBonus()
    {
        FeaturePorts::logNotWired(kName, __func__);
        return {};
    }
};

} // namespace jqv
