/*
 * Gives the gacha screens the player's means, the number of draws they pay for, the area to lay a
 * window out in, and an item's detail window. The player's amounts are read anew at each call, so
 * a screen must ask again after a change. openItemDetail passes the item through summaryOf first.
 */
#include "gacha/gui/GachaCost.h"

#include "character/OwnManager.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/MenuContentWindow.h"
#include "item/ItemOne.h"
#include "item/ItemSrcOne.h"
#include "item/port/EquipmentViewPort.h"
#include "network/port/FeaturePorts.h"

#include <algorithm>

namespace jqv::gacha {

std::int64_t ownedPaymentPoints()
{
    if (!OwnManager::isInitialized()) {
        return 0;
    }
    const OwnManager::PaymentPoint& points = OwnManager::getInstance()->getPaymentPoint();
    // Each part is widened before the addition, so 2000000000 plus 2000000000 gives 4000000000.
    return std::int64_t{points.point} + std::int64_t{points.freePoint};
}

std::int64_t ownedMoney()
{
    return OwnManager::isInitialized() ? std::int64_t{OwnManager::getInstance()->getPlayerParam().getMoney()}
                                       : 0;
}

std::int64_t affordableDraws(std::int64_t owned, std::int64_t price, std::int64_t maxDraws)
{
    // This test comes before the price test, so even a free draw gives 0 when the maximum is 0.
    // The price test in turn keeps zero out of the division.
    if (maxDraws < 1) {
        return 0;
    }
    if (price <= 0) {
        return maxDraws;
    }
    // With 2500 owned, a price of 300 and a maximum of 10 the result is 8. A negative amount
    // counts as 0.
    return std::min(std::max<std::int64_t>(owned, 0) / price, maxDraws);
}

engine::Rect targetRect()
{
    if (DefaultFrontHUD* pHud = DefaultFrontHUD::getInstance()) {
        return pHud->getTargetRect();
    }
    const engine::Size size = MenuContentWindow::getVisibleSize();
    return engine::Rect(0.0f, 0.0f, size.width, size.height);
}

ItemSummary summaryOf(const ItemOne& item)
{
    ItemSummary summary;
    summary.uid = item.getItemUID();
    summary.level = item.getLevel();
    summary.levelCap = static_cast<int>(item.getLevelCap());
    summary.levelCapStep = static_cast<int>(item.getLevelCapStep());
    // Without a source the fields set here keep the summary's initial values.
    if (item.src) {
        summary.itemID = item.src->id;
        summary.name = item.src->name;
        summary.description = item.src->caption;
        summary.iconID = item.src->iconID;
        summary.category = static_cast<int>(item.src->category);
        summary.element = static_cast<ItemElementType>(item.src->element);
        summary.rarity = item.src->rarity;
        summary.equipCost = static_cast<int>(item.src->cost);
    }
    return summary;
}

void openItemDetail(const ItemOne& item)
{
    EquipmentDetailRequest request;
    request.item = summaryOf(item);
    request.calculator = EquipmentDetailCalculator::kGrow;
    request.viewMode = 1;
    request.sex = EquipmentIconInfo::kSexMyself;
    request.buttonViewFlags = 0;
    FeaturePorts::get<EquipmentViewPort>().openDetailWindow(request);
}

} // namespace jqv::gacha
