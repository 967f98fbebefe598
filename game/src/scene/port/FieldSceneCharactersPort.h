#pragma once

#include "base/port/FeaturePorts.h"

#include <memory>

namespace engine {
class Node;
struct Vec2;
} // namespace engine

namespace jqv {

class ILevelAccessor;

namespace field {
class FieldManipulator;
class IPlayerCharacter;
} // namespace field

// The characters on the field as the field scene places them. Without the character manager the
// scene gets an empty characters node, has no own character to wait for, and keeps no accessor.
class FieldSceneCharactersPort {
public:
    static constexpr const char* kName = "FieldSceneCharactersPort";

    virtual ~FieldSceneCharactersPort() = default;

    // The node every character is drawn under; autoreleased when new.
    virtual engine::Node* getCharactersNode();
    // True once the own character exists, or when nothing is there to wait for.
    virtual bool hasOwnCharacter() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return true;
    }
    virtual void setLevelAccessor(const std::shared_ptr<ILevelAccessor>&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    // The own character as the field's input controls it; empty while there is none.
    virtual std::shared_ptr<field::IPlayerCharacter> getOwnPlayer()
    {
        FeaturePorts::logNotWired(kName, __func__);
        return nullptr;
    }
    // Ranks the characters the display pass draws by their distance from the view's middle; null
    // stops ranking them.
    virtual void setDistanceCalculator(field::FieldManipulator*)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    // True when an NPC at the point of the characters node answered the tap by talking.
    virtual bool talkToNpcAt(const engine::Vec2&)
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    // The actor node of the quest board character, or null while none is on the field.
    virtual engine::Node* getQuestBoardNode() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return nullptr;
    }
    // The actor node of the enemy nearest to the own character, or null without either.
    virtual engine::Node* getNearestEnemyNode() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return nullptr;
    }
};

} // namespace jqv
