/*
 * Declares the battle side of BattlePort, through which the network session reaches the battle
 * without including BattleSystem. The object holds no data, so the outcome of a call depends on
 * the static battle state at that moment.
 */
#pragma once

#include "network/port/BattlePort.h"

namespace jqv {

// The network session's battle procedures handed to the battle singleton.
class BattleReceiver final : public BattlePort {
public:
    // Tells whether a battle instance with its processor exists now.
    bool hasProtocolProcessor() const override;
    void initialize(const GmClProto::t_BattleSystemUID& battle) override;
    void receiveBattleBoutInitialize(const GmClProto::t_BattleSystemUID& battle,
                                     const GmClProto::t_BoutSystemUID& bout, unsigned backgroundID,
                                     unsigned backgroundEffectID, unsigned bgmID, unsigned startProductionID,
                                     int deadCount, int deadCountTotalLimit) override;
    void receiveBattleRushInfo(const GmClProto::t_BattleSystemUID& battle,
                               const GmClProto::t_BoutSystemUID& bout, unsigned boutCount,
                               const std::vector<GmClProto::t_BoutGroupSymbolInfo>& groups) override;
    void displayResult(const GmClProto::t_BattleSystemUID& battle,
                       const GmClProto::t_BattleResultInfo& result, unsigned effectID) override;
    // Both numbers are signed as received; negative ones are taken as zero.
    void addRemainingLivesCounter(int now, int maximum) override;
    void activateRemainingLivesCounter() override;
    void stepDeathLimitCounter() override;
    // Addresses one character by id and leaves the HUD counter alone.
    void setRemainingLives(std::uint64_t character, int now, int maximum) override;
};

} // namespace jqv
