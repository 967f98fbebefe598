/*
 * Shows modal messages as pop-ups on two blocker layers, one per window type. initialize has to
 * build both layers first; until then PopUpMessage finds no target and returns an empty handle.
 * The handle is how a caller closes its own pop-up later, while clearSelectLayerWindow closes all
 * those on one layer. The layers are shared through the singleton, and their index in m_layers is
 * the window type.
 */
#include "hud/NotifyWindow.h"

#include "base/object/CCMakeShared.h"
#include "gui/Button.h"
#include "hud/PopUpWindow.h"
#include "system/sound/SoundManager.h"

namespace jqv {

int NotifyWindow::s_popUpDefaultZOrder = 100;

NotifyWindow::~NotifyWindow() = default;

NotifyWindow& NotifyWindow::getInstance()
{
    static NotifyWindow s_instance;
    return s_instance;
}

gui::Button* NotifyWindow::makeLayer(gui::Component* pHost, int zOrder)
{
    gui::Button* pLayer = gui::Button::create();
    if (!pLayer) {
        return nullptr;
    }
    // The layer takes the host's size and is centred in it: in a 720 x 1280 host it sits at 360,
    // 640.
    const engine::Size& size = pHost->getContentSize();
    pLayer->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    pLayer->setContentSize(size);
    pLayer->setEnabledContentSize(true);
    pLayer->setPosition(size.width / 2.0f, size.height / 2.0f);
    // An empty layer must not swallow touches meant for what lies below; clearSelectLayerWindow
    // returns to this state.
    pLayer->setTouchEnabled(false);
    pHost->addChildComponent(pLayer, zOrder);
    return pLayer;
}

bool NotifyWindow::initialize(gui::Component* pPopUpHost, gui::Component* pSystemHost)
{
    NotifyWindow& window = getInstance();
    // Old references go first, so a failed repeat call leaves the class uninitialized rather than
    // on stale layers.
    window.m_layers.clear();
    if (!pPopUpHost || !pSystemHost) {
        return false;
    }
    gui::Button* pNormal = makeLayer(pPopUpHost, s_popUpDefaultZOrder);
    gui::Button* pSystem = makeLayer(pSystemHost, s_popUpDefaultZOrder + 1);
    if (!pNormal || !pSystem) {
        return false;
    }
    // The order matters: getAddTargetLayer uses the window type as index, 0 for normal and 1 for
    // system.
    window.m_layers = {engine::RefPtr<gui::Button>(pNormal), engine::RefPtr<gui::Button>(pSystem)};
    return true;
}

void NotifyWindow::terminate()
{
    // Emptied first, so that no pop-up keeps its back-key handler past the layers.
    for (const engine::RefPtr<gui::Button>& pLayer : getInstance().m_layers) {
        pLayer->removeAllChildComponents();
    }
    getInstance().m_layers.clear();
}

bool NotifyWindow::isLayerInitialized()
{
    // Both layers are stored together or not at all, so the count is 0 or 2.
    return getInstance().m_layers.size() == 2;
}

gui::Button* NotifyWindow::getAddTargetLayer(int type)
{
    if (!isLayerInitialized() || type < 0 || type > 1) {
        return nullptr;
    }
    return getInstance().m_layers[static_cast<std::size_t>(type)].get();
}

NotifyWindow::Handle NotifyWindow::PopUpMessage(const std::string& text, const Parameter& parameter,
                                                Callback callback)
{
    gui::Button* pLayer = getAddTargetLayer(parameter.windowType);
    if (!pLayer) {
        return {};
    }
    PopUpWindow* pPopUp = PopUpWindow::create();
    if (!pPopUp || !pPopUp->setup(pLayer, text, parameter.buttonType, std::move(callback), parameter.size,
                                  parameter.isVisibleBlackBackground)) {
        return {};
    }
    // Played only after setup succeeded, so a message that could not be shown makes no sound.
    if (parameter.soundID.isValid()) {
        SoundManager::playSound(parameter.soundID, false);
    }
    return cc_make_shared<engine::Ref>(pPopUp);
}

void NotifyWindow::ClosePopUpMessage(const Handle& pHandle, bool notify)
{
    // An empty handle, or one holding another kind of object, gives null here and is ignored.
    auto* pPopUp = dynamic_cast<PopUpWindow*>(pHandle.get());
    if (!pPopUp) {
        return;
    }
    gui::Component* pParent = pPopUp->getParentComponent();
    // A pop-up no longer on one of the two layers has already been taken out, so it is not closed
    // again. After terminate both lookups are null and nothing matches.
    if (!pParent || (pParent != getAddTargetLayer(0) && pParent != getAddTargetLayer(1))) {
        return;
    }
    pPopUp->close(notify, kButtonAction_Close);
}

void NotifyWindow::clearSelectLayerWindow(NotifyWindowType type)
{
    gui::Button* pLayer = getAddTargetLayer(type);
    if (!pLayer) {
        return;
    }
    if (const gui::Component::ComponentList* pChildren = pLayer->getChildComponents()) {
        // Works on a copy, since closing runs callbacks that may change the child list; its
        // references also keep each pop-up alive through the loop.
        const gui::Component::ComponentList popUps = *pChildren;
        for (const engine::RefPtr<gui::Component>& pChild : popUps) {
            if (auto* pPopUp = dynamic_cast<PopUpWindow*>(pChild.get())) {
                pPopUp->close(true, kButtonAction_Close);
            }
        }
    }
    // Takes out whatever is still there, including a pop-up that a callback above opened on this
    // layer.
    pLayer->removeAllChildComponents();
    pLayer->setTouchEnabled(false);
}

bool NotifyWindow::isAnyPopupWindowPopped(NotifyWindowType type)
{
    gui::Button* pLayer = getAddTargetLayer(type);
    // Goes by children alone, so a pop-up counts for as long as it remains on the layer, even
    // while closing.
    return pLayer && pLayer->hasChildComponents();
}

} // namespace jqv
