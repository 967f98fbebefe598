/*
 * Runs the curtain that covers the change from a quest's intermission to its result. The animation
 * waits paused until the intermission times out, closes, asks once for the next quest state and
 * rests closed; update then polls for the result state and lets it open. Two flags mark closing
 * and opening as begun, and times read from the animation's labels tell when it counts as closed.
 * The result window follows along through two events, first kQuestEventEndWipePlay and then
 * kQuestEventEndWipeLoop, which are also sent when the curtain cannot be made.
 */
#include "quest_gui/result/QuestEndWipeEffect.h"

#include "engine/base/WeakRef.h"
#include "flash/player/FlashPlayer.h"
#include "flash/resource/FlashResource.h"
#include "flash/resource/FlashResourceDocument.h"
#include "flash/resource/FlashResourceFrame.h"
#include "flash/resource/FlashResourceLayer.h"
#include "flash/resource/FlashResourceMovieClip.h"
#include "hud/HUDLayoutManager.h"
#include "hud/LayoutLayerFrontEffect.h"
#include "quest/QuestHistoryManager.h"
#include "quest/QuestManager.h"
#include "quest/QuestSrcManager.h"
#include "quest/QuestStateIntermission.h"
#include "resource/ResourceManager.h"

namespace jqv {

namespace {

constexpr int kCentre = 48;
// The last moment of the curtain, just before its end, where it rests once open.
constexpr float kLastMomentMargin = 0.001f;

// Null both without an active quest and while the quest is in some other state, so callers use it
// as the test for being in the intermission.
QuestStateIntermission* activeIntermission()
{
    QuestOne* pQuest = QuestManager::getInstance().getActiveQuestOne();
    return pQuest ? dynamic_cast<QuestStateIntermission*>(pQuest->getQuestState()) : nullptr;
}

bool isActiveQuestInResult()
{
    QuestOne* pQuest = QuestManager::getInstance().getActiveQuestOne();
    return pQuest && pQuest->isStateResult();
}

} // namespace

engine::RefPtr<QuestEndWipeEffect> QuestEndWipeEffect::s_instance;

QuestEndWipeEffect* QuestEndWipeEffect::create()
{
    auto* pWipe = new QuestEndWipeEffect();
    return engine::finishCreate(pWipe, pWipe->init());
}

QuestEndWipeEffect::~QuestEndWipeEffect()
{
    // The callback targets this object, so a player still referenced elsewhere must not keep it.
    if (m_pPlayer) {
        m_pPlayer->setRepeatCallback(nullptr, nullptr);
    }
}

bool QuestEndWipeEffect::initialize()
{
    if (!s_instance) {
        s_instance = create();
    }
    return s_instance != nullptr;
}

QuestEndWipeEffect* QuestEndWipeEffect::getInstance()
{
    initialize();
    return s_instance.get();
}

void QuestEndWipeEffect::terminate()
{
    if (!s_instance) {
        return;
    }
    // The local reference keeps the wipe alive through its removal, which runs onExit. Clearing
    // s_instance first means that isInitialize already answers false during that removal.
    const engine::RefPtr<QuestEndWipeEffect> pWipe = s_instance;
    s_instance = nullptr;
    if (gui::Component* pParent = pWipe->getParentComponent()) {
        pParent->removeChildComponent(pWipe.get());
    } else {
        pWipe->removeFromParent();
    }
}

void QuestEndWipeEffect::addToFrontEffectLayer()
{
    // isInitialize has to be asked before getInstance, which would create the wipe.
    if (isInitialize() || !isEndWipePlay()) {
        return;
    }
    if (QuestEndWipeEffect* pWipe = getInstance()) {
        LayoutLayerFrontEffect::getInstance().addChildComponent(pWipe);
    }
}

bool QuestEndWipeEffect::isEndWipePlay()
{
    if (s_instance && s_instance->isFailed()) {
        return false;
    }
    QuestOne* pQuest = QuestManager::getInstance().getActiveQuestOne();
    if (!pQuest) {
        return false;
    }
    const std::shared_ptr<QuestSrcOne> pSrc = QuestSrcManager::getInstance().getSrcOne(pQuest->getQuestID());
    if (!pSrc) {
        return false;
    }
    if (const auto* pIntermission = dynamic_cast<QuestStateIntermission*>(pQuest->getQuestState());
        pIntermission && pIntermission->isReasonSuccess()) {
        // The recorded count is taken as not yet holding the clear in progress: with 4 clears on
        // record, the rewards of clear 5 decide whether there is a result worth a curtain.
        const int clearCount = QuestHistoryManager::getInstance().getHistoryClearCnt(pQuest->getQuestID());
        return !pSrc->isRewardEmpty(clearCount + 1);
    }
    return pQuest->isStateResult();
}

bool QuestEndWipeEffect::init()
{
    if (!gui::Window::init()) {
        return false;
    }
    setAnchor(kCentre);
    m_pTouchBlocker = gui::Window::create();
    if (!m_pTouchBlocker) {
        return false;
    }
    m_pTouchBlocker->setContentSize(HUDLayoutManager::renderSize());
    m_pTouchBlocker->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_pTouchBlocker->setAnchor(kCentre);
    m_pTouchBlocker->setTouchEnabled(false);
    addChildComponent(m_pTouchBlocker.get());

    // The strong reference keeps the wipe alive until the load has answered, even if terminate
    // drops it meanwhile.
    const engine::RefPtr<QuestEndWipeEffect> pKept(this);
    if (!ResourceManager::load<FlashResource>(kWipePath, [pKept](const std::shared_ptr<Resource>& pResource) {
            pKept->callbackResouce(pResource);
        })) {
        // init still succeeds, because the failed wipe has to exist for isFailed to report it and
        // for update to send the events in the curtain's place.
        markFailed();
    }
    return true;
}

void QuestEndWipeEffect::onEnter()
{
    gui::Window::onEnter();
    const engine::WeakRef<QuestEndWipeEffect> pWeak(this);
    QuestManager::event[kQuestEventIntermissionTimeOut].addEventListener(this, [pWeak](engine::Ref*) {
        const engine::RefPtr<QuestEndWipeEffect> pKept = pWeak.lock();
        if (!pKept) {
            return;
        }
        pKept->setupCurtainCloseResume();
    });
    for (QuestEventType type : {kQuestEventResultEnd, kQuestEventNoActiveQuest}) {
        // Goes through the static instance and captures no wipe, so it does nothing if the wipe
        // has already been terminated.
        QuestManager::event[type].addEventListener(this,
                                                   [](engine::Ref*) { QuestEndWipeEffect::terminate(); });
    }
    // The load may have answered before the wipe entered the scene; otherwise callbackResouce or
    // markFailed schedules the update later.
    if (m_pPlayer || m_failed) {
        scheduleUpdate();
    }
}

void QuestEndWipeEffect::onExit()
{
    if (m_pPlayer) {
        m_pPlayer->setRepeatCallback(nullptr, nullptr);
    }
    removePlayer();
    unscheduleUpdate();
    for (QuestEventType type :
         {kQuestEventNoActiveQuest, kQuestEventResultEnd, kQuestEventIntermissionTimeOut}) {
        QuestManager::event[type].removeEventListener(this);
    }
    gui::Window::onExit();
}

void QuestEndWipeEffect::removePlayer()
{
    if (m_pPlayer) {
        m_pPlayer->removeFromParent(true);
        m_pPlayer = nullptr;
    }
}

void QuestEndWipeEffect::callbackResouce(const std::shared_ptr<Resource>& pResource)
{
    removePlayer();
    const std::shared_ptr<FlashResource> pFlash = resourceCast<FlashResource>(pResource);
    m_pPlayer = pFlash ? FlashPlayer::create(pFlash) : nullptr;
    if (!m_pPlayer) {
        markFailed();
        return;
    }
    // The labels must be read before initStartSeekPos, which seeks to the closed time, and the
    // player must already be playing, since that step may pause it. m_loaded is set before the
    // event goes out, so listeners that ask isLoaded get the right answer.
    m_pPlayer->setRepeatCallback(
        this, static_cast<FlashPlayer::RepeatFunction>(&QuestEndWipeEffect::callbackRepeate));
    m_pPlayer->setVisible(true);
    m_pPlayer->prepare();
    m_pPlayer->play();
    addChild(m_pPlayer.get());
    extractFlashLabel();
    initStartSeekPos();
    scheduleUpdate();
    m_loaded = true;
    QuestManager::event[kQuestEventEndWipePlay].dispatch(nullptr);
}

void QuestEndWipeEffect::markFailed()
{
    // Without a curtain the quest must still move on: the intermission asks for the next state
    // itself, and the result is let through at once.
    m_failed = true;
    if (isRunning()) {
        scheduleUpdate();
    }
}

void QuestEndWipeEffect::extractFlashLabel()
{
    const FlashResource::MovieClip& clip = m_pPlayer->getResource()->getDocument().getMovieClip();
    for (const FlashResource::Layer& layer : clip.getLayers()) {
        for (const FlashResource::Frame& frame : layer.getFrames()) {
            // Labels other than the two known ones get index 2, the array's size, and are skipped,
            // as are frames without a positive time scale, which would break the division. With a
            // time scale of 30, a frame at index 60 lasting 15 gives a start of 2.0 and an end of
            // 2.5 seconds.
            const std::string& label = frame.getLabel();
            const std::size_t index = label == kOpenLabel     ? 0
                                      : label == kClosedLabel ? 1
                                                              : m_loopTimes.size();
            if (index == m_loopTimes.size() || frame.getTimeScale() <= 0) {
                continue;
            }
            const auto rate = static_cast<float>(frame.getTimeScale());
            LoopTime& time = m_loopTimes[index];
            time.start = static_cast<float>(frame.getIndex()) / rate;
            time.end = time.start + static_cast<float>(frame.getDuration()) / rate;
        }
    }
}

void QuestEndWipeEffect::initStartSeekPos()
{
    QuestStateIntermission* pIntermission = activeIntermission();
    if (!pIntermission) {
        return;
    }
    // With a rest time of 1 or less the closing is skipped: the curtain jumps to its closed
    // position and the next state is requested at once. With 5 left it pauses at its start until
    // the time-out event.
    if (isActiveQuestInResult() || pIntermission->getRestTime() <= 1) {
        setWipeFlg(kWipeFlgClosing);
        m_pPlayer->seek(m_loopTimes[1].start);
        setupCurtainCloseKeep();
        return;
    }
    m_pPlayer->pauseAnimation();
}

void QuestEndWipeEffect::setupCurtainCloseResume()
{
    QuestStateIntermission* pIntermission = activeIntermission();
    // The closing flag makes a repeated time-out event harmless, and a curtain still loading is
    // left to initStartSeekPos.
    if (!pIntermission || !pIntermission->isTimeOut() || isWipeFlg(kWipeFlgClosing) || !m_pPlayer) {
        return;
    }
    m_pTouchBlocker->setTouchEnabled(true);
    setWipeFlg(kWipeFlgClosing);
    m_pPlayer->resumeAnimation();
}

void QuestEndWipeEffect::update(float dt)
{
    gui::Window::update(dt);
    if (m_failed) {
        finishFailedInResult();
        return;
    }
    if (!m_pPlayer) {
        return;
    }
    setupCurtainCloseKeep();
    setupCurtainOpenResume();
}

void QuestEndWipeEffect::finishFailedInResult()
{
    if (m_failedResultDone || !isActiveQuestInResult()) {
        return;
    }
    m_failedResultDone = true;
    // Both events go out in the order a working curtain sends them, since the result window shows
    // itself on the first and starts its sequence on the second.
    QuestManager::event[kQuestEventEndWipePlay].dispatch(nullptr);
    QuestManager::event[kQuestEventEndWipeLoop].dispatch(nullptr);
}

void QuestEndWipeEffect::setupCurtainCloseKeep()
{
    if (!m_pPlayer || isWipeFlg(kWipeFlgOpening)) {
        return;
    }
    // Reached from update, the repeat callback and initStartSeekPos, so m_nextStateRequested keeps
    // the request to one per wipe. The pause then holds the curtain closed until the result state
    // arrives.
    if (m_pPlayer->getSeekTime() >= m_loopTimes[1].start && activeIntermission() && !m_nextStateRequested) {
        m_nextStateRequested = true;
        QuestManager::getInstance().sendNextQuestState();
        m_pPlayer->pauseAnimation();
    }
}

void QuestEndWipeEffect::setupCurtainOpenResume()
{
    if (!isActiveQuestInResult() || isWipeFlg(kWipeFlgOpening)) {
        return;
    }
    // Set before resuming, so that setupCurtainCloseKeep no longer pauses the animation and the
    // next repeat counts as the end of the opening.
    setWipeFlg(kWipeFlgOpening);
    m_pPlayer->resumeAnimation();
}

void QuestEndWipeEffect::callbackRepeate(engine::Ref* /*pSender*/)
{
    // Reaching the end before the opening has begun only means that the curtain is closed.
    if (!isWipeFlg(kWipeFlgOpening)) {
        setupCurtainCloseKeep();
        return;
    }
    m_pPlayer->setRepeatCallback(nullptr, nullptr);
    m_pPlayer->setVisible(false);
    m_pPlayer->pauseAnimation();
    // A curtain 3 seconds long is parked at 2.999.
    m_pPlayer->seek(m_pPlayer->getLength() - kLastMomentMargin);
    m_pTouchBlocker->setTouchEnabled(false);
    QuestManager::event[kQuestEventEndWipeLoop].dispatch(nullptr);
}

} // namespace jqv
