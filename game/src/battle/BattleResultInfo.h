#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace GmClProto {
class t_BattleResultInfo;
}

namespace jqv {

struct BattleDropItemInfo {
    std::uint32_t iconId = 0;
    std::uint32_t stackCount = 0;
    std::uint32_t rarity = 0;
    std::string name;
};

// What a bout's result gave; the battle points are not kept.
struct BattleResultInfo {
    static constexpr int kWin = 0;
    static constexpr int kLose = 1;
    static constexpr int kDraw = 2;

    // Any result type the server may add later counts as a loss.
    static BattleResultInfo fromRecord(const GmClProto::t_BattleResultInfo& record);

    int result = kLose;
    int exp = 0;
    int poro = 0;
    std::vector<BattleDropItemInfo> items;
};

} // namespace jqv
