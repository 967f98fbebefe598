#include "gui/WebView.h"

#include "gui/GUIType.h"
#include "gui/port/CommandLinePort.h"
#include "gui/port/HudMetricsPort.h"
#include "system/layer/LoadingLayer.h"

#include "engine/platform/WebView.h"

#include <vector>

namespace jqv::gui {

namespace {

constexpr const char* kNoWebViewOption = "no_webview";
constexpr int kNotifyWindowNormal = 0;
constexpr int kNotifyWindowSystem = 1;

} // namespace

WebView::WebView() = default;

WebView::~WebView()
{
    if (m_pNativeView) {
        m_pNativeView->setSchemeCallback(nullptr);
    }
    m_pNativeView.reset();
    m_schemeCallbacks.clear();
}

WebView* WebView::create()
{
    return create("");
}

WebView* WebView::create(const std::string& url)
{
    auto* pView = new WebView();
    return engine::finishCreate(pView, pView->init(url));
}

bool WebView::init(const std::string& url)
{
    if (!Component::init()) {
        return false;
    }
    if (!FeaturePorts::get<CommandLinePort>().exist(kNoWebViewOption)) {
        m_pNativeView = engine::platform::WebView::create();
        if (!m_pNativeView) {
            return false;
        }
        m_pNativeView->setSchemeCallback(
            [this](const std::string& scheme, const std::string& text) { callbackLoadScheme(scheme, text); });
    }
    loadUrl(url);
    return true;
}

int WebView::getGUIType() const
{
    return kGUI_WebView;
}

void WebView::loadUrl(const std::string& url)
{
    m_url = url;
    if (m_pNativeView) {
        m_pNativeView->loadUrl(url);
    }
}

void WebView::evaluateJS(const std::string& script)
{
    if (m_pNativeView) {
        m_pNativeView->evaluateJS(script);
    }
}

void WebView::handleCalledFromJS(const std::string& text)
{
    if (m_pNativeView) {
        m_pNativeView->handleCalledFromJS(text);
    }
}

void WebView::addSchemeCallback(const std::string& scheme, SchemeCallback callback)
{
    m_schemeCallbacks.emplace(scheme, std::move(callback));
}

void WebView::removeSchemeCallback(const std::string& scheme)
{
    m_schemeCallbacks.erase(scheme);
}

void WebView::clearSchemeCallback()
{
    m_schemeCallbacks.clear();
}

void WebView::callbackLoadScheme(const std::string& scheme, const std::string& text)
{
    // Copies, since a callback may change the map or destroy this view; nothing below touches it.
    std::vector<SchemeCallback> callbacks;
    const auto range = m_schemeCallbacks.equal_range(scheme);
    for (auto it = range.first; it != range.second; ++it) {
        callbacks.push_back(it->second);
    }
    for (const SchemeCallback& callback : callbacks) {
        if (callback) {
            callback(std::string(text));
        }
    }
}

bool WebView::needForceHide() const
{
    auto& hud = FeaturePorts::get<HudMetricsPort>();
    if (hud.isAnyPopupWindowPopped(kNotifyWindowSystem) || hud.isAnyPopupWindowPopped(kNotifyWindowNormal)) {
        return true;
    }
    return loading::LoadingLayer::hasInstance() && loading::LoadingLayer::getInstance()->isShowing();
}

void WebView::onEnter()
{
    Component::onEnter();
    scheduleUpdate();
    m_layoutNeeded = true;
}

void WebView::onExit()
{
    unscheduleUpdate();
    Component::onExit();
}

void WebView::update(float dt)
{
    static_cast<void>(dt);
    if (m_pNativeView) {
        m_pNativeView->setVisible(isVisibleUpToRoot() && isEnabled() && !needForceHide());
    }
}

void WebView::visit(engine::Renderer& renderer, const engine::Mat4& parentTransform,
                    std::uint32_t parentFlags)
{
    const engine::Mat4 lastTransform = getModelViewTransform();
    Component::visit(renderer, parentTransform, parentFlags);
    if ((parentFlags & kFlagTransformDirty) != 0 || !(getModelViewTransform() == lastTransform)) {
        m_layoutNeeded = true;
    }
    if (!m_pNativeView || !m_layoutNeeded) {
        return;
    }
    const engine::Size& size = getContentSize();
    const engine::Rect rect =
        getNodeToWorldTransform().transformRect(engine::Rect(0.0f, 0.0f, size.width, size.height));
    if (!(rect == m_screenRect)) {
        m_screenRect = rect;
        m_pNativeView->setRect(rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
    }
    m_layoutNeeded = false;
}

void WebView::needsLayout()
{
    m_layoutNeeded = true;
}

} // namespace jqv::gui
