#pragma once

#include "base/indicator/IIndicatorDisplay.h"

#include <map>
#include <memory>

namespace engine {
class Node;
}

namespace jqv::indicator {

// The root of the indicator layer, covering its parent, with one display of each type.
class Indicator {
public:
    enum class DisplayType { kBackgroundPatch, kNetworkLatency, kWaitResponding };

    Indicator();
    ~Indicator();
    Indicator(const Indicator&) = delete;
    Indicator& operator=(const Indicator&) = delete;

    std::shared_ptr<engine::Node>& getRootComponent() { return m_pRootComponent; }
    std::map<DisplayType, std::shared_ptr<IIndicatorDisplay>>& getDisplays() { return m_displays; }
    // Null when the display of that type is not there.
    IIndicatorDisplay* findDisplay(DisplayType type) const;

private:
    std::shared_ptr<engine::Node> m_pRootComponent;
    std::map<DisplayType, std::shared_ptr<IIndicatorDisplay>> m_displays;
};

} // namespace jqv::indicator
