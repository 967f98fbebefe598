/*
 * Shows a character's overall power and eight base values as numbers, with a bar for each of the
 * eight. visitDetail copies the values into m_param, refresh writes them to the labels and bars,
 * and startAnimation lets the animator run the bars. The animator has to exist before the first
 * bar update, as it is told each bar's target length. Taps come in through a handler that holds
 * the view weakly.
 */
#include "community/character/detail/CharacterDetailStatusParamView.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "community/character/detail/StatusBarAnimator.h"
#include "community_model/CommunityCharInfo.h"
#include "gui/Component.h"
#include "gui/GUIEvent.h"
#include "gui/Label.h"
#include "gui/WindowFactory.h"

#include <string>
#include <utility>

namespace jqv {

namespace {

// Must stay in the order of the kFrame indices, which address m_frames, and of the array in
// updateValue. The first entry, the overall power, has a number but no bar.
constexpr const char* kFrameNames[] = {"allover_frame",  "hitpoint_frame",     "attack_frame",
                                       "defense_frame",  "magic_attack_frame", "magic_defense_frame",
                                       "critical_frame", "hitrate_frame",      "avoidrate_frame"};

gui::Component* childOf(gui::Component* pFrame, const char* name)
{
    // Passes null through, so callers can look into a frame the layout lacks without checking it
    // first.
    return pFrame ? pFrame->findChildComponentByName(name) : nullptr;
}

} // namespace

CharacterDetailStatusParamView::EventHandlerImpl* CharacterDetailStatusParamView::EventHandlerImpl::create(
    const std::weak_ptr<CharacterDetailStatusParamView>& pOwner)
{
    return engine::finishCreate(new EventHandlerImpl(pOwner), true);
}

CharacterDetailStatusParamView::EventHandlerImpl::EventHandlerImpl(
    std::weak_ptr<CharacterDetailStatusParamView> pOwner)
    : m_pOwner(std::move(pOwner))
{
}

void CharacterDetailStatusParamView::EventHandlerImpl::onTouchUp(gui::Component* pSender,
                                                                 gui::EventArgs* pArgs)
{
    if (const std::shared_ptr<CharacterDetailStatusParamView> pOwner = m_pOwner.lock()) {
        pOwner->onTouchUp(pSender, pArgs);
    }
}

std::shared_ptr<CharacterDetailStatusParamView>
CharacterDetailStatusParamView::create(const std::shared_ptr<gui::Component>& pParent)
{
    // A shared_ptr has to own the object before init, which passes weak_from_this to the handler.
    std::shared_ptr<CharacterDetailStatusParamView> pView(new CharacterDetailStatusParamView());
    return pView->init(pParent) ? pView : nullptr;
}

CharacterDetailStatusParamView::~CharacterDetailStatusParamView()
{
    // Ends a running bar animation before the view goes away; the animator is null when the layout
    // failed to load.
    if (m_pAnimator) {
        m_pAnimator->onEndAnimation();
    }
    if (m_pButton) {
        m_pButton->removeEventHandlers(m_pEventHandler.get(), nullptr, gui::kEvent_TouchUpInside);
    }
}

bool CharacterDetailStatusParamView::init(const std::shared_ptr<gui::Component>& pParent)
{
    m_pRoot = cc_make_shared(gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutPath, false));
    if (!m_pRoot) {
        log::push(log::Community, log::Error, "Failed to load [character status param window] file. %s",
                  kLayoutPath);
        return false;
    }
    for (std::size_t frame = 0; frame < kFrameCount; ++frame) {
        m_frames[frame] = m_pRoot->findChildComponentByName(kFrameNames[frame]);
    }
    if (pParent) {
        pParent->addChildComponent(m_pRoot.get());
    }
    m_pAnimator = StatusBarAnimator::create();
    // Starts at the hit points and so leaves out the overall power. m_barFrames is also the list
    // that view modes switch, which is why the overall number stays visible in each mode.
    for (std::size_t frame = kFrameHitPoint; frame < kFrameCount; ++frame) {
        m_pAnimator->add(childOf(m_frames[frame], "bar"), 0.0f, 0.0f);
        m_barFrames.push_back(m_frames[frame]);
    }
    // Runs before any character has been visited and puts the initial m_param on screen. It has to
    // follow the animator's setup, because updateBar uses the animator.
    updateValue();
    updateBar();
    setViewMode(kViewMode_All);
    m_pEventHandler = EventHandlerImpl::create(weak_from_this());
    m_pButton = m_pRoot->findChildComponentByName("status_button");
    if (m_pButton) {
        m_pButton->addEventHandlers(m_pEventHandler.get(),
                                    static_cast<gui::Component::EventAction>(&EventHandlerImpl::onTouchUp),
                                    gui::kEvent_TouchUpInside, nullptr);
    }
    return true;
}

void CharacterDetailStatusParamView::visitDetail(const CharacterUpdateInfo& info)
{
    const common::gmcl::BasicStatus& status = info.status;
    // The fields are filled by position, so this order must match StatusParam. The overall power
    // is calculated from the status here, while the other overload takes a ready-made one. The hit
    // rate is stored as the amount above kHitRateBase, and both its label and its bar show that
    // difference.
    m_param = StatusParam{
        status.calcOverallPower(), status.hitPoint,     status.attack,       status.defense,
        status.magicAttack,        status.magicDefense, status.criticalRate, status.hitRate - kHitRateBase,
        status.avoidRate};
}

void CharacterDetailStatusParamView::visitDetail(const CommunityCharInfo& info)
{
    const common::gmcl::BasicStatus& status = info.m_bodyInfo.m_status;
    m_param = StatusParam{info.m_bodyInfo.m_overallPower,
                          status.hitPoint,
                          status.attack,
                          status.defense,
                          status.magicAttack,
                          status.magicDefense,
                          status.criticalRate,
                          status.hitRate - kHitRateBase,
                          status.avoidRate};
}

void CharacterDetailStatusParamView::refresh()
{
    updateValue();
    updateBar();
}

void CharacterDetailStatusParamView::startAnimation()
{
    m_pAnimator->startAnimation(kSecondsPerBar, kBarDelay);
}

void CharacterDetailStatusParamView::setViewMode(int mode)
{
    // Numbers other than the two single modes fall back to kViewMode_All, which brings
    // switchViewMode round again after its last step.
    m_viewMode = mode == kViewMode_ValueOnly || mode == kViewMode_GraphicOnly ? static_cast<ViewMode>(mode)
                                                                              : kViewMode_All;
    setVisibleValue(m_viewMode != kViewMode_GraphicOnly);
    setVisibleBar(m_viewMode != kViewMode_ValueOnly);
}

void CharacterDetailStatusParamView::switchViewMode()
{
    setViewMode(m_viewMode + 1);
}

void CharacterDetailStatusParamView::onTouchUp(gui::Component*, gui::EventArgs*)
{
    switchViewMode();
}

void CharacterDetailStatusParamView::setVisibleValue(bool visible)
{
    setVisibleComponentInFrames("value", visible);
}

void CharacterDetailStatusParamView::setVisibleBar(bool visible)
{
    setVisibleComponentInFrames("bar", visible);
}

void CharacterDetailStatusParamView::setVisibleComponentInFrames(const std::string& name, bool visible)
{
    for (gui::Component* pFrame : m_barFrames) {
        // Hides the named child and not the frame, so a frame's other contents stay in place in
        // every mode.
        if (gui::Component* pChild = childOf(pFrame, name.c_str())) {
            pChild->setVisible(visible);
        }
    }
}

void CharacterDetailStatusParamView::updateValue()
{
    // Listed in frame order, because the loop pairs values and frames by index.
    const int values[kFrameCount] = {m_param.overallPower, m_param.hitPoint,    m_param.attack,
                                     m_param.defense,      m_param.magicAttack, m_param.magicDefense,
                                     m_param.criticalRate, m_param.hitRate,     m_param.avoidRate};
    for (std::size_t frame = 0; frame < kFrameCount; ++frame) {
        setValueFrame(values[frame], m_frames[frame]);
    }
}

void CharacterDetailStatusParamView::setValueFrame(int value, gui::Component* pFrame)
{
    // The cast turns a missing child, or one that is not a label, into null, and the number is
    // then left out.
    auto* pLabel = dynamic_cast<gui::Label*>(childOf(pFrame, "value"));
    if (pLabel) {
        pLabel->setText(std::to_string(value));
    }
}

void CharacterDetailStatusParamView::updateBar()
{
    // Each bar has a full length of its own kind: the first five share kMaxParameter, the critical
    // and hit rates use kMaxRate, and the avoid rate has its own maximum.
    setBarFrame(m_param.hitPoint, kMaxParameter, m_frames[kFrameHitPoint]);
    setBarFrame(m_param.attack, kMaxParameter, m_frames[kFrameAttack]);
    setBarFrame(m_param.defense, kMaxParameter, m_frames[kFrameDefense]);
    setBarFrame(m_param.magicAttack, kMaxParameter, m_frames[kFrameMagicAttack]);
    setBarFrame(m_param.magicDefense, kMaxParameter, m_frames[kFrameMagicDefense]);
    setBarFrame(m_param.criticalRate, kMaxRate, m_frames[kFrameCritical]);
    setBarFrame(m_param.hitRate, kMaxRate, m_frames[kFrameHitRate]);
    setBarFrame(m_param.avoidRate, kMaxAvoidRate, m_frames[kFrameAvoidRate]);
}

void CharacterDetailStatusParamView::setBarFrame(int value, int max, gui::Component* pFrame)
{
    gui::Component* pBar = childOf(pFrame, "bar");
    if (!pBar) {
        return;
    }
    const float ratio = calcBarLnegthRatio(value, max);
    // During an animation the animator is in charge of the scale, and setting it here would make
    // the bar jump. The new target is handed over below in either case, so a later run ends at the
    // current value.
    if (!m_pAnimator->isDuringAnimation()) {
        pBar->setScaleX(ratio);
    }
    m_pAnimator->applyInfo(pBar, 0.0f, ratio);
}

float CharacterDetailStatusParamView::calcBarLnegthRatio(int value, int max)
{
    // Converted to float before dividing, since integer division would give 0 for values below the
    // maximum; max must not be 0.
    const float x = static_cast<float>(value) / static_cast<float>(max);
    // Lengthens short bars so that small values are easier to tell apart: a quarter gives 0.25 *
    // 1.45 = 0.3625, a half gives 0.5 * 1.3 = 0.65, and the full value gives exactly 1. The curve
    // rises all the way from 0 to 1, so a larger value never has a shorter bar, and anything above
    // the maximum stays at 1.
    return x > 1.0f ? 1.0f : x * (1.6f - 0.6f * x);
}

} // namespace jqv
