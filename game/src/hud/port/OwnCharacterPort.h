#pragma once

#include "field_avatar/ShapeInfo.h"
#include "network/port/FeaturePorts.h"
#include "network/shop/GiftUpdateInfo.h"

#include "protocol/common/t_GmBasicStatus.h"

#include <functional>
#include <string>

namespace engine {
class Ref;
}

namespace jqv {

// The own character's parameters the HUD shows.
struct HudPlayerParam {
    int money = 0;
    int jobID = 0;
    int level = 0;
    int ep = 0;
    int maxEP = 0;
    int hunterRank = 0;
};

// What the HUD reads of the own character, which is built above it: the event flags, the payment
// points, the parameters, status, appearance, profile, gifts and PvP record, and the notices of their
// change. Without it no flag
// stands, every value is 0, there is no PvP record and no change is ever heard.
class OwnCharacterPort {
public:
    static constexpr const char* kName = "OwnCharacterPort";

    // The own-character events the HUD listens to besides the payment points.
    static constexpr int kEventPlayerParam = 2;
    // A capsule of the calculated status, of the appearance and of the gift counts.
    static constexpr int kEventStatus = 3;
    static constexpr int kEventShapeInfo = 4;
    static constexpr int kEventGift = 5;
    static constexpr int kEventEventFlags = 6;
    static constexpr int kEventUpdateFieldInfo = 9;
    static constexpr int kEventPvPInfo = 10;

    using Listener = std::function<void(engine::Ref*)>;

    virtual ~OwnCharacterPort() = default;

    virtual bool isEventFlag(int flag) const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    virtual unsigned getPaymentPoint() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return 0;
    }
    virtual unsigned getFreePaymentPoint() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return 0;
    }
    // The listener of the owner runs on every payment-point change until it is removed.
    virtual void addPaymentPointListener(const void* pOwner, const std::function<void()>& listener)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void removePaymentPointListener(const void* pOwner)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual HudPlayerParam getPlayerParam() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return HudPlayerParam();
    }
    virtual bool hasPvPInfo() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    virtual int getPvPJobID() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return 0;
    }
    // The PvP record's battle point and winning streak; 0 without a record.
    virtual int getPvPBattlePoint() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return 0;
    }
    virtual int getPvPWinningStreakCount() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return 0;
    }
    // Whether the own character is on the field, and whether it walks; without the field's
    // characters there is none.
    virtual bool hasSelfCharacter() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    virtual bool isSelfMoving() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    // The field the own character stands on, 0 without one.
    virtual int getFieldID() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return 0;
    }
    // Where the own character stands: the area, the field's name and the channel; 0 and empty
    // without one.
    virtual int getAreaID() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return 0;
    }
    virtual std::string getFieldName() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return std::string();
    }
    virtual int getChNumber() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return 0;
    }
    // The listener of the owner runs on every event of the type until it is removed.
    virtual void addEventListener(int eventType, const void* pOwner, const Listener& listener)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void removeEventListener(int eventType, const void* pOwner)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    // The character's name; empty without one.
    virtual std::string getName() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return std::string();
    }
    // The calculated status, the appearance, the profile text and the gift counts; zero, the default
    // look, empty and no gifts without one.
    virtual GmClProto::t_GmBasicStatus getCharacterStatus() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return GmClProto::t_GmBasicStatus();
    }
    virtual ShapeInfo getShapeInfo() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return ShapeInfo();
    }
    virtual std::string getProfile() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return std::string();
    }
    virtual GiftUpdateInfo getGiftUpdateInfo() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return GiftUpdateInfo(0, 0);
    }
};

} // namespace jqv
