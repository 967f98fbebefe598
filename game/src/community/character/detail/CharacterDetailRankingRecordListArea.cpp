/*
 * Runs the list part of the ranking page: two toggles choose the player's own page or the top, and
 * a three-page pager turns swipes into requests for the previous or next page. One request runs at
 * a time, guarded by m_requestState. requestOn clears the list, covers the area and arms the
 * loading message; the answer goes to receiveRankingList, which calls requestOff first and then
 * shows either the records or a message. The last page that had records is kept in m_listInfo as
 * the base for paging. Event handlers are attached while the component is entered.
 */
#include "community/character/detail/CharacterDetailRankingRecordListArea.h"

#include "base/object/CCMakeShared.h"
#include "base/utility/Formatting.h"
#include "community/character/detail/CharacterDetailRankingPage.h"
#include "community/character/detail/CharacterDetailRankingRecordList.h"
#include "community/character/detail/CharacterRankingRequester.h"
#include "community/character/detail/CharacterRankingTexts.h"
#include "gui/ActionFactory.h"
#include "gui/Anchor.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIComponentState.h"
#include "gui/GUIEvent.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "gui/Pager.h"
#include "gui/ToggleButton.h"
#include "gui/WindowFactory.h"

#include "base/json11/Json.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeIn.h"
#include "engine/loop/Director.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace jqv {

namespace {

// Pairs a toggle state with the choice between the on and the off image.
struct ToggleLook {
    unsigned state;
    bool selected;
};

// The last three states are the first three plus 8 (9, 10 and 12), and these take the on image.
constexpr ToggleLook kToggleLooks[] = {{1, false}, {2, false}, {4, false}, {9, true}, {10, true}, {12, true}};

} // namespace

CharacterDetailRankingRecordListArea* CharacterDetailRankingRecordListArea::create()
{
    auto* pArea = new CharacterDetailRankingRecordListArea();
    return engine::finishCreate(pArea, pArea->init());
}

// The loading timer is scheduled with this as its target and captures it, so it must not outlive
// the area.
CharacterDetailRankingRecordListArea::~CharacterDetailRankingRecordListArea()
{
    engine::Director::getInstance().getScheduler().unscheduleAllForTarget(this);
}

bool CharacterDetailRankingRecordListArea::init()
{
    if (!gui::Component::init()) {
        return false;
    }
    m_pRoot = cc_make_shared(gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutPath, false));
    if (!m_pRoot || !initComponent()) {
        return false;
    }
    // Anchor point, anchor and size are taken over from the layout root, so the area is placed as
    // the layout file says.
    setAnchorPoint(m_pRoot->getAnchorPoint());
    setAnchor(m_pRoot->getAnchor());
    setContentSize(m_pRoot->getContentSize());
    addChildComponent(m_pRoot.get());
    return true;
}

// Looks up the fixed parts, builds the toggles in code and fills the pager. A missing part fails
// the creation, since later methods use the pointers unchecked.
bool CharacterDetailRankingRecordListArea::initComponent()
{
    gui::Component& root = *m_pRoot;
    m_pBtnCover = root.findChildComponentByName<gui::Button>("btnCover");
    m_pImage9RankingList = root.findChildComponentByName<gui::Image9Slice>("image9RankingList");
    m_pImageNetworkMessageList = root.findChildComponentByName<gui::Image9Slice>("imageNetworkMessageList");
    m_pLabelNetworkMessageList = root.findChildComponentByName<gui::LabelTTF>("labelNetworkMessageList");
    if (!m_pBtnCover || !m_pImage9RankingList || !m_pImageNetworkMessageList || !m_pLabelNetworkMessageList) {
        return false;
    }
    m_pOwnToggle = createToggleButton(kOwnToggleName);
    m_pTopToggle = createToggleButton(kTopToggleName);
    if (!m_pOwnToggle || !m_pTopToggle) {
        return false;
    }
    m_pOwnToggle->setAnchor(static_cast<int>(gui::Anchor::kLeft) | static_cast<int>(gui::Anchor::kTop));
    m_pOwnToggle->setAnchorRect(gui::Rect(80.0f, 0.0f, 170.0f, 0.0f));
    m_pTopToggle->setAnchor(static_cast<int>(gui::Anchor::kRight) | static_cast<int>(gui::Anchor::kTop));
    m_pTopToggle->setAnchorRect(gui::Rect(80.0f, 0.0f, 0.0f, 170.0f));
    m_pImage9RankingList->addChildComponent(m_pOwnToggle.get());
    m_pImage9RankingList->addChildComponent(m_pTopToggle.get());
    // Makes the own page the default: the first requestList asks for it, as it goes by the
    // selected toggle.
    m_pOwnToggle->setSelected(true);
    m_pPager = root.findChildComponentByName<gui::Pager>("pagerRanking");
    if (!m_pPager) {
        return false;
    }
    // The list lies between two empty placeholders, so a swipe either way leaves the list page and
    // can be noticed by onPageSwitchedRankingList.
    m_pPreviousPlaceholder = createListLoading();
    m_pList = cc_make_shared(CharacterDetailRankingRecordList::create(m_pPager->getContentSize()));
    m_pNextPlaceholder = createListLoading();
    if (!m_pList) {
        return false;
    }
    // The order of adding gives the page index: 0 is the previous placeholder, 1 the list, 2 the
    // next placeholder. getPage reads these same numbers as a direction.
    m_pPager->addPage(m_pPreviousPlaceholder.get());
    m_pPager->addPage(m_pList.get());
    m_pPager->addPage(m_pNextPlaceholder.get());
    // Comes after the pages are added, because the page to show has to exist.
    m_pPager->setPageImmediately(kListPage);
    return true;
}

// Builds the image paths from the name: a name of abc gives abc_off.png and abc_on.png under
// gui/menu/top. One failed image fails the whole toggle.
std::shared_ptr<gui::ToggleButton>
CharacterDetailRankingRecordListArea::createToggleButton(const std::string& name)
{
    std::shared_ptr<gui::ToggleButton> pToggle = cc_make_shared(gui::ToggleButton::create());
    if (!pToggle) {
        return nullptr;
    }
    const std::string off = formatting::Format("gui/menu/top/%s_off.png", name.c_str());
    const std::string on = formatting::Format("gui/menu/top/%s_on.png", name.c_str());
    for (const ToggleLook& look : kToggleLooks) {
        // Each state gets an image object of its own, even where the picture is the same.
        gui::Image* pImage = gui::Image::create(look.selected ? on : off);
        if (!pImage) {
            return nullptr;
        }
        pImage->setAnchor(gui::Anchor::kHorizontalCenter);
        pImage->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        // Set in each pass, so the size of the last image in the table is the one that stays.
        pToggle->setContentSize(pImage->getContentSize());
        pToggle->setComponent(gui::ToggleButton::StateFlags(look.state), pImage);
    }
    return pToggle;
}

// The placeholder has no content; it only gives the pager something to stop at.
std::shared_ptr<gui::Component> CharacterDetailRankingRecordListArea::createListLoading()
{
    std::shared_ptr<gui::Component> pPlaceholder = cc_make_shared(gui::Component::create());
    if (pPlaceholder) {
        pPlaceholder->setContentSize(engine::Size(kPlaceholderSize, kPlaceholderSize));
        pPlaceholder->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        pPlaceholder->setAnchor(gui::Anchor::kCenter);
    }
    return pPlaceholder;
}

void CharacterDetailRankingRecordListArea::onEnter()
{
    gui::Component::onEnter();
    addEvent();
}

// Mirrors onEnter: the handlers go before the base class leaves, and a later onEnter adds them
// again.
void CharacterDetailRankingRecordListArea::onExit()
{
    removeEvent();
    gui::Component::onExit();
}

void CharacterDetailRankingRecordListArea::addEvent()
{
    JQV_GUI_ADD_EVENT_HANDLERS(CharacterDetailRankingRecordListArea::onTapRankingOwn, m_pOwnToggle.get(),
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(CharacterDetailRankingRecordListArea::onTapRankingTop, m_pTopToggle.get(),
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(CharacterDetailRankingRecordListArea::onPageSwitchedRankingList, m_pPager,
                               gui::kEvent_PageSwitched);
}

void CharacterDetailRankingRecordListArea::removeEvent()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(CharacterDetailRankingRecordListArea::onTapRankingOwn, m_pOwnToggle.get(),
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(CharacterDetailRankingRecordListArea::onTapRankingTop, m_pTopToggle.get(),
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(CharacterDetailRankingRecordListArea::onPageSwitchedRankingList, m_pPager,
                                  gui::kEvent_PageSwitched);
}

// Opens a request. The state has to be set before anything is sent, because it blocks further
// requests and receiveRankingList reads it to learn what was asked.
void CharacterDetailRankingRecordListArea::requestOn(RequestState state)
{
    m_requestState = state;
    m_pList->clear();
    m_pBtnCover->setVisible(true);
    // The loading message is delayed and can be cancelled by its key, so an answer that comes
    // within the interval shows no such message.
    engine::Director::getInstance().getScheduler().scheduleOnce(
        [this](float dt) { loadingMessageList(dt); }, this,
        CharacterDetailRankingPage::s_loadingMessageInterval, kLoadingKey);
}

// Undoes requestOn and removes the message on screen. A caller that wants to show a message must
// do so after this call.
void CharacterDetailRankingRecordListArea::requestOff()
{
    m_requestState = kRequestState_Idle;
    engine::Director::getInstance().getScheduler().unschedule(kLoadingKey, this);
    m_pBtnCover->setVisible(false);
    eraseMessageRanking();
}

// Starts the request that fits the selected toggle; while another one is running it does nothing.
void CharacterDetailRankingRecordListArea::requestList()
{
    if (m_requestState != kRequestState_Idle || !m_pOwnToggle) {
        return;
    }
    if (m_pOwnToggle->isSelected()) {
        requestListOwn();
    } else {
        requestListTop();
    }
}

void CharacterDetailRankingRecordListArea::requestListOwn()
{
    // Goes on only if the toggle is selected, so a tap that switches it off starts nothing.
    if (!m_pOwnToggle->isSelected()) {
        return;
    }
    // During a running request the tap has already selected this toggle; the selection is taken
    // back so that the toggles still match the request under way.
    if (m_requestState != kRequestState_Idle) {
        m_pOwnToggle->setSelected(false);
        return;
    }
    requestOn(kRequestState_Own);
    takeToggle(*m_pOwnToggle, *m_pTopToggle);
    CharacterRankingRequester::requestMyselfPage(
        this, &CharacterDetailRankingRecordListArea::receiveRankingList, m_typeName);
}

// Same steps as requestListOwn with the toggles swapped, but it asks for page 0 by number instead
// of the page holding the player.
void CharacterDetailRankingRecordListArea::requestListTop()
{
    if (!m_pTopToggle->isSelected()) {
        return;
    }
    if (m_requestState != kRequestState_Idle) {
        m_pTopToggle->setSelected(false);
        return;
    }
    requestOn(kRequestState_Top);
    takeToggle(*m_pTopToggle, *m_pOwnToggle);
    CharacterRankingRequester::requestPage(this, &CharacterDetailRankingRecordListArea::receiveRankingList,
                                           m_typeName, 0);
}

// Makes the two toggles behave as a pair of which one is chosen. The taken one no longer accepts
// touches, so it cannot be tapped off; the other is cleared and can be tapped again.
void CharacterDetailRankingRecordListArea::takeToggle(gui::ToggleButton& taken, gui::ToggleButton& other)
{
    taken.setTouchEnabled(false);
    other.setSelected(false);
    other.setTouchEnabled(true);
}

// From page 4, direction 0 gives 3, 1 gives 4 and 2 gives 5. The sum is done in 64 bits and
// clamped, so page 0 stays 0 going back and INT_MAX stays INT_MAX going forward.
int CharacterDetailRankingRecordListArea::getPage(int direction) const
{
    std::int64_t page = m_listInfo.m_page;
    if (direction > 1) {
        ++page;
    } else if (direction < 1) {
        --page;
    }
    return static_cast<int>(std::clamp<std::int64_t>(page, 0, INT_MAX));
}

void CharacterDetailRankingRecordListArea::requestPage(int direction)
{
    if (m_requestState != kRequestState_Idle) {
        return;
    }
    // This state differs from Own, so the answer is shown from its first row and not at the
    // player's record.
    requestOn(kRequestState_Page);
    // The pager returns to the list page at once, so the answer appears there and the next swipe
    // starts from the middle again.
    m_pPager->setPageImmediately(kListPage);
    CharacterRankingRequester::requestPage(this, &CharacterDetailRankingRecordListArea::receiveRankingList,
                                           m_typeName, getPage(direction));
}

void CharacterDetailRankingRecordListArea::onTapRankingOwn(gui::Component* /*pSender*/,
                                                           gui::EventArgs* /*pArgs*/)
{
    requestListOwn();
}

void CharacterDetailRankingRecordListArea::onTapRankingTop(gui::Component* /*pSender*/,
                                                           gui::EventArgs* /*pArgs*/)
{
    requestListTop();
}

// Also runs for a return to the list page, which needs no request and ends here.
void CharacterDetailRankingRecordListArea::onPageSwitchedRankingList(gui::Component* /*pSender*/,
                                                                     gui::EventArgs* /*pArgs*/)
{
    const unsigned page = m_pPager->getCurrentPageIndex();
    if (page == kListPage) {
        return;
    }
    // An empty answer leaves m_listInfo alone, so it still holds the page before. If page 4 was
    // shown and page 5 came back empty, a swipe back shows page 4 from memory. Erasing the message
    // also leaves the Empty state, so the next swipe back asks for page 3.
    if (m_messageState == kMessageState_Empty && page == 0) {
        // Back from a page past the last one: the kept page again, without asking.
        eraseMessageRanking();
        m_pList->refresh(m_listInfo.m_records, m_typeName, false);
        m_pPager->setPageImmediately(kListPage);
        return;
    }
    requestPage(static_cast<int>(page));
}

// Handles the answers of all three kinds of request. The steps depend on their order: remember
// what was asked, close the request, then judge the answer.
void CharacterDetailRankingRecordListArea::receiveRankingList(int status, const std::string& body)
{
    // Must be read before requestOff, which sets the state back to idle.
    const RequestState asked = m_requestState;
    requestOff();
    std::string error;
    const json11::Json answer = json11::Json::parse(body, error);
    // A status outside 200 to 299 and a body that does not parse are treated alike. The kept page
    // stays as it was, so a repeated swipe asks for the same page again.
    if (status < 200 || status > 299 || !error.empty()) {
        errorMessageRanking();
        return;
    }
    CharacterRankingInfo page(answer);
    if (page.m_records.empty()) {
        emptyMessageRanking();
        return;
    }
    // The new page replaces the kept one only when it has records. From here on m_listInfo must be
    // used, since page has been moved from.
    m_listInfo = std::move(page);
    // The list scrolls to the player only if the own page was asked for; top and paging start at
    // the first row.
    m_pList->refresh(m_listInfo.m_records, m_typeName, asked == kRequestState_Own);
}

void CharacterDetailRankingRecordListArea::loadingMessageList(float /*dt*/)
{
    // Shows nothing once the request is over, even if the timer still fires.
    if (m_requestState != kRequestState_Idle) {
        showMessage(kMessageState_Loading, "ranking_texts.network_texts.loading");
    }
}

// Records which message is up as well as showing it; onPageSwitchedRankingList relies on that
// state to tell an empty page from an error.
void CharacterDetailRankingRecordListArea::showMessage(MessageState state, const char* pKey)
{
    m_messageState = state;
    m_pLabelNetworkMessageList->setText(ranking_texts::get(pKey));
    startAnimationMessageRanking();
}

void CharacterDetailRankingRecordListArea::startAnimationMessageRanking()
{
    m_pImageNetworkMessageList->setVisible(true);
    // Starts from transparent at each message, so a new message fades in even if one was already
    // fully visible.
    m_pImageNetworkMessageList->setOpacity(0);
    m_pImageNetworkMessageList->runAction(engine::Ease::create(
        engine::EaseKind::In, engine::FadeIn::create(kMessageFadeSeconds), kMessageEaseRate));
}

// Hides the message box but leaves its text, which the next showMessage replaces.
void CharacterDetailRankingRecordListArea::eraseMessageRanking()
{
    m_messageState = kMessageState_Erased;
    m_pImageNetworkMessageList->setVisible(false);
}

void CharacterDetailRankingRecordListArea::errorMessageRanking()
{
    showMessage(kMessageState_Error, "ranking_texts.network_texts.unknownerror");
}

void CharacterDetailRankingRecordListArea::emptyMessageRanking()
{
    showMessage(kMessageState_Empty, "ranking_texts.network_texts.empty");
}

// Pops up both toggles. The spawner is looked up before either toggle is made transparent, so
// without it they stay as they are.
void CharacterDetailRankingRecordListArea::startAnimation()
{
    const gui::IActionSpawner* pSpawner = gui::ActionFactory::getActionSpawner("IconPopUp");
    if (!pSpawner) {
        return;
    }
    const gui::IActionSpawner::Arguments arguments{"0.3f", "1.2f", "1.0f"};
    // Each toggle needs an action of its own, so createAction is called once for each of them.
    for (gui::ToggleButton* pToggle : {m_pOwnToggle.get(), m_pTopToggle.get()}) {
        pToggle->setOpacity(0);
        if (engine::FiniteTimeAction* pAction = pSpawner->createAction(kTogglePopUpSeconds, &arguments)) {
            pToggle->runAction(pAction);
        }
    }
}

// Passes the end on to the list, which unbinds its scroller; the toggle and pager handlers are
// removed in onExit instead.
void CharacterDetailRankingRecordListArea::terminate()
{
    m_pList->terminate();
}

} // namespace jqv
