#pragma once

#include "scene/port/FieldSceneCharactersPort.h"

namespace jqv {

// The field scene's characters from the character manager: its node, kept across scenes, the level
// the characters stand on, the own character the input controls and the NPCs a tap talks to.
class SceneFieldCharacters final : public FieldSceneCharactersPort {
public:
    engine::Node* getCharactersNode() override;
    bool hasOwnCharacter() const override;
    void setLevelAccessor(const std::shared_ptr<ILevelAccessor>& pAccessor) override;
    std::shared_ptr<field::IPlayerCharacter> getOwnPlayer() override;
    void setDistanceCalculator(field::FieldManipulator* pManipulator) override;
    bool talkToNpcAt(const engine::Vec2& point) override;
    engine::Node* getQuestBoardNode() const override;
    engine::Node* getNearestEnemyNode() const override;
};

} // namespace jqv
