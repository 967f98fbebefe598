#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <memory>
#include <vector>

namespace jqv {

namespace gui {
class Component;
}

// Grows the horizontal scale of components from a start to an end value, after a start delay, with a
// sine ease-out; a component takes the seconds per unit times its distance. Runs on the scheduler's
// per-frame updates (priority 0) only while it animates.
class StatusBarAnimator : public engine::Ref {
public:
    struct BarAnimeInfo {
        engine::RefPtr<gui::Component> pComponent;
        float start = 0.0f;
        float end = 0.0f;
        float duration = 0.0f;
        bool finished = false;
    };

    static constexpr int kUpdatePriority = 0;

    // Autoreleased.
    static StatusBarAnimator* create();

    bool init();
    // Nothing for a null component.
    void add(gui::Component* pComponent, float from, float to);
    // The new run of every record of the component; a running animation goes on towards the new end.
    void applyInfo(gui::Component* pComponent, float from, float to);
    void startAnimation(float secondsPerUnit, float delay);
    // Ends the run with every component at its end value.
    void stopAnimation();
    void update(float dt);
    void onEndAnimation();
    bool isDuringAnimation() const { return m_duringAnimation; }
    const std::vector<std::shared_ptr<BarAnimeInfo>>& getInfos() const { return m_infos; }

protected:
    StatusBarAnimator() = default;
    // The scheduler holds the animator while it runs, so it is never destroyed mid-run.
    ~StatusBarAnimator() override = default;

private:
    void step(BarAnimeInfo& info) const;

    std::vector<std::shared_ptr<BarAnimeInfo>> m_infos;
    float m_elapsed = 0.0f;
    float m_delay = 0.0f;
    bool m_duringAnimation = false;
};

} // namespace jqv
