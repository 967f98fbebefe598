/*
 * Compares two list entries through a chain of criteria, each asked only when the earlier ones
 * tie. Lookups are kept per item set, so reset() has to run before a new sort once levels, items
 * or the shared list data have changed.
 */
#include "sixth_sense/KeyedSort.h"

namespace jqv::sixth_sense {
namespace {

// Swapping the operands instead of negating the result keeps equal values false in both
// directions, as a sort's comparison must be.
template <class T> bool ordered(const T& lhs, const T& rhs, bool ascending)
{
    return ascending ? lhs < rhs : rhs < lhs;
}

} // namespace

const KeyedSort::Looked& KeyedSort::look(const ListItem& item) const
{
    const auto found = m_looked.find(item.getItemSet().get());
    if (found != m_looked.end()) {
        return found->second;
    }
    const auto itemOne = item.item();
    Looked looked{item.equipable() == ListItem::kEquipable,
                  itemOne ? std::optional<std::uint32_t>(itemOne->get().id.getValue()) : std::nullopt};
    return m_looked.emplace(item.getItemSet().get(), looked).first->second;
}

bool KeyedSort::before(const ListItem& lhs, const ListItem& rhs, bool ascending) const
{
    // Both references stay valid although the second look() may insert, because a rehash of
    // std::unordered_map does not move its elements.
    const Looked& lhsLooked = look(lhs);
    const Looked& rhsLooked = look(rhs);
    if (m_equipableFirst && lhsLooked.equipable != rhsLooked.equipable) {
        return lhsLooked.equipable;
    }
    const std::uint64_t lhsKey = m_key(*lhs.getItemSet());
    const std::uint64_t rhsKey = m_key(*rhs.getItemSet());
    if (lhsKey != rhsKey) {
        return ordered(lhsKey, rhsKey, ascending);
    }
    if (lhsLooked.itemId && rhsLooked.itemId) {
        return ordered(*lhsLooked.itemId, *rhsLooked.itemId, ascending);
    }
    if (lhsLooked.itemId || rhsLooked.itemId) {
        return lhsLooked.itemId.has_value();
    }
    return ordered(lhs.getItemSet()->getId(), rhs.getItemSet()->getId(), ascending);
}

} // namespace jqv::sixth_sense
