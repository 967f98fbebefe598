/*
 * Carries the mercenary activity record together with a flag for an empty one.
 */
#pragma once

#include "network/NetworkObject.h"
#include "protocol/login_social_field/t_GmClMercenaryActivityInfo.h"

namespace jqv {

// What the own mercenaries earned while away.
class MercenaryActivityInfo : public NetworkObject {
public:
    // Autoreleased.
    static MercenaryActivityInfo* create() { return engine::finishCreate(new MercenaryActivityInfo(), true); }

    GmClProto::t_GmClMercenaryActivityInfo tMercenaryActivityInfo;
    // Starts false and is not derived from the record, so whoever fills the message sets it.
    bool isEmpty{};

private:
    MercenaryActivityInfo() = default;
    ~MercenaryActivityInfo() override = default;
};

} // namespace jqv
