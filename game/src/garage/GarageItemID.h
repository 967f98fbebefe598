#pragma once

#include "base/utility/MultiID.h"

#include <cstddef>
#include <cstdint>

namespace jqv {
class ShallowItemInfo;
}

namespace jqv::garage {

// The key of one stored item kind: the master record's id and the level-cap step.
class GarageItemID {
public:
    struct Hash {
        std::size_t operator()(const GarageItemID& id) const;
    };

    GarageItemID() = default;
    GarageItemID(const MultiID& itemID, std::uint32_t levelCapStep)
        : m_itemID(itemID), m_levelCapStep(levelCapStep)
    {
    }
    GarageItemID(const GarageItemID& other) = default;
    GarageItemID& operator=(const GarageItemID& other) = default;
    virtual ~GarageItemID() = default;

    const MultiID& getItemID() const { return m_itemID; }
    std::uint32_t getLevelCapStep() const { return m_levelCapStep; }

    bool operator==(const GarageItemID& other) const
    {
        return m_itemID == other.m_itemID && m_levelCapStep == other.m_levelCapStep;
    }
    bool operator!=(const GarageItemID& other) const { return !(*this == other); }

    static GarageItemID convert(const ShallowItemInfo& info);

private:
    MultiID m_itemID;
    std::uint32_t m_levelCapStep = 0;
};

// The hash-combine of the id's value and then the step from a zero seed, in wrapping 32-bit
// arithmetic; both garages hash their keys with it. Inline: the board lists hash a key per board.
inline std::uint32_t hashItemKey(std::uint32_t itemID, std::uint32_t levelCapStep)
{
    constexpr std::uint32_t kGolden = 0x9E3779B9U;
    const std::uint32_t seed = itemID + kGolden;
    return seed ^ (levelCapStep + kGolden + (seed << 6U) + (seed >> 2U));
}

inline std::size_t GarageItemID::Hash::operator()(const GarageItemID& id) const
{
    return hashItemKey(id.getItemID().getValue(), id.getLevelCapStep());
}

} // namespace jqv::garage
