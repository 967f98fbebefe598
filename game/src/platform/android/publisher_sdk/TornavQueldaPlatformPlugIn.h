#pragma once

#include "platform/android/publisher_sdk/GlobalCallback.h"
#include "platform/android/publisher_sdk/QZTypes.h"

#include <functional>
#include <string>

namespace TornavQPP {

// The maker's layer over the publisher SDK glue: the values this game sends (application key,
// locale, item names, purchase pairs, push title), questions about the current login answered from
// the SDK's saved login record, the login token's check against the game's web API, and a callback
// for each request. Main thread.
class TornavQueldaPlatformPlugIn {
public:
    using TokenCheckCallback = std::function<void(int status, const std::string& body)>;

    virtual ~TornavQueldaPlatformPlugIn() = default;

    static TornavQueldaPlatformPlugIn& getInstance();

    // Hands the Java side and the game's observer to the glue and sets the SDK's environment.
    void init();
    // The offered shut-down: the glue lets the Java side go.
    void terminate();
    bool isInitialized() const { return m_initialized; }

    void login(QZ::ePlatform platform);
    // The callback is kept for the next login result, also when the platform is refused.
    void login(QZ::ePlatform platform, GlobalCallback::LoginCallback callback);
    void logout();
    void refreshToken();

    // The platform of a successful saved login, else 0.
    int isLogin() const;
    // The saved login's flag, or -1 when there is none.
    int getLoginRetFlag() const;
    std::string getOpenID() const;
    std::string getDeviceID() const;
    // The saved login's access token, or "" unless it is successful and has one.
    std::string getAccessToken() const;
    // True, with the first token copied, when the saved login is successful and has one.
    bool getTokenRet(QZ::TokenRet& token) const;

    // Asks the web API whether the login token holds; true when a request was sent. The answer
    // comes on the main thread with the status and the body.
    bool isLoginTokenValid(TokenCheckCallback callback);
    // True once the answer of the last check has been handed on.
    bool isTokenCheckDone() const { return m_tokenCheckDone; }

    // A payment that no game callback waits for: its result reaches buyResultCallBackWithPurchaseRet.
    void requestProductBuy();
    void requestProductBuy(GlobalCallback::PurchaseCallback callback);
    // The server id is only logged: the SDK gets "0" for it.
    void requestProductBuy(GlobalCallback::PurchaseCallback callback, int serverId);
    void requestProductBuy(GlobalCallback::PurchaseCallback callback,
                           GlobalCallback::RebatePurchaseCallback rebateCallback, int rebateId);

    void redeem(unsigned rebateId);
    void redeem(unsigned rebateId, GlobalCallback::RedeemCallback callback);
    void getRebateIdList();
    void getRebateIdList(const unsigned char* locale);
    void getRebateIdList(GlobalCallback::RebateIdListCallback callback);
    void getRebateIdList(const unsigned char* locale, GlobalCallback::RebateIdListCallback callback);

    void loadFriendID(GlobalCallback::FriendGroupsCallback callback);
    void loadAppFriendID(GlobalCallback::FriendGroupsCallback callback);
    void loadFriendsInfo(const unsigned char* ids, GlobalCallback::GroupFriendsInfoCallback callback);
    void sendRequestInvitationToFacebook(const unsigned char* message, const unsigned char* title);

    void pushRegister();
    void pushUnRegister();
    // Fires `delay` seconds from now on the wall clock.
    void pushScheduleLocal(int delay, const std::string& message, int id);
    // Fires at that time, in seconds since 1970.
    void pushScheduleLocal(long fireTime, const std::string& message, int id);
    void pushScheduleCancelLocal(int id);
    void pushScheduleAllCancelLocal();
    void pushScheduleAllCancelRemote();

    void setLoginResultCallBackWithLoginRet(GlobalCallback::LoginCallback callback);
    void setBuyResultCallBackWithPurchaseRet(GlobalCallback::PurchaseCallback callback);
    void setRedeemCallBackWithRedeemRet(GlobalCallback::RedeemCallback callback);
    void setRebateIdListCallBackWithRebateIDsRet(GlobalCallback::RebateIdListCallback callback);
    void setloadFriendIDsCallBackWithFriendIDsRet(GlobalCallback::FriendGroupsCallback callback);
    void setloadAppFriendIDsCallBackWithFriendIDsRet(GlobalCallback::FriendGroupsCallback callback);
    void setloadFriendInfoCallBackWithFriendsInfoRet(GlobalCallback::GroupFriendsInfoCallback callback);

    // The plug-in's own receiver of a purchase result: it only logs it.
    void buyResultCallBackWithPurchaseRet(QZ::PurchaseRet& ret);

private:
    TornavQueldaPlatformPlugIn() = default;

    struct SavedLogin {
        // What the SDK's record gave: its platform, 0 when there is none.
        int recordPlatform = 0;
        QZ::LoginRet login;

        bool successful() const { return recordPlatform != 0 && login.platform > 0 && login.flag == 0; }
        bool hasToken() const { return successful() && !login.tokens.empty(); }
    };

    static SavedLogin readSavedLogin();
    void startPayment(const char* itemName, const char* rebateId);
    void onTokenChecked(int status, const std::string& body);

    bool m_initialized = false;
    bool m_tokenCheckDone = false;
    TokenCheckCallback m_tokenCheckCallback;
};

} // namespace TornavQPP
