#pragma once

#include "hud/LayoutLayer.h"

namespace jqv {

namespace gui {
class Component;
}

// The continuous-battle milestone, the layer's child with tag 99.
class LayoutLayerContinousMilestone : public LayoutLayer {
public:
    static constexpr int kMilestoneTag = 99;

    static LayoutLayerContinousMilestone& getInstance();

    // False when a milestone is shown already or none could be made.
    bool createMilestone(int count);
    // Null without a milestone.
    gui::Component* getMilestone() const;
    // Clears the whole layer when a milestone is shown.
    void deleteMilestone();

private:
    LayoutLayerContinousMilestone() = default;
};

} // namespace jqv
