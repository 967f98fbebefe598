/*
 * Base behaviour of a quest pop-up window: it loads a layout, animates its group in and out, and
 * closes on the button or the back key. `initPopUp` must succeed first, since the other methods
 * use the components it finds. Both ways of closing go through `closeUI`, whose animation end
 * sends the window to the back.
 */
#include "quest_gui/QuestPopUpDetail.h"

#include "base/object/CCMakeShared.h"
#include "engine/base/WeakRef.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "quest_gui/QuestPopUp.h"

namespace jqv {

bool QuestPopUpDetail::initPopUp(const char* pLayoutFile)
{
    if (!MenuContentWindow::init(quest::getPopUpTargetRect())) {
        return false;
    }
    // Clears the opaque bit alone and keeps the other attributes.
    setAttributes(getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque));
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(pLayoutFile);
    if (!m_pRoot) {
        return false;
    }
    m_pGroupBase = m_pRoot->findChildComponentByName<gui::Group>("groupBase");
    m_pBackground = m_pRoot->findChildComponentByName<gui::Button>("Background");
    m_pBtnClose = m_pRoot->findChildComponentByName<gui::Button>("btnClose");
    // All three are required because later methods dereference the group and the button unchecked.
    return m_pGroupBase && m_pBackground && m_pBtnClose;
}

void QuestPopUpDetail::openUI()
{
    // The window turns visible just before the body is hidden and scaled to zero, so the body does
    // not flash at full size.
    quest::runPopUpOpen(*m_pGroupBase, m_pBackground.get(), [this] { setVisible(true); });
}

void QuestPopUpDetail::closeUI()
{
    quest::runPopUpClose(*m_pGroupBase, m_pBackground.get(),
                         engine::weakCallback(this, &QuestPopUpDetail::onPopUpCloseAnimationEnd));
}

void QuestPopUpDetail::onPopUpCloseAnimationEnd()
{
    gui::WindowManager::bringToBack(cc_make_shared<gui::Window>(this));
}

void QuestPopUpDetail::onTapClose(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    closeUI();
}

void QuestPopUpDetail::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        // Handlers hear of the key before the closing starts. The key then stops here; other keys
        // go to the base class.
        notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
        closeUI();
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

void QuestPopUpDetail::onEnter()
{
    MenuContentWindow::onEnter();
    m_pBtnClose->addEventHandler(this, static_cast<EventAction>(&QuestPopUpDetail::onTapClose),
                                 gui::kEvent_TouchUpInside, nullptr);
}

void QuestPopUpDetail::onExit()
{
    // Must name the same method and event as in `onEnter`, or entering again would register the
    // tap twice.
    m_pBtnClose->removeEventHandler(this, static_cast<EventAction>(&QuestPopUpDetail::onTapClose),
                                    gui::kEvent_TouchUpInside);
    MenuContentWindow::onExit();
}

} // namespace jqv
