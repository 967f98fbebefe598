/*
 * Answers an open request without showing a list: it logs the call and posts an empty result, so
 * `closed` runs from the main thread queue.
 */
#include "item/port/FavoritesPort.h"

#include "engine/base/MainThreadQueue.h"

namespace jqv {

void FavoritesPort::openFavoriteList(const engine::Rect& /*rect*/,
                                     const std::shared_ptr<WorkingItemInventory>& /*pInventory*/, int /*job*/,
                                     const ListClosed& closed)
{
    FeaturePorts::logNotWired(kName, __func__);
    // The callback is captured by copy because the caller's reference may be gone when the task
    // runs.
    engine::MainThreadQueue::instance().post([closed] {
        if (closed) {
            closed(std::nullopt);
        }
    });
}

} // namespace jqv
