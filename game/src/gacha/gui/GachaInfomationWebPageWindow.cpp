/*
 * Shows web pages inside a menu window that covers the HUD's target area. A request enters at
 * createOrOpen, which reuses a window that already exists or has the manager create one. Either
 * way the url goes to openWebViewWindow, which slides the title bar in, and from there to
 * addGachaWebViewPage, which checks the url and puts a web view into the layout's group.
 */
#include "gacha/gui/GachaInfomationWebPageWindow.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "base/platform/WebUrlRule.h"
#include "engine/base/WeakRef.h"
#include "gui/ActionFactory.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/IActionSpawner.h"
#include "gui/Image.h"
#include "gui/WebView.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "hud/DefaultFrontHUD.h"

#include "engine/actions/Call.h"

namespace jqv {
namespace {

engine::Rect targetRect()
{
    // Without a HUD the window takes the whole visible area, starting at the origin.
    if (DefaultFrontHUD* pHud = DefaultFrontHUD::getInstance()) {
        return pHud->getTargetRect();
    }
    const engine::Size size = MenuContentWindow::getVisibleSize();
    return engine::Rect(0.0f, 0.0f, size.width, size.height);
}

} // namespace

void GachaInfomationWebPageWindow::createOrOpen(const std::string& url)
{
    // This also finds a window that the back button sent behind the others, which is how an
    // earlier window gets used again.
    if (const auto pOpen = gui::WindowManager::searchWindow<GachaInfomationWebPageWindow>()) {
        pOpen->openWebViewWindow(url);
        gui::WindowManager::bringToFront(pOpen);
        return;
    }
    gui::WindowManager::createWindow<GachaInfomationWebPageWindow>(nullptr, url);
}

GachaInfomationWebPageWindow* GachaInfomationWebPageWindow::create(const std::string& url)
{
    auto* pWindow = new GachaInfomationWebPageWindow();
    return engine::finishCreate(pWindow, pWindow->init(url));
}

bool GachaInfomationWebPageWindow::init(const std::string& url)
{
    if (!MenuContentWindow::init(targetRect())) {
        return false;
    }
    // Only the opaque bit is cleared and three are added; whatever else the base init set is kept.
    setAttributes((getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque)) |
                  gui::kWindowAttribute_MenuContent | gui::kWindowAttribute_FeaturePage |
                  gui::kWindowAttribute_ShowFrontHud);
    if (!gui::WindowFactory::getInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (m_pLayout == nullptr) {
        log::push(log::Gacha, log::Error,
                  "[GachaInfomationWebPageWindow] Failed to create window from file. %s", kLayoutFile);
        return false;
    }
    m_pTitleBar = m_pLayout->findChildComponentByName<gui::Image>("ImgTitleBar");
    m_pWebViewGroup = m_pLayout->findChildComponentByName<gui::Group>("GroupWebViewSize");
    auto* pBack = m_pLayout->findChildComponentByName<gui::Button>("BtnBack");
    if (!m_pTitleBar || !m_pWebViewGroup || !pBack) {
        log::push(log::Gacha, log::Error, "[GachaInfomationWebPageWindow] Failed to init from file. %s",
                  kLayoutFile);
        return false;
    }
    JQV_GUI_ADD_EVENT_HANDLERS(GachaInfomationWebPageWindow::onSelectWebViewBack, pBack,
                               gui::kEvent_TouchUpInside);
    // Needs the title bar and the group, so it comes after the check above.
    openWebViewWindow(url);
    addChildComponent(m_pLayout);
    return true;
}

void GachaInfomationWebPageWindow::openWebViewWindow(const std::string& url)
{
    m_pTitleBar->setOpacity(0);
    // The action runs on a part of this window, so a counted reference in it would make the window
    // hold itself. If the window is gone before the slide ends, lock gives null and the page is
    // dropped. The url is captured by value because the caller's string need not last that long.
    const engine::WeakRef<GachaInfomationWebPageWindow> pWeak(this);
    auto* pAdd = engine::Call::create([pWeak, url] {
        const engine::RefPtr<GachaInfomationWebPageWindow> pKept = pWeak.lock();
        if (!pKept) {
            return;
        }
        pKept->addGachaWebViewPage(url);
    });
    const gui::IActionSpawner* pSpawner = gui::ActionFactory::getActionSpawner("TitleSlideIn");
    engine::FiniteTimeAction* pSlide =
        pSpawner ? pSpawner->createAction(kTitleSlideSeconds, nullptr) : nullptr;
    // With no action to run there is no end to wait for, so the page is added at once.
    if (engine::FiniteTimeAction* pAction = gui::ActionFactory::addEndCallback(pSlide, pAdd)) {
        m_pTitleBar->runAction(pAction);
    } else {
        addGachaWebViewPage(url);
    }
}

void GachaInfomationWebPageWindow::addGachaWebViewPage(const std::string& url)
{
    // A page from the server: nothing but a web page is shown in the view.
    gui::WebView* pPage = nativebrowser::IsOpenableWebUrl(url) ? gui::WebView::create(url) : nullptr;
    // A refused url and a view that could not be created end the same way: the error is logged and
    // the group keeps the pages it had.
    if (pPage == nullptr) {
        log::push(log::Gacha, log::Error,
                  "[GachaInfomationWebPageWindow] Failed to create WebView from url: %s", url.c_str());
        return;
    }
    // Placed at the group's origin with the group's full size, so a new page covers the earlier
    // ones, which stay in the group.
    pPage->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    pPage->setPosition(engine::Vec2(0.0f, 0.0f));
    pPage->setContentSize(m_pWebViewGroup->getContentSize());
    m_pWebViewGroup->addChildComponent(pPage);
}

void GachaInfomationWebPageWindow::onSelectWebViewBack(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // The window stays alive with its pages. GachaListWindow::onExit is what closes it when the
    // player leaves the list.
    gui::WindowManager::bringToBack(cc_make_shared(this));
}

} // namespace jqv
