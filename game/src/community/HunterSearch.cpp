/*
 * Takes a typed player code through to the character found. callBackInputReturn puts the typed
 * digits into m_hunterID, which feeds both the three labels and the request path, so what is shown
 * and what is sent come from the same value. callbackHunterInfo then reads the first entry of the
 * answer and hands its CUID to openFound or shows a notice.
 */
#include "community/HunterSearch.h"

#include "community/SearchInputDelegate.h"
#include "community_model/CommunityNumbers.h"
#include "gui/Button.h"
#include "gui/Label.h"
#include "gui/TextInput.h"
#include "gui/WindowManager.h"
#include "network/webapi/WebApi.h"

#include "base/json11/Json.h"

#include <algorithm>

namespace jqv {

bool HunterSearch::createOrOpen(const engine::Rect& rect)
{
    if (std::shared_ptr<HunterSearch> pOpen = gui::WindowManager::searchWindow<HunterSearch>()) {
        pOpen->openUI();
        gui::WindowManager::bringToFront(pOpen);
        return true;
    }
    return gui::WindowManager::createWindow<HunterSearch>(nullptr, rect);
}

HunterSearch* HunterSearch::create(const engine::Rect& rect)
{
    auto* pWindow = new HunterSearch();
    return engine::finishCreate(pWindow, pWindow->init(rect));
}

bool HunterSearch::init(const engine::Rect& rect)
{
    if (!PlayerSearchWindow::init(rect, kLayoutPath)) {
        return false;
    }
    // Looked up after the base init, which sets up the layout behind getRoot(). A label that is
    // not found stays null and is skipped by setupHunterID, so the window still opens.
    const char* const names[] = {"labelHunterID1", "labelHunterID2", "labelHunterID3"};
    for (int index = 0; index < 3; ++index) {
        m_pLabels[index] = getRoot()->findChildComponentByName<gui::Label>(names[index]);
    }
    getInput()->setMaxLength(kMaxCodeLength);
    openUI();
    return true;
}

void HunterSearch::resetInput()
{
    m_hunterID.set(0, 0);
    setupHunterID();
    setSearchEnabled(false);
}

void HunterSearch::setupHunterID()
{
    // The millions first, the units last.
    const std::string groups[] = {m_hunterID.toStringPlayerCodeGroup3(),
                                  m_hunterID.toStringPlayerCodeGroup2(),
                                  m_hunterID.toStringPlayerCodeGroup1()};
    // For the code 123456789 the labels read 123, 456 and 789 from the first to the last.
    for (int index = 0; index < 3; ++index) {
        if (m_pLabels[index]) {
            m_pLabels[index]->setText(groups[index]);
        }
    }
}

void HunterSearch::attachDelegate()
{
    m_pDelegate = SearchInputDelegate::create();
    getInput()->setDelegate(m_pDelegate.get());
    m_pDelegate->setCallback(this, &HunterSearch::callBackInputReturn);
}

void HunterSearch::detachDelegate()
{
    if (m_pDelegate) {
        // The template argument is spelled out because the compiler cannot deduce a class from two
        // null pointers.
        m_pDelegate->setCallback<HunterSearch>(nullptr, nullptr);
    }
    getInput()->setDelegate(nullptr);
    m_pDelegate = nullptr;
}

void HunterSearch::callBackInputReturn()
{
    gui::TextInput* pInput = getInput();
    const std::string& text = pInput->getText();
    // Only the characters '0' to '9' pass, so a sign, a space or a decimal point also clears the
    // input. An empty text passes without a notice.
    if (std::any_of(text.begin(), text.end(), [](char c) { return c < '0' || c > '9'; })) {
        pInput->setText("");
        showNotice("huntersearch_input_notnumber");
    }
    // Read from the input again, because the text may just have been cleared; rejected input
    // therefore never reaches the code.
    m_hunterID.setPlayerCode(pInput->getText());
    setupHunterID();
    setSearchEnabled(m_hunterID.getPlayerCode() > 0);
}

bool HunterSearch::sendSearch(const std::function<void(int, const std::string&)>& answer)
{
    return webapi::Call(webapi::ApiType::Character, webapi::RequestType::GET,
                        "searchplayer/" + std::to_string(m_hunterID.getPlayerCode()), {}, answer);
}

void HunterSearch::callbackHunterInfo(int status, const std::string& body)
{
    // Only 200 counts as success here; another 2xx status gets the failure notice too.
    if (status != 200) {
        showNotice("huntersearch_char_info_failure");
        return;
    }
    std::string error;
    const json11::Json answer = json11::Json::parse(body, error);
    if (!error.empty() || !answer.is_array()) {
        return;
    }
    // The conditional yields a value of its own, whose life the const reference extends, so the
    // null Json of an empty array stays valid. A CUID that is missing or not a string counts as 0,
    // which means not found.
    const json11::Json& found = answer.array_items().empty() ? json11::Json() : answer[0]["CUID"];
    const std::uint64_t cuid = found.is_string() ? community::toU64(found.string_value()) : 0;
    if (cuid == 0) {
        showNotice("huntersearch_input_notfind");
        return;
    }
    openFound(cuid);
}

} // namespace jqv
