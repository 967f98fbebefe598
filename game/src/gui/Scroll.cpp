/*
 * Clips drawing to a rectangle and can hide components outside a visible box for the length of one
 * draw. `visit` puts the component's drawing between the opening and closing of a clip.
 * `beginCulling` and `endCulling` have to be called as a pair, since hidden components wait in
 * `m_culled` until the second call shows them.
 */
#include "gui/Scroll.h"

#include "engine/render/Renderer.h"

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
    engine::ClipCommand& clip = renderer.openClip(getGlobalZOrder(), calcScreenViewRect());
    Component::visit(renderer, parentTransform, parentFlags);
    renderer.closeClip(getGlobalZOrder(), clip);
}

bool Scroll::intersectRectForCulling(const engine::Rect& a, const engine::Rect& b)
{
    // On one axis, boxes from 0 to 10 and from 10 to 20 do not meet, because equal edges count as
    // apart.
    return !(a.getMaxX() <= b.getMinX() || b.getMaxX() <= a.getMinX() || a.getMaxY() <= b.getMinY() ||
             b.getMaxY() <= a.getMinY());
}

void Scroll::beginCulling(const engine::Rect& visibleRect, const ComponentList& components)
{
    for (const engine::RefPtr<Component>& pComponent : components) {
        pComponent->applyToTransformFromAnchor();
        // Components already hidden are not recorded; otherwise `endCulling` would show what
        // someone else had hidden.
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
