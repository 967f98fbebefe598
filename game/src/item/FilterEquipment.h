#pragma once

#include "item/FilterBase.h"

#include <cstdint>

namespace jqv {

// Where an item counts as equipped: in the editing screen or the PvP set, the screen only, the set only.
enum FilterEquipedKindType : std::int32_t {
    kFilterEquipedAny = 0,
    kFilterEquipedScreen = 1,
    kFilterEquipedPvP = 2,
};

// The PvP equipment set 0 exists and holds the item.
class FilterPvPEquiped : public FilterBase {
public:
    bool operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const override;
};

class FilterPvPUnEquiped : public FilterBase {
public:
    bool operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const override;
};

// By the working box the screen put the info in, by the PvP set, or both; another kind never.
class FilterEquiped : public FilterBase {
public:
    explicit FilterEquiped(FilterEquipedKindType kind) : m_kind(kind) {}
    bool operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const override;

private:
    FilterEquipedKindType m_kind;
};

class FilterUnEquiped : public FilterBase {
public:
    explicit FilterUnEquiped(FilterEquipedKindType kind) : m_kind(kind) {}
    bool operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const override;

private:
    FilterEquipedKindType m_kind;
};

// One of the favourite equipment sets holds the item.
class FilterFavorited : public FilterBase {
public:
    bool operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const override;
};

// Has a price, is neither equipped nor a favourite, and is not protected.
class FilterSell : public FilterBase {
public:
    bool operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const override;
};

class FilterDepositGarage : public FilterBase {
public:
    bool operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const override;
};

class FilterDepositAccomplishedItemGarage : public FilterBase {
public:
    bool operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const override;
};

} // namespace jqv
