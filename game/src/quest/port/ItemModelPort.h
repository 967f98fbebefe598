#pragma once

#include "base/utility/MultiID.h"
#include "network/port/FeaturePorts.h"
#include "quest/port/InventoryCount.h"
#include "quest/port/ItemElementType.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace jqv {

struct ItemSummary;

// What the quest model needs of the item model, which builds on the quest area.
class ItemModelPort {
public:
    static constexpr const char* kName = "ItemModelPort";

    virtual ~ItemModelPort() = default;

    // The protocol's element code in the client numbering; any code outside 1 to 7 is neutral. The
    // mapping is the item model's. Real on this desktop: the default gives it, without logging.
    virtual ItemElementType toElementType(int code)
    {
        static constexpr ItemElementType kByCode[] = {ItemElementType::kNeutral, ItemElementType::kFire,
                                                      ItemElementType::kWater,   ItemElementType::kWind,
                                                      ItemElementType::kEarth,   ItemElementType::kLight,
                                                      ItemElementType::kDark,    ItemElementType::kAll};
        return code >= 1 && code <= 7 ? kByCode[code] : ItemElementType::kNeutral;
    }

    using ItemCallback = std::function<void(const std::shared_ptr<ItemSummary>&)>;

    // The item of that uid in the inventory box (type 100); empty without the box or the item.
    virtual std::shared_ptr<ItemSummary> findInventoryItem(std::uint64_t uid) const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return {};
    }
    // Asks the server for the item of that master id once; the callback gets it, or nothing for a
    // failed answer. False, with nothing sent, while another request is pending or without a
    // connection.
    virtual bool requestImaginaryItem(const MultiID& itemID, const ItemCallback& callback)
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    // Drops the pending request and its callback.
    virtual void clearImaginaryRequest() { FeaturePorts::logNotWired(kName, __func__); }
    // The picture of the lot item of that rarity and icon; empty when there is none.
    virtual std::string createLotItemResourcePathIcon(int rarity, int iconID) const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return {};
    }
    // The large picture of the lot item of that rarity and icon; empty when there is none.
    virtual std::string createLotItemResourcePathSubject(int rarity, int iconID) const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return {};
    }
    // The inventory's items against its capacity, as a fresh working copy of the owned boxes counts
    // them; without the item model 0 of 0 (no free slot).
    virtual InventoryCount countInventory() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return {};
    }
    // Whether the category table's record of the category is a fusion-grow material; without the
    // table no record is found, so none is.
    virtual bool isFusionMaterialGrow(int category) const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    // The picture of the item category; empty (no picture) without the item model.
    virtual std::string generatePathFromItemCategory(int category) const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return {};
    }
};

} // namespace jqv
