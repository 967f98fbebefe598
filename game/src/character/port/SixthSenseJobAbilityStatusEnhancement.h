#pragma once

#include "protocol/common.h"

#include <tuple>

namespace jqv {

// What the equipped sixth sense adds to the job abilities: a status and a ratio. Without a sixth sense
// nothing is added and every multiplier is 1, so that the job's own status stands.
struct SixthSenseJobAbilityStatusEnhancement {
    static GmClProto::t_GmBasicStatusRatio neutralRatio()
    {
        GmClProto::t_GmBasicStatusRatio ratio;
        std::apply([&ratio](const auto&... field) { ((ratio.*field.member = 1.0F), ...); },
                   GmClProto::t_GmBasicStatusRatio::fields());
        return ratio;
    }

    GmClProto::t_GmBasicStatus status{};
    GmClProto::t_GmBasicStatusRatio ratio = neutralRatio();
};

} // namespace jqv
