/*
 * Carries the outcome of a location bonus search: a result, the cuids of the characters and a list
 * of bonus rates, tagged with a request id.
 */
#pragma once

#include "network/NetworkObject.h"
#include "protocol/common/t_CUID.h"
#include "protocol/login_social_field/e_GmClLocationBonusResults.h"
#include "protocol/login_social_field/t_LocationBonusRate.h"

#include <vector>

namespace jqv {

// The characters near the own location and the bonus they give.
class GpsSearchLocationBonus_Response : public NetworkObject {
public:
    // Autoreleased.
    static GpsSearchLocationBonus_Response* create()
    {
        return engine::finishCreate(new GpsSearchLocationBonus_Response(), true);
    }

    int request_id{};
    GmClProto::e_GmClLocationBonusResults result;
    // Empty until filled; nothing in this class ties its length to that of rates.
    std::vector<GmClProto::t_CUID> characters;
    int kind{};
    std::vector<GmClProto::t_LocationBonusRate> rates;

private:
    GpsSearchLocationBonus_Response() = default;
    ~GpsSearchLocationBonus_Response() override = default;
};

} // namespace jqv
