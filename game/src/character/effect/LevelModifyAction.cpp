/*
 * Brackets the drawing of a subtree with two render commands: the first saves the depth-test
 * setting and switches it off, the second restores it. Visiting only queues commands, so both
 * changes must happen inside them and the children must be visited in between. An invisible node
 * queues nothing.
 */
#include "character/effect/LevelModifyAction.h"

#include "engine/loop/Director.h"
#include "engine/render/CustomCommand.h"
#include "engine/render/Renderer.h"

#include <memory>

namespace jqv::character {

void LevelModifyAction::visit(engine::Renderer& renderer, const engine::Mat4& parentTransform,
                              std::uint32_t parentFlags)
{
    if (!isVisible()) {
        return;
    }
    // The setting in force when the subtree starts drawing is put back once it has drawn.
    auto pPrevious = std::make_shared<bool>(true);
    // The setting is read when the command runs, since commands queued earlier may still change it
    // after this visit. The shared bool outlives visit and carries the value to the restoring
    // command.
    renderer.addCommand(
        std::make_unique<engine::CustomCommand>(getGlobalZOrder(), [pPrevious](engine::gfx::Device&) {
            engine::Director& director = engine::Director::getInstance();
            *pPrevious = director.isDepthTest();
            director.setDepthTest(false);
        }));
    engine::Node::visit(renderer, parentTransform, parentFlags);
    renderer.addCommand(
        std::make_unique<engine::CustomCommand>(getGlobalZOrder(), [pPrevious](engine::gfx::Device&) {
            engine::Director::getInstance().setDepthTest(*pPrevious);
        }));
}

} // namespace jqv::character
