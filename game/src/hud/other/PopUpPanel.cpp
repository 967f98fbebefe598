#include "hud/other/PopUpPanel.h"

#include "base/object/CCMakeShared.h"
#include "gui/ActionFactory.h"
#include "gui/Component.h"
#include "gui/IEventActionSpawner.h"
#include "gui/Window.h"
#include "gui/WindowManager.h"

#include "engine/actions/Call.h"

#include <memory>

namespace jqv::other {

bool popUpPanel(gui::Component* pPanel)
{
    const gui::IEventActionSpawner* pSpawner = gui::ActionFactory::getEventActionSpawner(kPopUpActionName);
    engine::FiniteTimeAction* pAction =
        pSpawner ? pSpawner->createBeginAction(kPopUpDuration, nullptr) : nullptr;
    if (!pAction) {
        return false;
    }
    pPanel->setVisible(false);
    pPanel->setOpacity(0);
    pPanel->setScale(0.0f);
    pPanel->runAction(pAction);
    pAction->step(0.0f);
    return true;
}

bool popDownPanel(gui::Component* pPanel, const std::function<void()>& onEnd)
{
    const gui::IEventActionSpawner* pSpawner = gui::ActionFactory::getEventActionSpawner(kPopUpActionName);
    engine::FiniteTimeAction* pEnd =
        pSpawner ? pSpawner->createEndAction(kPopDownDuration, nullptr) : nullptr;
    if (!pEnd) {
        return false;
    }
    pPanel->runAction(gui::ActionFactory::addEndCallback(pEnd, engine::Call::create(onEnd)));
    return true;
}

bool popDownAndClose(gui::Window& window, gui::Component* pPanel, gui::Component* pLayout)
{
    std::shared_ptr<gui::Window> pKept = cc_make_shared(&window);
    return popDownPanel(pPanel, [pKept, pLayout] {
        pLayout->setVisible(false);
        gui::WindowManager::closeWindow(pKept);
    });
}

} // namespace jqv::other
