/*
 * Declares the element view, which receives character data as a visitor and is then driven by
 * refresh and startAnimation. Two orders run side by side: ElementParam::Order numbers the values,
 * rates and frames, while ElementIndex numbers the chart's axes, and a table in the source file
 * translates between them. Instances come from create and live in a shared_ptr, because the nested
 * handler needs a weak pointer to its view.
 */
#pragma once

#include "community/character/detail/ICharacterDetailVisitor.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Color4B.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace jqv {

class FlashPlayer;
class RadarChart;
class Resource;

namespace gui {
class Component;
class EventArgs;
} // namespace gui

// The six elemental attacks of one character: their values, a radar chart in the colour of the
// strongest element, and the element flash looping from its "[loopFrame]". A tap on its button
// cycles the view through values and chart, values only and chart only.
class CharacterDetailStatusElementView
    : public ICharacterDetailVisitor,
      public std::enable_shared_from_this<CharacterDetailStatusElementView> {
public:
    // The numbers must stay consecutive from 0, as switchViewMode moves on by adding one.
    enum ViewMode : int { kViewMode_All = 0, kViewMode_ValueOnly = 1, kViewMode_GraphicOnly = 2 };

    // The chart's axes.
    enum ElementIndex : int {
        kElementLight = 0,
        kElementFire = 1,
        kElementWater = 2,
        kElementDark = 3,
        kElementEarth = 4,
        kElementWind = 5,
        // Lies outside the axes 0 to 5 and marks that no attack is above 0; it must not be used as
        // an axis.
        kElementNone = 7,
    };

    // Values and rates in the order water, fire, earth, wind, light, dark.
    struct ElementParam {
        // kCount is not an element but the number of them, and it sizes the arrays here and in the
        // view.
        enum Order : std::size_t { kWater = 0, kFire, kEarth, kWind, kLight, kDark, kCount };

        // Copies the values and works out the rates and the dominant element.
        void apply(const common::gmcl::BasicStatus& status);
        // Reads both values and valueMap, so the two must hold the same numbers before it is
        // called; apply sees to that.
        void calcRate();

        std::array<std::int32_t, kCount> values{};
        // The values keyed by axis. The map's sorted keys let calcRate walk from the highest index
        // down, which settles ties.
        std::map<ElementIndex, std::int32_t> valueMap;
        // Each value as a share of the largest one, so the dominant element has 1.0.
        std::array<float, kCount> rates{};
        ElementIndex dominant = kElementNone;
    };

    static constexpr const char* kLayoutPath = "gui/menu/top/status/status_element.lua";
    static constexpr const char* kFlashPath = "gui/menu/top/status/zokusei_Parameter.qxan";
    static constexpr const char* kLoopFrameLabel = "[loopFrame]";
    static constexpr float kChartInnerRadius = 22.0f;
    // Growth begins when this delay ends, so the chart reaches full size about 1.6 seconds after
    // startAnimation.
    static constexpr float kChartDelay = 0.8f;
    static constexpr float kChartGrowSeconds = 0.8f;
    static constexpr float kFlashStartSeconds = 0.1f;

    // Null when the layout cannot be built.
    static std::shared_ptr<CharacterDetailStatusElementView>
    create(const std::shared_ptr<gui::Component>& pParent);

    // A copy would share the raw frame pointers and a handler that still points to the first view.
    CharacterDetailStatusElementView(const CharacterDetailStatusElementView&) = delete;
    CharacterDetailStatusElementView& operator=(const CharacterDetailStatusElementView&) = delete;
    ~CharacterDetailStatusElementView() override;

    using ICharacterDetailVisitor::visitDetail;
    void visitDetail(const CharacterUpdateInfo& info) override;
    void visitDetail(const CommunityCharInfo& info) override;

    void refresh();
    void startAnimation();
    // The second half of startAnimation, run by the handler once the delay is over; called
    // directly, it starts the growth at once.
    void startAnimationInternal();
    void setViewMode(int mode);
    void switchViewMode();
    void onTouchUp(gui::Component* pSender, gui::EventArgs* pArgs);
    void setVisibleValue(bool visible);
    void setVisibleRadarChart(bool visible);
    void updateValue();
    void updateRadarChart();
    void setValueFrame(int value, gui::Component* pFrame);
    void setValueRadarChart(ElementIndex index, float value);
    static void getElementColor(ElementIndex index, engine::Color4B& chartColor,
                                engine::Color4B& outlineColor);
    void onLoadCompleteArrowFlash(const std::shared_ptr<Resource>& pResource);
    void onLoopEndFlash(engine::Ref* pPlayer);

    ViewMode getViewMode() const { return m_viewMode; }
    const ElementParam& getElementParam() const { return m_param; }
    gui::Component* getRoot() const { return m_pRoot.get(); }
    RadarChart* getRadarChart() const { return m_pRadarChart.get(); }
    FlashPlayer* getFlashPlayer() const { return m_pFlashPlayer.get(); }

private:
    // Stands between the view and the engine: callbacks need a reference-counted engine object,
    // while the view itself is managed by shared_ptr.
    class EventHandlerImpl : public engine::Ref {
    public:
        static EventHandlerImpl* create(const std::weak_ptr<CharacterDetailStatusElementView>& pOwner);

        void onTouchUp(gui::Component* pSender, gui::EventArgs* pArgs);
        void startAnimation();
        void onLoadCompleteArrowFlash(const std::shared_ptr<Resource>& pResource);
        void onLoopEndFlash(engine::Ref* pPlayer);

    protected:
        explicit EventHandlerImpl(std::weak_ptr<CharacterDetailStatusElementView> pOwner);
        ~EventHandlerImpl() override = default;

    private:
        // Weak because the view owns the handler; a shared pointer back would keep both alive for
        // good.
        std::weak_ptr<CharacterDetailStatusElementView> m_pOwner;
    };

    CharacterDetailStatusElementView() = default;

    bool init(const std::shared_ptr<gui::Component>& pParent);
    void applyStatus(const common::gmcl::BasicStatus& status);

    std::shared_ptr<gui::Component> m_pRoot;
    // Water, fire, earth, wind, light, dark.
    std::array<gui::Component*, ElementParam::kCount> m_frames{};
    engine::RefPtr<RadarChart> m_pRadarChart;
    engine::RefPtr<FlashPlayer> m_pFlashPlayer;
    ElementParam m_param;
    ViewMode m_viewMode = kViewMode_All;
    // Shared with the pending load and the delayed action, so it can outlive the view.
    engine::RefPtr<EventHandlerImpl> m_pEventHandler;
    // Belongs to the layout, not to this view; null when the layout has no such child.
    gui::Component* m_pButton = nullptr;
};

} // namespace jqv
