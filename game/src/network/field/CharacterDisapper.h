#pragma once

#include "network/NetworkObject.h"
#include "protocol/common/ObjectUID.h"

namespace jqv {

// A character or object leaving the field.
class CharacterDisapper : public NetworkObject {
public:
    // Autoreleased.
    static CharacterDisapper* create() { return engine::finishCreate(new CharacterDisapper(), true); }

    GmClProto::ObjectUID objectuid;

private:
    CharacterDisapper() = default;
    ~CharacterDisapper() override = default;
};

} // namespace jqv
