#pragma once

#include "network/port/FeaturePorts.h"

#include <cstdint>

namespace jqv {

// What the quest model reads of the own character, which the field's own-character model holds.
class QuestOwnerPort {
public:
    static constexpr const char* kName = "QuestOwnerPort";

    virtual ~QuestOwnerPort() = default;

    // 0 without a logged-in character: no community request is made.
    virtual std::uint64_t getLoginCUID() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return 0;
    }
    virtual std::uint32_t getMoney() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return 0;
    }
    virtual int getOverallPower() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return 0;
    }
    // The "now" value of the PvP battle record; 0 without a record.
    virtual int getBattlePoint() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return 0;
    }
    virtual int getSex() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return 0;
    }
};

} // namespace jqv
