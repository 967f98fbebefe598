/*
 * Keeps one page record per live web view and, on every update, brings those records in line with
 * the views before anything is drawn. Records of views that are gone are dropped first; then a
 * changed address starts a request, and the words known so far are placed over the running scene.
 * The answer comes later through a completion that only stores text in the shared map, so a
 * fetched page shows up with the next update. HTML becomes text in a fixed order: tags out,
 * entities decoded, blanks tidied.
 */
#include "WebViewPages.h"

#include "engine/loop/Director.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/platform/WebView.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextLabel.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <utility>

namespace vardel {

namespace {

// Above everything the scene draws, as a native view lies over the game.
constexpr int kAboveTheScene = INT_MAX;
// Taken off on all four sides: a view of 320 by 200 leaves 288 by 168 for the words.
constexpr float kMargin = 16.0f;
constexpr float kFontSize = 24.0f;
constexpr long kStatusOk = 200;
const engine::Color4B kGround(250, 246, 236, 255);
const engine::Color4B kInk(40, 36, 30, 255);

// Tags that end a line, in the form tagName returns them. Opening tags are not needed, and
// "</p></div>" still gives a single break because tidyLines drops empty lines.
const char* const kBlockTags[] = {"br", "/p", "/h1", "/h2", "/h3", "/li", "/div", "/tr"};

std::string lowerCase(std::string text)
{
    // The letter is taken as unsigned char because std::tolower is undefined for negative values,
    // which bytes above 127 can be as plain char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    return text;
}

// The tag's name in lower case, with the slash of a closing tag: "br", "/p".
std::string tagName(const std::string& tag)
{
    // Reading stops at the first character that is neither letter nor digit, so "p class=x" gives
    // "p", "br/" gives "br" and "!--" gives an empty name.
    std::size_t end = !tag.empty() && tag[0] == '/' ? 1 : 0;
    while (end < tag.size() && std::isalnum(static_cast<unsigned char>(tag[end]))) {
        ++end;
    }
    return lowerCase(tag.substr(0, end));
}

std::string decodeEntities(const std::string& text)
{
    // "&amp;" has to come last: "&amp;lt;" then ends as the text "&lt;", while decoding it first
    // would turn it into "<".
    const std::pair<const char*, const char*> entities[] = {{"&lt;", "<"},  {"&gt;", ">"},   {"&quot;", "\""},
                                                            {"&#39;", "'"}, {"&nbsp;", " "}, {"&amp;", "&"}};
    std::string decoded = text;
    for (const auto& [entity, letter] : entities) {
        for (std::size_t at = decoded.find(entity); at != std::string::npos;
             at = decoded.find(entity, at + 1)) {
            decoded.replace(at, std::char_traits<char>::length(entity), letter);
        }
    }
    return decoded;
}

// Runs of blanks become one space; lines lose their blanks at both ends, and empty lines go.
std::string tidyLines(const std::string& text)
{
    std::string tidy;
    std::string line;
    // Moves the collected line to the result. The line break goes in front of every line but the
    // first, so the result never ends in one.
    const auto endLine = [&tidy, &line] {
        while (!line.empty() && line.back() == ' ') {
            line.pop_back();
        }
        if (!line.empty()) {
            tidy += (tidy.empty() ? "" : "\n") + line;
        }
        line.clear();
    };
    for (const char letter : text) {
        if (letter == '\n') {
            endLine();
        } else if (std::isspace(static_cast<unsigned char>(letter))) {
            if (!line.empty() && line.back() != ' ') {
                line += ' ';
            }
        } else {
            line += letter;
        }
    }
    // The last line has no line break after it and would be lost without this call.
    endLine();
    return tidy;
}

} // namespace

WebViewPages::WebViewPages() : m_pPages(std::make_shared<Pages>())
{
}

// The grounds hang in the scene, so they are taken out here and do not stay on screen once this
// object is gone.
WebViewPages::~WebViewPages()
{
    for (auto& [pView, page] : *m_pPages) {
        if (page.pGround) {
            page.pGround->removeFromParent();
        }
    }
}

void WebViewPages::update()
{
    const auto& live = engine::platform::WebView::liveViews();
    for (auto entry = m_pPages->begin(); entry != m_pPages->end();) {
        if (std::find(live.begin(), live.end(), entry->first) == live.end()) {
            if (entry->second.pGround) {
                entry->second.pGround->removeFromParent();
            }
            entry = m_pPages->erase(entry);
        } else {
            ++entry;
        }
    }
    for (const engine::platform::WebView* pView : live) {
        // A new view gets an empty record here, whose empty address differs from a real one and so
        // starts the first fetch.
        Page& page = (*m_pPages)[pView];
        if (page.url != pView->getUrl()) {
            fetch(*pView, page);
        }
        place(*pView, page);
    }
}

void WebViewPages::fetch(const engine::platform::WebView& view, Page& page)
{
    // The address is noted before the answer is known, so update asks once per address and does
    // not repeat a failed request every frame. The old words go at once, which hides the previous
    // page while the next one loads.
    page.url = view.getUrl();
    page.words.clear();
    if (page.url.empty()) {
        return;
    }
    engine::net::HttpRequest* pRequest = engine::net::HttpRequest::create();
    pRequest->setUrl(page.url);
    // The view's pointer serves only as a key and is never followed, since the view may be gone by
    // then. The address is compared again because a view can move from one page to another before
    // the first answers; that late answer is dropped.
    pRequest->setCompletion([pPages = std::weak_ptr<Pages>(m_pPages), pView = &view,
                             url = page.url](const engine::net::HttpResponse& response) {
        const std::shared_ptr<Pages> pLivePages = pPages.lock();
        const auto found = pLivePages ? pLivePages->find(pView) : Pages::iterator();
        if (!pLivePages || found == pLivePages->end() || found->second.url != url ||
            response.responseCode() != kStatusOk) {
            return;
        }
        found->second.words = wordsOf(response.dataString());
    });
    engine::net::HttpClient::getInstance()->send(pRequest);
}

void WebViewPages::place(const engine::platform::WebView& view, Page& page)
{
    engine::Scene* pScene = engine::Director::getInstance().getRunningScene();
    const engine::Rect& rect = view.getRect();
    const bool shown = pScene && view.isVisible() && !page.words.empty() && rect.size.width > 0.0f &&
                       rect.size.height > 0.0f;
    // The ground is only hidden, so it and its label can be used again when the view returns.
    if (!shown) {
        if (page.pGround) {
            page.pGround->setVisible(false);
        }
        return;
    }
    if (!page.pGround) {
        page.pGround = engine::ColorLayer::create(kGround);
    }
    // Also true after the director has switched scenes: the ground then moves to the new one.
    if (page.pGround->getParent() != pScene) {
        page.pGround->removeFromParent();
        pScene->addChild(page.pGround.get(), kAboveTheScene);
    }
    page.pGround->setVisible(true);
    page.pGround->setPosition(rect.origin);
    page.pGround->setContentSize(rect.size);
    const engine::Size inside(rect.size.width - 2.0f * kMargin, rect.size.height - 2.0f * kMargin);
    // The label is found by its name, so it is created once and afterwards only updated.
    auto* pWords = dynamic_cast<engine::TextLabel*>(page.pGround->getChildByName("words"));
    if (!pWords) {
        pWords =
            engine::TextLabel::create(page.words, engine::TextLabel::kDefaultFontName, kFontSize, inside);
        pWords->setName("words");
        pWords->setTextColor(kInk);
        page.pGround->addChild(pWords);
    }
    pWords->setString(page.words);
    pWords->setDimensions(inside);
    pWords->setPosition(engine::Vec2(rect.size.width / 2.0f, rect.size.height / 2.0f));
}

std::string WebViewPages::wordsOf(const std::string& html)
{
    std::string text;
    std::size_t at = 0;
    while (at < html.size()) {
        const std::size_t open = html.find('<', at);
        // A page's own line ends are blanks; only its blocks make lines.
        std::string run = html.substr(at, open == std::string::npos ? std::string::npos : open - at);
        std::replace(run.begin(), run.end(), '\n', ' ');
        text += run;
        if (open == std::string::npos) {
            break;
        }
        const std::size_t close = html.find('>', open);
        // A "<" that is never closed ends the text; what follows it is left out.
        if (close == std::string::npos) {
            break;
        }
        const std::string name = tagName(html.substr(open + 1, close - open - 1));
        at = close + 1;
        if (name == "script" || name == "style" || name == "head") {
            const std::size_t end = lowerCase(html).find("</" + name, at);
            at = end == std::string::npos ? html.size() : html.find('>', end) + 1;
            continue;
        }
        if (std::find(std::begin(kBlockTags), std::end(kBlockTags), name) != std::end(kBlockTags)) {
            text += '\n';
        }
    }
    // Entities are decoded only after the tags are gone, so "&lt;b&gt;" stays readable as "<b>".
    // For example, "<p>A &amp; B</p><p>C</p>" gives "A & B" and "C" on two lines.
    return tidyLines(decodeEntities(text));
}

} // namespace vardel
