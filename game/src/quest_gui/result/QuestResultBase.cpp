/*
 * Shows the result window of a finished quest and plays its entrance as a chain of steps, each
 * starting the next from the end of its action. init builds the window hidden with its parts
 * transparent; the curtain's play event makes it visible and its loop event starts the chain. The
 * chain runs from title, quest info, clear mark and reward frame to tips, monster and next button,
 * then opens the reward exchange windows one after another. Only then do the button and the
 * rewards take touches. The title animation loads on its own, so the chain does not wait for it.
 */
#include "quest_gui/result/QuestResultBase.h"

#include "engine/base/WeakRef.h"
#include "quest_gui/result/QuestResultMotions.h"

#include "base/object/CCMakeShared.h"
#include "flash/player/FlashPlayer.h"
#include "flash/resource/FlashResource.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "quest/QuestDisplay.h"
#include "quest/QuestHistoryManager.h"
#include "quest/QuestManager.h"
#include "quest/QuestSrcManager.h"
#include "quest/QuestStateResult.h"
#include "quest_gui/QuestPicture.h"
#include "quest_gui/board/QuestBoardListItem.h"
#include "quest_gui/result/QuestEndWipeEffect.h"
#include "quest_gui/result/QuestResultExchange.h"
#include "quest_gui/result/QuestResultRewardGrid.h"
#include "resource/ResourceManager.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"

#include <cstdio>

namespace jqv {

namespace {

// Null without an active quest or outside the result state. setupTime relies on this to make init
// fail when there is no result to show.
const QuestStateResult* activeResult()
{
    QuestOne* pQuest = QuestManager::getInstance().getActiveQuestOne();
    return pQuest ? dynamic_cast<const QuestStateResult*>(pQuest->getQuestState()) : nullptr;
}

std::string scaleText(float scale)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%f", static_cast<double>(scale));
    return text;
}

} // namespace

QuestResultBase* QuestResultBase::create(const engine::Rect& rect)
{
    auto* pWindow = new QuestResultBase();
    return engine::finishCreate(pWindow, pWindow->init(rect));
}

// Covers both title animations, although loadTitleResource in this class picks the normal one.
void QuestResultBase::flashResourcePreload()
{
    FlashPlayer::preloadResource(s_flashResourceNameNormal);
    FlashPlayer::preloadResource(s_flashResourceNameRankup);
}

QuestResultBase::QuestResultBase() = default;
QuestResultBase::~QuestResultBase() = default;

bool QuestResultBase::init(const engine::Rect& rect)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    // The order matters: initComponent finds the parts that every later setup step uses without a
    // null check.
    if (!m_pRoot || !initComponent() || !setupTime()) {
        return false;
    }
    setupTips();
    setupQuestInfo();
    setupRewardItem();
    m_titleFlashPath = loadTitleResource();
    if (!setupClearMark()) {
        return false;
    }
    initAct();
    m_pRoot->applyToTransformFromAnchorRecursive();
    addChildComponent(m_pRoot.get());
    // Hidden behind the curtain until it plays: the window itself stays up for the window stack.
    m_pRoot->setVisible(false);
    return true;
}

bool QuestResultBase::initComponent()
{
    m_pLabelTime = m_pRoot->findChildComponentByName<gui::BMFontLabelNumber>("bmlabelTime");
    m_pGroupQuestInfo = m_pRoot->findChildComponentByName<gui::Group>("groupQuestInfo");
    m_pLabelTips = m_pRoot->findChildComponentByName<gui::LabelTTF>("labelTips");
    m_pBtnNext = m_pRoot->findChildComponentByName<gui::Button>("btnNext");
    m_pGroupItemDetail = m_pRoot->findChildComponentByName<gui::Group>("groupItemDetail");
    m_pImageResultTitle = m_pRoot->findChildComponentByName<gui::Image>("imageResultTitle");
    m_pImageClear = m_pRoot->findChildComponentByName<gui::Image>("imageClear");
    m_pGroupPoint = m_pRoot->findChildComponentByName<gui::Group>("groupPoint");
    m_pImage9TipsBG = m_pRoot->findChildComponentByName<gui::Image9Slice>("image9TipsBG");
    m_pImageMonster = m_pRoot->findChildComponentByName<gui::Image>("imageMonster");
    m_pGroupTitle = m_pRoot->findChildComponentByName<gui::Group>("groupTitle");
    if (m_pLabelTime) {
        m_pLabelTime->setVisible(true);
    }
    // A single part missing from the layout makes init fail, so the rest of the class can rely on
    // all of these pointers.
    return m_pLabelTime && m_pGroupQuestInfo && m_pLabelTips && m_pBtnNext && m_pGroupItemDetail &&
           m_pImageResultTitle && m_pImageClear && m_pGroupPoint && m_pImage9TipsBG && m_pImageMonster &&
           m_pGroupTitle;
}

bool QuestResultBase::setupTime()
{
    const QuestStateResult* pState = activeResult();
    if (!pState) {
        return false;
    }
    // update calls this too, to keep the countdown current; if the result state is gone by then,
    // the label keeps its last number. The cast drops any fraction, so 12.9 would show as 12.
    m_pLabelTime->setNumber(static_cast<int>(pState->getRestTime()), true);
    return true;
}

void QuestResultBase::setupTips()
{
    if (const QuestStateResult* pState = activeResult()) {
        m_pLabelTips->setText(pState->getTips());
    }
}

void QuestResultBase::setupQuestInfo()
{
    QuestOne* pQuest = QuestManager::getInstance().getActiveQuestOne();
    // The item is made once. Without it the window still works: the group stays empty and
    // actStartQuestInfo slides it by a width of 0.
    if (m_pQuestInfo || !pQuest) {
        return;
    }
    QuestBoardListItem::CreateInfo info;
    info.questID = pQuest->getQuestID();
    m_pQuestInfo = cc_make_shared(QuestBoardListItem::create(info));
    if (!m_pQuestInfo) {
        return;
    }
    m_pQuestInfo->setAddInfoView(false);
    m_pQuestInfo->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_pGroupQuestInfo->addChildComponent(m_pQuestInfo.get());
}

std::string QuestResultBase::loadTitleResource()
{
    // The window must outlive the load, whose callback touches its members. The load's own answer
    // is not needed here, because a title that never arrives leaves the rest of the chain running.
    const engine::RefPtr<QuestResultBase> pKept(this);
    std::string path = s_flashResourceNameNormal;
    ResourceManager::load<FlashResource>(
        path, [pKept](const std::shared_ptr<Resource>& pResource) { pKept->onLoadTitleResource(pResource); });
    return path;
}

void QuestResultBase::onLoadTitleResource(const std::shared_ptr<Resource>& pResource)
{
    const std::shared_ptr<FlashResource> pFlash = resourceCast<FlashResource>(pResource);
    m_pTitlePlayer = pFlash ? FlashPlayer::create(pFlash) : nullptr;
    if (!m_pTitlePlayer) {
        return;
    }
    m_pTitlePlayer->setVisible(false);
    m_pGroupTitle->addChild(m_pTitlePlayer.get());
    // A curtain already loaded has sent its play event, perhaps before this window was listening,
    // so the window is shown from here.
    if (QuestEndWipeEffect::isInitialize() && QuestEndWipeEffect::getInstance()->isLoaded()) {
        initSetupUI();
    }
    // The chain reached the congratulation before the animation was ready, so it is played now,
    // late.
    if (m_pendingCongratulation) {
        m_pendingCongratulation = false;
        actStartCongratulation();
    }
}

bool QuestResultBase::setupClearMark()
{
    QuestOne* pQuest = QuestManager::getInstance().getActiveQuestOne();
    const std::shared_ptr<QuestSrcOne> pSrc =
        pQuest ? QuestSrcManager::getInstance().getSrcOne(pQuest->getQuestID()) : nullptr;
    if (!pSrc) {
        return false;
    }
    const QuestHistoryManager& histories = QuestHistoryManager::getInstance();
    const auto pHistory = histories.getHistoryOne(pQuest->getQuestID());
    // The clear being shown is added to the recorded count: with an end count of 10, the special
    // stamp appears from 9 recorded clears on, as 9 + 1 >= 10. A quest without a history entry
    // gets the ordinary one.
    const bool special =
        pHistory && pSrc->isStampReward() &&
        histories.getHistoryClearCnt(pQuest->getQuestID()) + 1 >= pSrc->getStampRewardEndCount();
    quest::setPictureIfChanged(*m_pImageClear, quest::getStampPath(pSrc->getStampIconID(), special, ""));
    return true;
}

// Sets the starting point that the chain relies on: each part is transparent or hidden until its
// own step reveals it, and neither the next button nor the rewards react before actEnd.
void QuestResultBase::initAct()
{
    m_pBtnNext->setTouchEnabled(false);
    m_pImageResultTitle->setOpacity(0);
    m_pImageResultTitle->setScale(0.0f);
    m_pLabelTime->setOpacity(0);
    m_pGroupQuestInfo->setVisible(false);
    for (gui::Component* pPart :
         {static_cast<gui::Component*>(m_pImageClear.get()),
          static_cast<gui::Component*>(m_pGroupPoint.get()),
          static_cast<gui::Component*>(m_pImage9TipsBG.get()), static_cast<gui::Component*>(m_pBtnNext.get()),
          static_cast<gui::Component*>(m_pImageMonster.get()),
          static_cast<gui::Component*>(m_pLabelTips.get())}) {
        pPart->setOpacity(0);
    }
    hideRewardIcons();
    setRewardTouchable(false);
}

void QuestResultBase::onEnter()
{
    MenuContentWindow::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(QuestResultBase::onEventCallbackBtnTouchNext, m_pBtnNext.get(),
                               gui::kEvent_TouchUpInside);
    scheduleUpdate();
    // The listeners hold the window weakly, so a registered listener does not keep it alive; each
    // locks it for the length of the call.
    const engine::WeakRef<QuestResultBase> pWeak(this);
    QuestManager::event[kQuestEventEndWipePlay].addEventListener(this, [pWeak](engine::Ref*) {
        const engine::RefPtr<QuestResultBase> pKept = pWeak.lock();
        if (!pKept) {
            return;
        }
        // onLoadTitleResource may have shown the window already.
        if (!pKept->isShown()) {
            pKept->initSetupUI();
        }
    });
    QuestManager::event[kQuestEventEndWipeLoop].addEventListener(this, [pWeak](engine::Ref*) {
        const engine::RefPtr<QuestResultBase> pKept = pWeak.lock();
        if (!pKept) {
            return;
        }
        pKept->actActionStart();
    });
    // A curtain that could not be made never reports: the result then shows at once.
    if (QuestEndWipeEffect::isInitialize() && QuestEndWipeEffect::getInstance()->isFailed()) {
        initSetupUI();
        actActionStart();
    }
}

void QuestResultBase::onExit()
{
    // Undoes what onEnter registered, so that entering again does not leave handlers registered
    // twice.
    QuestManager::event[kQuestEventEndWipePlay].removeEventListener(this);
    QuestManager::event[kQuestEventEndWipeLoop].removeEventListener(this);
    unscheduleUpdate();
    JQV_GUI_REMOVE_EVENT_HANDLERS(QuestResultBase::onEventCallbackBtnTouchNext, m_pBtnNext.get(),
                                  gui::kEvent_TouchUpInside);
    MenuContentWindow::onExit();
}

void QuestResultBase::update(float dt)
{
    MenuContentWindow::update(dt);
    setupTime();
}

void QuestResultBase::initSetupUI()
{
    m_pRoot->setVisible(true);
}

bool QuestResultBase::isShown() const
{
    return m_pRoot && m_pRoot->isVisible();
}

void QuestResultBase::actActionStart()
{
    // The loop event and the failed-curtain branch of onEnter can both get here, for instance when
    // the failed wipe later sends its events from update. A second run would restart the entrance
    // over itself.
    if (m_sequenceStarted) {
        return;
    }
    m_sequenceStarted = true;
    actStartTitle();
    m_pLabelTime->runAction(engine::FadeIn::create(0.5f));
}

void QuestResultBase::actStartTitle()
{
    // The congratulation starts 0.05 seconds after the title's entrance and the quest info 0.1
    // seconds after that, without waiting for the congratulation to finish.
    m_pImageResultTitle->runAction(engine::Sequence::create(
        {quest_result::titleEntrance(), engine::Delay::create(0.05f),
         engine::Call::create(engine::weakCallback(this, &QuestResultBase::actStartCongratulation)),
         engine::Delay::create(0.1f),
         engine::Call::create(engine::weakCallback(this, &QuestResultBase::actStartQuestInfo))}));
}

void QuestResultBase::actStartCongratulation()
{
    // The title animation may still be loading; the flag lets onLoadTitleResource catch up.
    if (!m_pTitlePlayer) {
        m_pendingCongratulation = true;
        return;
    }
    m_pTitlePlayer->setVisible(true);
    m_pTitlePlayer->prepare();
    m_pTitlePlayer->play();
}

void QuestResultBase::actStartQuestInfo()
{
    const float width = m_pQuestInfo ? m_pQuestInfo->getContentSize().width : 0.0f;
    // The group jumps left by its item's width while hidden, is shown and slides back in 0.2
    // seconds. The two moves cancel out: at a width of 600 it goes by -600 and then +600, ending
    // at its layout position.
    m_pGroupQuestInfo->runAction(engine::Sequence::create(
        {engine::MoveBy::create(0.0f, engine::Vec2(-width, 0.0f)), engine::Show::create(),
         engine::MoveBy::create(0.2f, engine::Vec2(width, 0.0f)), engine::Delay::create(0.2f),
         engine::Call::create(engine::weakCallback(this, &QuestResultBase::actStartClearMark))}));
}

void QuestResultBase::actStartClearMark()
{
    m_pImageClear->setVisible(false);
    m_pImageClear->runAction(engine::Sequence::create(
        {QuestResultRewardGrid::iconPopUp(0.25f, {"0.5f", "2.0f", "1.7f"}), engine::Delay::create(0.1f),
         engine::Call::create(engine::weakCallback(this, &QuestResultBase::actStartRewardFrame))}));
}

void QuestResultBase::actStartRewardFrame()
{
    const engine::RefPtr<QuestResultBase> pKept(this);
    m_pGroupPoint->runAction(
        engine::Sequence::create({engine::FadeIn::create(0.2f), engine::Call::create([pKept] {
                                      // When startRewardIcons returns true it has taken over the
                                      // chain, which then goes on only once actStartTipsBG is
                                      // called from elsewhere. On false there is nothing to wait
                                      // for and the tips follow at once.
                                      if (!pKept->startRewardIcons()) {
                                          pKept->actStartTipsBG();
                                      }
                                  })}));
}

void QuestResultBase::actStartTipsBG()
{
    m_pImage9TipsBG->runAction(engine::Sequence::create(
        {QuestResultRewardGrid::iconPopUp(0.25f, {"0.5f", "1.65f", "1.0f"}),
         engine::Call::create(engine::weakCallback(this, &QuestResultBase::actStartMonster))}));
}

void QuestResultBase::actStartMonster()
{
    // The pop-up is worked out from the scale the image has in the layout, so it ends at that
    // size: a scale of 0.8 gives 0.32, 1.2 and then 0.8.
    const float scale = m_pImageMonster->getScale();
    m_pImageMonster->runAction(engine::Sequence::create(
        {QuestResultRewardGrid::iconPopUp(
             0.2f, {scaleText(scale * 0.4f), scaleText(scale * 1.5f), scaleText(scale)}),
         engine::Call::create(engine::weakCallback(this, &QuestResultBase::actStartTipsText)),
         engine::Delay::create(0.1f)}));
}

void QuestResultBase::actStartTipsText()
{
    m_pLabelTips->runAction(engine::Sequence::create(
        {engine::FadeIn::create(0.08f),
         engine::Call::create(engine::weakCallback(this, &QuestResultBase::actStartBtnNext))}));
}

void QuestResultBase::actStartBtnNext()
{
    // The two lists run in parallel, a source and its result at the same index. They are filled
    // before the button appears, because actStartRewardExchange consumes them at the end of this
    // sequence.
    m_exchangeSources = QuestResultExchange::getRewardResultSrc();
    m_exchangeResults = QuestResultExchange::getRewardResult();
    QuestResultExchange::exchange(m_exchangeSources, m_exchangeResults);
    m_pBtnNext->runAction(engine::Sequence::create(
        {engine::Delay::create(0.3f), QuestResultRewardGrid::iconPopUp(0.15f, {"0.3f", "1.3f", "1.0f"}),
         engine::Delay::create(0.1f),
         engine::Call::create(engine::weakCallback(this, &QuestResultBase::actStartRewardExchange))}));
}

void QuestResultBase::actStartRewardExchange()
{
    // Called once per pair and once more to finish: two pairs open two windows, and the third call
    // finds the lists empty and ends the chain. If the lists differ in length, the shorter one
    // decides.
    if (m_exchangeSources.empty() || m_exchangeResults.empty()) {
        actEnd();
        return;
    }
    const engine::RefPtr<QuestResultBase> pKept(this);
    // The front pair goes into the parameters before it is erased, and it is erased before the
    // window is requested, so that whichever path calls back finds the next pair in front.
    QuestResultExchange::CreateParam param{[pKept] { pKept->actStartRewardExchange(); },
                                           m_exchangeSources.front(), m_exchangeResults.front()};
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
    // A refused request moves on to the next pair directly. The recursion ends because each call
    // has already removed one pair.
    if (!queued) {
        actStartRewardExchange();
    }
}

// The end of the chain, reached once no exchange is left, and the point where the window starts to
// take touches.
void QuestResultBase::actEnd()
{
    m_pBtnNext->setTouchEnabled(true);
    setRewardTouchable(true);
}

void QuestResultBase::requestNext()
{
    // Only asks for the next state; the window stays open until callbackResultEnd closes it.
    QuestManager::getInstance().sendNextQuestState();
}

void QuestResultBase::onEventCallbackBtnTouchNext(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    requestNext();
}

void QuestResultBase::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    // The back key does the same as the next button, after telling the window's own handlers. It
    // is not passed on to the base class, while other keys are.
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
        requestNext();
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

void QuestResultBase::callbackResultEnd()
{
    gui::WindowManager::executeCloseWindow<QuestResultBase>();
}

} // namespace jqv
