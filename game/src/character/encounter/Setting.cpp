/*
 * Keeps the encounter switch and the PvP timeout as static values shared by all encounters.
 */
#include "character/encounter/Setting.h"

#include "base/logging/Log.h"
#include "system/localize/LocalizeText.h"

namespace jqv::character::encounter {

bool Setting::s_isAllowEncount = true;
float Setting::s_pvpBattleEntryTimeout = Setting::kDefaultPvPBattleEntryTimeout;

void Setting::load()
{
    // Resetting first means a missing text table or a non-number entry gives the default, not the
    // value of an earlier load.
    s_pvpBattleEntryTimeout = kDefaultPvPBattleEntryTimeout;
    if (!LocalizeText::isInitialized()) {
        return;
    }
    const json11::Json& timeout =
        LocalizeText::get("character_encounter_setting", "pvp.battle_entry_timeout");
    if (timeout.is_number()) {
        s_pvpBattleEntryTimeout = static_cast<float>(timeout.number_value());
    }
}

// While false, both encounter kinds return before their timers, so running waits pause.
void Setting::setAllowEncount(bool allow)
{
    s_isAllowEncount = allow;
    log::push(log::Character, log::Verbose, "set encount allow : %s", allow ? "true" : "false");
}

} // namespace jqv::character::encounter
