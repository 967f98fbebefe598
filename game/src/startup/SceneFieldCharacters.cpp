#include "startup/SceneFieldCharacters.h"

#include "character/CharacterManager.h"

#include "engine/scene/Node.h"

namespace jqv {

engine::Node* SceneFieldCharacters::getCharactersNode()
{
    character::CharacterManager& characters = character::CharacterManager::getInstance();
    if (!characters.getCharactersNode()) {
        characters.setToAddNode(engine::Node::create());
    }
    return characters.getCharactersNode();
}

void SceneFieldCharacters::setLevelAccessor(const std::shared_ptr<ILevelAccessor>& pAccessor)
{
    character::CharacterManager::getInstance().setLevelAccessor(pAccessor);
}

} // namespace jqv
