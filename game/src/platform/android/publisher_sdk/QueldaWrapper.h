#pragma once

#include "platform/android/publisher_sdk/QZTypes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// How all game code reaches the publisher platform: start-up, login and the token check, the login
// record's open id and access token, payments, rebate cards, friends, invitations and push. Main
// thread; every callback runs on the main thread.
namespace queldaWrapper {

void Init();
// The offered shut-down's part: the publisher SDK is no longer called.
void Terminate();

void LoginQuelda();
void LoginFacebook();
// The plug-in refuses guests: nothing is sent.
void LoginGuest();
void Login(QZ::ePlatform platform);
void Login(QZ::ePlatform platform, std::function<void(QZ::LoginRet&)> callback);
void Logout();
// The platform of a successful saved login, else 0.
int IsLogin();
int GetLoginRetFlag();
std::string GetOpenID();
std::string GetAccessToken();
std::string GetDeviceID();
// True when the check was sent; the callback gets the web API's status and body.
bool RequestLoginTokenValid(std::function<void(int, const std::string&)> callback);
bool IsLoginTokenValidReceiveEnd();

void SendRequestInvitationToFacebook(unsigned char* message, unsigned char* title);
void GetRedeem(unsigned rebateId);
void GetRedeem(unsigned rebateId, std::function<void(const QZ::RedeemRet&)> callback);
void GetRebateIdList();
void GetRebateIdList(std::function<void(const QZ::RebateIDsRet&)> callback);
void requestProductBuy(std::function<void(QZ::PurchaseRet&)> callback, int serverId);
void BuyRebateCardAndroid(std::function<void(QZ::PurchaseRet&)> callback,
                          std::function<void(QZ::RebatePurchaseRet&)> rebateCallback, int rebateId);
void LoadFriendID(std::function<void(const QZ::FriendGroupsRet&)> callback);
void LoadAppFriendID(std::function<void(const QZ::FriendGroupsRet&)> callback);
void LoadFriendsInfo(unsigned char* ids, std::function<void(const QZ::GroupFriendsInfoRet&)> callback);
// Asks for the users of every group, at most 50 of them: a larger set is shuffled first.
void LoadFriendsInfo(const QZ::FriendGroupsRet& groups,
                     std::function<void(const QZ::GroupFriendsInfoRet&)> callback);
// The ids asked for, in the order asked: all of them up to 50, else the first 50 after a shuffle by
// a 32-bit Mersenne Twister with this seed, each position i from 1 swapped with a uniform draw of
// 0 to i (rejecting draws of n * ((2^32 - 1) / n) and above, n = i + 1).
std::vector<std::string> PickFriendIds(std::vector<std::string> ids, std::uint32_t seed);

void PushRegister();
void PushUnRegister();
void PushScheduleLocal(int delay, const std::string& message, int id);
void PushScheduleCancelLocal(int id);
void PushScheduleAllCancelLocal();

// 100026.
int GetQueldaApplicationID();
// 2, the Android client of the protocol's client types.
int GetClientType();
// 2 or 3 by the app's payment channel, 0 when it names none or cannot be asked.
int GetPaymentChannel();
// The analytics event of the account's first point purchase, sent once per account.
void SendAppsFlyerFirstPurchase();

} // namespace queldaWrapper
