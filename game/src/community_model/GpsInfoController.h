#pragma once

#include "network/rpc/AwaitedAnswer.h"
#include "network/webapi/WebApi.h"
#include "platform/android/location/LocationTypes.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace GmClProto {
class t_CUIDList;
}

namespace jqv {

class GpsSearchLocationBonus_Response;
class GpsSubmitCharLocation_Response;

// The game's gateway to the device location and the location bonus: whether location may be used
// (asked once per login), the device fix, the submit of the own position, the server's bonus tables
// per kind and the questions the quest screens ask of them. Every wait it owns ends: a submit or a
// bonus search without an answer within the deadline, or never sent, is answered as failed on a
// later frame. Static only; main thread.
class GpsInfoController {
public:
    struct RequestLocationInfo {
        location::OperateReason reason = kOperateReason;
        std::function<void(bool)> callback;
    };
    struct BonusRate {
        int character = 0;
        int bonus = 0;
    };
    using SubmitCallback = std::function<void(GpsSubmitCharLocation_Response*)>;
    using BonusCallback = std::function<void(GpsSearchLocationBonus_Response*)>;

    enum SettingState : int { kSetting_NotAsked = 0, kSetting_Asking = 1, kSetting_Known = 2 };

    static constexpr location::OperateReason kOperateReason = 1;
    static constexpr long kFixTimeoutSeconds = 10;
    static constexpr std::uint64_t kFixReuseMilliseconds = 30000;
    static constexpr const char* kTextTable = "quest_texts";

    GpsInfoController() = delete;

    // True when the callback runs later; false when it has already been called with false.
    static bool requestLocation(const RequestLocationInfo& info);
    static void cancelRequestLocation(location::OperateReason reason);
    // False when nothing could be started (the callback is dropped without a call).
    static bool requestSubmitCharLocation(SubmitCallback done);
    static bool requestSearchLocationBonus(int kind, BonusCallback done);
    static void receiveSubmitCharLocation(GpsSubmitCharLocation_Response* pResponse);
    static void receiveSearchLocationBonus(GpsSearchLocationBonus_Response* pResponse);

    // GET community "char_list" of the given characters; always true.
    static bool requestCharacterList(webapi::Callback handler, const GmClProto::t_CUIDList& cuids);
    template <class Target>
    static bool requestCharacterList(Target* pTarget, void (Target::*member)(int, const std::string&),
                                     const GmClProto::t_CUIDList& cuids)
    {
        return requestCharacterList(webapi::targetCallback(pTarget, member), cuids);
    }
    // Sends the friend requests for the ids (at most the list type's 128); always true.
    static bool requestGpsPlayerFriendListAdd(const std::vector<std::uint64_t>& ids);

    static int getCharNum(int kind, int bonus);
    static bool isBonusRatesData(int kind);
    static int getBonusNum(int kind, int characters, int used);
    static BonusRate getNextBonusRate(int kind, int characters, int have);
    static bool isBonusMax(int kind, int characters, int unused);

    // Forgets everything without calling any waiting function (the relogin clean-up).
    static void clear();

    static SettingState getSettingState() { return s_setting.state; }
    static bool isLocationServiceAllowed() { return s_setting.allowLocationService; }
    static bool isMockLocationAllowed() { return s_setting.allowMockLocation; }
    static location::LatLng getLastFix() { return location::LatLng{s_latlng.latitude, s_latlng.longitude}; }
    static std::size_t getWaitingSubmitCount() { return s_callbackSubmitCharLocation.size(); }
    static std::size_t getWaitingBonusCount() { return s_callbackSearchLocationBonus.size(); }

private:
    struct LocationServerSetting {
        SettingState state = kSetting_NotAsked;
        bool allowLocationService = false;
        bool allowMockLocation = false;
    };
    struct Fix {
        bool known = false;
        std::uint64_t time = 0;
        float latitude = 0.0f;
        float longitude = 0.0f;
    };
    struct WaitingSubmit {
        std::uint64_t id = 0;
        SubmitCallback callback;
        std::unique_ptr<rpc::AwaitedAnswer> pAnswer;
    };
    struct WaitingBonus {
        BonusCallback callback;
        std::unique_ptr<rpc::AwaitedAnswer> pAnswer;
    };

    static bool requestLocationServerSetting(const RequestLocationInfo& info);
    static void receiveMockSetting(int status, const std::string& body);
    static void receiveLocation(location::ResultCode code, const location::LatLng& position);
    static void onLocationInfoForSubmitChar(std::uint64_t submitId, bool ok);
    // False without a game-server contract.
    static bool sendSubmitCharLocation();
    static void queueSubmit(std::uint64_t id, SubmitCallback done);
    static std::deque<WaitingSubmit>::iterator findSubmit(std::uint64_t id);
    static void failSubmit(std::uint64_t id);
    static void failSubmitLater(std::uint64_t id);
    static void failBonus(int request, int kind);
    static void showNotice(const char* key);
    static const std::vector<BonusRate>* findRates(int kind);

    static LocationServerSetting s_setting;
    static Fix s_latlng;
    static std::deque<RequestLocationInfo> s_requestLocationInfos;
    static std::deque<std::function<void(bool)>> s_callbackLocation;
    static std::deque<WaitingSubmit> s_callbackSubmitCharLocation;
    static std::unordered_map<int, WaitingBonus> s_callbackSearchLocationBonus;
    static std::unordered_map<int, std::vector<BonusRate>> s_bonusRates;
    static std::uint64_t s_nextSubmitId;
};

} // namespace jqv
