/*
 * Runs the intermission countdown by polling. Each update calls setupTimer, which compares the
 * state's rest time with the count last shown and lets setupCount build and animate new digits.
 * m_counting blocks the next count until onCountEndActionClear ends the current one. The digit
 * pictures are requested in onEnter, and no count starts before all of them are cached. At zero,
 * setupTimer asks the quest manager for the next state and dispatches the time-out event.
 */
#include "quest_gui/intermission/QuestIntermissionHUD.h"

#include "engine/base/WeakRef.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/WindowFactory.h"
#include "hud/DefaultBackHUD.h"
#include "hud/effect/NoticeEffect.h"
#include "quest/QuestManager.h"
#include "quest/QuestStateIntermission.h"
#include "quest_gui/result/QuestEndWipeEffect.h"
#include "resource/ResourceManager.h"
#include "resource/resources/TextureResource.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

#include <cstdio>

namespace jqv {

namespace {

constexpr int kTopCentre =
    static_cast<int>(gui::Anchor::kTop) | static_cast<int>(gui::Anchor::kHorizontalCenter);
constexpr int kVerticalCentre = static_cast<int>(gui::Anchor::kVerticalCenter);
// The hop is two moves of 0.05 seconds, up and down, so it ends together with the 0.1 seconds of
// growing.
constexpr float kHopHeight = 60.0f;
constexpr float kHopSeconds = 0.05f;
constexpr float kGrowSeconds = 0.1f;
constexpr float kGrowRate = 2.2f;
constexpr float kAppearSeconds = 0.08f;
constexpr float kShowSeconds = 0.4f;
constexpr float kBeforeFadeSeconds = 0.2f;
constexpr float kFadeSeconds = 0.25f;
constexpr float kStartScale = 0.4f;

// Null both without an active quest and when the quest is in another state; callers take either as
// nothing to do.
QuestStateIntermission* activeIntermission()
{
    QuestOne* pQuest = QuestManager::getInstance().getActiveQuestOne();
    return pQuest ? dynamic_cast<QuestStateIntermission*>(pQuest->getQuestState()) : nullptr;
}

NoticeEffect* backHudNotice()
{
    return DefaultBackHUD::isInitialize() ? DefaultBackHUD::getInstance()->getNoticeEffect() : nullptr;
}

} // namespace

QuestIntermissionHUD* QuestIntermissionHUD::create()
{
    auto* pHud = new QuestIntermissionHUD();
    return engine::finishCreate(pHud, pHud->init());
}

std::string QuestIntermissionHUD::digitPath(int digit)
{
    char path[64];
    std::snprintf(path, sizeof(path), kDigitPicture, digit);
    return path;
}

bool QuestIntermissionHUD::init()
{
    if (!gui::Component::init()) {
        return false;
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pRoot || !initComponent()) {
        return false;
    }
    // Taken before any animation moves the group, since setupCount returns it to this place for
    // each count.
    m_basePosition = m_pGroupCount->getPosition();
    // Creation fails when no intermission is active. No digits are ready yet, so this call cannot
    // start a count.
    if (!setupTimer()) {
        return false;
    }
    setAnchor(kTopCentre);
    setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    addChildComponent(m_pRoot.get());
    return true;
}

bool QuestIntermissionHUD::initComponent()
{
    m_pGroupCount = m_pRoot->findChildComponentByName<gui::Group>(kCountGroupName);
    return m_pGroupCount != nullptr;
}

void QuestIntermissionHUD::onEnter()
{
    gui::Component::onEnter();
    for (int digit = 0; digit < kDigitCount; ++digit) {
        ResourceManager::load<TextureResource>(
            digitPath(digit), engine::weakCallback(this, &QuestIntermissionHUD::onLoadCompleteNumber));
    }
    // The parent is known only once the HUD has been attached, so the root is sized here and not
    // in init.
    if (const engine::Node* pParent = getParent()) {
        m_pRoot->setContentSize(pParent->getContentSize());
    }
    addBeginTelop();
    scheduleUpdate();
    GestureEventLayer::event[GestureEventLayer::kEventType_Tap].addEventListener(
        this, engine::weakCallback(this, &QuestIntermissionHUD::onTapCountSkip));
    if (GestureEventLayer::isInitialize()) {
        GestureEventLayer::getInstance()->enableEventArea(GestureEventLayer::kEventAreaType_CountSkip);
    }
}

void QuestIntermissionHUD::onExit()
{
    // The tap event is static and can be used without an instance, but the event area needs the
    // layer, which may already be gone.
    if (GestureEventLayer::isInitialize()) {
        GestureEventLayer::getInstance()->disableEventArea(GestureEventLayer::kEventAreaType_CountSkip);
    }
    GestureEventLayer::event[GestureEventLayer::kEventType_Tap].removeEventListener(this);
    unscheduleUpdate();
    if (NoticeEffect* pNotice = backHudNotice()) {
        pNotice->remove();
    }
    gui::Component::onExit();
}

void QuestIntermissionHUD::update(float dt)
{
    gui::Component::update(dt);
    setupTimer();
}

void QuestIntermissionHUD::addBeginTelop()
{
    QuestOne* pQuest = QuestManager::getInstance().getActiveQuestOne();
    QuestStateIntermission* pState = activeIntermission();
    NoticeEffect* pNotice = backHudNotice();
    // A non-null pState implies a non-null pQuest, so pState has to be tested before pQuest is
    // used.
    if (!pState || !pNotice || pQuest->getTelopIDSuccessEnd().getValue() == 0) {
        return;
    }
    // The suffix selects the begin telop; onCountFadeOut uses "_e" for the end one.
    pNotice->addTelop({pState->getTelopID().toString() + "_b", pState->getSoundID(), nullptr});
}

void QuestIntermissionHUD::onLoadCompleteNumber(const std::shared_ptr<Resource>& /*pResource*/)
{
    // Runs for each digit that reports back, and the flag stays true only once all ten pictures
    // are cached. If one never arrives it stays false, which setupTimer allows for at zero.
    m_numbersReady = true;
    for (int digit = 0; digit < kDigitCount; ++digit) {
        if (!ResourceManager::isCached(digitPath(digit))) {
            m_numbersReady = false;
            return;
        }
    }
}

bool QuestIntermissionHUD::setupTimer()
{
    QuestStateIntermission* pState = activeIntermission();
    if (!m_pGroupCount || !pState) {
        return false;
    }
    // When the rest falls from 1 to 0, m_shownCount is still 1, so the 0 is shown first and the
    // quest moves on only after its animation has cleared m_counting. m_shownCount starts at 0, so
    // a rest of 0 from the outset moves on without showing a count.
    const std::int64_t rest = pState->getRestTime();
    // Zero moves the quest on even when the digits never load: only the count itself waits for them.
    if (rest == 0 && (m_shownCount == 0 || !m_numbersReady) && !m_counting) {
        // While the end wipe plays, the next state is not requested from here, but the time-out
        // event is still dispatched.
        if (!QuestEndWipeEffect::isEndWipePlay()) {
            QuestManager::getInstance().sendNextQuestState();
        }
        QuestManager::event[kQuestEventIntermissionTimeOut].dispatch(nullptr);
        return true;
    }
    // Changes during an animation wait for a later update, which shows the current rest: if it
    // fell from 5 to 3 meanwhile, 4 is skipped.
    if (m_counting || !m_numbersReady) {
        return true;
    }
    if (static_cast<std::int64_t>(m_shownCount) != rest) {
        setupCount(static_cast<unsigned>(rest));
    }
    return true;
}

void QuestIntermissionHUD::setupCount(unsigned count)
{
    m_shownCount = count;
    m_counting = true;
    // The digits come highest first, so 12 adds the picture of 1 and then of 2. One that cannot be
    // made is skipped and the others still show.
    for (const char digit : std::to_string(count)) {
        gui::Image* pImage = gui::Image::create(digitPath(digit - '0'));
        if (!pImage) {
            continue;
        }
        pImage->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        pImage->setAnchor(kVerticalCentre);
        m_pGroupCount->addChildComponent(pImage);
    }
    m_pGroupCount->setupAlign();
    // A tap can cut the previous animation off halfway, so opacity, scale and position are all
    // reset.
    m_pGroupCount->setOpacity(0);
    m_pGroupCount->setScale(kStartScale);
    m_pGroupCount->setPosition(m_basePosition);

    // The entrance takes 0.1 seconds, onCountFadeOut runs at 0.5, the fade starts at 0.7 and the
    // clear comes at 0.95, just under the one second a count lasts.
    m_pGroupCount->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::Sequence::create(
                                    {engine::MoveBy::create(kHopSeconds, engine::Vec2(0.0f, kHopHeight)),
                                     engine::MoveBy::create(kHopSeconds, engine::Vec2(0.0f, -kHopHeight))}),
                                engine::Ease::create(engine::EaseKind::In,
                                                     engine::ScaleTo::create(kGrowSeconds, 1.0f), kGrowRate),
                                engine::FadeIn::create(kAppearSeconds)}),
         engine::Delay::create(kShowSeconds),
         engine::Call::create(engine::weakCallback(this, &QuestIntermissionHUD::onCountFadeOut)),
         engine::Delay::create(kBeforeFadeSeconds), engine::FadeOut::create(kFadeSeconds),
         engine::Call::create(engine::weakCallback(this, &QuestIntermissionHUD::onCountEndActionClear))}));
}

void QuestIntermissionHUD::onCountFadeOut()
{
    QuestStateIntermission* pState = activeIntermission();
    NoticeEffect* pNotice = backHudNotice();
    if (m_shownCount != 0 || !pState || !pState->isTimeOut() || m_telopShown ||
        pState->getTelopID().getValue() == 0) {
        return;
    }
    // Set even without a notice effect, so the end telop is attempted only once.
    m_telopShown = true;
    if (pNotice) {
        pNotice->addTelop({pState->getTelopID().toString() + "_e", MultiID(), nullptr});
    }
}

void QuestIntermissionHUD::onCountEndActionClear()
{
    m_counting = false;
    // Needed when a tap ends the count early: the old sequence would otherwise run on and clear
    // the digits of the next count.
    m_pGroupCount->stopAllActions();
    m_pGroupCount->removeAllChildComponents();
    m_pGroupCount->removeAllChildren();
}

void QuestIntermissionHUD::onTapCountSkip(GestureEventLayer::EventAreaType area)
{
    if (area != GestureEventLayer::kEventAreaType_CountSkip) {
        return;
    }
    QuestStateIntermission* pState = activeIntermission();
    // The last second cannot be skipped, so a tap never takes the count to zero.
    if (!pState || pState->getRestTime() <= 1) {
        return;
    }
    // Clearing comes first because setupTimer starts no count while m_counting is set; with it
    // cleared, the reduced time shows at once instead of after the running animation.
    onCountEndActionClear();
    pState->addUserAddTimeCnt();
    setupTimer();
}

} // namespace jqv
