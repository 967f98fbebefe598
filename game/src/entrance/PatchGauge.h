#pragma once

#include "gui/Image.h"
#include "gui/Window.h"

#include "engine/base/RefPtr.h"

namespace jqv {

// The patch progress bar: its fill eases towards the progress a step each frame.
class PatchGauge : public gui::Window {
public:
    static constexpr const char* kBarImage = "gui/title/title_gauge_expbar_move.png";
    static constexpr const char* kBackImage = "gui/title/image9Slice/title_gauge01.png";
    static constexpr const char* kFrameImage = "gui/title/image9Slice/title_gauge02.png";
    // The share of the remaining distance the fill covers each frame.
    static constexpr float kEasePerFrame = 0.15f;

    static PatchGauge* create();

    bool init() override;
    // Clamped to 0 to 1.
    void setProgress(float progress);
    float getProgress() const { return m_target; }
    gui::Image* getBar() const { return m_pBar.get(); }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

protected:
    PatchGauge() = default;
    ~PatchGauge() override = default;

private:
    engine::RefPtr<gui::Image> m_pBar;
    float m_target = 0.0f;
};

} // namespace jqv
