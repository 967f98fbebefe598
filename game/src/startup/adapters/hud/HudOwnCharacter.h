/*
 * Declares an adapter without state of its own, through which the HUD polls the own character and
 * subscribes to its changes. Subscriptions are identified by an owner pointer, which the matching
 * remove call has to repeat.
 */
#pragma once

#include "hud/port/OwnCharacterPort.h"

namespace jqv {

// The HUD's view of the own character, answered from the own-character manager, which sits beside
// the HUD rather than below it.
class HudOwnCharacter final : public OwnCharacterPort {
public:
    // Gives false for negative flags.
    bool isEventFlag(int flag) const override;
    unsigned getPaymentPoint() const override;
    unsigned getFreePaymentPoint() const override;
    void addPaymentPointListener(const void* pOwner, const std::function<void()>& listener) override;
    void removePaymentPointListener(const void* pOwner) override;
    HudPlayerParam getPlayerParam() const override;
    bool hasPvPInfo() const override;
    // Returns 0 without PvP info, as do the battle point and the winning streak.
    int getPvPJobID() const override;
    int getPvPBattlePoint() const override;
    int getPvPWinningStreakCount() const override;
    bool hasSelfCharacter() const override;
    bool isSelfMoving() const override;
    int getFieldID() const override;
    int getAreaID() const override;
    std::string getFieldName() const override;
    int getChNumber() const override;
    // For kEventPlayerParam the listener gets a capsule of HudPlayerParam or null; other events
    // pass their argument unchanged.
    void addEventListener(int eventType, const void* pOwner, const Listener& listener) override;
    void removeEventListener(int eventType, const void* pOwner) override;
    std::string getName() const override;
    GmClProto::t_GmBasicStatus getCharacterStatus() const override;
    ShapeInfo getShapeInfo() const override;
    std::string getProfile() const override;
    GiftUpdateInfo getGiftUpdateInfo() const override;
};

} // namespace jqv
