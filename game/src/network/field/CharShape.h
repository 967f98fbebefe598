/*
 * Couples a shape with the cuid of the character that takes it on.
 */
#pragma once

#include "network/NetworkObject.h"
#include "protocol/battle_quest/t_CharShape.h"
#include "protocol/common/t_CUID.h"

namespace jqv {

// A character's new look.
class CharShape : public NetworkObject {
public:
    // Autoreleased.
    static CharShape* create() { return engine::finishCreate(new CharShape(), true); }

    GmClProto::t_CUID cuid;
    // Held by value, so the message has its own shape object.
    GmClProto::t_CharShape shape;

private:
    CharShape() = default;
    ~CharShape() override = default;
};

} // namespace jqv
