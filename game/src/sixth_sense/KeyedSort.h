#pragma once

#include "sixth_sense/SortFunction.h"

#include <cstdint>
#include <optional>
#include <unordered_map>

namespace jqv::sixth_sense {

// A sort by one key of the item set; ties go to the entry with an item, then by item id, then by set
// id. With `equipableFirst` an equipable entry comes before one that is not, in both directions.
// Each entry's associated item is looked up once between two resets, that is once per sort of a list.
class KeyedSort : public SortFunction {
public:
    using Key = std::uint64_t (*)(const ItemSet& set);

    KeyedSort(std::string name, Key key, bool equipableFirst)
        : SortFunction(std::move(name)), m_key(key), m_equipableFirst(equipableFirst)
    {
    }

    bool less(const ListItem& lhs, const ListItem& rhs) const override { return before(lhs, rhs, true); }
    bool greater(const ListItem& lhs, const ListItem& rhs) const override { return before(lhs, rhs, false); }
    void reset() override { m_looked.clear(); }

private:
    struct Looked {
        bool equipable;
        std::optional<std::uint32_t> itemId;
    };

    bool before(const ListItem& lhs, const ListItem& rhs, bool ascending) const;
    const Looked& look(const ListItem& item) const;

    Key m_key;
    bool m_equipableFirst;
    mutable std::unordered_map<const ItemSet*, Looked> m_looked;
};

} // namespace jqv::sixth_sense
