#pragma once

namespace jqv::character::encounter {

// Whether the field allows encounters now, and how long a PvP entry waits for its result.
class Setting {
public:
    static constexpr float kDefaultPvPBattleEntryTimeout = 5.0f;

    // Reads "pvp" / "battle_entry_timeout" of "character_encounter_setting".
    static void load();
    static void unload() {}
    static float pvpBattleEntryTimeout() { return s_pvpBattleEntryTimeout; }
    static bool isAllowEncount() { return s_isAllowEncount; }
    static void setAllowEncount(bool allow);

private:
    static bool s_isAllowEncount;
    static float s_pvpBattleEntryTimeout;
};

} // namespace jqv::character::encounter
