/*
 * Keeps the deposit tiers in one shared list, which each non-empty server message replaces before
 * listeners are told.
 */
#include "hud/deposit/DepositBonusTable.h"

#include "protocol/shop_gift_avatar/t_GmDepositBonusRows.h"

#include <algorithm>

namespace jqv {

DepositBonusTable* DepositBonusTable::getInstance()
{
    static DepositBonusTable s_instance;
    return &s_instance;
}

void DepositBonusTable::initialize()
{
    m_table.clear();
}

void DepositBonusTable::terminate()
{
    m_table.clear();
}

void DepositBonusTable::setTable(const GmClProto::t_GmDepositBonusRows& rows)
{
    if (rows.get().empty()) {
        return;
    }
    m_table.clear();
    for (const auto& row : rows.get()) {
        m_table.push_back(DepositBonus{row.borderPoint, row.iconId, std::string(row.explainText.c_str())});
    }
    // The sort is stable, so tiers with equal borders keep the order they came in: 300, 100, 300
    // becomes 100, 300, 300 with the first 300 still ahead.
    std::stable_sort(m_table.begin(), m_table.end(), [](const DepositBonus& a, const DepositBonus& b) {
        return a.borderPoint < b.borderPoint;
    });
    event.dispatchEvent(kEvent_Updated, nullptr);
}

} // namespace jqv
