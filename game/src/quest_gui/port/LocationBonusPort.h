#pragma once

#include "network/port/FeaturePorts.h"

#include "protocol/common/t_CUID.h"

#include <functional>
#include <vector>

namespace jqv {

// What the quest screens need of the location board and its bonus tables, which build on the quest
// screens. Without them no rate table is known: nobody nearby gives a bonus, and the board closes at
// once having found nobody.
class LocationBonusPort {
public:
    static constexpr const char* kName = "LocationBonusPort";
    // The bonus kind of the quest enchants.
    static constexpr int kBonusQuestEnchant = 1;

    using Characters = std::vector<GmClProto::t_CUID>;
    using BoardCallback = std::function<void(const Characters&)>;

    virtual ~LocationBonusPort() = default;

    // The bonus of the highest threshold the count reaches, less `alreadyUsed`, never below 0.
    virtual int getBonusNum(int kind, int characterCount, int alreadyUsed) const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return 0;
    }
    // The number of nearby characters that gives that bonus.
    virtual int getCharNum(int kind, int bonus) const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return 0;
    }
    virtual bool isBonusMax(int kind, int characterCount) const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    virtual bool isBonusRatesData(int kind) const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    // Asks for the rate table of a kind; the answer gets the kind the server answered for.
    virtual void requestSearchLocationBonus(int kind, const std::function<void(int)>& answer)
    {
        FeaturePorts::logNotWired(kName, __func__);
        if (answer) {
            answer(0);
        }
    }
    // true when the request went out and `answer` runs later, false when nothing was sent.
    virtual bool requestSubmitCharLocation(const std::function<void()>& answer)
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    virtual void requestGpsPlayerFriendListAdd(const Characters& characters)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    // Opens the location board; it calls back with the characters it found when it closes.
    virtual void openGpsBoard(const BoardCallback& onClose, int alreadyUsed)
    {
        FeaturePorts::logNotWired(kName, __func__);
        if (onClose) {
            onClose(Characters());
        }
    }
    virtual void closeGpsBoard() { FeaturePorts::logNotWired(kName, __func__); }
};

} // namespace jqv
