#pragma once

#include "base/port/FeaturePorts.h"

#include <cstdint>

namespace jqv {

class IBoutSystem;

// The bout's command interface (skill selector manager), built above the characters. Without it a
// tapped enemy is flared but chosen as no one's target.
class BoutCommandPort {
public:
    static constexpr const char* kName = "BoutCommandPort";

    virtual ~BoutCommandPort() = default;

    virtual void setTapCharacter(IBoutSystem& /*bout*/, std::uint64_t /*characterUid*/)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
};

} // namespace jqv
