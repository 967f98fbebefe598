#pragma once

#include "base/port/FeaturePorts.h"

#include "engine/math/Rect.h"

namespace jqv {

// The shop menu as the point page reaches it (its age confirmation's "no" opens the menu over the
// page). Without the menu nothing opens and the page stays as it is.
class ShopMenuPort {
public:
    static constexpr const char* kName = "ShopMenuPort";

    virtual ~ShopMenuPort() = default;

    // Queues the menu's creation in the rectangle.
    virtual void openShopMenu(const engine::Rect&) { FeaturePorts::logNotWired(kName, __func__); }
};

} // namespace jqv
