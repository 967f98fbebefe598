#pragma once

#include "system/port/FeaturePorts.h"

#include <memory>

namespace engine {
class Node;
}

namespace jqv {

class ILevelAccessor;

// The characters on the field as the field scene places them. Without the character manager the
// scene gets an empty characters node, has no own character to wait for, and keeps no accessor.
class FieldCharactersPort {
public:
    static constexpr const char* kName = "FieldCharactersPort";

    virtual ~FieldCharactersPort() = default;

    // The node every character is drawn under; autoreleased when new.
    virtual engine::Node* getCharactersNode();
    // True once the own character exists, or when nothing is there to wait for.
    virtual bool hasOwnCharacter() const { return true; }
    virtual void setLevelAccessor(const std::shared_ptr<ILevelAccessor>&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
};

} // namespace jqv
