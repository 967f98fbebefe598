#pragma once

#include "base/port/FeaturePorts.h"

#include "engine/math/Rect.h"

#include <functional>
#include <memory>
#include <optional>

namespace jqv {

class WorkingItemInventory;

// The favourite list window and its operation windows, which sit above the equipment screens.
class FavoritesPort {
public:
    static constexpr const char* kName = "FavoritesPort";

    // The job of the set the player loaded; none when the list closed without a load.
    using ListClosed = std::function<void(std::optional<int> job)>;

    virtual ~FavoritesPort() = default;

    // The favourite list in the rectangle; without the windows it logs and reports no load in the
    // next frame.
    virtual void openFavoriteList(const engine::Rect& rect,
                                  const std::shared_ptr<WorkingItemInventory>& pInventory, int job,
                                  const ListClosed& closed);
    // Closes the favourite list and its operation windows when they are open.
    virtual void closeWindows() { FeaturePorts::logNotWired(kName, __func__); }
};

} // namespace jqv
