#pragma once

#include "network/port/FeaturePorts.h"

#include <cstdint>
#include <vector>

namespace GmClProto {
class t_BattleResultInfo;
class t_BattleSystemUID;
class t_BoutGroupSymbolInfo;
class t_BoutSystemUID;
} // namespace GmClProto

namespace jqv {

// The battle system's receiving side: the battle singleton's set-up, continuous-battle information,
// result and the front HUD's counters. Identifiers of battles, bouts and bout characters are their
// 64-bit values.
class BattlePort {
public:
    static constexpr const char* kName = "BattlePort";

    virtual ~BattlePort() = default;

    // The battle singleton exists and has its protocol processor; false while no battle runs.
    virtual bool hasProtocolProcessor() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }

    virtual void initialize(const GmClProto::t_BattleSystemUID&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void receiveBattleBoutInitialize(const GmClProto::t_BattleSystemUID&,
                                             const GmClProto::t_BoutSystemUID&, unsigned, unsigned, unsigned,
                                             unsigned, int, int)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void receiveBattleRushInfo(const GmClProto::t_BattleSystemUID&, const GmClProto::t_BoutSystemUID&,
                                       unsigned, const std::vector<GmClProto::t_BoutGroupSymbolInfo>&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void displayResult(const GmClProto::t_BattleSystemUID&, const GmClProto::t_BattleResultInfo&,
                               unsigned)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void addRemainingLivesCounter(int, int) { FeaturePorts::logNotWired(kName, __func__); }
    virtual void activateRemainingLivesCounter() { FeaturePorts::logNotWired(kName, __func__); }
    virtual void stepDeathLimitCounter() { FeaturePorts::logNotWired(kName, __func__); }
    // The character of that bout character uid in the upcoming bout, else the current one; nothing
    // when no bout or no such character exists.
    virtual void setRemainingLives(std::uint64_t, int, int) { FeaturePorts::logNotWired(kName, __func__); }
};

} // namespace jqv
