/*
 * Ties each status line's layout names to the `BasicStatus` member it displays. Code that walks
 * the table finds the components by name and reads the number through the member pointer, as in
 * `status.*row.field`, so it needs no branch per status.
 */
#include "item_fusion/FusionStatusRows.h"

namespace jqv::fusion {

using common::gmcl::BasicStatus;

const std::array<StatusRow, kStatusRowCount>& statusRows()
{
    // The array's size is fixed by `kStatusRowCount`. An extra row does not compile, but a removed
    // one leaves a last entry of null names and a null member pointer, which must not be read
    // through; change the count together with the rows, and `FusionStatusView::kRowCount` with it.
    static const std::array<StatusRow, kStatusRowCount> s_rows = {{
        {"groupHPValue", "labelHPValue", "labelDiffHPValue", &BasicStatus::hitPoint},
        {"groupAttackValue", "labelAttackValue", "labelDiffAttackValue", &BasicStatus::attack},
        {"groupMagicAttackValue", "labelMagicAttackValue", "labelDiffMagicAttackValue",
         &BasicStatus::magicAttack},
        {"groupDefenseValue", "labelDefenseValue", "labelDiffDefenseValue", &BasicStatus::defense},
        {"groupMagicDefensePValue", "labelMagicDefenseValue", "labelDiffMagicDefenseValue",
         &BasicStatus::magicDefense},
        {"groupHitRateValue", "labelHitRateValue", "labelDiffHitRateValue", &BasicStatus::hitRate},
        {"groupAvoidRateValue", "labelAvoidRateValue", "labelDiffAvoidRateValue", &BasicStatus::avoidRate},
        {"groupCriticalRateValue", "labelCriticalRateValue", "labelDiffCriticalRateValue",
         &BasicStatus::criticalRate},
        {"groupFireValue", "labelFireValue", "labelDiffFireValue", &BasicStatus::fireAttack},
        {"groupWaterValue", "labelWaterValue", "labelDiffWaterValue", &BasicStatus::waterAttack},
        {"groupWindValue", "labelWindValue", "labelDiffWindValue", &BasicStatus::windAttack},
        {"groupEarthValue", "labelEarthValue", "labelDiffEarthValue", &BasicStatus::earthAttack},
        {"groupLightValue", "labelLightValue", "labelDiffLightValue", &BasicStatus::lightAttack},
        {"groupDarkValue", "labelDarkValue", "labelDiffDarkValue", &BasicStatus::darkAttack},
    }};
    return s_rows;
}

} // namespace jqv::fusion
