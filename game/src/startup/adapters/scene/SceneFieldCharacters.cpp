/*
 * Serves the field scene from the CharacterManager singleton and, for the own player, from
 * SelfPlayerControl. The adapter holds no state, so each answer reflects the characters at the
 * time of the call. The quest board and enemy lookups return null when the character or its actor
 * is absent, so callers have to check the result.
 */
#include "startup/adapters/scene/SceneFieldCharacters.h"

#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/DistanceFromFieldCamera.h"
#include "character/SelfPlayerControl.h"
#include "character/actor/CharacterActor.h"

#include "engine/scene/Node.h"

namespace jqv {

engine::Node* SceneFieldCharacters::getCharactersNode()
{
    character::CharacterManager& characters = character::CharacterManager::getInstance();
    // A node is made only when the manager has none, so repeated calls do not replace one already
    // in use.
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
    // Null clears the calculator instead of wrapping a null pointer in a new one.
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
        // The first NPC that contains the point decides the result. If its talkedBy returns false,
        // an NPC overlapping it is not tried.
        if (entry.second->contains(point)) {
            return entry.second->talkedBy();
        }
    }
    return false;
}

engine::Node* SceneFieldCharacters::getQuestBoardNode() const
{
    const character::Character* pBoard = character::CharacterManager::getInstance().getQuestBoardCharacter();
    return pBoard && pBoard->getActor() ? pBoard->getActor()->getNode() : nullptr;
}

engine::Node* SceneFieldCharacters::getNearestEnemyNode() const
{
    character::CharacterManager& characters = character::CharacterManager::getInstance();
    const character::Character* pSelf = characters.getSelfCharacter();
    // Without an own actor there is no position to measure from, so no enemy counts as nearest.
    if (!pSelf || !pSelf->getActor()) {
        return nullptr;
    }
    const engine::Vec2 own = pSelf->getActor()->getPosition();
    engine::Node* pNearest = nullptr;
    float nearest = 0.0F;
    for (const character::Type type : {character::Type::Enemy, character::Type::ActiveEnemy}) {
        for (const auto& entry : characters.getCharactersByType(type)) {
            const auto& pActor = entry.second->getActor();
            // Skipped before measuring, so an enemy without a node cannot displace one that has a
            // node to return.
            if (!pActor || !pActor->getNode()) {
                continue;
            }
            const engine::Vec2 delta = pActor->getPosition() - own;
            // The squared distance gives the same order as the real one without a square root: an
            // offset of (3, 4) gives 25 and beats (6, 0) with 36.
            const float distance = delta.x * delta.x + delta.y * delta.y;
            // The null test lets the first candidate in despite the starting distance of 0. The
            // strict comparison keeps the earlier enemy on a tie.
            if (!pNearest || distance < nearest) {
                pNearest = pActor->getNode();
                nearest = distance;
            }
        }
    }
    return pNearest;
}

} // namespace jqv
