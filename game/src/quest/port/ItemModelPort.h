#pragma once

#include "network/port/FeaturePorts.h"
#include "system/utility/MultiID.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace jqv {

struct ItemSummary;

// The item element of a reward, as the item model names it.
enum class ItemElementType : int {
    kNeutral = 0,
    kFire = 1,
    kWater = 2,
    kWind = 3,
    kEarth = 4,
    kLight = 5,
    kDark = 6,
    kAll = 7,
};

// What the quest model needs of the item model, which builds on the quest area.
class ItemModelPort {
public:
    static constexpr const char* kName = "ItemModelPort";

    virtual ~ItemModelPort() = default;

    // The protocol's element code: 1 fire to 7 all, any other code neutral. The mapping is the item
    // model's, so the default gives it without logging.
    virtual ItemElementType toElementType(int code)
    {
        return code >= 1 && code <= 7 ? static_cast<ItemElementType>(code) : ItemElementType::kNeutral;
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
    virtual void clearImaginaryRequest() {}
    // The picture of the lot item of that rarity and icon; empty when there is none.
    virtual std::string createLotItemResourcePathIcon(int rarity, int iconID) const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return {};
    }
};

} // namespace jqv
