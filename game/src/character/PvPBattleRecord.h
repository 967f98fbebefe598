#pragma once

namespace jqv::character {

// A character's PvP battle point as the server last reported it: the current value and its last change.
class PvPBattleRecord {
public:
    PvPBattleRecord(int now, int gain) : now(now), gain(gain) {}

    int now;
    int gain;
};

} // namespace jqv::character
