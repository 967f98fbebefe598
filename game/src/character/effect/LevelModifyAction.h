#pragma once

#include "engine/scene/Node.h"

namespace jqv::character {

// One step of a character's level-change presentation. It draws without the depth test, so it stands
// over the field around the character.
class LevelModifyAction : public engine::Node {
public:
    virtual bool isInitEnd() const { return true; }
    virtual bool isPlayEnd() const { return true; }
    virtual void play() {}

    void visit(engine::Renderer& renderer, const engine::Mat4& parentTransform,
               std::uint32_t parentFlags) override;

protected:
    LevelModifyAction() = default;
    ~LevelModifyAction() override = default;
};

} // namespace jqv::character
