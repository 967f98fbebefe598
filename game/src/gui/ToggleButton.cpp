#include "gui/ToggleButton.h"

#include "base/object/CCMakeShared.h"
#include "gui/GUIEvent.h"
#include "gui/GUIType.h"

#include "engine/input/Touch.h"

namespace jqv::gui {

namespace {

constexpr int kFirstTouch = 0;

} // namespace

ToggleButton::ToggleButton() = default;

ToggleButton::~ToggleButton() = default;

ToggleButton* ToggleButton::create()
{
    auto* pButton = new ToggleButton();
    ToggleButton* pCreated = engine::finishCreate(pButton, pButton->init());
    if (pCreated) {
        pCreated->setTouchEnabled(true);
    }
    return pCreated;
}

int ToggleButton::getGUIType() const
{
    return kGUI_ToggleButton;
}

void ToggleButton::onEnter()
{
    Component::onEnter();
    needsLayout();
}

void ToggleButton::onExit()
{
    Component::onExit();
}

void ToggleButton::visit(engine::Renderer& renderer, const engine::Mat4& parentTransform,
                         std::uint32_t parentFlags)
{
    if (m_refresh) {
        m_refresh = false;
        const StateFlags state(static_cast<std::uint32_t>(getComponentState()));
        for (const auto& [flags, pComponent] : m_stateComponents) {
            pComponent->setVisible(flags == state);
        }
    }
    Component::visit(renderer, parentTransform, parentFlags);
}

bool ToggleButton::onTouchBegan(engine::Touch* pTouch, engine::Event* pEvent)
{
    const bool taken = Component::onTouchBegan(pTouch, pEvent);
    if (!isEnabled() || !isVisibleUpToRoot() || !isTouchInside(pTouch)) {
        return taken;
    }
    if (pTouch->getId() == kFirstTouch) {
        setHighlighted(true);
        notifyEventHandlers(kEvent_TouchDown, nullptr);
    }
    return true;
}

void ToggleButton::onTouchMoved(engine::Touch* pTouch, engine::Event* pEvent)
{
    Component::onTouchMoved(pTouch, pEvent);
    if (pTouch->getId() == kFirstTouch) {
        setHighlighted(isTouchInside(pTouch));
    }
}

void ToggleButton::onTouchEnded(engine::Touch* pTouch, engine::Event* pEvent)
{
    Component::onTouchEnded(pTouch, pEvent);
    if (pTouch->getId() != kFirstTouch) {
        return;
    }
    setHighlighted(false);
    if (isTouchInside(pTouch)) {
        setSelected(!isSelected());
        notifyEventHandlers(kEvent_TouchUpInside, nullptr);
        notifyEventHandlers(kEvent_Change, nullptr);
    } else {
        notifyEventHandlers(kEvent_TouchUpOutside, nullptr);
    }
}

void ToggleButton::onTouchCancelled(engine::Touch* pTouch, engine::Event* pEvent)
{
    Component::onTouchCancelled(pTouch, pEvent);
    if (pTouch->getId() == kFirstTouch) {
        setHighlighted(false);
        notifyEventHandlers(kEvent_TouchUpOutside, nullptr);
    }
}

void ToggleButton::setEnabled(bool enabled)
{
    const int state = getComponentState();
    Component::setEnabled(enabled);
    setComponentState(state);
    if (enabled) {
        updateStateBits(kComponentState_Normal, kComponentState_Disabled);
    } else {
        updateStateBits(kComponentState_Disabled, kComponentState_Normal);
    }
}

void ToggleButton::setSelected(bool selected)
{
    Component::setSelected(selected);
    if (selected) {
        updateStateBits(kComponentState_Selected, StateFlags());
    } else {
        updateStateBits(StateFlags(), kComponentState_Selected);
    }
}

void ToggleButton::setHighlighted(bool highlighted)
{
    Component::setHighlighted(highlighted);
    if (highlighted) {
        updateStateBits(kComponentState_Highlighted, kComponentState_Normal);
    } else {
        updateStateBits(kComponentState_Normal, kComponentState_Highlighted);
    }
}

void ToggleButton::updateStateBits(StateFlags set, StateFlags clear)
{
    StateFlags state(static_cast<std::uint32_t>(getComponentState()));
    state.set(set).clear(clear);
    setComponentState(static_cast<int>(state.value()));
    needsLayout();
}

bool ToggleButton::isTouchInside(engine::Touch* pTouch) const
{
    if (isEnabledContentSize()) {
        return Component::isTouchInside(pTouch);
    }
    if (!isVisibleUpToRoot()) {
        return false;
    }
    for (const Component* pLevel = this; pLevel; pLevel = pLevel->getParentComponent()) {
        if (pLevel->isTouchBlocked()) {
            return false;
        }
    }
    for (const Component* pLook : hitLooks()) {
        const engine::Node* pParent = pLook->getParent();
        const engine::Vec2 location =
            pParent ? pParent->convertTouchToNodeSpace(pTouch) : pTouch->getLocation();
        if (pLook->getBoundingBox().containsPoint(location)) {
            return true;
        }
    }
    return false;
}

std::vector<const Component*> ToggleButton::hitLooks() const
{
    const StateFlags state(static_cast<std::uint32_t>(getComponentState()));
    std::vector<const Component*> looks = looksOf(state);
    if (looks.empty() && state.has(kComponentState_Highlighted)) {
        // Pressed without a look of its own: the finger is still on the picture it pressed.
        looks = looksOf(StateFlags(state).clear(kComponentState_Highlighted).set(kComponentState_Normal));
    }
    return looks;
}

std::vector<const Component*> ToggleButton::looksOf(StateFlags state) const
{
    std::vector<const Component*> looks;
    for (const auto& [flags, pComponent] : m_stateComponents) {
        if (flags == state) {
            looks.push_back(pComponent.get());
        }
    }
    return looks;
}

void ToggleButton::needsLayout()
{
    m_refresh = true;
}

void ToggleButton::setComponent(StateFlags state, Component* pComponent)
{
    if (!pComponent) {
        return;
    }
    m_stateComponents.emplace_back(state, cc_make_shared(pComponent));
    if (!pComponent->getParent()) {
        pComponent->setVisible(false);
        addChildComponent(pComponent);
    }
    needsLayout();
}

} // namespace jqv::gui
