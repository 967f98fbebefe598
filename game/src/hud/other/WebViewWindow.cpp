/*
 * Shows one web page in a menu content window. The address is checked before the window or the
 * view is built, and the view is then tied to all four edges. Foreground and background events,
 * heard only between onEnter and onExit, show and hide the view.
 */
#include "hud/other/WebViewWindow.h"

#include "base/logging/Log.h"
#include "base/platform/WebUrlRule.h"
#include "gui/Anchor.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/WebView.h"
#include "gui/WindowAttribute.h"
#include "hud/port/PlatformServicesPort.h"

namespace jqv {

namespace {

constexpr std::uint32_t kWebViewAttributes =
    gui::kWindowAttribute_Opaque | gui::kWindowAttribute_MenuContent | gui::kWindowAttribute_FeaturePage |
    gui::kWindowAttribute_ShowFrontHud;

} // namespace

WebViewWindow* WebViewWindow::create(const engine::Rect& rect, const std::string& url)
{
    auto* pWindow = new WebViewWindow();
    return engine::finishCreate(pWindow, pWindow->init(rect, url));
}

bool WebViewWindow::init(const engine::Rect& rect, const std::string& url)
{
    if (url.empty()) {
        return false;
    }
    // The host entry names these pages; nothing but a web page is shown in the view.
    if (!nativebrowser::IsOpenableWebUrl(url)) {
        // The log line names the refusal but leaves out the address.
        log::push(log::OtherPage, log::Error, "WebViewWindow: refused url scheme");
        return false;
    }
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    addAttribute(kWebViewAttributes);
    m_pWebView = gui::WebView::create(url);
    if (!m_pWebView) {
        return false;
    }
    // The four edge flags are combined into one bit mask, so the view is held on every side.
    m_pWebView->setAnchor(static_cast<int>(gui::Anchor::kLeft) | static_cast<int>(gui::Anchor::kRight) |
                          static_cast<int>(gui::Anchor::kTop) | static_cast<int>(gui::Anchor::kBottom));
    m_pWebView->setAnchorPoint({0.5f, 0.5f});
    m_pWebView->needsLayout();
    // Links with the inquiry scheme open the support page through the platform services port. The
    // callback ignores the link's text and captures nothing, so it does not depend on this window
    // being alive.
    m_pWebView->addSchemeCallback(kInquiryScheme, [](const std::string& /*text*/) {
        FeaturePorts::get<PlatformServicesPort>().browseSupportPage();
    });
    addChildComponent(m_pWebView.get());
    return true;
}

void WebViewWindow::onEnter()
{
    // The base class enters first, and onExit undoes the steps in reverse order.
    MenuContentWindow::onEnter();
    addEventHandler(this, static_cast<EventAction>(&WebViewWindow::onForeground), gui::kEvent_Foreground,
                    nullptr);
    addEventHandler(this, static_cast<EventAction>(&WebViewWindow::onBackground), gui::kEvent_Background,
                    nullptr);
}

void WebViewWindow::onExit()
{
    // Removes the same two handlers that onEnter added, so entering again does not register them
    // twice.
    removeEventHandler(this, static_cast<EventAction>(&WebViewWindow::onForeground), gui::kEvent_Foreground);
    removeEventHandler(this, static_cast<EventAction>(&WebViewWindow::onBackground), gui::kEvent_Background);
    MenuContentWindow::onExit();
}

void WebViewWindow::onForeground(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // The view needs no null check, because init fails without one.
    m_pWebView->setVisible(true);
}

void WebViewWindow::onBackground(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // Only the visibility changes; the view object is kept, so onForeground can show it again
    // without creating a new one.
    m_pWebView->setVisible(false);
}

} // namespace jqv
