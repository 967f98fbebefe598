#pragma once

#include "network/port/FeaturePorts.h"

#include <string>

namespace json11 {
class Json;
}

namespace jqv::user_support {

// The player code of a character detail answer, read by the community's character record and its
// hunter id (built above the platform). Without them no code is known and the support page opens
// with an empty user id.
class PlayerCodePort {
public:
    static constexpr const char* kName = "PlayerCodePort";

    virtual ~PlayerCodePort() = default;

    // The hunter id of the record's body as a player code; throws std::invalid_argument when a member
    // has the wrong type, as the record's own conversion does.
    virtual std::string playerCodeOf(const json11::Json&)
    {
        FeaturePorts::logNotWired(kName, __func__);
        return std::string();
    }
};

} // namespace jqv::user_support
