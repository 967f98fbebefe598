#pragma once

#include "hud/MenuContentWindow.h"

#include "engine/base/RefPtr.h"

#include <string>

namespace jqv {

namespace gui {
class EventArgs;
class WebView;
} // namespace gui

// One web page in the platform's web view, filling a menu content window. The page hides while
// another window lies on top; the back key and the close-all requests close the window.
class WebViewWindow : public MenuContentWindow {
public:
    static constexpr const char* kInquiryScheme = "inquiry";

    static WebViewWindow* create(const engine::Rect& rect, const std::string& url);

    using MenuContentWindow::init;
    // False for an empty URL and for one that is not an http or https URL with a host.
    virtual bool init(const engine::Rect& rect, const std::string& url);
    void onEnter() override;
    void onExit() override;

    void onForeground(gui::Component* pSender, gui::EventArgs* pArgs);
    void onBackground(gui::Component* pSender, gui::EventArgs* pArgs);

    gui::WebView* getWebView() const { return m_pWebView.get(); }

protected:
    WebViewWindow() = default;
    ~WebViewWindow() override = default;

private:
    engine::RefPtr<gui::WebView> m_pWebView;
};

} // namespace jqv
