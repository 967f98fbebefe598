/*
 * Builds and refreshes one quest row: its name, target picture, marks, difficulty, reward icon and
 * the numbers of its accept conditions. A refresh runs through updateDisplay, which looks the
 * quest up again by m_questID and hides marks before showing the ones that apply. Two or more
 * marks in the same place share it by fading in and out in turn, with timing from one common
 * helper. Every condition owns two number groups, one in the right corner for a condition met and
 * one over the row for one not met. Quest events call the same refresh while the row is entered.
 */
#include "quest_gui/board/QuestBoardListItem.h"

#include "engine/base/WeakRef.h"
#include "field_avatar/AvatarTrippleID.h"
#include "gui/ActionFactory.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/IActionSpawner.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/WindowFactory.h"
#include "quest/QuestDisplay.h"
#include "quest/QuestHistoryManager.h"
#include "quest/QuestIssueManager.h"
#include "quest/QuestManager.h"
#include "quest/QuestSrcManager.h"
#include "quest/port/QuestOwnerPort.h"
#include "quest_gui/DifficultyGroup.h"
#include "quest_gui/icon/QuestRewardIconBoard.h"
#include "sprite/Sprite.h"
#include "sprite/color/JQVColor.h"
#include "system/localize/LocalizeText.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

#include <array>
#include <climits>
#include <cstdio>

namespace jqv {

namespace {

// The order in which the condition numbers are built and also take their turns.
constexpr std::array<int, 3> kConditionKinds = {
    QuestBoardListItem::AcceptNumComponent::kKindOverallPower,
    QuestBoardListItem::AcceptNumComponent::kKindBattlePoint,
    QuestBoardListItem::AcceptNumComponent::kKindMoney,
};
constexpr int kQuestKindWithIcon = 2;
constexpr int kNpcUpperID = 100;
constexpr float kRightSideGap = 2.0f;
constexpr float kCoverGap = 4.0f;
constexpr std::uint8_t kOpaque = 255;

// Formats into 128 bytes, so a longer result is cut to 127 characters; snprintf still ends it with
// a null.
template <class... Args> std::string format(const char* pattern, Args... args)
{
    std::array<char, 128> text{};
    std::snprintf(text.data(), text.size(), pattern, args...);
    return text.data();
}

std::shared_ptr<QuestSrcOne> srcOf(int questID)
{
    return QuestSrcManager::getInstance().getSrcOne(questID);
}

// The picture a "quest_texts" entry names; null when it names none that loads.
gui::Image* textPicture(const char* key, int kind)
{
    // The entry name is built from the kind, so with kind 1 a key ending in ".%02d" becomes one
    // ending in ".01".
    const std::string path = LocalizeText::get("quest_texts", format(key, kind)).string_value();
    return path.empty() ? nullptr : gui::Image::create(path);
}

// Turn-taking repeats forever, so hiding alone would leave the fade running on an unseen mark.
void hideAndStop(gui::Component* pMark)
{
    pMark->setVisible(false);
    pMark->stopAllActions();
}

} // namespace

QuestBoardListItem::AcceptNumComponent::AcceptNumComponent(gui::Component* pWindow, const Info& info)
{
    init(pWindow, info);
}

// m_info has to be set before the two groups are created, as createGroup picks the head and unit
// pictures by its kind. updateInfo comes last because it needs both groups to exist.
void QuestBoardListItem::AcceptNumComponent::init(gui::Component* pWindow, const Info& info)
{
    m_pWindow = pWindow;
    m_info = info;
    createComponentOfRightSide();
    createComponentOfCover();
    updateInfo(info);
}

// Makes a hidden row of head picture, number and unit picture, and gives the number back through
// pNumber so updateInfo can change it later. The group sizes itself to its parts.
gui::Group*
QuestBoardListItem::AcceptNumComponent::createGroup(const char* head, const char* sheet, const char* unit,
                                                    engine::RefPtr<gui::BMFontLabelNumber>& pNumber) const
{
    gui::Group* pGroup = gui::Group::create();
    pGroup->setVisible(false);
    pGroup->setAutoSize(true);
    pGroup->setAlign(gui::Group::kAlignHorizontal);
    // A picture that did not load is null and is left out, and the group is made without it.
    const auto place = [pGroup](gui::Component* pPart) {
        if (pPart) {
            pPart->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
            pPart->setAnchor(gui::Anchor::kVerticalCenter);
            pGroup->addChildComponent(pPart);
        }
    };
    place(textPicture(head, m_info.kind));
    pNumber = gui::BMFontLabelNumber::create(0, sheet);
    place(pNumber.get());
    place(textPicture(unit, m_info.kind));
    return pGroup;
}

void QuestBoardListItem::AcceptNumComponent::createComponentOfRightSide()
{
    m_pRightSide = createGroup("quest_record_accept_num_offrightside_head.%02d",
                               "gui/quest/board/statusnumber/statusnumber01_0/statusnumber01_0.bss",
                               "quest_record_accept_num_offrightside_unit.%02d", m_pRightSideNumber);
    m_pRightSide->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
    m_pRightSide->setGap(kRightSideGap);
    m_pRightSide->setAnchor(EnumFlags<gui::Anchor>(gui::Anchor::kRight) | gui::Anchor::kBottom);
    // The corner group goes into a group of the layout; if the layout lacks it, the corner group
    // exists but is attached to nothing.
    if (auto* pParent = m_pWindow->findChildComponentByName<gui::Group>("groupNumberRightSide")) {
        pParent->addChildComponent(m_pRightSide.get());
    }
}

void QuestBoardListItem::AcceptNumComponent::createComponentOfCover()
{
    m_pCover = createGroup("quest_record_accept_num_offcover_head.%02d",
                           "gui/quest/board/statusnumber/statusnumber02_0/statusnumber02_0.bss",
                           "quest_record_accept_num_offcover_unit.%02d", m_pCoverNumber);
    m_pCover->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_pCover->setGap(kCoverGap);
    m_pCover->setAnchor(gui::Anchor::kCenter);
    m_pWindow->addChildComponent(m_pCover.get());
}

// Both groups show the minimum held in the info, not the player's own value. They are realigned
// afterwards because the number's width changes with its digits.
void QuestBoardListItem::AcceptNumComponent::updateInfo(const Info& info)
{
    m_info = info;
    for (const auto& pNumber : {m_pRightSideNumber, m_pCoverNumber}) {
        if (pNumber) {
            pNumber->setNumber(m_info.minimum, true);
        }
    }
    m_pRightSide->setupAlign();
    m_pCover->setupAlign();
}

std::int32_t QuestBoardListItem::AcceptNumComponent::currentValue(int kind)
{
    const QuestOwnerPort& owner = FeaturePorts::get<QuestOwnerPort>();
    switch (kind) {
    case kKindOverallPower:
        return owner.getOverallPower();
    case kKindBattlePoint:
        return owner.getBattlePoint();
    case kKindMoney:
        // Money is unsigned and can exceed the signed range: 3000000000 is held at 2147483647
        // here, where a plain cast would come out negative and fail a positive minimum.
        return static_cast<std::int32_t>(std::min<std::uint32_t>(owner.getMoney(), INT_MAX));
    default:
        return 0;
    }
}

// True for a condition that exists and is met. With a minimum of 50, a value of 60 passes and 40
// doesn't; a minimum of 0 means no condition and shows nothing.
bool QuestBoardListItem::AcceptNumComponent::isVisibledOfRightSide() const
{
    return srcOf(m_info.questID) && m_info.minimum != 0 && m_info.current >= m_info.minimum;
}

// The counterpart for a condition not met, but only when the quest can't be accepted. A value
// below the minimum on an acceptable quest therefore shows neither group.
bool QuestBoardListItem::AcceptNumComponent::isVisibledOfCover() const
{
    const std::shared_ptr<QuestIssueOne> pIssue =
        QuestIssueManager::getInstance().getIssueByID(m_info.questID);
    return pIssue && srcOf(m_info.questID) && m_info.minimum != 0 && !pIssue->isAcceptable() &&
           m_info.current < m_info.minimum;
}

// Sets the result of the test, so it hides the group when the condition isn't met.
void QuestBoardListItem::AcceptNumComponent::visibledOnOfRightSide()
{
    m_pRightSide->setVisible(isVisibledOfRightSide());
}

void QuestBoardListItem::AcceptNumComponent::visibledOnOfCover()
{
    m_pCover->setVisible(isVisibledOfCover());
}

void QuestBoardListItem::AcceptNumComponent::visibledOffOfRightSide()
{
    m_pRightSide->setVisible(false);
}

void QuestBoardListItem::AcceptNumComponent::visibledOffOfCover()
{
    m_pCover->setVisible(false);
}

void QuestBoardListItem::AcceptNumComponent::stopAllActionOfRightSide()
{
    m_pRightSide->stopAllActions();
}

void QuestBoardListItem::AcceptNumComponent::stopAllActionOfCover()
{
    m_pCover->stopAllActions();
}

QuestBoardListItem* QuestBoardListItem::create(const CreateInfo& info)
{
    auto* pItem = new QuestBoardListItem();
    return engine::finishCreate(pItem, pItem->init(info));
}

// The parts are found before updateInfo runs, because the setup steps use them without testing for
// null.
bool QuestBoardListItem::init(const CreateInfo& info)
{
    if (!gui::Component::init()) {
        return false;
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pRoot || !initComponent(info)) {
        return false;
    }
    setContentSize(m_pRoot->getContentSize());
    setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    addChildComponent(m_pRoot.get());
    updateInfo(info);
    return true;
}

bool QuestBoardListItem::initComponent(const CreateInfo& info)
{
    gui::Component& root = *m_pRoot;
    m_pBtnBG = root.findChildComponentByName<gui::Button>("btnBG");
    m_pGroupName = root.findChildComponentByName<gui::Group>("groupName");
    m_pImageTarget = root.findChildComponentByName<gui::Image>("imageTarget");
    m_pImageClear = root.findChildComponentByName<gui::Image>("imageClear");
    m_pImageNew = root.findChildComponentByName<gui::Image>("imageNew");
    m_pLabelQuestName = root.findChildComponentByName<gui::Label>("labelQuestName");
    m_pGroupBase = root.findChildComponentByName<gui::Group>("groupBase");
    m_pGroupDifficulty = root.findChildComponentByName<gui::Group>("groupDifficulty");
    m_pImageFriend = root.findChildComponentByName<gui::Image>("imageFriend");
    m_pImageClan = root.findChildComponentByName<gui::Image>("imageClan");
    m_pImageParty = root.findChildComponentByName<gui::Image>("imageParty");
    m_pGroupSpecialRuleBattle = root.findChildComponentByName<gui::Group>("groupSpecialRuleBattle");
    m_pGroupRewardIconBase = root.findChildComponentByName<gui::Group>("groupRewardIconBase");
    m_pImageKindIcon = root.findChildComponentByName<gui::Image>("imageKindIcon");
    const std::shared_ptr<QuestSrcOne> pSrc = srcOf(info.questID);
    // A row can't be made for a quest without source data, just as when a layout part is missing.
    if (!pSrc || !m_pBtnBG || !m_pGroupName || !m_pImageTarget || !m_pImageClear || !m_pImageNew ||
        !m_pLabelQuestName || !m_pGroupBase || !m_pGroupDifficulty || !m_pImageFriend || !m_pImageClan ||
        !m_pImageParty || !m_pGroupSpecialRuleBattle || !m_pGroupRewardIconBase || !m_pImageKindIcon) {
        return false;
    }
    for (const int kind : kConditionKinds) {
        m_acceptNumComponents.emplace_back(
            m_pRoot.get(), AcceptNumComponent::Info{info.questID, pSrc->getConditionMin(kind),
                                                    AcceptNumComponent::currentValue(kind), kind});
    }
    return true;
}

void QuestBoardListItem::updateInfo(const CreateInfo& info)
{
    // The ID and callbacks are read when the button is touched, so they take effect at once, while
    // m_touchEnabled is read in onEnter.
    m_questID = info.questID;
    m_touchEnabled = info.touchEnabled;
    m_touchCallback = info.touchCallback;
    m_holdCallback = info.holdCallback;
    // runAction leaves the root at opacity 0 before its entry plays, so a row used again is made
    // opaque here.
    m_pRoot->setOpacity(kOpaque);
    updateDisplay(nullptr);
}

void QuestBoardListItem::updateQuestID(int questID)
{
    m_questID = questID;
    updateDisplay(nullptr);
}

// Governs the new, clear, community and difficulty marks and the corner numbers. The name, target,
// rule marks, cover numbers and graying don't depend on it.
void QuestBoardListItem::setAddInfoView(bool view)
{
    m_addInfoView = view;
    updateDisplay(nullptr);
}

// Also the listener for quest events, whose object it ignores since the steps read the managers
// themselves.
void QuestBoardListItem::updateDisplay(engine::Ref* /*pObject*/)
{
    setupNew();
    setupClear();
    setupJoinView();
    setupQuestName();
    setupTargetImage();
    setupSpecialRuleMark();
    setupDifficulty();
    setupAcceptPointInfo();
}

void QuestBoardListItem::setupNew()
{
    const std::shared_ptr<QuestHistoryOne> pHistory =
        QuestHistoryManager::getInstance().getHistoryOne(m_questID);
    // A quest with no history entry counts as new.
    m_pImageNew->setVisible(m_addInfoView && (!pHistory || pHistory->getIsNew()));
}

void QuestBoardListItem::setupClear()
{
    // Hidden first, so that a return below leaves no stamp from an earlier state.
    m_pImageClear->setVisible(false);
    const std::shared_ptr<QuestHistoryOne> pHistory =
        QuestHistoryManager::getInstance().getHistoryOne(m_questID);
    const std::shared_ptr<QuestSrcOne> pSrc = srcOf(m_questID);
    if (!m_addInfoView || !pHistory || !pHistory->getIsClear() || !pSrc) {
        return;
    }
    const bool complete = QuestHistoryManager::getInstance().isStampComplete(m_questID);
    if (Sprite* pSprite = Sprite::create(quest::getStampPathBoard(pSrc->getStampIconID(), complete))) {
        m_pImageClear->setSprite(pSprite);
    }
    m_pImageClear->setVisible(true);
}

// Gives each mark an endless fade with a shifted start. Fewer than two marks get no action, as
// there is nothing to alternate with.
void QuestBoardListItem::takeTurns(const std::vector<gui::Component*>& marks)
{
    if (marks.size() < 2) {
        return;
    }
    float offset = 0.0f;
    for (gui::Component* pMark : marks) {
        // Starts transparent because a mark waits out its offset before the first fade-in.
        pMark->setOpacity(0);
        pMark->runAction(createActionByChangeInfo(static_cast<int>(marks.size()), offset));
    }
}

void QuestBoardListItem::setupJoinView()
{
    for (gui::Image* pMark : {m_pImageFriend.get(), m_pImageClan.get(), m_pImageParty.get()}) {
        hideAndStop(pMark);
    }
    const std::shared_ptr<QuestIssueOne> pIssue = QuestIssueManager::getInstance().getIssueByID(m_questID);
    if (!pIssue || !m_addInfoView) {
        return;
    }
    std::vector<gui::Component*> shown;
    const std::array<std::pair<bool, gui::Image*>, 3> marks = {{
        {pIssue->isFriend(), m_pImageFriend.get()},
        {pIssue->isClan(), m_pImageClan.get()},
        {pIssue->isParty(), m_pImageParty.get()},
    }};
    for (const auto& [set, pMark] : marks) {
        if (set) {
            pMark->setVisible(true);
            shown.push_back(pMark);
        }
    }
    takeTurns(shown);
}

// Shows the first pick-up reward, or for a quest of kind 2 without rewards the kind's picture. It
// returns the component whose width the name has to make room for, or null when nothing is shown.
gui::Component* QuestBoardListItem::setupRewardIcon()
{
    const QuestRewardSrc& reward = QuestIssueManager::getInstance().nextPickUpReward(m_questID);
    if (reward.rewards.empty()) {
        const std::shared_ptr<QuestSrcOne> pSrc = srcOf(m_questID);
        // setupQuestName calls this only after it has found the source data, so pSrc is not null
        // here.
        if (pSrc->getKind() != kQuestKindWithIcon) {
            return nullptr;
        }
        // With kind 2 the name comes out as icon_002.png.
        Sprite* pSprite = Sprite::create(format("gui/quest/board/icon/icon_%03d.png", pSrc->getKind()));
        if (!pSprite) {
            return nullptr;
        }
        m_pImageKindIcon->setSprite(pSprite);
        m_pImageKindIcon->setVisible(true);
        return m_pImageKindIcon.get();
    }
    const QuestRewardSrcBase& first = reward.rewards.front();
    // The icon is made once and afterwards only given new content, so the group gets no second
    // one.
    if (m_pRewardIcon) {
        m_pRewardIcon->setup(QuestRewardIconBoard::createParam(first, nullptr));
    } else {
        m_pRewardIcon = QuestRewardIconBoard::create(first, nullptr);
        if (m_pRewardIcon) {
            m_pRewardIcon->setAnchor(gui::Anchor::kTop);
            m_pGroupRewardIconBase->addChildComponent(m_pRewardIcon.get());
            m_pGroupRewardIconBase->setTouchEnabledForChildlen(false);
        }
    }
    m_pGroupRewardIconBase->setVisible(true);
    return m_pGroupRewardIconBase.get();
}

void QuestBoardListItem::setupQuestName()
{
    const std::shared_ptr<QuestSrcOne> pSrc = srcOf(m_questID);
    if (!pSrc) {
        return;
    }
    // setupRewardIcon shows at most one of these two and hides neither, so both are hidden
    // beforehand.
    m_pGroupRewardIconBase->setVisible(false);
    m_pImageKindIcon->setVisible(false);
    const gui::Component* pMeasured = setupRewardIcon();
    m_nameWidthAllowed = kNameWidth;
    if (pMeasured && pMeasured->getContentSize().width != 0.0f) {
        // With an icon 60 wide and a group gap of 4, the name loses 64 of its width.
        m_nameWidthAllowed = kNameWidth - (pMeasured->getContentSize().width + m_pGroupName->getGap());
    }
    // A scale from the previous name is taken back before the new text is measured.
    m_pLabelQuestName->setScale(1.0f);
    m_pLabelQuestName->setText(pSrc->getName());
    const float width = m_pLabelQuestName->getContentSize().width;
    if (width > m_nameWidthAllowed && width > 0.0f) {
        // A name 250 wide with 200 allowed is scaled by 0.8.
        m_pLabelQuestName->setScale(m_nameWidthAllowed / width);
    }
    m_pGroupName->setupAlign();
}

void QuestBoardListItem::setupTargetImage()
{
    const std::shared_ptr<QuestSrcOne> pSrc = srcOf(m_questID);
    if (!pSrc) {
        return;
    }
    const AvatarTrippleID id(pSrc->getImageID());
    // An upper ID of 99 takes the enm_ picture and 100 the npc_ one.
    const char* pPattern = id.getUpperID() < kNpcUpperID ? "icon/quest/enm_%s.png" : "icon/quest/npc_%s.png";
    if (Sprite* pSprite = Sprite::create(format(pPattern, id.toString().c_str()))) {
        m_pImageTarget->setSprite(pSprite);
    }
}

// Stops the endless turns on the marks before dropping them; onExit uses it too. The child list
// itself can be null, hence the test.
void QuestBoardListItem::removeSpecialRuleMark()
{
    if (const auto* pChildren = m_pGroupSpecialRuleBattle->getChildComponents()) {
        for (const auto& pChild : *pChildren) {
            pChild->stopAllActions();
        }
    }
    m_pGroupSpecialRuleBattle->removeAllChildComponents();
}

void QuestBoardListItem::setupSpecialRuleMark()
{
    removeSpecialRuleMark();
    const std::shared_ptr<QuestSrcOne> pSrc = srcOf(m_questID);
    if (!pSrc) {
        return;
    }
    std::vector<gui::Component*> marks;
    for (const int rule : pSrc->getSpecialRule()) {
        gui::Image* pMark = gui::Image::create(
            format("gui/quest/board/special_rule_battle/special_rule_battle_%02d.png", rule));
        // A rule without a loadable picture is left out of the turns as well, so no empty slot
        // appears in the cycle.
        if (!pMark) {
            continue;
        }
        pMark->setAnchor(EnumFlags<gui::Anchor>(gui::Anchor::kBottom) | gui::Anchor::kHorizontalCenter);
        pMark->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        m_pGroupSpecialRuleBattle->addChildComponent(pMark);
        marks.push_back(pMark);
    }
    takeTurns(marks);
}

void QuestBoardListItem::setupDifficulty()
{
    m_pGroupDifficulty->removeAllChildComponents();
    const std::shared_ptr<QuestSrcOne> pSrc = srcOf(m_questID);
    if (!m_addInfoView || !pSrc || !quest::isDifficultyView(pSrc->getDifficulty())) {
        return;
    }
    if (gui::Group* pStars = quest::createDifficultyGroup(pSrc->getDifficulty())) {
        m_pGroupDifficulty->addChildComponent(pStars);
    }
}

void QuestBoardListItem::refreshAcceptValues()
{
    for (AcceptNumComponent& component : m_acceptNumComponents) {
        AcceptNumComponent::Info info = component.getInfo();
        info.questID = m_questID;
        info.current = AcceptNumComponent::currentValue(info.kind);
        component.updateInfo(info);
    }
}

void QuestBoardListItem::setupAcceptPointInfo()
{
    // The values come first, since both visibility tests compare against them.
    refreshAcceptValues();
    setupAcceptPointInfoOfRightSide();
    setupAcceptPointInfoOfCover();
}

void QuestBoardListItem::setupAcceptPointInfoOfRightSide()
{
    // Every number is stopped and hidden before the early return, so turning the added info off
    // clears them.
    for (AcceptNumComponent& component : m_acceptNumComponents) {
        component.stopAllActionOfRightSide();
        component.visibledOffOfRightSide();
    }
    if (!srcOf(m_questID) || !m_addInfoView) {
        return;
    }
    for (AcceptNumComponent& component : m_acceptNumComponents) {
        component.visibledOnOfRightSide();
    }
    std::vector<gui::Component*> shown;
    // The outer loop fixes the order of the turns by kind, and the break lets in one group per
    // kind.
    for (const int kind : kConditionKinds) {
        for (AcceptNumComponent& component : m_acceptNumComponents) {
            if (component.getInfo().kind == kind && component.isVisibledOfRightSide()) {
                shown.push_back(component.getRightSide());
                break;
            }
        }
    }
    takeTurns(shown);
}

void QuestBoardListItem::setupAcceptPointInfoOfCover()
{
    for (AcceptNumComponent& component : m_acceptNumComponents) {
        component.stopAllActionOfCover();
        component.visibledOffOfCover();
    }
    const std::shared_ptr<QuestIssueOne> pIssue = QuestIssueManager::getInstance().getIssueByID(m_questID);
    if (!srcOf(m_questID) || !pIssue) {
        return;
    }
    // An acceptable quest of an event still in preparation is grayed too. This runs without
    // looking at m_addInfoView.
    const bool open = pIssue->isAcceptable() && !pIssue->isEventInPreparation();
    m_pGroupBase->setColor(open ? JQVColor::kDefaultColor : JQVColor::getColor("gray"));
    for (AcceptNumComponent& component : m_acceptNumComponents) {
        component.visibledOnOfCover();
    }
    std::vector<gui::Component*> shown;
    for (const int kind : kConditionKinds) {
        for (AcceptNumComponent& component : m_acceptNumComponents) {
            if (component.getInfo().kind == kind && component.isVisibledOfCover()) {
                shown.push_back(component.getCover());
                break;
            }
        }
    }
    takeTurns(shown);
}

// Called by runAction(float) after its delay, to bring back the numbers it hid.
void QuestBoardListItem::acntionOverallPowerView()
{
    setupAcceptPointInfo();
}

// One full turn is offset, fade in, hold, fade out and rest. With three marks and a step S the
// offsets are 0, S and 2S and the rests 2S, S and 0, so every cycle lasts 2S plus three fade times
// and the marks stay in step. offset is advanced by S for the next call.
engine::Action* QuestBoardListItem::createActionByChangeInfo(int count, float& offset)
{
    const float rest = static_cast<float>(count) * kChangeStepSeconds - kChangeStepSeconds - offset;
    engine::Sequence* pTurn = engine::Sequence::create({
        engine::Delay::create(offset),
        engine::FadeIn::create(kChangeFadeSeconds),
        engine::Delay::create(kChangeFadeSeconds),
        engine::FadeOut::create(kChangeFadeSeconds),
        engine::Delay::create(rest),
    });
    offset += kChangeStepSeconds;
    return engine::RepeatForever::create(pTurn);
}

// Plays the entry action alone, with args passed on to the spawner; QuestBoard puts the delay in
// them as text. The condition numbers are left alone, unlike in the overload below.
void QuestBoardListItem::runAction(const std::vector<std::string>& args)
{
    const gui::IActionSpawner* pSpawner = gui::ActionFactory::getActionSpawner(kEntryActionName);
    engine::FiniteTimeAction* pAction = pSpawner ? pSpawner->createAction(kEntrySeconds, &args) : nullptr;
    m_pRoot->setOpacity(0);
    if (pAction) {
        m_pRoot->runAction(pAction);
    }
}

// Hides the condition numbers for the entry and shows them after the delay. A delay of 0.08 goes
// to the spawner as "0.080000".
void QuestBoardListItem::runAction(float delay)
{
    m_pRoot->setVisible(true);
    m_pRoot->setOpacity(0);
    for (AcceptNumComponent& component : m_acceptNumComponents) {
        component.visibledOffOfRightSide();
        component.visibledOffOfCover();
    }
    const std::vector<std::string> args = {format("%f", delay)};
    const gui::IActionSpawner* pSpawner = gui::ActionFactory::getActionSpawner(kEntryActionName);
    engine::FiniteTimeAction* pEntry = pSpawner ? pSpawner->createAction(kEntrySeconds, &args) : nullptr;
    engine::FiniteTimeAction* pLater = engine::Sequence::create({
        engine::Delay::create(delay),
        engine::Call::create(engine::weakCallback(this, &QuestBoardListItem::acntionOverallPowerView)),
    });
    // Both run side by side, and without an entry action the timed return of the numbers still
    // runs.
    m_pRoot->runAction(pEntry ? engine::Spawn::create({pEntry, pLater}) : pLater);
}

void QuestBoardListItem::onEventCallBackBtnTouch(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (m_touchCallback) {
        m_touchCallback(m_questID);
    }
}

void QuestBoardListItem::onEventCallBackBtnTouchHold(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (m_holdCallback) {
        m_holdCallback(m_questID);
    }
}

void QuestBoardListItem::onEnter()
{
    gui::Component::onEnter();
    for (const QuestEventType type : {kQuestEventIssueList, kQuestEventCommunityJoinState}) {
        QuestManager::event.addEventListener(type, this,
                                             engine::weakCallback(this, &QuestBoardListItem::updateDisplay));
    }
    // A row not enabled for touch gets no handlers, so a touch does not reach its callbacks.
    if (m_touchEnabled) {
        m_pBtnBG->addEventHandler(this,
                                  static_cast<EventAction>(&QuestBoardListItem::onEventCallBackBtnTouch),
                                  gui::kEvent_TouchUpInside, nullptr);
        m_pBtnBG->addEventHandler(this,
                                  static_cast<EventAction>(&QuestBoardListItem::onEventCallBackBtnTouchHold),
                                  gui::kEvent_TouchHold, nullptr);
    }
}

void QuestBoardListItem::onExit()
{
    // Removed whatever m_touchEnabled says, since updateInfo may have changed it after onEnter.
    m_pBtnBG->removeEventHandler(this, static_cast<EventAction>(&QuestBoardListItem::onEventCallBackBtnTouch),
                                 gui::kEvent_TouchUpInside);
    m_pBtnBG->removeEventHandler(this,
                                 static_cast<EventAction>(&QuestBoardListItem::onEventCallBackBtnTouchHold),
                                 gui::kEvent_TouchHold);
    QuestManager::event.removeEventListener(kQuestEventCommunityJoinState, this);
    QuestManager::event.removeEventListener(kQuestEventIssueList, this);
    removeSpecialRuleMark();
    for (AcceptNumComponent& component : m_acceptNumComponents) {
        component.stopAllActionOfRightSide();
        component.stopAllActionOfCover();
    }
    for (gui::Image* pMark : {m_pImageFriend.get(), m_pImageClan.get(), m_pImageParty.get()}) {
        pMark->stopAllActions();
    }
    gui::Component::onExit();
}

} // namespace jqv
