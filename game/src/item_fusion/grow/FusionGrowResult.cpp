/*
 * Plays the outcome of a grow fusion in stages: experience gauge, changed status values, raised
 * skills and finally the end button, leaving out stages with nothing to show. changeStateView
 * enters a stage and sets the panel size it needs, updateResult grows the panel towards it, and on
 * arrival changeView shows the content and moves on where no animation has to finish first. The
 * gauge and the skill frames report their end through callbacks, which drive the next step.
 * m_waiting pauses the updates during a delay, and m_skip makes them jump straight to each target.
 */
#include "item_fusion/grow/FusionGrowResult.h"

#include "base/logging/Log.h"
#include "character/OwnManager.h"
#include "engine/base/WeakRef.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/WindowManager.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item_fusion/FusionResultOpening.h"
#include "item_fusion/FusionStatusView.h"
#include "item_fusion/grow/FusionGrowResultExpGauge.h"
#include "item_fusion/grow/FusionGrowResultSkillFrame.h"
#include "item_fusion/option/FusionGrowOptionIcon.h"
#include "item_fusion/option/FusionGrowOptionIconAttach.h"
#include "item_fusion/option/FusionGrowOptionResult.h"
#include "quest/tutorial/TutorialManager.h"

#include <initializer_list>
#include <string>

namespace jqv {
namespace {

// False as well when there is no OwnManager.
bool isOwnFlagStanding(int flag)
{
    const OwnManager* pOwn = OwnManager::getInstance();
    return pOwn != nullptr && pOwn->isEventFlagStand(static_cast<e_EventFlagsType>(flag));
}

} // namespace

FusionGrowResult* FusionGrowResult::create(const std::shared_ptr<const CreateParam>& pParam)
{
    if (!pParam) {
        return nullptr;
    }
    auto* pWindow = new FusionGrowResult();
    return engine::finishCreate(pWindow, pWindow->init(*pParam));
}

FusionGrowResult::FusionGrowResult() : FusionResultWindow("FusionGrowResult")
{
}

// The gauge and the frames are reference counted and may outlive this window, while their
// callbacks point at it. They are cleared here too, because a window that failed in init may never
// reach onExit.
FusionGrowResult::~FusionGrowResult()
{
    if (m_pExpGauge) {
        m_pExpGauge->setExpActionEndCallbackFunc<FusionGrowResult>(nullptr, nullptr);
    }
    for (const auto& pFrame : m_skillFrames) {
        pFrame->setActionEndCallBackFunc<FusionGrowResult>(nullptr, nullptr);
    }
}

// The layout comes first because the later steps place things into its groups. The opening starts
// last, when items, hidden buttons and close callback are all in place.
bool FusionGrowResult::init(const CreateParam& param)
{
    if (!initLayout(param.rectangle, kLayoutFile)) {
        return false;
    }
    if (!setupItemIcon(param.after)) {
        log::push(log::Fusion, log::Error, "FusionGrowResult: cannot build the item icon");
        return false;
    }
    addChildComponent(m_pLayout.get());
    setItemInfo(param.before, param.after);
    hideEndButtons();
    m_closeCallback = param.closeCallback;
    gui::Rect anchorRect = m_pGroupRoot->getAnchorRect();
    anchorRect.top += kRootTopExtra;
    m_pGroupRoot->setAnchorRect(anchorRect);
    startOpening();
    return true;
}

// The other methods use these parts without a null check, so a single missing one has to make this
// fail.
bool FusionGrowResult::initComponent()
{
    const gui::Component& l = *m_pLayout;
    m_pBtnEndClose = l.findChildComponentByName<gui::Button>("btnEndClose");
    m_pBtnEndOption = l.findChildComponentByName<gui::Button>("btnEndOption");
    m_pImageEndBtnArea = l.findChildComponentByName<gui::Image9Slice>("imageEndBtnArea");
    m_pGroupSkill = l.findChildComponentByName<gui::Group>("groupSkill");
    m_pGroupExp = l.findChildComponentByName<gui::Group>("groupExp");
    m_pImageLineSkill = l.findChildComponentByName<gui::Image>("imageLineSkill");
    return m_pBtnEndClose && m_pBtnEndOption && m_pImageEndBtnArea && m_pGroupSkill && m_pGroupExp &&
           m_pImageLineSkill;
}

bool FusionGrowResult::setupItemIcon(const FusionItemOne& after)
{
    m_pItemIcon = cc_make_shared(EquipmentIcon::create(m_pGroupItemIcon));
    if (!m_pItemIcon) {
        return false;
    }
    m_pItemIcon->setupIcon(EquipmentIconInfo(EquipmentIconInfo::kSexMyself, after));
    m_pItemIcon->setLocked(false);
    m_pItemIcon->setEnabledLevel(true);
    return true;
}

// Skill frames and status view are built hidden, and changeView reveals them when their stage
// arrives. A status view or gauge that cannot be created is tolerated: its stage is passed over.
void FusionGrowResult::setItemInfo(const FusionItemOne& before, const FusionItemOne& after)
{
    m_before = before;
    m_after = after;
    setupSkillFrames(before, after);
    m_pStatusView = FusionStatusView::create({before.getStatus(), after.getStatus()});
    if (m_pStatusView) {
        m_pGroupStatus->addChildComponent(m_pStatusView.get());
        m_pStatusView->setVisible(false);
    }
    if (!m_pExpGauge) {
        m_pExpGauge = FusionGrowResultExpGauge::create(m_pGroupExp);
        if (m_pExpGauge) {
            m_pExpGauge->setExpActionEndCallbackFunc(this, &FusionGrowResult::callbackExpGaugeFinishAction);
        }
    }
    if (m_pExpGauge) {
        m_pExpGauge->setItemInfo(before, after);
    }
    if (!after.getCoreDetails().empty()) {
        FusionGrowOptionIconAttach::flashResourcePreload();
    }
}

// A frame is made only for a skill found in both items with a different level: level 1 to 2 gets
// one, 3 to 3 none, and neither does a skill that only one of the items has.
void FusionGrowResult::setupSkillFrames(const FusionItemOne& before, const FusionItemOne& after)
{
    // The old frames lose their callback before they are dropped, so none can report to this
    // window after the rebuild.
    for (const auto& pFrame : m_skillFrames) {
        pFrame->setActionEndCallBackFunc<FusionGrowResult>(nullptr, nullptr);
    }
    m_skillFrames.clear();
    m_pGroupSkill->removeAllChildComponents();
    m_pCurrentRow = nullptr;
    for (const SkillOne& beforeSkill : before.getSkills()) {
        for (const SkillOne& afterSkill : after.getSkills()) {
            if (afterSkill.skillID == beforeSkill.skillID && afterSkill.level != beforeSkill.level) {
                addSkillFrame(beforeSkill, afterSkill);
            }
        }
    }
    m_pGroupSkill->setVisible(false);
}

void FusionGrowResult::addSkillFrame(const SkillOne& before, const SkillOne& after)
{
    // Two frames share a row. The count is taken before the new frame is added: 0 and 2 open a
    // row, 1 and 3 join the row opened before them.
    const bool firstOfRow = m_skillFrames.size() % 2 == 0;
    if (firstOfRow) {
        m_pCurrentRow = gui::Group::create();
        m_pCurrentRow->setAlign(gui::Group::kAlignHorizontal);
        m_pCurrentRow->setGap(kSkillGap);
        m_pCurrentRow->setAnchorPoint(engine::Vec2(0.5F, 0.0F));
        m_pCurrentRow->setAnchor(static_cast<int>(gui::Anchor::kHorizontalCenter));
        m_pCurrentRow->setContentSize(engine::Size(0.0F, kSkillRowHeight));
        m_pGroupSkill->addChildComponent(m_pCurrentRow);
    }
    engine::RefPtr<FusionGrowResultSkillFrame> pFrame(
        FusionGrowResultSkillFrame::create(m_pCurrentRow, before.name, before.level, after.level));
    if (!pFrame) {
        return;
    }
    m_skillFrames.push_back(pFrame);
    if (!firstOfRow) {
        // Half of one frame plus the gap, which is what a second frame adds on each side of the
        // row's centre. With a width of 200 and a gap of 20, say, the offset is 110.
        const float right = (pFrame->getRootComponentSize().width + kSkillGap) * 0.5F;
        m_pCurrentRow->setAnchorRect(gui::Rect(0.0F, 0.0F, 0.0F, right));
    }
}

void FusionGrowResult::onEnter()
{
    FusionResultWindow::onEnter();
    m_pBtnEndClose->addEventHandler(this, static_cast<EventAction>(&FusionGrowResult::onTapClose),
                                    gui::kEvent_TouchUpInside, nullptr);
    m_pBtnEndOption->addEventHandler(this, static_cast<EventAction>(&FusionGrowResult::onTapOption),
                                     gui::kEvent_TouchUpInside, nullptr);
    // In the gauge stage the target is the present size, so the panel does not grow before the
    // status or skill stage asks for it.
    if (m_stage == kStateExpGauge) {
        m_targetSize = m_pGroupRoot->getContentSize();
    }
}

// Takes back what onEnter added and cuts the callbacks, so no animation still running can reach a
// window that has left. The gauge is given up here, hence the null checks wherever it is used.
void FusionGrowResult::onExit()
{
    m_pBtnEndClose->removeEventHandler(this, static_cast<EventAction>(&FusionGrowResult::onTapClose),
                                       gui::kEvent_TouchUpInside);
    m_pBtnEndOption->removeEventHandler(this, static_cast<EventAction>(&FusionGrowResult::onTapOption),
                                        gui::kEvent_TouchUpInside);
    if (m_pExpGauge) {
        m_pExpGauge->setExpActionEndCallbackFunc<FusionGrowResult>(nullptr, nullptr);
        m_pExpGauge->removeExpGauge();
        m_pExpGauge = nullptr;
    }
    for (const auto& pFrame : m_skillFrames) {
        pFrame->setActionEndCallBackFunc<FusionGrowResult>(nullptr, nullptr);
    }
    FusionResultWindow::onExit();
}

// Clearing m_opening is what makes onTapSkip take effect from now on.
void FusionGrowResult::callbackPopUpOpen()
{
    m_opening = false;
    if (m_pExpGauge) {
        m_pExpGauge->actionStart();
    } else {
        // Without a gauge the presentation goes on as at the gauge's end.
        callbackExpGaugeFinishAction();
    }
}

// Picks the first later stage that has something to show. The check on m_stage makes a second call
// harmless to the sequence once the gauge stage is left.
void FusionGrowResult::callbackExpGaugeFinishAction()
{
    if (m_stage == kStateExpGauge) {
        if (statusShowsRows()) {
            changeStateView(kStateStatus);
        } else if (hasSkillUpdate()) {
            // The status stage sets its own delay inside changeStateView, the skill stage does
            // not, so it is set here.
            setupUpdateIntervalBgView(kLineDelay);
            changeStateView(kStateSkill);
        } else {
            changeStateView(kStateEnd);
        }
    }
    // The hint starts only while the first flag stands and the second does not, whichever stage
    // was chosen above.
    if (isOwnFlagStanding(kTutorialFlag) && !isOwnFlagStanding(kTutorialDoneFlag)) {
        TutorialManager::startFusionGrowHint();
    }
}

bool FusionGrowResult::statusShowsRows() const
{
    return m_pStatusView && m_pStatusView->hasChanges();
}

float FusionGrowResult::statusHeight() const
{
    return m_pStatusView ? m_pStatusView->getStatusParamHegiht() : 0.0F;
}

// Ignored while the panel is still growing or when the stage is already current. The new target is
// the present background size plus what the stage adds, and clearing m_arrived lets updateResult
// handle the arrival once.
void FusionGrowResult::changeStateView(StateView view)
{
    if (m_resizing || view == m_stage) {
        return;
    }
    engine::Size size = m_pImage9BG->getContentSize();
    m_stage = view;
    m_easing = 1.0F;
    m_arrived = false;
    switch (view) {
    case kStateExpGauge:
        break;
    case kStateStatus:
        // Room for the end button is added here only when no skill stage follows; otherwise
        // kStateEnd adds it, so it is never counted twice.
        size.height += statusHeight() + lineGap() + (hasSkillUpdate() ? 0.0F : kEndAreaHeight);
        m_targetSize = size;
        setupUpdateIntervalBgView(kLineDelay);
        break;
    case kStateSkill:
        if (!hasSkillUpdate()) {
            // m_stage is already kStateSkill here, so the nested call is not taken for a repeat.
            // The return keeps the target that call has set.
            changeStateView(kStateEnd);
            return;
        }
        changeSkillGroupPosition(size);
        // The children of the skill group are rows, not frames: three frames make two rows and add
        // two frame heights.
        size.height += m_skillFrames.front()->getRootComponentSize().height *
                       static_cast<float>(m_pGroupSkill->getChildComponents()
                                              ? m_pGroupSkill->getChildComponents()->size()
                                              : 0U);
        m_targetSize = size;
        break;
    case kStateEnd:
        fusion_result::setMainMenuTouch(true);
        size.height += hasSkillUpdate() ? kEndAreaHeight : 0.0F;
        m_targetSize = size;
        break;
    }
}

// Puts the skill line below the status rows, or in the status line's place when there are none,
// and the frames below that line. The gap and the line height are added to size; the caller adds
// the rows.
void FusionGrowResult::changeSkillGroupPosition(engine::Size& size)
{
    const float gap = lineGap();
    if (statusShowsRows()) {
        gui::Rect rect = m_pImageLineSkill->getAnchorRect();
        rect.top = m_pImageLineStatus->getAnchorRect().top + statusHeight() + gap;
        m_pImageLineSkill->setAnchorRect(rect);
    } else {
        m_pImageLineSkill->setAnchorRect(m_pImageLineStatus->getAnchorRect());
    }
    size.height += gap;
    const float lineHeight = m_pImageLineSkill->getContentSize().height;
    gui::Rect rect = m_pGroupSkill->getAnchorRect();
    rect.top = m_pImageLineSkill->getAnchorRect().top + lineHeight + kSkillGroupOffset;
    m_pGroupSkill->setAnchorRect(rect);
    size.height += lineHeight;
}

// Holds updateResult back until the timer fires. The timer's handler reads m_stage only then, so
// the stage may be changed right after this call. After a skip there is no delay at all.
void FusionGrowResult::setupUpdateIntervalBgView(float delay)
{
    if (m_skip) {
        return;
    }
    scheduleOnce([this](float dt) { onIntervalBgAnimation(dt); }, delay, intervalKey());
    m_waiting = true;
}

void FusionGrowResult::onIntervalBgAnimation(float /*dt*/)
{
    showStageLines();
    m_waiting = false;
}

void FusionGrowResult::showStageLines()
{
    if (m_stage == kStateStatus) {
        m_pImageLineStatus->setVisible(true);
    } else if (m_stage == kStateSkill) {
        m_pImageLineStatus->setVisible(true);
        // Without status rows the skill line lies exactly where the status line is, so the status
        // line alone is shown.
        m_pImageLineSkill->setVisible(hasSkillUpdate() && statusShowsRows());
    }
}

void FusionGrowResult::updateResult(float /*dt*/)
{
    // Size and lines are set at once after a skip, even while a delay is still running; the stage
    // itself moves on only when m_waiting is cleared.
    if (m_skip) {
        setPanelSize(m_targetSize);
        showStageLines();
    }
    if (m_waiting) {
        return;
    }
    // A stage whose target is already reached still arrives, once, so no stage waits for a growth
    // that never comes.
    if (m_pGroupRoot->getContentSize().height == m_targetSize.height && !m_skip && m_arrived) {
        return;
    }
    // m_resizing is settled before changeView runs, because changeStateView refuses any change
    // while it is true.
    m_resizing = !growTowardsTarget();
    if (!m_resizing) {
        // Must come before changeView: that call may enter the next stage and clear the flag
        // again. Set afterwards, it would mark the new stage as arrived before its content was
        // shown.
        m_arrived = true;
        changeView();
    }
}

void FusionGrowResult::changeView()
{
    switch (m_stage) {
    case kStateExpGauge:
        // Normally nothing happens here, as the gauge's end callback leads on. After a skip the
        // gauge is told to finish early.
        if (m_skip && m_pExpGauge) {
            m_pExpGauge->actionSkip();
        }
        break;
    case kStateStatus:
        if (statusShowsRows()) {
            m_pStatusView->setVisible(true);
        }
        // With no skills to come the button already appears here, but it takes no touch before
        // kStateEnd.
        enableEndBtn(!hasSkillUpdate());
        setupUpdateIntervalBgView(kLineDelay);
        changeStateView(kStateSkill);
        break;
    case kStateSkill:
        if (!hasSkillUpdate()) {
            break;
        }
        m_pGroupSkill->setVisible(true);
        // changeSkillGroupPosition has moved the anchors, so the transforms of the group and its
        // children are brought in line before the frames play.
        m_pGroupSkill->applyToTransformFromAnchorRecursive();
        if (m_skip) {
            for (const auto& pFrame : m_skillFrames) {
                // Without its callback a skipped frame cannot start the next one or change the
                // stage through onSkillFrameFinished; the stage is changed once, after the loop.
                pFrame->setActionEndCallBackFunc<FusionGrowResult>(nullptr, nullptr);
                pFrame->actionSkip();
            }
            changeStateView(kStateEnd);
        } else if (m_currentSkillFrame == 0) {
            startSkillFrame(0);
        }
        break;
    case kStateEnd:
        enableEndBtn(true);
        // No timer clears this, so the updates rest once the last stage has arrived.
        m_waiting = true;
        break;
    }
}

void FusionGrowResult::startSkillFrame(std::size_t index)
{
    // Counts the started frames and is also the index of the next one. With three frames it goes
    // 1, 2, 3, and at 3 onSkillFrameFinished moves on to the end.
    m_currentSkillFrame = index + 1;
    // Set before the start, so that even an animation that ends at once is reported.
    m_skillFrames[index]->setActionEndCallBackFunc(this, &FusionGrowResult::onSkillFrameFinished);
    m_skillFrames[index]->actionStart();
}

void FusionGrowResult::onSkillFrameFinished()
{
    if (m_currentSkillFrame < m_skillFrames.size()) {
        startSkillFrame(m_currentSkillFrame);
        return;
    }
    setupUpdateIntervalBgView(kAfterSkillsDelay);
    changeStateView(kStateEnd);
}

// True only when the item has cores now and none of them was there before. Before {} and after {7}
// gives true; before {3} and after {3, 7} gives false, because 3 is in both.
bool FusionGrowResult::choosesOptionButton() const
{
    const std::vector<CoreDetail>& afterCores = m_after.getCoreDetails();
    if (afterCores.empty()) {
        return false;
    }
    for (const CoreDetail& after : afterCores) {
        for (const CoreDetail& before : m_before.getCoreDetails()) {
            if (after.id == before.id) {
                return false;
            }
        }
    }
    return true;
}

// Both buttons lose touch first, then the chosen one gets it back only when shown in the end
// stage. The other stays hidden from hideEndButtons.
void FusionGrowResult::enableEndBtn(bool show)
{
    gui::Button* pChosen = choosesOptionButton() ? m_pBtnEndOption : m_pBtnEndClose;
    m_pBtnEndClose->setTouchEnabled(false);
    m_pBtnEndOption->setTouchEnabled(false);
    pChosen->setVisible(show);
    pChosen->setTouchEnabled(m_stage == kStateEnd && show);
    m_pImageEndBtnArea->setVisible(show);
}

void FusionGrowResult::hideEndButtons()
{
    // No end button answers before the end, whatever the layout shows.
    for (gui::Component* pPart :
         std::initializer_list<gui::Component*>{m_pBtnEndClose, m_pBtnEndOption, m_pImageEndBtnArea}) {
        pPart->setVisible(false);
        pPart->setTouchEnabled(false);
    }
}

// A tap during the opening is ignored. Later ones only set the flag, and the next updateResult
// acts on it.
void FusionGrowResult::onTapSkip(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (m_opening) {
        return;
    }
    m_skip = true;
}

void FusionGrowResult::onTapClose(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    closeUI();
}

// This window stays open behind the option result and closes when that one reports its own close.
void FusionGrowResult::onTapOption(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    const FusionGrowOptionResult::CreateParam param{
        m_before, m_after, engine::weakCallback(this, &FusionGrowResult::onCloseFusionGrowOptionResult),
        true};
    gui::WindowManager::createWindow<FusionGrowOptionResult>(nullptr, param);
}

void FusionGrowResult::onCloseFusionGrowOptionResult()
{
    closeUI();
}

// The owner's callback runs first, while this window and the callback it holds still exist.
void FusionGrowResult::callbackPopUpClose()
{
    runCloseCallback();
    gui::WindowManager::executeCloseWindow<FusionGrowResult>();
}

} // namespace jqv
