#pragma once

#include "engine/math/Vec2.h"
#include "network/NetworkObject.h"
#include "protocol/common/ObjectUID.h"

namespace jqv {

// A character put on a grid position.
class PosModify : public NetworkObject {
public:
    // Autoreleased.
    static PosModify* create() { return engine::finishCreate(new PosModify(), true); }

    GmClProto::ObjectUID objectuid;
    engine::Vec2 tPos;

private:
    PosModify() = default;
    ~PosModify() override = default;
};

} // namespace jqv
