#pragma once

namespace jqv::character {

// The kinds of field character; the character manager keeps one container for each.
enum class Type : int {
    Player = 0,
    SelfPlayer = 1,
    Npc = 2,
    Enemy = 3,
    ActiveEnemy = 4,
    BattleSymbol = 5,
    WarpSymbol = 6,
};

constexpr int kTypeCount = 7;

} // namespace jqv::character
