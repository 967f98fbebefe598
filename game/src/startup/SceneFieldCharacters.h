#pragma once

#include "scene/port/FieldSceneCharactersPort.h"

namespace jqv {

// The field scene's characters from the character manager: its node, kept across scenes, and the
// level the characters stand on. Until the own character exists nothing is there to wait for.
class SceneFieldCharacters final : public FieldSceneCharactersPort {
public:
    engine::Node* getCharactersNode() override;
    void setLevelAccessor(const std::shared_ptr<ILevelAccessor>& pAccessor) override;
};

} // namespace jqv
