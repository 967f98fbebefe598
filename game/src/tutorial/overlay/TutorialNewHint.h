#pragma once

#include "engine/scene/Node.h"

namespace jqv {

// The bouncing "NEW !" hint: four letters with shadows that jump in turn, again every 2.5 s, and
// fade out for 0.5 s after `close` before the hint removes itself.
class TutorialNewHint : public engine::Node {
public:
    static constexpr int kFrontLabelTag = 100;
    static constexpr int kShadowLabelTag = 99;
    static constexpr float kRepeatSeconds = 2.5F;

    // Autoreleased; null when a label or letter cannot be made.
    static TutorialNewHint* create();

    bool init() override;
    void start();
    void close();
    bool isClosing() const { return m_closing; }

private:
    TutorialNewHint() = default;
    void refreshAnimation();
    void fadeOutAnimation();
    void onFadedOut();

    bool m_closing = false;
};

} // namespace jqv
