#pragma once

#include "item/port/FusionBonusParamPort.h"

namespace jqv {

// The item model's view of the campaign coefficients, read from `FusionBonusParam` at every call.
class FusionBonusParamReader : public FusionBonusParamPort {
public:
    std::vector<ExpBonus> getGrowExpBonus() override;
    std::uint32_t getGemsRequiredToLotcore() override;
};

} // namespace jqv
