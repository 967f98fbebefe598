#pragma once

#include "item/port/FavoritesPort.h"

namespace jqv {

// The equipment screen's way to the favourite list and its operation windows.
class ItemFavoriteList final : public FavoritesPort {
public:
    void openFavoriteList(const engine::Rect& rect, const std::shared_ptr<WorkingItemInventory>& pInventory,
                          int job, const ListClosed& closed) override;
    void closeWindows() override;
};

} // namespace jqv
