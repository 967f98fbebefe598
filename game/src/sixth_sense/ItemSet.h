#pragma once

#include "sixth_sense/Item.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace GmClProto {
class sixth_sense_status_list;
}

namespace jqv::sixth_sense {

// The player's state of one sixth sense: its level, times and the items the server reported.
class ItemSet {
public:
    using Items = std::vector<std::pair<MultiID, Item>>;

    explicit ItemSet(ID id) : m_id(id) {}
    virtual ~ItemSet() = default;
    ItemSet(const ItemSet&) = delete;
    ItemSet& operator=(const ItemSet&) = delete;

    // A changed level raises the refresh-needed flag; the same level changes nothing.
    void setLevel(const Level& level);
    void setTimes(std::uint64_t createdTime, std::uint64_t lastUpdatedTime);
    std::optional<std::reference_wrapper<const Item>> find(const MultiID& itemId) const;
    // Rebuilds the items from a status answer (the first record of an id stays) and clears the flag.
    void visit(const GmClProto::sixth_sense_status_list& list);

    ID getId() const { return m_id; }
    Level getLevel() const { return m_level; }
    std::uint64_t getCreatedTime() const { return m_createdTime; }
    std::uint64_t getLastUpdatedTime() const { return m_lastUpdatedTime; }
    bool isRefreshNeeded() const { return m_refreshNeeded; }
    const Items& getItems() const { return m_items; }

private:
    ID m_id;
    Level m_level = 0;
    std::uint64_t m_createdTime = 0;
    std::uint64_t m_lastUpdatedTime = 0;
    bool m_refreshNeeded = true;
    Items m_items;
};

} // namespace jqv::sixth_sense
