#pragma once

#include "base/port/FeaturePorts.h"
#include "gui/Component.h"

namespace jqv {

// The HUD's view of a PvP winning streak, which the overhead counter shows and which is built above
// the characters. Without the HUD there is no view, so no counter can be made.
class WinningStreakCountViewPort {
public:
    static constexpr const char* kName = "WinningStreakCountViewPort";

    virtual ~WinningStreakCountViewPort() = default;

    // A view of the count (autoreleased), which hides itself while the count is too small to show;
    // null when none can be made.
    virtual gui::Component* createView(int count)
    {
        FeaturePorts::logNotWired(kName, __func__);
        return nullptr;
    }
    // Shows the count on a view that `createView` made.
    virtual void setCount(gui::Component* pView, int count) { FeaturePorts::logNotWired(kName, __func__); }
};

} // namespace jqv
