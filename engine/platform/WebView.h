#pragma once

#include "engine/math/Rect.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace platform {

// The native web view drawn above the scene. Headless: it shows nothing, records what it was asked
// (pages loaded with the user agent sent, scripts, calls from the game, visibility and frame) and
// lets a test play the page with `navigate`. Only http and https pages load. Main thread only.
class WebView {
public:
    // The custom scheme of a requested URL, in lower case, and the whole URL.
    using SchemeCallback = std::function<void(const std::string& scheme, const std::string& url)>;

    struct PageLoad {
        std::string url;
        std::string userAgent;
    };

    // What every page load sends before the additional user agent.
    static constexpr const char* kDefaultUserAgent = "Mozilla/5.0 (Linux; Android) AppleWebKit Mobile";

    static std::shared_ptr<WebView> create();
    ~WebView();
    WebView(const WebView&) = delete;
    WebView& operator=(const WebView&) = delete;

    // Process-wide: every later page load sends the default user agent, a blank and this text
    // (the default alone while it is empty).
    static void setAdditionalUserAgent(const std::string& text);
    static const std::string& getAdditionalUserAgent();
    static std::string getUserAgent();
    // The views alive, oldest first.
    static const std::vector<WebView*>& liveViews();

    // True when the page loads: an http or https URL. An empty URL loads nothing; any other URL is
    // refused with a log line naming its scheme only (a URL may carry tokens).
    bool loadUrl(const std::string& url);
    void evaluateJS(const std::string& script);
    void handleCalledFromJS(const std::string& text);
    void setSchemeCallback(SchemeCallback callback) { m_schemeCallback = std::move(callback); }
    void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }
    // Screen points.
    void setRect(float x, float y, float width, float height);
    const Rect& getRect() const { return m_rect; }

    // The page shown: the last URL that loaded.
    const std::string& getUrl() const { return m_url; }
    const std::vector<PageLoad>& loads() const { return m_loads; }
    const std::vector<std::string>& evaluatedScripts() const { return m_scripts; }
    const std::vector<std::string>& callsFromJS() const { return m_callsFromJS; }
    // Every frame given, in order.
    const std::vector<Rect>& rects() const { return m_rects; }

    // The page asks for `url` (a link, a redirect, a script): one with a custom scheme goes to the
    // scheme callback; an http or https one loads; one without a scheme does nothing.
    void navigate(const std::string& url);

private:
    WebView();

    static std::string s_additionalUserAgent;
    static std::vector<WebView*> s_liveViews;

    bool m_visible = true;
    Rect m_rect;
    std::string m_url;
    SchemeCallback m_schemeCallback;
    std::vector<PageLoad> m_loads;
    std::vector<std::string> m_scripts;
    std::vector<std::string> m_callsFromJS;
    std::vector<Rect> m_rects;
};

} // namespace platform
} // namespace engine
