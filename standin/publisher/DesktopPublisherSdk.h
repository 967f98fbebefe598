#pragma once

#include "standin/java/FakeJavaCaller.h"
#include "standin/java/JValue.h"
#include "standin/java/JavaThread.h"
#include "standin/java/PublisherCallback.h"

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace standin {

// The publisher's platform SDK on the desktop: the static methods of its game platform, payment
// platform and platform classes defined on a Java side, with the SDK's state (the last login, the
// environments) and scripted answers. Answers go out on the SDK's own thread through the native
// entry table's publisher entry, shaped as the SDK's result objects, never inside the call that
// asked. Held answers wait for deliverPending(). Any thread.
class DesktopPublisherSdk {
public:
    // A product the payment screen sells under the item name the game asks to buy.
    struct Product {
        std::string itemName;
        int appPoints = 0;
    };

    struct Settings {
        std::string openId = "desktop-open-id";
        std::string accessToken = "desktop-access-token";
        std::string facebookAccessToken = "desktop-facebook-token";
        std::string deviceId = "desktop-device";
        std::string sdkVersion = "desktop";
        // The app's publisher helper: 2 or 2000 name a payment channel.
        int paymentChannel = 2;
        // Answers wait for deliverPending() instead of going out at once.
        bool holdAnswers = false;
        // What an unscripted payment buys: the stone pack, under both names the game asks for it by.
        std::vector<Product> products = {{"魔晶石", 300}, {"Diamonds", 300}};
    };

    struct Purchase {
        int flag = 0;
        int transactionStatus = 0;
        int resultCode = 0;
        std::string name;
        std::string icon;
        int appPoints = 0;
        // Empty: the paying open id.
        std::string buyerId;
        // Empty: a new "desktop-transaction-<n>".
        std::string transactionId;
        int errorCode = 0;
        std::string exceptionMessage;
        std::int64_t rebateCardId = 0;
        int remainingDays = 0;
    };
    struct RedeemItem {
        std::int64_t rebateId = 0;
        int appPoints = 0;
        int remainingDays = 0;
    };
    struct FriendGroup {
        int platform = 1;
        // Nothing: the SDK's null "ids".
        std::optional<std::vector<std::string>> ids;
    };
    struct FriendUser {
        int platform = 1;
        std::string openId;
        std::string nickName;
        std::string iconUrl;
        int gender = 0;
    };

    DesktopPublisherSdk(FakeJavaCaller& java, Settings settings);
    DesktopPublisherSdk(const DesktopPublisherSdk&) = delete;
    DesktopPublisherSdk& operator=(const DesktopPublisherSdk&) = delete;

    // The flag of the logins, binds and sessions from now on (0 success, -1 and 2002 failures).
    void setLoginFlag(int flag);
    // Every payment from now on answers with this instead of selling the product asked for.
    void setPurchase(const Purchase& purchase);
    void setRedeem(int flag, std::vector<RedeemItem> items);
    void setRebateIds(int flag, std::vector<std::int64_t> ids);
    void setFriendGroups(int flag, std::vector<FriendGroup> groups);
    void setFriendUsers(std::vector<FriendUser> users);
    // Forgets the last login, as a fresh install has none.
    void forgetLogin();

    // Sends a report as the SDK would, on its thread: a wake-up, a share, anything scripted.
    void report(PublisherCallback callback, JValue result);
    // Delivers every answer waiting, on the SDK's thread, and returns once they are delivered.
    void deliverPending();
    std::thread::id sdkThread() const { return m_thread.id(); }

    // The environment last set on the game platform (G) and on the payment platform (P).
    std::pair<int, int> environments() const;

private:
    struct Login {
        int flag = 0;
        int platform = 0;
        std::string openId;
        std::string token;
        std::int64_t expiration = 0;
    };
    struct Answer {
        PublisherCallback callback;
        JValue result;
    };

    void defineGamePlatform();
    void defineSharing();
    void definePaymentPlatform();
    void definePlatform();
    void defineFriends();
    void definePush();
    void defineHelper();

    void answerLogin(PublisherCallback callback, int platform);
    void answerPurchase(const std::string& openId, const std::string& itemName);
    // The payment screen's own answer: the rebate card named by the payment's arguments, else the
    // product of the item name, else a parameter error. Called with m_mutex held.
    Purchase sell(const std::string& itemName) const;
    static JValue loginObject(const Login& login);
    void queue(PublisherCallback callback, JValue result);
    void post(Answer answer);

    FakeJavaCaller& m_java;
    const Settings m_settings;

    mutable std::mutex m_mutex; // Guards every member below it but the thread.
    std::optional<Login> m_lastLogin;
    int m_loginFlag = 0;
    // Nothing: the payment screen sells what it is asked for.
    std::optional<Purchase> m_purchase;
    // The key and value pairs of the payment being set up.
    std::vector<std::pair<std::string, std::string>> m_paymentArguments;
    int m_transactions = 0;
    int m_redeemFlag = 0;
    std::vector<RedeemItem> m_redeemItems;
    int m_rebateIdFlag = 0;
    std::vector<std::int64_t> m_rebateIds;
    int m_friendGroupFlag = 0;
    std::vector<FriendGroup> m_friendGroups;
    std::vector<FriendUser> m_friendUsers;
    int m_gameEnvironment = 0;
    int m_paymentEnvironment = 0;
    // The answers held for deliverPending().
    std::deque<Answer> m_held;

    // Last, so that it stops before the state its answers read goes.
    JavaThread m_thread;
};

} // namespace standin
