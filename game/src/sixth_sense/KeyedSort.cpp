#include "sixth_sense/KeyedSort.h"

namespace jqv::sixth_sense {
namespace {

template <class T> bool ordered(const T& lhs, const T& rhs, bool ascending)
{
    return ascending ? lhs < rhs : rhs < lhs;
}

} // namespace

bool KeyedSort::before(const ListItem& lhs, const ListItem& rhs, bool ascending) const
{
    if (m_equipableFirst) {
        const bool lhsEquipable = lhs.equipable() == ListItem::kEquipable;
        const bool rhsEquipable = rhs.equipable() == ListItem::kEquipable;
        if (lhsEquipable != rhsEquipable) {
            return lhsEquipable;
        }
    }
    const std::uint64_t lhsKey = m_key(*lhs.getItemSet());
    const std::uint64_t rhsKey = m_key(*rhs.getItemSet());
    if (lhsKey != rhsKey) {
        return ordered(lhsKey, rhsKey, ascending);
    }
    const auto lhsItem = lhs.item();
    const auto rhsItem = rhs.item();
    if (lhsItem && rhsItem) {
        return ordered(lhsItem->get().id.getValue(), rhsItem->get().id.getValue(), ascending);
    }
    if (lhsItem || rhsItem) {
        return static_cast<bool>(lhsItem);
    }
    return ordered(lhs.getItemSet()->getId(), rhs.getItemSet()->getId(), ascending);
}

} // namespace jqv::sixth_sense
