#include "platform/android/publisher_sdk/QueldaWrapper.h"

#include "base/logging/Log.h"
#include "network/port/FeaturePorts.h"
#include "network/port/OwnPort.h"
#include "platform/android/appsflyer/AppsFlyer.h"
#include "platform/android/publisher_sdk/TornavQueldaPlatformPlugIn.h"
#include "system/storage/LocalStorageUserAccessor.h"

#include "engine/time/Clock.h"
#include "standin/java/JavaCallers.h"

#include <random>

namespace queldaWrapper {

namespace {

constexpr int kApplicationId = 100026;
constexpr int kClientTypeAndroid = 2;
constexpr std::size_t kMostFriends = 50;
constexpr const char* kFirstPurchaseKey = "first_purchase";

TornavQPP::TornavQueldaPlatformPlugIn& plugIn()
{
    return TornavQPP::TornavQueldaPlatformPlugIn::getInstance();
}

// A uniform draw of 0 to bound - 1 by rejection, as the platform's shuffle draws.
std::uint32_t draw(std::mt19937& generator, std::uint32_t bound)
{
    const std::uint32_t step = 0xFFFFFFFFu / bound;
    std::uint32_t value = 0;
    do {
        value = static_cast<std::uint32_t>(generator());
    } while (value >= bound * step);
    return value / step;
}

std::string joined(const std::vector<std::string>& ids)
{
    std::string text;
    for (const std::string& id : ids) {
        text += text.empty() ? id : "," + id;
    }
    return text;
}

} // namespace

void Init()
{
    plugIn().init();
}

void Terminate()
{
    plugIn().terminate();
}

void LoginQuelda()
{
    plugIn().login(QZ::kPlatformQuelda);
}

void LoginFacebook()
{
    plugIn().login(QZ::kPlatformFacebook);
}

void LoginGuest()
{
    plugIn().login(QZ::kPlatformGuest);
}

void Login(QZ::ePlatform platform)
{
    plugIn().login(platform);
}

void Login(QZ::ePlatform platform, std::function<void(QZ::LoginRet&)> callback)
{
    plugIn().login(platform, std::move(callback));
}

void Logout()
{
    plugIn().logout();
}

int IsLogin()
{
    return plugIn().isLogin();
}

int GetLoginRetFlag()
{
    return plugIn().getLoginRetFlag();
}

std::string GetOpenID()
{
    return plugIn().getOpenID();
}

std::string GetAccessToken()
{
    return plugIn().getAccessToken();
}

std::string GetDeviceID()
{
    return plugIn().getDeviceID();
}

bool RequestLoginTokenValid(std::function<void(int, const std::string&)> callback)
{
    return plugIn().isLoginTokenValid(std::move(callback));
}

bool IsLoginTokenValidReceiveEnd()
{
    return plugIn().isTokenCheckDone();
}

void SendRequestInvitationToFacebook(unsigned char* message, unsigned char* title)
{
    plugIn().sendRequestInvitationToFacebook(message, title);
}

void GetRedeem(unsigned rebateId)
{
    plugIn().redeem(rebateId);
}

void GetRedeem(unsigned rebateId, std::function<void(const QZ::RedeemRet&)> callback)
{
    plugIn().redeem(rebateId, std::move(callback));
}

void GetRebateIdList()
{
    plugIn().getRebateIdList();
}

void GetRebateIdList(std::function<void(const QZ::RebateIDsRet&)> callback)
{
    plugIn().getRebateIdList(std::move(callback));
}

void requestProductBuy(std::function<void(QZ::PurchaseRet&)> callback, int serverId)
{
    plugIn().requestProductBuy(std::move(callback), serverId);
}

void BuyRebateCardAndroid(std::function<void(QZ::PurchaseRet&)> callback,
                          std::function<void(QZ::RebatePurchaseRet&)> rebateCallback, int rebateId)
{
    plugIn().requestProductBuy(std::move(callback), std::move(rebateCallback), rebateId);
}

void LoadFriendID(std::function<void(const QZ::FriendGroupsRet&)> callback)
{
    plugIn().loadFriendID(std::move(callback));
}

void LoadAppFriendID(std::function<void(const QZ::FriendGroupsRet&)> callback)
{
    plugIn().loadAppFriendID(std::move(callback));
}

void LoadFriendsInfo(unsigned char* ids, std::function<void(const QZ::GroupFriendsInfoRet&)> callback)
{
    plugIn().loadFriendsInfo(ids, std::move(callback));
}

std::vector<std::string> PickFriendIds(std::vector<std::string> ids, std::uint32_t seed)
{
    if (ids.size() <= kMostFriends) {
        return ids;
    }
    std::mt19937 generator(seed);
    for (std::size_t i = 1; i < ids.size(); ++i) {
        const std::uint32_t j = draw(generator, static_cast<std::uint32_t>(i + 1));
        std::swap(ids[i], ids[j]);
    }
    ids.resize(kMostFriends);
    return ids;
}

void LoadFriendsInfo(const QZ::FriendGroupsRet& groups,
                     std::function<void(const QZ::GroupFriendsInfoRet&)> callback)
{
    std::vector<std::string> ids;
    for (const QZ::FriendGroup& group : groups.groups) {
        ids.insert(ids.end(), group.ids.begin(), group.ids.end());
    }
    const auto nanoseconds = static_cast<std::uint64_t>(engine::Clock::current().wallMicroseconds()) * 1000u;
    const std::string text = joined(PickFriendIds(std::move(ids), static_cast<std::uint32_t>(nanoseconds)));
    plugIn().loadFriendsInfo(reinterpret_cast<const unsigned char*>(text.c_str()), std::move(callback));
}

void PushRegister()
{
    plugIn().pushRegister();
}

void PushUnRegister()
{
    plugIn().pushUnRegister();
}

void PushScheduleLocal(int delay, const std::string& message, int id)
{
    plugIn().pushScheduleLocal(delay, message, id);
}

void PushScheduleCancelLocal(int id)
{
    plugIn().pushScheduleCancelLocal(id);
}

void PushScheduleAllCancelLocal()
{
    plugIn().pushScheduleAllCancelLocal();
}

int GetQueldaApplicationID()
{
    return kApplicationId;
}

int GetClientType()
{
    return kClientTypeAndroid;
}

int GetPaymentChannel()
{
    const standin::JavaResult result =
        standin::JavaCallers::callStatic("com/tornav/jqv/quelda/Helper", "getPaymentChannel", "()I");
    if (!result.ok()) {
        return 0;
    }
    switch (result.value.asInt()) {
    case 2:
        return 2;
    case 2000:
        return 3;
    default:
        return 0;
    }
}

void SendAppsFlyerFirstPurchase()
{
    using jqv::LocalStorageUserAccessor;
    LocalStorageUserAccessor::loadCommon();
    std::string sent;
    LocalStorageUserAccessor::get(jqv::kAccountFirstPurchase, {kFirstPurchaseKey}, sent);
    if (!sent.empty() && std::atoi(sent.c_str()) == 1) {
        return;
    }
    const jqv::OwnPort& own = jqv::FeaturePorts::get<jqv::OwnPort>();
    const std::string hunterRank = std::to_string(own.getHunterRank());
    const std::string jobId = std::to_string(own.getJobID());
    const std::string level = std::to_string(own.getLevel());
    const std::string overallPower = std::to_string(own.getOverallPower());
    jqv::log::push(jqv::log::Network, jqv::log::Debug,
                   "[AppsFlyer] stage of 1st purchase: HunterRank:%s JobID:%s Level:%s OverAllPower:%s",
                   hunterRank.c_str(), jobId.c_str(), level.c_str(), overallPower.c_str());
    jqv::appsflyer::AppsFlyer::sendEvent("stage of 1st purchase", {{"event_value_1", hunterRank},
                                                                   {"event_value_2", jobId},
                                                                   {"event_value_3", level},
                                                                   {"event_value_4", overallPower}});
    LocalStorageUserAccessor::set(jqv::kAccountFirstPurchase, {kFirstPurchaseKey}, std::string("1"));
    LocalStorageUserAccessor::save();
}

} // namespace queldaWrapper
