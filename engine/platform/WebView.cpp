#include "engine/platform/WebView.h"

#include "engine/base/MainThread.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace platform {

namespace {

bool isSchemeCharacter(char c, bool first)
{
    const auto u = static_cast<unsigned char>(c);
    return std::isalpha(u) || (!first && (std::isdigit(u) || c == '+' || c == '-' || c == '.'));
}

// The URL's scheme in lower case, empty when it has none.
std::string schemeOf(const std::string& url)
{
    const std::size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0) {
        return {};
    }
    std::string scheme;
    for (std::size_t i = 0; i < colon; ++i) {
        if (!isSchemeCharacter(url[i], i == 0)) {
            return {};
        }
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(url[i])));
    }
    return scheme;
}

bool isWebScheme(const std::string& scheme)
{
    return scheme == "http" || scheme == "https";
}

} // namespace

std::string WebView::s_additionalUserAgent;
std::vector<WebView*> WebView::s_liveViews;

std::shared_ptr<WebView> WebView::create()
{
    MainThread::check("WebView::create");
    return std::shared_ptr<WebView>(new WebView);
}

WebView::WebView()
{
    s_liveViews.push_back(this);
}

WebView::~WebView()
{
    s_liveViews.erase(std::remove(s_liveViews.begin(), s_liveViews.end(), this), s_liveViews.end());
}

void WebView::setAdditionalUserAgent(const std::string& text)
{
    s_additionalUserAgent = text;
}

const std::string& WebView::getAdditionalUserAgent()
{
    return s_additionalUserAgent;
}

std::string WebView::getUserAgent()
{
    std::string agent = kDefaultUserAgent;
    if (!s_additionalUserAgent.empty()) {
        agent += ' ';
        agent += s_additionalUserAgent;
    }
    return agent;
}

const std::vector<WebView*>& WebView::liveViews()
{
    return s_liveViews;
}

bool WebView::loadUrl(const std::string& url)
{
    if (url.empty()) {
        return false;
    }
    const std::string scheme = schemeOf(url);
    if (!isWebScheme(scheme)) {
        log("WebView: refused to load a URL with the scheme '%s'", scheme.c_str());
        return false;
    }
    m_url = url;
    m_loads.push_back({url, getUserAgent()});
    return true;
}

void WebView::evaluateJS(const std::string& script)
{
    m_scripts.push_back(script);
}

void WebView::handleCalledFromJS(const std::string& text)
{
    m_callsFromJS.push_back(text);
}

void WebView::setRect(float x, float y, float width, float height)
{
    m_rect = Rect(x, y, width, height);
    m_rects.push_back(m_rect);
}

void WebView::navigate(const std::string& url)
{
    const std::string scheme = schemeOf(url);
    if (scheme.empty()) {
        return;
    }
    if (isWebScheme(scheme)) {
        loadUrl(url);
        return;
    }
    if (m_schemeCallback) {
        // The callback may drop this view; the copy keeps the callable alive meanwhile.
        const SchemeCallback callback = m_schemeCallback;
        callback(scheme, url);
    }
}

} // namespace platform
} // namespace engine
