#pragma once

#include "base/event/EventDispatcher.h"
#include "base/event/EventFlags.h"
#include "character/CharacterStatus.h"
#include "character/CharacterStatusChangeHandler.h"
#include "character/NamePrefix.h"
#include "character/PlayerParam.h"
#include "character/PvPBattleRecord.h"
#include "character/PvPInfo.h"
#include "community_base/HunterID.h"
#include "field_avatar/ShapeInfo.h"
#include "network/shop/GiftUpdateInfo.h"
#include "system/warp/IWarpObserver.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Ref;
}

namespace GmClProto {
class t_EventFlags;
class t_ObjectParamOne;
} // namespace GmClProto

namespace jqv {

// The record of the character logged in on this client, fed by the session's receivers and the
// field; every change is published through `event`, so screens redraw without polling. As a warp
// observer it follows the character from area to area.
class OwnManager : public CharacterStatusChangeHandler, public warp::IWarpObserver {
public:
    // The argument of each event is an autoreleased capsule of the value named, or null.
    enum EventType {
        UpdateCurrentEP = 0,        // int
        UpdatePaymentPoint = 1,     // unsigned int: point plus free point
        UpdatePlayerParam = 2,      // PlayerParam
        UpdateStatus = 3,           // the total status
        UpdateShapeInfo = 4,        // ShapeInfo
        UpdateGift = 5,             // GiftUpdateInfo
        UpdateEventFlags = 6,       // none
        UpdateProfile = 7,          // std::string
        UpdateHunterID = 8,         // the hunter ID
        UpdateFieldInfo = 9,        // none
        UpdatePvPInfo = 10,         // none
        UpdatePvPBattleRecord = 11, // none
    };
    using Listener = std::function<void(engine::Ref*)>;

    struct PaymentPoint {
        std::uint32_t point = 0;
        std::uint32_t freePoint = 0;
    };

    // The server-kept event flags the client keeps, in the order in which they are taken from a
    // synchronisation.
    static const std::vector<e_EventFlagsType>& keptEventFlags();

    // A second call keeps the existing record.
    static void initialize();
    static bool isInitialized();
    static OwnManager* getInstance();
    static void terminate();

    OwnManager();
    ~OwnManager() override;
    OwnManager(const OwnManager&) = delete;
    OwnManager& operator=(const OwnManager&) = delete;

    // A character login: the name prefix requests of an earlier character are forgotten.
    void setLoginCUID(std::uint64_t cuid);
    std::uint64_t getLoginCUID() const { return m_loginCUID; }
    bool isSelfCUID(std::uint64_t cuid) const { return cuid == m_loginCUID; }

    void setName(const std::string& name) { m_name = name; }
    const std::string& getName() const { return m_name; }
    // The own player's prefix as it comes onto the field; it is also what the server shows.
    void setNamePrefix(const character::NamePrefix& prefix);
    const character::NamePrefix& getNamePrefix() const { return m_namePrefix; }

    void setCurrentEP(int ep);
    int getCurrentEP() const { return m_currentEP; }
    void setPaymentPoint(std::uint32_t point, std::uint32_t freePoint);
    const PaymentPoint& getPaymentPoint() const { return m_paymentPoint; }
    // A record that touches the status (HP, job, level, personal status, hunter rank) asks for a
    // recalculation; the new total arrives later as UpdateStatus.
    void setPlayerParam(const GmClProto::t_ObjectParamOne& record);
    const PlayerParam& getPlayerParam() const { return m_playerParam; }
    void setShapeInfo(const ShapeInfo& shapeInfo);
    const ShapeInfo& getShapeInfo() const { return m_shapeInfo; }
    void setProfile(const std::string& profile);
    const std::string& getProfile() const { return m_profile; }
    // Raises UpdateHunterID only when the value changes.
    void setHunterID(const HunterID& hunterID);
    const HunterID& getHunterID() const { return m_hunterID; }
    void receiveGiftUpdateInfo(const GiftUpdateInfo& info);
    const GiftUpdateInfo& getGiftUpdateInfo() const { return m_giftUpdateInfo; }

    // The equipped sixth sense changed; the new total arrives later as UpdateStatus.
    void setSixthSenseInfo(const GmClProto::t_GmBasicStatus& status,
                           const SixthSenseJobAbilityStatusEnhancement& enhancement);
    const GmClProto::t_GmBasicStatus& getCharacterStatus() const { return m_pCharacterStatus->getStatus(); }
    // What the last sixth-sense refresh handed in.
    const GmClProto::t_GmBasicStatus& getSixthSenseStatus() const
    {
        return m_pCharacterStatus->getSixthSenseStatus();
    }
    const SixthSenseJobAbilityStatusEnhancement& getSixthSenseEnhancement() const
    {
        return m_pCharacterStatus->getSixthSenseEnhancement();
    }
    void onStatusChanged(const GmClProto::t_GmBasicStatus& status) override;

    void receiveEventFlags(const GmClProto::t_EventFlags& flags);
    bool isEventFlagStand(e_EventFlagsType flag) const;
    void locallyOnFlag(e_EventFlagsType flag);
    void locallyFallFlag(e_EventFlagsType flag);
    const std::vector<e_EventFlagsType>& getEventFlags() const { return m_eventFlags; }

    // Overwrites the existing information in place, so its holders see the new values.
    void receivePvPInfo(int battlePoint, int winningStreakCount, std::uint64_t teamUID, int jobID);
    std::shared_ptr<PvPInfo> getPvPInfo() const { return m_pPvPInfo; }
    void receivePvPBattleRecord(std::shared_ptr<character::PvPBattleRecord> pRecord);
    std::shared_ptr<character::PvPBattleRecord> getPvPBattleRecord() const { return m_pPvPBattleRecord; }

    // A warp drops the PvP information until the next field sends it again.
    void onWarpBegan();
    bool onWarpBegan(const warp::WarpData& data) override;
    // Takes the destination's field, channel, field name and area, then raises UpdateFieldInfo.
    bool onWarpInfoReceived(const warp::WarpDestinationData& destination) override;
    void setFieldID(int fieldID) { m_fieldID = fieldID; }
    void setAreaID(int areaID) { m_areaID = areaID; }
    void setChNumber(int chNumber) { m_chNumber = chNumber; }
    void setFieldName(const std::string& fieldName) { m_fieldName = fieldName; }
    int getFieldID() const { return m_fieldID; }
    int getAreaID() const { return m_areaID; }
    int getChNumber() const { return m_chNumber; }
    const std::string& getFieldName() const { return m_fieldName; }

    EventDispatcher<EventType, Listener> event;

private:
    void raise(EventType type, engine::Ref* pArgument = nullptr);

    std::uint64_t m_loginCUID = 0;
    std::vector<e_EventFlagsType> m_eventFlags;
    std::string m_name;
    character::NamePrefix m_namePrefix;
    std::string m_profile;
    HunterID m_hunterID;
    int m_currentEP = 0;
    PaymentPoint m_paymentPoint;
    PlayerParam m_playerParam;
    ShapeInfo m_shapeInfo;
    int m_fieldID = 0;
    int m_areaID = 0;
    int m_chNumber = 0;
    std::string m_fieldName;
    GiftUpdateInfo m_giftUpdateInfo{0, 0};
    std::shared_ptr<PvPInfo> m_pPvPInfo;
    std::shared_ptr<character::PvPBattleRecord> m_pPvPBattleRecord;
    engine::RefPtr<CharacterStatus> m_pCharacterStatus;
};

} // namespace jqv
