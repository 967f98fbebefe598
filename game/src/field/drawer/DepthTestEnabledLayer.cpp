/*
 * Queues a command that switches the depth test on, then visits the children, so that the switch
 * is queued ahead of their draws.
 */
#include "field/drawer/DepthTestEnabledLayer.h"

#include "engine/loop/Director.h"
#include "engine/render/CustomCommand.h"
#include "engine/render/Renderer.h"

#include <memory>

namespace jqv::field {

DepthTestEnabledLayer* DepthTestEnabledLayer::create()
{
    auto* pLayer = new DepthTestEnabledLayer;
    return engine::finishCreate(pLayer, pLayer->init());
}

void DepthTestEnabledLayer::visit(engine::Renderer& renderer, const engine::Mat4& parentTransform,
                                  std::uint32_t parentFlags)
{
    // A hidden layer queues no switch, so the depth test stays as earlier commands left it.
    if (!isVisible()) {
        return;
    }
    renderer.addCommand(std::make_unique<engine::CustomCommand>(
        getGlobalZOrder(), [](engine::gfx::Device&) { engine::Director::getInstance().setDepthTest(true); }));
    Layer::visit(renderer, parentTransform, parentFlags);
}

} // namespace jqv::field
