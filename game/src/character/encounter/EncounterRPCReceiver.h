#pragma once

namespace jqv {
class BattleEntry_Response;
class PvPBattleEntry_Response;
class PvPBattleEntryConfirm;
class PvPBattleEntryResult;
} // namespace jqv

namespace jqv::character::encounter {

// The server's answers about battle entry that the character manager hands to an encounter.
class EncounterRPCReceiver {
public:
    virtual ~EncounterRPCReceiver() = default;
    virtual void receiveBattleEntryResponse(BattleEntry_Response* /*pAnswer*/) {}
    virtual void receivePvPBattleEntryReponse(PvPBattleEntry_Response* /*pAnswer*/) {}
    virtual void receivePvPBattleEntryConfirm(PvPBattleEntryConfirm* /*pRequest*/) {}
    virtual void receivePvPBattleEntryResult(PvPBattleEntryResult* /*pResult*/) {}

protected:
    EncounterRPCReceiver() = default;
    EncounterRPCReceiver(const EncounterRPCReceiver&) = default;
    EncounterRPCReceiver& operator=(const EncounterRPCReceiver&) = default;
};

} // namespace jqv::character::encounter
