/*
 * Keeps one button per tap area type and turns a touch on it into a tap event on the static
 * dispatcher. enableEventArea() packs the type into the handler's argument, and onTapEventArea()
 * unpacks it to tell the listeners which area was hit. The child list and m_areas change together;
 * onExit() empties both, so areas have to be enabled again after the layer has left the stage.
 */
#include "hud/GestureEventLayer.h"

#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/EventHandlerMacros.h"
#include "gui/Rect.h"

namespace jqv {
namespace {

constexpr int kCentre = 48;
const engine::Size kCountSkipSize(230.0f, 280.0f);

} // namespace

GestureEventLayer::Dispatcher GestureEventLayer::event;
engine::RefPtr<GestureEventLayer> GestureEventLayer::s_pInstance;

GestureEventLayer* GestureEventLayer::create()
{
    auto* pLayer = new GestureEventLayer();
    return engine::finishCreate(pLayer, pLayer->init());
}

bool GestureEventLayer::initialize()
{
    return getInstance() != nullptr;
}

GestureEventLayer* GestureEventLayer::getInstance()
{
    if (!s_pInstance) {
        // A failed creation leaves the pointer null, so the next call tries again.
        s_pInstance = create();
    }
    return s_pInstance.get();
}

void GestureEventLayer::terminate()
{
    if (s_pInstance) {
        // Detached while the static reference still holds the layer, so it stays alive through its
        // removal.
        s_pInstance->removeFromParent();
        s_pInstance = nullptr;
    }
}

bool GestureEventLayer::init()
{
    if (!gui::Component::init()) {
        return false;
    }
    setAnchor(kCentre);
    return true;
}

void GestureEventLayer::enableEventArea(EventAreaType type)
{
    if (gui::Button* pArea = getEventArea(type)) {
        // An area that exists is only made touchable again; a second button or handler would
        // report one tap twice.
        pArea->setTouchEnabled(true);
        return;
    }
    if (type != kEventAreaType_CountSkip) {
        return;
    }
    gui::Button* pButton = gui::Button::create();
    if (!pButton) {
        return;
    }
    pButton->setContentSize(kCountSkipSize);
    pButton->setAnchor(kCentre);
    pButton->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    pButton->setAnchorRect(gui::Rect(100.0f, 0.0f, 0.0f, 0.0f));
    // The type is packed as an int because onTapEventArea() casts to a capsule of int; with
    // another capsule type the cast gives null and the tap is dropped.
    JQV_GUI_ADD_EVENT_ARGS_HANDLERS(GestureEventLayer::onTapEventArea, pButton, gui::kEvent_TouchUpInside,
                                    cc_make_capsule(static_cast<int>(type)));
    addChildComponent(pButton);
    m_areas[type] = cc_make_shared(pButton);
}

void GestureEventLayer::disableEventArea(EventAreaType type)
{
    const auto found = m_areas.find(type);
    if (found == m_areas.end()) {
        return;
    }
    // The button comes from the map entry, so the entry may be erased only after this.
    removeArea(found->second.get());
    m_areas.erase(found);
}

gui::Button* GestureEventLayer::getEventArea(EventAreaType type) const
{
    const auto found = m_areas.find(type);
    return found != m_areas.end() ? found->second.get() : nullptr;
}

void GestureEventLayer::removeArea(gui::Button* pButton)
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(GestureEventLayer::onTapEventArea, pButton, gui::kEvent_TouchUpInside);
    removeChildComponent(pButton);
}

void GestureEventLayer::onTapEventArea(gui::Component* /*pSender*/, gui::EventArgs* pArgs)
{
    auto* pType = pArgs ? dynamic_cast<CCCapsule<int>*>(pArgs->pData) : nullptr;
    if (pType) {
        event.dispatchEvent(kEventType_Tap, static_cast<EventAreaType>(pType->getValue()));
    }
}

void GestureEventLayer::onExit()
{
    for (const auto& entry : m_areas) {
        // Calls removeArea() instead of disableEventArea(), which would erase entries from the map
        // during the loop over it.
        removeArea(entry.second.get());
    }
    m_areas.clear();
    gui::Component::onExit();
}

} // namespace jqv
