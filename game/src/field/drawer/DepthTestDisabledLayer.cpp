/*
 * Queues a command that switches the depth test off, then visits the children, so that the switch
 * is queued ahead of their draws.
 */
#include "field/drawer/DepthTestDisabledLayer.h"

#include "engine/loop/Director.h"
#include "engine/render/CustomCommand.h"
#include "engine/render/Renderer.h"

#include <memory>

namespace jqv::field {

DepthTestDisabledLayer* DepthTestDisabledLayer::create()
{
    auto* pLayer = new DepthTestDisabledLayer;
    return engine::finishCreate(pLayer, pLayer->init());
}

void DepthTestDisabledLayer::visit(engine::Renderer& renderer, const engine::Mat4& parentTransform,
                                   std::uint32_t parentFlags)
{
    if (!isVisible()) {
        return;
    }
    // The children's draws run later from the queue, so changing the state directly here would
    // come too early.
    renderer.addCommand(std::make_unique<engine::CustomCommand>(getGlobalZOrder(), [](engine::gfx::Device&) {
        engine::Director::getInstance().setDepthTest(false);
    }));
    Layer::visit(renderer, parentTransform, parentFlags);
}

} // namespace jqv::field
