/*
 * Takes the six elemental attacks out of a character's status and shows them as numbers and as a
 * radar chart scaled to the strongest one, beside a looping flash. The visitDetail overloads store
 * the values and work out the rates; nothing changes on screen until refresh pushes them to the
 * labels and the chart, so refresh has to follow a visit. startAnimation then hides the chart and
 * lets it grow after a delay. Button taps, the delayed action, the resource loader and the flash
 * loop reach the view through a reference-counted handler that holds it weakly, so a callback
 * arriving after the view is gone does nothing.
 */
#include "community/character/detail/CharacterDetailStatusElementView.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "community_model/CommunityCharInfo.h"
#include "flash/player/FlashPlayer.h"
#include "flash/resource/FlashResource.h"
#include "gui/Anchor.h"
#include "gui/Component.h"
#include "gui/GUIEvent.h"
#include "gui/Label.h"
#include "gui/RadarChart.h"
#include "gui/WindowFactory.h"
#include "resource/ResourceCast.h"
#include "resource/ResourceManager.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"

#include <string>
#include <utility>

namespace jqv {

namespace {

using Param = CharacterDetailStatusElementView::ElementParam;
using Index = CharacterDetailStatusElementView::ElementIndex;

// Looked up by name in the layout, and ordered like ElementParam::Order, because the same index
// picks the frame and its value. A name the layout lacks leaves that frame null, and its value is
// then not shown.
constexpr const char* kFrameNames[Param::kCount] = {"watar_frame", "fire_frame",  "earth_frame",
                                                    "wind_frame",  "light_frame", "dark_frame"};

// The chart axis of each value, in the values' order.
constexpr Index kAxisOf[Param::kCount] = {
    CharacterDetailStatusElementView::kElementWater, CharacterDetailStatusElementView::kElementFire,
    CharacterDetailStatusElementView::kElementEarth, CharacterDetailStatusElementView::kElementWind,
    CharacterDetailStatusElementView::kElementLight, CharacterDetailStatusElementView::kElementDark};

// Ties an axis to its fill and outline colours, so the table is searched by axis and its row order
// does not matter.
struct ElementColor {
    Index index;
    engine::Color4B chart;
    engine::Color4B outline;
};

// There is no row for kElementNone; getElementColor then keeps its transparent defaults.
constexpr ElementColor kColors[] = {
    {CharacterDetailStatusElementView::kElementWater, {0, 172, 229, 150}, {0, 133, 178, 200}},
    {CharacterDetailStatusElementView::kElementFire, {229, 0, 0, 150}, {195, 0, 0, 200}},
    {CharacterDetailStatusElementView::kElementEarth, {208, 117, 10, 150}, {186, 104, 16, 200}},
    {CharacterDetailStatusElementView::kElementWind, {22, 229, 160, 150}, {19, 178, 120, 200}},
    {CharacterDetailStatusElementView::kElementLight, {255, 255, 67, 150}, {207, 207, 55, 200}},
    {CharacterDetailStatusElementView::kElementDark, {139, 0, 139, 150}, {125, 0, 125, 200}},
};

// The axes' outer ends: light at the top, then fire, water, dark, earth and wind counter-clockwise.
const std::vector<engine::Vec2>& axisPoints()
{
    // The position in this list is the axis number handed to the chart, so it has to follow
    // ElementIndex: entry 0 is kElementLight and entry 5 is kElementWind.
    static const std::vector<engine::Vec2> s_points{
        engine::Vec2(0.0f, 103.0f),  engine::Vec2(-103.0f, 51.0f), engine::Vec2(-103.0f, -51.0f),
        engine::Vec2(0.0f, -103.0f), engine::Vec2(103.0f, -51.0f), engine::Vec2(103.0f, 51.0f)};
    return s_points;
}

// The time of the first frame labelled as the loop's start; 0 without one or without a frame rate.
float loopStartSeconds(const FlashPlayer& player)
{
    const int frameRate = player.getDocumentTimeScale();
    // The rate is the divisor below, so zero or less is turned away here, as is a player without a
    // resource.
    if (frameRate <= 0 || !player.getResource()) {
        return 0.0f;
    }
    for (const FlashResource::Layer& layer : player.getResource()->getDocument().getMovieClip().getLayers()) {
        for (const FlashResource::Frame& frame : layer.getFrames()) {
            if (frame.getLabel() == CharacterDetailStatusElementView::kLoopFrameLabel) {
                // A frame index divided by frames per second gives seconds: index 45 at a rate of
                // 30 is 1.5. The cast keeps the fraction that integer division would drop.
                return static_cast<float>(frame.getIndex()) / static_cast<float>(frameRate);
            }
        }
    }
    return 0.0f;
}

} // namespace

void CharacterDetailStatusElementView::ElementParam::apply(const common::gmcl::BasicStatus& status)
{
    // The order has to match ElementParam::Order, since kAxisOf, the frames and the rates share
    // these indices.
    values = {status.waterAttack, status.fireAttack,  status.earthAttack,
              status.windAttack,  status.lightAttack, status.darkAttack};
    for (std::size_t at = 0; at < kCount; ++at) {
        // Files the same value under its chart axis. The six keys are the same on each call, so a
        // second character overwrites the first one's entries and none go stale.
        valueMap[kAxisOf[at]] = values[at];
    }
    calcRate();
}

void CharacterDetailStatusElementView::ElementParam::calcRate()
{
    // Walked from the largest index down, so that of equal values the larger index wins.
    std::int32_t largest = 0;
    // Starting from no element and a largest value of 0 with a strict comparison means that a
    // character whose attacks are all 0 has no dominant element. With water and fire both at 300,
    // water (index 2) is met before fire (index 1) and keeps the place.
    dominant = kElementNone;
    for (auto entry = valueMap.rbegin(); entry != valueMap.rend(); ++entry) {
        if (entry->second > largest) {
            largest = entry->second;
            dominant = entry->first;
        }
    }
    for (std::size_t at = 0; at < kCount; ++at) {
        // Scales against the strongest element, not a fixed maximum: with 300 as the largest, 300
        // becomes 1.0 and 150 becomes 0.5. When no value is above 0, the rates are 0 and the
        // division is skipped.
        rates[at] = largest > 0 ? static_cast<float>(values[at]) / static_cast<float>(largest) : 0.0f;
    }
}

CharacterDetailStatusElementView::EventHandlerImpl*
CharacterDetailStatusElementView::EventHandlerImpl::create(
    const std::weak_ptr<CharacterDetailStatusElementView>& pOwner)
{
    return engine::finishCreate(new EventHandlerImpl(pOwner), true);
}

CharacterDetailStatusElementView::EventHandlerImpl::EventHandlerImpl(
    std::weak_ptr<CharacterDetailStatusElementView> pOwner)
    : m_pOwner(std::move(pOwner))
{
}

void CharacterDetailStatusElementView::EventHandlerImpl::onTouchUp(gui::Component* pSender,
                                                                   gui::EventArgs* pArgs)
{
    // Locking also keeps the view alive until the call returns, even if the last outside owner
    // lets go during it.
    if (const std::shared_ptr<CharacterDetailStatusElementView> pOwner = m_pOwner.lock()) {
        pOwner->onTouchUp(pSender, pArgs);
    }
}

void CharacterDetailStatusElementView::EventHandlerImpl::startAnimation()
{
    if (const std::shared_ptr<CharacterDetailStatusElementView> pOwner = m_pOwner.lock()) {
        pOwner->startAnimationInternal();
    }
}

void CharacterDetailStatusElementView::EventHandlerImpl::onLoadCompleteArrowFlash(
    const std::shared_ptr<Resource>& pResource)
{
    // Loading may finish after the view has been destroyed; the lock then fails and the resource
    // is ignored.
    if (const std::shared_ptr<CharacterDetailStatusElementView> pOwner = m_pOwner.lock()) {
        pOwner->onLoadCompleteArrowFlash(pResource);
    }
}

void CharacterDetailStatusElementView::EventHandlerImpl::onLoopEndFlash(engine::Ref* pPlayer)
{
    if (const std::shared_ptr<CharacterDetailStatusElementView> pOwner = m_pOwner.lock()) {
        pOwner->onLoopEndFlash(pPlayer);
    }
}

std::shared_ptr<CharacterDetailStatusElementView>
CharacterDetailStatusElementView::create(const std::shared_ptr<gui::Component>& pParent)
{
    // The constructor is private, which rules out make_shared. The object must belong to a
    // shared_ptr before init runs, because init calls weak_from_this, which would otherwise give
    // an empty pointer and a handler that never reaches its view.
    std::shared_ptr<CharacterDetailStatusElementView> pView(new CharacterDetailStatusElementView());
    return pView->init(pParent) ? pView : nullptr;
}

CharacterDetailStatusElementView::~CharacterDetailStatusElementView()
{
    // Takes the handler off the button, the chart and the player while m_pEventHandler is still
    // valid, as members are released only after this body. Each check covers a part that was not
    // found or an init that stopped early.
    if (m_pButton) {
        m_pButton->removeEventHandlers(m_pEventHandler.get(), nullptr, gui::kEvent_TouchUpInside);
    }
    if (m_pRadarChart) {
        m_pRadarChart->stopAllActions();
    }
    if (m_pFlashPlayer) {
        m_pFlashPlayer->setRepeatCallback(nullptr, nullptr);
    }
}

bool CharacterDetailStatusElementView::init(const std::shared_ptr<gui::Component>& pParent)
{
    m_pRoot = cc_make_shared(gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutPath, false));
    if (!m_pRoot) {
        log::push(log::Community, log::Error, "Failed to load [character status element window] file. %s",
                  kLayoutPath);
        return false;
    }
    for (std::size_t at = 0; at < ElementParam::kCount; ++at) {
        m_frames[at] = m_pRoot->findChildComponentByName(kFrameNames[at]);
    }
    if (pParent) {
        // Without a parent the layout is still built and held by m_pRoot; it is just not attached
        // to anything.
        pParent->addChildComponent(m_pRoot.get());
    }
    m_pRadarChart = RadarChart::create(axisPoints(), kChartInnerRadius);
    // The chart is optional: when it cannot be made, init goes on, and the methods that use it
    // check for null.
    if (m_pRadarChart) {
        m_pRadarChart->setAnchor(gui::Anchor::kCenter);
        m_pRoot->addChildComponent(m_pRadarChart.get());
    }
    // Made before the button and the loader are set up, since both are given this handler.
    m_pEventHandler = EventHandlerImpl::create(weak_from_this());
    m_pButton = m_pRoot->findChildComponentByName("element_button");
    if (m_pButton) {
        m_pButton->addEventHandlers(m_pEventHandler.get(),
                                    static_cast<gui::Component::EventAction>(&EventHandlerImpl::onTouchUp),
                                    gui::kEvent_TouchUpInside, nullptr);
    }
    // The lambda holds its own reference to the handler, so the handler outlives the view if the
    // load is still running, and its weak pointer then stops the call.
    engine::RefPtr<EventHandlerImpl> pHandler = m_pEventHandler;
    ResourceManager::load<FlashResource>(kFlashPath, [pHandler](const std::shared_ptr<Resource>& pResource) {
        pHandler->onLoadCompleteArrowFlash(pResource);
    });
    setViewMode(kViewMode_All);
    return true;
}

void CharacterDetailStatusElementView::visitDetail(const CharacterUpdateInfo& info)
{
    applyStatus(info.status);
}

void CharacterDetailStatusElementView::visitDetail(const CommunityCharInfo& info)
{
    applyStatus(info.m_bodyInfo.m_status);
}

void CharacterDetailStatusElementView::applyStatus(const common::gmcl::BasicStatus& status)
{
    // Stores only; the labels and the chart keep the old values until refresh.
    m_param.apply(status);
}

void CharacterDetailStatusElementView::refresh()
{
    updateValue();
    updateRadarChart();
}

void CharacterDetailStatusElementView::startAnimation()
{
    if (!m_pRadarChart) {
        return;
    }
    // Drops a sequence still waiting from an earlier call, so that restarting does not make the
    // chart grow twice.
    m_pRadarChart->stopAllActions();
    m_pRadarChart->setVisible(false);
    // The handler is captured instead of the view, so the queued action neither keeps the view
    // alive nor calls into a destroyed one.
    engine::RefPtr<EventHandlerImpl> pHandler = m_pEventHandler;
    m_pRadarChart->runAction(
        engine::Sequence::create({engine::Delay::create(kChartDelay), engine::Show::create(),
                                  engine::Call::create([pHandler] { pHandler->startAnimation(); })}));
}

void CharacterDetailStatusElementView::startAnimationInternal()
{
    if (m_pRadarChart) {
        m_pRadarChart->startAnimation(kChartGrowSeconds);
    }
}

void CharacterDetailStatusElementView::setViewMode(int mode)
{
    // A number other than the two single modes becomes kViewMode_All. switchViewMode relies on
    // this to close its cycle: 0, 1, 2, then 3, which lands back on 0.
    m_viewMode = mode == kViewMode_ValueOnly || mode == kViewMode_GraphicOnly ? static_cast<ViewMode>(mode)
                                                                              : kViewMode_All;
    setVisibleValue(m_viewMode != kViewMode_GraphicOnly);
    setVisibleRadarChart(m_viewMode != kViewMode_ValueOnly);
}

void CharacterDetailStatusElementView::switchViewMode()
{
    // Adds one without wrapping; setViewMode turns the step past the last mode into the first.
    setViewMode(m_viewMode + 1);
}

void CharacterDetailStatusElementView::onTouchUp(gui::Component*, gui::EventArgs*)
{
    switchViewMode();
}

void CharacterDetailStatusElementView::setVisibleValue(bool visible)
{
    // Hides whole frames, not just the number inside them, so whatever else a frame contains
    // disappears with it.
    for (gui::Component* pFrame : m_frames) {
        if (pFrame) {
            pFrame->setVisible(visible);
        }
    }
}

void CharacterDetailStatusElementView::setVisibleRadarChart(bool visible)
{
    if (m_pRadarChart) {
        m_pRadarChart->setVisible(visible);
    }
}

void CharacterDetailStatusElementView::updateValue()
{
    for (std::size_t at = 0; at < ElementParam::kCount; ++at) {
        setValueFrame(m_param.values[at], m_frames[at]);
    }
}

void CharacterDetailStatusElementView::setValueFrame(int value, gui::Component* pFrame)
{
    // A null frame, a missing "value" child and a child that is not a label all end as a null
    // pLabel and are skipped.
    auto* pLabel = pFrame ? dynamic_cast<gui::Label*>(pFrame->findChildComponentByName("value")) : nullptr;
    if (pLabel) {
        pLabel->setText(std::to_string(value));
    }
}

void CharacterDetailStatusElementView::updateRadarChart()
{
    if (!m_pRadarChart) {
        return;
    }
    engine::Color4B chart;
    engine::Color4B outline;
    // The whole chart takes the colour of the dominant element; with kElementNone both colours are
    // fully transparent.
    getElementColor(m_param.dominant, chart, outline);
    m_pRadarChart->setChartColor(chart);
    m_pRadarChart->setOutlineColor(outline);
    for (std::size_t at = 0; at < ElementParam::kCount; ++at) {
        // kAxisOf translates from value order to axis: rate 0, water, goes to axis 2.
        setValueRadarChart(kAxisOf[at], m_param.rates[at]);
    }
    // Called once after the six axes are set, so the chart takes them over together.
    m_pRadarChart->applyValue();
}

void CharacterDetailStatusElementView::setValueRadarChart(ElementIndex index, float value)
{
    if (m_pRadarChart) {
        // The enum value is used directly as the axis number, so it must be 0 to 5; kElementNone
        // is 7 and has no axis.
        m_pRadarChart->setValue(static_cast<std::size_t>(index), value);
    }
}

void CharacterDetailStatusElementView::getElementColor(ElementIndex index, engine::Color4B& chartColor,
                                                       engine::Color4B& outlineColor)
{
    // Set first so that both outputs hold a defined value even when no row matches.
    chartColor = engine::Color4B(0, 0, 0, 0);
    outlineColor = engine::Color4B(0, 0, 0, 0);
    for (const ElementColor& color : kColors) {
        if (color.index == index) {
            chartColor = color.chart;
            outlineColor = color.outline;
        }
    }
}

void CharacterDetailStatusElementView::onLoadCompleteArrowFlash(const std::shared_ptr<Resource>& pResource)
{
    const std::shared_ptr<FlashResource> pFlash = resourceCast<FlashResource>(pResource);
    // A resource of another type or a failed player ends here, and the view works on without a
    // flash.
    FlashPlayer* pPlayer = pFlash ? FlashPlayer::create(pFlash) : nullptr;
    if (!pPlayer) {
        return;
    }
    // Keeps a reference of the view's own, which onLoopEndFlash and the destructor use.
    m_pFlashPlayer = pPlayer;
    m_pRoot->addChild(pPlayer);
    pPlayer->play(kFlashStartSeconds);
    pPlayer->setFlipX(true);
    pPlayer->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    // The handler is registered instead of the view because the callback needs an engine::Ref
    // target; the destructor clears it again.
    pPlayer->setRepeatCallback(m_pEventHandler.get(),
                               static_cast<FlashPlayer::RepeatFunction>(&EventHandlerImpl::onLoopEndFlash));
}

void CharacterDetailStatusElementView::onLoopEndFlash(engine::Ref*)
{
    if (m_pFlashPlayer) {
        // Jumps back to the labelled frame when the flash repeats, so the part before the label is
        // played as a lead-in and not on later rounds. Without the label the target is 0, the very
        // start.
        m_pFlashPlayer->seek(loopStartSeconds(*m_pFlashPlayer));
    }
}

} // namespace jqv
