/*
 * Plays the result of an extend fusion as stages that only move forward: icon, changed status
 * values, level cap frame, option frame, finished. changeStateView enters a stage and sets the
 * panel's target size, updateResult grows the panel towards it on each update, and changeView then
 * shows the stage's content. The end callbacks of the icon and the frames request the next stage,
 * and stages with nothing to show are passed over. m_waiting holds the growth back during a pause,
 * while m_skip drops pauses and growth for the rest of the run.
 */
#include "item_fusion/extend/FusionExtendResult.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "gui/Anchor.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/WindowManager.h"
#include "item/ItemOne.h"
#include "item/ItemPrefixName.h"
#include "item_fusion/FusionResultOpening.h"
#include "item_fusion/extend/FusionExtendFrameLevelCapStep.h"
#include "item_fusion/extend/FusionExtendFramePowerRelease.h"
#include "item_fusion/extend/FusionExtendIcon.h"
#include "item_fusion/extend/FusionExtendParam.h"

#include <string>

namespace jqv {
namespace {

constexpr float kFrameColumnSide = 10.0F;

} // namespace

// Leaves the option frame out; a caller that wants it has to use one of the constructors with the
// flag.
FusionExtendResult::CreateParam::CreateParam(const engine::Rect& rect, const FusionItemOne& before,
                                             const FusionItemOne& after, std::function<void()> closeCallback)
    : CreateParam(rect, before, after, std::move(closeCallback), false)
{
}

FusionExtendResult::CreateParam::CreateParam(const engine::Rect& rect, const FusionItemOne& before,
                                             const FusionItemOne& after, std::function<void()> closeCallback,
                                             bool showsOptionFrame)
    : rect(rect), beforeItem(before), afterItem(after), closeCallback(std::move(closeCallback)),
      showsOptionFrame(showsOptionFrame)
{
}

// Converts plain items, then shares the path of the other constructors.
FusionExtendResult::CreateParam::CreateParam(const engine::Rect& rect, const ItemOne& before,
                                             const ItemOne& after, std::function<void()> closeCallback,
                                             bool showsOptionFrame)
    : CreateParam(rect, FusionItemOne(before), FusionItemOne(after), std::move(closeCallback),
                  showsOptionFrame)
{
}

FusionExtendResult* FusionExtendResult::create(const std::shared_ptr<CreateParam>& pParam)
{
    if (!pParam) {
        return nullptr;
    }
    auto* pWindow = new FusionExtendResult();
    return engine::finishCreate(pWindow, pWindow->init(*pParam));
}

FusionExtendResult::FusionExtendResult() : FusionResultWindow("FusionExtendResult")
{
}

FusionExtendResult::~FusionExtendResult()
{
    // The widgets may outlive the window in running actions; they must not call back into it.
    if (m_pIcon) {
        m_pIcon->clearEndCallback();
    }
    if (m_pLevelCapFrame) {
        m_pLevelCapFrame->clearEndCallback();
    }
    if (m_pOptionFrame) {
        m_pOptionFrame->clearEndCallback();
    }
}

bool FusionExtendResult::init(const CreateParam& param)
{
    if (!initLayout(param.rect, kLayoutFile)) {
        return false;
    }
    addChildComponent(m_pLayout.get());
    m_pIcon = FusionExtendIcon::create(
        m_pGroupItemIcon, [this] { onIconLevelCapUpActionEnd(); }, param.beforeItem, param.afterItem);
    if (!m_pIcon) {
        log::push(log::Fusion, log::Error, "FusionExtendResult: cannot build the item icon");
        return false;
    }
    // The rows are searched by name from the window itself, so the layout has to be its child by
    // now. They must also exist before setItemInfo, which fills them.
    m_pStatusLines = FusionExtendParam::create(this);
    if (!m_pStatusLines) {
        log::push(log::Fusion, log::Error, "FusionExtendResult: %s misses a status line", kLayoutFile);
        return false;
    }
    setItemInfo(param.beforeItem, param.afterItem, param.showsOptionFrame);
    m_closeCallback = param.closeCallback;
    m_pBtnOK->setVisible(false);
    m_pImageLineStatus->setVisible(false);
    m_pImageLineSkill->setVisible(false);
    // Comes last, when the widgets are filled and the parts that appear later are hidden.
    startOpening();
    return true;
}

// Later code uses these three without checks, so a layout that lacks one has to fail here.
bool FusionExtendResult::initComponent()
{
    m_pGroupFrame = m_pLayout->findChildComponentByName<gui::Group>("groupFrame");
    m_pBtnOK = m_pLayout->findChildComponentByName<gui::Button>("btnOK");
    m_pImageLineSkill = m_pLayout->findChildComponentByName<gui::Image>("imageLineSkill");
    return m_pGroupFrame && m_pBtnOK && m_pImageLineSkill;
}

void FusionExtendResult::setItemInfo(const FusionItemOne& before, const FusionItemOne& after,
                                     bool showsOptionFrame)
{
    m_pFrameColumn = gui::Group::create();
    m_pFrameColumn->setAlign(gui::Group::kAlignVertical);
    m_pFrameColumn->setGap(kFrameColumnGap);
    m_pFrameColumn->setAnchor(static_cast<int>(gui::Anchor::kTop) |
                              static_cast<int>(gui::Anchor::kHorizontalCenter));
    m_pFrameColumn->setAnchorPoint(engine::Vec2(0.5F, 1.0F));
    m_pFrameColumn->setContentSize(engine::Size(kFrameColumnSide, kFrameColumnSide));
    m_pGroupFrame->addChildComponent(m_pFrameColumn);
    m_pGroupFrame->setVisible(false);
    // A frame that cannot be made is left out; the other frame and the status lines still show.
    if (before.getLevelCap() != after.getLevelCap()) {
        m_pLevelCapFrame =
            FusionExtendFrameLevelCapStep::create({m_pFrameColumn, before.getLevelCap(), after.getLevelCap(),
                                                   [this] { onFrameLevelCapStepUpActionEnd(); }});
        if (!m_pLevelCapFrame) {
            log::push(log::Fusion, log::Warning, "FusionExtendResult: the level cap frame is left out");
        }
    }
    if (showsOptionFrame) {
        // The frame shows only this name, so an empty one means there is nothing to show and no
        // frame is made.
        const std::string name = item::createPrefixName(after.getCoreDetails(), {});
        if (!name.empty()) {
            m_pOptionFrame = FusionExtendFramePowerRelease::create(
                {m_pFrameColumn, name, [this] { onFramePowerReleaseUpActionEnd(); }});
            if (!m_pOptionFrame) {
                log::push(log::Fusion, log::Warning, "FusionExtendResult: the option frame is left out");
            }
        }
    }
    // setupInfo hides the rows that did not change, so it runs before the group is aligned.
    m_pStatusLines->setupInfo(before.getStatus(), after.getStatus());
    m_pGroupStatus->setupAlign();
    m_pGroupStatus->setVisible(false);
}

void FusionExtendResult::onEnter()
{
    FusionResultWindow::onEnter();
    m_pBtnOK->addEventHandler(this, static_cast<EventAction>(&FusionExtendResult::onTapClose),
                              gui::kEvent_TouchUpInside, nullptr);
    // Starting with the target equal to the current size keeps updateResult idle until a stage
    // asks for more room.
    m_targetSize = m_pGroupRoot->getContentSize();
}

void FusionExtendResult::onExit()
{
    m_pBtnOK->removeEventHandler(this, static_cast<EventAction>(&FusionExtendResult::onTapClose),
                                 gui::kEvent_TouchUpInside);
    FusionResultWindow::onExit();
}

// Ends the phase in which onTapSkip ignores taps and starts the first stage at once, as the icon
// needs no extra room.
void FusionExtendResult::callbackPopUpOpen()
{
    m_opening = false;
    changeStateView(kStateIcon, 0.0F, true);
}

// Enters a stage and works out the panel size it needs. With go the content is shown at once;
// without it updateResult shows it when the panel has grown. A request for the current or an
// earlier stage is ignored, so a repeated callback does no harm, and so is any request made while
// the panel is growing.
void FusionExtendResult::changeStateView(StateView view, float delay, bool go)
{
    if (m_resizing || view <= m_stage) {
        return;
    }
    // The pause does not delay the change of stage, only the growth and the content that follow.
    // If the stage turns out empty, the next one is entered with delay 0, so the pause is not
    // scheduled twice but still applies.
    if (delay != 0.0F && !m_skip) {
        m_waiting = true;
        scheduleOnce([this](float) { onIntervalBgAnimation(); }, delay, intervalKey());
    }
    engine::Size size = m_pImage9BG->getContentSize();
    m_stage = view;
    m_easing = 1.0F;
    switch (view) {
    case kStateNone:
    case kStateIcon:
        break;
    case kStateStatus:
        // With no changed value the stage is passed over. m_stage already holds it, so the nested
        // call still moves forward; with no frames either, the chain runs on to kStateFinished.
        if (m_pStatusLines->getParamLineCount() == 0) {
            changeStateView(kStateLevelCap, 0.0F, go);
            return;
        }
        size.height +=
            m_pStatusLines->getParamLabelHeight() * static_cast<float>(m_pStatusLines->getParamLineCount()) +
            lineGap();
        m_targetSize = size;
        break;
    case kStateLevelCap:
        if (!m_pLevelCapFrame) {
            changeStateView(kStateOption, 0.0F, go);
            return;
        }
        layoutFrameArea(size);
        break;
    case kStateOption:
        if (!m_pOptionFrame) {
            changeStateView(kStateFinished, 0.0F, go);
            return;
        }
        layoutFrameArea(size);
        break;
    // The main menu takes touches again from here, before the OK button appears in the added end
    // area.
    case kStateFinished:
        fusion_result::setMainMenuTouch(true);
        size.height += kEndAreaHeight;
        m_targetSize = size;
        break;
    }
    if (go) {
        changeView();
    }
}

// Makes room for both frames in one go, whichever frame stage comes first. The flag keeps the
// second stage from adding the height again.
void FusionExtendResult::layoutFrameArea(engine::Size& size)
{
    if (m_framesLaidOut) {
        return;
    }
    m_framesLaidOut = true;
    const float gap = lineGap();
    // With status rows the separator goes one gap below them; without rows it takes the place of
    // the status separator, and the frames move up with it.
    if (m_pStatusLines->getParamLineCount() > 0) {
        gui::Rect rect = m_pImageLineSkill->getAnchorRect();
        rect.top = m_pGroupStatus->getAnchorRect().top + m_pGroupStatus->getContentSize().height + gap;
        m_pImageLineSkill->setAnchorRect(rect);
    } else {
        m_pImageLineSkill->setAnchorRect(m_pImageLineStatus->getAnchorRect());
    }
    const float lineHeight = m_pImageLineSkill->getContentSize().height;
    gui::Rect rect = m_pGroupFrame->getAnchorRect();
    rect.top = m_pImageLineSkill->getAnchorRect().top + lineHeight + gap;
    m_pGroupFrame->setAnchorRect(rect);
    const int frames = (m_pLevelCapFrame ? 1 : 0) + (m_pOptionFrame ? 1 : 0);
    // With a line height of 2, a gap of 10 and one frame, the panel grows by 22 plus kFrameHeight.
    // Two frames add kFrameHeight twice and kBothFramesExtra once.
    size.height += lineHeight + 2.0F * gap + kFrameHeight * static_cast<float>(frames) +
                   (frames == 2 ? kBothFramesExtra : 0.0F);
    m_targetSize = size;
}

// The end of a pause: the separators for the stage entered meanwhile appear, and updateResult may
// grow the panel again.
void FusionExtendResult::onIntervalBgAnimation()
{
    setupLineVisible();
    m_waiting = false;
}

void FusionExtendResult::setupLineVisible()
{
    if (m_stage == kStateStatus) {
        m_pImageLineStatus->setVisible(true);
    } else if (m_stage == kStateLevelCap || m_stage == kStateOption) {
        m_pImageLineStatus->setVisible(true);
        m_pImageLineSkill->setVisible(hasFrame());
    }
}

void FusionExtendResult::snapToTarget()
{
    setPanelSize(m_targetSize);
    m_resizing = false;
}

// Drives the growth. Equal heights mean that no stage needs room, so nothing is done, except after
// a skip: then the update has to go on, because changeView is what leads through the remaining
// stages.
void FusionExtendResult::updateResult(float /*dt*/)
{
    if (m_skip) {
        snapToTarget();
        setupLineVisible();
    }
    if (m_waiting) {
        return;
    }
    if (m_pGroupRoot->getContentSize().height == m_targetSize.height && !m_skip) {
        return;
    }
    if (growTowardsTarget()) {
        // Cleared before changeView, which may request the next stage; changeStateView would
        // refuse that while m_resizing is set.
        m_resizing = false;
        changeView();
    } else {
        m_resizing = true;
    }
}

// Shows the content of the current stage. It can run more than once for the same stage, so its
// steps have to stand repetition.
void FusionExtendResult::changeView()
{
    setupLineVisible();
    switch (m_stage) {
    case kStateNone:
        break;
    case kStateIcon:
        if (m_skip) {
            m_pIcon->actionSkip();
        } else if (!m_iconStarted) {
            m_iconStarted = true;
            m_pIcon->actionStart();
        }
        break;
    case kStateStatus:
        m_pGroupStatus->setVisible(true);
        // The next stage is requested right away but not shown: the rows stay alone for
        // kFramesDelay before the panel grows for the frames. Without frames the window goes
        // straight to the end.
        if (hasFrame()) {
            changeStateView(kStateLevelCap, kFramesDelay, false);
        } else {
            changeStateView(kStateFinished, 0.0F, false);
        }
        break;
    case kStateLevelCap:
        m_pGroupFrame->setVisible(true);
        // layoutFrameArea has moved the group's anchor rect, so it is applied before the frame's
        // action starts.
        m_pGroupFrame->applyToTransformFromAnchorRecursive();
        if (m_skip) {
            m_pLevelCapFrame->actionSkilp();
        } else {
            m_pLevelCapFrame->actionStart();
        }
        break;
    case kStateOption:
        m_pGroupFrame->setVisible(true);
        m_pGroupFrame->applyToTransformFromAnchorRecursive();
        if (m_skip) {
            m_pOptionFrame->actionSkilp();
        } else {
            m_pOptionFrame->actionStart();
        }
        break;
    case kStateFinished:
        m_pBtnOK->setVisible(true);
        m_waiting = false;
        break;
    }
}

void FusionExtendResult::onIconLevelCapUpActionEnd()
{
    changeStateView(kStateStatus, 0.0F, false);
}

void FusionExtendResult::onFrameLevelCapStepUpActionEnd()
{
    if (m_stage == kStateLevelCap) {
        // Both frames were given room together, so the height does not change here and
        // updateResult would not call changeView; go has to do it. After a skip updateResult does
        // not stop at equal heights, so go is not needed.
        changeStateView(kStateOption, 0.0F, !m_skip);
    }
}

void FusionExtendResult::onFramePowerReleaseUpActionEnd()
{
    // An end callback that arrives after the stage has moved on is ignored.
    if (m_stage == kStateOption) {
        changeStateView(kStateFinished, kOkDelay, false);
    }
}

void FusionExtendResult::onTapSkip(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // A tap while the window is still opening is dropped, not remembered.
    if (m_opening) {
        m_skip = false;
        return;
    }
    m_skip = true;
    // Besides jumping to the target size this clears m_resizing, without which the changeStateView
    // below would be refused.
    snapToTarget();
    setupLineVisible();
    if (m_waiting) {
        // A pause already under way ends now: nothing waits once skipped.
        unschedule(intervalKey());
        onIntervalBgAnimation();
    }
    switch (m_stage) {
    case kStateIcon:
        m_pIcon->actionSkip();
        break;
    case kStateStatus:
        m_pGroupStatus->setVisible(true);
        // changeView is not called for the new stage here; the next updateResult does that, since
        // m_skip is now set.
        changeStateView(kStateLevelCap, 0.0F, false);
        break;
    case kStateLevelCap:
    case kStateOption:
        changeView();
        break;
    case kStateNone:
    case kStateFinished:
        break;
    }
}

void FusionExtendResult::onTapClose(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    closeUI();
}

void FusionExtendResult::callbackPopUpClose()
{
    // The callback runs before the window is closed, while the window's members can still be
    // relied on.
    runCloseCallback();
    gui::WindowManager::closeWindow(cc_make_shared<gui::Window>(this));
}

} // namespace jqv
