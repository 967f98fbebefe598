/*
 * Builds the frame shared by activity pop-ups from its layout file and holds on to the parts a
 * derived window fills, sizes and listens to. create() builds the mercenary window, whose own init
 * runs init() here first and gives up when it returns false.
 */
#include "hud/activity/ActivityWindow.h"

#include "base/logging/Log.h"
#include "gui/WindowFactory.h"
#include "hud/activity/MercenaryActivityWindow.h"

namespace jqv {

ActivityWindow* ActivityWindow::create(const GmClProto::t_GmClMercenaryActivityInfo& info,
                                       engine::Ref* pTarget, Callback callback, const engine::Size& fitSize)
{
    return MercenaryActivityWindow::create(info, pTarget, callback, fitSize);
}

bool ActivityWindow::init()
{
    if (!gui::Window::init()) {
        return false;
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pRoot) {
        log::push(log::Activity, log::Error, "Failed to load [login Information window] file. %s",
                  kLayoutFile);
        return false;
    }
    m_pBackgroundImage = m_pRoot->findChildComponentByName<gui::Image9Slice>("Img9_BGInfoWnd");
    m_pHead = m_pRoot->findChildComponentByName<gui::Group>("GP_Head");
    m_pShowArea = m_pRoot->findChildComponentByName<gui::Group>("GP_ShowArea");
    m_pTail = m_pRoot->findChildComponentByName<gui::Group>("GP_Tail");
    m_pWindowAreaButton = m_pRoot->findChildComponentByName<gui::Button>("Btn_WndArea");
    m_pCloseButton = m_pRoot->findChildComponentByName<gui::Button>("Btn_Close");
    m_pBackgroundButton = m_pRoot->findChildComponentByName<gui::Button>("Btn_BG");
    // One missing part fails the whole init, so after true the getters give non-null parts and
    // derived windows can use them unchecked.
    return m_pBackgroundImage && m_pHead && m_pShowArea && m_pTail && m_pWindowAreaButton && m_pCloseButton &&
           m_pBackgroundButton;
}

} // namespace jqv
