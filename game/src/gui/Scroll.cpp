#include "gui/Scroll.h"

#include "engine/render/CustomCommand.h"
#include "engine/render/Renderer.h"

#include <memory>

namespace jqv::gui {

Scroll* Scroll::create()
{
    auto* pScroll = new Scroll();
    return engine::finishCreate(pScroll, pScroll->init());
}

engine::Rect Scroll::calcScreenViewRect() const
{
    return engine::Rect();
}

void Scroll::visit(engine::Renderer& renderer, const engine::Mat4& parentTransform, std::uint32_t parentFlags)
{
    if (!isVisible()) {
        Component::visit(renderer, parentTransform, parentFlags);
        return;
    }
    // The commands run after the visit, in the same frame; the area is kept until they have run.
    const engine::RefPtr<Scroll> pSelf(this);
    const engine::Rect viewRect = calcScreenViewRect();
    renderer.addCommand(std::make_unique<engine::CustomCommand>(
        getGlobalZOrder(),
        [pSelf, viewRect](engine::gfx::Device& device) { pSelf->m_clip.begin(device, viewRect); }));
    Component::visit(renderer, parentTransform, parentFlags);
    renderer.addCommand(std::make_unique<engine::CustomCommand>(
        getGlobalZOrder(), [pSelf](engine::gfx::Device& device) { pSelf->m_clip.end(device); }));
}

bool Scroll::intersectRectForCulling(const engine::Rect& a, const engine::Rect& b)
{
    return !(a.getMaxX() <= b.getMinX() || b.getMaxX() <= a.getMinX() || a.getMaxY() <= b.getMinY() ||
             b.getMaxY() <= a.getMinY());
}

void Scroll::beginCulling(const engine::Rect& visibleRect, const ComponentList& components)
{
    for (const engine::RefPtr<Component>& pComponent : components) {
        pComponent->applyToTransformFromAnchor();
        if (pComponent->isVisible() && !intersectRectForCulling(pComponent->getBoundingBox(), visibleRect)) {
            pComponent->setVisible(false);
            m_culled.push_back(pComponent);
        }
    }
}

void Scroll::endCulling()
{
    for (const engine::RefPtr<Component>& pComponent : m_culled) {
        pComponent->setVisible(true);
    }
    m_culled.clear();
}

} // namespace jqv::gui
