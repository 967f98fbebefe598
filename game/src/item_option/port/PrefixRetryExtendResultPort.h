#pragma once

#include "item/ItemOne.h"
#include "network/port/FeaturePorts.h"

#include "engine/loop/Director.h"
#include "engine/math/Rect.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace jqv {

// The fusion screens' extend result window, in which the option re-roll shows the item before and
// after. Until fusion builds the window, nothing is shown and the window closes in the next frame, so
// that the re-roll goes on to its result selection.
class PrefixRetryExtendResultPort {
public:
    static constexpr const char* kName = "PrefixRetryExtendResultPort";

    virtual ~PrefixRetryExtendResultPort() = default;

    // Queues the window in the rectangle; `closed` runs when the player closes it. `showsOption` makes
    // it show the new item's option name.
    virtual void open(const engine::Rect& /*rect*/, const ItemOne& /*before*/, const ItemOne& /*after*/,
                      const std::function<void()>& closed, bool /*showsOption*/)
    {
        FeaturePorts::logNotWired(kName, __func__);
        engine::Director::getInstance().getScheduler().scheduleOnce(
            [closed](float) {
                if (closed) {
                    closed();
                }
            },
            this, 0.0F, std::string(kName) + "." + std::to_string(++m_scheduled));
    }

private:
    unsigned int m_scheduled = 0;
};

} // namespace jqv
