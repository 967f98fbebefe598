/*
 * Plays the stamp result as a chain of actions in which each step starts the next. init loads the
 * layout, fills it from the active quest's state and hides the moving parts; onEnter then starts
 * the title, followed by the reward icons, the flying stamp and its press. From the press two
 * branches run side by side: one ends in enableTap, the other goes through the completion
 * animation, if the card is full, and the reward exchanges to actEnd. Next accepts touches only
 * when both branches have finished, whichever comes first. The completion animation loads on its
 * own, so the chain may have to wait for it.
 */
#include "quest_gui/result/QuestResultStamp.h"

#include "quest_gui/result/QuestResultMotions.h"

#include "base/object/CCMakeShared.h"
#include "flash/player/FlashPlayer.h"
#include "flash/resource/FlashResource.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/GridView.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "quest/QuestDisplay.h"
#include "quest/QuestManager.h"
#include "quest/QuestSrcManager.h"
#include "quest/QuestStateStampReward.h"
#include "quest_gui/QuestPopUp.h"
#include "quest_gui/result/QuestResultExchange.h"
#include "quest_gui/stamp/QuestStampListView.h"
#include "resource/ResourceManager.h"
#include "sprite/Sprite.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/WeakRef.h"

namespace jqv {

namespace {

constexpr int kCentre = static_cast<int>(gui::Anchor::kCenter);
constexpr std::uint8_t kPressFlashOpacity = 150;

// Null without an active quest or when its current state is of another type. Callers ask again at
// each step instead of keeping the pointer, because the quest may have moved on between two
// animations.
const QuestStateStampReward* activeStampReward()
{
    QuestOne* pQuest = QuestManager::getInstance().getActiveQuestOne();
    return pQuest ? dynamic_cast<const QuestStateStampReward*>(pQuest->getQuestState()) : nullptr;
}

std::shared_ptr<QuestSrcOne> activeSrc()
{
    QuestOne* pQuest = QuestManager::getInstance().getActiveQuestOne();
    return pQuest ? QuestSrcManager::getInstance().getSrcOne(pQuest->getQuestID()) : nullptr;
}

engine::IntervalAction* ease(engine::EaseKind kind, engine::IntervalAction* pAction, float rate)
{
    return engine::Ease::create(kind, pAction, rate);
}

} // namespace

QuestResultStamp* QuestResultStamp::create()
{
    auto* pWindow = new QuestResultStamp();
    return engine::finishCreate(pWindow, pWindow->init());
}

void QuestResultStamp::flashResourcePreload()
{
    FlashPlayer::preloadResource(kCompleteFlash);
}

// `stamp` counts from 1, and y is measured upwards, so lower rows subtract from `height`. If
// s_columnMax were 5, stamp 7 of 10 would land in column 1 with one row above it: x is 1.5 widths,
// y is `height` minus 1.5 cells.
engine::Vec2 QuestResultStamp::stampTarget(int stamp, int endCount, float height)
{
    const float width = QuestStampListView::s_stampWidth;
    const float cell = QuestStampListView::s_stampHeight;
    const int column = (stamp - 1) % QuestStampListView::s_columnMax;
    engine::Vec2 target(width * 0.5f + width * static_cast<float>(column), height - cell * 0.5f);
    // On a long card this is the stamp's place among the last 25: stamp 28 of 30 gives 25 - 2 =
    // 23. Stamp 5 of 30 gives 0, and such a stamp keeps the top row's target.
    const int placed = endCount <= kVisibleStampMax ? stamp : kVisibleStampMax - (endCount - stamp);
    if (placed > 0) {
        // Whole rows above the stamp's row.
        const int rowsAbove = (placed - 1) / QuestStampListView::s_columnMax;
        target.y -= cell * static_cast<float>(rowsAbove);
        // A scrolling card is aimed half a cell lower than whole rows alone would give.
        if (endCount > kVisibleStampMax) {
            target.y -= cell * 0.5f;
        }
    }
    return target;
}

// The grid runs this callback after its last icon's pause, which joins the reward part of the
// chain to the stamp part. Its pending steps hold a reference to this window, so the bare `this`
// stays valid.
QuestResultStamp::QuestResultStamp() : m_rewardGrid(*this, [this] { actStartStampList(); })
{
}

QuestResultStamp::~QuestResultStamp()
{
    // The callback is registered with this window as its target, so a player that something else
    // still holds must not keep it.
    if (m_pCompletePlayer) {
        m_pCompletePlayer->setRepeatCallback(nullptr, nullptr);
    }
}

bool QuestResultStamp::init()
{
    if (!MenuContentWindow::init(quest::getPopUpTargetRect())) {
        return false;
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pRoot) {
        return false;
    }
    addChildComponent(m_pRoot.get());
    // The setup calls below use the child parts without null tests, so every part has to be found
    // first.
    if (!initComponent()) {
        return false;
    }
    // The load may finish after the caller has let go of the window; the captured reference keeps
    // it alive until then.
    const engine::RefPtr<QuestResultStamp> pKept(this);
    if (!ResourceManager::load<FlashResource>(kCompleteFlash,
                                              [pKept](const std::shared_ptr<Resource>& pResource) {
                                                  pKept->onLoadCompleteResource(pResource);
                                              })) {
        // A load that cannot start is not fatal: the flag lets actStartCompleted go straight to
        // the Next button.
        m_completeFailed = true;
    }
    if (!setupTime() || !setupRewards() || !setupStampList()) {
        return false;
    }
    initAct();
    return true;
}

bool QuestResultStamp::initComponent()
{
    m_pLabelTime = m_pRoot->findChildComponentByName<gui::BMFontLabelNumber>("bmlabelTime");
    m_pGroupStampListBase = m_pRoot->findChildComponentByName<gui::Group>("groupStampListBase");
    m_pGroupTitle = m_pRoot->findChildComponentByName<gui::Group>("groupTitle");
    m_pGroupReward = m_pRoot->findChildComponentByName<gui::Group>("groupReward");
    m_pGridView = m_pRoot->findChildComponentByName<gui::GridView>("gridViewRewardItem");
    m_pBtnNext = m_pRoot->findChildComponentByName<gui::Button>("btnNext");
    m_pImageTitle = m_pRoot->findChildComponentByName<gui::Image>("imageTitle");
    m_pImage9StampListBG = m_pRoot->findChildComponentByName<gui::Image9Slice>("image9StampListBG");
    m_pImageActionOnlyStamp = m_pRoot->findChildComponentByName<gui::Image>("imageActionOnlyStamp");
    m_pImageActionOnlyStampFront = m_pRoot->findChildComponentByName<gui::Image>("imageActionOnlyStampFront");
    m_pBtnCoverArea = m_pRoot->findChildComponentByName<gui::Button>("btnCoverArea");
    // The grid helper accepts null here, and the check below then makes init fail.
    m_rewardGrid.setGrid(m_pGridView.get());
    return m_pLabelTime && m_pGroupStampListBase && m_pGroupTitle && m_pGroupReward && m_pGridView &&
           m_pBtnNext && m_pImageTitle && m_pImage9StampListBG && m_pImageActionOnlyStamp &&
           m_pImageActionOnlyStampFront && m_pBtnCoverArea;
}

bool QuestResultStamp::setupTime()
{
    const QuestStateStampReward* pState = activeStampReward();
    if (!pState) {
        return false;
    }
    // update calls this every frame through setupTime; once the state is gone the label just keeps
    // its last number.
    m_pLabelTime->setNumber(static_cast<int>(pState->getRestTime()), true);
    return true;
}

bool QuestResultStamp::setupRewards()
{
    const QuestStateStampReward* pState = activeStampReward();
    if (!pState) {
        return false;
    }
    m_rewardGrid.setupRewards(pState->getReward());
    return true;
}

bool QuestResultStamp::setupStampList()
{
    const QuestStateStampReward* pState = activeStampReward();
    if (!pState) {
        return false;
    }
    const int stamp = pState->getClearNum();
    // A non-null pState already proves that there is an active quest, so it is used here without
    // another test.
    const QuestStampListView::CreateParam param{QuestManager::getInstance().getActiveQuestOne()->getQuestID(),
                                                stamp};
    // A later call refreshes the existing list view instead of adding a second one to the group.
    if (m_pStampListView) {
        m_pStampListView->refresh(param);
    } else {
        m_pStampListView = cc_make_shared(QuestStampListView::create(param));
        if (m_pStampListView) {
            m_pStampListView->setAnchor(kCentre);
            m_pStampListView->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            m_pGroupStampListBase->addChildComponent(m_pStampListView.get());
        }
    }
    if (const std::shared_ptr<QuestSrcOne> pSrc = activeSrc()) {
        const std::string path =
            quest::getStampPath(pSrc->getStampIconID(), pSrc->getStampReward(stamp).isSpecial, "");
        for (gui::Image* pImage : {m_pImageActionOnlyStamp.get(), m_pImageActionOnlyStampFront.get()}) {
            // Each image asks for its own sprite, because stampEffectPhase1End changes the blend
            // mode of the front one only. If none can be made, the image keeps what the layout
            // gave it.
            if (Sprite* pSprite = Sprite::create(path)) {
                pImage->setSprite(pSprite);
            }
        }
    }
    return true;
}

void QuestResultStamp::initAct()
{
    m_pImageTitle->setOpacity(0);
    m_pImageTitle->setScale(0.0f);
    m_pGroupReward->setOpacity(0);
    m_pBtnNext->setTouchEnabled(false);
    m_pBtnNext->setOpacity(0);
    m_pLabelTime->setOpacity(0);
    m_pImage9StampListBG->setOpacity(0);
    m_pImageActionOnlyStamp->setOpacity(0);
    m_pImageActionOnlyStampFront->setOpacity(0);
    // The reward grid reads this flag too: while touch is off, createView makes new icons instead
    // of reusing old ones. actEnd turns it back on.
    m_pGridView->setTouchEnabled(false);
}

void QuestResultStamp::onLoadCompleteResource(const std::shared_ptr<Resource>& pResource)
{
    const std::shared_ptr<FlashResource> pFlash = resourceCast<FlashResource>(pResource);
    m_pCompletePlayer = pFlash ? FlashPlayer::create(pFlash) : nullptr;
    // A resource of the wrong type, a failed load and a failed player all end here, so the
    // sequence can go on without the animation.
    if (!m_pCompletePlayer) {
        m_completeFailed = true;
    } else {
        m_pCompletePlayer->setVisible(false);
        m_pGroupTitle->addChild(m_pCompletePlayer.get());
    }
    // The sequence got here before the load did. The player or the failure flag is set by now, so
    // this call cannot set m_pendingComplete again.
    if (m_pendingComplete) {
        m_pendingComplete = false;
        actStartCompleted();
    }
}

void QuestResultStamp::onEnter()
{
    MenuContentWindow::onEnter();
    scheduleUpdate();
    JQV_GUI_ADD_EVENT_HANDLERS(QuestResultStamp::onNextBtnClicked, m_pBtnNext.get(),
                               gui::kEvent_TouchUpInside);
    // The grid needs its icon factory before the entrance starts, since startIconActions works on
    // the icons the grid has made.
    m_rewardGrid.install();
    actActionStart();
}

void QuestResultStamp::onExit()
{
    // Undoes onEnter in reverse, so that the grid and the button no longer call into this window
    // once it has left.
    m_rewardGrid.uninstall();
    JQV_GUI_REMOVE_EVENT_HANDLERS(QuestResultStamp::onNextBtnClicked, m_pBtnNext.get(),
                                  gui::kEvent_TouchUpInside);
    unscheduleUpdate();
    MenuContentWindow::onExit();
}

void QuestResultStamp::update(float dt)
{
    MenuContentWindow::update(dt);
    setupTime();
}

void QuestResultStamp::actActionStart()
{
    m_pImageTitle->runAction(engine::Sequence::create(
        {quest_result::titleEntrance(),
         engine::Call::create(engine::weakCallback(this, &QuestResultStamp::actStartRewardFrame))}));
    m_pLabelTime->runAction(engine::FadeIn::create(0.5f));
}

// The next step is reached in one of two ways: through the last icon's callback when
// startIconActions returns true, or directly when it returns false.
void QuestResultStamp::actStartRewardFrame()
{
    const engine::RefPtr<QuestResultStamp> pKept(this);
    m_pGroupReward->runAction(
        engine::Sequence::create({engine::FadeIn::create(0.1f), engine::Call::create([pKept] {
                                      // Without reward icons the stamp is still pressed.
                                      if (!pKept->m_rewardGrid.startIconActions()) {
                                          pKept->actStartStampList();
                                      }
                                  })}));
}

void QuestResultStamp::actStartStampList()
{
    m_pImage9StampListBG->runAction(engine::Sequence::create(
        {engine::FadeIn::create(0.1f),
         engine::Call::create(engine::weakCallback(this, &QuestResultStamp::actStartStampPush))}));
}

void QuestResultStamp::actStartStampPush()
{
    const QuestStateStampReward* pState = activeStampReward();
    if (!pState || !activeSrc()) {
        return;
    }
    const int stamp = pState->getClearNum();
    const int endCount =
        QuestStampListView::getStampEndCount(QuestManager::getInstance().getActiveQuestOne()->getQuestID());
    const engine::Vec2 target = stampTarget(stamp, endCount, m_pGroupStampListBase->getContentSize().height);
    m_pImageActionOnlyStamp->setOpacity(0);
    // The flight lasts 0.65 seconds, and the two 0.325-second scalings fill exactly that time: the
    // stamp grows to 4.0 halfway and is down to 1.8 on arrival. It then settles, draws back to
    // 1.92 and drops to 1.0 in 0.1 seconds as the press. The whole runs 0.65 + 0.2 + 0.25 + 0.1 =
    // 1.2 seconds, so a change to the flight time has to be made in all its parts.
    m_pImageActionOnlyStamp->runAction(engine::Sequence::create(
        {engine::Spawn::create(
             {engine::Ease::create(engine::EaseKind::SineIn, engine::FadeIn::create(0.65f)),
              engine::Ease::create(engine::EaseKind::BackInOut, engine::MoveTo::create(0.65f, target)),
              engine::Sequence::create(
                  {engine::Ease::create(engine::EaseKind::SineIn, engine::ScaleTo::create(0.325f, 4.0f)),
                   engine::Ease::create(engine::EaseKind::SineIn, engine::ScaleTo::create(0.325f, 1.8f))})}),
         engine::ScaleTo::create(0.2f, 1.78f),
         ease(engine::EaseKind::Out, engine::ScaleTo::create(0.25f, 1.92f), 1.5f),
         ease(engine::EaseKind::In, engine::ScaleTo::create(0.1f, 1.0f), 10.5f),
         engine::Call::create(engine::weakCallback(this, &QuestResultStamp::stampEffectPhase1End))}));
}

void QuestResultStamp::stampEffectPhase1End()
{
    gui::Image& front = *m_pImageActionOnlyStampFront;
    // The flash starts exactly where the stamp landed, then grows and fades over it.
    front.setPosition(m_pImageActionOnlyStamp->getPosition());
    front.setScale(0.8f);
    front.setOpacity(kPressFlashOpacity);
    if (Sprite* pSprite = front.getSprite()) {
        // One plus One adds the sprite's colours to those beneath, so the copy brightens the stamp
        // instead of covering it.
        pSprite->setBlendFunc(
            engine::gfx::BlendFunc{engine::gfx::BlendFactor::One, engine::gfx::BlendFactor::One});
    }
    const engine::RefPtr<QuestResultStamp> pKept(this);
    // A Spawn lasts as long as its longest part, here 0.85 seconds. The list view is told of the
    // stamp after 0.15 seconds, stampEffectPhase2End runs at the very start, and enableTap follows
    // only when the flash is over.
    front.runAction(engine::Sequence::create(
        {engine::Spawn::create(
             {ease(engine::EaseKind::Out, engine::ScaleTo::create(0.85f, 2.2f), 7.0f),
              ease(engine::EaseKind::Out, engine::FadeOut::create(0.85f), 7.0f),
              engine::Sequence::create({engine::Delay::create(0.15f), engine::Call::create([pKept] {
                                            if (pKept->m_pStampListView) {
                                                pKept->m_pStampListView->onStamp();
                                            }
                                        })}),
              engine::Call::create(engine::weakCallback(this, &QuestResultStamp::stampEffectPhase2End))}),
         engine::Call::create(engine::weakCallback(this, &QuestResultStamp::enableTap))}));
}

void QuestResultStamp::stampEffectPhase2End()
{
    const QuestStateStampReward* pState = activeStampReward();
    if (!pState || !activeSrc()) {
        return;
    }
    const int endCount =
        QuestStampListView::getStampEndCount(QuestManager::getInstance().getActiveQuestOne()->getQuestID());
    // On a card of 10, clear 9 goes straight to the Next button, while clear 10 plays the
    // completion animation first.
    if (pState->getClearNum() < endCount) {
        actStartBtn();
        return;
    }
    actStartCompleted();
}

void QuestResultStamp::actStartCompleted()
{
    if (!m_pCompletePlayer) {
        // A complete animation that cannot play must not hold Next back.
        if (m_completeFailed) {
            actStartBtn();
        } else {
            // Still loading: onLoadCompleteResource sees the flag and calls this method again.
            m_pendingComplete = true;
        }
        return;
    }
    m_pCompletePlayer->setRepeatCallback(
        this, static_cast<FlashPlayer::RepeatFunction>(&QuestResultStamp::onFlashCompleteRepeate));
    m_pCompletePlayer->setVisible(true);
    m_pCompletePlayer->prepare();
    m_pCompletePlayer->play();
}

void QuestResultStamp::onFlashCompleteRepeate(engine::Ref* /*pSender*/)
{
    // The animation would go on repeating, so the callback is removed at the end of the first
    // pass; otherwise each further pass would run the exchange again.
    m_pCompletePlayer->setRepeatCallback(nullptr, nullptr);
    m_pCompletePlayer->setVisible(false);
    m_pCompletePlayer->pauseAnimation();
    actStartBtn();
}

void QuestResultStamp::actStartBtn()
{
    // Both lists must be filled before the action below ends, because actStartRewardExchange takes
    // its pairs from them. The button shows from here on but does not take touches yet.
    m_exchangeSources = QuestResultExchange::getRewardStampSrc();
    m_exchangeResults = QuestResultExchange::getRewardStamp();
    QuestResultExchange::exchange(m_exchangeSources, m_exchangeResults);
    m_pBtnNext->runAction(engine::Sequence::create(
        {QuestResultRewardGrid::iconPopUp(0.15f, {"0.3f", "1.2f", "1.0f"}), engine::Delay::create(0.1f),
         engine::Call::create(engine::weakCallback(this, &QuestResultStamp::actStartRewardExchange))}));
}

// Handles one pair per call and is called again when that pair's window is done. Two pairs
// therefore take three calls, the third finding the lists empty and going to actEnd. If the lists
// differ in length, the shorter one decides.
void QuestResultStamp::actStartRewardExchange()
{
    if (m_exchangeSources.empty() || m_exchangeResults.empty()) {
        actEnd();
        return;
    }
    const engine::RefPtr<QuestResultStamp> pKept(this);
    QuestResultExchange::CreateParam param{[pKept] { pKept->actStartRewardExchange(); },
                                           m_exchangeSources.front(), m_exchangeResults.front()};
    // The pair is removed before the window is requested, so every way back into this method,
    // including both failures below, goes on to the next pair and the chain is sure to end.
    m_exchangeSources.erase(m_exchangeSources.begin());
    m_exchangeResults.erase(m_exchangeResults.begin());
    // An exchange window that cannot be made never calls back: go on with the next one.
    const bool queued = gui::WindowManager::createWindow<QuestResultExchange>(
        [pKept](const std::shared_ptr<QuestResultExchange>& pWindow) {
            if (!pWindow) {
                // Outside the window manager's own request, on the next frame.
                pKept->runAction(engine::Call::create([pKept] { pKept->actStartRewardExchange(); }));
            }
        },
        param);
    // No request was accepted, so the callback above cannot be relied on to continue the chain.
    if (!queued) {
        actStartRewardExchange();
    }
}

// Without exchanges this comes about 0.15 + 0.1 = 0.25 seconds after the press, before the
// 0.85-second flash has ended. Next then stays locked until enableTap runs from the flash's own
// sequence.
void QuestResultStamp::actEnd()
{
    m_sequenceEnded = true;
    // The flying copy has done its work once the list view has been told of the stamp.
    m_pImageActionOnlyStamp->setVisible(false);
    m_pGridView->setTouchEnabled(true);
    if (m_tapAllowed) {
        enableTap();
    }
}

void QuestResultStamp::enableTap()
{
    // Whichever branch finishes first only leaves its flag; the second finds both set and unlocks
    // Next. The cover button gives up touch in the same step.
    m_tapAllowed = true;
    if (m_sequenceEnded) {
        m_pBtnNext->setTouchEnabled(true);
        m_pBtnCoverArea->setTouchEnabled(false);
    }
}

void QuestResultStamp::onNextBtnClicked(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    QuestManager::getInstance().sendNextQuestState();
}

void QuestResultStamp::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        // Listeners hear of the Back key before the quest is asked to advance. Other keys and a
        // null pInfo go to the base class.
        notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
        QuestManager::getInstance().sendNextQuestState();
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

} // namespace jqv
