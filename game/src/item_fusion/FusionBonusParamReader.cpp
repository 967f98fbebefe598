#include "item_fusion/FusionBonusParamReader.h"

#include "item_fusion/FusionBonusParam.h"

namespace jqv {

std::vector<FusionBonusParamPort::ExpBonus> FusionBonusParamReader::getGrowExpBonus()
{
    const FusionBonusParam::CampaignBonusTable& table = FusionBonusParam::getInstance().grow.exp_bonus;
    std::vector<ExpBonus> rows;
    rows.reserve(table.size());
    for (const FusionBonusParam::CampaignBonus& row : table) {
        // The wire's unsigned rarity, as the item model's signed one compares with it.
        rows.push_back(ExpBonus{static_cast<std::int32_t>(row.rarity), row.rate});
    }
    return rows;
}

std::uint32_t FusionBonusParamReader::getGemsRequiredToLotcore()
{
    return FusionBonusParam::getInstance().gems_required_to_lotcore;
}

} // namespace jqv
