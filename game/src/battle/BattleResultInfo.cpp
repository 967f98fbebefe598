/*
 * Copies the server's result record into plain values, so later users need no protocol types.
 */
#include "battle/BattleResultInfo.h"

#include "protocol/battle_quest.h"

namespace jqv {

BattleResultInfo BattleResultInfo::fromRecord(const GmClProto::t_BattleResultInfo& record)
{
    BattleResultInfo info;
    const int type = record.eBattleResultType.value;
    // Only win (0) and draw (2) pass through; 1, 3 or -1 all end as kLose.
    info.result = type == kWin || type == kDraw ? type : kLose;
    info.exp = record.tBattleDropResultInfo.iExp;
    info.poro = record.tBattleDropResultInfo.iPoro;
    for (const auto& item : record.tBattleDropResultInfo.arrBattleDropItemInfo.get()) {
        info.items.push_back(
            {item.uIconID, item.uStackCount, item.uRarity, std::string(item.strName.c_str())});
    }
    return info;
}

} // namespace jqv
