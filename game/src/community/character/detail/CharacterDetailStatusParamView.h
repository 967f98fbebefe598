/*
 * Takes a character's figures through the visitDetail overloads, holds them in one StatusParam,
 * and has separate update steps for the numbers and for the bars. The nine frames are addressed by
 * the Frame enum. The view mode is kept apart from the figures, so a tap changes what is visible
 * without needing new data. Instances are handed out by create() as shared_ptr, and the touch
 * handler refers back to the view weakly.
 */
#pragma once

#include "community/character/detail/ICharacterDetailVisitor.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace jqv {

class StatusBarAnimator;

namespace gui {
class Component;
class EventArgs;
} // namespace gui

// Nine status figures of one character, eight of them with a bar that grows when the page shows.
// A tap on its button cycles the view through values and bars, values only and bars only.
class CharacterDetailStatusParamView : public ICharacterDetailVisitor,
                                       public std::enable_shared_from_this<CharacterDetailStatusParamView> {
public:
    // The numbers are part of the interface, because setViewMode() takes a plain int and the
    // compiler does not hold its callers to these three values.
    enum ViewMode : int { kViewMode_All = 0, kViewMode_ValueOnly = 1, kViewMode_GraphicOnly = 2 };

    // Overall power to avoid rate, in the order of the layout's frames.
    struct StatusParam {
        // All figures start at 0, so getStatusParam() can be read before the first visitDetail().
        std::int32_t overallPower = 0;
        std::int32_t hitPoint = 0;
        std::int32_t attack = 0;
        std::int32_t defense = 0;
        std::int32_t magicAttack = 0;
        std::int32_t magicDefense = 0;
        std::int32_t criticalRate = 0;
        std::int32_t hitRate = 0;
        std::int32_t avoidRate = 0;
    };

    static constexpr const char* kLayoutPath = "gui/menu/top/status/status_base.lua";
    static constexpr int kMaxParameter = 10000;
    static constexpr int kMaxRate = 2000;
    static constexpr int kMaxAvoidRate = 1000;
    // The server's hit rate counts from this value.
    static constexpr int kHitRateBase = 1000;
    static constexpr float kSecondsPerBar = 0.8f;
    static constexpr float kBarDelay = 0.7f;

    // Null when the layout cannot be built.
    static std::shared_ptr<CharacterDetailStatusParamView>
    create(const std::shared_ptr<gui::Component>& pParent);

    // A copy would hold the same raw frame and button pointers and share the root and the
    // animator, so two views would drive one set of components.
    CharacterDetailStatusParamView(const CharacterDetailStatusParamView&) = delete;
    CharacterDetailStatusParamView& operator=(const CharacterDetailStatusParamView&) = delete;
    ~CharacterDetailStatusParamView() override;

    using ICharacterDetailVisitor::visitDetail;
    // These overrides would hide the visitor's other overloads by name; the using declaration
    // above keeps them callable on this class.
    void visitDetail(const CharacterUpdateInfo& info) override;
    void visitDetail(const CommunityCharInfo& info) override;

    void refresh();
    void startAnimation();
    void setViewMode(int mode);
    void switchViewMode();
    void onTouchUp(gui::Component* pSender, gui::EventArgs* pArgs);
    void setVisibleValue(bool visible);
    void setVisibleBar(bool visible);
    void setVisibleComponentInFrames(const std::string& name, bool visible);
    void updateValue();
    void updateBar();
    void setValueFrame(int value, gui::Component* pFrame);
    void setBarFrame(int value, int max, gui::Component* pFrame);
    // Static, so it has no view to read from: the full scale must come in as max, which differs
    // between the figures.
    static float calcBarLnegthRatio(int value, int max);

    ViewMode getViewMode() const { return m_viewMode; }
    const StatusParam& getStatusParam() const { return m_param; }
    gui::Component* getRoot() const { return m_pRoot.get(); }
    StatusBarAnimator* getAnimator() const { return m_pAnimator.get(); }

private:
    // The view owns this object through m_pEventHandler. A shared_ptr back to the view would close
    // a cycle and neither would be freed, hence the weak_ptr.
    class EventHandlerImpl : public engine::Ref {
    public:
        static EventHandlerImpl* create(const std::weak_ptr<CharacterDetailStatusParamView>& pOwner);

        void onTouchUp(gui::Component* pSender, gui::EventArgs* pArgs);

    protected:
        explicit EventHandlerImpl(std::weak_ptr<CharacterDetailStatusParamView> pOwner);
        ~EventHandlerImpl() override = default;

    private:
        std::weak_ptr<CharacterDetailStatusParamView> m_pOwner;
    };

    // Same order as the fields of StatusParam. Hit points to avoid rate are 1 to 8, the eight
    // frames with a bar; a new frame goes before kFrameCount, which sizes m_frames.
    enum Frame : std::size_t {
        kFrameOverall = 0,
        kFrameHitPoint,
        kFrameAttack,
        kFrameDefense,
        kFrameMagicAttack,
        kFrameMagicDefense,
        kFrameCritical,
        kFrameHitRate,
        kFrameAvoidRate,
        kFrameCount,
    };

    CharacterDetailStatusParamView() = default;

    // Separate from the constructor because weak_from_this() is still empty there; it works only
    // once a shared_ptr owns the view.
    bool init(const std::shared_ptr<gui::Component>& pParent);

    // Declared first and so destroyed last: the animator and the handler are released while the
    // root is still held.
    std::shared_ptr<gui::Component> m_pRoot;
    // Not owned: the pointers are good only while something else keeps the components alive. The
    // braces make them null until they are filled.
    std::array<gui::Component*, kFrameCount> m_frames{};
    engine::RefPtr<StatusBarAnimator> m_pAnimator;
    StatusParam m_param;
    // The frames with a bar, hit points to avoid rate.
    std::vector<gui::Component*> m_barFrames;
    ViewMode m_viewMode = kViewMode_All;
    engine::RefPtr<EventHandlerImpl> m_pEventHandler;
    gui::Component* m_pButton = nullptr;
};

} // namespace jqv
