/*
 * Runs a paged search over chat groups: init builds the layout and asks for the search setting,
 * whose arrival picks the default sort and filters and starts the first search and page count.
 * After that the paging, sort, filter and toggle handlers change m_parameters, refresh the page
 * labels and ask again. Answers land in m_pResults, which the scroller turns into rows through
 * createRow. countRequest and countAnswer share m_pendingRequests and must stay paired on each
 * path, or the controls stay off. Request callbacks hold the window strongly, while the detail
 * window's callback and the close animation hold it weakly.
 */
#include "chat_window/chatgroupsearch/gui/ChatGroupSearchWindow.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "chat/ChatGroupInfoBox.h"
#include "chat/ChatSystem.h"
#include "chat/GroupAttributeSetting.h"
#include "chat/GroupSearchGroupInfo.h"
#include "chat/GroupSearchSetting.h"
#include "chat/GroupSortTable.h"
#include "chat_groupchat/GroupChatWindowSupport.h"
#include "chat_window/chatgroupsearch/gui/ChatGroupListOneView.h"
#include "chat_window/chatgroupsearch/gui/ChatGroupSearchDetailWindow.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"
#include "gui/ActionFactory.h"
#include "gui/Anchor.h"
#include "gui/Button.h"
#include "gui/DropDownList.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Gui.h"
#include "gui/IActionSpawner.h"
#include "gui/IEventActionSpawner.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/Scroller.h"
#include "gui/ToggleButton.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "system/localize/LocalizeText.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TintTo.h"

#include <cstdio>

namespace jqv::chat {

namespace {

// Built once on first use and passed to both the list request and the page count request, so the
// two ask about the same group.
const Group& searchGroup()
{
    static const Group kGroups({32});
    return kGroups;
}

std::string unsignedText(std::uint32_t value)
{
    // The largest 32-bit value, 4294967295, has ten digits, so 16 bytes hold it with its
    // terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%u", value);
    return text;
}

std::string optionText(const char* key)
{
    return LocalizeText::get("chat_option", key).string_value();
}

} // namespace

ChatGroupSearchWindow* ChatGroupSearchWindow::create(const engine::Rect& rect)
{
    auto* pWindow = new ChatGroupSearchWindow();
    return engine::finishCreate(pWindow, pWindow->init(rect));
}

// Defaulted here because DropDownList and ToggleButton are only declared in the header; they are
// complete types where the RefPtr members get destroyed.
ChatGroupSearchWindow::~ChatGroupSearchWindow() = default;

bool ChatGroupSearchWindow::init(const engine::Rect& rect)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    // Clears the opaque bit alone and keeps the other attributes the base init has set.
    setAttributes(getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque));
    gui::Component* pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile, false);
    if (!pLayout) {
        log::push(log::Chat, log::Error, "Failed to load [chat group search window] file. %s", kLayoutFile);
        return false;
    }
    m_pLayout = pLayout;
    addChildComponent(pLayout);
    // A component missing from the layout leaves its pointer null and does not fail init, so later
    // code tests these pointers before it calls through them.
    m_pPopupLayer = pLayout->findChildComponentByName("groupPopupLayer");
    m_pButtonPrevPage = pLayout->findChildComponentByName<gui::Button>("buttonPrevPage");
    m_pButtonNextPage = pLayout->findChildComponentByName<gui::Button>("buttonNextPage");
    m_pButtonSort = pLayout->findChildComponentByName<gui::Button>("buttonSort");
    m_pButtonFilterAtmosphere = pLayout->findChildComponentByName<gui::Button>("buttonFilterAtmosphere");
    m_pButtonFilterRecruitingState =
        pLayout->findChildComponentByName<gui::Button>("buttonFilterRecruitingState");
    m_pButtonClose = pLayout->findChildComponentByName<gui::Button>("buttonClose");
    m_pScroller = pLayout->findChildComponentByName<gui::Scroller>("scrollerGroupList");
    m_pListEmptyMessage = pLayout->findChildComponentByName("imageListEmptyMessage");
    m_pBackground = pLayout->findChildComponentByName("imageBackground");
    if (!initToggleButton()) {
        return false;
    }
    // Runs after initToggleButton so that the toggle, which is added in code, gets its transform
    // together with the rest of the layout.
    applyToTransformFromAnchorRecursive();
    // Must exist before the setting is asked for, because the answer leads to requestGroupSearch,
    // which clears this container without a null test.
    m_pResults = std::make_shared<Results>();
    // Counted before the call, so the controls are already off when the answer comes, however soon
    // that is. The matching countAnswer is in receiveGroupSearchSetting.
    countRequest();
    // The strong reference keeps the window alive until the callback is gone, so an answer that
    // arrives after closing still finds a valid object.
    const engine::RefPtr<ChatGroupSearchWindow> pSelf(this);
    ChatSystem::requestGroupSearchSetting([pSelf](const std::shared_ptr<GroupSearchSetting>& pSetting) {
        pSelf->receiveGroupSearchSetting(pSetting);
    });
    open();
    return true;
}

// Builds the toggle in code, one image per state, and puts it in the layout's group for it. A
// missing group, toggle or image returns false, and init then fails as a whole.
bool ChatGroupSearchWindow::initToggleButton()
{
    gui::Component* pGroup = m_pLayout->findChildComponentByName("groupShowMaxMemberGroup");
    if (!pGroup) {
        return false;
    }
    m_pToggleButtonShowMaxMemberGroup = gui::ToggleButton::create();
    if (!m_pToggleButtonShowMaxMemberGroup) {
        return false;
    }
    const float selectedScale = gui::GetDefaultSelectedScale();
    // The states form pairs that differ by 8: 1 and 9, 2 and 10, 4 and 12. Within a pair the scale
    // is the same and the image changes. States 2 and 10 reuse the images of 1 and 9 and differ
    // from them only by the selected scale.
    const struct {
        std::uint32_t state;
        const char* path;
        float scale;
    } looks[] = {{1, "gui/Chat/group_search_parts05.png", 1.0f},
                 {9, "gui/Chat/group_search_parts06.png", 1.0f},
                 {2, "gui/Chat/group_search_parts05.png", selectedScale},
                 {10, "gui/Chat/group_search_parts06.png", selectedScale},
                 {4, "gui/Chat/group_search_parts09.png", 1.0f},
                 {12, "gui/Chat/group_search_parts10.png", 1.0f}};
    for (const auto& look : looks) {
        gui::Image* pImage = gui::Image::create(look.path);
        if (!pImage) {
            return false;
        }
        pImage->setAnchor(static_cast<int>(gui::Anchor::kCenter));
        pImage->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        pImage->setScale(look.scale);
        m_pToggleButtonShowMaxMemberGroup->setComponent(
            gui::ToggleButton::StateFlags(static_cast<gui::GUIComponentState>(look.state)), pImage);
    }
    m_pToggleButtonShowMaxMemberGroup->setAnchor(static_cast<int>(gui::Anchor::kCenter));
    m_pToggleButtonShowMaxMemberGroup->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_pToggleButtonShowMaxMemberGroup->setContentSize(pGroup->getContentSize());
    pGroup->addChildComponent(m_pToggleButtonShowMaxMemberGroup.get());
    // Starts unselected, which receiveGroupSearchSetting turns into a first search without full
    // groups.
    m_pToggleButtonShowMaxMemberGroup->setSelected(false);
    return true;
}

// Plays the opening animation on the background. Without a spawner or a background the window just
// appears as the layout made it.
void ChatGroupSearchWindow::open()
{
    const gui::IEventActionSpawner* pSpawner = gui::ActionFactory::getEventActionSpawner("PopUpDown");
    engine::FiniteTimeAction* pAction =
        pSpawner ? pSpawner->createBeginAction(kOpenSeconds, nullptr) : nullptr;
    if (m_pBackground && pAction) {
        // Made transparent only when there is an action to run; otherwise the background keeps the
        // opacity it has from the layout.
        m_pBackground->setOpacity(0);
        m_pBackground->runAction(pAction);
    }
}

// Connects the controls and the scroller while the window is on stage. A handler added here needs
// its counterpart in onExit, or entering again would connect it a second time.
void ChatGroupSearchWindow::onEnter()
{
    MenuContentWindow::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(ChatGroupSearchWindow::onSelectButtonPrevPage, m_pButtonPrevPage,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(ChatGroupSearchWindow::onSelectButtonNextPage, m_pButtonNextPage,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(ChatGroupSearchWindow::onSelectButtonSort, m_pButtonSort,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(ChatGroupSearchWindow::onSelectButtonFilterAtmosphere,
                               m_pButtonFilterAtmosphere, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(ChatGroupSearchWindow::onSelectButtonFilterRecruitingState,
                               m_pButtonFilterRecruitingState, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(ChatGroupSearchWindow::onSelectButtonClose, m_pButtonClose,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(ChatGroupSearchWindow::onSelectToggleButtonShowMaxMemberGroup,
                               m_pToggleButtonShowMaxMemberGroup.get(), gui::kEvent_TouchUpInside);
    if (m_pScroller) {
        // The size comes from a static of the row class, so rows share one size and none has to be
        // built to measure it.
        m_pScroller->setCalculateContentSizeFunc(
            [](const engine::Vec2& origin, gui::Scroller::DataContainerPtr&, std::uint32_t) {
                return engine::Rect(origin.x, origin.y, ChatGroupListOneView::s_viewSize.width,
                                    ChatGroupListOneView::s_viewSize.height);
            });
        // The rows live in this window's layout: they call it without holding it.
        m_pScroller->setCreateRenderComponentFunc(
            [this](gui::Scroller::ComponentPtr& pReuse, gui::Scroller::DataContainerPtr&,
                   std::uint32_t index) { return createRow(pReuse, index); });
        // Results may have arrived before the window was entered, when setupRows returns early, so
        // the current container is handed over here.
        m_pScroller->setDataContainer(m_pResults);
    }
}

// Undoes onEnter in full before the base class leaves. m_pResults itself is kept, so a later
// onEnter can show the same rows again.
void ChatGroupSearchWindow::onExit()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(ChatGroupSearchWindow::onSelectButtonPrevPage, m_pButtonPrevPage,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(ChatGroupSearchWindow::onSelectButtonNextPage, m_pButtonNextPage,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(ChatGroupSearchWindow::onSelectButtonSort, m_pButtonSort,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(ChatGroupSearchWindow::onSelectButtonFilterAtmosphere,
                                  m_pButtonFilterAtmosphere, gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(ChatGroupSearchWindow::onSelectButtonFilterRecruitingState,
                                  m_pButtonFilterRecruitingState, gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(ChatGroupSearchWindow::onSelectButtonClose, m_pButtonClose,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(ChatGroupSearchWindow::onSelectToggleButtonShowMaxMemberGroup,
                                  m_pToggleButtonShowMaxMemberGroup.get(), gui::kEvent_TouchUpInside);
    if (m_pScroller) {
        // The empty container goes in first, so the scroller has no entries to build once its
        // create function is gone. Clearing that function also drops the raw pointer to this
        // window.
        m_pScroller->setDataContainer(std::make_shared<Results>());
        m_pScroller->setCreateRenderComponentFunc(nullptr);
        m_pScroller->setCalculateContentSizeFunc(nullptr);
    }
    MenuContentWindow::onExit();
}

void ChatGroupSearchWindow::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    // The back key takes the same animated path as the close button and is not passed on to the
    // base class. Other keys and a null pInfo are.
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        close();
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

// Called once per request, before it is sent. Several can be open at a time: after the setting
// arrives, the search and the page count together make 2.
void ChatGroupSearchWindow::countRequest()
{
    ++m_pendingRequests;
    setEnabledControls(false);
}

void ChatGroupSearchWindow::countAnswer()
{
    // The counter is unsigned, so without this test a surplus answer would wrap it to a huge value
    // and the controls would stay off.
    if (m_pendingRequests > 0) {
        --m_pendingRequests;
    }
    // With two requests open the first answer leaves 1 and the controls stay off; the second
    // reaches 0 and turns them on. A closing window keeps them off.
    if (m_pendingRequests == 0 && !m_isClosing) {
        setEnabledControls(true);
    }
}

// Switches everything that could start another search or open a detail. The close button is left
// out on purpose, so the user can leave while an answer is pending.
void ChatGroupSearchWindow::setEnabledControls(bool enabled)
{
    // The casts give the braced list a single element type, which the range loop needs to deduce
    // it.
    for (gui::Component* pControl :
         {static_cast<gui::Component*>(m_pButtonPrevPage), static_cast<gui::Component*>(m_pButtonNextPage),
          static_cast<gui::Component*>(m_pButtonSort),
          static_cast<gui::Component*>(m_pButtonFilterAtmosphere),
          static_cast<gui::Component*>(m_pButtonFilterRecruitingState),
          static_cast<gui::Component*>(m_pScroller),
          static_cast<gui::Component*>(m_pToggleButtonShowMaxMemberGroup.get())}) {
        if (pControl) {
            pControl->setEnabled(enabled);
            pControl->setTouchEnabled(enabled);
        }
    }
}

// Completes m_parameters from the setting before anything is asked, so the first search already
// has its sort, filters and full-group flag. A null setting is accepted.
void ChatGroupSearchWindow::receiveGroupSearchSetting(const std::shared_ptr<GroupSearchSetting>& pSetting)
{
    m_pSetting = pSetting;
    m_parameters.resetPage();
    refreshPageInfoView();
    // An absent or empty table leaves the search without a sort or filters, and it still runs.
    const GroupSortTable* pSorts = pSetting ? pSetting->sortTable().get() : nullptr;
    // The first entry of the table is the default sort.
    if (pSorts && !pSorts->sortInfos().empty()) {
        const GroupSortTable::SortInfo& first = pSorts->sortInfos().front();
        m_parameters.setSortID(first.id);
        // The default direction is descending when the key allows it and ascending otherwise; the
        // label gets the same flag so that both agree.
        m_parameters.setDescending(first.descendable);
        refreshButtonSortLabel(first.label, first.descendable);
    }
    if (const GroupFilterTable* pFilters = pSetting ? pSetting->filterTable().get() : nullptr) {
        // The two filters are handled apart: an empty list leaves its own parameter and button
        // label untouched without affecting the other.
        if (!pFilters->atmosphereFilters().empty()) {
            m_parameters.setAtmosphereFilter(pFilters->atmosphereFilters().front());
            setButtonLabel(m_pButtonFilterAtmosphere, pFilters->atmosphereFilters().front().label());
        }
        if (!pFilters->recruitingStateFilters().empty()) {
            m_parameters.setRecruitingStateFilter(pFilters->recruitingStateFilters().front());
            setButtonLabel(m_pButtonFilterRecruitingState,
                           pFilters->recruitingStateFilters().front().label());
        }
    }
    // The toggle says whether to show full groups and the parameter whether to leave them out,
    // hence the negation: unselected gives true. A missing toggle also leaves them out.
    m_parameters.setExcludeMaxMemberCount(
        !(m_pToggleButtonShowMaxMemberGroup && m_pToggleButtonShowMaxMemberGroup->isSelected()));
    // Settles the request counted in init. The count goes from 1 to 0 here and then to 1 and 2
    // with the two calls below, so the controls are off again when this method returns.
    countAnswer();
    requestGroupSearch();
    requestGroupSearchPageNum();
}

// Asks for the page of groups that m_parameters describes. Callers must have set the page, sort
// and filters beforehand.
void ChatGroupSearchWindow::requestGroupSearch()
{
    countRequest();
    // Old rows go at once, so they are not shown under the new parameters. The container is
    // emptied in place, so the scroller has to be told that its content changed.
    m_pResults->data.clear();
    if (m_pScroller) {
        m_pScroller->invalidateContainer();
    }
    const std::shared_ptr<ChatWebApiRequester> pRequester = ChatSystem::getWebApiRequester();
    if (!pRequester) {
        // No answer will come without a requester, so the count is given back here; otherwise the
        // controls would stay off.
        countAnswer();
        return;
    }
    const engine::RefPtr<ChatGroupSearchWindow> pSelf(this);
    pRequester->requestSearchGroupList(
        searchGroup(), m_parameters, [pSelf](const auto& elements) { pSelf->receiveGroupSearch(elements); });
}

// Asked only when the set of matching groups may have changed: at the start, after a filter change
// and after the toggle. Paging and sorting keep the count they have.
void ChatGroupSearchWindow::requestGroupSearchPageNum()
{
    countRequest();
    const std::shared_ptr<ChatWebApiRequester> pRequester = ChatSystem::getWebApiRequester();
    if (!pRequester) {
        countAnswer();
        return;
    }
    const engine::RefPtr<ChatGroupSearchWindow> pSelf(this);
    pRequester->requestSearchGroupListPageNum(searchGroup(), m_parameters, [pSelf](const auto& element) {
        pSelf->receiveGroupSearchPageNum(element);
    });
}

// Wraps each answered element in a GroupSearchGroupInfo and shows the list, or the empty message
// if there is none.
void ChatGroupSearchWindow::receiveGroupSearch(
    const std::vector<ChatWebApiRequester::SearchGroupInfoElement>& elements)
{
    m_pResults->data.clear();
    // The box is fetched only while the chat system is active; without it the member limit passed
    // to the rows is 0.
    const std::shared_ptr<ChatGroupInfoBox> pBox =
        ChatSystem::isActive() ? ChatSystem::getGroupInfoBox() : nullptr;
    const unsigned limit = pBox ? pBox->getMaxMembers() : 0;
    // Without a loaded attribute setting a default-made one stands in, so the infos get a non-null
    // pointer in both cases.
    const std::shared_ptr<GroupAttributeSetting> pAttributes =
        m_pSetting && m_pSetting->attributeSetting() ? m_pSetting->attributeSetting()
                                                     : std::make_shared<GroupAttributeSetting>();
    for (const auto& element : elements) {
        m_pResults->data.push_back(std::make_shared<GroupSearchGroupInfo>(element, limit, pAttributes));
    }
    setupRows();
    if (m_pScroller) {
        // The list and the empty message exclude each other: three results show the scroller, none
        // shows the message.
        m_pScroller->setVisible(!m_pResults->data.empty());
    }
    if (m_pListEmptyMessage) {
        m_pListEmptyMessage->setVisible(m_pResults->data.empty());
    }
    refreshPageInfoView();
    // Counted last, so the controls do not come back before the rows and page labels are in place.
    countAnswer();
}

// Shows the new results from the top and brings the visible rows in one after another. Before
// onEnter or after onExit it does nothing, since the scroller has no create function then.
void ChatGroupSearchWindow::setupRows()
{
    if (!m_pScroller || !isRunning()) {
        return;
    }
    // A new result starts at its first row, wherever the previous list had been scrolled to.
    m_pScroller->setFocusIndex(0, 0.0f);
    m_pScroller->setDataContainer(m_pResults);
    m_pScroller->invalidateContainer();
    // The scroller is updated and laid out here instead of at the next frame, so that getRows
    // below is read after the rows have been built.
    m_pScroller->update(0.0f);
    m_pScroller->updateLayout();
    m_pScroller->applyToTransformFromAnchorRecursive();
    int row = 0;
    for (const gui::Scroller::Row& shown : m_pScroller->getRows()) {
        auto* pView = dynamic_cast<ChatGroupListOneView*>(shown.second.get());
        // The counter gives the position among the shown rows, 0 for the first and 1 for the next,
        // not the index in m_pResults. It advances for a row without a view too.
        groupchat::stageIn(pView ? pView->getWindow() : nullptr, row++);
        if (pView && pView->getWindow()) {
            pView->getWindow()->setVisible(true);
        }
    }
}

// Called by the scroller for one entry. It refills the offered view when that is a group row and
// makes a new one otherwise; null means there is no row.
std::shared_ptr<gui::Component> ChatGroupSearchWindow::createRow(std::shared_ptr<gui::Component>& pReuse,
                                                                 unsigned index)
{
    // The container is cleared in place by other methods, so the index is checked against its
    // present size: with three results, index 3 gives null.
    if (index >= m_pResults->data.size()) {
        return nullptr;
    }
    // The cast yields null for an empty pReuse as well as for a view of another type, so one test
    // covers both.
    std::shared_ptr<ChatGroupListOneView> pView = std::dynamic_pointer_cast<ChatGroupListOneView>(pReuse);
    if (!pView) {
        ChatGroupListOneView* pMade = ChatGroupListOneView::create();
        if (!pMade) {
            return nullptr;
        }
        pView = cc_make_shared(pMade);
    }
    pView->refresh(m_pResults->data[index]);
    pView->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    pView->setAnchor(0);
    pView->setTouchEnabled(true);
    // A reused row can still carry the opacity of its earlier use, so it is set back to full.
    if (pView->getWindow()) {
        pView->getWindow()->setOpacity(255);
    }
    pView->setEventListener(
        [this](const std::shared_ptr<GroupSearchGroupInfo>& pInfo) { onSelectView(pInfo); });
    return pView;
}

// May arrive before or after the list, since both requests run together. Each answer refreshes the
// page labels, so the order does not matter.
void ChatGroupSearchWindow::receiveGroupSearchPageNum(
    const ChatWebApiRequester::SearchGroupListPageNumElement& element)
{
    m_pageCount = element.pages;
    refreshPageInfoView();
    countAnswer();
}

void ChatGroupSearchWindow::refreshPageInfoView()
{
    const std::uint32_t page = m_parameters.getPage();
    // Pages count from 0 inside and from 1 on screen: page 2 shows 3. With no pages, or before the
    // count has arrived, page 0 shows 0 instead of 1.
    const std::uint32_t shown = page == 0 && m_pageCount == 0 ? 0 : page + 1;
    if (auto* pLabel = m_pLayout->findChildComponentByName<gui::Label>("labelPageCount")) {
        pLabel->setText(unsignedText(shown));
    }
    if (auto* pLabel = m_pLayout->findChildComponentByName<gui::Label>("labelPageMaxCount")) {
        pLabel->setText(unsignedText(m_pageCount));
    }
}

void ChatGroupSearchWindow::setButtonLabel(gui::Button* pButton, const std::string& text)
{
    if (pButton) {
        pButton->setNormalLabelText(text);
    }
}

void ChatGroupSearchWindow::refreshButtonSortLabel(const std::string& label, bool descending)
{
    // Keeps the bare label; only the button text gets the localized ending for the direction.
    m_sortLabel = label;
    setButtonLabel(m_pButtonSort,
                   label + optionText(descending ? "chatOption.group_search_setting.sort_label_text.desc"
                                                 : "chatOption.group_search_setting.sort_label_text.asc"));
}

// Takes a page counted from 0 and leaves the range check to its callers. The label changes at
// once, before the rows arrive.
void ChatGroupSearchWindow::movePage(std::uint32_t page)
{
    m_parameters.setPage(page);
    refreshPageInfoView();
    requestGroupSearch();
}

void ChatGroupSearchWindow::onSelectButtonPrevPage(gui::Component*, gui::EventArgs*)
{
    // movePage takes an unsigned page, so page 0 must stop here; subtracting 1 would give
    // 4294967295.
    if (m_pageCount != 0 && m_parameters.getPage() > 0) {
        movePage(m_parameters.getPage() - 1);
    }
}

void ChatGroupSearchWindow::onSelectButtonNextPage(gui::Component*, gui::EventArgs*)
{
    // The last page is one below the count: with 5 pages, page 4 gives 4 + 1 = 5 and the button
    // does nothing.
    if (m_pageCount != 0 && m_parameters.getPage() + 1 != m_pageCount) {
        movePage(m_parameters.getPage() + 1);
    }
}

// Prepares the one drop-down list that the sort button and both filter buttons share. It is made
// on first use and then kept. False means no list can be shown, and callers must not touch
// m_pDropDownList then.
bool ChatGroupSearchWindow::initDropDownList()
{
    if (!m_pDropDownList) {
        if (!m_pPopupLayer) {
            return false;
        }
        m_pDropDownList = gui::DropDownList::create(kDropDownFile);
        if (!m_pDropDownList) {
            return false;
        }
        m_pDropDownList->adjustBackgroundSize(false, true);
        m_pPopupLayer->addChildComponent(m_pDropDownList.get());
    }
    // Removes the entries of whichever button used the list before; the caller then adds its own.
    m_pDropDownList->resetTextAll();
    m_pDropDownList->setVisible(true);
    return true;
}

void ChatGroupSearchWindow::onSelectButtonSort(gui::Component*, gui::EventArgs*)
{
    const GroupSortTable* pSorts = m_pSetting ? m_pSetting->sortTable().get() : nullptr;
    // initDropDownList comes last because it makes the list visible, which must not happen without
    // a sort table or while closing.
    if (!pSorts || m_isClosing || !initDropDownList()) {
        return;
    }
    for (const GroupSortTable::SortInfo& info : pSorts->sortInfos()) {
        // Offers each key in up to two directions, ascending first. A key that is only descendable
        // gives one entry, a key with both flags gives two.
        for (bool descending : {false, true}) {
            if (descending ? !info.descendable : !info.ascendable) {
                continue;
            }
            // The callback copies the sort info, so the entry does not depend on the table staying
            // as it is.
            m_pDropDownList->addTextBack(info.label, descending ? kDescendingIcon : kAscendingIcon,
                                         [this, info, descending](const std::string&) {
                                             onSelectDropDownListSort(info.label, info.id, descending);
                                         });
            // Both the key and the direction must match, since the two entries of one key share
            // their label. The icon tells them apart when the focus is set.
            if (info.id == m_parameters.getSortID() && descending == m_parameters.isDescending()) {
                m_pDropDownList->setFocusText(info.label, descending ? kDescendingIcon : kAscendingIcon);
            }
        }
    }
}

void ChatGroupSearchWindow::onSelectDropDownListSort(const std::string& label, std::uint32_t id,
                                                     bool descending)
{
    // Picking the sort already in use keeps the page and sends no request.
    if (id == m_parameters.getSortID() && descending == m_parameters.isDescending()) {
        return;
    }
    // The same page number would mean other groups in the new order, so paging starts over. The
    // number of matches is unchanged, so no page count is asked.
    m_parameters.resetPage();
    m_parameters.setSortID(id);
    m_parameters.setDescending(descending);
    refreshButtonSortLabel(label, descending);
    refreshPageInfoView();
    requestGroupSearch();
}

void ChatGroupSearchWindow::onSelectButtonFilterAtmosphere(gui::Component*, gui::EventArgs*)
{
    const GroupFilterTable* pFilters = m_pSetting ? m_pSetting->filterTable().get() : nullptr;
    if (!pFilters || m_isClosing || !initDropDownList()) {
        return;
    }
    for (const GroupFilterTable::Filter& filter : pFilters->atmosphereFilters()) {
        m_pDropDownList->addTextBack(filter.label(), std::string(), [this, filter](const std::string&) {
            onSelectDropDownListFilterAtmosphere(filter);
        });
    }
    // The current filter is named by its label, the same value
    // onSelectDropDownListFilterAtmosphere compares.
    m_pDropDownList->setFocusText(m_parameters.getAtmosphereFilter().label(), std::string());
}

// Works like the atmosphere button but fills the shared list with recruiting states, whose
// callbacks lead to their own select method.
void ChatGroupSearchWindow::onSelectButtonFilterRecruitingState(gui::Component*, gui::EventArgs*)
{
    const GroupFilterTable* pFilters = m_pSetting ? m_pSetting->filterTable().get() : nullptr;
    if (!pFilters || m_isClosing || !initDropDownList()) {
        return;
    }
    for (const GroupFilterTable::Filter& filter : pFilters->recruitingStateFilters()) {
        m_pDropDownList->addTextBack(filter.label(), std::string(), [this, filter](const std::string&) {
            onSelectDropDownListFilterRecruitingState(filter);
        });
    }
    m_pDropDownList->setFocusText(m_parameters.getRecruitingStateFilter().label(), std::string());
}

void ChatGroupSearchWindow::onSelectDropDownListFilterAtmosphere(const GroupFilterTable::Filter& filter)
{
    // Filters are compared by label alone, so two entries with equal labels count as the same
    // choice.
    if (filter.label() == m_parameters.getAtmosphereFilter().label()) {
        return;
    }
    m_parameters.resetPage();
    m_parameters.setAtmosphereFilter(filter);
    setButtonLabel(m_pButtonFilterAtmosphere, filter.label());
    refreshPageInfoView();
    // A filter changes which groups match, so both the rows and the page count are asked again.
    // The controls return only after both answers.
    requestGroupSearch();
    requestGroupSearchPageNum();
}

// Replaces only the recruiting state; the atmosphere filter and the sort stay in m_parameters and
// apply to the new search as well.
void ChatGroupSearchWindow::onSelectDropDownListFilterRecruitingState(const GroupFilterTable::Filter& filter)
{
    if (filter.label() == m_parameters.getRecruitingStateFilter().label()) {
        return;
    }
    m_parameters.resetPage();
    m_parameters.setRecruitingStateFilter(filter);
    setButtonLabel(m_pButtonFilterRecruitingState, filter.label());
    refreshPageInfoView();
    requestGroupSearch();
    requestGroupSearchPageNum();
}

void ChatGroupSearchWindow::onSelectToggleButtonShowMaxMemberGroup(gui::Component*, gui::EventArgs*)
{
    // Reads the state from the toggle itself, with the same negation as at the start: selected
    // gives false, so full groups are listed.
    m_parameters.setExcludeMaxMemberCount(
        !(m_pToggleButtonShowMaxMemberGroup && m_pToggleButtonShowMaxMemberGroup->isSelected()));
    m_parameters.resetPage();
    refreshPageInfoView();
    requestGroupSearch();
    requestGroupSearchPageNum();
}

// Opens the detail of the chosen group over this window, which is dimmed and locked until the
// detail's exit callback runs.
void ChatGroupSearchWindow::onSelectView(const std::shared_ptr<GroupSearchGroupInfo>& pInfo)
{
    if (!pInfo || m_isClosing) {
        return;
    }
    runAction(engine::TintTo::create(kDimSeconds, 128, 128, 128));
    setEnabledControls(false);
    // The detail window keeps the callback, so a weak reference lets this window go away first;
    // the callback then finds nothing to restore.
    const engine::WeakRef<ChatGroupSearchWindow> pWeak(this);
    gui::WindowManager::createWindow<ChatGroupSearchDetailWindow>(
        nullptr, getLayoutRect(), *pInfo, std::function<void()>([pWeak] {
            const engine::RefPtr<ChatGroupSearchWindow> pSelf = pWeak.lock();
            if (!pSelf) {
                return;
            }
            pSelf->runAction(engine::TintTo::create(kUndimSeconds, 255, 255, 255));
            // Leaving the detail may not unlock the controls while an answer is still due. In that
            // case countAnswer turns them on later.
            if (pSelf->m_pendingRequests == 0 && !pSelf->m_isClosing) {
                pSelf->setEnabledControls(true);
            }
        }));
}

void ChatGroupSearchWindow::onSelectButtonClose(gui::Component*, gui::EventArgs*)
{
    close();
}

void ChatGroupSearchWindow::close()
{
    // A second call, such as the back key during the animation, ends here, so the animation and
    // the closing happen once.
    if (m_isClosing) {
        return;
    }
    // Set first, because from here on countAnswer leaves the controls off and the drop-down and
    // row handlers return early.
    m_isClosing = true;
    setEnabledControls(false);
    if (m_pDropDownList && m_pDropDownList->isVisible()) {
        m_pDropDownList->setVisible(false);
    }
    // The action runs on the background, a part of this window's own layout; a strong reference
    // there would make the window hold itself until the action ended.
    const engine::WeakRef<ChatGroupSearchWindow> pWeak(this);
    const auto finish = [pWeak] {
        const engine::RefPtr<ChatGroupSearchWindow> pSelf = pWeak.lock();
        if (!pSelf) {
            return;
        }
        gui::WindowManager::closeWindow(cc_make_shared<gui::Window>(pSelf.get()));
    };
    const gui::IEventActionSpawner* pSpawner = gui::ActionFactory::getEventActionSpawner("PopUpDown");
    const gui::IActionSpawner::Arguments arguments{"0.8f"};
    engine::FiniteTimeAction* pEnd =
        pSpawner ? pSpawner->createEndAction(kCloseSeconds, &arguments) : nullptr;
    // Without a background or an end action nothing would ever call finish, so the window is
    // closed directly.
    if (!m_pBackground || !pEnd) {
        finish();
        return;
    }
    // The order matters: the end animation runs for 0.2 seconds, the delay adds 0.05, and only
    // then is the window closed, about 0.25 seconds after the call.
    m_pBackground->runAction(engine::Sequence::create(
        {pEnd, engine::Delay::create(kCloseDelaySeconds), engine::Call::create(finish)}));
}

} // namespace jqv::chat
