#pragma once

#include "engine/math/Vec2.h"
#include "network/NetworkObject.h"
#include "protocol/common/ObjectUID.h"

namespace jqv {

// A character walking from one field position to another.
class MoveReq : public NetworkObject {
public:
    // Autoreleased.
    static MoveReq* create() { return engine::finishCreate(new MoveReq(), true); }

    GmClProto::ObjectUID objectuid;
    float velocity{};
    engine::Vec2 start;
    engine::Vec2 end;
    int direction{};

private:
    MoveReq() = default;
    ~MoveReq() override = default;
};

} // namespace jqv
