#pragma once

#include "protocol/common.h"

namespace jqv {

// What the equipped sixth sense adds to the job abilities: a status and a ratio.
struct SixthSenseJobAbilityStatusEnhancement {
    GmClProto::t_GmBasicStatus status{};
    GmClProto::t_GmBasicStatusRatio ratio{};
};

} // namespace jqv
