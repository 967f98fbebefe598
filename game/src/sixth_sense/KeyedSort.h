#pragma once

#include "sixth_sense/SortFunction.h"

#include <cstdint>

namespace jqv::sixth_sense {

// A sort by one key of the item set; ties go to the entry with an item, then by item id, then by set
// id. With `equipableFirst` an equipable entry comes before one that is not, in both directions.
class KeyedSort : public SortFunction {
public:
    using Key = std::uint64_t (*)(const ItemSet& set);

    KeyedSort(std::string name, Key key, bool equipableFirst)
        : SortFunction(std::move(name)), m_key(key), m_equipableFirst(equipableFirst)
    {
    }

    bool less(const ListItem& lhs, const ListItem& rhs) const override { return before(lhs, rhs, true); }
    bool greater(const ListItem& lhs, const ListItem& rhs) const override { return before(lhs, rhs, false); }

private:
    bool before(const ListItem& lhs, const ListItem& rhs, bool ascending) const;

    Key m_key;
    bool m_equipableFirst;
};

} // namespace jqv::sixth_sense
