/*
 * Takes a typed character name through to the character found. The input's return key leads to
 * callBackInputReturn, which either refuses the text or stores it in m_searchName and enables the
 * search. sendSearch posts that stored name, not the input's current text, and callbackHunterInfo
 * turns the answer into a notice or hands the CUID to openFound.
 */
#include "community/HunterNameSearch.h"

#include "base/logging/Log.h"
#include "community/NameSearchInputDelegate.h"
#include "community_model/CommunityNumbers.h"
#include "gui/TextInput.h"
#include "gui/WindowManager.h"
#include "network/webapi/WebApi.h"
#include "system/localize/LocalizeText.h"

#include "base/json11/Json.h"
#include "engine/base/WeakRef.h"

namespace jqv {

bool HunterNameSearch::createOrOpen(const engine::Rect& rect)
{
    if (std::shared_ptr<HunterNameSearch> pOpen = gui::WindowManager::searchWindow<HunterNameSearch>()) {
        pOpen->openUI();
        gui::WindowManager::bringToFront(pOpen);
        return true;
    }
    return gui::WindowManager::createWindow<HunterNameSearch>(nullptr, rect);
}

HunterNameSearch* HunterNameSearch::create(const engine::Rect& rect)
{
    auto* pWindow = new HunterNameSearch();
    return engine::finishCreate(pWindow, pWindow->init(rect));
}

bool HunterNameSearch::init(const engine::Rect& rect)
{
    if (!PlayerSearchWindow::init(rect, kLayoutPath)) {
        return false;
    }
    openUI();
    return true;
}

void HunterNameSearch::resetInput()
{
    m_searchName.clear();
    setSearchEnabled(false);
}

void HunterNameSearch::attachDelegate()
{
    // The member's reference keeps the autoreleased delegate alive while the input uses it.
    m_pDelegate = NameSearchInputDelegate::create();
    getInput()->setDelegate(m_pDelegate.get());
    m_pDelegate->setCallback(engine::weakCallback(this, &HunterNameSearch::callBackInputReturn));
}

void HunterNameSearch::detachDelegate()
{
    if (m_pDelegate) {
        // Cleared first, so a delegate still held elsewhere can no longer call into this window.
        m_pDelegate->setCallback(nullptr);
    }
    getInput()->setDelegate(nullptr);
    m_pDelegate = nullptr;
}

bool HunterNameSearch::isBlackListName(const std::string& name)
{
    // The whole name must match exactly, so case counts. A text that is not a JSON array has no
    // entries and refuses nothing.
    const json11::Json names = LocalizeText::get(kTextTable, "blackListSearchName");
    for (const json11::Json& entry : names.array_items()) {
        if (entry.is_string() && entry.string_value() == name) {
            return true;
        }
    }
    return false;
}

void HunterNameSearch::callBackInputReturn()
{
    // Disabled before the checks, so a refused name cannot leave the search enabled from an
    // earlier accepted one.
    setSearchEnabled(false);
    const std::string text = getInput()->getText();
    if (isBlackListName(text)) {
        showNotice("huntersearch_input_blacklistname");
        return;
    }
    m_searchName = text;
    setSearchEnabled(!m_searchName.empty());
}

bool HunterNameSearch::sendSearch(const std::function<void(int, const std::string&)>& answer)
{
    return webapi::Call(webapi::ApiType::Character, webapi::RequestType::POST, "searchbyname",
                        {{"target", m_searchName}}, answer);
}

void HunterNameSearch::callbackHunterInfo(int status, const std::string& body)
{
    // Any 2xx status passes; a 204 with an empty body then fails to parse and is logged without a
    // notice.
    if (status < 200 || status > 299) {
        showNotice("huntersearch_char_info_failure");
        return;
    }
    std::string error;
    const json11::Json answer = json11::Json::parse(body, error);
    if (!error.empty()) {
        log::push(log::WarningContents, log::Error,
                  "Failed to HunterNameSearch::callbackHunterInfo json error.\n%s", error.c_str());
        return;
    }
    // json11 gives null for a missing key and an empty array for a non-array, so an answer without
    // "results" ends as not found.
    const json11::Json::array& results = answer["results"].array_items();
    const json11::Json& found = results.empty() ? json11::Json() : results.front()["CUID"];
    const std::uint64_t cuid = found.is_string() ? community::toU64(found.string_value()) : 0;
    if (cuid == 0) {
        showNotice("huntersearch_input_notfind");
        return;
    }
    openFound(cuid);
}

} // namespace jqv
