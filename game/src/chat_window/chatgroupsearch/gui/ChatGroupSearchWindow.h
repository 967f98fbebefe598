/*
 * Declares the group search window together with its whole search state. m_parameters holds the
 * query, m_pResults the rows of its current page and m_pageCount the range for paging. The receive
 * methods take the answers and the onSelect methods the user's choices, and both work on that
 * state. The layout owns most of the controls, which are kept as raw pointers into it.
 */
#pragma once

#include "chat/ChatWebApiRequester.h"
#include "chat/GroupFilterTable.h"
#include "chat/GroupSearchParameters.h"
#include "gui/StlScrollDataContainer.h"
#include "hud/MenuContentWindow.h"

#include "engine/base/RefPtr.h"

#include <memory>
#include <string>
#include <vector>

namespace jqv::gui {
class Button;
class Component;
class DropDownList;
class EventArgs;
class Scroller;
class ToggleButton;
} // namespace jqv::gui

namespace jqv::chat {

// Declaring these is enough here, since the header only uses them through shared_ptr, pointers and
// references.
class GroupSearchGroupInfo;
class GroupSearchSetting;

// The public chat groups page by page, sorted by a key of the server's sort table, filtered by
// atmosphere and recruiting state and with or without full groups; a row opens the group's detail.
// While a search or page count is asked the controls are off, the close button never is.
class ChatGroupSearchWindow : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/Chat/chat_group_search/chat_group_search_window.lua";
    static constexpr const char* kDropDownFile = "gui/common_base/dropdown/DropDownList.lua";
    static constexpr const char* kAscendingIcon = "gui/Chat/group_search_sort_01.png";
    static constexpr const char* kDescendingIcon = "gui/Chat/group_search_sort_02.png";
    static constexpr float kOpenSeconds = 0.2f;
    static constexpr float kCloseSeconds = 0.2f;
    // Pause between the end of the close animation and the closing itself, so the whole takes 0.25
    // seconds.
    static constexpr float kCloseDelaySeconds = 0.05f;
    static constexpr float kDimSeconds = 0.2f;
    static constexpr float kUndimSeconds = 0.08f;

    using Results = StlScrollDataContainer<std::vector<std::shared_ptr<GroupSearchGroupInfo>>>;

    // Autoreleased; null when the layout or the toggle cannot be built.
    static ChatGroupSearchWindow* create(const engine::Rect& rect);

    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    // This and the two receive methods below each settle one counted request, so each call needs a
    // countRequest before it.
    void receiveGroupSearchSetting(const std::shared_ptr<GroupSearchSetting>& pSetting);
    void receiveGroupSearch(const std::vector<ChatWebApiRequester::SearchGroupInfoElement>& elements);
    void receiveGroupSearchPageNum(const ChatWebApiRequester::SearchGroupListPageNumElement& element);
    void onSelectButtonPrevPage(gui::Component* pComponent, gui::EventArgs* pArgs);
    void onSelectButtonNextPage(gui::Component* pComponent, gui::EventArgs* pArgs);
    void onSelectButtonSort(gui::Component* pComponent, gui::EventArgs* pArgs);
    void onSelectButtonFilterAtmosphere(gui::Component* pComponent, gui::EventArgs* pArgs);
    void onSelectButtonFilterRecruitingState(gui::Component* pComponent, gui::EventArgs* pArgs);
    void onSelectButtonClose(gui::Component* pComponent, gui::EventArgs* pArgs);
    void onSelectToggleButtonShowMaxMemberGroup(gui::Component* pComponent, gui::EventArgs* pArgs);
    void onSelectDropDownListSort(const std::string& label, std::uint32_t id, bool descending);
    void onSelectDropDownListFilterAtmosphere(const GroupFilterTable::Filter& filter);
    void onSelectDropDownListFilterRecruitingState(const GroupFilterTable::Filter& filter);
    void onSelectView(const std::shared_ptr<GroupSearchGroupInfo>& pInfo);
    // Runs the close animation once and then closes this window.
    void close();

    const GroupSearchParameters& getParameters() const { return m_parameters; }
    unsigned getPendingRequestCount() const { return m_pendingRequests; }
    unsigned getPageCount() const { return m_pageCount; }
    const std::shared_ptr<Results>& getResults() const { return m_pResults; }
    gui::Component* getLayout() const { return m_pLayout.get(); }
    gui::ToggleButton* getToggleButton() const { return m_pToggleButtonShowMaxMemberGroup.get(); }
    // Null until a sort or filter button has been used for the first time.
    gui::DropDownList* getDropDownList() const { return m_pDropDownList.get(); }
    bool isClosing() const { return m_isClosing; }

protected:
    ChatGroupSearchWindow() = default;
    ~ChatGroupSearchWindow() override;

private:
    using MenuContentWindow::init;
    // Hides the base init behind one that also builds the layout, asks for the setting and starts
    // the opening animation.
    bool init(const engine::Rect& rect) override;
    bool initToggleButton();
    bool initDropDownList();
    void open();
    void requestGroupSearch();
    void requestGroupSearchPageNum();
    void countRequest();
    void countAnswer();
    void setEnabledControls(bool enabled);
    void refreshPageInfoView();
    void refreshButtonSortLabel(const std::string& label, bool descending);
    void setButtonLabel(gui::Button* pButton, const std::string& text);
    void movePage(std::uint32_t page);
    void setupRows();
    // Returns the row for one index of m_pResults, refilling pReuse when it is a group row; null
    // when the index is out of range.
    std::shared_ptr<gui::Component> createRow(std::shared_ptr<gui::Component>& pReuse, unsigned index);

    // Made on first use and kept afterwards, also while hidden; both it and the popup layer hold
    // it.
    engine::RefPtr<gui::DropDownList> m_pDropDownList;
    // Keeps the component tree alive. The raw pointers below lead into this tree and may be null
    // when the layout lacks the component.
    engine::RefPtr<gui::Component> m_pLayout;
    gui::Component* m_pPopupLayer = nullptr;
    gui::Button* m_pButtonPrevPage = nullptr;
    gui::Button* m_pButtonNextPage = nullptr;
    gui::Button* m_pButtonSort = nullptr;
    gui::Button* m_pButtonFilterAtmosphere = nullptr;
    gui::Button* m_pButtonFilterRecruitingState = nullptr;
    gui::Button* m_pButtonClose = nullptr;
    gui::Scroller* m_pScroller = nullptr;
    // Made in code instead of found in the layout, so the window holds its own reference.
    engine::RefPtr<gui::ToggleButton> m_pToggleButtonShowMaxMemberGroup;
    gui::Component* m_pListEmptyMessage = nullptr;
    gui::Component* m_pBackground = nullptr;
    // One container for the window's whole life: made in init, then cleared and refilled in place.
    // The scroller shares it while the window is entered.
    std::shared_ptr<Results> m_pResults;
    // Null until the setting has arrived, and possibly after; the sort and filter buttons open no
    // list then.
    std::shared_ptr<GroupSearchSetting> m_pSetting;
    // The query sent with each search and page count. Its page counts from 0.
    GroupSearchParameters m_parameters;
    std::string m_sortLabel;
    // Requests sent but not yet answered, including the one for the setting. The controls are on
    // only at 0.
    unsigned m_pendingRequests = 0;
    // Stays 0 until the first page count arrives, and at 0 both paging buttons do nothing.
    unsigned m_pageCount = 0;
    // Set by close and not reset, since a closing window is not opened again.
    bool m_isClosing = false;
};

} // namespace jqv::chat
