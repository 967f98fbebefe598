/*
 * A small value key for ordered and hashed containers alike: equality, ordering and the hash read
 * the same id and step. Neither part has a setter, so a key changes only by assigning a whole new
 * one.
 */
#pragma once

#include "base/utility/MultiID.h"

#include <cstddef>
#include <cstdint>

namespace jqv::accomplished_item_garage {

// The key of one accomplished kind: the master record's id and the level-cap step.
class AccomplishedItemID {
public:
    struct Hash {
        std::size_t operator()(const AccomplishedItemID& id) const;
    };

    // The step starts at 0 here; a board without a kind answers with this key.
    AccomplishedItemID() = default;
    AccomplishedItemID(const MultiID& itemID, std::uint32_t levelCapStep)
        : m_itemID(itemID), m_levelCapStep(levelCapStep)
    {
    }

    const MultiID& getItemID() const { return m_itemID; }
    std::uint32_t getLevelCapStep() const { return m_levelCapStep; }

    bool operator==(const AccomplishedItemID& other) const
    {
        return m_itemID == other.m_itemID && m_levelCapStep == other.m_levelCapStep;
    }
    bool operator!=(const AccomplishedItemID& other) const { return !(*this == other); }
    // By the id's value, then by the step.
    bool operator<(const AccomplishedItemID& other) const
    {
        // The step decides only between equal ids: (7, 9) sorts before (8, 0), and (7, 2) before
        // (7, 3).
        if (m_itemID != other.m_itemID) {
            return m_itemID.getValue() < other.m_itemID.getValue();
        }
        return m_levelCapStep < other.m_levelCapStep;
    }
    bool operator>(const AccomplishedItemID& other) const { return other < *this; }

private:
    MultiID m_itemID;
    std::uint32_t m_levelCapStep = 0;
};

} // namespace jqv::accomplished_item_garage
