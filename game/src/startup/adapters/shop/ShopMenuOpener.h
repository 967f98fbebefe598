#pragma once

#include "shop/port/ShopMenuPort.h"

namespace jqv {

// Opens the shop menu for the point page (its age confirmation's "no").
class ShopMenuOpener final : public ShopMenuPort {
public:
    void openShopMenu(const engine::Rect& rect) override;
};

} // namespace jqv
