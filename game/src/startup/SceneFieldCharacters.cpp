/*
 * Answers the field scene's character requests from the character manager singleton. The class
 * holds no state of its own, so the manager keeps whatever is set here.
 */
#include "startup/SceneFieldCharacters.h"

#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/DistanceFromFieldCamera.h"
#include "character/SelfPlayerControl.h"

#include "engine/scene/Node.h"

namespace jqv {

engine::Node* SceneFieldCharacters::getCharactersNode()
{
    character::CharacterManager& characters = character::CharacterManager::getInstance();
    // The node is made on the first request; later calls return the one the manager holds.
    if (!characters.getCharactersNode()) {
        characters.setToAddNode(engine::Node::create());
    }
    return characters.getCharactersNode();
}

bool SceneFieldCharacters::hasOwnCharacter() const
{
    return character::CharacterManager::getInstance().getSelfCharacter() != nullptr;
}

void SceneFieldCharacters::setLevelAccessor(const std::shared_ptr<ILevelAccessor>& pAccessor)
{
    character::CharacterManager::getInstance().setLevelAccessor(pAccessor);
}

std::shared_ptr<field::IPlayerCharacter> SceneFieldCharacters::getOwnPlayer()
{
    return character::SelfPlayerControl::forSelfCharacter();
}

void SceneFieldCharacters::setDistanceCalculator(field::FieldManipulator* pManipulator)
{
    character::CharacterManager& characters = character::CharacterManager::getInstance();
    // A null manipulator clears the calculator instead of wrapping a null pointer in one.
    if (pManipulator == nullptr) {
        characters.setDistanceCalculator(nullptr);
        return;
    }
    characters.setDistanceCalculator(character::DistanceFromFieldCamera(pManipulator));
}

bool SceneFieldCharacters::talkToNpcAt(const engine::Vec2& point)
{
    character::CharacterManager& characters = character::CharacterManager::getInstance();
    for (const auto& entry : characters.getCharactersByType(character::Type::Npc)) {
        // The first NPC under the point decides: its answer is returned even when false, and
        // overlapping NPCs later in the map are not tried.
        if (entry.second->contains(point)) {
            return entry.second->talkedBy();
        }
    }
    return false;
}

} // namespace jqv
