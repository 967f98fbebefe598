/*
 * Lays a dark layer and a button over the whole parent; init makes both, and onEnter stretches
 * them to the parent's size.
 */
#include "hud/effect/CoverBGHUD.h"

#include "gui/Button.h"

namespace jqv {

CoverBGHUD* CoverBGHUD::create()
{
    auto* pCover = new CoverBGHUD();
    return engine::finishCreate(pCover, pCover->init());
}

bool CoverBGHUD::init()
{
    if (!gui::Window::init()) {
        return false;
    }
    m_pColorLayer = engine::ColorLayer::create(engine::Color4B(0, 0, 0, kCoverOpacity));
    m_pButton = gui::Button::create();
    if (!m_pColorLayer || !m_pButton) {
        return false;
    }
    addChild(m_pColorLayer.get());
    addChildComponent(m_pButton.get());
    return true;
}

void CoverBGHUD::onEnter()
{
    gui::Window::onEnter();
    // The parent is known only once the cover has been added, so sizing waits until now; without a
    // parent the cover's own size serves.
    const engine::Size size = getParent() ? getParent()->getContentSize() : getContentSize();
    for (engine::Node* pNode :
         {static_cast<engine::Node*>(m_pColorLayer.get()), static_cast<engine::Node*>(m_pButton.get())}) {
        pNode->setPosition(engine::Vec2(0.0F, 0.0F));
        pNode->setContentSize(size);
    }
    m_pColorLayer->setColor(engine::Color3B(0, 0, 0));
    m_pColorLayer->setOpacity(kCoverOpacity);
}

} // namespace jqv
