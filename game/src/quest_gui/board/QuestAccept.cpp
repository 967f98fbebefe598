/*
 * Shows a quest before it is accepted and sends the accept request. A CreateParam enters through
 * createOrOpen, updateInfo copies it into the fields, and the setup methods redraw their parts
 * from m_questID, so one window serves one quest after another. The go and room buttons pass a
 * free enchant prompt and checks on the quest's issue, then end in a request or in the opener's
 * room callback. m_isBusy and m_answer track a request under way; answers arrive as QuestManager
 * events, heard between onEnter and onExit. Closing hides the content and sends the window to the
 * back for reuse.
 */
#include "quest_gui/board/QuestAccept.h"

#include "base/object/CCMakeShared.h"
#include "base/utility/CheckedFormat.h"
#include "gui/Anchor.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/GridView.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "gui/ScrollArea.h"
#include "gui/ScrollBar.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/QuestDetailViewInfo.h"
#include "item/port/EquipmentViewPort.h"
#include "network/quest/QuestAcceptConditionCheckResponse.h"
#include "network/quest/QuestAcceptResponse.h"
#include "quest/QuestHistoryManager.h"
#include "quest/QuestIssueManager.h"
#include "quest/QuestIssueOne.h"
#include "quest/QuestManager.h"
#include "quest/QuestRewardSrc.h"
#include "quest/QuestSrcEnchantTable.h"
#include "quest/QuestSrcManager.h"
#include "quest/QuestSrcOne.h"
#include "quest/QuestStrings.h"
#include "quest/tutorial/TutorialManager.h"
#include "quest_gui/DifficultyGroup.h"
#include "quest_gui/QuestPopUp.h"
#include "quest_gui/QuestTexts.h"
#include "quest_gui/board/QuestAcceptConfirmDeparture.h"
#include "quest_gui/board/QuestAcceptEnchantConfirm.h"
#include "quest_gui/board/QuestAcceptNextStampRewardNotice.h"
#include "quest_gui/board/QuestAcceptRewardDetail.h"
#include "quest_gui/board/QuestBoard.h"
#include "quest_gui/board/QuestBoardListItem.h"
#include "quest_gui/board/QuestEnchantBonus.h"
#include "quest_gui/board/QuestItemDetail.h"
#include "quest_gui/icon/QuestRewardIconBoard.h"
#include "quest_gui/port/LocationBonusPort.h"
#include "quest_gui/port/SixthSenseViewPort.h"
#include "quest_gui/roomselect/QuestRoomSelect.h"
#include "quest_gui/stamp/QuestAcceptStampWindow.h"
#include "system/localize/LocalizeText.h"

#include <bitset>
#include <cmath>

namespace jqv {

namespace {

using quest::questText;

// Side of a square reward cell. setReward computes the grid's height from it and bindGrid reports
// it as the cell size, so both have to use the same value.
constexpr float kRewardIconSize = 92.0f;
constexpr int kRewardColumns = 6;
constexpr float kRewardRowGap = 4.0f;
// The three heights of groupAccept, chosen in setupBufEnchant: no enchants for the quest, enchants
// alone, or enchants together with the conditions image.
constexpr float kHeightNoEnchant = 1020.0f;
constexpr float kHeightEnchantOffered = 1185.0f;
constexpr float kHeightEnchantNotice = 1210.0f;
// A mask to test with &, not a value to compare with: results 2 and 3 both count as passed, 1 does
// not.
constexpr int kResultBitPassed = 2;
// The acceptance request kinds: the own quest, and another's quest joined from the community.
constexpr int kRequestKindOwn = 1;
constexpr int kRequestKindCommunity = 2;
const engine::Color3B kTextColour(86, 12, 0);

// Turns the two characters backslash and n into one real line break. The search goes on at the
// position after the inserted break, so the loop moves forward even though the text shrinks:
// "a\\nb" with a single backslash has four characters, is cut at index 1 and ends with three.
std::string replaceEscapedNewLines(std::string text)
{
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
        text.replace(at, 2, "\n");
    }
    return text;
}

// Returns null when the label cannot be created, so callers have to test the result before they
// position or attach it.
gui::LabelTTF* makeLabel(const std::string& text, float size, const engine::Size& dimensions)
{
    gui::LabelTTF* pLabel = gui::LabelTTF::create(text, "", size);
    if (pLabel) {
        pLabel->setDimensions(dimensions);
        pLabel->setFontFillColor(kTextColour);
    }
    return pLabel;
}

// Splits the 64-bit id into the two halves the protocol type takes, high half first:
// 0x0000000100000002 becomes (1, 2). Swapping the halves would name another character.
GmClProto::t_CUID toCUID(std::uint64_t value)
{
    return GmClProto::t_CUID(static_cast<std::uint32_t>(value >> 32), static_cast<std::uint32_t>(value));
}

} // namespace

// The flag isRefusalReportedByOpener is not an argument here. An opener that sets it has to do so
// on the object before createOrOpen, because updateInfo copies it from there.
QuestAccept::CreateParam::CreateParam(const engine::Rect& rect, std::int32_t questID, ViewMode viewMode,
                                      const GmClProto::t_CUID& cuid,
                                      const GmClProto::e_CommunityRelationKind& relation,
                                      std::function<void()> onClose, RoomCallback onRoom,
                                      const MercenaryListBody& mercenary)
    : rect(rect), questID(questID), onClose(std::move(onClose)), onRoom(std::move(onRoom)),
      mercenary(mercenary), viewMode(viewMode), cuid(cuid), relation(relation)
{
}

// Keeps a single window: if one is found, even one that was closed and lies at the back, it is
// refilled and opened again, otherwise a new one is created. A null parameter does nothing.
void QuestAccept::createOrOpen(const std::shared_ptr<CreateParam>& pParam)
{
    if (!pParam) {
        return;
    }
    if (const std::shared_ptr<QuestAccept> pOpen = gui::WindowManager::searchWindow<QuestAccept>()) {
        // The refill comes before openUI because openUI looks up the issue of the quest now held
        // in m_questID. If that quest has no issue, the window is refilled but not brought to the
        // front.
        pOpen->updateInfo(pParam);
        if (pOpen->openUI()) {
            gui::WindowManager::bringToFront(pOpen);
        }
        return;
    }
    gui::WindowManager::createWindow<QuestAccept>(nullptr, pParam);
}

QuestAccept* QuestAccept::create(const std::shared_ptr<CreateParam>& pParam)
{
    auto* pWindow = new QuestAccept();
    return engine::finishCreate(pWindow, pWindow->init(pParam));
}

QuestAccept::~QuestAccept() = default;

// The order matters: the components are found first, then the enchant bonus and the reward data
// are made, and updateInfo runs after that because the setup methods use all of them without null
// checks. Init fails when a part is missing or when the quest has no issue to open.
bool QuestAccept::init(const std::shared_ptr<CreateParam>& pParam)
{
    if (!pParam || !MenuContentWindow::init(pParam->rect)) {
        return false;
    }
    // Clears the opaque bit and keeps all other attribute bits as they were.
    setAttributes(getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque));
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pRoot || !initComponent()) {
        return false;
    }
    // Made with quest 0 as a placeholder; updateInfo passes the real quest ID further down, and
    // does so again on each reuse of the window.
    m_pEnchantBonus = cc_make_shared(QuestEnchantBonus::create({0}));
    if (!m_pEnchantBonus) {
        return false;
    }
    m_pGroupEnchantBonus->addChildComponent(m_pEnchantBonus.get());
    addChildComponent(m_pRoot.get());
    // One container for the window's whole life. It has to exist before updateInfo, since
    // setReward clears and fills it through this pointer.
    m_pRewardData = std::make_shared<RewardData>();
    updateInfo(pParam);
    if (!openUI()) {
        return false;
    }
    setBtnCallBack(pParam->onClose, pParam->onRoom);
    return true;
}

// Finds the layout's components by name and fails if one of them is missing or has another type.
// This check is what lets the rest of the class use the pointers untested, so a new component
// belongs in the condition below as well.
bool QuestAccept::initComponent()
{
    gui::Component& root = *m_pRoot;
    m_pBtnRoom = root.findChildComponentByName<gui::Button>("btnRoom");
    m_pBtnGo = root.findChildComponentByName<gui::Button>("btnGo");
    m_pBtnNo = root.findChildComponentByName<gui::Button>("btnNo");
    m_pBtnDetailNew = root.findChildComponentByName<gui::Button>("btnDetailNew");
    m_pLabelClearNum = root.findChildComponentByName<gui::Label>("labelClearNum");
    m_pLabelScenario = root.findChildComponentByName<gui::Label>("labelScenario");
    m_pGroupAccept = root.findChildComponentByName<gui::Group>("groupAccept");
    m_pGroupQuest = root.findChildComponentByName<gui::Group>("groupQuest");
    m_pGroupDifficulty = root.findChildComponentByName<gui::Group>("groupDifficulty");
    m_pGroupReward = root.findChildComponentByName<gui::Group>("groupReward");
    m_pGroupEnchantBonus = root.findChildComponentByName<gui::Group>("groupEnchantBonus");
    m_pGroupNextStampRewardNoticeBase =
        root.findChildComponentByName<gui::Group>("groupNextStampRewardNoticeBase");
    m_pGroupScenario = root.findChildComponentByName<gui::Group>("groupScenario");
    m_pGroupSummary = root.findChildComponentByName<gui::Group>("groupSummary");
    m_pGroupSummaryText = root.findChildComponentByName<gui::Group>("groupSummaryText");
    m_pScrollAreaList = root.findChildComponentByName<gui::ScrollArea>("scrollAreaList");
    m_pScrollAreaTopArea = root.findChildComponentByName<gui::ScrollArea>("scrollareaTopArea");
    m_pGridReward = root.findChildComponentByName<gui::GridView>("gridViewRewardItem");
    m_pImage9BG = root.findChildComponentByName<gui::Image9Slice>("image9BG");
    m_pImageConditions = root.findChildComponentByName<gui::Image9Slice>("imageConditionse");
    m_pBtnRewardArea = root.findChildComponentByName<gui::Button>("btnRewardArea");
    m_pImageStampRewardComplete = root.findChildComponentByName<gui::Image>("imageStampRewardComplete");
    const bool complete = m_pBtnRoom && m_pBtnGo && m_pBtnNo && m_pBtnDetailNew && m_pLabelClearNum &&
                          m_pLabelScenario && m_pGroupAccept && m_pGroupQuest && m_pGroupDifficulty &&
                          m_pGroupReward && m_pGroupEnchantBonus && m_pGroupNextStampRewardNoticeBase &&
                          m_pGroupScenario && m_pGroupSummary && m_pGroupSummaryText && m_pScrollAreaList &&
                          m_pScrollAreaTopArea && m_pGridReward && m_pImage9BG && m_pImageConditions &&
                          m_pBtnRewardArea && m_pImageStampRewardComplete;
    if (!complete) {
        return false;
    }
    // Showing the button can change the row it stands in, so its group is aligned again
    // afterwards. A parent that is not a group is no error; the button is then left as the layout
    // has it.
    if (auto* pGroup = dynamic_cast<gui::Group*>(m_pBtnDetailNew->getParentComponent())) {
        m_pBtnDetailNew->setVisible(true);
        pGroup->setupAlign();
    }
    return true;
}

// Copies the parameter first and redraws afterwards, because the setup methods take nothing but
// read m_questID themselves. It can run many times on the same window, so each part has to replace
// what the previous quest left. The callbacks are not touched here.
void QuestAccept::updateInfo(const std::shared_ptr<CreateParam>& pParam)
{
    if (!pParam) {
        return;
    }
    m_viewMode = pParam->viewMode;
    m_isRefusalReportedByOpener = pParam->isRefusalReportedByOpener;
    m_cuid = pParam->cuid;
    m_questID = pParam->questID;
    m_relation = pParam->relation;
    // Kept in a field because isRoomBtnEnabled is asked on each update and should not look the
    // quest up every time.
    if (const std::shared_ptr<QuestSrcOne> pSrc = QuestSrcManager::getInstance().getSrcOne(m_questID)) {
        m_isRoomSelectDisabled = pSrc->getDisableRoomSelect();
    }
    // A mercenary with CUID 0 stands for none given and does not replace the one already held.
    if (pParam->mercenary.getCUID() != 0) {
        setMercenaryListBody(pParam->mercenary);
    }
    setupQuest();
    setupReward();
    setupScenario();
    setupSummary();
    setupConditions();
    setupNextStampRewardNotice();
    setupBufEnchant();
    setupDifficulty();
    m_pEnchantBonus->updateInfo({m_questID});
}

void QuestAccept::setupQuest()
{
    const std::shared_ptr<QuestSrcOne> pSrc = QuestSrcManager::getInstance().getSrcOne(m_questID);
    if (!pSrc) {
        return;
    }
    // The row is made once and later given the new quest ID. If creation fails the pointer stays
    // null, so the next call tries again.
    if (m_pQuestRow) {
        m_pQuestRow->updateQuestID(m_questID);
    } else {
        QuestBoardListItem::CreateInfo info;
        info.questID = m_questID;
        m_pQuestRow = cc_make_shared(QuestBoardListItem::create(info));
        if (m_pQuestRow) {
            m_pQuestRow->setAddInfoView(false);
            m_pQuestRow->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            m_pGroupQuest->addChildComponent(m_pQuestRow.get());
        }
    }
    m_pLabelClearNum->setText(quest::clearCountText(
        QuestHistoryManager::getInstance().getHistoryClearCnt(m_questID), pSrc->getClearCntUpperLimit()));
}

// Shows the reward of the coming clear, which is why the lookups use clears + 1. With a stamp end
// count of 10, 9 clears show stamp reward 10; after 10 clears the stamps are used up, the ordinary
// reward for clear 11 is shown and the completion image appears.
void QuestAccept::setupReward()
{
    const std::shared_ptr<QuestSrcOne> pSrc = QuestSrcManager::getInstance().getSrcOne(m_questID);
    if (!pSrc) {
        return;
    }
    const int clears = QuestHistoryManager::getInstance().getHistoryClearCnt(m_questID);
    const bool stampsLeft = pSrc->isStampReward() && clears < pSrc->getStampRewardEndCount();
    setReward(stampsLeft ? pSrc->getStampReward(clears + 1) : pSrc->getReward(clears + 1));
    m_pImageStampRewardComplete->setVisible(pSrc->isStampReward() &&
                                            clears >= pSrc->getStampRewardEndCount());
}

// Fills the grid's data with the rewards that have an icon and sizes the grid, its group and the
// tap button to match. Seven icons make 2 rows and 1 full row, so the grid is 2 * 92 + 1 * 4 = 188
// high and the group 288.
void QuestAccept::setReward(const QuestRewardSrc& rewards)
{
    // Emptied and refilled rather than replaced, because bindGrid gives this same object to the
    // grid; a new one would leave the grid showing the old data.
    m_pRewardData->data.clear();
    for (const QuestRewardSrcBase& reward : rewards.rewards) {
        if (QuestRewardIcon::canCreateIcon(reward.kind)) {
            m_pRewardData->data.push_back(std::make_shared<QuestRewardSrcBase>(reward));
        }
    }
    const int count = static_cast<int>(m_pRewardData->data.size());
    // Integer division rounded up: 6 icons give 11 / 6 = 1 row, 7 give 12 / 6 = 2. With no icons
    // one row is kept, so the area is still 92 high.
    const int rows = count >= 1 ? (count + kRewardColumns - 1) / kRewardColumns : 1;
    // A gap follows every full row of six.
    const int fullRows = count / kRewardColumns;
    const float height =
        static_cast<float>(rows) * kRewardIconSize + static_cast<float>(fullRows) * kRewardRowGap;
    m_pGridReward->setContentSize(engine::Size(m_pGridReward->getContentSize().width, height));
    m_pGridReward->setScrollBarViewMode(gui::ScrollBar::kViewMode_Invisible);
    m_pGridReward->setTouchEnabled(false);
    // The data changed behind the grid's back, so it has to be invalidated; then the view returns
    // to the first item and the layout is brought up to date at once with a step of zero time.
    m_pGridReward->invalidateContainer();
    m_pGridReward->setFocusIndex(0, 0.0f);
    m_pGridReward->update(0.0f);
    m_pGridReward->updateLayout();
    m_pGridReward->applyToTransformFromAnchor();
    m_pGroupReward->setContentSize(engine::Size(m_pGroupReward->getContentSize().width, height + 100.0f));
    m_pGroupReward->setupAlign();
    // Taken from the group after it was sized and aligned, so that the button covers the whole
    // reward area.
    m_pBtnRewardArea->setContentSize(m_pGroupReward->getContentSize());
}

void QuestAccept::setupScenario()
{
    const std::shared_ptr<QuestSrcOne> pSrc = QuestSrcManager::getInstance().getSrcOne(m_questID);
    if (!pSrc) {
        return;
    }
    const std::string purpose = replaceEscapedNewLines(pSrc->getPurpose());
    if (!purpose.empty()) {
        m_pLabelScenario->setText(purpose);
    }
    m_pGroupScenario->setupAlign();
}

// Rebuilds the summary as one horizontal group per line, made of a line head and the text, then
// decides how the surrounding scroll area behaves. The old lines are removed first because the
// window is reused.
void QuestAccept::setupSummary()
{
    const std::shared_ptr<QuestSrcOne> pSrc = QuestSrcManager::getInstance().getSrcOne(m_questID);
    if (!pSrc) {
        return;
    }
    m_pGroupSummaryText->removeAllChildComponents();
    const std::string head = questText("quest_summary_line_head");
    for (const std::string& line : pSrc->getSummary()) {
        gui::Group* pLine = gui::Group::create();
        gui::LabelTTF* pHead = makeLabel(head, 20.0f, engine::Size());
        gui::LabelTTF* pText = makeLabel(line, 22.0f, engine::Size(480.0f, 0.0f));
        // A line is added whole or not at all: if its group, head or text could not be made, it is
        // skipped and the remaining lines still appear.
        if (!pLine || !pHead || !pText) {
            continue;
        }
        pHead->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
        pHead->setAnchor(static_cast<int>(gui::Anchor::kTop));
        pText->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        pLine->addChildComponent(pHead);
        pLine->addChildComponent(pText);
        pLine->setGap(5.0f);
        pLine->setAutoSize(true);
        pLine->setAlign(gui::Group::kAlignHorizontal);
        pLine->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
        pLine->setAnchor(static_cast<int>(gui::Anchor::kLeft));
        m_pGroupSummaryText->addChildComponent(pLine);
    }
    m_pGroupSummary->setVisible(!pSrc->getSummary().empty());
    m_pGroupSummary->setupAlign();
    // The height comparison further down needs the content aligned, so the vertical alignment is
    // applied before the group is measured.
    m_pScrollAreaTopArea->setGroupAlign(gui::Group::kAlignVertical);
    m_pScrollAreaTopArea->setScrollStartLocation(gui::ScrollArea::kStartLocationBegin, true);
    const gui::Group* pGroup = m_pScrollAreaTopArea->getGroup();
    // Content strictly lower than the area counts as fitting. Equal height, or no group to
    // measure, takes the other scroll bar type.
    const bool fits =
        pGroup && pGroup->getContentSize().height < m_pScrollAreaTopArea->getContentSize().height;
    m_pScrollAreaTopArea->setScrollBarType(fits ? 0 : 2);
}

// Lists the release conditions first and the accept conditions after them. When the quest has
// neither, a single text saying so takes their place.
void QuestAccept::setupConditions()
{
    const std::shared_ptr<QuestSrcOne> pSrc = QuestSrcManager::getInstance().getSrcOne(m_questID);
    if (!pSrc) {
        return;
    }
    m_pScrollAreaList->clearGroupChildren();
    if (pSrc->getRelease().empty() && pSrc->getAccept().empty()) {
        setupConditionText({questText("quest_accept_not_condition")});
        return;
    }
    setupConditionText(pSrc->getRelease());
    setupConditionText(pSrc->getAccept());
}

// Appends to the list without clearing it, which lets setupConditions call it twice in a row.
// Empty texts get no label, so they leave no blank line.
void QuestAccept::setupConditionText(const std::vector<std::string>& texts)
{
    for (const std::string& text : texts) {
        if (text.empty()) {
            continue;
        }
        if (gui::Component* pLabel = createLabel(text)) {
            m_pScrollAreaList->addChildComponent(pLabel);
        }
    }
}

gui::Component* QuestAccept::createLabel(const std::string& text)
{
    gui::LabelTTF* pLabel = makeLabel(text, 24.0f, engine::Size(380.0f, 0.0f));
    if (pLabel) {
        pLabel->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
        pLabel->setAnchor(static_cast<int>(gui::Anchor::kLeft));
    }
    return pLabel;
}

// Has three cases: a quest without stamp rewards hides the area, an existing notice is set up
// again and its result decides whether the area shows, and the first stamp quest creates the
// notice. If creation fails, the pointer stays null and the next call tries again.
void QuestAccept::setupNextStampRewardNotice()
{
    const std::shared_ptr<QuestSrcOne> pSrc = QuestSrcManager::getInstance().getSrcOne(m_questID);
    if (!pSrc) {
        return;
    }
    if (!pSrc->isStampReward()) {
        m_pGroupNextStampRewardNoticeBase->setVisible(false);
        return;
    }
    if (m_pNextStampRewardNotice) {
        m_pGroupNextStampRewardNoticeBase->setVisible(m_pNextStampRewardNotice->setup(m_questID));
        return;
    }
    m_pNextStampRewardNotice = cc_make_shared(QuestAcceptNextStampRewardNotice::create(m_questID));
    if (m_pNextStampRewardNotice) {
        m_pGroupNextStampRewardNoticeBase->addChildComponent(m_pNextStampRewardNotice.get());
        m_pGroupNextStampRewardNoticeBase->setVisible(true);
    }
}

// Picks what the lower part shows and the window's height. No enchants gives the conditions image
// at 1020, and enchants on an issue that can be accepted give the bonus part at 1185. If that
// issue is not acceptable or its event is still in preparation, both show at 1210. Without a quest
// source or an issue, everything stays as it was.
void QuestAccept::setupBufEnchant()
{
    const std::shared_ptr<QuestSrcOne> pSrc = QuestSrcManager::getInstance().getSrcOne(m_questID);
    const std::shared_ptr<QuestIssueOne> pIssue = QuestIssueManager::getInstance().getIssueByID(m_questID);
    if (!pSrc || !pIssue) {
        return;
    }
    m_pImageConditions->setVisible(false);
    m_pEnchantBonus->setVisible(false);
    float height = kHeightNoEnchant;
    if (QuestSrcEnchantTable::getInstance().getEnchants(pSrc->getAvailableEnchant()).empty()) {
        m_pImageConditions->setVisible(true);
    } else {
        m_pEnchantBonus->setVisible(true);
        height = kHeightEnchantOffered;
        if (!pIssue->isAcceptable() || pIssue->isEventInPreparation()) {
            m_pImageConditions->setVisible(true);
            height = kHeightEnchantNotice;
        }
    }
    m_pGroupAccept->setContentSize(engine::Size(m_pGroupAccept->getContentSize().width, height));
    // The background copies the group's size, so it has to come after the group was resized.
    m_pImage9BG->setContentSize(m_pGroupAccept->getContentSize());
}

// The old group is removed before the quest is looked up, so an unknown quest shows no difficulty
// instead of the previous one.
void QuestAccept::setupDifficulty()
{
    m_pGroupDifficulty->removeAllChildComponents();
    const std::shared_ptr<QuestSrcOne> pSrc = QuestSrcManager::getInstance().getSrcOne(m_questID);
    if (!pSrc) {
        return;
    }
    if (gui::Group* pGroup = quest::createDifficultyGroup(pSrc->getDifficulty())) {
        m_pGroupDifficulty->addChildComponent(pGroup);
    }
}

// Returns false, and leaves the components as they are, when the quest has no issue or the opening
// cannot start. init then fails, and createOrOpen does not raise the window.
bool QuestAccept::openUI()
{
    if (!QuestIssueManager::getInstance().getIssueByID(m_questID)) {
        return false;
    }
    if (!quest::runPopUpOpen(*m_pGroupAccept, nullptr, [this] { setVisible(true); })) {
        return false;
    }
    // Undoes the enableComponent(false) of the last close; without it a reused window would come
    // back with its content hidden and its buttons off.
    enableComponent(true);
    return true;
}

// The callback holds a counted reference, so the window outlives the closing even if others let go
// of it meanwhile. It does not look at m_isBusy; the tap and key handlers do that before they call
// it.
void QuestAccept::closeUI()
{
    const engine::RefPtr<QuestAccept> pKept(this);
    quest::runPopUpClose(*m_pGroupAccept, nullptr, [pKept] { pKept->callbackPopUpClose(); });
}

// Ends a close without destroying the window. The content is hidden and the buttons are off before
// the opener's callback runs, and the window then goes to the back, where createOrOpen can find it
// again.
void QuestAccept::callbackPopUpClose()
{
    enableComponent(false);
    if (m_onClose) {
        m_onClose();
    }
    gui::WindowManager::bringToBack(cc_make_shared<gui::Window>(this));
}

void QuestAccept::setBtnCallBack(std::function<void()> onClose, RoomCallback onRoom)
{
    m_onClose = std::move(onClose);
    m_onRoom = std::move(onRoom);
}

// Room selection is offered in the own view mode alone, and not for a quest that disables it.
bool QuestAccept::isRoomBtnEnabled() const
{
    return m_viewMode == kViewMode_Own && !m_isRoomSelectDisabled;
}

// Switches all buttons at once. The room button also needs isRoomBtnEnabled, so turning the
// buttons on after an answer does not enable it where rooms are not offered.
void QuestAccept::enableBtnComponent(bool on)
{
    const bool room = on && isRoomBtnEnabled();
    m_pBtnRoom->setEnabled(room);
    m_pBtnRoom->setTouchEnabled(room);
    for (gui::Button* pButton : {m_pBtnGo.get(), m_pBtnNo.get(), m_pBtnDetailNew.get()}) {
        pButton->setEnabled(on);
        pButton->setTouchEnabled(on);
    }
    m_pEnchantBonus->enableBtnComponent(on);
}

void QuestAccept::enableComponent(bool on)
{
    m_pRoot->setVisible(on);
    m_pScrollAreaList->setTouchEnabled(on);
    enableBtnComponent(on);
}

// Runs while the window is scheduled, from onEnter to onExit. The tutorial seal is left alone when
// the room button cannot be used.
void QuestAccept::update(float delta)
{
    MenuContentWindow::update(delta);
    if (isRoomBtnEnabled()) {
        TutorialManager::checkIconSealByFlag(kTutorialRoomFlag, m_pBtnRoom.get());
    }
}

// Asks before going on while free enchants remain unused. With none left, next runs at once inside
// this call; otherwise it runs on Yes, and any other answer drops it, so the player stays on the
// window with nothing sent.
void QuestAccept::promptFreeEnchants(const std::function<void()>& next)
{
    const int rest = m_pEnchantBonus->getBonusRestCount();
    if (rest < 1) {
        next();
        return;
    }
    NotifyWindow::Parameter parameter;
    parameter.windowType = NotifyWindow::kNotifyWindowType_Normal;
    parameter.buttonType = NotifyWindow::kButtonType_YesNo;
    // The callers' next captures a bare this, so this reference is what keeps the window alive
    // until the prompt is answered.
    const engine::RefPtr<QuestAccept> pKept(this);
    NotifyWindow::PopUpMessage(checked_format::formatInteger(questText("gps.everyone_power"), rest).text,
                               parameter, [pKept, next](NotifyWindow::NotifyWindowButtonAction action) {
                                   if (action == NotifyWindow::kButtonAction_Yes) {
                                       next();
                                   }
                               });
}

void QuestAccept::onTapRoom(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (m_isBusy) {
        return;
    }
    promptFreeEnchants([this] { toRoomSelect(); });
}

// Looks the issue up anew, because the prompt may have stood open for a while. An issue that
// cannot be accepted yet goes to the server for the condition check instead of to the room
// callback.
void QuestAccept::toRoomSelect()
{
    const std::shared_ptr<QuestIssueOne> pIssue = QuestIssueManager::getInstance().getIssueByID(m_questID);
    if (!pIssue) {
        return;
    }
    if (!pIssue->isAcceptable() || pIssue->isEventInPreparation()) {
        // Passing false leaves m_isBusy unset: the buttons are off during the wait, but the back
        // key can still close the window.
        sendConditionCheck(false);
        return;
    }
    if (m_onRoom) {
        const Characters nearby = m_pEnchantBonus->getNearbyCharacters();
        // The free bits are cut down to those also chosen: chosen 0110 and free 0011 give 0010, so
        // an enchant that was not picked is not reported as free.
        m_onRoom(
            static_cast<unsigned>(m_pEnchantBonus->getBufEnchantFlg()),
            static_cast<unsigned>(m_pEnchantBonus->getFreeEnchantFlg() & m_pEnchantBonus->getBufEnchantFlg()),
            nearby);
    }
}

void QuestAccept::onTapGo(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (QuestManager::getInstance().isActiveQuest() || m_isBusy) {
        return;
    }
    promptFreeEnchants([this] { toQuestAccept(); });
}

// Repeats the tests of onTapGo because a quest may have started, or a request gone out, while the
// prompt was open. It then collects what the player has to confirm and sends at once if there is
// nothing.
void QuestAccept::toQuestAccept()
{
    if (QuestManager::getInstance().isActiveQuest() || m_isBusy) {
        return;
    }
    const std::shared_ptr<QuestIssueOne> pIssue = QuestIssueManager::getInstance().getIssueByID(m_questID);
    if (!pIssue) {
        return;
    }
    if (!pIssue->isAcceptable()) {
        sendConditionCheck(true);
        return;
    }
    const std::shared_ptr<QuestSrcOne> pSrc = QuestSrcManager::getInstance().getSrcOne(m_questID);
    int flags = 0;
    if (pSrc && pSrc->getConditionMin(3) > 0) {
        flags |= QuestAcceptConfirmDeparture::kConfirmMoney;
    }
    const int chosen = m_pEnchantBonus->getBufEnchantFlg();
    if (chosen != 0) {
        flags |= QuestAcceptConfirmDeparture::kConfirmEnchant;
    }
    // Nothing to confirm counts as confirmed, so both paths send from the same method.
    if (flags == 0) {
        onAcceptBufEnchantConfirmCallback(true);
        return;
    }
    QuestAcceptConfirmDeparture::Param param;
    param.flags = flags;
    // The confirmation can be answered much later, so its callback holds the window by a counted
    // reference.
    const engine::RefPtr<QuestAccept> pKept(this);
    param.callback = [pKept](bool ok) { pKept->onAcceptBufEnchantConfirmCallback(ok); };
    param.questID = m_questID;
    param.enchantBits = static_cast<std::uint32_t>(chosen);
    param.freeEnchantCount = FeaturePorts::get<LocationBonusPort>().getBonusNum(
        LocationBonusPort::kBonusQuestEnchant,
        static_cast<int>(m_pEnchantBonus->getNearbyCharacters().size()), 0);
    QuestAcceptConfirmDeparture::open(param);
}

// Asks the server whether the quest can be accepted and why not. The busy argument decides whether
// closing is blocked during the wait; the buttons go off in either case.
void QuestAccept::sendConditionCheck(bool busy)
{
    const std::shared_ptr<QuestIssueOne> pIssue = QuestIssueManager::getInstance().getIssueByID(m_questID);
    if (!pIssue) {
        return;
    }
    const std::uint64_t uid = pIssue->getIssueUID();
    const GmClProto::t_QuestIssueUID issueUID(static_cast<std::uint32_t>(uid >> 32),
                                              static_cast<std::uint32_t>(uid));
    // Without a connection nothing was sent, so nothing is waited for.
    if (!QuestManager::getInstance().sendQuestAcceptConditionCheck(issueUID)) {
        return;
    }
    m_isBusy = busy;
    enableBtnComponent(false);
    // Gives m_answer the way back to usable buttons. The callback holds a bare this, so onExit has
    // to cancel it before the window can go.
    m_answer.sent([this] { callbackBtnAcceptError(); });
}

// Sends the accept request. A declined confirmation returns with nothing changed, since busy has
// not been set and the buttons are still on.
void QuestAccept::onAcceptBufEnchantConfirmCallback(bool ok)
{
    if (!ok) {
        return;
    }
    // Checked again after the confirmation, as the issue may have been withdrawn or changed while
    // that window was open.
    const std::shared_ptr<QuestIssueOne> pIssue = QuestIssueManager::getInstance().getIssueByID(m_questID);
    if (!pIssue || !pIssue->isAcceptable()) {
        return;
    }
    const std::uint64_t uid = pIssue->getIssueUID();
    const GmClProto::t_QuestIssueUID issueUID(static_cast<std::uint32_t>(uid >> 32),
                                              static_cast<std::uint32_t>(uid));
    GmClProto::t_SelectMercenaryInfo mercenary;
    mercenary.cuid = toCUID(m_mercenary.getCUID());
    mercenary.update_time = static_cast<std::uint32_t>(m_mercenary.getUpdateTime());
    const int chosen = m_pEnchantBonus->getBufEnchantFlg();
    const Characters nearby = m_pEnchantBonus->getNearbyCharacters();
    // Any view mode other than the own one is sent as a community request. That kind matters again
    // in onNetworkEventAccept, where it decides who reports the result.
    const bool sent = QuestManager::getInstance().sendQuestAccept(
        m_viewMode == kViewMode_Own ? kRequestKindOwn : kRequestKindCommunity, issueUID,
        GmClProto::t_FieldUID(), mercenary, m_questID, m_cuid, m_relation, chosen,
        m_pEnchantBonus->getFreeEnchantFlg() & chosen, nearby);
    // Without a connection nothing was sent: the buttons stay on.
    if (!sent) {
        return;
    }
    m_isBusy = true;
    enableBtnComponent(false);
    m_answer.sent([this] { callbackBtnAcceptError(); });
    // Placed after the check on sent, so the friend request for the nearby characters goes out
    // only together with an accept.
    FeaturePorts::get<LocationBonusPort>().requestGpsPlayerFriendListAdd(nearby);
}

// Joins the texts with a line break after each, the last included: "a" and "b" become two full
// lines. The pop-up has no buttons, and the callback is where callers turn their own buttons on
// again.
void QuestAccept::showServerTexts(const std::vector<std::string>& texts, NotifyWindow::Callback callback)
{
    std::string message;
    for (const std::string& text : texts) {
        message += text + "\n";
    }
    NotifyWindow::Parameter parameter;
    parameter.windowType = NotifyWindow::kNotifyWindowType_Normal;
    parameter.buttonType = NotifyWindow::kButtonType_None;
    NotifyWindow::PopUpMessage(message, parameter, std::move(callback));
}

// Takes the answer to sendConditionCheck. Either result ends the wait; a pass closes the window,
// and a refusal shows the server's reasons, with the buttons staying off until that message is
// closed.
void QuestAccept::onNetworkEventAcceptableCheck(engine::Ref* pObject)
{
    const auto* pAnswer = dynamic_cast<const QuestAcceptConditionCheckResponse*>(pObject);
    if (!pAnswer) {
        return;
    }
    m_isBusy = false;
    m_answer.answered();
    if ((pAnswer->result & kResultBitPassed) != 0) {
        closeUI();
        return;
    }
    std::vector<std::string> texts;
    for (const auto& string : pAnswer->result_message) {
        // Copied by its range, so the length comes from the container and not from a terminating
        // zero.
        texts.emplace_back(string.data.begin(), string.data.end());
    }
    const engine::RefPtr<QuestAccept> pKept(this);
    showServerTexts(texts,
                    [pKept](NotifyWindow::NotifyWindowButtonAction) { pKept->enableBtnComponent(true); });
}

// The quest board handles the answers of its own accepts; the others, and every answer while no
// board is open, come back here so that the window never stays busy. A refusal the opener reports is
// left to it.
void QuestAccept::onNetworkEventAccept(engine::Ref* pObject)
{
    const auto* pAnswer = dynamic_cast<const QuestAcceptResponse*>(pObject);
    const bool boardAnswers =
        pAnswer && pAnswer->request_kind == kRequestKindOwn && gui::WindowManager::searchWindow<QuestBoard>();
    // With m_isBusy unset this window awaits no accept, so an answer to someone else's request is
    // ignored.
    if (!pAnswer || !m_isBusy || boardAnswers) {
        return;
    }
    m_isBusy = false;
    m_answer.answered();
    // After a pass the buttons stay off, so the same quest cannot be sent a second time from here.
    if ((pAnswer->result_bit & kResultBitPassed) != 0) {
        return;
    }
    // The busy state is already cleared at this point, so the back key works again although the
    // buttons stay off.
    if (m_isRefusalReportedByOpener && pAnswer->request_kind == kRequestKindCommunity) {
        return;
    }
    const engine::RefPtr<QuestAccept> pKept(this);
    showServerTexts(quest::toStrings(pAnswer->result_message),
                    [pKept](NotifyWindow::NotifyWindowButtonAction) { pKept->callbackBtnAcceptError(); });
}

// The shared way back after a wait that ended without a usable answer or after a refused accept:
// it clears the busy state, cancels m_answer and turns the buttons on.
void QuestAccept::callbackBtnAcceptError()
{
    m_isBusy = false;
    m_answer.cancel();
    enableBtnComponent(true);
}

void QuestAccept::onTapClose(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (!m_isBusy) {
        closeUI();
    }
}

// The back key is used up here even while a request is under way; it then informs the event
// handlers but does not close. Other keys, and a null event, go to the base class.
void QuestAccept::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
        if (!m_isBusy) {
            closeUI();
        }
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

void QuestAccept::onTapDetail(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (m_isBusy || !DefaultFrontHUD::isInitialize()) {
        return;
    }
    DefaultFrontHUD::getInstance()->openQuestDetail(QuestDetailViewInfo::create(m_questID));
}

void QuestAccept::onTapRewardArea(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    onTapRewardIcon();
}

// Shared by the icons, the grid and the area button, so a tap anywhere on the rewards has the same
// result: the stamp window for a stamp quest, otherwise the reward detail laid over this window's
// rectangle.
void QuestAccept::onTapRewardIcon()
{
    const std::shared_ptr<QuestSrcOne> pSrc = QuestSrcManager::getInstance().getSrcOne(m_questID);
    if (pSrc && pSrc->isStampReward()) {
        QuestAcceptStampWindow::createOrOpen(m_questID);
        return;
    }
    auto pParam = std::make_shared<QuestAcceptRewardDetail::CreateParam>();
    pParam->rect = getLayoutRect();
    pParam->questID = m_questID;
    QuestAcceptRewardDetail::createOrOpen(pParam);
}

// A new issue list can make the shown quest outdated, so the window closes, except while a quest
// is active.
void QuestAccept::onUpdateIssueData(engine::Ref* /*pObject*/)
{
    if (!QuestManager::getInstance().isActiveQuest()) {
        closeUI();
    }
}

// Connects the reward data to the grid and tells it how to make and measure cells. The cell
// function and the tap handlers hold a bare this, so unbindGrid has to remove them in onExit.
void QuestAccept::bindGrid()
{
    m_pGridReward->setDataContainer(m_pRewardData);
    // setReward may have filled the data while the grid was not bound to it, as it does during
    // init.
    m_pGridReward->invalidateContainer();
    const engine::RefPtr<QuestAccept> pKept(this);
    m_pGridReward->setCreateRenderComponentFunc([this](gui::Scroller::ComponentPtr& pRecycled,
                                                       gui::Scroller::DataContainerPtr& pData,
                                                       std::uint32_t index) -> gui::Scroller::ComponentPtr {
        const auto pRewards = std::dynamic_pointer_cast<RewardData>(pData);
        // The grid may ask for an index the refilled data no longer has; null then means no cell.
        if (!pRewards || index >= pRewards->data.size()) {
            return nullptr;
        }
        const QuestRewardSrcBase& reward = *pRewards->data[index];
        const auto onTap = [this] { onTapRewardIcon(); };
        // A recycled icon is set up for the new reward instead of making another. If that fails,
        // the cell stays empty rather than showing the old reward.
        if (const auto pIcon = std::dynamic_pointer_cast<QuestRewardIconBoard>(pRecycled)) {
            return pIcon->setup(QuestRewardIconBoard::createParam(reward, onTap)) ? pIcon : nullptr;
        }
        QuestRewardIconBoard* pIcon = QuestRewardIconBoard::create(reward, onTap);
        if (pIcon) {
            pIcon->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        }
        return cc_make_shared<gui::Component>(pIcon);
    });
    m_pGridReward->setCalculateContentSizeFunc(
        [](const engine::Vec2& origin, gui::Scroller::DataContainerPtr& /*pData*/, std::uint32_t /*index*/) {
            return engine::Rect(origin.x, origin.y, kRewardIconSize, kRewardIconSize);
        });
}

void QuestAccept::unbindGrid()
{
    m_pGridReward->setDataContainer(std::shared_ptr<ScrollDataContainer>());
    m_pGridReward->setCreateRenderComponentFunc(nullptr);
    m_pGridReward->setCalculateContentSizeFunc(nullptr);
}

// Binds the grid, starts the updates and adds the handlers and listeners. onExit undoes each of
// these, so whatever is added here needs its counterpart there.
void QuestAccept::onEnter()
{
    MenuContentWindow::onEnter();
    bindGrid();
    scheduleUpdate();
    m_pBtnRoom->addEventHandler(this, static_cast<EventAction>(&QuestAccept::onTapRoom),
                                gui::kEvent_TouchUpInside, nullptr);
    m_pBtnGo->addEventHandler(this, static_cast<EventAction>(&QuestAccept::onTapGo),
                              gui::kEvent_TouchUpInside, nullptr);
    m_pBtnNo->addEventHandler(this, static_cast<EventAction>(&QuestAccept::onTapClose),
                              gui::kEvent_TouchUpInside, nullptr);
    m_pBtnDetailNew->addEventHandler(this, static_cast<EventAction>(&QuestAccept::onTapDetail),
                                     gui::kEvent_TouchUpInside, nullptr);
    m_pBtnRewardArea->addEventHandler(this, static_cast<EventAction>(&QuestAccept::onTapRewardArea),
                                      gui::kEvent_TouchUpInside, nullptr);
    m_pGridReward->addEventHandler(this, static_cast<EventAction>(&QuestAccept::onTapRewardArea),
                                   gui::kEvent_TouchUpInside, nullptr);
    // The listeners go in onExit, before the window can go.
    QuestManager::event[kQuestEventAcceptConditionCheck].addEventListener(
        this, [this](engine::Ref* pObject) { onNetworkEventAcceptableCheck(pObject); });
    QuestManager::event[kQuestEventIssueList].addEventListener(
        this, [this](engine::Ref* pObject) { onUpdateIssueData(pObject); });
    QuestManager::event[kQuestEventAccept].addEventListener(
        this, [this](engine::Ref* pObject) { onNetworkEventAccept(pObject); });
}

// Takes off the listeners and handlers first, so that closing the other windows below cannot call
// back into this one. The base class comes last, in reverse of onEnter.
void QuestAccept::onExit()
{
    QuestManager::event[kQuestEventAccept].removeEventListener(this);
    QuestManager::event[kQuestEventIssueList].removeEventListener(this);
    QuestManager::event[kQuestEventAcceptConditionCheck].removeEventListener(this);
    // The removal names the same target, method and event as the addition in onEnter, so each
    // button has to be paired with the handler it was given there.
    const auto remove = [this](gui::Component* pButton,
                               void (QuestAccept::*pHandler)(gui::Component*, gui::EventArgs*)) {
        pButton->removeEventHandler(this, static_cast<EventAction>(pHandler), gui::kEvent_TouchUpInside);
    };
    remove(m_pBtnRoom.get(), &QuestAccept::onTapRoom);
    remove(m_pBtnGo.get(), &QuestAccept::onTapGo);
    remove(m_pBtnNo.get(), &QuestAccept::onTapClose);
    remove(m_pBtnDetailNew.get(), &QuestAccept::onTapDetail);
    remove(m_pBtnRewardArea.get(), &QuestAccept::onTapRewardArea);
    remove(m_pGridReward.get(), &QuestAccept::onTapRewardArea);
    terminate();
    // From here on, the windows that can lie over this one are closed with it, so that none is
    // left showing a quest whose window has gone.
    FeaturePorts::get<SixthSenseViewPort>().closeRewardDetail();
    FeaturePorts::get<LocationBonusPort>().closeGpsBoard();
    DefaultFrontHUD::closeQuestDetail();
    gui::WindowManager::executeCloseWindow<QuestRoomSelect>();
    gui::WindowManager::executeCloseWindow<QuestAcceptEnchantConfirm>();
    gui::WindowManager::executeCloseWindow<QuestAcceptRewardDetail>();
    gui::WindowManager::executeCloseWindow<QuestItemDetail>();
    FeaturePorts::get<EquipmentViewPort>().closeDetailWindow();
    gui::WindowManager::executeCloseWindow<QuestAcceptStampWindow>();
    unscheduleUpdate();
    // The waiting callback holds a bare this and must not run once the window has left.
    m_answer.cancel();
    // The confirmation's callback holds a counted reference to this window, so it is cleared along
    // with the rest.
    QuestAcceptConfirmDeparture::clear();
    unbindGrid();
    MenuContentWindow::onExit();
}

void QuestAccept::terminate()
{
    m_pEnchantBonus->remove();
}

} // namespace jqv
