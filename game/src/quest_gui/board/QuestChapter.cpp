/*
 * Shows the issued quest chapters of the given boards as a scrolling list under three tabs. init
 * loads the layout, and openUI then builds the view at once or waits for the issue list event,
 * which runs callbackQuestInfo. A tab change goes through setupView, which stores the kind,
 * refills the shared row container and may raise a recommendation; the scroller gets its rows and
 * their sizes from createView and calcViewSize. onEnter attaches the listeners, touch handlers and
 * scroller functions that point at this window, and onExit takes them off again.
 */
#include "quest_gui/board/QuestChapter.h"

#include "base/object/CCMakeShared.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"
#include "field_window/mercenary/MercenarySelect.h"
#include "gui/ActionFactory.h"
#include "gui/Anchor.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIComponentState.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Gui.h"
#include "gui/IActionSpawner.h"
#include "gui/Image.h"
#include "gui/Tab.h"
#include "gui/TabBar.h"
#include "gui/ToggleButton.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/NotifyWindow.h"
#include "hud/port/OwnCharacterPort.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/quest/QuestStartVoyage.h"
#include "quest/QuestIssueChapterOne.h"
#include "quest/QuestIssueManager.h"
#include "quest/QuestManager.h"
#include "quest/QuestRecommendManager.h"
#include "quest/QuestSrcChapterOne.h"
#include "quest/QuestSrcManager.h"
#include "quest/port/QuestOwnerPort.h"
#include "quest/tutorial/TutorialManager.h"
#include "quest_gui/QuestPicture.h"
#include "quest_gui/board/QuestAccept.h"
#include "quest_gui/board/QuestBoard.h"
#include "quest_gui/board/QuestBoardMessageHunter.h"
#include "quest_gui/board/QuestBoardMessageScenario.h"
#include "quest_gui/board/QuestDetail.h"
#include "quest_gui/board/chapter/QuestChapterRecordBanner.h"
#include "quest_gui/board/chapter/QuestChapterRecordNormal.h"
#include "quest_gui/board/chapter/QuestChapterRecordRefBanner.h"
#include "system/layer/LoadingLayer.h"
#include "system/localize/LocalizeText.h"
#include "system/storage/LocalStorageUserAccessor.h"
#include "system/storage/LocalStorageUserDataCategory.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"

#include <algorithm>
#include <cstdio>

namespace jqv {

namespace {

constexpr std::uint8_t kOpaque = 255;
constexpr float kTitleSeconds = 0.2f;
constexpr float kStepSeconds = 0.1f;
constexpr float kPopUpSeconds = 0.15f;
constexpr float kToggleWidth = 20.0f;
constexpr float kToggleHeight = 84.0f;
// The result value for which recvQuestStartVoyage shows an error text; other results only give the
// touch back.
constexpr int kStartVoyageRefused = -1;

// Both tables are indexed by getChapterKind, so they need one entry per ChapterType, in enum
// order. Kind 2, for example, takes title_base03.png and questboard_special02.png, while kinds 0
// and 1 share one base picture.
const char* const kTitles[] = {"gui/common_base/title_base01.png", "gui/common_base/title_base01.png",
                               "gui/common_base/title_base03.png"};
const char* const kTitleNames[] = {"gui/quest/board/questboard_scenario.png",
                                   "gui/quest/board/questboard_hunter.png",
                                   "gui/quest/board/questboard_special02.png"};

// An empty list contains nothing, so a window opened without boards gets no rows from setupList.
bool contains(const std::vector<int>& boards, int board)
{
    return std::find(boards.begin(), boards.end(), board) != boards.end();
}

// Looks the spawner up by name and has it build a new action for this component, with its
// arguments given as text. When there is no spawner or no action, the component is left as it is.
void popUp(gui::Component* pComponent)
{
    const gui::IActionSpawner* pSpawner = gui::ActionFactory::getActionSpawner("IconPopUp");
    const gui::IActionSpawner::Arguments arguments{"0.3f", "1.2f", "1.0f"};
    if (engine::FiniteTimeAction* pAction =
            pSpawner ? pSpawner->createAction(kPopUpSeconds, &arguments) : nullptr) {
        pComponent->runAction(pAction);
    }
}

// Splits the 64-bit value with the upper half first: 0x0000000500000007 becomes t_CUID(5, 7).
// Swapping the halves would name a different id.
GmClProto::t_CUID toCUID(std::uint64_t value)
{
    return GmClProto::t_CUID(static_cast<std::uint32_t>(value >> 32), static_cast<std::uint32_t>(value));
}

// Called with true in onEnter and false in onExit, so the two messages form a pair. Nothing is
// sent without a contract or while the login CUID is zero.
void sendObjectState(bool on)
{
    const std::uint64_t cuid = FeaturePorts::get<QuestOwnerPort>().getLoginCUID();
    if (GmClContract* pContract = NetworkManager::getGmCl(); pContract && cuid != 0) {
        pContract->C_GMCL_CHANGE_OBJECT_STATE_REQ(toCUID(cuid), QuestChapter::kObjectStateQuestBoard, on);
    }
}

} // namespace

QuestChapter* QuestChapter::create(const engine::Rect& rect, const std::shared_ptr<OpenInfo>& pOpenInfo)
{
    if (!pOpenInfo) {
        return nullptr;
    }
    auto* pWindow = new QuestChapter();
    // The open record has to be copied before init runs, because init can already build the list
    // through openUI and setupView, and both of these fields decide what that shows.
    pWindow->m_isShowRecommend = pOpenInfo->showRecommendQuest;
    pWindow->m_boards = pOpenInfo->boards;
    return engine::finishCreate(pWindow, pWindow->init(rect));
}

QuestChapter::~QuestChapter() = default;

bool QuestChapter::init(const engine::Rect& rect)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    // The row container must exist before openUI, since setupList writes into it. The same object
    // is later given to the scroller in bindScroller.
    m_pRowData = std::make_shared<RowData>();
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pRoot || !initComponent()) {
        return false;
    }
    addChildComponent(m_pRoot.get());
    applyToTransformFromAnchorRecursive();
    // Comes last because it may fill and animate the view at once, which needs the parts found and
    // the layout attached. m_kind still has its default here, so the window opens on the scenario
    // tab.
    openUI(m_kind);
    return true;
}

// Finds the parts by their layout names and fails as a whole if one is absent. Methods that run
// after a successful init therefore use these pointers without testing them.
bool QuestChapter::initComponent()
{
    gui::Component& root = *m_pRoot;
    m_pImageTitle = root.findChildComponentByName<gui::Image>("imageTitle");
    m_pImageTitleName = root.findChildComponentByName<gui::Image>("imageTitleName");
    m_pBtnReturn = root.findChildComponentByName<gui::Button>("btnReturn");
    m_pTabBar = root.findChildComponentByName<gui::TabBar>("tabBar");
    m_pTabScenario = root.findChildComponentByName<gui::Tab>("tabScenario");
    m_pTabHunter = root.findChildComponentByName<gui::Tab>("tabHunter");
    m_pTabSpecial = root.findChildComponentByName<gui::Tab>("tabSpecial");
    m_pScroller = root.findChildComponentByName<gui::Scroller>("scrollerChapter");
    m_pGroupMessageOnOff = root.findChildComponentByName<gui::Group>("groupMessageOnOff");
    m_pImageBG = root.findChildComponentByName<gui::Image>("imageBG");
    // Tested before the toggle is built, because createToggle reads the group's gap and adds the
    // toggle to it.
    const bool toggle = m_pGroupMessageOnOff && createToggle();
    return m_pImageTitle && m_pImageTitleName && m_pBtnReturn && m_pTabBar && m_pTabScenario &&
           m_pTabHunter && m_pTabSpecial && m_pScroller && toggle && m_pImageBG;
}

// Builds the on/off button in code, with one image for each combination of highlighted and
// selected, and places it in the message group.
bool QuestChapter::createToggle()
{
    m_pToggle = gui::ToggleButton::create();
    if (!m_pToggle) {
        return false;
    }
    struct Look {
        const char* pName;
        std::uint32_t state;
        bool highlighted;
    };
    // The selected flag picks the picture (button02 when selected, button03 when not), and the
    // highlighted flag only picks the scale. The flags are combined as bits, so a selected button
    // under a finger is Highlighted | Selected.
    const Look looks[] = {
        {"questinfo_button03", gui::kComponentState_Normal, false},
        {"questinfo_button03", gui::kComponentState_Highlighted, true},
        {"questinfo_button02", gui::kComponentState_Normal | gui::kComponentState_Selected, false},
        {"questinfo_button02", gui::kComponentState_Highlighted | gui::kComponentState_Selected, true},
    };
    for (const Look& look : looks) {
        char path[96];
        std::snprintf(path, sizeof(path), "gui/quest/board/%s.png", look.pName);
        gui::Image* pImage = gui::Image::create(path);
        if (!pImage) {
            // A missing picture costs only its own state; the toggle is still created and init
            // goes on.
            continue;
        }
        pImage->setAnchor(static_cast<int>(gui::Anchor::kHorizontalCenter) |
                          static_cast<int>(gui::Anchor::kVerticalCenter));
        pImage->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        if (look.highlighted) {
            pImage->setScale(gui::GetDefaultSelectedScale());
        }
        m_pToggle->setComponent(gui::ToggleButton::StateFlags(look.state), pImage);
    }
    m_pToggle->setAnchor(static_cast<int>(gui::Anchor::kVerticalCenter));
    m_pToggle->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Half of the group's gap is added to the width: with a gap of 10 the toggle is 20 + 5 = 25
    // wide.
    m_pToggle->setContentSize(
        engine::Size(kToggleWidth + 0.5f * m_pGroupMessageOnOff->getGap(), kToggleHeight));
    m_pGroupMessageOnOff->addChildComponent(m_pToggle.get());
    // The alignment is set up after the toggle is added, so that it is counted among the group's
    // children.
    m_pGroupMessageOnOff->setupAlign();
    return true;
}

// Hides the animated parts, then takes one of two paths. If the view can be built now, it is
// filled and the title animation starts; otherwise both steps are left to callbackQuestInfo.
void QuestChapter::openUI(int kind)
{
    initAct();
    if (QuestManager::getInstance().m_isAllQuestSrcRequested) {
        setupView(kind);
        actStartTitle();
        return;
    }
    // Without a connection nothing would answer: the list is built from what is held.
    if (!QuestManager::getInstance().sendQuestInfo({})) {
        setupView(kind);
        actStartTitle();
        return;
    }
    // This flag tells callbackQuestInfo that the coming list is the first one, so it must hide the
    // loading layer and play the whole opening. It is set even when there is no layer to show.
    m_isLoading = true;
    if (loading::LoadingLayer::hasInstance()) {
        loading::LoadingLayer::getInstance()->show();
    }
}

// Maps a value outside the three kinds to scenario. Callers use the result as a table index and as
// a shift count, so it has to stay within 0 to 2.
int QuestChapter::getChapterKind() const
{
    return m_kind == kChapterType_Hunter || m_kind == kChapterType_Special ? m_kind : kChapterType_Scenario;
}

// Works on the raw m_kind, unlike getChapterKind: an unknown kind gives null here, and setupView
// then leaves the tab bar as it was.
gui::Tab* QuestChapter::getChapterTab() const
{
    switch (m_kind) {
    case kChapterType_Scenario:
        return m_pTabScenario.get();
    case kChapterType_Hunter:
        return m_pTabHunter.get();
    case kChapterType_Special:
        return m_pTabSpecial.get();
    default:
        return nullptr;
    }
}

std::string QuestChapter::getBGPath() const
{
    return m_pImageBG->getResourcePath();
}

void QuestChapter::setupView(int kind)
{
    // Stored first, because the setup steps below read the kind from the member and take no
    // parameter.
    m_kind = kind;
    if (gui::Tab* pTab = getChapterTab()) {
        m_pTabBar->setActivateTab(pTab);
    }
    setupBG();
    setupTitle();
    setupList();
    setupMessageOnOff();
    // Comes after the list is filled and may open a pop-up at once; it has its own guards, so
    // calling setupView again for the same tab is allowed.
    setupInfoMessagePopoUp();
}

void QuestChapter::setupBG()
{
    // Without boards there is no number to build a path from, so the present picture stays.
    if (m_boards.empty()) {
        return;
    }
    char path[64];
    // Only the first board chooses the background, padded to two digits: board 7 gives quest_bg_07
    // and board 12 gives quest_bg_12.
    std::snprintf(path, sizeof(path), "gui/quest/board/bg/quest_bg_%02u",
                  static_cast<unsigned>(m_boards.front()));
    quest::setPictureIfChanged(*m_pImageBG, path);
}

void QuestChapter::setupTitle()
{
    const int kind = getChapterKind();
    quest::setPictureIfChanged(*m_pImageTitle, kTitles[kind]);
    quest::setPictureIfChanged(*m_pImageTitleName, kTitleNames[kind]);
}

// Collects the chapters of the current kind in issue order, puts the ones that belong at the end
// into a second list, and swaps the joined result into the row container. With no match the list
// is simply empty.
void QuestChapter::setupList()
{
    const int kind = getChapterKind();
    const QuestIssueManager& issues = QuestIssueManager::getInstance();
    // Starts at the count for this kind and these boards and is lowered before each use, so with a
    // count of 3 the rows get 2, 1 and 0. getChapterNum has to count by the same conditions as the
    // loop for the last row to end at 0.
    int index = issues.getChapterNum(kind, m_boards);
    RowList main;
    RowList trailing;
    for (const auto& pChapter : issues.getIssueChapter()) {
        const std::shared_ptr<QuestSrcChapterOne> pSrc = pChapter->getSrcChapterOne();
        if (!pSrc || pSrc->getKind() != kind) {
            continue;
        }
        // A chapter is kept if either its own board or its reference board is shown. createView
        // later uses the same distinction to choose between the two banner types.
        if (!contains(m_boards, pSrc->getTargetBoard()) && !contains(m_boards, pSrc->getRefTargetBoard())) {
            continue;
        }
        auto pInfo = std::make_shared<QuestChapterRecordBase::CreateInfo>();
        pInfo->chapterID = pChapter->getID();
        pInfo->index = --index;
        pInfo->boards = m_boards;
        // Cleared hunter chapters go to the end but keep the index they got in issue order. If A,
        // B and C get 2, 1 and 0 and A is cleared, the rows read B (1), C (0), A (2).
        if (kind == kChapterType_Hunter && pChapter->isClear()) {
            trailing.push_back(std::move(pInfo));
        } else if (kind == kChapterType_Special && pChapter->isEventInPreparation()) {
            // Must be read before the push: only the first event in preparation finds the list
            // empty, so only that row gets the extra line height in calcViewSize.
            pInfo->attachLine = trailing.empty();
            trailing.push_back(std::move(pInfo));
        } else {
            main.push_back(std::move(pInfo));
        }
    }
    main.insert(main.end(), trailing.begin(), trailing.end());
    // Replaces the contents but keeps the container object, so the scroller's binding stays valid.
    // It also means the scroller has to be told of the change by hand, below.
    m_pRowData->data = std::move(main);
    const float width = kind == kChapterType_Special ? QuestChapterRecordBase::getBannerRecordWidth()
                                                     : QuestChapterRecordBase::getNormalRecordWidth();
    m_pScroller->setContentSize(engine::Size(width + kScrollerMargin, m_pScroller->getContentSize().height));
    m_pScroller->invalidateContainer();
    // Goes back to the first row, as the previous tab may have been scrolled further than the new
    // list reaches.
    m_pScroller->setFocusIndex(0, 0.0f);
    // The scroller is updated here without waiting for the next frame, because callers go on to
    // actStartChapterList, which walks the rows the scroller holds.
    m_pScroller->update(0.0f);
    m_pScroller->updateLayout();
    applyToTransformFromAnchorRecursive();
}

// Gives the scroller the component for one row. The offered component is reused if it already has
// the wanted view type and is then only updated; otherwise a new record of that type is created.
// An index past the end or an unknown chapter gives null.
gui::Scroller::ComponentPtr QuestChapter::createView(gui::Scroller::ComponentPtr& pReuse,
                                                     gui::Scroller::DataContainerPtr& pData,
                                                     std::uint32_t index) const
{
    const auto pRows = std::dynamic_pointer_cast<RowData>(pData);
    if (!pRows || index >= pRows->data.size()) {
        return nullptr;
    }
    const QuestChapterRecordBase::CreateInfo& info = *pRows->data[index];
    const std::shared_ptr<QuestSrcChapterOne> pSrc =
        QuestSrcManager::getInstance().getSrcChapterOne(info.chapterID);
    if (!pSrc) {
        return nullptr;
    }
    const auto pOffered = std::dynamic_pointer_cast<QuestChapterRecordBase>(pReuse);
    int wanted = QuestChapterRecordBase::kViewType_Normal;
    if (pSrc->getKind() == kChapterType_Special) {
        // The chapter's own board is tested first, so a chapter whose target and reference boards
        // are both shown becomes a plain banner.
        if (contains(info.boards, pSrc->getTargetBoard())) {
            wanted = QuestChapterRecordBase::kViewType_Banner;
        } else if (contains(info.boards, pSrc->getRefTargetBoard())) {
            wanted = QuestChapterRecordBase::kViewType_RefBanner;
        } else {
            // With neither board in the row's list there is no view type to choose, so the offered
            // component is updated and returned whatever its type, or null if none was offered.
            if (pOffered) {
                pOffered->updateInfo(info);
            }
            return pOffered;
        }
    }
    if (pOffered && pOffered->getViewType() == wanted) {
        pOffered->updateInfo(info);
        return pOffered;
    }
    switch (wanted) {
    case QuestChapterRecordBase::kViewType_Banner:
        return cc_make_shared<gui::Component>(QuestChapterRecordBanner::create(info));
    case QuestChapterRecordBase::kViewType_RefBanner:
        return cc_make_shared<gui::Component>(QuestChapterRecordRefBanner::create(info));
    default:
        return cc_make_shared<gui::Component>(QuestChapterRecordNormal::create(info));
    }
}

// Tells the scroller how much room a row takes, without building the row. Its size must agree with
// what createView makes, so both follow the same kind. An invalid index takes up no space.
engine::Rect QuestChapter::calcViewSize(const engine::Vec2& origin, gui::Scroller::DataContainerPtr& pData,
                                        std::uint32_t index) const
{
    const auto pRows = std::dynamic_pointer_cast<RowData>(pData);
    if (!pRows || index >= pRows->data.size()) {
        return engine::Rect(origin.x, origin.y, 0.0f, 0.0f);
    }
    // One kind serves all rows, because setupList lets only chapters of the current kind into the
    // container.
    const bool special = getChapterKind() == kChapterType_Special;
    const float width = special ? QuestChapterRecordBase::getBannerRecordWidth()
                                : QuestChapterRecordBase::getNormalRecordWidth();
    float height = special ? QuestChapterRecordBase::getBannerRecordHeight()
                           : QuestChapterRecordBase::getNormalRecordHeight();
    // The line height depends on the row's place: if every listed event is in preparation, the
    // marked row is at index 0 and uses the first height; below other rows it uses the second.
    if (pRows->data[index]->attachLine) {
        height += index == 0 ? QuestChapterRecordBase::getRecordAttachLineHeight1()
                             : QuestChapterRecordBase::getRecordAttachLineHeight2();
    }
    return engine::Rect(origin.x, origin.y, width, height);
}

void QuestChapter::setupMessageOnOff()
{
    m_pGroupMessageOnOff->setVisible(m_isShowRecommend);
}

bool QuestChapter::isInfoMessageOnOff()
{
    std::string value;
    // The text starts out empty, so if the read leaves it untouched the setting counts as on.
    LocalStorageUserAccessor::get(kAccountQuestChapterMessage, {kMessageOnOffKey}, value);
    return value.empty() || value == "1";
}

// Asks for the recent starts only when a recommendation could be shown at all. If no request goes
// out, nothing is blocked and the touch stays on.
void QuestChapter::requestRecvRecentStartList()
{
    if (!m_isShowRecommend || !isInfoMessageOnOff()) {
        return;
    }
    // The callback holds a counted reference, so the window stays alive until the callback is
    // released, even if it has been closed before the answer comes.
    const engine::RefPtr<QuestChapter> pKept(this);
    if (QuestRecommendManager::requestRecentStartList(
            [pKept](bool ok) { pKept->callbackRecvRecentStartList(ok); })) {
        m_isWaitingRecentStarts = true;
        // Besides blocking input, this starts the answer timer, so a request that is never
        // answered ends in onAnswerMissed.
        setTouchEnabled(false);
    }
}

void QuestChapter::callbackRecvRecentStartList(bool /*ok*/)
{
    // Cleared before the pop-up check, which returns early while it is set. The result flag is not
    // used: the check relies on what QuestRecommendManager holds.
    m_isWaitingRecentStarts = false;
    setTouchEnabled(true);
    setupInfoMessagePopoUp();
}

void QuestChapter::setupInfoMessagePopoUp()
{
    const int kind = getChapterKind();
    // One bit per tab: scenario uses 1, hunter 2 and special 4.
    const std::uint32_t bit = 1U << static_cast<unsigned>(kind);
    // All these tests come before the bit is set, so an attempt stopped by a pending answer or an
    // empty recommendation does not use up the tab's one pop-up.
    if (!m_isShowRecommend || !isInfoMessageOnOff() || m_isWaitingRecentStarts || (m_popUpBits & bit) != 0 ||
        QuestRecommendManager::isEmpty(kind, m_boards)) {
        return;
    }
    m_popUpBits |= bit;
    if (kind == kChapterType_Scenario) {
        // A quest ID of 0 means there is nothing to open. The tab's bit stays set in that case
        // too, and the special tab sets its bit without opening a window.
        if (const int questID = QuestRecommendManager::getScenario(m_boards)) {
            QuestBoardMessageScenario::createOrOpen(QuestBoardMessage::CreateParam{questID});
        }
    } else if (kind == kChapterType_Hunter) {
        if (const int questID = QuestRecommendManager::getHunter(m_boards)) {
            QuestBoardMessageHunter::createOrOpen(QuestBoardMessage::CreateParam{questID});
        }
    }
}

// Switches the window and its parts together and ties the answer timer to the state: turning touch
// off starts the wait, turning it on ends it. Code that only wants to block input also starts that
// timer.
void QuestChapter::setTouchEnabled(bool enabled)
{
    MenuContentWindow::setTouchEnabled(enabled);
    if (enabled) {
        m_answer.cancel();
    } else {
        m_answer.sent([this] { onAnswerMissed(); });
    }
    for (gui::Component* pPart :
         {static_cast<gui::Component*>(m_pTabScenario.get()),
          static_cast<gui::Component*>(m_pTabHunter.get()), static_cast<gui::Component*>(m_pTabSpecial.get()),
          static_cast<gui::Component*>(m_pScroller.get()), static_cast<gui::Component*>(m_pToggle.get()),
          static_cast<gui::Component*>(m_pBtnReturn.get())}) {
        // The part pointers are null until initComponent has run, so a call before then must skip
        // them.
        if (pPart) {
            pPart->setTouchEnabled(enabled);
        }
    }
}

// Makes the parts transparent before the opening animation, which brings them in one after
// another. Needs the pointers from initComponent, as they are not tested here.
void QuestChapter::initAct()
{
    for (gui::Component* pPart :
         {static_cast<gui::Component*>(m_pImageTitle.get()),
          static_cast<gui::Component*>(m_pTabScenario.get()),
          static_cast<gui::Component*>(m_pTabHunter.get()), static_cast<gui::Component*>(m_pTabSpecial.get()),
          static_cast<gui::Component*>(m_pGroupMessageOnOff.get()),
          static_cast<gui::Component*>(m_pToggle.get())}) {
        pPart->setOpacity(0);
    }
}

// Plays the opening as one chain. The title slides in until 0.2 s, then the tabs pop up, the list
// follows at 0.3 s and the message group at 0.4 s. The view has to be filled beforehand, since the
// list step animates the rows present at that moment.
void QuestChapter::actStartTitle()
{
    const float width = m_pImageTitle->getContentSize().width;
    m_pImageTitle->runAction(engine::Sequence::create(
        {engine::MoveBy::create(0.0f, engine::Vec2(-width, 0.0f)), engine::FadeTo::create(0.0f, kOpaque),
         engine::MoveBy::create(kTitleSeconds, engine::Vec2(width, 0.0f)),
         engine::Call::create(engine::weakCallback(this, &QuestChapter::actStartChapterBtn)),
         engine::Delay::create(kStepSeconds),
         engine::Call::create(engine::weakCallback(this, &QuestChapter::actStartChapterList)),
         engine::Delay::create(kStepSeconds),
         engine::Call::create(engine::weakCallback(this, &QuestChapter::actStartInfoMessageOnOff))}));
}

void QuestChapter::actStartChapterBtn()
{
    for (gui::Component* pTab : {static_cast<gui::Component*>(m_pTabScenario.get()),
                                 static_cast<gui::Component*>(m_pTabHunter.get()),
                                 static_cast<gui::Component*>(m_pTabSpecial.get())}) {
        popUp(pTab);
    }
}

// Shows the scroller and starts the rows one after another. unbindScroller and clearScroller hide
// it, so this call is what makes the list visible again.
void QuestChapter::actStartChapterList()
{
    m_pScroller->setVisible(true);
    float delay = 0.0f;
    for (const gui::Scroller::Row& row : m_pScroller->getRows()) {
        // Rows without a record component are passed over and do not lengthen the delay of the
        // next one.
        if (auto* pRecord = dynamic_cast<QuestChapterRecordBase*>(row.second.get())) {
            char text[32];
            // The record takes its delay as text: the first three rows get 0.000000, 0.040000 and
            // 0.080000.
            std::snprintf(text, sizeof(text), "%f", static_cast<double>(delay));
            pRecord->runAction(std::vector<std::string>{text});
            delay += kRowDelayStep;
        }
    }
}

// The toggle sits inside this group, so it pops up only once the group has faded in, 0.1 s later.
void QuestChapter::actStartInfoMessageOnOff()
{
    m_pGroupMessageOnOff->runAction(engine::Sequence::create(
        {engine::FadeTo::create(kStepSeconds, kOpaque),
         engine::Call::create(engine::weakCallback(this, &QuestChapter::actStartInfoMessageOnOffBtn))}));
}

void QuestChapter::actStartInfoMessageOnOffBtn()
{
    popUp(m_pToggle.get());
}

// Runs for each issue list event, not just the one openUI waits for. The current tab is rebuilt
// either way; only the first list during loading plays the full opening, later ones repeat the row
// animation alone.
void QuestChapter::callbackQuestInfo(engine::Ref* /*pObject*/)
{
    setupView(m_kind);
    if (m_isLoading) {
        // Cleared here so that the next list event, and onExit, no longer treat the loading layer
        // as shown by this window.
        m_isLoading = false;
        if (loading::LoadingLayer::hasInstance()) {
            loading::LoadingLayer::getInstance()->hide();
        }
        actStartTitle();
        return;
    }
    actStartChapterList();
}

// The error text needs an answer of the expected type with the refused result. The touch is given
// back in every case, which also stops the answer timer.
void QuestChapter::recvQuestStartVoyage(engine::Ref* pObject)
{
    const auto* pAnswer = dynamic_cast<const QuestStartVoyage*>(pObject);
    if (pAnswer && pAnswer->result == kStartVoyageRefused) {
        NotifyWindow::Parameter parameter;
        parameter.windowType = NotifyWindow::kNotifyWindowType_Normal;
        parameter.buttonType = NotifyWindow::kButtonType_None;
        NotifyWindow::PopUpMessage(
            LocalizeText::get("quest_texts", "quest_start_voyage_error").string_value(), parameter, nullptr);
    }
    setTouchEnabled(true);
}

void QuestChapter::callbackTabScenario(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    setupView(kChapterType_Scenario);
    actStartChapterList();
}

void QuestChapter::callbackTabHunter(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    setupView(kChapterType_Hunter);
    GmClContract* pContract = NetworkManager::getGmCl();
    // Opening the tab ends its tutorial: with flag 74 set, flag 75 is requested, and once that is
    // set updateTutorials closes the hint. The special tab does the same with 72 and 73.
    if (pContract && FeaturePorts::get<OwnCharacterPort>().isEventFlag(kFlagHunterTutorial)) {
        pContract->C_GMCL_CHANGE_EVENT_FLAG(kFlagHunterTutorialDone, true);
    }
    actStartChapterList();
}

void QuestChapter::callbackTabSpecial(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    setupView(kChapterType_Special);
    GmClContract* pContract = NetworkManager::getGmCl();
    if (pContract && FeaturePorts::get<OwnCharacterPort>().isEventFlag(kFlagSpecialTutorial)) {
        pContract->C_GMCL_CHANGE_EVENT_FLAG(kFlagSpecialTutorialDone, true);
    }
    actStartChapterList();
}

// Stores the new choice, which setupInfoMessagePopoUp reads back from storage and not from the
// button. Turning it off keeps the bits, so tabs already used stay used until it is turned on
// again.
void QuestChapter::callbackTapMessageOnOff(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    const bool on = m_pToggle->isSelected();
    LocalStorageUserAccessor::set(kAccountQuestChapterMessage, {kMessageOnOffKey},
                                  std::string(on ? "1" : "0"));
    if (on) {
        // Clearing the bits lets each tab show its recommendation once more. It must happen before
        // the request, whose answer runs the pop-up check for the current tab.
        m_popUpBits = 0;
        requestRecvRecentStartList();
    }
}

void QuestChapter::callbackBtnReturn(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // The window does not close itself: the front HUD does it, and without a HUD the button has no
    // effect.
    if (DefaultFrontHUD::isInitialize()) {
        DefaultFrontHUD::getInstance()->closeQuestChapterList();
    }
}

// The back key first informs the registered handlers and then acts like the return button; it is
// not passed on to the base class. Other keys, and a null event, are.
void QuestChapter::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
        callbackBtnReturn(m_pBtnReturn.get(), nullptr);
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

// Runs on each update and compares the flags anew, so a hint appears or goes as soon as a flag,
// the window's visibility or the tab's enabled state changes. A hint is due while its first flag
// is set and its done flag is not.
void QuestChapter::updateTutorials()
{
    const OwnCharacterPort& own = FeaturePorts::get<OwnCharacterPort>();
    const bool visible = isVisible();
    if (own.isEventFlag(kFlagSpecialTutorial) && !own.isEventFlag(kFlagSpecialTutorialDone) && visible) {
        if (m_pTabSpecial->isEnabled()) {
            TutorialManager::startSpecQuestTutorial(m_pTabSpecial.get());
        } else {
            TutorialManager::closeSpecQuestTutorial();
        }
    } else {
        TutorialManager::closeSpecQuestTutorial();
    }
    if (own.isEventFlag(kFlagHunterTutorial) && !own.isEventFlag(kFlagHunterTutorialDone) && visible &&
        m_pTabHunter->isEnabled()) {
        TutorialManager::startHunterQuestTutorial(m_pTabHunter.get());
    } else {
        TutorialManager::closeHunterQuestTutorial();
    }
}

void QuestChapter::update(float delta)
{
    MenuContentWindow::update(delta);
    updateTutorials();
}

// A lost answer must not leave the list untouchable for ever.
void QuestChapter::onAnswerMissed()
{
    // Without this, setupInfoMessagePopoUp would go on returning early at each tab change although
    // the touch is back.
    m_isWaitingRecentStarts = false;
    setTouchEnabled(true);
}

// Connects the rows that setupList has filled, or will fill, with the scroller. Both functions
// capture this window, so unbindScroller has to remove them when it leaves.
void QuestChapter::bindScroller()
{
    m_pScroller->setDataContainer(m_pRowData);
    m_pScroller->invalidateContainer();
    m_pScroller->setTouchEnabled(true);
    m_pScroller->setCreateRenderComponentFunc(
        [this](gui::Scroller::ComponentPtr& pReuse, gui::Scroller::DataContainerPtr& pData,
               std::uint32_t index) { return createView(pReuse, pData, index); });
    m_pScroller->setCalculateContentSizeFunc(
        [this](const engine::Vec2& origin, gui::Scroller::DataContainerPtr& pData, std::uint32_t index) {
            return calcViewSize(origin, pData, index);
        });
}

void QuestChapter::unbindScroller()
{
    m_pScroller->setDataContainer(std::shared_ptr<ScrollDataContainer>());
    m_pScroller->invalidateContainer();
    m_pScroller->setCreateRenderComponentFunc(nullptr);
    m_pScroller->setCalculateContentSizeFunc(nullptr);
    m_pScroller->setVisible(false);
}

// Empties the rows and brings the scroller up to date at once. The container object itself is
// kept, because bindScroller hands the same one over on the next onEnter.
void QuestChapter::clearScroller()
{
    m_pRowData->data.clear();
    m_pScroller->invalidateContainer();
    m_pScroller->setVisible(false);
    m_pScroller->update(0.0f);
    m_pScroller->updateLayout();
    applyToTransformFromAnchorRecursive();
}

// Everything attached here has its counterpart in onExit; an added listener, handler or scroller
// function needs one there too.
void QuestChapter::onEnter()
{
    MenuContentWindow::onEnter();
    // The listeners go in onExit, before the window can go.
    QuestManager::event[kQuestEventIssueList].addEventListener(
        this, [this](engine::Ref* pObject) { callbackQuestInfo(pObject); });
    QuestManager::event[kQuestEventStartVoyage].addEventListener(
        this, [this](engine::Ref* pObject) { recvQuestStartVoyage(pObject); });
    QuestIssueManager::getInstance().requestCommunityJoinState();
    JQV_GUI_ADD_EVENT_HANDLERS(QuestChapter::callbackBtnReturn, m_pBtnReturn, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(QuestChapter::callbackTabScenario, m_pTabScenario, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(QuestChapter::callbackTabHunter, m_pTabHunter, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(QuestChapter::callbackTabSpecial, m_pTabSpecial, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(QuestChapter::callbackTapMessageOnOff, m_pToggle, gui::kEvent_TouchUpInside);
    scheduleUpdate();
    bindScroller();
    sendObjectState(true);
    // The button is new and knows nothing of the stored choice, so it is set from storage here.
    m_pToggle->setSelected(isInfoMessageOnOff());
    // Left until the end because it may turn the touch off and start the timer, while bindScroller
    // turns the scroller's touch on and would undo part of that.
    requestRecvRecentStartList();
}

void QuestChapter::onExit()
{
    // Detached first, so that the scroller no longer calls into this window while the rows are
    // being cleared.
    unbindScroller();
    clearScroller();
    unscheduleUpdate();
    // The timer's callback uses this window, so it must not fire after the exit.
    m_answer.cancel();
    JQV_GUI_REMOVE_EVENT_HANDLERS(QuestChapter::callbackBtnReturn, m_pBtnReturn, gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(QuestChapter::callbackTabScenario, m_pTabScenario,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(QuestChapter::callbackTabHunter, m_pTabHunter, gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(QuestChapter::callbackTabSpecial, m_pTabSpecial, gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(QuestChapter::callbackTapMessageOnOff, m_pToggle,
                                  gui::kEvent_TouchUpInside);
    // With the updates unscheduled, updateTutorials cannot close the hints any more, and they
    // point at this window's tabs.
    TutorialManager::closeSpecQuestTutorial();
    TutorialManager::closeHunterQuestTutorial();
    QuestManager::event[kQuestEventStartVoyage].removeEventListener(this);
    QuestManager::event[kQuestEventIssueList].removeEventListener(this);
    sendObjectState(false);
    // Windows opened further along the quest board chain are closed together with their entry
    // window.
    gui::WindowManager::executeCloseWindow<MercenarySelect>();
    gui::WindowManager::executeCloseWindow<QuestAccept>();
    gui::WindowManager::executeCloseWindow<QuestBoardMessageScenario>();
    gui::WindowManager::executeCloseWindow<QuestBoardMessageHunter>();
    gui::WindowManager::executeCloseWindow<QuestBoard>();
    gui::WindowManager::executeCloseWindow<QuestDetail>();
    LocalStorageUserAccessor::save();
    MenuContentWindow::onExit();
    // If the window leaves before the issue list arrives, callbackQuestInfo can no longer hide the
    // layer, as its listener is gone. The flag ensures that only a layer requested by this window
    // is hidden.
    if (m_isLoading && loading::LoadingLayer::hasInstance()) {
        m_isLoading = false;
        loading::LoadingLayer::getInstance()->hide();
    }
}

} // namespace jqv
