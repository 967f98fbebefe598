/*
 * Wraps one equipment icon in a component by creating an inner component of the icon's size,
 * centring it and giving it to the icon as parent.
 */
#include "item/equipment/icon/EquipmentIconComponent.h"

#include "base/object/CCMakeShared.h"
#include "item/equipment/icon/EquipmentIcon.h"

namespace jqv {

EquipmentIconComponent* EquipmentIconComponent::create()
{
    auto* pComponent = new EquipmentIconComponent();
    return engine::finishCreate(pComponent, pComponent->init());
}

bool EquipmentIconComponent::init()
{
    if (!gui::Component::init()) {
        return false;
    }
    gui::Component* pInner = gui::Component::create();
    if (!pInner) {
        return false;
    }
    pInner->setAnchor(gui::Anchor::kCenter);
    pInner->setContentSize(EquipmentIcon::s_iconSize);
    pInner->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    addChildComponent(pInner);
    m_pIcon = cc_make_shared(EquipmentIcon::create(pInner));
    // A missing layout view makes the icon null, and creation of this component then fails as
    // well.
    if (!m_pIcon) {
        return false;
    }
    setContentSize(EquipmentIcon::s_iconSize);
    setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    return true;
}

} // namespace jqv
