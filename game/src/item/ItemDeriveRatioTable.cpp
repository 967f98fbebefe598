#include "item/ItemDeriveRatioTable.h"

#include "base/utility/NumberConversion.h"

#include <cmath>

namespace jqv {

ItemDeriveRatioTable& ItemDeriveRatioTable::getInstance()
{
    static ItemDeriveRatioTable s_instance;
    return s_instance;
}

void ItemDeriveRatioTable::setRatioTable(const GmClProto::skill_deriving_ratio_table& table)
{
    m_ratios.clear();
    for (const auto& ratio : table.get()) {
        m_ratios.push_back(item::NetworkClient::toSkillDerivingRatio(ratio));
    }
}

int ItemDeriveRatioTable::getRatio(int rarity) const
{
    for (const SkillDerivingRatio& entry : m_ratios) {
        if (static_cast<std::int64_t>(entry.rarity) == rarity) {
            // The server's ratio may be anything: out of range saturates, NaN gives 0.
            const float percent = entry.ratio * 100.0F;
            return saturatingCast<std::int32_t>(std::floor(static_cast<double>(percent)), 0);
        }
    }
    return 0;
}

} // namespace jqv
