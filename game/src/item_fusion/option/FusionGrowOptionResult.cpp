/*
 * Drives a result pop-up through its icon, option, status and close button stages as a small state
 * machine. changeStateView moves to a stage now or after a delay, enterStage sets the panel's next
 * height, updateResult eases the panel towards it, and bgAnimationEnd reveals the stage's content
 * once there is room. The next stage is then requested by a callback of the icon or option frame,
 * or through the timer. A skip cuts delays and growth short, so these methods can call each other
 * several levels deep and m_stage may have changed when a call returns.
 */
#include "item_fusion/option/FusionGrowOptionResult.h"

#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/Label.h"
#include "gui/ScrollArea.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowManager.h"
#include "item/ItemPrefixName.h"
#include "item/ItemStatusPrefixDifferenceCalculator.h"
#include "item/status/PassiveSkillStatusEnhancement.h"
#include "item_fusion/FusionResultOpening.h"
#include "item_fusion/FusionStatusView.h"
#include "item_fusion/option/FusionGrowOptionFrame.h"
#include "item_fusion/option/FusionGrowOptionIcon.h"
#include "item_fusion/option/FusionGrowOptionIconAttach.h"
#include "item_fusion/option/FusionGrowOptionSkillFrame.h"
#include "item_gui/ItemPopUp.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"

#include <cstdint>
#include <string>

namespace jqv {
namespace {

constexpr std::uint8_t kOpaque = 255;
constexpr const char* kName = "FusionGrowOptionResult";
constexpr const char* kStageKey = "FusionGrowOptionResult.stage";
constexpr float kNamePadding = 30.0F;
constexpr float kNameFadeSeconds = 0.08F;
constexpr float kStatusFadeSeconds = 0.25F;
constexpr float kCloseAreaFadeSeconds = 0.1F;
constexpr float kLineFadeSeconds = 0.05F;
constexpr float kLineScaleSeconds = 0.1F;
constexpr float kLineStartScale = 0.1F;
constexpr float kLineRate = 0.5F;
constexpr int kVerticalAlign = 2;

// Takes the first core detail that yields a name and ignores the later ones; an item without any
// gives an empty string.
std::string firstCommonName(const FusionItemOne& item)
{
    for (const CoreDetail& core : item.getCoreDetails()) {
        std::string name = item::createPrefixCommonName(core);
        if (!name.empty()) {
            return name;
        }
    }
    return {};
}

common::gmcl::BasicStatus optionStatus(const FusionItemOne& item)
{
    const ItemStatusPrefixDifferenceCalculator calculator(false);
    return calculator.calculate(common::gmcl::BasicStatus(), item.getStatus(), item.getCoreInfo(),
                                common::gmcl::BasicStatusRatio(),
                                common::gmcl::PassiveSkillStatusEnhancement(), item.getCategoryId());
}

} // namespace

FusionGrowOptionResult* FusionGrowOptionResult::create(const CreateParam& param)
{
    auto* pWindow = new FusionGrowOptionResult();
    return engine::finishCreate(pWindow, pWindow->init(param));
}

FusionGrowOptionResult::FusionGrowOptionResult() : FusionResultWindow(kName)
{
}

FusionGrowOptionResult::~FusionGrowOptionResult()
{
    // The icon's callback captures this window, and another counted reference could keep the icon
    // alive longer, so the callback is cut here.
    if (m_pIcon) {
        m_pIcon->clearEndCallback();
    }
}

bool FusionGrowOptionResult::init(const CreateParam& param)
{
    // Must succeed before anything below, which uses the layout's components without checking
    // them.
    if (!initLayout(item::popup::getTargetRect(), kLayoutFile)) {
        return false;
    }
    if (!param.needsFooterMenu) {
        setAttributes(getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_ShowFrontHud));
    }
    // Scrolling stays off while the stages are presented; kStateFinished turns it on if the
    // content is too tall.
    m_pScrollerArea->setScrollBarType(gui::ScrollArea::kScrollBar_Invisible);
    m_pScrollerArea->setTouchEnabled(false);
    FusionGrowOptionIconAttach::flashResourcePreload();
    addChildComponent(m_pLayout.get());
    m_targetSize = m_pGroupRoot->getContentSize();
    setupIcon(param);
    setupOptionFrame(param);
    setupStatus(param);
    setupStatusSkillName(param);
    prepareActions();
    m_closeCallback = param.closeCallback;
    // Opened last, because the stages use the icon, the option frame and the actions prepared
    // above.
    openUI();
    return true;
}

bool FusionGrowOptionResult::initComponent()
{
    const gui::Component& l = *m_pLayout;
    m_pGroupOption = l.findChildComponentByName<gui::Group>("groupOption");
    m_pGroupOptionSkill = l.findChildComponentByName<gui::Group>("groupOptionSkill");
    m_pGroupStatusParameter = l.findChildComponentByName<gui::Group>("groupStatusParameter");
    m_pBtnClose = l.findChildComponentByName<gui::Button>("btnClose");
    m_pImageLineOption = l.findChildComponentByName<gui::Image>("imageLineOption");
    m_pGroupOptionArea = l.findChildComponentByName<gui::Group>("groupOptionArea");
    m_pGroupCloseBtnArea = l.findChildComponentByName<gui::Group>("groupCloseBtnArea");
    m_pScrollerArea = l.findChildComponentByName<gui::ScrollArea>("scrollerArea");
    m_pImageTitle = l.findChildComponentByName<gui::Image>("imageTitle");
    m_pImageTitleEffect = l.findChildComponentByName<gui::Image>("imageTitleEffect");
    m_pGroupStatusSkillName = l.findChildComponentByName<gui::Group>("groupStatusSkillName");
    m_pLabelBeforeName = l.findChildComponentByName<gui::Label>("labelBeforeStatusSkillName");
    m_pLabelAfterName = l.findChildComponentByName<gui::Label>("labelAfterStatusSkillName");
    m_pImageNameArrow = l.findChildComponentByName<gui::Image>("imageStatusSkillArrow");
    m_pBeforeNameBG = l.findChildComponentByName<gui::Image9Slice>("image9StatusBeforeSkillNameBG");
    m_pAfterNameBG = l.findChildComponentByName<gui::Image9Slice>("image9StatusAfterSkillNameBG");
    // One missing component fails the whole window, which lets the other methods use these
    // pointers unchecked.
    return m_pGroupOption && m_pGroupOptionSkill && m_pGroupStatusParameter && m_pBtnClose &&
           m_pImageLineOption && m_pGroupOptionArea && m_pGroupCloseBtnArea && m_pScrollerArea &&
           m_pImageTitle && m_pImageTitleEffect && m_pGroupStatusSkillName && m_pLabelBeforeName &&
           m_pLabelAfterName && m_pImageNameArrow && m_pBeforeNameBG && m_pAfterNameBG;
}

void FusionGrowOptionResult::setupIcon(const CreateParam& param)
{
    // Without an icon the window still works: kStateIcon passes straight on to the options.
    m_pIcon =
        FusionGrowOptionIcon::createIcon([this] { onFinishIconEffect(); }, param.beforeItem, param.afterItem);
    if (m_pIcon) {
        m_pGroupItemIcon->addChildComponent(m_pIcon.get());
    }
}

void FusionGrowOptionResult::setupOptionFrame(const CreateParam& param)
{
    // The frame takes the after item first, the reverse of createIcon above.
    m_pOptionFrame =
        FusionGrowOptionFrame::create({param.afterItem, param.beforeItem, [this] { onFinishOptionFrame(); }});
    if (m_pOptionFrame) {
        m_pGroupOption->addChildComponent(m_pOptionFrame.get());
    }
    m_pGroupOption->setVisible(false);
    m_pGroupOption->setupAlign();
}

void FusionGrowOptionResult::setupStatus(const CreateParam& param)
{
    // Both on the after item's status, so the two differ only by what the options add.
    common::gmcl::BasicStatus before = optionStatus(param.beforeItem);
    common::gmcl::BasicStatus after = optionStatus(param.afterItem);
    // With 10 from the old options, 25 from the new ones and a status of 200 on the after item,
    // the view compares 210 with 225.
    before += param.afterItem.getStatus();
    after += param.afterItem.getStatus();
    m_pStatusView = FusionStatusView::create({before, after});
    if (m_pStatusView) {
        m_pGroupStatusParameter->addChildComponent(m_pStatusView.get());
        m_pStatusView->setVisible(false);
    }
}

void FusionGrowOptionResult::setupStatusSkillName(const CreateParam& param)
{
    const std::string after = firstCommonName(param.afterItem);
    const std::string before = firstCommonName(param.beforeItem);
    m_pLabelBeforeName->setText(before);
    m_pLabelAfterName->setText(after);
    // Used after setText, so the width follows the new text: a label 90 wide gets a background of
    // 120, and an empty name shows none.
    const auto sizeBackground = [](gui::Image9Slice& background, const gui::Label& label) {
        background.setVisible(!label.getText().empty());
        background.setContentSize(
            engine::Size(label.getContentSize().width + kNamePadding, background.getContentSize().height));
    };
    sizeBackground(*m_pBeforeNameBG, *m_pLabelBeforeName);
    sizeBackground(*m_pAfterNameBG, *m_pLabelAfterName);
    m_pImageNameArrow->setVisible(!before.empty() && !after.empty());
}

void FusionGrowOptionResult::prepareActions()
{
    m_pLineOptionAction = lineAction(*m_pImageLineOption);
    m_pLineStatusAction = lineAction(*m_pImageLineStatus);
    m_pCloseAreaFade = engine::FadeIn::create(kCloseAreaFadeSeconds);
    // Without a status view m_pStatusNameAction stays null. enterStage then leaves kStateStatus
    // before showStatus could run it.
    if (!m_pStatusView) {
        return;
    }
    // The closure below holds counted references, so the view and its fade live as long as the
    // sequence that uses them.
    const engine::RefPtr<FusionStatusView> pView = m_pStatusView;
    const engine::RefPtr<engine::Action> pViewFade = engine::FadeIn::create(kStatusFadeSeconds);
    // The name fades in for 0.08 seconds and waits as long again, so the status view appears after
    // about 0.16 seconds and then takes 0.25 to fade in.
    m_pStatusNameAction = engine::Sequence::create({engine::FadeIn::create(kNameFadeSeconds),
                                                    engine::Delay::create(kNameFadeSeconds),
                                                    engine::Call::create([pView, pViewFade] {
                                                        pView->setVisible(true);
                                                        pView->setOpacity(0);
                                                        pView->stopAction(pViewFade.get());
                                                        pView->runAction(pViewFade.get());
                                                    })});
}

engine::RefPtr<engine::Action> FusionGrowOptionResult::lineAction(const gui::Image& line)
{
    // The line widens from the 0.1 set in actionLine to its full width in 0.1 seconds. Its own
    // vertical scale is passed through so that its thickness does not change.
    return engine::Sequence::create(
        {engine::Show::create(),
         engine::Spawn::create(
             {engine::FadeTo::create(kLineFadeSeconds, kOpaque),
              engine::Ease::create(engine::EaseKind::In,
                                   engine::ScaleTo::create(kLineScaleSeconds, 1.0F, line.getScaleY()),
                                   kLineRate)})});
}

void FusionGrowOptionResult::onEnter()
{
    FusionResultWindow::onEnter();
    m_pBtnClose->addEventHandler(this, static_cast<EventAction>(&FusionGrowOptionResult::onTapClose),
                                 gui::kEvent_TouchUpInside, nullptr);
}

void FusionGrowOptionResult::onExit()
{
    m_pBtnClose->removeEventHandler(this, static_cast<EventAction>(&FusionGrowOptionResult::onTapClose),
                                    gui::kEvent_TouchUpInside);
    FusionResultWindow::onExit();
}

// The close callback runs when closing starts, not at its end.
void FusionGrowOptionResult::onCloseStarted()
{
    // A stage still waiting on the timer must not be entered while the window closes.
    unschedule(kStageKey);
    runCloseCallback();
}

void FusionGrowOptionResult::callbackPopUpOpen()
{
    changeStateView(kStateIcon, 0.0F);
}

void FusionGrowOptionResult::callbackPopUpClose()
{
    gui::WindowManager::closeWindow(cc_make_shared<gui::Window>(this));
}

void FusionGrowOptionResult::changeStateView(StateView view, float delay)
{
    // A delayed change is parked in m_pending and comes back here through the timer without a
    // delay. Such changes share kStageKey, so a newer one replaces the older. During a skip the
    // delay is dropped and the stage is entered at once.
    if (delay != 0.0F && view != m_pending && !m_skip) {
        m_pending = view;
        unschedule(kStageKey);
        scheduleOnce([this](float) { onScheduleOnceChangeState(); }, delay, kStageKey);
        return;
    }
    while (view != m_stage) {
        // Written before the stage is entered, because setChangeBGHeight and bgAnimationEnd read
        // m_stage along the way.
        m_stage = view;
        enterStage(view);
        // With no icon, entering kStateIcon has already moved m_stage to kStateOption or beyond.
        // Without the return the loop would see a difference and go back to kStateIcon.
        if (m_stage != view) {
            // The stage moved on by itself.
            return;
        }
    }
}

void FusionGrowOptionResult::onScheduleOnceChangeState()
{
    const StateView pending = m_pending;
    // Cleared first, so that a stage parked while this one is entered is not wiped out.
    m_pending = kStateNone;
    changeStateView(pending, 0.0F);
}

void FusionGrowOptionResult::layoutWith(gui::Component& shown, gui::Group& group)
{
    // The component is made visible just for the alignment, so that the group is laid out with it
    // in place before its height is read. Restoring the old state keeps it from appearing before
    // the panel has grown.
    const bool wasVisible = shown.isVisible();
    shown.setVisible(true);
    group.setupAlign();
    shown.setVisible(wasVisible);
}

void FusionGrowOptionResult::enterStage(StateView view)
{
    // The height before this stage, to which its own area is added: a root of 300 and an option
    // area of 120 make kStateOption aim for 420.
    const float rootHeight = m_pGroupRoot->getContentSize().height;
    switch (view) {
    case kStateNone:
        changeStateView(kStateIcon, 0.0F);
        break;
    case kStateIcon:
        if (m_pIcon) {
            m_pIcon->actionStart();
        } else {
            changeStateView(kStateOption, 0.0F);
        }
        break;
    case kStateOption:
        // Without a frame no growth is started and no callback would come, so the stage has to
        // pass on by itself.
        if (!m_pOptionFrame) {
            changeStateView(kStateStatus, 0.0F);
            break;
        }
        actionLine(*m_pImageLineOption, *m_pLineOptionAction);
        layoutWith(*m_pGroupOption, *m_pGroupOptionArea);
        // During a skip this call finishes the growth and can run later stages before it returns,
        // so the line and the layout have to be done first.
        setChangeBGHeight(rootHeight + m_pGroupOptionArea->getContentSize().height);
        break;
    case kStateOptionSkill:
        if (m_skillFrames.empty()) {
            changeStateView(kStateStatus, 0.0F);
            break;
        }
        setChangeBGHeight(rootHeight + m_pGroupOptionSkill->getContentSize().height);
        break;
    case kStateStatus:
        if (!m_pStatusView || !m_pStatusView->hasChanges()) {
            changeStateView(kStateCloseButton, 0.0F);
            break;
        }
        actionLine(*m_pImageLineStatus, *m_pLineStatusAction);
        layoutWith(*m_pGroupStatusSkillName, *m_pGroupStatusSkillName);
        layoutWith(*m_pStatusView, *m_pGroupStatus);
        setChangeBGHeight(rootHeight + m_pGroupStatus->getContentSize().height);
        break;
    case kStateCloseButton:
        setChangeBGHeight(rootHeight + m_pGroupCloseBtnArea->getContentSize().height);
        break;
    case kStateFinished:
        if (gui::Group* pContent = m_pScrollerArea->getGroup();
            pContent && pContent->getContentSize().height > m_pScrollerArea->getContentSize().height) {
            m_pScrollerArea->setScrollBarType(gui::ScrollArea::kScrollBar_Visible);
            m_pScrollerArea->setTouchEnabled(true);
        }
        fusion_result::setMainMenuTouch(true);
        break;
    }
}

void FusionGrowOptionResult::setChangeBGHeight(float height)
{
    // In the option and status stages the target is capped at the scroll area's height plus 280:
    // with an area of 400, a target of 750 becomes 680. The close button stage is not capped.
    const bool bounded = m_stage == kStateOption || m_stage == kStateOptionSkill || m_stage == kStateStatus;
    const float limit = m_pScrollerArea->getContentSize().height + kScrollAllowance;
    m_targetSize.height = bounded && height > limit ? limit : height;
    m_growing = true;
    if (m_skip) {
        updateResult(0.0F);
    }
}

void FusionGrowOptionResult::updateResult(float /*dt*/)
{
    if (!m_growing) {
        return;
    }
    const float current = m_pGroupRoot->getContentSize().height;
    // Each call is one step, whatever dt is. With m_easing at 0.5, t is 0.25, and a panel of 200
    // heading for 400 goes to 250; a skip jumps straight to the target.
    m_easing *= kEasing;
    const float t = (1.0F - m_easing) * (1.0F - m_easing);
    const float next = m_skip ? m_targetSize.height : current * (1.0F - t) + m_targetSize.height * t;
    setBGHeight(next);
    // A target already reached ends the growth at once, so no stage waits for a growth that never comes.
    if (m_targetSize.height <= next) {
        // Cleared before bgAnimationEnd, which can enter the next stage and set it again.
        m_growing = false;
        bgAnimationEnd();
    }
}

void FusionGrowOptionResult::setBGHeight(float height)
{
    const float width = m_pGroupRoot->getContentSize().width;
    // The background is 32 taller than the root, so a height of 500 gives it 532.
    m_pImage9BG->setContentSize(engine::Size(width, height + kBackgroundExtra));
    m_pGroupRoot->setContentSize(engine::Size(width, height));
}

void FusionGrowOptionResult::bgAnimationEnd()
{
    m_easing = 1.0F;
    switch (m_stage) {
    case kStateOption:
        m_pGroupOption->setVisible(true);
        // The frame exists here, since enterStage passes over kStateOption without one. Its end
        // callback asks for kStateStatus after 0.1 seconds.
        if (m_skip) {
            m_pOptionFrame->actionSkip();
        } else {
            m_pOptionFrame->actionStart();
        }
        m_pGroupOption->setupAlign();
        m_pGroupOptionArea->setupAlign();
        m_pScrollerArea->setGroupAlign(kVerticalAlign);
        break;
    case kStateOptionSkill:
        m_pGroupOptionSkill->setVisible(true);
        m_pScrollerArea->setGroupAlign(kVerticalAlign);
        break;
    case kStateStatus:
        showStatus();
        // Leaves the status a second before the close button follows. During a skip the later
        // stages run inside this call, before the two alignments below.
        changeStateView(kStateCloseButton, kAfterStatusDelay);
        m_pGroupStatus->setupAlign();
        m_pScrollerArea->setGroupAlign(kVerticalAlign);
        break;
    case kStateCloseButton:
        m_pGroupCloseBtnArea->setVisible(true);
        m_pGroupCloseBtnArea->setupAlign();
        m_pGroupCloseBtnArea->setOpacity(0);
        // The fade is one prebuilt object, so a run still going is stopped before it is started
        // again.
        m_pGroupCloseBtnArea->stopAction(m_pCloseAreaFade.get());
        m_pGroupCloseBtnArea->runAction(m_pCloseAreaFade.get());
        changeStateView(kStateFinished, 0.0F);
        break;
    default:
        break;
    }
}

void FusionGrowOptionResult::showStatus()
{
    m_pGroupStatusSkillName->setVisible(true);
    m_pGroupStatusSkillName->setOpacity(0);
    m_pGroupStatusSkillName->stopAction(m_pStatusNameAction.get());
    m_pGroupStatusSkillName->runAction(m_pStatusNameAction.get());
}

void FusionGrowOptionResult::actionLine(gui::Image& line, engine::Action& action)
{
    line.setScaleX(kLineStartScale);
    line.setOpacity(kOpaque);
    line.stopAction(&action);
    line.runAction(&action);
}

void FusionGrowOptionResult::onFinishIconEffect()
{
    changeStateView(kStateOption, 0.0F);
}

void FusionGrowOptionResult::onFinishOptionFrame()
{
    changeStateView(kStateStatus, kAfterOptionDelay);
}

void FusionGrowOptionResult::onTapClose(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    closeUI();
}

void FusionGrowOptionResult::onTapSkip(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (m_stage == kStateNone || m_stage == kStateFinished || m_skip) {
        return;
    }
    // Set before the steps below, so that they drop their delays and jump to their target heights.
    m_skip = true;
    // A parked stage is entered now instead of by its timer.
    if (m_pending != kStateNone) {
        unschedule(kStageKey);
        onScheduleOnceChangeState();
    }
    // Completes a growth in progress and does nothing without one. It can move m_stage on, so the
    // stage is tested only afterwards.
    updateResult(0.0F);
    if (m_stage == kStateIcon && m_pIcon) {
        m_pIcon->actionSkip();
    } else if (m_stage == kStateOption && m_pOptionFrame) {
        m_pOptionFrame->actionSkip();
    }
}

} // namespace jqv
