#pragma once

#include "gui/Component.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine::platform {
class WebView;
}

namespace jqv::gui {

// The platform's native web view placed in a window as a component: the native view keeps the
// component's rectangle on the screen, hides while the component or an ancestor is hidden, while the
// component is disabled and while a notice pop-up or the loading overlay would lie under it, and
// hands page requests of custom URL schemes to the owner's callbacks.
class WebView : public Component {
public:
    using SchemeCallback = std::function<void(const std::string& text)>;

    static WebView* create();
    static WebView* create(const std::string& url);

    using Component::init;
    virtual bool init(const std::string& url);
    int getGUIType() const override;

    void loadUrl(const std::string& url);
    const std::string& getUrl() const { return m_url; }
    void evaluateJS(const std::string& script);
    void handleCalledFromJS(const std::string& text);

    // A second callback for the same scheme is kept beside the first.
    void addSchemeCallback(const std::string& scheme, SchemeCallback callback);
    void removeSchemeCallback(const std::string& scheme);
    void clearSchemeCallback();
    // A page requested a URL of a custom scheme: every callback of exactly that scheme is called
    // with the text, in the order they were added. A callback may remove callbacks or drop the view.
    void callbackLoadScheme(const std::string& scheme, const std::string& text);

    bool needForceHide() const;
    const engine::Rect& getScreenRect() const { return m_screenRect; }
    engine::platform::WebView* getNativeView() const { return m_pNativeView.get(); }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void visit(engine::Renderer& renderer, const engine::Mat4& parentTransform,
               std::uint32_t parentFlags) override;
    void needsLayout() override;

protected:
    WebView();
    ~WebView() override;

private:
    bool m_layoutNeeded = false;
    std::string m_url;
    engine::Rect m_screenRect;
    std::shared_ptr<engine::platform::WebView> m_pNativeView;
    std::multimap<std::string, SchemeCallback> m_schemeCallbacks;
};

} // namespace jqv::gui
