/*
 * Wraps the single result value of a location submission as a network object.
 */
#pragma once

#include "network/NetworkObject.h"
#include "protocol/login_social_field/e_GmClLocationResults.h"

namespace jqv {

// The answer to submitting the own location.
class GpsSubmitCharLocation_Response : public NetworkObject {
public:
    // Autoreleased.
    static GpsSubmitCharLocation_Response* create()
    {
        return engine::finishCreate(new GpsSubmitCharLocation_Response(), true);
    }

    GmClProto::e_GmClLocationResults result;

private:
    // Private, so outside code has to go through create() and cannot build one on the stack.
    GpsSubmitCharLocation_Response() = default;
    ~GpsSubmitCharLocation_Response() override = default;
};

} // namespace jqv
