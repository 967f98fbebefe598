#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/ColorLayer.h"

#include <map>
#include <memory>
#include <string>

namespace engine::platform {
class WebView;
} // namespace engine::platform

namespace vardel {

// The desktop's browser: the engine's native web views draw nothing, so each visible one gets the
// words of its page drawn above the scene in its rectangle, on a light ground, as a phone's browser
// shows them. A page that cannot be fetched, or answers other than 200, shows nothing. Main thread
// only.
class WebViewPages {
public:
    WebViewPages();
    ~WebViewPages();
    WebViewPages(const WebViewPages&) = delete;
    WebViewPages& operator=(const WebViewPages&) = delete;

    // Once a frame, before the scene is drawn: fetches the page of a view whose address changed, and
    // shows each page where its view is while the view is visible.
    void update();

    // The words of an HTML page: its text without tags, scripts and styles, a line for each block.
    static std::string wordsOf(const std::string& html);

private:
    struct Page {
        std::string url;
        std::string words;
        engine::RefPtr<engine::ColorLayer> pGround;
    };
    using Pages = std::map<const engine::platform::WebView*, Page>;

    void fetch(const engine::platform::WebView& view, Page& page);
    static void place(const engine::platform::WebView& view, Page& page);

    // Shared with the fetches' completions, which find it gone once the pages are.
    std::shared_ptr<Pages> m_pPages;
};

} // namespace vardel
