#pragma once

#include "item/NetworkClient.h"

#include "protocol/item_fusion_garage/skill_deriving_ratio_table.h"

#include <vector>

namespace jqv {

// The chance per rarity that a skill is passed on in a skill fusion, as the server pushes it.
class ItemDeriveRatioTable {
public:
    virtual ~ItemDeriveRatioTable() = default;

    static ItemDeriveRatioTable& getInstance();
    static bool initialize() { return true; }
    static bool terminate() { return true; }

    void setRatioTable(const GmClProto::skill_deriving_ratio_table& table);
    // The first listed ratio of the rarity in whole percent (rounded down), 0 when it is not listed.
    int getRatio(int rarity) const;
    const std::vector<SkillDerivingRatio>& getRatios() const { return m_ratios; }

private:
    ItemDeriveRatioTable() = default;

    std::vector<SkillDerivingRatio> m_ratios;
};

} // namespace jqv
