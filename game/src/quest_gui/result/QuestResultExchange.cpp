/*
 * Works out which promised quest rewards were replaced by others, and shows one such replacement
 * in a pop-up. The static functions take the promises from the quest source and the grants from
 * the active quest's state, then cancel equal pairs so that only the differences remain. The
 * window side runs create, init, updateInfo and openUI in that order: the parts are looked up, the
 * icons of both sides are added, the frame grows to fit them and the pop-up opens. A background
 * tap or the back key goes through closeUI to onPopUpClose, which closes the window and then runs
 * the creator's callback.
 */
#include "quest_gui/result/QuestResultExchange.h"

#include "base/object/CCMakeShared.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "gui/Rect.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "quest/QuestHistoryManager.h"
#include "quest/QuestManager.h"
#include "quest/QuestSrcManager.h"
#include "quest/QuestStateResult.h"
#include "quest/QuestStateStampReward.h"
#include "quest_gui/QuestPopUp.h"
#include "quest_gui/QuestTexts.h"
#include "quest_gui/icon/QuestRewardIconBoard.h"
#include "quest_gui/icon/QuestRewardIconResult.h"

#include <algorithm>

namespace jqv {

namespace {

constexpr int kCentre = static_cast<int>(gui::Anchor::kCenter);
constexpr int kHorizontalCentre = static_cast<int>(gui::Anchor::kHorizontalCenter);
// Space between the icons inside one row; the space between rows is the gap of m_pGroupAfter,
// which growForRows reads.
constexpr float kRowGap = 5.0f;

// Empty lists with static lifetime, so the getters can return a reference even when there is no
// quest, state or source.
const std::vector<QuestRewardRecord> s_noRecords;
const std::vector<QuestRewardSrcBase> s_noSources;

// Null both when no quest is active and when the active quest is in a state other than State,
// since dynamic_cast on a pointer yields null on a mismatch.
template <class State> const State* activeState()
{
    QuestOne* pQuest = QuestManager::getInstance().getActiveQuestOne();
    return pQuest ? dynamic_cast<const State*>(pQuest->getQuestState()) : nullptr;
}

// The reward source the coming clear of the active quest promises, by the accessor given.
template <class Choose> const std::vector<QuestRewardSrcBase>& promisedForNextClear(Choose choose)
{
    QuestOne* pQuest = QuestManager::getInstance().getActiveQuestOne();
    const std::shared_ptr<QuestSrcOne> pSrc =
        pQuest ? QuestSrcManager::getInstance().getSrcOne(pQuest->getQuestID()) : nullptr;
    if (!pSrc) {
        return s_noSources;
    }
    // Rewards are looked up by the number of the clear, so a quest with 2 clears in its history is
    // asked for clear 3.
    const int clearCount = QuestHistoryManager::getInstance().getHistoryClearCnt(pQuest->getQuestID());
    return choose(*pSrc, clearCount + 1).rewards;
}

// All four fields must agree: the same item with a count of 2 instead of 1 does not match, and
// exchange() then keeps both sides.
bool sameReward(const QuestRewardSrcBase& source, const QuestRewardRecord& result)
{
    return source.kind == result.kind && source.param == result.param &&
           source.item.itemID == result.item.itemID && source.item.count == result.item.count;
}

// Null means no special title. Kind 3 is exchangeable but has no key here, so updateInfo leaves
// the label's text as it was.
const char* titleKey(int kind)
{
    switch (kind) {
    case 15:
        return "quest_result_exchange_title.equip_auxiliary_protector";
    case 16:
        return "quest_result_exchange_title.equip_auxiliary_accessory";
    case 8:
        return "quest_result_exchange_title.equip_auxiliary";
    default:
        return nullptr;
    }
}

gui::Group* createHorizontalGroup()
{
    gui::Group* pGroup = gui::Group::create();
    if (!pGroup) {
        return nullptr;
    }
    pGroup->setAutoSize(true);
    pGroup->setupAlign();
    pGroup->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    pGroup->setGap(kRowGap);
    pGroup->setAnchor(kHorizontalCentre);
    pGroup->setAlign(gui::Group::kAlignHorizontal);
    return pGroup;
}

// A component without a child list counts as having no children.
std::size_t childCount(const gui::Component& component)
{
    const gui::Component::ComponentList* pChildren = component.getChildComponents();
    return pChildren ? pChildren->size() : 0;
}

// Reads the whole anchor rect and writes it back, so the other margins keep their values.
void setBottomMargin(gui::Component& component, float margin)
{
    gui::Rect rect = component.getAnchorRect();
    rect.bottom = margin;
    component.setAnchorRect(rect);
}

} // namespace

const std::vector<int>& QuestResultExchange::exchangeKinds()
{
    static const std::vector<int> s_kinds{8, 15, 16, 3};
    return s_kinds;
}

bool QuestResultExchange::isExchangeKind(int kind)
{
    const std::vector<int>& kinds = exchangeKinds();
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// Gives records only while the active quest is in the result state; otherwise the list is empty.
const std::vector<QuestRewardRecord>& QuestResultExchange::getRewardResult()
{
    const auto* pState = activeState<QuestStateResult>();
    return pState ? pState->getReward() : s_noRecords;
}

const std::vector<QuestRewardRecord>& QuestResultExchange::getRewardStamp()
{
    const auto* pState = activeState<QuestStateStampReward>();
    return pState ? pState->getReward() : s_noRecords;
}

const std::vector<QuestRewardSrcBase>& QuestResultExchange::getRewardResultSrc()
{
    // The explicit return type matters: without it the lambda would return a copy, and the
    // reference to its rewards handed to the caller would dangle.
    return promisedForNextClear(
        [](const QuestSrcOne& src, int count) -> const QuestRewardSrc& { return src.getReward(count); });
}

const std::vector<QuestRewardSrcBase>& QuestResultExchange::getRewardStampSrc()
{
    return promisedForNextClear(
        [](const QuestSrcOne& src, int count) -> const QuestRewardSrc& { return src.getStampReward(count); });
}

// Both lists are changed in place: other kinds are dropped first, then each grant cancels one
// equal promise. With promises A, B, A and grants A, C, all of exchangeable kinds, the first A of
// each side goes, leaving promises B, A and the grant C.
void QuestResultExchange::exchange(std::vector<QuestRewardSrcBase>& sources,
                                   std::vector<QuestRewardRecord>& results)
{
    sources.erase(
        std::remove_if(sources.begin(), sources.end(),
                       [](const QuestRewardSrcBase& source) { return !isExchangeKind(source.kind); }),
        sources.end());
    results.erase(
        std::remove_if(results.begin(), results.end(),
                       [](const QuestRewardRecord& result) { return !isExchangeKind(result.kind); }),
        results.end());
    for (auto result = results.begin(); result != results.end();) {
        const auto match =
            std::find_if(sources.begin(), sources.end(),
                         [&result](const QuestRewardSrcBase& source) { return sameReward(source, *result); });
        if (match == sources.end()) {
            ++result;
            continue;
        }
        // A matched promise is used up, so two equal grants need two equal promises to cancel. The
        // iterator is taken from erase because the old one is invalid once its element is gone.
        sources.erase(match);
        result = results.erase(result);
    }
}

// Works on copies, because exchange() erases from both lists. Something must be left on both
// sides: a missing promise with nothing in its place, or an extra grant alone, is not an exchange.
bool QuestResultExchange::isRewardResultExchange()
{
    std::vector<QuestRewardSrcBase> sources = getRewardResultSrc();
    std::vector<QuestRewardRecord> results = getRewardResult();
    exchange(sources, results);
    return !sources.empty() && !results.empty();
}

// The same test for the stamp rewards, whose records are found only while the quest is in the
// stamp reward state.
bool QuestResultExchange::isRewardStampExchange()
{
    std::vector<QuestRewardSrcBase> sources = getRewardStampSrc();
    std::vector<QuestRewardRecord> results = getRewardStamp();
    exchange(sources, results);
    return !sources.empty() && !results.empty();
}

QuestResultExchange* QuestResultExchange::create(const CreateParam& param)
{
    auto* pWindow = new QuestResultExchange();
    return engine::finishCreate(pWindow, pWindow->init(param));
}

bool QuestResultExchange::init(const CreateParam& param)
{
    if (!MenuContentWindow::init(quest::getPopUpTargetRect())) {
        return false;
    }
    // Clears the opaque bit alone and keeps the other attributes as they are.
    setAttributes(getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque));
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    // The steps below use the parts without checking them, so a layout lacking one has to stop
    // here.
    if (!m_pRoot || !initComponent()) {
        return false;
    }
    updateInfo(param);
    addChildComponent(m_pRoot.get());
    openUI();
    return true;
}

bool QuestResultExchange::initComponent()
{
    m_pBtnBG = m_pRoot->findChildComponentByName<gui::Button>("btnBG");
    m_pGroupBG = m_pRoot->findChildComponentByName<gui::Group>("groupBG");
    m_pGroupFrame = m_pRoot->findChildComponentByName<gui::Group>("groupFrame");
    m_pImage9Frame = m_pRoot->findChildComponentByName<gui::Image9Slice>("image9Frame");
    m_pGroupBefore = m_pRoot->findChildComponentByName<gui::Group>("groupBefore");
    m_pGroupAfter = m_pRoot->findChildComponentByName<gui::Group>("groupAfter");
    m_pLabelTitle = m_pRoot->findChildComponentByName<gui::LabelTTF>("labelTitle");
    return m_pBtnBG && m_pGroupBG && m_pGroupFrame && m_pImage9Frame && m_pGroupBefore && m_pGroupAfter &&
           m_pLabelTitle;
}

void QuestResultExchange::updateInfo(const CreateParam& param)
{
    m_callback = param.callback;
    m_source = param.source;
    m_result = param.result;
    if (const char* pKey = titleKey(m_source.kind)) {
        m_pLabelTitle->setText(quest::questText(pKey));
    }
    // Both sides are filled before growForRows, which counts the rows that setupAfterItem added.
    setupBeforeItem();
    setupAfterItem();
    growForRows();
}

// Raises the group's bottom margin by half the height of its children: a single icon 80 high gives
// 40. The count includes any child the group already had. If the icon can't be created, the margin
// stays unchanged.
void QuestResultExchange::setupBeforeItem()
{
    QuestRewardIconBoard* pIcon = QuestRewardIconBoard::create(m_source, nullptr);
    if (!pIcon) {
        return;
    }
    pIcon->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    pIcon->setAnchor(kCentre);
    m_pGroupBefore->addChildComponent(pIcon);
    const auto children = static_cast<float>(childCount(*m_pGroupBefore));
    setBottomMargin(*m_pGroupBefore, children * pIcon->getContentSize().height / 2.0f);
}

// The result's param is the number of icons to show, laid out kIconsPerRow to a row: a param of 5
// gives rows of 2, 2 and 1, and a margin of 3 row heights divided by 2. A param of zero or less
// adds nothing and leaves the margin alone.
void QuestResultExchange::setupAfterItem()
{
    gui::Group* pRow = nullptr;
    int created = 0;
    int rows = 0;
    for (int i = 0; i < m_result.param; ++i) {
        QuestRewardIconResult* pIcon = QuestRewardIconResult::create(m_result);
        if (!pIcon) {
            continue;
        }
        pIcon->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        // Counts created icons rather than loop turns, so a failed icon leaves no hole in a row.
        // The null test retries the row on the next icon if creating one failed.
        if (created % kIconsPerRow == 0 || !pRow) {
            pRow = createHorizontalGroup();
            if (!pRow) {
                continue;
            }
            m_pGroupAfter->addChildComponent(pRow);
            ++rows;
        }
        pRow->addChildComponent(pIcon);
        pRow->setupAlign();
        ++created;
    }
    if (pRow) {
        setBottomMargin(*m_pGroupAfter, static_cast<float>(rows) * pRow->getContentSize().height / 2.0f);
    }
}

// Up to three rows fit the layout as it is; each further row adds its height and one gap. With 5
// rows and a gap of 5 the growth is (5 + 90) * 2 = 190, given to the background group and the
// frame alike so that they stay in step.
void QuestResultExchange::growForRows()
{
    const int rows = static_cast<int>(childCount(*m_pGroupAfter));
    if (rows <= kRowsWithoutGrowth) {
        return;
    }
    const float growth =
        (m_pGroupAfter->getGap() + kRowHeight) * static_cast<float>(rows - kRowsWithoutGrowth);
    for (gui::Component* pPart : {static_cast<gui::Component*>(m_pGroupBG.get()),
                                  static_cast<gui::Component*>(m_pImage9Frame.get())}) {
        const engine::Size size = pPart->getContentSize();
        pPart->setContentSize(engine::Size(size.width, size.height + growth));
    }
    // The children are aligned again because the group's size has just changed.
    m_pGroupBG->setupAlign();
}

// The callback holds a reference to the window, so the window can't be destroyed while the
// callback may still run.
void QuestResultExchange::openUI()
{
    const engine::RefPtr<QuestResultExchange> pKept(this);
    quest::runPopUpOpen(*m_pGroupBG, nullptr, [pKept] { pKept->setVisible(true); });
}

void QuestResultExchange::closeUI()
{
    const engine::RefPtr<QuestResultExchange> pKept(this);
    quest::runPopUpClose(*m_pGroupBG, nullptr, [pKept] { pKept->onPopUpClose(); });
}

// Reached through the callback of closeUI, whose captured reference keeps this object alive while
// the window is being closed.
void QuestResultExchange::onPopUpClose()
{
    gui::WindowManager::closeWindow(cc_make_shared<gui::Window>(this));
    if (m_callback) {
        // The callback is moved out and the member cleared before the call, so it runs at most
        // once even if it leads back here.
        const std::function<void()> callback = std::move(m_callback);
        m_callback = nullptr;
        callback();
    }
}

void QuestResultExchange::onTapClose(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    closeUI();
}

// The back key is handled here and not passed on to the base; other keys, and a null info, go to
// the base.
void QuestResultExchange::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
        closeUI();
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

// The handler is added on each enter and removed in onExit, so entering again does not bind the
// tap twice.
void QuestResultExchange::onEnter()
{
    MenuContentWindow::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(QuestResultExchange::onTapClose, m_pBtnBG.get(), gui::kEvent_TouchUpInside);
}

void QuestResultExchange::onExit()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(QuestResultExchange::onTapClose, m_pBtnBG.get(), gui::kEvent_TouchUpInside);
    MenuContentWindow::onExit();
}

} // namespace jqv
