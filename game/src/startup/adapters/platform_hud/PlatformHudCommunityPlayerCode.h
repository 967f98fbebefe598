#pragma once

#include "platform_hud/user_support/port/PlayerCodePort.h"

namespace jqv {

// The support page's player code, read by the community's character record.
class PlatformHudCommunityPlayerCode final : public user_support::PlayerCodePort {
public:
    std::string playerCodeOf(const json11::Json& detail) override;
};

} // namespace jqv
