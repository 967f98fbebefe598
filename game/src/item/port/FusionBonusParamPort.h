#pragma once

#include "base/utility/NumberConversion.h"
#include "network/port/FeaturePorts.h"

#include <cmath>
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
    // The gems a lot-core fusion asks for; none before the first notice.
    virtual std::uint32_t getGemsRequiredToLotcore()
    {
        FeaturePorts::logNotWired(kName, __func__);
        return 0;
    }

    // A material's experience under a campaign rate: floor(base x rate), the product in single
    // precision and widened before the floor. The rate comes from the server: a NaN rate leaves the
    // base, and a negative or huge product saturates.
    static std::uint32_t applyRate(std::uint32_t base, float rate)
    {
        const float product = static_cast<float>(base) * rate;
        return saturatingCast<std::uint32_t>(std::floor(static_cast<double>(product)), base);
    }
};

} // namespace jqv
