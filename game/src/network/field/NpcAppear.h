#pragma once

#include "network/field/Appear.h"
#include "protocol/login_social_field/t_NpcCanTalkRange.h"

namespace jqv {

// An NPC appearing on the field, with the range in which it can be talked to.
class NpcAppear : public Appear {
public:
    // Autoreleased.
    static NpcAppear* create() { return engine::finishCreate(new NpcAppear(), true); }

    GmClProto::t_NpcCanTalkRange canTalkRange;

private:
    NpcAppear() = default;
    ~NpcAppear() override = default;
};

} // namespace jqv
