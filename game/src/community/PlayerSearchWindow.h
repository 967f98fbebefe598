#pragma once

#include "community_model/CommunityLimits.h"
#include "hud/MenuContentWindow.h"
#include "hud/port/CommunityJoinOpenInfo.h"
#include "network/rpc/AwaitedAnswer.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <string>

namespace jqv::gui {
class Button;
class Component;
class EventArgs;
class Group;
class TextInput;
} // namespace jqv::gui

namespace jqv {

// What the two player search windows share: the pop-up layout with its text input and its search,
// close and input buttons, the opening and closing animations, the one search in flight and the
// character popup opened for the character found. Closing only hides the window and moves it to the
// back of the stack, so that the next opening shows it again. A search that is not answered within
// the answer deadline ends as a failed one; its late answer is dropped.
class PlayerSearchWindow : public MenuContentWindow {
public:
    static constexpr float kOpenSeconds = 0.4f;
    static constexpr float kCloseSeconds = 0.15f;
    static constexpr const char* kTextTable = "community_texts";

    using MenuContentWindow::init;
    // false when the layout or one of its required parts is missing.
    bool init(const engine::Rect& rect, const char* pLayoutPath);
    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    void openUI();
    void closeUI();
    // The web answer of the search.
    virtual void callbackHunterInfo(int status, const std::string& body) = 0;
    virtual void callBackInputReturn() = 0;
    void callbackCommunityJoinClose(CommunityJoinCloseInfo* pCloseInfo);

    bool isSearching() const { return m_search.isOnItsWay(); }
    gui::Component* getRoot() const { return m_pRoot.get(); }
    gui::TextInput* getInput() const { return m_pInput; }
    const CommunityJoinOpenInfo* getOpenInfo() const { return m_pOpenInfo.get(); }

protected:
    PlayerSearchWindow() = default;
    ~PlayerSearchWindow() override = default;

    // The input is reset for a new search.
    virtual void resetInput() = 0;
    // Hands the input its delegate, pointed at `callBackInputReturn`; `detachDelegate` undoes it.
    virtual void attachDelegate() = 0;
    virtual void detachDelegate() = 0;
    // Sends the search; false when nothing could be sent.
    virtual bool sendSearch(const std::function<void(int, const std::string&)>& answer) = 0;

    void setSearchEnabled(bool enabled);
    // Opens the character popup for the character found and closes the window.
    void openFound(std::uint64_t cuid);
    static void showNotice(const char* key);

    gui::Button* getSearchButton() const { return m_pBtnSearch; }

private:
    void requestHunterInfo();
    void answerHunterInfo(unsigned int serial, int status, const std::string& body);
    void endSearch(int status, const std::string& body);
    void setButtonsEnabled(bool enabled);
    void callbackPopupClose();
    void callbackBtnSearch(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackBtnClose(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackBtnInput(gui::Component* pSender, gui::EventArgs* pArgs);

    engine::RefPtr<gui::Component> m_pRoot;
    gui::Group* m_pGroupContents = nullptr;
    gui::TextInput* m_pInput = nullptr;
    gui::Button* m_pBtnSearch = nullptr;
    gui::Button* m_pBtnClose = nullptr;
    gui::Button* m_pBtnInput = nullptr;
    engine::RefPtr<CommunityJoinOpenInfo> m_pOpenInfo;
    // Raised by every search: only the answer of the newest counts.
    unsigned int m_searchSerial = 0;
    // A search that is never answered is a failed one: the window stops waiting for it.
    rpc::AwaitedAnswer m_search{log::Community, "[ PlayerSearchWindow ] the search was not answered",
                                community::kAnswerDeadlineSeconds};
};

} // namespace jqv
